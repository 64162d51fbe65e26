/*
 * Prints a receipt or payment note for one stored document, in a full form with deductions or a
 * petty form that lists its account lines. The entry point puts the document type into the login
 * state, collects the captions from there, reads the data and builds the layout that fits it, then
 * opens the preview. Both layouts share helpers for the head, the cheque rows, the cancel mark and
 * the signatures; the first two take or find a running y and return where the next row starts.
 * Positions are in twips, 1440 to the inch.
 */
#include "documents/accounts/ReceiptPaymentNotes.h"

#include "session/LoginState.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Decimal.h"
#include "db/Format.h"
#include "documents/prints/PrintSupport.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"

#include <QSqlQuery>

namespace documents {

using platform::ReportBand;
using platform::ReportControl;

namespace {

// 38 is the bank receipt and 39 the cash one, as 28 and 29 are for payments. The titles and the
// side of the petty lines are chosen through these two tests.
bool isReceipt(int type) { return type == 38 || type == 39; }
bool isPayment(int type) { return type == 28 || type == 29; }

// The petty form leaves out Text8 and the three tax columns, which its layout does not show. The
// first bound value is the currency name and the second the document number. COALESCE keeps the
// currency name when the words are missing, since joining a null would make the whole text null.
QString headerSql(bool petty) {
    return QStringLiteral(
               "SELECT TranNo, DocNo, DocNo2, TranDate, Nature, D1 AS ChqNo, D1Date AS ChqDt, D2, "
               "D2Date, Text1 AS text1, Text2 AS text2, Text3 AS text3, Text4 AS ChqBank, "
               "Text5 AS text5, Text6 AS text6, %1\"Desc\", Received, Carriage AS carriage, %2"
               "Discount, TrAmount AS tramount, Balance, ? || ' ' || COALESCE(WordsAmt, '') AS "
               "WordsAmount, CASE WHEN Cancel <> 0 THEN 'CANCELLED' ELSE '' END AS CStatus "
               "FROM Transactions WHERE TranNo = ?")
        .arg(petty ? QString() : QStringLiteral("Text8 AS text8, "),
             petty ? QString()
                   : QStringLiteral("Tax2 AS tax2, Tax1 AS tax1, AdditionalTax AS additionaltax, "));
}

platform::ReportRows headerRows(const QSqlDatabase& db, qint64 tranNo, const QString& currencyName,
                                bool petty) {
    QSqlQuery q = db::exec(db, headerSql(petty), {currencyName, tranNo});
    // A missing document is thrown as a DbError, so the caller reports it in the same way as a
    // failed query.
    platform::ReportRows rows = platform::ReportRows::fromQuery(q);
    if (rows.isEmpty())
        throw db::DbError(QStringLiteral("The document to print was not found."));
    return rows;
}

using print::arial;
using print::money;

// A null stays blank instead of turning into 0.00, and 1250 reads 1,250.00.
QString plainMoney(const QVariant& v) {
    return v.isNull() ? QString() : db::formatNumber(db::Decimal::fromVariant(v), QStringLiteral("#,##0.00"));
}
QString noteDate(const QVariant& v) {
    // The first ten characters are the ISO date, so a time stored behind it is cut off before
    // parsing.
    return db::formatDate(QDate::fromString(v.toString().left(10), Qt::ISODate), QStringLiteral("d-m-yyyy"));
}
QString serial(const QVariant& v) { return v.isNull() ? QString() : QString::number(v.toLongLong()); }

// Texts that depend on the kind of document. Bank and cash differ in the name alone; the printed
// title is the same for both.
struct Titles {
    QString title, party, type, amount;
    QString name;  // the note's name in the file a print to PDF offers
};

// The design texts stay for a type that is neither a receipt nor a payment.
Titles titlesFor(const NoteCaptions& c) {
    if (isReceipt(c.docType))
        return {QStringLiteral("RECEIPT NOTE"), QStringLiteral("Received From:"), QStringLiteral("Receipt Type:"),
                QStringLiteral("Amount Received ") + c.currencySymbol,
                c.docType == 38 ? QStringLiteral("Bank Receipt Note") : QStringLiteral("Cash Receipt Note")};
    if (isPayment(c.docType))
        return {QStringLiteral("PAYMENT NOTE"), QStringLiteral("Payment To:"), QStringLiteral("Payment Type:"),
                QStringLiteral("Amount Paid ") + c.currencySymbol,
                c.docType == 28 ? QStringLiteral("Bank Payment Note") : QStringLiteral("Cash Payment Note")};
    return {QString(), QStringLiteral("Received From"), QStringLiteral("Payment Type"), QStringLiteral("Amount"),
            QStringLiteral("Note")};
}

// Where the values begin at the left, and also the width of the captions before them, so the two
// columns meet at 1.1 inches.
constexpr int kValueX = 1584;
const QColor kGrey(128, 128, 128);

ReportControl caption(const QString& text, int x, int y, int w, int h = 240) {
    return ReportControl::label(text, x, y, w, h).withFont(arial(9, false, true));
}
// With grows set, a long text may take more height than the 240 given here. A column without a
// formatter is left to the report engine.
ReportControl value(const QString& column, int x, int y, int w, bool grows = false,
                    platform::ValueFormatter f = {}) {
    ReportControl c = ReportControl::field(column, x, y, w, 240, std::move(f)).withFont(arial(9.75, true));
    c.growing(grows);
    return c;
}

// Rows 1 and 2 of both notes: the company, the title box, date and serial.
int addNoteHead(ReportBand& band, const NoteCaptions& c, const Titles& t, int width) {
    band.add(ReportControl::label(c.bizName, 0, 0, width, 420).named("CoName").withFont(arial(15.75, true)))
        .add(ReportControl::label(c.bizAdd, 0, 440, width, 230).named("CoAddress").withFont(arial(9)))
        .add(ReportControl::label(c.bizTel, 0, 670, width, 230).named("CoTel").withFont(arial(9)))
        .add(ReportControl::line(0, 930, width, 0, kGrey, 10));
    const int top = 1010;
    // The box takes the right half. Its width is the remainder and not a second half, so with an
    // odd width such as 9795 it runs from 4897 for 4898 and ends exactly at the edge.
    band.add(ReportControl::label(t.title, width / 2, top, width - width / 2, 470)
                 .named("TitleLbl")
                 .withFont(arial(15.75, true, true))
                 .aligned(Qt::AlignCenter)
                 .bordered(kGrey))
        .add(caption(QStringLiteral("Date"), 0, top, kValueX))
        .add(value(QStringLiteral("TranDate"), kValueX, top, 2600, false, noteDate))
        .add(caption(QStringLiteral("Serial No"), 0, top + 250, kValueX))
        .add(value(QStringLiteral("DocNo"), kValueX, top + 250, 2600, false, serial));
    // The second row ends at top + 490, so this leaves a gap of 70. Both notes go on at 1570.
    return top + 560;
}

// The type of receipt or payment with the cheque's number and date, then
// its bank; returns where the next row starts.
int addChequeRows(ReportBand& band, const Titles& t, int y) {
    band.add(caption(t.type, 0, y, kValueX).named("TypeLbl"))
        .add(value(QStringLiteral("text3"), kValueX, y, 2300))
        .add(caption(QStringLiteral("Cheque No."), 4000, y, 1150))
        .add(value(QStringLiteral("ChqNo"), 5150, y, 1800))
        .add(caption(QStringLiteral("Dated"), 7050, y, 650))
        .add(value(QStringLiteral("ChqDt"), 7750, y, 2000));
    // Each row is 240 high with a gap of 20, so the two rows here take 520 in all.
    y += 260;
    band.add(caption(QStringLiteral("Drawn On"), 0, y, kValueX))
        .add(value(QStringLiteral("ChqBank"), kValueX, y, 8000, true));
    return y + 260;
}

// The field is filled by the query with CANCELLED or an empty text, so the mark can be added to
// every note and shows nothing on a valid one. It lies over the rows already placed there.
ReportControl cancelMark(int y, int h, int width) {
    return ReportControl::field(QStringLiteral("CStatus"), 0, y, width, h)
        .withFont(arial(27.75, true, true))
        .aligned(Qt::AlignCenter);
}

// The signature row, with the printing user under "Prepared By".
void addSignatures(ReportBand& band, const NoteCaptions& c, int y, int width) {
    const int w = 1900;
    // Left, centre and right: with a width of 9795 the lines start at 0, 3947 and 7895, and the
    // last one ends at the right edge.
    const int xs[3] = {0, (width - w) / 2, width - w};
    const char* names[3] = {"Prepared By", "Received By", "Approved By"};
    for (int i = 0; i < 3; ++i)
        band.add(ReportControl::line(xs[i], y, w, 0, kGrey, 10))
            .add(ReportControl::label(QString::fromUtf8(names[i]), xs[i], y + 40, w, 240)
                     .withFont(arial(9, true, true))
                     .aligned(Qt::AlignHCenter | Qt::AlignTop));
    band.add(ReportControl::label(c.userName, xs[0], y + 300, w, 240)
                 .named("UserLbl")
                 .withFont(arial(9, false, true))
                 .aligned(Qt::AlignHCenter | Qt::AlignTop));
}

platform::PageSetup notePage(int bodyWidth) {
    platform::PageSetup p;
    const int sheet = int(p.sizeTwips().width());
    // Equal margins centre the body on the sheet. A sheet of 11906 and a body of 9795, for
    // example, give 1055 on each side, the odd twip being dropped.
    p.leftMargin = p.rightMargin = (sheet - bodyWidth) / 2;
    return p;
}

}  // namespace

NoteCaptions noteCaptions(const session::LoginState& s) {
    // The values are matched to the fields of NoteCaptions by position, so the order counts. The
    // document type comes from the login state and has to be set there before this call.
    return {s.BizName, s.BizAdd, s.BizTel, s.CurrencySymbol, s.CurrencyName, s.UName, s.DocType};
}

platform::ReportData receiptNoteData(const QSqlDatabase& db, qint64 tranNo, const QString& currencyName) {
    return platform::ReportData(headerRows(db, tranNo, currencyName, false));
}

platform::ReportData pettyNoteData(const QSqlDatabase& db, qint64 tranNo, int docType,
                                   const QString& currencyName) {
    // A receipt credits the accounts it comes from and a payment debits the accounts it goes to.
    // Lines with nothing on that side, such as the cash or bank account's own line, are filtered
    // out by the query.
    const QString side = isReceipt(docType) ? QStringLiteral("Credit") : QStringLiteral("Debit");
    QSqlQuery lines = db::exec(
        db,
        QStringLiteral("SELECT TranNo, AccCode, AccName, \"Desc\", %1 AS Amt FROM SubTransactions "
                       "WHERE TranNo = ? AND %1 IS NOT NULL AND %1 <> 0 ORDER BY Serial")
            .arg(side),
        {tranNo});
    // One header row with its account lines beneath, joined by TranNo, which is why both queries
    // select that column.
    return platform::ReportData::related(headerRows(db, tranNo, currencyName, true),
                                         platform::ReportRows::fromQuery(lines),
                                         QStringLiteral("TranNo"), QStringLiteral("TranNo"));
}

// The layout depends on the data, as the first row decides which amounts are shown. It is
// therefore built for one document and not reused for another.
platform::ReportLayout RecPay(const NoteCaptions& c, const platform::ReportData& data) {
    constexpr int width = 9795;
    const Titles t = titlesFor(c);
    platform::ReportLayout l;
    l.title = t.title;
    l.page = notePage(width);

    ReportBand& b = l.detail;
    b.canGrow = true;
    b.keepTogether = true;
    b.newPageAfter = true;
    int y = addNoteHead(b, c, t, width);
    b.add(caption(t.party, 0, y, kValueX).named("PartyLbl"))
        .add(value(QStringLiteral("text1"), kValueX, y, width - kValueX, true));
    y += 260;
    // The cancel mark begins at the cheque rows and reaches to the end of "Against Invoices", two
    // rows of 260 and one more, 780 in all. It is added after y has passed the cheque rows, as its
    // height is taken from there.
    const int markTop = y;
    y = addChequeRows(b, t, y);
    b.add(caption(QStringLiteral("Against Invoices"), 0, y, kValueX))
        .add(value(QStringLiteral("text8"), kValueX, y, width - kValueX, true));
    b.add(cancelMark(markTop, y + 260 - markTop, width));
    y += 260;
    b.add(caption(QStringLiteral("Remarks"), 0, y, kValueX))
        .add(value(QStringLiteral("Desc"), kValueX, y, width - kValueX, true));
    y += 320;

    b.add(ReportControl::line(0, y, width, 0, kGrey, 10));
    y += 80;
    b.add(ReportControl::label(QStringLiteral("Amount in Words"), 0, y, 3900, 240).withFont(arial(9, true, true)))
        .add(ReportControl::field(QStringLiteral("WordsAmount"), 0, y + 260, 3900, 720)
                 .withFont(arial(9.75))
                 .growing());

    // The amounts block: a deduction that is 0 takes no room, so the rows
    // shown close up in their order.
    const int captionX = 4000, captionW = 7632 - captionX - 40, valueX = width - 2160;
    struct Row {
        const char* column;
        QString text;
        platform::ValueFormatter format;
        bool deduction;
    };
    const QString sym = c.currencySymbol;
    const Row rows[] = {
        {"Received", t.amount, money, false},
        {"carriage", QStringLiteral("With-holding Tax Deducted ") + sym, plainMoney, true},
        {"tax2", QStringLiteral("Flood Tax Deducted ") + sym, plainMoney, true},
        {"tax1", QStringLiteral("Sales Tax Deducted ") + sym, plainMoney, true},
        {"additionaltax", QStringLiteral("Advance Adjusted ") + sym, money, true},
        {"Discount", QStringLiteral("Discount ") + sym, money, true},
        {"tramount", QStringLiteral("Total ") + sym, money, false},
    };
    // Without any row the amount counts as zero, so the layout can still be built.
    const auto amountOf = [&](const char* column) {
        return data.rowCount() > 0 ? db::Decimal::fromVariant(data.rows().value(0, QString::fromUtf8(column)))
                                   : db::Decimal();
    };
    // The total is left out when it would repeat the amount received. With 900 received and a
    // discount of 100 it is 1000 and is shown.
    const bool totalHidden = amountOf("tramount") == amountOf("Received");
    int rowY = y;
    for (const Row& r : rows) {
        const QString column = QString::fromUtf8(r.column);
        ReportControl cap = ReportControl::label(r.text, captionX, rowY, captionW, 250)
                                .named(column + QStringLiteral("Lbl"))
                                .withFont(arial(9, true, true))
                                .aligned(Qt::AlignRight | Qt::AlignVCenter);
        ReportControl val = ReportControl::field(column, valueX, rowY, 2160, 250, r.format)
                                .named(column)
                                .withFont(arial(9.75, true))
                                .aligned(Qt::AlignRight | Qt::AlignVCenter);
        const bool hidden = (r.deduction && amountOf(r.column).isZero()) ||
                            (column == QStringLiteral("tramount") && totalHidden);
        if (hidden) {
            cap.visible = val.visible = false;
            // The height is what moves the next row, so a hidden deduction has to lose it. If only
            // Discount is not zero, it stands at 3260, right below Received at 3010, and the total
            // at 3510. A hidden total keeps its height, so the place it would take stays empty.
            if (r.deduction) cap.height = val.height = 0;
        }
        b.add(cap).add(val);
        rowY += cap.height;
    }
    // The signatures go below the longer of the two blocks, the amounts at the right or the words
    // at the left, which end at 3990. With no deductions they stand at 4890, and with all of them
    // at 5660.
    const int signaturesY = std::max(rowY, y + 260 + 720) + 900;
    addSignatures(b, c, signaturesY, width);
    // The user's name ends 540 below the signature line, so 600 holds the whole block.
    b.height = signaturesY + 600;
    return l;
}

platform::ReportLayout RecPayPetty(const NoteCaptions& c) {
    constexpr int width = 9780;
    const Titles t = titlesFor(c);
    platform::ReportLayout l;
    l.title = t.title;
    l.page = notePage(width);

    // The whole note is one group by document: the head and cheque rows in its header, the account
    // lines as child rows, and the total, words and signatures in its footer. The lines can then
    // run to any number between the two.
    platform::ReportGroup g = platform::ReportGroup::byColumn(QStringLiteral("TranNo"));
    ReportBand& h = g.header;
    h.canGrow = true;
    int y = addNoteHead(h, c, t, width);
    const int markTop = y;
    y = addChequeRows(h, t, y);
    // Here the mark covers the two cheque rows alone, so its height is 520.
    h.add(cancelMark(markTop, y - markTop, width));
    y += 60;
    h.add(ReportControl::line(0, y, width, 0, kGrey, 10));
    y += 60;
    h.add(ReportControl::label(t.party, 0, y, 6000, 240).named("PartyLbl").withFont(arial(9, true, true)))
        .add(ReportControl::label(QStringLiteral("Amount ") + c.currencySymbol, width - 2400, y, 2400, 240)
                 .named("AmountLbl")
                 .withFont(arial(9, true, true))
                 .aligned(Qt::AlignRight | Qt::AlignVCenter));
    h.height = y + 300;

    ReportBand& line = l.childDetail;
    // The account name and the amount share the first line, and the description stands below it
    // from 240 to 460, within the 480 of the band.
    line = ReportBand(480);
    line.canGrow = true;
    line.add(ReportControl::field(QStringLiteral("accname"), 0, 0, 7000, 240).withFont(arial(9, true)).growing())
        .add(ReportControl::field(QStringLiteral("amt"), width - 2400, 0, 2400, 240, money)
                 .withFont(arial(9, true))
                 .aligned(Qt::AlignRight | Qt::AlignTop))
        .add(ReportControl::field(QStringLiteral("desc"), 0, 240, 7000, 220).withFont(arial(8.25, false, true)).growing());

    ReportBand& f = g.footer;
    f.canGrow = true;
    f.keepTogether = true;
    // The page break belongs to the footer, so it comes after the last account line and the
    // signatures.
    f.newPageAfter = true;
    f.add(ReportControl::line(0, 40, width, 0, kGrey, 10))
        .add(ReportControl::label(QStringLiteral("Total ") + c.currencySymbol, width - 5000, 100, 2500, 250)
                 .named("TotalLbl")
                 .withFont(arial(9, true, true))
                 .aligned(Qt::AlignRight | Qt::AlignVCenter))
        .add(ReportControl::field(QStringLiteral("tramount"), width - 2400, 100, 2400, 250, money)
                 .withFont(arial(9.75, true))
                 .aligned(Qt::AlignRight | Qt::AlignVCenter))
        .add(ReportControl::label(QStringLiteral("Amount in Words"), 0, 420, 1950, 240).withFont(arial(9, true, true)))
        .add(ReportControl::field(QStringLiteral("WordsAmount"), 2000, 420, width - 2000, 240)
                 .withFont(arial(9.75))
                 .growing())
        .add(caption(QStringLiteral("Remarks"), 0, 700, kValueX))
        .add(value(QStringLiteral("Desc"), kValueX, 700, width - kValueX, true));
    // The footer places its rows from its own top, so these positions are fixed and do not follow
    // from the number of lines. The height again leaves 600 for the signatures.
    addSignatures(f, c, 1700, width);
    f.height = 2300;
    l.groups << g;
    // The header row's columns are already shown in the group's bands, so the detail band has no
    // height of its own.
    l.detail = ReportBand(0);
    return l;
}

void printReceiptNote(QWidget* parent, qint64 tranNo, int docType, bool petty) {
    session::LoginState& s = session::loginState();
    // Has to come before noteCaptions, which copies the type from the login state. The titles, the
    // amount caption and the document name follow from it.
    s.DocType = quint8(docType);
    try {
        const NoteCaptions c = noteCaptions(s);
        const platform::ReportData data = petty ? pettyNoteData(s.Veskconn, tranNo, docType, s.CurrencyName)
                                                : receiptNoteData(s.Veskconn, tranNo, s.CurrencyName);
        platform::ReportLayout layout = petty ? RecPayPetty(c) : RecPay(c, data);
        // The document's name is made from the kind of note and its serial, while the layout's
        // title stays the printed heading.
        print::nameDocument(layout, layout.title, titlesFor(c).name, serial(data.rows().value(0, QStringLiteral("DocNo"))));
        platform::showPreview(layout, data, parent);
    } catch (const db::DbError& e) {
        // The document is saved already; only its print failed.
        platform::inform(parent, e.message(), QStringLiteral("Print"));
    }
    // Runs after a failed print as well, because the catch does not leave the function. No voucher
    // recordset stays in the login state after a note.
    s.VoucherRst.reset();
}

}  // namespace documents
