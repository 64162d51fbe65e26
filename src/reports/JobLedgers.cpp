#include "reports/JobLedgers.h"

#include "db/DbError.h"
#include "db/Format.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
#include "session/LoginState.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace reports {

namespace {

const QString kCaption = QStringLiteral("Job Ledgers");

QVector<GridColumn> ledgerColumns() {
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignVCenter;
    return {
        {QStringLiteral("     Date"), QStringLiteral("TranDate"), dateCell, centre},
        {QStringLiteral("  Tran. No."), QStringLiteral("TranRefShort"), {}, centre},
        {QStringLiteral("Account Code"), QStringLiteral("AccCode"), {}, centre},
        {QStringLiteral(" Account Name"), QStringLiteral("AccName"), {}, left},
        {QStringLiteral(" Description"), QStringLiteral("Desc"), {}, left},
        {QStringLiteral("        Debit"), QStringLiteral("Debit"), moneyCell, right},
        {QStringLiteral("        Credit"), QStringLiteral("Credit"), moneyCell, right},
        {QStringLiteral("  Profit / (Loss)"), QStringLiteral("Balance"), moneyCell, right},
    };
}

constexpr int kWidths[] = {900, 1200, 1200, 2800, 3600, 1400, 1400, 1600};

// Every document type a job's lines can come from; gate passes carry no ledger lines.
const QVector<int> kDrillTypes = {11, 21, 22, 25, 28, 29, 31, 32, 35, 38, 39, 41, 42, 43, 45, 47, 94, 98, 99};

}  // namespace

JobLedgers::JobLedgers(QWidget* parent) : ReportForm(parent) {
    setObjectName(QStringLiteral("JobLedgers"));
    setWindowTitle(kCaption);
    const session::LoginState& s = session::loginState();

    auto* heading = reportHeading(QStringLiteral("Job Ledgers"), this);

    JobList = new QComboBox(this);
    JobList->setObjectName(QStringLiteral("JobList"));
    JobList->setEditable(true);
    JobList->setInsertPolicy(QComboBox::NoInsert);
    JobList->setMinimumWidth(320);
    for (int i = 0; i < 4; ++i) {
        JobTxt[i] = new QLineEdit(this);
        JobTxt[i]->setObjectName(QStringLiteral("JobTxt_%1").arg(i));
        JobTxt[i]->setReadOnly(true);
    }
    ViewBttn = reportButton(QStringLiteral("Display"), QStringLiteral("ViewBttn"), this);
    ViewBttn->setToolTip(QStringLiteral("View Ledger"));
    PrintBttn = reportButton(QStringLiteral("Print"), QStringLiteral("PrintBttn"), this);
    PrintBttn->setToolTip(QStringLiteral("Print Ledger"));

    LedgerGrid = new QTableView(this);
    LedgerGrid->setObjectName(QStringLiteral("LedgerGrid"));
    model_ = new ReportGridModel(ledgerColumns(), this);
    documents::DrillDownCaller caller;
    caller.types = kDrillTypes;
    bindGrid(LedgerGrid, model_, caller);
    for (int c = 0; c < 8; ++c) LedgerGrid->setColumnWidth(c, kWidths[c] / 15);

    LedgerTotals = new QGroupBox(this);
    LedgerTotals->setObjectName(QStringLiteral("LedgerTotals"));
    auto* ttl = new QLabel(QStringLiteral("Totals"), LedgerTotals);
    TotalDr = new QLineEdit(LedgerTotals);
    TotalDr->setObjectName(QStringLiteral("TotalDr"));
    TotalCr = new QLineEdit(LedgerTotals);
    TotalCr->setObjectName(QStringLiteral("TotalCr"));
    Balance = new QLineEdit(LedgerTotals);
    Balance->setObjectName(QStringLiteral("Balance"));
    for (QLineEdit* e : {TotalDr, TotalCr, Balance}) {
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
    }
    TranType = new QLabel(LedgerTotals);
    TranType->setObjectName(QStringLiteral("TranType"));

    auto* top = new QGridLayout;
    top->addWidget(new QLabel(QStringLiteral("Job No. & Description"), this), 0, 0);
    top->addWidget(JobList, 0, 1);
    top->addWidget(ViewBttn, 0, 2);
    top->addWidget(PrintBttn, 0, 3);
    const char* labels[] = {"Customer Name", "Job Incharge", "Estimated Cost of Job", "Value of Job"};
    for (int i = 0; i < 4; ++i) {
        top->addWidget(new QLabel(QString::fromUtf8(labels[i]), this), 1 + i / 2, (i % 2) * 2);
        top->addWidget(JobTxt[i], 1 + i / 2, (i % 2) * 2 + 1);
    }
    auto* totals = new QHBoxLayout(LedgerTotals);
    totals->addWidget(TranType, 1);
    totals->addWidget(ttl);
    for (QLineEdit* e : {TotalDr, TotalCr, Balance}) totals->addWidget(e);
    auto* main = new QVBoxLayout(this);
    main->addWidget(heading, 0, Qt::AlignHCenter);
    main->addLayout(top);
    main->addWidget(LedgerGrid, 1);
    main->addWidget(LedgerTotals);
    resize(1000, 600);

    try {
        jobs_ = jobLedgerJobs(s.Veskconn);
    } catch (const db::DbError& e) {
        platform::inform(this, e.message(), kCaption);
    }
    {
        const QSignalBlocker quiet(JobList);
        const int col = jobs_.columnIndex(QStringLiteral("Job"));
        const int id = jobs_.columnIndex(QStringLiteral("JobID"));
        for (int r = 0; r < jobs_.rowCount(); ++r) JobList->addItem(jobs_.value(r, col).toString(), jobs_.value(r, id));
        JobList->setCurrentIndex(-1);
        JobList->setEditText(QString());
    }
    // A job picked in the list or typed whole into the box is the choice.
    connect(JobList, &QComboBox::currentTextChanged, this, [this] { showJobDetails(); });
    connect(ViewBttn, &QPushButton::clicked, this, &JobLedgers::display);
    connect(PrintBttn, &QPushButton::clicked, this, &JobLedgers::print);
}

JobLedgers::~JobLedgers() {
    model_->detach();
    JobLedgerQry.reset();
}

qint64 JobLedgers::chosenJob() const {
    const QString t = JobList->currentText();
    if (t.isEmpty()) return 0;
    const int i = JobList->findText(t, Qt::MatchFixedString);
    return i < 0 ? 0 : JobList->itemData(i).toLongLong();
}

void JobLedgers::showJobDetails() {
    const QString t = JobList->currentText();
    const int i = t.isEmpty() ? -1 : JobList->findText(t, Qt::MatchFixedString);
    const char* columns[] = {"CustomerName", "EmpName", "EstimatedCost", "ValueofWork"};
    for (int c = 0; c < 4; ++c)
        JobTxt[c]->setText(i < 0 ? QString() : jobs_.value(i, QString::fromUtf8(columns[c])).toString());
}

bool JobLedgers::validJob() {
    if (chosenJob() != 0) return true;
    platform::inform(this, QStringLiteral("Select a valid job to view ledger."), QStringLiteral("Select Job"));
    JobList->setFocus();
    return false;
}

void JobLedgers::LoadJobLedger() {
    detachResult();
    JobLedgerQry.reset();
    const QString zero = db::formatNumber({}, kMoneyCellForm);
    for (QLineEdit* e : {TotalDr, TotalCr, Balance}) e->setText(zero);
    const session::LoginState& s = session::loginState();
    try {
        JobLedgerResult r = loadJobLedger(s.Veskconn, s.FYID, s.CompanyID, chosenJob());
        TotalDr->setText(db::formatNumber(r.totalDebit, kMoneyCellForm));
        TotalCr->setText(db::formatNumber(r.totalCredit, kMoneyCellForm));
        Balance->setText(db::formatNumber(r.balance, kMoneyCellForm));
        JobLedgerQry = std::make_shared<platform::ReportRows>(std::move(r.rows));
    } catch (const db::DbError& e) {
        platform::inform(this, e.message(), kCaption);
        return;
    }
    attachResult(JobLedgerQry);
}

void JobLedgers::display() {
    if (!validJob()) return;
    LoadJobLedger();
}

void JobLedgers::print() {
    if (!validJob()) return;
    LoadJobLedger();
    if (!JobLedgerQry) return;
    const session::LoginState& s = session::loginState();
    JobLedgerCaptions c{s.BizName, JobList->currentText(), s.CurrencySymbol, Balance->text()};
    platform::showPreview(JobLedger(c), platform::ReportData(*JobLedgerQry), this);
}

void JobLedgers::currentLineChanged(int row) {
    const platform::ReportRows* rows = model_->rows();
    TranType->setText(rows && row >= 0 ? rows->value(row, QStringLiteral("TranRefLong")).toString() : QString());
}

}  // namespace reports
