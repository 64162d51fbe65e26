#pragma once
#include <QStyledItemDelegate>

#include <functional>

class QAbstractItemModel;
class QKeyEvent;
class QTableView;

namespace documents {

// Edits a line grid's cells with a frameless line edit and hands the editor's key presses and
// releases to the grid first; a key the grid takes goes no further.
class CellKeyDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using KeyHandler = std::function<bool(QWidget* editor, QKeyEvent* event)>;
    CellKeyDelegate(QObject* parent, KeyHandler keys);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    KeyHandler keys_;
};

// Removes the line grid's row when exactly one whole row is selected (a click on its header selects it);
// says whether it did.
bool removeSelectedRow(QTableView* grid, QAbstractItemModel* model);

}  // namespace documents
