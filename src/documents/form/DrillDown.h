#pragma once
#include <QString>
#include <QVector>

class QWidget;

// Opening the stored document behind a report line in its own window.
namespace documents {

struct DrillDownEntry {
    int tranType;
    QString window;   // registry name of the document window
    int browseRight;  // tested before the window opens
};

// Every document type that has a window to open it in, in type order.
const QVector<DrillDownEntry>& drillDownTable();
const DrillDownEntry* drillDownEntry(int tranType);  // nullptr: no drill-down

// What a report window brings: the types its lines can show (empty: all of
// the table) and its own opening-balance window with that window's right.
struct DrillDownCaller {
    QVector<int> types;
    QString openingWindow = QStringLiteral("OpeningBalancesAcc");
    int openingRight = 14;
};

enum class DrillDownOutcome { NoLine, NoWindow, Refused, Opened };

// The double-click on a report line, from its current-line boxes: after the
// type's browse right, the type's window comes up on LedgerRef = the line's
// TranNo with LOpen = -1 and its EditingRecord runs; an opening-balance line
// brings the caller's opening-balance window up as the menu does. A type
// without a window, or one whose window is not built into this program, does
// nothing after the right check and leaves LedgerRef and LOpen alone.
DrillDownOutcome DrillDownToVoucher(const QString& lTranNo, const QString& lTranType,
                                    QWidget* parent = nullptr, const DrillDownCaller& caller = {});

}  // namespace documents
