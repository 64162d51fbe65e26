#pragma once
#include "platform/LeavingRefusal.h"

#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>

#include <functional>
#include <optional>

class QAbstractItemModel;
class QKeyEvent;
class QLineEdit;

namespace platform {

// Edits a line grid's cells with a frameless line edit and hands the editor's key presses and
// releases to the grid first; a key the grid takes goes no further. A closed editor goes when
// the grid lets it (keep: true when the grid holds on to it and deletes it itself).
class CellKeyDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using KeyHandler = std::function<bool(QWidget* editor, QKeyEvent* event)>;
    using KeepHandler = std::function<bool(QWidget* editor)>;
    using HoldHandler = std::function<bool(QWidget* editor, Qt::FocusReason reason)>;
    using LeaveHandler = std::function<void(Qt::FocusReason reason)>;
    using ShownHandler = std::function<std::optional<QString>(const QModelIndex& index)>;
    // hold: true when the grid keeps its open editor as the focus leaves it; leaving: told before
    // an editor's focus-out closes it; shown: a text a cell shows in place of its value.
    CellKeyDelegate(QObject* parent, KeyHandler keys, KeepHandler keep = {}, HoldHandler hold = {},
                    LeaveHandler leaving = {}, ShownHandler shown = {});
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    KeyHandler keys_;
    KeepHandler keep_;
    HoldHandler hold_;
    LeaveHandler leaving_;
    ShownHandler shown_;
};

// A column's caption as a message names the cell: "Item Code" is "item code", "GST Rate" "GST rate".
QString cellNameInText(const QString& caption);

// Whether the widget is the editor of a grid's cell (a box of its own window is not).
bool isCellEditor(const QWidget* widget);

// A grid whose cells are typed into. However an edit ends (Enter, Tab, a click elsewhere, the
// window's save), the editor closes first and the typed value is written after, so a message the
// value raises comes once, with no editor left open, and the grid stays usable. A text that a
// number cell does not take (refusesTyped) stays in its open editor however the editor is left:
// Enter, Tab, Shift+Tab, Up, Down, a page key, a click on another cell or on another box of the
// window; the cell's refusal is said once the focus has arrived where it went ("Invalid Entry",
// naming the line and the text), as a date box says its own (platform::LeavingRefusal: never
// taking the press that moved the focus, nor said over another window), and every save refuses it
// (takePendingEdit) until it is mended or Esc drops it. A press on the line's own header, which
// picks the line for its deletion, says nothing: the text goes with the line. A click elsewhere in the grid, or the grid taking the focus again, puts the focus
// back into that editor. Any other cell's text it does not take, left by a click elsewhere (the
// click on a window's "Save" among them), stays shown in its cell until the cell is edited again,
// Esc is pressed or the lines are replaced, and a save refuses it; left by Tab the cell shows its
// value again. A key typed onto a selected cell starts its edit with that key, over the cell's old
// text. A cell that may not be edited yet says why once per attempt, however the edit is begun
// (a key typed onto it, F2, a double click): the further keys typed onto it are passed over, until
// the user answers the message (a key or a press on its box), moves to another cell, clicks or
// presses a key that is not typing.
class CellGrid : public QTableView {
    Q_OBJECT
public:
    // Commits what is being typed in a cell, as leaving the cell would: a text a number cell does
    // not take stays in its open editor.
    void commitPendingEdit();
    // Before a write: commits what is being typed in a cell. A text the cell does not take stays
    // in its open edit as typed, and the write is refused ("Cannot Save", naming the line and the
    // cell): false then, after the message. A save never stores the earlier value beside a text
    // still on screen. title: the message's, where the write is not a save.
    bool takePendingEdit(const QString& title = QStringLiteral("Cannot Save"));
    // Closes an open edit without writing what was typed.
    void dropPendingEdit();

protected:
    explicit CellGrid(QWidget* parent);
    // Once the model is set: cells edit through the grid's keys, typing starts an edit.
    void installCellEditing();

    // Whether an edit of the cell may begin; a refusal tells why through refuse().
    virtual bool editAllowed(const QModelIndex& index) = 0;
    // The editor's keys, before the editor's own; true when the grid took the key.
    virtual bool editorKey(QWidget* editor, QKeyEvent* event) = 0;
    // The message of a refused edit, shown once for the attempt on that cell (every message of the
    // decision that refuses it shows, each once). False when the grid went with its window while
    // the box was open: the caller touches nothing of it then.
    bool refuse(const QString& text, const QString& title);
    // Ends the edit in the editor: it closes, then what it holds is written (write false: dropped).
    // Whether the value was taken.
    bool finishEdit(QWidget* editor, bool write = true);
    // Opens the cell's edit again on a text (a refused value that stays in its cell).
    void resumeEdit(const QModelIndex& index, const QString& text);
    // How a refusal names the line of a row: "line 2".
    virtual QString lineNameOf(int row) const;
    // Whether the cell is a number cell (a quantity, a rate, an amount) that does not take the text:
    // such a text is never written, and stays in its editor however the editor is left. False for
    // every other cell, whose text is written as the editor closes and refused there.
    virtual bool refusesTyped(const QModelIndex& index, const QString& text) const;
    // Whether the cell is a date cell: its refusal says so, as a date box says its own ("Invalid Date").
    virtual bool isDateCell(const QModelIndex& index) const;
    // Writes the value typed into a closed editor into its cell; whether it was taken. An editor
    // opened and left with nothing typed (closed without a key, or left empty over an empty cell)
    // writes nothing and is refused nothing.
    virtual bool writeEdit(const QModelIndex& index, const QVariant& value);

    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Whether the editor of the cell holds something typed: a key changed its text, and it is not
    // left empty over a cell that held nothing.
    bool typedInto(const QLineEdit* line, const QModelIndex& at) const;
    // The refusal of a text typed in a cell: "The quantity typed in line 1, "1,5", is not one the line takes."
    // (a date cell's: "... is not a date. Please type the date as dd-mm-yyyy.").
    QString typedRefusal(const QModelIndex& at, const QString& typed) const;
    // The refusal of what the editor holds when it is the open editor of a number cell holding a
    // text typed that the cell does not take; nothing otherwise.
    std::optional<QString> heldRefusal(QWidget* editor) const;
    // The open editor of a number cell holding a text the cell does not take, or null.
    QWidget* heldEditor() const;
    // Whether the editor stays open as the focus leaves it, which says why when the focus went on
    // to another control (not when the window merely lost the activation, or a popup opened).
    bool holdsAsFocusLeaves(QWidget* editor, Qt::FocusReason reason);
    // Whether the key, which would end the edit, is held back because of a text the cell does not take.
    bool holdsOnKey(QWidget* editor, const QKeyEvent* event);
    // Says the refusal of the text held at the cell being edited once the focus has arrived.
    void sayHeldRefusal();
    // Whether a press or double click of the mouse on another cell is held back, the focus kept in
    // the editor holding a text its cell does not take and the refusal said.
    bool holdAgainstClick(QMouseEvent* event);
    // Says a refusal of an edit; the user's answer to it ends the attempt. False when the grid went.
    bool sayRefusal(const QString& text, const QString& title);
    // A press on a line's header (row), or its release (-1).
    void lineHeaderPressed(int row);

    QPersistentModelIndex editing_;      // the cell the open editor edits
    QPointer<QWidget> pendingEditor_;    // an editor whose value waits for its close
    QVariant pendingValue_;
    bool pendingTyped_ = false;
    bool lastWriteTaken_ = true;
    // Closed editors kept alive while their value is written: a box the value raises runs an
    // event loop, and the event that closed the editor (its focus leaving) is still under way.
    bool holdEditors_ = false;
    bool holdOpenEdit_ = false;          // a refused edit stays open while its refusal is shown
    Qt::FocusReason leavingBy_ = Qt::OtherFocusReason;  // how the closing editor lost the focus
    bool leaving_ = false;               // an editor is closing as it loses the focus
    QPersistentModelIndex keptAt_;       // a cell showing a text it did not take, left by a click
    QString keptText_;
    void forgetKeptText();
    QVector<QPointer<QWidget>> held_;
    QPersistentModelIndex checking_;     // the cell whose edit is being decided
    QPersistentModelIndex refusedAt_;    // the cell refused in the current attempt
    bool saidInCheck_ = false;           // a refusal already said while the edit is being decided
    bool answeredInCheck_ = false;       // the user answered a refusal said while it was being decided
    bool finishing_ = false;             // the grid itself ends the edit (finishEdit)
    bool pressHeld_ = false;             // a press elsewhere went to the held editor: so does its release
    int headerPressedRow_ = -1;          // the line whose header the pointer holds down
    platform::LeavingRefusal said_{this};
};

// The keys that keep Tab walking the cells once Enter has moved along a line (Enter and Tab);
// any other key press gives Tab back to the window's controls.
bool keepsCellTabs(const QKeyEvent* event);

// Removes the line grid's row when exactly one whole row is selected (a click on its header selects it);
// says whether it did.
bool removeSelectedRow(QTableView* grid, QAbstractItemModel* model);

}  // namespace platform
