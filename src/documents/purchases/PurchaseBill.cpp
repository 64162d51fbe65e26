#include "documents/purchases/PurchaseBill.h"

#include "db/Connection.h"
#include "documents/lists/AccountSource.h"
#include "session/LoginState.h"

namespace purchases {

using db::Decimal;
using documents::LedgerLine;

QVector<LedgerLine> purchaseLedgerLines(const documents::TradeFigures& f) {
    const documents::TradeTotals& t = f.totals;
    const QString named = f.party.name + QStringLiteral(" - ") + f.narration;
    const Decimal zero;
    QVector<LedgerLine> out;
    out.append({f.second.code, f.second.name, named, t.valueExclTax, std::nullopt});
    if (t.salesTax > zero)
        out.append({22001002, QStringLiteral("Sales Tax Payable"), named, t.salesTax, std::nullopt});
    if (t.exciseDuty > zero)
        out.append({22001003, QStringLiteral("Excise Duty Payable"), named, t.exciseDuty, std::nullopt});
    const QString carriage = QStringLiteral("Carriage & Freight Inwards");
    if (t.carriage > zero) out.append({50001004, carriage, named, t.carriage, std::nullopt});
    if (t.carriage < zero) out.append({50001004, carriage, named, std::nullopt, -t.carriage});
    if (t.received > zero && t.balance > zero) out.append({f.party.code, f.party.name, f.narration, t.received, std::nullopt});
    if (t.received > zero)
        out.append({10001001, QStringLiteral("Cash in Hand"),
                    f.party.name + QStringLiteral(" - Invoice No ") + QString::number(f.serial) + u'/' + f.reference,
                    std::nullopt, t.received});
    if (t.balance > zero) out.append({f.party.code, f.party.name, f.narration, std::nullopt, t.netTotal});
    return out;
}

std::optional<QString> purchaseOrderDate(const QSqlDatabase& db, const QString& serialText, int fyid, int companyId) {
    const std::optional<qint64> order = documents::typedCode(serialText);
    if (!order) return std::nullopt;
    const QVariant d = db::scalar(db,
                                  QStringLiteral("SELECT TranDate FROM Transactions WHERE TranType = ? AND DocNo = ? "
                                                 "AND FYID = ? AND CompanyID = ? AND Posted <> 0 AND Cancel = 0"),
                                  {kOrderType, *order, fyid, companyId});
    if (!d.isValid() || d.isNull()) return std::nullopt;
    return QDate::fromString(d.toString().left(10), Qt::ISODate).toString(QStringLiteral("dd-MM-yyyy"));
}

quint8 purchaseStockFlag(const QSqlDatabase& db, int companyId, quint8 fallback) {
    session::LoginState probe;
    const QVariant code =
        db::scalar(db, QStringLiteral("SELECT StockMovement FROM Companies WHERE CompanyID = ?"), {companyId});
    if (!session::applyStockMovement(probe, code)) return fallback;
    return probe.InvPB;
}

}  // namespace purchases
