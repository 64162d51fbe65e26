/*
 * Checks the find list that EditBttn opens from a stock window: its columns, the documents it
 * includes, the search by field and the opening of a chosen document. store() writes headers
 * straight into Transactions, withFindList() presses the button and hands the form to the test's
 * own function, and the static helpers read the form's model as text. What is done inside that
 * function shows in win once the list has closed.
 */
#include "documents/stock/StockFixture.h"

#include "db/Connection.h"
#include "documents/lists/FindForm.h"
#include "documents/stock/StockFindLists.h"
#include "platform/WindowRegistry.h"
#include "session/LoginState.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using documents::FindForm;

namespace {

class StockFindListTest : public StockFixture {
protected:
    // Stores a header without lines and returns its TranNo. Date and amount follow from the
    // serial, so rows can be told apart and foreseen: serial 2 gets 2 x 10.5 = 21.
    qint64 store(int type, int serial, const QString& desc, int from, int to, bool posted = true,
                 bool cancelled = false, int emp = 0) {
        return db::exec(conn,
                        "INSERT INTO Transactions (DocNo, TranType, FYID, CompanyID, TranDate, \"Desc\", TrAmount, "
                        "LocationFrom, LocationTo, EmpID, UserAdded, UserEdited, Posted, Cancel, TimeAdded, TimeEdited) "
                        "VALUES (?, ?, ?, 1, ?, ?, ?, ?, ?, ?, 1, 1, ?, ?, '2026-07-05 10:00:00', '2026-07-06 11:00:00')",
                        {serial, type, session::loginState().FYID, inYear(serial).toString(Qt::ISODate), desc,
                         serial * 10.5, from, to, emp, posted ? 1 : 0, cancelled ? 1 : 0})
            .lastInsertId()
            .toLongLong();
    }
    // The runner takes the place of the modal loop, so it must be set before EditBttn is pressed.
    // It refers to locals of this method and therefore has to be reset before returning.
    void withFindList(const std::function<void(FindForm&)>& drive) {
        bool ran = false;
        platform::WindowRegistry::instance().setModalRunner([&](QWidget* w) {
            auto* f = qobject_cast<FindForm*>(w);
            // A failed ASSERT leaves just this lambda; ran then stays false, and the check after
            // the press fails as well.
            ASSERT_NE(f, nullptr);
            ran = true;
            drive(*f);
        });
        press(win->EditBttn);
        platform::WindowRegistry::instance().resetModalRunner();
        EXPECT_TRUE(ran);
    }
    static QStringList captions(FindForm& f) {
        QStringList out;
        for (int c = 0; c < f.rowsModel()->columnCount(); ++c)
            out << f.rowsModel()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        return out;
    }
    static QStringList row(FindForm& f, int r) {
        QStringList out;
        for (int c = 0; c < f.rowsModel()->columnCount(); ++c) out << f.rowsModel()->index(r, c).data().toString();
        return out;
    }
    // Reads the first column in the order shown, so comparing the result checks the sorting as
    // well as the selection.
    static QStringList serials(FindForm& f) {
        QStringList out;
        for (int r = 0; r < f.rowsModel()->rowCount(); ++r) out << f.rowsModel()->index(r, 0).data().toString();
        return out;
    }
    static void find(FindForm& f, const QString& field, const QString& value) {
        // The field must match an entry exactly; findText() gives -1 for an unknown one, which
        // leaves no field selected.
        f.ColList->setCurrentIndex(f.ColList->findText(field));
        f.ValueBox->setText(value);
        QTest::mouseClick(f.FindBttn, Qt::LeftButton);
    }
};

TEST_F(StockFindListTest, AdjustmentListsShowTheirLocationAndSkipHeadersWithoutOne) {
    // Serial 2 is stored before 1, so the expected order 1, 2 shows that the list sorts by serial
    // and not by time of entry.
    store(45, 2, "Count 50% found", kMainStore, kMainStore);
    store(45, 1, "Opening count", kShop, kShop, false, true);
    // Location 9 has no record, which keeps this header out of the list; the next one stays out
    // because of its type.
    store(45, 3, "Lost location", 9, 9);
    store(47, 4, "Another type", kMainStore, kMainStore);
    open("AddInventory");
    withFindList([&](FindForm& f) {
        EXPECT_EQ(f.windowTitle(), "Find Add Inventory Adjustments");
        EXPECT_EQ(captions(f), (QStringList{"Serial No.", "      Date", "Remarks", "Inventory Location",
                                            "        Amount", "    Posted", "     Status"}));
        ASSERT_EQ(serials(f), (QStringList{"1", "2"}));
        // The empty text is the Posted column of a document that is not posted; a cancelled
        // document is still listed.
        EXPECT_EQ(row(f, 0), (QStringList{"1", inYear(1).toString("dd-MM-yyyy"), "Opening count", "Shop", "10.50", "",
                                          "Cancelled"}));
        EXPECT_EQ(row(f, 1)[5], "Posted");
        // The remarks are searched literally and without regard to case.
        find(f, "Remarks", "50%");
        EXPECT_EQ(serials(f), QStringList{"2"});
        find(f, "Remarks", "COUNT");
        EXPECT_EQ(serials(f), (QStringList{"1", "2"}));
        find(f, "Amount", "21");
        // 21 finds the amount stored as 2 x 10.5.
        EXPECT_EQ(serials(f), QStringList{"2"});
    });
}

TEST_F(StockFindListTest, TransferListOpensTheChosenTransferAfterItsBrowseRight) {
    const qint64 t5 = store(43, 5, "To the shop", kMainStore, kShop, true, false, employee);
    // One unknown end is enough: the source exists, the destination does not, and the transfer is
    // left out.
    store(43, 6, "Nowhere", kMainStore, 9);
    addOperator(2);
    withhold(128, 2);
    loginAs(2);
    open("InventoryTransfers");
    platform::ScriptedMessages boxes;
    withFindList([&](FindForm& f) {
        EXPECT_EQ(captions(f), (QStringList{"Serial No.", "      Date", "Remarks", "Transfer From Location",
                                            "Transfer To Location", "        Amount", "Employee", "        Posted",
                                            "         Status"}));
        ASSERT_EQ(serials(f), QStringList{"5"});
        EXPECT_EQ(row(f, 0)[3], "Main Store");
        EXPECT_EQ(row(f, 0)[4], "Shop");
        EXPECT_EQ(row(f, 0)[6], "Asif");
        find(f, "Serial No.", "five");
        ASSERT_EQ(boxes.count(), 1);
        // A serial that is not a number is answered with a message of its own.
        EXPECT_EQ(boxes.last().text, "Give serial no. to find.");
        // openCurrent() works on the current row, so one has to be chosen first.
        f.TranGrid->setCurrentIndex(f.rowsModel()->index(0, 0));
        f.openCurrent();
        ASSERT_EQ(boxes.count(), 2);
        EXPECT_EQ(boxes.last().title, "Not Allowed");
        // The right is given back while the list is still open. The second call succeeds, so the
        // right is looked up at each attempt and a refusal does not end the list.
        withhold(128, 2, false);
        f.openCurrent();
    });
    EXPECT_EQ(win->RecordMode, 0);
    // The document opened from the list is now the one in the window, found by its number and not
    // by its place in the list.
    EXPECT_EQ(win->tranNoOnScreen(), t5);
    EXPECT_EQ(win->LocationList2->currentText(), "Shop");
}

}  // namespace
