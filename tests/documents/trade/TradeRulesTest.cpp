// The trade rules as plain functions: no window is opened here.
#include "documents/sales/SaleInvoiceWindow.h"

#include "db/Connection.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/trade/TradeRules.h"
#include "documents/sales/SaleInvoices.h"
#include "session/LoginState.h"

#include <functional>

using namespace documents;
using db::Decimal;

namespace {

Decimal d(const char* text) { return Decimal::fromString(QString::fromLatin1(text)); }

// Holds the config and the line batch that the tests hand to the trade functions. Both are set up
// anew for each test, so a test may change config without touching the next one.
class TradeRulesTest : public SaleInvoiceWindowTest {
protected:
    void SetUp() override {
        SaleInvoiceWindowTest::SetUp();
        config = SaleInvoices::config();
        lines = LineBatch::open(conn, itemLineTable(), 0, 5);
    }
    void TearDown() override {
        lines = LineBatch();
        SaleInvoiceWindowTest::TearDown();
    }

    // A sound invoice of one line of 10 x 100 with 17% tax, for Rafiq Traders.
    TradeValue invoice(const QString& serial = QStringLiteral("1")) {
        lines = LineBatch::open(conn, itemLineTable(), 0, 5);
        line(0, "P001", "10", "100", "170");
        TradeValue v;
        TradeHeader& h = v.header;
        h.serialText = serial;
        h.date = inYear(5);
        h.posted = true;
        h.partyCode = 12001002;
        h.partyName = QStringLiteral("Rafiq Traders");
        h.secondCode = 40001001;
        h.secondName = QStringLiteral("Sales");
        h.location = session::loginState().SLocation;
        // The value points at the fixture's batch and has no lines of its own: a second call of
        // invoice also changes the lines seen by the first value.
        v.lines = &lines;
        // Comes last because the totals are worked out from the lines and header filled in above.
        computeTradeTotals(config, v);
        return v;
    }
    // Writes the amounts straight in, with no recalculation. GrossAmt and ItemValue are equal
    // because there is no discount, and tax is an amount, not a rate: 10 x 100 = 1000, plus 170
    // gives 1170.
    void line(int row, const char* item, const char* qty, const char* rate, const char* tax) {
        const Decimal value = d(qty) * d(rate);
        lines.setValue(row, QStringLiteral("ItemCode"), QString::fromLatin1(item));
        lines.setValue(row, QStringLiteral("ItemName"), QString::fromLatin1(item));
        lines.setValue(row, QStringLiteral("StockOut"), d(qty).toVariant());
        lines.setValue(row, QStringLiteral("Rate"), d(rate).toVariant());
        lines.setValue(row, QStringLiteral("GrossAmt"), value.toVariant());
        lines.setValue(row, QStringLiteral("ItemValue"), value.toVariant());
        lines.setValue(row, QStringLiteral("Tax1Amt"), d(tax).toVariant());
        lines.setValue(row, QStringLiteral("TotalInclTax"), (value + d(tax)).toVariant());
    }
    // The value goes in by non-const reference because a check hook may fill it in. An empty
    // result means accepted; otherwise it is the text of the refusal.
    std::optional<QString> check(TradeValue& v) {
        const session::LoginState& s = session::loginState();
        const std::optional<Refusal> r = tradeChecks(conn, config, v, s.FYID, s.CompanyID);
        return r ? std::optional<QString>(r->text) : std::nullopt;
    }
    TradeSaveContext context() const {
        const session::LoginState& s = session::loginState();
        TradeSaveContext c;
        c.fyid = s.FYID;
        c.companyId = s.CompanyID;
        c.userId = s.VeskUser;
        c.fyStart = s.FYStart;
        c.fyEnd = s.FYEnd;
        return c;
    }

    TradeDocumentConfig config;
    LineBatch lines;
};

// The change function gets both the value and the config, since some cases alter the document and
// others the rules it is checked against. It runs after the totals are worked out, so it can set a
// total that the lines would not give.
struct CheckCase {
    const char* name;
    std::function<void(TradeValue&, TradeDocumentConfig&)> change;
    const char* refusal;  // nullptr: accepted
};

// Each case changes one thing of a sound invoice; the first refusal the
// checks give is the one expected, read from the value alone.
TEST_F(TradeRulesTest, ChecksReadTheValueInTheirOrder) {
    // An untouched copy, so that a hook or a required text set by one case is gone before the
    // next.
    const TradeDocumentConfig base = SaleInvoices::config();
    // An emptied location, jobId or empId counts as an entry that matched nothing and is refused.
    // The sound invoice never sets jobId or empId and still passes, so blank and unknown are
    // different states.
    const CheckCase cases[] = {
        {"sound", [](TradeValue&, TradeDocumentConfig&) {}, nullptr},
        {"no income account", [](TradeValue& v, TradeDocumentConfig&) { v.header.secondName.clear(); },
         "Select a correct income account."},
        {"no customer", [](TradeValue& v, TradeDocumentConfig&) { v.header.partyName.clear(); },
         "Select a correct customer. You may select Account Code '12001001' for a Walk-in (Cash) Customer."},
        {"required reference", [](TradeValue&, TradeDocumentConfig& c) { c.requiredD1Text = "Give the order."; },
         "Give the order."},
        {"walk-in with a balance",
         [](TradeValue& v, TradeDocumentConfig&) {
             v.header.partyCode = 12001001;
             // Set directly, because computeTradeTotals would bring the walk-in's balance to zero
             // and leave the check nothing to refuse.
             v.totals.balance = Decimal(90);
         },
         "Select a correct customer to give debit for balance amount. Debit cannot be given to a Walk-in (Cash) "
         "Customer."},
        {"walk-in with less than a cent left",
         [](TradeValue& v, TradeDocumentConfig&) {
             v.header.partyCode = 12001001;
             // One raw unit is 0.0001, so 40 is above zero yet rounds to no cents; the walk-in
             // rule has to go by the rounded amount.
             v.totals.balance = Decimal::fromRaw(40);  // 0.004 shows as 0.00
         },
         nullptr},
        {"no listed location", [](TradeValue& v, TradeDocumentConfig&) { v.header.location.reset(); },
         "Select a correct location of inventory."},
        {"unknown job", [](TradeValue& v, TradeDocumentConfig&) { v.header.jobId.reset(); },
         "Select a correct job or leave it blank if you do not want to save a job reference."},
        {"unknown employee", [](TradeValue& v, TradeDocumentConfig&) { v.header.empId.reset(); },
         "Select a correct employee or leave it blank if you do not want to save an employee reference."},
        {"net total below zero", [](TradeValue& v, TradeDocumentConfig&) { v.totals.netTotal = Decimal(-1); },
         "The net total of this invoice is below zero. Correct the carriage or the lines before saving."},
        // A value made without a window is checked by its amounts, as the boxes' texts are.
        {"a discount of three decimals", [](TradeValue& v, TradeDocumentConfig&) { v.header.discount = d("10.555"); },
         "The additional discount cannot have more than two decimals."},
        {"received above the net total", [](TradeValue& v, TradeDocumentConfig&) { v.totals.received = Decimal(2000); },
         "Amount received cannot be greater then the total receivable."},
        {"a vendor in the customer box", [](TradeValue& v, TradeDocumentConfig&) { v.header.partyCode = 21001001; },
         "The account in the customer box is not a customer. Select a customer from the list."},
        {"a code that is not a number", [](TradeValue& v, TradeDocumentConfig&) { v.header.partyCode.reset(); },
         "The account in the customer box is not a customer. Select a customer from the list."},
        {"a purchase account as income", [](TradeValue& v, TradeDocumentConfig&) { v.header.secondCode = 50001002; },
         "The account in the income account box is not an income account. Select an income account from the list."},
        {"first hook before the others",
         [](TradeValue& v, TradeDocumentConfig& c) {
             // The empty name alone would bring the customer refusal; getting "first" instead
             // shows that firstCheck ran before that check.
             v.header.partyName.clear();
             c.firstCheck = [](TradeValue& value) -> std::optional<QString> {
                 return value.header.d1.isEmpty() ? std::optional<QString>("first") : std::nullopt;
             };
         },
         "first"},
        {"last hook after the others",
         [](TradeValue&, TradeDocumentConfig& c) {
             c.lastCheck = [](TradeValue& value) -> std::optional<QString> {
                 return QStringLiteral("last %1").arg(value.totals.netTotal.toString());
             };
         },
         "last 1170"},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to come before invoice, which works out its totals with config.
        config = base;
        TradeValue v = invoice();
        c.change(v, config);
        const std::optional<QString> why = check(v);
        // A case accepted by mistake is compared as "(accepted)", so it fails with a readable
        // message and no empty optional is read.
        if (c.refusal) EXPECT_EQ(why.value_or("(accepted)").toStdString(), c.refusal);
        else EXPECT_FALSE(why) << why->toStdString();
    }
}

TEST_F(TradeRulesTest, AHookCompletesTheValueItChecks) {
    // The hook writes to the value and refuses nothing; the caller must find the date in its own v
    // afterwards, not in a copy.
    config.lastCheck = [](TradeValue& v) -> std::optional<QString> {
        v.header.d1Date = QStringLiteral("05-01-2026");
        return std::nullopt;
    };
    TradeValue v = invoice();
    EXPECT_FALSE(check(v));
    EXPECT_EQ(v.header.d1Date, "05-01-2026");
}

TEST_F(TradeRulesTest, TotalsFollowTheLinesAndTheWalkInPaysAtOnce) {
    TradeValue v = invoice();
    // 1000 plus 170 tax plus 50 carriage is 1220; less the 200 received, 1020 stays open.
    v.header.carriage = Decimal(50);
    v.header.received = Decimal(200);
    computeTradeTotals(config, v);
    EXPECT_EQ(v.totals.valueExclTax, Decimal(1000));
    EXPECT_EQ(v.totals.salesTax, Decimal(170));
    EXPECT_EQ(v.totals.netTotal, Decimal(1220));
    EXPECT_EQ(v.totals.received, Decimal(200));
    EXPECT_EQ(v.totals.balance, Decimal(1020));
    // The walk-in code overrides the 200 entered: received becomes the whole 1220, so no balance
    // remains.
    v.header.partyCode = 12001001;
    computeTradeTotals(config, v);
    EXPECT_EQ(v.totals.received, Decimal(1220));
    EXPECT_EQ(v.totals.balance, Decimal());
}

TEST_F(TradeRulesTest, CreditLimitCountsTheStoredDocumentOnlyWhenItCounts) {
    struct Case {
        const char* name;
        const char* balance;
        const char* limit;
        const char* owed;
        bool stored;
        bool counts;
        bool asks;
    };
    // The new balance is added to what is owed: 800 + 100 = 900 stays within 1000, 800 + 300 =
    // 1100 does not. A stored balance already counted in what is owed comes off first, so 1000 -
    // 300 + 300 = 1000 is still within; when it does not count, 1300 is beyond. A limit of zero
    // means no limit, and a document with no balance asks nothing, even with 800 owed against a
    // limit of 10.
    const Case cases[] = {
        {"within the limit", "100", "1000", "800", false, false, false},
        {"beyond it", "300", "1000", "800", false, false, true},
        {"no limit set", "300", "0", "800", false, false, false},
        {"nothing on credit", "0", "10", "800", false, false, false},
        {"an edit whose stored balance is in what is owed", "300", "1000", "1000", true, true, false},
        {"an edit of an unposted document", "300", "1000", "1000", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TradeValue v = invoice();
        v.totals.balance = d(c.balance);
        // A tranNo other than zero marks an edit. creditLimitPassed gets no connection, so the
        // stored part is filled in by hand.
        v.header.tranNo = c.stored ? 5 : 0;
        v.stored.counts = c.counts;
        // Set in every case, yet it must not come off for a new document: 800 + 300 - 300 would
        // put the second case within its limit.
        v.stored.balance = Decimal(300);
        if (c.stored) v.stored.party = v.header.partyCode;
        EXPECT_EQ(creditLimitPassed(config, v, d(c.limit), d(c.owed)), c.asks);
    }
}

TEST_F(TradeRulesTest, SavesWithoutAWindowAndRefusesWithTheWindowsMessages) {
    TradeValue v = invoice();
    const qint64 tranNo = saveTradeDocument(conn, config, v, context());
    ASSERT_GT(tranNo, 0);
    EXPECT_EQ(value("SELECT TrAmount FROM Transactions WHERE TranNo = ?", {tranNo}).toDouble(), 1170);
    EXPECT_EQ(rows("StockFlow", "TranNo = ?", {tranNo}), 1);
    EXPECT_EQ(rows("AgingDr", "TranNo = ?", {tranNo}), 1);
    // The debits and credits of the document must cancel out, however many ledger lines it has.
    EXPECT_EQ(value("SELECT SUM(Debit) - SUM(Credit) FROM SubTransactions WHERE TranNo = ?", {tranNo}).toDouble(), 0);

    // Counted after the first save, which also takes serial 1 and so makes the first case a
    // duplicate.
    const int before = rows("Transactions");
    struct Case {
        const char* name;
        std::function<void(TradeValue&)> change;
        const char* refusal;
    };
    const Case cases[] = {
        {"the same serial",
         [](TradeValue&) {},
         "This Serial No. already exists in either Sales Tax Invoices or Sale Invoices (Non Tax). Saving this would "
         "create duplicate values."},
        {"dated after the year", [this](TradeValue& v) { v.header.serialText = "2"; v.header.date = session::loginState().FYEnd.addDays(1); },
         "Transaction date cannot be after ending date of financial year."},
        {"walk-in on credit",
         [](TradeValue& v) {
             v.header.serialText = "2";
             v.header.partyCode = 12001001;
             v.header.partyName = "Counter";
             // The totals in the value were worked out before this change and still belong to the
             // customer on credit, so the save cannot rely on them.
             v.header.received = Decimal(10);
         },
         nullptr},  // the walk-in pays at once: the save works the received amount out itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TradeValue w = invoice();
        c.change(w);
        try {
            // A refusal arrives as a DbError carrying the message, so reaching the next line means
            // the document was saved.
            saveTradeDocument(conn, config, w, context());
            EXPECT_FALSE(c.refusal) << "saved";
        } catch (const db::DbError& e) {
            ASSERT_TRUE(c.refusal) << e.message().toStdString();
            EXPECT_EQ(e.message().toStdString(), c.refusal);
        }
    }
    EXPECT_EQ(rows("Transactions"), before + 1);  // only the walk-in's
}

TEST_F(TradeRulesTest, ADocumentThatPostsNothingWritesNoLedgerLinesAndNoOpenItem) {
    // The ledger lines and the open item depend on this switch; the stock does not, so the invoice
    // still writes its one StockFlow row.
    config.posts = false;
    config.window.scope = {91, false};
    config.window.duplicateSerialText.clear();
    TradeValue v = invoice();
    const qint64 tranNo = saveTradeDocument(conn, config, v, context());
    EXPECT_EQ(rows("SubTransactions", "TranNo = ?", {tranNo}), 0);
    EXPECT_EQ(rows("AgingDr", "TranNo = ?", {tranNo}), 0);
    EXPECT_EQ(rows("StockFlow", "TranNo = ?", {tranNo}), 1);
}

}  // namespace
