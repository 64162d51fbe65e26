/*
 * Sets up the journal report of a period. loadJournalReport turns the outcome of loadJournal into
 * two total texts and a compact store of lines, and dailyJournalConfig surrounds it with the
 * columns, totals and callbacks that ReportWindow works from. The lines stay compact until the
 * print callback expands them into report rows. The window class itself adds just pointers to
 * controls.
 */
#include "reports/DailyJournal.h"

#include "db/Format.h"
#include "session/LoginState.h"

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

// Any nonzero flag counts as posted, and a null or unreadable one converts to 0 and leaves the
// cell blank. cancelCell follows the same rule.
QString postedCell(const QVariant& v) { return v.toInt() != 0 ? QStringLiteral("Posted") : QString(); }
QString cancelCell(const QVariant& v) { return v.toInt() != 0 ? QStringLiteral("Cancelled") : QString(); }

}  // namespace

ReportResult loadJournalReport(const QSqlDatabase& db, const ReportQuery& q) {
    JournalResult r = loadJournal(db, q.fyId, q.companyId, q.from, q.to);
    ReportResult out;
    // The keys TotalDr and TotalCr must match the names in the configuration's totals, which the
    // constructor also uses to find the boxes.
    out.texts.insert(QStringLiteral("TotalDr"), db::formatNumber(r.totalDebit, kMoneyCellForm));
    out.texts.insert(QStringLiteral("TotalCr"), db::formatNumber(r.totalCredit, kMoneyCellForm));
    // Moved, not copied, since a long period can hold many lines; r.lines must not be read after
    // this.
    out.compact = std::move(r.lines);
    return out;
}

ReportConfig dailyJournalConfig() {
    const session::LoginState& s = session::loginState();
    ReportConfig c;
    c.name = QStringLiteral("DailyJournal");
    c.title = QStringLiteral("Journal Report");
    c.heading = QStringLiteral("JOURNAL REPORT");
    c.size = {980, 560};
    // Both dates are needed: the load passes them straight to loadJournal, and the print puts both
    // in its heading.
    c.period.optional = false;
    c.period.caption = QStringLiteral("For Period From");
    c.viewButton.toolTip = QStringLiteral("View Balances");
    c.printButtons = {{QStringLiteral("Print"), QStringLiteral("PrintBttn"), QStringLiteral("Print Balances")}};
    c.excelButton.reset();

    c.gridName = QStringLiteral("GJGrid");
    c.columns = {
        {QStringLiteral("TranRefShort"), QStringLiteral("   Tran. No."), 0, {}, kLeft, {}, 10, {}, {}},
        {QStringLiteral("TranDate"), QStringLiteral("      Date"), 0, dateCell, kLeft, {}, 10, {}, {}},
        {QStringLiteral("AccCode"), QStringLiteral("Account Code"), 0, {}, kLeft, {}, 10, {}, {}},
        freeText({QStringLiteral("AccName"), QStringLiteral("Account Name"), 0, {}, kLeft, {}, 10, {}, {}}),
        freeText({QStringLiteral("Desc"), QStringLiteral("Description"), 0, {}, kLeft, {}, 10, {}, {}}),
        {QStringLiteral("Debit"), QStringLiteral("          Debit"), 0, moneyCell, kRight, {}, 10, {}, {}},
        {QStringLiteral("Credit"), QStringLiteral("          Credit"), 0, moneyCell, kRight, {}, 10, {}, {}},
        {QStringLiteral("Posted"), QStringLiteral("    Posted"), 0, postedCell, kLeft, {}, 10, {}, {}},
        {QStringLiteral("Cancel"), QStringLiteral("   Cancel"), 0, cancelCell, kLeft, {}, 10, {}, {}},
    };
    c.stretchLastColumn = true;
    c.totalsCaption = QStringLiteral("Totals ") + s.CurrencySymbol;
    c.totals = {
        {QStringLiteral("TotalDr"), {}, kMoneyCellForm, {}},
        {QStringLiteral("TotalCr"), {}, kMoneyCellForm, {}},
    };
    c.notes = {{QStringLiteral("TranType"), kLeft, true, QStringLiteral("TranRefLong")}};
    c.load = loadJournalReport;
    c.print = [](ReportWindow& w, int) -> std::optional<ReportPrint> {
        // The cast gives null when there are no rows as well as when they are of another type, and
        // in both cases the callback returns no print.
        const auto* lines = dynamic_cast<const JournalLines*>(w.compactRows().get());
        if (!lines) return std::nullopt;
        const session::LoginState& s = session::loginState();
        ReportPrint p;
        p.layout = GJ({s.BizName, s.CurrencySymbol, s.UName, w.periodDate(0)->date(), w.periodDate(1)->date()});
        // toRows builds a separate full set of rows for the print, so the window's compact lines
        // stay as they are.
        p.data = std::make_shared<platform::ReportData>(lines->toRows());
        return p;
    };
    // Any document open still pending from elsewhere is over.
    c.opened = [](ReportWindow&) { session::loginState().LOpen = 0; };
    return c;
}

// compactRowsSlot() belongs to the base class, which is fully built before GJQry is initialised.
DailyJournal::DailyJournal(QWidget* parent) : ReportWindow(dailyJournalConfig(), parent), GJQry(compactRowsSlot()) {
    // Index 0 is the first day and 1 the last, the same order the print callback uses.
    LedgerDt[0] = periodDate(0);
    LedgerDt[1] = periodDate(1);
    ViewBttn = viewButton();
    PrintBttn = printButton();
    GJGrid = grid();
    LedgerTotals = control<QGroupBox>(QStringLiteral("LedgerTotals"));
    TtlLbl = control<QLabel>(QStringLiteral("TtlLbl"));
    TotalDr = totalBox(QStringLiteral("TotalDr"));
    TotalCr = totalBox(QStringLiteral("TotalCr"));
    TranType = note(QStringLiteral("TranType"));
}

}  // namespace reports
