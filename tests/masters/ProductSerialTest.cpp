/*
 * Searches product serials through the ProductSerial window and opens the documents of the lines
 * found. SetUp stores four documents with their stock lines, search() types a text and presses
 * Track, and the tests read the grid, the labels and lines(). Grid rows follow the transactions
 * 901, 902 and 904, so the row numbers in both tests depend on the seeded data.
 */
#include "masters/ProductSerial.h"

#include "MastersFixture.h"
#include "session/LoginState.h"
#include "db/Connection.h"
#include "masters/InventoryWindows.h"
#include "platform/WindowRegistry.h"

#include <gtest/gtest.h>

using namespace masters;

namespace {

class ProductSerialTest : public MastersFixture {
protected:
    void SetUp() override {
        MastersFixture::SetUp();
        registerInventoryWindows();
        const int fy = session::loginState().FYID;
        // Counted back from today, so the label's 10 days hold on whatever day the test runs.
        const QString tenDaysAgo = QDate::currentDate().addDays(-10).toString(Qt::ISODate);
        const QString today = QDate::currentDate().toString(Qt::ISODate);
        // Transaction 903 belongs to company 2 and must not be found, though its serial matches.
        // Transaction 901 is cancelled and still counts.
        db::exec(conn, "INSERT INTO Transactions (TranNo, DocNo, TranDate, TranType, FYID, CompanyID, Posted, Cancel, "
                       "Text1) VALUES (901, 7, ?, 45, ?, 1, 0, 1, 'Nadia'), (902, 8, ?, 94, ?, 1, 1, 0, ''), "
                       "(903, 9, ?, 45, ?, 2, 1, 0, ''), (904, 3, ?, 91, ?, 1, 1, 0, '')",
                 {tenDaysAgo, fy, today, fy, today, fy, today, fy});
        db::exec(conn, "INSERT INTO StockFlow (TranNo, Serial, ItemCode, ItemName, ProductSerials) VALUES "
                       "(901, 1, 'A1', 'Fan', 'XAB123, XAB124'), (902, 1, 'A1', 'Fan', 'xab125'), "
                       "(903, 1, 'A1', 'Fan', 'XAB126'), (904, 1, 'A1', 'Fan', 'XAB127'), (902, 2, 'A2', 'Lamp', '50%'), "
                       "(902, 3, 'A3', 'Öfen', 'ÖL-9')");
    }
    ProductSerial* search(const QString& text) {
        auto* w = show(new ProductSerial);
        type(w->SerialTxt, text);
        click(w->TrackBttn);
        return w;
    }
};

TEST_F(ProductSerialTest, FindsLinesOfTheYearAndCompanyLiterally) {
    auto* w = search("ab12");
    // XAB123, xab125 and XAB127 match ab12 in three documents; two serials within one line still
    // give one row.
    ASSERT_EQ(w->lines().size(), 3);  // not the other company's
    EXPECT_EQ(w->TranLbl[5]->text(), "3 Records Found.");
    // No row has been selected yet: the label already describes the first one, 901.
    EXPECT_EQ(w->TranLbl[6]->text(), "No of days Passed 10");
    EXPECT_EQ(w->DetailGrid->item(0, 4)->text(), "Nadia");
    EXPECT_EQ(w->DetailGrid->item(2, 0)->text(), "QT 3");
    w->DetailGrid->setCurrentCell(1, 0);
    EXPECT_EQ(w->TranLbl[6]->text(), "No of days Passed 0");
    EXPECT_EQ(search("0%")->lines().size(), 1);  // the percent sign is literal
    auto* folded = show(new ProductSerial);
    folded->SerialTxt->setText("öl-");  // letter case does not count, in any language
    click(folded->TrackBttn);
    EXPECT_EQ(folded->lines().size(), 1);
    auto* none = search("zz");
    EXPECT_EQ(none->TranLbl[5]->text(), "0 Records Found.");
    EXPECT_EQ(none->TranLbl[6]->text(), "");
}

TEST_F(ProductSerialTest, OpeningALineAsksForItsDocumentsRight) {
    db::exec(conn, "INSERT INTO Users (UserID, UserName, Password) VALUES (4, 'clerk', '')");
    loginAs(4);
    withhold(92, 4);
    int opened = 0;
    // The factory counts its calls and returns null, so no real window is needed to see whether
    // one was asked for.
    platform::WindowRegistry::instance().registerWindow("DeliveryChallans", [&](QWidget*) {
        ++opened;
        return nullptr;
    });
    auto* w = search("xab");
    platform::ScriptedMessages boxes;
    w->DetailGrid->setCurrentCell(1, 0);  // the delivery challan
    emit w->DetailGrid->cellDoubleClicked(1, 0);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Not Allowed");
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(session::loginState().LOpen, 0);
    // The right is given back with the window still open, which shows that it is checked at the
    // double click and not once when the window opens.
    withhold(92, 4, false);
    emit w->DetailGrid->cellDoubleClicked(1, 0);
    EXPECT_EQ(opened, 1);
    w->DetailGrid->setCurrentCell(2, 0);  // a type without a window
    // The refusal from the first double click is still counted, so it is cleared before expecting
    // none.
    boxes.clear();
    emit w->DetailGrid->cellDoubleClicked(2, 0);
    EXPECT_EQ(boxes.count(), 0);
}

}  // namespace
