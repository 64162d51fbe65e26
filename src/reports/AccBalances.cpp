#include "reports/AccBalances.h"
#include "platform/WindowLayout.h"

#include "session/AppHooks.h"
#include "session/LoginState.h"
#include "db/DbError.h"
#include "db/Format.h"
#include "documents/common/AccountPickList.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
#include "reports/AccountSelector.h"
#include "reports/ClosingStock.h"
#include "reports/LedgerWindows.h"
#include "reports/SheetExport.h"
#include "reports/TrialBalancePrints.h"

#include <QComboBox>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace reports {

namespace {

const QString kTotalMoney = QStringLiteral("0.00; (0.00)");

QVector<GridColumn> sixColumns() {
    const Qt::Alignment r = Qt::AlignRight | Qt::AlignVCenter;
    return {{QStringLiteral("  Account Code"), QStringLiteral("AccCode"), {}},
            {QStringLiteral("Account Name"), QStringLiteral("AccName"), {}},
            {QStringLiteral("   Opening Balance"), QStringLiteral("OBalance"), moneyCell, r},
            {QStringLiteral(" Status"), QStringLiteral("OStatus"), {}},
            {QStringLiteral("           Debit"), QStringLiteral("Debits"), moneyCell, r},
            {QStringLiteral("          Credit"), QStringLiteral("Credits"), moneyCell, r},
            {QStringLiteral("   Closing Balance"), QStringLiteral("CBalance"), moneyCell, r},
            {QStringLiteral(" Status"), QStringLiteral("CStatus"), {}}};
}

QVector<GridColumn> twoColumns() {
    const Qt::Alignment r = Qt::AlignRight | Qt::AlignVCenter;
    return {{QStringLiteral("  Account Code"), QStringLiteral("AccCode"), {}},
            {QStringLiteral("Account Name"), QStringLiteral("AccName"), {}},
            {QStringLiteral("               Debit"), QStringLiteral("Debits"), moneyCell, r},
            {QStringLiteral("              Credit"), QStringLiteral("Credits"), moneyCell, r}};
}

QLineEdit* totalBox(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    return e;
}

QTimer* oneSecond(QObject* parent, const char* name) {
    auto* t = new QTimer(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setInterval(1000);
    t->setSingleShot(true);
    return t;
}

}  // namespace

AccBalances::AccBalances(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AccBalances"));
    setWindowTitle(QStringLiteral("Trial Balance"));
    const session::LoginState& s = session::loginState();

    auto* heading = reportHeading(QStringLiteral("TRIAL BALANCE"), this);

    const QString options[3] = {QStringLiteral("AllOpt"), QStringLiteral("SelectOpt"), QStringLiteral("RangeOpt")};
    selector = new AccountSelector(this, options, QStringLiteral("Acc"));

    auto* layoutBox = new QGroupBox(this);
    TrialOpt[0] = new QRadioButton(QStringLiteral("6 Column"), layoutBox);
    TrialOpt[1] = new QRadioButton(QStringLiteral("2 Column"), layoutBox);
    for (int i = 0; i < 2; ++i) TrialOpt[i]->setObjectName(QStringLiteral("TrialOpt_%1").arg(i));
    TrialOpt[1]->setChecked(true);
    for (int i = 0; i < 2; ++i) BalDt[i] = reportDatePicker(QStringLiteral("BalDt_%1").arg(i), this);
    const Period p = DefaultPeriod(PeriodForm::YearToDate, s.FYStart, s.FYEnd);
    BalDt[0]->setDate(p.from);
    BalDt[1]->setDate(p.to);

    ViewBttn = reportButton(QStringLiteral("Display"), QStringLiteral("ViewBttn"), this);
    PrintBttn = reportButton(QStringLiteral("Print"), QStringLiteral("PrintBttn"), this);
    ExcelBttn = reportButton(QStringLiteral("Excel"), QStringLiteral("ExcelBttn"), this);

    DetailGrid = new QTableView(this);
    DetailGrid->setObjectName(QStringLiteral("DetailGrid"));
    DetailGrid2 = new QTableView(this);
    DetailGrid2->setObjectName(QStringLiteral("DetailGrid2"));
    sixModel_ = new ReportGridModel(sixColumns(), this);
    twoModel_ = new ReportGridModel(twoColumns(), this);
    BalCode = new QLineEdit(this);
    BalCode->setObjectName(QStringLiteral("BalCode"));
    BalCode2 = new QLineEdit(this);
    BalCode2->setObjectName(QStringLiteral("BalCode2"));
    for (QLineEdit* e : {BalCode, BalCode2}) e->hide();
    for (auto [grid, model, code, six] : {std::tuple{DetailGrid, sixModel_, BalCode, true},
                                          std::tuple{DetailGrid2, twoModel_, BalCode2, false}}) {
        grid->setModel(model);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        grid->horizontalHeader()->setStretchLastSection(true);
        connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this, grid, code](const QModelIndex& now) { followRow(grid, code, now.isValid() ? now.row() : -1); });
        connect(grid, &QAbstractItemView::doubleClicked, this, [this, grid, code, six](const QModelIndex& at) {
            if (at.isValid()) followRow(grid, code, at.row());
            drillDown(six);
        });
    }
    DetailGrid->setColumnWidth(1, 300);
    DetailGrid2->setColumnWidth(1, 400);

    LedgerTotals = new QGroupBox(this);
    LedgerTotals->setObjectName(QStringLiteral("LedgerTotals"));
    TtlLbl = new QLabel(QStringLiteral("Totals ") + s.CurrencySymbol, LedgerTotals);
    TtlLbl->setObjectName(QStringLiteral("TtlLbl"));
    OpenBalance = totalBox(LedgerTotals, "OpenBalance");
    TotalDr = totalBox(LedgerTotals, "TotalDr");
    TotalCr = totalBox(LedgerTotals, "TotalCr");
    CloseBalance = totalBox(LedgerTotals, "CloseBalance");
    LedgerTotals2 = new QGroupBox(this);
    LedgerTotals2->setObjectName(QStringLiteral("LedgerTotals2"));
    TDr = totalBox(LedgerTotals2, "TDr");
    TCr = totalBox(LedgerTotals2, "TCr");

    WaitPic = new QLabel(QStringLiteral("Please wait, while data is being exported to Excel ......"), this);
    WaitPic->setObjectName(QStringLiteral("WaitPic"));
    WaitPic->setAutoFillBackground(true);
    WaitPic->hide();

    Timer1 = oneSecond(this, "Timer1");
    Timer2 = oneSecond(this, "Timer2");
    Timer3 = oneSecond(this, "Timer3");
    connect(Timer1, &QTimer::timeout, this, &AccBalances::computeNow);
    connect(Timer2, &QTimer::timeout, this, &AccBalances::printStep);
    connect(Timer3, &QTimer::timeout, this, &AccBalances::printStep);

    // Layout.
    AccountSelector* b = selector;
    auto* choice = new QGridLayout;
    choice->addWidget(b->AllOpt, 0, 0);
    choice->addWidget(b->SelectOpt, 1, 0);
    choice->addWidget(b->MainList, 1, 1);
    choice->addWidget(b->SubTypeOpt, 1, 2);
    choice->addWidget(b->SubList, 1, 3);
    choice->addWidget(b->RangeOpt, 2, 0);
    auto* rangeRow = new QHBoxLayout;
    rangeRow->addWidget(new QLabel(QStringLiteral("From"), this));
    rangeRow->addWidget(b->CodeFrom);
    rangeRow->addWidget(b->AccFrom, 1);
    rangeRow->addWidget(new QLabel(QStringLiteral("To"), this));
    rangeRow->addWidget(b->CodeTo);
    rangeRow->addWidget(b->AccTo, 1);
    choice->addLayout(rangeRow, 2, 1, 1, 3);
    auto* lay = new QHBoxLayout(layoutBox);
    lay->addWidget(TrialOpt[0]);
    lay->addWidget(TrialOpt[1]);
    auto* period = new QHBoxLayout;
    period->addWidget(layoutBox);
    period->addWidget(new QLabel(QStringLiteral("For Period From"), this));
    period->addWidget(BalDt[0]);
    period->addWidget(new QLabel(QStringLiteral("To"), this));
    period->addWidget(BalDt[1]);
    period->addStretch();
    for (QPushButton* btn : {ViewBttn, PrintBttn, ExcelBttn}) period->addWidget(btn);
    auto* t1 = new QHBoxLayout(LedgerTotals);
    t1->addStretch();
    t1->addWidget(TtlLbl);
    for (QLineEdit* e : {OpenBalance, TotalDr, TotalCr, CloseBalance}) t1->addWidget(e);
    auto* t2 = new QHBoxLayout(LedgerTotals2);
    t2->addStretch();
    t2->addWidget(new QLabel(QStringLiteral("Totals"), LedgerTotals2));
    t2->addWidget(TDr);
    t2->addWidget(TCr);
    auto* main = new QVBoxLayout(this);
    main->addWidget(heading, 0, Qt::AlignHCenter);
    main->addLayout(choice);
    main->addLayout(period);
    main->addWidget(DetailGrid, 1);
    main->addWidget(DetailGrid2, 1);
    main->addWidget(LedgerTotals);
    main->addWidget(LedgerTotals2);
    resize(1000, 620);
    move(0, 0);

    connect(TrialOpt[0], &QRadioButton::toggled, this, [this](bool on) { setLayout(on); });
    setLayout(false);
    platform::layOutWhenShown(this);
    connect(ViewBttn, &QPushButton::clicked, this, &AccBalances::display);
    connect(PrintBttn, &QPushButton::clicked, this, &AccBalances::print);
    connect(ExcelBttn, &QPushButton::clicked, this, &AccBalances::excel);

    // The closing stock is priced with costs recomputed shortly after this.
    session::startCostTimer();
}

AccBalances::~AccBalances() {
    sixModel_->detach();
    twoModel_->detach();
}

void AccBalances::setLayout(bool six) {
    DetailGrid->setVisible(six);
    LedgerTotals->setVisible(six);
    DetailGrid2->setVisible(!six);
    LedgerTotals2->setVisible(!six);
}

void AccBalances::followRow(QTableView* grid, QLineEdit* code, int row) {
    const auto* model = static_cast<ReportGridModel*>(grid->model());
    const platform::ReportRows* rows = model->rows();
    code->setText(rows && row >= 0 && row < rows->rowCount()
                      ? rows->value(row, QStringLiteral("AccCode")).toString()
                      : QString());
}

bool AccBalances::validate(const QString& verb) {
    AccountSelector* b = selector;
    const auto refuse = [this](const QString& text, const QString& title, QWidget* focus) {
        platform::inform(this, text, title);
        focus->setFocus();
        return false;
    };
    switch (b->scope()) {
        case AccountScope::SubType:
            if (!b->subTypeChosen())
                return refuse(QStringLiteral("Select sub account type to %1 balances.").arg(verb),
                              QStringLiteral("Select Sub Account Type"), b->SubList);
            break;
        case AccountScope::MainType:
            if (!b->mainTypeChosen())
                return refuse(QStringLiteral("Select main account type to %1 balances.").arg(verb),
                              QStringLiteral("Select Main Account Type"), b->MainList);
            break;
        case AccountScope::Range:
            if (b->AccFrom->text().isEmpty())
                return refuse(QStringLiteral("Select account code to start from."),
                              QStringLiteral("Select Account Code"), b->CodeFrom);
            if (b->AccTo->text().isEmpty())
                return refuse(QStringLiteral("Select account code to end at."),
                              QStringLiteral("Select Account Code"), b->CodeTo);
            break;
        case AccountScope::All:
            break;
    }
    return true;
}

void AccBalances::start(bool printRun) {
    printRun_ = printRun;
    for (QPushButton* btn : {ViewBttn, PrintBttn, ExcelBttn}) btn->setEnabled(false);
    const session::LoginState& s = session::loginState();
    try {
        RefreshClosingStock(s.Veskconn, s.FYID, s.CompanyID, BalDt[1]->date());
    } catch (const db::DbError& e) {
        platform::inform(this, e.message(), QStringLiteral("Trial Balance"));
        for (QPushButton* btn : {ViewBttn, PrintBttn, ExcelBttn}) btn->setEnabled(true);
        exportPending_ = false;
        return;
    }
    Timer1->start();
    if (printRun) (selector->scope() == AccountScope::Range ? Timer3 : Timer2)->start();
}

void AccBalances::display() {
    if (!validate(QStringLiteral("view"))) return;
    start(false);
}

void AccBalances::excel() {
    if (!validate(QStringLiteral("view"))) return;
    exportPending_ = true;
    start(false);
}

void AccBalances::print() {
    if (!validate(QStringLiteral("print"))) return;
    start(true);
}

void AccBalances::computeNow() {
    Timer1->stop();
    const session::LoginState& s = session::loginState();
    sixModel_->detach();
    twoModel_->detach();
    BalCode->clear();
    BalCode2->clear();
    try {
        TrialBalanceResult r = computeTrialBalance(s.Veskconn, s.FYID, s.CompanyID, selector->selection(),
                                                   BalDt[0]->date(), BalDt[1]->date());
        OpenBalance->setText(balanceTotalText(r.openingTotal));
        TotalDr->setText(db::formatNumber(r.totalDebits, kTotalMoney));
        TotalCr->setText(db::formatNumber(r.totalCredits, kTotalMoney));
        CloseBalance->setText(balanceTotalText(r.closingTotal));
        TDr->setText(db::formatNumber(r.twoDebits, kTotalMoney));
        TCr->setText(db::formatNumber(r.twoCredits, kTotalMoney));
        sixResult = std::make_shared<platform::ReportRows>(std::move(r.six));
        twoResult = std::make_shared<platform::ReportRows>(std::move(r.two));
        sixModel_->attach(sixResult);
        twoModel_->attach(twoResult);
        if (!sixResult->isEmpty()) DetailGrid->setCurrentIndex(sixModel_->index(0, 0));
        if (!twoResult->isEmpty()) DetailGrid2->setCurrentIndex(twoModel_->index(0, 0));
    } catch (const db::DbError& e) {
        exportPending_ = false;
        platform::inform(this, e.message(), QStringLiteral("Trial Balance"));
    }
    for (QPushButton* btn : {ViewBttn, PrintBttn, ExcelBttn}) btn->setEnabled(true);
    if (exportPending_) ExportTrialBalance();
}

QString AccBalances::ExportTrialBalance() {
    Timer1->stop();
    exportPending_ = false;
    lastExport_.clear();
    const bool six = TrialOpt[0]->isChecked();
    const auto rows = six ? sixResult : twoResult;
    if (!rows) return {};
    const QString form = QStringLiteral("mmmm dd, yyyy");
    SheetLayout sheet;
    sheet.fileName = QStringLiteral("Trial Balance");
    sheet.title = QStringLiteral("Trial Balance");
    sheet.numberFormat = kTotalMoney;
    if (six) {
        sheet.periodLine = QStringLiteral("From ") + db::formatDate(BalDt[0]->date(), form) +
                           QStringLiteral(" To ") + db::formatDate(BalDt[1]->date(), form);
        sheet.columns = {{10, QStringLiteral("Acc Code"), QStringLiteral("AccCode"), {}, {}},
                         {40, QStringLiteral("Account Name"), QStringLiteral("AccName"), {}, {}},
                         {12, QStringLiteral("Opening Balance"), QStringLiteral("OBalance"), OpenBalance->text(), {}},
                         {8, QStringLiteral("Status"), QStringLiteral("OStatus"), {}, {}},
                         {12, QStringLiteral("Debit"), QStringLiteral("Debits"), TotalDr->text(), {}},
                         {12, QStringLiteral("Credit"), QStringLiteral("Credits"), TotalCr->text(), {}},
                         {12, QStringLiteral("Closing Balance"), QStringLiteral("CBalance"), CloseBalance->text(), {}},
                         {8, QStringLiteral("Status"), QStringLiteral("CStatus"), {}, {}}};
    } else {
        sheet.periodLine = QStringLiteral("As On ") + db::formatDate(BalDt[1]->date(), form);
        sheet.columns = {{10, QStringLiteral("Acc Code"), QStringLiteral("AccCode"), {}, {}},
                         {40, QStringLiteral("Account Name"), QStringLiteral("AccName"), {}, {}},
                         {12, QStringLiteral("Debit"), QStringLiteral("Debits"), TDr->text(), {}},
                         {12, QStringLiteral("Credit"), QStringLiteral("Credits"), TCr->text(), {}}};
    }
    lastExport_ = ExcelExport(sheet, *rows, WaitPic);
    if (lastExport_.isEmpty())
        platform::inform(this, QStringLiteral("The trial balance could not be written to a spreadsheet file."),
                         QStringLiteral("Excel"));
    return lastExport_;
}

void AccBalances::printStep() {
    Timer2->stop();
    Timer3->stop();
    // The totals the six-column layouts copy belong to this run.
    if (Timer1->isActive()) computeNow();
    const session::LoginState& s = session::loginState();
    const AccountSelection sel = selector->selection();
    const bool six = TrialOpt[0]->isChecked();
    PrintBalances.reset();
    try {
        PrintBalances = std::make_shared<platform::ReportData>(trialBalancePrintData(
            s.Veskconn, s.FYID, s.CompanyID, sel, BalDt[0]->date(), BalDt[1]->date(), six));
    } catch (const db::DbError& e) {
        platform::inform(this, e.message(), QStringLiteral("Trial Balance"));
        return;
    }
    TrialBalanceCaptions c;
    c.bizName = s.BizName;
    c.currencySymbol = s.CurrencySymbol;
    c.userName = s.UName;
    c.from = BalDt[0]->date();
    c.to = BalDt[1]->date();
    c.allAccounts = sel.scope == AccountScope::All;
    c.openingTotal = OpenBalance->text();
    c.closingTotal = CloseBalance->text();
    const bool range = sel.scope == AccountScope::Range;
    const platform::ReportLayout layout = range ? (six ? AccBalRptRange(c) : AccBalRptRange2(c))
                                                : (six ? AccBalRpt(c) : AccBalRpt2(c));
    platform::showPreview(layout, *PrintBalances, this);
    PrintBalances.reset();
}

bool AccBalances::drillDown(bool sixColumns) {
    const QString code = (sixColumns ? BalCode : BalCode2)->text();
    if (code.isEmpty()) return false;
    return DrillDownToLedger(code, this);
}

}  // namespace reports
