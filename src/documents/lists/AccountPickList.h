#pragma once
#include "documents/lists/AccountSource.h"
#include "documents/lists/PickList.h"

#include <QHash>
#include <QVector>

namespace documents {

class JournalGrid;

// The pick list over the chart of accounts (or one class of it: customers,
// vendors, cash, bank ...), in the "Account Code" cell of a journal grid or in
// a code box of a header or a filter.
class AccountPickList : public PickList {
    Q_OBJECT
public:
    AccountPickList(QWidget* window, PickListParams params, PickListNames names = {});
    ~AccountPickList() override;

    qint16 focusFlag() const { return holdsFocus() ? -1 : 0; }
    const QVector<AccountChoice>& rows() const { return rows_; }

    void attachGrid(JournalGrid* grid);
    // A box whose accounts are of another class than the list's own: one list
    // serves both, showing the class of the box that last took the focus.
    using PickList::attachBox;
    void attachBox(const PickBox& box, int level1Id);

protected:
    QVector<PickRow> readRows(const QString& filter) override;
    void acceptIntoGrid(int row) override;
    void fillBox(const PickBox& box) override;
    bool knownCode(const QString& text) const override;

private:
    PickListParams params_;
    QVector<AccountChoice> rows_;
    QHash<int, int> boxClasses_;  // by box index
};

}  // namespace documents
