/*
 * Configures one general report window for two uses, the tracking of sale orders and that of
 * purchase orders, and registers both by name. The window calls back into the lambdas set here:
 * load turns the chosen filters into an OrderTrackingFilter and fetches the order lines, the
 * detail's load fetches the deliveries behind the current line, and print builds the page layout.
 * The lambdas capture the side by value and nothing else, since they are called after
 * orderTrackingConfig has returned.
 */
#include "reports/OrderTrackingWindows.h"

#include "db/Decimal.h"
#include "db/Format.h"
#include "platform/WindowRegistry.h"
#include "reports/OrderTrackingPrint.h"
#include "session/LoginState.h"

#include <QDate>

namespace reports {

namespace {

constexpr Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// Cuts off a time of day before parsing, and writes the year in four digits where the printed page
// has two.
QString gridDate(const QVariant& v) {
    return db::formatDate(QDate::fromString(v.toString().left(10), Qt::ISODate), QStringLiteral("dd-mm-yyyy"));
}
// A null stays an empty cell, so a missing amount can be told from a zero, which shows as 0.00.
// Negative amounts stand in brackets: -12.5 becomes (12.50).
QString amount(const QVariant& v) {
    return v.isNull() ? QString() : db::formatNumber(db::Decimal::fromVariant(v), QStringLiteral("0.00;(0.00)"));
}

// Passing {} as the format leaves the column with an empty function, meaning it has no conversion
// of its own.
ReportColumn column(const char* field, const char* caption, int width, std::function<QString(const QVariant&)> format,
                    Qt::Alignment alignment) {
    ReportColumn c;
    c.field = QString::fromLatin1(field);
    c.caption = QString::fromLatin1(caption);
    c.width = width;
    c.format = std::move(format);
    c.alignment = alignment;
    return c;
}

// Starts from the general selection filter and then replaces its box name, so the name of a box
// does not depend on its index. Without a name argument, nameName keeps what selectionFilter gave
// it.
ReportFilterSpec filter(FilterKind kind, int index, const char* box, const QString& caption, const char* picker,
                        const char* name = "") {
    ReportFilterSpec f = selectionFilter(index, kind, caption, QString::fromLatin1(picker), QString());
    f.boxName = QString::fromLatin1(box);
    if (*name) f.nameName = QString::fromLatin1(name);
    return f;
}

}  // namespace

ReportConfig orderTrackingConfig(TrackingSide side) {
    const bool sale = side == TrackingSide::Sale;
    const TrackingTypes& types = trackingTypes(side);
    ReportConfig c;
    c.name = sale ? QStringLiteral("SaleOrdersTracking") : QStringLiteral("PurchaseOrdersTracking");
    c.title = sale ? QStringLiteral("Sale Orders Tracking") : QStringLiteral("Purchase Orders Tracking");
    c.heading = sale ? QStringLiteral("Sale Orders Tracking") : QStringLiteral("PURCHASE ORDER TRACKING");
    c.size = QSize(1000, 640);
    // The tracking covers the whole financial year the query names, so there are no dates to ask
    // for.
    c.period.shown = false;
    c.excelButton.reset();
    if (!sale) {
        c.viewButton.toolTip = QStringLiteral("View Purchase Report");
        c.printButtons[0].toolTip = QStringLiteral("Print Purchase Report");
    }

    // The filters, one above the other (the purchase side puts the order first);
    // they are checked party, order, item.
    c.filterColumns = 1;
    // The index places the filter and differs by side, but the box name does not: the party is
    // POOpt_0 even on the purchase side, where it comes second with index 1.
    ReportFilterSpec party =
        filter(FilterKind::Party, sale ? 0 : 1, "POOpt_0", sale ? QStringLiteral("Customer") : QStringLiteral("Vendor"),
               "ACodeTxt", "Acc");
    // The same two numbers by which loadPartyBalances picks customers and vendors through
    // Level1ID.
    party.partyType = sale ? 120 : 210;
    party.codeLength = 8;
    party.view = party.print = {QStringLiteral("Invalid Party"), QStringLiteral("Select a valid party to view report")};
    // The doubled && in the caption is Qt's way to show one ampersand; a single one would mark a
    // shortcut key.
    ReportFilterSpec order = filter(FilterKind::Order, sale ? 1 : 0, "POOpt_1",
                                    sale ? QStringLiteral("Sale Order No. && Date") : QStringLiteral("Purchase Order No. && Date"),
                                    "OrderList");
    order.view = order.print = sale ? FilterMessage{QStringLiteral("Select Sale Order"), QStringLiteral("Select correct Sale Order No.")}
                                    : FilterMessage{QStringLiteral("Select Purchase Order"),
                                                    QStringLiteral("Select correct Purchase Order No.")};
    // The login state is read when the list is asked for, not while the configuration is built, so
    // the entries belong to the year and company of that moment.
    order.entries = [side](const QSqlDatabase& db) {
        const session::LoginState& s = session::loginState();
        return trackingOrderList(db, side, s.FYID, s.CompanyID);
    };
    ReportFilterSpec item = filter(FilterKind::Item, 2, "POOpt_2", QStringLiteral("Inventory Item"), "ICode", "IName");
    item.codeLength = 25;
    item.view = item.print = {QStringLiteral("Invalid Item"), QStringLiteral("Select a valid item to view report")};
    // This order sets the order of the checks, while each filter's index sets its place in the
    // window.
    c.filters = {party, order, item};

    c.gridName = QStringLiteral("OrderGrid");
    // The first column's field must be the one types.keyColumn names, because the detail below
    // takes its order key from that column of the current row.
    c.columns = {
        column(sale ? "D1" : "Doc2", sale ? "     Order No." : "      Order No.", 1395, {}, kCentre),
        column("TranDate", "        Date", 1200, gridDate, kCentre),
        freeText(column("Text1", "Party", 2505, {}, kLeft)),
        column("ItemCode", "   Item Code", 1200, {}, kCentre),
        freeText(column("ItemName", " Item Name", 3210, {}, kLeft)),
        column("QtyOrder", "  Quantity Ordered", 1605, groupedQuantityCell, kRight),
        column("QtyOut", " Quantity Supplied", 1605, groupedQuantityCell, kRight),
        column("Bal", "         Balance", 1605, groupedQuantityCell, kRight),
    };
    // An order line is no document: the order grid opens nothing.
    c.openLine = [](ReportWindow&) {};
    // A filter without a valid choice leaves its optional empty and so does not narrow the rows.
    // With an item chosen and nothing else, only itemCode is set, and all orders of the year
    // holding that item are listed.
    c.load = [side](const QSqlDatabase& db, const ReportQuery& q) {
        OrderTrackingFilter f;
        if (const QVariant v = q.chosen(FilterKind::Party); v.isValid()) f.party = v.toLongLong();
        if (const QVariant v = q.chosen(FilterKind::Order); v.isValid()) f.order = v.toString();
        if (const QVariant v = q.chosen(FilterKind::Item); v.isValid()) f.itemCode = v.toString();
        return ReportResult{std::make_shared<platform::ReportRows>(orderTrackingRows(db, side, q.fyId, q.companyId, f)), {}};
    };

    ReportDetail d;
    d.caption = QStringLiteral("Detail");
    d.columns = {
        column("TranRefShort", "  Voucher No.", 1200, {}, kCentre),
        column("TranDate", "        Date", 1200, gridDate, kCentre),
        column(sale ? "StockOut" : "StockIn", "         Quantity", 1575, quantityCell, kCentre),
        column("Unit", "       Unit", 1005, {}, kCentre),
        column("Rate", "            Rate", 1500, quantityCell, kRight),
        column("GrossAmt", "    Gross Amount", 0, amount, kRight),
        column("DiscRate", "Disc %", 0, quantityCell, kRight),
        column("DiscAmt", "  Discount", 0, amount, kRight),
        column("ItemValue", "   Value Excl. Tax", 1605, amount, kRight),
        column("Tax1Rate", " GST Rate", 1005, quantityCell, kCentre),
        column("Tax1Amt", "  GST Amount", 1305, amount, kRight),
        column("TotalInclTax", "    Value Incl. Tax", 1605, amount, kRight),
    };
    // These three columns are the ones given a width of 0 above; they are part of the detail's
    // columns but named here as hidden.
    d.hiddenFields = {QStringLiteral("GrossAmt"), QStringLiteral("DiscRate"), QStringLiteral("DiscAmt")};
    // The detail's load reads these keys by position: 0 is the party, 1 the order key, 2 the item
    // code. Changing the order here means changing the indexes there as well.
    d.keys = {{QStringLiteral("PartyTxt"), QStringLiteral("PartyCode2")},
              {QStringLiteral("POTxt"), types.keyColumn},
              {QStringLiteral("ItemCodeTxt"), QStringLiteral("ItemCode")}};
    // Taken from trackingTypes and not listed again, so the drill follows a change made to the
    // side's delivery types.
    d.drill.types = types.delivery;
    // orderDeliveries wants the order key before the party, hence keys[1] ahead of keys[0]. The
    // party arrives as text and is turned back into a number.
    d.load = [side](const QSqlDatabase& db, const ReportQuery& q, const QStringList& keys) {
        return orderDeliveries(db, side, q.fyId, q.companyId, keys[1], keys[0].toLongLong(), keys[2]);
    };
    c.detail = d;

    // Builds a new layout for each print, with the company and user names of the login at that
    // time.
    c.print = [side](ReportWindow&, int) -> std::optional<ReportPrint> {
        const session::LoginState& s = session::loginState();
        return ReportPrint{orderTrackingLayout(side, s.BizName, s.UName), nullptr};
    };
    return c;
}

ReportConfig saleOrdersTrackingConfig() { return orderTrackingConfig(TrackingSide::Sale); }
ReportConfig purchaseOrdersTrackingConfig() { return orderTrackingConfig(TrackingSide::Purchase); }

// The names must match those orderTrackingConfig puts into c.name. Each opening builds its own
// configuration, and the new window is handed its parent, which deletes it in the usual Qt way.
void registerOrderTrackingWindows() {
    auto& r = platform::WindowRegistry::instance();
    r.registerWindow(QStringLiteral("SaleOrdersTracking"),
                     [](QWidget* p) { return new ReportWindow(saleOrdersTrackingConfig(), p); });
    r.registerWindow(QStringLiteral("PurchaseOrdersTracking"),
                     [](QWidget* p) { return new ReportWindow(purchaseOrdersTrackingConfig(), p); });
}

}  // namespace reports
