#include "documents/purchases/PurchaseBill.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "documents/common/AmountToWords.h"
#include "documents/common/CloneTotals.h"
#include "documents/common/ItemLineGrid.h"
#include "session/LoginState.h"

#include <QSqlQuery>

#include <memory>

namespace purchases {

using db::Decimal;
using documents::LedgerLine;
using documents::LineBatch;
using documents::Refusal;

namespace {

Decimal lineValue(const LineBatch& lines, int row, const QString& column) {
    return Decimal::fromVariant(lines.value(row, column));
}

qint64 codeOf(const QString& text) {
    bool ok = false;
    const qint64 code = text.trimmed().toLongLong(&ok);
    return ok ? code : 0;
}

std::optional<int> accountClass(const QSqlDatabase& db, qint64 code) {
    const QVariant v = db::scalar(db, QStringLiteral("SELECT Level1ID FROM AccLevel3 WHERE AccCode = ?"), {code});
    if (!v.isValid() || v.isNull()) return std::nullopt;
    return v.toInt();
}

// Another bill of the vendor (or an opening bill) already stands under the key.
bool keyTakenElsewhere(const QSqlDatabase& db, const BillContext& ctx, const BillEntry& e) {
    const QString date = e.date.toString(Qt::ISODate);
    const qint64 vendor = codeOf(e.vendorCode);
    const QVariant open = db::scalar(
        db,
        QStringLiteral("SELECT 1 FROM AgingCr WHERE VendorInvNo = ? COLLATE NOCASE AND TranDate = ? "
                       "AND PartyCode = ? AND FYID = ? AND CompanyID = ? AND TranType IN (11, 21, 22) "
                       "AND TranNo <> ? LIMIT 1"),
        {e.vendorInvNo.trimmed(), date, vendor, ctx.fyid, ctx.companyId, e.tranNo});
    if (open.isValid()) return true;
    // Cancelled bills write no open item but may be restored later.
    const QVariant bill = db::scalar(
        db,
        QStringLiteral("SELECT 1 FROM Transactions WHERE TranType = ? AND TRIM(D1) = ? COLLATE NOCASE "
                       "AND substr(TranDate, 1, 10) = ? AND PartyCode2 = ? AND FYID = ? AND CompanyID = ? "
                       "AND TranNo <> ? LIMIT 1"),
        {kType, e.vendorInvNo.trimmed(), date, vendor, ctx.fyid, ctx.companyId, e.tranNo});
    return bill.isValid();
}

// Payments or returns point at the stored bill's key and the key is changing.
bool settledKeyChanged(const QSqlDatabase& db, const BillContext& ctx, const BillEntry& e) {
    if (e.adding || e.tranNo == 0) return false;
    QSqlQuery stored = db::exec(
        db, QStringLiteral("SELECT DocNo, D1, substr(TranDate, 1, 10), PartyCode2 FROM Transactions WHERE TranNo = ?"),
        {e.tranNo});
    if (!stored.next()) return false;
    const qint64 docNo = stored.value(0).toLongLong();
    const QString invNo = stored.value(1).toString().trimmed();
    const QString date = stored.value(2).toString();
    const qint64 vendor = stored.value(3).toLongLong();
    const bool same = codeOf(e.serialText) == docNo &&
                      e.vendorInvNo.trimmed().compare(invNo, Qt::CaseInsensitive) == 0 &&
                      e.date.toString(Qt::ISODate) == date && codeOf(e.vendorCode) == vendor;
    if (same) return false;
    const QVariant pointed = db::scalar(
        db,
        QStringLiteral("SELECT 1 FROM AgingCr WHERE VendorInvNo = ? COLLATE NOCASE AND TranDate = ? "
                       "AND PartyCode = ? AND FYID = ? AND CompanyID = ? AND TranNo <> ? LIMIT 1"),
        {invNo, date, vendor, ctx.fyid, ctx.companyId, e.tranNo});
    return pointed.isValid();
}

QString money(const Decimal& d) { return d.toString(); }

}  // namespace

BillTotals billTotals(const LineBatch& lines, const Decimal& carriage, const Decimal& paid) {
    BillTotals t;
    for (int r = 0; r < lines.rowCount(); ++r) {
        if (!lines.inUse(r)) continue;
        t.valueExclTax += lineValue(lines, r, QStringLiteral("ItemValue"));
        t.salesTax += lineValue(lines, r, QStringLiteral("Tax1Amt"));
        t.excise += lineValue(lines, r, QStringLiteral("Tax2Amt"));
        t.valueInclTax += lineValue(lines, r, QStringLiteral("TotalInclTax"));
    }
    t.valueExclTax = documents::shownTotal(t.valueExclTax);
    t.salesTax = documents::shownTotal(t.salesTax);
    t.excise = documents::shownTotal(t.excise);
    t.valueInclTax = documents::shownTotal(t.valueInclTax);
    t.carriage = documents::shownTotal(carriage);
    t.paid = documents::shownTotal(paid);
    t.netTotal = t.valueInclTax + t.carriage;
    t.balance = t.netTotal - t.paid;
    return t;
}

std::optional<Refusal> billChecks(const QSqlDatabase& db, const BillContext& ctx, const BillEntry& e) {
    documents::CommonCheckInput common;
    common.scope = {kType, false};
    common.fyid = ctx.fyid;
    common.companyId = ctx.companyId;
    common.fyStart = ctx.fyStart;
    common.fyEnd = ctx.fyEnd;
    common.adding = e.adding;
    common.storedSerial = e.storedSerial;
    common.serialText = e.serialText;
    common.date = e.date;
    if (auto r = documents::commonChecks(db, common)) return r;

    if (e.vendorInvNo.trimmed().isEmpty()) return Refusal(text::kNoVendorInvoice);
    if (e.expenseName.trimmed().isEmpty()) return Refusal(text::kNoExpenseAccount);
    if (accountClass(db, codeOf(e.expenseCode)) != kPurchaseClass) return Refusal(text::kNotPurchaseAccount);
    if (e.vendorName.trimmed().isEmpty()) return Refusal(text::kNoVendor);
    if (accountClass(db, codeOf(e.vendorCode)) != kVendorClass) return Refusal(text::kNotVendor);

    const BillTotals t = e.lines ? billTotals(*e.lines, e.carriage, e.paid) : billTotals(LineBatch(), e.carriage, e.paid);
    if (codeOf(e.vendorCode) == kCashVendor && !t.balance.isZero()) return Refusal(text::kCashVendorBalance);
    if (!e.locationListed) return Refusal(text::kNoLocation);
    if (!e.jobListed) return Refusal(text::kWrongJob);
    if (!e.employeeListed) return Refusal(text::kWrongEmployee);

    if (e.lines) {
        int line = 0;
        for (int r = 0; r < e.lines->rowCount(); ++r) {
            if (!e.lines->inUse(r)) continue;
            ++line;
            for (const char* c : {"StockIn", "Rate", "DiscAmt", "ItemValue", "Tax1Amt", "Tax2Amt", "TotalInclTax"})
                if (lineValue(*e.lines, r, QLatin1String(c)) < Decimal())
                    return Refusal(text::kNegativeLine + QString::number(line) + u'.');
        }
    }
    if (t.netTotal < Decimal()) return Refusal(text::kNegativeNet);
    if (t.paid < Decimal()) return Refusal(text::kNegativePaid);
    if (t.paid > t.netTotal) return Refusal(text::kPaidAboveNet);

    if (keyTakenElsewhere(db, ctx, e)) return Refusal(text::kSameVendorInvoice.arg(e.vendorInvNo.trimmed()));
    if (settledKeyChanged(db, ctx, e)) return Refusal(text::kSettledKey);
    return std::nullopt;
}

QString itemsNarration(const LineBatch& lines, const QString& quantityField) {
    QString out;
    for (int r = 0; r < lines.rowCount(); ++r) {
        if (!lines.inUse(r)) continue;
        const Decimal taxes = lineValue(lines, r, QStringLiteral("Tax1Amt")) + lineValue(lines, r, QStringLiteral("Tax2Amt"));
        out += u'(' + lines.text(r, QStringLiteral("ItemName")) + QStringLiteral(" - ") +
               money(lineValue(lines, r, quantityField)) + lines.text(r, QStringLiteral("Unit")) +
               QStringLiteral(" @Rs.") + money(lineValue(lines, r, QStringLiteral("Rate"))) +
               QStringLiteral(" =Rs.") + money(lineValue(lines, r, QStringLiteral("ItemValue"))) +
               QStringLiteral(" +S.Tax Rs.") + money(taxes) + QStringLiteral(" =Rs.") +
               money(lineValue(lines, r, QStringLiteral("TotalInclTax"))) + QStringLiteral(") ");
    }
    return out;
}

QVector<LedgerLine> billLedgerLines(const BillEntry& e, const BillTotals& t) {
    const QString groups = e.lines ? itemsNarration(*e.lines) : QString();
    const QString narration = e.vendorName + QStringLiteral(" - ") + groups;
    const qint64 vendor = codeOf(e.vendorCode);
    const Decimal zero;
    QVector<LedgerLine> out;
    out.append({codeOf(e.expenseCode), e.expenseName, narration, t.valueExclTax, std::nullopt});
    if (t.salesTax > zero)
        out.append({kSalesTaxAccount, QStringLiteral("Sales Tax Payable"), narration, t.salesTax, std::nullopt});
    if (t.excise > zero)
        out.append({kExciseAccount, QStringLiteral("Excise Duty Payable"), narration, t.excise, std::nullopt});
    const QString carriageName = QStringLiteral("Carriage & Freight Inwards");
    if (t.carriage > zero) out.append({kCarriageAccount, carriageName, narration, t.carriage, std::nullopt});
    if (t.carriage < zero) out.append({kCarriageAccount, carriageName, narration, std::nullopt, -t.carriage});
    if (t.paid > zero && t.balance > zero) out.append({vendor, e.vendorName, groups, t.paid, std::nullopt});
    if (t.paid > zero)
        out.append({kCashAccount, QStringLiteral("Cash in Hand"),
                    e.vendorName + QStringLiteral(" - Invoice No ") + e.serialText.trimmed() + u'/' + e.vendorInvNo,
                    std::nullopt, t.paid});
    if (t.balance > zero) out.append({vendor, e.vendorName, groups, std::nullopt, t.netTotal});
    return out;
}

std::optional<documents::OpenItem> billOpenItem(const BillEntry& e, const BillTotals& t) {
    if (e.cancelled) return std::nullopt;
    return documents::invoiceItem(kType, codeOf(e.serialText), e.date, codeOf(e.vendorCode), t.netTotal,
                                  t.salesTax, t.paid, e.vendorInvNo.trimmed());
}

quint8 purchaseStockFlag(const QSqlDatabase& db, int companyId, quint8 fallback) {
    session::LoginState probe;
    const QVariant code =
        db::scalar(db, QStringLiteral("SELECT StockMovement FROM Companies WHERE CompanyID = ?"), {companyId});
    if (!session::applyStockMovement(probe, code)) return fallback;
    return probe.InvPB;
}

namespace {

QVariantMap openItemColumns(const documents::OpenItem& i) {
    auto date = [](const QDate& d) { return QVariant(d.toString(Qt::ISODate)); };
    return {{QStringLiteral("DocNo"), i.docNo},
            {QStringLiteral("DocNo2"), i.docNo2},
            {QStringLiteral("VendorInvNo"), i.vendorInvNo},
            {QStringLiteral("TranDate"), date(i.tranDate)},
            {QStringLiteral("TranDate2"), date(i.tranDate2)},
            {QStringLiteral("PartyCode"), i.partyCode},
            {QStringLiteral("TranType"), i.tranType},
            {QStringLiteral("TrAmount"), i.trAmount.toVariant()},
            {QStringLiteral("TrAmountExTax"), i.trAmountExTax.toVariant()},
            {QStringLiteral("Return"), i.returned.toVariant()},
            {QStringLiteral("Payment"), i.payment.toVariant()},
            {QStringLiteral("WHTaxRt"), i.whTaxRt.toVariant()},
            {QStringLiteral("WHTax"), i.whTax.toVariant()},
            {QStringLiteral("FloodTaxRt"), i.floodTaxRt.toVariant()},
            {QStringLiteral("FloodTax"), i.floodTax.toVariant()},
            {QStringLiteral("STRt"), i.stRt.toVariant()},
            {QStringLiteral("STax"), i.sTax.toVariant()},
            {QStringLiteral("AdvAdj"), i.advAdj.toVariant()},
            {QStringLiteral("Discount"), i.discount.toVariant()},
            {QStringLiteral("TotPayment"), i.totPayment.toVariant()}};
}

}  // namespace

documents::DocumentWrite billWrite(const QSqlDatabase& db, const BillContext& ctx, BillEntry& e) {
    if (!e.lines) throw db::DbError(QStringLiteral("The bill has no lines to save."));
    const BillTotals t = billTotals(*e.lines, e.carriage, e.paid);

    documents::DocumentWrite w;
    w.tranNo = e.adding ? 0 : e.tranNo;
    documents::CommonHeader c;
    c.serial = codeOf(e.serialText);
    c.date = e.date;
    c.description = e.remarks;
    c.tranType = kType;
    c.empId = e.empId;
    c.jobId = e.jobId;
    c.posted = e.posted;
    c.cancelled = e.cancelled;
    c.fyid = ctx.fyid;
    c.companyId = ctx.companyId;
    c.userId = ctx.userId;
    c.now = ctx.now;
    documents::setCommonColumns(w.header, c);
    auto set = [&](const char* column, const QVariant& v) { w.header.set(QLatin1String(column), v); };
    set("Nature", e.terms);
    set("D1", e.vendorInvNo);
    set("D1Date", e.vendorInvDate);
    set("D2", e.orderNo);
    set("D2Date", e.orderDate);
    set("PartyCode", codeOf(e.expenseCode));
    set("PartyCode2", codeOf(e.vendorCode));
    set("Text1", e.vendorName);
    set("Text2", e.vendorAddress);
    set("Text3", e.vendorTel);
    set("Text4", e.vendorGst);
    set("Text5", e.vendorNtn);
    set("Discount", 0);
    set("AdditionalTax", 0);
    set("Tax1", t.salesTax.toVariant());
    set("Tax2", t.excise.toVariant());
    set("Carriage", t.carriage.toVariant());
    set("TrAmount", t.netTotal.toVariant());
    set("Received", t.paid.toVariant());
    set("Balance", t.balance.toVariant());
    set("WordsAmt", documents::storedWords(t.netTotal));
    set("LocationFrom", e.locationId);
    set("LocationTo", e.locationId);

    // A stored line whose item was cleared goes with this save.
    for (int r = e.lines->rowCount() - 1; r >= 0; --r)
        if (!e.lines->inUse(r) && !e.lines->value(r, QStringLiteral("FlowId")).isNull()) e.lines->removeRow(r);
    w.lines = e.lines;
    const int location = e.locationId;
    const int job = e.jobId;
    auto serial = std::make_shared<int>(0);
    w.stampLine = [location, job, serial](LineBatch& b, int row, qint64) {
        // Numbered 1..n in grid order, blank rows between them dropped.
        b.setValue(row, QStringLiteral("Serial"), ++*serial);
        b.setValue(row, QStringLiteral("LocationID"), location);
        b.setValue(row, QStringLiteral("JobID"), job);
        b.setValue(row, QStringLiteral("Packs"), 1);
        b.setValue(row, QStringLiteral("PackPcs"), 1);
        b.setValue(row, QStringLiteral("StockOut"), QVariant());
    };
    w.ledgerLines = billLedgerLines(e, t);
    w.openItemTable = QStringLiteral("AgingCr");
    w.openItems = QVector<QVariantMap>{};
    if (const auto item = billOpenItem(e, t)) w.openItems->append(openItemColumns(*item));

    // The stock-movement setting as it stands now, so an edited bill takes a changed one.
    set("InvLedger", purchaseStockFlag(db, ctx.companyId, ctx.stockFlag));
    return w;
}

qint64 saveBill(const QSqlDatabase& db, const BillContext& ctx, BillEntry& e) {
    db::WriteGuard guard(db);
    documents::DocumentWrite w = billWrite(db, ctx, e);
    const qint64 tranNo = documents::SaveDocument(db, w);
    try {
        guard.commit();
    } catch (...) {
        e.lines->revertLastWrite();
        throw;
    }
    return tranNo;
}

}  // namespace purchases
