/*
 * Lays out the printed balances of customers, vendors or cash and bank accounts, one row per
 * account with totals below. The three differ only in the title and the heading over the names.
 * Account rows come from loadPartyBalances by column name, while the period, the names and the
 * opening and closing totals are handed in as captions. Only the debits and credits are added up
 * by the report itself.
 */
#include "reports/PartyBalancePrints.h"

#include "db/Decimal.h"
#include "documents/prints/PrintSupport.h"
#include "db/Format.h"

namespace reports {

using platform::ReportBand;
using platform::ReportControl;
using platform::SumScope;

namespace {

// The right edge shared by the grey boxes, the footer rule and the last column: CStatus starts at
// 9360 and is 720 wide, which makes 10080.
constexpr int kWidth = 10080;
const QColor kGrey(0xE0, 0xE0, 0xE0);
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;

QFont font(double points, bool bold = false, bool italic = false) {
    return documents::print::arial(points, bold, italic);
}

QString money(const QVariant& v) {
    if (v.isNull()) return {};
    return db::formatNumber(db::Decimal::fromVariant(v), QStringLiteral("#,##0.00;(#,##0.00)"));
}

}  // namespace

platform::ReportLayout partyBalancesLayout(PartyClass kind, const PartyBalanceCaptions& c) {
    QString title, nameHeading;
    // There is no default branch: a class added to PartyClass without a case here would print with
    // an empty title and name heading.
    switch (kind) {
        case PartyClass::Customers:
            title = QStringLiteral("Customers' Balances");
            nameHeading = QStringLiteral("Customer Name");
            break;
        case PartyClass::Vendors:
            title = QStringLiteral("Vendors' Balances");
            nameHeading = QStringLiteral("Vendor Name");
            break;
        case PartyClass::Cash:
            title = QStringLiteral("Cash & Banks Balances");
            nameHeading = QStringLiteral("Account Name");
            break;
    }
    platform::ReportLayout l;
    l.title = title;
    l.page.leftMargin = l.page.rightMargin = 900;
    const QString form = QStringLiteral("mmmm dd, yyyy");
    // Three lines stacked at 0, 432 and 720; the period line ends at 1005, inside the band's 1150.
    l.reportHeader = ReportBand(1150);
    l.reportHeader
        .add(ReportControl::label(c.bizName, 0, 0, kWidth, 432).named("CoName").withFont(font(14.25, true)))
        .add(ReportControl::label(title, 0, 432, kWidth, 285).named("ReportLabel").withFont(font(12, true, true)))
        .add(ReportControl::label(QStringLiteral("From  ") + db::formatDate(c.from, form) + QStringLiteral("  To  ") +
                                      db::formatDate(c.to, form),
                                  0, 720, kWidth, 285)
                 .named("ReportDate").withFont(font(12, true, true)));
    const QFont h = font(9, true, true);
    l.pageHeader = ReportBand(400);
    // Opening Balance and Closing Balance each head two fields of the row, the amount and its
    // status. The opening heading runs from 3744 to 5469, over the amount at 3744 and the status
    // at 4896.
    l.pageHeader.add(ReportControl::box(0, 0, kWidth, 285).filled(kGrey))
        .add(ReportControl::label(QStringLiteral("Acc Code"), 40, 0, 968, 285).withFont(h).aligned(kLeft))
        .add(ReportControl::label(nameHeading, 1008, 0, 2571, 285).withFont(h).aligned(kLeft))
        .add(ReportControl::label(QStringLiteral("Opening Balance"), 3744, 0, 1725, 285).withFont(h).aligned(kRight))
        .add(ReportControl::label(QStringLiteral("Debit"), 5616, 0, 1290, 285).withFont(h).aligned(kRight))
        .add(ReportControl::label(QStringLiteral("Credit"), 6912, 0, 1290, 285).withFont(h).aligned(kRight))
        .add(ReportControl::label(QStringLiteral("Closing Balance"), 8208, 0, 1725, 285).withFont(h).aligned(kRight));
    const QFont b = font(8.25);
    l.detail = ReportBand(285);
    // OBalance and CBalance hold amounts without a sign. Which side a balance is on can be read
    // from the status field next to it alone, so the two must stay together.
    l.detail.add(ReportControl::field(QStringLiteral("AccCode"), 0, 0, 1005, 285).withFont(b).growing())
        .add(ReportControl::field(QStringLiteral("AccName"), 1008, 0, 2736, 285).withFont(b).growing())
        .add(ReportControl::field(QStringLiteral("OBalance"), 3744, 0, 1155, 285, money).withFont(b).aligned(kRight))
        .add(ReportControl::field(QStringLiteral("OStatus"), 4896, 0, 720, 285).withFont(b).aligned(kCentre))
        .add(ReportControl::field(QStringLiteral("Debits"), 5616, 0, 1290, 285, money).withFont(b).aligned(kRight))
        .add(ReportControl::field(QStringLiteral("Credits"), 6912, 0, 1305, 285, money).withFont(b).aligned(kRight))
        .add(ReportControl::field(QStringLiteral("CBalance"), 8208, 0, 1155, 285, money).withFont(b).aligned(kRight))
        .add(ReportControl::field(QStringLiteral("CStatus"), 9360, 0, 720, 285).withFont(b).aligned(kCentre));
    const QFont f = font(8.25, false, true);
    l.pageFooter = ReportBand(390);
    l.pageFooter.add(ReportControl::line(0, 144, kWidth, 0))
        .add(ReportControl::pageText(QStringLiteral("Date %d"), 0, 144, 1725, 240).withFont(f))
        .add(ReportControl::pageText(QStringLiteral("Page  %p  of  %P"), 4032, 144, 2010, 240)
                 .withFont(f).aligned(Qt::AlignHCenter | Qt::AlignTop))
        .add(ReportControl::label(QStringLiteral("Printed By: ") + c.userName, 6192, 144, 3885, 240)
                 .named("PrintByLbl").withFont(f).aligned(Qt::AlignRight | Qt::AlignTop));
    // The report hands its sum over as a whole number of Decimal's raw units, hence fromRaw.
    // Unlike the rows, the totals have no thousands separators: 1234567.5 prints as 1234567.50.
    const auto plain = [](qint64 units) {
        return db::formatNumber(db::Decimal::fromRaw(units), QStringLiteral("0.00;(0.00)"));
    };
    const QFont t = font(9, true);
    l.reportFooter = ReportBand(435);
    // The opening and closing totals are labels because adding up the unsigned balances would lose
    // their sides: 500 debit and 200 credit would make 700, where the net is 300. Debits and
    // Credits keep their sign in the rows and can be summed here.
    l.reportFooter.add(ReportControl::box(0, 144, kWidth, 285).filled(kGrey))
        .add(ReportControl::label(QStringLiteral("Totals  ") + c.currencySymbol, 2160, 144, 1290, 285)
                 .named("TtlLbl").withFont(font(9, true, true)).aligned(kRight))
        .add(ReportControl::label(c.openingTotal, 3456, 144, 2010, 285).named("OBLbl").withFont(t).aligned(kRight))
        .add(ReportControl::sum(QStringLiteral("Debits"), SumScope::Report, 5472, 144, 1455, 285, plain)
                 .withFont(t).aligned(kRight))
        .add(ReportControl::sum(QStringLiteral("Credits"), SumScope::Report, 6912, 144, 1290, 285, plain)
                 .withFont(t).aligned(kRight))
        .add(ReportControl::label(c.closingTotal, 8208, 144, 1860, 285).named("CBLbl").withFont(t).aligned(kRight));
    return l;
}

}  // namespace reports
