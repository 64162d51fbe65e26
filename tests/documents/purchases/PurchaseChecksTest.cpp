/*
 * Calls billChecks with BillEntry values, without a window, and looks at which refusal comes back,
 * if any. SetUp stores one bill, which later entries either clash with or stand for. The tests
 * cover the order of the refusals, the limits for dates and payment, and the values that are fixed
 * once a bill has been settled against. An entry stands for a stored bill when adding is false and
 * tranNo and storedSerial are those of that bill.
 */
#include "documents/purchases/PurchaseFixture.h"

#include "db/Connection.h"
#include "documents/common/SettlementLedger.h"
#include "session/LoginState.h"

#include <functional>

using db::Decimal;
using purchases::BillEntry;

namespace {

class PurchaseChecks : public PurchaseFixture {
protected:
    void SetUp() override {
        PurchaseFixture::SetUp();
        documents::LineBatch lines = newLines();
        fillLine(lines, 0, {"A010001", "10", "10.5", "17"});
        BillEntry first = entry(lines);
        // The net total is 122, so 22 paid at once leaves the 100 open that the settlement test
        // later pays a part of.
        first.paid = Decimal::fromString("22");
        stored = store(first);  // serial 1, "V-77", balance 100
    }
    qint64 stored = 0;
};

// One way to spoil a sound entry, with the message it must lead to; the name only labels a failed
// check.
struct Fault {
    const char* name;
    std::function<void(BillEntry&, PurchaseFixture&)> apply;
    QString message;
};

// Every fault at once shows the first message; taking the faults away one by
// one from the front shows each following message in turn.
TEST_F(PurchaseChecks, RefuseInTheirOrderWithTheirTexts) {
    const session::LoginState& s = session::loginState();
    // The list runs in the order in which billChecks must test. Several faults set the same
    // member, such as the two serials, the two dates and the three vendors, so a new fault has to
    // be placed with an eye to its neighbours. The amounts go against a net total of 122: a
    // carriage of -1000 gives -878, and 122.01 is too much by 0.01.
    const QVector<Fault> faults = {
        {"DuplicateSerial", [](BillEntry& e, PurchaseFixture&) { e.serialText = "1"; },
         "This Serial No. already exists. Saving this would create duplicate values."},
        {"BeforeYear", [&](BillEntry& e, PurchaseFixture&) { e.date = s.FYStart.addDays(-1); },
         "Transaction date cannot be before starting date of financial year."},
        {"AfterYear", [&](BillEntry& e, PurchaseFixture&) { e.date = s.FYEnd.addDays(1); },
         "Transaction date cannot be after ending date of financial year."},
        {"SerialNotNumeric", [](BillEntry& e, PurchaseFixture&) { e.serialText = ""; },
         "Serial number must be a numeric figure."},
        {"NoVendorInvoice", [](BillEntry& e, PurchaseFixture&) { e.vendorInvNo = "  "; },
         "Select correct vendor invoice number."},
        {"NoExpenseAccount", [](BillEntry& e, PurchaseFixture&) { e.expenseName.clear(); },
         "Select a correct expense account."},
        {"ExpenseNotPurchaseClass", [](BillEntry& e, PurchaseFixture&) { e.expenseCode = "40001001"; e.expenseName = "Sales"; },
         purchases::text::kNotPurchaseAccount},
        {"NoVendor", [](BillEntry& e, PurchaseFixture&) { e.vendorName.clear(); },
         "Select a correct vendor. You may select Account Code '21001001' for a Retail / Cash Purchase."},
        {"VendorNotVendorClass", [](BillEntry& e, PurchaseFixture&) { e.vendorCode = "12001005"; e.vendorName = "Gamma Traders"; },
         purchases::text::kNotVendor},
        {"CashVendorOnCredit", [](BillEntry& e, PurchaseFixture&) { e.vendorCode = "21001001"; e.vendorName = "Cash"; },
         "Select a correct vendor to give credit for balance amount. Credit cannot be given to a Retail / Cash "
         "Purchase Account."},
        {"NoLocation", [](BillEntry& e, PurchaseFixture&) { e.locationListed = false; },
         "Select a correct location of inventory."},
        {"WrongJob", [](BillEntry& e, PurchaseFixture&) { e.jobListed = false; },
         "Select a correct job or leave it blank if you do not want to save a job reference."},
        {"WrongEmployee", [](BillEntry& e, PurchaseFixture&) { e.employeeListed = false; },
         "Select a correct employee or leave it blank if you do not want to save an employee reference."},
        {"NegativeRate", [](BillEntry& e, PurchaseFixture&) { e.lines->setValue(1, "Rate", -1); },
         purchases::text::kNegativeLine + "2."},
        {"NetBelowZero", [](BillEntry& e, PurchaseFixture&) { e.carriage = Decimal::fromString("-1000"); },
         purchases::text::kNegativeNet},
        {"PaidBelowZero", [](BillEntry& e, PurchaseFixture&) { e.paid = Decimal::fromString("-1"); },
         purchases::text::kNegativePaid},
        {"PaidAboveNet", [](BillEntry& e, PurchaseFixture&) { e.paid = Decimal::fromString("122.01"); },
         "Amount paid cannot be greater then the total payable."},
        {"SameVendorInvoice", [](BillEntry& e, PurchaseFixture&) { e.vendorInvNo = "v-77"; },
         purchases::text::kSameVendorInvoice.arg("v-77")},
    };
    for (int i = 0; i < faults.size(); ++i) {
        documents::LineBatch lines = newLines();
        fillLine(lines, 0, {"A010001", "10", "10.5", "17"});
        fillLine(lines, 1, {"A010002", "0", "0", "0"});
        BillEntry e = entry(lines);
        e.serialText = "2";
        e.vendorInvNo = "V-90";
        e.date = inYear(5);
        // Faults are applied from the last to the first, so where two set the same member the
        // earlier one wins. With i = 0 the serial is first emptied and then set to 1, and the
        // duplicate is what gets reported.
        for (int j = faults.size() - 1; j >= i; --j) faults[j].apply(e, *this);
        const auto r = purchases::billChecks(conn, context(), e);
        ASSERT_TRUE(r.has_value()) << faults[i].name;
        EXPECT_EQ(r->text, faults[i].message) << faults[i].name;
        EXPECT_EQ(r->title, "Cannot Save");
        // Only the duplicate serial names a box to go back to; the other refusals leave the focus
        // empty.
        EXPECT_EQ(r->focus, i == 0 ? "DocNo" : "") << faults[i].name;
    }
    // The checks only read: after all those entries the bill from SetUp is still the only one.
    EXPECT_EQ(rows("Transactions", "TranType = 21"), 1);
}

TEST_F(PurchaseChecks, EdgesPassAndAStoredBillKeepsItsOwnSerial) {
    documents::LineBatch lines = documents::LineBatch::open(conn, documents::itemLineTable(), stored, 500);
    BillEntry e = entry(lines);
    e.adding = false;
    e.tranNo = stored;
    // The entry keeps serial 1, which is taken, but by this very bill. With storedSerial set to
    // the same number it must not be refused as a duplicate.
    e.storedSerial = 1;
    e.paid = Decimal::fromString("122");  // equal to the net total
    // Both the first and the last day of the financial year belong to it.
    for (const QDate& d : {session::loginState().FYStart, session::loginState().FYEnd}) {
        e.date = d;
        EXPECT_FALSE(purchases::billChecks(conn, context(), e).has_value()) << d.toString().toStdString();
    }
    e.date = inYear(5);
    // One hundredth above the net total is enough for a refusal, so 122 is the exact limit.
    e.paid = Decimal::fromString("122.01");
    EXPECT_TRUE(purchases::billChecks(conn, context(), e).has_value());
}

TEST_F(PurchaseChecks, ASettledBillKeepsItsKey) {
    // A payment of 30 against the bill, written as a settlement row.
    const qint64 payment = db::exec(conn, "INSERT INTO Transactions (DocNo, TranType, TranDate, FYID, CompanyID, "
                                          "UserAdded, UserEdited, Posted) VALUES (1, 48, ?, ?, 1, 1, 1, 1)",
                                    {inYear(6).toString(Qt::ISODate), session::loginState().FYID})
                               .lastInsertId()
                               .toLongLong();
    const auto open = documents::OpenInvoiceBalance(conn, {documents::AgingTable::AgingCr, {}, session::loginState().FYID, 1, kBeta});
    // Exactly one open invoice makes sure that open[0] is the bill from SetUp.
    ASSERT_EQ(open.size(), 1);
    documents::SettlementAmounts paid;
    paid.payment = paid.totPayment = Decimal::fromString("30");
    // This row ties the payment to the bill; from here on the bill counts as settled in part, 30
    // of the 100 open.
    documents::writeGridItems(conn, documents::AgingTable::AgingCr, payment, kBeta,
                              {documents::settlementItem(48, 1, inYear(6), open[0], paid)}, session::loginState().FYID, 1);

    documents::LineBatch lines = documents::LineBatch::open(conn, documents::itemLineTable(), stored, 500);
    BillEntry e = entry(lines);
    e.adding = false;
    e.tranNo = stored;
    e.storedSerial = 1;
    EXPECT_FALSE(purchases::billChecks(conn, context(), e).has_value());  // unchanged key
    // Each change touches one part of the key: serial, vendor's invoice number, date or vendor.
    // The new values are sound in themselves, so the settlement is the reason for the refusal.
    const QVector<std::function<void(BillEntry&)>> changes = {
        [](BillEntry& b) { b.serialText = "5"; },
        [](BillEntry& b) { b.vendorInvNo = "V-78"; },
        [this](BillEntry& b) { b.date = inYear(7); },
        [](BillEntry& b) { b.vendorCode = "21001006"; b.vendorName = "Delta Mills"; },
    };
    for (int i = 0; i < changes.size(); ++i) {
        // A fresh copy for each change keeps the earlier ones out, so every part is shown to be
        // fixed by itself.
        BillEntry changed = e;
        changes[i](changed);
        const auto r = purchases::billChecks(conn, context(), changed);
        ASSERT_TRUE(r.has_value()) << i;
        EXPECT_EQ(r->text, purchases::text::kSettledKey) << i;
    }
}

}  // namespace
