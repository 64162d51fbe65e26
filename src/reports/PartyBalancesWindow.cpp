#include "reports/PartyBalancesWindow.h"

#include "platform/WindowLayout.h"
#include "platform/DateBox.h"

#include "session/LoginState.h"
#include "db/DbError.h"
#include "db/Format.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
#include "platform/WindowRegistry.h"
#include "reports/AgingWindow.h"
#include "reports/LedgerWindows.h"
#include "reports/PartyBalancePrints.h"
#include "reports/StatementWindows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace reports {

namespace {

QString gridMoney(const QVariant& v) {
    return v.isNull() ? QString() : db::formatNumber(db::Decimal::fromVariant(v), QStringLiteral("0.00;(0.00)"));
}

QVector<GridColumn> columns() {
    const Qt::Alignment r = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment c = Qt::AlignHCenter | Qt::AlignVCenter;
    return {{QStringLiteral("  Account Code"), QStringLiteral("AccCode"), {}, c},
            {QStringLiteral("Account Name"), QStringLiteral("AccName"), {}},
            {QStringLiteral("   Opening Balance"), QStringLiteral("OBalance"), gridMoney, r},
            {QStringLiteral(" Status"), QStringLiteral("OStatus"), {}, c},
            {QStringLiteral("           Debit"), QStringLiteral("Debits"), gridMoney, r},
            {QStringLiteral("          Credit"), QStringLiteral("Credits"), gridMoney, r},
            {QStringLiteral("   Closing Balance"), QStringLiteral("CBalance"), gridMoney, r},
            {QStringLiteral(" Status"), QStringLiteral("CStatus"), {}, c}};
}

QLineEdit* totalBox(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    return e;
}

struct FilterSpec {
    FilterKind kind;
    QString caption;
    QString picker;
    FilterMessage message;
};

QVector<FilterSpec> filterSpecs(PartyClass kind) {
    if (kind == PartyClass::Vendors)
        return {{FilterKind::PartyType, QStringLiteral("Vendor Type"), QStringLiteral("SubList"),
                 {QStringLiteral("Invalid Vendor Type"), QStringLiteral("Select a valid vendor type to view report")}}};
    if (kind == PartyClass::Cash) return {};
    const FilterMessage region{QStringLiteral("Invalid Region"), QStringLiteral("Select a valid region to view report")};
    return {{FilterKind::PartyType, QStringLiteral("Customer Type"), QStringLiteral("SubList"),
             {QStringLiteral("Invalid Customer Type"), QStringLiteral("Select a valid customer type to view report")}},
            {FilterKind::MainRegion, QStringLiteral("Main Region"), QStringLiteral("RegionList1"), region},
            {FilterKind::SubRegion, QStringLiteral("Sub Region"), QStringLiteral("RegionList2"), region},
            {FilterKind::Sector, QStringLiteral("Business Sector"), QStringLiteral("SectorList"),
             {QStringLiteral("Invalid Sector"), QStringLiteral("Select a valid sector to view report")}},
            {FilterKind::Department, QStringLiteral("Department"), QStringLiteral("EmpDeptt"),
             {QStringLiteral("Invalid Department"), QStringLiteral("Select a valid department to view report")}},
            {FilterKind::Employee, QStringLiteral("Employee"), QStringLiteral("EmployeeList"),
             {QStringLiteral("Invalid Employee"), QStringLiteral("Select a valid employee to print report")}}};
}

}  // namespace

PartyBalancesWindow::PartyBalancesWindow(PartyClass kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    const session::LoginState& s = session::loginState();
    QString heading;
    switch (kind) {
        case PartyClass::Customers:
            setObjectName(QStringLiteral("CustomerBalances"));
            setWindowTitle(QStringLiteral("Customer Balances"));
            heading = QStringLiteral("CUSTOMER BALANCES");
            break;
        case PartyClass::Vendors:
            setObjectName(QStringLiteral("VendorBalances"));
            setWindowTitle(QStringLiteral("Vendor Balances"));
            heading = QStringLiteral("Vendors Balances");
            break;
        case PartyClass::Cash:
            setObjectName(QStringLiteral("CashBalances"));
            setWindowTitle(QStringLiteral("Cash & Bank Balances -- Liquidity Report"));
            heading = QStringLiteral("CASH & BANK BALANCES");
            break;
    }
    auto* title = new QLabel(heading, this);
    QFont hf = title->font();
    hf.setBold(true);
    hf.setPointSize(hf.pointSize() + 4);
    title->setFont(hf);

    for (int i = 0; i < 2; ++i) {
        BalDt[i] = new platform::DateBox(this);
        BalDt[i]->setObjectName(QStringLiteral("BalDt_%1").arg(i));
        BalDt[i]->setCalendarPopup(true);
        BalDt[i]->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    }
    const Period p = DefaultPeriod(PeriodForm::YearToDate, s.FYStart, s.FYEnd);
    BalDt[0]->setDate(p.from);
    BalDt[1]->setDate(p.to);

    ViewBttn = new QPushButton(QStringLiteral("Display"), this);
    ViewBttn->setObjectName(QStringLiteral("ViewBttn"));
    ViewBttn->setToolTip(QStringLiteral("View Balances"));
    PrintBttn = new QPushButton(QStringLiteral("Print"), this);
    PrintBttn->setObjectName(QStringLiteral("PrintBttn"));
    PrintBttn->setToolTip(QStringLiteral("Print Balances"));

    DetailGrid = new QTableView(this);
    DetailGrid->setObjectName(QStringLiteral("DetailGrid"));
    model_ = new ReportGridModel(columns(), this);
    DetailGrid->setModel(model_);
    DetailGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DetailGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    DetailGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    DetailGrid->horizontalHeader()->setStretchLastSection(true);
    DetailGrid->setColumnWidth(1, 330);
    BalCode = new QLineEdit(this);
    BalCode->setObjectName(QStringLiteral("BalCode"));
    BalCode->setReadOnly(true);
    BalCode->hide();
    connect(DetailGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& now) {
                BalCode->setText(result && now.isValid() && now.row() < result->rowCount()
                                     ? result->value(now.row(), QStringLiteral("AccCode")).toString()
                                     : QString());
            });
    connect(DetailGrid, &QAbstractItemView::doubleClicked, this, [this] { drillDown(); });

    auto* totals = new QGroupBox(this);
    totals->setObjectName(QStringLiteral("LedgerTotals"));
    TtlLbl = new QLabel(QStringLiteral("Totals ") + s.CurrencySymbol, totals);
    TtlLbl->setObjectName(QStringLiteral("TtlLbl"));
    OpenBalance = totalBox(totals, "OpenBalance");
    TotalDr = totalBox(totals, "TotalDr");
    TotalCr = totalBox(totals, "TotalCr");
    CloseBalance = totalBox(totals, "CloseBalance");

    filters = new ReportFilters(this);
    auto* filterGrid = new QGridLayout;
    const QVector<FilterSpec> specs = filterSpecs(kind);
    QSqlDatabase db = s.Veskconn;
    for (int i = 0; i < specs.size(); ++i) {
        auto* box = new QCheckBox(specs[i].caption, this);
        box->setObjectName(specs.size() == 1 ? QStringLiteral("SelectionOpt") : QStringLiteral("SelectionOpt_%1").arg(i));
        auto* picker = new QComboBox(this);
        picker->setObjectName(specs[i].picker);
        SelectionOpt << box;
        ListFilter* f = filters->add(specs[i].kind, box, picker, specs[i].message);
        try {
            switch (specs[i].kind) {
                case FilterKind::PartyType:
                    f->setEntries(partyTypeEntries(db, kind == PartyClass::Customers ? 120 : 210));
                    break;
                case FilterKind::MainRegion: f->setEntries(mainRegionEntries(db)); break;
                case FilterKind::Sector: f->setEntries(sectorEntries(db)); break;
                case FilterKind::Department: f->setEntries(departmentEntries(db)); break;
                case FilterKind::Employee: f->setEntries(employeeEntries(db)); break;
                default: break;
            }
        } catch (const db::DbError& e) {
            platform::inform(this, e.message(), windowTitle());
        }
        filterGrid->addWidget(box, i / 3, (i % 3) * 2);
        filterGrid->addWidget(picker, i / 3, (i % 3) * 2 + 1);
    }
    if (ListFilter* main = filters->find(FilterKind::MainRegion))
        filters->linkRegions(main, filters->find(FilterKind::SubRegion), db);

    auto* period = new QHBoxLayout;
    period->addWidget(new QLabel(QStringLiteral("For Period From"), this));
    period->addWidget(BalDt[0]);
    period->addWidget(new QLabel(QStringLiteral("To"), this));
    period->addWidget(BalDt[1]);
    period->addStretch();
    period->addWidget(ViewBttn);
    period->addWidget(PrintBttn);
    auto* t = new QHBoxLayout(totals);
    t->addStretch();
    t->addWidget(TtlLbl);
    for (QLineEdit* e : {OpenBalance, TotalDr, TotalCr, CloseBalance}) t->addWidget(e);
    auto* main = new QVBoxLayout(this);
    main->addWidget(title, 0, Qt::AlignHCenter);
    main->addLayout(filterGrid);
    main->addLayout(period);
    main->addWidget(DetailGrid, 1);
    main->addWidget(totals);
    resize(1000, 600);
    move(0, 0);

    platform::layOutWhenShown(this);
    connect(ViewBttn, &QPushButton::clicked, this, &PartyBalancesWindow::display);
    connect(PrintBttn, &QPushButton::clicked, this, &PartyBalancesWindow::print);
    LoadPartyBalances();
}

void PartyBalancesWindow::LoadPartyBalances() {
    ViewBttn->setEnabled(false);
    PrintBttn->setEnabled(false);
    model_->detach();
    result.reset();
    BalCode->clear();
    const session::LoginState& s = session::loginState();
    PartyFilters f;
    f.level2 = filters->chosen(FilterKind::PartyType);
    f.region1 = filters->chosen(FilterKind::MainRegion);
    f.region2 = filters->chosen(FilterKind::SubRegion);
    f.sector = filters->chosen(FilterKind::Sector);
    f.department = filters->chosen(FilterKind::Department);
    f.employee = filters->chosen(FilterKind::Employee);
    try {
        PartyBalancesResult r =
            loadPartyBalances(s.Veskconn, s.FYID, s.CompanyID, kind_, BalDt[0]->date(), BalDt[1]->date(), f);
        result = std::make_shared<platform::ReportRows>(std::move(r.rows));
        model_->attach(result);
        OpenBalance->setText(balanceTotalText(r.opening));
        TotalDr->setText(db::formatNumber(r.debits, QStringLiteral("0.00; (0.00)")));
        TotalCr->setText(db::formatNumber(r.credits, QStringLiteral("0.00; (0.00)")));
        CloseBalance->setText(balanceTotalText(r.closing));
        if (result->rowCount() > 0) DetailGrid->setCurrentIndex(model_->index(0, 0));
    } catch (const db::DbError& e) {
        // No totals stand under an emptied grid.
        for (QLineEdit* t : {OpenBalance, TotalDr, TotalCr, CloseBalance}) t->clear();
        platform::inform(this,
                         QStringLiteral("The balances could not be refreshed, so no rows or totals are shown: ") + e.message(),
                         windowTitle());
    }
    ViewBttn->setEnabled(true);
    PrintBttn->setEnabled(true);
}

bool PartyBalancesWindow::display() {
    if (!filters->ValidateFilters(FilterPath::View, this)) return false;
    LoadPartyBalances();
    return true;
}

platform::ReportData PartyBalancesWindow::printData() const {
    return platform::ReportData(result ? *result : platform::ReportRows());
}

bool PartyBalancesWindow::print() {
    if (!filters->ValidateFilters(FilterPath::Print, this)) return false;
    LoadPartyBalances();
    if (!result) return false;
    const session::LoginState& s = session::loginState();
    const PartyBalanceCaptions c{s.BizName, s.CurrencySymbol, s.UName, BalDt[0]->date(), BalDt[1]->date(),
                                 OpenBalance->text(), CloseBalance->text()};
    platform::showPreview(partyBalancesLayout(kind_, c), printData(), this);
    return true;
}

bool PartyBalancesWindow::drillDown() {
    return DrillDownToLedger(BalCode->text(), this, true);
}

void registerStatementWindows() {
    auto& r = platform::WindowRegistry::instance();
    r.registerWindow(QStringLiteral("CustomerBalances"),
                     [](QWidget* p) { return new PartyBalancesWindow(PartyClass::Customers, p); });
    r.registerWindow(QStringLiteral("VendorBalances"),
                     [](QWidget* p) { return new PartyBalancesWindow(PartyClass::Vendors, p); });
    r.registerWindow(QStringLiteral("CashBalances"),
                     [](QWidget* p) { return new PartyBalancesWindow(PartyClass::Cash, p); });
    r.registerWindow(QStringLiteral("AgingDebtors"),
                     [](QWidget* p) { return new AgingWindow(documents::AgingTable::AgingDr, p); });
    r.registerWindow(QStringLiteral("AgingCreditors"),
                     [](QWidget* p) { return new AgingWindow(documents::AgingTable::AgingCr, p); });
}

}  // namespace reports
