/*
 * Ties a batch of document lines to a table view and decides what the keys do there. The batch
 * reaches the view through the model given to install, which has to run before bind or unbind
 * because both use the model pointer without a check. Keys come in by two ways, keyPressEvent for
 * the grid itself and editorKey for an open cell editor, and Enter ends in moveToNextCell from
 * either. The pick list is optional, so it is tested before each use. Rows removed by Delete, Esc
 * in the grid and reverted edits all emit totalsNeeded.
 */
#include "documents/grids/LineGrid.h"

#include "platform/CellGrid.h"
#include "documents/form/LineBatch.h"
#include "documents/lists/PickList.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>

namespace documents {

// ---- model

void LineBatchTableModel::setBatch(LineBatch* batch) {
    // The swap sits inside a model reset, so attached views drop the indexes and selection that
    // referred to the old batch's rows.
    beginResetModel();
    batch_ = batch;
    endResetModel();
}

int LineBatchTableModel::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children, so a valid parent counts 0 rows. A detached model also
    // counts 0 and shows as an empty grid.
    return parent.isValid() || !batch_ ? 0 : batch_->rowCount();
}

bool LineBatchTableModel::removeRows(int row, int count, const QModelIndex& parent) {
    // The whole range is checked before any row goes. With 5 rows, row 3 and count 2 pass, while
    // count 3 is refused because 6 > 5.
    if (!batch_ || parent.isValid() || row < 0 || count <= 0 || row + count > rowCount()) return false;
    beginRemoveRows(parent, row, row + count - 1);
    // The same index is used each time because the rows below move up: removing rows 3 and 4 means
    // removing row 3 twice.
    for (int i = 0; i < count; ++i) batch_->removeRow(row);
    endRemoveRows();
    return true;
}

// ---- grid

LineGrid::LineGrid(LineGridKeys keys, QWidget* parent) : platform::CellGrid(parent), keys_(keys) {}

void LineGrid::install(LineBatchTableModel* model) {
    lines_ = model;
    setModel(model);
    installCellEditing();
    // A click on a row's header selects the row, which the Delete key then removes.
    setSelectionMode(ContiguousSelection);
    // Tab leaves the grid at first; with enterMovesTab set, Enter turns movement between cells on.
    setTabKeyNavigation(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(22);
}

void LineGrid::bind(LineBatch* batch) { lines_->setBatch(batch); }

void LineGrid::unbind() {
    // The pending edit goes first, while the row it belongs to is still in the model.
    dropPendingEdit();
    lines_->setBatch(nullptr);
}

bool LineGrid::isBound() const { return lines_ && lines_->batch() != nullptr; }

QVector<int> LineGrid::cellOrder() const {
    QVector<int> all(lines_->columnCount());
    for (int c = 0; c < all.size(); ++c) all[c] = c;
    return all;
}

bool LineGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // Qt also calls this for triggers the grid has not enabled, and those pass straight to the
    // base class. AllEditTriggers is what a plain edit(index) call from code passes.
    const bool begins = trigger == AllEditTriggers || (editTriggers() & trigger);
    if (begins && !isBound()) return false;
    const bool started = platform::CellGrid::edit(index, trigger, event);
    if (started && begins && index.column() == pickColumn() && pick_) pick_->showForCell(index);
    return started;
}

void LineGrid::moveToNextCell() {
    const QModelIndex cur = currentIndex();
    if (!cur.isValid()) return;
    const QVector<int> order = cellOrder();
    if (order.isEmpty()) return;
    int r = cur.row();
    // A column outside the order gives indexOf -1, so the walk starts at the first column of the
    // same row. With order 0, 2, 3, column 2 leads to 3, column 3 to column 0 of the next row, and
    // column 1 to column 0.
    int at = int(order.indexOf(cur.column())) + 1;
    if (at >= order.size()) {
        at = 0;
        ++r;
    }
    // After the last cell of the last row the current cell stays where it is; no row is added
    // here.
    if (r >= lines_->rowCount()) return;
    setCurrentIndex(lines_->index(r, order[at]));
}

void LineGrid::keyPressEvent(QKeyEvent* event) {
    // This runs before the switch, so an Enter handled below can turn Tab movement on again.
    if (keys_.enterMovesTab && !platform::keepsCellTabs(event)) setTabKeyNavigation(false);
    switch (event->key()) {
    case Qt::Key_Escape:
        emit totalsNeeded();
        event->accept();
        return;
    case Qt::Key_Enter:
    case Qt::Key_Return:
        if (keys_.enterMovesTab) setTabKeyNavigation(true);
        moveToNextCell();
        event->accept();
        return;
    case Qt::Key_Down:
    case Qt::Key_Up:
        if (pick_ && pick_->isShown()) {
            pick_->enterList();
            event->accept();
            return;
        }
        break;
    case Qt::Key_Delete:
        // When no row is removed, the key goes on to the base class and no totals are asked for.
        if (isBound() && platform::removeSelectedRow(this, lines_)) {
            emit totalsNeeded();
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    platform::CellGrid::keyPressEvent(event);
}

void LineGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    platform::CellGrid::currentChanged(current, previous);
    if (pick_ && previous.isValid() && previous.column() == pickColumn() &&
        (current.column() != previous.column() || current.row() != previous.row()))
        pick_->cellLeft();
}

void LineGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    platform::CellGrid::closeEditor(editor, hint);
    // Delegates give this hint when an edit is abandoned. The signal follows the base call, so the
    // editor has been dealt with by then.
    if (hint == QAbstractItemDelegate::RevertModelCache) emit totalsNeeded();
}

bool LineGrid::editorKey(QWidget* editor, QKeyEvent* event) {
    auto* line = qobject_cast<QLineEdit*>(editor);
    const QModelIndex cur = currentIndex();
    // The filter works on key release because the editor's text already holds the typed character
    // by then. Returning false leaves the event to the editor.
    if (event->type() == QEvent::KeyRelease) {
        if (line && line->hasFocus() && pick_ && cur.column() == pickColumn()) pick_->cellKeyReleased(line->text());
        return false;
    }
    if (keys_.enterMovesTab && !platform::keepsCellTabs(event)) setTabKeyNavigation(false);
    switch (event->key()) {
    case Qt::Key_Enter:
    case Qt::Key_Return: {
        // The editor closes first; a message the value raises comes after.
        const QPersistentModelIndex at = cur;
        // The text is read before finishEdit closes the editor, so that a refused value can be put
        // back into a resumed edit.
        const QString typed = line ? line->text() : QString();
        const bool ok = finishEdit(editor, line != nullptr);
        // A refused value either reopens the edit with its text and leaves the Tab mode alone, or
        // ends here without moving. Only an accepted value moves to the next cell, but Enter is
        // consumed in each case.
        if (!ok && keys_.refusedValueKeepsEdit) {
            resumeEdit(at, typed);
            return true;
        }
        if (keys_.enterMovesTab) setTabKeyNavigation(true);
        if (ok) moveToNextCell();
        return true;
    }
    case Qt::Key_Down:
    case Qt::Key_Up:
        if (pick_ && pick_->isShown() && cur.column() == pickColumn()) {
            pick_->enterList();
            return true;
        }
        return false;
    default:
        return false;
    }
}

}  // namespace documents
