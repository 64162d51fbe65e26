/*
 * Shows one account's ledger by giving the shared report window a configuration and a load
 * function. The load hands back the lines as rows and the figures as texts under names such as
 * TotalDr or OBLbl2. The configuration uses the same names for its columns, totals and notes, and
 * the print reads the texts back by them, so a name must be changed in all these places together.
 * The constructor picks up the controls by name and, when the session asks for it, loads a ledger
 * at once.
 */
#include "reports/AccLedgers.h"

#include "session/LoginState.h"
#include "db/Format.h"
#include "documents/lists/AccountPickList.h"
#include "platform/WindowRegistry.h"
#include "reports/LedgerPrints.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace reports {

namespace {
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;
}  // namespace

// Takes what it needs from the connection and the query values and touches no control. A subject
// code that is not a number converts to 0, so the lookup then runs for account 0.
ReportResult loadAccLedgerReport(const QSqlDatabase& db, const ReportQuery& q) {
    // Left unset when the period is not ticked; from and to are then ignored, whatever they hold.
    std::optional<LedgerPeriod> period;
    if (q.periodTicked) period = LedgerPeriod{q.from, q.to};
    LedgerResult r = loadAccountLedger(db, q.fyId, q.companyId, q.subjectCode.toLongLong(), period);
    ReportResult out;
    // The sign is split off: the amount goes out without it and the side carries it, so an opening
    // of -250 gives 250 and Credit. With nothing brought forward, none of the three texts is put
    // in the result.
    if (r.broughtForward) {
        out.texts.insert(QStringLiteral("OBLbl1"), QStringLiteral("Balance Brought Forward  "));
        out.texts.insert(QStringLiteral("OBLbl2"), db::formatNumber(r.opening.abs(), QStringLiteral("0.00")));
        out.texts.insert(QStringLiteral("OBLbl3"), balanceSide(r.opening));
    }
    out.texts.insert(QStringLiteral("TotalDr"), db::formatNumber(r.totalDebit, kMoneyCellForm));
    out.texts.insert(QStringLiteral("TotalCr"), db::formatNumber(r.totalCredit, kMoneyCellForm));
    // The closing amount loses its sign too, so its side has to be read from Status, which is
    // empty when no line was listed.
    out.texts.insert(QStringLiteral("Balance"), db::formatNumber(r.closing.abs(), kMoneyCellForm));
    out.texts.insert(QStringLiteral("Status"), r.closingStatus);
    // The rows are given away here; anything needed from r.rows has to be read before this line.
    out.rows = std::make_shared<platform::ReportRows>(std::move(r.rows));
    return out;
}

ReportConfig accLedgerConfig() {
    const session::LoginState& s = session::loginState();
    ReportConfig c;
    c.name = QStringLiteral("AccLedgers");
    c.title = QStringLiteral("Accounts Ledgers");
    c.heading = QStringLiteral("ACCOUNT LEDGERS");
    c.subject.kind = SubjectKind::Account;
    c.subject.caption = QStringLiteral("Account");
    c.subject.codeName = QStringLiteral("ACodeTxt");
    c.subject.nameName = QStringLiteral("Acc");
    c.subject.codeLength = 8;
    c.subject.missing[0] = {QStringLiteral("Select Account"), QStringLiteral("Select a valid account to view ledger.")};
    c.subject.missing[1] = {QStringLiteral("Select Account"), QStringLiteral("Select a valid account to print ledger.")};
    c.subject.clearWhenGone = true;
    c.gridName = QStringLiteral("LedgerGrid");
    // The first string of an entry is a field of the SELECT in loadAccountLedger and must match
    // it. The last two name texts set by the load: Debit goes with TotalDr, while Balance goes
    // with the closing Balance and the brought-forward OBLbl2.
    c.columns = {
        {QStringLiteral("TranDate"), QStringLiteral("      Date"), 1005, dateCell, kCentre, QStringLiteral("Date"), 12, {}, {}},
        {QStringLiteral("TranRefShort"), QStringLiteral("    Tran. No."), 1200, {}, kCentre, QStringLiteral("Tran No"), 10, {}, {}},
        {QStringLiteral("d1"), QStringLiteral("   Reference No."), 1500, {}, kCentre, QStringLiteral("Reference No."), 12, {}, {}},
        freeText({QStringLiteral("Desc"), QStringLiteral("Description"), 5595, {}, kLeft, QStringLiteral("Description"), 50, {}, QStringLiteral("OBLbl1")}),
        {QStringLiteral("Debit"), QStringLiteral("         Debit"), 1410, moneyCell, kRight, QStringLiteral("Debit"), 10, QStringLiteral("TotalDr"), {}},
        {QStringLiteral("Credit"), QStringLiteral("         Credit"), 1410, moneyCell, kRight, QStringLiteral("Credit"), 10, QStringLiteral("TotalCr"), {}},
        {QStringLiteral("Balance"), QStringLiteral("       Balance"), 1410, moneyCell, kRight, QStringLiteral("Balance"), 10, QStringLiteral("Balance"), QStringLiteral("OBLbl2")},
        {QStringLiteral("Status"), QStringLiteral("  Status"), 795, {}, kCentre, QStringLiteral("Status"), 10, QStringLiteral("Status"), QStringLiteral("OBLbl3")},
    };
    // The currency symbol is fixed when the configuration is built; the print reads it from the
    // session again at each run.
    c.totalsCaption = QStringLiteral("Totals ") + s.CurrencySymbol;
    c.totals = {
        {QStringLiteral("TotalDr"), {}, kMoneyCellForm, {}},
        {QStringLiteral("TotalCr"), {}, kMoneyCellForm, {}},
        {QStringLiteral("Balance"), {}, kMoneyCellForm, {}},
        {QStringLiteral("Status"), {}, {}, {}},
    };
    // The three OBLbl notes take the load's brought-forward texts. TranType is tied to the row
    // field TranRefLong instead, the type's name and document number in full, where the grid shows
    // TranRefShort.
    c.notes = {
        {QStringLiteral("OBLbl1"), kLeft, false, {}},
        {QStringLiteral("OBLbl2"), kRight, false, {}},
        {QStringLiteral("OBLbl3"), kLeft, false, {}},
        {QStringLiteral("TranType"), kLeft, true, QStringLiteral("TranRefLong")},
    };
    c.extraButtons = {{QStringLiteral("Multiple Ledgers"), QStringLiteral("MultiBttn"), {}}};
    c.failureTitle = QStringLiteral("Accounts Ledgers");
    c.sheetFailure = QStringLiteral("The ledger could not be written to a spreadsheet file.");
    c.load = loadAccLedgerReport;
    // Captures nothing: the window is passed in and the session is read at the time of printing.
    // The balances are the texts the window already holds, not computed again.
    c.print = [](ReportWindow& w, int) -> std::optional<ReportPrint> {
        const session::LoginState& s = session::loginState();
        AccLedgerCaptions k;
        k.bizName = s.BizName;
        k.currencySymbol = s.CurrencySymbol;
        k.userName = s.UName;
        k.code = w.subjectCode()->text();
        k.accName = w.subjectName()->text();
        k.periodLine = ledgerPeriodLine(w.periodTicked(), w.periodDate(0)->date(), w.periodDate(1)->date());
        k.broughtForward[0] = w.text(QStringLiteral("OBLbl1"));
        k.broughtForward[1] = w.text(QStringLiteral("OBLbl2"));
        k.broughtForward[2] = w.text(QStringLiteral("OBLbl3"));
        k.closing = w.text(QStringLiteral("Balance"));
        k.closingStatus = w.text(QStringLiteral("Status"));
        return ReportPrint{AccLedger(k), nullptr};
    };
    c.sheet = [](ReportWindow& w) { return subjectLedgerSheet(w, QStringLiteral("Ledger ")); };
    return c;
}

// LedgerQry is a reference to the base class's slot for the rows, so it follows a new load without
// being set again. The base must be built first, since the lookups below ask it for the configured
// controls.
AccLedgers::AccLedgers(QWidget* parent)
    : SubjectLedger(accLedgerConfig(), QStringLiteral("PrintLedgers"), parent), LedgerQry(rowsSlot()) {
    session::LoginState& s = session::loginState();
    ACodeTxt = subjectCode();
    Acc = subjectName();
    OBLbl3 = note(QStringLiteral("OBLbl3"));
    LedgerGrid = grid();
    LedgerTotals = control<QGroupBox>(QStringLiteral("LedgerTotals"));
    TtlLbl = control<QLabel>(QStringLiteral("TtlLbl"));
    TotalDr = totalBox(QStringLiteral("TotalDr"));
    TotalCr = totalBox(QStringLiteral("TotalCr"));
    Status = totalBox(QStringLiteral("Status"));
    TranType = note(QStringLiteral("TranType"));
    picker = accountPicker();

    // Sent here by a balance window: that account for the whole year.
    if (s.BOpen == -1) {
        // Code and period are set before the load, because LoadLedger takes no arguments and works
        // from the window's state.
        ACodeTxt->setText(s.AccCodeRef);
        DateOpt->setChecked(false);
        LoadLedger();
        // Uses up the request, so the next ledger window does not load by itself unless asked
        // again.
        s.BOpen = 0;
    }
    s.LOpen = 0;
}

}  // namespace reports
