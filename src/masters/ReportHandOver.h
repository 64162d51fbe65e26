#pragma once
#include "session/LoginState.h"
#include "platform/ReportData.h"
#include "platform/ReportLayout.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

#include <functional>

class QWidget;

// How every printed report gets its rows: the printing window opens them into
// a hand-over slot (a slot of the login state such as CARst, VoucherRst or
// DetailRepRst, or a member of its own), the layout picks them up when it
// starts, sets its captions from the login state, and when its preview ends
// closes the rows and empties the slot.
namespace masters::ReportHandOver {

// The printing window's step: drops whatever the slot still holds, then opens
// the rows of the query (values bound) into it as a static snapshot. Throws
// db::DbError when the query fails; the slot is then empty.
void open(session::RecordsetPtr& slot, const QSqlDatabase& db, const QString& sql,
          const QVariantList& binds = {});

// What the printed-by line says.
enum class PrintedBy {
    Report,    // "Printed By: " + UName
    Document,  // "Prepared By: " + UName
    NameOnly,  // UName, under the layout's own "Prepared By" caption
};
QString printedByText(PrintedBy form);

// The layout's start: CoName gets BizName and PrintByLbl the printed-by line.
void setCaptions(platform::ReportLayout& layout, PrintedBy form = PrintedBy::Report);
// A money caption: the fixed word (with its own spacing) and the currency
// symbol, as "Totals  " + symbol.
QString moneyCaption(const QString& words);
// "From  " + start + "  To  " + end, or with "For The Period " in front, the
// dates as "mmmm dd, yyyy".
QString periodLine(const QDate& from, const QDate& to, bool forThePeriod = false);

// Every row of the set's current view, with its columns, for a layout.
platform::ReportRows rowsOf(const db::Recordset& rs);

// What the layout does with the rows it was handed.
using Binder = std::function<platform::ReportData(const db::Recordset&)>;

enum class EndStep { CloseSlot, LeaveToWindow };

// The layout's whole life: sets the captions, binds to the slot's rows,
// shows the modal preview and then (CloseSlot) closes and empties the slot.
// An empty slot shows nothing. False when nothing was shown.
bool preview(platform::ReportLayout layout, session::RecordsetPtr& slot, const Binder& bind,
             QWidget* parent, PrintedBy form = PrintedBy::Report, EndStep end = EndStep::CloseSlot);

}  // namespace masters::ReportHandOver
