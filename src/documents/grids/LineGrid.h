#pragma once
#include "platform/CellGrid.h"

#include <QAbstractTableModel>

namespace documents {

class LineBatch;
class PickList;

// A line batch seen through a grid's columns: the rows are the batch's rows,
// a removed row leaves the batch.
class LineBatchTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setBatch(LineBatch* batch);  // nullptr detaches
    LineBatch* batch() const { return batch_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;
    // The text a cell shows.
    virtual QString cellText(int row, int column) const = 0;

protected:
    LineBatch* batch_ = nullptr;
};

// How a line grid answers the keys where its kinds differ.
struct LineGridKeys {
    bool enterMovesTab = false;       // after Enter, Tab moves between cells until another key is typed
    bool refusedValueKeepsEdit = false;  // Enter on a refused value stays in the cell's edit
};

// The grid in which a document's lines are typed. Cells are guarded before an
// edit begins and before a value is committed; Enter moves to the next cell;
// Esc, a committed value and a deleted row ask the window for its totals. The
// code column hosts the pick list.
class LineGrid : public platform::CellGrid {
    Q_OBJECT
public:
    void bind(LineBatch* batch);
    void unbind();
    bool isBound() const;
    // Whether Tab moves between cells (after Enter) or leaves the grid.
    bool tabMovesBetweenCells() const { return tabKeyNavigation(); }
    PickList* linePickList() const { return pick_; }
    void setLinePickList(PickList* list) { pick_ = list; }

signals:
    void totalsNeeded();

protected:
    LineGrid(LineGridKeys keys, QWidget* parent);
    // Once the subclass has its model: shows it and edits through the grid's keys.
    void install(LineBatchTableModel* model);

    // The column the pick list serves.
    virtual int pickColumn() const = 0;
    // The columns Enter walks through, in order.
    virtual QVector<int> cellOrder() const;

    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    // Typing never moves the current cell by itself.
    void keyboardSearch(const QString&) override {}

private:
    void moveToNextCell();
    // The editor's keys: Enter, the pick list's arrows and its filtering.
    bool editorKey(QWidget* editor, QKeyEvent* event) override;

    LineGridKeys keys_;
    LineBatchTableModel* lines_ = nullptr;
    PickList* pick_ = nullptr;
};

}  // namespace documents
