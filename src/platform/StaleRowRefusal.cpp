/*
 * Words and shows the refusal of a save or delete whose row, or a row it names, was changed or
 * deleted meanwhile. The text functions only build strings; the refuse functions show them as a
 * warning with an Ok button.
 */
#include "platform/StaleRowRefusal.h"

#include "platform/MessageBox.h"

namespace platform {

QString staleRowText(const db::StaleRow& stale, const StaleRowWords& words) {
    const QString happened =
        stale.why() == db::StaleRow::Why::Gone
            ? QStringLiteral("%1 is no longer stored; it may have been deleted in another window or at another "
                             "workstation, so %2.")
            : QStringLiteral("%1 was changed in another window or at another workstation after this window read "
                             "it, so %2.");
    // Passing both words in one arg call fills the places in a single pass, so a "%2" inside the
    // row's name stays as typed.
    return happened.arg(words.row, words.refused) + QLatin1Char(' ') + words.readAgain;
}

StaleRowWords cancelReadsAgain(const QString& row, const QString& rows, bool deleting) {
    StaleRowWords w;
    w.row = row;
    w.readAgain = QStringLiteral("Press Cancel to read the %1 again").arg(rows) +
                  (deleting ? QStringLiteral(".") : QStringLiteral(", then make your change."));
    // A save keeps the struct's defaults, "Cannot Save" and "it was not saved".
    if (deleting) {
        w.title = QStringLiteral("Cannot Delete");
        w.refused = QStringLiteral("it was not deleted");
    }
    return w;
}

void refuseStaleRow(QWidget* parent, const db::StaleRow& stale, const StaleRowWords& words) {
    showMessage(parent, {staleRowText(stale, words), words.title, Icon::Warning, int(Button::Ok), Button::Ok});
}

QString chosenGoneText(const QString& chosen, const StaleRowWords& words, const QString& chooseAgain) {
    QString row = words.row;
    // The row is named mid-sentence here, so "This customer" becomes "this customer", in a copy
    // that leaves words.row alone. An empty name has no first letter to index.
    if (!row.isEmpty()) row[0] = row[0].toLower();
    return QStringLiteral("%1 is no longer stored; it may have been deleted in another window or at another "
                          "workstation, so %2 was not saved. %3")
        .arg(chosen, row, chooseAgain);
}

void refuseChosenGone(QWidget* parent, const QString& chosen, const StaleRowWords& words, const QString& chooseAgain) {
    showMessage(parent,
                {chosenGoneText(chosen, words, chooseAgain), words.title, Icon::Warning, int(Button::Ok), Button::Ok});
}

}  // namespace platform
