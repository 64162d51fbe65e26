#pragma once
// Checks of what a grid shows, measured as a user sees it, in the grid's own fonts.
#include <QString>
#include <QVector>

class QTableView;
class QWidget;

namespace gridchecks {

// The width a column's heading needs to show whole: each of its lines in the heading's font made
// bold, with the style's header margin on both sides.
int headingNeed(const QTableView* grid, int column);
// The width the column needs for the widest text its rows show: the text in the grid's font with
// the item's text margins on both sides and the grid line.
int widestValueNeed(const QTableView* grid, int column);
// What the column's values ask of its width: their widest need in a measured column, nothing in a
// free-text one (which keeps its width and shows a longer text elided).
int valueWidthAsked(const QTableView* grid, int column);

// Every shown column of the grid is as wide as its heading and (a measured column) its widest
// value need; a heading that wraps at its column's width fits the heading's height instead.
void expectColumnsShowHeadingsAndValues(const QTableView* grid, const QString& where = {});

// The grid's columns are wider than it: it scrolls, and scrolled to its end it shows its last
// column whole.
void expectScrollsToItsLastColumn(QTableView* grid);

// A box of a totals row and the column it stands under.
struct BoxUnder {
    QWidget* box;
    int column;
};
// Each box stands exactly under its column while the whole column is in sight, and hides otherwise.
void expectBoxesUnderColumns(const QTableView* grid, const QVector<BoxUnder>& boxes);

}  // namespace gridchecks
