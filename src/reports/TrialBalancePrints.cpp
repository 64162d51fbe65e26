/*
 * Lays out the printed trial balance in four variants, from two choices: six or two columns, and
 * grouped by main and sub type or a flat range of accounts. The shared title and page footer come
 * from common, then grouped or range adds headings, account lines and totals from the same
 * helpers. Fields are bound by column name to the rows of trialBalancePrintData, so a layout has
 * to be paired with data of the same form and shape. Opening and closing totals are the exception:
 * they arrive as finished text in the captions.
 */
#include "reports/TrialBalancePrints.h"

#include "db/Decimal.h"
#include "documents/prints/PrintSupport.h"
#include "db/Format.h"

namespace reports {

using platform::ReportBand;
using platform::ReportControl;
using platform::SumScope;

namespace {

// The width the strips and titles fill, and the right limit for the columns: in the six-column
// line CStatus starts at 9360 and is 720 wide, which ends exactly at 10080.
constexpr int kWidth = 10080;
const QColor kGrey(0xE0, 0xE0, 0xE0);
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
const QString kLineMoney = QStringLiteral("#,##0.00;(#,##0.00)");

QFont font(double points, bool bold = false, bool italic = false) {
    return documents::print::arial(points, bold, italic);
}

// A null stays blank instead of becoming 0.00; the two-column rows rely on this for the side an
// account has no balance on.
QString money(const QVariant& v) {
    if (v.isNull()) return {};
    return db::formatNumber(db::Decimal::fromVariant(v), kLineMoney);
}

// The sum controls hand over their total as raw decimal units, so it goes through fromRaw and not
// through a conversion from a plain number. The mask is captured by value because the formatter
// outlives this call.
platform::UnitsFormatter sumIn(const QString& mask) {
    return [mask](qint64 units) { return db::formatNumber(db::Decimal::fromRaw(units), mask); };
}

// The form must match the sixColumns flag the data was built with. OBalance and CBalance exist
// only in the six-column rows, Debits2 and Credits2 only in the two-column ones, and Debits and
// Credits exist in both with different meanings.
enum class Form { Six, Two };

platform::ReportLayout common(const TrialBalanceCaptions& c, bool grouped, const QString& designedTitle) {
    platform::ReportLayout l;
    l.title = grouped ? QStringLiteral("Trial Balance") : QStringLiteral("Account Balances");
    l.fileName = l.title;  // a range of accounts is offered under its own caption, not the window's
    l.page.leftMargin = l.page.rightMargin = 900;
    // A grouped print of less than the whole chart is headed "Accounts Balances", though its
    // layout title and file name stay "Trial Balance". A range print shows the designed title
    // whatever allAccounts says.
    const QString title = grouped && !c.allAccounts ? QStringLiteral("Accounts Balances") : designedTitle;
    const QString form = QStringLiteral("mmmm dd, yyyy");
    // The date line ends at 720 + 285 = 1005, so the grouped header has no space to spare, and a
    // lower height would cut into that line.
    l.reportHeader = ReportBand(grouped ? 1005 : 1155);
    l.reportHeader
        .add(ReportControl::label(c.bizName, 0, 0, kWidth, 420).named("CoName").withFont(font(14.25, true)))
        .add(ReportControl::label(title, 0, 432, kWidth, 285).named("ReportLabel").withFont(font(12, true, true)).growing())
        .add(ReportControl::label(QStringLiteral("From  ") + db::formatDate(c.from, form) + QStringLiteral("  To  ") +
                                      db::formatDate(c.to, form),
                                  0, 720, kWidth, 285)
                 .named("ReportDate").withFont(font(12, true, true)));
    const QFont f = font(8.25, false, true);
    // The three texts share one line: the page count ends at 4032 + 2010 = 6042, before the user's
    // name starts at 6192.
    l.pageFooter = ReportBand(390);
    l.pageFooter
        .add(ReportControl::line(0, 144, kWidth, 0))
        .add(ReportControl::pageText(QStringLiteral("Date %d"), 0, 144, 1725, 240).withFont(f))
        .add(ReportControl::pageText(QStringLiteral("Page  %p  of  %P"), 4032, 144, 2010, 240).withFont(f).aligned(Qt::AlignHCenter | Qt::AlignTop))
        .add(ReportControl::label(QStringLiteral("Printed By: ") + c.userName, 6192, 144, 3885, 240).named("PrintByLbl").withFont(f).aligned(Qt::AlignRight | Qt::AlignTop).growing());
    return l;
}

// The headings of a column set at `top` of a band, on a grey strip.
void headings(ReportBand& band, int top, Form form, bool range) {
    // The band must already be high enough for the strip: under a sub type it starts at 288 and
    // ends at 573, in the range's page header it runs from 144 to 429.
    const QFont h = form == Form::Two && range ? font(9, true, true) : font(8.25, false, true);
    band.add(ReportControl::box(0, top, kWidth, 285).filled(kGrey));
    if (form == Form::Six) {
        band.add(ReportControl::label(range ? QStringLiteral("AccCode") : QStringLiteral("Acc Code"), range ? 40 : 0, top, range ? 864 : 1005, 285).withFont(h).aligned(kLeft))
            .add(ReportControl::label(QStringLiteral("Account Name"), 1008, top, 2580, 285).withFont(h).aligned(kLeft))
            .add(ReportControl::label(QStringLiteral("Opening Balance"), 3744, top, 1725, 285).withFont(h).aligned(kRight))
            .add(ReportControl::label(QStringLiteral("Debit"), 5616, top, 1290, 285).withFont(h).aligned(kRight))
            .add(ReportControl::label(QStringLiteral("Credit"), 6912, top, 1290, 285).withFont(h).aligned(kRight))
            .add(ReportControl::label(QStringLiteral("Closing Balance"), 8208, top, 1725, 285).withFont(h).aligned(kRight));
    } else {
        band.add(ReportControl::label(QStringLiteral("Acc Code"), 144, top, range ? 975 : 1005, 285).withFont(h).aligned(kLeft))
            .add(ReportControl::label(QStringLiteral("Account Name"), 1152, top, 2580, 285).withFont(h).aligned(kLeft))
            .add(ReportControl::label(QStringLiteral("Debit"), 7056, top, range ? 1434 : 1440, 285).withFont(h).aligned(kRight))
            .add(ReportControl::label(QStringLiteral("Credit"), 8496, top, 1440, 285).withFont(h).aligned(kRight));
    }
}

// Serves as the child detail of the grouped prints and as the plain detail of the range prints;
// the range flag only alters widths slightly. Balances are printed unsigned, so the status field
// beside them is what tells debit from credit.
ReportBand accountLine(Form form, bool range) {
    const QFont b = font(8.25);
    ReportBand band(285);
    if (form == Form::Six) {
        band.add(ReportControl::field(QStringLiteral("AccCode"), 0, 0, 1005, 285).withFont(b).growing())
            .add(ReportControl::field(QStringLiteral("AccName"), 1008, 0, range ? 2730 : 2736, 285).withFont(b).growing())
            .add(ReportControl::field(QStringLiteral("OBalance"), 3744, 0, range ? 1155 : 1152, 285, money).withFont(b).aligned(kRight))
            .add(ReportControl::field(QStringLiteral("OStatus"), 4896, 0, 720, 285).withFont(b).aligned(kCentre))
            .add(ReportControl::field(QStringLiteral("Debits"), 5616, 0, range ? 1290 : 1296, 285, money).withFont(b).aligned(kRight))
            .add(ReportControl::field(QStringLiteral("Credits"), 6912, 0, range ? 1305 : 1296, 285, money).withFont(b).aligned(kRight))
            .add(ReportControl::field(QStringLiteral("CBalance"), 8208, 0, range ? 1155 : 1152, 285, money).withFont(b).aligned(kRight))
            .add(ReportControl::field(QStringLiteral("CStatus"), 9360, 0, 720, 285).withFont(b).aligned(kCentre));
    } else {
        band.add(ReportControl::field(QStringLiteral("AccCode"), 144, 0, 1005, 285).withFont(b).growing())
            .add(ReportControl::field(QStringLiteral("AccName"), 1152, 0, range ? 5616 : 5760, 285).withFont(b).growing())
            .add(ReportControl::field(QStringLiteral("Debits"), 7056, 0, range ? 1434 : 1440, 285, money).withFont(b).aligned(kRight))
            .add(ReportControl::field(QStringLiteral("Credits"), 8496, 0, range ? 1440 : 1455, 285, money).withFont(b).aligned(kRight));
    }
    return band;
}

// The totals line on a grey band; in a grouped layout the sums run over the
// accounts, which are the child rows.
ReportBand totalsLine(const TrialBalanceCaptions& c, Form form, bool range, bool grouped) {
    ReportBand band(range && form == Form::Six ? 432 : 435);
    const QFont t = font(9, true);
    band.add(ReportControl::box(0, 144, kWidth, 285).filled(kGrey));
    const QString totals = QStringLiteral("Totals  ") + c.currencySymbol;
    // The balance totals are ready-made captions because the printed balances are unsigned: 300
    // Debit and 100 Credit would add up to 400, where the net is 200 Debit. Debits and Credits are
    // plain period amounts and can be summed from the rows.
    if (form == Form::Six) {
        // This mask has no thousands separator, unlike the account lines above it: 1234.5 is
        // totalled as 1234.50 but listed as 1,234.50.
        const auto plain = sumIn(QStringLiteral("0.00;(0.00)"));
        band.add(ReportControl::label(totals, 2160, 144, 1290, 285).named("TtlLbl").withFont(font(9, true, true)).aligned(kRight))
            .add(ReportControl::label(c.openingTotal, 3456, 144, range ? 2010 : 2004, 285).named("OBLbl").withFont(t).aligned(kRight))
            .add(ReportControl::sum(QStringLiteral("Debits"), SumScope::Report, 5472, 144, range ? 1455 : 1449, 285, plain).overChildRows(grouped).withFont(t).aligned(kRight))
            .add(ReportControl::sum(QStringLiteral("Credits"), SumScope::Report, 6912, 144, 1290, 285, plain).overChildRows(grouped).withFont(t).aligned(kRight))
            .add(ReportControl::label(c.closingTotal, 8208, 144, range ? 1728 : 1860, 285).named("CBLbl").withFont(t).aligned(kRight));
    } else {
        const auto grouped2 = sumIn(kLineMoney);
        band.add(ReportControl::label(totals, range ? 2160 : 5616, 144, 1290, 285).named("TtlLbl").withFont(font(9, true, true)).aligned(kRight))
            .add(ReportControl::sum(QStringLiteral("Debits2"), SumScope::Report, 7056, 144, 1455, 285, grouped2).overChildRows(grouped).withFont(t).aligned(kRight))
            .add(ReportControl::sum(QStringLiteral("Credits2"), SumScope::Report, 8496, 144, range ? 1434 : 1440, 285, grouped2).overChildRows(grouped).withFont(t).aligned(kRight));
    }
    return band;
}

// The parent rows are sub types and the accounts their child rows. The data comes sorted by
// TypeID, then Level2ID, which is the nesting used here, so the sub types of one main type stand
// together under a single band.
platform::ReportLayout grouped(const TrialBalanceCaptions& c, Form form) {
    platform::ReportLayout l = common(c, true, QStringLiteral("Trial Balance"));
    const bool six = form == Form::Six;
    // Main type: a grey band with its closing balance.
    platform::ReportGroup type = platform::ReportGroup::byColumn(QStringLiteral("TypeID"));
    // Keeps the band from being left alone at the foot of a page.
    type.keepWithFirstDetail = true;
    // The space above the strip sets a new main type apart. The strip ends at 573 of 700 in the
    // six-column form and at 429 of 570 in the two-column form.
    const int bandTop = six ? 288 : 144;
    type.header = ReportBand(six ? 700 : 570);
    const QFont l1 = font(11.25, true);
    QFont l1i = l1;
    l1i.setItalic(true);
    type.header.add(ReportControl::box(0, bandTop, kWidth, 285).filled(kGrey))
        .add(ReportControl::field(QStringLiteral("TypeID"), 40, bandTop, six ? 864 : 870, 285).withFont(l1i).growing())
        .add(ReportControl::field(QStringLiteral("Type"), 1008, bandTop, six ? 6192 : 6195, 285).withFont(l1i).growing())
        .add(ReportControl::field(QStringLiteral("L1TBalance"), six ? 7200 : 6912, bandTop, six ? 2163 : 2160, 285, money).withFont(l1).aligned(kRight))
        .add(ReportControl::field(QStringLiteral("L1TStatus"), six ? 9360 : 9072, bandTop, six ? 720 : 870, 285).withFont(l1).aligned(kCentre));
    // Sub type: its line, then the column headings.
    platform::ReportGroup sub = platform::ReportGroup::byColumn(QStringLiteral("Level2ID"));
    sub.keepWithFirstDetail = true;
    sub.keepWithLastDetail = true;  // its totals line on the page of its last account
    sub.header = ReportBand(six ? 575 : 573);
    const QFont l2 = font(9.75, true);
    QFont l2i = l2;
    l2i.setItalic(true);
    sub.header.add(ReportControl::field(QStringLiteral("Level2ID"), six ? 0 : 144, 0, 1005, 285).withFont(l2i).growing())
        .add(ReportControl::field(QStringLiteral("L2AccName"), six ? 1008 : 1152, 0, six ? 6768 : 5760, 285).withFont(l2i).growing())
        .add(ReportControl::field(QStringLiteral("TBalance"), six ? 7776 : 6912, 0, six ? 1584 : 2166, 285, money).withFont(l2).aligned(kRight))
        .add(ReportControl::field(QStringLiteral("TStatus"), six ? 9360 : 9072, 0, six ? 720 : 864, 285).withFont(l2).aligned(kCentre));
    // The column headings start just below the sub type's line, and 288 + 285 = 573 is the whole
    // height of the two-column header.
    headings(sub.header, 288, form, false);
    // Only the two-column form closes a sub type with its own totals. Accounts of 300 debit and
    // 100 credit foot as 300 and 100 here, while the heading shows the net 200 Debit.
    if (!six) {
        const QFont st = font(8.25, true);
        sub.footer = ReportBand(285);
        sub.footer.add(ReportControl::sum(QStringLiteral("Debits2"), SumScope::Group, 7056, 0, 1455, 285, sumIn(kLineMoney)).overChildRows().withFont(st).aligned(kRight))
            .add(ReportControl::sum(QStringLiteral("Credits2"), SumScope::Group, 8496, 0, 1440, 285, sumIn(kLineMoney)).overChildRows().withFont(st).aligned(kRight));
    }
    // The outer group goes first; swapping the two would nest main types inside sub types.
    l.groups << type << sub;
    // The accounts are child rows, so their line goes into childDetail, and the report totals are
    // asked to run over child rows to match.
    l.childDetail = accountLine(form, false);
    l.reportFooter = totalsLine(c, form, false, true);
    return l;
}

// The rows are flat, so there are no groups: the account line is the detail itself and the totals
// add up the rows directly.
platform::ReportLayout range(const TrialBalanceCaptions& c, Form form) {
    platform::ReportLayout l = common(c, false, QStringLiteral("Accounts Balances"));
    l.reportHeader.height = form == Form::Six ? 1155 : 1149;
    // Headings sit in the page header so that they are repeated on every page of a long range.
    l.pageHeader = ReportBand(500);
    headings(l.pageHeader, 144, form, true);
    l.detail = accountLine(form, true);
    l.reportFooter = totalsLine(c, form, true, false);
    return l;
}

}  // namespace

// The grouped layouts need the parent and child data, built with sixColumns true for this one and
// false for AccBalRpt2.
platform::ReportLayout AccBalRpt(const TrialBalanceCaptions& c) { return grouped(c, Form::Six); }
platform::ReportLayout AccBalRpt2(const TrialBalanceCaptions& c) { return grouped(c, Form::Two); }
// The range layouts need the flat rows that AccountScope::Range produces, again with sixColumns
// true for this one and false for AccBalRptRange2.
platform::ReportLayout AccBalRptRange(const TrialBalanceCaptions& c) { return range(c, Form::Six); }
platform::ReportLayout AccBalRptRange2(const TrialBalanceCaptions& c) { return range(c, Form::Two); }

}  // namespace reports
