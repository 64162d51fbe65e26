#pragma once
#include "db/Decimal.h"
#include "documents/common/DocumentChecks.h"
#include "documents/common/DocumentStore.h"
#include "documents/common/SettlementLedger.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include <optional>

// The purchase bill with sales tax, apart from its window: the checks, the
// rows a save writes and the save itself in one transaction.
namespace purchases {

constexpr int kType = 21;
constexpr int kOpenRight = 56;
constexpr int kBrowseRight = 58;
constexpr int kPostRight = 161;
constexpr int kLineCapacity = 500;
constexpr int kVendorClass = 210;
constexpr int kPurchaseClass = 500;
constexpr qint64 kCashVendor = 21001001;
constexpr qint64 kDefaultPurchaseAccount = 50001002;
constexpr qint64 kSalesTaxAccount = 22001002;
constexpr qint64 kExciseAccount = 22001003;
constexpr qint64 kCarriageAccount = 50001004;
constexpr qint64 kCashAccount = 10001001;

namespace text {
inline const QString kNoVendorInvoice = QStringLiteral("Select correct vendor invoice number.");
inline const QString kNoExpenseAccount = QStringLiteral("Select a correct expense account.");
inline const QString kNoVendor = QStringLiteral(
    "Select a correct vendor. You may select Account Code '21001001' for a Retail / Cash Purchase.");
inline const QString kCashVendorBalance = QStringLiteral(
    "Select a correct vendor to give credit for balance amount. Credit cannot be given to a Retail / "
    "Cash Purchase Account.");
inline const QString kNoLocation = QStringLiteral("Select a correct location of inventory.");
inline const QString kWrongJob = QStringLiteral(
    "Select a correct job or leave it blank if you do not want to save a job reference.");
inline const QString kWrongEmployee = QStringLiteral(
    "Select a correct employee or leave it blank if you do not want to save an employee reference.");
inline const QString kPaidAboveNet = QStringLiteral("Amount paid cannot be greater then the total payable.");
inline const QString kNotPurchaseAccount = QStringLiteral(
    "The expense account must be a purchase or cost account (main type 500). Select a correct expense account.");
inline const QString kNotVendor = QStringLiteral(
    "The vendor must be a vendor account (main type 210). Select a correct vendor.");
inline const QString kNegativeNet = QStringLiteral(
    "The net total of a purchase bill cannot be below 0. Reduce the carriage and freight deducted.");
inline const QString kNegativePaid = QStringLiteral("Amount paid cannot be below 0.");
// Followed by the line number and ".".
inline const QString kNegativeLine = QStringLiteral(
    "Quantities, rates, discounts, values and tax amounts cannot be below 0. Correct line ");
inline const QString kSameVendorInvoice = QStringLiteral(
    "Vendor Invoice No. %1 of this date is already recorded for this vendor on another bill. Give the "
    "vendor's own invoice number of this bill.");
inline const QString kSettledKey = QStringLiteral(
    "This bill has been settled by a payment or a return, so its serial, vendor invoice number, date and "
    "vendor cannot be changed.");
}  // namespace text

// The bill's totals as the window shows them (two decimals); the bill has no
// additional tax or discount, so the net total is the value including tax
// plus carriage and freight.
struct BillTotals {
    db::Decimal valueExclTax;
    db::Decimal salesTax;
    db::Decimal excise;
    db::Decimal valueInclTax;
    db::Decimal carriage;
    db::Decimal netTotal;
    db::Decimal paid;
    db::Decimal balance;
};
BillTotals billTotals(const documents::LineBatch& lines, const db::Decimal& carriage,
                      const db::Decimal& paid);

// What the window holds when the bill is saved.
struct BillEntry {
    bool adding = true;
    qint64 tranNo = 0;        // the stored bill being edited
    qint64 storedSerial = 0;  // its stored DocNo
    QString serialText;
    QDate date;
    QString terms;
    QString remarks;
    QString vendorInvNo;
    QString vendorInvDate;
    QString orderNo;
    QString orderDate;
    QString expenseCode;
    QString expenseName;
    QString vendorCode;
    QString vendorName;
    QString vendorAddress;
    QString vendorTel;
    QString vendorGst;
    QString vendorNtn;
    bool locationListed = false;  // the location text names an entry
    int locationId = 0;
    bool jobListed = true;  // empty or an entry
    int jobId = 0;
    bool employeeListed = true;
    int empId = 0;
    bool posted = false;
    bool cancelled = false;
    db::Decimal carriage;
    db::Decimal paid;
    documents::LineBatch* lines = nullptr;
};

// Who saves, into which year and company.
struct BillContext {
    int fyid = 0;
    int companyId = 0;
    QDate fyStart;
    QDate fyEnd;
    int userId = 0;
    quint8 stockFlag = 0;  // InvPB when the company's setting cannot be read
    QDateTime now;         // invalid: the current time
};

// The checks in their order; the first refusal, or none.
std::optional<documents::Refusal> billChecks(const QSqlDatabase& db, const BillContext& ctx,
                                             const BillEntry& entry);

// One group per line in use: "(" name " - " quantity unit " @Rs." rate " =Rs."
// value " +S.Tax Rs." taxes " =Rs." value incl. tax ") ".
QString itemsNarration(const documents::LineBatch& lines, const QString& quantityField = QStringLiteral("StockIn"));

// The ledger lines of the bill in their order.
QVector<documents::LedgerLine> billLedgerLines(const BillEntry& entry, const BillTotals& totals);

// The bill's payable open item, keyed by the vendor's invoice number; none
// for a cancelled bill.
std::optional<documents::OpenItem> billOpenItem(const BillEntry& entry, const BillTotals& totals);

// The purchase bills' stock flag from the company's stock-movement setting
// (0: bills move stock); the fallback when the setting is not a valid one.
quint8 purchaseStockFlag(const QSqlDatabase& db, int companyId, quint8 fallback);

// Everything one save of the bill writes; the stock flag is read from the
// company's setting as it stands now.
documents::DocumentWrite billWrite(const QSqlDatabase& db, const BillContext& ctx, BillEntry& entry);

// Header, lines, ledger lines and open item, in one transaction; returns the
// TranNo. The stock flag is read from the setting as it stands at this save.
// Throws DbError; the database is then as it was.
qint64 saveBill(const QSqlDatabase& db, const BillContext& ctx, BillEntry& entry);

}  // namespace purchases
