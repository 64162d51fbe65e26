// Report windows whose lines carry long free texts keep their amounts and totals in view.
#include "app/WindowCatalog.h"
#include "platform/GridChecks.h"
#include "platform/WindowRegistry.h"
#include "reports/StockBookFixture.h"
#include "documents/WindowFixture.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QToolTip>

#include <functional>

namespace {

// 200 characters of an item narration, as a purchase bill writes it into its party's line.
QString longNarration(int n) {
    // The number at the start keeps the narrations distinct. Whole items are added until the text
    // reaches 200 characters and the end is then cut, so the length is exactly 200, which the test
    // uses to find such a cell.
    QString text = QStringLiteral("Bill %1: ").arg(n);
    for (int i = 1; text.size() < 200; ++i)
        text += QStringLiteral("Cotton Fabric Grade %1 @ 1,250.00 GST 17% 212.50; ").arg(i);
    return text.left(200);
}

// One window to check: what to type, which grid to read, and which columns and total boxes must
// stay whole beside the long text. Headings are compared without their surrounding spaces.
struct InViewCase {
    const char* window;
    const char* grid;
    // Typed into the window before Display: a box's name and its text.
    std::vector<std::pair<const char*, const char*>> typed;
    const char* freeText;                // the heading of a free-text column of the grid
    std::vector<const char*> inView;     // headings of columns that show whole
    std::vector<const char*> totals;     // total boxes that show whole under their columns
    std::vector<const char*> shortTexts = {};  // free-text columns of short values, whole where there is room
};

// gtest would otherwise print the raw bytes of the struct when a case fails.
void PrintTo(const InViewCase& c, std::ostream* os) { *os << c.window; }

// Takes the parameter through WithParamInterface, because StockBookFixture already brings the
// gtest base class and TestWithParam would add a second one.
class ColumnsInView : public StockBookFixture, public ::testing::WithParamInterface<InViewCase> {
protected:
    void SetUp() override {
        StockBookFixture::SetUp();
        app::registerAllWindows();
        // The party's purchase bills: each line's narration lists every item with its rate and tax.
        for (int n = 1; n <= 6; ++n) {
            const qint64 bill = addDocument(21, 10 + n, QDate(2030, 7, 10 + n), fy);
            addLine(bill, 12001002, "Northern Traders", QVariant(), 1234567.5 * n, longNarration(n));
            addLine(bill, 50001001, "Purchases", 1234567.5 * n, QVariant(), longNarration(n));
        }
        // Makes the name held on the documents themselves just as long, for a grid that shows it
        // in place of a line's narration.
        db::exec(conn, "UPDATE Transactions SET Text1 = ? WHERE Text1 = 'Northern Traders'", {longNarration(0)});
    }
    void TearDown() override {
        // Deleting the area takes the windows in it along, before the base fixture tears down. The
        // registry is then told to forget both, as it would otherwise keep pointing at them. If no
        // window was opened the pointer is null and the delete does nothing.
        delete area;
        platform::WindowRegistry::instance().setMdiArea(nullptr);
        platform::WindowRegistry::instance().clearOpenWindows();
        StockBookFixture::TearDown();
    }
    // The area gets its size and is shown before the window opens, so that the window can fit
    // itself to it. Pending events are then run to let the layout settle before anything is
    // measured.
    QWidget* openAt(int width) {
        area = new QMdiArea;
        area->resize(width, 860);
        area->show();
        platform::WindowRegistry::instance().setMdiArea(area);
        QWidget* w = platform::WindowRegistry::instance().open(QString::fromLatin1(GetParam().window),
                                                                platform::WindowMode::Child);
        QApplication::processEvents();
        return w;
    }
    // Returns -1 when no heading matches, which callers must check before using the column.
    static int columnOf(const QTableView* grid, const char* heading) {
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            if (grid->model()->headerData(c, Qt::Horizontal).toString().trimmed() == QLatin1String(heading)) return c;
        return -1;
    }
    QPointer<QMdiArea> area;
};

TEST_P(ColumnsInView, LongNarrationsLeaveEveryAmountAndTotalInViewAndWhole) {
    const InViewCase& c = GetParam();
    QWidget* w = openAt(1280);
    ASSERT_TRUE(w);
    for (const auto& [box, text] : c.typed) {
        auto* e = w->findChild<QLineEdit*>(QString::fromLatin1(box));
        ASSERT_TRUE(e) << box;
        windowtest::typeAndEnter(e, QString::fromLatin1(text));
    }
    // Boxes whose name ends in _0 take the first day of the range and the others the last, so the
    // bills of July 11 to 16 are all inside.
    for (QDateEdit* d : w->findChildren<QDateEdit*>())
        d->setDate(d->objectName().endsWith(QLatin1String("_0")) ? QDate(2030, 7, 1) : QDate(2031, 6, 30));
    windowtest::press(w->findChild<QPushButton*>(QStringLiteral("ViewBttn")));
    QApplication::processEvents();

    auto* grid = w->findChild<QTableView*>(QString::fromLatin1(c.grid));
    ASSERT_TRUE(grid);
    ASSERT_GT(grid->model()->rowCount(), 0);
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_TRUE(sub);
    EXPECT_LE(sub->geometry().right(), area->viewport()->rect().right());
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
    // A hidden bar could still have a range, so this also checks that there is nothing to scroll
    // to.
    EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);

    const int port = grid->viewport()->width();
    for (const char* heading : c.inView) {
        const int column = columnOf(grid, heading);
        ASSERT_GE(column, 0) << heading;
        // Whole means both edges lie inside the viewport and the width covers the widest value and
        // the heading.
        EXPECT_GE(grid->columnViewportPosition(column), 0) << heading;
        EXPECT_LE(grid->columnViewportPosition(column) + grid->columnWidth(column), port) << heading;
        EXPECT_GE(grid->columnWidth(column), gridchecks::widestValueNeed(grid, column)) << heading;
        EXPECT_GE(grid->columnWidth(column), gridchecks::headingNeed(grid, column)) << heading;
    }

    const QRect inArea = area->viewport()->rect();
    for (const char* name : c.totals) {
        auto* box = w->findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_TRUE(box) << name;
        ASSERT_TRUE(box->isVisible()) << name;
        // The box is checked against the visible area and, below, against its own parent, since
        // either of them can clip it.
        const QRect shown(box->mapTo(area->viewport(), QPoint(0, 0)), box->size());
        EXPECT_TRUE(inArea.contains(shown)) << name;
        EXPECT_TRUE(box->parentWidget()->rect().contains(box->geometry())) << name;
        EXPECT_FALSE(box->text().isEmpty()) << name;
        EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), box->width() - 8) << name << " " << box->text().toStdString();
    }

    // The free text did not widen its column past the room the others leave, which it fills; the
    // cell shows it elided and its tool tip whole.
    const int text = columnOf(grid, c.freeText);
    ASSERT_GE(text, 0);
    // Walks the columns in the order they appear, not in model order, and ends on the last one not
    // hidden. Its right edge must meet the viewport's, so no gap is left over.
    int last = -1;
    for (int v = 0; v < grid->horizontalHeader()->count(); ++v)
        if (!grid->isColumnHidden(grid->horizontalHeader()->logicalIndex(v))) last = grid->horizontalHeader()->logicalIndex(v);
    EXPECT_EQ(grid->columnViewportPosition(last) + grid->columnWidth(last), port);
    int row = -1;
    for (int r = 0; r < grid->model()->rowCount() && row < 0; ++r)
        if (grid->model()->index(r, text).data().toString().size() == 200) row = r;
    ASSERT_GE(row, 0);
    const QModelIndex cell = grid->model()->index(row, text);
    // Narrower than its longest value, so the text is cut in the cell and the tool tip is the only
    // place to read it whole.
    EXPECT_LT(grid->columnWidth(text), gridchecks::widestValueNeed(grid, text));
    // The cell has to be in view first, or the point taken from its rectangle would lie outside
    // the viewport that receives the event.
    grid->scrollTo(cell);
    const QPoint at = grid->visualRect(cell).center();
    // Sending the help event directly spares the test from hovering and waiting for the tip.
    QHelpEvent tip(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid->viewport(), &tip);
    EXPECT_EQ(QToolTip::text(), cell.data().toString());
    // The tip is shared by the whole application, so it is hidden before the next case reads it.
    QToolTip::hideText();

    // The window opened wide enough for a free text of short values to show them whole beside
    // the long one.
    for (const char* heading : c.shortTexts) {
        const int column = columnOf(grid, heading);
        ASSERT_GE(column, 0) << heading;
        EXPECT_GE(grid->columnWidth(column), gridchecks::widestValueNeed(grid, column)) << heading;
    }
}

// The window's name becomes the test's name, so it must be unique here and contain only letters,
// digits or underscores. Only the journal lists a short free text, its account names, to be shown
// whole.
INSTANTIATE_TEST_SUITE_P(
    Windows, ColumnsInView,
    ::testing::Values(
        InViewCase{"AccLedgers", "LedgerGrid", {{"ACodeTxt", "12001002"}}, "Description",
                   {"Date", "Tran. No.", "Debit", "Credit", "Balance", "Status"}, {"TotalDr", "TotalCr", "Balance", "Status"}},
        InViewCase{"DailyJournal", "GJGrid", {}, "Description",
                   {"Tran. No.", "Date", "Account Code", "Debit", "Credit", "Posted", "Cancel"}, {"TotalDr", "TotalCr"},
                   {"Account Name"}},
        InViewCase{"InventoryLedgers", "DetailGrid", {{"ICode", "010100001"}}, "Party Name",
                   {"Date", "Qty In", "Qty Out", "Rate", "Gross Amount", "Amt. Incl. Tax", "Balance Qty"},
                   {"TotalIn", "TotalOut", "Balance"}}),
    [](const ::testing::TestParamInfo<InViewCase>& i) { return std::string(i.param.window); });

}  // namespace
