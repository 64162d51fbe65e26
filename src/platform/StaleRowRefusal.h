#pragma once
#include "db/RowVersion.h"

#include <QString>

class QWidget;

namespace platform {

// How a window says that its save of a row was refused because another window
// or workstation saved or deleted the row after this window read it.
struct StaleRowWords {
    QString row;        // the row as the window names it: "This customer"
    QString readAgain;  // what to do: "Press Cancel to show the customers as stored now, then ..."
    QString title = QStringLiteral("Cannot Save");
    QString refused = QStringLiteral("it was not saved");  // what did not happen
};

// The words of a window whose Cancel reads its rows again, for the refusal of a save (or a
// delete) of a row another window or workstation saved or deleted since the window read it:
// `row` names it ("This customer"), `rows` the list Cancel reads again ("customers").
StaleRowWords cancelReadsAgain(const QString& row, const QString& rows, bool deleting = false);

// "This customer was changed in another window or at another workstation after this window
// read it, so it was not saved. Press Cancel ..." (or "... is no longer stored; ...").
QString staleRowText(const db::StaleRow& stale, const StaleRowWords& words);

// The refusal, under the window's title with the warning icon. What the user typed stays.
void refuseStaleRow(QWidget* parent, const db::StaleRow& stale, const StaleRowWords& words);

// The refusal of a save that names a row the window chose from one of its lists, when another
// window or workstation deleted that row after the list was read: `chosen` names it as the
// window does ("The sub region chosen"), `words.row` what was not saved, and `chooseAgain` what
// to do ("Select correct sub region name."): "The sub region chosen is no longer stored; it may
// have been deleted in another window or at another workstation, so this customer was not saved.
// Select correct sub region name."
QString chosenGoneText(const QString& chosen, const StaleRowWords& words, const QString& chooseAgain);
void refuseChosenGone(QWidget* parent, const QString& chosen, const StaleRowWords& words, const QString& chooseAgain);

}  // namespace platform
