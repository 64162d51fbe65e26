/*
 * Checks the account dashboard against a small book whose figures are worked out by hand: amount
 * formatting, daily sales, three balance panels, reorder count, note, links and the refresh timer.
 * The fixture seeds one year of documents around a chosen day, then each window test logs a user
 * in, builds the main window and reads the labels of the dashboard it opens. Some tests call the
 * figure functions directly, without a window. Login state, shared lists and the window registry
 * are global to the process, so the order of login, loading and teardown matters.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMdiSubWindow>
#include <QTest>

#include "AppFixture.h"
#include "StubWindows.h"
#include "BookRows.h"
#include "StubWindows.h"
#include "session/AppHooks.h"
#include "app/AppWindows.h"
#include "app/DashboardFigures.h"
#include "session/LoginState.h"
#include "app/Navigation.h"
#include "app/Parent.h"
#include "app/SearchItem.h"
#include "session/SharedLists.h"
#include "db/Decimal.h"
#include "db/Recordset.h"
#include "platform/MessageBox.h"

namespace {

using db::Decimal;

// Amounts as the dashboard shows them.
struct AmountCase {
    // No value and an exact zero both show as NIL, so both are needed as cases.
    std::optional<const char*> figure;
    // Flips the sign before formatting, so 1500 shows in brackets and -2000 shows without them.
    bool negate;
    const char* shown;
};
// GoogleTest finds this by argument lookup and prints the expected text in a failure instead of
// the struct's raw bytes.
void PrintTo(const AmountCase& c, std::ostream* os) { *os << c.shown; }

class DashboardAmountTest : public ::testing::TestWithParam<AmountCase> {};

// The figure stays empty when the case holds none; otherwise it is parsed from text, so a half
// such as 1234.5 is exact and the rounding is what gets tested.
TEST_P(DashboardAmountTest, WholeUnitsHalvesAwayNegativesInBracketsOrNil) {
    const AmountCase& c = GetParam();
    app::Figure f;
    if (c.figure) f = Decimal::fromString(QString::fromLatin1(*c.figure));
    EXPECT_EQ(app::dashboardAmount(f, "Rs", c.negate), QString::fromLatin1(c.shown));
}

// NIL is decided on the exact figure, before rounding: 0.4 rounds to zero yet reads Rs 0. Brackets
// follow the rounded amount, so -0.4 has none. Halves go away from zero, not to even: 2.5 gives 3,
// and -1234.5 gives (1,235).
INSTANTIATE_TEST_SUITE_P(
    Figures, DashboardAmountTest,
    ::testing::Values(AmountCase{std::nullopt, false, "NIL"}, AmountCase{"0", true, "NIL"},
                      AmountCase{"0.4", false, "Rs 0"}, AmountCase{"-0.4", false, "Rs 0"},
                      AmountCase{"-1234.5", false, "Rs (1,235)"},
                      AmountCase{"1234.5", false, "Rs 1,235"}, AmountCase{"2.5", false, "Rs 3"},
                      AmountCase{"1500", true, "Rs (1,500)"}, AmountCase{"-2000", true, "Rs 2,000"},
                      AmountCase{"1234567.5", false, "Rs 1,234,568"}),
                         [](const auto& i) { return testnames::join(i.param.figure, i.param.negate ? "Negated" : "AsIs"); });

// A book with documents before, on and after the chosen day, and others
// that must not count.
class DashboardTest : public AppFixture {
protected:
    // The base fixture comes first because every insert below uses its connection. The windows and
    // hooks must be registered before a test builds the main window, which opens the dashboard by
    // name.
    void SetUp() override {
        AppFixture::SetUp();
        app::registerAppWindows();
        app::installMainWindowHooks();
        app::Parent::setScreenWidthOverride(1280);
        db::exec(conn,
                 "INSERT INTO Users (UserID, UserName, Password, Notes) VALUES "
                 "(2, 'Clerk', '', 'stored note')");
        db::exec(conn, "UPDATE Companies SET ccode = 'Rs' WHERE CompanyID = 1");
        // A second account that lands in the C panel, so that panel has to add up more than one
        // account.
        db::exec(conn,
                 "INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES "
                 "(11001001, 'City Bank', 110, 11001)");
        book = std::make_unique<BookRows>(conn, firstYear());
        start = book->yearStart();
        day = start.addDays(10);

        // Sales: invoices of both kinds less the day's return.
        book->document(31, day, {}, 1000);
        book->document(32, day, {}, 250.5);
        // Type 35 is the return and is subtracted: 1000 + 250.5 - 1000 leaves 250.5, shown as Rs
        // 251.
        book->document(35, day, {}, 1000);
        book->document(31, day.addDays(-1), {}, 500);
        // The 7777 documents fall on the chosen day but are unposted, cancelled or of another
        // company. Counting even one would move the sales figure by thousands.
        book->document(31, day, {.posted = false}, 7777);
        book->document(32, day, {.cancelled = true}, 7777);
        book->document(31, day, {.company = 2}, 7777);

        // The year's opening document already exists, so its number is looked up and a line is
        // added to it. It is dated the day before the year starts, which the figures test relies
        // on.
        const qint64 opening = db::scalar(conn,
                                          "SELECT TranNo FROM Transactions WHERE TranType = 11 "
                                          "AND CompanyID = 1 AND FYID = ?",
                                          {firstYear()})
                                   .toLongLong();
        // Arguments after the account are debit, then credit; empty braces leave that side without
        // an amount.
        book->ledger(opening, 10001001, 5000, {});
        // Posted the day before the chosen day, so these lines belong to the opening balances: C
        // opens at 5000 + 300 = 5300, D at 800 and V at 2000.
        qint64 t = book->document(39, day.addDays(-1));
        book->ledger(t, 10001001, 300, {});
        book->ledger(t, 12001001, 800, {});
        book->ledger(t, 21001001, {}, 2000);
        t = book->document(41, day);
        book->ledger(t, 10001001, 200, {});
        book->ledger(t, 11001001, 100, {});
        book->ledger(t, 10001001, {}, 1234.5);
        book->ledger(t, 12001001, 1250.5, 300);
        book->ledger(t, 21001001, 700, 500);
        // Lies after the chosen day, so its 99 must stay out of that day's closing balance and
        // appear only in the year's closing one.
        t = book->document(41, day.addDays(1));
        book->ledger(t, 10001001, 99, {});
        // One line of a million for each panel, each ruled out for a different reason: unposted,
        // cancelled, other company. A leak would show at once in the panel concerned.
        book->ledger(book->document(41, day, {.posted = false}), 10001001, 1000000, {});
        book->ledger(book->document(41, day, {.cancelled = true}), 12001001, 1000000, {});
        book->ledger(book->document(41, day, {.company = 2}), 21001001, {}, 1000000);
    }
    // The main window goes while the base fixture is still up, since its destruction may still
    // need what the fixture holds. The width override is shared state and is reset so that it does
    // not reach the next test.
    void TearDown() override {
        if (main) {
            main->ExitOpt = -1;
            delete main;
        }
        app::Parent::setScreenWidthOverride(0);
        AppFixture::TearDown();
    }
    // Login precedes construction because the window loads for the current user. The result is
    // null if no dashboard is registered as open; the main window stays with the fixture until
    // teardown.
    app::Navigation* loadMain(int user) {
        loginAs(user);
        main = new app::Parent;
        main->load();
        main->show();
        return dashboard();
    }
    // Looks the window up afresh on each call, so it yields null after a close and the new window
    // after a reopening. A pointer taken before a close must not be used afterwards.
    app::Navigation* dashboard() {
        return qobject_cast<app::Navigation*>(
            platform::WindowRegistry::instance().find("Navigation"));
    }
    // Closes the MDI frame around the dashboard. Deferred deletions normally wait for the event
    // loop, so they are flushed here and the lookup comes back empty straight away.
    void closeDashboard() {
        dashboard()->parentWidget()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Joins the four labels of a panel in the order opening, increase, decrease, closing, so one
    // comparison covers the whole row.
    QString panel(app::Navigation* n, const char* prefix) {
        QStringList out;
        for (int i = 1; i <= 4; ++i)
            out << n->findChild<QLabel*>(QString("%1%2Lbl").arg(prefix).arg(i))->text();
        return out.join(" | ");
    }

    std::unique_ptr<BookRows> book;
    QDate start, day;
    app::Parent* main = nullptr;
};

TEST_F(DashboardTest, ADatabaseErrorInTheRefreshOrALinkIsReportedAndTheDashboardStays) {
    StubWindows stubs({"InvBelowReorder"});
    app::Navigation* n = loadMain(2);
    ASSERT_NE(n, nullptr);
    db::exec(conn, "ALTER TABLE userrights RENAME TO userrightsGone");
    // Created after loading, so the count below covers just the refresh and the link.
    platform::ScriptedMessages boxes;
    EXPECT_NO_THROW(n->RefreshDashboard());
    EXPECT_NO_THROW(n->onReorder());
    // The table gets its name back before the first ASSERT, which would leave the test early on
    // failure.
    db::exec(conn, "ALTER TABLE userrightsGone RENAME TO userrights");
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.shown()[0].title, "Database Error");
    EXPECT_TRUE(boxes.shown()[0].text.startsWith("The dashboard could not be refreshed: "));
    EXPECT_TRUE(stubs.created.isEmpty());
}

TEST_F(DashboardTest, FiguresOfTheChosenDay) {
    app::Navigation* n = loadMain(1);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->windowTitle(), "Account Dashboard for Administrator");
    EXPECT_EQ(n->SLbl->text(), "NIL");  // until the first refresh
    EXPECT_EQ(n->BelowLbl->text(), "0");
    n->PositionDt->setDate(day);  // a change of day computes at once
    EXPECT_EQ(n->SLbl->text(), "Rs 251");
    // Each label rounds its own exact figure: 5300 + 300 - 1234.5 = 4365.5 shows as 4,366,
    // although the rounded parts would add up to 4,365.
    EXPECT_EQ(panel(n, "C"), "Rs 5,300 | Rs 300 | Rs (1,235) | Rs 4,366");
    EXPECT_EQ(panel(n, "D"), "Rs 800 | Rs 1,251 | Rs (300) | Rs 1,751");
    // This panel counts credits as increases: 2000 + 500 - 700 = 1800. The debit of 700 is the one
    // in brackets.
    EXPECT_EQ(panel(n, "V"), "Rs 2,000 | Rs 500 | Rs (700) | Rs 1,800");

    // The day of the opening document: no opening, its lines are the day's.
    n->PositionDt->setDate(start.addDays(-1));
    EXPECT_EQ(panel(n, "C"), "NIL | Rs 5,000 | NIL | Rs 5,000");
    EXPECT_EQ(n->SLbl->text(), "NIL");
    // After the year's end: the year's closing balances and no movement.
    n->PositionDt->setDate(book->yearEnd().addDays(5));
    // 4365.5 plus the 99 of the day after gives 4464.5, shown as 4,465.
    EXPECT_EQ(panel(n, "C"), "Rs 4,465 | NIL | NIL | Rs 4,465");
    EXPECT_EQ(panel(n, "V"), "Rs 1,800 | NIL | NIL | Rs 1,800");
}

TEST_F(DashboardTest, SalesReadNilWhenTheReturnCancelsTheDayAndBracketsForAReturnAlone) {
    const QDate other = day.addDays(20);
    book->document(31, other, {}, 1000);
    book->document(35, other, {}, 1000);
    book->document(35, other.addDays(1), {}, 1500);
    loginAs(1);
    EXPECT_EQ(app::dashboardAmount(app::salesOfDay(conn, 1, firstYear(), other), "Rs"), "NIL");
    EXPECT_EQ(app::dashboardAmount(app::salesOfDay(conn, 1, firstYear(), other.addDays(1)), "Rs"),
              "Rs (1,500)");
    // A day without documents gives no value at all, unlike the day above whose sales cancel to
    // zero; both read NIL on screen.
    EXPECT_FALSE(app::salesOfDay(conn, 1, firstYear(), other.addDays(2)).has_value());
    // A class without any account has nothing to show.
    const auto panels = app::classBalances(conn, 1, firstYear(), day, {{999}, {120}});
    EXPECT_FALSE(panels[0].current.has_value());
    // Class 120 takes in account 12001001: 800 + 1250.5 - 300 = 1750.5, compared before any
    // rounding.
    EXPECT_EQ(panels[1].current, Decimal::fromString("1750.5"));
}

TEST_F(DashboardTest, WithheldRightsReadNotAvailableForTheOperatorOnly) {
    withhold(244, 2);
    withhold(212, 2);
    app::Navigation* n = loadMain(2);
    n->PositionDt->setDate(day);
    EXPECT_EQ(n->SLbl->text(), "N.A.");
    EXPECT_EQ(panel(n, "D"), "N.A. | N.A. | N.A. | N.A.");
    EXPECT_EQ(panel(n, "C"), "Rs 5,300 | Rs 300 | Rs (1,235) | Rs 4,366");
    EXPECT_EQ(panel(n, "V"), "Rs 2,000 | Rs 500 | Rs (700) | Rs 1,800");

    // The user changes while the window stays open; a refresh must consult the rights again rather
    // than keep those found at loading.
    loginAs(1);
    n->RefreshDashboard();
    EXPECT_EQ(n->SLbl->text(), "Rs 251");
    EXPECT_EQ(panel(n, "D"), "Rs 800 | Rs 1,251 | Rs (300) | Rs 1,751");
}

TEST_F(DashboardTest, ItemsAtOrBelowTheirReorderLevel) {
    book->rawMaterials();
    using Item = BookRows::Item;
    book->item(Item{.code = "R1", .name = "Zero at zero", .reorder = 0});
    book->item(Item{.code = "R2", .name = "Above", .reorder = 10});
    book->item(Item{.code = "R3", .name = "At the level", .reorder = 10});
    book->item(Item{.code = "R4", .name = "No line", .reorder = 10});
    book->item(Item{.code = "R5", .name = "A service", .cat = "Service", .reorder = 10});
    book->item(Item{.code = "R6", .name = "Inactive", .inactive = true, .reorder = 10});
    book->item(Item{.code = "R7", .name = "Stock-neutral out", .reorder = 4});
    book->item(Item{.code = "R8", .name = "Unposted only", .reorder = 10});
    book->item(Item{.code = "R9", .name = "Other company", .reorder = 10});
    book->item(Item{.code = "R10", .name = "No level"});  // an empty level is no level
    const qint64 t = book->document(45, day);
    book->stock(t, "R1", 5, {});
    book->stock(t, "R1", {}, 5);
    book->stock(t, "R10", {}, 5);
    book->stock(t, "R2", 12, {});
    book->stock(t, "R3", 15, 5);
    book->stock(t, "R5", 1, {});
    book->stock(t, "R6", 1, {});
    book->stock(t, "R7", 5, {});
    // This outward line must not count. R7 then stands at 5, above its level of 4; counted, it
    // would stand at 0 and join the list.
    book->stock(book->document(94, day, {.invLedger = true}), "R7", {}, 5);
    book->stock(book->document(45, day, {.posted = false}), "R8", 1, {});
    book->stock(book->document(45, day, {.company = 2}), "R9", 1, {});
    // The date plays no part: a line after the year's end counts too.
    book->stock(book->document(47, book->yearEnd().addDays(9)), "R2", {}, 1);

    // R1 stands at 5 - 5 = 0 against a level of 0, and R3 at 15 - 5 = 10 against 10, so equality
    // is enough. R4, R8 and R9 have no line that counts and are left out, although zero would be
    // below their level.
    EXPECT_EQ(app::itemsAtOrBelowReorder(conn, 1, firstYear()).join(','), "R1,R3");
    app::Navigation* n = loadMain(1);
    n->RefreshDashboard();
    EXPECT_EQ(n->BelowLbl->text(), "2 Items");
    // R2 stands at 12 - 1 = 11, so raising its level from 10 to 11 brings it in. Without the line
    // dated after the year's end it would stand at 12 and stay out.
    db::exec(conn, "UPDATE StockLevel3 SET ReorderLevel = 11 WHERE ItemCode = 'R2'");
    n->RefreshDashboard();
    EXPECT_EQ(n->BelowLbl->text(), "3 Items");
}

TEST_F(DashboardTest, NoteSavesAndCancelBringsBackTheStoredNote) {
    app::Navigation* n = loadMain(2);
    EXPECT_EQ(n->NotesTxt->toPlainText(), "stored note");
    n->NotesTxt->setPlainText("call the bank");
    QTest::mouseClick(n->SaveBttn, Qt::LeftButton);
    EXPECT_EQ(db::scalar(conn, "SELECT Notes FROM Users WHERE UserID = 2").toString(),
              "call the bank");
    // Saving must touch the row of the logged-in user and no other.
    EXPECT_EQ(db::scalar(conn, "SELECT Notes FROM Users WHERE UserID = 1").toString(), "");

    n->NotesTxt->setPlainText("scribble");
    QTest::mouseClick(n->CancelBttn, Qt::LeftButton);
    EXPECT_EQ(n->NotesTxt->toPlainText(), "call the bank");
    n->NotesTxt->setPlainText("never saved");
    // Closing discards unsaved text, so the stored note stays as last saved.
    closeDashboard();
    EXPECT_EQ(db::scalar(conn, "SELECT Notes FROM Users WHERE UserID = 2").toString(),
              "call the bank");
}

TEST_F(DashboardTest, LinksOpenTheirWindowsBehindTheirRights) {
    StubWindows stubs({"SaleInvoices", "AccBalances", "InvBelowReorder", "HelpForm", "SearchItem"});
    withhold(94, 2);
    app::Navigation* n = loadMain(2);
    platform::ScriptedMessages boxes;
    QTest::mouseClick(n->findChild<QLabel*>("RecordNew_6"), Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Not Allowed");
    EXPECT_TRUE(stubs.created.isEmpty());

    QTest::mouseClick(n->findChild<QLabel*>("ViewRep_10"), Qt::LeftButton);
    QTest::mouseClick(n->ReorderBttn, Qt::LeftButton);
    EXPECT_EQ(stubs.created.join(','), "AccBalances,InvBelowReorder");
    EXPECT_TRUE(stubs.modal.isEmpty());
    EXPECT_EQ(session::loginState().LedgerRef, 0);  // nothing handed over

    QTest::mouseClick(n->findChild<QLabel*>("Trouble_2"), Qt::LeftButton);
    EXPECT_EQ(session::loginState().HelpID, 3);
    EXPECT_EQ(stubs.modal.join(','), "HelpForm");

    // Enter in an empty search box must open nothing, so the modal count stays at the one help
    // window.
    n->SearchBox->setFocus();
    QTest::keyClick(n->SearchBox, Qt::Key_Return);  // empty: nothing
    EXPECT_EQ(stubs.modal.size(), 1);
    QTest::keyClicks(n->SearchBox, "steel");
    QTest::keyClick(n->SearchBox, Qt::Key_Return);
    EXPECT_EQ(stubs.modal.join(','), "HelpForm,SearchItem");
    // The typed text reaches the search window through this shared hand-over, which is why it can
    // be read though the window is a stub.
    EXPECT_EQ(app::takeSearchItemText(), "steel");
}

TEST_F(DashboardTest, RefreshTimerReloadsTheItemListAndBringsAClosedDashboardBack) {
    app::Navigation* n = loadMain(1);
    EXPECT_TRUE(n->TodayTimer->isActive());
    EXPECT_EQ(n->TodayTimer->interval(), 2000);
    // Stopped so that the dashboard's own refresh cannot run during the wait of up to five seconds
    // below.
    n->TodayTimer->stop();
    // the main window's list timers load both lists
    QTest::qWaitFor([] { return session::loginState().AccListRst && session::loginState().InvListRst; }, 5000);
    // Both first loads must be over before the item is added; a later one would pick it up and
    // spoil the check that the cached list lacks it.
    ASSERT_TRUE(session::loginState().AccListRst && session::loginState().InvListRst);

    book->rawMaterials();
    book->item({.code = "RAW0100", .name = "Late item"});
    EXPECT_FALSE(session::findItem("RAW0100"));
    session::scheduleDashboardRefresh();
    EXPECT_TRUE(n->TodayTimer->isActive());
    // Called directly instead of waiting two seconds; it reloads the item list and stops the
    // timer.
    n->RefreshDashboard();
    EXPECT_TRUE(session::findItem("RAW0100"));
    EXPECT_FALSE(n->TodayTimer->isActive());

    closeDashboard();
    ASSERT_EQ(dashboard(), nullptr);
    session::scheduleDashboardRefresh();  // a posting window closing
    app::Navigation* again = dashboard();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->TodayTimer->isActive());
    EXPECT_EQ(again->chosenDay(), QDate::currentDate());
    EXPECT_TRUE(again->parentWidget()->isVisible());
}

// A document window that asks for a refresh as it closes.
class PostingWindow : public QWidget {
protected:
    // The request goes out while the window is still closing, which is the moment that matters
    // when the main window is closing too.
    void closeEvent(QCloseEvent* event) override {
        session::scheduleDashboardRefresh();
        QWidget::closeEvent(event);
    }
};

TEST_F(DashboardTest, ClosingTheMainWindowBringsNoDashboardBack) {
    StubWindows stubs({"SaleInvoices"});
    // Registered after the stubs so that this name opens a window that asks for a refresh on
    // closing.
    platform::WindowRegistry::instance().registerWindow("SaleInvoices",
                                                        [](QWidget*) { return new PostingWindow; });
    loadMain(1);
    platform::WindowRegistry::instance().open("SaleInvoices", platform::WindowMode::Child);
    // With the dashboard already gone, a refresh request would normally open a new one, so finding
    // none at the end shows that it was held back.
    closeDashboard();
    platform::ScriptedMessages boxes;
    boxes.answer(platform::Button::No);
    EXPECT_TRUE(main->close());
    EXPECT_EQ(dashboard(), nullptr);
}

TEST_F(DashboardTest, HiddenDashboardStillRefreshesTheItemList) {
    withhold(2, 2);
    app::Navigation* n = loadMain(2);
    ASSERT_NE(n, nullptr);
    EXPECT_FALSE(n->parentWidget()->isVisible());
    main->InvTimer->stop();  // only the dashboard reloads the list here
    book->rawMaterials();
    book->item({.code = "RAW0200", .name = "Hidden refresh"});
    session::scheduleDashboardRefresh();
    QElapsedTimer waited;
    waited.start();
    while (!session::findItem("RAW0200") && waited.elapsed() < 4000) QTest::qWait(50);
    // The 100 ms of slack under the 2000 ms interval matches the five percent by which a coarse
    // QTimer may be early.
    EXPECT_GE(waited.elapsed(), 1900);  // on the timer, two seconds on
    EXPECT_TRUE(session::findItem("RAW0200"));
    EXPECT_FALSE(n->parentWidget()->isVisible());
}

TEST_F(DashboardTest, PreviousAndNextMoveTheDayAndRecompute) {
    app::Navigation* n = loadMain(1);
    n->PositionDt->setDate(day.addDays(-1));
    EXPECT_EQ(n->SLbl->text(), "Rs 500");
    QTest::mouseClick(n->NextBttn, Qt::LeftButton);
    EXPECT_EQ(n->chosenDay(), day);
    EXPECT_EQ(n->SLbl->text(), "Rs 251");
    QTest::mouseClick(n->PrevBttn, Qt::LeftButton);
    EXPECT_EQ(n->SLbl->text(), "Rs 500");
    // The first of January 2000 is the earliest day: the previous button leaves it unchanged.
    n->PositionDt->setDate(QDate(2000, 1, 1));
    QTest::mouseClick(n->PrevBttn, Qt::LeftButton);
    EXPECT_EQ(n->chosenDay(), QDate(2000, 1, 1));
}

}  // namespace
