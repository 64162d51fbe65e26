/*
 * Builds the printed production note from two parts that meet only by column name: rows read from
 * StockFlow for one transaction, and a layout whose detail fields and sums name the aliases of
 * that query. The item lines, the material cost and the total value come from the saved rows.
 * Serial, date, location, remarks, party and the other three costs come from the texts handed over
 * by the window. A note therefore agrees with itself only if the window shows the document as
 * saved.
 */
#include "documents/production/ProductionPrint.h"

#include "db/Connection.h"
#include "db/Decimal.h"
#include "db/Format.h"
#include "documents/prints/PrintSupport.h"
#include "session/LoginState.h"

#include <QSqlQuery>

namespace documents {

using platform::ReportBand;
using platform::ReportControl;
using print::arial;

namespace {

// Width shared by the centred company name, the CANCELLED label and the grey boxes; the rightmost
// vertical rule stands just past it, at 13248.
constexpr int kWidth = 13245;
const QColor kGrey(128, 128, 128);
const QColor kLightGrey(224, 224, 224);
const QString kLineFormat = QStringLiteral("#,##0.00");

// A null stays blank instead of printing 0.00, which keeps the output columns of a component line,
// and the input columns of the product line, empty.
QString lineAmount(const QVariant& v) {
    return v.isNull() ? QString() : db::formatNumber(db::Decimal::fromVariant(v), kLineFormat);
}

// Turns a cost box's text into the style of the line amounts, so "1500.00" prints as "1,500.00".
QString boxAmount(const QString& text) {
    return db::formatNumber(db::Decimal::fromString(text), kLineFormat);
}

}  // namespace

// The side of a line is told by which quantity is NULL: no StockIn makes it a component, no
// StockOut the product. A component of 5 at 20 gives Qty 5, grossamt 100, valueout 100 and valuein
// 0, with its output columns NULL. A product of 10 at 15 gives Qtyout 10, valuein 150 and valueout
// 0. The first sort key puts the product on top.
platform::ReportData productionNoteData(const QSqlDatabase& db, qint64 tranNo) {
    QSqlQuery q = db::exec(
        db,
        QStringLiteral(
            "SELECT TranNo, FlowId AS flowid, Serial AS serial, ItemCode AS itemcode, ItemName AS itemname, "
            "CASE WHEN StockIn IS NULL THEN StockOut END AS Qty, "
            "CASE WHEN StockIn IS NULL THEN Unit END AS unit, "
            "CASE WHEN StockIn IS NULL THEN Rate END AS Rate, "
            "CASE WHEN StockIn IS NULL THEN GrossAmt END AS grossamt, "
            "CASE WHEN StockIn IS NULL THEN COALESCE(GrossAmt, 0) ELSE 0 END AS valueout, "
            "CASE WHEN StockOut IS NULL THEN StockIn END AS Qtyout, "
            "CASE WHEN StockOut IS NULL THEN Unit END AS unitout, "
            "CASE WHEN StockOut IS NULL THEN Rate END AS Rateout, "
            "CASE WHEN StockOut IS NULL THEN GrossAmt END AS grossamtout, "
            "CASE WHEN StockOut IS NULL THEN COALESCE(GrossAmt, 0) ELSE 0 END AS valuein "
            "FROM StockFlow WHERE TranNo = ? "
            "ORDER BY CASE WHEN StockOut IS NULL THEN 0 ELSE 1 END, StockOut, Serial"),
        {tranNo});
    return platform::ReportData(platform::ReportRows::fromQuery(q));
}

// Sets up the page, then the page header, the detail band and the report footer. The horizontal
// positions of headings, fields and rules are written out separately in each band, so a column has
// to be moved in all of them.
platform::ReportLayout productionNoteLayout(const ProductionNoteFields& f, const session::LoginState& login) {
    platform::ReportLayout l;
    const QString name = QStringLiteral("Production and Assembly Note");
    print::nameDocument(l, name, name, f.serial);
    l.page.orientation = QPageLayout::Landscape;
    l.page.leftMargin = l.page.rightMargin = 1080;
    l.page.topMargin = l.page.bottomMargin = 720;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignTop;

    ReportBand& head = l.pageHeader;
    head.height = 2736;
    head.add(ReportControl::label(login.BizName, 0, 0, kWidth, 435).named(QStringLiteral("CoName"))
                 .withFont(arial(18, true)).aligned(centre));
    head.add(ReportControl::label(QStringLiteral("PRODUCTION & ASSEMBLY NOTE"), 3744, 576, 5760, 435)
                 .named(QStringLiteral("VLabel")).withFont(arial(15.75, true)).aligned(Qt::AlignCenter)
                 .bordered(kGrey));
    head.add(ReportControl::label(QStringLiteral("Serial No."), 0, 1296, 1005, 240).withFont(arial(9)));
    head.add(ReportControl::label(f.serial, 1008, 1296, 1725, 240).named(QStringLiteral("DocNo"))
                 .withFont(arial(9, true)));
    head.add(ReportControl::label(QStringLiteral("Date"), 3168, 1296, 570, 240).withFont(arial(9)));
    head.add(ReportControl::label(f.date.toString(QStringLiteral("dd-MM-yyyy")), 3744, 1296, 1725, 240)
                 .named(QStringLiteral("TranDate")).withFont(arial(9, true)));
    head.add(ReportControl::label(QStringLiteral("Location"), 8640, 1296, 870, 240).withFont(arial(9)));
    head.add(ReportControl::label(f.location, 9504, 1296, 3735, 240).named(QStringLiteral("LocTxt"))
                 .withFont(arial(9, true)).growing());
    // The label is part of the layout for every document; only its visibility follows the
    // cancelled flag.
    ReportControl cancelled = ReportControl::label(QStringLiteral("CANCELLED"), 0, 1440, kWidth, 720)
                                  .named(QStringLiteral("CLbl")).withFont(arial(27.75, true))
                                  .aligned(Qt::AlignCenter).coloured(QColor(170, 170, 170));
    cancelled.visible = f.cancelled;
    head.add(cancelled);
    // Goes in ahead of the headings that stand on it. It reaches from 2016 to 2601 and so takes in
    // both heading rows, at 2016 and 2304.
    head.add(ReportControl::box(0, 2016, kWidth, 585).filled(kLightGrey));
    head.add(ReportControl::label(QStringLiteral("PARTICULARS"), 0, 2016, 2445, 240).withFont(arial(9, true))
                 .aligned(centre));
    head.add(ReportControl::label(QStringLiteral("INPUTS"), 4896, 2016, 4185, 240).withFont(arial(9, true))
                 .aligned(centre));
    head.add(ReportControl::label(QStringLiteral("PRODUCTION OUTPUT"), 9072, 2016, 4170, 240)
                 .withFont(arial(9, true)).aligned(centre));
    // The Rate headings end where the rate fields of the detail band end: 6480 + 1155 and 6557 +
    // 1078 both give 7635. The fields start further right because the unit column sits between
    // quantity and rate.
    const struct {
        const char* text;
        int x, w;
        Qt::Alignment a;
    } headings[] = {{"Item Code", 0, 1290, centre},     {"Item Name", 1296, 3600, Qt::AlignLeft | Qt::AlignTop},
                    {"Quantity", 4896, 1440, right},    {"Rate", 6480, 1155, right},
                    {"Value", 7632, 1400, right},       {"Quantity", 9072, 1440, right},
                    {"Rate", 10656, 1155, right},       {"Value", 11808, 1400, right}};
    for (const auto& h : headings)
        head.add(ReportControl::label(QString::fromLatin1(h.text), h.x, 2304, h.w, 240).withFont(arial(9, true))
                     .aligned(h.a));
    // Rules at the left edge, between inputs and output, and at the right edge. They run from 2592
    // to 2736, the band's full height, so that they join those of the detail lines and, below
    // them, of the footer.
    for (int x : {0, 9072, 13248}) head.add(ReportControl::line(x, 2592, 0, 144, kGrey));

    ReportBand& line = l.detail;
    line.height = 288;
    for (int x : {0, 9072, 13248}) line.add(ReportControl::line(x, 0, 0, 288, kGrey));
    // The quantities with the decimals they hold, the components' rates with the two they are priced
    // at, the product's rate, its cost over its quantity, as held. A quantity of four decimals in
    // thousands ("1,234.5678") takes from the room of the rate beside it.
    const platform::ValueFormatter text, quantity(print::quantity), rate(print::twoPlaceRate),
        productRate(print::heldRate), amount(lineAmount);
    // The column names must match the aliases in productionNoteData. Each entry refers to one of
    // the formatters declared above instead of holding its own; text is an empty one, for columns
    // shown as they come.
    const struct {
        const char* column;
        int x, w;
        Qt::Alignment a;
        const platform::ValueFormatter& format;
    } fields[] = {{"itemcode", 0, 1296, centre, text},         {"itemname", 1296, 3600, Qt::AlignLeft | Qt::AlignTop, text},
                  {"Qty", 4896, 1085, right, quantity},        {"unit", 5981, 570, centre, text},
                  {"Rate", 6557, 1078, right, rate},           {"grossamt", 7632, 1400, right, amount},
                  {"Qtyout", 9072, 1085, right, quantity},     {"unitout", 10157, 570, centre, text},
                  {"Rateout", 10733, 1078, right, productRate}, {"grossamtout", 11812, 1400, right, amount}};
    // Insets each field by 40 on both sides to keep neighbouring figures apart: the quantity at
    // 4896, 1085 wide, prints from 4936 over a width of 1005.
    for (const auto& c : fields)
        line.add(ReportControl::field(QString::fromLatin1(c.column), c.x + 40, 24, c.w - 80, 240, c.format)
                     .withFont(arial(9)).aligned(c.a));

    // Sums arrive as the raw integer units of Decimal, so they have to go through fromRaw before
    // they are formatted.
    const auto total = [](qint64 units) { return db::formatNumber(db::Decimal::fromRaw(units), print::kMoneyFormat); };
    ReportBand& foot = l.reportFooter;
    foot.height = 3741;
    // Keeps the costs, the total and the signatures from being split across two pages.
    foot.keepTogether = true;
    for (int x : {0, 9072, 13248}) foot.add(ReportControl::line(x, 0, 0, 1440, kGrey));
    foot.add(ReportControl::line(0, 0, 13248, 0, kGrey));
    const struct {
        const char* caption;
        int y;
        const char* name;
        QString value;
    } costs[] = {{"Factory Labour", 432, "LabLbl", boxAmount(f.labour)},
                 {"Factory Overheads", 720, "FOHLbl", boxAmount(f.overhead)}};
    foot.add(ReportControl::label(QStringLiteral("Material Cost"), 1296, 144, 3600, 240).withFont(arial(9)));
    // Sums over all rows, yet counts components alone, because the product line carries 0 in
    // valueout. Components of 100 and 50 print 150.00 whatever the product is worth.
    foot.add(ReportControl::sum(QStringLiteral("valueout"), platform::SumScope::Report, 7200, 144, 1830, 240, total)
                 .named(QStringLiteral("Function1")).withFont(arial(9)).aligned(right));
    for (const auto& c : costs) {
        foot.add(ReportControl::label(QString::fromLatin1(c.caption), 1296, c.y, 3600, 240).withFont(arial(9)));
        foot.add(ReportControl::label(c.value, 7200, c.y, 1830, 240).named(QString::fromLatin1(c.name))
                     .withFont(arial(9)).aligned(right));
    }
    // Outsourcing is not in the costs table because the party's name stands between its caption
    // and its amount. Its row keeps the same step of 288: 144, 432, 720, 1008.
    foot.add(ReportControl::label(QStringLiteral("Outsourcing Party: "), 1296, 1008, 1725, 240).withFont(arial(9)));
    foot.add(ReportControl::label(f.party, 3024, 1008, 4176, 240).named(QStringLiteral("OSParty"))
                 .withFont(arial(9)).growing());
    foot.add(ReportControl::label(boxAmount(f.outsourcing), 7200, 1008, 1830, 240).named(QStringLiteral("OSLbl"))
                 .withFont(arial(9)).aligned(right));
    foot.add(ReportControl::box(0, 1440, kWidth, 285).filled(kLightGrey));
    foot.add(ReportControl::label(QStringLiteral("Total Value of Goods Manufactured  ") + login.CurrencySymbol, 1296,
                                  1460, 4170, 240)
                 .named(QStringLiteral("PLbl")).withFont(arial(9, true)));
    // The saved value of the product line, not an addition of the four costs printed above it.
    foot.add(ReportControl::sum(QStringLiteral("valuein"), platform::SumScope::Report, 7200, 1460, 1830, 240, total)
                 .named(QStringLiteral("Function2")).withFont(arial(9, true)).aligned(right));
    foot.add(ReportControl::label(QStringLiteral("Remarks :"), 0, 2016, 1005, 240).withFont(arial(9)));
    foot.add(ReportControl::label(f.remarks, 1008, 2016, 12240, 240).named(QStringLiteral("RemLbl"))
                 .withFont(arial(9, true)).growing());
    const int signXs[] = {0, 5760, 11520};
    const QString signs[] = {QStringLiteral("Prepared By"), QStringLiteral("Verified By"),
                             QStringLiteral("Approved By")};
    // Lines and captions are paired by index, so the count here must follow both arrays.
    for (int i = 0; i < 3; ++i) {
        foot.add(ReportControl::line(signXs[i], 3168, 1725, 0, Qt::black, 10));
        foot.add(ReportControl::label(signs[i], signXs[i], 3190, 1725, 240).withFont(arial(9, true)));
    }
    // Stands under the first signature, "Prepared By", and ends at 3696, within the footer's
    // height of 3741.
    foot.add(ReportControl::label(login.UName, 0, 3456, 3750, 240).named(QStringLiteral("PrintByLbl"))
                 .withFont(arial(9)));
    return l;
}

}  // namespace documents
