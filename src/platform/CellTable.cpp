#include "platform/CellTable.h"

#include "platform/GridColumns.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

#include <utility>

namespace platform {

CellTable::CellTable(QWidget* parent, CellTableKeys keys) : CellGrid(parent), keys_(keys) {
    setTabKeyNavigation(false);  // Tab leaves the table, unless an Enter moved on inside it
}

void CellTable::setTable(QAbstractItemModel* model, CellTableRules rules) {
    rules_ = std::move(rules);
    setModel(model);
    installCellEditing();
    // The one grid's widths: each column shows its heading and (a measured column) its widest value
    // whole; a free-text cell keeps to one line, elided, its whole text in its tool tip.
    setWordWrap(false);
    keepColumnsFitted(this);
}

void CellTable::moveToNextCell() {
    const QModelIndex at = currentIndex();
    if (!at.isValid()) return;
    int r = at.row(), c = at.column() + 1;
    if (c >= model()->columnCount()) {
        c = 0;
        ++r;
    }
    if (r < model()->rowCount()) setCurrentIndex(model()->index(r, c));
}

bool CellTable::editAllowed(const QModelIndex& index) {
    if (!(index.flags() & Qt::ItemIsEditable)) return false;
    const QStringList refusals = rules_.refusals ? rules_.refusals(index) : QStringList();
    for (const QString& text : refusals)
        if (!refuse(text, rules_.refusalTitle)) return false;  // the table went with its window
    return refusals.isEmpty();
}

bool CellTable::refusesTyped(const QModelIndex& index, const QString& text) const {
    return rules_.takes && !rules_.takes(index, text);
}

bool CellTable::isDateCell(const QModelIndex& index) const { return rules_.dateColumns.contains(index.column()); }

bool CellTable::editorKey(QWidget* editor, QKeyEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    if (keys_.enterKeepsTab && !keepsCellTabs(event)) setTabKeyNavigation(false);
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return false;
    // The editor closes first; what it held is written after.
    const QPointer<CellTable> alive(this);
    const bool taken = finishEdit(editor, qobject_cast<QLineEdit*>(editor) != nullptr);
    if (!alive) return true;
    if (keys_.enterKeepsTab) setTabKeyNavigation(true);
    if (taken) moveToNextCell();
    return true;
}

void CellTable::keyPressEvent(QKeyEvent* event) {
    if (keys_.enterKeepsTab && !keepsCellTabs(event)) setTabKeyNavigation(false);
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!keys_.enterMovesOn) break;
        if (keys_.enterKeepsTab) setTabKeyNavigation(true);
        moveToNextCell();
        event->accept();
        return;
    case Qt::Key_Escape:
        emit escapePressed();
        if (keys_.escapeStays) {
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    CellGrid::keyPressEvent(event);
}

}  // namespace platform
