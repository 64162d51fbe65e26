#include "reports/JournalReport.h"
#include "platform/Fonts.h"

#include "db/Connection.h"
#include "db/Format.h"
#include "reports/ReportForm.h"

#include <QSqlQuery>

namespace reports {

using platform::ReportBand;
using platform::ReportControl;

QString journalSql() {
    // Whole days: the to bound is the start of the following day, so a date
    // stored with a time still counts on its day.
    return QStringLiteral(
        "SELECT t.TranNo, t.TranDate, t.TranType, "
        "COALESCE(y.Name, '') || ' No. ' || COALESCE(t.DocNo, '') AS TranRefLong, "
        "COALESCE(y.\"short\", '') || ' ' || COALESCE(t.DocNo, '') AS TranRefShort, "
        "s.AccCode, s.AccName, s.\"Desc\", s.Debit, s.Credit, t.FYID, t.CompanyID, t.Posted, "
        "t.Cancel "
        "FROM SubTransactions s JOIN Transactions t ON t.TranNo = s.TranNo "
        "JOIN TranType y ON y.TranType = t.TranType "
        "WHERE t.TranDate >= ? AND t.TranDate < ? "
        "AND (COALESCE(s.Debit, 0) <> 0 OR COALESCE(s.Credit, 0) <> 0) "
        "AND t.FYID = ? AND t.CompanyID = ? "
        "ORDER BY t.TranDate, TranRefShort COLLATE BINARY, s.Debit DESC, s.Credit DESC, s.Serial");
}

JournalResult loadJournal(const QSqlDatabase& db, int fyid, int companyId, const QDate& from,
                          const QDate& to) {
    QSqlQuery q = db::exec(db, journalSql(),
                           {from.toString(Qt::ISODate), to.addDays(1).toString(Qt::ISODate), fyid,
                            companyId});
    q.setForwardOnly(true);
    JournalResult r;
    r.rows = platform::ReportRows::fromQuery(q);
    r.totalDebit = sumColumn(r.rows, QStringLiteral("Debit"));
    r.totalCredit = sumColumn(r.rows, QStringLiteral("Credit"));
    return r;
}

QString periodLine(const QDate& from, const QDate& to) {
    const QString form = QStringLiteral("mmmm dd, yyyy");
    return QStringLiteral("For The Period From  ") + db::formatDate(from, form) +
           QStringLiteral("  To  ") + db::formatDate(to, form);
}

namespace {

QString money(const QVariant& v) {
    if (v.isNull()) return {};
    return db::formatNumber(db::Decimal::fromVariant(v), QStringLiteral("#,##0.00;(#,##0.00)"));
}

QString shortDate(const QVariant& v) {
    return db::formatDate(QDate::fromString(v.toString().left(10), Qt::ISODate),
                          QStringLiteral("dd-mm-yy"));
}

QFont font(int points, bool bold = false, bool italic = false) {
    QFont f(platform::printFamily(), points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// Columns across the landscape page, in twips from the left margin.
struct Col {
    int x, w;
};
constexpr Col kRef{0, 1300}, kDate{1350, 1000}, kCode{2400, 1100}, kName{3550, 3500},
    kDesc{7100, 4200}, kDebit{11350, 1600}, kCredit{13000, 1650};
constexpr int kWidth = kCredit.x + kCredit.w;

}  // namespace

platform::ReportLayout GJ(const JournalCaptions& c) {
    platform::ReportLayout l;
    l.title = QStringLiteral("Journal Report");
    l.page.orientation = QPageLayout::Landscape;
    l.page.leftMargin = l.page.rightMargin = 1080;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignVCenter;
    const QColor grey(224, 224, 224);

    l.reportHeader = ReportBand(1200);
    l.reportHeader
        .add(ReportControl::label(c.bizName, 0, 0, kWidth, 400).named("CoName").withFont(font(14, true)).aligned(centre))
        .add(ReportControl::label(periodLine(c.from, c.to), 0, 420, kWidth, 280).named("LedgerDate").withFont(font(10)).aligned(centre))
        .add(ReportControl::label(QStringLiteral("Journal Report"), 0, 720, kWidth, 360).withFont(font(12, true)).aligned(centre));

    l.pageHeader = ReportBand(300);
    l.pageHeader.fill = grey;
    const QFont head = font(9, true);
    l.pageHeader
        .add(ReportControl::label(QStringLiteral("Tran. No."), kRef.x, 30, kRef.w, 240).withFont(head).aligned(centre))
        .add(ReportControl::label(QStringLiteral("Date"), kDate.x, 30, kDate.w, 240).withFont(head).aligned(centre))
        .add(ReportControl::label(QStringLiteral(" Acc Code"), kCode.x, 30, kCode.w, 240).withFont(head).aligned(centre))
        .add(ReportControl::label(QStringLiteral(" Account Name"), kName.x, 30, kName.w, 240).withFont(head))
        .add(ReportControl::label(QStringLiteral(" Description"), kDesc.x, 30, kDesc.w, 240).withFont(head))
        .add(ReportControl::label(QStringLiteral("Debit ") + c.currencySymbol, kDebit.x, 30, kDebit.w, 240).named("Lbl1").withFont(head).aligned(right))
        .add(ReportControl::label(QStringLiteral("Credit ") + c.currencySymbol, kCredit.x, 30, kCredit.w, 240).named("Lbl2").withFont(head).aligned(right));

    l.detail = ReportBand(260);
    const QFont body = font(8);
    l.detail
        .add(ReportControl::field(QStringLiteral("tranrefshort"), kRef.x, 0, kRef.w, 240).withFont(body).aligned(centre))
        .add(ReportControl::field(QStringLiteral("trandate"), kDate.x, 0, kDate.w, 240, shortDate).withFont(body).aligned(centre))
        .add(ReportControl::field(QStringLiteral("acccode"), kCode.x, 0, kCode.w, 240).withFont(body).aligned(centre))
        .add(ReportControl::field(QStringLiteral("accname"), kName.x, 0, kName.w, 240).withFont(body))
        .add(ReportControl::field(QStringLiteral("desc"), kDesc.x, 0, kDesc.w, 240).withFont(body))
        .add(ReportControl::field(QStringLiteral("debit"), kDebit.x, 0, kDebit.w, 240, money).withFont(body).aligned(right))
        .add(ReportControl::field(QStringLiteral("credit"), kCredit.x, 0, kCredit.w, 240, money).withFont(body).aligned(right));

    const auto total = [](qint64 units) {
        return db::formatNumber(db::Decimal::fromRaw(units), QStringLiteral("#,##0.00"));
    };
    l.reportFooter = ReportBand(320);
    l.reportFooter.fill = grey;
    l.reportFooter
        .add(ReportControl::label(QStringLiteral("Totals  ") + c.currencySymbol, kDesc.x, 40, kDesc.w, 240).named("TtlLbl").withFont(head).aligned(right))
        .add(ReportControl::sum(QStringLiteral("debit"), platform::SumScope::Report, kDebit.x, 40, kDebit.w, 240, total).withFont(head).aligned(right))
        .add(ReportControl::sum(QStringLiteral("credit"), platform::SumScope::Report, kCredit.x, 40, kCredit.w, 240, total).withFont(head).aligned(right));

    l.pageFooter = ReportBand(420);
    l.pageFooter
        .add(ReportControl::line(0, 60, kWidth, 0))
        .add(ReportControl::pageText(QStringLiteral("Date %d"), 0, 120, 3000, 240).withFont(body))
        .add(ReportControl::pageText(QStringLiteral("Page  %p  of  %P"), kWidth / 2 - 1500, 120, 3000, 240).withFont(body).aligned(Qt::AlignHCenter | Qt::AlignTop))
        .add(ReportControl::label(QStringLiteral("Printed By: ") + c.userName, kWidth - 5000, 120, 5000, 240).named("PrintByLbl").withFont(body).aligned(Qt::AlignRight | Qt::AlignTop));
    return l;
}

}  // namespace reports
