#pragma once
#include "documents/lists/FindList.h"

#include <QAbstractTableModel>
#include <QDialog>

class QComboBox;
class QHBoxLayout;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace documents {

// The loaded rows of a find list, shown through its columns.
class FindModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit FindModel(const FindListParams& params, QObject* parent = nullptr);
    void setRows(FindRows rows);
    const FindRows& rows() const { return rows_; }
    FindRows& rows() { return rows_; }
    void sortBy(int column);
    QVariant rowValue(int row, const QString& column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

private:
    const FindListParams& params_;
    FindRows rows_;
    QVector<int> columnIndex_;  // list column -> rows column
};

// The modal search list of one document type: the year's documents, one
// condition at a time, a header click to sort, and the chosen document
// opened in its window after the type's browse right.
class FindForm : public QDialog {
    Q_OBJECT
public:
    FindForm(FindListParams params, QWidget* parent = nullptr);
    ~FindForm() override;

    QTableView* TranGrid;
    QLineEdit* TranNo;  // hidden: the current row's TranNo
    QComboBox* ColList;
    QLineEdit* ValueBox;
    QDateEdit* TrDate;
    QPushButton* FindBttn;
    QPushButton* RefBttn;
    QLabel* AddedBy;
    QLabel* AddedOn;
    QLabel* EditedBy;
    QLabel* EditedOn;

    const FindListParams& params() const { return params_; }
    FindModel* rowsModel() const { return model_; }
    // The current row's document, opened in its window; the list then closes.
    void openCurrent();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    // For a list searched otherwise than by one field: the chooser, the value
    // box and the date picker go, and the window's own filters take their
    // place in the search row, before "Find" and "Refresh".
    void replaceSearchFields(QWidget* filters);
    // The list read again under every condition (none: the whole list).
    void reloadWith(const QVector<FindCondition>& conditions);
    // What "Find" does.
    virtual void onFind();

private:
    void reload(const std::optional<FindCondition>& condition);
    void onChooser(int index);
    void onHeader(int section);
    void currentMoved();

    FindListParams params_;
    FindModel* model_;
    QHBoxLayout* search_ = nullptr;
    QVector<QWidget*> fieldWidgets_;
};

}  // namespace documents
