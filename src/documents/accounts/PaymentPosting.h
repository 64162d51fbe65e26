#pragma once
#include "db/Decimal.h"
#include "documents/common/DocumentStore.h"
#include "documents/common/LineBatch.h"
#include "documents/common/SettlementLedger.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

// Cash (29) and bank (28) payments: a vendor paid and settled bill by bill,
// or petty debit lines to any accounts, balanced by the cash or bank account.
namespace documents::payments {

constexpr int kCashType = 29;
constexpr int kBankType = 28;
constexpr int kVendorClass = 210;
constexpr int kSettlementRows = 50;
constexpr int kPettyRows = 200;

constexpr qint64 kWithholdingAccount = 22001001;
constexpr qint64 kFloodTaxAccount = 22001004;
constexpr qint64 kSalesTaxAccount = 22001002;
constexpr qint64 kDiscountAccount = 40001003;

inline const QString kVendorNature = QStringLiteral("Vendor Payment");
inline const QString kPettyNature = QStringLiteral("Petty Payment");

// Everything in which the cash and the bank payment windows differ.
struct PaymentVariant {
    int tranType = 0;
    QString windowName;
    QString caption;
    QString heading;
    QString accountLabel;   // the cash or bank box
    int accountClass = 0;   // what the cash or bank box offers
    bool cheque = false;    // the cheque number and date boxes
    int openRight = 0;
    int browseRight = 0;
    int postRight = 0;
    QString findWindow;
    QString paidCaption;       // the settlement grid's amount-paid column
    QString accountMissing;    // the save check of an empty account
    QString paymentKind;       // Text3
    QString summaryStart;      // the ledger narrations' summary
    QString vendorLineStart;   // the vendor line's narration
    bool creditPerPettyLine = false;  // cash: one credit per petty line; bank: one of the total
};
const PaymentVariant& cashPayments();
const PaymentVariant& bankPayments();
// The variant of type 29 or 28; throws DbError for another type.
const PaymentVariant& paymentVariant(int tranType);

enum class PaymentMode { Vendor, Petty };

// One row of the settlement grid: the bill it settles and what it takes off.
struct BillSettlement {
    qint64 serial = 0;  // the stored AgingCr row; 0 for a row entered since
    QString vendorInvNo;
    QDate billDate;
    qint64 billSerial = 0;  // the bill's own DocNo
    qint64 billParty = 0;   // the vendor the bill belongs to
    db::Decimal trAmountExTax;
    SettlementAmounts amounts;
};

// A row filled from one of the vendor's open bills: the whole open balance
// paid and debited, no deductions; the rates the row held stay.
BillSettlement settlementOf(const OpenInvoice& bill, const BillSettlement& before = {});

// The totals under the settlement grid.
struct SettlementTotals {
    db::Decimal paid;     // the advance + every row's amount paid
    db::Decimal whTax, floodTax, gsTax, advAdj, discount;
    db::Decimal toParty;  // the advance + every row's total debited to the vendor
};
SettlementTotals settlementTotals(const QVector<BillSettlement>& rows, const db::Decimal& advance);

// The debits of the petty lines in use (an empty amount adds nothing).
db::Decimal pettyTotal(const LineBatch& petty);

// The vendor's bill numbers in row order, each followed by ", ".
QString billList(const QVector<BillSettlement>& rows);
// "Cash Paid Rs.1530.00, WHT Rs.50.00, Disc. Rs.20.00": the amount paid and
// every deduction that is above 0.
QString paymentSummary(const PaymentVariant& variant, const SettlementTotals& totals);

// The ledger lines of a vendor payment, in their order: the vendor debited,
// the cash or bank account, withholding tax, flood tax, sales tax, advance
// adjusted and discount credited (a negative discount debited).
QVector<LedgerLine> vendorLedgerLines(const PaymentVariant& variant, qint64 vendor, const QString& vendorName,
                                      qint64 account, const QString& accountName, const QString& bills,
                                      const SettlementTotals& totals);

// One payment as its window holds it.
struct PaymentDocument {
    const PaymentVariant* variant = &cashPayments();
    PaymentMode mode = PaymentMode::Vendor;
    qint64 tranNo = 0;      // 0 adds a new payment
    CommonHeader common;    // its tranType is the variant's
    qint64 vendor = 0;
    QString vendorName;
    qint64 account = 0;     // the cash or bank account
    QString accountName;
    QString chequeNo;
    QString chequeDate;     // free text, as typed
    db::Decimal advance;
    QVector<BillSettlement> bills;  // the rows holding a bill, in grid order
    LineBatch* petty = nullptr;     // the petty lines (SubTransactions; Debit)
};

struct SavedPayment {
    qint64 tranNo = 0;
    QVector<qint64> billSerials;  // the stored AgingCr rows, in the order of the bills
};

// Writes the payment in one transaction: the header, then by mode the
// settlement rows (kept rows updated in place) and the computed ledger
// lines, or the petty lines and their cash or bank credits while the
// settlement rows go. Nothing is written when a step fails: the petty batch
// is pending again and DbError is thrown.
SavedPayment WritePayment(const QSqlDatabase& db, PaymentDocument& doc);

// The vendor's bills with a balance still open, by date and bill number:
// one line per bill, counting posted, uncancelled documents only.
QVector<OpenInvoice> pendingBills(const QSqlDatabase& db, int fyid, int companyId, qint64 vendor);

// The first bill (the earliest) whose vendor number is the typed text,
// compared as a plain value without regard to letter case.
std::optional<OpenInvoice> findOpenBill(const QVector<OpenInvoice>& open, const QString& typed);

}  // namespace documents::payments
