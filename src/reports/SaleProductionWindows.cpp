/*
 * Sets up two report windows, item-wise profits and production or consumption, almost wholly as
 * data: a config function describes filters, columns, totals and callbacks, and ReportWindow does
 * the running, printing and exporting. In each config the load and the print turn the query into a
 * choice through one shared lambda, so both apply the same filters. The constructors hand the
 * config to the base and then only look up the finished controls by name, so a name changed in a
 * config has to be changed in its constructor too.
 */
#include "reports/SaleProductionWindows.h"

#include "db/Format.h"
#include "reports/SheetExport.h"
#include "reports/StockPrints.h"
#include "session/AppHooks.h"
#include "session/LoginState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

namespace reports {

namespace {

constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;
const QString kTotalForm = QStringLiteral("0.00; (0.00)");

}  // namespace

// No deferral is set, so display and print run the load at once, within the call. The currency
// symbol is read here and stays fixed for the life of the window, while the print asks the login
// state afresh each time.
ReportConfig itemSaleProfitConfig() {
    const session::LoginState& s = session::loginState();
    ReportConfig c;
    c.name = QStringLiteral("ItemSaleProfit");
    c.title = QStringLiteral("Item-Wise Profits");
    c.heading = c.title;
    c.size = {1100, 620};
    c.items.shown = true;
    c.items.subCategory = false;
    // Each path has its own wording: index 0 ends in "to view analysis." and index 1 in "to print
    // analysis."
    for (int path = 0; path < 2; ++path) {
        const QString verb = path == 0 ? QStringLiteral("view") : QStringLiteral("print");
        c.items.noCategory[path] = {QStringLiteral("Select Category"),
                                    QStringLiteral("Select an inventory category to %1 analysis.").arg(verb)};
    }
    ReportFilterSpec party = selectionFilter(0, FilterKind::Party, QStringLiteral("Customer"), QStringLiteral("ACodeTxt"), {});
    party.view = {QStringLiteral("Invalid Party"), QStringLiteral("Select a valid party to view analysis")};
    party.printSaysPrint = true;
    ReportFilterSpec employee =
        selectionFilter(1, FilterKind::Employee, QStringLiteral("Employee"), QStringLiteral("EmployeeList"), {});
    employee.view = {QStringLiteral("Invalid Employee"), QStringLiteral("Select a valid employee to view analysis")};
    employee.printSaysPrint = true;
    // The brand stands in the place of SelectionOpt_2, which is not offered.
    ReportFilterSpec brand = selectionFilter(2, FilterKind::Brand, QStringLiteral("Brand Name"), QStringLiteral("SubCat"), {});
    // The constructor finds the brand's check box under this name, not as a numbered SelectionOpt.
    brand.boxName = QStringLiteral("SelectSub");
    brand.printSaysPrint = true;
    c.filters = {party, employee, brand};
    // The three filters hold places 0 to 2, so the period takes 3, the same place its box has in
    // SelectionOpt.
    c.period.filterIndex = 3;
    c.period.caption = QStringLiteral("Period From");
    c.period.fromName = QStringLiteral("DateFrom");
    c.period.toName = QStringLiteral("DateTo");
    c.columns = {
        gridColumn(QStringLiteral("ItemCode"), QStringLiteral("   Item Code"), 1500, {}, kCentre),
        freeText(gridColumn(QStringLiteral("ItemName"), QStringLiteral("   Item Name"), 5145, {}, kLeft)),
        gridColumn(QStringLiteral("QtySold"), QStringLiteral("   Quantity"), 1395, quantityCell, kCentre),
        gridColumn(QStringLiteral("Unit"), QStringLiteral("   Unit"), 705, {}, kCentre),
        gridColumn(QStringLiteral("ValuationCost2"), QStringLiteral("   Unit Cost"), 1395, quantityCell, kRight),
        gridColumn(QStringLiteral("TtlCost"), QStringLiteral("   Total Cost"), 1395, moneyCell, kRight),
        gridColumn(QStringLiteral("SaleValue"), QStringLiteral("   Sales Value"), 1395, moneyCell, kRight),
        gridColumn(QStringLiteral("Profit"), QStringLiteral("   Profit / (Loss)"), 1395, moneyCell, kRight),
    };
    c.totalsName = QStringLiteral("DetailTotals");
    c.totalsCaption = QStringLiteral("Totals ") + s.CurrencySymbol;
    c.totalsCaptionName = QStringLiteral("TotLbl");
    // None of these names a column to stand under, so totalColumn places them by field. All eight
    // columns have captions, which puts TtlCost at 5, SaleValue at 6 and Profit at 7.
    c.totals = {{QStringLiteral("cTtl"), QStringLiteral("TtlCost"), {}, {}},
                {QStringLiteral("STtl"), QStringLiteral("SaleValue"), {}, {}},
                {QStringLiteral("pTtl"), QStringLiteral("Profit"), {}, {}}};
    // With a format set, clearTotals writes an empty value in this form into the boxes instead of
    // blanking them.
    for (ReportTotal& t : c.totals) t.format = kTotalForm;
    // This window has no export: the button is taken out and no sheet callback is given, without
    // which writeSheet returns an empty path.
    c.excelButton.reset();
    // A failed run keeps the rows and totals shown.
    c.clearOnFailure = false;
    // Used by both callbacks below, which capture it by copy because the config outlives this
    // function.
    const auto choice = [](const ReportQuery& q) {
        ProfitChoice p;
        // The category counts only while the scope is Category; one left in the picker under
        // another scope does not narrow the report.
        if (q.items.scope == ItemScope::Category) p.catId = q.items.catId;
        p.brandId = q.chosen(FilterKind::Brand);
        p.partyCode = q.chosen(FilterKind::Party);
        p.empId = q.chosen(FilterKind::Employee);
        // Without a period in the query, the choice keeps its default and no dates are passed on.
        if (const auto period = q.period()) p.period = StockPeriod{period->first, period->second};
        return p;
    };
    // No texts are returned, so the three totals come from fillTotals summing their fields over
    // these rows.
    c.load = [choice](const QSqlDatabase& db, const ReportQuery& q) {
        ReportResult r;
        r.rows = std::make_shared<platform::ReportRows>(itemProfits(db, q.fyId, q.companyId, choice(q)));
        return r;
    };
    // The print reads its figures from the database again instead of taking the grid's rows.
    // Because it returns data of its own, showPrint keeps that data in the window while the
    // preview is open. A DbError thrown here is caught and reported by printPrepared.
    c.print = [choice](ReportWindow& w, int) -> std::optional<ReportPrint> {
        const session::LoginState& s = session::loginState();
        const ReportQuery q = w.query();
        const PlainCaptions k = plainCaptions(s, stockPeriodLine(q.periodTicked, q.from, q.to));
        return ReportPrint{ItemProfits(k),
                           std::make_shared<platform::ReportData>(itemProfitsPrint(s.Veskconn, q.fyId, q.companyId, choice(q)))};
    };
    return c;
}

// The base is constructed before ProfitRst and before the body runs, which is what lets rowsSlot
// and the lookups below find what the config asked for.
ItemSaleProfit::ItemSaleProfit(QWidget* parent) : ReportWindow(itemSaleProfitConfig(), parent), ProfitRst(rowsSlot()) {
    AllOpt = scopeOption(ItemScope::All);
    SelectOpt = scopeOption(ItemScope::Category);
    Cat = categoryPicker();
    SelectSub = control<QCheckBox>(QStringLiteral("SelectSub"));
    SubCat = control<QComboBox>(QStringLiteral("SubCat"));
    SelectionOpt[0] = selectionOpt(0);
    SelectionOpt[1] = selectionOpt(1);
    // Not offered: kept out of sight under its name.
    SelectionOpt[2] = new QCheckBox(this);
    SelectionOpt[2]->setObjectName(QStringLiteral("SelectionOpt_2"));
    SelectionOpt[2]->hide();
    SelectionOpt[3] = periodBox();
    ACodeTxt = control<QLineEdit>(QStringLiteral("ACodeTxt"));
    Acc = control<QLineEdit>(QStringLiteral("Acc"));
    EmployeeList = control<QComboBox>(QStringLiteral("EmployeeList"));
    DateFrom = periodDate(0);
    DateTo = periodDate(1);
    ViewBttn = viewButton();
    PrintBttn = printButton();
    DetailGrid = grid();
    TotLbl = control<QLabel>(QStringLiteral("TotLbl"));
    // totalBox gives null for a name that is not among the config's totals, so these three must
    // match the list there.
    cTtl = totalBox(QStringLiteral("cTtl"));
    STtl = totalBox(QStringLiteral("STtl"));
    pTtl = totalBox(QStringLiteral("pTtl"));
    picker = accountPicker();
    session::startCostTimer();
}

// One config serves both kinds: kind decides the name, the title and the heading, and is passed on
// to the queries for grid and print. Filters, columns and totals are the same for both, so a
// change to them alters both reports.
ReportConfig productionReportConfig(ProductionKind kind) {
    const bool produced = kind == ProductionKind::Produced;
    ReportConfig c;
    c.name = produced ? QStringLiteral("ProductionReport") : QStringLiteral("ConsumptionReport");
    c.title = produced ? QStringLiteral("Production Report") : QStringLiteral("Material Consumption Report");
    c.heading = c.title.toUpper();
    c.size = {1100, 620};
    c.items.shown = true;
    // Both paths get the same wording here, unlike in the profits report.
    for (int path = 0; path < 2; ++path) {
        c.items.noCategory[path] = {QStringLiteral("Select Category"), QStringLiteral("Select an inventory category to view report.")};
        c.items.noSubCategory[path] = {QStringLiteral("Select Sub Inventory Category"),
                                       QStringLiteral("Select sub inventory category to view report.")};
    }
    c.filters = {ReportFilterSpec{FilterKind::Location, QStringLiteral("Location"), QStringLiteral("LocationList"), {}, 0,
                                  QStringLiteral("LocationOpt")}};
    c.filterColumns = 2;
    c.period.caption = QStringLiteral("Period From");
    c.period.fromName = QStringLiteral("BalDt_0");
    c.period.toName = QStringLiteral("BalDt_1");
    c.period.form = PeriodForm::YearToDate;
    // Each column has a sheet heading, and writeSheet leaves out a column without one. The cell
    // form also decides how the figures are exported: groupedQuantityCell makes Quantity and
    // Average Rate grouped quantities, groupedMoneyCell makes Amount an amount. The name Tot on
    // the last column ties it to the total below, whose box text goes into the sheet.
    c.columns = {
        {QStringLiteral("ItemCode"), QStringLiteral("        Item Code"), 1620, {}, kCentre, QStringLiteral("Item Code"), 15, {}, {}},
        freeText({QStringLiteral("ItemName"), QStringLiteral("Item Name"), 7305, {}, kLeft, QStringLiteral("Item Name"), 30, {}, {}}),
        {QStringLiteral("Quantity"), QStringLiteral("       Quantity"), 1500, groupedQuantityCell, kRight, QStringLiteral("Quantity"), 15, {}, {}},
        {QStringLiteral("Unit"), QStringLiteral("    Unit"), 795, {}, kCentre, QStringLiteral("Unit"), 8, {}, {}},
        {QStringLiteral("AvgRate"), QStringLiteral("    Average Rate"), 1500, groupedQuantityCell, kRight, QStringLiteral("Average Rate"), 15,
         {}, {}},
        {QStringLiteral("TotAmt"), QStringLiteral("         Amount"), 1605, groupedMoneyCell, kRight, QStringLiteral("Amount"), 15,
         QStringLiteral("Tot"), {}},
    };
    c.totalsName = QStringLiteral("DetailTotals");
    c.totalsCaption = QStringLiteral("Totals");
    c.totalsCaptionName = QStringLiteral("TotLbl");
    // Summed from TotAmt and, having no other column named, placed under it at position 5.
    c.totals = {{QStringLiteral("Tot"), QStringLiteral("TotAmt"), QStringLiteral("#,##0.00; (#,##0.00)"), {}}};
    c.loadAtOpen = true;
    // The load throws before showResult is reached, and only showResult or this flag would clear
    // the window, so the last good rows stay behind the failure message.
    c.clearOnFailure = false;
    // Both category ids are passed whatever the scope is, so they have to be read together with
    // it; the profits report instead drops the category here.
    const auto choice = [](const ReportQuery& q) {
        ProductionChoice p;
        p.scope = q.items.scope;
        p.catId = q.items.catId;
        p.subCatId = q.items.subCatId;
        p.locationId = q.chosen(FilterKind::Location);
        if (const auto period = q.period()) p.period = StockPeriod{period->first, period->second};
        return p;
    };
    // kind is captured by value, as the callback is called long after this function has returned.
    c.load = [kind, choice](const QSqlDatabase& db, const ReportQuery& q) {
        ReportResult r;
        r.rows = std::make_shared<platform::ReportRows>(productionRows(db, q.fyId, q.companyId, kind, choice(q)));
        return r;
    };
    // As in the profits report, the figures are read anew for the print, with the query as the
    // window's controls give it at that moment.
    c.print = [kind, choice](ReportWindow& w, int) -> std::optional<ReportPrint> {
        const session::LoginState& s = session::loginState();
        const ReportQuery q = w.query();
        const PlainCaptions k = plainCaptions(s, stockPeriodLine(q.periodTicked, q.from, q.to));
        return ReportPrint{ProductionLayout(k, w.windowTitle()),
                           std::make_shared<platform::ReportData>(productionPrint(s.Veskconn, q.fyId, q.companyId, kind, choice(q)))};
    };
    // Gives only the file name, title and period line; writeSheet clears any columns and adds
    // those of the config. The period is read from the controls, which agree with the rows because
    // exportToExcel runs the load just before.
    c.sheet = [](ReportWindow& w) {
        SheetLayout sheet;
        sheet.fileName = w.windowTitle();
        sheet.title = w.windowTitle().toUpper();
        sheet.periodLine = stockPeriodLine(w.periodTicked(), w.periodDate(0)->date(), w.periodDate(1)->date());
        return sheet;
    };
    return c;
}

// Serves both kinds with the same control names, so nothing here depends on kind beyond the
// config. The base must come first, as rows is taken from its slot.
ProductionReport::ProductionReport(ProductionKind kind, QWidget* parent)
    : ReportWindow(productionReportConfig(kind), parent), rows(rowsSlot()) {
    AllOpt = scopeOption(ItemScope::All);
    SelectOpt = scopeOption(ItemScope::Category);
    Cat = categoryPicker();
    SubTypeOpt = subCategoryBox();
    SubList = subCategoryPicker();
    LocationOpt = control<QCheckBox>(QStringLiteral("LocationOpt"));
    LocationList = control<QComboBox>(QStringLiteral("LocationList"));
    DateOpt = periodBox();
    BalDt[0] = periodDate(0);
    BalDt[1] = periodDate(1);
    ViewBttn = viewButton();
    PrintBttn = printButton();
    // Unlike the profits window, this one keeps its export button, and the config supplies the
    // sheet callback behind it.
    ExcelBttn = excelButton();
    DetailGrid = grid();
    TotLbl = control<QLabel>(QStringLiteral("TotLbl"));
    Tot = totalBox(QStringLiteral("Tot"));
    WaitPic = waitPicture();
}

}  // namespace reports
