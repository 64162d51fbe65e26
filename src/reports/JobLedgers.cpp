/*
 * Sets up the ledger window of one job on top of ReportWindow: a configuration describes the job
 * list, grid, totals and print, and a load function supplies the data. loadJobLedgerReport() hands
 * back the rows and three formatted texts, keyed by the names the totals boxes carry. The print
 * takes its closing balance and job caption from the window, not from a second query. The
 * constructor fetches controls by name after the base has received the configuration, so a name
 * changed in one place must change in the other.
 */
#include "reports/JobLedgers.h"

#include "db/Format.h"
#include "session/LoginState.h"

#include <QComboBox>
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

// Every document type a job's lines can come from; gate passes carry no ledger lines.
const QVector<int> kDrillTypes = {11, 21, 22, 25, 28, 29, 31, 32, 35, 38, 39, 41, 42, 43, 45, 47, 94, 98, 99};

}  // namespace

ReportResult loadJobLedgerReport(const QSqlDatabase& db, const ReportQuery& q) {
    // The subject code is the JobID as text; toLongLong() gives 0 for a text that is no number,
    // and the query then asks for job 0.
    JobLedgerResult r = loadJobLedger(db, q.fyId, q.companyId, q.subjectCode.toLongLong());
    ReportResult out;
    out.texts.insert(QStringLiteral("TotalDr"), db::formatNumber(r.totalDebit, kMoneyCellForm));
    out.texts.insert(QStringLiteral("TotalCr"), db::formatNumber(r.totalCredit, kMoneyCellForm));
    out.texts.insert(QStringLiteral("Balance"), db::formatNumber(r.balance, kMoneyCellForm));
    // The rows are moved, not copied, so r.rows must not be read after this line. The totals are
    // separate members and are already formatted.
    out.rows = std::make_shared<platform::ReportRows>(std::move(r.rows));
    return out;
}

ReportConfig jobLedgerConfig() {
    ReportConfig c;
    c.name = QStringLiteral("JobLedgers");
    c.title = QStringLiteral("Job Ledgers");
    c.heading = QStringLiteral("Job Ledgers");
    c.subject.kind = SubjectKind::List;
    c.subject.caption = QStringLiteral("Job No. & Description");
    c.subject.codeName = QStringLiteral("JobList");
    c.subject.entries = jobLedgerJobs;
    c.subject.textField = QStringLiteral("Job");
    c.subject.valueField = QStringLiteral("JobID");
    // The third text of each entry is a column of jobLedgerJobs(). The names run from JobTxt_0 to
    // JobTxt_3 because the constructor finds the boxes by that number.
    c.subject.details = {
        {QStringLiteral("JobTxt_0"), QStringLiteral("Customer Name"), QStringLiteral("CustomerName")},
        {QStringLiteral("JobTxt_1"), QStringLiteral("Job Incharge"), QStringLiteral("EmpName")},
        {QStringLiteral("JobTxt_2"), QStringLiteral("Estimated Cost of Job"), QStringLiteral("EstimatedCost")},
        {QStringLiteral("JobTxt_3"), QStringLiteral("Value of Job"), QStringLiteral("ValueofWork")},
    };
    const FilterMessage noJob{QStringLiteral("Select Job"), QStringLiteral("Select a valid job to view ledger.")};
    c.subject.missing[0] = noJob;
    c.subject.missing[1] = noJob;
    // loadJobLedger() takes a year, a company and a job but no dates, so a period entered here
    // would change nothing.
    c.period.shown = false;
    c.buttonsBesideSubject = true;
    c.viewButton.toolTip = QStringLiteral("View Ledger");
    c.printButtons = {{QStringLiteral("Print"), QStringLiteral("PrintBttn"), QStringLiteral("Print Ledger")}};
    c.excelButton.reset();

    c.gridName = QStringLiteral("LedgerGrid");
    c.columns = {
        {QStringLiteral("TranDate"), QStringLiteral("     Date"), 900, dateCell, kCentre, {}, 10, {}, {}},
        {QStringLiteral("TranRefShort"), QStringLiteral("  Tran. No."), 1200, {}, kCentre, {}, 10, {}, {}},
        {QStringLiteral("AccCode"), QStringLiteral("Account Code"), 1200, {}, kCentre, {}, 10, {}, {}},
        freeText({QStringLiteral("AccName"), QStringLiteral(" Account Name"), 2800, {}, kLeft, {}, 10, {}, {}}),
        freeText({QStringLiteral("Desc"), QStringLiteral(" Description"), 3600, {}, kLeft, {}, 10, {}, {}}),
        {QStringLiteral("Debit"), QStringLiteral("        Debit"), 1400, moneyCell, kRight, {}, 10, {}, {}},
        {QStringLiteral("Credit"), QStringLiteral("        Credit"), 1400, moneyCell, kRight, {}, 10, {}, {}},
        {QStringLiteral("Balance"), QStringLiteral("  Profit / (Loss)"), 1600, moneyCell, kRight, {}, 10, {}, {}},
    };
    c.drill.types = kDrillTypes;
    c.totalsCaption = QStringLiteral("Totals");
    c.totalsCaptionName.clear();
    // These names are the keys loadJobLedgerReport() puts in its texts. Balance is credits less
    // debits: credits of 500 and debits of 300 leave a profit of 200.
    c.totals = {
        {QStringLiteral("TotalDr"), {}, kMoneyCellForm, {}},
        {QStringLiteral("TotalCr"), {}, kMoneyCellForm, {}},
        {QStringLiteral("Balance"), {}, kMoneyCellForm, {}},
    };
    c.notes = {{QStringLiteral("TranType"), kLeft, true, QStringLiteral("TranRefLong")}};
    c.load = loadJobLedgerReport;
    // Runs at print time, so the captions follow the login state and the window as they are then.
    // The number passed in goes unused, as there is one print button.
    c.print = [](ReportWindow& w, int) -> std::optional<ReportPrint> {
        const session::LoginState& s = session::loginState();
        JobLedgerCaptions k{s.BizName, w.subjectList()->currentText(), s.CurrencySymbol, w.text(QStringLiteral("Balance"))};
        return ReportPrint{JobLedger(k), nullptr};
    };
    return c;
}

// The base is built before the members, so rowsSlot() can be bound here. JobLedgerQry is a
// reference to that slot, not a copy, and so shows whatever the slot holds after a later load.
JobLedgers::JobLedgers(QWidget* parent) : ReportWindow(jobLedgerConfig(), parent), JobLedgerQry(rowsSlot()) {
    JobList = subjectList();
    for (int i = 0; i < 4; ++i) JobTxt[i] = control<QLineEdit>(QStringLiteral("JobTxt_%1").arg(i));
    ViewBttn = viewButton();
    PrintBttn = printButton();
    LedgerGrid = grid();
    LedgerTotals = control<QGroupBox>(QStringLiteral("LedgerTotals"));
    TotalDr = totalBox(QStringLiteral("TotalDr"));
    TotalCr = totalBox(QStringLiteral("TotalCr"));
    Balance = totalBox(QStringLiteral("Balance"));
    TranType = note(QStringLiteral("TranType"));
}

}  // namespace reports
