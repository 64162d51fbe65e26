#include "documents/PaymentFixture.h"

#include "documents/accounts/PaymentChecks.h"
#include "session/LoginState.h"

#include <functional>

using namespace documents;
using namespace documents::payments;
using db::Decimal;

namespace {

struct CheckCase {
    const char* name;
    std::function<void(PaymentCheckInput&, LineBatch&, PaymentFixture&)> change;
    QString message;  // empty: the save goes ahead
    int billRow = -1;
    QString focus = {};
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class PaymentChecks : public PaymentFixture, public ::testing::WithParamInterface<CheckCase> {
protected:
    void SetUp() override {
        PaymentFixture::SetUp();
        addBill(5, "A17", inYear(2), "1000");
        addBill(6, "B22", inYear(3), "800");
        addBill(7, "D3", inYear(4), "400", kOtherVendor);
        PaymentDocument stored = payment(kCashType, 1);
        stored.advance = Decimal(10);
        storedTranNo = store(stored).tranNo;
        petty = LineBatch::open(conn, LineTable{}, 0, kPettyRows);
    }

    PaymentCheckInput input() {
        const auto& s = session::loginState();
        PaymentCheckInput in;
        in.serialText = "2";
        in.date = inYear(20);
        in.fyid = s.FYID;
        in.companyId = s.CompanyID;
        in.fyStart = s.FYStart;
        in.fyEnd = s.FYEnd;
        in.vendorCode = "21001002";
        in.vendorName = "Bilal Traders";
        in.accountCode = "10001001";
        in.accountName = "Cash in Hand";
        in.bills = {settle("A17", "1000", "50")};
        in.petty = &petty;
        return in;
    }

public:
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
    const std::optional<PaymentRefusal> r = ValidatePayment(conn, in);
    if (c.message.isEmpty()) {
        EXPECT_FALSE(r) << r->refusal.text.toStdString();
        return;
    }
    ASSERT_TRUE(r);
    EXPECT_EQ(r->refusal.text, c.message);
    EXPECT_EQ(r->refusal.title, "Cannot Save");
    EXPECT_EQ(r->billRow, c.billRow);
    EXPECT_EQ(r->refusal.focus, c.focus);
}

using In = PaymentCheckInput;
using F = PaymentFixture;
void petty(In& in) { in.mode = PaymentMode::Petty; in.bills.clear(); }

INSTANTIATE_TEST_SUITE_P(
    Cases, PaymentChecks,
    ::testing::Values(
        CheckCase{"AValidVendorPayment", [](In&, LineBatch&, F&) {}, {}},
        CheckCase{"DuplicateSerial", [](In& in, LineBatch&, F&) { in.serialText = "1"; },
                  "This Serial No. already exists. Saving this would create duplicate values.", -1, "DocNo"},
        CheckCase{"EditingKeepsItsOwnSerial",
                  [](In& in, LineBatch&, F& f) {
                      in.tranNo = static_cast<PaymentChecks&>(f).storedTranNo;
                      in.storedSerial = 1;
                      in.serialText = "1";
                  },
                  {}},
        CheckCase{"DateBeforeTheYearComesBeforeAnEmptySerial",
                  [](In& in, LineBatch&, F&) {
                      in.date = in.fyStart.addDays(-1);
                      in.serialText = "";
                  },
                  "Transaction date cannot be before starting date of financial year."},
        CheckCase{"DateAfterTheYear", [](In& in, LineBatch&, F&) { in.date = in.fyEnd.addDays(1); },
                  "Transaction date cannot be after ending date of financial year."},
        CheckCase{"TheYearsLastDayIsAccepted", [](In& in, LineBatch&, F&) { in.date = in.fyEnd; }, {}},
        CheckCase{"EmptySerial", [](In& in, LineBatch&, F&) { in.serialText = ""; },
                  "Serial number must be a numeric figure."},
        CheckCase{"NoVendor",
                  [](In& in, LineBatch&, F&) {
                      in.vendorName = "";
                      in.accountName = "";
                  },
                  "Select a correct account to whom payment has been made."},
        CheckCase{"NoCashAccount", [](In& in, LineBatch&, F&) { in.accountName = ""; }, "Select correct cash account."},
        CheckCase{"NoBankAccount",
                  [](In& in, LineBatch&, F&) {
                      in.variant = &bankPayments();
                      in.accountName = "";
                  },
                  "Select correct bank account."},
        CheckCase{"VendorBoxHoldsAnExpenseAccount",
                  [](In& in, LineBatch&, F&) {
                      in.vendorCode = "60001005";
                      in.bills.clear();
                      in.advance = Decimal(5);
                  },
                  "Account 60001005 is not a vendor. Select a correct account to whom payment has been made."},
        CheckCase{"CashBoxHoldsABankAccount", [](In& in, LineBatch&, F&) { in.accountCode = "11001001"; },
                  "Account 11001001 is not a cash account. Select correct cash account."},
        CheckCase{"BankBoxHoldsTheCashAccount", [](In& in, LineBatch&, F&) { in.variant = &bankPayments(); },
                  "Account 10001001 is not a bank account. Select correct bank account."},
        CheckCase{"JobNotListed", [](In& in, LineBatch&, F&) { in.jobListed = false; },
                  "Select a correct job or leave it blank if you do not want to save a job reference."},
        CheckCase{"EmployeeNotListed", [](In& in, LineBatch&, F&) { in.employeeListed = false; },
                  "Select a correct employee or leave it blank if you do not want to save an employee reference."},
        CheckCase{"BillsOfAnotherVendorNameTheLastAndShowTheFirstRow",
                  [](In& in, LineBatch&, F& f) {
                      in.bills = {f.settle("D3", "100", "0", "0", F::kOtherVendor), f.settle("A17", "100"),
                                  f.settle("D3", "100", "0", "0", F::kOtherVendor)};
                  },
                  "Purchase Invoice No. D3 does not belong to Bilal Traders.", 0, "AgingGrid"},
        CheckCase{"ABillInTwoRows",
                  [](In& in, LineBatch&, F& f) { in.bills = {f.settle("A17", "100"), f.settle("B22", "5"), f.settle("a17", "100")}; },
                  "Purchase Invoice No. A17 stands in more than one row. Settle each bill in one row only.", 2,
                  "AgingGrid"},
        CheckCase{"ANegativeDiscount",
                  [](In& in, LineBatch&, F& f) { in.bills = {f.settle("B22", "100"), f.settle("A17", "500", "0", "-20")}; },
                  "The amounts of Purchase Invoice No. A17 cannot be negative: the deductions may not exceed the "
                  "total debited to the party.",
                  1, "AgingGrid"},
        CheckCase{"DeductionsAboveTheTotal", [](In& in, LineBatch&, F& f) { in.bills = {f.settle("A17", "100", "150")}; },
                  "The amounts of Purchase Invoice No. A17 cannot be negative: the deductions may not exceed the "
                  "total debited to the party.",
                  0, "AgingGrid"},
        CheckCase{"MoreThanTheOpenBalance", [](In& in, LineBatch&, F& f) { in.bills = {f.settle("A17", "1000.01")}; },
                  "Purchase Invoice No. A17 has an open balance of 1,000.00. A payment cannot settle more than that.",
                  0, "AgingGrid"},
        CheckCase{"NothingPaid",
                  [](In& in, LineBatch&, F&) { in.bills.clear(); },
                  "Transaction must have some value greater than 0."},
        CheckCase{"AnAdvanceAlone",
                  [](In& in, LineBatch&, F&) {
                      in.bills.clear();
                      in.advance = Decimal(1);
                  },
                  {}},
        CheckCase{"PettyWithoutVendorOrBills",
                  [](In& in, LineBatch& p, F& f) {
                      petty(in);
                      in.vendorName = "";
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
                      static_cast<PaymentChecks&>(f).pettyLine(0, F::kRent, 50.0);
                      static_cast<PaymentChecks&>(f).pettyLine(1, 60001001, QVariant());
                  },
                  "Give an amount for account 60001001, or remove its line.", -1, "Grid"},
        CheckCase{"PettyLineBelowZero",
                  [](In& in, LineBatch&, F& f) {
                      petty(in);
                      static_cast<PaymentChecks&>(f).pettyLine(0, F::kRent, 50.0);
                      static_cast<PaymentChecks&>(f).pettyLine(1, 60001001, -5.0);
                  },
                  "The amount for account 60001001 cannot be negative.", -1, "Grid"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
