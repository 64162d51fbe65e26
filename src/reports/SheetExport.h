#pragma once
#include "db/Decimal.h"
#include "platform/ReportData.h"

#include <QString>
#include <QVector>

class QWidget;

// The hand-over of a report window's result to a spreadsheet: title and
// period line in rows 1 and 2, headings in row 4, one row per record, the
// window's total texts two rows under the last record.
namespace reports {

// How the cells of a column's records are written: as the record holds them (a number in the
// sheet's default form, a date as a date, a text as text); an amount as a number of the amount
// the window shows, to the cent; a quantity, rate or unit cost as its number in the one form of
// quantities (the decimals it holds, two at least, up to four), grouped in thousands or not as
// the window's grid shows it.
enum class SheetFigure { AsHeld, Amount, Quantity, GroupedQuantity };

struct SheetColumn {
    double width = 10;  // characters
    QString heading;
    QString field;      // the record's column; empty leaves the cell empty
    QString total;      // the text of the window's total box, if any
    QString lead;       // a line before the records (the ledger's brought forward)
    QString numberFormat;  // of a total that is a number; empty: the layout's
    SheetFigure figure = SheetFigure::AsHeld;  // of the records' cells
};

struct SheetLayout {
    QString fileName;   // the file's base name
    QString title;
    QString periodLine;
    QVector<SheetColumn> columns;
    bool leadRow = false;  // row 5 holds each column's lead text, records start in row 6
    bool leadNumbers = false;  // a lead text that reads as a number is written as one, in numberFormat
    QString numberFormat = QStringLiteral("0.00;(0.00)");  // of the totals and number leads: the window's amounts
    bool totalsAsText = false;          // the totals row keeps the boxes' texts as text
    bool shownTotalsAsNumbers = false;  // "1,234.50" and "(12.00)" are written as numbers
};

// A total as a box shows it ("1,234.50", "(12.00)", " (12.00)") read back as a number.
db::Decimal shownAmount(const QString& shown, bool* ok);

// Writes the sheet into a new file in the user's export folder and opens it in
// the spreadsheet program; when no program opens it, the user is told where it
// is. Headings are bold and stay in view, columns are at least as wide as their
// headings, and a total that is a number is written as one. The path of the
// file, or empty when it could not be written (nothing is opened then). While
// it runs the window shows its wait picture and the hourglass.
QString ExcelExport(const SheetLayout& layout, const platform::ReportRows& rows,
                    QWidget* waitPicture = nullptr);

}  // namespace reports
