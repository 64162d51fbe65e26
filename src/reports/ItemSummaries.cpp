/*
 * Sums the stock lines of sales or purchases per item, net of returns, and sets up the window,
 * print and spreadsheet that show them. loadItemSummary runs one grouped query and supplies the
 * item figures to screen and print alike. For the print, itemSummaryPrintData hangs those rows
 * under category and sub-category rows, and SalePurchItems lays out the bands that read them by
 * column name. itemConfig ties the parts together for one trade side; its filters name the aliases
 * t, i, a and e of loadItemSummary's query, so the two must change together.
 */
#include "reports/ItemSummaries.h"

#include "db/Connection.h"
#include "db/Decimal.h"
#include "db/Format.h"
#include "documents/prints/PrintSupport.h"
#include "platform/Fonts.h"
#include "platform/WindowRegistry.h"
#include "session/LoginState.h"

#include <QDateEdit>
#include <QSqlQuery>

namespace reports {

namespace {

using platform::ReportBand;
using platform::ReportControl;

// The CatID that itemSummaryPrintData keeps out of the print's parent rows; loadItemSummary itself
// does not leave it out.
const QString kService = QStringLiteral("Service");

// Writes one mark per type and appends the types to binds in the same step, so that marks and
// values stay in line: two types give "?, ?" and two more binds. The caller must have bound all
// that stands earlier in the statement before calling this.
QString typeMarks(const QVector<int>& types, QVariantList& binds) {
    QStringList marks;
    for (int t : types) {
        marks << QStringLiteral("?");
        binds << t;
    }
    return marks.join(QStringLiteral(", "));
}

// The query's conditions less the category and sub-category, which the
// print applies through its groups.
ReportQuery withoutCategories(ReportQuery q) {
    // q came in by value, so dropping conditions here leaves the caller's query as it was.
    QVector<FilterCondition> kept;
    for (const FilterCondition& c : q.conditions)
        if (c.kind != FilterKind::Category && c.kind != FilterKind::SubCategory) kept << c;
    q.conditions = kept;
    return q;
}

}  // namespace

// One grouped statement does the work, with positional marks throughout. Values must therefore
// join binds in the order their marks stand in the text: the select list's seven, the document
// types, year and company, then the filters. A mark added or moved in one place needs its value
// moved too.
platform::ReportRows loadItemSummary(TradeSide side, const QSqlDatabase& db, const ReportQuery& q) {
    const bool sale = side == TradeSide::Sale;
    const int returns = tradeTypes(side).returns;
    QVariantList binds;
    const auto sum = [](const QString& e) { return db::Decimal::exactSumSql(e); };
    // A sale takes goods out and a sale return brings them back; a purchase the other way round.
    // A rate adjustment note (a return of nature 1) moves none: it takes value off, never quantity.
    // Nor is its rate a rate of sale or purchase: the lowest, highest and average rates leave it out.
    const QString adjustment = QStringLiteral("t.TranType = ? AND COALESCE(t.Text7, '') = '1'");
    // The adjustment test comes first because such a note also has the return type and would
    // otherwise be counted as a return. On the sale side a line with StockOut 5 counts 5 and a
    // return with StockIn 2 counts -2, which nets to 3. The text holds two marks, one inside the
    // adjustment test and one for the return type.
    const QString moved = QStringLiteral("CASE WHEN %1 THEN 0 WHEN t.TranType = ? THEN -COALESCE(s.%2, 0) "
                                         "ELSE COALESCE(s.%3, 0) END")
                              .arg(adjustment, sale ? QStringLiteral("StockIn") : QStringLiteral("StockOut"),
                                   sale ? QStringLiteral("StockOut") : QStringLiteral("StockIn"));
    // NULL rather than 0 for an adjustment, since MIN, MAX and COUNT skip NULL while a 0 would
    // become the lowest rate and pull the average down.
    const QString rate = QStringLiteral("CASE WHEN %1 THEN NULL ELSE s.Rate END").arg(adjustment);
    // In the order of the marks: the quantity's two, the value's, and the rates' four.
    binds << returns << returns << returns << returns << returns << returns << returns;
    // The value, unlike the quantity, makes no exception for adjustments: a sale of 1000 with an
    // adjustment note of 100 shows 900 with its quantity unchanged. The rate expression is
    // repeated in MIN, MAX, the sum and COUNT, and each copy brings its own mark.
    QString sql = QStringLiteral("SELECT s.ItemCode, i.ItemName, i.CatID, i.SubCatID, i.Unit, %1, %2, MIN(%3), "
                                 "MAX(%3), %4, COUNT(%3) FROM StockFlow s "
                                 "JOIN Transactions t ON t.TranNo = s.TranNo JOIN StockLevel3 i ON i.ItemCode = s.ItemCode ")
                      .arg(sum(moved), sum(QStringLiteral("CASE WHEN t.TranType = ? THEN -s.ItemValue ELSE s.ItemValue END")),
                           rate, sum(rate));
    // The sale filters read the aliases a and e, so these joins must be in place before the
    // conditions are appended. The join to the chart drops a document whose party has no account,
    // while the LEFT JOIN keeps one without an employee. The purchase side joins neither, and its
    // filters must do without both aliases.
    if (sale)
        sql += QStringLiteral("JOIN AccLevel3 a ON a.AccCode = t.PartyCode2 LEFT JOIN Employees e ON e.EmpID = t.EmpID ");
    // Only posted documents that are not cancelled count. typeMarks adds its values to binds while
    // this line is built, after the seven of the select list and before the year and company.
    sql += QStringLiteral("WHERE t.TranType IN (%1) AND t.Posted <> 0 AND t.Cancel = 0 AND t.FYID = ? AND t.CompanyID = ?")
               .arg(typeMarks(chosenTradeTypes(side, q.option), binds));
    binds << q.fyId << q.companyId;
    // The filters have to go in between WHERE and GROUP BY: they pick lines before the sums are
    // made, so a filtered item shows the quantity and rates of the chosen documents alone.
    q.appendConditions(sql, binds);
    sql += QStringLiteral(" GROUP BY s.ItemCode, i.ItemName, i.CatID, i.SubCatID, i.Unit ORDER BY s.ItemCode");
    QSqlQuery query = db::exec(db, sql, binds);
    query.setForwardOnly(true);
    // The names follow the order in which the loop fills a row. The grid columns, the totals and
    // the print fields find their values by these names.
    platform::ReportRows rows({QStringLiteral("ItemCode"), QStringLiteral("ItemName"), QStringLiteral("CatID"),
                               QStringLiteral("SubCatID"), QStringLiteral("Unit"), QStringLiteral("Quantity"),
                               QStringLiteral("ItemValues"), QStringLiteral("MinRate"), QStringLiteral("MaxRate"),
                               QStringLiteral("AvgRate")});
    while (query.next()) {
        QVector<QVariant> row;
        for (int c = 0; c < 5; ++c) row << query.value(c);
        // Columns 5 and 6 are the quantity and the value as exactSumSql returns them, so they are
        // read back with fromSqlSum, unlike the plain rates in 7 and 8.
        row << db::Decimal::fromSqlSum(query.value(5)).toVariant() << db::Decimal::fromSqlSum(query.value(6)).toVariant();
        // The count of lines that have a rate. It serves as the divisor of the average and is not
        // passed on as a column.
        const qint64 rated = query.value(10).toLongLong();
        // An item with nothing but adjustment notes in the chosen period has no rate at all; its
        // lowest and highest stay null instead of turning into 0.
        row << (query.isNull(7) ? QVariant() : db::Decimal::fromVariant(query.value(7)).toVariant())
            << (query.isNull(8) ? QVariant() : db::Decimal::fromVariant(query.value(8)).toVariant());
        // A plain mean over the lines, not weighted by quantity: 10 pieces at 100 and 1 piece at
        // 130 give 115, not 102.73. Rates of returned goods count like the others, with a positive
        // sign. The test for 0 keeps the division from running without a divisor.
        row << (rated == 0 ? QVariant()
                           : (db::Decimal::fromSqlSum(query.value(9)) / db::Decimal(rated)).toVariant());
        rows.addRow(std::move(row));
    }
    return rows;
}

// Parents and items come from two queries that are joined in memory. The category and sub-category
// filters act on the parents, and the remaining filters act on the items.
platform::ReportData itemSummaryPrintData(TradeSide side, const QSqlDatabase& db, const ReportQuery& q) {
    // The inner join yields one row per sub-category, so a category that has none does not appear.
    // The category's name is repeated on each of its rows, where the category group reads it.
    QString sql = QStringLiteral("SELECT c.CatID, c.CatName, b.SubCatID, b.SubCatName FROM StockLevel1 c "
                                 "JOIN StockLevel2 b ON b.CatID = c.CatID WHERE c.CatID <> ?");
    // Bound first, as its mark is the first in the statement; a chosen category and sub-category
    // follow in the order of the loop.
    QVariantList binds{kService};
    // The category and sub-category choose the groups; one ticked without a choice leaves none.
    for (const auto& [kind, column] : {std::pair{FilterKind::Category, QStringLiteral("c.CatID")},
                                       std::pair{FilterKind::SubCategory, QStringLiteral("b.SubCatID")}}) {
        const FilterCondition* chosen = q.condition(kind);
        if (!chosen) continue;
        // The condition stays false for each row, so the parent query returns nothing. No value is
        // bound here, because the text added has no mark.
        if (chosen->matchesNothing) {
            sql += QStringLiteral(" AND 1 = 0");
            continue;
        }
        sql += QStringLiteral(" AND %1 = ?").arg(column);
        binds << chosen->value;
    }
    // The report groups by CatID and then SubCatID, so the rows must arrive sorted that way;
    // otherwise one category's rows would be scattered among the others.
    sql += QStringLiteral(" ORDER BY c.CatID, b.SubCatID");
    QSqlQuery parents = db::exec(db, sql, binds);
    parents.setForwardOnly(true);
    platform::ReportRows levels = platform::ReportRows::fromQuery(parents);
    // The two conditions are taken out because the parent query has already applied them, under
    // its own aliases c and b.
    const platform::ReportRows items = loadItemSummary(side, db, withoutCategories(q));
    // Parent and child are matched on SubCatID alone, without CatID, which relies on a
    // sub-category code belonging to a single category.
    return platform::ReportData::related(std::move(levels), items, QStringLiteral("SubCatID"), QStringLiteral("SubCatID"));
}

// Builds the layout without touching the database: texts come in through the captions, figures
// through column names. The left edges of the captions, item fields and sums are repeated as
// numbers in several bands, so moving a column means changing it in the sub-category header, both
// group footers and the item band.
platform::ReportLayout SalePurchItems(const ItemSummaryCaptions& c) {
    auto font = [](double points, bool bold, bool italic) {
        QFont f(platform::printFamily());
        f.setPointSizeF(points);
        f.setBold(bold);
        f.setItalic(italic);
        return f;
    };
    const QString money = QStringLiteral("#,##0.00;(#,##0.00)");
    // A null, such as a missing amount, prints as a blank; a real zero prints as 0.00.
    const auto number = [money](const QVariant& v) {
        return v.isNull() ? QString() : db::formatNumber(db::Decimal::fromVariant(v), money);
    };
    // A sum control hands over its total as the decimal's raw integer units, so it goes through
    // fromRaw; fromVariant would take the units for the amount itself.
    const auto sumText = [money](qint64 units) { return db::formatNumber(db::Decimal::fromRaw(units), money); };
    constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignTop;
    constexpr Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignTop;
    constexpr int kWidth = 13248;
    const QColor grey(0xE0, 0xE0, 0xE0);

    platform::ReportLayout l;
    l.title = c.sale ? QStringLiteral("Sale Report") : QStringLiteral("Purchase Report");
    l.page.orientation = QPageLayout::Landscape;
    l.reportHeader = ReportBand(1080);
    l.reportHeader
        .add(ReportControl::label(c.bizName, 0, 0, kWidth, 360).named("CoName").withFont(font(14.25, true, false)))
        .add(ReportControl::label(c.sale ? QStringLiteral("Sale Report - Item Details") : QStringLiteral("Purchase Report - Item Details"),
                                  0, 390, kWidth, 300)
                 .named("ReportLabel")
                 .withFont(font(12, true, true)))
        .add(ReportControl::label(c.periodLine, 0, 720, kWidth, 300).named("ReportDate").withFont(font(12, true, true)));

    platform::ReportGroup category = platform::ReportGroup::byColumn(QStringLiteral("CatID"));
    category.header = ReportBand(330);
    category.header.add(ReportControl::box(0, 0, kWidth, 300).filled(grey))
        .add(ReportControl::field(QStringLiteral("CatID"), 0, 30, 1440, 270).withFont(font(11.25, true, true)).aligned(kCentre))
        .add(ReportControl::field(QStringLiteral("CatName"), 1440, 30, 11805, 270).withFont(font(11.25, true, true)));
    // The sums run over the child rows, as the parent rows have no Quantity or ItemValues.
    // overGroup(0) names the category by its place in l.groups.
    category.footer = ReportBand(300);
    category.footer
        .add(ReportControl::label(QStringLiteral("Gross Total  ") + c.currencySymbol, 3600, 30, 1725, 255)
                 .withFont(font(9, true, true))
                 .aligned(kRight))
        .add(ReportControl::sum(QStringLiteral("Quantity"), platform::SumScope::Group, 5472, 30, 1290, 255,
                                documents::print::quantitySum)
                 .overGroup(0)
                 .overChildRows()
                 .withFont(font(9, true, false))
                 .aligned(kRight))
        .add(ReportControl::sum(QStringLiteral("ItemValues"), platform::SumScope::Group, 7344, 30, 1440, 255, sumText)
                 .overGroup(0)
                 .overChildRows()
                 .withFont(font(9, true, false))
                 .aligned(kRight));
    category.keepWithFirstDetail = true;

    platform::ReportGroup sub = platform::ReportGroup::byColumn(QStringLiteral("SubCatID"));
    // Holds two lines: the sub-category's code and name at the top, and from 285 down the column
    // captions, which are thus repeated for each sub-category.
    sub.header = ReportBand(560);
    const QFont head = font(8.25, false, true);
    sub.header.add(ReportControl::field(QStringLiteral("SubCatID"), 0, 0, 1440, 255).withFont(font(9.75, true, true)).aligned(kCentre))
        .add(ReportControl::field(QStringLiteral("SubCatName"), 1440, 0, 11805, 255).withFont(font(9.75, true, true)))
        .add(ReportControl::label(QStringLiteral("Item Code"), 0, 285, 1440, 240).withFont(head).aligned(kCentre))
        .add(ReportControl::label(QStringLiteral("Item Name"), 1440, 285, 4035, 240).withFont(head))
        .add(ReportControl::label(QStringLiteral("Quantity"), 5472, 285, 1590, 240).withFont(head).aligned(kRight))
        .add(ReportControl::label(QStringLiteral("Amount ") + c.currencySymbol, 7344, 285, 1440, 240).withFont(head).aligned(kRight))
        .add(ReportControl::label(QStringLiteral("Min. Rate ") + c.currencySymbol, 8928, 285, 1440, 240).withFont(head).aligned(kRight))
        .add(ReportControl::label(QStringLiteral("Max. Rate ") + c.currencySymbol, 10368, 285, 1440, 240).withFont(head).aligned(kRight))
        .add(ReportControl::label(QStringLiteral("Avg. Rate ") + c.currencySymbol, 11808, 285, 1425, 240).withFont(head).aligned(kRight));
    // The same two sums as in the category footer, but overGroup(1) ends them at the sub-category.
    sub.footer = ReportBand(300);
    sub.footer
        .add(ReportControl::sum(QStringLiteral("Quantity"), platform::SumScope::Group, 5472, 30, 1290, 255,
                                documents::print::quantitySum)
                 .overGroup(1)
                 .overChildRows()
                 .withFont(font(9, true, false))
                 .aligned(kRight))
        .add(ReportControl::sum(QStringLiteral("ItemValues"), platform::SumScope::Group, 7344, 30, 1440, 255, sumText)
                 .overGroup(1)
                 .overChildRows()
                 .withFont(font(9, true, false))
                 .aligned(kRight));
    sub.keepWithFirstDetail = true;
    // The order sets the nesting and the numbers used by overGroup: 0 is the category, 1 the
    // sub-category. Swapping the two would also swap what the footers add up.
    l.groups = {category, sub};

    // One parent row per sub-category prints nothing itself; its items do.
    l.detail = ReportBand(0);
    const QFont body = font(9, false, false);
    // The item line. Its field names are columns of loadItemSummary, whereas the group headers
    // read CatName and SubCatName from the parent rows.
    l.childDetail = ReportBand(255);
    l.childDetail.add(ReportControl::field(QStringLiteral("ItemCode"), 0, 0, 1440, 255).withFont(body).aligned(kCentre))
        .add(ReportControl::field(QStringLiteral("ItemName"), 1440, 0, 3888, 255).withFont(body))
        .add(ReportControl::field(QStringLiteral("Quantity"), 5472, 0, 1290, 255, documents::print::quantity).withFont(body).aligned(kRight))
        .add(ReportControl::field(QStringLiteral("Unit"), 6768, 0, 576, 255).withFont(body).aligned(kCentre))
        .add(ReportControl::field(QStringLiteral("ItemValues"), 7344, 0, 1440, 255, number).withFont(body).aligned(kRight))
        .add(ReportControl::field(QStringLiteral("MinRate"), 8928, 0, 1440, 255, documents::print::heldRate).withFont(body).aligned(kRight))
        .add(ReportControl::field(QStringLiteral("MaxRate"), 10368, 0, 1440, 255, documents::print::heldRate).withFont(body).aligned(kRight))
        .add(ReportControl::field(QStringLiteral("AvgRate"), 11808, 0, 1440, 255, documents::print::heldRate).withFont(body).aligned(kRight));

    const QFont foot = font(8.25, false, true);
    l.pageFooter = ReportBand(390);
    l.pageFooter.add(ReportControl::line(0, 60, kWidth, 0))
        .add(ReportControl::pageText(QStringLiteral("Date %d"), 0, 120, 1725, 240).withFont(foot))
        .add(ReportControl::pageText(QStringLiteral("Page  %p  of  %P"), 5616, 120, 2010, 240).withFont(foot).aligned(kCentre))
        .add(ReportControl::label(QStringLiteral("Printed By: ") + c.userName, 8640, 120, 4605, 240)
                 .named("PrintByLbl")
                 .withFont(foot)
                 .aligned(kRight));
    // Only the amount has a grand total. Quantities are left at the group sums, as items are
    // counted in units of their own.
    l.reportFooter = ReportBand(360);
    l.reportFooter.add(ReportControl::box(0, 30, kWidth, 300).filled(grey))
        .add(ReportControl::label(QStringLiteral("Grand Total  ") + c.currencySymbol, 2592, 60, 2730, 270)
                 .withFont(font(9.75, true, true))
                 .aligned(kRight))
        .add(ReportControl::sum(QStringLiteral("ItemValues"), platform::SumScope::Report, 6912, 60, 1872, 270, sumText)
                 .overChildRows()
                 .withFont(font(9.75, true, false))
                 .aligned(kRight));
    return l;
}

namespace {

constexpr Qt::Alignment kGridRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kGridLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kGridCentre = Qt::AlignHCenter | Qt::AlignVCenter;

// Describes the whole window for one side: filters, period, grid, totals and the actions behind
// the buttons. The lambdas capture side by value because they run after this function has
// returned.
ReportConfig itemConfig(TradeSide side) {
    const bool sale = side == TradeSide::Sale;
    // Given to both the party filter and the party type filter, so that the two offer choices from
    // the same class of accounts.
    const int partyClass = sale ? 120 : 210;
    ReportConfig c;
    c.name = sale ? QStringLiteral("SaleReportItem") : QStringLiteral("PurchaseReportItem");
    c.title = sale ? QStringLiteral("Item Sale Summary") : QStringLiteral("Item Purchase Summary");
    c.heading = sale ? QStringLiteral("Item Sales Summary") : QStringLiteral("PURCHASE ITEM SUMMARY");
    c.size = {1100, 640};
    c.options = sale ? QStringList{QStringLiteral("All Sales"), QStringLiteral("Sales Tax Invoices"),
                                   QStringLiteral("Sale Invoices (Non Tax)")}
                     : QStringList{QStringLiteral("All Purchases"), QStringLiteral("Sales Tax"), QStringLiteral("Non Sales Tax")};
    // The first argument numbers the filter. 3 is left free for the period, and 4 to 7 exist on
    // the sale side only, so the numbers are not positions in c.filters.
    ReportFilterSpec party = selectionFilter(0, FilterKind::Party, sale ? QStringLiteral("Customer") : QStringLiteral("Vendor"),
                                             QStringLiteral("ACodeTxt"), QStringLiteral("t.PartyCode2"));
    party.partyType = partyClass;
    party.printSaysPrint = true;
    ReportFilterSpec employee = selectionFilter(1, FilterKind::Employee, QStringLiteral("Employee"),
                                                QStringLiteral("EmployeeList"), QStringLiteral("t.EmpID"));
    employee.printSaysPrint = true;
    // The sale query joins the chart and can compare a.Level2ID. The purchase query has no such
    // join, so the type is cut from the party code itself: 2100145 belongs to type 21001. That
    // text carries its own mark for the chosen value.
    ReportFilterSpec type = selectionFilter(
        2, FilterKind::PartyType, sale ? QStringLiteral("Customer Type") : QStringLiteral("Vendor Type"), QStringLiteral("SubList"),
        sale ? QStringLiteral("a.Level2ID") : QStringLiteral("SUBSTR(CAST(t.PartyCode2 AS TEXT), 1, 5) = CAST(? AS TEXT)"));
    type.partyType = partyClass;
    type.printSaysPrint = sale;
    ReportFilterSpec cat = selectionFilter(8, FilterKind::Category, QStringLiteral("Item Category"), QStringLiteral("Cat"),
                                           QStringLiteral("i.CatID"));
    cat.printSaysPrint = true;
    // The sale summary checks the category on "Display" and "Print" only; the
    // purchase summary never: a ticked one without a choice then matches nothing.
    cat.check = sale ? FilterCheck::NotOnSheet : FilterCheck::Never;
    ReportFilterSpec subCat = selectionFilter(9, FilterKind::SubCategory, QStringLiteral("Sub Category"),
                                              QStringLiteral("SubCat"), QStringLiteral("i.SubCatID"));
    subCat.printSaysPrint = true;
    subCat.check = cat.check;
    c.filters = {party, employee, type};
    // These four filters read a and e, which loadItemSummary joins for a sale only; on the
    // purchase side the statement would fail on an unknown alias.
    if (sale)
        c.filters << selectionFilter(4, FilterKind::Sector, QStringLiteral("Business Sector"), QStringLiteral("SectorList"),
                                     QStringLiteral("a.SectorID"))
                  << selectionFilter(5, FilterKind::Department, QStringLiteral("Department"), QStringLiteral("EmpDeptt"),
                                     QStringLiteral("e.Department"))
                  << selectionFilter(6, FilterKind::MainRegion, QStringLiteral("Main Region"), QStringLiteral("RegionList1"),
                                     QStringLiteral("a.Region1ID"))
                  << selectionFilter(7, FilterKind::SubRegion, QStringLiteral("Sub Region"), QStringLiteral("RegionList2"),
                                     QStringLiteral("a.Region2ID"));
    c.filters << cat << subCat;
    c.filterColumns = 4;
    c.period.caption = QStringLiteral("Period From");
    c.period.fromName = QStringLiteral("DateFrom");
    c.period.toName = QStringLiteral("DateTo");
    c.period.column = QStringLiteral("t.TranDate");
    // Takes the number left out between the party type (2) and the business sector (4).
    c.period.filterIndex = 3;
    c.totalsName = QStringLiteral("TotalsFrame");
    c.totalsCaption = QStringLiteral("Totals");
    c.loadAtOpen = true;
    // The first text of each entry must be a column name of loadItemSummary. "Tot" on the amount
    // ties that column to the total box of the same name below.
    c.columns = {
        {QStringLiteral("ItemCode"), QStringLiteral("        Item Code"), 1620, {}, kGridCentre, QStringLiteral("Item Code"), 15, {}, {}},
        freeText({QStringLiteral("ItemName"), QStringLiteral("Item Name"), 4305, {}, kGridLeft, QStringLiteral("Item Name"), 30, {}, {}}),
        {QStringLiteral("Quantity"), QStringLiteral("       Quantity"), 1500, groupedQuantityCell, kGridRight, QStringLiteral("Quantity"), 15, {}, {}},
        {QStringLiteral("Unit"), QStringLiteral("    Unit"), 795, {}, kGridCentre, QStringLiteral("Unit"), 8, {}, {}},
        {QStringLiteral("ItemValues"), QStringLiteral("         Amount"), 1605, groupedMoneyCell, kGridRight, QStringLiteral("Amount"), 15,
         QStringLiteral("Tot"), {}},
        {QStringLiteral("MinRate"), QStringLiteral("   Minimum Rate"), 1500, groupedQuantityCell, kGridRight, QStringLiteral("Minimum Rate"), 15, {}, {}},
        {QStringLiteral("MaxRate"), QStringLiteral("   Maximum Rate"), 1500, groupedQuantityCell, kGridRight, QStringLiteral("Maximum Rate"), 15, {}, {}},
        {QStringLiteral("AvgRate"), QStringLiteral("    Average Rate"), 1500, groupedQuantityCell, kGridRight, QStringLiteral("Average Rate"), 15, {}, {}},
    };
    c.totals = {{QStringLiteral("Tot"), QStringLiteral("ItemValues"), QStringLiteral("#,##0.00; (#,##0.00)"), {}}};
    // The lines are item totals: a double-click opens nothing.
    c.openLine = [](ReportWindow&) {};
    c.excelButton = ReportButton{QStringLiteral("Excel"), QStringLiteral("ExcelBttn"), QStringLiteral("Export to Excel")};
    c.load = [side](const QSqlDatabase& db, const ReportQuery& q) {
        return ReportResult{std::make_shared<platform::ReportRows>(loadItemSummary(side, db, q)), {}};
    };
    // Worked out when a print or sheet is asked for, from the dates then in the window, with the
    // login's year bounds passed along.
    const auto periodLine = [](ReportWindow& w) {
        const session::LoginState& s = session::loginState();
        return tradePeriodLine(w.periodTicked(), w.periodDate(0)->date(), w.periodDate(1)->date(), s.FYStart, s.FYEnd);
    };
    // Sets SaleOrPurchase in the shared login state, 3 for a sale and 1 for a purchase, before the
    // report is built; the value stays set afterwards. The data is queried again through w.query()
    // rather than taken from the grid, since the print needs the category rows as well.
    c.print = [side, periodLine](ReportWindow& w, int) -> std::optional<ReportPrint> {
        session::LoginState& s = session::loginState();
        s.SaleOrPurchase = side == TradeSide::Sale ? 3 : 1;
        // Filled by position, so the order must follow the fields of ItemSummaryCaptions; three
        // adjoining texts could be swapped without a compile error.
        ItemSummaryCaptions k{side == TradeSide::Sale, s.BizName, s.CurrencySymbol, s.UName, periodLine(w)};
        return ReportPrint{SalePurchItems(k),
                           std::make_shared<platform::ReportData>(itemSummaryPrintData(side, s.Veskconn, w.query()))};
    };
    c.sheet = [side, periodLine](ReportWindow& w) {
        SheetLayout sheet;
        sheet.fileName = side == TradeSide::Sale ? QStringLiteral("Item Sale Report") : QStringLiteral("Item Purchase Report");
        sheet.title = side == TradeSide::Sale ? QStringLiteral("ITEM SALE REPORT") : QStringLiteral("ITEM PURCHASE REPORT");
        sheet.periodLine = periodLine(w);
        sheet.numberFormat = QStringLiteral("#,##0.00;(#,##0.00)");
        return sheet;
    };
    return c;
}

}  // namespace

ReportConfig saleItemSummaryConfig() { return itemConfig(TradeSide::Sale); }
ReportConfig purchaseItemSummaryConfig() { return itemConfig(TradeSide::Purchase); }

// The names match c.name of each configuration. A configuration is built anew each time a window
// is opened, so two windows share no settings.
void registerItemSummaryWindows() {
    auto& r = platform::WindowRegistry::instance();
    r.registerWindow(QStringLiteral("SaleReportItem"), [](QWidget* p) { return new ReportWindow(saleItemSummaryConfig(), p); });
    r.registerWindow(QStringLiteral("PurchaseReportItem"),
                     [](QWidget* p) { return new ReportWindow(purchaseItemSummaryConfig(), p); });
}

}  // namespace reports
