#pragma once
#include <QObject>
#include <QPointer>
#include <QVector>
#include <Qt>

#include <functional>

class QEvent;
class QTableView;
class QWidget;

namespace platform {

// What a grid's column holds, as far as its width goes. A measured column (codes, serials, dates,
// quantities, rates, amounts) is as wide as its widest value needs. A free-text column
// (descriptions, narrations, particulars, names, addresses, remarks) never grows for its values:
// it keeps its given width, or fills the room the other columns leave, and a text longer than it
// shows elided, whole in the cell's tool tip.
enum class ColumnKind { Measured, FreeText };

// The header data role (horizontal) by which a grid's model declares a column's kind, as an int
// of ColumnKind; a column that answers nothing is measured.
inline constexpr int ColumnKindRole = Qt::UserRole + 0x4b0;

ColumnKind columnKind(const QTableView* grid, int column);

// The width a grid's column needs to show its heading whole: the widest of the heading's lines in
// the heading's own font made bold (as a heading measures itself), with the style's margins on
// both sides and the room of a sort indicator where the grid shows one. A heading that wraps at
// its column's width needs the narrowest width at which its lines fit the heading's height.
int headingWidth(const QTableView* grid, int column);

// The width the column needs to show its widest value whole, among the rows a grid measures for
// its contents (those in sight first, as many as its heading's resize precision); 0 for a
// free-text column, whose values never widen it.
int valuesWidth(const QTableView* grid, int column);

// Keeps every column of the grid as wide as it was given (the width its window set, or the one
// the user dragged it to), or as its heading and (a measured column) its widest value need,
// whichever is wider: again whenever the rows, their values or the headings change. Nothing
// narrows to fit the window: a grid whose columns are wider than it scrolls. A free-text cell
// whose text is longer than its column shows the whole text as its tool tip. Once per grid;
// later calls do nothing.
void keepColumnsFitted(QTableView* grid);

// Measures the columns again, those shown after being hidden among them.
void refitColumns(QTableView* grid);

// The width the column is kept at (its share of the grid's spare room left out); the column's
// width when the grid's columns are not kept fitted.
int fittedWidth(const QTableView* grid, int column);

// The width the column would show its values at: its fitted width, or for a free-text column as
// much of its widest text as a readable line (40 average characters) holds. A window opens wide
// enough for this where it has room; the grid shares any room beyond the fitted widths among its
// free-text columns up to these widths, the filling column taking the rest.
int wantedWidth(const QTableView* grid, int column);

// One column takes the room the grid has beyond its columns, as the window grows: the widest given
// free-text column (the last of equals), or where there is none the widest given column (the
// last, where the grid was asked to stretch its last column). While the columns are wider than
// the grid it keeps its own width and the grid scrolls. Keeps the columns fitted.
void fillWithWidestColumn(QTableView* grid);

// Calls `widened` whenever the columns kept fitted need or want more room together than before (new
// values, headings or columns; not the user's drag narrower); keeps the columns fitted. The calls
// stop with `receiver`.
void whenColumnsWiden(QTableView* grid, QObject* receiver, std::function<void()> widened);

// Boxes in a strip under a grid (a totals row), each standing under its column: as wide as the
// column and at its place on the screen, following it as the columns widen, hide or scroll. A box
// shows whole or not at all: it hides while its column is hidden or not wholly in sight. A label may stand just left of its box; the
// strip's caption stands just left of its leftmost shown box, and notes share the strip's left
// up to the caption. The strip is laid out here alone and must be in the grid's window.
class ColumnBoxes : public QObject {
public:
    ColumnBoxes(QTableView* grid, QWidget* strip);

    // A box under the column (a logical index; -1: at the strip's right end, after the others).
    void addBox(QWidget* box, int column, QWidget* label = nullptr);
    void setCaption(QWidget* caption);
    void addNote(QWidget* note);
    // Whether the box is wanted at all (it still hides while its column does).
    void setWanted(QWidget* box, bool wanted);
    void place();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        QPointer<QWidget> box;
        int column = -1;
        QPointer<QWidget> label;
        bool wanted = true;
    };
    QPointer<QTableView> grid_;
    QPointer<QWidget> port_;  // gone first when the grid is destroyed
    QWidget* strip_;
    QVector<Entry> entries_;
    QPointer<QWidget> caption_;
    QVector<QPointer<QWidget>> notes_;
    bool placing_ = false;
};

}  // namespace platform
