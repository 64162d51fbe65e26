#include "reports/DailyJournal.h"

#include "session/LoginState.h"
#include "db/DbError.h"
#include "db/Format.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace reports {

namespace {

QVector<GridColumn> journalColumns() {
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    return {
        {QStringLiteral("   Tran. No."), QStringLiteral("TranRefShort"), {}, left},
        {QStringLiteral("      Date"), QStringLiteral("TranDate"),
         dateCell, left},
        {QStringLiteral("Account Code"), QStringLiteral("AccCode"), {}, left},
        {QStringLiteral("Account Name"), QStringLiteral("AccName"), {}, left},
        {QStringLiteral("Description"), QStringLiteral("Desc"), {}, left},
        {QStringLiteral("          Debit"), QStringLiteral("Debit"), moneyCell, right},
        {QStringLiteral("          Credit"), QStringLiteral("Credit"), moneyCell, right},
        {QStringLiteral("    Posted"), QStringLiteral("Posted"),
         [](const QVariant& v) { return v.toInt() != 0 ? QStringLiteral("Posted") : QString(); }, left},
        {QStringLiteral("   Cancel"), QStringLiteral("Cancel"),
         [](const QVariant& v) { return v.toInt() != 0 ? QStringLiteral("Cancelled") : QString(); },
         left},
    };
}

}  // namespace

DailyJournal::DailyJournal(QWidget* parent) : ReportForm(parent) {
    setObjectName(QStringLiteral("DailyJournal"));
    setWindowTitle(QStringLiteral("Journal Report"));
    const session::LoginState& s = session::loginState();

    auto* heading = reportHeading(QStringLiteral("JOURNAL REPORT"), this);

    for (int i = 0; i < 2; ++i) LedgerDt[i] = reportDatePicker(QStringLiteral("LedgerDt_%1").arg(i), this);
    const Period p = DefaultPeriod(PeriodForm::Period, s.FYStart, s.FYEnd);
    LedgerDt[0]->setDate(p.from);
    LedgerDt[1]->setDate(p.to);

    ViewBttn = reportButton(QStringLiteral("Display"), QStringLiteral("ViewBttn"), this);
    ViewBttn->setToolTip(QStringLiteral("View Balances"));
    PrintBttn = reportButton(QStringLiteral("Print"), QStringLiteral("PrintBttn"), this);
    PrintBttn->setToolTip(QStringLiteral("Print Balances"));

    GJGrid = new QTableView(this);
    GJGrid->setObjectName(QStringLiteral("GJGrid"));
    model_ = new ReportGridModel(journalColumns(), this);
    bindGrid(GJGrid, model_);
    GJGrid->horizontalHeader()->setStretchLastSection(true);

    LedgerTotals = new QGroupBox(this);
    LedgerTotals->setObjectName(QStringLiteral("LedgerTotals"));
    TtlLbl = new QLabel(QStringLiteral("Totals ") + s.CurrencySymbol, LedgerTotals);
    TtlLbl->setObjectName(QStringLiteral("TtlLbl"));
    TotalDr = new QLineEdit(LedgerTotals);
    TotalDr->setObjectName(QStringLiteral("TotalDr"));
    TotalCr = new QLineEdit(LedgerTotals);
    TotalCr->setObjectName(QStringLiteral("TotalCr"));
    for (QLineEdit* e : {TotalDr, TotalCr}) {
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
    }
    TranType = new QLabel(LedgerTotals);
    TranType->setObjectName(QStringLiteral("TranType"));

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("For Period From"), this));
    top->addWidget(LedgerDt[0]);
    top->addWidget(new QLabel(QStringLiteral("To"), this));
    top->addWidget(LedgerDt[1]);
    top->addStretch();
    top->addWidget(ViewBttn);
    top->addWidget(PrintBttn);
    auto* totals = new QHBoxLayout(LedgerTotals);
    totals->addWidget(TranType, 1);
    totals->addWidget(TtlLbl);
    totals->addWidget(TotalDr);
    totals->addWidget(TotalCr);
    auto* main = new QVBoxLayout(this);
    main->addWidget(heading, 0, Qt::AlignHCenter);
    main->addLayout(top);
    main->addWidget(GJGrid, 1);
    main->addWidget(LedgerTotals);
    resize(980, 560);

    session::loginState().LOpen = 0;
    connect(ViewBttn, &QPushButton::clicked, this, &DailyJournal::LoadJournal);
    connect(PrintBttn, &QPushButton::clicked, this, &DailyJournal::print);
}

DailyJournal::~DailyJournal() {
    model_->detach();
    GJQry.reset();
}

void DailyJournal::LoadJournal() {
    detachResult();
    GJQry.reset();
    TotalDr->setText(db::formatNumber({}, kMoneyCellForm));
    TotalCr->setText(db::formatNumber({}, kMoneyCellForm));
    const session::LoginState& s = session::loginState();
    try {
        JournalResult r = loadJournal(s.Veskconn, s.FYID, s.CompanyID, LedgerDt[0]->date(),
                                      LedgerDt[1]->date());
        GJQry = std::move(r.lines);
        TotalDr->setText(db::formatNumber(r.totalDebit, kMoneyCellForm));
        TotalCr->setText(db::formatNumber(r.totalCredit, kMoneyCellForm));
    } catch (const db::DbError& e) {
        platform::inform(this, e.message(), QStringLiteral("Journal Report"));
        return;
    }
    attachResult(std::shared_ptr<const GridRows>(GJQry));
}

void DailyJournal::print() {
    LoadJournal();
    if (!GJQry) return;
    const session::LoginState& s = session::loginState();
    const platform::ReportLayout layout = GJ(
        {s.BizName, s.CurrencySymbol, s.UName, LedgerDt[0]->date(), LedgerDt[1]->date()});
    platform::showPreview(layout, platform::ReportData(GJQry->toRows()), this);
}

void DailyJournal::currentLineChanged(int row) {
    const GridRows* rows = model_->source();
    TranType->setText(rows && row >= 0 ? rows->value(row, QStringLiteral("TranRefLong")).toString()
                                       : QString());
}

}  // namespace reports
