/*
 * Checks how the closing stock of an earlier year becomes the opening lines of the current one.
 * The fixture builds an old year in which one document counts and the others each break a single
 * condition. Some tests call importYearBalances directly and compare the stored figures; others go
 * through the dialog, opened from the opening balances window by a modal runner that hands it to
 * the test instead of waiting for a user. Items and documents must be in place before the import,
 * since it derives quantities from the old lines and values from the item costs.
 */
#include "documents/stock/OpeningFYInv.h"

#include "masters/MastersFixture.h"
#include "session/SharedLists.h"
#include "db/Connection.h"
#include "db/OtherProgram.h"
#include "documents/stock/StockOpeningWindows.h"
#include "masters/InventoryWindows.h"
#include "documents/stock/OpeningBalancesInv.h"
#include "documents/accounts/OpeningFYAcc.h"
#include "platform/MessageBox.h"
#include "platform/WindowRegistry.h"
#include "session/WeightedCosts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace masters;

namespace {

// Provides old year 90 with its stock movements, and a current opening document that has no lines
// yet.
class OpeningFYInvTest : public MastersFixture {
protected:
    // Windows are registered before any test opens one, and the item list is reloaded after its
    // rows are inserted.
    void SetUp() override {
        MastersFixture::SetUp();
        registerInventoryWindows();
        documents::registerStockOpeningWindows();
        db::exec(conn, "INSERT INTO StockLocation (LocationID, LocationName) VALUES (2, 'Annex')");
        db::exec(conn, "INSERT INTO StockLevel1 (CatID, CatName) VALUES ('A', 'Hardware')");
        db::exec(conn, "INSERT INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES ('A01', 'Bolts', 'A'), "
                       "('S1', 'Repairs', 'Service')");
        // The items differ in cost, Status and Tax2RateType, so a figure taken from the wrong item
        // would show. FIX is a service: it has stock movements below but must not be carried over.
        db::exec(conn, "INSERT INTO StockLevel3 (ItemCode, ItemName, Unit, ValuationCost2, Tax1RateType, Tax2RateType, "
                       "Status, CatID, SubCatID) VALUES ('A010001', 'Bolt', 'Pcs', 0.1, 1, 0, 1, 'A', 'A01'), "
                       "('A010002', 'Nut', 'Pcs', 2, 1, 1, 0, 'A', 'A01'), ('FIX', 'Fixing', '', 5, 1, 1, 0, 'Service', 'S1')");
        session::reloadItemList();
        session::loginState().SLocation = 1;
        db::exec(conn, "INSERT INTO FinancialYear (FYID, Abbreviation, FinancialYearStart, FinancialYearEnd) "
                       "VALUES (90, 'Old', '2001-07-01', '2002-06-30')");
        doc = *openingBalanceDocument(conn, session::loginState().FYID, session::loginState().CompanyID);
        // The old year: posted stock in and out at two locations, and documents that must not count.
        auto header = [&](int tranNo, int posted, int cancel, int invLedger, int company = 1) {
            // The arguments fill the columns that decide whether a document counts; the year and
            // the type are the same for all of them.
            db::exec(conn, "INSERT INTO Transactions (TranNo, TranType, FYID, CompanyID, Posted, Cancel, InvLedger) "
                           "VALUES (?, 45, 90, ?, ?, ?, ?)",
                     {tranNo, company, posted, cancel, invLedger});
        };
        // Only 801 counts. Of the rest, 802 is not posted, 803 is cancelled, 804 has InvLedger set
        // and 805 belongs to company 2.
        header(801, 1, 0, 0);
        header(802, 0, 0, 0);
        header(803, 1, 1, 0);
        header(804, 1, 0, 1);
        header(805, 1, 0, 0, 2);
        // Each document that must not count holds 50 of A010001 at location 1, so letting one in
        // would give 50.3 instead of 0.3. The null StockOut values check that a missing figure
        // counts as zero and does not make the balance null.
        db::exec(conn, "INSERT INTO StockFlow (TranNo, Serial, ItemCode, StockIn, StockOut, LocationID) VALUES "
                       "(801, 1, 'A010001', 0.1, NULL, 1), (801, 2, 'A010001', 0.2, NULL, 1), "
                       "(801, 3, 'A010002', 1, 3, 1), (801, 4, 'A010002', 4, 4, 2), (801, 5, 'FIX', 1, 0, 1), "
                       "(802, 1, 'A010001', 50, 0, 1), (803, 1, 'A010001', 50, 0, 1), (804, 1, 'A010001', 50, 0, 1), "
                       "(805, 1, 'A010001', 50, 0, 1)");
    }
    // Opens the import by the opening balances window's "Imp. Bals" and hands it to `use`; the window.
    OpeningBalancesInv* openImport(const std::function<void(OpeningFYInv*)>& use) {
        auto* window = show(new OpeningBalancesInv);
        bool ran = false;
        // The runner takes the place of the modal loop: it is called within the click below, and
        // the window goes on when it returns. If the dialog is of another type, the ASSERT leaves
        // the runner before ran is set, so the check after the click fails too.
        platform::WindowRegistry::instance().setModalRunner([&](QWidget* w) {
            auto* d = qobject_cast<OpeningFYInv*>(w);
            ASSERT_NE(d, nullptr);
            ran = true;
            use(d);
        });
        click(window->ImportBal);
        EXPECT_TRUE(ran);
        return window;
    }
    // The figures of the document's lines (those `rows` picks), by item and location.
    QString imported(const char* figures, const char* rows = "1") {
        // Both arguments are pasted into the statement as SQL, so they must be expressions over
        // StockFlow columns; the default 1 is true for every line. A null in the joined figures
        // would drop its line from the result.
        return db::scalar(conn,
                          QString("SELECT group_concat(%1, ',') FROM (SELECT * FROM StockFlow WHERE TranNo = ? AND %2 "
                                  "ORDER BY ItemCode, LocationID)")
                              .arg(figures, rows),
                          {doc})
            .toString();
    }
    // TranNo of the current year's opening document, which receives the imported lines.
    qint64 doc = 0;
};

TEST_F(OpeningFYInvTest, CarriesEachItemAndLocationBalanceExactly) {
    // The result is the number of lines written, one for each item and location: A010001 at 1, and
    // A010002 at 1 and at 2.
    EXPECT_EQ(importYearBalances(conn, 90, 1, doc), 3);
    // In binary floating point 0.1 + 0.2 is not exactly 0.3, so the expected 0.3 shows that the
    // sum is cleaned of that residue. A010002 gives 1 - 3 = -2 at location 1, worth -4, and 4 - 4
    // = 0 at location 2, which still gets its line. The tax type comes from the item.
    EXPECT_EQ(imported("ItemCode || '@' || LocationID || ':' || StockIn || ':' || Rate || ':' || GrossAmt || ':' || "
                       "TotalInclTax || ':' || Serial || ':' || Tax2RateType"),
              "A010001@1:0.3:0.1:0.03:0.03:0:0,A010002@1:-2.0:2.0:-4.0:-4.0:0:1,A010002@2:0.0:2.0:0.0:0.0:0:1");
}

// A balance is valued at the item's cost rounded once to the cent, as the
// opening balances window prices a line: 0.485 x 2466.67 = 1196.33495.
TEST_F(OpeningFYInvTest, ValuesABalanceAtItsCostRoundedOnceToTheCent) {
    db::exec(conn, "INSERT INTO StockLevel3 (ItemCode, ItemName, Unit, ValuationCost2, Tax1RateType, Tax2RateType, "
                   "Status, CatID, SubCatID) VALUES ('A010003', 'Perfume', 'Ltr', 2466.67, 1, 1, 0, 'A', 'A01')");
    db::exec(conn, "INSERT INTO StockFlow (TranNo, Serial, ItemCode, StockIn, StockOut, LocationID) VALUES "
                   "(801, 6, 'A010003', 0.485, NULL, 1)");
    // The three lines of the fixture's own items plus the new one.
    EXPECT_EQ(importYearBalances(conn, 90, 1, doc), 4);
    EXPECT_EQ(imported("StockIn || ':' || Rate || ':' || GrossAmt || ':' || ItemValue || ':' || TotalInclTax",
                       "ItemCode = 'A010003'"),
              "0.485:2466.67:1196.33:1196.33:1196.33");
}

// A weighted item is valued at what the company's last cost pass of the year imported from left,
// here 150 at 12.00, not at the column another program's pass of company 2 (10 at 30.00) has
// left since; an item valued by hand at the column.
TEST_F(OpeningFYInvTest, ValuesAWeightedItemAtItsOwnCompanysLastCostOfThatYear) {
    // ValuationType 1 marks the weighted item; its own cost column starts at 0, so the cost has to
    // come from a cost pass.
    db::exec(conn, "INSERT INTO StockLevel3 (ItemCode, ItemName, Unit, ValuationCost2, ValuationType, Tax1RateType, "
                   "Tax2RateType, Status, CatID, SubCatID) VALUES ('A010003', 'Widget', 'Pcs', 0, 1, 1, 1, 0, 'A', 'A01')");
    db::exec(conn, "INSERT INTO Transactions (TranNo, TranType, TranDate, FYID, CompanyID, Posted, Cancel, InvLedger) "
                   "VALUES (806, 21, '2001-08-01', 90, 1, 1, 0, 0), (807, 21, '2001-08-01', 90, 2, 1, 0, 0)");
    // The values give each company its own average: 1800 / 150 = 12 for company 1 and 300 / 10 =
    // 30 for company 2.
    db::exec(conn, "INSERT INTO StockFlow (TranNo, Serial, ItemCode, StockIn, ItemValue, LocationID) VALUES "
                   "(806, 1, 'A010003', 150, 1800, 1), (807, 1, 'A010003', 10, 300, 1)");
    // Company 1's pass must run first, so that the pass of company 2 over another connection is
    // the last to write the shared column.
    session::refreshWeightedCosts(conn, {1, 90, QDate(2002, 6, 30), false});
    OtherProgram other(conn, "other-workstation");
    session::refreshWeightedCosts(other.db(), {2, 90, QDate(2002, 6, 30), false});
    // Makes sure the column really holds the other company's cost; otherwise the import could give
    // 12 without having chosen between the two.
    ASSERT_EQ(db::scalar(conn, "SELECT ValuationCost2 FROM StockLevel3 WHERE ItemCode = 'A010003'").toDouble(), 30.0);

    EXPECT_EQ(importYearBalances(conn, 90, 1, doc), 4);
    // At the column's 30 the line would be worth 4500; at the company's own cost it is 150 x 12 =
    // 1800. The filter leaves out A010002 at location 2, so three of the four lines are listed.
    EXPECT_EQ(imported("ItemCode || ':' || StockIn || ':' || Rate || ':' || ItemValue", "LocationID = 1"),
              "A010001:0.3:0.1:0.03,A010002:-2.0:2.0:-4.0,A010003:150.0:12.0:1800.0");
}

// Both imports of opening balances open with no year chosen; one Down on the list takes its first
// year (whatever year is current), and an Import with none chosen is refused.
TEST_F(OpeningFYInvTest, OpensWithNoYearChosenAsTheAccountsImportDoes) {
    // This year is added last but starts earliest, and it comes first in the list, so taking the
    // first entry cannot be confused with taking the current year.
    db::exec(conn, "INSERT INTO FinancialYear (FYID, Abbreviation, FinancialYearStart, FinancialYearEnd) "
                   "VALUES (89, '1999-00', '1999-07-01', '2000-06-30')");
    platform::ScriptedMessages boxes;
    openImport([&](OpeningFYInv* d) {
        documents::OpeningFYAcc accounts;
        for (QDialog* dialog : {static_cast<QDialog*>(d), static_cast<QDialog*>(&accounts)}) {
            SCOPED_TRACE(dialog->metaObject()->className());
            dialog->show();
            QCoreApplication::processEvents();
            // Looking children up by object name lets the same steps run on two dialogs of
            // unrelated classes.
            auto* years = dialog->findChild<QComboBox*>(QStringLiteral("FinYearList"));
            ASSERT_NE(years, nullptr);
            ASSERT_EQ(years->count(), 3);
            EXPECT_EQ(years->currentIndex(), -1);
            EXPECT_EQ(years->currentText(), "");
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("ImportBttn")), Qt::LeftButton);
            EXPECT_EQ(boxes.last().text, "Select correct financial year.");
            EXPECT_EQ(boxes.last().title, "Financial Year");
            EXPECT_EQ(boxes.last().icon, platform::Icon::Information);
            years->setFocus();
            QTest::keyClick(years, Qt::Key_Down);
            EXPECT_EQ(years->currentText(), "1999-00");
            EXPECT_EQ(years->currentIndex(), 0);
        }
        // Ends the dialog without an import once both have been checked.
        d->reject();
    });
    // One refusal from each dialog, and no other message from opening them or choosing a year.
    EXPECT_EQ(boxes.count(), 2);
}

// Tries each way the dialog can stop, namely no year, the same year and a No to the question,
// before the Yes that imports and accepts.
TEST_F(OpeningFYInvTest, TheDialogChecksTheYearAndHandsTheLinesBack) {
    platform::ScriptedMessages boxes;
    OpeningBalancesInv* window = openImport([&](OpeningFYInv* d) {
        click(d->ImportBttn);
        EXPECT_EQ(boxes.last().text, "Select correct financial year.");
        d->FinYearList->setCurrentIndex(d->FinYearList->findData(session::loginState().FYID));
        click(d->ImportBttn);
        EXPECT_EQ(boxes.last().text, "Opening balances cannot be imported to the same financial year.");
        EXPECT_EQ(boxes.last().title, "Financial Year");
        d->FinYearList->setCurrentIndex(d->FinYearList->findText("Old"));
        // The answer is set before the click because the question is asked during it.
        boxes.answer(platform::Button::No);
        click(d->ImportBttn);
        // A No leaves the document without lines.
        EXPECT_EQ(count("SELECT COUNT(*) FROM StockFlow WHERE TranNo = ?", {doc}), 0);
        boxes.answer(platform::Button::Yes);
        click(d->ImportBttn);
        EXPECT_EQ(boxes.last().title, "Import Confirmation");
        EXPECT_EQ(d->result(), QDialog::Accepted);
    });
    // Three lines were imported, but the one at the Annex belongs to the other location and is not
    // shown.
    EXPECT_EQ(window->Grid->model()->rowCount(), 2);  // the stored lines of the location, no blank rows
    // 0.03 - 4.00 = -3.97, shown in parentheses after a leading space.
    EXPECT_EQ(window->TInc->text(), " (3.97)");
    EXPECT_TRUE(window->SaveBttn->isEnabled());
}

}  // namespace
