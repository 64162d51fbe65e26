#include "reports/StockLedgerWindows.h"

#include "db/DbError.h"
#include "db/Format.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
#include "platform/WindowRegistry.h"
#include "reports/ItemCodeBox.h"
#include "reports/LedgerPrints.h"
#include "reports/ReportFilters.h"
#include "reports/SheetExport.h"
#include "reports/StockPrints.h"
#include "reports/StockReports.h"
#include "session/LoginState.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace reports {

namespace {

const QString kQty = QStringLiteral("0.00;(0.00)");

QVector<GridColumn> ledgerColumns() {
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignVCenter;
    return {
        {QStringLiteral("      Date"), QStringLiteral("TranDate"), dateCell, centre},
        {QStringLiteral("  Tran. No."), QStringLiteral("TranRefShort"), {}, centre},
        {QStringLiteral("Party Name"), QStringLiteral("Text1"), {}, left},
        {QStringLiteral("     Qty In"), QStringLiteral("StockIn"), moneyCell, right},
        {QStringLiteral("   Qty Out"), QStringLiteral("StockOut"), moneyCell, right},
        {QStringLiteral("   Unit"), QStringLiteral("Unit"), {}, centre},
        {QStringLiteral("      Rate"), QStringLiteral("Rate"), moneyCell, right},
        {QStringLiteral("Gross Amount"), QStringLiteral("GrossAmt"), moneyCell, right},
        {QStringLiteral("Discount"), QStringLiteral("DiscAmt"), moneyCell, right},
        {QStringLiteral("Amt. Excl. Tax"), QStringLiteral("ItemValue"), moneyCell, right},
        {QStringLiteral("   G.S.T."), QStringLiteral("Tax1Amt"), moneyCell, right},
        {QStringLiteral("Amt. Incl. Tax"), QStringLiteral("TotalInclTax"), moneyCell, right},
        {QStringLiteral("  Balance Qty"), QStringLiteral("Balance"), moneyCell, right},
    };
}
constexpr int kWidths[] = {1005, 1005, 2040, 1005, 1005, 675, 1095, 1200, 795, 1200, 900, 1200, 1200};

QLineEdit* readOnlyBox(const QString& name, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    return e;
}

}  // namespace

InventoryLedgers::InventoryLedgers(QWidget* parent) : ReportForm(parent) {
    setObjectName(QStringLiteral("InventoryLedgers"));
    setWindowTitle(QStringLiteral("Inventory Ledgers"));
    session::LoginState& s = session::loginState();

    auto* heading = reportHeading(QStringLiteral("INVENTORY LEDGERS"), this);
    ICode = new QLineEdit(this);
    ICode->setObjectName(QStringLiteral("ICode"));
    ICode->setFixedWidth(140);
    IName = new QLineEdit(this);
    IName->setObjectName(QStringLiteral("IName"));
    item = new ItemCodeBox(ICode, IName, s.Veskconn, this);

    LocationOpt = new QCheckBox(QStringLiteral("Inventory Location"), this);
    LocationOpt->setObjectName(QStringLiteral("LocationOpt"));
    LocationList = optionPicker(QStringLiteral("LocationList"), this);
    fillPickerBlank(LocationList, [&] { return locationEntries(s.Veskconn); });
    DateOpt = new QCheckBox(QStringLiteral("Period From"), this);
    DateOpt->setObjectName(QStringLiteral("DateOpt"));
    const Period p = DefaultPeriod(PeriodForm::Period, s.FYStart, s.FYEnd);
    for (int i = 0; i < 2; ++i) {
        LedgerDt[i] = reportDatePicker(QStringLiteral("LedgerDt_%1").arg(i), this);
        LedgerDt[i]->setEnabled(false);
    }
    LedgerDt[0]->setDate(p.from);
    LedgerDt[1]->setDate(p.to);

    ViewBttn = reportButton(QStringLiteral("Display"), QStringLiteral("ViewBttn"), this);
    ViewBttn->setToolTip(QStringLiteral("View Inventory Ledger"));
    PrintBttn = reportButton(QStringLiteral("Print"), QStringLiteral("PrintBttn"), this);
    PrintBttn->setToolTip(QStringLiteral("Print Inventory Ledger"));
    ExcelBttn = reportButton(QStringLiteral("Excel"), QStringLiteral("ExcelBttn"), this);
    ExcelBttn->setToolTip(QStringLiteral("Export to Excel"));
    MultiBttn = reportButton(QStringLiteral("Multiple Ledgers"), QStringLiteral("MultiBttn"), this);
    MultiBttn->setToolTip(QStringLiteral("View Ledger"));
    WaitPic = new QLabel(QStringLiteral("Please wait, while data is being exported to Excel ......"), this);
    WaitPic->setObjectName(QStringLiteral("WaitPic"));
    WaitPic->setAutoFillBackground(true);
    WaitPic->hide();

    OBLbl1 = new QLabel(this);
    OBLbl1->setObjectName(QStringLiteral("OBLbl1"));
    OBLbl2 = new QLabel(this);
    OBLbl2->setObjectName(QStringLiteral("OBLbl2"));
    OBLbl2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    DetailGrid = new QTableView(this);
    DetailGrid->setObjectName(QStringLiteral("DetailGrid"));
    model_ = new ReportGridModel(ledgerColumns(), this);
    documents::DrillDownCaller caller;
    caller.openingWindow = QStringLiteral("OpeningBalancesInv");
    caller.openingRight = 24;
    bindGrid(DetailGrid, model_, caller);
    for (int c = 0; c < 13; ++c) DetailGrid->setColumnWidth(c, kWidths[c] / 15);

    auto* totalsFrame = new QGroupBox(this);
    TotalIn = readOnlyBox(QStringLiteral("TotalIn"), totalsFrame);
    TotalOut = readOnlyBox(QStringLiteral("TotalOut"), totalsFrame);
    Balance = readOnlyBox(QStringLiteral("Balance"), totalsFrame);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Select Item"), this));
    top->addWidget(ICode);
    top->addWidget(IName, 1);
    top->addWidget(LocationOpt);
    top->addWidget(LocationList);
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
    auto* totals = new QHBoxLayout(totalsFrame);
    totals->addStretch();
    totals->addWidget(TotalIn);
    totals->addWidget(TotalOut);
    totals->addWidget(new QLabel(QStringLiteral("Balance"), totalsFrame));
    totals->addWidget(Balance);
    auto* main = new QVBoxLayout(this);
    main->addWidget(heading, 0, Qt::AlignHCenter);
    main->addLayout(top);
    main->addLayout(period);
    main->addWidget(WaitPic, 0, Qt::AlignHCenter);
    main->addLayout(bf);
    main->addWidget(DetailGrid, 1);
    main->addWidget(totalsFrame);
    resize(1100, 600);

    connect(LocationOpt, &QCheckBox::toggled, LocationList, &QWidget::setEnabled);
    connect(DateOpt, &QCheckBox::toggled, this, [this](bool on) {
        LedgerDt[0]->setEnabled(on);
        LedgerDt[1]->setEnabled(on);
    });
    connect(ViewBttn, &QPushButton::clicked, this, &InventoryLedgers::display);
    connect(PrintBttn, &QPushButton::clicked, this, &InventoryLedgers::print);
    connect(ExcelBttn, &QPushButton::clicked, this, [this] { exportToExcel(); });
    connect(MultiBttn, &QPushButton::clicked, this, &InventoryLedgers::multipleLedgers);

    // Sent here by the balances: that item, the whole year, every location.
    if (s.BOpen == -1) {
        ICode->setText(s.BalCodeRef);
        LocationOpt->setChecked(false);
        DateOpt->setChecked(false);
        LoadStockLedger();
        s.BOpen = 0;
    }
    s.LOpen = 0;
}

InventoryLedgers::~InventoryLedgers() {
    model_->detach();
    bin.reset();
}

bool InventoryLedgers::validate(const QString& itemMessage) {
    if (IName->text().isEmpty()) {
        platform::inform(this, itemMessage, QStringLiteral("Invalid Item"));
        ICode->setFocus();
        return false;
    }
    if (LocationOpt->isChecked() && !pickerChosen(LocationList)) {
        platform::inform(this, QStringLiteral("Select a correct location of inventory."),
                         QStringLiteral("Invalid Location"));
        return false;
    }
    return true;
}

void InventoryLedgers::LoadStockLedger() {
    detachResult();
    bin.reset();
    OBLbl1->clear();
    OBLbl2->clear();
    for (QLineEdit* e : {TotalIn, TotalOut, Balance}) e->setText(db::formatNumber({}, kQty));
    const session::LoginState& s = session::loginState();
    std::optional<StockPeriod> period;
    if (DateOpt->isChecked()) period = StockPeriod{LedgerDt[0]->date(), LedgerDt[1]->date()};
    const QVariant location = LocationOpt->isChecked() ? pickerValue(LocationList) : QVariant();
    try {
        StockLedgerResult r = loadStockLedger(s.Veskconn, s.FYID, s.CompanyID, ICode->text().trimmed(), location, period);
        if (r.broughtForward) {
            OBLbl1->setText(QStringLiteral("Balance Brought Forward"));
            OBLbl2->setText(db::formatNumber(r.opening, kQty));
        }
        TotalIn->setText(db::formatNumber(r.totalIn, kQty));
        TotalOut->setText(db::formatNumber(r.totalOut, kQty));
        Balance->setText(db::formatNumber(r.closing, kQty));
        bin = std::make_shared<platform::ReportRows>(std::move(r.rows));
    } catch (const db::DbError& e) {
        platform::inform(this, e.message(), QStringLiteral("Inventory Ledgers"));
        return;
    }
    attachResult(bin);
}

void InventoryLedgers::display() {
    if (!validate(QStringLiteral("Select a valid inventory item to view ledger."))) return;
    LoadStockLedger();
}

void InventoryLedgers::print() {
    if (!validate(QStringLiteral("Select a valid inventory item to print ledger."))) return;
    LoadStockLedger();
    if (!bin) return;
    const session::LoginState& s = session::loginState();
    StockBinCaptions c;
    c.bizName = s.BizName;
    c.userName = s.UName;
    c.item = ICode->text() + QStringLiteral("   ") + IName->text();
    c.periodLine = ledgerPeriodLine(DateOpt->isChecked(), LedgerDt[0]->date(), LedgerDt[1]->date());
    c.location = LocationOpt->isChecked() ? QStringLiteral("Inventory Location: ") + LocationList->currentText()
                                          : QStringLiteral("All Inventory Locations");
    c.broughtForward[0] = OBLbl1->text();
    c.broughtForward[1] = OBLbl2->text();
    c.closing = Balance->text();
    platform::showPreview(StockBinRpt(c), platform::ReportData(*bin), this);
}

QString InventoryLedgers::exportToExcel() {
    if (!validate(QStringLiteral("Select a valid inventory item to view ledger."))) return {};
    LoadStockLedger();
    if (!bin) return {};
    SheetLayout sheet;
    sheet.fileName = QStringLiteral("Inventory Ledger ") + ICode->text();
    sheet.title = IName->text();
    sheet.periodLine = ledgerPeriodLine(DateOpt->isChecked(), LedgerDt[0]->date(), LedgerDt[1]->date(),
                                        QDate::currentDate(), true);
    sheet.leadRow = true;
    sheet.columns = {
        {12, QStringLiteral("Date"), QStringLiteral("TranDate"), {}, {}},
        {10, QStringLiteral("Tran No"), QStringLiteral("TranRefShort"), {}, {}},
        {30, QStringLiteral("Party Name"), QStringLiteral("Text1"), {}, {}},
        {20, QStringLiteral("Location"), QStringLiteral("LocationName"), {}, OBLbl1->text()},
        {12, QStringLiteral("Quantity In"), QStringLiteral("StockIn"), TotalIn->text(), {}},
        {12, QStringLiteral("Quantity Out"), QStringLiteral("StockOut"), TotalOut->text(), {}},
        {12, QStringLiteral("Unit"), QStringLiteral("Unit"), {}, {}},
        {12, QStringLiteral("Rate"), QStringLiteral("Rate"), {}, {}},
        {12, QStringLiteral("Gross Amount"), QStringLiteral("GrossAmt"), {}, {}},
        {12, QStringLiteral("Discount"), QStringLiteral("DiscAmt"), {}, {}},
        {12, QStringLiteral("Amt Excl. Tax"), QStringLiteral("ItemValue"), {}, {}},
        {12, QStringLiteral("G.S.T."), QStringLiteral("Tax1Amt"), {}, {}},
        {12, QStringLiteral("Amot Incl. Tax"), QStringLiteral("TotalInclTax"), {}, {}},
        {12, QStringLiteral("Balance Quantity"), QStringLiteral("Balance"), Balance->text(), OBLbl2->text()},
    };
    const QString path = ExcelExport(sheet, *bin, WaitPic);
    if (path.isEmpty())
        platform::inform(this, QStringLiteral("The ledger could not be written to a spreadsheet file."),
                         QStringLiteral("Excel"));
    return path;
}

void InventoryLedgers::multipleLedgers() {
    platform::WindowRegistry::instance().open(QStringLiteral("PrintBins"), platform::WindowMode::Modal, this);
}

PrintBins::PrintBins(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("PrintBins"));
    setWindowTitle(QStringLiteral("Print Inventory Ledgers"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    const session::LoginState& s = session::loginState();
    auto* heading = reportHeading(QStringLiteral("PRINT INVENTORY LEDGERS"), this);

    LFrame = new QGroupBox(this);
    LFrame->setObjectName(QStringLiteral("LFrame"));
    const char* captions[3] = {"All Inventory Items", "Inventory Category", "Range"};
    for (int i = 0; i < 3; ++i) {
        LedgerOpt[i] = new QRadioButton(QString::fromLatin1(captions[i]), LFrame);
        LedgerOpt[i]->setObjectName(QStringLiteral("LedgerOpt_%1").arg(i));
    }
    LedgerOpt[0]->setChecked(true);
    MainList = optionPicker(QStringLiteral("MainList"), LFrame);
    SubTypeOpt = new QCheckBox(QStringLiteral("Sub Category"), LFrame);
    SubTypeOpt->setObjectName(QStringLiteral("SubTypeOpt"));
    SubTypeOpt->setEnabled(false);
    SubList = optionPicker(QStringLiteral("SubList"), LFrame);
    fillPickerBlank(MainList, [&] { return categoryEntries(s.Veskconn); });
    linkSubCategories(MainList, SubList, s.Veskconn);
    CodeFrom = new QLineEdit(LFrame);
    CodeFrom->setObjectName(QStringLiteral("CodeFrom"));
    CodeTo = new QLineEdit(LFrame);
    CodeTo->setObjectName(QStringLiteral("CodeTo"));
    AccFrom = new QLineEdit(LFrame);
    AccFrom->setObjectName(QStringLiteral("AccFrom"));
    AccTo = new QLineEdit(LFrame);
    AccTo->setObjectName(QStringLiteral("AccTo"));
    new ItemCodeBox(CodeFrom, AccFrom, s.Veskconn, this);
    new ItemCodeBox(CodeTo, AccTo, s.Veskconn, this);
    for (QLineEdit* e : {CodeFrom, CodeTo, AccFrom, AccTo}) e->setEnabled(false);

    PeriodOpt = new QCheckBox(QStringLiteral("For Period From"), LFrame);
    PeriodOpt->setObjectName(QStringLiteral("PeriodOpt"));
    const Period p = DefaultPeriod(PeriodForm::Period, s.FYStart, s.FYEnd);
    for (int i = 0; i < 2; ++i) {
        LedgerDt[i] = reportDatePicker(QStringLiteral("LedgerDt_%1").arg(i), LFrame);
        LedgerDt[i]->setEnabled(false);
    }
    LedgerDt[0]->setDate(p.from);
    LedgerDt[1]->setDate(p.to);
    NewPageOpt = new QCheckBox(QStringLiteral("Start Printing of Every Ledger on New Page"), LFrame);
    NewPageOpt->setObjectName(QStringLiteral("NewPageOpt"));
    PrintBttn = reportButton(QStringLiteral("Print"), QStringLiteral("PrintBttn"), this);
    PrintBttn->setToolTip(QStringLiteral("Print Ledger"));
    WaitLbl = new QLabel(QStringLiteral("Updating Ledgers, Please Wait ......"), this);
    WaitLbl->setObjectName(QStringLiteral("WaitLbl"));
    WaitLbl2 = new QLabel(QStringLiteral("(This may take a few minutes.)"), this);
    WaitLbl2->setObjectName(QStringLiteral("WaitLbl2"));
    Progress = new QProgressBar(this);
    Progress->setObjectName(QStringLiteral("Progress"));
    Progress->setRange(0, 0);

    auto* grid = new QGridLayout(LFrame);
    grid->addWidget(LedgerOpt[0], 0, 0);
    grid->addWidget(LedgerOpt[1], 1, 0);
    grid->addWidget(MainList, 1, 1, 1, 2);
    grid->addWidget(SubTypeOpt, 2, 0);
    grid->addWidget(SubList, 2, 1, 1, 2);
    grid->addWidget(LedgerOpt[2], 3, 0);
    grid->addWidget(new QLabel(QStringLiteral("From"), LFrame), 4, 0);
    grid->addWidget(CodeFrom, 4, 1);
    grid->addWidget(AccFrom, 4, 2);
    grid->addWidget(new QLabel(QStringLiteral("To"), LFrame), 5, 0);
    grid->addWidget(CodeTo, 5, 1);
    grid->addWidget(AccTo, 5, 2);
    auto* period = new QHBoxLayout;
    period->addWidget(PeriodOpt);
    period->addWidget(LedgerDt[0]);
    period->addWidget(new QLabel(QStringLiteral("To"), LFrame));
    period->addWidget(LedgerDt[1]);
    grid->addLayout(period, 6, 0, 1, 3);
    grid->addWidget(NewPageOpt, 7, 0, 1, 3);
    auto* main = new QVBoxLayout(this);
    main->addWidget(heading, 0, Qt::AlignHCenter);
    main->addWidget(WaitLbl, 0, Qt::AlignHCenter);
    main->addWidget(WaitLbl2, 0, Qt::AlignHCenter);
    main->addWidget(Progress);
    main->addWidget(LFrame);
    main->addWidget(PrintBttn, 0, Qt::AlignRight);
    LFrame->hide();
    PrintBttn->setEnabled(false);

    for (QRadioButton* b : LedgerOpt) connect(b, &QRadioButton::clicked, this, &PrintBins::applyChoice);
    connect(SubTypeOpt, &QCheckBox::toggled, SubList, &QWidget::setEnabled);
    connect(PeriodOpt, &QCheckBox::toggled, this, [this](bool on) {
        LedgerDt[0]->setEnabled(on);
        LedgerDt[1]->setEnabled(on);
    });
    connect(PrintBttn, &QPushButton::clicked, this, &PrintBins::print);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(200);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &PrintBins::refresh);
    Timer1->start();
}

PrintBins::~PrintBins() = default;

void PrintBins::applyChoice() {
    const bool category = LedgerOpt[1]->isChecked();
    const bool range = LedgerOpt[2]->isChecked();
    if (!category) {
        MainList->setEditText(QString());
        SubTypeOpt->setChecked(false);
        SubList->setEditText(QString());
    }
    MainList->setEnabled(category);
    SubTypeOpt->setEnabled(category);
    SubList->setEnabled(category && SubTypeOpt->isChecked());
    for (QLineEdit* e : {CodeFrom, CodeTo, AccFrom, AccTo}) e->setEnabled(range);
}

void PrintBins::refresh() {
    Timer1->stop();
    const session::LoginState& s = session::loginState();
    try {
        RefreshRunningQuantities(s.Veskconn, s.FYID, s.CompanyID, [this](int done, int total) {
            Progress->setRange(0, qMax(total, 1));
            Progress->setValue(done);
            // Paints the bar; the dialog takes no input while the lines are written.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    } catch (const db::DbError& e) {
        // Stale quantities are never printed as fresh: the choices stay hidden.
        WaitLbl->setText(QStringLiteral("The ledgers could not be updated."));
        WaitLbl2->setText(e.message());
        Progress->hide();
        return;
    }
    WaitLbl->hide();
    WaitLbl2->hide();
    Progress->hide();
    LFrame->show();
    PrintBttn->setEnabled(true);
}

bool PrintBins::validate() {
    if (LedgerOpt[1]->isChecked()) {
        if (SubTypeOpt->isChecked() && !pickerChosen(SubList)) {
            platform::inform(this, QStringLiteral("Select correct sub inventory category to print ledgers."),
                             QStringLiteral("Select Category"));
            return false;
        }
        if (!SubTypeOpt->isChecked() && !pickerChosen(MainList)) {
            platform::inform(this, QStringLiteral("Select correct main inventory category to print ledgers."),
                             QStringLiteral("Select Category"));
            return false;
        }
    }
    if (LedgerOpt[2]->isChecked()) {
        if (AccFrom->text().isEmpty()) {
            platform::inform(this, QStringLiteral("Select item code to start from."), QStringLiteral("Select Item Code"));
            CodeFrom->setFocus();
            return false;
        }
        if (AccTo->text().isEmpty()) {
            platform::inform(this, QStringLiteral("Select item code to end at."), QStringLiteral("Select Item Code"));
            CodeTo->setFocus();
            return false;
        }
    }
    return true;
}

void PrintBins::print() {
    if (!validate()) return;
    const session::LoginState& s = session::loginState();
    ItemSelection items;
    if (LedgerOpt[1]->isChecked()) {
        if (SubTypeOpt->isChecked()) {
            items.scope = ItemScope::SubCategory;
            items.subCatId = pickerValue(SubList);
        } else {
            items.scope = ItemScope::Category;
            items.catId = pickerValue(MainList);
        }
    } else if (LedgerOpt[2]->isChecked()) {
        items.scope = ItemScope::Range;
        items.codeFrom = CodeFrom->text().trimmed();
        items.codeTo = CodeTo->text().trimmed();
    }
    const bool period = PeriodOpt->isChecked();
    std::optional<StockPeriod> range;
    if (period) range = StockPeriod{LedgerDt[0]->date(), LedgerDt[1]->date()};
    MultiBinQry.reset();
    try {
        MultiBinQry = std::make_shared<platform::ReportData>(
            multiBinData(s.Veskconn, s.FYID, s.CompanyID, items, LedgerDt[0]->date(), range));
    } catch (const db::DbError& e) {
        platform::inform(this, e.message(), QStringLiteral("Print Inventory Ledgers"));
        return;
    }
    StockBinMultiCaptions c;
    c.bizName = s.BizName;
    c.userName = s.UName;
    c.periodLine = ledgerPeriodLine(period, LedgerDt[0]->date(), LedgerDt[1]->date());
    c.period = period;
    c.newPage = NewPageOpt->isChecked();
    platform::showPreview(StockBinRptMulti(c), *MultiBinQry, this);
    MultiBinQry.reset();
}

}  // namespace reports
