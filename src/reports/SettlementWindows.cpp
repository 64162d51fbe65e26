/*
 * Describes the settlement, receipt and payment windows, and runs the two-grid window behind the
 * invoice-wise pair. The other windows are a plain ReportWindow given a configuration: filters,
 * grid columns, total boxes, and functions that load the rows and lay out the print. The
 * invoice-wise window adds a detail grid; a change of the current invoice goes through
 * currentLineChanged to loadDetail and then setDetailLine, which points the drill-down at a detail
 * row. Configurations read the login state while they are built, which happens when a window is
 * opened.
 */
#include "reports/SettlementWindows.h"

#include "db/DbError.h"
#include "db/Format.h"
#include "documents/form/DrillDown.h"
#include "platform/Fonts.h"
#include "platform/GridColumns.h"
#include "platform/MessageBox.h"
#include "platform/WindowRegistry.h"
#include "reports/TradeReports.h"
#include "session/LoginState.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace reports {

using documents::AgingTable;
using platform::ReportBand;
using platform::ReportControl;

// Turns the window's ticked filters into the form the loaders take. An invalid variant means
// nothing was chosen, and the field is left unset, which the loaders read as no condition; a zero
// would instead search for party 0.
SettlementFilters settlementFilters(const ReportQuery& q) {
    SettlementFilters f;
    if (const QVariant v = q.chosen(FilterKind::Party); v.isValid()) f.party = v.toLongLong();
    if (const QVariant v = q.chosen(FilterKind::Employee); v.isValid()) f.employee = v.toLongLong();
    if (const QVariant v = q.chosen(FilterKind::PartyType); v.isValid()) f.partyType = v.toLongLong();
    f.period = q.period();
    return f;
}

namespace {

constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;
// Negative amounts print in brackets: 1234.5 gives 1,234.50 and -1234.5 gives (1,234.50).
const QString kPrintMoney = QStringLiteral("#,##0.00;(#,##0.00)");

// Takes the first ten characters, the ISO date, so a time stored after it does not spoil the
// parsing. Null or unreadable text gives an empty cell.
QString gridDate(const QVariant& v) {
    const QDate d = QDate::fromString(v.toString().left(10), Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : QString();
}
// A null stays blank, while a zero goes through the format and prints as an amount.
QString printMoney(const QVariant& v) {
    return v.isNull() ? QString() : db::formatNumber(db::Decimal::fromVariant(v), kPrintMoney);
}
// Reads the value as gridDate does, but writes a two-digit year.
QString printDate(const QVariant& v) {
    const QDate d = QDate::fromString(v.toString().left(10), Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("dd-MM-yy")) : QString();
}

// Sizes such as 8.25 and 14.25 need setPointSizeF, as setPointSize takes whole points.
QFont font(double points, bool bold = false, bool italic = false) {
    QFont f(platform::printFamily());
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// One column of a printed list: a text, a text centred as it stands (a
// number, a reference), a date or a summed amount.
struct PrintColumn {
    QString heading;
    QString field;
    // Measured from the left edge of the printed body, in the units of PrintSpec::width.
    int x = 0, width = 0;
    // Decides the alignment, the formatter and whether listPrint adds a sum at the end, which it
    // does for Money alone.
    enum Kind { Text, Centred, Date, Money } kind = Text;
};

// What differs from one print to the next; listPrint supplies the rest. Columns must end inside
// width, as listPrint neither checks nor scales them: the last one of the party print starts at
// 13392, is 1290 wide and ends at 14682 of 14688.
struct PrintSpec {
    QString title;      // the preview's caption and the report label
    int width = 14400;  // the printed body
    int sideMargin = 400;
    QString periodLine;
    QString totalsCaption;
    // The caption is right-aligned in this span, which has to end before the first amount column
    // because the sums share its band. On the voucher print it ends at 5040 + 1875 = 6915 and the
    // amounts begin at 7200.
    int totalsX = 0, totalsWidth = 0;
    QVector<PrintColumn> columns;
};

// The landscape list every settlement, receipt and payment print is: the
// company and the title, a grey band of headings, a line per row, the sums
// of the amounts in a grey band at the end, and the page footer.
platform::ReportLayout listPrint(const PrintSpec& p) {
    const session::LoginState& s = session::loginState();
    platform::ReportLayout l;
    l.title = p.title;
    l.page.orientation = QPageLayout::Landscape;
    l.page.leftMargin = l.page.rightMargin = p.sideMargin;
    l.page.topMargin = l.page.bottomMargin = 300;
    const QColor grey(0xE0, 0xE0, 0xE0);

    // The three lines start at 0, 390 and 720, and the last ends at 1020, inside the band's 1080.
    // A taller line needs a taller band.
    l.reportHeader = ReportBand(1080);
    l.reportHeader
        .add(ReportControl::label(s.BizName, 0, 0, p.width, 360).named("CoName").withFont(font(14.25, true)))
        .add(ReportControl::label(p.title, 0, 390, p.width, 300).named("ReportLabel").withFont(font(12, true, true)))
        .add(ReportControl::label(p.periodLine, 0, 720, p.width, 300).named("ReportDate").withFont(font(12, true, true)));

    l.pageHeader = ReportBand(300);
    l.pageHeader.add(ReportControl::box(0, 0, p.width, 285).filled(grey));
    l.detail = ReportBand(240);
    l.reportFooter = ReportBand(360);
    l.reportFooter.add(ReportControl::box(0, 30, p.width, 285).filled(grey));
    l.reportFooter.add(ReportControl::label(p.totalsCaption, p.totalsX, 30, p.totalsWidth, 285)
                           .named("TLbl")
                           .withFont(font(9, true, true))
                           .aligned(kRight));
    // The sum arrives as a count of the decimal's raw units, so fromRaw turns it back into an
    // amount before it is formatted like the cells above it.
    const auto sumText = [](qint64 units) { return db::formatNumber(db::Decimal::fromRaw(units), kPrintMoney); };
    for (const PrintColumn& c : p.columns) {
        // One alignment serves both the heading and the cells, which keeps them in line.
        const Qt::Alignment a = c.kind == PrintColumn::Money                                    ? kRight
                                : c.kind == PrintColumn::Date || c.kind == PrintColumn::Centred ? kCentre
                                                                                                : kLeft;
        // The heading band has room for one line: a heading too wide for its cell takes a smaller size.
        l.pageHeader.add(ReportControl::label(c.heading, c.x, 15, c.width, 255)
                             .withFont(font(9, true, true))
                             .aligned(a)
                             .filled(grey)
                             .fitting());
        // Amounts and dates go through their formatter and keep the fixed height. The text kinds
        // print as they stand and are marked as growing, for names too long for the cell.
        ReportControl field = c.kind == PrintColumn::Money ? ReportControl::field(c.field, c.x, 0, c.width, 240, printMoney)
                              : c.kind == PrintColumn::Date ? ReportControl::field(c.field, c.x, 0, c.width, 240, printDate)
                                                            : ReportControl::field(c.field, c.x, 0, c.width, 240).growing();
        l.detail.add(field.withFont(font(8.25)).aligned(a));
        // The sum takes the x and width of its column, so it stands under the figures it adds up.
        if (c.kind == PrintColumn::Money)
            l.reportFooter.add(ReportControl::sum(c.field, platform::SumScope::Report, c.x, 30, c.width, 285, sumText)
                                   .withFont(font(9, true))
                                   .aligned(kRight));
    }
    const QFont foot = font(8.25, false, true);
    // The three texts share one line without meeting: at a width of 14688 the date ends at 2400,
    // the page number runs from 6144 to 8544 and the user's name starts at 10368.
    l.pageFooter = ReportBand(390);
    l.pageFooter.add(ReportControl::line(0, 60, p.width, 0))
        .add(ReportControl::pageText(QStringLiteral("Date %d"), 0, 120, 2400, 240).withFont(foot))
        .add(ReportControl::pageText(QStringLiteral("Page  %p  of  %P"), p.width / 2 - 1200, 120, 2400, 240)
                 .withFont(foot)
                 .aligned(Qt::AlignHCenter | Qt::AlignTop))
        .add(ReportControl::label(QStringLiteral("Printed By: ") + s.UName, p.width - 4320, 120, 4320, 240)
                 .named("PrintByLbl")
                 .withFont(foot)
                 .aligned(Qt::AlignRight | Qt::AlignTop));
    return l;
}

// Reads the period boxes at the moment of printing, and passes the bounds of the financial year
// along for the wording.
QString periodLine(ReportWindow& w) {
    const session::LoginState& s = session::loginState();
    return tradePeriodLine(w.periodTicked(), w.periodDate(0)->date(), w.periodDate(1)->date(), s.FYStart, s.FYEnd);
}

// The four filters the settlement and voucher reports share.
void settlementFilterSet(ReportConfig& c, bool sale, const QString& partyColumn) {
    // The party and the type filter get the same class, 120 for customers or 210 for vendors, so
    // both stay on one side of the accounts.
    const int partyClass = sale ? 120 : 210;
    ReportFilterSpec party = selectionFilter(0, FilterKind::Party, sale ? QStringLiteral("Customer") : QStringLiteral("Vendor"),
                                             QStringLiteral("ACodeTxt"), partyColumn);
    party.partyType = partyClass;
    party.printSaysPrint = true;
    ReportFilterSpec employee = selectionFilter(1, FilterKind::Employee, QStringLiteral("Employee"),
                                                QStringLiteral("EmployeeList"), QStringLiteral("EmpID"));
    employee.printSaysPrint = true;
    ReportFilterSpec type = selectionFilter(2, FilterKind::PartyType,
                                            sale ? QStringLiteral("Customer Type") : QStringLiteral("Vendor Type"),
                                            QStringLiteral("SubList"), partyColumn);
    type.partyType = partyClass;
    // The places in this list match the 0, 1 and 2 given to selectionFilter above, and the period
    // takes the next number, 3. Reordering the filters means renumbering them together.
    c.filters = {party, employee, type};
    c.filterColumns = 3;
    c.period.caption = QStringLiteral("Period From");
    c.period.fromName = QStringLiteral("DateFrom");
    c.period.toName = QStringLiteral("DateTo");
    c.period.filterIndex = 3;
    c.totalsName = QStringLiteral("DetailTotals");
    c.excelButton.reset();
    // The base window therefore loads while it is being constructed, which InvoiceSettlementWindow
    // has to allow for.
    c.loadAtOpen = true;
}

// Builds an amount column, formatted by moneyCell and set to the right. The field must be a column
// name in the loaded rows; leading spaces in a caption are part of the heading.
ReportColumn money(const char* field, const char* caption, int width = 1005) {
    return {QString::fromUtf8(field), QString::fromUtf8(caption), width, moneyCell, kRight, {}, 10, {}, {}};
}

// Ties a total box to a column: name is the box's object name, field the column in the loaded rows
// that it sums.
ReportTotal total(const char* name, const char* field, const QString& form) {
    return {QString::fromUtf8(name), QString::fromUtf8(field), form, {}};
}

// ---- party-wise settlement

ReportConfig partyConfig(bool sale) {
    ReportConfig c;
    // registerSettlementWindows registers the window under this same name; keep the two alike.
    c.name = sale ? QStringLiteral("SaleActivityReportParty") : QStringLiteral("PurchaseActivityReportParty");
    c.title = sale ? QStringLiteral("Sale Activity Report - Customer Wise") : QStringLiteral("Purchase Activity Report - Party Wise");
    c.heading = c.title;
    c.headingName = QStringLiteral("Label1");
    c.size = {1150, 620};
    settlementFilterSet(c, sale, QStringLiteral("PartyCode"));
    c.totalsCaption = QStringLiteral("Totals ") + session::loginState().CurrencySymbol;
    c.totalsCaptionName = QStringLiteral("MLbl");
    // The fields are the names loadPartySettlement gives its rows. EmpName is the customer's
    // account manager on the sale side and the documents' employee on the purchase side.
    c.columns = {
        freeText({QStringLiteral("AccName"), sale ? QStringLiteral("Customer") : QStringLiteral("Vendor"), 1995, {}, kLeft, {}, 10, {}, {}}),
        freeText({QStringLiteral("EmpName"), QStringLiteral("Employee"), 1080, {}, kLeft, {}, 10, {}, {}}),
        money("TrAmounts", sale ? "   Total Sales" : "Total Purchase", 1305),
        money("Payments", sale ? " Amt. Received" : "     Amt. Paid", 1305),
        money("Returns", sale ? "Sale Return" : "Pur. Return"),
        money("WHTaxs", "  W.H. Tax"),
        money("FloodTaxs", " Flood Tax"),
        money("STaxs", " Sales Tax"),
        money("AdvAdjs", "   Adv. Adj."),
        money("Discounts", "  Discount"),
        money("TotPayments", " Total Realized", 1305),
        money("TotBalance", "      Balance", 1305),
    };
    // Unlike the print, the boxes have no thousands separator: 1234.5 reads 1234.50, and a
    // negative amount stands in brackets after a space.
    const QString form = QStringLiteral("0.00; (0.00)");
    c.totals = {total("InvTxt", "TrAmounts", form),   total("RecTxt", "Payments", form),
                total("RetTxt", "Returns", form),     total("WHTxt", "WHTaxs", form),
                total("FloodTxt", "FloodTaxs", form), total("STxt", "STaxs", form),
                total("AdvTxt", "AdvAdjs", form),     total("DisTxt", "Discounts", form),
                total("CrTxt", "TotPayments", form),  total("BalTxt", "TotBalance", form)};
    const AgingTable table = sale ? AgingTable::AgingDr : AgingTable::AgingCr;
    // The table is captured by value because the function runs after partyConfig has returned and
    // its locals are gone.
    c.load = [table](const QSqlDatabase& db, const ReportQuery& q) {
        return ReportResult{std::make_shared<platform::ReportRows>(
                                loadPartySettlement(db, table, q.fyId, q.companyId, settlementFilters(q))),
                            {}};
    };
    // The grid's lines are party sums: a double-click opens nothing.
    c.openLine = [](ReportWindow&) {};
    c.print = [sale](ReportWindow& w, int) -> std::optional<ReportPrint> {
        PrintSpec p;
        p.title = sale ? QStringLiteral("Sale Activity Report - Party Wise") : QStringLiteral("Purchase Activity Report - Party Wise");
        p.width = 14688;
        p.periodLine = periodLine(w);
        p.totalsCaption = QStringLiteral("Totals  ") + session::loginState().CurrencySymbol;
        p.totalsX = 432;
        p.totalsWidth = 2730;
        // The employee is shown in the grid but not on paper, so a vendor with lines for two
        // employees prints twice under the same name.
        p.columns = {{QStringLiteral("Party Name"), QStringLiteral("AccName"), 0, sale ? 3312 : 3300, PrintColumn::Text},
                     {QStringLiteral("Invoice Amt"), QStringLiteral("TrAmounts"), 3312, 1305, PrintColumn::Money},
                     {sale ? QStringLiteral("Amt Received") : QStringLiteral("Amt Paid"), QStringLiteral("Payments"), 4608, 1290, PrintColumn::Money},
                     {sale ? QStringLiteral("Sale Return") : QStringLiteral("Pur. Return"), QStringLiteral("Returns"), 5904, 1155, PrintColumn::Money},
                     {QStringLiteral("W.H.Tax"), QStringLiteral("WHTaxs"), 7056, 1005, PrintColumn::Money},
                     {QStringLiteral("Flood Tax"), QStringLiteral("FloodTaxs"), 8064, 1005, PrintColumn::Money},
                     {QStringLiteral("Sales Tax"), QStringLiteral("STaxs"), 9072, 1005, PrintColumn::Money},
                     {QStringLiteral("Adv. Adj."), QStringLiteral("AdvAdjs"), 10080, 1020, PrintColumn::Money},
                     {QStringLiteral("Discount"), QStringLiteral("Discounts"), 11088, 1020, PrintColumn::Money},
                     {QStringLiteral("Total Realized"), QStringLiteral("TotPayments"), 12096, 1290, PrintColumn::Money},
                     {QStringLiteral("Balance"), QStringLiteral("TotBalance"), 13392, 1290, PrintColumn::Money}};
        return ReportPrint{listPrint(p), nullptr};
    };
    return c;
}

// ---- receipts and payments

ReportConfig voucherConfig(bool receipts) {
    ReportConfig c;
    c.name = receipts ? QStringLiteral("ReceiptReport") : QStringLiteral("PaymentReport");
    c.title = receipts ? QStringLiteral("Receovery / Receipt Report") : QStringLiteral("Payment Report");
    c.heading = receipts ? QStringLiteral("Recovery / Receipt Report") : QStringLiteral("PAYMENT REPORT");
    c.headingName = QStringLiteral("Label2");
    c.size = {1150, 620};
    // Receipts come from customers and payments go to vendors, so the receipts flag doubles as the
    // sale flag of the filters.
    settlementFilterSet(c, receipts, QStringLiteral("PartyCode"));
    c.totalsCaption = QStringLiteral("Totals");
    c.totalsCaptionName = QStringLiteral("TotLbl");
    // Received holds the amount on both sides, received or paid. The tax fields do not run in the
    // order of the captions: Flood Tax reads Tax2 and Sales Tax reads Tax1, here, in the totals
    // and in the print alike.
    c.columns = {
        {QStringLiteral("TranDate"), QStringLiteral("      Date"), 1050, gridDate, kCentre, {}, 10, {}, {}},
        {QStringLiteral("TranRefShort"), QStringLiteral(" Tran No."), 885, {}, kCentre, {}, 10, {}, {}},
        freeText({QStringLiteral("Text1"), receipts ? QStringLiteral("Customer") : QStringLiteral("Vendor"), 1845, {}, kLeft, {}, 10, {}, {}}),
        freeText({QStringLiteral("Text2"), QStringLiteral("Cash / Bank"), 1800, {}, kLeft, {}, 10, {}, {}}),
        {QStringLiteral("D1"), QStringLiteral("   Cheque No."), 1275, {}, kCentre, {}, 10, {}, {}},
        money("Received", receipts ? "Amount Received" : "    Amount Paid", 1455),
        money("Carriage", "    W.H.Tax", 1200),
        money("Tax2", "   Flood Tax", 1200),
        money("Tax1", "   Sales Tax", 1200),
        money("AdditionalTax", "  Advance Adj.", 1200),
        money("Discount", "   Discount", 1200),
    };
    const QString form = QStringLiteral("#,##0.00; (#,##0.00)");
    c.totals = {total("TRec", "Received", form),      total("TWH", "Carriage", form), total("TFT", "Tax2", form),
                total("TGST", "Tax1", form),          total("TAdv", "AdditionalTax", form),
                total("TDis", "Discount", form)};
    // These are the two types loadVoucherReport reads for this side, and the lists must change
    // together. No openLine is set here, so a double-click keeps the base window's behaviour,
    // unlike in the settlement grids.
    c.drill.types = receipts ? QVector<int>{38, 39} : QVector<int>{28, 29};
    const VoucherSide side = receipts ? VoucherSide::Receipts : VoucherSide::Payments;
    c.load = [side](const QSqlDatabase& db, const ReportQuery& q) {
        return ReportResult{std::make_shared<platform::ReportRows>(
                                loadVoucherReport(db, side, q.fyId, q.companyId, settlementFilters(q))),
                            {}};
    };
    c.print = [receipts](ReportWindow& w, int) -> std::optional<ReportPrint> {
        PrintSpec p;
        p.title = receipts ? QStringLiteral("Receipts Report") : QStringLiteral("Payments Report");
        p.width = 14265;
        p.sideMargin = 500;
        p.periodLine = periodLine(w);
        p.totalsCaption = QStringLiteral("Total  ") + session::loginState().CurrencySymbol;
        p.totalsX = 5040;
        p.totalsWidth = 1875;
        // The cheque number stays in the grid and is not printed. The last column ends at 13104 +
        // 1155 = 14259, inside the width of 14265.
        p.columns = {{QStringLiteral("Date"), QStringLiteral("TranDate"), 0, 1155, PrintColumn::Date},
                     {QStringLiteral("Tran. No."), QStringLiteral("TranRefShort"), 1152, 1005, PrintColumn::Centred},
                     {QStringLiteral("Party Name"), QStringLiteral("Text1"), 2160, receipts ? 2736 : 2730, PrintColumn::Text},
                     {QStringLiteral("Cash / Bank"), QStringLiteral("Text2"), 4896, receipts ? 2304 : 2310, PrintColumn::Text},
                     {receipts ? QStringLiteral("Received") : QStringLiteral("Paid"), QStringLiteral("Received"), 7200,
                      receipts ? 1296 : 1290, PrintColumn::Money},
                     {QStringLiteral("W. H. Tax"), QStringLiteral("Carriage"), 8496, 1140, PrintColumn::Money},
                     {QStringLiteral("Flood Tax"), QStringLiteral("Tax2"), 9648, 1140, PrintColumn::Money},
                     {QStringLiteral("Sales Tax"), QStringLiteral("Tax1"), 10800, receipts ? 1152 : 1140, PrintColumn::Money},
                     {QStringLiteral("Adv. Adj."), QStringLiteral("AdditionalTax"), 11952, 1140, PrintColumn::Money},
                     {QStringLiteral("Discount"), QStringLiteral("Discount"), 13104, 1155, PrintColumn::Money}};
        return ReportPrint{listPrint(p), nullptr};
    };
    return c;
}

// ---- invoice-wise settlement

ReportConfig invoiceConfig(bool sale) {
    ReportConfig c;
    c.name = sale ? QStringLiteral("SaleActivityReportInvoice") : QStringLiteral("PurchaseActivityReportInvoice");
    c.title = sale ? QStringLiteral("Sale Activity Report - Invoice Wise") : QStringLiteral("Purchase Activity Report - Invoice Wise");
    c.heading = c.title;
    // Taller than the other windows' 620, as InvoiceSettlementWindow puts the detail grid and its
    // totals underneath.
    c.size = {1150, 700};
    settlementFilterSet(c, sale, QStringLiteral("PartyCode"));
    c.headingName = QStringLiteral("Label1");
    c.period.toLabelName = QStringLiteral("EndLbl");
    c.totalsCaption = QStringLiteral("Totals ") + session::loginState().CurrencySymbol;
    c.totalsCaptionName = QStringLiteral("MLbl");
    // InvoiceNo is the text loadInvoiceSettlement appends to the rows after the query. TotPayments
    // is loaded too but has no column here; BalAmt already has it taken off.
    c.columns = {
        {QStringLiteral("InvoiceNo"), sale ? QStringLiteral("Invoice No.") : QStringLiteral("   Invoice No."),
         sale ? 945 : 1200, {}, kCentre, {}, 10, {}, {}},
        {QStringLiteral("TranDate"), QStringLiteral("Invoice Date"), 1050, gridDate, kCentre, {}, 10, {}, {}},
        freeText({QStringLiteral("AccName"), sale ? QStringLiteral("Customer") : QStringLiteral("Vendor"), sale ? 2085 : 1830, {}, kLeft, {}, 10, {}, {}}),
        money("TrAmounts", "Invoice Amount", 1200),
        money("Payments", sale ? " Amt. Received" : "    Amt. Paid", 1200),
        money("Returns", sale ? "   Sale Returns" : "   Pur. Returns", 1200),
        money("WHTaxs", "  W.H. Tax"),
        money("FloodTaxs", " Flood Tax"),
        money("STaxs", " Sales Tax"),
        money("AdvAdjs", "   Adv. Adj."),
        money("Discounts", "  Discount"),
        money("BalAmt", "  Balance Amt.", 1200),
    };
    const QString form = QStringLiteral("0.00; (0.00)");
    c.totals = {total("InvTxt", "TrAmounts", form),   total("RecTxt", "Payments", form),
                total("RetTxt", "Returns", form),     total("WHTxt", "WHTaxs", form),
                total("FloodTxt", "FloodTaxs", form), total("STTxt", "STaxs", form),
                total("AdvTxt", "AdvAdjs", form),     total("DisTxt", "Discounts", form),
                total("BalTxt", "BalAmt", form)};
    // The invoices' grid opens nothing; the detail grid under it does.
    c.openLine = [](ReportWindow&) {};
    const AgingTable table = sale ? AgingTable::AgingDr : AgingTable::AgingCr;
    c.load = [table](const QSqlDatabase& db, const ReportQuery& q) {
        return ReportResult{std::make_shared<platform::ReportRows>(
                                loadInvoiceSettlement(db, table, q.fyId, q.companyId, settlementFilters(q))),
                            {}};
    };
    c.print = [sale](ReportWindow& w, int) -> std::optional<ReportPrint> {
        PrintSpec p;
        p.title = sale ? QStringLiteral("Sale Activity Report - Invoice Wise") : QStringLiteral("Purchase Activity Report - Invoice Wise");
        p.width = 14688;
        p.periodLine = periodLine(w);
        p.totalsCaption = QStringLiteral("Totals  ") + session::loginState().CurrencySymbol;
        // Room for a serial with its kind ("2 (Non Tax)") inside the cell's margins.
        const int no = 1152;
        // A column starts where the one before it ends: the date at 1152, the party at 2016 and
        // the first amount at 4464. Widening the first column moves the others along and narrows
        // the amounts.
        const int date = no, party = no + 864, first = party + 2448;
        p.totalsX = 432;
        // The caption ends 30 short of the amounts: 432 + 4002 = 4434 against 4464.
        p.totalsWidth = first - 432 - 30;
        // The serial and the vendor's number print centred as they stand.
        p.columns = {{QStringLiteral("Inv. No."), QStringLiteral("InvoiceNo"), 0, no,
                      PrintColumn::Centred},
                     {QStringLiteral("Date"), QStringLiteral("TranDate"), date, 864, PrintColumn::Date},
                     {QStringLiteral("Party Name"), QStringLiteral("AccName"), party, 2448, PrintColumn::Text}};
        // The headings and the fields below run in parallel. Both need nine entries in the same
        // order, which the division and the loop rely on.
        const char* heads[] = {"Invoice Amt", sale ? "Amt Received" : "Amt Paid", sale ? "Sale Return" : "Pur. Return",
                               "W.H.Tax", sale ? "Flood Tax" : "FloodTax", "Sales Tax", "Adv. Adj.", "Discount",
                               "Bal Amount"};
        const char* fields[] = {"TrAmounts", "Payments", "Returns", "WHTaxs", "FloodTaxs", "STaxs", "AdvAdjs", "Discounts",
                                "BalAmt"};
        // The amounts share the rest of the width: (14688 - 4464) / 9 = 1136 with no remainder, so
        // the last one ends exactly at the right edge. With other widths the division rounds down
        // and leaves a few units free.
        const int w9 = (p.width - first) / 9;
        for (int i = 0; i < 9; ++i)
            p.columns << PrintColumn{QString::fromUtf8(heads[i]), QString::fromUtf8(fields[i]), first + i * w9, w9,
                                     PrintColumn::Money};
        return ReportPrint{listPrint(p), nullptr};
    };
    return c;
}

}  // namespace

// These take no arguments, so that registerSettlementWindows can keep a pointer to one and build
// the configuration later.
ReportConfig salePartySettlementConfig() { return partyConfig(true); }
ReportConfig purchasePartySettlementConfig() { return partyConfig(false); }
ReportConfig receiptReportConfig() { return voucherConfig(true); }
ReportConfig paymentReportConfig() { return voucherConfig(false); }
ReportConfig saleInvoiceSettlementConfig() { return invoiceConfig(true); }
ReportConfig purchaseInvoiceSettlementConfig() { return invoiceConfig(false); }

// ---- the invoice-wise window

namespace {

// The fields are the singular names of loadInvoiceSettlementDetail, such as TrAmount, not
// TrAmounts as in the invoices' grid. The first two columns have no formatter and show their
// values as they stand.
QVector<GridColumn> detailColumns(bool sale) {
    return {
        {QStringLiteral("Transaction Type"), QStringLiteral("Name"), {}, kLeft},
        {QStringLiteral("Voucher No."), QStringLiteral("DocNo2"), {}, kCentre},
        {QStringLiteral("       Date"), QStringLiteral("TranDate2"), gridDate, kCentre},
        {QStringLiteral(" Invoice Amount"), QStringLiteral("TrAmount"), moneyCell, kRight},
        {sale ? QStringLiteral("  Amt. Received") : QStringLiteral("      Amt. Paid"), QStringLiteral("Payment"), moneyCell, kRight},
        {sale ? QStringLiteral("    Sale Returns") : QStringLiteral("   Pur. Returns"), QStringLiteral("Return"), moneyCell, kRight},
        {QStringLiteral("    W.H. Tax"), QStringLiteral("WHTax"), moneyCell, kRight},
        {QStringLiteral("   Flood Tax"), QStringLiteral("FloodTax"), moneyCell, kRight},
        {QStringLiteral("   Sales Tax"), QStringLiteral("STax"), moneyCell, kRight},
        {QStringLiteral("     Adv. Adj."), QStringLiteral("AdvAdj"), moneyCell, kRight},
        {QStringLiteral("    Discount"), QStringLiteral("Discount"), moneyCell, kRight},
    };
}

// Pairs the object name of a total box with the detail column it sums. loadDetail finds a box by
// its column name, so a column may be listed once.
const char* const kDetailTotals[][2] = {{"InvTxt2", "TrAmount"}, {"RecTxt2", "Payment"},   {"RetTxt2", "Return"},
                                        {"WHTxt2", "WHTax"},     {"FloodTxt2", "FloodTax"}, {"STTxt2", "STax"},
                                        {"AdvTxt2", "AdvAdj"},   {"DisTxt2", "Discount"}};

// The document types the detail rows open.
const QVector<int> kDetailTypes = {11, 21, 22, 25, 28, 29, 31, 32, 35, 38, 39, 41};

}  // namespace

// Builds the detail half below the base window's own grid. The order matters: the view and its
// model come first, then the boxes that line up with the view's columns, then the signals, and at
// the end the current line is replayed to fill it all.
InvoiceSettlementWindow::InvoiceSettlementWindow(AgingTable table, QWidget* parent)
    : ReportWindow(table == AgingTable::AgingDr ? saleInvoiceSettlementConfig() : purchaseInvoiceSettlementConfig(),
                   parent),
      table_(table) {
    const bool sale = table == AgingTable::AgingDr;
    // These boxes stay hidden; they carry the invoice's number, date and party from
    // currentLineChanged to loadDetail.
    auto hidden = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromUtf8(name));
        e->setReadOnly(true);
        e->hide();
        return e;
    };
    DocNoTxt = hidden("DocNoTxt");
    DateTxt = hidden("DateTxt");
    PartyTxt = hidden("PartyTxt");

    auto* caption = new QLabel(QStringLiteral("Detail"), this);
    caption->setObjectName(QStringLiteral("Label2"));
    DetailGrid2 = new QTableView(this);
    DetailGrid2->setObjectName(QStringLiteral("DetailGrid2"));
    const QVector<GridColumn> columns = detailColumns(sale);
    detailModel_ = new ReportGridModel(columns, this);
    styleReportGrid(DetailGrid2, detailModel_);
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* totals = new platform::ColumnBoxes(DetailGrid2, Frame1);
    MLbl2 = new QLabel(QStringLiteral("Totals ") + session::loginState().CurrencySymbol, Frame1);
    MLbl2->setObjectName(QStringLiteral("MLbl2"));
    totals->setCaption(MLbl2);
    for (const auto& t : kDetailTotals) {
        auto* e = new QLineEdit(Frame1);
        e->setObjectName(QString::fromUtf8(t[0]));
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
        detailTotals_.insert(QString::fromUtf8(t[1]), e);
        // Finds the grid column the box stands under: TrAmount is column 3 and Discount column 10.
        // It stays -1 if no column has the name.
        int under = -1;
        for (int c = 0; c < columns.size(); ++c)
            if (columns[c].column == QString::fromUtf8(t[1])) under = c;
        totals->addBox(e, under);
    }
    // The detail widgets are placed only if the base window's layout is a vertical box. The
    // stretch of 1 gives the grid a share of spare height, while the caption and totals get none.
    if (auto* main = qobject_cast<QVBoxLayout*>(layout())) {
        main->addWidget(caption);
        main->addWidget(DetailGrid2, 1);
        main->addWidget(Frame1);
    }
    // A view gets a new selection model when its model is set, so this connection has to come
    // after styleReportGrid. An invalid index becomes -1, meaning no line.
    connect(DetailGrid2->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& now) { setDetailLine(now.isValid() ? now.row() : -1); });
    // The clicked row is made the detail line first, since drillDownDetail takes its document from
    // LTranNo and LTranType.
    connect(DetailGrid2, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& at) {
        if (at.isValid()) setDetailLine(at.row());
        drillDownDetail();
    });
    // The window loaded its invoices before the detail grid existed.
    currentLineChanged(currentLine());
}

// The model is a child object, which Qt deletes after the members of this class are gone. It gives
// up the rows here, while detail_ still exists.
InvoiceSettlementWindow::~InvoiceSettlementWindow() { detailModel_->detach(); }

// Takes the invoice now current in the upper grid, or a negative row for none. It rebuilds the
// key, reloads the detail and leaves the drill-down on the first detail row, or on nothing.
void InvoiceSettlementWindow::currentLineChanged(int row) {
    ReportWindow::currentLineChanged(row);
    // A call that comes before the constructor has made the detail model ends here; the
    // constructor repeats it once the lower half is complete.
    if (!detailModel_) return;
    const std::shared_ptr<platform::ReportRows> r = rows();
    const bool bills = table_ == AgingTable::AgingCr;
    const bool line = r && row >= 0;
    // Starting from a fresh key leaves nothing of the previous invoice behind when there is no
    // line. The date and party are not set here; loadDetail adds them.
    key_ = documents::InvoiceKey();
    if (line) {
        key_.docNo = r->value(row, QStringLiteral("DocNo")).toLongLong();
        // The loader gives this column to bills alone; invoice rows have none to read.
        if (bills) key_.vendorInvNo = r->value(row, QStringLiteral("VendorInvNo")).toString();
        key_.invType = r->value(row, QStringLiteral("InvType")).toInt();
    }
    // The number the invoice is known by: a bill's vendor number, or its serial while it has none.
    DocNoTxt->setText(line ? documents::keyNumber(table_, key_.docNo, key_.vendorInvNo) : QString());
    // Cut to the ISO date, which loadDetail parses back into a date.
    DateTxt->setText(line ? r->value(row, QStringLiteral("TranDate")).toString().left(10) : QString());
    PartyTxt->setText(line ? r->value(row, QStringLiteral("PartyCode")).toString() : QString());
    // The detail always belongs to the invoice on the current line.
    loadDetail();
    // loadDetail leaves detailLine_ at 0 or -1; passing it on fills or clears the drill-down's
    // number and type.
    setDetailLine(detailLine_);
}

// Clears the grid, the line and the totals before anything else, so an incomplete key or a failed
// query leaves an empty detail instead of the previous invoice's rows.
void InvoiceSettlementWindow::loadDetail() {
    detailModel_->detach();
    detail_.reset();
    detailLine_ = -1;
    for (QLineEdit* e : std::as_const(detailTotals_)) e->setText(db::formatNumber({}, QStringLiteral("0.00; (0.00)")));
    // A line without its whole key reads no rows.
    if (DocNoTxt->text().isEmpty() || DateTxt->text().isEmpty() || PartyTxt->text().isEmpty()) return;
    const session::LoginState& s = session::loginState();
    // key_ holds the number and the kind; the date and party from the hidden boxes go into a copy,
    // and key_ itself stays as currentLineChanged left it.
    documents::InvoiceKey key = key_;
    key.tranDate = QDate::fromString(DateTxt->text(), Qt::ISODate);
    key.partyCode = PartyTxt->text().toLongLong();
    // If the query throws, detail_ has not been assigned and stays empty. The user sees the
    // message, and the cleared grid and zero totals remain.
    try {
        detail_ = std::make_shared<platform::ReportRows>(
            loadInvoiceSettlementDetail(s.Veskconn, table_, s.FYID, s.CompanyID, key));
    } catch (const db::DbError& e) {
        platform::inform(this, e.message(), windowTitle());
        return;
    }
    // The map's key is the column to sum and its value the box that shows the result.
    for (auto it = detailTotals_.cbegin(); it != detailTotals_.cend(); ++it)
        it.value()->setText(db::formatNumber(sumColumn(*detail_, it.key()), QStringLiteral("0.00; (0.00)")));
    detailModel_->attach(detail_);
    // The first row becomes the detail line, or none if nothing was read. LTranNo and LTranType do
    // not follow until setDetailLine runs.
    detailLine_ = detail_->isEmpty() ? -1 : 0;
}

// Accepts a row that exists and turns anything else into -1: with three rows, 0 to 2 are kept and
// 3 means no line. Without a line the drill-down's number and type are emptied.
void InvoiceSettlementWindow::setDetailLine(int row) {
    if (!detail_ || row < 0 || row >= detail_->rowCount()) row = -1;
    detailLine_ = row;
    // The drill-down follows the detail grid.
    LTranNo->setText(row < 0 ? QString() : detail_->value(row, QStringLiteral("TranNo")).toString());
    LTranType->setText(row < 0 ? QString() : detail_->value(row, QStringLiteral("TranType")).toString());
    // Moving the grid's current cell sends currentRowChanged, which calls this method again. By
    // then the row is already current, so the check stops the second call from moving it once
    // more.
    if (row >= 0 && DetailGrid2->currentIndex().row() != row) DetailGrid2->setCurrentIndex(detailModel_->index(row, 0));
}

// Opens the document that wrote the current detail row, not the invoice above it, using the number
// and type setDetailLine stored. With no line both texts are empty. The caller's type list takes
// in returns, receipts and payments as well as invoices.
documents::DrillDownOutcome InvoiceSettlementWindow::drillDownDetail() {
    documents::DrillDownCaller caller;
    caller.types = kDetailTypes;
    return documents::DrillDownToVoucher(LTranNo->text(), LTranType->text(), this, caller);
}

void registerSettlementWindows() {
    auto& r = platform::WindowRegistry::instance();
    // The inner function copies the config pointer, because it is kept after add has returned. It
    // calls config when a window is made, so the currency symbol comes from the login state of
    // that moment, not from the time of registration.
    const auto add = [&r](const char* name, ReportConfig (*config)()) {
        r.registerWindow(QString::fromLatin1(name), [config](QWidget* p) { return new ReportWindow(config(), p); });
    };
    add("SaleActivityReportParty", salePartySettlementConfig);
    add("PurchaseActivityReportParty", purchasePartySettlementConfig);
    add("ReceiptReport", receiptReportConfig);
    add("PaymentReport", paymentReportConfig);
    // These two need their own class for the detail grid, and the table chooses the sale or the
    // purchase side.
    r.registerWindow(QStringLiteral("SaleActivityReportInvoice"),
                     [](QWidget* p) { return new InvoiceSettlementWindow(AgingTable::AgingDr, p); });
    r.registerWindow(QStringLiteral("PurchaseActivityReportInvoice"),
                     [](QWidget* p) { return new InvoiceSettlementWindow(AgingTable::AgingCr, p); });
}

}  // namespace reports
