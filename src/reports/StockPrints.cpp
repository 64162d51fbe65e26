/*
 * Builds the page layouts of the stock prints as plain data: bands of positioned controls that
 * name the columns they show, sums with a scope, and captions as fixed labels. No query runs here;
 * a layout and its rows meet through the column names. Flat prints put the rows in the detail
 * band, while grouped ones take their keys and headings from parent rows and their lines from
 * child rows, so their sums are switched to the child rows. The two balance prints share helpers
 * and a table of column edges, chosen by whether values are wanted. Positions count from the top
 * of a band, whose height has to cover its lowest control.
 */
#include "reports/StockPrints.h"

#include "documents/prints/PrintSupport.h"
#include "session/LoginState.h"

#include "db/Decimal.h"
#include "db/Format.h"

#include <algorithm>

namespace reports {

// Fills PlainCaptions by position, so the values must follow the order of its fields; two texts
// swapped would still compile and print in each other's place.
PlainCaptions plainCaptions(const session::LoginState& login, const QString& periodLine) {
    return {login.BizName, login.UName, login.CurrencySymbol, periodLine};
}


using platform::ReportBand;
using platform::ReportControl;
using platform::ReportGroup;
using platform::SumScope;

// Without a period the line names today alone, and from and to are ignored.
QString stockPeriodLine(bool period, const QDate& from, const QDate& to, const QDate& today) {
    // The mask is for db::formatDate, where m is the month; in Qt's own date formats a small m
    // means minutes.
    const QString form = QStringLiteral("mmmm dd, yyyy");
    if (!period) return QStringLiteral("For The Period Ended On  ") + db::formatDate(today, form);
    return QStringLiteral("For The Period From  ") + db::formatDate(from, form) + QStringLiteral("  To  ") +
           db::formatDate(to, form);
}

namespace {

// The part after the semicolon is for negative amounts: 1234.5 prints as 1,234.50 and -1234.5 as
// (1,234.50).
const QString kPrintNumber = QStringLiteral("#,##0.00;(#,##0.00)");

// Null gives an empty cell, whereas a stored zero goes on to the mask and prints 0.00, so the two
// stay apart on paper.
QString number(const QVariant& v) {
    if (v.isNull()) return {};
    return db::formatNumber(db::Decimal::fromVariant(v), kPrintNumber);
}
// Quantities, rates and unit costs print with the decimals they hold (documents::print::quantity).
using documents::print::plainQuantity;
using documents::print::quantity;
using documents::print::quantitySum;
// Keeps the first ten characters, so a stamp such as 2024-03-05T00:00:00 is cut to 2024-03-05,
// parsed as an ISO date and printed as 05-03-24.
QString shortDate(const QVariant& v) {
    return db::formatDate(QDate::fromString(v.toString().left(10), Qt::ISODate), QStringLiteral("dd-mm-yy"));
}
// The sum arrives as raw whole units of db::Decimal, not as a floating number, so it is turned
// back with fromRaw and formatted once, after the adding is done.
QString sumNumber(qint64 units) { return db::formatNumber(db::Decimal::fromRaw(units), kPrintNumber); }
// A shown quantity again in another mask; an empty text stays empty.
QString reformat(const QString& shown, const QString& mask) {
    // The text is parsed back to a decimal, so callers pass a bare quantity and not a sentence.
    // Spaces alone count as empty.
    if (shown.trimmed().isEmpty()) return {};
    return db::formatNumber(db::Decimal::fromString(shown), mask);
}

// The size is a double because the prints use quarter points such as 8.25 and 14.25, which a
// whole-number size could not hold.
QFont font(double points, bool bold = false, bool italic = false) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

const QColor kGrey(224, 224, 224);
const QColor kBorder(128, 128, 128);
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;

// The caller gives the places of the page count and of the user, since they depend on the print's
// width. The user's label runs from userAt to the right edge: with a width of 10080 and userAt at
// 6480 it gets 3600. The page count is 2010 wide, so pageAt + 2010 has to stay below userAt, as
// 4176 + 2010 = 6186 does.
void pageFooter(platform::ReportLayout& l, int width, int pageAt, int userAt, const QString& user) {
    const QFont f = font(8.25, false, true);
    l.pageFooter = ReportBand(390);
    // The marks %d, %p and %P stay in the texts for the report to fill in; the number of pages is
    // not known while the layout is built.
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

// Used by the two ledger prints; the other layouts set just the left and right margins, to 720.
void margins(platform::ReportLayout& l) {
    l.page.leftMargin = 1000;
    l.page.rightMargin = 500;
    l.page.topMargin = 300;
    l.page.bottomMargin = 200;
}

// Returns the control by value, so a caller can chain more onto it, as the cost and value headings
// do with named().
ReportControl heading(const QString& text, int x, int y, int w, int h, Qt::Alignment a, const QFont& f) {
    return ReportControl::label(text, x, y, w, h).withFont(f).aligned(a);
}

}  // namespace

// The ledger of one item as a flat list, with each row a detail line and no groups. The opening
// and closing quantities come in as ready texts, while the totals in and out are added up by the
// report itself.
platform::ReportLayout StockBinRpt(const StockBinCaptions& c) {
    platform::ReportLayout l;
    l.title = QStringLiteral("Inventory Ledgers");
    // simplified() folds runs of spaces, so a code and name joined with three spaces have one
    // between them in the file name.
    l.fileName = QStringLiteral("Inventory Ledger -- ") + c.item.simplified();
    margins(l);
    constexpr int kWidth = 10080;
    l.reportHeader = ReportBand(1440);
    // The four lines are stacked from the top. The location ends at 1152 + 285 = 1437 in a band of
    // 1440, so a further line needs a taller band.
    l.reportHeader.add(ReportControl::label(c.bizName, 0, 0, kWidth, 435).named("CoName").withFont(font(14.25, true)))
        .add(ReportControl::label(c.item, 0, 432, kWidth, 288).named("BinItem").withFont(font(12, true, true)))
        .add(ReportControl::label(c.periodLine, 0, 720, kWidth, 288).named("BinDate").withFont(font(12, true, true)))
        .add(ReportControl::label(c.location, 0, 1152, kWidth, 285).named("LocLbl").withFont(font(9.75, true, true)));

    const QFont head = font(9, true, true);
    const QFont body = font(9);
    // The line brought forward lies below the column headings in this same band, from 288 to 528
    // of its 573. When its texts are empty the space remains, only blank.
    l.pageHeader = ReportBand(573);
    l.pageHeader.add(ReportControl::box(0, 0, kWidth, 285).bordered(kBorder))
        .add(heading(QStringLiteral("Date"), 0, 0, 1152, 285, kCentre, head))
        .add(heading(QStringLiteral("Tran. No."), 1152, 0, 1152, 285, kCentre, head))
        .add(heading(QStringLiteral("Party Name"), 2448, 0, 2025, 285, kLeft, head))
        .add(heading(QStringLiteral("Qty In"), 5184, 0, 1446, 285, kRight, head))
        .add(heading(QStringLiteral("Qty Out"), 6624, 0, 1446, 285, kRight, head))
        .add(heading(QStringLiteral("Balance"), 8064, 0, 1440, 285, kRight, head))
        .add(heading(QStringLiteral("Unit"), 9504, 0, 570, 285, kCentre, head))
        .add(ReportControl::label(c.broughtForward[0], 2304, 288, 4320, 240).named("Bal1").withFont(font(9, false, true)).aligned(kRight))
        .add(ReportControl::label(reformat(c.broughtForward[1], db::kQuantityMask), 8064, 288, 1440, 240)
                 .named("Bal2")
                 .withFont(font(9, false, true))
                 .aligned(kRight));

    // Each field stands under its heading, so a column that moves has to move in the heading, here
    // and in the sum of the footer alike. Text1 may grow, which lets a long party name take more
    // than one line.
    l.detail = ReportBand(288);
    l.detail.add(ReportControl::field(QStringLiteral("TranDate"), 0, 0, 1152, 288, shortDate).withFont(body).aligned(kCentre))
        .add(ReportControl::field(QStringLiteral("TranRefShort"), 1152, 0, 1152, 288).withFont(body).aligned(kCentre))
        .add(ReportControl::field(QStringLiteral("Text1"), 2304, 0, 2880, 288).withFont(body).growing())
        .add(ReportControl::field(QStringLiteral("StockIn"), 5184, 0, 1446, 288, plainQuantity).withFont(body).aligned(kRight))
        .add(ReportControl::field(QStringLiteral("StockOut"), 6624, 0, 1446, 288, plainQuantity).withFont(body).aligned(kRight))
        .add(ReportControl::field(QStringLiteral("Balance"), 8064, 0, 1440, 288, plainQuantity).withFont(body).aligned(kRight))
        .add(ReportControl::field(QStringLiteral("Unit"), 9504, 0, 570, 288).withFont(body).aligned(kCentre));

    const QFont totals = font(9, true);
    // StockIn and StockOut are summed, but the balance is a running figure: with 10 in and then 4
    // out the lines show 10 and 6, and adding them would give 16 where 6 is left. The closing text
    // is printed in its place.
    l.reportFooter = ReportBand(435);
    l.reportFooter.add(ReportControl::box(0, 144, kWidth, 285).bordered(kBorder))
        .add(heading(QStringLiteral("Totals"), 3456, 144, 1575, 285, kRight, head))
        .add(ReportControl::sum(QStringLiteral("StockIn"), SumScope::Report, 5184, 144, 1437, 285, quantitySum).withFont(totals).aligned(kRight))
        .add(ReportControl::sum(QStringLiteral("StockOut"), SumScope::Report, 6624, 144, 1443, 285, quantitySum).withFont(totals).aligned(kRight))
        .add(ReportControl::label(reformat(c.closing, db::kQuantityMask), 8064, 144, 1440, 285)
                 .named("Total1")
                 .withFont(totals)
                 .aligned(kRight));
    pageFooter(l, kWidth, 4176, 6480, c.userName);
    return l;
}

// The ledgers of many items, one group for each. The name, opening and closing quantities are read
// from the item's own row and the lines from its child rows, so the lines go in childDetail and no
// detail band is set.
platform::ReportLayout StockBinRptMulti(const StockBinMultiCaptions& c) {
    platform::ReportLayout l;
    l.title = QStringLiteral("Inventory Ledgers");
    margins(l);
    constexpr int kWidth = 10080;
    const QFont head = font(9, true, true);
    const QFont body = font(9);
    l.pageHeader = ReportBand(400);
    l.pageHeader.add(ReportControl::label(c.bizName, 0, 0, kWidth, 285).named("CoName").withFont(font(12, true)).aligned(kRight));

    // A new ledger starts where ItemCode changes, so the data must bring each item once or its
    // rows together.
    ReportGroup item = ReportGroup::byColumn(QStringLiteral("ItemCode"));
    // Keeps an item's heading from standing alone at the foot of a page.
    item.keepWithFirstDetail = true;
    // The column headings end at 720 + 285 = 1005, which 1008 just holds. The line brought forward
    // starts at 1008 and is 285 high, hence the other 288.
    item.header = ReportBand(c.period ? 1296 : 1008);
    item.header.add(ReportControl::box(0, 0, kWidth, 645).filled(kGrey).bordered(kBorder))
        .add(ReportControl::field(QStringLiteral("InvName"), 144, 50, 9936, 345).withFont(font(12, true, true)))
        .add(ReportControl::label(c.periodLine, 144, 350, 9936, 300).named("DateLbl").withFont(font(9.75, true, true)))
        .add(heading(QStringLiteral("Date"), 0, 720, 1152, 285, kCentre, head))
        .add(heading(QStringLiteral("Tran. No."), 1152, 720, 1005, 285, kCentre, head))
        .add(heading(QStringLiteral("Party Name"), 2304, 720, 2016, 285, kLeft, head))
        .add(heading(QStringLiteral("Qty In"), 5184, 720, 1440, 285, kRight, head))
        .add(heading(QStringLiteral("Qty Out"), 6624, 720, 1440, 285, kRight, head))
        .add(heading(QStringLiteral("Balance"), 8064, 720, 1440, 285, kRight, head))
        .add(heading(QStringLiteral("Unit"), 9504, 720, 570, 285, kCentre, head));
    // The same test as for the band's height; the two must agree. OpBalance is a field here and
    // not a label as in StockBinRpt(), because every item has an opening of its own.
    if (c.period) {
        item.header.add(ReportControl::label(QStringLiteral("Balance Brought Forward ..."), 2160, 1008, 2445, 285).named("BBF1").withFont(font(9, false, true)))
            .add(ReportControl::field(QStringLiteral("OpBalance"), 8064, 1008, 1455, 285, quantity).named("BBF2").withFont(body).aligned(kRight));
    }
    const QFont totals = font(9, true);
    item.footer = ReportBand(700);
    // The break comes after the footer, so the totals stay with their ledger and the next item
    // opens a new page.
    item.footer.newPageAfter = c.newPage;
    // overChildRows() makes the sums read the lines, where StockIn and StockOut are, and not the
    // item's row. The closing is again a ready figure, ClBalance, since running balances cannot be
    // added.
    item.footer.add(heading(QStringLiteral("Totals"), 3744, 144, 1290, 285, kRight, head))
        .add(ReportControl::sum(QStringLiteral("StockIn"), SumScope::Group, 5184, 144, 1440, 285, quantitySum).overChildRows().withFont(totals).aligned(kRight))
        .add(ReportControl::sum(QStringLiteral("StockOut"), SumScope::Group, 6624, 144, 1440, 285, quantitySum).overChildRows().withFont(totals).aligned(kRight))
        .add(ReportControl::field(QStringLiteral("ClBalance"), 8064, 144, 1440, 285, quantity).withFont(totals).aligned(kRight));
    // The layout takes its own copy of the group, so the header and footer have to be finished
    // before this.
    l.groups << item;

    l.childDetail = ReportBand(288);
    l.childDetail.add(ReportControl::field(QStringLiteral("TranDate"), 0, 0, 1152, 288, shortDate).withFont(body).aligned(kCentre))
        .add(ReportControl::field(QStringLiteral("TranRefShort"), 1152, 0, 1008, 288).withFont(body).aligned(kCentre))
        .add(ReportControl::field(QStringLiteral("Text1"), 2160, 0, 3024, 288).withFont(body))
        .add(ReportControl::field(QStringLiteral("StockIn"), 5184, 0, 1440, 288, quantity).withFont(body).aligned(kRight))
        .add(ReportControl::field(QStringLiteral("StockOut"), 6624, 0, 1452, 288, quantity).withFont(body).aligned(kRight))
        .add(ReportControl::field(QStringLiteral("Balance"), 8064, 0, 1455, 288, quantity).withFont(body).aligned(kRight))
        .add(ReportControl::field(QStringLiteral("Unit"), 9504, 0, 570, 288).withFont(body).aligned(kCentre));
    pageFooter(l, kWidth, 4176, 6480, c.userName);
    return l;
}

namespace {

// The balance columns: left edges and widths of the quantity layout, or of
// the value layout with its cost and value.
struct BalanceColumns {
    // name is where the Totals caption starts, not the item name, which begins at 1440 in both
    // layouts. The others up to value are left edges, and width is that of the whole print.
    int name, op, in, out, cl, unit, cost, value, width;
};
// Filled by position. cost and value are 0 because this layout has neither, so code that uses them
// tests c.values first; otherwise those columns would land on the left edge.
constexpr BalanceColumns kQuantities{3168, 4608, 6048, 7056, 8064, 9504, 0, 0, 10080};
// The edges from name to unit are those of kQuantities moved right by 432, op for instance from
// 4608 to 5040, which gives the item name more room. The value column closes the print: 11664 +
// 1296 = 12960.
constexpr BalanceColumns kValues{3600, 5040, 6480, 7488, 8496, 9936, 10512, 11664, 12960};

// Brand and location share one line, each with half of the width, so they follow the layout
// without numbers of their own.
void balanceHeader(platform::ReportLayout& l, const StockBalanceCaptions& c, int width) {
    l.reportHeader = ReportBand(1440);
    l.reportHeader.add(ReportControl::label(c.bizName, 0, 0, width, 420).named("CoName").withFont(font(14.25, true)))
        .add(ReportControl::label(QStringLiteral("Inventory Balances"), 0, 432, width, 288).named("ReportLabel").withFont(font(12, true, true)))
        .add(ReportControl::label(c.periodLine, 0, 720, width, 288).named("ReportDate").withFont(font(12, true, true)))
        .add(ReportControl::label(c.brand, 0, 1152, width / 2, 285).named("BrandLbl").withFont(font(9, true, true)))
        .add(ReportControl::label(c.location, width / 2, 1152, width / 2, 285).named("LocLbl").withFont(font(9, true, true)).aligned(kRight));
    // The value layout is 12960 wide against 10080 and gets a landscape page. Columns and
    // orientation both hang on c.values and have to agree.
    if (c.values) l.page.orientation = QPageLayout::Landscape;
}

// y is the place of the headings in the band handed in: 144 in the page header of the range print,
// 432 in the detail band of the grouped one. The two balance captions are wider than their columns
// and start 144 further left. In the quantity layout Closing Balance runs from 7920 to 9504, the
// same right edge as its figures.
void balanceHeadings(ReportBand& band, const StockBalanceCaptions& c, const BalanceColumns& k, int y, const QFont& f) {
    band.add(heading(QStringLiteral("Item Code"), 0, y, 1440, 285, kCentre, f))
        .add(heading(QStringLiteral("Item Name"), 1440, y, k.op - 1440, 285, kLeft, f))
        .add(heading(QStringLiteral("Opening Balance"), k.op - 144, y, 1590, 285, kRight, f))
        .add(heading(QStringLiteral("Qty In"), k.in, y, 1005, 285, kRight, f))
        .add(heading(QStringLiteral("Qty Out"), k.out, y, 1005, 285, kRight, f))
        .add(heading(QStringLiteral("Closing Balance"), k.cl - 144, y, 1584, 285, kRight, f))
        .add(heading(QStringLiteral("Unit"), k.unit, y, 570, 285, kCentre, f));
    if (c.values)
        band.add(heading(QStringLiteral("Cost ") + c.currencySymbol, k.cost, y, 1155, 285, kRight, f).named("CLbl"))
            .add(heading(QStringLiteral("Value ") + c.currencySymbol, k.value, y, 1140, 285, kRight, f).named("VLbl"));
}

// Serves the detail band of the range print and the child band of the grouped one, so both kinds
// of data need the same column names. The item name takes the space left before op: 3168 in the
// quantity layout and 3600 in the value layout.
void balanceDetail(ReportBand& band, const StockBalanceCaptions& c, const BalanceColumns& k) {
    const QFont body = font(8.25);
    band.add(ReportControl::field(QStringLiteral("ItemCode"), 0, 0, 1440, 288).withFont(body).aligned(kCentre))
        .add(ReportControl::field(QStringLiteral("ItemName"), 1440, 0, k.op - 1440, 288).withFont(body).growing())
        .add(ReportControl::field(QStringLiteral("OpBal"), k.op, 0, 1440, 288, quantity).withFont(body).aligned(kRight))
        .add(ReportControl::field(QStringLiteral("QtyIn"), k.in, 0, 1005, 288, quantity).withFont(body).aligned(kRight))
        .add(ReportControl::field(QStringLiteral("QtyOut"), k.out, 0, 1005, 288, quantity).withFont(body).aligned(kRight))
        .add(ReportControl::field(QStringLiteral("ClBal"), k.cl, 0, 1440, 288, quantity).withFont(body).aligned(kRight))
        .add(ReportControl::field(QStringLiteral("Unit"), k.unit, 0, 570, 288).withFont(body).aligned(kCentre));
    // The cost prints with the decimals it holds, the value with two through number().
    if (c.values)
        band.add(ReportControl::field(QStringLiteral("ValuationCost2"), k.cost, 0, 1152, 288, quantity).withFont(body).aligned(kRight))
            .add(ReportControl::field(QStringLiteral("ItemValues"), k.value, 0, 1296, 288, number).withFont(body).aligned(kRight));
}

// Sums of the balance columns at y; over the child rows of a grouped print.
void balanceSums(ReportBand& band, const StockBalanceCaptions& c, const BalanceColumns& k, SumScope scope,
                 int level, bool children, const QFont& f) {
    // The sums sit at 144, level with the Totals caption of the footers; a caller with a lower
    // band shifts them afterwards.
    const auto sum = [&](const char* column, int x, int w, platform::UnitsFormatter format = quantitySum) {
        ReportControl s = ReportControl::sum(QString::fromLatin1(column), scope, x, 144, w, 285, format)
                              .withFont(f)
                              .aligned(kRight);
        // level is the index in the layout's groups, 0 for the category and 1 for the
        // sub-category. At report scope it is not used.
        if (scope == SumScope::Group) s.overGroup(level);
        s.overChildRows(children);
        band.add(s);
    };
    // The unit cost is left out, since costs of different items added together mean nothing; their
    // values do add up.
    sum("OpBal", k.op, 1440);
    sum("QtyIn", k.in, 1005);
    sum("QtyOut", k.out, 1005);
    sum("ClBal", k.cl, 1440);
    if (c.values) sum("ItemValues", k.value, 1296, sumNumber);
}

// The quantities and the values are two prints, each offered under a name of its own.
QString balancesFileName(const StockBalanceCaptions& c) {
    return QStringLiteral("Inventory Balances -- ") + (c.values ? QStringLiteral("Values") : QStringLiteral("Quantities"));
}

}  // namespace

// Balances by category and sub-category. A parent row stands for a category with one of its
// sub-categories or none, and its child rows are the items. The detail band therefore prints the
// sub-category's heading, and childDetail the item lines below it.
platform::ReportLayout StockBalRpt(const StockBalanceCaptions& c) {
    const BalanceColumns& k = c.values ? kValues : kQuantities;
    platform::ReportLayout l;
    l.title = QStringLiteral("Inventory Balances");
    l.fileName = balancesFileName(c);
    l.page.leftMargin = l.page.rightMargin = 720;
    balanceHeader(l, c, k.width);

    // Breaks on CatID alone, so the parent rows of one category must follow each other.
    ReportGroup category = ReportGroup::byColumn(QStringLiteral("CatID"));
    category.keepWithFirstDetail = true;
    category.header = ReportBand(435);
    category.header.add(ReportControl::box(0, 144, k.width, 288).filled(kGrey))
        .add(ReportControl::field(QStringLiteral("CatID"), 0, 144, 1440, 288).withFont(font(11.25, true, true)).aligned(kCentre))
        .add(ReportControl::field(QStringLiteral("CatName"), 1440, 144, 8640, 288).withFont(font(11.25, true, true)));
    category.footer = ReportBand(400);
    category.footer.add(heading(QStringLiteral("Totals"), k.name, 144, 1305, 285, kRight, font(9, true, true)));
    // Level 0 is right only as long as the category is the first group added below.
    balanceSums(category.footer, c, k, SumScope::Group, 0, true, font(9, true));

    // Joins both ids so that a sub-category also ends with its category. Neighbouring categories 3
    // and 4 without sub-categories give 3| and 4|, whereas SubCatID alone would be null for both
    // and run them together.
    ReportGroup sub = ReportGroup::byExpression([](const platform::ReportContext& x) {
        return QVariant(x.parentValue(QStringLiteral("CatID")).toString() + QLatin1Char('|') +
                        x.parentValue(QStringLiteral("SubCatID")).toString());
    });
    sub.footer = ReportBand(285);
    // A row without a sub-category gets no subtotal; its items still count in the category's
    // totals.
    sub.footer.visibleWhen = [](const platform::ReportContext& x) {
        return !x.parentValue(QStringLiteral("SubCatID")).isNull();
    };
    balanceSums(sub.footer, c, k, SumScope::Group, 1, true, font(8.25, true));
    // balanceSums() placed the sums at 144, and 144 + 285 = 429 would not fit this band of 285, so
    // they move to its top.
    for (platform::ReportControl& s : sub.footer.controls) s.y = 0;
    // The order sets the levels: category becomes 0 and sub 1, the numbers given to balanceSums()
    // above.
    l.groups << category << sub;

    // The sub-category's heading with the column headings above its items.
    l.detail = ReportBand(720);
    // The column headings lie in this band too, so they are printed or left out together with the
    // sub-category's name.
    l.detail.visibleWhen = [](const platform::ReportContext& x) {
        return !x.parentValue(QStringLiteral("SubCatID")).isNull();
    };
    l.detail.add(ReportControl::field(QStringLiteral("SubCatID"), 0, 144, 1440, 288).withFont(font(9, true, true)).aligned(kCentre))
        .add(ReportControl::field(QStringLiteral("SubCatName"), 1440, 144, 8640, 288).withFont(font(9, true, true)))
        .add(ReportControl::box(0, 432, k.width, 285).filled(kGrey));
    // On the grey box at 432 the headings end at 717, just inside the band of 720.
    balanceHeadings(l.detail, c, k, 432, font(8.25, false, true));

    l.childDetail = ReportBand(288);
    balanceDetail(l.childDetail, c, k);

    // The grand total covers the values alone, and its places fit only the value layout: the sum
    // runs from 10800 to 12960, the full width.
    if (c.values) {
        l.reportFooter = ReportBand(435);
        l.reportFooter.add(ReportControl::box(0, 144, k.width, 285).filled(kGrey))
            .add(heading(QStringLiteral("Total Value of Inventory in Hand ") + c.currencySymbol, 6048, 144, 4608, 285, kRight,
                         font(11.25, true, true))
                     .named("TLbl"))
            .add(ReportControl::sum(QStringLiteral("ItemValues"), SumScope::Report, 10800, 144, 2160, 285, sumNumber)
                     .overChildRows()
                     .withFont(font(11.25, true))
                     .aligned(kRight));
    }
    // Both places change with the layout; the user's label keeps 12960 - 8640 = 4320 with values
    // and 10080 - 6192 = 3888 without.
    pageFooter(l, k.width, c.values ? 5472 : 4032, c.values ? 8640 : 6192, c.userName);
    return l;
}

// The columns of StockBalRpt() without its groups. The items are the rows themselves, so they go
// in the detail band, the column headings in the page header and the totals at the end of the
// report.
platform::ReportLayout StockBalRptRange(const StockBalanceCaptions& c) {
    const BalanceColumns& k = c.values ? kValues : kQuantities;
    platform::ReportLayout l;
    l.title = QStringLiteral("Inventory Balances");
    l.fileName = balancesFileName(c);
    l.page.leftMargin = l.page.rightMargin = 720;
    balanceHeader(l, c, k.width);
    l.pageHeader = ReportBand(550);
    l.pageHeader.add(ReportControl::box(0, 144, k.width, 285).filled(kGrey));
    balanceHeadings(l.pageHeader, c, k, 144, font(9, true, true));
    l.detail = ReportBand(290);
    balanceDetail(l.detail, c, k);
    l.reportFooter = ReportBand(435);
    l.reportFooter.add(ReportControl::box(0, 144, k.width, 285).filled(kGrey))
        .add(heading(QStringLiteral("Totals"), k.name, 144, 1290, 285, kRight, font(9, true, true)));
    // The rows have no child rows here, so the sums read them directly, and the level of 0 is
    // ignored at report scope.
    balanceSums(l.reportFooter, c, k, SumScope::Report, 0, false, font(9, true));
    pageFooter(l, k.width, c.values ? 5472 : 4032, c.values ? 8640 : 6192, c.userName);
    return l;
}

namespace {

// A category band and the column headings of a by-category print.
ReportGroup categoryGroup(int width, const QVector<ReportControl>& headings) {
    // The headings handed in must lie below the grey box, which ends at 288. The callers place
    // them from 360 to 645, inside the band of 720. The footer is left to callers that want
    // totals.
    ReportGroup g = ReportGroup::byColumn(QStringLiteral("CatID"));
    g.keepWithFirstDetail = true;
    g.header = ReportBand(720);
    g.header.add(ReportControl::box(0, 0, width, 288).filled(kGrey))
        .add(ReportControl::field(QStringLiteral("CatID"), 0, 0, 1440, 288).withFont(font(11.25, true, true)).aligned(kCentre))
        .add(ReportControl::field(QStringLiteral("CatName"), 1440, 0, width - 1440, 288).withFont(font(11.25, true, true)));
    for (const ReportControl& h : headings) g.header.add(h);
    return g;
}

// The period line takes the additional 288 of the taller band. With period false c.periodLine is
// ignored, even when it holds a text.
void titleHeader(platform::ReportLayout& l, const PlainCaptions& c, const QString& title, int width, bool period) {
    l.reportHeader = ReportBand(period ? 1152 : 864);
    l.reportHeader.add(ReportControl::label(c.bizName, 0, 0, width, 420).named("CoName").withFont(font(14.25, true)))
        .add(ReportControl::label(title, 0, 432, width, 288).named("ReportLabel").withFont(font(12, true, true)));
    if (period)
        l.reportHeader.add(ReportControl::label(c.periodLine, 0, 720, width, 288).named("ReportDate").withFont(font(12, true, true)));
}

}  // namespace

// Items under their category with no sums, so the group gets no footer. Nothing is filtered here:
// the rows handed to the print decide whether items with a level of zero appear.
platform::ReportLayout InvBelowReorderRep(const PlainCaptions& c) {
    platform::ReportLayout l;
    l.title = QStringLiteral("Inventory Below Re-Order Level Quantity");
    l.page.leftMargin = l.page.rightMargin = 720;
    constexpr int kWidth = 10080;
    titleHeader(l, c, QStringLiteral("Inventory Below Re-Order Level Quantity"), kWidth, false);
    const QFont h = font(8.25, false, true);
    l.groups << categoryGroup(kWidth, {heading(QStringLiteral("Item Code"), 0, 360, 1440, 285, kCentre, h),
                                       heading(QStringLiteral("Item Name"), 1440, 360, 4020, 285, kLeft, h),
                                       heading(QStringLiteral("Unit"), 6624, 360, 570, 285, kCentre, h),
                                       heading(QStringLiteral("Re-Order Level"), 7200, 360, 1440, 285, kRight, h),
                                       heading(QStringLiteral("Balance in Hand"), 8640, 360, 1440, 285, kRight, h)});
    const QFont body = font(9);
    // The item lines are child rows of the category's row, while CatID and CatName in the group
    // header belong to that row itself.
    l.childDetail = ReportBand(288);
    l.childDetail.add(ReportControl::field(QStringLiteral("ItemCode"), 0, 0, 1440, 288).withFont(body).aligned(kCentre))
        .add(ReportControl::field(QStringLiteral("ItemName"), 1440, 0, 5184, 288).withFont(body))
        .add(ReportControl::field(QStringLiteral("Unit"), 6624, 0, 585, 288).withFont(body).aligned(kCentre))
        .add(ReportControl::field(QStringLiteral("ReorderLevel"), 7200, 0, 1440, 288, quantity).withFont(body).aligned(kRight))
        .add(ReportControl::field(QStringLiteral("TBal"), 8640, 0, 1440, 288, quantity).withFont(body).aligned(kRight));
    pageFooter(l, kWidth, 3456, 5472, c.userName);
    return l;
}

// Cost, sale value and profit of the items by category. The amounts of a line come ready from the
// data, and the layout only adds them up, so the total profit is the sum of the Profit column and
// not sale value less cost worked out again.
platform::ReportLayout ItemProfits(const PlainCaptions& c) {
    platform::ReportLayout l;
    l.title = QStringLiteral("Item-Wise Profit Details");
    l.page.orientation = QPageLayout::Landscape;
    l.page.leftMargin = l.page.rightMargin = 720;
    constexpr int kWidth = 13245;
    titleHeader(l, c, QStringLiteral("Item-Wise Profit Details"), kWidth, true);
    const QFont h = font(8.25, false, true);
    const QString cs = c.currencySymbol;
    l.groups << categoryGroup(kWidth, {heading(QStringLiteral("Item Code"), 0, 360, 1440, 285, kCentre, h),
                                       heading(QStringLiteral("Item Name"), 1440, 360, 4029, 285, kLeft, h),
                                       heading(QStringLiteral("Quantity"), 5616, 360, 1590, 285, kRight, h),
                                       heading(QStringLiteral("Unit Cost ") + cs, 7488, 360, 1440, 285, kRight, h),
                                       heading(QStringLiteral("Total Cost ") + cs, 8928, 360, 1440, 285, kRight, h),
                                       heading(QStringLiteral("Sale Value ") + cs, 10368, 360, 1440, 285, kRight, h),
                                       heading(QStringLiteral("Profit / (Loss) ") + cs, 11808, 360, 1425, 285, kRight, h)});
    // Writes the same four totals into the category footer and the report footer, so both stand at
    // the same places. The unit cost is not among them, as it cannot be added.
    const auto sums = [&](ReportBand& band, SumScope scope, const QFont& f) {
        // Three columns take the full 1440, while Profit at 11808 gets 13245 - 11808 = 1437 and
        // does not stick out of the print.
        const auto add = [&](const char* column, int x, platform::UnitsFormatter format = sumNumber) {
            // The last column ends at the totals' box.
            ReportControl s = ReportControl::sum(QString::fromLatin1(column), scope, x, 144, std::min(1440, kWidth - x), 285, format)
                                  .overChildRows()
                                  .withFont(f)
                                  .aligned(kRight);
            band.add(s);
        };
        // The one quantity among the four, so it does not take the money format that is the
        // default.
        add("QtySold", 5616, quantitySum);
        add("TtlCost", 8928);
        add("SaleValue", 10368);
        add("Profit", 11808);
    };
    // The group is already in the layout, so its footer is set through l.groups[0].
    l.groups[0].footer = ReportBand(435);
    l.groups[0].footer.add(heading(QStringLiteral("Gross Total  ") + cs, 3744, 144, 1725, 285, kRight, font(9, true, true)));
    sums(l.groups[0].footer, SumScope::Group, font(9, true));
    const QFont body = font(9);
    l.childDetail = ReportBand(288);
    l.childDetail.add(ReportControl::field(QStringLiteral("ItemCode"), 0, 0, 1440, 288).withFont(body).aligned(kCentre))
        .add(ReportControl::field(QStringLiteral("ItemName"), 1440, 0, 4032, 288).withFont(body))
        .add(ReportControl::field(QStringLiteral("QtySold"), 5616, 0, 1290, 288, quantity).withFont(body).aligned(kRight))
        .add(ReportControl::field(QStringLiteral("Unit"), 6912, 0, 585, 288).withFont(body).aligned(kCentre))
        .add(ReportControl::field(QStringLiteral("ValuationCost2"), 7488, 0, 1440, 288, quantity).withFont(body).aligned(kRight))
        .add(ReportControl::field(QStringLiteral("TtlCost"), 8928, 0, 1440, 288, number).withFont(body).aligned(kRight))
        .add(ReportControl::field(QStringLiteral("SaleValue"), 10368, 0, 1440, 288, number).withFont(body).aligned(kRight))
        .add(ReportControl::field(QStringLiteral("Profit"), 11808, 0, kWidth - 11808, 288, number).withFont(body).aligned(kRight));
    l.reportFooter = ReportBand(435);
    l.reportFooter.add(ReportControl::box(0, 144, kWidth, 285).filled(kGrey))
        .add(heading(QStringLiteral("Grand Total  ") + cs, 2736, 144, 2730, 285, kRight, font(9.75, true, true)));
    // The same columns over the whole report, with larger type than in the category footers.
    sums(l.reportFooter, SumScope::Report, font(9.75, true));
    pageFooter(l, kWidth, 5616, 8640, c.userName);
    return l;
}

// One layout for whatever title the caller gives; it serves as the title of the report and as the
// heading on the page. The rows need Quantity, AvgRate and TotAmt next to the item's columns.
platform::ReportLayout ProductionLayout(const PlainCaptions& c, const QString& title) {
    platform::ReportLayout l;
    l.title = title;
    l.page.leftMargin = l.page.rightMargin = 720;
    constexpr int kWidth = 10080;
    titleHeader(l, c, title, kWidth, true);
    const QFont h = font(8.25, false, true);
    const QString cs = c.currencySymbol;
    l.groups << categoryGroup(kWidth, {heading(QStringLiteral("Item Code"), 0, 360, 1440, 285, kCentre, h),
                                       heading(QStringLiteral("Item Name"), 1440, 360, 4020, 285, kLeft, h),
                                       heading(QStringLiteral("Quantity"), 5472, 360, 1446, 285, kRight, h),
                                       heading(QStringLiteral("Avg. Rate ") + cs, 7200, 360, 1440, 285, kRight, h),
                                       heading(QStringLiteral("Amount ") + cs, 8640, 360, 1440, 285, kRight, h)});
    const QFont totals = font(9, true);
    l.groups[0].footer = ReportBand(435);
    // AvgRate gets no total, because rates do not add up: 10 pieces at 2 and 10 at 4 average 3,
    // not 6.
    l.groups[0].footer.add(heading(QStringLiteral("Gross Total  ") + cs, 3456, 144, 1725, 285, kRight, font(9, true, true)))
        .add(ReportControl::sum(QStringLiteral("Quantity"), SumScope::Group, 5328, 144, 1290, 285, quantitySum).overChildRows().withFont(totals).aligned(kRight))
        .add(ReportControl::sum(QStringLiteral("TotAmt"), SumScope::Group, 8640, 144, 1440, 285, sumNumber).overChildRows().withFont(totals).aligned(kRight));
    const QFont body = font(9);
    l.childDetail = ReportBand(288);
    // Quantity has the same left edge and width here as in the category sum, 5328 and 1290, and
    // TotAmt likewise with 8640 and 1440, so the totals stand right below their figures.
    l.childDetail.add(ReportControl::field(QStringLiteral("ItemCode"), 0, 0, 1290, 288).withFont(body).aligned(kCentre))
        .add(ReportControl::field(QStringLiteral("ItemName"), 1296, 0, 4035, 288).withFont(body))
        .add(ReportControl::field(QStringLiteral("Quantity"), 5328, 0, 1290, 288, quantity).withFont(body).aligned(kRight))
        .add(ReportControl::field(QStringLiteral("Unit"), 6624, 0, 570, 288).withFont(body).aligned(kCentre))
        .add(ReportControl::field(QStringLiteral("AvgRate"), 7200, 0, 1440, 288, quantity).withFont(body).aligned(kRight))
        .add(ReportControl::field(QStringLiteral("TotAmt"), 8640, 0, 1440, 288, number).withFont(body).aligned(kRight));
    l.reportFooter = ReportBand(435);
    // Of the two category totals only the amount is carried to the end. Its sum starts left of its
    // column but ends at the same edge, 8208 + 1872 = 8640 + 1440 = 10080, which leaves room for a
    // longer figure.
    l.reportFooter.add(ReportControl::box(0, 144, kWidth, 285).filled(kGrey))
        .add(heading(QStringLiteral("Grand Total  ") + cs, 2448, 144, 2730, 285, kRight, font(9.75, true, true)).named("TLbl"))
        .add(ReportControl::sum(QStringLiteral("TotAmt"), SumScope::Report, 8208, 144, 1872, 285, sumNumber).overChildRows().withFont(font(9.75, true)).aligned(kRight));
    pageFooter(l, kWidth, 3456, 5472, c.userName);
    return l;
}

}  // namespace reports
