/*
 * Sets up the trial balance window: a configuration for the general report window, plus a thin
 * class that gives its controls names. trialBalanceConfig() describes two layouts, six columns and
 * two, and supplies the functions for loading, printing and exporting. One load fills both grids
 * and all the total boxes, while a print fetches its own data and takes two totals from the
 * window. Controls, totals and timers are tied together by their text names, so a name changed in
 * the configuration must be changed in the constructor and the load function too.
 */
#include "reports/AccBalances.h"

#include "db/Format.h"
#include "platform/ReportEngine.h"
#include "reports/AccountSelector.h"
#include "reports/ClosingStock.h"
#include "reports/LedgerWindows.h"
#include "reports/SheetExport.h"
#include "reports/TrialBalancePrints.h"
#include "session/AppHooks.h"
#include "session/LoginState.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>

namespace reports {

namespace {

// The part after the semicolon is for negative amounts, shown in brackets. The total boxes and the
// exported sheet share this format.
const QString kTotalMoney = QStringLiteral("0.00; (0.00)");
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;

QString longDate(const QDate& d) { return db::formatDate(d, QStringLiteral("mmmm dd, yyyy")); }

// The account choice's refusals, worded for the view and the print path.
void accountMessages(ReportAccountScope& a) {
    // Index 0 holds the view texts and index 1 the print texts, so the first sub type message
    // reads "Select sub account type to view balances." and the second has "print" in its place.
    for (int path = 0; path < 2; ++path) {
        const QString verb = path == 0 ? QStringLiteral("view") : QStringLiteral("print");
        a.noSubType[path] = {QStringLiteral("Select Sub Account Type"),
                             QStringLiteral("Select sub account type to %1 balances.").arg(verb)};
        a.noMainType[path] = {QStringLiteral("Select Main Account Type"),
                              QStringLiteral("Select main account type to %1 balances.").arg(verb)};
    }
}

}  // namespace

// Builds the whole description before the window exists, as it is passed to the base constructor.
// The functions stored in it therefore receive the window or the query as an argument and capture
// nothing.
ReportConfig trialBalanceConfig() {
    const session::LoginState& s = session::loginState();
    ReportConfig c;
    c.name = QStringLiteral("AccBalances");
    c.title = QStringLiteral("Trial Balance");
    c.heading = QStringLiteral("TRIAL BALANCE");
    c.size = {1000, 620};
    c.tall = true;
    c.accounts.shown = true;
    c.accounts.mainListName = QStringLiteral("Acc");
    accountMessages(c.accounts);
    c.period.optional = false;
    c.period.caption = QStringLiteral("For Period From");
    c.period.fromName = QStringLiteral("BalDt_0");
    c.period.toName = QStringLiteral("BalDt_1");
    c.period.form = PeriodForm::YearToDate;

    // Six columns on the report's own grid, two on the second; every run
    // reads both, so the other layout shows at once.
    c.columns = {
        {QStringLiteral("AccCode"), QStringLiteral("  Account Code"), 0, {}, kLeft, QStringLiteral("Acc Code"), 10, {}, {}},
        freeText({QStringLiteral("AccName"), QStringLiteral("Account Name"), 4500, {}, kLeft, QStringLiteral("Account Name"), 40, {}, {}}),
        {QStringLiteral("OBalance"), QStringLiteral("   Opening Balance"), 0, moneyCell, kRight, QStringLiteral("Opening Balance"),
         12, QStringLiteral("OpenBalance"), {}},
        {QStringLiteral("OStatus"), QStringLiteral(" Status"), 0, {}, kLeft, QStringLiteral("Status"), 8, {}, {}},
        {QStringLiteral("Debits"), QStringLiteral("           Debit"), 0, moneyCell, kRight, QStringLiteral("Debit"), 12,
         QStringLiteral("TotalDr"), {}},
        {QStringLiteral("Credits"), QStringLiteral("          Credit"), 0, moneyCell, kRight, QStringLiteral("Credit"), 12,
         QStringLiteral("TotalCr"), {}},
        {QStringLiteral("CBalance"), QStringLiteral("   Closing Balance"), 0, moneyCell, kRight, QStringLiteral("Closing Balance"),
         12, QStringLiteral("CloseBalance"), {}},
        {QStringLiteral("CStatus"), QStringLiteral(" Status"), 0, {}, kLeft, QStringLiteral("Status"), 8, {}, {}},
    };
    // The currency symbol is read once, when the configuration is built, so a later change in the
    // session does not reach a window that is already made.
    c.totalsCaption = QStringLiteral("Totals ") + s.CurrencySymbol;
    // Each name here is used in three more places: as the total name of a column above, as a key
    // in the texts that the load function returns, and in a totalBox() call of the constructor.
    c.totals = {{QStringLiteral("OpenBalance"), {}, {}, {}},
                {QStringLiteral("TotalDr"), {}, {}, {}},
                {QStringLiteral("TotalCr"), {}, {}, {}},
                {QStringLiteral("CloseBalance"), {}, {}, {}}};
    // Ties the box BalCode to the AccCode column; drillDown() reads the account code from that
    // box.
    c.lineBoxes = {{QStringLiteral("BalCode"), QStringLiteral("AccCode")}};
    // The cast holds only while this configuration is used for an AccBalances window; given to
    // another kind of ReportWindow it would be undefined behaviour.
    c.openLine = [](ReportWindow& w) { static_cast<AccBalances&>(w).drillDown(true); };

    // The second grid has its own total names and its own code box, BalCode2, so the two layouts
    // can be filled by the same run without overwriting each other.
    ReportLayoutGrid two;
    two.gridName = QStringLiteral("DetailGrid2");
    two.columns = {
        {QStringLiteral("AccCode"), QStringLiteral("  Account Code"), 0, {}, kLeft, QStringLiteral("Acc Code"), 10, {}, {}},
        freeText({QStringLiteral("AccName"), QStringLiteral("Account Name"), 6000, {}, kLeft, QStringLiteral("Account Name"), 40, {}, {}}),
        {QStringLiteral("Debits"), QStringLiteral("               Debit"), 0, moneyCell, kRight, QStringLiteral("Debit"), 12,
         QStringLiteral("TDr"), {}},
        {QStringLiteral("Credits"), QStringLiteral("              Credit"), 0, moneyCell, kRight, QStringLiteral("Credit"), 12,
         QStringLiteral("TCr"), {}},
    };
    two.totalsName = QStringLiteral("LedgerTotals2");
    two.totalsCaption = QStringLiteral("Totals");
    two.totals = {{QStringLiteral("TDr"), {}, {}, {}}, {QStringLiteral("TCr"), {}, {}, {}}};
    two.lineBoxes = {{QStringLiteral("BalCode2"), QStringLiteral("AccCode")}};
    // The false makes drillDown() read BalCode2, the box that belongs to this grid.
    two.openLine = [](ReportWindow& w) { static_cast<AccBalances&>(w).drillDown(false); };
    c.layouts = {two};
    c.layoutChoice.optionName = QStringLiteral("TrialOpt");
    c.layoutChoice.captions = {QStringLiteral("6 Column"), QStringLiteral("2 Column")};
    // Counts the captions above, so 1 stands for "2 Column". The same numbering is used by
    // layoutChosen(), where 0 means six columns.
    c.layoutChoice.chosen = 1;

    // A click waits a second; then the closing stock is refreshed for the To
    // day and the balances read with it in one step, a print's figures
    // (Timer3 for a range) too.
    ReportDeferral d;
    d.runTimer = QStringLiteral("Timer1");
    d.printTimers = {QStringLiteral("Timer2"), QStringLiteral("Timer3")};
    // The result is an index into printTimers: a range of accounts gives 1, which is Timer3, and
    // any other scope gives 0, which is Timer2.
    d.printTimer = [](const ReportQuery& q) { return q.accounts.scope == AccountScope::Range ? 1 : 0; };
    d.prepare = [](const QSqlDatabase& db, const ReportQuery& q) { RefreshClosingStock(db, q.fyId, q.companyId, q.to); };
    c.deferral = d;
    c.sheetFailure = QStringLiteral("The trial balance could not be written to a spreadsheet file.");

    c.load = [](const QSqlDatabase& db, const ReportQuery& q) {
        // One computation gives the rows of both layouts and their totals, so the two grids come
        // from the same figures.
        TrialBalanceResult t = computeTrialBalance(db, q.fyId, q.companyId, q.accounts, q.from, q.to);
        ReportResult r;
        // Only the two row sets are moved out of the result; the totals read below are separate
        // members and still hold their values.
        r.rows = std::make_shared<platform::ReportRows>(std::move(t.six));
        // The order must follow c.layouts, which has the two-column grid as its single entry.
        r.layoutRows = {std::make_shared<platform::ReportRows>(std::move(t.two))};
        r.texts = {{QStringLiteral("OpenBalance"), balanceTotalText(t.openingTotal)},
                   {QStringLiteral("TotalDr"), db::formatNumber(t.totalDebits, kTotalMoney)},
                   {QStringLiteral("TotalCr"), db::formatNumber(t.totalCredits, kTotalMoney)},
                   {QStringLiteral("CloseBalance"), balanceTotalText(t.closingTotal)},
                   {QStringLiteral("TDr"), db::formatNumber(t.twoDebits, kTotalMoney)},
                   {QStringLiteral("TCr"), db::formatNumber(t.twoCredits, kTotalMoney)}};
        return r;
    };
    // The rows are fetched anew for the window's current query and do not come from the grid,
    // whereas the opening and closing totals are the texts shown in the window's boxes.
    c.print = [](ReportWindow& w, int) -> std::optional<ReportPrint> {
        const session::LoginState& s = session::loginState();
        const ReportQuery q = w.query();
        const bool six = w.layoutChosen() == 0;
        ReportPrint p;
        p.data = std::make_shared<platform::ReportData>(
            trialBalancePrintData(s.Veskconn, q.fyId, q.companyId, q.accounts, q.from, q.to, six));
        TrialBalanceCaptions k;
        k.bizName = s.BizName;
        k.currencySymbol = s.CurrencySymbol;
        k.userName = s.UName;
        k.from = q.from;
        k.to = q.to;
        // Scopes other than Range share the same print layouts, so this flag is what tells the
        // layout whether all accounts were asked for.
        k.allAccounts = q.accounts.scope == AccountScope::All;
        k.openingTotal = w.text(QStringLiteral("OpenBalance"));
        k.closingTotal = w.text(QStringLiteral("CloseBalance"));
        const bool range = q.accounts.scope == AccountScope::Range;
        // Two choices give four layouts: a range with six columns uses AccBalRptRange and with two
        // AccBalRptRange2; without a range they are AccBalRpt and AccBalRpt2.
        p.layout = range ? (six ? AccBalRptRange(k) : AccBalRptRange2(k)) : (six ? AccBalRpt(k) : AccBalRpt2(k));
        return p;
    };
    c.sheet = [](ReportWindow& w) {
        SheetLayout sheet;
        sheet.fileName = QStringLiteral("Trial Balance");
        sheet.title = QStringLiteral("Trial Balance");
        sheet.numberFormat = kTotalMoney;
        const QDate from = w.periodDate(0)->date();
        const QDate to = w.periodDate(1)->date();
        // Six columns show opening and closing balances, so both days are named. The two-column
        // sheet has debits and credits only and names just the To day.
        sheet.periodLine = w.layoutChosen() == 0
                               ? QStringLiteral("From ") + longDate(from) + QStringLiteral(" To ") + longDate(to)
                               : QStringLiteral("As On ") + longDate(to);
        return sheet;
    };
    return c;
}

// The base constructor runs first with the finished configuration, so the members taken from it,
// and the controls looked up by name in the body, can rely on that configuration.
AccBalances::AccBalances(QWidget* parent)
    : ReportWindow(trialBalanceConfig(), parent),
      sixResult(rowsSlot()),
      twoResult(layoutRowsSlot(0)),
      PrintBalances(printDataSlot()) {
    selector = accountScope();
    TrialOpt[0] = layoutOption(0);
    TrialOpt[1] = layoutOption(1);
    BalDt[0] = periodDate(0);
    BalDt[1] = periodDate(1);
    ViewBttn = viewButton();
    PrintBttn = printButton();
    ExcelBttn = excelButton();
    DetailGrid = grid();
    // Layout grids are counted without the main one, so grid 0 here is the two-column grid
    // although its option button is number 1.
    DetailGrid2 = layoutGrid(0);
    LedgerTotals = control<QGroupBox>(QStringLiteral("LedgerTotals"));
    TtlLbl = control<QLabel>(QStringLiteral("TtlLbl"));
    OpenBalance = totalBox(QStringLiteral("OpenBalance"));
    TotalDr = totalBox(QStringLiteral("TotalDr"));
    TotalCr = totalBox(QStringLiteral("TotalCr"));
    CloseBalance = totalBox(QStringLiteral("CloseBalance"));
    LedgerTotals2 = control<QGroupBox>(QStringLiteral("LedgerTotals2"));
    TDr = totalBox(QStringLiteral("TDr"));
    TCr = totalBox(QStringLiteral("TCr"));
    BalCode = control<QLineEdit>(QStringLiteral("BalCode"));
    BalCode2 = control<QLineEdit>(QStringLiteral("BalCode2"));
    WaitPic = waitPicture();
    // The three names must match those given in the deferral settings, where Timer1 is for a run
    // and the other two are for prints.
    Timer1 = timer(QStringLiteral("Timer1"));
    Timer2 = timer(QStringLiteral("Timer2"));
    Timer3 = timer(QStringLiteral("Timer3"));

    // The closing stock is priced with costs recomputed shortly after this.
    session::startCostTimer();
}

// Opens the ledger for the account code in the box of the given layout. An empty box means there
// is no account to open, so it returns false without calling DrillDownToLedger(); otherwise that
// function's result is passed on.
bool AccBalances::drillDown(bool sixColumns) {
    const QString code = (sixColumns ? BalCode : BalCode2)->text();
    if (code.isEmpty()) return false;
    return DrillDownToLedger(code, this);
}

}  // namespace reports
