#include "reports/ReportWindow.h"

#include "db/DbError.h"
#include "platform/MessageBox.h"
#include "reports/LedgerFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QtTest/QTest>

using reports::FilterKind;
using reports::ReportWindow;

namespace {

// A window configured with the stock filters alone, whose load hands back
// what it was asked.
class ReportWindowTest : public LedgerFixture {
protected:
    void SetUp() override {
        LedgerFixture::SetUp();
        addItem("A1", "Paint", 1);
        addItem("B1", "Tools", 1);
        db::exec(conn, "INSERT INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES ('Paint02', 'Enamel', 'Paint')");
        db::exec(conn, "INSERT INTO Brands (BrandID, BrandName) VALUES (901, 'Acme')");
        db::exec(conn, "INSERT INTO StockLocation (LocationID, LocationName) VALUES (901, 'Yard')");
    }
    reports::ReportConfig config() {
        reports::ReportConfig c;
        c.name = "Probe";
        c.title = "Probe";
        c.heading = "PROBE";
        c.filters = {
            reports::selectionFilter(0, FilterKind::Category, "Item Category", "Cat", "i.CatID"),
            reports::selectionFilter(1, FilterKind::SubCategory, "Sub Category", "SubCat", "i.SubCatID"),
            reports::selectionFilter(2, FilterKind::Brand, "Brand Name", "BrandList", "i.BrandID"),
            reports::selectionFilter(3, FilterKind::Location, "Location", "LocationList", "s.LocationID"),
        };
        c.filters[0].printSaysPrint = true;
        c.period.column = "t.TranDate";
        c.columns = {{"Code", "Code", 900, {}, Qt::AlignLeft, "Code", 10, {}, {}}};
        c.load = [this](const QSqlDatabase&, const reports::ReportQuery& q) {
            asked = q;
            QString sql;
            QVector<QVariant> binds;
            q.appendConditions(sql, binds);
            where = sql;
            bound = binds;
            return reports::ReportResult{std::make_shared<platform::ReportRows>(QStringList{"Code"}), {}};
        };
        return c;
    }
    reports::ReportQuery asked;
    QString where;
    QVector<QVariant> bound;
};

TEST_F(ReportWindowTest, TheFiltersAreConfiguredNotCoded) {
    ReportWindow w(config());
    auto* cat = w.control<QComboBox>("Cat");
    auto* sub = w.control<QComboBox>("SubCat");
    EXPECT_FALSE(cat->isEnabled());
    EXPECT_EQ(sub->count(), 0);
    w.selectionOpt(0)->click();
    w.selectionOpt(1)->click();
    // Choosing a category refills its sub-categories and empties the sub-category text.
    QTest::keyClicks(sub->lineEdit(), "Enamel");
    QTest::keyClicks(cat->lineEdit(), "Paint");
    EXPECT_EQ(sub->count(), 2);
    EXPECT_EQ(sub->currentText(), "");
    // A category that matches nothing keeps the rows it had.
    QTest::keyClicks(cat->lineEdit(), "x");
    EXPECT_EQ(sub->count(), 2);

    // The kinds' common messages, in the fixed order; the print words its own.
    platform::ScriptedMessages boxes;
    EXPECT_FALSE(w.display());
    EXPECT_EQ(boxes.last().title, "Invalid Category");
    EXPECT_EQ(boxes.last().text, "Select a valid item category to view report");
    EXPECT_FALSE(w.print());
    EXPECT_EQ(boxes.last().text, "Select a valid item category to print report");
    cat->lineEdit()->clear();
    QTest::keyClicks(cat->lineEdit(), "Paint");
    EXPECT_FALSE(w.display());
    EXPECT_EQ(boxes.last().text, "Select a valid sub item category to view report");
    QTest::keyClicks(sub->lineEdit(), "Enamel");
    w.selectionOpt(2)->click();
    w.selectionOpt(3)->click();
    EXPECT_FALSE(w.display());
    EXPECT_EQ(boxes.last().title, "Select Brand Name");
    QTest::keyClicks(w.control<QComboBox>("BrandList")->lineEdit(), "acme");
    EXPECT_FALSE(w.display());
    EXPECT_EQ(boxes.last().title, "Select Location");
    EXPECT_EQ(boxes.last().text, "Select a correct location of inventory.");
    QTest::keyClicks(w.control<QComboBox>("LocationList")->lineEdit(), "Yard");
    const int shown = boxes.count();
    ASSERT_TRUE(w.display());
    EXPECT_EQ(boxes.count(), shown);

    // Each ticked, valid filter adds one bound condition on its column.
    EXPECT_EQ(where, " AND i.CatID = ? AND i.SubCatID = ? AND i.BrandID = ? AND s.LocationID = ?");
    EXPECT_EQ(bound, QVector<QVariant>({"Paint", "Paint02", 901, 901}));
    EXPECT_EQ(asked.chosen(FilterKind::Brand), QVariant(901));
    // An unticked filter and an unticked period add nothing.
    w.selectionOpt(2)->click();
    ASSERT_TRUE(w.display());
    EXPECT_EQ(where, " AND i.CatID = ? AND i.SubCatID = ? AND s.LocationID = ?");
    w.periodBox()->click();
    ASSERT_TRUE(w.display());
    EXPECT_TRUE(where.endsWith(" AND t.TranDate >= ? AND t.TranDate < ?")) << where.toStdString();
}

}  // namespace

namespace {

// A run deferred through named timers whose preparation or load fails: the
// preparation runs with the load in the run, after the wait; the message
// shows, the buttons come back, and nothing waits to be printed or written
// afterwards.
TEST_F(ReportWindowTest, AFailedDeferredRunLeavesNothingPending) {
    reports::ReportConfig c = config();
    c.filters.clear();
    bool refuse = true, failLoad = false;
    int loads = 0, sheets = 0, prints = 0;
    reports::ReportDeferral d;
    d.printTimers = {"PrintStep"};
    d.prepare = [&](const QSqlDatabase&, const reports::ReportQuery&) {
        if (refuse) throw db::DbError("The closing stock could not be written.");
    };
    c.deferral = d;
    const auto load = c.load;
    c.load = [&, load](const QSqlDatabase& db, const reports::ReportQuery& q) {
        ++loads;
        if (failLoad) throw db::DbError("The lines could not be read.");
        return load(db, q);
    };
    c.sheet = [&](ReportWindow&) {
        ++sheets;
        return reports::SheetLayout{};
    };
    c.print = [&](ReportWindow&, int) -> std::optional<reports::ReportPrint> {
        ++prints;
        return std::nullopt;
    };
    ReportWindow w(c);
    QTimer* run = w.timer("Timer1");
    ASSERT_TRUE(run && w.timer("PrintStep"));
    platform::ScriptedMessages boxes;

    QTest::mouseClick(w.excelButton(), Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_TRUE(run->isActive());
    EXPECT_FALSE(w.runNow());
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "The closing stock could not be written.");
    EXPECT_EQ(boxes.last().title, "Probe");
    EXPECT_EQ(loads, 0);  // nothing is read over a preparation that failed
    EXPECT_TRUE(w.excelButton()->isEnabled());
    EXPECT_FALSE(run->isActive());
    refuse = false;
    QTest::mouseClick(w.viewButton(), Qt::LeftButton);
    EXPECT_FALSE(w.viewButton()->isEnabled());
    EXPECT_TRUE(run->isActive());
    EXPECT_TRUE(w.runNow());
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(sheets, 0);  // the refused export is not written by a later run

    // The print step runs the waiting load first; when that fails nothing prints.
    failLoad = true;
    QTest::mouseClick(w.printButton(), Qt::LeftButton);
    EXPECT_TRUE(w.timer("PrintStep")->isActive());
    EXPECT_FALSE(w.printNow());
    EXPECT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.last().text, "The lines could not be read.");
    EXPECT_EQ(prints, 0);
    EXPECT_FALSE(run->isActive());
    EXPECT_TRUE(w.printButton()->isEnabled());
    EXPECT_FALSE(w.rows());

    QTest::mouseClick(w.excelButton(), Qt::LeftButton);
    EXPECT_FALSE(w.runNow());
    failLoad = false;
    QTest::mouseClick(w.viewButton(), Qt::LeftButton);
    EXPECT_TRUE(w.runNow());
    EXPECT_EQ(sheets, 0);
    QTest::mouseClick(w.printButton(), Qt::LeftButton);
    w.printNow();
    EXPECT_EQ(prints, 1);
    EXPECT_EQ(loads, 5);
}

}  // namespace
