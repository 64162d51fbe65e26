/*
 * Measures a QTableView as it currently stands and reports mismatches as GoogleTest failures. The
 * measuring functions return the pixels a heading or value needs, and the expectation functions
 * compare those with the real section sizes and positions. Nothing here processes events or forces
 * a layout, so the grid has to be shown and settled before a check is called. Only the scrolling
 * check changes the grid, leaving it scrolled to its end.
 */
#include "platform/GridChecks.h"

#include "platform/GridColumns.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <gtest/gtest.h>

#include <algorithm>

namespace gridchecks {

namespace {

bool wraps(const QTableView* grid) {
    // The wrap flag travels in the same bits as the alignment, so a non-zero mask means the
    // headings wrap.
    return grid->horizontalHeader()->defaultAlignment() & Qt::TextWordWrap;
}

int headerMargin(const QTableView* grid) {
    return grid->horizontalHeader()->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid->horizontalHeader());
}

}  // namespace

int headingNeed(const QTableView* grid, int column) {
    const QString caption = grid->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    // A column without a caption asks for nothing, not even the two margins.
    if (caption.isEmpty()) return 0;
    QFont bold = grid->horizontalHeader()->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    int widest = 0;
    // Line breaks in the caption are honoured, so the widest single line decides: lines of 40 and
    // 65 px with a margin of 4 need 65 + 8 = 73.
    for (const QString& line : caption.split(QLatin1Char('\n'))) widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest + 2 * headerMargin(grid);
}

int widestValueNeed(const QTableView* grid, int column) {
    const QAbstractItemModel* model = grid->model();
    const QFontMetrics metrics(grid->font());
    // Qt's common style insets item text by the focus frame margin plus one pixel, so the same sum
    // is used here.
    const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    int widest = 0;
    for (int r = 0; r < model->rowCount(); ++r) {
        const QString text = model->index(r, column).data(Qt::DisplayRole).toString();
        if (!text.isEmpty()) widest = std::max(widest, metrics.horizontalAdvance(text) + 2 * margin);
    }
    // The grid line takes one pixel of the section itself: a 50 px text with margins of 3 needs
    // 56, and 57 with the grid shown. A column with no text stays at 0.
    return widest == 0 ? 0 : widest + (grid->showGrid() ? 1 : 0);
}

int valueWidthAsked(const QTableView* grid, int column) {
    return platform::columnKind(grid, column) == platform::ColumnKind::FreeText ? 0 : widestValueNeed(grid, column);
}

void expectColumnsShowHeadingsAndValues(const QTableView* grid, const QString& where) {
    const QHeaderView* header = grid->horizontalHeader();
    const std::string at = (where.isEmpty() ? grid->objectName() : where).toStdString();
    for (int c = 0; c < header->count(); ++c) {
        if (header->isSectionHidden(c)) continue;
        const QString caption = grid->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        const int width = header->sectionSize(c);
        if (wraps(grid)) {
            const int margin = headerMargin(grid);
            QFont bold = header->font();
            bold.setBold(true);
            // The height of 100000 is only room to wrap into; the width is the real limit. An 80
            // px section with margins of 4 leaves 72 for the text.
            const QRect text = QFontMetrics(bold).boundingRect(QRect(0, 0, width - 2 * margin, 100000),
                                                               Qt::AlignCenter | Qt::TextWordWrap, caption);
            // A single word wider than the column cannot wrap, so it shows up here as a rectangle
            // wider than the room given.
            EXPECT_LE(text.width(), width - 2 * margin) << at << " \"" << caption.toStdString() << "\"";
            EXPECT_LE(text.height() + 2 * margin, header->height()) << at << " \"" << caption.toStdString() << "\"";
        } else {
            EXPECT_GE(width, headingNeed(grid, c)) << at << " \"" << caption.toStdString() << "\"";
        }
        // Checked for wrapped headings too, since wrapping a caption does nothing for the values
        // below it.
        EXPECT_GE(width, valueWidthAsked(grid, c)) << at << " \"" << caption.toStdString() << "\"";
    }
}

void expectScrollsToItsLastColumn(QTableView* grid) {
    QScrollBar* across = grid->horizontalScrollBar();
    // With no scroll range the rest would prove nothing, so the check stops here.
    ASSERT_GT(across->maximum(), 0) << grid->objectName().toStdString();
    across->setValue(across->maximum());
    const QHeaderView* header = grid->horizontalHeader();
    int last = -1;
    // Goes by visual position, so that after columns are moved the rightmost shown one is found,
    // not the one with the highest logical index.
    for (int v = 0; v < header->count(); ++v)
        if (!header->isSectionHidden(header->logicalIndex(v))) last = header->logicalIndex(v);
    ASSERT_GE(last, 0);
    EXPECT_LE(grid->columnViewportPosition(last) + grid->columnWidth(last), grid->viewport()->width())
        << grid->objectName().toStdString();
}

void expectBoxesUnderColumns(const QTableView* grid, const QVector<BoxUnder>& boxes) {
    const QWidget* port = grid->viewport();
    const QWidget* window = grid->window();
    // Boxes and viewport have different parents, so both are mapped to window coordinates before
    // they are compared.
    const int portLeft = port->mapTo(window, QPoint(0, 0)).x();
    for (const BoxUnder& b : boxes) {
        const std::string name = b.box->objectName().toStdString();
        const int left = portLeft + grid->columnViewportPosition(b.column);
        const int right = left + grid->columnWidth(b.column);
        // With the viewport from x 20 to 350, a column at 170 to 270 is whole, while one at 280 to
        // 380 is cut and its box must be hidden.
        if (grid->isColumnHidden(b.column) || left < portLeft || right > portLeft + port->width()) {
            EXPECT_FALSE(b.box->isVisible()) << name;
            continue;
        }
        ASSERT_TRUE(b.box->isVisible()) << name;
        const QPoint boxLeft = b.box->mapTo(window, QPoint(0, 0));
        EXPECT_EQ(boxLeft.x(), left) << name;
        EXPECT_EQ(boxLeft.x() + b.box->width(), right) << name;
        EXPECT_GT(boxLeft.y(), port->mapTo(window, QPoint(0, port->height())).y()) << name << " stands under the grid";
    }
}

}  // namespace gridchecks
