#include "platform/GridColumns.h"

#include "platform/GridChecks.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A code, a narration (free text) and an amount, each given 80 px, in a window with a totals strip.
class FreeTextGrid : public ::testing::Test {
protected:
    void SetUp() override {
        model.setHorizontalHeaderLabels({"Code", "Narration", "Amount"});
        model.setHeaderData(1, Qt::Horizontal, int(platform::ColumnKind::FreeText), platform::ColumnKindRole);
        grid = new QTableView(&window);
        grid->setModel(&model);
        strip = new QWidget(&window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(grid);
        layout->addWidget(strip);
        for (int c = 0; c < 3; ++c) grid->setColumnWidth(c, 80);
        window.resize(700, 300);
        window.show();
        platform::keepColumnsFitted(grid);
    }
    void addRow(const QString& code, const QString& narration, const QString& amount) {
        model.appendRow({new QStandardItem(code), new QStandardItem(narration), new QStandardItem(amount)});
        QApplication::processEvents();
    }
    // The tool tip a user resting the mouse on the cell sees.
    QString tipOf(int row, int column) {
        QToolTip::hideText();
        (void)QTest::qWaitFor([] { return !QToolTip::isVisible(); });
        const QPoint at = grid->visualRect(model.index(row, column)).center();
        QHelpEvent tip(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid->viewport(), &tip);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    QWidget window;
    QStandardItemModel model{0, 3};
    QTableView* grid = nullptr;
    QWidget* strip = nullptr;
};

TEST_F(FreeTextGrid, LongValuesWidenTheMeasuredColumnsWhileTheNarrationKeepsItsWidthAndShowsItsTextAsATip) {
    const QString narration = QString("Cotton fabric grade A @ 1,250.00 with GST 17% ").repeated(4);
    addRow("CODE-000000000001", narration, "123,456,789,012.50");
    addRow("C2", "Short", "1.00");
    for (int c : {0, 2}) EXPECT_GE(grid->columnWidth(c), gridchecks::widestValueNeed(grid, c)) << c;
    EXPECT_GT(grid->columnWidth(0), 80);
    EXPECT_EQ(grid->columnWidth(1), 80);
    EXPECT_EQ(platform::fittedWidth(grid, 1), 80);

    // A text the column cuts shows whole as the cell's tip; one it shows whole, and a code, have none.
    EXPECT_EQ(tipOf(0, 1), narration);
    EXPECT_EQ(tipOf(1, 1), "");
    EXPECT_EQ(tipOf(0, 0), "");

    // Edited longer, the narration still keeps its width.
    model.setData(model.index(1, 1), narration + narration);
    QApplication::processEvents();
    EXPECT_EQ(grid->columnWidth(1), 80);
}

TEST_F(FreeTextGrid, TheNarrationFillsTheRoomTheOtherColumnsLeave) {
    grid->setColumnWidth(2, 120);  // the widest given column is an amount
    addRow("C1", "Paid", "10.00");
    platform::fillWithWidestColumn(grid);
    QApplication::processEvents();
    EXPECT_EQ(grid->columnWidth(2), 120);
    EXPECT_GT(grid->columnWidth(1), 80);
    EXPECT_EQ(grid->columnViewportPosition(2) + grid->columnWidth(2), grid->viewport()->width());
}

// A total box under a column shows while the whole column is in sight, never cut by the grid's edge.
struct ScrollCase {
    int scrolledBy;  // pixels
    bool shown;
};

void PrintTo(const ScrollCase& c, std::ostream* os) { *os << c.scrolledBy; }

class BoxWholeOrNone : public FreeTextGrid, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(BoxWholeOrNone, TheBoxShowsOnlyUnderAWholeColumn) {
    for (int i = 0; i < 5; ++i) model.appendColumn({new QStandardItem("x")});
    for (int c = 0; c < model.columnCount(); ++c) grid->setColumnWidth(c, 100);
    window.resize(grid->verticalHeader()->width() + 330, 300);
    grid->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    auto* boxes = new platform::ColumnBoxes(grid, strip);
    auto* total = new QLineEdit("1,234.00");
    boxes->addBox(total, 3);
    QApplication::processEvents();
    grid->horizontalScrollBar()->setValue(GetParam().scrolledBy);
    QApplication::processEvents();
    EXPECT_EQ(total->isVisible(), GetParam().shown);
    gridchecks::expectBoxesUnderColumns(grid, {{total, 3}});
}

// Column 3 spans 300 to 400 px of the grid's columns.
INSTANTIATE_TEST_SUITE_P(Scrolls, BoxWholeOrNone,
                         ::testing::Values(ScrollCase{0, false}, ScrollCase{40, false}, ScrollCase{150, true},
                                           ScrollCase{300, true}, ScrollCase{330, false}),
                         [](const ::testing::TestParamInfo<ScrollCase>& i) {
                             return testnames::join(i.param.scrolledBy, i.param.shown ? "Shown" : "Hidden");
                         });

}  // namespace
