/*
 * Sets up two stock report windows, inventory balances and items below their re-order level, on
 * top of the shared ReportWindow. For each, a config function describes the captions, filters,
 * columns and buttons and supplies callbacks that load rows and build prints. The window's
 * constructor passes that config to the base class and then fetches the resulting controls by
 * position or by name. Those names are plain strings that appear both in the config and in the
 * constructor, so the two must be changed together. The callbacks take their choices from a
 * ReportQuery, which keeps the grid and the print on the same selection rules.
 */
#include "reports/StockBalanceWindows.h"

#include "db/DbError.h"
#include "db/Format.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
#include "reports/ItemCodeBox.h"
#include "reports/LedgerWindows.h"
#include "reports/ReportFilters.h"
#include "reports/SheetExport.h"
#include "reports/StockPrints.h"
#include "reports/StockReports.h"
#include "session/AppHooks.h"
#include "session/LoginState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace reports {

namespace {

constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;

QString longDate(const QDate& d) { return db::formatDate(d, QStringLiteral("mmmm dd, yyyy")); }

}  // namespace

// Describes the whole balances window. The callbacks stored here run long after this function has
// returned, so they capture by value and fetch the login state again when they need it.
ReportConfig inventoryBalancesConfig() {
    const session::LoginState& s = session::loginState();
    ReportConfig c;
    c.name = QStringLiteral("InventoryBalances");
    c.title = QStringLiteral("Inventory Balances");
    c.heading = QStringLiteral("INVENTORY BALANCES");
    c.size = {1100, 620};
    c.items.shown = true;
    c.items.range = true;
    // Index 0 holds the messages for viewing and index 1 those for printing; they differ just in
    // their ending.
    for (int path = 0; path < 2; ++path) {
        const QString ending = path == 0 ? QStringLiteral("view balances.") : QStringLiteral("print balances.");
        c.items.noCategory[path] = {QStringLiteral("Select Category"), QStringLiteral("Select an inventory category to ") + ending};
        c.items.noSubCategory[path] = {QStringLiteral("Select Sub Inventory Category"),
                                       QStringLiteral("Select sub inventory category to ") + ending};
    }
    // The brand filter goes by the control names SubCat and SelectSub. The item sub-category is a
    // separate choice, reached through subCategoryPicker().
    ReportFilterSpec brand{FilterKind::Brand, QStringLiteral("Brand Name"), QStringLiteral("SubCat"), {}, 0,
                           QStringLiteral("SelectSub")};
    brand.view = {QStringLiteral("Select Brand Name"), QStringLiteral("Select brand name to view balances.")};
    brand.print = {QStringLiteral("Select Brand Name"), QStringLiteral("Select brand name to print balances.")};
    // Unlike the brand, the location gets no messages of its own for a missing choice.
    ReportFilterSpec location{FilterKind::Location, QStringLiteral("Location"), QStringLiteral("LocationList"), {}, 1,
                              QStringLiteral("LocationOpt")};
    c.filters = {brand, location};
    c.filterColumns = 2;
    // The period is compulsory: load, print and sheet use both dates without testing whether they
    // were given.
    c.period.optional = false;
    c.period.caption = QStringLiteral("For Period          From");
    c.period.fromName = QStringLiteral("BalDt_0");
    c.period.toName = QStringLiteral("BalDt_1");
    c.period.form = PeriodForm::YearToDate;
    c.viewButton.toolTip = QStringLiteral("View Balances");
    // The order matters: print receives the button's index and takes 1 as the request for values.
    c.printButtons = {{QStringLiteral("Quantities"), QStringLiteral("PrintBttn_0"), QStringLiteral("Print Balances")},
                      {QStringLiteral("Values"), QStringLiteral("PrintBttn_1"), QStringLiteral("Print Balances")}};
    c.excelButton = ReportButton{QStringLiteral("Excel"), QStringLiteral("ExcelBttn"), QStringLiteral("Export to Excel")};
    // The first text of a column is the key other settings refer to: the total below names
    // ItemValues and the line box names ItemCode. Renaming a column means changing those as well.
    c.columns = {
        {QStringLiteral("ItemCode"), QStringLiteral("       Item Code"), 1425, {}, kCentre, QStringLiteral("Item Code"), 10, {}, {}},
        freeText({QStringLiteral("ItemName"), QStringLiteral(" Item Name"), 4095, {}, kLeft, QStringLiteral("Item Name"), 40, {}, {}}),
        {QStringLiteral("OpBal"), QStringLiteral(" Opening Balance"), 1500, quantityCell, kRight, QStringLiteral("Opening Balance"),
         12, QStringLiteral("TtlLbl"), {}},
        {QStringLiteral("QtyIn"), QStringLiteral("   Quantity In"), 1200, quantityCell, kRight, QStringLiteral("Quantity In"), 12, {}, {}},
        {QStringLiteral("QtyOut"), QStringLiteral(" Quantity Out"), 1200, quantityCell, kRight, QStringLiteral("Quantity Out"), 12, {}, {}},
        {QStringLiteral("ClBal"), QStringLiteral(" Closing Balance"), 1500, quantityCell, kRight, QStringLiteral("Closing Balance"), 12,
         {}, {}},
        {QStringLiteral("Unit"), QStringLiteral("  Unit"), 600, {}, kCentre, QStringLiteral("Unit"), 12, {}, {}},
        {QStringLiteral("ValuationCost2"), QStringLiteral("        Cost"), 1305, quantityCell, kRight, QStringLiteral("Cost"), 12, {}, {}},
        {QStringLiteral("ItemValues"), QStringLiteral("          Value"), 1500, moneyCell, kRight, QStringLiteral("Value"), 12,
         QStringLiteral("InvValLbl"), {}},
    };
    // The currency symbol is read while the config is being built, so an open window keeps the one
    // it started with.
    c.totalsCaption = QStringLiteral("Total Value of Inventory in Hand  ") + s.CurrencySymbol;
    // The second section of the format puts negative totals in parentheses, so -12.5 reads
    // (12.50).
    c.totals = {{QStringLiteral("InvValLbl"), QStringLiteral("ItemValues"), QStringLiteral("0.00; (0.00)"), {}}};
    c.clearOnFailure = false;
    c.sheetFailure = QStringLiteral("The balances could not be written to a spreadsheet file.");
    // Ties the BalCode box to the ItemCode column; openLedger reads its item from that box.
    c.lineBoxes = {{QStringLiteral("BalCode"), QStringLiteral("ItemCode")}};
    // The cast is unchecked, so this config must go to an InventoryBalances window, as that
    // class's constructor does. With another kind of ReportWindow the call would be undefined
    // behaviour.
    c.openLine = [](ReportWindow& w) { static_cast<InventoryBalances&>(w).openLedger(); };
    // Turns the window's query into the choice the stock queries take. Load and print each keep a
    // copy, so both apply the same filters. A brand or location that was not chosen stays an
    // invalid id, which the print captions test for.
    const auto choice = [](const ReportQuery& q) {
        BalanceChoice b;
        b.items = q.items;
        b.brandId = q.chosen(FilterKind::Brand);
        b.locationId = q.chosen(FilterKind::Location);
        b.from = q.from;
        b.to = q.to;
        return b;
    };
    c.load = [choice](const QSqlDatabase& db, const ReportQuery& q) {
        ReportResult r;
        r.rows = std::make_shared<platform::ReportRows>(inventoryBalances(db, q.fyId, q.companyId, choice(q)));
        return r;
    };
    // Queries the balances again instead of reusing the grid's rows, so the print follows the
    // filters as they stand when the button is pressed.
    c.print = [choice](ReportWindow& w, int index) -> std::optional<ReportPrint> {
        const session::LoginState& s = session::loginState();
        const ReportQuery q = w.query();
        const BalanceChoice b = choice(q);
        // Decides both the data and the layout, which must match: a code range prints flat rows
        // through StockBalRptRange, other scopes print grouped rows through StockBalRpt.
        const bool range = q.items.scope == ItemScope::Range;
        ReportPrint p;
        // The flat rows are wrapped in ReportData explicitly so that both branches of the
        // conditional have the same type.
        p.data = std::make_shared<platform::ReportData>(
            range ? platform::ReportData(inventoryBalances(s.Veskconn, q.fyId, q.companyId, b))
                  : groupedBalances(s.Veskconn, q.fyId, q.companyId, b));
        StockBalanceCaptions k;
        k.bizName = s.BizName;
        k.userName = s.UName;
        k.currencySymbol = s.CurrencySymbol;
        k.periodLine = QStringLiteral("From  ") + longDate(b.from) + QStringLiteral("  To  ") + longDate(b.to);
        // The id decides whether a brand is named, but the name itself is the text showing in the
        // box. Without a brand the line reads "All Brands"; the location below works alike.
        k.brand = b.brandId.isValid() ? QStringLiteral("Brand: ") + w.control<QComboBox>(QStringLiteral("SubCat"))->currentText()
                                      : QStringLiteral("All Brands");
        k.location = b.locationId.isValid()
                         ? QStringLiteral("Inventory Location: ") + w.control<QComboBox>(QStringLiteral("LocationList"))->currentText()
                         : QStringLiteral("All Inventory Locations");
        // Both buttons fetch the same data; this flag alone tells the layouts which print was
        // asked for.
        k.values = index == 1;
        p.layout = range ? StockBalRptRange(k) : StockBalRpt(k);
        return p;
    };
    // Supplies the sheet's file name, title and period line, with the dates read from the window's
    // own boxes at the time of export.
    c.sheet = [](ReportWindow& w) {
        SheetLayout sheet;
        sheet.fileName = QStringLiteral("Inventory Balances");
        sheet.title = QStringLiteral("Inventory Balances");
        sheet.periodLine = QStringLiteral("From ") + longDate(w.periodDate(0)->date()) + QStringLiteral(" To ") +
                           longDate(w.periodDate(1)->date());
        return sheet;
    };
    return c;
}

// The base class must have built its controls from the config before the body runs, since each
// line here looks one up. The lookups by name depend on the exact strings and control types used
// in inventoryBalancesConfig.
InventoryBalances::InventoryBalances(QWidget* parent) : ReportWindow(inventoryBalancesConfig(), parent), rows(rowsSlot()) {
    AllOpt = scopeOption(ItemScope::All);
    SelectOpt = scopeOption(ItemScope::Category);
    RangeOpt = scopeOption(ItemScope::Range);
    Cat = categoryPicker();
    SubTypeOpt = subCategoryBox();
    SubList = subCategoryPicker();
    CodeFrom = rangeCode(0);
    CodeTo = rangeCode(1);
    AccFrom = rangeName(0);
    AccTo = rangeName(1);
    SelectSub = control<QCheckBox>(QStringLiteral("SelectSub"));
    SubCat = control<QComboBox>(QStringLiteral("SubCat"));
    LocationOpt = control<QCheckBox>(QStringLiteral("LocationOpt"));
    LocationList = control<QComboBox>(QStringLiteral("LocationList"));
    BalDt[0] = periodDate(0);
    BalDt[1] = periodDate(1);
    ViewBttn = viewButton();
    PrintBttn[0] = printButton(0);
    PrintBttn[1] = printButton(1);
    ExcelBttn = excelButton();
    DetailGrid = grid();
    // This name comes from the opening balance column; InvValLbl comes from the totals and BalCode
    // from the line boxes.
    TtlLbl = control<QLabel>(QStringLiteral("TtlLbl"));
    InvValLbl = totalBox(QStringLiteral("InvValLbl"));
    WaitPic = waitPicture();
    BalCode = control<QLineEdit>(QStringLiteral("BalCode"));
    session::startCostTimer();
}

// Reached through the config's openLine callback. The code is passed on as it stands in the box,
// with no check for an empty one.
void InventoryBalances::openLedger() { DrillDownToItemLedger(BalCode->text(), this, false); }

// Describes a window without a period or View button: it loads on opening, and its two extra
// buttons choose which items are listed.
ReportConfig belowReorderConfig() {
    ReportConfig c;
    c.name = QStringLiteral("InvBelowReorder");
    c.title = QStringLiteral("Inventory Below Re-Order Level");
    c.heading = QStringLiteral("INVENTORY BELOW RE-ORDER QUANTITY");
    c.period.shown = false;
    c.hasViewButton = false;
    // The closing 0 and 1 are the options that load and print read as q.option.
    c.extraButtons = {{QStringLiteral("Show All Items"), QStringLiteral("AllBttn"), {}, 0},
                      {QStringLiteral("Hide Items having Zero Re-Order Level"), QStringLiteral("NonZeroBttn"), {}, 1}};
    // Clearing the optional leaves the window without an Excel button, which is why no sheet
    // callback is set and the constructor fetches no such button.
    c.excelButton.reset();
    c.columns = {
        {QStringLiteral("ItemCode"), QStringLiteral("   Item Code"), 1995, {}, kCentre, {}, 0, {}, {}},
        freeText({QStringLiteral("ItemName"), QStringLiteral("   Item Name"), 5925, {}, kLeft, {}, 0, {}, {}}),
        {QStringLiteral("Unit"), QStringLiteral("   Unit"), 1005, {}, kCentre, {}, 0, {}, {}},
        {QStringLiteral("ReorderLevel"), QStringLiteral("   Re-Order Level Quantity"), 2400, quantityCell, kRight, {}, 0, {}, {}},
        {QStringLiteral("TBal"), QStringLiteral("   Balance in Hand"), 2400, quantityCell, kRight, {}, 0, {}, {}},
    };
    // With no View button, this is what fills the grid before either option button is pressed.
    c.loadAtOpen = true;
    c.clearOnFailure = false;
    // Option 0 every item, 1 those whose level is above zero.
    c.load = [](const QSqlDatabase& db, const ReportQuery& q) {
        ReportResult r;
        r.rows = std::make_shared<platform::ReportRows>(belowReorder(db, q.fyId, q.companyId, q.option == 0));
        return r;
    };
    // There is a single print button, so the index is ignored. The option is tested just as in
    // load, so the print covers the same choice of items.
    c.print = [](ReportWindow& w, int) -> std::optional<ReportPrint> {
        const session::LoginState& s = session::loginState();
        const ReportQuery q = w.query();
        const PlainCaptions k = plainCaptions(s);
        return ReportPrint{InvBelowReorderRep(k),
                           std::make_shared<platform::ReportData>(belowReorderPrint(s.Veskconn, q.fyId, q.companyId, q.option == 0))};
    };
    return c;
}

// As in InventoryBalances, the controls exist once the base class is built, and the names must
// match belowReorderConfig.
InvBelowReorder::InvBelowReorder(QWidget* parent) : ReportWindow(belowReorderConfig(), parent), rows(rowsSlot()) {
    AllBttn = control<QPushButton>(QStringLiteral("AllBttn"));
    NonZeroBttn = control<QPushButton>(QStringLiteral("NonZeroBttn"));
    PrintBttn = printButton();
    DetailGrid = grid();
    // Load goes by the query's option; these handlers just record the last choice in ShowAllItems.
    // Passing this as context ends the connections with the window.
    connect(AllBttn, &QPushButton::clicked, this, [this] { ShowAllItems = true; });
    connect(NonZeroBttn, &QPushButton::clicked, this, [this] { ShowAllItems = false; });
}

}  // namespace reports
