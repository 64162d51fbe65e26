#include "documents/sales/InvoicePrints.h"

#include "db/Recordset.h"
#include "documents/common/PrintSupport.h"
#include "documents/common/TradeDocument.h"
#include "platform/ReportEngine.h"
#include "session/LoginState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

namespace documents {

namespace {

using platform::ReportControl;
using print::arial;

const QColor kGray(128, 128, 128);
const QStringList kLineColumns = {QStringLiteral("Serial"),   QStringLiteral("ItemName"),  QStringLiteral("StockOut"),
                                  QStringLiteral("Unit"),     QStringLiteral("Rate"),      QStringLiteral("ItemValue"),
                                  QStringLiteral("Tax1Rate"), QStringLiteral("Tax1Amt"),   QStringLiteral("TotalInclTax"),
                                  QStringLiteral("ProductSerials")};

QString money(const QVariant& v) { return print::money(v); }
QString sumMoney(qint64 units) {
    return db::formatNumber(db::Decimal::fromRaw(units), print::kMoneyFormat);
}
QString asStored(const QVariant& v) {
    if (v.isNull()) return {};
    if (v.typeId() == QMetaType::Double) return db::Decimal::fromVariant(v).toString();
    return v.toString();
}
// Amounts copied from the window's boxes.
QString boxMoney(const QString& text) {
    QString t = text.trimmed();
    bool negative = false;
    if (t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')'))) {
        negative = true;
        t = t.mid(1, t.size() - 2);
    }
    bool ok = false;
    db::Decimal d = db::Decimal::fromString(t, &ok);
    if (negative) d = -d;
    return db::formatNumber(ok ? d : db::Decimal(), QStringLiteral("#,##0.00; (#,##0.00)"));
}

ReportControl caption(const QString& text, int x, int y, int w, int h = 285) {
    return ReportControl::label(text, x, y, w, h).withFont(arial(9, false, true));
}
ReportControl value(const QString& text, int x, int y, int w, int h = 285) {
    return ReportControl::label(text, x, y, w, h).withFont(arial(9, true)).growing();
}
ReportControl heading(const QString& text, int x, int y, int w, Qt::Alignment a = Qt::AlignLeft) {
    return print::heading(text, x, y, w, 240, a);
}

}  // namespace

bool invoiceLayoutExists(int setting) { return setting == 3 || setting == 4 || setting == 13 || setting == 14; }

platform::ReportLayout invoiceLayout(int setting, const InvoiceHeader& hd, const session::LoginState& s) {
    const bool commercial = setting == 4 || setting == 14;
    const bool letterhead = setting == 13 || setting == 14;
    const QString sym = s.CurrencySymbol;
    platform::ReportLayout L;
    L.title = print::documentTitle(hd.service   ? QStringLiteral("Service Invoice")
                                   : commercial ? QStringLiteral("Commercial Invoice")
                                                : QStringLiteral("Sales Tax Invoice"),
                                   hd.docNo);
    L.page.leftMargin = 700;
    L.page.rightMargin = 500;
    L.page.topMargin = letterhead ? s.InvoiceTMTax : 300;
    L.page.bottomMargin = 200;
    const int width = 10650;

    // Page header: company lines (or the letterhead's space), title row, the two boxes, column headings.
    platform::ReportBand& ph = L.pageHeader;
    ph.height = commercial ? 5150 : 5300;
    if (!letterhead) print::addLetterhead(ph, s, width, print::LetterheadLines::ContactAndTax);
    ph.add(caption(QStringLiteral("Invoice No."), 0, 2016, 1290, 300));
    ph.add(value(hd.docNo, 1296, 2016, 1425, 300).named(QStringLiteral("DocNo")));
    ph.add(caption(QStringLiteral("Invoice Date"), 2880, 2016, 1440, 300));
    ph.add(value(hd.date.toString(QStringLiteral("dd-MM-yyyy")), 4320, 2016, 1290, 300).named(QStringLiteral("TranDate")));
    const QString title = hd.service ? QStringLiteral("SERVICE INVOICE")
                                     : commercial ? QStringLiteral("COMMERCIAL INVOICE") : QStringLiteral("SALES TAX INVOICE");
    ph.add(ReportControl::label(title, 6480, 1944, 4170, 435)
               .named(QStringLiteral("VLabel"))
               .withFont(arial(18, true, true))
               .aligned(Qt::AlignCenter)
               .bordered(kGray));
    ph.add(ReportControl::box(0, 2592, 6180, 1725).coloured(kGray));
    ph.add(caption(QStringLiteral("To: M/s"), 144, 2736, 1005));
    ph.add(value(hd.partyName, 1152, 2736, 4905).named(QStringLiteral("PartyName")));
    ph.add(caption(QStringLiteral("Address"), 144, 3024, 1005));
    ph.add(value(hd.partyAddress, 1152, 3024, 4905, 720).named(QStringLiteral("PartyAdd")));
    ph.add(caption(QStringLiteral("Telephone"), 144, 3744, 1005));
    ph.add(value(hd.partyTel, 1152, 3744, 4905).named(QStringLiteral("PartyTel")));
    ph.add(caption(QStringLiteral("ST Reg No"), 144, 4032, 1005));
    ph.add(value(hd.partyGST, 1152, 4032, 2460).named(QStringLiteral("PartyGST")));
    ph.add(caption(QStringLiteral("N.T.N."), 3600, 4032, 720));
    ph.add(value(hd.partyNTN, 4320, 4032, 1725).named(QStringLiteral("PartyNTN")));
    ph.add(ReportControl::box(6480, 2592, 4170, 1725).coloured(kGray));
    const QStringList refCaptions{QStringLiteral("Terms of Payment"), QStringLiteral("Purchase Order No."),
                                  QStringLiteral("Purchase Order Date"), QStringLiteral("Delivery Challan No."),
                                  QStringLiteral("Delivery Challan Date")};
    const QStringList refValues{hd.terms, hd.d1, hd.d1Date, hd.d2, hd.d2Date};
    const char* refNames[] = {"Nature", "D1Txt", "D1DtTxt", "D2Txt", "D2DtTxt"};
    for (int i = 0; i < refCaptions.size(); ++i) {
        ph.add(caption(refCaptions[i], 6624, 2736 + 288 * i, 2025));
        ph.add(value(refValues[i], 8640, 2736 + 288 * i, 2010).named(QString::fromLatin1(refNames[i])));
    }
    if (hd.cancelled)
        ph.add(ReportControl::label(QStringLiteral("CANCELLED"), 0, commercial ? 3600 : 4176, width, 720)
                   .named(QStringLiteral("CLbl"))
                   .withFont(arial(27.75, true, true))
                   .aligned(Qt::AlignCenter));
    const int bar = 4608, head = 4752, rule = commercial ? 5040 : 5184;
    ph.add(ReportControl::box(0, bar, width, 45).filled(kGray).coloured(kGray));
    ph.add(heading(QStringLiteral("S. No."), 0, head, 570, Qt::AlignHCenter));

    platform::ReportBand& d = L.detail;
    d.height = 310;
    d.canGrow = true;
    if (!commercial) {
        ph.add(heading(QStringLiteral("Description"), 576, head, 2154));
        if (!hd.service) {
            ph.add(heading(QStringLiteral("Quantity"), 4176, head, 1152, Qt::AlignHCenter));
            ph.add(heading(QStringLiteral("Rate"), 5328, head, 1152, Qt::AlignRight));
        }
        ph.add(heading(QStringLiteral("Value Excl. Tax"), 6768, head, 1008, Qt::AlignRight));
        ph.add(heading(QStringLiteral("G.S.T."), 7920, head, 1434, Qt::AlignHCenter));
        ph.add(heading(QStringLiteral("Rate"), 7776, 4950, 729, Qt::AlignHCenter));
        ph.add(heading(QStringLiteral("Amount"), 8496, 4950, 855, Qt::AlignRight));
        ph.add(heading(QStringLiteral("Value Incl. Tax"), 9648, head, 1005, Qt::AlignRight));
        d.add(ReportControl::field(QStringLiteral("Serial"), 0, 50, 576, 250, asStored).aligned(Qt::AlignHCenter).growing());
        d.add(ReportControl::field(QStringLiteral("ItemName"), 576, 50, 3312, 250).growing());
        if (!hd.service) {
            d.add(ReportControl::field(QStringLiteral("StockOut"), 3888, 50, 1008, 250, money).aligned(Qt::AlignRight));
            d.add(ReportControl::field(QStringLiteral("Unit"), 4896, 50, 432, 250).aligned(Qt::AlignHCenter));
            d.add(ReportControl::field(QStringLiteral("Rate"), 5328, 50, 1152, 250, money).aligned(Qt::AlignRight));
        }
        d.add(ReportControl::field(QStringLiteral("ItemValue"), 6480, 50, 1296, 250, money).aligned(Qt::AlignRight));
        d.add(ReportControl::field(QStringLiteral("Tax1Rate"), 7776, 50, 432, 250, asStored).aligned(Qt::AlignRight));
        d.add(ReportControl::label(QStringLiteral("%"), 8208, 50, 300, 250).aligned(Qt::AlignHCenter));
        d.add(ReportControl::field(QStringLiteral("Tax1Amt"), 8496, 50, 855, 250, money).aligned(Qt::AlignRight));
        d.add(ReportControl::field(QStringLiteral("TotalInclTax"), 9360, 50, 1299, 250, money).aligned(Qt::AlignRight));
        d.add(ReportControl::field(QStringLiteral("ProductSerials"), 864, 310, 3024, 0).growing());
    } else {
        ph.add(heading(QStringLiteral("Description"), 720, head, 2010));
        if (!hd.service) {
            ph.add(heading(QStringLiteral("Quantity"), 6480, head, 1155, Qt::AlignHCenter));
            ph.add(heading(QStringLiteral("Rate"), 7632, head, 1590, Qt::AlignRight));
        }
        ph.add(heading(QStringLiteral("Amount"), 9216, head, 1455, Qt::AlignRight));
        d.add(ReportControl::field(QStringLiteral("Serial"), 0, 50, 570, 250, asStored).aligned(Qt::AlignHCenter).growing());
        d.add(ReportControl::field(QStringLiteral("ItemName"), 720, 50, 5175, 250).growing());
        if (!hd.service) {
            d.add(ReportControl::field(QStringLiteral("StockOut"), 5904, 50, 1305, 250, money).aligned(Qt::AlignRight));
            d.add(ReportControl::field(QStringLiteral("Unit"), 7200, 50, 435, 250).aligned(Qt::AlignHCenter));
            d.add(ReportControl::field(QStringLiteral("Rate"), 7632, 50, 1590, 250, money).aligned(Qt::AlignRight));
        }
        d.add(ReportControl::field(QStringLiteral("ItemValue"), 9216, 50, 1440, 250, money).aligned(Qt::AlignRight));
        d.add(ReportControl::field(QStringLiteral("ProductSerials"), 1008, 310, 4752, 0).growing());
    }
    ph.add(ReportControl::line(0, rule, width, 0, kGray));

    // Report footer: totals, words, amounts box, signature, preparer.
    platform::ReportBand& f = L.reportFooter;
    f.height = commercial ? 3453 : 3315;
    f.add(ReportControl::line(0, 288, width, 0, kGray));
    auto sum = [](const QString& column, int x, int w) {
        return ReportControl::sum(column, platform::SumScope::Report, x, 288, w, 285, sumMoney)
            .aligned(Qt::AlignRight)
            .withFont(arial(9, true));
    };
    const QString totals = QStringLiteral("Totals  ") + sym;
    if (!commercial) {
        f.add(ReportControl::label(totals, 4608, 288, 1440, 285).named(QStringLiteral("TLbl")).aligned(Qt::AlignRight).withFont(arial(9, true)));
        f.add(sum(QStringLiteral("ItemValue"), 6192, 1575));
        f.add(sum(QStringLiteral("Tax1Amt"), 8064, 1275));
        f.add(sum(QStringLiteral("TotalInclTax"), 9360, 1275));
    } else {
        f.add(ReportControl::label(totals, 3456, 288, 1440, 285).named(QStringLiteral("TLbl")).aligned(Qt::AlignRight).withFont(arial(9, true)));
        f.add(sum(QStringLiteral("ItemValue"), 9072, 1575));
    }
    f.add(ReportControl::box(0, 576, width, 45).filled(kGray).coloured(kGray));
    f.add(caption(QStringLiteral("Amount in Words :"), 0, 864, 1875));
    f.add(ReportControl::label(hd.words, 0, 1152, commercial ? 5040 : 5760, 1155)
              .named(QStringLiteral("WrdsLbl"))
              .withFont(arial(9, true))
              .wrapping());
    auto amountRow = [&f](const QString& name, const QString& text, int y, int captionLeft, int captionWidth) {
        f.add(ReportControl::label(text, captionLeft, y, captionWidth, 285).named(name).aligned(Qt::AlignRight).withFont(arial(9, false, true)));
    };
    if (!commercial) {
        f.add(ReportControl::box(6480, 864, 4185, 864).coloured(kGray));
        amountRow(QStringLiteral("TLbl3"), QStringLiteral("Carriage & Freight  ") + sym, 1008, 6624, 2295);
        f.add(ReportControl::label(boxMoney(hd.carriage), 8928, 1008, 1590, 285).named(QStringLiteral("T3")).aligned(Qt::AlignRight).withFont(arial(9, true)));
        amountRow(QStringLiteral("TLbl4"), QStringLiteral("Net Total  ") + sym, 1296, 6624, 2295);
        f.add(ReportControl::label(boxMoney(hd.netTotal), 8928, 1296, 1590, 285).named(QStringLiteral("T4")).aligned(Qt::AlignRight).withFont(arial(9, true)));
    } else {
        f.add(ReportControl::box(5904, 864, 4773, 1728).coloured(kGray));
        amountRow(QStringLiteral("TLbl1"), QStringLiteral("Total Excluding Sales Tax  ") + sym, 1008, 6048, 2868);
        f.add(ReportControl::sum(QStringLiteral("ItemValue"), platform::SumScope::Report, 8928, 1008, 1575, 285, sumMoney).aligned(Qt::AlignRight));
        amountRow(QStringLiteral("TLbl2"), QStringLiteral("Sales Tax  ") + sym, 1296, 6048, 2868);
        f.add(ReportControl::sum(QStringLiteral("Tax1Amt"), platform::SumScope::Report, 8928, 1296, 1575, 285, sumMoney).aligned(Qt::AlignRight));
        amountRow(QStringLiteral("TLbl6"), QStringLiteral("Total Including Sales Tax  ") + sym, 1584, 6048, 2868);
        f.add(ReportControl::sum(QStringLiteral("TotalInclTax"), platform::SumScope::Report, 8928, 1584, 1575, 285, sumMoney).aligned(Qt::AlignRight));
        amountRow(QStringLiteral("TLbl3"), QStringLiteral("Carriage & Freight  ") + sym, 1872, 6048, 2868);
        f.add(ReportControl::label(boxMoney(hd.carriage), 8928, 1872, 1590, 285).named(QStringLiteral("T3")).aligned(Qt::AlignRight).withFont(arial(9, true)));
        amountRow(QStringLiteral("TLbl4"), QStringLiteral("Net Total  ") + sym, 2160, 6048, 2868);
        f.add(ReportControl::label(boxMoney(hd.netTotal), 8928, 2160, 1590, 285).named(QStringLiteral("T4")).aligned(Qt::AlignRight).withFont(arial(9, true)));
    }
    const int sign = commercial ? 2736 : 2592;
    f.add(ReportControl::label(QStringLiteral("Authorized Signatures"), 0, sign, 2160, 285).withFont(arial(9, true, true)));
    f.add(ReportControl::line(2160, commercial ? 3024 : 2880, 2880, 0));
    f.add(ReportControl::label(QStringLiteral("Prepared By: ") + s.UName, 0, commercial ? 3168 : 3024, 5040, 285)
              .named(QStringLiteral("PrintByLbl"))
              .withFont(arial(9)));
    return L;
}

platform::ReportData invoiceLines(const db::Recordset& lines) {
    platform::ReportRows rows(kLineColumns);
    db::Recordset r = lines.clone();
    for (r.moveFirst(); !r.eof(); r.moveNext()) {
        QVector<QVariant> v;
        for (const QString& c : kLineColumns) v << r.value(c);
        rows.addRow(v);
    }
    return platform::ReportData(rows);
}

void printSaleInvoice(TradeDocument& w, session::LoginState& s) {
    s.DocType = 31;
    print::VoucherLines voucherLines(s);
    voucherLines.open(w.savedTranNo());
    // A setting without a layout of its own prints the sales tax invoice, never nothing.
    const int setting = invoiceLayoutExists(s.InvoiceTypeTax) ? s.InvoiceTypeTax : 3;
    InvoiceHeader h;
    h.docNo = w.DocNo->text();
    h.date = w.TrDate->date();
    h.terms = w.Terms->text();
    h.partyName = w.PartyNameTxt->text();
    h.partyAddress = w.PartyAddress->text();
    h.partyTel = w.PartyTel->text();
    h.partyGST = w.PartyGST->text();
    h.partyNTN = w.PartyNTN->text();
    h.d1 = w.D1->text();
    h.d1Date = w.D1Dt->text();
    h.d2 = w.D2->text();
    h.d2Date = w.D2Dt->text();
    h.carriage = w.Carriage->text();
    h.netTotal = w.NetTotal->text();
    h.words = w.AmtWords->text();
    h.cancelled = w.CancelOption->isChecked();
    h.service = w.InvTypeList && w.InvTypeList->currentIndex() == 1;
    platform::showPreview(invoiceLayout(setting, h, s), invoiceLines(*s.VoucherRst), &w);
}

}  // namespace documents
