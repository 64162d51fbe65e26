/*
 * Describes two ledger prints as bands of placed controls and reads no data itself. The layouts
 * name the columns to print, and the rows must bring those columns when the report runs. One
 * builder heads a single account with texts handed in as captions; the other repeats a heading,
 * child lines and totals for every account in its parent rows. Both share the helpers for money,
 * dates and fonts, and both finish with the same page footer, fitted to their own width.
 */
#include "reports/LedgerPrints.h"
#include "platform/Fonts.h"

#include "db/Decimal.h"
#include "db/Format.h"

namespace reports {

using platform::ReportBand;
using platform::ReportControl;
using platform::SumScope;

// Without a period, from and to are ignored and only today is printed; with one, today is ignored.
// For 1 January to 31 March 2024 the printed form reads "Ledger For The Period From  January 01,
// 2024  To  March 31, 2024", with the chosen gap also standing on both sides of "To".
QString ledgerPeriodLine(bool period, const QDate& from, const QDate& to, const QDate& today,
                         bool sheet) {
    const QString form = QStringLiteral("mmmm dd, yyyy");
    const QString gap = sheet ? QStringLiteral(" ") : QStringLiteral("  ");
    if (!period) return QStringLiteral("Ledger For The Period Ended On") + gap + db::formatDate(today, form);
    return QStringLiteral("Ledger For The Period From") + gap + db::formatDate(from, form) + gap +
           QStringLiteral("To") + gap + db::formatDate(to, form);
}

namespace {

// The second section of the mask is for negative amounts, so -1234.5 prints as (1,234.50) and
// carries no minus sign.
const QString kPrintMoney = QStringLiteral("#,##0.00;(#,##0.00)");

// A null prints as nothing, which keeps the unused side of a ledger line blank. A zero that is
// really stored is not null and still goes through the mask.
QString money(const QVariant& v) {
    if (v.isNull()) return {};
    return db::formatNumber(db::Decimal::fromVariant(v), kPrintMoney);
}

// Only the first ten characters are read, so a stored date with a time behind it works as well:
// "2024-03-05 00:00:00" gives 05-03-24. Text that does not begin with an ISO date yields an
// invalid QDate, which is passed on to formatDate as it is.
QString shortDate(const QVariant& v) {
    return db::formatDate(QDate::fromString(v.toString().left(10), Qt::ISODate),
                          QStringLiteral("dd-mm-yy"));
}

// A shown amount text again in another mask; an empty text stays empty.
QString reformat(const QString& shown, const QString& mask) {
    // Blanks alone count as empty too. The test comes before the conversion so that a missing
    // amount does not go on to be parsed as a number.
    if (shown.trimmed().isEmpty()) return {};
    return db::formatNumber(db::Decimal::fromString(shown), mask);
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

// The width must be that of the calling layout: the rule runs across all of it, and the user's
// name is set against its right edge, starting at 10800 - 4320 = 6480 in the single ledger. The
// page number has a fixed place and does not move with the width.
void pageFooter(platform::ReportLayout& l, int width, const QString& user) {
    const QFont f = font(8, false, true);
    l.pageFooter = ReportBand(390);
    l.pageFooter
        .add(ReportControl::line(0, 144, width, 0, kBorder))
        .add(ReportControl::pageText(QStringLiteral("Date %d"), 0, 144, 1725, 240).withFont(f))
        .add(ReportControl::pageText(QStringLiteral("Page  %p  of  %P"), 4176, 144, 2010, 240).withFont(f).aligned(Qt::AlignHCenter | Qt::AlignTop))
        .add(ReportControl::label(QStringLiteral("Printed By: ") + user, width - 4320, 144, 4320, 240).named("PrintByLbl").withFont(f).aligned(Qt::AlignRight | Qt::AlignTop));
}

}  // namespace

// The field names are the lower-case columns of the window's query, while everything about the
// account as a whole arrives as finished text. The brought-forward line and the closing balance
// are therefore printed as handed in and are not worked out from the rows.
platform::ReportLayout AccLedger(const AccLedgerCaptions& c) {
    platform::ReportLayout l;
    l.title = QStringLiteral("Accounts Ledgers");
    // simplified() trims the ends and folds inner runs of blanks, so code " 1001" and name "Cash
    // Box" give "1001 Cash Box", and an empty code or name leaves no stray blank in the file name.
    l.fileName = QStringLiteral("Account Ledger -- ") + (c.code + QLatin1Char(' ') + c.accName).simplified();
    l.page.leftMargin = l.page.rightMargin = 540;
    // The columns have to end within this width; the last one, the status, ends at 10224 + 570 =
    // 10794.
    constexpr int kWidth = 10800;

    l.reportHeader = ReportBand(1150);
    l.reportHeader
        .add(ReportControl::label(c.bizName, 0, 0, kWidth, 435).named("CoName").withFont(font(14, true)))
        .add(ReportControl::label(c.code, 0, 432, 1440, 285).named("LedgerCode").withFont(font(11, true)))
        .add(ReportControl::label(c.accName, 1440, 432, 9360, 285).named("LedgerAcc").withFont(font(11, true)))
        .add(ReportControl::label(c.periodLine, 0, 720, kWidth, 285).named("LedgerDate").withFont(font(10, true, true)));

    const QFont head = font(8, true, true);
    const QFont body = font(8);
    l.pageHeader = ReportBand(530);
    // The headings fill the grey box down to 285, and the brought-forward line starts below it at
    // 288 and ends at 528, just inside the band's 530. Since it belongs to the page header, it is
    // repeated with the headings on each page. The Balance heading is wider than the amounts under
    // it because it also covers part of the status column.
    l.pageHeader
        .add(ReportControl::box(0, 0, kWidth, 285).filled(kGrey).bordered(kBorder))
        .add(ReportControl::label(QStringLiteral("Date"), 0, 0, 1008, 285).withFont(head).aligned(kCentre))
        .add(ReportControl::label(QStringLiteral("Tran. No."), 1008, 0, 1008, 285).withFont(head).aligned(kCentre))
        .add(ReportControl::label(QStringLiteral("Ref. No."), 2016, 0, 1149, 285).withFont(head).aligned(kCentre))
        .add(ReportControl::label(QStringLiteral("Description"), 3168, 0, 2307, 285).withFont(head).aligned(Qt::AlignLeft | Qt::AlignVCenter))
        .add(ReportControl::label(QStringLiteral("Debit ") + c.currencySymbol, 5904, 0, 1440, 285).named("Lbl1").withFont(head).aligned(kRight))
        .add(ReportControl::label(QStringLiteral("Credit ") + c.currencySymbol, 7344, 0, 1440, 285).named("Lbl2").withFont(head).aligned(kRight))
        .add(ReportControl::label(QStringLiteral("Balance ") + c.currencySymbol, 8784, 0, 1875, 285).named("Lbl3").withFont(head).aligned(kRight))
        .add(ReportControl::label(c.broughtForward[0], 3168, 288, 2013, 240).named("Bal1").withFont(body))
        .add(ReportControl::label(reformat(c.broughtForward[1], QStringLiteral("#,##0.00")), 8352, 288, 1440, 240).named("Bal2").withFont(body).aligned(kRight))
        .add(ReportControl::label(c.broughtForward[2], 9792, 288, 570, 240).named("Bal3").withFont(body).aligned(kCentre));

    l.detail = ReportBand(240);
    // Columns given a formatter pass through it before printing; the others print their value
    // unchanged. Amount columns share their left edge and width with the totals in the report
    // footer, so moving one means moving its heading and total as well. Only the description may
    // grow when its text needs more room.
    l.detail
        .add(ReportControl::field(QStringLiteral("trandate"), 0, 0, 1008, 240, shortDate).withFont(body).aligned(kCentre))
        .add(ReportControl::field(QStringLiteral("tranrefshort"), 1015, 0, 1001, 240).withFont(body).aligned(kCentre))
        .add(ReportControl::field(QStringLiteral("d1"), 2016, 0, 1155, 240).withFont(body).aligned(kCentre))
        .add(ReportControl::field(QStringLiteral("desc"), 3168, 0, 2736, 240).withFont(body).growing())
        .add(ReportControl::field(QStringLiteral("debit"), 5904, 0, 1440, 240, money).withFont(body).aligned(kRight))
        .add(ReportControl::field(QStringLiteral("credit"), 7344, 0, 1440, 240, money).withFont(body).aligned(kRight))
        .add(ReportControl::field(QStringLiteral("balance"), 8784, 0, 1440, 240, money).withFont(body).aligned(kRight))
        .add(ReportControl::field(QStringLiteral("status"), 10224, 0, 570, 240).withFont(body).aligned(kCentre));

    // A sum arrives as a count of the decimal's smallest units, hence fromRaw; fromVariant would
    // take that count for the amount itself.
    const auto sumText = [](qint64 units) {
        return db::formatNumber(db::Decimal::fromRaw(units), kPrintMoney);
    };
    const QFont totals = font(9, true);
    l.reportFooter = ReportBand(435);
    // Debit and credit are added up over all rows of the report, but the closing balance is the
    // caption's text in another mask. The brought-forward amount is only a label, so it is not
    // part of either total.
    l.reportFooter
        .add(ReportControl::box(0, 144, kWidth, 288).filled(kGrey).bordered(kBorder))
        .add(ReportControl::label(QStringLiteral("Totals  ") + c.currencySymbol, 4464, 144, 1290, 288).named("TtlLbl").withFont(totals).aligned(kRight))
        .add(ReportControl::sum(QStringLiteral("debit"), SumScope::Report, 5904, 144, 1440, 288, sumText).named("Function1").withFont(totals).aligned(kRight))
        .add(ReportControl::sum(QStringLiteral("credit"), SumScope::Report, 7344, 144, 1440, 288, sumText).named("Function2").withFont(totals).aligned(kRight))
        .add(ReportControl::label(reformat(c.closing, QStringLiteral("#,##0.00")), 8784, 144, 1431, 288).named("Total1").withFont(totals).aligned(kRight))
        .add(ReportControl::label(c.closingStatus, 10215, 144, 585, 288).named("Total2").withFont(totals).aligned(kCentre));

    pageFooter(l, kWidth, c.userName);
    return l;
}

// Expects one parent row per account, with the ledger lines as its child rows. What differs from
// account to account is read from parent columns through fields, while the captions hold only what
// is the same for all of them.
platform::ReportLayout AccLedgerMulti(const AccLedgerMultiCaptions& c) {
    platform::ReportLayout l;
    l.title = QStringLiteral("Account Ledgers");
    constexpr int kWidth = 10365;
    l.page.leftMargin = l.page.rightMargin = 720;
    const QFont body = font(8);
    const QFont head = font(8, true);

    l.pageHeader = ReportBand(400);
    l.pageHeader.add(ReportControl::label(c.bizName, 0, 0, kWidth, 360).named("CoName").withFont(font(12, true)).aligned(kRight));

    // One group per account: its heading, lines as child rows, its totals.
    platform::ReportGroup account = platform::ReportGroup::byColumn(QStringLiteral("AccCode"));
    // Keeps an account's heading from being left alone at the foot of a page while its first line
    // moves to the next.
    account.keepWithFirstDetail = true;
    // The height leaves room for the brought-forward line, which ends at 990 + 240 = 1230. The
    // same height is set when that line is left out.
    account.header = ReportBand(1248);
    account.header
        .add(ReportControl::box(0, 0, kWidth, 650).bordered(kBorder))
        .add(ReportControl::field(QStringLiteral("AccCode"), 144, 40, 1440, 285).named("Text9").withFont(font(10, true)))
        .add(ReportControl::field(QStringLiteral("AccountName"), 1584, 40, 8781, 285).named("Text8").withFont(font(10, true)))
        .add(ReportControl::label(c.periodLine, 144, 340, 10221, 285).named("DateLbl").withFont(font(9, false, true)))
        .add(ReportControl::label(QStringLiteral("Date"), 0, 720, 1152, 240).named("Label7").withFont(head).aligned(kCentre))
        .add(ReportControl::label(QStringLiteral("Tran. No."), 1152, 720, 1146, 240).named("Label1").withFont(head).aligned(kCentre))
        .add(ReportControl::label(QStringLiteral("Description"), 2448, 720, 2880, 240).named("Label2").withFont(head))
        .add(ReportControl::label(QStringLiteral("Debit ") + c.currencySymbol, 5472, 720, 1440, 240).named("Lbl1").withFont(head).aligned(kRight))
        .add(ReportControl::label(QStringLiteral("Credit ") + c.currencySymbol, 6912, 720, 1440, 240).named("Lbl2").withFont(head).aligned(kRight))
        .add(ReportControl::label(QStringLiteral("Balance ") + c.currencySymbol, 8352, 720, 2013, 240).named("Lbl3").withFont(head).aligned(kRight));
    // The opening amount and its side are separate parent columns, so each account shows its own,
    // once under its heading and not again on later pages.
    if (c.period) {
        account.header
            .add(ReportControl::label(QStringLiteral("Balance Brought Forward ..."), 2304, 990, 3165, 240).named("BBF1").withFont(body))
            .add(ReportControl::field(QStringLiteral("OpBalance"), 8352, 990, 1440, 240, money).named("BBF2").withFont(body).aligned(kRight))
            .add(ReportControl::field(QStringLiteral("OpStatus"), 9792, 990, 570, 240).named("BBF3").withFont(body).aligned(kCentre));
    }
    // Group totals have no thousands separators, unlike the lines above them: 1234.5 prints as
    // 1234.50 and -1234.5 as (1234.50). The input is again a sum in raw units.
    const auto plain = [](qint64 units) {
        return db::formatNumber(db::Decimal::fromRaw(units), QStringLiteral("0.00;(0.00)"));
    };
    // Gives a stored closing balance the look of the totals beside it. It takes a column's value,
    // not raw units, so it cannot be swapped with the formatter above.
    const auto plainField = [](const QVariant& v) {
        return db::formatNumber(db::Decimal::fromVariant(v), QStringLiteral("0.00;(0.00)"));
    };
    account.footer = ReportBand(700);
    // The break follows the totals, so an account's footer stays with its own lines and the next
    // heading starts the new page.
    account.footer.newPageAfter = c.newPage;
    // Debit and Credit exist only on the child rows, so the sums must be told to run over those,
    // and the group scope starts them afresh for each account. The closing balance comes from the
    // parent row and is not derived from the two totals.
    account.footer
        .add(ReportControl::line(5472, 60, kWidth - 5472, 0, kBorder))
        .add(ReportControl::label(QStringLiteral("Totals  ") + c.currencySymbol, 4032, 120, 1305, 240).named("TtlLbl").withFont(head).aligned(kRight))
        .add(ReportControl::sum(QStringLiteral("Debit"), SumScope::Group, 5472, 120, 1440, 240, plain).overChildRows().named("Function1").withFont(head).aligned(kRight))
        .add(ReportControl::sum(QStringLiteral("Credit"), SumScope::Group, 6912, 120, 1440, 240, plain).overChildRows().named("Function2").withFont(head).aligned(kRight))
        .add(ReportControl::field(QStringLiteral("ClBalance"), 8352, 120, 1440, 240, plainField).named("Text11").withFont(head).aligned(kRight))
        .add(ReportControl::field(QStringLiteral("ClStatus"), 9792, 120, 570, 240).named("Text12").withFont(head).aligned(kCentre));
    l.groups << account;

    // The lines go into the child band because an ordinary detail band would run over the
    // accounts. Debit, Credit and Balance keep the left edges 5472, 6912 and 8352 used in the
    // account's header and footer.
    l.childDetail = ReportBand(240);
    l.childDetail
        .add(ReportControl::field(QStringLiteral("TranDate"), 0, 0, 1152, 240, shortDate).named("Text7").withFont(body).aligned(kCentre))
        .add(ReportControl::field(QStringLiteral("TranRefShort"), 1152, 0, 1140, 240).named("Text2").withFont(body).aligned(kCentre))
        .add(ReportControl::field(QStringLiteral("Desc"), 2304, 0, 3165, 240).named("Text1").withFont(body).growing())
        .add(ReportControl::field(QStringLiteral("Debit"), 5472, 0, 1440, 240, money).named("Text3").withFont(body).aligned(kRight))
        .add(ReportControl::field(QStringLiteral("Credit"), 6912, 0, 1440, 240, money).named("Text5").withFont(body).aligned(kRight))
        .add(ReportControl::field(QStringLiteral("Balance"), 8352, 0, 1440, 240, money).named("Text4").withFont(body).aligned(kRight))
        .add(ReportControl::field(QStringLiteral("Status"), 9792, 0, 570, 240).named("Text6").withFont(body).aligned(kCentre));

    pageFooter(l, kWidth, c.userName);
    return l;
}

}  // namespace reports
