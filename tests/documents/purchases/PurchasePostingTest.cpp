/*
 * Stores purchase bills through the fixture and reads back what landed in the header, stock,
 * ledger and open-item tables. A test fills a line batch, wraps it in a bill entry, calls store()
 * and uses the returned transaction number as the key for reading the rows back. Expected ledgers
 * are held as text in serial order, so one comparison covers account, side, amount, narration and
 * sequence. The parameterised suite reuses the same helpers and varies only vendor, carriage and
 * payment.
 */
#include "documents/purchases/PurchaseFixture.h"

#include "db/Connection.h"
#include "db/Decimal.h"
#include "documents/common/SettlementLedger.h"
#include "session/LoginState.h"

#include <QSqlQuery>

using db::Decimal;
using purchases::BillEntry;

namespace {

class PurchasePosting : public PurchaseFixture {
protected:
    // Each ledger line as "code name Dr|Cr amount | narration".
    QStringList ledger(qint64 tranNo) {
        QStringList out;
        QSqlQuery q = db::exec(conn, "SELECT AccCode, AccName, Debit, Credit, \"Desc\" FROM SubTransactions "
                                     "WHERE TranNo = ? ORDER BY Serial", {tranNo});
        while (q.next()) {
            // The side is told by NULL and not by the amount: a debit of 0 is not NULL and still
            // reads as Dr, which the bill of zero further down relies on.
            const bool debit = !q.value(2).isNull();
            out << QString("%1 %2 %3 %4 | %5")
                       .arg(q.value(0).toString(), q.value(1).toString(), debit ? "Dr" : "Cr",
                            Decimal::fromVariant(q.value(debit ? 2 : 3)).toString(2), q.value(4).toString());
        }
        return out;
    }
    // A column name cannot be bound as a parameter, so it is set into the SQL text, quoted because
    // Desc is a reserved word. NULL and empty text both come back as an empty string.
    QString header(qint64 tranNo, const QString& column) {
        return value(QString("SELECT \"%1\" FROM Transactions WHERE TranNo = ?").arg(column), {tranNo}).toString();
    }
    Decimal amount(const QString& sql, const QVariantList& binds) { return Decimal::fromVariant(value(sql, binds)); }
};

// The narration both filled lines must produce. The figure after S.Tax joins the two taxes of a
// line: for the second, 85 + 2 = 87 and 500 + 87 = 587. The trailing space is part of the stored
// text.
const QString kGroups = "(Bolt - 10Pcs @Rs.10.5 =Rs.105 +S.Tax Rs.17 =Rs.122) "
                        "(Nut - 2.5Kg @Rs.200 =Rs.500 +S.Tax Rs.87 =Rs.587) ";

// The figures: goods 10 x 10.5 + 2.5 x 200 = 605, sales tax 17 + 85 = 102, excise 2 and carriage
// -9 make a bill of 700, and 300 paid leaves 400 open.
TEST_F(PurchasePosting, NegativeCarriageAndPartPaymentReachAllFourTablesInTheLedgerOrder) {
    documents::LineBatch lines = newLines();
    fillLine(lines, 0, {"A010001", "10", "10.5", "17"});
    fillLine(lines, 2, {"A010002", "2.5", "200", "85", "2"});  // a blank row between
    BillEntry e = entry(lines);
    e.carriage = Decimal::fromString("-9");
    e.paid = Decimal::fromString("300");
    e.orderNo = "4";
    e.orderDate = "02-07";
    const qint64 t = store(e);
    ASSERT_GT(t, 0);

    EXPECT_EQ(header(t, "DocNo"), "1");
    EXPECT_EQ(header(t, "TranType"), "21");
    EXPECT_EQ(header(t, "D1"), "V-77");
    EXPECT_EQ(header(t, "D2"), "4");
    EXPECT_EQ(header(t, "PartyCode"), "50001002");
    EXPECT_EQ(header(t, "PartyCode2"), "21001005");
    EXPECT_EQ(header(t, "Text1"), "Beta Supplies");
    EXPECT_EQ(header(t, "Nature"), "30 days");
    for (auto [column, expected] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Tax1", "102"}, {"Tax2", "2"}, {"Carriage", "-9"}, {"TrAmount", "700"}, {"Received", "300"},
             {"Balance", "400"}, {"Discount", "0"}, {"AdditionalTax", "0"}})
        EXPECT_EQ(amount(QString("SELECT \"%1\" FROM Transactions WHERE TranNo = ?").arg(column), {t}),
                  Decimal::fromString(expected))
            << column;
    EXPECT_EQ(header(t, "WordsAmt"), "seven hundred and 00/100 only.");
    EXPECT_EQ(header(t, "InvLedger"), QString::number(session::loginState().InvPB));

    QSqlQuery s = db::exec(conn, "SELECT Serial, ItemCode, StockIn, StockOut, LocationID, Packs, PackPcs "
                                 "FROM StockFlow WHERE TranNo = ? ORDER BY Serial", {t});
    QStringList stock;
    while (s.next())
        stock << QString("%1 %2 %3 %4 %5 %6 %7")
                     .arg(s.value(0).toString(), s.value(1).toString(), Decimal::fromVariant(s.value(2)).toString(),
                          s.value(3).isNull() ? "-" : "set", s.value(4).toString(), s.value(5).toString(),
                          s.value(6).toString());
    const QString loc = QString::number(session::loginState().SLocation);
    // The blank row leaves no gap in the numbering: the batch's row 2 is stored as Serial 2. The
    // "-" stands for a StockOut that is NULL, so a stored 0 would fail here.
    EXPECT_EQ(stock, (QStringList{"1 A010001 10 - " + loc + " 1 1", "2 A010002 2.5 - " + loc + " 1 1"}));

    // Carriage below zero changes sides and is credited as 9. Because the bill is only partly
    // paid, the vendor is credited with the whole 700 and debited with the 300 that cash pays out.
    // Debits 605 + 102 + 2 + 300 and credits 9 + 300 + 700 both come to 1009.
    EXPECT_EQ(ledger(t), (QStringList{
                             "50001002 Purchases Dr 605.00 | Beta Supplies - " + kGroups,
                             "22001002 Sales Tax Payable Dr 102.00 | Beta Supplies - " + kGroups,
                             "22001003 Excise Duty Payable Dr 2.00 | Beta Supplies - " + kGroups,
                             "50001004 Carriage & Freight Inwards Cr 9.00 | Beta Supplies - " + kGroups,
                             "21001005 Beta Supplies Dr 300.00 | " + kGroups,
                             "10001001 Cash in Hand Cr 300.00 | Beta Supplies - Invoice No 1/V-77",
                             "21001005 Beta Supplies Cr 700.00 | " + kGroups,
                         }));
    const documents::LedgerSums sums = documents::ledgerSums(conn, t);
    EXPECT_EQ(sums.debit, sums.credit);

    QSqlQuery a = db::exec(conn, "SELECT DocNo, DocNo2, VendorInvNo, TranDate, PartyCode, TranType, TrAmount, "
                                 "TrAmountExTax, Payment, TotPayment FROM AgingCr WHERE TranNo = ?", {t});
    ASSERT_TRUE(a.next());
    EXPECT_EQ(a.value(0).toInt(), 1);
    EXPECT_EQ(a.value(1).toInt(), 1);
    EXPECT_EQ(a.value(2).toString(), "V-77");
    EXPECT_EQ(a.value(3).toString(), inYear(5).toString(Qt::ISODate));
    EXPECT_EQ(a.value(4).toLongLong(), kBeta);
    EXPECT_EQ(a.value(5).toInt(), 21);
    EXPECT_EQ(Decimal::fromVariant(a.value(6)), Decimal::fromString("700"));
    // This column carries the same 102 as Tax1 on the header, the sales tax without the excise.
    EXPECT_EQ(Decimal::fromVariant(a.value(7)), Decimal::fromString("102"));
    EXPECT_EQ(Decimal::fromVariant(a.value(8)), Decimal::fromString("300"));
    EXPECT_EQ(Decimal::fromVariant(a.value(9)), Decimal::fromString("300"));
    EXPECT_FALSE(a.next());
    // The balance is looked up by serial, vendor invoice number, date and vendor, not by TranNo,
    // and must give 700 - 300 = 400.
    EXPECT_EQ(documents::invoiceBalance(conn, documents::AgingTable::AgingCr,
                                        {1, "V-77", inYear(5), kBeta}, session::loginState().FYID, 1),
              Decimal::fromString("400"));
}

// Which ledger lines a bill gets, by what was paid and the carriage.
struct LedgerCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // or underscores.
    const char* name;
    const char* vendor;
    const char* carriage;
    const char* paid;
    QStringList codes;  // code and side of each line, in order
};

class PurchaseLedgerLines : public PurchasePosting, public ::testing::WithParamInterface<LedgerCase> {};

// The single line is worth 105 + 17 tax = 122 in each case, before carriage is added.
TEST_P(PurchaseLedgerLines, FollowThePaymentAndCarriage) {
    const LedgerCase& c = GetParam();
    documents::LineBatch lines = newLines();
    fillLine(lines, 0, {"A010001", "10", "10.5", "17"});
    BillEntry e = entry(lines);
    e.vendorCode = c.vendor;
    e.vendorName = value("SELECT AccName FROM AccLevel3 WHERE AccCode = ?", {QString(c.vendor)}).toString();
    e.carriage = Decimal::fromString(c.carriage);
    e.paid = Decimal::fromString(c.paid);
    const qint64 t = store(e);
    ASSERT_GT(t, 0);
    QStringList codes;
    // Cuts a ledger line down to its code and side, so that the cases need not repeat amounts and
    // narrations.
    for (const QString& l : ledger(t)) codes << l.section(' ', 0, 0) + (l.contains(" Dr ") ? " Dr" : " Cr");
    EXPECT_EQ(codes, c.codes);
    // The cash vendor's bill also stands as a settled open item.
    EXPECT_EQ(rows("AgingCr", "TranNo = ?", {t}), 1);
    EXPECT_EQ(amount("SELECT TotPayment FROM AgingCr WHERE TranNo = ?", {t}), Decimal::fromString(c.paid));
}

// Unpaid, the vendor alone is credited. Paid in full, 105 + 17 + 50 = 172 goes straight to cash
// and the vendor gets no ledger line. The cash vendor's 122 is posted in the same way.
INSTANTIATE_TEST_SUITE_P(
    Cases, PurchaseLedgerLines,
    ::testing::Values(
        LedgerCase{"OnCredit", "21001005", "0", "0", {"50001002 Dr", "22001002 Dr", "21001005 Cr"}},
        LedgerCase{"PaidInFull", "21001005", "50", "172", {"50001002 Dr", "22001002 Dr", "50001004 Dr", "10001001 Cr"}},
        LedgerCase{"CashVendor", "21001001", "0", "122", {"50001002 Dr", "22001002 Dr", "10001001 Cr"}}),
    [](const ::testing::TestParamInfo<LedgerCase>& i) { return std::string(i.param.name); });

TEST_F(PurchasePosting, ABillOfZeroWritesOneDebitOfZeroAndACancelledOneNoOpenItem) {
    documents::LineBatch lines = newLines();
    BillEntry e = entry(lines);
    const qint64 t = store(e);
    ASSERT_GT(t, 0);
    // With no lines filled the item part of the narration is empty, and no credit of zero is
    // written beside the debit.
    EXPECT_EQ(ledger(t), QStringList{"50001002 Purchases Dr 0.00 | Beta Supplies - "});

    documents::LineBatch more = newLines();
    fillLine(more, 0, {"A010001", "1", "5", "0"});
    BillEntry c = entry(more);
    // Serial and invoice number differ from the first bill's, so the second cannot pass for a
    // duplicate of it.
    c.serialText = "2";
    c.vendorInvNo = "V-78";
    c.cancelled = true;
    const qint64 u = store(c);
    EXPECT_EQ(rows("AgingCr", "TranNo = ?", {u}), 0);
    // Cancelling keeps the postings: purchases and vendor for the 5, no tax line as the tax is 0,
    // and the stock row. Only the open item is left out.
    EXPECT_EQ(rows("SubTransactions", "TranNo = ?", {u}), 2);
    EXPECT_EQ(rows("StockFlow", "TranNo = ?", {u}), 1);
}

TEST_F(PurchasePosting, AnEditStoresTheStockFlagOfTheSettingAsItStandsThenAndRenumbersLines) {
    db::exec(conn, "UPDATE Companies SET StockMovement = 23 WHERE CompanyID = 1");  // bills move stock
    documents::LineBatch lines = newLines();
    fillLine(lines, 0, {"A010001", "1", "5", "0"});
    fillLine(lines, 1, {"A010002", "1", "5", "0"});
    BillEntry e = entry(lines);
    const qint64 t = store(e);
    EXPECT_EQ(header(t, "InvLedger"), "0");

    db::exec(conn, "UPDATE Companies SET StockMovement = 13 WHERE CompanyID = 1");  // gate passes move it
    // The edit works on the stored rows of the same transaction. Clearing the item code of row 0
    // is what drops that line on saving.
    documents::LineBatch stored = documents::LineBatch::open(conn, documents::itemLineTable(), t, purchases::kLineCapacity);
    stored.setValue(0, "ItemCode", QVariant());  // the first line's item cleared
    BillEntry edit = entry(stored);
    edit.adding = false;
    edit.tranNo = t;
    edit.storedSerial = 1;
    store(edit);
    // The flag follows the setting at the time of the edit and is not kept from the first save.
    // The line that is left moves up from Serial 2 to 1.
    EXPECT_EQ(header(t, "InvLedger"), "1");
    EXPECT_EQ(value("SELECT ItemCode || ':' || Serial FROM StockFlow WHERE TranNo = ?", {t}).toString(), "A010002:1");
    EXPECT_EQ(rows("StockFlow", "TranNo = ?", {t}), 1);
}

}  // namespace
