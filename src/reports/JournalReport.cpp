/*
 * Reads a period's journal into compact arrays, puts it in order and lays out its landscape print.
 * loadJournal() goes through JournalLines::load(), which has read() fill tables of documents,
 * types, dates, names and narrations that the lines point into by index. value() rebuilds a cell
 * from those tables when asked, and toRows() does so for the whole journal. The sort order is
 * written twice, as SQL in kJournalOrder and as comparisons in read(), and the two must stay
 * alike. The column enums are positions in the column lists, so a list and its enum change
 * together.
 */
#include "reports/JournalReport.h"
#include "platform/Fonts.h"

#include "db/Connection.h"
#include "db/Cursor.h"
#include "db/Format.h"
#include "reports/ReportForm.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <numeric>

namespace reports {

using platform::ReportBand;
using platform::ReportControl;

namespace {

// A document's short reference, which orders a day's documents.
const QString kRefShort = QStringLiteral("COALESCE(y.\"short\", '') || ' ' || COALESCE(t.DocNo, '')");
// In SQL, joining a null to a text gives null, so COALESCE keeps a missing part from blanking the
// whole reference: a short name "AB" with no DocNo gives "AB " with its trailing space.
const QString kShownColumns =
    QStringLiteral("SELECT t.TranNo, t.TranDate, t.TranType, "
                   "COALESCE(y.Name, '') || ' No. ' || COALESCE(t.DocNo, '') AS TranRefLong, ") +
    kRefShort +
    QStringLiteral(" AS TranRefShort, s.AccCode, s.AccName, s.\"Desc\", s.Debit, s.Credit, t.FYID, t.CompanyID, "
                   "t.Posted, t.Cancel");
// What the compact lines are made of: each document's columns, its
// references made from them here as the engine makes them above, then the line's.
const QString kReadColumns = QStringLiteral(
    "SELECT t.TranNo, t.TranDate, t.TranType, t.DocNo, y.Name, y.\"short\", t.FYID, t.CompanyID, t.Posted, "
    "t.Cancel, s.AccCode, s.AccName, s.\"Desc\", s.Debit, s.Credit, s.Serial");
namespace fetched {
// Positions in the select list of kReadColumns, counted from 0. The enum has its own namespace
// because JournalColumn below uses many of the same names for other positions.
enum Column { TranNo, TranDate, TranType, DocNo, TypeName, TypeShort, Fyid, CompanyId, Posted, Cancel, AccCode,
              AccName, Desc, Debit, Credit, Serial };
}
// Whole days: the to bound is the start of the following day, so a date
// stored with a time still counts on its day.
const QString kJournalFrom = QStringLiteral(
    " FROM SubTransactions s JOIN Transactions t ON t.TranNo = s.TranNo "
    "JOIN TranType y ON y.TranType = t.TranType "
    "WHERE t.TranDate >= ? AND t.TranDate < ? "
    "AND (COALESCE(s.Debit, 0) <> 0 OR COALESCE(s.Credit, 0) <> 0) "
    "AND t.FYID = ? AND t.CompanyID = ?");
// JournalLines::read() puts the lines in this order itself.
const QString kJournalOrder = QStringLiteral(" ORDER BY t.TranDate, (") + kRefShort +
                              QStringLiteral(") COLLATE BINARY, s.Debit DESC, s.Credit DESC, s.Serial");

// The column names seen from outside, in the order of JournalColumn: columnIndex() returns a
// position in this list and value() switches on it.
const QStringList kJournalColumns = {
    QStringLiteral("TranNo"), QStringLiteral("TranDate"), QStringLiteral("TranType"), QStringLiteral("TranRefLong"),
    QStringLiteral("TranRefShort"), QStringLiteral("AccCode"), QStringLiteral("AccName"), QStringLiteral("Desc"),
    QStringLiteral("Debit"), QStringLiteral("Credit"), QStringLiteral("FYID"), QStringLiteral("CompanyID"),
    QStringLiteral("Posted"), QStringLiteral("Cancel")};
enum JournalColumn { TranNo, TranDate, TranType, RefLong, RefShort, AccCode, AccName, Desc, Debit, Credit, Fyid,
                     CompanyId, Posted, Cancel };

// A text as the engine's binary collation compares it: by its UTF-8 bytes.
bool bytesBefore(QByteArrayView a, QByteArrayView b) {
    // When the shared length is equal the shorter text comes first, so "AB 1" precedes "AB 10".
    // Numbers compare as characters, which puts "AB 10" before "AB 9".
    const int common = memcmp(a.data(), b.data(), size_t(qMin(a.size(), b.size())));
    return common != 0 ? common < 0 : a.size() < b.size();
}

// Two amounts as the engine orders a REAL column, highest first and an
// empty one after every number: below 0 when a comes first, 0 when they tie.
int amountOrder(bool aEmpty, double a, bool bEmpty, double b) {
    // SQLite ranks a null below every number, so a descending order puts it last. One empty side
    // gives 1 or -1, and two empty sides give 0, which passes the choice to the next key.
    if (aEmpty || bEmpty) return int(aEmpty) - int(bEmpty);
    return a > b ? -1 : (a < b ? 1 : 0);
}

// An empty text stays a text, not a null.
QString textOf(QByteArrayView utf8) { return utf8.isEmpty() ? QStringLiteral("") : QString::fromUtf8(utf8); }

}  // namespace

QString journalSql() { return kShownColumns + kJournalFrom + kJournalOrder; }
// Carries no ORDER BY: load() either adds kJournalOrder to it or leaves the ordering to read().
QString journalReadSql() { return kReadColumns + kJournalFrom; }

// Tries the unordered query first and sorts in memory; if that cannot match the engine's order, it
// runs the query again with the ORDER BY. Both ways fill the same tables, so callers cannot tell
// which was taken.
std::shared_ptr<JournalLines> JournalLines::load(const QSqlDatabase& db, int fyid, int companyId, const QDate& from,
                                                 const QDate& to) {
    // In the order of the question marks in kJournalFrom. For 1 to 31 March 2013 the bounds are
    // 2013-03-01 and 2013-04-01, so a line stamped on the afternoon of the 31st is still below the
    // upper one.
    const QVariantList binds = {from.toString(Qt::ISODate), to.addDays(1).toString(Qt::ISODate), fyid, companyId};
    // The engine orders a year of rows slowly (its sort spills to files):
    // they are read as they come and ordered here, where every amount is a
    // number and texts are held as UTF-8, as the binary collation compares them.
    const bool orderHere = db::scalar(db, QStringLiteral("PRAGMA encoding")).toString() == u"UTF-8";
    // The binary collation compares bytes in the database's own encoding. In a UTF-16 database
    // these can order differently from the UTF-8 bytes compared here, so the engine does the sort
    // there.
    if (orderHere) {
        db::Cursor q(db, journalReadSql(), binds);
        // A null result means an amount that is no floating-point number turned up; the lines read
        // so far are dropped and the query below starts afresh.
        if (auto lines = read(q, true)) return lines;
    }
    db::Cursor q(db, journalReadSql() + kJournalOrder, binds);
    // With order off, read() has no path that returns null, so load() always gives an object, even
    // for a period with no lines.
    return read(q, false);
}

// Makes one pass over the rows. Hashes from the database's keys to table indexes let repeated
// documents, types and dates share an entry, and the byte copies beside them serve comparison and
// sorting and are gone when the method returns.
std::shared_ptr<JournalLines> JournalLines::read(db::Cursor& q, bool order) {
    auto out = std::make_shared<JournalLines>();
    QHash<qint64, int> nameOf;  // an account's latest name
    QVector<QByteArray> nameBytes;
    QHash<qint64, int> documentOf;
    QHash<int, int> typeOf;
    // Each type's name and short name as the engine writes them into the
    // references, and whether they read otherwise as texts.
    QVector<QByteArray> typeName, typeShort;
    QVector<bool> typeOwnRefs;
    QHash<QByteArray, int> dateOf;
    QVector<QByteArray> dateBytes;
    // Each document's short reference, end to end, while the lines are ordered here.
    QByteArray refs;
    // Where each reference stops in refs; it starts where the one before stops. "AB 1" and "AB 12"
    // are held as "AB 1AB 12" with ends 4 and 9.
    QVector<qint32> refEnd;
    QByteArray lastDesc;
    qint64 lastTranNo = -1;
    qint64 debits = 0, credits = 0;
    while (q.next()) {
        Line line;
        const qint64 tranNo = q.int64(fetched::TranNo);
        if (tranNo != lastTranNo) {
            // A document's lines come together; its own columns are read once.
            const auto known = documentOf.constFind(tranNo);
            // A document can return after another one's lines, since documents that tie on date
            // and reference may be mixed in the engine's order. The hash then finds its entry
            // instead of adding a second.
            if (known != documentOf.constEnd()) {
                line.document = *known;
            } else {
                Document d;
                d.tranNo = tranNo;
                // A day's documents share its text.
                const QByteArrayView date = q.utf8(fetched::TranDate);
                // fromRawData() borrows the cursor's bytes for this lookup without copying them.
                // The key inserted further down is a real copy, because it has to outlive the row.
                const auto day = dateOf.constFind(QByteArray::fromRawData(date.data(), date.size()));
                if (day != dateOf.constEnd()) {
                    d.date = *day;
                } else {
                    // dateBytes and dates_ grow together, so this one index serves both: the bytes
                    // for sorting, the text for value().
                    d.date = int(out->dates_.size());
                    dateBytes.append(date.toByteArray());
                    out->dates_.append(textOf(dateBytes.last()));
                    dateOf.insert(dateBytes.last(), d.date);
                }
                const int tranType = q.value(fetched::TranType).toInt();
                const auto type = typeOf.constFind(tranType);
                if (type != typeOf.constEnd()) {
                    d.type = *type;
                } else {
                    Type t;
                    t.tranType = tranType;
                    t.name = q.value(fetched::TypeName).toString();
                    t.shortName = q.value(fetched::TypeShort).toString();
                    typeName.append(q.utf8(fetched::TypeName).toByteArray());
                    typeShort.append(q.utf8(fetched::TypeShort).toByteArray());
                    // True when the stored bytes, read as text, differ from what the value
                    // converts to. References rebuilt from the converted name would then differ
                    // from the engine's, so documents of this type keep their own.
                    typeOwnRefs.append(QString::fromUtf8(typeName.last()) != t.name ||
                                       QString::fromUtf8(typeShort.last()) != t.shortName);
                    d.type = int(out->types_.size());
                    typeOf.insert(tranType, d.type);
                    out->types_.append(std::move(t));
                }
                const QVariant docNo = q.value(fetched::DocNo);
                // Kept apart from the number because a null converts to 0, and reference() must
                // print nothing for it, not "0".
                d.noDocNo = docNo.isNull();
                d.docNo = docNo.toLongLong();
                const QByteArrayView serial = q.utf8(fetched::DocNo);
                // The references are made again from the type and the serial
                // when read; those that would not come out as the engine
                // makes them are kept.
                const int index = int(out->documents_.size());
                // A DocNo held as the text "007" would come back from a number as "7", so such a
                // document keeps its two references whole. A null DocNo needs no keeping, as
                // reference() leaves the serial out just as COALESCE does.
                d.ownRefs = typeOwnRefs[d.type] || (!d.noDocNo && docNo.typeId() != QMetaType::LongLong);
                if (d.ownRefs)
                    out->ownRefs_.insert(index, {textOf(typeName[d.type] + " No. " + serial.toByteArray()),
                                                 textOf(typeShort[d.type] + ' ' + serial.toByteArray())});
                if (order) {
                    // Built as kRefShort builds it and for each new document, own references or
                    // not, so that refEnd has the same indexes as documents_.
                    refs.append(typeShort[d.type]).append(' ').append(serial);
                    refEnd.append(qint32(refs.size()));
                }
                d.fyid = q.value(fetched::Fyid).toInt();
                d.companyId = q.value(fetched::CompanyId).toInt();
                d.posted = q.value(fetched::Posted).toLongLong() != 0;
                d.cancel = q.value(fetched::Cancel).toLongLong() != 0;
                line.document = index;
                documentOf.insert(tranNo, index);
                out->documents_.append(d);
            }
            lastTranNo = tranNo;
        } else {
            // The row before belongs to the same document and has already been appended, so last()
            // exists here.
            line.document = out->lines_.last().document;
        }
        const qint64 accCode = q.value(fetched::AccCode).toLongLong();
        const QByteArrayView name = q.utf8(fetched::AccName);
        const auto seen = nameOf.constFind(accCode);
        // A line shares a name only with the latest one of its account. An account read as "Cash",
        // "Bank", "Cash" gets three entries, which costs a little room but shows each line the
        // name stored with it.
        if (seen != nameOf.constEnd() && nameBytes[*seen] == name) {
            line.name = *seen;
        } else {
            line.name = int(out->names_.size());
            out->names_.append(q.isNull(fetched::AccName) ? QString() : textOf(name));
            // Appended in step with names_, so line.name finds both the name and the account code.
            out->accCodes_.append(accCode);
            nameBytes.append(name.toByteArray());
            nameOf.insert(accCode, line.name);
        }
        if (q.isNull(fetched::Desc)) {
            line.absent |= NoDesc;
        } else {
            // Lines of one document mostly repeat its narration: they share the text.
            const QByteArrayView text = q.utf8(fetched::Desc);
            // The test for an empty list matters on the first narration: lastDesc starts empty, so
            // an empty first text would look like a repeat and get the index -1.
            if (out->descs_.isEmpty() || lastDesc != text) {
                out->descs_.append(textOf(text));
                lastDesc = text.toByteArray();
            }
            line.desc = int(out->descs_.size()) - 1;
        }
        // Until the lines are ordered here, their amounts are held as the
        // engine's numbers, which order them; an amount that is no number
        // leaves the order to the engine.
        const auto amount = [&](int column, quint8 empty, qint64& units, qint64& sum) {
            const QVariant v = q.value(column);
            if (v.isNull()) {
                line.absent |= empty;
                return true;
            }
            // The totals are summed from exact units in both modes, so they do not depend on the
            // order of the rows or gather floating-point error.
            const qint64 exact = db::Decimal::fromVariant(v).raw();
            sum += exact;
            // When sorting here, the field holds the bits of the double, not units. The sort must
            // turn them back with bit_cast, since comparing them as integers would misplace
            // negative amounts.
            if (!order) units = exact;
            else if (v.typeId() == QMetaType::Double) units = std::bit_cast<qint64>(v.toDouble());
            else return false;
            return true;
        };
        if (!amount(fetched::Debit, NoDebit, line.debit, debits) ||
            !amount(fetched::Credit, NoCredit, line.credit, credits))
            return nullptr;
        // The last sort key, which settles lines whose document place and amounts are equal.
        line.serial = q.int64(fetched::Serial);
        out->lines_.append(line);
    }
    if (order) {
        // The documents' places: by date, then short reference, both as bytes;
        // documents that tie share one, and their lines mix by amounts.
        QVector<qint32> dayOf(out->documents_.size()), placeOf(out->documents_.size());
        {
            // Gives each distinct date its rank. If 2013-03-05 was read before 2013-03-01, days
            // becomes {1, 0} and dayPlace {1, 0}: the first date read ranks 1, the second 0.
            // Documents then compare dates as integers.
            QVector<int> days(dateBytes.size()), dayPlace(dateBytes.size());
            std::iota(days.begin(), days.end(), 0);
            std::sort(days.begin(), days.end(), [&](int a, int b) { return bytesBefore(dateBytes[a], dateBytes[b]); });
            for (int i = 0; i < days.size(); ++i) dayPlace[days[i]] = i;
            for (int i = 0; i < dayOf.size(); ++i) dayOf[i] = dayPlace[out->documents_[i].date];
        }
        {
            const qint32* const day = dayOf.constData();
            const qint32* const ends = refEnd.constData();
            const char* const text = refs.constData();
            // Compares by date rank, then by the bytes of the short reference. Two documents of
            // which neither comes before the other are tied.
            const auto before = [=](int a, int b) {
                if (day[a] != day[b]) return day[a] < day[b];
                const qint32 startA = a == 0 ? 0 : ends[a - 1], startB = b == 0 ? 0 : ends[b - 1];
                return bytesBefore(QByteArrayView(text + startA, ends[a] - startA),
                                   QByteArrayView(text + startB, ends[b] - startB));
            };
            QVector<int> documents(dayOf.size());
            std::iota(documents.begin(), documents.end(), 0);
            std::sort(documents.begin(), documents.end(), before);
            for (int i = 0, at = 0; i < documents.size(); ++i) {
                // A new place starts only where the document sorts after its neighbour. If the
                // second and third of four tie, the places are 0, 1, 1 and 3.
                if (i > 0 && before(documents[i - 1], documents[i])) at = i;
                placeOf[documents[i]] = at;
            }
        }
        // The references have done their work once the places are set, and the pointers into them
        // ended with the block above.
        refs = {};
        refEnd = {};
        const qint32* const place = placeOf.constData();
        // Within a place, larger debits come first, then larger credits. Lines of debit 500,
        // credit 200 and credit 300 end as 500, 300, 200, because the two empty debits tie and the
        // credits decide. std::sort does not keep the order of equal items, hence the serial at
        // the end.
        std::sort(out->lines_.begin(), out->lines_.end(), [place](const Line& a, const Line& b) {
            if (place[a.document] != place[b.document]) return place[a.document] < place[b.document];
            if (const int o = amountOrder(a.absent & NoDebit, std::bit_cast<double>(a.debit), b.absent & NoDebit,
                                          std::bit_cast<double>(b.debit)))
                return o < 0;
            if (const int o = amountOrder(a.absent & NoCredit, std::bit_cast<double>(a.credit), b.absent & NoCredit,
                                          std::bit_cast<double>(b.credit)))
                return o < 0;
            return a.serial < b.serial;
        });
        // From here on the fields hold exact units, as value() expects. Converting before the sort
        // could make amounts tie that the engine still tells apart. An absent amount is skipped
        // and stays 0 behind its flag.
        for (Line& l : out->lines_) {
            if (!(l.absent & NoDebit)) l.debit = db::Decimal::fromDouble(std::bit_cast<double>(l.debit)).raw();
            if (!(l.absent & NoCredit)) l.credit = db::Decimal::fromDouble(std::bit_cast<double>(l.credit)).raw();
        }
    }
    // The arrays keep the room they grew into, which is not in memory until
    // written: squeezing them would copy each whole, a second year at once.
    out->totalDebit_ = db::Decimal::fromRaw(debits);
    out->totalCredit_ = db::Decimal::fromRaw(credits);
    return out;
}

// Rebuilds what the SQL would have made, and is meant for documents without own references. With
// name "Type", short name "AB" and DocNo 12 it gives "Type No. 12" or "AB 12".
QString JournalLines::reference(const Document& d, bool longForm) const {
    const Type& t = types_[d.type];
    const QString serial = d.noDocNo ? QString() : QString::number(d.docNo);
    return longForm ? t.name + QStringLiteral(" No. ") + serial : t.shortName + QLatin1Char(' ') + serial;
}

int JournalLines::columnIndex(const QString& name) const {
    for (int i = 0; i < kJournalColumns.size(); ++i)
        if (kJournalColumns[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    // An unknown name gives -1, which value() answers with an empty value.
    return -1;
}

// Follows a line to its document and from there to the shared date and type. A row or column out
// of range gives an empty value, and so does an absent amount or narration, which keeps null apart
// from 0 and from an empty text.
QVariant JournalLines::value(int row, int column) const {
    if (row < 0 || row >= lines_.size()) return {};
    const Line& l = lines_[row];
    const Document& d = documents_[l.document];
    switch (column) {
    case TranNo: return d.tranNo;
    case TranDate: return dates_[d.date];
    case TranType: return types_[d.type].tranType;
    // Own references are keyed by the document's index, the long form first and the short one
    // second.
    case RefLong: return d.ownRefs ? ownRefs_.value(l.document).first : reference(d, true);
    case RefShort: return d.ownRefs ? ownRefs_.value(l.document).second : reference(d, false);
    case AccCode: return accCodes_[l.name];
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

// Gives up the compact form: each line becomes 14 values, so 100,000 lines make 1.4 million. It is
// best kept for when plain rows are really needed.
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
    JournalResult r;
    r.lines = JournalLines::load(db, fyid, companyId, from, to);
    // The totals cover the same rows as the lines, so unposted and cancelled documents count in
    // them too.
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

// An absent amount prints as a blank. The part of the form after the semicolon is for amounts
// below zero, so -1250.5 prints as (1,250.50).
QString money(const QVariant& v) {
    if (v.isNull()) return {};
    return db::formatNumber(db::Decimal::fromVariant(v), QStringLiteral("#,##0.00;(#,##0.00)"));
}

QString shortDate(const QVariant& v) {
    // The first ten characters are the day, so a date stored with a time still parses: "2013-03-05
    // 14:30:00" prints as 05-03-13.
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
// Each column starts 50 twips after the one before ends: kRef ends at 1300 and kDate starts at
// 1350. Widening one means moving those to its right. The header, detail and footer bands share
// these positions, which keeps headings and totals over and under their figures.
constexpr Col kRef{0, 1300}, kDate{1350, 1000}, kCode{2400, 1100}, kName{3550, 3500},
    kDesc{7100, 4200}, kDebit{11350, 1600}, kCredit{13000, 1650};
// The right edge of the last column, 13000 + 1650 = 14650 twips; the centred titles and the footer
// are placed by it.
constexpr int kWidth = kCredit.x + kCredit.w;

}  // namespace

platform::ReportLayout GJ(const JournalCaptions& c) {
    platform::ReportLayout l;
    l.title = QStringLiteral("Journal Report");
    l.page.orientation = QPageLayout::Landscape;
    // 1080 twips are three quarters of an inch. With both margins the columns need 14650 + 2160 =
    // 16810 twips, which the 16838 of a landscape A4 page just holds.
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
    // The field names are those of kJournalColumns in lower case. Dates and amounts pass through
    // shortDate and money on their way to the page, so the rows themselves stay unformatted.
    l.detail
        .add(ReportControl::field(QStringLiteral("tranrefshort"), kRef.x, 0, kRef.w, 240).withFont(body).aligned(centre))
        .add(ReportControl::field(QStringLiteral("trandate"), kDate.x, 0, kDate.w, 240, shortDate).withFont(body).aligned(centre))
        .add(ReportControl::field(QStringLiteral("acccode"), kCode.x, 0, kCode.w, 240).withFont(body).aligned(centre))
        .add(ReportControl::field(QStringLiteral("accname"), kName.x, 0, kName.w, 240).withFont(body))
        .add(ReportControl::field(QStringLiteral("desc"), kDesc.x, 0, kDesc.w, 240).withFont(body))
        .add(ReportControl::field(QStringLiteral("debit"), kDebit.x, 0, kDebit.w, 240, money).withFont(body).aligned(right))
        .add(ReportControl::field(QStringLiteral("credit"), kCredit.x, 0, kCredit.w, 240, money).withFont(body).aligned(right));

    // A sum arrives as raw Decimal units and not as a value from a row, so it needs its own
    // formatter in place of money().
    const auto total = [](qint64 units) {
        return db::formatNumber(db::Decimal::fromRaw(units), QStringLiteral("#,##0.00"));
    };
    l.reportFooter = ReportBand(320);
    l.reportFooter.fill = grey;
    l.reportFooter
        .add(ReportControl::label(QStringLiteral("Totals  ") + c.currencySymbol, kDesc.x, 40, kDesc.w, 240).named("TtlLbl").withFont(head).aligned(right))
        .add(ReportControl::sum(QStringLiteral("debit"), platform::SumScope::Report, kDebit.x, 40, kDebit.w, 240, total).withFont(head).aligned(right))
        .add(ReportControl::sum(QStringLiteral("credit"), platform::SumScope::Report, kCredit.x, 40, kCredit.w, 240, total).withFont(head).aligned(right));

    // The page number box is 3000 wide and starts 1500 left of the middle, which centres it. The
    // user's name box is 5000 wide and ends at kWidth, in line with the credit column.
    l.pageFooter = ReportBand(420);
    l.pageFooter
        .add(ReportControl::line(0, 60, kWidth, 0))
        .add(ReportControl::pageText(QStringLiteral("Date %d"), 0, 120, 3000, 240).withFont(body))
        .add(ReportControl::pageText(QStringLiteral("Page  %p  of  %P"), kWidth / 2 - 1500, 120, 3000, 240).withFont(body).aligned(Qt::AlignHCenter | Qt::AlignTop))
        .add(ReportControl::label(QStringLiteral("Printed By: ") + c.userName, kWidth - 5000, 120, 5000, 240).named("PrintByLbl").withFont(body).aligned(Qt::AlignRight | Qt::AlignTop));
    return l;
}

}  // namespace reports
