/*
 * Builds the page layouts of three trade reports: a list of invoices with their amounts, a
 * register of invoice lines, and a summary by party. Each function fills a ReportLayout with bands
 * of controls at fixed positions that name the columns to print; no data is read here, so the rows
 * supplied later must carry those columns. All three group by TranType, print child rows as detail
 * and total them per group and for the report. The captions bring the heading texts, the currency
 * symbol and the sale or purchase side, and shared helpers give the number formats, page footer
 * and sums.
 */
#include "reports/TradeReportPrints.h"

#include "db/Decimal.h"
#include "db/Format.h"
#include "documents/prints/PrintSupport.h"
#include "platform/Fonts.h"

#include <QDate>

namespace reports {

using platform::ReportBand;
using platform::ReportControl;
using platform::SumScope;

namespace {

// The part after the semicolon is for negative amounts: 1234.5 prints as 1,234.50 and -1234.5 as
// (1,234.50).
const QString kMoney = QStringLiteral("#,##0.00;(#,##0.00)");

// Sizes such as 8.25 and 9.75 are fractional, so the size is set with setPointSizeF; setPointSize
// takes an int and would lose the fraction.
QFont font(double points, bool bold = false, bool italic = false) {
    QFont f(platform::printFamily());
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// A null value leaves the box empty, while a zero goes through the pattern and prints as 0.00, so
// a missing amount and a nil amount look different on paper.
QString money(const QVariant& v) { return v.isNull() ? QString() : db::formatNumber(db::Decimal::fromVariant(v), kMoney); }
// The register prints its line amounts this way but their totals through sumMoney, with two
// decimals. Two lines holding 10.40 each therefore show as 10 and 10 above a total of 20.80.
QString whole(const QVariant& v) {
    return v.isNull() ? QString() : db::formatNumber(db::Decimal::fromVariant(v), QStringLiteral("#,##0;(#,##0)"));
}
// Takes the Decimal's own text instead of a money pattern, for tax rates and invoice counts, which
// should not be forced to two decimals. Null prints nothing.
QString plainNumber(const QVariant& v) {
    return v.isNull() ? QString() : db::Decimal::fromVariant(v).toString();
}
// Only the first ten characters are parsed, so "2024-03-05T10:30:00" is cut to "2024-03-05" and
// the time is dropped. Text that is no ISO date gives an invalid QDate, which goes on to
// formatDate as it is.
QString shortDate(const QVariant& v) {
    return db::formatDate(QDate::fromString(v.toString().left(10), Qt::ISODate), QStringLiteral("dd-mm-yy"));
}
// A sum reaches its formatter as an integer in the raw units of Decimal, not as an amount, so
// fromRaw has to rebuild the Decimal before it is formatted.
QString sumMoney(qint64 units) { return db::formatNumber(db::Decimal::fromRaw(units), kMoney); }
// A count is summed in the same raw units as money, so it needs fromRaw too; only the money
// pattern is left out.
QString sumCount(qint64 units) { return db::Decimal::fromRaw(units).toString(); }

const QColor kGrey(224, 224, 224);
const QColor kBorder(128, 128, 128);
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;

// Puts the date at the left, the page number at pageAt and the user's name at the right. The
// name's box takes what is left of the width, so its right edge always meets the end of the line
// above it. The page box is 2010 wide, so pageAt + 2010 must stay below userAt: SalePurch passes
// 5472 and 8496, and the box ends at 7482.
void pageFooter(platform::ReportLayout& l, int width, int pageAt, int userAt, const QString& user) {
    const QFont f = font(8.25, false, true);
    l.pageFooter = ReportBand(390);
    l.pageFooter.add(ReportControl::line(0, 144, width, 0, kBorder))
        .add(ReportControl::pageText(QStringLiteral("Date %d"), 0, 144, 1725, 240).withFont(f))
        .add(ReportControl::pageText(QStringLiteral("Page  %p  of  %P"), pageAt, 144, 2010, 240)
                 .withFont(f)
                 .aligned(Qt::AlignHCenter | Qt::AlignTop))
        .add(ReportControl::label(QStringLiteral("Printed By: ") + user, userAt, 144, width - userAt, 240)
                 .named("PrintByLbl")
                 .withFont(f)
                 .aligned(Qt::AlignRight | Qt::AlignTop));
}

// Sets the margins along with the orientation, so a layout that needs other margins must assign
// them after this call or they are overwritten.
void landscape(platform::ReportLayout& l) {
    l.page.orientation = QPageLayout::Landscape;
    l.page.leftMargin = l.page.rightMargin = 720;
    l.page.topMargin = l.page.bottomMargin = 540;
}

// Sums over the child rows of the group, or of the whole report.
ReportControl groupSum(const QString& column, int x, int y, int w, int h, platform::UnitsFormatter f = sumMoney) {
    // The detail bands here print child rows, so the sum is told to read its column from those as
    // well. Group scope means one TranType, the single group each layout adds.
    return ReportControl::sum(column, SumScope::Group, x, y, w, h, std::move(f)).overChildRows();
}
// The callers here total only amounts for the whole report, so they all keep the default
// formatter.
ReportControl reportSum(const QString& column, int x, int y, int w, int h, platform::UnitsFormatter f = sumMoney) {
    return ReportControl::sum(column, SumScope::Report, x, y, w, h, std::move(f)).overChildRows();
}

}  // namespace

namespace {
// The preview of each trade report is captioned by its side.
QString tradeCaption(const TradePrintCaptions& c) {
    // This goes into the layout's title. The heading printed on the page is a label of its own,
    // and the register and the party summary word it differently.
    return c.sale ? QStringLiteral("Sale Report") : QStringLiteral("Purchase Report");
}
}  // namespace

// Lists one row per invoice with its amount before tax, tax, carriage and amount after tax. Each
// amount column repeats its position in four bands: G.S.T. is at 8640 with width 1449 in the group
// header, the detail, the group footer and the report footer. To move or widen a column, change
// all four together, or the totals no longer stand under their figures.
platform::ReportLayout SalePurch(const TradePrintCaptions& c) {
    platform::ReportLayout l;
    l.title = tradeCaption(c);
    landscape(l);
    // The last column starts at 11520 and is 1440 wide, so it ends exactly here; the boxes and the
    // page footer line use the same width.
    constexpr int kWidth = 12960;

    l.reportHeader = ReportBand(1150);
    l.reportHeader
        .add(ReportControl::label(c.bizName, 0, 0, kWidth, 432).named("CoName").withFont(font(14.25, true)))
        .add(ReportControl::label(c.sale ? QStringLiteral("Sale Report") : QStringLiteral("Purchase Report"), 0, 432,
                                  kWidth, 285)
                 .named("ReportLabel")
                 .withFont(font(12, true, true))
                 .growing())
        .add(ReportControl::label(c.periodLine, 0, 720, kWidth, 285).named("ReportDate").withFont(font(12, true, true)));

    const QFont head = font(8.25, false, true);
    platform::ReportGroup type = platform::ReportGroup::byColumn(QStringLiteral("TranType"));
    // Ties the group heading to its first row, so that the heading is not left alone at the foot
    // of a page.
    type.keepWithFirstDetail = true;
    type.header = ReportBand(861);
    type.header.add(ReportControl::box(0, 144, kWidth, 285).bordered())
        .add(ReportControl::field(QStringLiteral("TypeName"), 144, 144, 12816, 285).withFont(font(12, true, true)))
        .add(ReportControl::label(QStringLiteral("Invoice No."), 0, 576, 1440, 240).withFont(head).aligned(kCentre))
        .add(ReportControl::label(QStringLiteral("Date"), 1440, 576, 1005, 240).withFont(head).aligned(kCentre))
        .add(ReportControl::label(QStringLiteral("Party Name"), 2448, 576, 2880, 240).withFont(head).aligned(kLeft))
        .add(ReportControl::label(QStringLiteral("Amt. Excl. Tax"), 7200, 576, 1440, 240).withFont(head).aligned(kRight))
        .add(ReportControl::label(QStringLiteral("G.S.T."), 8640, 576, 1449, 240).withFont(head).aligned(kRight))
        .add(ReportControl::label(QStringLiteral("Carriage / Freight"), 10080, 576, 1440, 240).withFont(head).aligned(kRight))
        .add(ReportControl::label(QStringLiteral("Amt. Incl. Tax"), 11520, 576, 1440, 240).withFont(head).aligned(kRight));
    const QFont foot = font(9, true, true);
    const QFont sums = font(9, true);
    type.footer = ReportBand(285);
    // The type's name is right aligned and ends at 5331, just before the label that starts at
    // 5334, so the two read as one phrase ahead of the first sum at 7200.
    type.footer
        .add(ReportControl::field(QStringLiteral("TypeName"), 1296, 0, 4035, 285).withFont(foot).aligned(kRight))
        .add(ReportControl::label(QStringLiteral("-- Gross Total  ") + c.currencySymbol, 5334, 0, 1728, 285)
                 .named("Label4")
                 .withFont(foot)
                 .aligned(kRight))
        .add(groupSum(QStringLiteral("TrExclAmount"), 7200, 0, 1440, 285).withFont(sums).aligned(kRight))
        .add(groupSum(QStringLiteral("GST"), 8640, 0, 1449, 285).withFont(sums).aligned(kRight))
        .add(groupSum(QStringLiteral("Carriage"), 10080, 0, 1440, 285).withFont(sums).aligned(kRight))
        .add(groupSum(QStringLiteral("TrAmount"), 11520, 0, 1440, 285).withFont(sums).aligned(kRight));
    // The list takes a copy of the group, so its header and footer have to be complete by now; a
    // later change to the local variable would not reach the layout.
    l.groups << type;

    const QFont body = font(9);
    l.childDetail = ReportBand(285);
    // The invoice number is read from TranRefShort for sales and from D1 for purchases. named()
    // sets the name of the control, not its column: on the sale side the control called Text1
    // shows TranRefShort, while the column Text1 is the party name two fields further on.
    l.childDetail
        .add(ReportControl::field(c.sale ? QStringLiteral("TranRefShort") : QStringLiteral("D1"), 0, 0, 1440, 285)
                 .named(c.sale ? "Text1" : "Text10")
                 .withFont(body)
                 .aligned(kCentre))
        .add(ReportControl::field(QStringLiteral("TranDate"), 1440, 0, 1005, 285, shortDate).withFont(body).aligned(kCentre))
        .add(ReportControl::field(QStringLiteral("Text1"), 2448, 0, 4608, 285).withFont(body).growing())
        .add(ReportControl::field(QStringLiteral("TrExclAmount"), 7200, 0, 1440, 285, money).withFont(body).aligned(kRight))
        .add(ReportControl::field(QStringLiteral("GST"), 8640, 0, 1449, 285, money).withFont(body).aligned(kRight))
        .add(ReportControl::field(QStringLiteral("Carriage"), 10080, 0, 1440, 285, money).withFont(body).aligned(kRight))
        .add(ReportControl::field(QStringLiteral("TrAmount"), 11520, 0, 1440, 285, money).withFont(body).aligned(kRight));

    pageFooter(l, kWidth, 5472, 8496, c.userName);

    l.reportFooter = ReportBand(429);
    // The columns summed here are not those of the group footer: TotExTax stands under
    // TrExclAmount, TotGST under GST. The child rows must carry both sets, and a new amount column
    // needs a field for each footer.
    l.reportFooter.add(ReportControl::box(0, 144, kWidth, 285).bordered())
        .add(ReportControl::label(QStringLiteral("Net Total  ") + c.currencySymbol, 4320, 144, 2730, 285)
                 .named("TLbl")
                 .withFont(foot)
                 .aligned(kRight))
        .add(reportSum(QStringLiteral("TotExTax"), 7200, 144, 1440, 285).withFont(sums).aligned(kRight))
        .add(reportSum(QStringLiteral("TotGST"), 8640, 144, 1449, 285).withFont(sums).aligned(kRight))
        .add(reportSum(QStringLiteral("TotCarriage"), 10080, 144, 1440, 285).withFont(sums).aligned(kRight))
        .add(reportSum(QStringLiteral("TotAmount"), 11520, 144, 1440, 285).withFont(sums).aligned(kRight));
    return l;
}

// Prints the sales tax register, one row per invoice line with the item, quantity, rate and tax.
// It is wider than SalePurch, 14832 against 12960, and groups its rows in the same way.
platform::ReportLayout SalePurchDetail(const TradePrintCaptions& c) {
    platform::ReportLayout l;
    l.title = tradeCaption(c);
    landscape(l);
    // Has to follow landscape(), which sets both side margins to 720; the narrower margins leave
    // 440 more for the wide rows.
    l.page.leftMargin = l.page.rightMargin = 500;
    constexpr int kWidth = 14832;

    const QFont co = font(9.75, true);
    l.reportHeader = ReportBand(1725);
    // The side of the trade changes the wording of the register's heading; the lines below it
    // identify the business and the period, and are the same for both sides.
    l.reportHeader.add(ReportControl::box(0, 0, kWidth, 420).bordered(kBorder))
        .add(ReportControl::label(c.sale ? QStringLiteral("REGISTER OF SUPPLIES AND SALES    (Under Section 22(1)(a) of "
                                                          "the Sales Tax Act, 1990)")
                                         : QStringLiteral("REGISTER OF PURCHASES    (Under Section 22(1)(a) of the Sales "
                                                          "Tax Act, 1990)"),
                                  144, 72, 14544, 300)
                 .named("ReportLabel")
                 .withFont(font(12, true)))
        .add(ReportControl::label(c.bizName, 0, 576, kWidth, 285).named("CoName").withFont(co))
        .add(ReportControl::label(c.bizAdd, 0, 864, kWidth, 285).named("CoAdd").withFont(co))
        .add(ReportControl::label(c.bizGST, 0, 1152, kWidth, 285).named("CoGST").withFont(co))
        .add(ReportControl::label(c.periodLine, 0, 1440, kWidth, 285).named("ReportDate").withFont(co));

    const QFont head = font(8.25, true, true);
    platform::ReportGroup type = platform::ReportGroup::byColumn(QStringLiteral("TranType"));
    type.keepWithFirstDetail = true;
    type.header = ReportBand(1060);
    // Some headings cover more than one detail field. Quantity runs from 8208 to 9648, over both
    // the quantity and its unit, and G.S.T. spans 11952 to 13542 above a second row of headings,
    // Rate and Amt. That second row ends at 1014, which is why this band is taller than the one in
    // SalePurch.
    type.header.add(ReportControl::box(0, 144, kWidth, 285).bordered())
        .add(ReportControl::field(QStringLiteral("TypeName"), 144, 144, 11520, 285).withFont(font(12, true, true)))
        .add(ReportControl::label(QStringLiteral("Invoice No."), 0, 576, 1008, 240).withFont(head).aligned(kCentre))
        .add(ReportControl::label(QStringLiteral("Date"), 1008, 576, 870, 240).withFont(head).aligned(kCentre))
        .add(ReportControl::label(QStringLiteral("Party Name"), 1872, 576, 2025, 240).withFont(head).aligned(kLeft))
        .add(ReportControl::label(QStringLiteral("N.T.N."), 3888, 576, 1440, 240).withFont(head).aligned(kCentre))
        .add(ReportControl::label(QStringLiteral("Item Description"), 5472, 576, 2151, 240).withFont(head).aligned(kLeft))
        .add(ReportControl::label(QStringLiteral("Quantity"), 8208, 576, 1440, 240).withFont(head).aligned(kCentre))
        .add(ReportControl::label(QStringLiteral("Rate"), 9648, 576, 1005, 240).withFont(head).aligned(kRight))
        .add(ReportControl::label(QStringLiteral("Value Excl. Tax"), 10656, 576, 1152, 420).withFont(head).aligned(kRight).wrapping())
        .add(ReportControl::label(QStringLiteral("G.S.T."), 11952, 576, 1590, 200).withFont(head).aligned(kCentre))
        .add(ReportControl::label(QStringLiteral("Rate"), 11952, 774, 720, 240).withFont(head).aligned(kCentre))
        .add(ReportControl::label(QStringLiteral("Amt"), 12816, 774, 720, 240).withFont(head).aligned(kRight))
        .add(ReportControl::label(QStringLiteral("Value Incl. Tax"), 13824, 576, 1005, 420).withFont(head).aligned(kRight).wrapping());
    const QFont foot = font(8.25, true, true);
    const QFont sums = font(8.25);
    type.footer = ReportBand(573);
    // Quantities and rates get no total, as only the three amounts are summed. A sum's box may
    // start left of its column to make room for longer figures, but it should keep the right edge,
    // since that is where the digits line up.
    type.footer.add(ReportControl::box(0, 144, kWidth, 285).bordered())
        .add(ReportControl::field(QStringLiteral("TypeName"), 3744, 144, 4035, 285).withFont(foot).aligned(kRight))
        .add(ReportControl::label(QStringLiteral("-- Gross Total  ") + c.currencySymbol, 8064, 144, 1584, 285)
                 .named("Label11")
                 .withFont(foot)
                 .aligned(kRight))
        .add(groupSum(QStringLiteral("ItemValue"), 10656, 144, 1296, 285).withFont(sums).aligned(kRight))
        .add(groupSum(QStringLiteral("Tax1Amt"), 12384, 144, 1155, 285).withFont(sums).aligned(kRight))
        .add(groupSum(QStringLiteral("TotalInclTax"), 13536, 144, 1296, 285).withFont(sums).aligned(kRight));
    l.groups << type;

    const QFont body = font(8.25);
    l.childDetail = ReportBand(285);
    // For sales the number comes from DocNo here, not from TranRefShort as in SalePurch; purchases
    // use D1 in both. Further along the row, the percent sign is a fixed label beside Tax1Rate, so
    // that column must hold a percentage and not a fraction.
    l.childDetail
        .add(ReportControl::field(c.sale ? QStringLiteral("DocNo") : QStringLiteral("D1"), 0, 0, 1005, 285)
                 .named(c.sale ? "Text1" : "Text6")
                 .withFont(body)
                 .aligned(kCentre)
                 .growing())
        .add(ReportControl::field(QStringLiteral("TranDate"), 1008, 0, 870, 285, shortDate).withFont(body).aligned(kCentre))
        .add(ReportControl::field(QStringLiteral("Text1"), 1872, 0, 2025, 285).withFont(body).growing())
        .add(ReportControl::field(QStringLiteral("Text5"), 3888, 0, 1575, 285).withFont(body).aligned(kCentre).growing())
        .add(ReportControl::field(QStringLiteral("ItemName"), 5472, 0, 2736, 285).withFont(body).growing())
        // A quantity and a rate print with the decimals they hold, up to four: the quantity's box
        // holds "1234.5678" and the rate's "1,234.5678".
        .add(ReportControl::field(QStringLiteral("LineQty"), 8208, 0, 1008, 285, documents::print::plainQuantity)
                 .withFont(body)
                 .aligned(kRight))
        .add(ReportControl::field(QStringLiteral("Unit"), 9216, 0, 435, 285).withFont(body).aligned(kCentre))
        .add(ReportControl::field(QStringLiteral("Rate"), 9648, 0, 1005, 285, documents::print::heldRate)
                 .withFont(body)
                 .aligned(kRight))
        .add(ReportControl::field(QStringLiteral("ItemValue"), 10656, 0, 1296, 285, whole).withFont(body).aligned(kRight))
        .add(ReportControl::field(QStringLiteral("Tax1Rate"), 11952, 0, 435, 285, plainNumber).withFont(body).aligned(kRight))
        .add(ReportControl::label(QStringLiteral("%"), 12384, 0, 300, 285).withFont(body).aligned(kCentre))
        .add(ReportControl::field(QStringLiteral("Tax1Amt"), 12672, 0, 870, 285, whole).withFont(body).aligned(kRight))
        .add(ReportControl::field(QStringLiteral("TotalInclTax"), 13536, 0, 1296, 285, whole).withFont(body).aligned(kRight));

    pageFooter(l, kWidth, 6336, 10512, c.userName);

    l.reportFooter = ReportBand(432);
    // TotExAmt starts at 10512, left of the ItemValue column at 10656, but both boxes end at
    // 11952, so the net total has more room and still lines up with the lines and group sums
    // above.
    l.reportFooter.add(ReportControl::box(0, 144, kWidth, 285).bordered())
        .add(ReportControl::label(QStringLiteral("Net Total  ") + c.currencySymbol, 7056, 144, 2592, 285)
                 .named("TLbl")
                 .withFont(font(9.75, true, true))
                 .aligned(kRight))
        .add(reportSum(QStringLiteral("TotExAmt"), 10512, 144, 1440, 285).withFont(font(8.25, true)).aligned(kRight))
        .add(reportSum(QStringLiteral("TotGST"), 12384, 144, 1155, 285).withFont(font(8.25, true)).aligned(kRight))
        .add(reportSum(QStringLiteral("TotInAmt"), 13536, 144, 1296, 285).withFont(font(8.25, true)).aligned(kRight));
    return l;
}

// Prints one block per party with its number of invoices and its amounts. The sale or purchase
// side changes only the preview caption here; the headings and columns are the same for both, and
// the TypeName in the group header tells the reader which kind of document is summed.
platform::ReportLayout SalePurchParty(const TradePrintCaptions& c) {
    platform::ReportLayout l;
    l.title = tradeCaption(c);
    // landscape() is not called, so the page keeps the default orientation of ReportLayout, and
    // the bands are narrower to match, 10512 wide.
    l.page.leftMargin = l.page.rightMargin = 600;
    l.page.topMargin = l.page.bottomMargin = 300;
    constexpr int kWidth = 10512;

    const QFont co = font(9.75, true);
    l.reportHeader = ReportBand(2013);
    // Carries one line more than the register's heading, for bizNTN, so the period line moves down
    // to 1728 and the band ends with it at 2013.
    l.reportHeader.add(ReportControl::box(0, 0, 10500, 420).bordered(kBorder))
        .add(ReportControl::label(QStringLiteral("SUMMARY STATEMENT UNDER SECTION 26(5) OF THE SALES TAX ACT, 1990"), 0, 72,
                                  10500, 300)
                 .withFont(font(12, true))
                 .aligned(Qt::AlignHCenter | Qt::AlignTop))
        .add(ReportControl::label(c.bizName, 0, 576, 10515, 300).named("CoName").withFont(co))
        .add(ReportControl::label(c.bizAdd, 0, 864, 10515, 288).named("CoAdd").withFont(co))
        .add(ReportControl::label(c.bizGST, 0, 1152, 10512, 288).named("CoGST").withFont(co))
        .add(ReportControl::label(c.bizNTN, 0, 1440, 10515, 288).named("CoNTN").withFont(co))
        .add(ReportControl::label(c.periodLine, 0, 1728, 10512, 285).named("ReportDate").withFont(co));

    const QFont head = font(9, true, true);
    platform::ReportGroup type = platform::ReportGroup::byColumn(QStringLiteral("TranType"));
    type.keepWithFirstDetail = true;
    type.header = ReportBand(1008);
    // The first heading names three things because the party's details are stacked in one column
    // of the detail band, while the figures each have a column to the right.
    type.header.add(ReportControl::box(0, 144, kWidth, 285).filled(kGrey))
        .add(ReportControl::field(QStringLiteral("TypeName"), 144, 144, 10368, 285).withFont(font(12, true, true)).growing())
        .add(ReportControl::label(QStringLiteral("Party Name, Address & GST Reg. No."), 0, 576, 2160, 432).withFont(head).wrapping())
        .add(ReportControl::label(QStringLiteral("No of Invoices"), 4320, 576, 1005, 420).withFont(head).aligned(Qt::AlignHCenter | Qt::AlignTop).wrapping())
        .add(ReportControl::label(QStringLiteral("Total Excl. Taxes"), 5472, 576, 1290, 420).withFont(head).aligned(Qt::AlignRight | Qt::AlignTop).wrapping())
        .add(ReportControl::label(QStringLiteral("Sales Tax"), 6768, 576, 1299, 420).withFont(head).aligned(Qt::AlignRight | Qt::AlignTop))
        .add(ReportControl::label(QStringLiteral("Carriage"), 8064, 576, 1005, 432).withFont(head).aligned(Qt::AlignRight | Qt::AlignTop))
        .add(ReportControl::label(QStringLiteral("Total Incl. Taxes"), 9216, 576, 1296, 432).withFont(head).aligned(Qt::AlignRight | Qt::AlignTop).wrapping());
    const QFont sums = font(9, true);
    type.footer = ReportBand(450);
    // TotInvoices is a count, so it is given sumCount; with the default formatter 12 invoices
    // would print as 12.00. The type's name is not repeated in this footer, unlike in the other
    // two layouts.
    type.footer
        .add(ReportControl::label(QStringLiteral("Gross Total  ") + c.currencySymbol, 864, 72, 3315, 285)
                 .named("Label4")
                 .withFont(head)
                 .aligned(kRight))
        .add(groupSum(QStringLiteral("TotInvoices"), 4320, 72, 1008, 285, sumCount).withFont(sums).aligned(kCentre))
        .add(groupSum(QStringLiteral("TotExcAmount"), 5328, 72, 1440, 285).withFont(sums).aligned(kRight))
        .add(groupSum(QStringLiteral("GST"), 6768, 72, 1299, 285).withFont(sums).aligned(kRight))
        .add(groupSum(QStringLiteral("TtlCarriage"), 8064, 72, 1008, 285).withFont(sums).aligned(kRight))
        .add(groupSum(QStringLiteral("TotIncAmount"), 9072, 72, 1440, 285).withFont(sums).aligned(kRight));
    l.groups << type;

    const QFont body = font(9);
    l.childDetail = ReportBand(894);
    // Three text rows of 250 start at 144, 394 and 644 and fill the band exactly, to 894: the
    // name, the N.T.N. and Text2. The figures are aligned to the top so that they stay level with
    // the party's name. The growing fields can need more height when a text is long.
    l.childDetail
        .add(ReportControl::field(QStringLiteral("Text1"), 0, 144, 4320, 250).withFont(font(9, true)).growing())
        .add(ReportControl::label(QStringLiteral("N.T.N."), 0, 394, 1440, 250).withFont(font(9, false, true)))
        .add(ReportControl::field(QStringLiteral("Text5"), 1440, 394, 2880, 250).withFont(font(9, true)).growing())
        .add(ReportControl::field(QStringLiteral("Text2"), 0, 644, 4320, 250).withFont(body).growing())
        .add(ReportControl::field(QStringLiteral("TotInvoices"), 4320, 144, 1008, 255, plainNumber).withFont(body).aligned(Qt::AlignHCenter | Qt::AlignTop))
        .add(ReportControl::field(QStringLiteral("TotExcAmount"), 5328, 144, 1440, 255, money).withFont(body).aligned(Qt::AlignRight | Qt::AlignTop))
        .add(ReportControl::field(QStringLiteral("GST"), 6768, 144, 1299, 255, money).withFont(body).aligned(Qt::AlignRight | Qt::AlignTop))
        .add(ReportControl::field(QStringLiteral("TtlCarriage"), 8064, 144, 1005, 250, money).withFont(body).aligned(Qt::AlignRight | Qt::AlignTop))
        .add(ReportControl::field(QStringLiteral("TotIncAmount"), 9072, 144, 1440, 250, money).withFont(body).aligned(Qt::AlignRight | Qt::AlignTop));

    pageFooter(l, kWidth, 4320, 6624, c.userName);

    l.reportFooter = ReportBand(429);
    // Totals the four amounts but not the invoices, which are counted per group only. As in
    // SalePurch, the report sums read columns of their own, such as TotTrAmount under
    // TotIncAmount, so the child rows have to supply these too.
    l.reportFooter.add(ReportControl::box(0, 144, kWidth, 285).filled(kGrey))
        .add(ReportControl::label(QStringLiteral("Net Total  ") + c.currencySymbol, 1152, 144, 3030, 285)
                 .named("TLbl")
                 .withFont(head)
                 .aligned(kRight))
        .add(reportSum(QStringLiteral("TotExTax"), 5328, 144, 1440, 285).withFont(sums).aligned(kRight))
        .add(reportSum(QStringLiteral("TotGST"), 6768, 144, 1299, 285).withFont(sums).aligned(kRight))
        .add(reportSum(QStringLiteral("TotCarriage"), 8064, 144, 1008, 285).withFont(sums).aligned(kRight))
        .add(reportSum(QStringLiteral("TotTrAmount"), 9072, 144, 1428, 285).withFont(sums).aligned(kRight));
    return l;
}

}  // namespace reports
