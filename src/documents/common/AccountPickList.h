#pragma once
#include "documents/common/AccountSource.h"
#include "documents/common/PickList.h"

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

protected:
    QVector<PickRow> readRows(const QString& filter) override;
    void acceptIntoGrid(int row) override;
    void fillBox(const PickBox& box) override;
    bool knownCode(const QString& text) const override;

private:
    PickListParams params_;
    QVector<AccountChoice> rows_;
};

}  // namespace documents
