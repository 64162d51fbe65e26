/*
 * Lists the jobs to choose from, loads one job's profit and loss lines with a running balance, and
 * lays out their print. loadJobLedger computes the balance itself, line by line in date order, and
 * returns it together with the debit and credit totals. JobLedger reads those rows by column name
 * but takes the closing balance as finished text in its captions. The column names in the query
 * and in the layout must therefore stay the same.
 */
#include "reports/JobLedger.h"
#include "platform/Fonts.h"

#include "db/Connection.h"
#include "db/Format.h"

#include <QSqlQuery>

namespace reports {

using platform::ReportBand;
using platform::ReportControl;
using platform::SumScope;

// Job joins number and description for display, as in "12 (Roof repair)". Each part is wrapped in
// COALESCE because joining a NULL with || would make the whole text NULL. The LEFT JOIN keeps jobs
// that have no employee in charge.
platform::ReportRows jobLedgerJobs(const QSqlDatabase& db) {
    QSqlQuery q = db::exec(
        db, QStringLiteral(
                "SELECT j.JobID, j.JobNo, "
                "COALESCE(CAST(j.JobNo AS TEXT), '') || ' (' || COALESCE(j.JobDesc, '') || ')' AS Job, "
                "j.JobDate, j.ExpDeliveryDate, j.CustomerName, j.EstimatedCost, j.ValueofWork, "
                "e.EmpName, j.Status, j.CompletionDate "
                "FROM Jobs j LEFT JOIN Employees e ON e.EmpID = j.InchargeID ORDER BY j.JobNo, j.JobID"));
    q.setForwardOnly(true);
    return platform::ReportRows::fromQuery(q);
}

// The job is taken from the document (t.JobIDFrom), so all its lines qualify, and l.NatureID >= 40
// then narrows them by the nature of their account. Lines with neither debit nor credit are
// skipped. The three values are bound in the order of their marks: job, year, company.
JobLedgerResult loadJobLedger(const QSqlDatabase& db, int fyid, int companyId, qint64 jobId) {
    QSqlQuery q = db::exec(
        db,
        QStringLiteral(
            "SELECT t.TranNo, t.TranDate, "
            "COALESCE(y.Name, '') || ' No. ' || COALESCE(CAST(t.DocNo AS TEXT), '') AS TranRefLong, "
            "COALESCE(y.\"short\", '') || ' ' || COALESCE(CAST(t.DocNo AS TEXT), '') AS TranRefShort, "
            "s.AccCode, a.AccName, s.\"Desc\", s.Debit, s.Credit, s.Balance, y.TranType "
            "FROM SubTransactions s "
            "JOIN AccLevel3 a ON a.AccCode = s.AccCode "
            "JOIN AccLevel1 l ON l.TypeID = a.Level1ID "
            "JOIN Transactions t ON t.TranNo = s.TranNo "
            "JOIN TranType y ON y.TranType = t.TranType "
            "WHERE (COALESCE(s.Debit, 0) <> 0 OR COALESCE(s.Credit, 0) <> 0) "
            "AND t.JobIDFrom = ? AND l.NatureID >= 40 "
            "AND t.FYID = ? AND t.CompanyID = ? AND t.Posted <> 0 AND t.Cancel = 0 "
            "ORDER BY t.TranDate, s.Serial"),
        {jobId, fyid, companyId});
    q.setForwardOnly(true);
    const platform::ReportRows read = platform::ReportRows::fromQuery(q);
    JobLedgerResult r;
    // A second set with the same columns receives the rows, as each is copied, given its balance
    // and added there.
    r.rows = platform::ReportRows(read.columns());
    const int debitCol = read.columnIndex(QStringLiteral("Debit"));
    const int creditCol = read.columnIndex(QStringLiteral("Credit"));
    // The stored s.Balance is selected to give the row a Balance column; its value is overwritten
    // below.
    const int balanceCol = read.columnIndex(QStringLiteral("Balance"));
    for (int i = 0; i < read.rowCount(); ++i) {
        QVector<QVariant> row = read.row(i);
        const db::Decimal debit = db::Decimal::fromVariant(row[debitCol]);
        const db::Decimal credit = db::Decimal::fromVariant(row[creditCol]);
        // Credit raises the balance and debit lowers it, so a profit is positive: a credit of 500
        // followed by a debit of 200 gives 500, then 300. This depends on the query's order by
        // date and serial; in another order the closing figure would agree but the lines between
        // would not.
        r.balance += credit;
        r.balance -= debit;
        r.totalDebit += debit;
        r.totalCredit += credit;
        row[balanceCol] = r.balance.toVariant();
        // The row is moved away here and must not be read afterwards.
        r.rows.addRow(std::move(row));
    }
    return r;
}

namespace {

const QString kPrintMoney = QStringLiteral("#,##0.00;(#,##0.00)");

// A null side of an entry prints as a blank, while a stored zero prints as 0.00. Negative amounts
// stand in parentheses.
QString money(const QVariant& v) {
    if (v.isNull()) return {};
    return db::formatNumber(db::Decimal::fromVariant(v), kPrintMoney);
}

// Cuts off a time part before parsing, since the first ten characters hold the ISO date:
// 2024-03-05 00:00:00 prints as 05-03-24.
QString shortDate(const QVariant& v) {
    return db::formatDate(QDate::fromString(v.toString().left(10), Qt::ISODate), QStringLiteral("dd-mm-yy"));
}

QFont font(int points, bool bold = false, bool italic = false) {
    QFont f(platform::printFamily(), points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

const QColor kGrey(224, 224, 224);
const QColor kBorder(128, 128, 128);
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;

}  // namespace

// Builds the layout only; the rows from loadJobLedger are supplied separately.
platform::ReportLayout JobLedger(const JobLedgerCaptions& c) {
    platform::ReportLayout l;
    l.title = QStringLiteral("Job Ledger");
    // simplified() turns line breaks and runs of blanks in the job's text into single spaces for
    // the file name; the heading below prints the text unchanged.
    l.fileName = QStringLiteral("Job Ledger -- ") + c.job.simplified();
    l.page.orientation = QPageLayout::Landscape;
    l.page.leftMargin = l.page.rightMargin = 720;
    constexpr int kWidth = 15300;

    l.reportHeader = ReportBand(800);
    l.reportHeader
        .add(ReportControl::label(c.bizName, 0, 0, kWidth, 435).named("CoName").withFont(font(14, true)))
        .add(ReportControl::label(QStringLiteral("Job Ledger -- ") + c.job, 0, 432, kWidth, 300)
                 .named("LedgerAcc")
                 .withFont(font(11, true)));

    // Left edge and width of each column.
    struct Col {
        // Header, lines and totals all take their positions from these pairs, which keeps the
        // columns aligned.
        int x, w;
    };
    // Each column starts where the one before it ends, and the last one ends at 13600 + 1700 =
    // 15300, which is kWidth. Widening one means moving those to its right and taking the space
    // from another.
    const Col date{0, 1000}, ref{1000, 1200}, code{2200, 1100}, name{3300, 3000}, desc{6300, 4300},
        debit{10600, 1500}, credit{12100, 1500}, bal{13600, 1700};
    const QFont head = font(8, true, true);
    const QFont body = font(8);
    l.pageHeader = ReportBand(330);
    l.pageHeader.add(ReportControl::box(0, 0, kWidth, 285).filled(kGrey).bordered(kBorder))
        .add(ReportControl::label(QStringLiteral("Date"), date.x, 0, date.w, 285).withFont(head).aligned(kCentre))
        .add(ReportControl::label(QStringLiteral("Tran. No."), ref.x, 0, ref.w, 285).withFont(head).aligned(kCentre))
        .add(ReportControl::label(QStringLiteral("Acc Code"), code.x, 0, code.w, 285).withFont(head).aligned(kCentre))
        .add(ReportControl::label(QStringLiteral("Account Name"), name.x, 0, name.w, 285).withFont(head).aligned(kLeft))
        .add(ReportControl::label(QStringLiteral("Description"), desc.x, 0, desc.w, 285).withFont(head).aligned(kLeft))
        .add(ReportControl::label(QStringLiteral("Debit"), debit.x, 0, debit.w, 285).withFont(head).aligned(kRight))
        .add(ReportControl::label(QStringLiteral("Credit"), credit.x, 0, credit.w, 285).withFont(head).aligned(kRight))
        .add(ReportControl::label(QStringLiteral("Profit / (Loss)"), bal.x, 0, bal.w, 285).withFont(head).aligned(kRight));

    l.detail = ReportBand(240);
    // Account name and description may grow downwards when their text does not fit the line; the
    // other fields keep their height.
    l.detail.add(ReportControl::field(QStringLiteral("TranDate"), date.x, 0, date.w, 240, shortDate).withFont(body).aligned(kCentre))
        .add(ReportControl::field(QStringLiteral("TranRefShort"), ref.x, 0, ref.w, 240).withFont(body).aligned(kCentre))
        .add(ReportControl::field(QStringLiteral("AccCode"), code.x, 0, code.w, 240).withFont(body).aligned(kCentre))
        .add(ReportControl::field(QStringLiteral("AccName"), name.x, 0, name.w, 240).withFont(body).growing())
        .add(ReportControl::field(QStringLiteral("Desc"), desc.x, 0, desc.w, 240).withFont(body).growing())
        .add(ReportControl::field(QStringLiteral("Debit"), debit.x, 0, debit.w, 240, money).withFont(body).aligned(kRight))
        .add(ReportControl::field(QStringLiteral("Credit"), credit.x, 0, credit.w, 240, money).withFont(body).aligned(kRight))
        .add(ReportControl::field(QStringLiteral("Balance"), bal.x, 0, bal.w, 240, money).withFont(body).aligned(kRight));

    // Report sums arrive as raw decimal units, hence fromRaw instead of the money function used
    // for the fields.
    const auto sumText = [](qint64 units) { return db::formatNumber(db::Decimal::fromRaw(units), kPrintMoney); };
    const QFont totals = font(9, true);
    l.reportFooter = ReportBand(435);
    // Debit and credit are summed by the report, but the balance is a label with the caller's
    // text. Adding up a running balance would count earlier lines again: 500 and 300 would give
    // 800 instead of 300.
    l.reportFooter.add(ReportControl::box(0, 144, kWidth, 288).filled(kGrey).bordered(kBorder))
        .add(ReportControl::label(QStringLiteral("Totals  ") + c.currencySymbol, desc.x, 144, desc.w, 288)
                 .named("TtlLbl").withFont(totals).aligned(kRight))
        .add(ReportControl::sum(QStringLiteral("Debit"), SumScope::Report, debit.x, 144, debit.w, 288, sumText)
                 .withFont(totals).aligned(kRight))
        .add(ReportControl::sum(QStringLiteral("Credit"), SumScope::Report, credit.x, 144, credit.w, 288, sumText)
                 .withFont(totals).aligned(kRight))
        .add(ReportControl::label(c.balance, bal.x, 144, bal.w, 288).named("Total1").withFont(totals).aligned(kRight));

    const QFont f = font(8, false, true);
    l.pageFooter = ReportBand(390);
    // The page number box is 2010 wide and starts 1005 left of the middle, which centres it on the
    // page width.
    l.pageFooter.add(ReportControl::line(0, 144, kWidth, 0, kBorder))
        .add(ReportControl::pageText(QStringLiteral("Date %d"), 0, 144, 1725, 240).withFont(f))
        .add(ReportControl::pageText(QStringLiteral("Page  %p  of  %P"), kWidth / 2 - 1005, 144, 2010, 240)
                 .withFont(f)
                 .aligned(Qt::AlignHCenter | Qt::AlignTop));
    return l;
}

}  // namespace reports
