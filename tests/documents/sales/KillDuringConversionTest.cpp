/*
 * Checks that killing a process in the middle of converting a quotation leaves no half-written
 * invoice behind. The child saves one quotation of 400 lines and then converts it in an endless
 * loop, reporting the serial before and after each conversion. The test hands killRepeatedly the
 * database path and a check that reads the database left by a kill. That check ties each invoice
 * to its stock lines, its open item, its balanced ledger entries and the note on the quotation, so
 * child and test must agree on kLines and on the types 91 and 31.
 */
#include "documents/sales/SaleInvoiceWindow.h"

#include "documents/KillHarness.h"

#include "db/Connection.h"
#include "documents/trade/DocumentConversion.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/trade/TradeLines.h"
#include "documents/sales/Quotations.h"
#include "session/LoginState.h"

#include <QSqlQuery>

namespace {
constexpr int kLines = 400;
}  // namespace

// The child: saves a quotation of many lines, then converts it into sales
// tax invoices one after another until it is killed.
int killtest::runConversionChild(const QString& path) {
    const ChildBook book = openChildBook(path);
    logInChild(book);
    const session::LoginState& s = session::loginState();
    const documents::TradeDocumentConfig config = documents::Quotations::config();
    documents::LineBatch lines = documents::LineBatch::open(book.db, documents::itemLineTable(), 0, kLines);
    const documents::LineRules rules;
    for (int r = 0; r < kLines; ++r) {
        lines.setValue(r, "ItemCode", "SERVICE");
        lines.setValue(r, "ItemName", "Fitting work");
        // Quantities cycle from 1 to 7 while the rate climbs by one, so row 8 holds 2 at 20.5.
        lines.setValue(r, "StockOut", 1 + r % 7);
        lines.setValue(r, "Rate", 12.5 + r);
        lines.setValue(r, "Tax1RateType", 1);
        lines.setValue(r, "Tax1Rate", 17);
        lines.setValue(r, "Tax2RateType", 1);
        lines.setValue(r, "Tax2Rate", 0);
        // The line's amounts derive from the quantity, rate and tax cells, so the row is
        // recalculated only after those are set.
        documents::RecalcLine(lines, r, rules);
    }
    documents::TradeValue v;
    v.header.serialText = QString::number(documents::nextSerial(book.db, {91, false}, s.FYID, s.CompanyID));
    v.header.date = book.firstDay;
    v.header.partyCode = 12001002;
    v.header.partyName = "Rafiq Traders";
    v.header.location = 0;
    // The value holds a pointer to the batch, not a copy, so the batch must outlive the save.
    v.lines = &lines;
    documents::TradeSaveContext ctx;
    ctx.fyid = s.FYID;
    ctx.companyId = s.CompanyID;
    ctx.userId = s.VeskUser;
    ctx.fyStart = s.FYStart;
    ctx.fyEnd = s.FYEnd;
    const qint64 quotation = documents::saveTradeDocument(book.db, config, v, ctx);
    const documents::ConversionRow& row = *documents::conversionRow(91, 31);
    for (;;) {
        // Read before the conversion, because afterwards the next free number has moved on.
        const int serial = nextSerial(book.db, 31);
        report("saving", serial);
        documents::convertDocument(book.db, row, quotation, documents::conversionContext(s));
        report("saved", serial);
    }
}

namespace {

class KillDuringConversion : public SaleInvoiceWindowTest {};

TEST_F(KillDuringConversion, LeavesEveryInvoiceAndItsNoteWholeOrNotAtAll) {
    const QString path = install->databasePath();
    const int interrupted =
        killtest::killRepeatedly(path, "conversion", {.maxPauseMs = 40}, 8, 2, [](const QSqlDatabase& after) {
            // The sums use the exact SQL that Decimal supplies and are read back with fromSqlSum,
            // so debit and credit are compared as decimals and not as rounded doubles.
            QSqlQuery v = db::exec(after, QString("SELECT T.TranNo, (SELECT COUNT(*) FROM StockFlow F WHERE F.TranNo = T.TranNo), "
                                                  "(SELECT COUNT(*) FROM AgingDr A WHERE A.TranNo = T.TranNo), "
                                                  "(SELECT %1 FROM SubTransactions S WHERE S.TranNo = T.TranNo), "
                                                  "(SELECT %2 FROM SubTransactions S WHERE S.TranNo = T.TranNo) "
                                                  "FROM Transactions T WHERE T.TranType = 31")
                                              .arg(db::Decimal::exactSumSql("S.Debit"), db::Decimal::exactSumSql("S.Credit")));
            while (v.next()) {
                const qint64 t = v.value(0).toLongLong();
                EXPECT_EQ(v.value(1).toInt(), kLines) << "invoice " << t;
                EXPECT_EQ(v.value(2).toInt(), 1) << "invoice " << t;
                EXPECT_EQ(db::Decimal::fromSqlSum(v.value(3)), db::Decimal::fromSqlSum(v.value(4))) << "invoice " << t;
            }
            // Each quotation's note names the last invoice written from it, which is stored.
            QSqlQuery q = db::exec(after, "SELECT Text11 FROM Transactions WHERE TranType = 91 AND Text11 <> ''");
            while (q.next()) {
                // Dropping the fixed prefix leaves the number: "Sales Tax Invoice No. 12" gives
                // 12.
                const QString serial = q.value(0).toString().mid(QString("Sales Tax Invoice No. ").size());
                EXPECT_EQ(db::scalar(after, "SELECT COUNT(*) FROM Transactions WHERE TranType = 31 AND DocNo = ?",
                                     {serial.toLongLong()}).toInt(), 1)
                    << q.value(0).toString().toStdString();
            }
        });
    if (HasFailure()) return;
    RecordProperty("interrupted", interrupted);
    // Without an interrupted conversion the checks above would have seen completed ones only.
    EXPECT_GE(interrupted, 1);
    EXPECT_GE(invoices(), 2);
}

}  // namespace
