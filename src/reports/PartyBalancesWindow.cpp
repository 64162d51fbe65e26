/*
 * Shows the balances of customers, vendors or cash and bank accounts in a report window, prints
 * them and leads from an account to its ledger. partyBalancesConfig describes the window for one
 * class, and its load callback passes the chosen filters to loadPartyBalances and puts the totals
 * out as texts. PartyBalancesWindow looks up the controls built from that description and keeps
 * the current line's account code in a hidden box, which the drill-down reads. The print callback
 * reuses the texts of the totals, so page and window agree on them.
 */
#include "reports/PartyBalancesWindow.h"

#include "platform/WindowLayout.h"
#include "platform/DateBox.h"

#include "session/LoginState.h"
#include "db/DbError.h"
#include "db/Format.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
#include "platform/WindowRegistry.h"
#include "reports/AgingWindow.h"
#include "reports/LedgerWindows.h"
#include "reports/PartyBalancePrints.h"
#include "reports/StatementWindows.h"
#include "reports/TrialBalance.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace reports {

namespace {

// Null gives an empty cell. Negatives are bracketed, and unlike in print there are no thousands
// separators: 1234.5 shows as 1234.50.
QString gridMoney(const QVariant& v) {
    return v.isNull() ? QString() : db::formatNumber(db::Decimal::fromVariant(v), QStringLiteral("0.00;(0.00)"));
}

// What sets one filter apart from the next; partyBalancesConfig adds what they share.
struct FilterSpec {
    FilterKind kind;
    QString caption;
    QString picker;
    FilterMessage message;
};

// The position in the returned list becomes the filter's index in the window. Cash and bank
// accounts have no filters, so that window always lists the whole class.
QVector<FilterSpec> filterSpecs(PartyClass kind) {
    if (kind == PartyClass::Vendors)
        return {{FilterKind::PartyType, QStringLiteral("Vendor Type"), QStringLiteral("SubList"),
                 {QStringLiteral("Invalid Vendor Type"), QStringLiteral("Select a valid vendor type to view report")}}};
    if (kind == PartyClass::Cash) return {};
    // One message for both region filters, which therefore cannot be told apart by it.
    const FilterMessage region{QStringLiteral("Invalid Region"), QStringLiteral("Select a valid region to view report")};
    return {{FilterKind::PartyType, QStringLiteral("Customer Type"), QStringLiteral("SubList"),
             {QStringLiteral("Invalid Customer Type"), QStringLiteral("Select a valid customer type to view report")}},
            {FilterKind::MainRegion, QStringLiteral("Main Region"), QStringLiteral("RegionList1"), region},
            {FilterKind::SubRegion, QStringLiteral("Sub Region"), QStringLiteral("RegionList2"), region},
            {FilterKind::Sector, QStringLiteral("Business Sector"), QStringLiteral("SectorList"),
             {QStringLiteral("Invalid Sector"), QStringLiteral("Select a valid sector to view report")}},
            {FilterKind::Department, QStringLiteral("Department"), QStringLiteral("EmpDeptt"),
             {QStringLiteral("Invalid Department"), QStringLiteral("Select a valid department to view report")}},
            {FilterKind::Employee, QStringLiteral("Employee"), QStringLiteral("EmployeeList"),
             {QStringLiteral("Invalid Employee"), QStringLiteral("Select a valid employee to print report")}}};
}

}  // namespace

ReportConfig partyBalancesConfig(PartyClass kind) {
    const session::LoginState& s = session::loginState();
    ReportConfig c;
    switch (kind) {
        case PartyClass::Customers:
            c.name = QStringLiteral("CustomerBalances");
            c.title = QStringLiteral("Customer Balances");
            c.heading = QStringLiteral("CUSTOMER BALANCES");
            break;
        case PartyClass::Vendors:
            c.name = QStringLiteral("VendorBalances");
            c.title = QStringLiteral("Vendor Balances");
            c.heading = QStringLiteral("Vendors Balances");
            break;
        case PartyClass::Cash:
            c.name = QStringLiteral("CashBalances");
            c.title = QStringLiteral("Cash & Bank Balances -- Liquidity Report");
            c.heading = QStringLiteral("CASH & BANK BALANCES");
            break;
    }
    // For cash the list is empty and the loop below does nothing, so the party type chosen in it
    // only has to tell vendors from customers.
    const QVector<FilterSpec> specs = filterSpecs(kind);
    for (int i = 0; i < specs.size(); ++i) {
        ReportFilterSpec f = selectionFilter(i, specs[i].kind, specs[i].caption, specs[i].picker, {});
        // A single filter's box is named without an index.
        if (specs.size() == 1) f.boxName = QStringLiteral("SelectionOpt");
        f.partyType = kind == PartyClass::Vendors ? 210 : 120;
        f.view = f.print = specs[i].message;
        c.filters << f;
    }
    // The period cannot be switched off, because load passes both dates on without testing for
    // them and every sum depends on them.
    c.period.optional = false;
    c.period.caption = QStringLiteral("For Period From");
    c.period.fromName = QStringLiteral("BalDt_0");
    c.period.toName = QStringLiteral("BalDt_1");
    c.period.form = PeriodForm::YearToDate;
    const Qt::Alignment r = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment m = Qt::AlignHCenter | Qt::AlignVCenter;
    const Qt::Alignment l = Qt::AlignLeft | Qt::AlignVCenter;
    // The fields must be column names of the rows from loadPartyBalances. The balances are shown
    // unsigned, each followed by the status that gives its side.
    c.columns = {{QStringLiteral("AccCode"), QStringLiteral("  Account Code"), 0, {}, m, {}, 0, {}, {}},
                 freeText({QStringLiteral("AccName"), QStringLiteral("Account Name"), 4950, {}, l, {}, 0, {}, {}}),
                 {QStringLiteral("OBalance"), QStringLiteral("   Opening Balance"), 0, gridMoney, r, {}, 0, {}, {}},
                 {QStringLiteral("OStatus"), QStringLiteral(" Status"), 0, {}, m, {}, 0, {}, {}},
                 {QStringLiteral("Debits"), QStringLiteral("           Debit"), 0, gridMoney, r, {}, 0, {}, {}},
                 {QStringLiteral("Credits"), QStringLiteral("          Credit"), 0, gridMoney, r, {}, 0, {}, {}},
                 {QStringLiteral("CBalance"), QStringLiteral("   Closing Balance"), 0, gridMoney, r, {}, 0, {}, {}},
                 {QStringLiteral("CStatus"), QStringLiteral(" Status"), 0, {}, m, {}, 0, {}, {}}};
    c.totalsCaption = QStringLiteral("Totals ") + s.CurrencySymbol;
    // The first entry names the total's box and the last the column it belongs to. The box name is
    // also the key under which load stores the text and by which the constructor finds the box.
    c.totals = {{QStringLiteral("OpenBalance"), {}, {}, {}, {}, QStringLiteral("OBalance")},
                {QStringLiteral("TotalDr"), {}, {}, {}, {}, QStringLiteral("Debits")},
                {QStringLiteral("TotalCr"), {}, {}, {}, {}, QStringLiteral("Credits")},
                {QStringLiteral("CloseBalance"), {}, {}, {}, {}, QStringLiteral("CBalance")}};
    c.viewButton.toolTip = QStringLiteral("View Balances");
    c.printButtons[0].toolTip = QStringLiteral("Print Balances");
    c.excelButton.reset();
    c.loadAtOpen = true;
    // Ends in a colon and a space because the reason for the failure is meant to follow it.
    c.failurePrefix = QStringLiteral("The balances could not be refreshed, so no rows or totals are shown: ");
    // The cast is unchecked, so this configuration may only be given to a PartyBalancesWindow;
    // with a plain ReportWindow the call would be undefined behaviour.
    c.openLine = [](ReportWindow& w) { static_cast<PartyBalancesWindow&>(w).drillDown(); };
    // Asks for all six kinds whatever the class, though vendors offer one filter and cash none. A
    // kind without a choice must come back as an invalid QVariant, which adds no condition to the
    // query.
    c.load = [kind](const QSqlDatabase& db, const ReportQuery& q) {
        PartyFilters f;
        f.level2 = q.chosen(FilterKind::PartyType);
        f.region1 = q.chosen(FilterKind::MainRegion);
        f.region2 = q.chosen(FilterKind::SubRegion);
        f.sector = q.chosen(FilterKind::Sector);
        f.department = q.chosen(FilterKind::Department);
        f.employee = q.chosen(FilterKind::Employee);
        PartyBalancesResult r = loadPartyBalances(db, q.fyId, q.companyId, kind, q.from, q.to, f);
        ReportResult out;
        // Only the rows are moved out of r; its four totals are still intact for the texts below.
        out.rows = std::make_shared<platform::ReportRows>(std::move(r.rows));
        // Made from the signed total, not from the unsigned OBalance column: accounts at 500 debit
        // and 200 credit give a net opening of 300. The closing total works the same way.
        out.texts.insert(QStringLiteral("OpenBalance"), balanceTotalText(r.opening));
        out.texts.insert(QStringLiteral("TotalDr"), db::formatNumber(r.debits, QStringLiteral("0.00; (0.00)")));
        out.texts.insert(QStringLiteral("TotalCr"), db::formatNumber(r.credits, QStringLiteral("0.00; (0.00)")));
        out.texts.insert(QStringLiteral("CloseBalance"), balanceTotalText(r.closing));
        return out;
    };
    // The login state is fetched again here because the outer reference is not captured. The dates
    // are read from the window's two period boxes, index 0 for the start and 1 for the end.
    c.print = [kind](ReportWindow& w, int) -> std::optional<ReportPrint> {
        const session::LoginState& s = session::loginState();
        const PartyBalanceCaptions k{s.BizName, s.CurrencySymbol, s.UName, w.periodDate(0)->date(), w.periodDate(1)->date(),
                                     w.text(QStringLiteral("OpenBalance")), w.text(QStringLiteral("CloseBalance"))};
        return ReportPrint{partyBalancesLayout(kind, k), nullptr};
    };
    return c;
}

// The base class builds the controls from the configuration first; the body then looks them up by
// name or index and keeps pointers to them. Names used here have to match those set in
// partyBalancesConfig.
PartyBalancesWindow::PartyBalancesWindow(PartyClass kind, QWidget* parent)
    : ReportWindow(partyBalancesConfig(kind), parent), result(rowsSlot()), kind_(kind) {
    BalDt[0] = periodDate(0);
    BalDt[1] = periodDate(1);
    DetailGrid = grid();
    // Lets the closing status, the last column, take up whatever width the others leave.
    DetailGrid->horizontalHeader()->setStretchLastSection(true);
    // Never shown: it holds the current account code for drillDown. As a child of the window it is
    // deleted along with it.
    BalCode = new QLineEdit(this);
    BalCode->setObjectName(QStringLiteral("BalCode"));
    BalCode->setReadOnly(true);
    BalCode->hide();
    TtlLbl = control<QLabel>(QStringLiteral("TtlLbl"));
    OpenBalance = totalBox(QStringLiteral("OpenBalance"));
    TotalDr = totalBox(QStringLiteral("TotalDr"));
    TotalCr = totalBox(QStringLiteral("TotalCr"));
    CloseBalance = totalBox(QStringLiteral("CloseBalance"));
    ViewBttn = viewButton();
    PrintBttn = printButton();
    // The qualified name is needed: the member called filters hides the base class's method of
    // that name, so a plain filters() would not reach it.
    filters = ReportWindow::filters();
    // A single filter's box carries no index in its name, so it has to be found as SelectionOpt;
    // this is the case for vendors. Customers have six, found by index, and cash has none.
    for (int i = 0; i < config().filters.size(); ++i)
        SelectionOpt << (config().filters.size() == 1 ? control<QCheckBox>(QStringLiteral("SelectionOpt")) : selectionOpt(i));
    // Called by hand once BalCode exists, as a line made current before that left nothing in it.
    currentLineChanged(currentLine());
}

void PartyBalancesWindow::currentLineChanged(int row) {
    ReportWindow::currentLineChanged(row);
    // Built after the first load: the constructor fills it then.
    if (!BalCode) return;
    // Both the rows and the row number are checked, so with no result, no current line or a line
    // beyond the end the box is emptied and does not keep the previous account's code.
    BalCode->setText(result && row >= 0 && row < result->rowCount()
                         ? result->value(row, QStringLiteral("AccCode")).toString()
                         : QString());
}

// Hands over the rows already loaded, without a new query. Before there is a result it supplies an
// empty set, so the caller needs no special case.
platform::ReportData PartyBalancesWindow::printData() const {
    return platform::ReportData(result ? *result : platform::ReportRows());
}

// Works from the hidden box and not from the grid, so it follows whatever currentLineChanged
// stored last. With no current line an empty code is passed on, and the result of the call is
// returned unchanged.
bool PartyBalancesWindow::drillDown() {
    return DrillDownToLedger(BalCode->text(), this, true);
}

// The first three names repeat the c.name values of partyBalancesConfig and must be changed
// together with them. The two aging windows share one class and differ in the table they are
// given.
void registerStatementWindows() {
    auto& r = platform::WindowRegistry::instance();
    r.registerWindow(QStringLiteral("CustomerBalances"),
                     [](QWidget* p) { return new PartyBalancesWindow(PartyClass::Customers, p); });
    r.registerWindow(QStringLiteral("VendorBalances"),
                     [](QWidget* p) { return new PartyBalancesWindow(PartyClass::Vendors, p); });
    r.registerWindow(QStringLiteral("CashBalances"),
                     [](QWidget* p) { return new PartyBalancesWindow(PartyClass::Cash, p); });
    r.registerWindow(QStringLiteral("AgingDebtors"),
                     [](QWidget* p) { return new AgingWindow(documents::AgingTable::AgingDr, p); });
    r.registerWindow(QStringLiteral("AgingCreditors"),
                     [](QWidget* p) { return new AgingWindow(documents::AgingTable::AgingCr, p); });
}

}  // namespace reports
