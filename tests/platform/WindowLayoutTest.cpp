#include "documents/DocumentFixture.h"

#include "app/WindowCatalog.h"
#include "platform/WindowLayout.h"
#include "platform/WindowRegistry.h"

#include <QApplication>
#include <QHash>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTableView>
#include <QTest>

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

class WindowWidths : public DocumentFixture, public ::testing::WithParamInterface<WindowCase> {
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
    QWidget* openIn(int areaWidth) {
        area = new QMdiArea;
        area->resize(areaWidth, 900);
        area->show();
        platform::WindowRegistry::instance().setMdiArea(area);
        QWidget* w = platform::WindowRegistry::instance().open(QString::fromLatin1(GetParam().name),
                                                              platform::WindowMode::Child);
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

TEST_P(WindowWidths, OpensWideEnoughForEveryColumnAtItsGivenWidth) {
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
        for (int c = 0; c < h->count(); ++c) {
            if (h->isSectionHidden(c)) continue;
            if (h->sectionResizeMode(c) == QHeaderView::Stretch) EXPECT_GE(h->sectionSize(c), was[c]) << c;
            else EXPECT_EQ(h->sectionSize(c), was[c]) << g->objectName().toStdString() << " column " << c;
        }
        EXPECT_LE(shownTotal(g), g->viewport()->width()) << g->objectName().toStdString();
        wider = wider || platform::columnsWidth(g) > 1000;
    }
    // A window whose columns need more than it opens at grows to show them, and no further than its area.
    if (wider) EXPECT_GT(sub->width(), 1000);
    EXPECT_LE(sub->geometry().right(), area->viewport()->width());
}

TEST_P(WindowWidths, InANarrowAreaTheColumnsNarrowToShowWithin) {
    QWidget* w = openIn(1180);
    ASSERT_TRUE(w);
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_TRUE(sub);
    EXPECT_LE(sub->geometry().right(), area->viewport()->width());
    for (QTableView* g : shownGrids(w))
        EXPECT_LE(shownTotal(g), g->viewport()->width()) << g->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowWidths,
                         ::testing::Values(WindowCase{"SaleInvoices"}, WindowCase{"PurchaseBills"},
                                           WindowCase{"CashReceipts"}, WindowCase{"BankPayments"},
                                           WindowCase{"AddInventory"}, WindowCase{"SaleReturns"},
                                           WindowCase{"AccLedgers"}, WindowCase{"InventoryLedgers"},
                                           WindowCase{"CustomerBalances"}, WindowCase{"InventoryBalances"},
                                           WindowCase{"AgingDebtors"}, WindowCase{"ReceiptReport"}),
                         [](const ::testing::TestParamInfo<WindowCase>& i) { return std::string(i.param.name); });

}  // namespace
