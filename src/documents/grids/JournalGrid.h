#pragma once
#include "documents/grids/LineGrid.h"

#include <optional>

namespace documents {

class AccountPickList;
class LineBatch;

// One column of a journal grid.
struct JournalColumn {
    enum class Role { AccountCode, AccountName, Narration, Amount };
    QString caption;
    QString field;  // the line batch's column
    Role role = Role::Narration;
};

struct JournalGridParams {
    QVector<JournalColumn> columns;
    int narrationMaxLength = 250;
    int amountMaxLength = 14;
};

// The grid columns of a voucher: " Account Code", " Account Name",
// "Description", then a debit and a credit column, their captions with the
// given leading blanks.
JournalGridParams journalColumns(int codeBlanks = 1, int nameBlanks = 1, int amountBlanks = 13);
// The petty grids: one "Amount" column bound to Debit (payments) or Credit (receipts).
JournalGridParams pettyColumns(const QString& amountField);

// The line batch seen through the grid's columns. Reading never moves the
// grid; a value is committed only when it passes the column's rule.
class LineBatchModel : public LineBatchTableModel {
    Q_OBJECT
public:
    explicit LineBatchModel(JournalGridParams params, QObject* parent = nullptr);

    const JournalGridParams& params() const { return params_; }
    int columnOf(JournalColumn::Role role) const;  // the first column of that role, or -1

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The before-update rules; a refused value leaves the cell as it was.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // What an amount cell keeps of a typed text (nothing when empty), or nothing when it refuses it:
    // an amount as typed, two decimals at most.
    std::optional<QVariant> typedAmount(const QString& text) const;
    // A chosen account: its code and name into the row.
    void setAccount(int row, qint64 code, const QString& name);
    QString cellText(int row, int column) const override;

signals:
    void amountCommitted();

private:
    JournalGridParams params_;
};

// The grid in which a document's ledger lines are typed: a row an account,
// a narration and a debit or a credit. Tab moves between cells after Enter
// until another key is typed; a refused code or narration closes the cell's
// edit, a refused amount stays in it. The
// "Account Code" column hosts the account pick list.
class JournalGrid : public LineGrid {
    Q_OBJECT
public:
    explicit JournalGrid(JournalGridParams params, QWidget* parent = nullptr);

    LineBatchModel* lineModel() const { return model_; }
    void setPickList(AccountPickList* list);
    AccountPickList* pickList() const { return pickList_; }

    int codeColumn() const;
    int nameColumn() const;

protected:
    bool editAllowed(const QModelIndex& index) override;
    // The debit, credit and amount cells.
    bool refusesTyped(const QModelIndex& index, const QString& text) const override;
    int pickColumn() const override { return codeColumn(); }

private:
    LineBatchModel* model_;
    AccountPickList* pickList_ = nullptr;
};

}  // namespace documents
