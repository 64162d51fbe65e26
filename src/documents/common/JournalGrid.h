#pragma once
#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <QTableView>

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
class LineBatchModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit LineBatchModel(JournalGridParams params, QObject* parent = nullptr);

    void setBatch(LineBatch* batch);  // nullptr detaches
    LineBatch* batch() const { return batch_; }
    const JournalGridParams& params() const { return params_; }
    int columnOf(JournalColumn::Role role) const;  // the first column of that role, or -1

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The before-update rules; a refused value leaves the cell as it was.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;

    // A chosen account: its code and name into the row.
    void setAccount(int row, qint64 code, const QString& name);
    QString cellText(int row, int column) const;

signals:
    void amountCommitted();

private:
    JournalGridParams params_;
    LineBatch* batch_ = nullptr;
};

// The grid in which a document's ledger lines are typed: a row an account,
// a narration and a debit or a credit. Cells are guarded before an edit
// begins and before a value is committed; Enter moves to the next cell; Esc,
// a committed amount and a deleted row ask the window for its totals. The
// "Account Code" column hosts the account pick list.
class JournalGrid : public QTableView {
    Q_OBJECT
public:
    explicit JournalGrid(JournalGridParams params, QWidget* parent = nullptr);

    void bind(LineBatch* batch);
    void unbind();
    bool isBound() const;
    LineBatchModel* lineModel() const { return model_; }
    void setPickList(AccountPickList* list) { pickList_ = list; }
    AccountPickList* pickList() const { return pickList_; }

    int codeColumn() const;
    int nameColumn() const;
    // Commits what is being typed in a cell, as leaving the cell would.
    void commitPendingEdit();
    // Whether Tab moves between cells (after Enter) or leaves the grid.
    bool tabMovesBetweenCells() const { return tabKeyNavigation(); }

signals:
    void totalsNeeded();

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    // Typing never moves the current cell by itself.
    void keyboardSearch(const QString&) override {}

private:
    bool editAllowed(const QModelIndex& index);
    void moveToNextCell();
    // The editor's keys: Enter, the pick list's arrows and its filtering.
    bool editorKey(QWidget* editor, QKeyEvent* event);

    LineBatchModel* model_;
    AccountPickList* pickList_ = nullptr;
};

}  // namespace documents
