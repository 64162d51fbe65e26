#pragma once
#include "documents/form/DocumentStore.h"
#include "documents/trade/TradePosting.h"

#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include <optional>

// The purchase bill with sales tax: its numbers, its refusals and how it posts.
namespace purchases {

constexpr int kType = 21;
constexpr int kOpenRight = 56;
constexpr int kBrowseRight = 58;
constexpr int kPostRight = 161;
constexpr int kLineCapacity = 500;
constexpr int kVendorClass = 210;
constexpr int kPurchaseClass = 500;
constexpr int kOrderType = 92;  // our purchase order, whose date D2 looks up
constexpr qint64 kCashVendor = 21001001;
constexpr qint64 kDefaultPurchaseAccount = 50001002;

namespace text {
inline const QString kNoVendorInvoice = QStringLiteral("Select correct vendor invoice number.");
inline const QString kNoExpenseAccount = QStringLiteral("Select a correct expense account.");
inline const QString kNoVendor = QStringLiteral(
    "Select a correct vendor. You may select Account Code '21001001' for a Retail / Cash Purchase.");
inline const QString kCashVendorBalance = QStringLiteral(
    "Select a correct vendor to give credit for balance amount. Credit cannot be given to a Retail / "
    "Cash Purchase Account.");
inline const QString kPaidAboveNet = QStringLiteral("Amount paid cannot be greater then the total payable.");
inline const QString kNotVendor = QStringLiteral(
    "The account in the vendor box is not a vendor. Select a vendor from the list.");
inline const QString kNotPurchaseAccount = QStringLiteral(
    "The account in the expense account box is not a purchase account. Select a purchase account from the list.");
}  // namespace text

// The bill's ledger lines in their order: the purchase account with the value
// excluding tax, sales tax and excise duty, carriage either way, the vendor
// debited with what was paid (while a balance is left), cash credited with it,
// and the vendor credited with the net total (while a balance is left).
QVector<documents::LedgerLine> purchaseLedgerLines(const documents::TradeFigures& f);

// The date of our posted, uncancelled purchase order of that serial in the
// year and company, as the date boxes show it (dd-MM-yyyy); nothing when the
// text is no serial or names no such order.
std::optional<QString> purchaseOrderDate(const QSqlDatabase& db, const QString& serialText, int fyid, int companyId);

// The purchase bills' stock flag from the company's stock-movement setting as
// it stands (0: bills move stock); the fallback when the setting is not valid.
quint8 purchaseStockFlag(const QSqlDatabase& db, int companyId, quint8 fallback);

}  // namespace purchases
