#include "app/AppWindows.h"
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QTest>

#include "AppFixture.h"
#include "app/BookRows.h"
#include "session/AppHooks.h"
#include "session/LoginState.h"
#include "app/Parent.h"
#include "session/WeightedCosts.h"
#include "db/DbError.h"
#include "db/OtherProgram.h"
#include "db/Decimal.h"
#include "platform/MessageBox.h"

namespace {

using db::Decimal;

class WeightedCostsTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        loginAs(1);
        book = std::make_unique<BookRows>(conn, firstYear());
        book->rawMaterials();
        start = book->yearStart();
        end = book->yearEnd();
        const int otherYear = firstYear() + 1;
        db::exec(conn,
                 "INSERT INTO FinancialYear (FYID, Abbreviation, FinancialYearStart, "
                 "FinancialYearEnd) VALUES (?, 'Next', ?, ?)",
                 {otherYear, end.addDays(1).toString(Qt::ISODate),
                  end.addYears(1).toString(Qt::ISODate)});

        // Weighted items, one valued by hand and a service with the flag set.
        book->item({.code = "RAW0001", .name = "Sheet", .weighted = true, .cost = 1});
        book->item({.code = "RAW0002", .name = "Rod", .weighted = true, .cost = 2});
        book->item({.code = "RAW0003", .name = "Wire", .weighted = true, .cost = 7});
        book->item({.code = "RAW0004", .name = "Bolt", .weighted = true, .cost = 9});
        book->item({.code = "RAW0005", .name = "Nut", .weighted = false, .cost = 5});
        book->item({.code = "SRV0001",
                    .name = "Fitting",
                    .cat = "service",
                    .sub = "SRV01",
                    .weighted = true,
                    .cost = 8});

        const QDate d = start.addDays(20);
        // Counted: purchases with and without tax (one whose InvLedger is set).
        qint64 t = book->document(21, d);
        book->stock(t, "RAW0001", 10, {}, 1000);
        t = book->document(22, d.addDays(5), {.invLedger = true});
        book->stock(t, "RAW0001", 30, {}, 3600);
        book->stock(t, "RAW0001", {}, 4, 999);  // an out line adds nothing
        // Not counted: unposted, cancelled, another company, another year,
        // after the year's end, a gate pass and a return.
        book->stock(book->document(21, d, {.posted = false}), "RAW0001", 100, {}, 1);
        book->stock(book->document(45, d, {.cancelled = true}), "RAW0001", 100, {}, 1);
        book->stock(book->document(21, d, {.company = 2}), "RAW0001", 100, {}, 1);
        book->stock(book->document(21, end.addDays(3), {.fyid = otherYear}), "RAW0001", 100, {}, 1);
        book->stock(book->document(42, end.addDays(1)), "RAW0001", 100, {}, 1);
        book->stock(book->document(20, d), "RAW0001", 100, {}, 1);
        book->stock(book->document(35, d), "RAW0001", 100, {}, 1);

        // The year's opening document, dated the day before the year, counts;
        // 10 / 3 rounds to four places.
        t = book->document(11, start.addDays(-1));
        book->stock(t, "RAW0002", 3, {}, 10);
        // Production and an add adjustment count too.
        book->stock(book->document(42, d), "RAW0002", 0, {}, {});
        // No quantity above 0: the cost becomes 0.
        book->stock(book->document(45, d), "RAW0003", 0, {}, 50);
        // Hand-valued item and service: never written.
        t = book->document(21, d);
        book->stock(t, "RAW0005", 2, {}, 300);
        book->stock(t, "SRV0001", 2, {}, 300);
    }

    Decimal cost(const QString& item) {
        return Decimal::fromVariant(
            db::scalar(conn, "SELECT ValuationCost2 FROM StockLevel3 WHERE ItemCode = ?", {item}));
    }

    std::unique_ptr<BookRows> book;
    QDate start, end;
};

TEST_F(WeightedCostsTest, CostTimerPassCountsTheYearsStockInWhateverItsStockMovement) {
    EXPECT_EQ(session::RefreshWeightedCosts(), 3);
    EXPECT_EQ(cost("RAW0001"), Decimal(115));  // 4,600 / 40
    EXPECT_EQ(cost("RAW0002"), Decimal::fromString("3.3333"));
    EXPECT_EQ(cost("RAW0003"), Decimal(0));
    EXPECT_EQ(cost("RAW0004"), Decimal(9));  // no counted line: kept
    EXPECT_EQ(cost("RAW0005"), Decimal(5));
    EXPECT_EQ(cost("SRV0001"), Decimal(8));
}

// What a company's windows read is what its own last pass of the year left, whichever program on
// the file ran it, this one never having run one: another workstation, reaching the file by a path
// of its own, runs company 1's pass and then company 2's, which writes company 2's costs of Sheet
// (100 at 1) and Bolt (2 at 300) into the column.
TEST_F(WeightedCostsTest, ACompanyReadsWhatItsLastPassLeftWhicheverProgramRanIt) {
    const int year = session::loginState().FYID;
    book->stock(book->document(21, start.addDays(9), {.company = 2}), "RAW0004", 2, {}, 300);
    OtherProgram other(conn, "other-workstation", pathOfItsOwn(conn.databaseName()));
    session::refreshWeightedCosts(other.db(), {1, year, end, false});
    session::refreshWeightedCosts(other.db(), {2, year, end, false});
    ASSERT_EQ(cost("RAW0001"), Decimal::fromString("0.01"));
    ASSERT_EQ(cost("RAW0004"), Decimal(150));
    db::exec(conn, "UPDATE StockLevel3 SET ValuationCost2 = 6 WHERE ItemCode = 'RAW0005'");

    const auto read = [&](int companyId, int fyid) {
        const session::CostReader reader(conn, companyId, fyid);
        QStringList costs;
        for (const char* code : {"RAW0001", "RAW0002", "RAW0004", "RAW0005"}) {
            QSqlQuery q = db::exec(conn, "SELECT ValuationType, ValuationCost2 FROM StockLevel3 WHERE ItemCode = ?",
                                   {code});
            q.next();
            const std::optional<Decimal> c = reader.cost(code, q.value(0).toInt() != 0, q.value(1));
            costs << (c ? c->toString(4) : QString("none"));
        }
        return costs.join(' ');
    };
    // Company 1: its own costs, Bolt (no counted line) as its pass left it, Nut by hand.
    EXPECT_EQ(read(1, year), "115.0000 3.3333 9.0000 6.0000");
    EXPECT_EQ(read(2, year), "0.0100 3.3333 150.0000 6.0000");
    // A company without a pass reads the column as it stands; a year of company 1 without one, what
    // company 1's last pass, of the year before, left.
    EXPECT_EQ(read(3, year), "0.0100 3.3333 150.0000 6.0000");
    EXPECT_EQ(read(1, year + 1), "115.0000 3.3333 9.0000 6.0000");

    // Company 1's next pass, Sheet valued by hand meanwhile: Bolt, still without a counted line,
    // keeps what company 1's pass left, and Sheet, weighted again at 4, keeps nothing of before.
    db::exec(conn, "UPDATE StockLevel3 SET ValuationType = 0 WHERE ItemCode = 'RAW0001'");
    session::refreshWeightedCosts(other.db(), {1, year, end, false});
    db::exec(conn, "UPDATE StockLevel3 SET ValuationType = 1, ValuationCost2 = 4 WHERE ItemCode = 'RAW0001'");
    EXPECT_EQ(read(1, year), "4.0000 3.3333 9.0000 6.0000");

    // Company 1's first pass of the next year: Bolt, without a counted line there, keeps what
    // company 1's pass of the year before left, not company 2's cost in the column.
    session::refreshWeightedCosts(other.db(), {1, year + 1, end.addYears(1), false});
    EXPECT_EQ(read(1, year + 1).section(' ', 2, 2), "9.0000");
}

TEST_F(WeightedCostsTest, ReportPassStopsAtItsDateAndCountsOnlyStockMovingDocuments) {
    const session::LoginState& s = session::loginState();
    const session::ItemCosts atEnd = session::weightedCosts(conn, {s.CompanyID, s.FYID, end, true});
    EXPECT_EQ(atEnd.value("RAW0001"), Decimal(100));  // the purchase with InvLedger set is left out
    EXPECT_EQ(atEnd.value("RAW0003"), Decimal(0));
    EXPECT_FALSE(atEnd.contains("RAW0004"));  // no counted line
    EXPECT_FALSE(atEnd.contains("RAW0005"));  // valued by hand
    EXPECT_FALSE(atEnd.contains("SRV0001"));
    // Before the first purchase only the opening stock counts.
    const session::ItemCosts early = session::weightedCosts(conn, {s.CompanyID, s.FYID, start.addDays(19), true});
    EXPECT_FALSE(early.contains("RAW0001"));
    EXPECT_EQ(early.value("RAW0002"), Decimal::fromString("3.3333"));
    // A report's pass reads: every item keeps the cost it had.
    EXPECT_EQ(cost("RAW0001"), Decimal(1));
    EXPECT_EQ(cost("RAW0002"), Decimal(2));
    EXPECT_EQ(cost("RAW0003"), Decimal(7));
}

TEST_F(WeightedCostsTest, QuotientsMatchTheExactDivisionOfTheSums) {
    // Values whose quotient needs rounding, halves away from zero.
    const struct {
        const char* qty;
        const char* value;
    } cases[] = {{"3", "2"}, {"8", "1"}, {"0.0003", "0.0001"}, {"7", "-10"}, {"2.5", "1234567.89"}};
    int n = 0;
    for (const auto& c : cases) {
        const QString code = QString("CASE%1").arg(++n);
        book->item({.code = code, .name = code, .weighted = true});
        book->stock(book->document(21, start), code, Decimal::fromString(c.qty).toVariant(), {},
                    Decimal::fromString(c.value).toVariant());
    }
    session::RefreshWeightedCosts();
    n = 0;
    for (const auto& c : cases) {
        const QString code = QString("CASE%1").arg(++n);
        EXPECT_EQ(cost(code), Decimal::fromString(c.value) / Decimal::fromString(c.qty)) << c.qty;
    }
}

TEST_F(WeightedCostsTest, AFailedPassLeavesEveryCostAndTheCostTimerTellsTheUser) {
    db::exec(conn,
             "CREATE TRIGGER refuse_rod BEFORE UPDATE OF ValuationCost2 ON StockLevel3 "
             "WHEN NEW.ItemCode = 'RAW0002' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_THROW(session::RefreshWeightedCosts(), db::DbError);
    EXPECT_EQ(cost("RAW0001"), Decimal(1));
    EXPECT_EQ(cost("RAW0003"), Decimal(7));

    app::installMainWindowHooks();
    app::Parent main;
    main.ExitOpt = -1;
    platform::ScriptedMessages boxes;
    session::startCostTimer();
    EXPECT_TRUE(main.CostTimer->isActive());
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.count() > 0; }, 5000));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Weighted-Average Costs");
    EXPECT_FALSE(main.CostTimer->isActive());
    EXPECT_EQ(cost("RAW0001"), Decimal(1));
}

TEST_F(WeightedCostsTest, CostTimerRunsThePassOnce) {
    app::installMainWindowHooks();
    app::Parent main;
    main.ExitOpt = -1;
    session::startCostTimer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !main.CostTimer->isActive(); }, 5000));
    EXPECT_EQ(cost("RAW0001"), Decimal(115));
    EXPECT_FALSE(main.CostTimer->isActive());
}

}  // namespace
