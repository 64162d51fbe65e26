#pragma once
#include "session/LoginState.h"
#include "platform/ReportData.h"
#include "platform/ReportLayout.h"

#include <QSqlDatabase>

#include <optional>

class QWidget;

// The printed chart of accounts: main types, each with its sub types, each
// with its accounts, code in a narrow column and name in a wide one.
namespace masters::AccList {

// Which part of the chart prints: all of it, one main type with all its sub
// types, or one main type with one sub type.
struct Part {
    std::optional<qlonglong> typeId;
    std::optional<qlonglong> level2Id;  // only with typeId
};

// The printing window's step: the chart's rows, one per account (and one per
// main type or sub type that has none below it), opened into the slot.
void open(session::RecordsetPtr& slot, const QSqlDatabase& db, const Part& part);

// The layout, titled "Chart of Accounts", before its captions are set.
platform::ReportLayout layout();
// Parent rows: one per sub type with its main type's columns (a main type
// without sub types gives one row with an empty sub type); child rows: the
// sub type's accounts.
platform::ReportData bind(const db::Recordset& rows);

// The "Chart" buttons: fills the login state's CARst and previews the list,
// which empties CARst when it closes. A failure to read the chart is said and
// nothing is shown. False when nothing was shown.
bool print(QWidget* parent, const QSqlDatabase& db, const Part& part);

}  // namespace masters::AccList
