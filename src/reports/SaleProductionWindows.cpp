#include "reports/SaleProductionWindows.h"

#include "db/DbError.h"
#include "db/Format.h"
#include "documents/common/AccountPickList.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
#include "reports/ReportFilters.h"
#include "reports/SheetExport.h"
#include "reports/StockPrints.h"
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
const QString kTotalForm = QStringLiteral("0.00; (0.00)");
const QString kThousands = QStringLiteral("#,##0.00;(#,##0.00)");

QLineEdit* totalBox(const QString& name, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    return e;
}

QString thousands(const QVariant& v) {
    return v.isNull() ? QString() : db::formatNumber(db::Decimal::fromVariant(v), kThousands);
}

}  // namespace

ItemSaleProfit::ItemSaleProfit(QWidget* parent) : ReportForm(parent) {
    setObjectName(QStringLiteral("ItemSaleProfit"));
    setWindowTitle(QStringLiteral("Item-Wise Profits"));
    const session::LoginState& s = session::loginState();
    auto* heading = reportHeading(QStringLiteral("Item-Wise Profits"), this);

    AllOpt = new QRadioButton(QStringLiteral("All Inventory Items"), this);
    AllOpt->setObjectName(QStringLiteral("AllOpt"));
    AllOpt->setChecked(true);
    SelectOpt = new QRadioButton(QStringLiteral("Select Category"), this);
    SelectOpt->setObjectName(QStringLiteral("SelectOpt"));
    Cat = optionPicker(QStringLiteral("Cat"), this);
    SelectSub = new QCheckBox(QStringLiteral("Brand Name"), this);
    SelectSub->setObjectName(QStringLiteral("SelectSub"));
    SubCat = optionPicker(QStringLiteral("SubCat"), this);
    fillPickerBlank(Cat, [&] { return categoryEntries(s.Veskconn); });
    fillPickerBlank(SubCat, [&] { return brandEntries(s.Veskconn); });
    const char* captions[4] = {"Customer", "Employee", "", "Period From"};
    for (int i = 0; i < 4; ++i) {
        SelectionOpt[i] = new QCheckBox(QString::fromLatin1(captions[i]), this);
        SelectionOpt[i]->setObjectName(QStringLiteral("SelectionOpt_%1").arg(i));
    }
    SelectionOpt[2]->hide();
    ACodeTxt = new QLineEdit(this);
    ACodeTxt->setObjectName(QStringLiteral("ACodeTxt"));
    ACodeTxt->setMaxLength(8);
    Acc = new QLineEdit(this);
    Acc->setObjectName(QStringLiteral("Acc"));
    Acc->setReadOnly(true);
    ACodeTxt->setEnabled(false);
    Acc->setEnabled(false);
    EmployeeList = optionPicker(QStringLiteral("EmployeeList"), this);
    fillPickerBlank(EmployeeList, [&] { return employeeEntries(s.Veskconn); });
    const Period p = DefaultPeriod(PeriodForm::Period, s.FYStart, s.FYEnd);
    DateFrom = reportDatePicker(QStringLiteral("DateFrom"), this);
    DateTo = reportDatePicker(QStringLiteral("DateTo"), this);
    DateFrom->setDate(p.from);
    DateTo->setDate(p.to);
    DateFrom->setEnabled(false);
    DateTo->setEnabled(false);
    ViewBttn = reportButton(QStringLiteral("Display"), QStringLiteral("ViewBttn"), this);
    PrintBttn = reportButton(QStringLiteral("Print"), QStringLiteral("PrintBttn"), this);

    DetailGrid = new QTableView(this);
    DetailGrid->setObjectName(QStringLiteral("DetailGrid"));
    model_ = new ReportGridModel(
        {
            {QStringLiteral("   Item Code"), QStringLiteral("ItemCode"), {}, kCentre},
            {QStringLiteral("   Item Name"), QStringLiteral("ItemName"), {}, kLeft},
            {QStringLiteral("   Quantity"), QStringLiteral("QtySold"), moneyCell, kCentre},
            {QStringLiteral("   Unit"), QStringLiteral("Unit"), {}, kCentre},
            {QStringLiteral("   Unit Cost"), QStringLiteral("ValuationCost2"), moneyCell, kRight},
            {QStringLiteral("   Total Cost"), QStringLiteral("TtlCost"), moneyCell, kRight},
            {QStringLiteral("   Sales Value"), QStringLiteral("SaleValue"), moneyCell, kRight},
            {QStringLiteral("   Profit / (Loss)"), QStringLiteral("Profit"), moneyCell, kRight},
        },
        this);
    bindGrid(DetailGrid, model_);
    const int widths[] = {1500, 5145, 1395, 705, 1395, 1395, 1395, 1395};
    for (int c = 0; c < 8; ++c) DetailGrid->setColumnWidth(c, widths[c] / 15);

    auto* totals = new QGroupBox(this);
    totals->setObjectName(QStringLiteral("DetailTotals"));
    TotLbl = new QLabel(QStringLiteral("Totals ") + s.CurrencySymbol, totals);
    TotLbl->setObjectName(QStringLiteral("TotLbl"));
    cTtl = totalBox(QStringLiteral("cTtl"), totals);
    STtl = totalBox(QStringLiteral("STtl"), totals);
    pTtl = totalBox(QStringLiteral("pTtl"), totals);

    auto* choices = new QGridLayout;
    choices->addWidget(AllOpt, 0, 0);
    choices->addWidget(SelectOpt, 1, 0);
    choices->addWidget(Cat, 1, 1);
    choices->addWidget(SelectSub, 2, 0);
    choices->addWidget(SubCat, 2, 1);
    choices->addWidget(SelectionOpt[0], 0, 2);
    choices->addWidget(ACodeTxt, 0, 3);
    choices->addWidget(Acc, 0, 4);
    choices->addWidget(SelectionOpt[1], 1, 2);
    choices->addWidget(EmployeeList, 1, 3, 1, 2);
    auto* period = new QHBoxLayout;
    period->addWidget(SelectionOpt[3]);
    period->addWidget(DateFrom);
    period->addWidget(new QLabel(QStringLiteral("To"), this));
    period->addWidget(DateTo);
    period->addStretch();
    period->addWidget(ViewBttn);
    period->addWidget(PrintBttn);
    auto* totalRow = new QHBoxLayout(totals);
    totalRow->addStretch();
    totalRow->addWidget(TotLbl);
    for (QLineEdit* e : {cTtl, STtl, pTtl}) totalRow->addWidget(e);
    auto* main = new QVBoxLayout(this);
    main->addWidget(heading, 0, Qt::AlignHCenter);
    main->addLayout(choices);
    main->addLayout(period);
    main->addWidget(DetailGrid, 1);
    main->addWidget(totals);
    resize(1100, 620);

    picker = new documents::AccountPickList(this, documents::PickListParams{120, 200});
    documents::PickBox box;
    box.box = ACodeTxt;
    box.fills = {{QStringLiteral("AccName"), [this](const QString& name) { Acc->setText(name); }}};
    box.next = Acc;
    picker->attachBox(box);

    connect(SelectOpt, &QRadioButton::toggled, Cat, &QWidget::setEnabled);
    connect(SelectSub, &QCheckBox::toggled, SubCat, &QWidget::setEnabled);
    connect(SelectionOpt[0], &QCheckBox::toggled, this, [this](bool on) {
        ACodeTxt->setEnabled(on);
        Acc->setEnabled(on);
    });
    connect(SelectionOpt[1], &QCheckBox::toggled, EmployeeList, &QWidget::setEnabled);
    connect(SelectionOpt[3], &QCheckBox::toggled, this, [this](bool on) {
        DateFrom->setEnabled(on);
        DateTo->setEnabled(on);
    });
    connect(ViewBttn, &QPushButton::clicked, this, &ItemSaleProfit::display);
    connect(PrintBttn, &QPushButton::clicked, this, &ItemSaleProfit::print);
    session::startCostTimer();
}

ItemSaleProfit::~ItemSaleProfit() { model_->detach(); }

bool ItemSaleProfit::validate(bool forPrint) {
    const QString verb = forPrint ? QStringLiteral("print") : QStringLiteral("view");
    const auto refuse = [this](const QString& text, const QString& title, QWidget* focus) {
        platform::inform(this, text, title);
        focus->setFocus();
        return false;
    };
    if (SelectOpt->isChecked() && !pickerChosen(Cat))
        return refuse(QStringLiteral("Select an inventory category to %1 analysis.").arg(verb),
                      QStringLiteral("Select Category"), Cat);
    if (SelectSub->isChecked() && !pickerChosen(SubCat))
        return refuse(QStringLiteral("Select brand name to %1 analysis.").arg(verb), QStringLiteral("Select Brand Name"), SubCat);
    if (SelectionOpt[0]->isChecked() && Acc->text().isEmpty())
        return refuse(QStringLiteral("Select a valid party to %1 analysis").arg(verb), QStringLiteral("Invalid Party"), ACodeTxt);
    if (SelectionOpt[1]->isChecked() && !pickerChosen(EmployeeList))
        return refuse(QStringLiteral("Select a valid employee to %1 analysis").arg(verb), QStringLiteral("Invalid Employee"),
                      EmployeeList);
    return true;
}

ProfitChoice ItemSaleProfit::choice() const {
    ProfitChoice c;
    if (SelectOpt->isChecked()) c.catId = pickerValue(Cat);
    if (SelectSub->isChecked()) c.brandId = pickerValue(SubCat);
    if (SelectionOpt[0]->isChecked()) c.partyCode = ACodeTxt->text().trimmed().toLongLong();
    if (SelectionOpt[1]->isChecked()) c.empId = pickerValue(EmployeeList);
    if (SelectionOpt[3]->isChecked()) c.period = StockPeriod{DateFrom->date(), DateTo->date()};
    return c;
}

void ItemSaleProfit::LoadItemProfits() {
    const session::LoginState& s = session::loginState();
    std::shared_ptr<platform::ReportRows> next;
    try {
        next = std::make_shared<platform::ReportRows>(itemProfits(s.Veskconn, s.FYID, s.CompanyID, choice()));
    } catch (const db::DbError& e) {
        platform::inform(this, e.message(), windowTitle());
        return;
    }
    detachResult();
    ProfitRst = std::move(next);
    attachResult(ProfitRst);
    cTtl->setText(db::formatNumber(sumColumn(*ProfitRst, QStringLiteral("TtlCost")), kTotalForm));
    STtl->setText(db::formatNumber(sumColumn(*ProfitRst, QStringLiteral("SaleValue")), kTotalForm));
    pTtl->setText(db::formatNumber(sumColumn(*ProfitRst, QStringLiteral("Profit")), kTotalForm));
}

void ItemSaleProfit::display() {
    if (validate(false)) LoadItemProfits();
}

void ItemSaleProfit::print() {
    if (!validate(true)) return;
    const session::LoginState& s = session::loginState();
    platform::ReportData data;
    try {
        data = itemProfitsPrint(s.Veskconn, s.FYID, s.CompanyID, choice());
    } catch (const db::DbError& e) {
        platform::inform(this, e.message(), windowTitle());
        return;
    }
    LoadItemProfits();
    PlainCaptions c;
    c.bizName = s.BizName;
    c.userName = s.UName;
    c.currencySymbol = s.CurrencySymbol;
    c.periodLine = stockPeriodLine(SelectionOpt[3]->isChecked(), DateFrom->date(), DateTo->date());
    platform::showPreview(ItemProfits(c), data, this);
}

ProductionReport::ProductionReport(ProductionKind kind, QWidget* parent) : ReportForm(parent), kind_(kind) {
    const bool produced = kind == ProductionKind::Produced;
    setObjectName(produced ? QStringLiteral("ProductionReport") : QStringLiteral("ConsumptionReport"));
    setWindowTitle(produced ? QStringLiteral("Production Report") : QStringLiteral("Material Consumption Report"));
    const session::LoginState& s = session::loginState();
    auto* heading = reportHeading(windowTitle().toUpper(), this);

    AllOpt = new QRadioButton(QStringLiteral("All Inventory Items"), this);
    AllOpt->setObjectName(QStringLiteral("AllOpt"));
    AllOpt->setChecked(true);
    SelectOpt = new QRadioButton(QStringLiteral("Select Category"), this);
    SelectOpt->setObjectName(QStringLiteral("SelectOpt"));
    Cat = optionPicker(QStringLiteral("Cat"), this);
    SubTypeOpt = new QCheckBox(QStringLiteral("Sub Category"), this);
    SubTypeOpt->setObjectName(QStringLiteral("SubTypeOpt"));
    SubTypeOpt->setEnabled(false);
    SubList = optionPicker(QStringLiteral("SubList"), this);
    LocationOpt = new QCheckBox(QStringLiteral("Location"), this);
    LocationOpt->setObjectName(QStringLiteral("LocationOpt"));
    LocationList = optionPicker(QStringLiteral("LocationList"), this);
    fillPickerBlank(Cat, [&] { return categoryEntries(s.Veskconn); });
    fillPickerBlank(LocationList, [&] { return locationEntries(s.Veskconn); });
    linkSubCategories(Cat, SubList, s.Veskconn);
    DateOpt = new QCheckBox(QStringLiteral("Period From"), this);
    DateOpt->setObjectName(QStringLiteral("DateOpt"));
    const Period p = DefaultPeriod(PeriodForm::YearToDate, s.FYStart, s.FYEnd);
    for (int i = 0; i < 2; ++i) {
        BalDt[i] = reportDatePicker(QStringLiteral("BalDt_%1").arg(i), this);
        BalDt[i]->setEnabled(false);
    }
    BalDt[0]->setDate(p.from);
    BalDt[1]->setDate(p.to);
    ViewBttn = reportButton(QStringLiteral("Display"), QStringLiteral("ViewBttn"), this);
    PrintBttn = reportButton(QStringLiteral("Print"), QStringLiteral("PrintBttn"), this);
    ExcelBttn = reportButton(QStringLiteral("Excel"), QStringLiteral("ExcelBttn"), this);
    WaitPic = new QLabel(QStringLiteral("Please wait, while data is being exported to Excel ......"), this);
    WaitPic->setObjectName(QStringLiteral("WaitPic"));
    WaitPic->hide();

    DetailGrid = new QTableView(this);
    DetailGrid->setObjectName(QStringLiteral("DetailGrid"));
    model_ = new ReportGridModel(
        {
            {QStringLiteral("        Item Code"), QStringLiteral("ItemCode"), {}, kCentre},
            {QStringLiteral("Item Name"), QStringLiteral("ItemName"), {}, kLeft},
            {QStringLiteral("       Quantity"), QStringLiteral("Quantity"), thousands, kRight},
            {QStringLiteral("    Unit"), QStringLiteral("Unit"), {}, kCentre},
            {QStringLiteral("    Average Rate"), QStringLiteral("AvgRate"), thousands, kRight},
            {QStringLiteral("         Amount"), QStringLiteral("TotAmt"), thousands, kRight},
        },
        this);
    bindGrid(DetailGrid, model_);
    const int widths[] = {1620, 7305, 1500, 795, 1500, 1605};
    for (int c = 0; c < 6; ++c) DetailGrid->setColumnWidth(c, widths[c] / 15);

    auto* totals = new QGroupBox(this);
    totals->setObjectName(QStringLiteral("DetailTotals"));
    TotLbl = new QLabel(QStringLiteral("Totals"), totals);
    TotLbl->setObjectName(QStringLiteral("TotLbl"));
    Tot = totalBox(QStringLiteral("Tot"), totals);

    auto* choices = new QGridLayout;
    choices->addWidget(AllOpt, 0, 0);
    choices->addWidget(SelectOpt, 1, 0);
    choices->addWidget(Cat, 1, 1);
    choices->addWidget(SubTypeOpt, 2, 0);
    choices->addWidget(SubList, 2, 1);
    choices->addWidget(LocationOpt, 0, 2);
    choices->addWidget(LocationList, 0, 3);
    auto* period = new QHBoxLayout;
    period->addWidget(DateOpt);
    period->addWidget(BalDt[0]);
    period->addWidget(new QLabel(QStringLiteral("To"), this));
    period->addWidget(BalDt[1]);
    period->addStretch();
    for (QPushButton* b : {ViewBttn, PrintBttn, ExcelBttn}) period->addWidget(b);
    auto* totalRow = new QHBoxLayout(totals);
    totalRow->addStretch();
    totalRow->addWidget(TotLbl);
    totalRow->addWidget(Tot);
    auto* main = new QVBoxLayout(this);
    main->addWidget(heading, 0, Qt::AlignHCenter);
    main->addLayout(choices);
    main->addLayout(period);
    main->addWidget(WaitPic, 0, Qt::AlignHCenter);
    main->addWidget(DetailGrid, 1);
    main->addWidget(totals);
    resize(1100, 620);

    connect(AllOpt, &QRadioButton::clicked, this, [this] {
        Cat->setEnabled(false);
        SubTypeOpt->setChecked(false);
        SubList->setEnabled(false);
    });
    connect(SelectOpt, &QRadioButton::clicked, this, [this] {
        Cat->setEnabled(true);
        SubTypeOpt->setEnabled(true);
        SubList->setEnabled(false);
    });
    connect(SubTypeOpt, &QCheckBox::toggled, SubList, &QWidget::setEnabled);
    connect(LocationOpt, &QCheckBox::toggled, LocationList, &QWidget::setEnabled);
    connect(DateOpt, &QCheckBox::toggled, this, [this](bool on) {
        BalDt[0]->setEnabled(on);
        BalDt[1]->setEnabled(on);
    });
    connect(ViewBttn, &QPushButton::clicked, this, &ProductionReport::display);
    connect(PrintBttn, &QPushButton::clicked, this, &ProductionReport::print);
    connect(ExcelBttn, &QPushButton::clicked, this, [this] { exportToExcel(); });
    load();
}

ProductionReport::~ProductionReport() { model_->detach(); }

bool ProductionReport::validate() {
    if (SelectOpt->isChecked() && SubTypeOpt->isChecked() && !pickerChosen(SubList)) {
        platform::inform(this, QStringLiteral("Select sub inventory category to view report."),
                         QStringLiteral("Select Sub Inventory Category"));
        SubList->setFocus();
        return false;
    }
    if (SelectOpt->isChecked() && !SubTypeOpt->isChecked() && !pickerChosen(Cat)) {
        platform::inform(this, QStringLiteral("Select an inventory category to view report."),
                         QStringLiteral("Select Category"));
        Cat->setFocus();
        return false;
    }
    if (LocationOpt->isChecked() && !pickerChosen(LocationList)) {
        platform::inform(this, QStringLiteral("Select a correct location of inventory."), QStringLiteral("Select Location"));
        return false;
    }
    return true;
}

ProductionChoice ProductionReport::choice() const {
    ProductionChoice c;
    if (SelectOpt->isChecked()) {
        if (SubTypeOpt->isChecked()) {
            c.scope = ItemScope::SubCategory;
            c.subCatId = pickerValue(SubList);
        } else {
            c.scope = ItemScope::Category;
            c.catId = pickerValue(Cat);
        }
    }
    if (LocationOpt->isChecked()) c.locationId = pickerValue(LocationList);
    if (DateOpt->isChecked()) c.period = StockPeriod{BalDt[0]->date(), BalDt[1]->date()};
    return c;
}

QString ProductionReport::periodLine() const {
    return stockPeriodLine(DateOpt->isChecked(), BalDt[0]->date(), BalDt[1]->date());
}

void ProductionReport::load() {
    const session::LoginState& s = session::loginState();
    std::shared_ptr<platform::ReportRows> next;
    try {
        next = std::make_shared<platform::ReportRows>(productionRows(s.Veskconn, s.FYID, s.CompanyID, kind_, choice()));
    } catch (const db::DbError& e) {
        platform::inform(this, e.message(), windowTitle());
        return;
    }
    detachResult();
    rows = std::move(next);
    attachResult(rows);
    Tot->setText(db::formatNumber(sumColumn(*rows, QStringLiteral("TotAmt")), QStringLiteral("#,##0.00; (#,##0.00)")));
}

void ProductionReport::display() {
    if (validate()) load();
}

void ProductionReport::print() {
    if (!validate()) return;
    const session::LoginState& s = session::loginState();
    platform::ReportData data;
    try {
        data = productionPrint(s.Veskconn, s.FYID, s.CompanyID, kind_, choice());
    } catch (const db::DbError& e) {
        platform::inform(this, e.message(), windowTitle());
        return;
    }
    load();
    PlainCaptions c;
    c.bizName = s.BizName;
    c.userName = s.UName;
    c.currencySymbol = s.CurrencySymbol;
    c.periodLine = periodLine();
    platform::showPreview(ProductionLayout(c, windowTitle()), data, this);
}

QString ProductionReport::exportToExcel() {
    if (!validate()) return {};
    load();
    if (!rows) return {};
    SheetLayout sheet;
    sheet.fileName = windowTitle();
    sheet.title = windowTitle().toUpper();
    sheet.periodLine = periodLine();
    sheet.columns = {
        {15, QStringLiteral("Item Code"), QStringLiteral("ItemCode"), {}, {}},
        {30, QStringLiteral("Item Name"), QStringLiteral("ItemName"), {}, {}},
        {15, QStringLiteral("Quantity"), QStringLiteral("Quantity"), {}, {}},
        {8, QStringLiteral("Unit"), QStringLiteral("Unit"), {}, {}},
        {15, QStringLiteral("Average Rate"), QStringLiteral("AvgRate"), {}, {}},
        {15, QStringLiteral("Amount"), QStringLiteral("TotAmt"), Tot->text(), {}},
    };
    const QString path = ExcelExport(sheet, *rows, WaitPic);
    if (path.isEmpty())
        platform::inform(this, QStringLiteral("The report could not be written to a spreadsheet file."),
                         QStringLiteral("Excel"));
    return path;
}

}  // namespace reports
