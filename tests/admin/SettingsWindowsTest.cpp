/*
 * Checks two company settings, automatic posting and stock movement, each from the stored row
 * through the dialog to the saved row and the login state that the program reads. Login fills that
 * state from the company row, so a test that changes the row logs in again before opening a
 * dialog. The stock movement suite runs stored codes and clicks through one body and works out the
 * expected flags from the saved code.
 */
#include <QTest>
#include <gtest/gtest.h>

#include "AppFixture.h"
#include "admin/AdminChecks.h"
#include "admin/InventorySettings.h"
#include "admin/PostingOption.h"
#include "session/LoginState.h"
#include "db/Connection.h"
#include "db/FreshDatabase.h"
#include "platform/MessageBox.h"

namespace {

class SettingsWindows : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        loginAs(1);
    }
};

TEST_F(SettingsWindows, PostingPreferenceIsWrittenThenTakesEffectAtOnce) {
    db::exec(conn, "UPDATE Companies SET Status = 0 WHERE CompanyID = 1");
    db::exec(conn, "UPDATE Companies SET Status = 1 WHERE CompanyID = 3");
    // SetUp logged in before the row was changed, so the state is read again.
    loginAs(1);
    {
        admin::PostingOption w;
        w.show();
        EXPECT_EQ(w.windowTitle(), "Voucher Posting Preferences");
        EXPECT_EQ(w.OptCheck->text(), "Automatically post vouchers, when saved.");
        EXPECT_FALSE(w.OptCheck->isChecked());
        // The tick is changed and then cancelled, which must leave both the row and the login at
        // 0.
        w.OptCheck->click();
        QTest::mouseClick(w.CancelBttn, Qt::LeftButton);
    }
    EXPECT_EQ(companyValue(conn, 1, "Status").toInt(), 0);
    EXPECT_EQ(session::loginState().AutoPost, 0);

    admin::PostingOption w;
    w.show();
    w.OptCheck->click();
    QTest::mouseClick(w.SaveBttn, Qt::LeftButton);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(companyValue(conn, 1, "Status").toInt(), 1);
    EXPECT_EQ(session::loginState().AutoPost, 1);
    EXPECT_EQ(companyValue(conn, 3, "Status").toInt(), 1);
    EXPECT_EQ(companyValue(conn, 2, "Status").toInt(), 1);
}

// A stock code has two digits, the tens for the InvIn option and the units for InvOut: 23 is InvIn
// 2 with InvOut 3.
struct Movement {
    const char* name;
    QVariant stored;
    int openIn;   // which InvIn shows chosen, 0 none
    int openOut;  // which InvOut shows chosen, 0 none
    QStringList clicks;
    QVariant saved;
    bool flagsSet;  // false: the five flags keep their values
};

class StockMovementSetting : public SettingsWindows,
                             public ::testing::WithParamInterface<Movement> {};

TEST_P(StockMovementSetting, SavesTheChosenCodeAndItsFlags) {
    const Movement m = GetParam();
    db::exec(conn, "UPDATE Companies SET StockMovement = ? WHERE CompanyID = 1", {m.stored});
    // A different company with its own code, to show that the save reaches company 1 only.
    db::exec(conn, "UPDATE Companies SET StockMovement = 12 WHERE CompanyID = 2");
    loginAs(1);
    session::LoginState& s = session::loginState();
    // Marks, so that flags left alone can be told from flags set.
    s.InvIGP = s.InvPB = s.InvOGP = s.InvDC = s.InvSI = 7;
    admin::InventorySettings w;
    w.show();
    EXPECT_EQ(w.windowTitle(), "Inventory Movement Settings");
    // The options count from 1, so an expected 0 means none of them is chosen.
    for (int d = 1; d <= 2; ++d) EXPECT_EQ(w.InvIn[d]->isChecked(), d == m.openIn) << "InvIn " << d;
    for (int d = 1; d <= 3; ++d)
        EXPECT_EQ(w.InvOut[d]->isChecked(), d == m.openOut) << "InvOut " << d;
    // These options can be shown as chosen when the stored code says so, but cannot be clicked.
    // That is why 21 stays 21 after clicks on InvIn_1 and InvOut_2.
    EXPECT_FALSE(w.InvIn[1]->isEnabled());
    EXPECT_FALSE(w.InvOut[1]->isEnabled());
    EXPECT_FALSE(w.InvOut[2]->isEnabled());
    for (const QString& name : m.clicks) {
        auto* option = w.findChild<QRadioButton*>(name);
        ASSERT_NE(option, nullptr) << name.toStdString();
        option->click();  // a disabled one does not respond
    }
    QTest::mouseClick(w.SaveBttn, Qt::LeftButton);
    // The dialog closes as accepted even when a group has no choice and nothing is written.
    EXPECT_EQ(w.result(), QDialog::Accepted);

    const QVariant saved = companyValue(conn, 1, "StockMovement");
    // NULL would read as 0 through toInt, so it is compared separately.
    EXPECT_EQ(saved.isNull(), m.saved.isNull());
    if (!m.saved.isNull()) EXPECT_EQ(saved.toInt(), m.saved.toInt());
    EXPECT_EQ(companyValue(conn, 2, "StockMovement").toInt(), 12);
    const int flags[] = {s.InvIGP, s.InvPB, s.InvOGP, s.InvDC, s.InvSI};
    if (!m.flagsSet) {
        for (int f : flags) EXPECT_EQ(f, 7);
        return;
    }
    const int code = m.saved.toInt();
    // The chosen option's flag is 0 and the others are 1. Code 23 gives in 2 and out 3, so the
    // five flags are expected as 1, 0, 1, 1, 0.
    const int in = code / 10, out = code % 10;
    const int expected[] = {in == 1 ? 0 : 1, in == 2 ? 0 : 1, out == 1 ? 0 : 1, out == 2 ? 0 : 1,
                            out == 3 ? 0 : 1};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(flags[i], expected[i]) << "flag " << i;
}

const QVariant kNull = QVariant(QMetaType::fromType<int>());

// A code with one digit that fits no option shows nothing in either group, as 14 and 31 do. A
// click in one group then saves nothing, and the old code stays; clicks in both replace 14 with
// 23.
INSTANTIATE_TEST_SUITE_P(
    StoredAndClicked, StockMovementSetting,
    ::testing::Values(Movement{"Stored23", 23, 2, 3, {}, 23, true},
                      Movement{"Stored11", 11, 1, 1, {}, 11, true},
                      Movement{"Stored11Purchases", 11, 1, 1, {"InvIn_2"}, 21, true},
                      Movement{"Stored11SaleInvoices", 11, 1, 1, {"InvOut_3"}, 13, true},
                      Movement{"Stored11Both", 11, 1, 1, {"InvIn_2", "InvOut_3"}, 23, true},
                      Movement{"Stored12", 12, 1, 2, {}, 12, true},
                      Movement{"Stored21NoWayBack", 21, 2, 1, {"InvIn_1", "InvOut_2"}, 21, true},
                      Movement{"Stored0OneGroupOnly", 0, 0, 0, {"InvIn_2"}, 0, false},
                      Movement{"StoredNothing", kNull, 0, 0, {}, kNull, false},
                      Movement{"Stored31OneGroupOnly", 31, 0, 0, {"InvOut_3"}, 31, false},
                      Movement{"Stored14BothGroups", 14, 0, 0, {"InvIn_2", "InvOut_3"}, 23, true}),
    [](const auto& info) { return std::string(info.param.name); });

// No row is changed here, so the flags come from the new database as SetUp logged in. They match
// code 23.
TEST_F(SettingsWindows, ANewDatabaseMovesStockByPurchaseBillsAndSaleInvoices) {
    const session::LoginState& s = session::loginState();
    EXPECT_EQ(s.InvPB, 0);
    EXPECT_EQ(s.InvSI, 0);
    EXPECT_EQ(s.InvIGP, 1);
    EXPECT_EQ(s.InvOGP, 1);
    EXPECT_EQ(s.InvDC, 1);
    admin::InventorySettings w;
    w.show();
    EXPECT_TRUE(w.InvIn[2]->isChecked());
    EXPECT_TRUE(w.InvOut[3]->isChecked());
}

TEST_F(SettingsWindows, StockMovementCancelLeavesRowAndFlags) {
    const QStringList before = dumpAllRows(conn);
    // A copy, since a reference would follow the live state and compare it with itself.
    const session::LoginState s = session::loginState();
    admin::InventorySettings w;
    w.show();
    w.InvOut[3]->click();
    QTest::mouseClick(w.CancelBttn, Qt::LeftButton);
    EXPECT_EQ(dumpAllRows(conn), before);
    EXPECT_EQ(session::loginState().InvDC, s.InvDC);
    EXPECT_EQ(session::loginState().InvSI, s.InvSI);
    EXPECT_EQ(session::loginState().InvOGP, s.InvOGP);
}

}  // namespace
