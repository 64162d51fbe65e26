/*
 * Runs the weighted-cost pass on a book that a second program holds at the same time, once for
 * reading and once for writing. The first test calls the pass directly, the second lets the main
 * window's cost timer start it, and both read the stored cost back from the item's row. A held
 * read does not stop the new cost from being written; a held write leaves the old cost and ends in
 * one message.
 */
#include "app/AppWindows.h"
#include "app/BookRows.h"
#include "app/Parent.h"
#include "AppFixture.h"
#include "db/Decimal.h"
#include "db/OtherProgram.h"
#include "platform/MessageBox.h"
#include "session/AppHooks.h"
#include "session/WeightedCosts.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// An item bought 10 for 1,000 and 10 for 1,400 (a weighted cost of 120), its
// stored cost still 100, while another workstation reads the file or writes it.
class BusyCostPassTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        loginAs(1);
        BookRows book(conn, firstYear());
        book.rawMaterials();
        book.item({.code = "RAW0001", .name = "Plank", .weighted = true, .cost = 100});
        const QDate day = book.yearStart().addDays(5);
        book.stock(book.document(21, day), "RAW0001", 10, {}, 1000);
        book.stock(book.document(21, day), "RAW0001", 10, {}, 1400);
    }
    // The stored 100 differs from the 120 the pass works out, so this value alone tells whether
    // the pass wrote.
    db::Decimal cost() {
        return db::Decimal::fromVariant(db::scalar(conn, "SELECT ValuationCost2 FROM StockLevel3 WHERE ItemCode = 'RAW0001'"));
    }
};

TEST_F(BusyCostPassTest, ThePassGoesThroughWhileAnotherWorkstationReads) {
    OtherProgram report(conn);
    report.holdRead();
    EXPECT_EQ(session::RefreshWeightedCosts(), 1);
    report.letGo();
    EXPECT_EQ(cost(), db::Decimal(120));
}

TEST_F(BusyCostPassTest, APassStillBusyPastTheWaitIsToldInTheProgramsWordsAndChangesNothing) {
    // With a wait of 100 ms the pass gives up well inside the five seconds allowed for the message
    // below.
    const BusyWaitFor wait(100ms);
    OtherProgram other(conn);
    other.holdWrite();
    app::installMainWindowHooks();
    app::Parent main;
    main.ExitOpt = -1;
    platform::ScriptedMessages boxes;
    session::startCostTimer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.count() > 0; }, 5000));
    // The write is held until the message has come, so the pass cannot get through late and change
    // the cost checked at the end.
    other.letGo();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text,
              "The weighted-average costs could not be brought up to date; they stay as they were. The books are "
              "busy at another workstation, so nothing was written. Try again in a moment.");
    EXPECT_EQ(boxes.last().title, "Weighted-Average Costs");
    EXPECT_EQ(boxes.last().icon, platform::Icon::Information);
    EXPECT_EQ(cost(), db::Decimal(100));
}

}  // namespace
