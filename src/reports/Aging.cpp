#include "reports/Aging.h"

#include "db/Connection.h"

#include <QSqlQuery>

namespace reports {

int agingBucket(qint64 days, int width) {
    if (days <= width) return 0;
    if (days <= 2 * width) return 1;
    if (days <= 3 * width) return 2;
    return 3;
}

AgingResult loadAging(const QSqlDatabase& db, int fyid, int companyId, documents::AgingTable table,
                      const QDate& today, const AgingChoice& choice) {
    const bool payables = table == documents::AgingTable::AgingCr;
    const QString name = documents::agingTableName(table);
    const QString key = payables ? QStringLiteral("x.DocNo AS DocNo, x.VendorInvNo AS VendorInvNo, x.TranDate AS TranDate, x.PartyCode AS PartyCode")
                                 : QStringLiteral("x.DocNo AS DocNo, x.TranDate AS TranDate, x.PartyCode AS PartyCode");
    const QString groupBy = payables ? QStringLiteral("x.DocNo, x.VendorInvNo, x.TranDate, x.PartyCode")
                                     : QStringLiteral("x.DocNo, x.TranDate, x.PartyCode");
    QString match = QStringLiteral("g.DocNo = d.DocNo AND g.TranDate = d.TranDate AND g.PartyCode = d.PartyCode");
    if (payables) match += QStringLiteral(" AND g.VendorInvNo IS d.VendorInvNo");
    QStringList types;
    for (int t : documents::invoiceRowTypes(table)) types << QString::number(t);
    QString sql =
        QStringLiteral(
            "SELECT d.TranNo, d.DocNo, %1 d.TranDate, d.PartyCode, a.AccName, %2 t.Posted, t.Cancel, g.TrA, g.Pay, "
            "CAST(ROUND(julianday(?) - julianday(date(d.TranDate))) AS INTEGER) FROM %3 d "
            "JOIN Transactions t ON t.TranNo = d.TranNo "
            "JOIN (SELECT %4, %5 AS TrA, %6 AS Pay FROM %3 x JOIN Transactions y ON y.TranNo = x.TranNo "
            "WHERE y.Posted <> 0 AND y.Cancel = 0 AND x.FYID = ? AND x.CompanyID = ? GROUP BY %9) g ON %7 "
            "JOIN AccLevel3 a ON a.AccCode = d.PartyCode "
            "WHERE d.TranType IN (%8) AND d.FYID = ? AND d.CompanyID = ? AND t.Posted <> 0 AND t.Cancel = 0 "
            "AND g.TrA - g.Pay > 0")
            .arg(payables ? QStringLiteral("d.VendorInvNo,") : QString(),
                 payables ? QString() : QStringLiteral("a.EmpID,"), name, key,
                 db::Decimal::exactSumSql(QStringLiteral("x.TrAmount")),
                 db::Decimal::exactSumSql(QStringLiteral("x.TotPayment")), match, types.join(','), groupBy);
    QVector<QVariant> binds{today.toString(Qt::ISODate), fyid, companyId, fyid, companyId};
    if (choice.partyCode.isValid()) {
        sql += QStringLiteral(" AND d.PartyCode = ?");
        binds << choice.partyCode;
    }
    if (!payables && choice.employee.isValid()) {
        sql += QStringLiteral(" AND a.EmpID = ?");
        binds << choice.employee;
    }
    sql += payables ? QStringLiteral(" ORDER BY d.TranDate, d.VendorInvNo") : QStringLiteral(" ORDER BY d.TranDate, d.DocNo");

    QStringList columns{"TranNo", "DocNo"};
    if (payables) columns << "VendorInvNo";
    columns << "TranDate" << "PartyCode" << "AccName";
    if (!payables) columns << "EmpID";
    columns << "Posted" << "Cancel" << "TrAmounts" << "Payments" << "BalAmt" << "DaysPast" << "010Days"
            << "1120Days" << "2130Days" << "Above30Days" << "030Days" << "3160Days" << "6190Days" << "Above90Days";
    AgingResult out;
    out.rows = platform::ReportRows(columns);
    QSqlQuery q = db::exec(db, sql, binds);
    const int fixed = 8;  // the fields before the sums
    while (q.next()) {
        QVector<QVariant> row;
        for (int i = 0; i < fixed; ++i) row << q.value(i);
        const db::Decimal amount = db::Decimal::fromSqlSum(q.value(fixed));
        const db::Decimal paid = db::Decimal::fromSqlSum(q.value(fixed + 1));
        const db::Decimal balance = amount - paid;
        const qint64 days = q.value(fixed + 2).toLongLong();
        row << amount.toString(4) << paid.toString(4) << balance.toString(4) << days;
        const int b10 = agingBucket(days, 10), b30 = agingBucket(days, 30);
        for (int i = 0; i < 4; ++i) row << (i == b10 ? balance.toString(4) : QString());
        for (int i = 0; i < 4; ++i) row << (i == b30 ? balance.toString(4) : QString());
        out.totals[b10] += balance;
        out.totals[4 + b30] += balance;
        out.totals[8] += balance;
        out.rows.addRow(std::move(row));
    }
    return out;
}

}  // namespace reports
