/*
 * Checks how the login state takes its values from a company's row. The stock movement code and
 * the printed company lines are tested on plain values, without a database. LoginFillTest then
 * changes the row first and logs in afterwards, so that the login reads the changed values, and
 * compares the members of the shared login state with them.
 */
#include "session/LoginState.h"
#include "AppFixture.h"
#include "db/Connection.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

namespace {

// The expected flags stand in the order igp, pb, ogp, dc, si. The code is a QVariant so that a
// null one can be a case too.
struct MovementCase {
    QVariant code;
    int igp, pb, ogp, dc, si;
};

class StockMovementTest : public ::testing::TestWithParam<MovementCase> {};

TEST_P(StockMovementTest, FlagsFollowTheCode) {
    const MovementCase c = GetParam();
    session::LoginState s;
    session::applyStockMovement(s, c.code);
    EXPECT_EQ(s.InvIGP, c.igp);
    EXPECT_EQ(s.InvPB, c.pb);
    EXPECT_EQ(s.InvOGP, c.ogp);
    EXPECT_EQ(s.InvDC, c.dc);
    EXPECT_EQ(s.InvSI, c.si);
}

// In the six known codes the tens digit chooses between the first two flags: 1 sets pb, 2 sets
// igp. The units digit picks the one of ogp, dc and si that stays 0, the other two becoming 1. So
// 13 gives pb, ogp and dc, and leaves si at 0.
INSTANTIATE_TEST_SUITE_P(
    Codes, StockMovementTest,
    ::testing::Values(MovementCase{11, 0, 1, 0, 1, 1}, MovementCase{12, 0, 1, 1, 0, 1},
                      MovementCase{13, 0, 1, 1, 1, 0}, MovementCase{21, 1, 0, 0, 1, 1},
                      MovementCase{22, 1, 0, 1, 0, 1}, MovementCase{23, 1, 0, 1, 1, 0},
                      // anything else leaves every kind moving stock
                      MovementCase{0, 0, 0, 0, 0, 0}, MovementCase{QVariant(), 0, 0, 0, 0, 0},
                      MovementCase{14, 0, 0, 0, 0, 0}, MovementCase{31, 0, 0, 0, 0, 0}),
                         [](const auto& i) { return testnames::join(i.param.code); });

// The cases above start from a fresh state, where a code that is ignored looks the same as one
// that clears the flags. Here 21 sets InvIGP first, so 99 has a flag to lose.
TEST(StockMovement, InvalidCodeKeepsEarlierFlags) {
    session::LoginState s;
    session::applyStockMovement(s, 21);
    session::applyStockMovement(s, 99);
    EXPECT_EQ(s.InvIGP, 1);
    EXPECT_EQ(s.InvPB, 0);
}

// The telephone and e-mail lines keep their prefix when the value is empty, while the fax part,
// the sales tax line and the N.T.N. line disappear altogether.
TEST(CompanyLines, PrefixesAndEmptyValues) {
    EXPECT_EQ(session::telephoneLine("", ""), "Tel: ");
    EXPECT_EQ(session::telephoneLine("111", ""), "Tel: 111");
    EXPECT_EQ(session::telephoneLine("111", "222"), "Tel: 111   Fax: 222");
    EXPECT_EQ(session::emailLine(""), "E-Mail: ");
    EXPECT_EQ(session::salesTaxLine(""), "");
    EXPECT_EQ(session::salesTaxLine("17-01"), "G.S.T. Regn. No: 17-01");
    EXPECT_EQ(session::ntnLine(""), "");
    EXPECT_EQ(session::ntnLine("123"), "N.T.N.: 123");
}

class LoginFillTest : public AppFixture {};

TEST_F(LoginFillTest, FillsEveryMemberFromTheRows) {
    // The numbers from QF to SITMtax all differ, so a member filled from a neighbouring column
    // shows up.
    db::exec(conn,
             "UPDATE Companies SET Name='Acme', Address='1 Road', telephones='555', Fax='', "
             "EMail='a@b.c', NTN='', SalesTaxReg='GST1', QF=11, QTM=900, POF=2, POTM=800, DCF=1, "
             "DCTM=700, SIF=12, SITM=600, SIFtax=13, SITMtax=500, currencyname='Rupees', "
             "ccode='Rs', stocklocationid=1, Status=0, StockMovement=13 WHERE CompanyID=1");
    loginAs(1);
    const session::LoginState& s = session::loginState();
    EXPECT_EQ(s.VeskUser, 1);
    EXPECT_EQ(s.UName, "Administrator");
    EXPECT_EQ(s.CompanyID, 1);
    EXPECT_EQ(s.FYID, firstYear());
    EXPECT_TRUE(s.FYStart.isValid());
    // The year's end is its last day, not the first of the next: a year starting on 1 July 2030
    // ends on 30 June 2031.
    EXPECT_EQ(s.FYEnd, s.FYStart.addYears(1).addDays(-1));
    EXPECT_EQ(s.BizName, "Acme");
    EXPECT_EQ(s.BizTel, "Tel: 555");
    EXPECT_EQ(s.BizEMail, "E-Mail: a@b.c");
    EXPECT_EQ(s.BizGST, "G.S.T. Regn. No: GST1");
    EXPECT_EQ(s.BizNTN, "");
    EXPECT_EQ(s.QuoteType, 11);
    EXPECT_EQ(s.QuoteTM, 900);
    EXPECT_EQ(s.POType, 2);
    EXPECT_EQ(s.DCTM, 700);
    EXPECT_EQ(s.InvoiceType, 12);
    EXPECT_EQ(s.InvoiceTypeTax, 13);
    EXPECT_EQ(s.InvoiceTMTax, 500);
    EXPECT_EQ(s.CurrencyName, "Rupees");
    EXPECT_EQ(s.CurrencySymbol, "Rs");
    EXPECT_EQ(s.SLocation, 1);
    EXPECT_EQ(s.AutoPost, 0);
    // StockMovement 13 reaches the flags through the login as well: si stays 0 and dc becomes 1.
    EXPECT_EQ(s.InvSI, 0);
    EXPECT_EQ(s.InvDC, 1);
}

TEST_F(LoginFillTest, PostingPreferenceSetsAutoPost) {
    db::exec(conn, "UPDATE Companies SET Status=1 WHERE CompanyID=1");
    loginAs(1);
    EXPECT_EQ(session::loginState().AutoPost, 1);
}

}  // namespace
