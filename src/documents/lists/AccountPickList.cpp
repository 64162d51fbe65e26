/*
 * Feeds a pick list with accounts and writes the chosen one into a journal line or into the fields
 * of a code box. readRows keeps its accounts in rows_ in the same order as the rows it returns, so
 * the row number accepted later finds its code and name again. Checking a typed code moves the
 * shared account list, and fillBox then reads its fields from the row it stands on.
 */
#include "documents/lists/AccountPickList.h"

#include "session/LoginState.h"
#include "db/Recordset.h"
#include "documents/grids/JournalGrid.h"

#include <QLineEdit>

namespace documents {

namespace {
PickListShape accountShape(const PickListParams& p) { return {p.hideDelayMs, p.rowThreshold, 3650 - 320}; }
}  // namespace

AccountPickList::AccountPickList(QWidget* window, PickListParams params, PickListNames names)
    : PickList(window, accountShape(params), names), params_(params) {
    reload();
}

AccountPickList::~AccountPickList() = default;

QVector<PickRow> AccountPickList::readRows(const QString& filter) {
    const int level1 = boxClasses_.value(ownerIndex(), params_.level1Id);
    QVector<AccountChoice> rows = accountChoices(session::loginState().Veskconn, level1, filter);
    QVector<PickRow> shown;
    shown.reserve(rows.size());
    for (const AccountChoice& c : rows) shown.push_back({QString::number(c.code), c.text});
    rows_ = std::move(rows);
    return shown;
}

void AccountPickList::attachGrid(JournalGrid* grid) { attachLineGrid(grid); }

void AccountPickList::attachBox(const PickBox& box, int level1Id) {
    PickList::attachBox(box);
    // The box just attached is the last one, so a third box is stored under index 2; a box without
    // an entry falls back to params_.level1Id.
    boxClasses_.insert(attachedBoxes() - 1, level1Id);
}

void AccountPickList::acceptIntoGrid(int row) {
    auto* journal = static_cast<JournalGrid*>(grid());
    journal->lineModel()->setAccount(journal->currentIndex().row(), rows_[row].code, rows_[row].name);
}

void AccountPickList::fillBox(const PickBox& b) {
    if (!accountListLoaded()) return;
    const std::optional<qint64> code = typedCode(b.box->text());
    // Empty text or an unknown code blanks every field below.
    const std::optional<FoundAccount> found = code ? lookUpAccount(*code) : std::nullopt;
    const db::Recordset* list = session::loginState().AccListRst.get();
    for (const auto& [column, set] : b.fills) set(found && list->hasColumn(column) ? list->text(column) : QString());
}

bool AccountPickList::knownCode(const QString& text) const {
    const std::optional<qint64> code = typedCode(text);
    // While no account list is loaded, any whole number passes.
    return code && (!accountListLoaded() || lookUpAccount(*code));
}

}  // namespace documents
