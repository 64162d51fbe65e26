#include "reports/ReportWindow.h"

#include "platform/MessageBox.h"
#include "reports/LedgerFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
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
