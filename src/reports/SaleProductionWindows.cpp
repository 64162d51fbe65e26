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

ReportConfig productionReportConfig(ProductionKind kind) {
    const bool produced = kind == ProductionKind::Produced;
    ReportConfig c;
    c.name = produced ? QStringLiteral("ProductionReport") : QStringLiteral("ConsumptionReport");
    c.title = produced ? QStringLiteral("Production Report") : QStringLiteral("Material Consumption Report");
    c.heading = c.title.toUpper();
    c.size = {1100, 620};
    c.items.shown = true;
    for (int path = 0; path < 2; ++path) {
        c.items.noCategory[path] = {QStringLiteral("Select Category"), QStringLiteral("Select an inventory category to view report.")};
        c.items.noSubCategory[path] = {QStringLiteral("Select Sub Inventory Category"),
                                       QStringLiteral("Select sub inventory category to view report.")};
    }
    c.filters = {ReportFilterSpec{FilterKind::Location, QStringLiteral("Location"), QStringLiteral("LocationList"), {}, 0,
                                  QStringLiteral("LocationOpt")}};
    c.filterColumns = 2;
    c.period.caption = QStringLiteral("Period From");
    c.period.fromName = QStringLiteral("BalDt_0");
    c.period.toName = QStringLiteral("BalDt_1");
    c.period.form = PeriodForm::YearToDate;
    c.columns = {
        {QStringLiteral("ItemCode"), QStringLiteral("        Item Code"), 1620, {}, kCentre, QStringLiteral("Item Code"), 15, {}, {}},
        {QStringLiteral("ItemName"), QStringLiteral("Item Name"), 7305, {}, kLeft, QStringLiteral("Item Name"), 30, {}, {}},
        {QStringLiteral("Quantity"), QStringLiteral("       Quantity"), 1500, thousands, kRight, QStringLiteral("Quantity"), 15, {}, {}},
        {QStringLiteral("Unit"), QStringLiteral("    Unit"), 795, {}, kCentre, QStringLiteral("Unit"), 8, {}, {}},
        {QStringLiteral("AvgRate"), QStringLiteral("    Average Rate"), 1500, thousands, kRight, QStringLiteral("Average Rate"), 15,
         {}, {}},
        {QStringLiteral("TotAmt"), QStringLiteral("         Amount"), 1605, thousands, kRight, QStringLiteral("Amount"), 15,
         QStringLiteral("Tot"), {}},
    };
    c.totalsName = QStringLiteral("DetailTotals");
    c.totalsCaption = QStringLiteral("Totals");
    c.totalsCaptionName = QStringLiteral("TotLbl");
    c.totals = {{QStringLiteral("Tot"), QStringLiteral("TotAmt"), QStringLiteral("#,##0.00; (#,##0.00)"), {}}};
    c.loadAtOpen = true;
    c.clearOnFailure = false;
    const auto choice = [](const ReportQuery& q) {
        ProductionChoice p;
        p.scope = q.items.scope;
        p.catId = q.items.catId;
        p.subCatId = q.items.subCatId;
        p.locationId = q.chosen(FilterKind::Location);
        if (const auto period = q.period()) p.period = StockPeriod{period->first, period->second};
        return p;
    };
    c.load = [kind, choice](const QSqlDatabase& db, const ReportQuery& q) {
        ReportResult r;
        r.rows = std::make_shared<platform::ReportRows>(productionRows(db, q.fyId, q.companyId, kind, choice(q)));
        return r;
    };
    c.print = [kind, choice](ReportWindow& w, int) -> std::optional<ReportPrint> {
        const session::LoginState& s = session::loginState();
        const ReportQuery q = w.query();
        PlainCaptions k;
        k.bizName = s.BizName;
        k.userName = s.UName;
        k.currencySymbol = s.CurrencySymbol;
        k.periodLine = stockPeriodLine(q.periodTicked, q.from, q.to);
        return ReportPrint{ProductionLayout(k, w.windowTitle()),
                           std::make_shared<platform::ReportData>(productionPrint(s.Veskconn, q.fyId, q.companyId, kind, choice(q)))};
    };
    c.sheet = [](ReportWindow& w) {
        SheetLayout sheet;
        sheet.fileName = w.windowTitle();
        sheet.title = w.windowTitle().toUpper();
        sheet.periodLine = stockPeriodLine(w.periodTicked(), w.periodDate(0)->date(), w.periodDate(1)->date());
        return sheet;
    };
    return c;
}

ProductionReport::ProductionReport(ProductionKind kind, QWidget* parent)
    : ReportWindow(productionReportConfig(kind), parent), rows(rowsSlot()) {
    AllOpt = scopeOption(ItemScope::All);
    SelectOpt = scopeOption(ItemScope::Category);
    Cat = categoryPicker();
    SubTypeOpt = subCategoryBox();
    SubList = subCategoryPicker();
    LocationOpt = control<QCheckBox>(QStringLiteral("LocationOpt"));
    LocationList = control<QComboBox>(QStringLiteral("LocationList"));
    DateOpt = periodBox();
    BalDt[0] = periodDate(0);
    BalDt[1] = periodDate(1);
    ViewBttn = viewButton();
    PrintBttn = printButton();
    ExcelBttn = excelButton();
    DetailGrid = grid();
    TotLbl = control<QLabel>(QStringLiteral("TotLbl"));
    Tot = totalBox(QStringLiteral("Tot"));
    WaitPic = waitPicture();
}

}  // namespace reports
