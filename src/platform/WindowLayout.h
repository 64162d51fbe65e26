#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QPrintPreviewDialog;
class QTableView;
class QWidget;

namespace platform {

// The order Tab walks a window's controls in: its own order where it has one (setTabOrder), and
// otherwise its reading order, row by row, top to bottom and, within a row, left to right (a grid
// or a composite box counts as one control). A control the user cannot type into or act on by keys
// (a read-only box, spin box or text area, a table with no cell to edit and no line to choose)
// takes no Tab stop, whenever it is so, and a click still puts the focus in it to select its
// text; Tab from there goes on as if from its place in the order. An option group is one stop, at
// its chosen option, whenever the program or the user chose it; Tab from any of its options
// leaves the group. The order starts at the window's
// first Tab stop, where the window opens unless it puts the focus elsewhere. Call once the window is laid
// out; the windows of the program have it done as they are first shown and again whenever a
// control of theirs is shown later (orderTabsInEveryWindow).
void orderTabs(QWidget* window);

// In setTabOrder's list, where the window's other controls go, in reading order.
inline const QString kOtherControls = QStringLiteral("*");

// The window's own Tab order: its controls by objectName in the order given, the name
// kOtherControls standing for every control not named, in reading order (after the last named
// when the list holds no kOtherControls). A control named and not shown is passed over, and
// takes its place once shown. Kept with the window for every later orderTabs.
void setTabOrder(QWidget* window, const QStringList& objectNames);

// The options' arrow keys walk them in the order given, not by where they stand: Down and Right go
// to the next, Up and Left to the previous (none past the first and the last). As the arrows of an
// option group do, the option arrived at is chosen when the one left was.
void walkOptionsInOrder(const QList<QAbstractButton*>& options);

// Tab follows each window's order (as orderTabs) in every window, dialog and child window of the
// program, from when it is first shown and whenever it shows a control it did not show before; a
// control made read-only or editable leaves or takes its Tab stop at once, and before every key the
// window's stops are as it stands (an option group's at the option chosen since). Qt's own dialogs
// keep theirs. Installed once, at start.
void orderTabsInEveryWindow();

// The window's first control in Tab order that can take the focus (shown, enabled, taking Tab); null
// when there is none. focusFirstControl puts the focus there.
QWidget* firstControl(QWidget* window);
bool focusFirstControl(QWidget* window);

// Where Enter in a box moves on: the focus goes to the control when it takes input, and otherwise (a
// read-only box, such as a name looked up beside a code, or a control disabled or hidden) to the
// next control after it in its window's Tab order that does, as Tab from it would go.
void focusOnwardFrom(QWidget* control);

// In every window of the program, Return and keypad Enter on a focused push button press it, as Space
// does, and no button becomes a default of its dialog by being shown or focused, so that Enter in a text
// box presses none (a button made the default on purpose stays one). Qt's own dialogs keep theirs.
// Each button of every window is wired, as the window is shown, to the check of its window's dates
// that every press passes before its click is heard (holdPressForDates). Installed once, at start.
void pressButtonsOnEnter();

// In every window of the program, Tab and Shift+Tab leave a read-only grid (one whose cells cannot be
// edited) for the next and the previous control of its window; the arrows, Home, End and the page keys
// move inside it. Installed once, at start.
void tabPastReadOnlyGrids();

// In every window, an option or a check box takes a click on what it draws, its mark and caption, and
// nothing beyond: drawn as wide as its column or its dialog, a press beside its caption goes to what
// lies under it there, neither choosing it nor giving it the focus. Installed once, at start, before
// any window.
void clickOptionsOnWhatTheyDraw();

// Every column of the grid shows its heading and values (keepColumnsFitted), one column
// takes what the window gives it as the window grows (fillWithWidestColumn), and while the
// grid is shown its window is kept as wide as its columns need (an MDI child within the MDI
// area, a window of its own within the screen): now, whenever the grid is shown (another
// layout of a report) and as its columns widen; what the window cannot show the grid
// scrolls to. A grid opens, and shows again, scrolled to its first column. Once per grid
// (later calls measure the window again).
void fitGridColumns(QTableView* grid);
// The same, once the grid's window is first shown; its columns are kept fitted from now on.
void fitGridWhenShown(QTableView* grid);
// The width the grid needs to show its shown columns at their kept widths, with its
// frame, row headings and scroll bar.
int columnsWidth(const QTableView* grid);
// The same with the free-text columns at the widths they want (wantedWidth): what a window opens
// wide enough for where it has room.
int wantedColumnsWidth(const QTableView* grid);
// fitGridColumns for every grid of a window (not those of its pop-ups), shown or not.
void fitWindowToGrids(QWidget* window);

// fitWindowToGrids and orderTabs once, when the window is first shown.
void layOutWhenShown(QWidget* window);

// When the window is first shown, the control takes the focus; a grid on its first line's first
// shown cell, unless a cell is current already.
void focusWhenShown(QWidget* window, QWidget* control);

// When first shown, the window grows as tall as the room below it lets it: an MDI child down
// to the bottom of the MDI area, a window of its own to the bottom of its screen.
void tallenWhenShown(QWidget* window);

// A print preview opens maximised, showing the page at its full width from the top of its first
// page: until the user scrolls, zooms or turns a page, every fresh fit keeps that top in view.
void preparePreview(QPrintPreviewDialog& dialog);

}  // namespace platform
