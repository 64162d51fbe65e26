/*
 * Builds and runs the SQL behind the settlement and voucher reports and returns the results as
 * rows in memory. The loaders that take filters start from a fixed statement and append a
 * condition for a filter that is set, adding its bind in the same step, because placeholders are
 * matched by position. The two settlement loaders sum their amounts through one shared table of
 * columns, and a shared reader turns the sums into exact decimals and works out the balance. The
 * detail and voucher loaders return their query's columns as they come.
 */
#include "reports/SettlementReports.h"

#include "db/Connection.h"
#include "db/Decimal.h"

#include <QSqlQuery>

namespace reports {

namespace {

using documents::AgingTable;

// The amount columns the reports sum, with the names of their sums.
struct Amount {
    const char* column;
    const char* sum;
};
// The order matters: readSums takes the first entry as the amount and the last as what was taken
// off it, so TrAmount must stay first and TotPayment last. A new column goes between them and then
// reaches both the SQL and the result.
constexpr Amount kAmounts[] = {{"TrAmount", "TrAmounts"}, {"Payment", "Payments"}, {"Return", "Returns"},
                               {"WHTax", "WHTaxs"},       {"FloodTax", "FloodTaxs"}, {"STax", "STaxs"},
                               {"AdvAdj", "AdvAdjs"},     {"Discount", "Discounts"}, {"TotPayment", "TotPayments"}};

// The column name is quoted because Return is a reserved word in SQL. With the alias x the first
// piece sums TrAmount of x under the name TrAmounts.
QString sums(const QString& alias) {
    QStringList out;
    for (const Amount& a : kAmounts)
        out << db::Decimal::exactSumSql(QStringLiteral("%1.\"%2\"").arg(alias, QString::fromUtf8(a.column))) +
                   QStringLiteral(" AS ") + QString::fromUtf8(a.sum);
    return out.join(QStringLiteral(", "));
}

QString day(const QDate& d) { return d.toString(Qt::ISODate); }

// Whole days of the period on a stored date column.
void periodCondition(QString& sql, QVariantList& binds, const QString& column,
                     const std::optional<std::pair<QDate, QDate>>& period) {
    // The end is exclusive and one day later, so a time stored on the last day still counts: 1 to
    // 31 March asks for dates from 1 March up to, but not including, 1 April. Without a period
    // neither the text nor the binds change.
    if (!period) return;
    sql += QStringLiteral(" AND %1 >= ? AND %1 < ?").arg(column);
    binds << day(period->first) << day(period->second.addDays(1));
}

// Reads the fixed columns as they come and the nine exact sums (held as
// stored amounts are, four places), with the balance (amounts less what was
// taken off) after them.
platform::ReportRows readSums(QSqlQuery& q, QStringList columns, int fixed, const QString& balanceName) {
    // The names must follow the SELECT list: the fixed columns, then the sums in kAmounts order.
    // The balance is not in the query and comes last.
    for (const Amount& a : kAmounts) columns << QString::fromUtf8(a.sum);
    columns << balanceName;
    platform::ReportRows out(columns);
    constexpr int kSums = int(std::size(kAmounts));
    while (q.next()) {
        QVector<QVariant> row;
        row.reserve(fixed + kSums + 1);
        for (int i = 0; i < fixed; ++i) row << q.value(i);
        db::Decimal amount, taken;
        for (int i = 0; i < kSums; ++i) {
            const db::Decimal v = db::Decimal::fromSqlSum(q.value(fixed + i));
            if (i == 0) amount = v;
            if (i == kSums - 1) taken = v;
            row << v.toVariant();
        }
        // Amounts of 1000.00 with 250.00 taken off leave 750.00; the seven sums between them do
        // not enter into it.
        row << (amount - taken).toVariant();
        out.addRow(std::move(row));
    }
    return out;
}

}  // namespace

platform::ReportRows loadInvoiceSettlement(const QSqlDatabase& db, AgingTable table, int fyid, int companyId,
                                           const SettlementFilters& f) {
    const bool bills = table == AgingTable::AgingCr;
    const QString name = documents::agingTableName(table);
    QStringList types;
    for (int t : documents::invoiceRowTypes(table)) types << QString::number(t);
    // The inner query g totals the posted rows that share an invoice key, and the join puts those
    // totals on d, the invoice's own row. The type list limits d alone, so receipts and returns
    // count in the sums but get no line. One arg call fills all the places in a single pass, so a
    // percent sign inside an inserted piece is not taken for a placeholder.
    QString sql =
        QStringLiteral("SELECT d.TranNo, d.DocNo, %1 d.TranDate, d.PartyCode, a.AccName, d.InvType, %2 FROM %3 d "
                       "JOIN Transactions t ON t.TranNo = d.TranNo "
                       "JOIN (SELECT %4, %5 FROM %3 x JOIN Transactions y ON y.TranNo = x.TranNo "
                       "WHERE y.Posted <> 0 AND y.Cancel = 0 AND x.FYID = ? AND x.CompanyID = ? GROUP BY %6) g ON %7 "
                       "JOIN AccLevel3 a ON a.AccCode = d.PartyCode "
                       "WHERE d.TranType IN (%8) AND d.FYID = ? AND d.CompanyID = ? AND t.Posted <> 0 "
                       "AND t.Cancel = 0")
            .arg(bills ? QStringLiteral("d.VendorInvNo,") : QString(), [] {
                     QStringList g;
                     for (const Amount& a : kAmounts) g << QStringLiteral("g.") + QString::fromUtf8(a.sum);
                     return g.join(QStringLiteral(", "));
                 }(),
                 name, documents::openItemKeySelect(table, QStringLiteral("x")), sums(QStringLiteral("x")),
                 documents::openItemKeyGroup(table, QStringLiteral("x")),
                 documents::openItemKeyJoin(table, QStringLiteral("g"), QStringLiteral("d")), types.join(u','));
    // The year and company are bound twice: the first pair belongs to the inner query, which
    // stands earlier in the text, the second to the outer one.
    QVariantList binds{fyid, companyId, fyid, companyId};
    if (f.party) {
        sql += QStringLiteral(" AND d.PartyCode = ?");
        binds << *f.party;
    }
    if (f.employee) {
        sql += QStringLiteral(" AND t.EmpID = ?");
        binds << *f.employee;
    }
    if (f.partyType) {
        // Whole-number division drops the last three digits of the code, so type 12001 takes in
        // 12001000 to 12001999.
        sql += QStringLiteral(" AND d.PartyCode / 1000 = ?");
        binds << *f.partyType;
    }
    // The condition sits outside the inner query, so a receipt dated after the period still
    // reduces the balance of an invoice inside it.
    periodCondition(sql, binds, QStringLiteral("d.TranDate"), f.period);
    sql += bills ? QStringLiteral(" ORDER BY d.TranDate, CAST(d.VendorInvNo AS TEXT), d.TranNo")
                 : QStringLiteral(" ORDER BY d.TranDate, d.DocNo, d.TranNo");
    QSqlQuery q = db::exec(db, sql, binds);
    q.setForwardOnly(true);
    QStringList columns{QStringLiteral("TranNo"), QStringLiteral("DocNo")};
    if (bills) columns << QStringLiteral("VendorInvNo");
    columns << QStringLiteral("TranDate") << QStringLiteral("PartyCode") << QStringLiteral("AccName")
            << QStringLiteral("InvType");
    const platform::ReportRows read = readSums(q, columns, int(columns.size()), QStringLiteral("BalAmt"));
    // The number as it reads, kinds told apart.
    const documents::OpenItemNumbers numbers = documents::openItemNumbers(db, table, fyid, companyId, f.party);
    platform::ReportRows out(read.columns() + QStringList{QStringLiteral("InvoiceNo")});
    out.reserveRows(read.rowCount());
    // Invoices have no VendorInvNo column, so the index is -1 and an empty vendor number is passed
    // below.
    const int vendor = read.columnIndex(QStringLiteral("VendorInvNo"));
    for (int r = 0; r < read.rowCount(); ++r) {
        QVector<QVariant> row = read.row(r);
        row << numbers.text(read.value(r, QStringLiteral("PartyCode")).toLongLong(),
                            read.value(r, QStringLiteral("DocNo")).toLongLong(),
                            vendor < 0 ? QString() : read.value(r, vendor).toString(),
                            read.value(r, QStringLiteral("InvType")).toInt());
        out.addRow(std::move(row));
    }
    return out;
}

platform::ReportRows loadInvoiceSettlementDetail(const QSqlDatabase& db, AgingTable table, int fyid, int companyId,
                                                 const documents::InvoiceKey& k) {
    const bool bills = table == AgingTable::AgingCr;
    QVariantList binds;
    // The key's conditions stand first in the WHERE clause and add their binds first; the year and
    // company must follow them.
    const QString key = documents::openItemKeyMatch(table, QStringLiteral("x"), k, binds);
    binds << fyid << companyId;
    QString sql = QStringLiteral(
                      "SELECT x.TranNo, %1 x.TranType, y.Name, x.DocNo2, x.TranDate2, x.TrAmount, x.Payment, "
                      "x.\"Return\", x.WHTax, x.FloodTax, x.STax, x.AdvAdj, x.Discount FROM %2 x "
                      "JOIN Transactions t ON t.TranNo = x.TranNo JOIN TranType y ON y.TranType = x.TranType "
                      "WHERE %3 AND x.FYID = ? AND x.CompanyID = ? "
                      "AND t.Posted <> 0 AND t.Cancel = 0 ORDER BY x.TranDate2, x.TranNo")
                      .arg(bills ? QStringLiteral("x.VendorInvNo,") : QString(), documents::agingTableName(table), key);
    QSqlQuery q = db::exec(db, sql, binds);
    q.setForwardOnly(true);
    return platform::ReportRows::fromQuery(q);
}

platform::ReportRows loadPartySettlement(const QSqlDatabase& db, AgingTable table, int fyid, int companyId,
                                         const SettlementFilters& f) {
    const bool vendors = table == AgingTable::AgingCr;
    // Customers go by their own account manager, vendors by the employee of
    // each document that wrote a row.
    const QString emp = vendors ? QStringLiteral("t.EmpID") : QStringLiteral("a.EmpID");
    // The employee expression goes in twice, as the shown column and in the join. The outer join
    // keeps a party without an employee. Since vendors are grouped by their documents' employee, a
    // vendor handled by two employees gets two lines.
    QString sql = QStringLiteral(
                      "SELECT x.PartyCode, a.AccName, %1 AS EmpID, e.EmpName, %2 FROM %3 x "
                      "JOIN Transactions t ON t.TranNo = x.TranNo "
                      "JOIN AccLevel3 a ON a.AccCode = x.PartyCode "
                      "LEFT JOIN Employees e ON e.EmpID = %1 "
                      "WHERE x.FYID = ? AND x.CompanyID = ? AND t.Posted <> 0 AND t.Cancel = 0")
                      .arg(emp, sums(QStringLiteral("x")), documents::agingTableName(table));
    QVariantList binds{fyid, companyId};
    // With a period the balance covers what was written within it, not what stood open before,
    // unlike the invoice report.
    periodCondition(sql, binds, QStringLiteral("x.TranDate2"), f.period);
    if (f.party) {
        sql += QStringLiteral(" AND x.PartyCode = ?");
        binds << *f.party;
    } else {
        // Without a chosen party, rows with a zero or missing code are left out; a null fails the
        // comparison too.
        sql += QStringLiteral(" AND x.PartyCode > 0");
    }
    if (f.partyType) {
        sql += QStringLiteral(" AND x.PartyCode / 1000 = ?");
        binds << *f.partyType;
    }
    if (f.employee) {
        sql += QStringLiteral(" AND %1 = ?").arg(emp);
        binds << *f.employee;
    }
    sql += QStringLiteral(" GROUP BY x.PartyCode, a.AccName, %1, e.EmpName ORDER BY a.AccName, x.PartyCode, %1")
               .arg(emp);
    QSqlQuery q = db::exec(db, sql, binds);
    q.setForwardOnly(true);
    platform::ReportRows read = readSums(q,
                                         {QStringLiteral("PartyCode"), QStringLiteral("AccName"),
                                          QStringLiteral("EmpID"), QStringLiteral("EmpName")},
                                         4, QStringLiteral("TotBalance"));
    return read;
}

platform::ReportRows loadVoucherReport(const QSqlDatabase& db, VoucherSide side, int fyid, int companyId,
                                       const SettlementFilters& f) {
    const bool receipts = side == VoucherSide::Receipts;
    // Both halves of the reference are guarded, since joining text to a null gives null in SQL. A
    // type with the short name BR and serial 15 reads BR 15.
    QString sql = QStringLiteral(
        "SELECT t.TranNo, t.DocNo, t.TranDate, t.Nature, "
        "COALESCE(y.\"short\", '') || ' ' || COALESCE(CAST(t.DocNo AS TEXT), '') AS TranRefShort, "
        "t.PartyCode, t.PartyCode2, t.EmpID, t.Text1, t.Text2, t.D1, t.D1Date, t.Text4, t.\"Desc\", t.TranType, "
        "t.Received, t.Carriage, t.Tax1, t.Tax2, t.AdditionalTax, t.Discount, t.TrAmount, t.FYID, t.CompanyID, "
        "e.EmpName FROM Transactions t JOIN TranType y ON y.TranType = t.TranType "
        "LEFT JOIN Employees e ON e.EmpID = t.EmpID "
        "WHERE t.TranType IN (?, ?) AND t.Posted <> 0 AND t.Cancel = 0 AND t.FYID = ? AND t.CompanyID = ?");
    // The bank type comes first, then the cash type; voucherConfig lists the same pairs for the
    // drill-down.
    QVariantList binds{receipts ? 38 : 28, receipts ? 39 : 29, fyid, companyId};
    if (f.party) {
        sql += QStringLiteral(" AND t.PartyCode = ?");
        binds << *f.party;
    }
    if (f.employee) {
        sql += QStringLiteral(" AND t.EmpID = ?");
        binds << *f.employee;
    }
    if (f.partyType) {
        sql += QStringLiteral(" AND t.PartyCode / 1000 = ?");
        binds << *f.partyType;
    }
    periodCondition(sql, binds, QStringLiteral("t.TranDate"), f.period);
    sql += QStringLiteral(" ORDER BY t.DocNo, t.TranType, t.TranNo");
    QSqlQuery q = db::exec(db, sql, binds);
    q.setForwardOnly(true);
    return platform::ReportRows::fromQuery(q);
}

}  // namespace reports
