/*
 * Finds, checks, writes, deletes and prints the ledger lines that make up a company's opening
 * balances for a year. Lines edited in a batch are meant to pass checkOpeningLines before
 * writeOpeningLines stores them, and both functions that change the database do so inside a
 * WriteGuard that they commit at the end. Printing has two halves joined by column names:
 * openingBalancesPrintData fills the rows, and AccOB lays out bands whose fields look up those
 * same names, so a column renamed in one must be renamed in the other.
 */
#include "documents/accounts/OpeningBalances.h"

#include "db/Connection.h"
#include "db/Decimal.h"
#include "db/Format.h"
#include "documents/prints/PrintSupport.h"

#include <QSqlQuery>

namespace documents {

using db::Decimal;
using platform::ReportBand;
using platform::ReportControl;

QString balanceBroughtForward() { return QStringLiteral("Balance Brought Forward"); }

// Should a year and company have several such documents, the lowest DocNo wins and TranNo settles
// a tie, so repeated calls pick the same one. Callers test the result against 0 before they read
// or write lines.
qint64 openingDocumentOf(const QSqlDatabase& db, int fyid, int companyId) {
    return db::scalar(db,
                      QStringLiteral("SELECT TranNo FROM Transactions WHERE TranType = ? AND FYID = ? "
                                     "AND CompanyID = ? ORDER BY DocNo, TranNo LIMIT 1"),
                      {kOpeningBalanceType, fyid, companyId})
        .toLongLong();
}

int accountCount(const QSqlDatabase& db) {
    return db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM AccLevel3 a JOIN AccLevel1 l "
                                         "ON l.TypeID = a.Level1ID"))
        .toInt();
}

LineTable openingLineTable() { return LineTable{}; }

std::optional<Refusal> checkOpeningLines(const LineBatch& lines) {
    for (int r = 0; r < lines.rowCount(); ++r) {
        for (const char* column : {"Debit", "Credit"}) {
            const QVariant v = lines.value(r, QString::fromUtf8(column));
            // A cell that is null or holds just spaces counts as no amount, which lets untouched
            // padding rows pass.
            if (v.isNull() || v.toString().trimmed().isEmpty()) continue;
            bool numeric = v.typeId() == QMetaType::Double || v.typeId() == QMetaType::LongLong ||
                           v.typeId() == QMetaType::Int;
            // Values that already have a number type skip the parse; anything else must be
            // readable as a Decimal. This test stands before the zero test because that one needs
            // a real number to compare.
            if (!numeric) Decimal::fromString(v.toString(), &numeric);
            if (!numeric)
                return Refusal(QStringLiteral("The %1 of line %2 is not a number.")
                                   .arg(QString::fromUtf8(column).toLower())
                                   .arg(r + 1));
            // A zero without an account loses nothing when its row is dropped, so 0 passes here
            // while 250 is refused.
            if (!lines.inUse(r) && !Decimal::fromVariant(v).isZero())
                return Refusal(QStringLiteral("Line %1 has an amount but no account. Choose its account "
                                              "or clear the amount before saving.")
                                   .arg(r + 1));
        }
    }
    return std::nullopt;
}

void writeOpeningLines(const QSqlDatabase& db, LineBatch& lines, qint64 tranNo) {
    db::WriteGuard guard(db);
    // A failed write leaves the batch pending as it was.
    lines.write([tranNo](LineBatch& b, int row) {
        // Both values are stamped on the row as it is written, replacing whatever the batch held
        // in these columns.
        b.setValue(row, QStringLiteral("TranNo"), tranNo);
        b.setValue(row, QStringLiteral("Desc"), balanceBroughtForward());
    });
    // lines.write has returned by now, so the batch regards its rows as stored. If the commit
    // throws, that must be taken back before the error travels on, or a second save would miss
    // rows that did not reach the database.
    try {
        guard.commit();
    } catch (...) {
        lines.revertLastWrite();
        throw;
    }
}

// Deletes by TranNo alone, without looking at whether the lines changed since they were read;
// deleteBalances claims the document in the surrounding unit first.
void deleteOpeningLines(const QSqlDatabase& db, qint64 tranNo) {
    db::WriteGuard guard(db);
    db::exec(db, QStringLiteral("DELETE FROM SubTransactions WHERE TranNo = ?"), {tranNo});
    guard.commit();
}

namespace {

// Sums of one level over the lines of every opening-balance document of the
// year and company, by the level's key.
QHash<qint64, QPair<Decimal, Decimal>> levelSums(const QSqlDatabase& db, const QString& level,
                                                 int fyid, int companyId) {
    // A column name cannot be bound as a parameter, so level goes into the SQL text itself; it
    // must be a column of AccLevel3, and the calls below pass fixed names. exactSumSql and
    // fromSqlSum belong together, the second reading what the first makes the query return.
    QSqlQuery q = db::exec(
        db,
        QStringLiteral("SELECT a.%1, %2, %3 FROM SubTransactions s JOIN Transactions t ON t.TranNo = s.TranNo "
                       "JOIN AccLevel3 a ON a.AccCode = s.AccCode WHERE t.TranType = ? AND t.FYID = ? "
                       "AND t.CompanyID = ? GROUP BY a.%1")
            .arg(level, Decimal::exactSumSql(QStringLiteral("s.Debit")),
                 Decimal::exactSumSql(QStringLiteral("s.Credit"))),
        {kOpeningBalanceType, fyid, companyId});
    // A level without opening lines gets no entry; looking it up with value() then yields a pair
    // of default Decimals.
    QHash<qint64, QPair<Decimal, Decimal>> out;
    while (q.next())
        out.insert(q.value(0).toLongLong(),
                   {Decimal::fromSqlSum(q.value(1)), Decimal::fromSqlSum(q.value(2))});
    return out;
}

using print::arial;
using print::money;

}  // namespace

platform::ReportData openingBalancesPrintData(const QSqlDatabase& db, qint64 tranNo, int fyid,
                                              int companyId) {
    // Both levels are summed once for the whole report, so each line below finds its sums by
    // lookup instead of by another query.
    const auto l1 = levelSums(db, QStringLiteral("Level1ID"), fyid, companyId);
    const auto l2 = levelSums(db, QStringLiteral("Level2ID"), fyid, companyId);
    // The sort order matters to the layout, whose groups nest Level1ID around Level2ID. Serial
    // comes last so that repeated lines of one account keep a fixed order.
    QSqlQuery q = db::exec(
        db,
        QStringLiteral("SELECT a.Level1ID, m.Type, a.Level2ID, g.L2AccName, s.AccCode, a.AccName, "
                       "s.Debit, s.Credit FROM SubTransactions s "
                       "JOIN AccLevel3 a ON a.AccCode = s.AccCode "
                       "JOIN AccLevel1 m ON m.TypeID = a.Level1ID "
                       "JOIN AccLevel2 g ON g.Level2ID = a.Level2ID "
                       "WHERE s.TranNo = ? ORDER BY a.Level1ID, a.Level2ID, s.AccCode, s.Serial"),
        {tranNo});
    // The values given to addRow below must follow this order of names exactly.
    platform::ReportRows rows({"Level1ID", "Type", "L1Debits", "L1Credits", "L1Bal", "L1Status",
                               "Level2ID", "L2AccName", "L2Debits", "L2Credits", "L2Bal", "L2Status",
                               "AccCode", "AccName", "Debit", "Credit"});
    // Splits debits minus credits into a size and a side. Debits of 1500 and credits of 2000
    // differ by -500, which becomes 500 with "Credit"; equal sums give 0 with "Debit".
    const auto balance = [](const QPair<Decimal, Decimal>& s) {
        const Decimal diff = s.first - s.second;
        return QPair<QString, QString>(diff.abs().toString(4),
                                       diff < Decimal() ? QStringLiteral("Credit") : QStringLiteral("Debit"));
    };
    while (q.next()) {
        const auto s1 = l1.value(q.value(0).toLongLong());
        const auto s2 = l2.value(q.value(2).toLongLong());
        const auto b1 = balance(s1), b2 = balance(s2);
        rows.addRow({q.value(0), q.value(1), s1.first.toString(4), s1.second.toString(4), b1.first, b1.second,
                     q.value(2), q.value(3), s2.first.toString(4), s2.second.toString(4), b2.first, b2.second,
                     q.value(4), q.value(5), q.value(6), q.value(7)});
    }
    return platform::ReportData(rows);
}

platform::ReportLayout AccOB(const OpeningPrintCaptions& c) {
    platform::ReportLayout l;
    // The title also starts the suggested file name: a year starting on 1 July 2024 gives
    // "Accounts Opening Balances -- 01-07-2024". With an invalid date the file name is left unset.
    l.title = QStringLiteral("Accounts Opening Balances");
    // Each year's balances are offered under the day they stand on.
    if (c.fyStart.isValid()) l.fileName = l.title + QStringLiteral(" -- ") + c.fyStart.toString(QStringLiteral("dd-MM-yyyy"));
    constexpr int width = 9746;
    // Headings, detail and totals share these positions, so a column is moved here and nowhere
    // else. Debit runs from 5600 to 7200 and credit from 7300 to 8900, which leaves a gap of 100
    // between the amounts.
    constexpr int codeX = 200, nameX = 1500, debitX = 5600, creditX = 7300, amountW = 1600;
    constexpr int balX = 6600, balW = 1900, statusX = 8600, statusW = 1100;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;

    l.reportHeader = ReportBand(1100);
    l.reportHeader
        .add(ReportControl::label(c.bizName, 0, 0, width, 400).named("CoName").withFont(arial(14, true)).aligned(Qt::AlignCenter))
        .add(ReportControl::label(QStringLiteral("Accounts Opening Balances"), 0, 420, width, 340).withFont(arial(12, true)).aligned(Qt::AlignCenter))
        .add(ReportControl::label(QStringLiteral("As On ") + db::formatDate(c.fyStart, QStringLiteral("mmm dd, yyyy")), 0, 780, width, 260)
                 .named("ReportDate").withFont(arial(10)).aligned(Qt::AlignCenter));

    platform::ReportGroup main = platform::ReportGroup::byColumn(QStringLiteral("Level1ID"));
    main.keepWithFirstDetail = true;
    main.header = ReportBand(320);
    main.header.fill = QColor(224, 224, 224);
    main.header
        .add(ReportControl::field(QStringLiteral("Level1ID"), 0, 40, 800, 250).withFont(arial(10, true)))
        .add(ReportControl::field(QStringLiteral("Type"), 900, 40, 5000, 250).withFont(arial(10, true)))
        .add(ReportControl::field(QStringLiteral("L1Bal"), balX, 40, balW, 250, money).withFont(arial(10, true)).aligned(right))
        .add(ReportControl::field(QStringLiteral("L1Status"), statusX, 40, statusW, 250).withFont(arial(10, true)).aligned(right));

    platform::ReportGroup sub = platform::ReportGroup::byColumn(QStringLiteral("Level2ID"));
    sub.keepWithFirstDetail = true;
    // Holds two lines: the sub type with its balance at 40, and the column titles at 330, which
    // end at 570 within the 600. The titles are therefore repeated for each sub type.
    sub.header = ReportBand(600);
    sub.header
        .add(ReportControl::field(QStringLiteral("Level2ID"), 100, 40, 900, 250).withFont(arial(9.5, true)))
        .add(ReportControl::field(QStringLiteral("L2AccName"), 1100, 40, 5000, 250).withFont(arial(9.5, true)))
        .add(ReportControl::field(QStringLiteral("L2Bal"), balX, 40, balW, 250, money).withFont(arial(9.5, true)).aligned(right))
        .add(ReportControl::field(QStringLiteral("L2Status"), statusX, 40, statusW, 250).withFont(arial(9.5, true)).aligned(right))
        .add(ReportControl::label(QStringLiteral("Acc Code"), codeX, 330, 1200, 240).withFont(arial(9, false, true)))
        .add(ReportControl::label(QStringLiteral("Account Name"), nameX, 330, 3900, 240).withFont(arial(9, false, true)))
        .add(ReportControl::label(QStringLiteral("Debit ") + c.currencySymbol, debitX, 330, amountW, 240).named("Lbl1").withFont(arial(9, false, true)).aligned(right))
        .add(ReportControl::label(QStringLiteral("Credit ") + c.currencySymbol, creditX, 330, amountW, 240).named("Lbl2").withFont(arial(9, false, true)).aligned(right));
    // The outer group goes first; swapping them would no longer match the row order.
    l.groups << main << sub;

    l.detail = ReportBand(250);
    l.detail
        .add(ReportControl::field(QStringLiteral("AccCode"), codeX, 0, 1200, 240).withFont(arial(9)))
        .add(ReportControl::field(QStringLiteral("AccName"), nameX, 0, 3900, 240).withFont(arial(9)))
        .add(ReportControl::field(QStringLiteral("Debit"), debitX, 0, amountW, 240, money).withFont(arial(9)).aligned(right))
        .add(ReportControl::field(QStringLiteral("Credit"), creditX, 0, amountW, 240, money).withFont(arial(9)).aligned(right));

    // The sum arrives as raw Decimal units and is turned back into a Decimal before formatting. A
    // negative total is shown in brackets, such as (1,234.50).
    const auto total = [](qint64 units) {
        return db::formatNumber(Decimal::fromRaw(units), QStringLiteral("#,##0.00;(#,##0.00)"));
    };
    // These sums add up the printed detail rows, that is, one document's lines, whereas the group
    // balances come from levelSums. The rule above them is 7300 + 1600 - 5600 = 3300 long and ends
    // with the credit column.
    l.reportFooter = ReportBand(400);
    l.reportFooter
        .add(ReportControl::line(debitX, 40, creditX + amountW - debitX, 0))
        .add(ReportControl::label(QStringLiteral("Totals  ") + c.currencySymbol, nameX, 100, 3900, 250).named("TtlLbl").withFont(arial(9.5, true)).aligned(right))
        .add(ReportControl::sum(QStringLiteral("Debit"), platform::SumScope::Report, debitX, 100, amountW, 250, total).withFont(arial(9.5, true)).aligned(right))
        .add(ReportControl::sum(QStringLiteral("Credit"), platform::SumScope::Report, creditX, 100, amountW, 250, total).withFont(arial(9.5, true)).aligned(right));

    l.pageFooter = ReportBand(420);
    l.pageFooter
        .add(ReportControl::line(0, 60, width, 0))
        .add(ReportControl::pageText(QStringLiteral("Date %d"), 0, 120, 3000, 240).withFont(arial(8)))
        .add(ReportControl::pageText(QStringLiteral("Page  %p  of  %P"), width / 2 - 1500, 120, 3000, 240).withFont(arial(8)).aligned(Qt::AlignHCenter | Qt::AlignTop))
        .add(ReportControl::label(QStringLiteral("Printed By: ") + c.userName, width - 4500, 120, 4500, 240).named("PrintByLbl").withFont(arial(8)).aligned(Qt::AlignRight | Qt::AlignTop));
    return l;
}

}  // namespace documents
