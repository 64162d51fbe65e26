/*
 * Gives line grids a cell editor whose keys the grid sees first, and the removal of a single
 * selected row.
 */
#include "documents/common/GridSupport.h"

#include <QKeyEvent>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTableView>

namespace documents {

CellKeyDelegate::CellKeyDelegate(QObject* parent, KeyHandler keys)
    : QStyledItemDelegate(parent), keys_(std::move(keys)) {}

QWidget* CellKeyDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const {
    auto* e = new QLineEdit(parent);
    e->setFrame(false);
    return e;
}

// The view installs its delegate as event filter on the editor, which brings the keys here.
// Returning true swallows the key, so the base class does not commit or close the editor on Tab,
// Enter or Escape.
bool CellKeyDelegate::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        if (auto* w = qobject_cast<QWidget*>(object))
            if (keys_(w, static_cast<QKeyEvent*>(event))) return true;
    return QStyledItemDelegate::eventFilter(object, event);
}

bool removeSelectedRow(QTableView* grid, QAbstractItemModel* model) {
    // A grid without a selection model counts as having nothing selected.
    const QModelIndexList rows = grid->selectionModel() ? grid->selectionModel()->selectedRows() : QModelIndexList();
    if (rows.size() != 1) return false;
    model->removeRows(rows.first().row(), 1);
    return true;
}

}  // namespace documents
