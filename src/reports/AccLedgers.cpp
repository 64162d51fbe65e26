#include "reports/AccLedgers.h"

#include "session/LoginState.h"
#include "db/DbError.h"
#include "db/Format.h"
#include "documents/common/AccountPickList.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
#include "platform/WindowRegistry.h"
#include "reports/LedgerPrints.h"
#include "reports/SheetExport.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace reports {

namespace {

QVector<GridColumn> ledgerColumns() {
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignVCenter;
    return {
        {QStringLiteral("      Date"), QStringLiteral("TranDate"),
         dateCell, centre},
        {QStringLiteral("    Tran. No."), QStringLiteral("TranRefShort"), {}, centre},
        {QStringLiteral("   Reference No."), QStringLiteral("d1"), {}, centre},
        {QStringLiteral("Description"), QStringLiteral("Desc"), {}, left},
        {QStringLiteral("         Debit"), QStringLiteral("Debit"), moneyCell, right},
        {QStringLiteral("         Credit"), QStringLiteral("Credit"), moneyCell, right},
        {QStringLiteral("       Balance"), QStringLiteral("Balance"), moneyCell, right},
        {QStringLiteral("  Status"), QStringLiteral("Status"), {}, centre},
    };
}

constexpr int kWidths[] = {1005, 1200, 1500, 5595, 1410, 1410, 1410, 795};

}  // namespace

AccLedgers::AccLedgers(QWidget* parent) : ReportForm(parent) {
    setObjectName(QStringLiteral("AccLedgers"));
    setWindowTitle(QStringLiteral("Accounts Ledgers"));
    session::LoginState& s = session::loginState();

    auto* heading = reportHeading(QStringLiteral("ACCOUNT LEDGERS"), this);

    ACodeTxt = new QLineEdit(this);
    ACodeTxt->setObjectName(QStringLiteral("ACodeTxt"));
    ACodeTxt->setMaxLength(8);
    ACodeTxt->setFixedWidth(100);
    Acc = new QLineEdit(this);
    Acc->setObjectName(QStringLiteral("Acc"));
    Acc->setReadOnly(true);

    DateOpt = new QCheckBox(QStringLiteral("Period From"), this);
    DateOpt->setObjectName(QStringLiteral("DateOpt"));
    for (int i = 0; i < 2; ++i) {
        LedgerDt[i] = reportDatePicker(QStringLiteral("LedgerDt_%1").arg(i), this);
        LedgerDt[i]->setEnabled(false);
    }
    const Period p = DefaultPeriod(PeriodForm::Period, s.FYStart, s.FYEnd);
    LedgerDt[0]->setDate(p.from);
    LedgerDt[1]->setDate(p.to);

    ViewBttn = reportButton(QStringLiteral("Display"), QStringLiteral("ViewBttn"), this);
    PrintBttn = reportButton(QStringLiteral("Print"), QStringLiteral("PrintBttn"), this);
    ExcelBttn = reportButton(QStringLiteral("Excel"), QStringLiteral("ExcelBttn"), this);
    MultiBttn = reportButton(QStringLiteral("Multiple Ledgers"), QStringLiteral("MultiBttn"), this);

    WaitPic = new QLabel(QStringLiteral("Please wait, while data is being exported to Excel ......"), this);
    WaitPic->setObjectName(QStringLiteral("WaitPic"));
    WaitPic->setAutoFillBackground(true);
    WaitPic->hide();

    OBLbl1 = new QLabel(this);
    OBLbl1->setObjectName(QStringLiteral("OBLbl1"));
    OBLbl2 = new QLabel(this);
    OBLbl2->setObjectName(QStringLiteral("OBLbl2"));
    OBLbl2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    OBLbl3 = new QLabel(this);
    OBLbl3->setObjectName(QStringLiteral("OBLbl3"));

    LedgerGrid = new QTableView(this);
    LedgerGrid->setObjectName(QStringLiteral("LedgerGrid"));
    model_ = new ReportGridModel(ledgerColumns(), this);
    bindGrid(LedgerGrid, model_);
    for (int c = 0; c < 8; ++c) LedgerGrid->setColumnWidth(c, kWidths[c] / 15);

    LedgerTotals = new QGroupBox(this);
    LedgerTotals->setObjectName(QStringLiteral("LedgerTotals"));
    TtlLbl = new QLabel(QStringLiteral("Totals ") + s.CurrencySymbol, LedgerTotals);
    TtlLbl->setObjectName(QStringLiteral("TtlLbl"));
    TotalDr = new QLineEdit(LedgerTotals);
    TotalDr->setObjectName(QStringLiteral("TotalDr"));
    TotalCr = new QLineEdit(LedgerTotals);
    TotalCr->setObjectName(QStringLiteral("TotalCr"));
    Balance = new QLineEdit(LedgerTotals);
    Balance->setObjectName(QStringLiteral("Balance"));
    Status = new QLineEdit(LedgerTotals);
    Status->setObjectName(QStringLiteral("Status"));
    for (QLineEdit* e : {TotalDr, TotalCr, Balance, Status}) {
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
    }
    TranType = new QLabel(LedgerTotals);
    TranType->setObjectName(QStringLiteral("TranType"));

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Account"), this));
    top->addWidget(ACodeTxt);
    top->addWidget(Acc, 1);
    auto* period = new QHBoxLayout;
    period->addWidget(DateOpt);
    period->addWidget(LedgerDt[0]);
    period->addWidget(new QLabel(QStringLiteral("To"), this));
    period->addWidget(LedgerDt[1]);
    period->addStretch();
    for (QPushButton* b : {ViewBttn, PrintBttn, ExcelBttn, MultiBttn}) period->addWidget(b);
    auto* bf = new QHBoxLayout;
    bf->addStretch();
    bf->addWidget(OBLbl1);
    bf->addWidget(OBLbl2);
    bf->addWidget(OBLbl3);
    auto* totals = new QHBoxLayout(LedgerTotals);
    totals->addWidget(TranType, 1);
    totals->addWidget(TtlLbl);
    for (QLineEdit* e : {TotalDr, TotalCr, Balance, Status}) totals->addWidget(e);
    auto* main = new QVBoxLayout(this);
    main->addWidget(heading, 0, Qt::AlignHCenter);
    main->addLayout(top);
    main->addLayout(period);
    main->addLayout(bf);
    main->addWidget(LedgerGrid, 1);
    main->addWidget(LedgerTotals);
    resize(1000, 600);

    picker = new documents::AccountPickList(this, documents::PickListParams{0, 200});
    documents::PickBox box;
    box.box = ACodeTxt;
    box.fills = {{QStringLiteral("AccName"), [this](const QString& name) { Acc->setText(name); }}};
    box.next = Acc;
    // Rows and totals on screen always belong to the account in the box.
    box.afterChange = [this] {
        if (Acc->text().isEmpty() && LedgerQry) clearLedger();
    };
    picker->attachBox(box);

    connect(DateOpt, &QCheckBox::toggled, this, [this](bool on) {
        LedgerDt[0]->setEnabled(on);
        LedgerDt[1]->setEnabled(on);
    });
    connect(ViewBttn, &QPushButton::clicked, this, &AccLedgers::display);
    connect(PrintBttn, &QPushButton::clicked, this, &AccLedgers::print);
    connect(ExcelBttn, &QPushButton::clicked, this, [this] { exportToExcel(); });
    connect(MultiBttn, &QPushButton::clicked, this, &AccLedgers::multipleLedgers);

    // Sent here by a balance window: that account for the whole year.
    if (s.BOpen == -1) {
        ACodeTxt->setText(s.AccCodeRef);
        DateOpt->setChecked(false);
        LoadLedger();
        s.BOpen = 0;
    }
    s.LOpen = 0;
}

AccLedgers::~AccLedgers() {
    model_->detach();
    LedgerQry.reset();
}

bool AccLedgers::validAccount(const QString& message) {
    if (!Acc->text().isEmpty()) return true;
    platform::inform(this, message, QStringLiteral("Select Account"));
    ACodeTxt->setFocus();
    return false;
}

void AccLedgers::clearLedger() {
    detachResult();
    LedgerQry.reset();
    OBLbl1->clear();
    OBLbl2->clear();
    OBLbl3->clear();
    TotalDr->setText(db::formatNumber({}, kMoneyCellForm));
    TotalCr->setText(db::formatNumber({}, kMoneyCellForm));
    Balance->setText(db::formatNumber({}, kMoneyCellForm));
    Status->clear();
}

void AccLedgers::LoadLedger() {
    clearLedger();
    const session::LoginState& s = session::loginState();
    std::optional<LedgerPeriod> period;
    if (DateOpt->isChecked()) period = LedgerPeriod{LedgerDt[0]->date(), LedgerDt[1]->date()};
    try {
        LedgerResult r = loadAccountLedger(s.Veskconn, s.FYID, s.CompanyID,
                                           ACodeTxt->text().trimmed().toLongLong(), period);
        if (r.broughtForward) {
            OBLbl1->setText(QStringLiteral("Balance Brought Forward  "));
            OBLbl2->setText(db::formatNumber(r.opening.abs(), QStringLiteral("0.00")));
            OBLbl3->setText(balanceSide(r.opening));
        }
        TotalDr->setText(db::formatNumber(r.totalDebit, kMoneyCellForm));
        TotalCr->setText(db::formatNumber(r.totalCredit, kMoneyCellForm));
        Balance->setText(db::formatNumber(r.closing.abs(), kMoneyCellForm));
        Status->setText(r.closingStatus);
        LedgerQry = std::make_shared<platform::ReportRows>(std::move(r.rows));
    } catch (const db::DbError& e) {
        platform::inform(this, e.message(), QStringLiteral("Accounts Ledgers"));
        return;
    }
    attachResult(LedgerQry);
}

void AccLedgers::display() {
    if (!validAccount(QStringLiteral("Select a valid account to view ledger."))) return;
    LoadLedger();
    picker->hide();
}

void AccLedgers::print() {
    if (!validAccount(QStringLiteral("Select a valid account to print ledger."))) return;
    LoadLedger();
    picker->hide();
    if (!LedgerQry) return;
    const session::LoginState& s = session::loginState();
    AccLedgerCaptions c;
    c.bizName = s.BizName;
    c.currencySymbol = s.CurrencySymbol;
    c.userName = s.UName;
    c.code = ACodeTxt->text();
    c.accName = Acc->text();
    c.periodLine = ledgerPeriodLine(DateOpt->isChecked(), LedgerDt[0]->date(), LedgerDt[1]->date());
    c.broughtForward[0] = OBLbl1->text();
    c.broughtForward[1] = OBLbl2->text();
    c.broughtForward[2] = OBLbl3->text();
    c.closing = Balance->text();
    c.closingStatus = Status->text();
    platform::showPreview(AccLedger(c), platform::ReportData(*LedgerQry), this);
}

QString AccLedgers::exportToExcel() {
    if (!validAccount(QStringLiteral("Select a valid account to view ledger."))) return {};
    LoadLedger();
    picker->hide();
    if (!LedgerQry) return {};
    SheetLayout sheet;
    sheet.fileName = QStringLiteral("Ledger ") + ACodeTxt->text();
    sheet.title = Acc->text();
    sheet.periodLine = ledgerPeriodLine(DateOpt->isChecked(), LedgerDt[0]->date(),
                                        LedgerDt[1]->date(), QDate::currentDate(), true);
    sheet.leadRow = true;
    sheet.columns = {
        {12, QStringLiteral("Date"), QStringLiteral("TranDate"), {}, {}},
        {10, QStringLiteral("Tran No"), QStringLiteral("TranRefShort"), {}, {}},
        {12, QStringLiteral("Reference No."), QStringLiteral("d1"), {}, {}},
        {50, QStringLiteral("Description"), QStringLiteral("Desc"), {}, OBLbl1->text()},
        {10, QStringLiteral("Debit"), QStringLiteral("Debit"), TotalDr->text(), {}},
        {10, QStringLiteral("Credit"), QStringLiteral("Credit"), TotalCr->text(), {}},
        {10, QStringLiteral("Balance"), QStringLiteral("Balance"), Balance->text(), OBLbl2->text()},
        {10, QStringLiteral("Status"), QStringLiteral("Status"), Status->text(), OBLbl3->text()},
    };
    const QString path = ExcelExport(sheet, *LedgerQry, WaitPic);
    if (path.isEmpty())
        platform::inform(this, QStringLiteral("The ledger could not be written to a spreadsheet file."),
                         QStringLiteral("Excel"));
    return path;
}

void AccLedgers::multipleLedgers() {
    platform::WindowRegistry::instance().open(QStringLiteral("PrintLedgers"),
                                              platform::WindowMode::Modal, this);
}

void AccLedgers::currentLineChanged(int row) {
    const platform::ReportRows* rows = model_->rows();
    TranType->setText(rows && row >= 0 ? rows->value(row, QStringLiteral("TranRefLong")).toString()
                                       : QString());
}

}  // namespace reports
