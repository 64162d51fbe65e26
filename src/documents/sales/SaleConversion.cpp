/*
 * Turns a saved sales tax invoice into a delivery challan or an outwards gate pass. The refusal
 * check reads a mark on the invoice, D2 for a challan and Text10 for a gate pass, and the
 * conversion writes that same mark once the new document is saved. The two marks are separate, so
 * one invoice can yield one document of each kind. Check, numbering, saving and marking run under
 * one write guard that is committed at the end.
 */
#include "documents/sales/SaleConversion.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Recordset.h"
#include "documents/common/AmountToWords.h"
#include "documents/common/DocumentNumbering.h"
#include "documents/common/DocumentStore.h"
#include "documents/common/ItemLineGrid.h"
#include "documents/common/LineBatch.h"

namespace documents {

namespace {

// Line columns copied unchanged for both targets. StockOut and Serial are copied separately, while
// the location and job are stamped during saving, so a new line column reaches the converted
// document only if it is added here or there.
const QStringList kCopiedLineColumns = {
    QStringLiteral("ItemCode"),     QStringLiteral("ItemName"),     QStringLiteral("ProductSerials"),
    QStringLiteral("Packs"),        QStringLiteral("PackPcs"),      QStringLiteral("Unit"),
    QStringLiteral("Rate"),         QStringLiteral("GrossAmt"),     QStringLiteral("DiscRate"),
    QStringLiteral("DiscAmt"),      QStringLiteral("ItemValue"),    QStringLiteral("Tax1RateType"),
    QStringLiteral("Tax1Rate"),     QStringLiteral("Tax1Amt"),      QStringLiteral("Tax2RateType"),
    QStringLiteral("Tax2Rate"),     QStringLiteral("Tax2Amt"),      QStringLiteral("TotalInclTax")};

// Filters on type 31 as well as the number, so the TranNo of another kind of document throws just
// as a deleted invoice does. Callers can therefore read the row without testing for emptiness.
db::Recordset invoiceHeader(const QSqlDatabase& db, qint64 tranNo) {
    db::Recordset h = db::Recordset::open(db, QStringLiteral("SELECT * FROM Transactions WHERE TranNo = ? AND TranType = 31"),
                                          {tranNo});
    if (h.isEmpty()) throw db::DbError(QStringLiteral("The saved invoice is no longer there."));
    return h;
}

}  // namespace

// Returns the text to show when the conversion is refused, or nullopt when it may go ahead. A
// missing invoice throws instead. Marks are trimmed first, so a D2 holding only spaces does not
// block a challan.
std::optional<QString> saleConversionRefused(const QSqlDatabase& db, qint64 invoiceTranNo,
                                             SaleConversionTarget target) {
    const db::Recordset h = invoiceHeader(db, invoiceTranNo);
    if (target == SaleConversionTarget::DeliveryChallan) {
        if (!h.text(QStringLiteral("D2")).trimmed().isEmpty())
            return QStringLiteral("This sale invoice already names delivery challan No. %1. It cannot be converted "
                                  "into another one.")
                .arg(h.text(QStringLiteral("D2")));
    } else if (!h.text(QStringLiteral("Text10")).trimmed().isEmpty()) {
        return QStringLiteral("This sale invoice has already been converted (%1). It cannot be converted into another "
                              "outwards gate pass.")
            .arg(h.text(QStringLiteral("Text10")));
    }
    return std::nullopt;
}

// Returns the TranNo of the new document, not its serial. A refusal is thrown as a DbError
// carrying the same text that saleConversionRefused returns.
qint64 convertSaleInvoice(const QSqlDatabase& db, qint64 invoiceTranNo, SaleConversionTarget target,
                          const ConversionContext& c) {
    db::WriteGuard guard(db);
    // Checked inside the guard, together with the write that sets the mark, so an answer obtained
    // earlier is not relied on.
    if (const std::optional<QString> why = saleConversionRefused(db, invoiceTranNo, target)) throw db::DbError(*why);
    const db::Recordset inv = invoiceHeader(db, invoiceTranNo);
    const bool challan = target == SaleConversionTarget::DeliveryChallan;
    const int type = challan ? kDeliveryChallanType : kOutwardsGatePassType;
    // Numbered in the target type's own series for the given year and company, independently of
    // the invoice's serial.
    const qint64 serial = nextSerial(db, DocumentScope{type, false}, c.fyid, c.companyId);

    // The invoice's value excluding tax: the sum of its lines.
    const db::Decimal valueExclTax = db::Decimal::fromSqlSum(
        db::scalar(db, QStringLiteral("SELECT %1 FROM StockFlow WHERE TranNo = ?").arg(db::Decimal::exactSumSql(QStringLiteral("ItemValue"))),
                   {invoiceTranNo}));
    // A challan carries the invoice's full amount, a gate pass the value without tax. With lines
    // worth 600 and 400 and an invoice total of 1180, the challan gets TrAmount 1180 and the gate
    // pass 1000; Balance is 1000 for both.
    const db::Decimal amount = challan ? inv.decimal(QStringLiteral("TrAmount")) : valueExclTax;

    DocumentWrite w;
    CommonHeader common;
    common.serial = serial;
    common.date = c.now.date();
    common.description = inv.text(QStringLiteral("Desc"));
    common.tranType = type;
    common.empId = 0;
    common.jobId = inv.integer(QStringLiteral("JobIDFrom"));
    common.posted = true;
    // A cancelled invoice gives a cancelled document, although it is still stored as posted.
    common.cancelled = inv.boolean(QStringLiteral("Cancel"));
    common.fyid = c.fyid;
    common.companyId = c.companyId;
    common.userId = c.userId;
    common.now = c.now;
    setCommonColumns(w.header, common);
    HeaderValues& h = w.header;
    h.set(QStringLiteral("Nature"), inv.text(QStringLiteral("Nature")));
    h.set(QStringLiteral("D1"), inv.text(QStringLiteral("D1")));
    h.set(QStringLiteral("D1Date"), inv.text(QStringLiteral("D1Date")));
    // A new challan does not name another challan, so D2 stays empty. A gate pass keeps the
    // challan number and date the invoice already has.
    h.set(QStringLiteral("D2"), challan ? QString() : inv.text(QStringLiteral("D2")));
    h.set(QStringLiteral("D2Date"), challan ? QString() : inv.text(QStringLiteral("D2Date")));
    // Both party columns take the invoice's PartyCode2; its PartyCode is not carried over.
    h.set(QStringLiteral("PartyCode"), inv.value(QStringLiteral("PartyCode2")));
    h.set(QStringLiteral("PartyCode2"), inv.value(QStringLiteral("PartyCode2")));
    for (int i = 1; i <= 5; ++i) {
        const QString col = QStringLiteral("Text%1").arg(i);
        h.set(col, inv.text(col));
    }
    h.set(QStringLiteral("Text6"), c.now.time().toString(QStringLiteral("HH:mm:ss")));
    // Text7 to Text12 are emptied rather than copied. Text10 matters most, since on the invoice it
    // may hold the gate pass mark.
    for (int i = 7; i <= 12; ++i) h.set(QStringLiteral("Text%1").arg(i), QString());
    for (const char* col : {"Numeric1", "Numeric2", "Discount", "Tax1", "Tax2", "AdditionalTax", "Carriage", "Received"})
        h.set(QString::fromLatin1(col), 0);
    h.set(QStringLiteral("TrAmount"), amount.toVariant());
    h.set(QStringLiteral("Balance"), valueExclTax.toVariant());
    h.set(QStringLiteral("WordsAmt"), storedWords(amount));
    // Both location columns come from the invoice's LocationTo, the same value stamped on the
    // lines below.
    h.set(QStringLiteral("LocationFrom"), inv.value(QStringLiteral("LocationTo")));
    h.set(QStringLiteral("LocationTo"), inv.value(QStringLiteral("LocationTo")));
    h.set(QStringLiteral("InvLedger"), c.stockFlag);

    const LineTable table = itemLineTable();
    LineBatch source = LineBatch::open(db, table, invoiceTranNo, 0);
    // The new batch is opened for transaction 0 with as many rows as the source, so row r of one
    // matches row r of the other in the copy loop.
    LineBatch lines = LineBatch::open(db, table, 0, source.rowCount());
    for (int r = 0; r < source.rowCount(); ++r) {
        for (const QString& col : kCopiedLineColumns) lines.setValue(r, col, source.value(r, col));
        lines.setValue(r, QStringLiteral("StockOut"), source.value(r, QStringLiteral("StockOut")));
        lines.setValue(r, QStringLiteral("Serial"), source.value(r, QStringLiteral("Serial")));
    }
    const QVariant location = inv.value(QStringLiteral("LocationTo"));
    const QVariant job = inv.value(QStringLiteral("JobIDFrom"));
    // The write holds a pointer to the local batch, so lines must stay alive until SaveDocument
    // has returned. The stamping lambda captures its two values by copy.
    w.lines = &lines;
    w.stampLine = [location, job](LineBatch& b, int row, qint64) {
        b.setValue(row, QStringLiteral("LocationID"), location);
        b.setValue(row, QStringLiteral("JobID"), job);
    };
    w.mustBalance = false;
    const qint64 tranNo = SaveDocument(db, w);

    // Marks the invoice with the new serial so that a second conversion to the same target is
    // refused. For a gate pass numbered 57, Text10 becomes "O.G.P. No. 57", the text quoted in the
    // later refusal.
    if (challan)
        db::exec(db, QStringLiteral("UPDATE Transactions SET D2 = ?, D2Date = ? WHERE TranNo = ?"),
                 {QString::number(serial), c.now.date().toString(QStringLiteral("dd-MM-yyyy")), invoiceTranNo});
    else
        db::exec(db, QStringLiteral("UPDATE Transactions SET Text10 = ? WHERE TranNo = ?"),
                 {QStringLiteral("O.G.P. No. ") + QString::number(serial), invoiceTranNo});
    // Reached only after both the new document and the mark are written; an exception before this
    // point leaves the function without committing.
    guard.commit();
    return tranNo;
}

}  // namespace documents
