/*
 * Prints accounting vouchers from saved transactions. A query puts the voucher headers in the
 * login state's VoucherRst slot, voucherReportData pairs each header with its ledger lines,
 * voucherReportLayout builds the bands, and showVoucher joins the two in a preview. Titles,
 * captions and the offered file name come from the login state's DocType, so DocType and
 * VoucherRst must both be set before showVoucher runs. The preview functions empty the slot when
 * they return, so each print has to fill it anew. previewDocumentLines uses the same slot for flat
 * rows that have no child lines.
 */
#include "documents/prints/AccountingVoucherPrint.h"

#include "session/LoginState.h"
#include "db/Connection.h"
#include "db/Decimal.h"
#include "db/Format.h"
#include "documents/prints/PrintSupport.h"
#include "platform/ReportEngine.h"

#include <QDate>
#include <QSqlQuery>

namespace documents {

using platform::ReportBand;
using platform::ReportControl;

namespace {

using print::arial;

// The engine hands a sum over as a Decimal's raw scaled integer, so it is wrapped with fromRaw and
// not converted as a whole number.
QString sumMoney(qint64 units) { return db::formatNumber(db::Decimal::fromRaw(units), print::kMoneyFormat); }

// A null serial prints as a blank; without the test toLongLong would turn it into 0.
QString serialText(const QVariant& v) { return v.isNull() ? QString() : QString::number(v.toLongLong()); }

// Only the first ten characters are parsed, so a stored time is ignored: "2024-03-05 14:30:00"
// gives "05-03-2024". A null or unreadable date prints as a blank.
QString dateText(const QVariant& v) {
    const QDate d = QDate::fromString(v.toString().left(10), Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : QString();
}

const QColor kGrey(128, 128, 128);
const QColor kLightGrey(224, 224, 224);

// Column starts of the line table, in twips.
constexpr int kCodeX = 144, kNameX = 1440, kDebitX = 6768, kCreditX = 8352, kAmountWidth = 1590;
// Full width of the printed area in twips. The credit column ends at 8352 + 1590 = 9942, inside
// it; a wider column or a shifted start has to stay below 10080.
constexpr int kPageWidth = 10080;

}  // namespace

// Types not listed, unknown ones included, get the layout without narrations. A new type whose
// lines need their narration printed has to be added to the first case.
VoucherLayout voucherLayoutOf(int docType) {
    switch (docType) {
    case 28: case 29: case 38: case 39: case 41: return VoucherLayout::Voucher1;
    default: return VoucherLayout::Voucher2;
    }
}

// Some types share a title (21 and 22, 31 and 32, 42 and 99), so the title alone does not identify
// a type; voucherFileName adds what tells them apart. An empty result leaves the printed title
// blank and makes the file name start with plain "Voucher".
QString voucherTitle(int docType) {
    switch (docType) {
    case 29: return QStringLiteral("CASH PAYMENT VOUCHER");
    case 28: return QStringLiteral("BANK PAYMENT VOUCHER");
    case 39: return QStringLiteral("CASH RECEIPT VOUCHER");
    case 38: return QStringLiteral("BANK RECEIPT VOUCHER");
    case 41: return QStringLiteral("GENERAL JOURNAL VOUCHER");
    case 21: case 22: return QStringLiteral("PURCHASE VOUCHER");
    case 25: return QStringLiteral("PURCHASE RETURN VOUCHER");
    case 31: case 32: return QStringLiteral("SALE VOUCHER");
    case 35: return QStringLiteral("SALE RETURN VOUCHER");
    case 42: case 99: return QStringLiteral("PRODUCTION VOUCHER");
    case 45: return QStringLiteral("ADD INVENTORY ADJUSTMENT VOUCHER");
    case 47: return QStringLiteral("REDUCE INVENTORY ADJUSTMENT VOUCHER");
    case 98: return QStringLiteral("MATERIAL ISSUE VOUCHER");
    default: return QString();
    }
}

// Both conditions must hold: type 41 in Voucher1 gets "Checked By", and so does type 28 when it is
// printed in Voucher2.
QString middleSignatureCaption(int docType, VoucherLayout layout) {
    const bool receivedBy = docType == 28 || docType == 29 || docType == 38 || docType == 39;
    return layout == VoucherLayout::Voucher1 && receivedBy ? QStringLiteral("Received By")
                                                           : QStringLiteral("Checked By");
}

// The condition becomes part of the SQL text, with its values written as ? placeholders that binds
// fills in order.
void openVoucherRecordset(const QSqlDatabase& db, const QString& condition, const QVariantList& binds,
                          const QString& currencyName) {
    session::LoginState& s = session::loginState();
    // The old set goes first, so if the query throws the slot is left empty and not holding an
    // earlier document's headers.
    s.VoucherRst.reset();
    // COALESCE keeps the currency name when no words are stored, since joining text with NULL
    // gives NULL in SQL. Desc is quoted because it is also an SQL keyword. The order by DocNo is
    // what lets voucherFileName take the first and last rows as the range of serials.
    const QString sql = QStringLiteral(
        "SELECT TranNo AS tranno, DocNo AS docno, TranDate AS trandate, \"Desc\" AS \"desc\", "
        "? || ' ' || COALESCE(WordsAmt, '') AS WordsAmt, TranType AS trantype, "
        "CASE WHEN Cancel <> 0 THEN 'CANCELLED' ELSE '' END AS CStatus, Posted "
        "FROM Transactions WHERE %1 ORDER BY DocNo, TranNo").arg(condition);
    // The currency name is bound first because its placeholder stands in the select list, ahead of
    // those in the condition. For "TranNo = ?" with 57 the values are the name, then 57.
    s.VoucherRst = std::make_shared<db::Recordset>(
        db::Recordset::open(db, sql, QVariantList{currencyName} + binds));
}

void openVoucherRecordset(const QSqlDatabase& db, qint64 tranNo, const QString& currencyName) {
    openVoucherRecordset(db, QStringLiteral("TranNo = ?"), {tranNo}, currencyName);
}

// Runs one line query per header row and collects everything in memory. Walking moves the row
// position, which the const headers do not allow, so it works on a clone.
platform::ReportData voucherReportData(const QSqlDatabase& db, const db::Recordset& headers) {
    db::Recordset h = headers.clone();
    platform::ReportRows parent(h.columnNames());
    QVector<platform::ReportRows> children;
    // A NULL amount counts as 0 here, so a line with neither side filled is left out. Sorting by
    // Debit first puts debit lines ahead of credit ones, whose debit is 0: debits of 500 and 200
    // print before a credit of 700. Serial settles ties.
    const QString linesSql = QStringLiteral(
        "SELECT Serial, AccCode, AccName, TranNo, \"Desc\", Debit, Credit FROM SubTransactions "
        "WHERE TranNo = ? AND (COALESCE(Debit, 0) <> 0 OR COALESCE(Credit, 0) <> 0) "
        "ORDER BY Debit DESC, Credit DESC, Serial");
    for (h.moveFirst(); !h.eof(); h.moveNext()) {
        QVector<QVariant> row;
        for (int c = 0; c < h.columnCount(); ++c) row << h.value(c);
        parent.addRow(row);
        QSqlQuery q = db::exec(db, linesSql, {h.value(QStringLiteral("tranno"))});
        // Each header adds exactly one entry, even when the voucher has no printable lines, so
        // children[i] always belongs to parent row i. The loop below that attaches them by index
        // depends on this.
        children << platform::ReportRows::fromQuery(q);
    }
    platform::ReportData data(parent);
    for (int i = 0; i < children.size(); ++i) data.setChildRows(i, children[i]);
    return data;
}

namespace {

// The name a print of vouchers is offered under: the vouchers' title in words and their serials,
// "Sale Voucher 12" for one, "Sale Vouchers 3-7" for several, told apart where two types print
// one title ("Sale Voucher (Non Tax) 12").
QString voucherFileName(int docType, const platform::ReportData& data) {
    QString name = QStringLiteral("Voucher");
    // Type 42 is named before the title lookup because voucherTitle gives it the same title as
    // type 99.
    if (docType == 42) {
        name = QStringLiteral("Production and Assembly Voucher");
    } else if (const QString title = voucherTitle(docType); !title.isEmpty()) {
        QStringList words = title.toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // SkipEmptyParts guarantees that each word has a first letter to raise.
        for (QString& w : words) w[0] = w[0].toUpper();
        name = words.join(QLatin1Char(' '));
    }
    const int n = data.rowCount();
    // The plural goes on before the suffix, giving "Sale Vouchers (Non Tax) 3-7".
    if (n > 1) name += QLatin1Char('s');
    if (docType == 22 || docType == 32) name += QStringLiteral(" (Non Tax)");
    const auto serialAt = [&](int row) { return serialText(data.rows().value(row, QStringLiteral("docno"))); };
    if (n == 1) return name + QLatin1Char(' ') + serialAt(0);
    // Only the ends of the range are named, so serials 3, 5 and 7 also read "3-7".
    if (n > 1) return name + QLatin1Char(' ') + serialAt(0) + QLatin1Char('-') + serialAt(n - 1);
    return name;
}

}  // namespace

// Positions and sizes are in twips. Labels whose text depends on the login state are added empty,
// or with a plain caption, under a name, and the setCaption calls at the end fill them by that
// name; a name changed in one place must be changed in the other.
platform::ReportLayout voucherReportLayout(VoucherLayout kind, const session::LoginState& login) {
    platform::ReportLayout l;
    l.title = QStringLiteral("Voucher");
    // With 10080 of content, margins of 900 on each side need a paper width of at least 11880
    // twips.
    l.page.leftMargin = l.page.rightMargin = 900;
    l.page.topMargin = l.page.bottomMargin = 720;

    // One voucher a group: its header, its lines as the child rows, its totals.
    platform::ReportGroup g = platform::ReportGroup::byColumn(QStringLiteral("tranno"));
    ReportBand& head = g.header;
    head.height = 2640;
    head.canGrow = true;
    head.keepTogether = true;
    head.add(ReportControl::label(QString(), 0, 0, 7200, 380).named(QStringLiteral("BizName"))
                 .withFont(arial(14.25, true)));
    // Worked out for each voucher as it prints, since one preview can hold both posted and
    // unposted vouchers.
    head.add(ReportControl::computed(
                 [](const platform::ReportContext& c) {
                     return c.value(QStringLiteral("Posted")).toInt() != 0 ? QStringLiteral("POSTED")
                                                                           : QString();
                 },
                 7800, 0, 2280, 400)
                 .withFont(arial(12, true, true)).aligned(Qt::AlignCenter).bordered());
    head.add(ReportControl::label(QString(), 0, 400, 7200, 260).named(QStringLiteral("BizAdd"))
                 .withFont(arial(9.75)));
    head.add(ReportControl::label(QString(), 0, 660, 7200, 260).named(QStringLiteral("BizTel"))
                 .withFont(arial(9.75)));
    head.add(ReportControl::line(0, 960, kPageWidth, 0, kGrey, 10));
    head.add(ReportControl::label(QString(), 5040, 1040, 5040, 460).named(QStringLiteral("Title"))
                 .withFont(arial(15.75, true, true)).aligned(Qt::AlignCenter).bordered(kGrey).fitting());
    head.add(ReportControl::label(QStringLiteral("Serial No :"), 0, 1060, 1100, 240)
                 .withFont(arial(9, false, true)));
    head.add(ReportControl::field(QStringLiteral("docno"), 1250, 1060, 2000, 240, serialText)
                 .withFont(arial(9, true)));
    head.add(ReportControl::label(QStringLiteral("Date :"), 0, 1300, 1100, 240)
                 .withFont(arial(9, false, true)));
    head.add(ReportControl::field(QStringLiteral("trandate"), 1250, 1300, 2000, 240, dateText)
                 .withFont(arial(9, true)));
    // This mark reaches from 1480 to 2300 and so lies across the description's row at 1620. The
    // query gives an empty CStatus for a voucher that is not cancelled, which leaves the area
    // clear.
    head.add(ReportControl::field(QStringLiteral("CStatus"), 0, 1480, kPageWidth, 820)
                 .withFont(arial(36, true, true)).aligned(Qt::AlignCenter));
    head.add(ReportControl::label(QStringLiteral("Description :"), 0, 1620, 1100, 240)
                 .withFont(arial(9, false, true)));
    head.add(ReportControl::field(QStringLiteral("desc"), 1250, 1620, kPageWidth - 1250, 240)
                 .withFont(arial(9, true)).growing());
    head.add(ReportControl::box(0, 2320, kPageWidth, 300).filled(kLightGrey));
    head.add(ReportControl::label(QStringLiteral("Acc Code"), kCodeX, 2350, 1200, 240)
                 .withFont(arial(9, true, true)));
    head.add(ReportControl::label(QStringLiteral("Account Name"), kNameX, 2350, 3000, 240)
                 .withFont(arial(9, true, true)));
    head.add(ReportControl::label(QStringLiteral("Debit"), kDebitX, 2350, kAmountWidth, 240)
                 .named(QStringLiteral("DebitCaption")).withFont(arial(9, true, true)).aligned(Qt::AlignRight));
    head.add(ReportControl::label(QStringLiteral("Credit"), kCreditX, 2350, kAmountWidth, 240)
                 .named(QStringLiteral("CreditCaption")).withFont(arial(9, true, true)).aligned(Qt::AlignRight));

    // The lines.
    ReportBand& line = l.childDetail;
    line.height = 280;
    line.canGrow = true;
    line.add(ReportControl::field(QStringLiteral("acccode"), kCodeX, 20, 1250, 240).withFont(arial(9.75)));
    line.add(ReportControl::field(QStringLiteral("accname"), kNameX, 20, kDebitX - kNameX - 200, 240)
                 .withFont(arial(9.75)).growing());
    line.add(ReportControl::field(QStringLiteral("Debit"), kDebitX, 20, kAmountWidth, 240, print::moneyUnlessBlank)
                 .withFont(arial(9.75)).aligned(Qt::AlignRight));
    line.add(ReportControl::field(QStringLiteral("Credit"), kCreditX, 20, kAmountWidth, 240, print::moneyUnlessBlank)
                 .withFont(arial(9.75)).aligned(Qt::AlignRight));
    // The narration starts at 270, just under the row of fields ending at 20 + 240 = 260, and has
    // no height until it grows. It is read through childValue because the voucher's header row has
    // a desc column of its own.
    if (kind == VoucherLayout::Voucher1)
        line.add(ReportControl::computed(
                     [](const platform::ReportContext& c) { return c.childValue(QStringLiteral("Desc")); },
                     kNameX, 270, kDebitX - kNameX - 200, 0)
                     .withFont(arial(9, false, true)).growing());
    // The header row prints nothing in a detail band; its values appear in the group's header and
    // footer, so the band has no height.
    l.detail = ReportBand(0);

    // Totals, words and signatures, kept together; each voucher starts a page.
    ReportBand& foot = g.footer;
    foot.height = 2200;
    foot.keepTogether = true;
    foot.newPageAfter = true;
    foot.add(ReportControl::box(0, 60, kPageWidth, 300).filled(kLightGrey));
    foot.add(ReportControl::label(QStringLiteral("Totals"), kDebitX - 2000, 90, 1800, 260)
                 .withFont(arial(9.75, true, true)).aligned(Qt::AlignRight));
    // Debit and Credit exist in the child rows and not in the header row, hence overChildRows. The
    // group scope starts the total again for each voucher.
    foot.add(ReportControl::sum(QStringLiteral("Debit"), platform::SumScope::Group, kDebitX, 90,
                                kAmountWidth, 260, sumMoney)
                 .overChildRows().withFont(arial(9.75, true)).aligned(Qt::AlignRight));
    foot.add(ReportControl::sum(QStringLiteral("Credit"), platform::SumScope::Group, kCreditX, 90,
                                kAmountWidth, 260, sumMoney)
                 .overChildRows().withFont(arial(9.75, true)).aligned(Qt::AlignRight));
    foot.add(ReportControl::label(QStringLiteral("Amount in Words :"), 0, 480, 1700, 240)
                 .withFont(arial(9, false, true)));
    foot.add(ReportControl::field(QStringLiteral("WordsAmt"), 1750, 480, kPageWidth - 1750, 480)
                 .withFont(arial(9, true)).wrapping());
    const int signY = 1500;
    const int signW = 2400;
    // Left, centred and right blocks: 0, (10080 - 2400) / 2 = 3840 and 10080 - 2400 = 7680. Each
    // signature line is inset by 200 at both ends, so the first runs from 200 to 2200.
    const int signXs[] = {0, (kPageWidth - signW) / 2, kPageWidth - signW};
    const QString signCaptions[] = {QStringLiteral("Prepared By"), QString(), QStringLiteral("Approved By")};
    for (int i = 0; i < 3; ++i) {
        foot.add(ReportControl::line(signXs[i] + 200, signY, signW - 400, 0, kGrey, 10));
        ReportControl c = ReportControl::label(signCaptions[i], signXs[i], signY + 40, signW, 240)
                              .withFont(arial(9, true, true)).aligned(Qt::AlignHCenter);
        // The middle caption depends on the document type, so it stays empty here and gets a name
        // for setCaption. The name has to be set before the control is added to the band.
        if (i == 1) c.named(QStringLiteral("MiddleCaption"));
        foot.add(c);
    }
    foot.add(ReportControl::label(QString(), signXs[0], signY + 300, signW, 240)
                 .named(QStringLiteral("PreparedBy")).withFont(arial(9, false, true)).aligned(Qt::AlignHCenter));
    // head and foot refer to the bands inside g, and the layout takes its copy here, so controls
    // added to them after this point would not be printed.
    l.groups << g;

    // Captions from the login state, as the layout sets them when it opens.
    l.setCaption(QStringLiteral("BizName"), login.BizName);
    l.setCaption(QStringLiteral("BizAdd"), login.BizAdd);
    l.setCaption(QStringLiteral("BizTel"), login.BizTel);
    l.setCaption(QStringLiteral("DebitCaption"), QStringLiteral("Debit (") + login.CurrencySymbol + u')');
    l.setCaption(QStringLiteral("CreditCaption"), QStringLiteral("Credit (") + login.CurrencySymbol + u')');
    l.setCaption(QStringLiteral("Title"), voucherTitle(login.DocType));
    l.setCaption(QStringLiteral("MiddleCaption"), middleSignatureCaption(login.DocType, kind));
    l.setCaption(QStringLiteral("PreparedBy"), login.UName);
    return l;
}

// Expects DocType to be set and the headers to be open in VoucherRst.
void showVoucher(VoucherLayout kind, QWidget* parent) {
    session::LoginState& s = session::loginState();
    // The slot is emptied however the preview ends.
    struct EmptySlot {
        session::LoginState& s;
        ~EmptySlot() { s.VoucherRst.reset(); }
    } emptied{s};
    // Without an open set nothing is shown. A set that is open but has no rows passes this test.
    if (!s.VoucherRst) return;
    const platform::ReportData data = voucherReportData(s.Veskconn, *s.VoucherRst);
    platform::ReportLayout layout = voucherReportLayout(kind, s);
    // The offered name needs the number of vouchers and their serials, so the rows are read before
    // it is built.
    print::nameDocument(layout, layout.title, voucherFileName(s.DocType, data), {});
    platform::showPreview(layout, data, parent);
}

// The layout comes as a function and is called only after DocType and VoucherRst are filled, so it
// can read both while it builds.
void previewDocumentLines(int docType, db::Recordset lines, const std::function<platform::ReportLayout()>& layout,
                          QWidget* parent) {
    session::LoginState& s = session::loginState();
    struct EmptySlot {
        session::LoginState& s;
        ~EmptySlot() { s.VoucherRst.reset(); }
    } emptied{s};
    // The cast keeps the low eight bits, so type numbers must lie within 0 to 255; those handled
    // here go up to 99.
    s.DocType = quint8(docType);
    s.VoucherRst = std::make_shared<db::Recordset>(std::move(lines));
    platform::ReportRows rows(s.VoucherRst->columnNames());
    // The walk moves the position of the set in the slot itself, not of a clone, so the layout
    // function finds it past the last row.
    db::Recordset& held = *s.VoucherRst;
    for (held.moveFirst(); !held.eof(); held.moveNext()) {
        QVector<QVariant> row;
        for (int col = 0; col < held.columnCount(); ++col) row << held.value(col);
        rows.addRow(row);
    }
    platform::showPreview(layout(), platform::ReportData(rows), parent);
}

// The layout kind is the caller's choice and is not checked against docType; voucherLayoutOf gives
// the usual match. DocType is set first because showVoucher takes the title, the captions and the
// file name from it.
void AccountingVoucherPrint(const QSqlDatabase& db, int docType, qint64 tranNo, VoucherLayout kind,
                            QWidget* parent) {
    session::LoginState& s = session::loginState();
    s.DocType = quint8(docType);
    openVoucherRecordset(db, tranNo, s.CurrencyName);
    showVoucher(kind, parent);
}

}  // namespace documents
