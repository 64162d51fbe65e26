/*
 * Lays out the landscape page a side's order tracking prints on: heading, column headings, one row
 * per order line and a footer. No data is read here; the detail fields name columns of
 * orderTrackingRows and take their values when the layout is printed over such rows. One table of
 * places serves both the headings and the row fields, which keeps them in line. The side decides
 * the margins, the wording, the key column and how the quantities are aligned.
 */
#include "reports/OrderTrackingPrint.h"

#include "db/Decimal.h"
#include "db/Format.h"
#include "documents/prints/PrintSupport.h"
#include "platform/Fonts.h"

#include <QDate>

namespace reports {

using platform::ReportBand;
using platform::ReportControl;

namespace {

QFont font(double points, bool bold = false, bool italic = false) {
    QFont f(platform::printFamily());
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// Takes the date part alone, the first ten characters, so a value with a time of day prints like
// one without: 2024-03-05 comes out as 05-03-24. An empty value gives an invalid QDate, which goes
// to formatDate as it is.
QString shortDate(const QVariant& v) {
    return db::formatDate(QDate::fromString(v.toString().left(10), Qt::ISODate), QStringLiteral("dd-mm-yy"));
}

const QColor kGrey(224, 224, 224);
const QColor kBorder(128, 128, 128);
constexpr Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// Left edge and width of a column, the heading's and the row's.
struct Place {
    int left;
    // Kept apart from rowWidth because a heading can be much narrower than its rows: Party has
    // 1440 for the heading and 2730 or 2736 for the names below it.
    int headWidth;
    int rowWidth;
};

}  // namespace

platform::ReportLayout orderTrackingLayout(TrackingSide side, const QString& bizName, const QString& userName) {
    const bool sale = side == TrackingSide::Sale;
    platform::ReportLayout l;
    l.title = sale ? QStringLiteral("Sale Order Tracking") : QStringLiteral("Purchase Order Tracking");
    l.page.orientation = QPageLayout::Landscape;
    if (sale) {
        l.page.leftMargin = l.page.rightMargin = 720;
        l.page.topMargin = l.page.bottomMargin = 540;
    } else {
        l.page.leftMargin = 1000;
        l.page.rightMargin = 500;
        l.page.topMargin = l.page.bottomMargin = 300;
    }
    // The columns have to fit into this width. On the sale side the last one starts at 12384 and
    // is 1296 wide, which ends at 13680 exactly.
    constexpr int kWidth = 13680;

    // The company name fills 0 to 432 and the heading 432 to 717, which leaves 144 of the 861 free
    // above the column headings.
    l.reportHeader = ReportBand(861);
    l.reportHeader.add(ReportControl::label(bizName, 0, 0, kWidth, 432).named("CoName").withFont(font(14.25, true)))
        .add(ReportControl::label(sale ? QStringLiteral("Detail of Sale Order") : QStringLiteral("Detail of Purchase Order"),
                                  0, 432, kWidth, 285)
                 .named("ReportLabel")
                 .withFont(font(12, true, true))
                 .growing());

    // The sale side's columns stand a little apart from the purchase side's.
    const Place places[] = {
        {0, 1440, 1440},
        {1440, 1008, 1020},
        {2448, 1440, sale ? 2730 : 2736},
        {5184, sale ? 1152 : 1155, sale ? 1152 : 1155},
        {6336, sale ? 3456 : 3465, sale ? 3456 : 3465},
        {9792, sale ? 1296 : 1290, sale ? 1296 : 1290},
        {11088, sale ? 1296 : 1290, sale ? 1296 : 1290},
        {12384, sale ? 1296 : 1290, sale ? 1296 : 1290},
    };
    // Headings, alignments and places are matched by index alone. A further column needs an entry
    // at the same position in all three, a higher bound in the loop below and its own field in the
    // detail band.
    const char* headings[] = {"Order No.", "Date", "Party", "Item Code", "Item Name", "Qty Ordered", "Qty Supplied", "Balance"};
    const Qt::Alignment headAlign[] = {kCentre, kCentre, kLeft, kCentre, kLeft, kCentre, kCentre, kCentre};

    const QFont head = font(9, true, true);
    l.pageHeader = ReportBand(400);
    l.pageHeader.add(ReportControl::box(0, 0, kWidth, 288).bordered(kBorder).filled(kGrey));
    for (int i = 0; i < 8; ++i)
        l.pageHeader.add(ReportControl::label(QString::fromLatin1(headings[i]), places[i].left, 0, places[i].headWidth, 300)
                             .withFont(head)
                             .filled(kGrey)
                             .aligned(headAlign[i]));

    const QFont body = font(8.25);
    // The quantities ordered and supplied and the balance print with the decimals they hold.
    const Qt::Alignment quantity = sale ? kRight : kCentre;
    // One formatter for all three figures, so a balance shows its decimals by the same rule as the
    // quantities beside it.
    const auto asQuantity = documents::print::plainQuantity;
    // The first field's name has to come from here: the rows carry the order key as D1 on the sale
    // side and as Doc2 on the purchase side.
    const TrackingTypes& types = trackingTypes(side);
    l.detail = ReportBand(285);
    l.detail.add(ReportControl::field(types.keyColumn, places[0].left, 0, places[0].rowWidth, 285).withFont(body).aligned(kCentre))
        .add(ReportControl::field(QStringLiteral("TranDate"), places[1].left, 0, places[1].rowWidth, 285, shortDate)
                 .withFont(body)
                 .aligned(kCentre))
        .add(ReportControl::field(QStringLiteral("Text1"), places[2].left, 0, places[2].rowWidth, 285).withFont(body).aligned(kLeft))
        .add(ReportControl::field(QStringLiteral("ItemCode"), places[3].left, 0, places[3].rowWidth, 285)
                 .withFont(body)
                 .aligned(kCentre))
        .add(ReportControl::field(QStringLiteral("ItemName"), places[4].left, 0, places[4].rowWidth, 285)
                 .withFont(body)
                 .aligned(kLeft))
        .add(ReportControl::field(QStringLiteral("QtyOrder"), places[5].left, 0, places[5].rowWidth, 285, asQuantity)
                 .withFont(body)
                 .aligned(quantity))
        .add(ReportControl::field(QStringLiteral("QtyOut"), places[6].left, 0, places[6].rowWidth, 285, asQuantity)
                 .withFont(body)
                 .aligned(quantity))
        .add(ReportControl::field(QStringLiteral("Bal"), places[7].left, 0, places[7].rowWidth, 285, asQuantity)
                 .withFont(body)
                 .aligned(quantity));

    const QFont foot = font(8.25, false, true);
    l.pageFooter = ReportBand(390);
    // The rule stops at 12960, where the Printed By label ends too (9360 + 3600). The texts start
    // at the rule and reach down to 384, just inside the band's 390.
    l.pageFooter.add(ReportControl::line(0, 144, 12960, 0, kBorder))
        .add(ReportControl::pageText(QStringLiteral("Date %d"), 0, 144, 1725, 240).withFont(foot).aligned(Qt::AlignLeft | Qt::AlignTop))
        .add(ReportControl::pageText(QStringLiteral("Page  %p  of  %P"), 5472, 144, 2010, 240)
                 .withFont(foot)
                 .aligned(Qt::AlignHCenter | Qt::AlignTop))
        .add(ReportControl::label(QStringLiteral("Printed By: ") + userName, 9360, 144, 3600, 240)
                 .named("PrintByLbl")
                 .withFont(foot)
                 .growing()
                 .aligned(Qt::AlignRight | Qt::AlignTop));
    return l;
}

}  // namespace reports
