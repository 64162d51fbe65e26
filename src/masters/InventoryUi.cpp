/*
 * Refuses or asks about the deletion of an inventory row, then leaves the deletion itself to the
 * caller's remove(), all inside one writeRefusing() call.
 */
#include "masters/InventoryUi.h"

#include "masters/Inventory.h"

namespace masters::inv {

void deleteItemOnConfirm(QWidget* window, const QSqlDatabase& db, const QString& code, const QString& name,
                         const QString& word, const std::function<void()>& remove) {
    const platform::StaleRowWords words =
        cancelReadsAgain(QStringLiteral("This ") + word, word + QStringLiteral("s"), true);
    writeRefusing(window, words, nullptr, [&] {
        // The stock lines are looked up before the question, so the user is not asked to confirm a
        // delete that will be refused; either return leaves remove() uncalled.
        if (itemHasStockLines(db, code))
            return refuse(window,
                          QStringLiteral("There have been ledger entries recorded for the selected %1, ").arg(word) +
                              name + QStringLiteral("."),
                          kCannotDelete);
        if (!confirmDelete(window,
                           QStringLiteral("Are you sure, you want to delete this selected inventory %1, ").arg(word) +
                               name + QStringLiteral("?")))
            return;
        remove();
    });
}

}  // namespace masters::inv
