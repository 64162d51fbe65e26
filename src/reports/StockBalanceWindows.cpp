#include "reports/StockBalanceWindows.h"

#include "db/DbError.h"
#include "db/Format.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
#include "reports/ItemCodeBox.h"
#include "reports/LedgerWindows.h"
#include "reports/ReportFilters.h"
#include "reports/SheetExport.h"
#include "reports/StockPrints.h"
#include "reports/StockReports.h"
#include "session/AppHooks.h"
#include "session/LoginState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace reports {

namespace {

constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;

QString longDate(const QDate& d) { return db::formatDate(d, QStringLiteral("mmmm dd, yyyy")); }

}  // namespace

InventoryBalances::InventoryBalances(QWidget* parent) : ReportForm(parent) {
    setObjectName(QStringLiteral("InventoryBalances"));
    setWindowTitle(QStringLiteral("Inventory Balances"));
    const session::LoginState& s = session::loginState();
    auto* heading = reportHeading(QStringLiteral("INVENTORY BALANCES"), this);

    AllOpt = new QRadioButton(QStringLiteral("All Inventory Items"), this);
    AllOpt->setObjectName(QStringLiteral("AllOpt"));
    AllOpt->setChecked(true);
    SelectOpt = new QRadioButton(QStringLiteral("Select Category"), this);
    SelectOpt->setObjectName(QStringLiteral("SelectOpt"));
    RangeOpt = new QRadioButton(QStringLiteral("Range"), this);
    RangeOpt->setObjectName(QStringLiteral("RangeOpt"));
    Cat = optionPicker(QStringLiteral("Cat"), this);
    SubTypeOpt = new QCheckBox(QStringLiteral("Sub Category"), this);
    SubTypeOpt->setObjectName(QStringLiteral("SubTypeOpt"));
    SubTypeOpt->setEnabled(false);
    SubList = optionPicker(QStringLiteral("SubList"), this);
    CodeFrom = new QLineEdit(this);
    CodeFrom->setObjectName(QStringLiteral("CodeFrom"));
    CodeTo = new QLineEdit(this);
    CodeTo->setObjectName(QStringLiteral("CodeTo"));
    AccFrom = new QLineEdit(this);
    AccFrom->setObjectName(QStringLiteral("AccFrom"));
    AccTo = new QLineEdit(this);
    AccTo->setObjectName(QStringLiteral("AccTo"));
    new ItemCodeBox(CodeFrom, AccFrom, s.Veskconn, this);
    new ItemCodeBox(CodeTo, AccTo, s.Veskconn, this);
    for (QLineEdit* e : {CodeFrom, CodeTo, AccFrom, AccTo}) e->setEnabled(false);
    SelectSub = new QCheckBox(QStringLiteral("Brand Name"), this);
    SelectSub->setObjectName(QStringLiteral("SelectSub"));
    SubCat = optionPicker(QStringLiteral("SubCat"), this);
    LocationOpt = new QCheckBox(QStringLiteral("Location"), this);
    LocationOpt->setObjectName(QStringLiteral("LocationOpt"));
    LocationList = optionPicker(QStringLiteral("LocationList"), this);
    fillPickerBlank(Cat, [&] { return categoryEntries(s.Veskconn); });
    fillPickerBlank(SubCat, [&] { return brandEntries(s.Veskconn); });
    fillPickerBlank(LocationList, [&] { return locationEntries(s.Veskconn); });
    linkSubCategories(Cat, SubList, s.Veskconn);

    const Period p = DefaultPeriod(PeriodForm::YearToDate, s.FYStart, s.FYEnd);
    for (int i = 0; i < 2; ++i) BalDt[i] = reportDatePicker(QStringLiteral("BalDt_%1").arg(i), this);
    BalDt[0]->setDate(p.from);
    BalDt[1]->setDate(p.to);

    ViewBttn = reportButton(QStringLiteral("Display"), QStringLiteral("ViewBttn"), this);
    ViewBttn->setToolTip(QStringLiteral("View Balances"));
    PrintBttn[0] = reportButton(QStringLiteral("Quantities"), QStringLiteral("PrintBttn_0"), this);
    PrintBttn[1] = reportButton(QStringLiteral("Values"), QStringLiteral("PrintBttn_1"), this);
    for (QPushButton* b : PrintBttn) b->setToolTip(QStringLiteral("Print Balances"));
    ExcelBttn = reportButton(QStringLiteral("Excel"), QStringLiteral("ExcelBttn"), this);
    ExcelBttn->setToolTip(QStringLiteral("Export to Excel"));
    WaitPic = new QLabel(QStringLiteral("Please wait, while data is being exported to Excel ......"), this);
    WaitPic->setObjectName(QStringLiteral("WaitPic"));
    WaitPic->hide();

    DetailGrid = new QTableView(this);
    DetailGrid->setObjectName(QStringLiteral("DetailGrid"));
    model_ = new ReportGridModel(
        {
            {QStringLiteral("       Item Code"), QStringLiteral("ItemCode"), {}, kCentre},
            {QStringLiteral(" Item Name"), QStringLiteral("ItemName"), {}, kLeft},
            {QStringLiteral(" Opening Balance"), QStringLiteral("OpBal"), moneyCell, kRight},
            {QStringLiteral("   Quantity In"), QStringLiteral("QtyIn"), moneyCell, kRight},
            {QStringLiteral(" Quantity Out"), QStringLiteral("QtyOut"), moneyCell, kRight},
            {QStringLiteral(" Closing Balance"), QStringLiteral("ClBal"), moneyCell, kRight},
            {QStringLiteral("  Unit"), QStringLiteral("Unit"), {}, kCentre},
            {QStringLiteral("        Cost"), QStringLiteral("ValuationCost2"), moneyCell, kRight},
            {QStringLiteral("          Value"), QStringLiteral("ItemValues"), moneyCell, kRight},
        },
        this);
    bindGrid(DetailGrid, model_);
    const int widths[] = {1425, 4095, 1500, 1200, 1200, 1500, 600, 1305, 1500};
    for (int c = 0; c < 9; ++c) DetailGrid->setColumnWidth(c, widths[c] / 15);
    connect(DetailGrid, &QTableView::doubleClicked, this, &InventoryBalances::openLedger);
    BalCode = new QLineEdit(this);
    BalCode->setObjectName(QStringLiteral("BalCode"));
    BalCode->hide();

    auto* totals = new QGroupBox(this);
    totals->setObjectName(QStringLiteral("LedgerTotals"));
    TtlLbl = new QLabel(QStringLiteral("Total Value of Inventory in Hand  ") + s.CurrencySymbol, totals);
    TtlLbl->setObjectName(QStringLiteral("TtlLbl"));
    InvValLbl = new QLineEdit(totals);
    InvValLbl->setObjectName(QStringLiteral("InvValLbl"));
    InvValLbl->setReadOnly(true);
    InvValLbl->setAlignment(Qt::AlignRight);

    auto* choices = new QGridLayout;
    choices->addWidget(AllOpt, 0, 0);
    choices->addWidget(SelectOpt, 1, 0);
    choices->addWidget(Cat, 1, 1);
    choices->addWidget(SubTypeOpt, 1, 2);
    choices->addWidget(SubList, 1, 3);
    choices->addWidget(RangeOpt, 2, 0);
    choices->addWidget(new QLabel(QStringLiteral("From"), this), 2, 1);
    choices->addWidget(CodeFrom, 2, 2);
    choices->addWidget(AccFrom, 2, 3);
    choices->addWidget(new QLabel(QStringLiteral("To"), this), 3, 1);
    choices->addWidget(CodeTo, 3, 2);
    choices->addWidget(AccTo, 3, 3);
    choices->addWidget(SelectSub, 4, 0);
    choices->addWidget(SubCat, 4, 1);
    choices->addWidget(LocationOpt, 4, 2);
    choices->addWidget(LocationList, 4, 3);
    auto* period = new QHBoxLayout;
    period->addWidget(new QLabel(QStringLiteral("For Period          From"), this));
    period->addWidget(BalDt[0]);
    period->addWidget(new QLabel(QStringLiteral("To"), this));
    period->addWidget(BalDt[1]);
    period->addStretch();
    for (QPushButton* b : {ViewBttn, PrintBttn[0], PrintBttn[1], ExcelBttn}) period->addWidget(b);
    auto* totalRow = new QHBoxLayout(totals);
    totalRow->addStretch();
    totalRow->addWidget(TtlLbl);
    totalRow->addWidget(InvValLbl);
    auto* main = new QVBoxLayout(this);
    main->addWidget(heading, 0, Qt::AlignHCenter);
    main->addLayout(choices);
    main->addLayout(period);
    main->addWidget(WaitPic, 0, Qt::AlignHCenter);
    main->addWidget(DetailGrid, 1);
    main->addWidget(totals);
    resize(1100, 620);

    for (QRadioButton* b : {AllOpt, SelectOpt, RangeOpt}) connect(b, &QRadioButton::clicked, this, &InventoryBalances::applyScope);
    connect(SubTypeOpt, &QCheckBox::toggled, SubList, &QWidget::setEnabled);
    connect(SelectSub, &QCheckBox::toggled, SubCat, &QWidget::setEnabled);
    connect(LocationOpt, &QCheckBox::toggled, LocationList, &QWidget::setEnabled);
    connect(ViewBttn, &QPushButton::clicked, this, &InventoryBalances::display);
    connect(PrintBttn[0], &QPushButton::clicked, this, [this] { print(0); });
    connect(PrintBttn[1], &QPushButton::clicked, this, [this] { print(1); });
    connect(ExcelBttn, &QPushButton::clicked, this, [this] { exportToExcel(); });

    session::startCostTimer();
}

InventoryBalances::~InventoryBalances() { model_->detach(); }

void InventoryBalances::applyScope() {
    if (AllOpt->isChecked()) {
        Cat->setEnabled(false);
        SubTypeOpt->setChecked(false);
        for (QLineEdit* e : {CodeFrom, CodeTo, AccFrom, AccTo}) e->setEnabled(false);
    } else if (SelectOpt->isChecked()) {
        Cat->setEnabled(true);
        SubTypeOpt->setEnabled(true);
        SubList->setEnabled(SubTypeOpt->isChecked());
        for (QLineEdit* e : {CodeFrom, CodeTo, AccFrom, AccTo}) e->setEnabled(false);
    } else {
        Cat->setEnabled(false);
        for (QLineEdit* e : {CodeFrom, CodeTo, AccFrom, AccTo}) e->setEnabled(true);
    }
}

bool InventoryBalances::validate(bool forPrint) {
    const QString ending = forPrint ? QStringLiteral("print balances.") : QStringLiteral("view balances.");
    const auto refuse = [this](const QString& text, const QString& title, QWidget* focus) {
        platform::inform(this, text, title);
        if (focus) focus->setFocus();
        return false;
    };
    if (SelectOpt->isChecked()) {
        if (SubTypeOpt->isChecked() && !pickerChosen(SubList))
            return refuse(QStringLiteral("Select sub inventory category to ") + ending,
                          QStringLiteral("Select Sub Inventory Category"), SubList);
        if (!SubTypeOpt->isChecked() && !pickerChosen(Cat))
            return refuse(QStringLiteral("Select an inventory category to ") + ending, QStringLiteral("Select Category"), Cat);
    }
    if (RangeOpt->isChecked()) {
        if (AccFrom->text().isEmpty())
            return refuse(QStringLiteral("Select item code to start from."), QStringLiteral("Select Item Code"), CodeFrom);
        if (AccTo->text().isEmpty())
            return refuse(QStringLiteral("Select item code to end at."), QStringLiteral("Select Item Code"), CodeTo);
    }
    if (SelectSub->isChecked() && !pickerChosen(SubCat))
        return refuse(QStringLiteral("Select brand name to ") + ending, QStringLiteral("Select Brand Name"), SubCat);
    if (LocationOpt->isChecked() && !pickerChosen(LocationList))
        return refuse(QStringLiteral("Select a correct location of inventory."), QStringLiteral("Select Location"), nullptr);
    return true;
}

BalanceChoice InventoryBalances::choice() const {
    BalanceChoice c;
    if (SelectOpt->isChecked()) {
        if (SubTypeOpt->isChecked()) {
            c.items.scope = ItemScope::SubCategory;
            c.items.subCatId = pickerValue(SubList);
        } else {
            c.items.scope = ItemScope::Category;
            c.items.catId = pickerValue(Cat);
        }
    } else if (RangeOpt->isChecked()) {
        c.items.scope = ItemScope::Range;
        c.items.codeFrom = CodeFrom->text().trimmed();
        c.items.codeTo = CodeTo->text().trimmed();
    }
    if (SelectSub->isChecked()) c.brandId = pickerValue(SubCat);
    if (LocationOpt->isChecked()) c.locationId = pickerValue(LocationList);
    c.from = BalDt[0]->date();
    c.to = BalDt[1]->date();
    return c;
}

void InventoryBalances::LoadInventoryBalances() {
    const session::LoginState& s = session::loginState();
    std::shared_ptr<platform::ReportRows> next;
    try {
        next = std::make_shared<platform::ReportRows>(inventoryBalances(s.Veskconn, s.FYID, s.CompanyID, choice()));
    } catch (const db::DbError& e) {
        platform::inform(this, e.message(), QStringLiteral("Inventory Balances"));
        return;
    }
    detachResult();
    rows = std::move(next);
    attachResult(rows);
    InvValLbl->setText(db::formatNumber(sumColumn(*rows, QStringLiteral("ItemValues")), QStringLiteral("0.00; (0.00)")));
}

void InventoryBalances::display() {
    if (validate(false)) LoadInventoryBalances();
}

void InventoryBalances::print(int index) {
    if (!validate(true)) return;
    const session::LoginState& s = session::loginState();
    const BalanceChoice c = choice();
    const bool range = RangeOpt->isChecked();
    StockBalances2.reset();
    try {
        StockBalances2 = std::make_shared<platform::ReportData>(
            range ? platform::ReportData(inventoryBalances(s.Veskconn, s.FYID, s.CompanyID, c))
                  : groupedBalances(s.Veskconn, s.FYID, s.CompanyID, c));
    } catch (const db::DbError& e) {
        platform::inform(this, e.message(), QStringLiteral("Inventory Balances"));
        return;
    }
    StockBalanceCaptions k;
    k.bizName = s.BizName;
    k.userName = s.UName;
    k.currencySymbol = s.CurrencySymbol;
    k.periodLine = QStringLiteral("From  ") + longDate(c.from) + QStringLiteral("  To  ") + longDate(c.to);
    k.brand = SelectSub->isChecked() ? QStringLiteral("Brand: ") + SubCat->currentText() : QStringLiteral("All Brands");
    k.location = LocationOpt->isChecked() ? QStringLiteral("Inventory Location: ") + LocationList->currentText()
                                          : QStringLiteral("All Inventory Locations");
    k.values = index == 1;
    platform::showPreview(range ? StockBalRptRange(k) : StockBalRpt(k), *StockBalances2, this);
    StockBalances2.reset();
    LoadInventoryBalances();
}

QString InventoryBalances::exportToExcel() {
    if (!validate(false)) return {};
    LoadInventoryBalances();
    if (!rows) return {};
    SheetLayout sheet;
    sheet.fileName = QStringLiteral("Inventory Balances");
    sheet.title = QStringLiteral("Inventory Balances");
    sheet.periodLine = QStringLiteral("From ") + longDate(BalDt[0]->date()) + QStringLiteral(" To ") + longDate(BalDt[1]->date());
    sheet.columns = {
        {10, QStringLiteral("Item Code"), QStringLiteral("ItemCode"), {}, {}},
        {40, QStringLiteral("Item Name"), QStringLiteral("ItemName"), {}, {}},
        {12, QStringLiteral("Opening Balance"), QStringLiteral("OpBal"), TtlLbl->text(), {}},
        {12, QStringLiteral("Quantity In"), QStringLiteral("QtyIn"), {}, {}},
        {12, QStringLiteral("Quantity Out"), QStringLiteral("QtyOut"), {}, {}},
        {12, QStringLiteral("Closing Balance"), QStringLiteral("ClBal"), {}, {}},
        {12, QStringLiteral("Unit"), QStringLiteral("Unit"), {}, {}},
        {12, QStringLiteral("Cost"), QStringLiteral("ValuationCost2"), {}, {}},
        {12, QStringLiteral("Value"), QStringLiteral("ItemValues"), InvValLbl->text(), {}},
    };
    const QString path = ExcelExport(sheet, *rows, WaitPic);
    if (path.isEmpty())
        platform::inform(this, QStringLiteral("The balances could not be written to a spreadsheet file."),
                         QStringLiteral("Excel"));
    return path;
}

void InventoryBalances::currentLineChanged(int row) {
    BalCode->setText(rows && row >= 0 ? rows->value(row, QStringLiteral("ItemCode")).toString() : QString());
}

void InventoryBalances::openLedger() { DrillDownToItemLedger(BalCode->text(), this, false); }

InvBelowReorder::InvBelowReorder(QWidget* parent) : ReportForm(parent) {
    setObjectName(QStringLiteral("InvBelowReorder"));
    setWindowTitle(QStringLiteral("Inventory Below Re-Order Level"));
    auto* heading = reportHeading(QStringLiteral("INVENTORY BELOW RE-ORDER QUANTITY"), this);
    AllBttn = reportButton(QStringLiteral("Show All Items"), QStringLiteral("AllBttn"), this);
    NonZeroBttn = reportButton(QStringLiteral("Hide Items having Zero Re-Order Level"), QStringLiteral("NonZeroBttn"), this);
    PrintBttn = reportButton(QStringLiteral("Print"), QStringLiteral("PrintBttn"), this);
    DetailGrid = new QTableView(this);
    DetailGrid->setObjectName(QStringLiteral("DetailGrid"));
    model_ = new ReportGridModel(
        {
            {QStringLiteral("   Item Code"), QStringLiteral("ItemCode"), {}, kCentre},
            {QStringLiteral("   Item Name"), QStringLiteral("ItemName"), {}, kLeft},
            {QStringLiteral("   Unit"), QStringLiteral("Unit"), {}, kCentre},
            {QStringLiteral("   Re-Order Level Quantity"), QStringLiteral("ReorderLevel"), moneyCell, kRight},
            {QStringLiteral("   Balance in Hand"), QStringLiteral("TBal"), moneyCell, kRight},
        },
        this);
    bindGrid(DetailGrid, model_);
    const int widths[] = {1995, 5925, 1005, 2400, 2400};
    for (int c = 0; c < 5; ++c) DetailGrid->setColumnWidth(c, widths[c] / 15);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(AllBttn);
    buttons->addWidget(NonZeroBttn);
    buttons->addStretch();
    buttons->addWidget(PrintBttn);
    auto* main = new QVBoxLayout(this);
    main->addWidget(heading, 0, Qt::AlignHCenter);
    main->addLayout(buttons);
    main->addWidget(DetailGrid, 1);
    resize(1000, 600);
    connect(AllBttn, &QPushButton::clicked, this, [this] {
        ShowAllItems = true;
        load();
    });
    connect(NonZeroBttn, &QPushButton::clicked, this, [this] {
        ShowAllItems = false;
        load();
    });
    connect(PrintBttn, &QPushButton::clicked, this, &InvBelowReorder::print);
    load();
}

InvBelowReorder::~InvBelowReorder() { model_->detach(); }

void InvBelowReorder::load() {
    const session::LoginState& s = session::loginState();
    try {
        auto next = std::make_shared<platform::ReportRows>(belowReorder(s.Veskconn, s.FYID, s.CompanyID, ShowAllItems));
        detachResult();
        rows = std::move(next);
        attachResult(rows);
    } catch (const db::DbError& e) {
        platform::inform(this, e.message(), windowTitle());
    }
}

void InvBelowReorder::print() {
    const session::LoginState& s = session::loginState();
    platform::ReportData data;
    try {
        data = belowReorderPrint(s.Veskconn, s.FYID, s.CompanyID, ShowAllItems);
    } catch (const db::DbError& e) {
        platform::inform(this, e.message(), windowTitle());
        return;
    }
    PlainCaptions c;
    c.bizName = s.BizName;
    c.userName = s.UName;
    c.currencySymbol = s.CurrencySymbol;
    platform::showPreview(InvBelowReorderRep(c), data, this);
}

}  // namespace reports
