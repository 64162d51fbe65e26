/*
 * Feeds altered payments to the checks that run before a save and compares the refusal's text,
 * title, focus and bill row with what the case expects. input() builds a payment that passes, the
 * case's lambda changes it, and the test runs commonChecks first and settlementChecks only if that
 * refused nothing. Where a case carries two faults, the message that comes back shows which check
 * runs earlier. Petty lines are reached through a pointer to the fixture's own batch, so a case
 * can fill them after the input was built.
 */
#include "documents/PaymentFixture.h"

#include "documents/accounts/PaymentWindows.h"
#include "documents/form/DocumentChecks.h"
#include "session/LoginState.h"

#include <functional>

using namespace documents;
using db::Decimal;

namespace {

// What the window hands to its checks: the common ones, then its own.
struct PaymentCheckInput {
    // Cash is the default; bank cases replace the whole config, and the test takes the transaction
    // type from here afterwards.
    SettlementVoucherConfig config = cashPaymentConfig();
    CommonCheckInput common;
    SettlementVoucherInput own;
};

// One change to a valid payment and the outcome it must lead to. The lambda gets the fixture too,
// for its helpers such as settle().
struct CheckCase {
    const char* name;
    std::function<void(PaymentCheckInput&, LineBatch&, PaymentFixture&)> change;
    QString message;  // empty: the save goes ahead
    // Index into own.rows of the bill a refusal points at; -1 when the refusal is not about a bill
    // row.
    int billRow = -1;
    QString focus = {};
};

// GoogleTest finds this overload by its name and prints the case name in failure messages; without
// it the parameter would appear as raw bytes.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class PaymentChecks : public PaymentFixture, public ::testing::WithParamInterface<CheckCase> {
protected:
    // The base fixture goes first because the bills need its open connection. D3 belongs to the
    // other vendor, and the stored payment occupies serial 1 so that a duplicate can be provoked.
    // Its advance of 10 gives it a value without settling a bill, which leaves A17 and B22 wholly
    // open.
    void SetUp() override {
        PaymentFixture::SetUp();
        addBill(5, "A17", inYear(2), "1000");
        addBill(6, "B22", inYear(3), "800");
        addBill(7, "D3", inYear(4), "400", kOtherVendor);
        PaymentDoc stored = payment(kCashType, 1);
        stored.advance = Decimal(10);
        storedTranNo = store(stored).tranNo;
        petty = LineBatch::open(conn, LineTable{}, 0, kPettyRows);
    }

    // A payment that passes both groups of checks, so a refusal can only come from what the case
    // changed. Serial 2 is free because SetUp took 1, and the date lies inside the logged-in year.
    // The blank second row shows that empty grid rows are tolerated.
    PaymentCheckInput input() {
        const auto& s = session::loginState();
        PaymentCheckInput in;
        in.common.scope = {kCashType, false};
        in.common.serialText = "2";
        in.common.date = inYear(20);
        in.common.fyid = s.FYID;
        in.common.companyId = s.CompanyID;
        in.common.fyStart = s.FYStart;
        in.common.fyEnd = s.FYEnd;
        in.own.partyCode = kVendor;
        in.own.partyName = "Bilal Traders";
        in.own.moneyCode = kCash;
        in.own.moneyName = "Cash in Hand";
        in.own.rows = {settle("A17", "1000", "50"), SettlementRow()};
        // Not a copy: lines written by pettyLine() later are seen by the checks, and the fixture
        // must outlive the returned input.
        in.own.pettyLines = &petty;
        return in;
    }

public:
    // Public because the case lambdas stand outside the class. A null debit is a line with an
    // account but no amount.
    void pettyLine(int row, qint64 code, const QVariant& debit) {
        petty.setValue(row, "AccCode", code);
        petty.setValue(row, "AccName", "Account");
        petty.setValue(row, "Debit", debit);
    }
    qint64 storedTranNo = 0;
    LineBatch petty;
};

TEST_P(PaymentChecks, RefuseInTheirOrder) {
    const CheckCase& c = GetParam();
    PaymentCheckInput in = input();
    c.change(in, petty, *this);
    // Set after the change, since a case may have swapped the config to bank and the scope has to
    // carry the same transaction type.
    in.common.scope = {in.config.tranType, false};
    // Cases switch adding in one place only, on the window's own input; the common checks get the
    // same value here.
    in.common.adding = in.own.adding;
    // Stays -1 when commonChecks refuses, because settlementChecks, which reports the row, is then
    // not called.
    int row = -1;
    std::optional<Refusal> r = commonChecks(conn, in.common);
    if (!r) r = settlementChecks(conn, in.config, in.own, &row);
    if (c.message.isEmpty()) {
        EXPECT_FALSE(r) << r->text.toStdString();
        return;
    }
    // ASSERT rather than EXPECT: the lines below dereference the refusal and must not run without
    // one.
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text, c.message);
    EXPECT_EQ(r->title, "Cannot Save");
    EXPECT_EQ(row, c.billRow);
    EXPECT_EQ(r->focus, c.focus);
}

using In = PaymentCheckInput;
using F = PaymentFixture;
// Turns the input into a petty payment. The bills give way to one blank row, so the total can come
// only from the petty lines.
void petty(In& in) {
    in.own.petty = true;
    in.own.rows = {SettlementRow()};
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PaymentChecks,
    ::testing::Values(
        CheckCase{"AValidVendorPayment", [](In&, LineBatch&, F&) {}, {}},
        CheckCase{"DuplicateSerial", [](In& in, LineBatch&, F&) { in.common.serialText = "1"; },
                  "This Serial No. already exists. Saving this would create duplicate values.", -1, "DocNo"},
        CheckCase{"EditingKeepsItsOwnSerial",
                  [](In& in, LineBatch&, F&) {
                      in.own.adding = false;
                      // The typed serial equals the one this document was stored with, so it is no
                      // duplicate although serial 1 exists in the table.
                      in.common.storedSerial = 1;
                      in.common.serialText = "1";
                  },
                  {}},
        CheckCase{"DateBeforeTheYearComesBeforeAnEmptySerial",
                  [](In& in, LineBatch&, F&) {
                      // One day too early and an empty serial at once: the date message wins, so
                      // the date is checked before the serial.
                      in.common.date = in.common.fyStart.addDays(-1);
                      in.common.serialText = "";
                  },
                  "Transaction date cannot be before starting date of financial year."},
        CheckCase{"DateAfterTheYear", [](In& in, LineBatch&, F&) { in.common.date = in.common.fyEnd.addDays(1); },
                  "Transaction date cannot be after ending date of financial year."},
        CheckCase{"TheYearsLastDayIsAccepted", [](In& in, LineBatch&, F&) { in.common.date = in.common.fyEnd; }, {}},
        CheckCase{"EmptySerial", [](In& in, LineBatch&, F&) { in.common.serialText = ""; },
                  "Serial number must be a numeric figure."},
        CheckCase{"NoVendor",
                  [](In& in, LineBatch&, F&) {
                      // Both names are missing; the message about the party comes first.
                      in.own.partyName = "";
                      in.own.moneyName = "";
                  },
                  "Select a correct account to whom payment has been made."},
        CheckCase{"NoCashAccount", [](In& in, LineBatch&, F&) { in.own.moneyName = ""; },
                  "Select correct cash account."},
        CheckCase{"NoBankAccount",
                  [](In& in, LineBatch&, F&) {
                      in.config = bankPaymentConfig();
                      in.own.moneyName = "";
                  },
                  "Select correct bank account."},
        CheckCase{"VendorBoxHoldsAnExpenseAccount",
                  [](In& in, LineBatch&, F&) {
                      in.own.partyCode = F::kRent;
                      // The bills go, and the advance of 5 keeps the total above zero, so the
                      // account's kind is the only thing left to refuse.
                      in.own.rows = {SettlementRow()};
                      in.own.advance = Decimal(5);
                  },
                  "The account paid to is not a vendor. Select a vendor from the list."},
        CheckCase{"CashBoxHoldsABankAccount", [](In& in, LineBatch&, F&) { in.own.moneyCode = F::kBank; },
                  "The cash account is not a cash account. Select a cash account from the list."},
        CheckCase{"BankBoxHoldsTheCashAccount", [](In& in, LineBatch&, F&) { in.config = bankPaymentConfig(); },
                  "The bank account is not a bank. Select a bank account from the list."},
        CheckCase{"JobNotListed", [](In& in, LineBatch&, F&) { in.own.jobListed = false; },
                  "Select a correct job or leave it blank if you do not want to save a job reference."},
        CheckCase{"EmployeeNotListed", [](In& in, LineBatch&, F&) { in.own.empListed = false; },
                  "Select a correct employee or leave it blank if you do not want to save an employee reference."},
        CheckCase{"BillsOfAnotherVendorNameTheLastAndShowTheFirstRow",
                  [](In& in, LineBatch&, F& f) {
                      // D3 stands in rows 0 and 2, yet the answer is the wrong vendor and not the
                      // duplicate, so ownership is checked first. The row shown is 0, the first
                      // offending one.
                      in.own.rows = {f.settle("D3", "100", "0", "0", F::kOtherVendor), f.settle("A17", "100"),
                                     f.settle("D3", "100", "0", "0", F::kOtherVendor)};
                  },
                  "Purchase Invoice No. D3 does not belong to Bilal Traders.", 0, "AgingGrid"},
        CheckCase{"ABillInTwoRows",
                  [](In& in, LineBatch&, F& f) {
                      // Bill numbers are compared without regard to case: "a17" repeats "A17". The
                      // row reported is the repetition, index 2, while the message spells the
                      // number as A17.
                      in.own.rows = {f.settle("A17", "100"), f.settle("B22", "5"), f.settle("a17", "100")};
                  },
                  "Purchase Invoice No. A17 stands in more than one row; settle it in one row.", 2, "AgingGrid"},
        CheckCase{"DeductionsAboveTheWholePayment",
                  [](In& in, LineBatch&, F& f) { in.own.rows = {f.settle("A17", "100", "150")}; },
                  "Transaction must have some value greater than 0."},
        CheckCase{"NothingPaid", [](In& in, LineBatch&, F&) { in.own.rows = {SettlementRow()}; },
                  "Transaction must have some value greater than 0."},
        CheckCase{"AnAdvanceAlone",
                  [](In& in, LineBatch&, F&) {
                      // No bill is settled, but an advance of 1 is value enough for a vendor
                      // payment.
                      in.own.rows = {SettlementRow()};
                      in.own.advance = Decimal(1);
                  },
                  {}},
        CheckCase{"PettyWithoutVendorOrBills",
                  [](In& in, LineBatch&, F& f) {
                      petty(in);
                      in.own.partyName = "";
                      // The cast holds because the test passes *this, a PaymentChecks, as the
                      // fixture argument.
                      static_cast<PaymentChecks&>(f).pettyLine(0, F::kRent, 12.5);
                  },
                  {}},
        CheckCase{"PettyTotalOfZero", [](In& in, LineBatch&, F&) { petty(in); },
                  "Transaction must have some value greater than 0."},
        CheckCase{"PettyTotalBelowZero",
                  [](In& in, LineBatch&, F& f) {
                      petty(in);
                      static_cast<PaymentChecks&>(f).pettyLine(0, F::kRent, -12.5);
                  },
                  "Transaction must have some value greater than 0."},
        CheckCase{"PettyLineWithoutAmount",
                  [](In& in, LineBatch&, F& f) {
                      petty(in);
                      // The first line makes the total 50, so the total check would pass; the
                      // second line is refused for its own missing amount.
                      static_cast<PaymentChecks&>(f).pettyLine(0, F::kRent, 50.0);
                      static_cast<PaymentChecks&>(f).pettyLine(1, 60001001, QVariant());
                  },
                  "Give an amount for account 60001001 or remove its line."},
        CheckCase{"ANegativePettyLineWithinAPositiveTotal",
                  [](In& in, LineBatch&, F& f) {
                      petty(in);
                      static_cast<PaymentChecks&>(f).pettyLine(0, F::kRent, 50.0);
                      // 50 - 5 leaves 45. Only the total has to be positive, not each line.
                      static_cast<PaymentChecks&>(f).pettyLine(1, 60001001, -5.0);
                  },
                  {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
