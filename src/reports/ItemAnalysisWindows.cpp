/*
 * Describes the three analyses as ReportConfig values for the shared ReportWindow, and wraps them
 * in one window class that offers their controls under fixed names. A configuration holds data
 * (filters, grid columns, totals, drill-down types) and two callbacks: load hands the window's
 * query to itemAnalysis, and print builds captions and layout through PurchSaleAnalysis. Filter
 * columns must be ones itemAnalysis accepts, and grid fields ones it returns, so the two sides
 * change together. The registry gets a factory per kind, under the same name the configuration
 * carries.
 */
#include "reports/ItemAnalysisWindows.h"

#include "db/Decimal.h"
#include "db/Format.h"
#include "platform/DateBox.h"
#include "platform/WindowRegistry.h"
#include "session/LoginState.h"
#include "session/RightsCheck.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

namespace reports {

namespace {

// The numbers openStockWindow hands to RightsCheck before it opens the ledgers or the balances.
constexpr int kLedgersRight = 232;
constexpr int kBalancesRight = 236;

// A null gives an empty cell, not 0.00. Unlike the print, the grid shows no thousands separators:
// -1234.5 reads (1234.50).
QString gridNumber(const QVariant& v) {
    if (v.isNull()) return {};
    return db::formatNumber(db::Decimal::fromVariant(v), QStringLiteral("0.00;(0.00)"));
}
// Cuts off a time after the date before parsing; a value that is no date gives an empty cell.
QString gridDate(const QVariant& v) {
    const QDate d = QDate::fromString(v.toString().left(10), Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

FilterMessage message(const char* title, const QString& text) { return {QString::fromLatin1(title), text}; }

// The index is a number of its own, not the position in c.filters: the sale kinds use 0, 1 and 4
// to 7, and the period takes 3. The messages are taken by value, so a caller can pass the same one
// for viewing and for printing.
ReportFilterSpec filter(FilterKind kind, int index, const char* caption, const char* picker, const char* column,
                        FilterMessage view, FilterMessage print) {
    ReportFilterSpec f;
    f.kind = kind;
    f.caption = QString::fromLatin1(caption);
    f.pickerName = QString::fromLatin1(picker);
    f.column = QString::fromLatin1(column);
    f.index = index;
    f.view = std::move(view);
    f.print = std::move(print);
    return f;
}

}  // namespace

// Reads the login state when it is called, so the currency symbol in the totals caption is the one
// of that moment. The print callback asks for the login state again each time it runs.
ReportConfig itemAnalysisConfig(AnalysisKind kind) {
    const session::LoginState& s = session::loginState();
    const bool purchase = kind == AnalysisKind::Purchase;
    const bool service = kind == AnalysisKind::Service;
    ReportConfig c;
    switch (kind) {
        case AnalysisKind::Purchase:
            c.name = QStringLiteral("InventoryPurchAnalysis");
            c.title = QStringLiteral("Item Purchase Analysis");
            c.heading = QStringLiteral("ITEM PURCHASE ANALYSIS");
            break;
        case AnalysisKind::Sale:
            c.name = QStringLiteral("InventorySaleAnalysis");
            c.title = QStringLiteral("Item Sale Analysis");
            c.heading = QStringLiteral("ITEM SALE ANALYSIS");
            break;
        case AnalysisKind::Service:
            c.name = QStringLiteral("ServicesAnalysis");
            c.title = QStringLiteral("Services Analysis");
            c.heading = QStringLiteral("Services Analysis");
            break;
    }
    c.size = QSize(1000, 620);

    c.subject.kind = SubjectKind::Item;
    c.subject.caption = service ? QStringLiteral("Select Service") : QStringLiteral("Select Item");
    c.subject.codeName = QStringLiteral("ICode");
    c.subject.nameName = QStringLiteral("IName");
    c.subject.codeLength = 25;
    c.subject.services = service;
    if (service) {
        // Entry 0 is the message for viewing and entry 1 the one for printing; a service has one
        // text for both.
        c.subject.missing[0] = c.subject.missing[1] =
            message("Invalid Service", QStringLiteral("Select a correct service to view analysis."));
    } else {
        c.subject.missing[0] = message("Invalid Item", QStringLiteral("Select a valid inventory item to view analysis."));
        // Only the purchase analysis words the two cases differently; the sale analysis repeats
        // its viewing text.
        c.subject.missing[1] = purchase
                                   ? message("Invalid Item", QStringLiteral("Select a valid inventory item to print analysis."))
                                   : c.subject.missing[0];
    }

    const FilterMessage party = message("Invalid Party", QStringLiteral("Select a valid party to view analysis"));
    if (purchase) {
        ReportFilterSpec vendor = filter(FilterKind::Party, 0, "Vendor", "ACodeTxt", "t.PartyCode2", party,
                                         message("Invalid Party", QStringLiteral("Select a valid party to print analysis")));
        // Set for the vendor only; the customer filter of the sale kinds keeps the default of
        // ReportFilterSpec.
        vendor.partyType = 210;
        c.filters << vendor
                  << filter(FilterKind::Employee, 1, "Employee", "EmployeeList", "t.EmpID",
                            message("Invalid Employee", QStringLiteral("Select a valid employee to view analysis")),
                            message("Invalid Employee", QStringLiteral("Select a valid employee to print analysis")));
    } else {
        const FilterMessage employee =
            message("Invalid Employee", QStringLiteral("Select a valid employee to print analysis"));
        const FilterMessage region = message("Invalid Region", QStringLiteral("Select a valid region to view analysis"));
        const FilterMessage sector = message("Invalid Sector", QStringLiteral("Select a valid sector to view analysis"));
        const FilterMessage department =
            message("Invalid Department", QStringLiteral("Select a valid department to view analysis"));
        // Each column has to be in the sale list that itemAnalysis checks, or the load throws. The
        // a. columns test the customer's account and e.Department the document's employee, so
        // choosing a department also drops documents without an employee. Conditions are joined
        // with AND: with both regions chosen, a line must match both.
        c.filters << filter(FilterKind::Party, 0, "Customer", "ACodeTxt", "t.PartyCode2", party, party)
                  << filter(FilterKind::Employee, 1, "Employee", "EmployeeList", "t.EmpID", employee, employee)
                  << filter(FilterKind::Sector, 4, "Business Sector", "SectorList", "a.SectorID", sector, sector)
                  << filter(FilterKind::Department, 5, "Department", "EmpDeptt", "e.Department", department, department)
                  << filter(FilterKind::MainRegion, 6, "Main Region", "RegionList1", "a.Region1ID", region, region)
                  << filter(FilterKind::SubRegion, 7, "Sub Region", "RegionList2", "a.Region2ID", region, region);
    }
    c.filterColumns = 4;
    c.period.caption = QStringLiteral("Period From");
    c.period.fromName = QStringLiteral("DateFrom");
    c.period.toName = QStringLiteral("DateTo");
    // The load below passes on only the two dates, and itemAnalysis names t.TranDate itself, so a
    // change here alone does not alter its query.
    c.period.column = QStringLiteral("t.TranDate");
    c.period.filterIndex = 3;
    if (service) c.period.toLabelName = QStringLiteral("EndLbl");

    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    // Builds one grid column. Text columns pass an empty format, the others a function from the
    // raw value to the cell's text.
    auto column = [](const char* field, const char* caption, int width, std::function<QString(const QVariant&)> format,
                     Qt::Alignment alignment) {
        ReportColumn r;
        r.field = QString::fromLatin1(field);
        r.caption = QString::fromLatin1(caption);
        r.width = width;
        r.format = std::move(format);
        r.alignment = alignment;
        return r;
    };
    // The same fields in the same order as the printed detail line. For purchases D1 already holds
    // the number itemAnalysis worked out, which is the bill's serial where the vendor's own is
    // absent.
    c.columns = {column(purchase ? "D1" : "TranRefShort", "  Invoice No.", 1125, {}, centre),
                 column("TranDate", "     Date", 930, gridDate, centre),
                 freeText(column("Text1", purchase ? "Vendor" : "Customer", 3540, {}, left)),
                 column("Quantity", "    Quantity", 1095, quantityCell, centre),
                 column("Unit", "  Unit", 600, {}, centre),
                 column("Rate", "        Rate", 1200, quantityCell, right),
                 column("GrossAmount", " Gross Amount", 1305, gridNumber, right),
                 column("DiscAmount", " Discount", 915, gridNumber, right),
                 column("AmtExclTax", " Amt. Excl. Tax", 1305, gridNumber, right),
                 column("GST", "     G.S.T.", 1005, gridNumber, right),
                 column("AmtInclTax", " Amt. Incl. Tax", 1305, gridNumber, right)};
    c.totalsCaption = QStringLiteral("Totals ") + s.CurrencySymbol;
    c.totalsCaptionName = QStringLiteral("TotLbl");
    // The second section shows a negative total in parentheses after a space: -12.5 gives "
    // (12.50)".
    const QString totals = QStringLiteral("0.00; (0.00)");
    // The quantity's total reads as the quantities do.
    c.totals = {{QStringLiteral("QTtl"), QStringLiteral("Quantity"), db::kPlainQuantityMask, {}},
                {QStringLiteral("GTtl"), QStringLiteral("GrossAmount"), totals, {}},
                {QStringLiteral("DTtl"), QStringLiteral("DiscAmount"), totals, {}},
                {QStringLiteral("ExTtl"), QStringLiteral("AmtExclTax"), totals, {}},
                {QStringLiteral("GSTTtl"), QStringLiteral("GST"), totals, {}},
                {QStringLiteral("InTtl"), QStringLiteral("AmtInclTax"), totals, {}}};
    // The same types that itemAnalysis selects for the kind. Keep both lists equal, so that the
    // type of each listed line is named here.
    c.drill.types = purchase ? QVector<int>{21, 22, 25} : QVector<int>{31, 32, 35};
    c.excelButton.reset();
    // The constructor looks these buttons up by the second name and connects their clicks itself,
    // so the handlers stay empty here. A service analysis gets neither button.
    if (!service)
        c.extraButtons = {{QStringLiteral("Inventory Ledgers"), QStringLiteral("LedgerBttn"), {}},
                          {QStringLiteral("Inventory Balances"), QStringLiteral("TrialBttn"), {}}};

    // Captures the kind by value, because the callback is called long after this function has
    // returned. An exception from itemAnalysis passes through to the caller.
    c.load = [kind](const QSqlDatabase& db, const ReportQuery& q) {
        AnalysisChoice choice;
        choice.itemCode = q.subjectCode;
        // The window's conditions and those of itemAnalysis are separate types, so column and
        // value are copied over one by one.
        for (const FilterCondition& f : q.conditions) choice.conditions.append({f.column, f.value});
        choice.period = q.period();
        ReportResult r;
        // Each load makes a new row set, so whoever still holds the previous pointer keeps the
        // earlier rows unchanged.
        r.rows = std::make_shared<platform::ReportRows>(itemAnalysis(db, q.fyId, q.companyId, kind, choice));
        return r;
    };
    c.print = [kind](ReportWindow& w, int) -> std::optional<ReportPrint> {
        session::LoginState& login = session::loginState();
        // Stores the enum's value, 1, 3 or 5, in the shared login state, where it remains after
        // the print.
        login.SaleOrPurchase = quint8(kind);
        std::optional<std::pair<QDate, QDate>> period;
        // The dates count only while the period is ticked. Otherwise period stays empty and the
        // caption names a single day, today or FYEnd once that has passed.
        if (w.periodTicked()) period = std::make_pair(w.periodDate(0)->date(), w.periodDate(1)->date());
        // The values follow the member order of AnalysisCaptions. The item's name is taken from
        // the name box as it reads at this moment.
        AnalysisCaptions captions{login.BizName, login.UName, login.CurrencySymbol, w.subjectName()->text(),
                                  analysisPeriodLine(period, QDate::currentDate(), login.FYEnd)};
        return ReportPrint{PurchSaleAnalysis(kind, captions), nullptr};
    };
    return c;
}

// The base class is constructed first, from the finished configuration, so its controls exist when
// the body asks for them. The public pointers are further names for those controls; no widget is
// created here.
ItemAnalysisWindow::ItemAnalysisWindow(AnalysisKind kind, QWidget* parent)
    : ReportWindow(itemAnalysisConfig(kind), parent), kind_(kind) {
    ICode = subjectCode();
    IName = subjectName();
    DateFrom = periodDate(0);
    DateTo = periodDate(1);
    // Limits both editors to the years 2000 to 2030; Qt also moves a date already outside the
    // range to its nearest end.
    for (QDateEdit* d : {DateFrom, DateTo}) d->setDateRange(QDate(2000, 1, 1), QDate(2030, 12, 31));
    ViewBttn = viewButton();
    PrintBttn = printButton();
    // The service configuration has no such buttons to look up, so both pointers stay null and
    // code using them has to check first.
    if (kind != AnalysisKind::Service) {
        LedgerBttn = control<QPushButton>(QStringLiteral("LedgerBttn"));
        TrialBttn = control<QPushButton>(QStringLiteral("TrialBttn"));
        connect(LedgerBttn, &QPushButton::clicked, this,
                [this] { openStockWindow(kLedgersRight, QStringLiteral("InventoryLedgers")); });
        connect(TrialBttn, &QPushButton::clicked, this,
                [this] { openStockWindow(kBalancesRight, QStringLiteral("InventoryBalances")); });
        // Each opens a stock window of its own period.
        platform::readsNoDates(LedgerBttn);
        platform::readsNoDates(TrialBttn);
    }
}

// The right is checked at each click, before the registry is asked, so without it nothing is
// opened.
void ItemAnalysisWindow::openStockWindow(int right, const QString& window) {
    if (!session::RightsCheck(right, this)) return;
    platform::WindowRegistry::instance().open(window, platform::WindowMode::Child);
}

// Has to run before one of these names is opened through the registry. Each factory makes a new
// window under the parent it is given.
void registerItemAnalysisWindows() {
    platform::WindowRegistry& r = platform::WindowRegistry::instance();
    r.registerWindow(QStringLiteral("InventoryPurchAnalysis"),
                     [](QWidget* p) { return new ItemAnalysisWindow(AnalysisKind::Purchase, p); });
    r.registerWindow(QStringLiteral("InventorySaleAnalysis"),
                     [](QWidget* p) { return new ItemAnalysisWindow(AnalysisKind::Sale, p); });
    r.registerWindow(QStringLiteral("ServicesAnalysis"),
                     [](QWidget* p) { return new ItemAnalysisWindow(AnalysisKind::Service, p); });
}

}  // namespace reports
