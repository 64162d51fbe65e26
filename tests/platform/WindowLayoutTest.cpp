#include "documents/DocumentFixture.h"
#include "platform/GridChecks.h"
#include "platform/GridColumns.h"

#include "app/WindowCatalog.h"
#include "documents/WindowFixture.h"
#include "reports/AccBalances.h"
#include "platform/WindowLayout.h"
#include "platform/WindowRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <functional>

namespace {

// The column widths every grid was given, taken as the grid is first shown (before its window
// lays the grids out).
class GivenWidths : public QObject {
public:
    GivenWidths() { qApp->installEventFilter(this); }
    ~GivenWidths() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* grid = qobject_cast<QTableView*>(watched); grid && !widths.contains(grid)) {
                QVector<int> w;
                for (int c = 0; c < grid->horizontalHeader()->count(); ++c) w << grid->horizontalHeader()->sectionSize(c);
                widths.insert(grid, w);
            }
        return false;
    }
    QHash<const QTableView*, QVector<int>> widths;
};

struct WindowCase {
    const char* name;  // as the menu opens it
};

class OpenedWindow : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        app::registerAllWindows();
        login();
    }
    void TearDown() override {
        delete area;
        platform::WindowRegistry::instance().setMdiArea(nullptr);
        platform::WindowRegistry::instance().clearOpenWindows();
        DocumentFixture::TearDown();
    }
    // Opens the window as the menu does, in an MDI area of the width given.
    QWidget* openIn(const char* name, int areaWidth) {
        area = new QMdiArea;
        area->resize(areaWidth, 900);
        area->show();
        platform::WindowRegistry::instance().setMdiArea(area);
        QWidget* w = platform::WindowRegistry::instance().open(QString::fromLatin1(name), platform::WindowMode::Child);
        QCoreApplication::processEvents();
        return w;
    }
    QList<QTableView*> shownGrids(QWidget* w) {
        QList<QTableView*> grids;
        for (QTableView* g : w->findChildren<QTableView*>())
            if (g->isVisibleTo(w) && given.widths.contains(g)) grids << g;
        return grids;
    }
    static int shownTotal(const QTableView* g) {
        int total = 0;
        for (int c = 0; c < g->horizontalHeader()->count(); ++c)
            if (!g->horizontalHeader()->isSectionHidden(c)) total += g->horizontalHeader()->sectionSize(c);
        return total;
    }
    GivenWidths given;
    QPointer<QMdiArea> area;
};

class WindowWidths : public OpenedWindow, public ::testing::WithParamInterface<WindowCase> {
protected:
    QWidget* openIn(int areaWidth) { return OpenedWindow::openIn(GetParam().name, areaWidth); }
};

TEST_P(WindowWidths, OpensWideEnoughForEveryColumnToShowItsHeadingAndValues) {
    QWidget* w = openIn(3000);
    ASSERT_TRUE(w);
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_TRUE(sub);
    const QList<QTableView*> grids = shownGrids(w);
    ASSERT_FALSE(grids.isEmpty());
    bool wider = false;
    for (QTableView* g : grids) {
        const QHeaderView* h = g->horizontalHeader();
        const QVector<int>& was = given.widths[g];
        // Never narrower than the window gave it, nor than its heading and values need.
        for (int c = 0; c < h->count(); ++c)
            if (!h->isSectionHidden(c)) EXPECT_GE(h->sectionSize(c), was[c]) << g->objectName().toStdString() << " column " << c;
        gridchecks::expectColumnsShowHeadingsAndValues(g);
        EXPECT_LE(shownTotal(g), g->viewport()->width()) << g->objectName().toStdString();
        wider = wider || platform::columnsWidth(g) > 1000;
    }
    // A window whose columns need more than it opens at grows to show them, and no further than its area.
    if (wider) EXPECT_GT(sub->width(), 1000);
    EXPECT_LE(sub->geometry().right(), area->viewport()->width());
}

TEST_P(WindowWidths, InANarrowAreaTheGridsScrollRatherThanCutTheirColumns) {
    QWidget* w = openIn(1180);
    ASSERT_TRUE(w);
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_TRUE(sub);
    EXPECT_LE(sub->geometry().right(), area->viewport()->width());
    for (QTableView* g : shownGrids(w)) {
        gridchecks::expectColumnsShowHeadingsAndValues(g);
        if (shownTotal(g) > g->viewport()->width()) gridchecks::expectScrollsToItsLastColumn(g);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowWidths,
                         ::testing::Values(WindowCase{"SaleInvoices"}, WindowCase{"PurchaseBills"},
                                           WindowCase{"PurchaseBillsSimple"}, WindowCase{"SaleInvoicesSimple"},
                                           WindowCase{"CashReceipts"}, WindowCase{"BankPayments"},
                                           WindowCase{"AddInventory"}, WindowCase{"SaleReturns"},
                                           WindowCase{"GeneralJournal"}, WindowCase{"AccLedgers"},
                                           WindowCase{"InventoryLedgers"}, WindowCase{"CustomerBalances"},
                                           WindowCase{"InventoryBalances"}, WindowCase{"AccBalances"},
                                           WindowCase{"AgingDebtors"}, WindowCase{"ReceiptReport"},
                                           WindowCase{"SaleActivityReportInvoice"}, WindowCase{"SaleReportRegister"},
                                           WindowCase{"FindOGP"}, WindowCase{"FindSalesSimple"},
                                           WindowCase{"FindPurchasesSimple"}),
                         [](const ::testing::TestParamInfo<WindowCase>& i) { return std::string(i.param.name); });

// A child window whose grid needs more room than the window opens with.
struct WideGridCase {
    const char* window;
    const char* grid;
    int areaWidth;
    const char* step;  // what the user does before the grid is looked at
    std::function<void(QWidget*)> act;  // unset: nothing, the window as it opens
};

void PrintTo(const WideGridCase& c, std::ostream* os) { *os << c.window; }

// The trial balance displayed and switched to its six columns, by the mouse.
void sixColumnTrialBalance(QWidget* w) {
    windowtest::press(w->findChild<QPushButton*>(QStringLiteral("ViewBttn")));
    static_cast<reports::AccBalances*>(w)->computeNow();  // the run a second later
    windowtest::press(w->findChild<QRadioButton*>(QStringLiteral("TrialOpt_0")));
    QCoreApplication::processEvents();
}

// The same, the six columns chosen first: the amounts widen them as they come.
void trialBalanceInSixColumns(QWidget* w) {
    windowtest::press(w->findChild<QRadioButton*>(QStringLiteral("TrialOpt_0")));
    windowtest::press(w->findChild<QPushButton*>(QStringLiteral("ViewBttn")));
    static_cast<reports::AccBalances*>(w)->computeNow();
    QCoreApplication::processEvents();
}

class WideGrids : public OpenedWindow, public ::testing::WithParamInterface<WideGridCase> {};

TEST_P(WideGrids, TheWindowOpensAsWideAsItsGridNeedsWithinTheAreaScrolledToItsFirstColumn) {
    const WideGridCase& c = GetParam();
    // Amounts wider than their headings.
    storeSimple(1, "98765432109.25", "Opening stock and fittings");
    QWidget* w = openIn(c.window, c.areaWidth);
    ASSERT_TRUE(w);
    if (c.act) c.act(w);
    auto* grid = w->findChild<QTableView*>(QString::fromLatin1(c.grid));
    ASSERT_TRUE(grid);
    ASSERT_TRUE(grid->isVisible());
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_TRUE(sub);
    EXPECT_EQ(grid->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(grid->columnViewportPosition(grid->horizontalHeader()->logicalIndex(0)), 0);
    // The current column's heading is bold: it still shows whole.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 0)).center());
    QCoreApplication::processEvents();
    gridchecks::expectColumnsShowHeadingsAndValues(grid);
    EXPECT_GE(sub->geometry().left(), 0);
    EXPECT_LE(sub->geometry().right(), area->viewport()->rect().right());
    const bool room = platform::columnsWidth(grid) + (sub->width() - grid->width()) <= area->viewport()->width();
    if (room) {
        EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
        EXPECT_LE(shownTotal(grid), grid->viewport()->width());
    } else {
        EXPECT_EQ(sub->width(), area->viewport()->width());
        EXPECT_GT(grid->horizontalScrollBar()->maximum(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WideGrids,
    ::testing::Values(WideGridCase{"OpeningBalancesAcc", "Grid", 1280, "Opened", {}},
                      WideGridCase{"OpeningBalancesAcc", "Grid", 700, "Opened", {}},
                      WideGridCase{"OpeningBalancesInv", "Grid", 1280, "Opened", {}},
                      WideGridCase{"OpeningBalancesInv", "Grid", 600, "Opened", {}},
                      WideGridCase{"AccBalances", "DetailGrid", 1280, "SwitchedToSix", sixColumnTrialBalance},
                      WideGridCase{"AccBalances", "DetailGrid", 900, "SwitchedToSix", sixColumnTrialBalance},
                      WideGridCase{"AccBalances", "DetailGrid", 1280, "SixDisplayed", trialBalanceInSixColumns}),
    [](const ::testing::TestParamInfo<WideGridCase>& i) {
        return testnames::join(i.param.window, i.param.areaWidth, i.param.step);
    });

// A grid whose layout gives its columns' widths in twips keeps them, widened where a heading or
// a measured column's value needs more.
struct PartCase {
    const char* window;
    const char* grid;
    QVector<std::pair<int, int>> twips;  // a column and its width
};

class PartWidths : public OpenedWindow, public ::testing::WithParamInterface<PartCase> {};

TEST_P(PartWidths, EachColumnIsAsWideAsItsPartGivesOrItsHeadingNeeds) {
    QWidget* w = openIn(GetParam().window, 3000);
    ASSERT_TRUE(w);
    auto* grid = w->findChild<QTableView*>(QString::fromLatin1(GetParam().grid));
    ASSERT_TRUE(grid);
    for (const auto& [column, twips] : GetParam().twips)
        EXPECT_EQ(platform::fittedWidth(grid, column),
                  std::max({twips / 15, gridchecks::headingNeed(grid, column), gridchecks::valueWidthAsked(grid, column)}))
            << "column " << column;
}

const QVector<std::pair<int, int>> kDispatchList = {{0, 885}, {1, 1200}, {2, 1515}, {3, 1200},
                                                    {4, 3495}, {5, 2505}, {6, 2505}, {7, 1005}};

INSTANTIATE_TEST_SUITE_P(
    Lists, PartWidths,
    ::testing::Values(PartCase{"FindOGP", "TranGrid", kDispatchList}, PartCase{"FindDC", "TranGrid", kDispatchList},
                      PartCase{"FindSalesSimple", "TranGrid",
                               {{0, 885}, {1, 1050}, {2, 1500}, {3, 1050}, {4, 1500}, {5, 1050}, {6, 2220},
                                {7, 1545}, {8, 1500}, {9, 1005}, {10, 1005}}},
                      PartCase{"SaleInvoicesSimple", "Grid",
                               {{0, 1395}, {2, 4215}, {3, 1200}, {4, 600}, {5, 1395}, {6, 1800}, {7, 705},
                                {8, 1005}, {9, 1995}}}),
    [](const ::testing::TestParamInfo<PartCase>& i) { return std::string(i.param.window); });

// Two controls of one line, a few pixels apart in height, wherever the line falls on the window:
// Tab takes the left one first.
TEST(ReadingOrderTest, ControlsOfOneLineGoLeftToRightWhereverTheLineFalls) {
    for (int top = 40; top < 72; ++top) {
        QWidget window;
        window.resize(400, 200);
        auto* right = new QPushButton(QStringLiteral("Print"), &window);
        right->setGeometry(250, top, 80, 26);
        auto* left = new QRadioButton(QStringLiteral("30 days"), &window);
        left->setGeometry(20, top + 4, 120, 20);
        auto* below = new QPushButton(QStringLiteral("Close"), &window);
        below->setGeometry(20, top + 60, 80, 26);
        platform::orderTabs(&window);
        EXPECT_EQ(left->nextInFocusChain(), right) << "line at " << top;
        EXPECT_EQ(right->nextInFocusChain(), below) << "line at " << top;
    }
}

// A text area, a spin box and a table nobody can type into or choose in take no Tab stop while so,
// as a read-only one-line box does; made editable, each takes its stop back.
TEST(ReadOnlyStopsTest, ReadOnlyTextAreasSpinBoxesAndTablesTakeNoStopWhileSo) {
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* first = new QLineEdit(&window);
    auto* notes = new QPlainTextEdit(&window);
    auto* count = new QSpinBox(&window);
    auto* lines = new QTableWidget(2, 2, &window);
    auto* last = new QLineEdit(&window);
    for (QWidget* w : {static_cast<QWidget*>(first), static_cast<QWidget*>(notes), static_cast<QWidget*>(count),
                       static_cast<QWidget*>(lines), static_cast<QWidget*>(last)})
        column->addWidget(w);
    notes->setTabChangesFocus(true);
    notes->setReadOnly(true);
    count->setReadOnly(true);
    lines->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lines->setSelectionMode(QAbstractItemView::NoSelection);
    lines->setTabKeyNavigation(false);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    platform::orderTabs(&window);
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), last);
    notes->setReadOnly(false);
    count->setReadOnly(false);
    lines->setSelectionMode(QAbstractItemView::SingleSelection);
    first->setFocus();
    QStringList walked;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->metaObject()->className();
    }
    EXPECT_EQ(walked.join(' '), "QPlainTextEdit QSpinBox QTableWidget QLineEdit");
}

// An option or a check box drawn wider than its caption (as wide as its column) takes a click on its
// mark and caption and nothing beyond: a click right of its caption neither chooses it nor gives it
// the focus; one on its caption does both.
TEST(OptionClickTest, AClickRightOfTheCaptionIsNotOnTheOptionOrTheBox) {
    QWidget window;
    auto* grid = new QGridLayout(&window);
    auto* option = new QRadioButton(QStringLiteral("Sale"), &window);
    auto* other = new QRadioButton(QStringLiteral("Purchase Return Vouchers of the year"), &window);
    auto* box = new QCheckBox(QStringLiteral("Cancel"), &window);
    auto* wide = new QCheckBox(QStringLiteral("Do not show headers on my own letterhead"), &window);
    grid->addWidget(option, 0, 0);
    grid->addWidget(other, 1, 0);
    grid->addWidget(box, 2, 0);
    grid->addWidget(wide, 3, 0);
    other->setChecked(true);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(option), static_cast<QAbstractButton*>(box)}) {
        SCOPED_TRACE(b->text().toStdString());
        wide->setFocus();
        const int caption = b->sizeHint().width();
        ASSERT_GT(b->width(), caption + 20);
        windowtest::clickWhereShown(b, QPoint((caption + b->width()) / 2, b->height() / 2));
        EXPECT_FALSE(b->isChecked());
        EXPECT_EQ(QApplication::focusWidget(), wide);
        windowtest::clickWhereShown(b, QPoint(caption * 2 / 3, b->height() / 2));
        EXPECT_TRUE(b->isChecked());
        EXPECT_EQ(QApplication::focusWidget(), b);
    }
    EXPECT_FALSE(other->isChecked());
}

}  // namespace
