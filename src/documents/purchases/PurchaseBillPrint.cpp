#include "documents/purchases/PurchaseBillPrint.h"

#include "admin/LogoRules.h"
#include "db/Decimal.h"
#include "db/Format.h"
#include "documents/prints/AccountingVoucherPrint.h"
#include "documents/prints/PrintSupport.h"
#include "documents/purchases/PurchaseBill.h"
#include "platform/ReportEngine.h"
#include "session/LoginState.h"

#include <QImage>

namespace purchases {

using platform::ReportControl;
using platform::SumScope;
namespace print = documents::print;

namespace {

// Amounts copied from the bill's boxes keep a blank before a bracketed one.
const QString kBoxMoney = QStringLiteral("#,##0.00; (#,##0.00)");

QString boxMoney(const db::Decimal& d) { return db::formatNumber(d, kBoxMoney); }

QString plain(const QVariant& v) { return v.isNull() ? QString() : db::Decimal::fromVariant(v).toString(); }

platform::UnitsFormatter sumMoney() {
    return [](qint64 units) { return db::formatNumber(db::Decimal::fromRaw(units), print::kMoneyFormat); };
}

// Column positions of the lines, in twips from the left margin.
struct Col {
    int x, w;
};
constexpr Col kSerial{0, 500}, kName{520, 3100}, kQty{3640, 900}, kUnit{4560, 560}, kRate{5140, 900},
    kValue{6060, 1100}, kTaxRate{7180, 480}, kPercent{7660, 160}, kTaxAmt{7840, 880}, kIncl{8740, 1000};
constexpr int kBody = 9746;

}  // namespace

db::Recordset purchaseBillLines(const QSqlDatabase& db, qint64 tranNo) {
    return db::Recordset::open(db,
                               QStringLiteral("SELECT Serial, ItemName, StockIn, Unit, Rate, ItemValue, Tax1Rate, "
                                              "Tax1Amt, TotalInclTax FROM StockFlow WHERE TranNo = ? ORDER BY Serial"),
                               {tranNo});
}

platform::ReportLayout purchaseBillLayout(const db::Recordset& h, const session::LoginState& s,
                                          const QString& logoPath) {
    platform::ReportLayout r;
    r.title = print::documentTitle(QStringLiteral("Purchase Bill"), h.text(QStringLiteral("DocNo")));
    r.page.leftMargin = r.page.rightMargin = 1080;
    const QFont normal = print::arial(9), bold = print::arial(9, true), big = print::arial(14, true);
    const QString sym = s.CurrencySymbol;

    // Page header: company, bill and vendor, column headings.
    platform::ReportBand& ph = r.pageHeader;
    ph.height = 4000;
    // A logo that cannot be read as a picture prints as no logo.
    const QImage picture = admin::loadLogo(logoPath);
    const bool logo = !picture.isNull();
    const int cx = logo ? 1900 : 0, cw = logo ? kBody - 1900 : kBody;
    const Qt::Alignment ca = logo ? (Qt::AlignLeft | Qt::AlignTop) : (Qt::AlignHCenter | Qt::AlignTop);
    if (logo) ph.add(ReportControl::picture(picture, 0, 0, 1800, 1200).named(QStringLiteral("Logo")));
    const QStringList company = {s.BizName, s.BizAdd, s.BizTel, s.BizEMail, s.BizGST};
    for (int i = 0; i < company.size(); ++i)
        ph.add(ReportControl::label(company[i], cx, i == 0 ? 0 : 80 + i * 240, cw, i == 0 ? 320 : 240)
                   .withFont(i == 0 ? big : normal)
                   .aligned(ca)
                   .named(QStringLiteral("Company%1").arg(i + 1)));
    ph.add(ReportControl::line(0, 1300, kBody, 0, Qt::black, 30));
    ph.add(ReportControl::label(QStringLiteral("Purchase No."), 0, 1400, 1200, 260).withFont(bold));
    ph.add(ReportControl::label(h.text(QStringLiteral("DocNo")), 1220, 1400, 1300, 260));
    const QDate date = QDate::fromString(h.text(QStringLiteral("TranDate")).left(10), Qt::ISODate);
    ph.add(ReportControl::label(QStringLiteral("Purchase Date"), 2600, 1400, 1300, 260).withFont(bold));
    ph.add(ReportControl::label(date.toString(QStringLiteral("dd-MM-yyyy")), 3920, 1400, 1300, 260));
    ph.add(ReportControl::label(QStringLiteral("PURCHASE INVOICE"), 6000, 1380, kBody - 6000, 320)
               .withFont(big)
               .aligned(Qt::AlignCenter)
               .bordered());

    auto pair = [&](const QString& caption, const QString& value, int x, int y, int cwid, int vwid, int height = 260) {
        ph.add(ReportControl::label(caption, x, y, cwid, 260).withFont(bold));
        ph.add(ReportControl::label(value, x + cwid, y, vwid, height).wrapping());
    };
    pair(QStringLiteral("From: M/s"), h.text(QStringLiteral("Text1")), 0, 1800, 1200, 3600);
    pair(QStringLiteral("Address"), h.text(QStringLiteral("Text2")), 0, 2080, 1200, 3600, 520);
    pair(QStringLiteral("Telephone"), h.text(QStringLiteral("Text3")), 0, 2620, 1200, 3600);
    pair(QStringLiteral("ST Reg No"), h.text(QStringLiteral("Text4")), 0, 2900, 1200, 3600);
    pair(QStringLiteral("Terms of Payment"), h.text(QStringLiteral("Nature")), 5000, 1800, 2000, 2746);
    pair(QStringLiteral("Vendor Invoice No."), h.text(QStringLiteral("D1")), 5000, 2080, 2000, 2746);
    pair(QStringLiteral("Vendor Invoice Date"), h.text(QStringLiteral("D1Date")), 5000, 2360, 2000, 2746);
    pair(QStringLiteral("Purchase Order No."), h.text(QStringLiteral("D2")), 5000, 2640, 2000, 2746);
    pair(QStringLiteral("Purchase Order Date"), h.text(QStringLiteral("D2Date")), 5000, 2920, 2000, 2746);
    ReportControl cancelled = ReportControl::label(QStringLiteral("CANCELLED"), 0, 3000, kBody, 460)
                                  .withFont(print::arial(20, true))
                                  .aligned(Qt::AlignCenter)
                                  .coloured(Qt::red)
                                  .named(QStringLiteral("CANCELLED"));
    cancelled.visible = h.boolean(QStringLiteral("Cancel"));
    ph.add(cancelled);

    const QColor shade(0xD9, 0xD9, 0xD9);
    constexpr int hy = 3440;
    auto heading = [&](const QString& text, Col c, int y = 3440, int height = 520) {
        ph.add(ReportControl::box(c.x, y, c.w, height).filled(shade));
        ph.add(print::heading(text, c.x, y, c.w, height, Qt::AlignHCenter, bold));
    };
    heading(QStringLiteral("S. No."), kSerial);
    heading(QStringLiteral("Description"), kName);
    heading(QStringLiteral("Quantity"), {kQty.x, kQty.w + kUnit.w + 20});
    heading(QStringLiteral("Rate"), kRate);
    heading(QStringLiteral("Value Excl. Tax"), kValue);
    heading(QStringLiteral("G.S.T."), {kTaxRate.x, kIncl.x - kTaxRate.x - 20}, hy, 260);
    heading(QStringLiteral("Rate"), {kTaxRate.x, kPercent.x + kPercent.w - kTaxRate.x}, hy + 260, 260);
    heading(QStringLiteral("Amount"), kTaxAmt, hy + 260, 260);
    heading(QStringLiteral("Value Incl. Tax"), kIncl);

    // One row per line.
    platform::ReportBand& d = r.detail;
    d.height = 260;
    const auto money = [](const QVariant& v) { return print::money(v); };
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;
    d.add(ReportControl::field(QStringLiteral("Serial"), kSerial.x, 0, kSerial.w, 240).aligned(Qt::AlignHCenter | Qt::AlignTop));
    d.add(ReportControl::field(QStringLiteral("ItemName"), kName.x, 0, kName.w, 240).growing());
    d.add(ReportControl::field(QStringLiteral("StockIn"), kQty.x, 0, kQty.w, 240, money).aligned(right));
    d.add(ReportControl::field(QStringLiteral("Unit"), kUnit.x, 0, kUnit.w, 240));
    d.add(ReportControl::field(QStringLiteral("Rate"), kRate.x, 0, kRate.w, 240, money).aligned(right));
    d.add(ReportControl::field(QStringLiteral("ItemValue"), kValue.x, 0, kValue.w, 240, money).aligned(right));
    d.add(ReportControl::field(QStringLiteral("Tax1Rate"), kTaxRate.x, 0, kTaxRate.w, 240, plain).aligned(right));
    d.add(ReportControl::label(QStringLiteral("%"), kPercent.x, 0, kPercent.w, 240));
    d.add(ReportControl::field(QStringLiteral("Tax1Amt"), kTaxAmt.x, 0, kTaxAmt.w, 240, money).aligned(right));
    d.add(ReportControl::field(QStringLiteral("TotalInclTax"), kIncl.x, 0, kIncl.w, 240, money).aligned(right));

    // Totals, carriage, net total, words and signatures once after the last line.
    platform::ReportBand& f = r.reportFooter;
    f.height = 2400;
    f.add(ReportControl::line(0, 20, kBody, 0));
    f.add(ReportControl::label(QStringLiteral("Totals  ") + sym, kName.x, 60, kRate.x + kRate.w - kName.x, 260)
              .withFont(bold)
              .aligned(right));
    f.add(ReportControl::sum(QStringLiteral("ItemValue"), SumScope::Report, kValue.x, 60, kValue.w, 260, sumMoney())
              .withFont(bold)
              .aligned(right));
    f.add(ReportControl::sum(QStringLiteral("Tax1Amt"), SumScope::Report, kTaxAmt.x, 60, kTaxAmt.w, 260, sumMoney())
              .withFont(bold)
              .aligned(right));
    f.add(ReportControl::sum(QStringLiteral("TotalInclTax"), SumScope::Report, kIncl.x, 60, kIncl.w, 260, sumMoney())
              .withFont(bold)
              .aligned(right));
    f.add(ReportControl::line(0, 360, kBody, 0, Qt::black, 30));
    f.add(ReportControl::label(QStringLiteral("Carriage & Freight  ") + sym, 5600, 420, 2400, 260).withFont(bold).aligned(right));
    f.add(ReportControl::label(boxMoney(h.decimal(QStringLiteral("Carriage"))), 8040, 420, kBody - 8040, 260).aligned(right));
    f.add(ReportControl::label(QStringLiteral("Net Total  ") + sym, 5600, 700, 2400, 260).withFont(bold).aligned(right));
    f.add(ReportControl::label(boxMoney(h.decimal(QStringLiteral("TrAmount"))), 8040, 700, kBody - 8040, 260)
              .withFont(bold)
              .aligned(right));
    f.add(ReportControl::label(QStringLiteral("Amount in Words :"), 0, 420, 1700, 260).withFont(bold));
    f.add(ReportControl::label(s.CurrencyName + u' ' + h.text(QStringLiteral("WordsAmt")), 0, 700, 5400, 720)
              .wrapping()
              .named(QStringLiteral("AmtWords")));
    f.add(ReportControl::line(6800, 1800, kBody - 6800, 0));
    f.add(ReportControl::label(QStringLiteral("Authorized Signatures"), 6800, 1840, kBody - 6800, 260).aligned(Qt::AlignHCenter | Qt::AlignTop));
    f.add(ReportControl::label(QStringLiteral("Prepared By: ") + s.UName, 0, 2100, 5000, 260));
    return r;
}

bool PurchaseBill1(const QSqlDatabase& db, qint64 tranNo, QWidget* parent) {
    session::LoginState& s = session::loginState();
    const db::Recordset header = db::Recordset::open(db, QStringLiteral("SELECT * FROM Transactions WHERE TranNo = ?"), {tranNo});
    if (header.isEmpty()) return false;
    documents::previewDocumentLines(kType, purchaseBillLines(db, tranNo),
        [&] { return purchaseBillLayout(header, s, admin::currentLogoPath()); }, parent);
    return true;
}

void PurchaseVoucher(const QSqlDatabase& db, qint64 tranNo, QWidget* parent) {
    documents::AccountingVoucherPrint(db, kType, tranNo, documents::VoucherLayout::Voucher2, parent);
}

}  // namespace purchases
