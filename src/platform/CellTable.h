#pragma once
#include "platform/CellGrid.h"

#include <QSet>
#include <QStringList>

#include <functional>

namespace platform {

// How a window's table answers Enter and Esc where tables differ.
struct CellTableKeys {
    bool enterMovesOn = true;    // Enter on a cell moves on to the next one
    bool enterKeepsTab = false;  // after Enter, Tab moves between cells until another key is typed
    bool escapeStays = false;    // Esc goes no further than the table (the window stays open)
};

// What a window's table takes in its cells; the table's model writes what they take.
struct CellTableRules {
    // The messages that keep a cell closed, in order (each said once per attempt, under
    // refusalTitle); none when the cell may be edited. Empty: every editable cell may be.
    std::function<QStringList(const QModelIndex& index)> refusals;
    QString refusalTitle;
    // Whether the cell takes a text typed into it. A text it does not take is never written: it
    // stays in the cell's open editor however the editor is left, the cell says why, and every
    // save refuses it (takePendingEdit).
    std::function<bool(const QModelIndex& index, const QString& text)> takes;
    // The columns holding dates, whose refusal is said as a date box says its own.
    QSet<int> dateColumns;
};

// A table of a window (a dialog's list of invoices, a list of items' settings) typed into cell by
// cell on the grids' one rule: the table is a CellGrid, so a cell's text holds in its editor as a
// line grid's does. Enter in a cell takes what was typed and moves on to the next cell, from the
// last column to the first column of the next row; so does Enter on a cell not being edited (where
// the keys say so). Its columns are kept as wide as their headings and (measured columns) their
// widest values need, a free-text column (as its model declares it) keeping its width with a longer
// text elided on one line (keepColumnsFitted); a column the window stretches is left to it.
class CellTable : public CellGrid {
    Q_OBJECT
public:
    explicit CellTable(QWidget* parent, CellTableKeys keys = {});
    // Shows the model, its cells edited by the rules, its columns kept fitted.
    void setTable(QAbstractItemModel* model, CellTableRules rules);
    void moveToNextCell();

signals:
    void escapePressed();

protected:
    bool editAllowed(const QModelIndex& index) override;
    bool editorKey(QWidget* editor, QKeyEvent* event) override;
    bool refusesTyped(const QModelIndex& index, const QString& text) const override;
    bool isDateCell(const QModelIndex& index) const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    CellTableKeys keys_;
    CellTableRules rules_;
};

}  // namespace platform
