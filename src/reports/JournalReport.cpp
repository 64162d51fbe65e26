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
        "t.Cancel, t.DocNo, y.Name, y.\"short\" "
        "FROM SubTransactions s JOIN Transactions t ON t.TranNo = s.TranNo "
        "JOIN TranType y ON y.TranType = t.TranType "
        "WHERE t.TranDate >= ? AND t.TranDate < ? "
        "AND (COALESCE(s.Debit, 0) <> 0 OR COALESCE(s.Credit, 0) <> 0) "
        "AND t.FYID = ? AND t.CompanyID = ? "
        "ORDER BY t.TranDate, TranRefShort COLLATE BINARY, s.Debit DESC, s.Credit DESC, s.Serial");
}

namespace {
const QStringList kJournalColumns = {
    QStringLiteral("TranNo"), QStringLiteral("TranDate"), QStringLiteral("TranType"), QStringLiteral("TranRefLong"),
    QStringLiteral("TranRefShort"), QStringLiteral("AccCode"), QStringLiteral("AccName"), QStringLiteral("Desc"),
    QStringLiteral("Debit"), QStringLiteral("Credit"), QStringLiteral("FYID"), QStringLiteral("CompanyID"),
    QStringLiteral("Posted"), QStringLiteral("Cancel")};
enum JournalColumn { TranNo, TranDate, TranType, RefLong, RefShort, AccCode, AccName, Desc, Debit, Credit, Fyid,
                     CompanyId, Posted, Cancel, DocNo, TypeName, TypeShort };
}  // namespace

std::shared_ptr<JournalLines> JournalLines::read(QSqlQuery& q) {
    auto out = std::make_shared<JournalLines>();
    QHash<qint64, int> nameOf;  // an account's latest name
    QHash<qint64, int> documentOf;
    QHash<int, int> typeOf;
    qint64 lastTranNo = -1;
    qint64 debits = 0, credits = 0;
    while (q.next()) {
        Line line;
        const qint64 tranNo = q.value(TranNo).toLongLong();
        if (tranNo != lastTranNo) {
            // A document's lines come together; its own columns are read once.
            const auto known = documentOf.constFind(tranNo);
            if (known != documentOf.constEnd()) {
                line.document = *known;
            } else {
                Document d;
                d.tranNo = tranNo;
                // The lines come by date: a day's documents share its text.
                const QString date = q.value(TranDate).toString();
                if (out->dates_.isEmpty() || out->dates_.last() != date) out->dates_.append(date);
                d.date = int(out->dates_.size()) - 1;
                const int tranType = q.value(TranType).toInt();
                const auto type = typeOf.constFind(tranType);
                if (type != typeOf.constEnd()) {
                    d.type = *type;
                } else {
                    Type t;
                    t.tranType = tranType;
                    t.name = q.value(TypeName).toString();
                    t.shortName = q.value(TypeShort).toString();
                    d.type = int(out->types_.size());
                    typeOf.insert(tranType, d.type);
                    out->types_.append(std::move(t));
                }
                const QVariant docNo = q.value(DocNo);
                d.noDocNo = docNo.isNull();
                d.docNo = docNo.toLongLong();
                // The references are made again from the type and the serial
                // when read; one that would not come out the same is kept.
                const QString refLong = q.value(RefLong).toString(), refShort = q.value(RefShort).toString();
                const int index = int(out->documents_.size());
                d.ownRefs = refLong != out->reference(d, true) || refShort != out->reference(d, false);
                if (d.ownRefs) out->ownRefs_.insert(index, {refLong, refShort});
                d.fyid = q.value(Fyid).toInt();
                d.companyId = q.value(CompanyId).toInt();
                d.posted = q.value(Posted).toLongLong() != 0;
                d.cancel = q.value(Cancel).toLongLong() != 0;
                line.document = int(out->documents_.size());
                documentOf.insert(tranNo, line.document);
                out->documents_.append(d);
            }
            lastTranNo = tranNo;
        } else {
            line.document = out->lines_.last().document;
        }
        line.accCode = q.value(AccCode).toLongLong();
        const QVariant name = q.value(AccName);
        const auto seen = nameOf.constFind(line.accCode);
        if (seen != nameOf.constEnd() && out->names_[*seen] == name.toString()) {
            line.name = *seen;
        } else {
            line.name = int(out->names_.size());
            out->names_.append(name.toString());
            nameOf.insert(line.accCode, line.name);
        }
        const QVariant desc = q.value(Desc);
        if (desc.isNull()) {
            line.absent |= NoDesc;
        } else {
            // Lines of one document mostly repeat its narration: they share the text.
            const QString text = desc.toString();
            if (out->descs_.isEmpty() || out->descs_.last() != text) out->descs_.append(text);
            line.desc = int(out->descs_.size()) - 1;
        }
        const QVariant debit = q.value(Debit);
        if (debit.isNull()) line.absent |= NoDebit;
        else debits += (line.debit = db::Decimal::fromVariant(debit).raw());
        const QVariant credit = q.value(Credit);
        if (credit.isNull()) line.absent |= NoCredit;
        else credits += (line.credit = db::Decimal::fromVariant(credit).raw());
        out->lines_.append(line);
    }
    out->lines_.squeeze();
    out->documents_.squeeze();
    out->descs_.squeeze();
    out->totalDebit_ = db::Decimal::fromRaw(debits);
    out->totalCredit_ = db::Decimal::fromRaw(credits);
    return out;
}

QString JournalLines::reference(const Document& d, bool longForm) const {
    const Type& t = types_[d.type];
    const QString serial = d.noDocNo ? QString() : QString::number(d.docNo);
    return longForm ? t.name + QStringLiteral(" No. ") + serial : t.shortName + QLatin1Char(' ') + serial;
}

int JournalLines::columnIndex(const QString& name) const {
    for (int i = 0; i < kJournalColumns.size(); ++i)
        if (kJournalColumns[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QVariant JournalLines::value(int row, int column) const {
    if (row < 0 || row >= lines_.size()) return {};
    const Line& l = lines_[row];
    const Document& d = documents_[l.document];
    switch (column) {
    case TranNo: return d.tranNo;
    case TranDate: return dates_[d.date];
    case TranType: return types_[d.type].tranType;
    case RefLong: return d.ownRefs ? ownRefs_.value(l.document).first : reference(d, true);
    case RefShort: return d.ownRefs ? ownRefs_.value(l.document).second : reference(d, false);
    case AccCode: return l.accCode;
    case AccName: return names_[l.name];
    case Desc: return (l.absent & NoDesc) ? QVariant() : QVariant(descs_[l.desc]);
    case Debit: return (l.absent & NoDebit) ? QVariant() : db::Decimal::fromRaw(l.debit).toVariant();
    case Credit: return (l.absent & NoCredit) ? QVariant() : db::Decimal::fromRaw(l.credit).toVariant();
    case Fyid: return d.fyid;
    case CompanyId: return d.companyId;
    case Posted: return d.posted ? 1 : 0;
    case Cancel: return d.cancel ? 1 : 0;
    default: return {};
    }
}

platform::ReportRows JournalLines::toRows() const {
    platform::ReportRows rows(kJournalColumns);
    for (int r = 0; r < rowCount(); ++r) {
        QVector<QVariant> values(kJournalColumns.size());
        for (int c = 0; c < values.size(); ++c) values[c] = value(r, c);
        rows.addRow(std::move(values));
    }
    return rows;
}

JournalResult loadJournal(const QSqlDatabase& db, int fyid, int companyId, const QDate& from,
                          const QDate& to) {
    QSqlQuery q = db::exec(db, journalSql(),
                           {from.toString(Qt::ISODate), to.addDays(1).toString(Qt::ISODate), fyid,
                            companyId});
    q.setForwardOnly(true);
    JournalResult r;
    r.lines = JournalLines::read(q);
    r.totalDebit = r.lines->totalDebit();
    r.totalCredit = r.lines->totalCredit();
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
