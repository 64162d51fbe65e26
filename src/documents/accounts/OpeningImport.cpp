/*
 * Copies the closing position of one financial year into the opening document of another as ledger
 * lines and open invoice rows. linesOfParts() builds the SELECT shared by the profit figure and
 * the account balances, and addLine() writes each resulting line. importOpeningBalances() works
 * under one WriteGuard and writes the balances first, then the profit or loss, then the items
 * still open. Rows already in the document are neither read nor replaced by the ledger part.
 */
#include "documents/accounts/OpeningImport.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Decimal.h"
#include "db/Schema.h"
#include "documents/settlement/SettlementLedger.h"

#include <QSqlQuery>

namespace documents {

using db::Decimal;

namespace {

constexpr int kClosingInventory = 13001001;
constexpr int kOpeningInventory = 50001001;

// Lines of the chosen year's counted documents whose account's main type
// has a nature in the given statement parts.
QString linesOfParts(const QString& select, const QString& parts, const QString& tail = {}) {
    // The two placeholders take the year and then the company. The tail is glued straight after
    // the IN list, so it must bring its own leading space and AND.
    return QStringLiteral(
               "SELECT %1 FROM SubTransactions s JOIN Transactions t ON t.TranNo = s.TranNo "
               "JOIN AccLevel3 a ON a.AccCode = s.AccCode JOIN AccLevel1 m ON m.TypeID = a.Level1ID "
               "JOIN FSNature n ON n.NatureID = m.NatureID JOIN FS f ON f.FSID = n.FSID "
               "WHERE t.FYID = ? AND t.CompanyID = ? AND t.Posted <> 0 AND t.Cancel = 0 "
               "AND n.FSID IN (%2)%3")
        .arg(select, parts, tail);
}

// Callers pass a null QVariant for a side that has no amount, which is stored as NULL.
void addLine(const QSqlDatabase& db, qint64 tranNo, qint64 accCode, const QString& accName,
             const QVariant& debit, const QVariant& credit) {
    db::exec(db,
             db::schema::insertStatement(QStringLiteral("SubTransactions"),
                                         {"TranNo", "AccCode", "AccName", "Desc", "Debit", "Credit",
                                          "Balance", "Status"}),
             {tranNo, accCode, accName, QStringLiteral(""), debit, credit, 0.0, QStringLiteral("")});
}

}  // namespace

QVector<YearChoice> financialYears(const QSqlDatabase& db) {
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT FYID, Abbreviation FROM FinancialYear "
                                              "ORDER BY Abbreviation, FYID"));
    QVector<YearChoice> out;
    while (q.next()) out.append({q.value(0).toInt(), q.value(1).toString()});
    return out;
}

// An account already there is left as it is, name included, so this can run each time the dialog
// opens.
void ensureAccumulatedProfitAccount(const QSqlDatabase& db) {
    db::WriteGuard guard(db);
    if (db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM AccLevel3 WHERE AccCode = ?"),
                   {kAccumulatedProfitAccount})
            .toInt() == 0) {
        const QString empty = QStringLiteral("");
        db::exec(db,
                 db::schema::insertStatement(
                     QStringLiteral("AccLevel3"),
                     {"AccCode", "AccName", "Level1ID", "Level2ID", "Contact", "Address", "Branch",
                      "AccountTitle", "AccountNo", "Phone", "Mobile", "Fax", "EMail", "Website",
                      "SalesTaxRegnNo", "NTN", "CreditLimit", "CreditTerms", "Remarks", "Default"}),
                 {kAccumulatedProfitAccount, QStringLiteral("Accumulated Profit & Loss"), 320, 32001,
                  empty, empty, empty, empty, empty, empty, empty, empty, empty, empty, empty, empty,
                  0.0, empty, empty, 1});
    }
    guard.commit();
}

ImportCount importOpeningBalances(const QSqlDatabase& db, int fromFyid, int currentFyid,
                                  int companyId, qint64 tranNo) {
    if (fromFyid == currentFyid)
        throw db::DbError(QStringLiteral("Opening balances cannot be imported to the same financial year."));
    if (tranNo == 0)
        throw db::DbError(QStringLiteral("This year has no opening-balance document to import into."));
    db::WriteGuard guard(db);
    ImportCount count;

    // The profit or loss: income-statement lines, credits less debits.
    QVariant profit;
    {
        // An aggregate without GROUP BY returns a row even when nothing matched, so COUNT(*) tells
        // a year without such lines, where profit stays null, from one whose result is zero.
        // Credits of 900 against debits of 750 give 150; 500 against 700 give -200.
        QSqlQuery q = db::exec(
            db,
            linesOfParts(QStringLiteral("COUNT(*), %1, %2")
                             .arg(Decimal::exactSumSql(QStringLiteral("s.Credit")),
                                  Decimal::exactSumSql(QStringLiteral("s.Debit"))),
                         QStringLiteral("3, 4")),
            {fromFyid, companyId});
        if (q.next() && q.value(0).toInt() > 0)
            profit = (Decimal::fromSqlSum(q.value(1)) - Decimal::fromSqlSum(q.value(2))).toVariant();
    }

    // The balance-sheet accounts, each with its closing balance.
    {
        QSqlQuery q = db::exec(
            db,
            linesOfParts(QStringLiteral("s.AccCode, a.AccName, %1, %2")
                             .arg(Decimal::exactSumSql(QStringLiteral("s.Debit")),
                                  Decimal::exactSumSql(QStringLiteral("s.Credit"))),
                         QStringLiteral("1, 2"),
                         QStringLiteral(" AND a.Level1ID > 0 GROUP BY s.AccCode ORDER BY s.AccCode")),
            {fromFyid, companyId});
        struct Balance {
            qint64 code;
            QString name;
            Decimal diff;
        };
        QVector<Balance> balances;
        // All rows are read out before the first insert, because addLine() writes to the same
        // SubTransactions table that this SELECT reads.
        while (q.next())
            balances.append({q.value(0).toLongLong(), q.value(1).toString(),
                             Decimal::fromSqlSum(q.value(2)) - Decimal::fromSqlSum(q.value(3))});
        for (Balance b : balances) {
            // One year's closing stock is the next year's opening stock, so this balance changes
            // account on the way; the other accounts keep their code and name.
            if (b.code == kClosingInventory) {
                b.code = kOpeningInventory;
                b.name = QStringLiteral("Opening Inventory");
            }
            // The balance is debit less credit, written as a positive amount on its own side:
            // 1,000 less 400 is a debit of 600, 300 less 500 a credit of 200. Sums that cancel out
            // still give a line, with a debit of zero.
            if (b.diff >= Decimal())
                addLine(db, tranNo, b.code, b.name, b.diff.toVariant(), QVariant());
            else
                addLine(db, tranNo, b.code, b.name, QVariant(), (-b.diff).toVariant());
            ++count.lines;
        }
    }
    // A loss stays in the credit column as a negative amount, such as -200, instead of moving to
    // the debit side. The line is added even when profit is null.
    addLine(db, tranNo, kAccumulatedProfitAccount, QStringLiteral("Accumulated Profit & Loss"),
            QVariant(), profit);
    ++count.lines;

    // What was still open at the end of that year.
    for (AgingTable table : {AgingTable::AgingDr, AgingTable::AgingCr}) {
        OpenInvoiceQuery query;
        query.table = table;
        query.fyid = fromFyid;
        query.companyId = companyId;
        QVector<OpenItem> rows;
        for (const OpenInvoice& open : OpenInvoiceBalance(db, query))
            rows.append(importedOpeningItem(table, open));
        // The items are read under the chosen year but stored under the current one, as rows of
        // the opening document tranNo.
        addItems(db, table, tranNo, rows, currentFyid, companyId);
        (table == AgingTable::AgingDr ? count.invoices : count.bills) = int(rows.size());
    }
    guard.commit();
    return count;
}

}  // namespace documents
