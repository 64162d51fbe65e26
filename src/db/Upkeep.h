#pragma once
#include <QSqlDatabase>
#include <QVector>

namespace db {

// Rows the start-up upkeep adds when a group's first row (its marker) is missing.
struct UpkeepGroup {
    char letter;
    QVector<int> ids;  // the marker first, then the rest in the order they are added
};

// User-right groups A to E (rightid values), in the order they are checked.
const QVector<UpkeepGroup>& upkeepRightGroups();
// Document-type groups F to H (TranType values), in the order they are checked.
const QVector<UpkeepGroup>& upkeepTranTypeGroups();

// Brings a database up to what the program expects, before anyone logs in:
// removes chart rows whose parent value is Null (accounts, then sub types,
// then items, then sub-categories) and adds each group of user rights and
// document types whose marker row is missing, and any index the file lacks;
// then sums the kept totals anew from the lines when they are in doubt (a
// trigger missing, grand figures that disagree), their triggers put back.
// It reads every line, so the start-up runs it beside the login window.
// All in one transaction; a
// database that already holds everything is not changed.
void runStartupUpkeep(const QSqlDatabase& db);

}  // namespace db
