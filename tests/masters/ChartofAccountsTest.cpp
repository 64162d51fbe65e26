/*
 * Covers the account finder from its query up to the editors that open it. The query is tested
 * first on its own, for its scope and its literal text matching, then through the window as text
 * is typed. The last two tests open the finder from an editor's Find button: a modal runner stands
 * in for the user, double-clicks a row, and the editor must then show that account. The opener
 * passes the scope through the CAType field of the shared login state, which a test showing the
 * finder by itself has to set beforehand.
 */
#include "masters/ChartofAccounts.h"

#include "MastersFixture.h"
#include "session/LoginState.h"
#include "masters/ModifyAccounts.h"
#include "masters/PartyEditor.h"
#include "platform/WindowRegistry.h"

#include <gtest/gtest.h>

using namespace masters;

namespace {

class ChartofAccountsTest : public MastersFixture {
protected:
    void SetUp() override {
        MastersFixture::SetUp();
        // A second sub type under 120, so that a search can match a sub type's name without
        // matching every customer.
        db::exec(conn, "INSERT INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (12002, 'Export Buyers', 120)");
        const QList<QPair<qlonglong, QString>> accounts = {{12001002, "O'Brien & Co"},
                                                           {12001003, "Hundred % Traders"},
                                                           {12001004, "Under_Score"},
                                                           {12002001, "Gulf Imports"},
                                                           {21001002, "O'Brien Supplies"}};
        // The parents are cut from the code: 12002001 / 100000 is 120 and 12002001 / 1000 is
        // 12002. Names are bound as parameters, so the quote in O'Brien needs no escaping.
        for (const auto& [code, name] : accounts)
            db::exec(conn, "INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID, \"Default\") VALUES (?, ?, ?, ?, 0)",
                     {code, name, code / 100000, code / 1000});
    }
    // Keeps the order of the rows, so comparing with a list checks the sorting as well.
    static QVector<qlonglong> codes(const QVector<FinderRow>& rows) {
        QVector<qlonglong> out;
        for (const FinderRow& r : rows) out << r.accCode;
        return out;
    }
    // Column 0 holds the bare account code. It is hidden from the user, but its items can still be
    // read.
    static QVector<qlonglong> codes(const ChartofAccounts* f) {
        QVector<qlonglong> out;
        for (int r = 0; r < f->InvGrid->rowCount(); ++r) out << f->InvGrid->item(r, 0)->text().toLongLong();
        return out;
    }
    void doubleClickRow(ChartofAccounts* f, qlonglong code) {
        for (int r = 0; r < f->InvGrid->rowCount(); ++r)
            if (f->InvGrid->item(r, 0)->text().toLongLong() == code) {
                // Emitting the signal by hand does not move the current cell as a real
                // double-click would, so it is moved first.
                f->InvGrid->setCurrentCell(r, 1);
                emit f->InvGrid->cellDoubleClicked(r, 1);
                // Leaves at once, because the choice may have closed the finder and its grid
                // should not be walked further.
                return;
            }
        ADD_FAILURE() << "no row " << code;
    }
};

TEST_F(ChartofAccountsTest, ListsTheOpenersAccountsWithTheirTypesAndMatchesTextLiterally) {
    const QVector<FinderRow> customers = finderRows(conn, 120);
    EXPECT_EQ(codes(customers), (QVector<qlonglong>{12001001, 12001002, 12001003, 12001004, 12002001}));
    EXPECT_EQ(customers[1].accL3, "12001002  O'Brien & Co");
    EXPECT_EQ(customers[1].accL2, "12001  Customers");
    EXPECT_EQ(customers[1].accL1, "120  Customers");
    // Zero sets no main type, so the suppliers and the rest of the chart are listed too.
    EXPECT_GT(finderRows(conn, 0).size(), customers.size());

    // Digits match codes of every level; words match names of every level.
    EXPECT_EQ(codes(finderRows(conn, 120, "12002")), (QVector<qlonglong>{12002001}));
    // Found through the sub type Export Buyers, in spite of the lower case; the account itself is
    // called Gulf Imports.
    EXPECT_EQ(codes(finderRows(conn, 120, "export")), (QVector<qlonglong>{12002001}));
    EXPECT_EQ(finderRows(conn, 120, "Customers").size(), customers.size());
    // A quote, a percent sign and an underscore stand for themselves.
    EXPECT_EQ(codes(finderRows(conn, 0, "O'Brien")), (QVector<qlonglong>{12001002, 21001002}));
    // Taken as a wildcard, the percent sign would return all five customers instead of one.
    EXPECT_EQ(codes(finderRows(conn, 120, "%")), (QVector<qlonglong>{12001003}));
    EXPECT_EQ(codes(finderRows(conn, 120, "_")), (QVector<qlonglong>{12001004}));
    EXPECT_TRUE(finderRows(conn, 120, "zzz").isEmpty());
}

TEST_F(ChartofAccountsTest, TypingNarrowsTheListAndRefreshRestoresIt) {
    // Set before the window is made, since the finder takes its scope from here.
    session::loginState().CAType = 120;
    auto* f = show(new ChartofAccounts);
    EXPECT_EQ(f->windowTitle(), "Chart of Accounts");
    EXPECT_TRUE(f->InvGrid->isColumnHidden(0));
    EXPECT_EQ(f->InvGrid->horizontalHeaderItem(1)->text(), "Account Name");
    const int all = f->rowCount();
    EXPECT_EQ(all, 5);
    QTest::keyClicks(f->SearchBox, "o'b");
    // The supplier O'Brien also fits the text but lies outside main type 120.
    EXPECT_EQ(codes(f), (QVector<qlonglong>{12001002}));
    QTest::keyClicks(f->SearchBox, "x");
    EXPECT_EQ(f->rowCount(), 0);
    EXPECT_TRUE(f->ACode->text().isEmpty());
    // Nothing current: a double-click does nothing and the finder stays.
    f->chooseCurrent();
    EXPECT_TRUE(f->isVisible());
    // The text is o'b again, so the one match returns without a refresh.
    QTest::keyClick(f->SearchBox, Qt::Key_Backspace);
    EXPECT_EQ(f->rowCount(), 1);
    click(f->RefBttn);
    EXPECT_TRUE(f->SearchBox->text().isEmpty());
    EXPECT_EQ(f->rowCount(), all);
}

TEST_F(ChartofAccountsTest, ADoubleClickPositionsTheAccountEditorOnAllThreePanels) {
    auto* editor = show(new ModifyAccounts);
    ASSERT_EQ(editor->MainCode->text(), "100");
    // A guarded pointer turns null if the finder is destroyed in the meantime, which keeps the
    // delete at the end harmless either way.
    QPointer<ChartofAccounts> finder;
    // Runs in place of the modal loop, inside the click on Find; the editor's code carries on when
    // it returns.
    platform::WindowRegistry::instance().setModalRunner([&](QWidget* shown) {
        finder = qobject_cast<ChartofAccounts*>(shown);
        ASSERT_TRUE(finder);
        EXPECT_EQ(finder->caType(), 0);  // every account
        QTest::keyClicks(finder->SearchBox, "Gulf");
        doubleClickRow(finder, 12002001);
        EXPECT_FALSE(finder->isVisible());
    });
    click(editor->FindBttn);
    // The editor leaves 1 in the shared state, yet the finder it opened reported a scope of 0 and
    // listed every account.
    EXPECT_EQ(session::loginState().CAType, 1);
    // The editor stood on 100, so all three panels had to move: 12002001 leads to 120, then 12002,
    // then the account.
    EXPECT_EQ(editor->MainCode->text(), "120");
    EXPECT_EQ(editor->L1List->currentItem()->text(), "Customers");
    EXPECT_EQ(editor->SubCode->text(), "12002");
    EXPECT_EQ(editor->L2List->currentItem()->text(), "Export Buyers");
    EXPECT_EQ(editor->AccCode->text(), "12002001");
    EXPECT_EQ(editor->L3List->currentItem()->text(), "Gulf Imports");
    delete finder.data();
}

TEST_F(ChartofAccountsTest, APartyEditorsFinderListsItsOwnAccountsAndPositionsIt) {
    auto* vendors = show(new ModifySuppliers);
    click(vendors->AddBttn3);  // a pending new vendor is dropped by the positioning
    QPointer<ChartofAccounts> finder;
    platform::WindowRegistry::instance().setModalRunner([&](QWidget* shown) {
        finder = qobject_cast<ChartofAccounts*>(shown);
        ASSERT_TRUE(finder);
        // The supplier that ships with the database and the one added in SetUp; no customer
        // appears.
        EXPECT_EQ(codes(finder), (QVector<qlonglong>{21001001, 21001002}));
        doubleClickRow(finder, 21001002);
    });
    click(vendors->FindBttn);
    EXPECT_EQ(session::loginState().CAType, 210);
    EXPECT_FALSE(vendors->AddingAccount);
    EXPECT_TRUE(vendors->AddBttn3->isEnabled());
    EXPECT_EQ(vendors->AccCode->text(), "21001002");
    EXPECT_EQ(vendors->AccCodeTxt->text(), "O'Brien Supplies");
    // Still the same two suppliers: the pending one was dropped without being stored.
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccLevel3 WHERE Level1ID = 210"), 2);
    delete finder.data();
}

}  // namespace
