#include "documents/sales/SaleOrderPrint.h"

#include "db/Recordset.h"
#include "documents/common/PrintSupport.h"
#include "documents/common/TradeDocument.h"
#include "platform/ReportData.h"
#include "platform/ReportEngine.h"
#include "session/LoginState.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

namespace documents {

namespace {

using platform::ReportControl;
using print::arial;
using print::asStored;
using print::caption;
using print::value;

const QColor kGray(128, 128, 128);
const QStringList kLineColumns = {QStringLiteral("Serial"), QStringLiteral("ItemName"), QStringLiteral("StockOut"),
                                  QStringLiteral("Unit"),   QStringLiteral("Rate"),     QStringLiteral("GrossAmt")};

QString money(const QVariant& v) { return print::money(v); }
QString sumMoney(qint64 units) { return db::formatNumber(db::Decimal::fromRaw(units), print::kMoneyFormat); }
ReportControl heading(const QString& text, int x, int w, Qt::Alignment a = Qt::AlignLeft) {
    return print::heading(text, x, 4464, w, 285, a);
}

}  // namespace

platform::ReportLayout saleOrderLayout(const SaleOrderHeader& hd, const session::LoginState& s) {
    platform::ReportLayout L;
    L.title = print::documentTitle(QStringLiteral("Sale Order"), hd.docNo);
    L.page.leftMargin = 1000;
    L.page.rightMargin = 500;
    L.page.topMargin = 300;
    L.page.bottomMargin = 200;
    const int width = 10080;

    platform::ReportBand& ph = L.pageHeader;
    ph.height = 4900;
    print::addLetterhead(ph, s, width);
    ph.add(caption(QStringLiteral("Serial No."), 0, 1872, 1008, 300));
    ph.add(value(hd.docNo, 1008, 1872, 1569, 300).named(QStringLiteral("DocNo")));
    ph.add(caption(QStringLiteral("Date"), 2880, 1872, 570, 300));
    ph.add(value(hd.date.toString(QStringLiteral("dd-MM-yyyy")), 3456, 1872, 2157, 300).named(QStringLiteral("TranDate")));
    ph.add(ReportControl::box(5904, 1800, 4170, 435).coloured(kGray));
    ph.add(ReportControl::label(QStringLiteral("SALE ORDER"), 5904, 1800, 4170, 435)
               .named(QStringLiteral("VLabel"))
               .withFont(arial(18, true, true))
               .aligned(Qt::AlignCenter)
               .growing());
    ph.add(ReportControl::box(0, 2448, 5610, 1575).coloured(kGray));
    ph.add(caption(QStringLiteral("From: M/s"), 50, 2592, 1246));
    ph.add(value(hd.partyName, 1296, 2592, 4176).named(QStringLiteral("PartyName")));
    ph.add(caption(QStringLiteral("Address"), 50, 2880, 1246, 300));
    ph.add(value(hd.partyAddress, 1296, 2880, 4176, 720).named(QStringLiteral("PartyAdd")));
    ph.add(caption(QStringLiteral("Telephone"), 50, 3600, 1246));
    ph.add(value(hd.partyTel, 1296, 3600, 4176).named(QStringLiteral("PartyTel")));
    ph.add(ReportControl::box(5904, 2448, 4170, 1575).coloured(kGray));
    const QStringList refCaptions{QStringLiteral("Terms of Payment"), QStringLiteral("Customer Ref. No."),
                                  QStringLiteral("To Be Delivered on")};
    const QStringList refValues{hd.terms, hd.reference, hd.deliveryDate};
    const char* refNames[] = {"Nature", "D1Txt", "D1DtTxt"};
    for (int i = 0; i < refCaptions.size(); ++i) {
        ph.add(caption(refCaptions[i], 6048, 2592 + 432 * i, 1725));
        ph.add(value(refValues[i], 7776, 2592 + 432 * i, 2160).named(QString::fromLatin1(refNames[i])));
    }
    if (hd.cancelled) ph.add(print::cancelledMark(3888, width));
    ph.add(ReportControl::box(0, 4320, width, 45).filled(kGray).coloured(kGray));
    ph.add(heading(QStringLiteral("Serial"), 0, 720, Qt::AlignHCenter));
    ph.add(heading(QStringLiteral("Particulars"), 864, 2886));
    ph.add(heading(QStringLiteral("Quantity"), 5760, 1020, Qt::AlignRight));
    ph.add(heading(QStringLiteral("Rate"), 7056, 1440, Qt::AlignRight));
    ph.add(heading(QStringLiteral("Amount"), 8496, 1590, Qt::AlignRight));
    ph.add(ReportControl::line(0, 4752, width, 0, kGray));

    platform::ReportBand& d = L.detail;
    d.canGrow = true;
    d.height = 290;
    d.add(ReportControl::field(QStringLiteral("Serial"), 0, 0, 720, 285, asStored).aligned(Qt::AlignHCenter).growing());
    d.add(ReportControl::field(QStringLiteral("ItemName"), 864, 0, 4455, 285).growing());
    d.add(ReportControl::field(QStringLiteral("StockOut"), 5328, 0, 1155, 285, money).aligned(Qt::AlignRight));
    d.add(ReportControl::field(QStringLiteral("Unit"), 6480, 0, 570, 285).aligned(Qt::AlignHCenter));
    d.add(ReportControl::field(QStringLiteral("Rate"), 7056, 0, 1440, 285, money).aligned(Qt::AlignRight));
    d.add(ReportControl::field(QStringLiteral("GrossAmt"), 8496, 0, 1590, 285, money).aligned(Qt::AlignRight));

    platform::ReportBand& f = L.reportFooter;
    f.height = 2880;
    f.add(ReportControl::line(0, 288, width, 0, kGray));
    f.add(ReportControl::label(QStringLiteral("Total  ") + s.CurrencySymbol, 6768, 288, 1440, 285)
              .named(QStringLiteral("TLbl"))
              .aligned(Qt::AlignRight)
              .withFont(arial(9, true, true)));
    f.add(ReportControl::sum(QStringLiteral("GrossAmt"), platform::SumScope::Report, 8352, 288, 1725, 285, sumMoney)
              .aligned(Qt::AlignRight)
              .withFont(arial(9, true)));
    f.add(ReportControl::box(0, 576, width, 45).filled(kGray).coloured(kGray));
    f.add(ReportControl::label(QStringLiteral("Amount in Words :"), 0, 864, 1860, 285).withFont(arial(9, true, true)));
    f.add(ReportControl::label(hd.words, 1872, 864, 8220, 585).named(QStringLiteral("WrdsLbl")).withFont(arial(9)).wrapping());
    print::addSignature(f, QStringLiteral("Authorized Signatures"), 0, 2160, 2160, 2160);
    f.add(print::preparedBy(s.UName, 2592));
    return L;
}

void printSaleOrder(TradeDocument& w, session::LoginState& s) {
    s.DocType = 93;
    print::VoucherLines voucherLines(s);
    voucherLines.open(w.savedTranNo());
    SaleOrderHeader h;
    h.docNo = w.DocNo->text();
    h.date = w.TrDate->date();
    h.terms = w.Terms->text();
    h.partyName = w.PartyNameTxt->text();
    h.partyAddress = w.PartyAddress->text();
    h.partyTel = w.PartyTel->text();
    h.reference = w.D1->text();
    h.deliveryDate = w.D1Dt->text();
    h.words = w.AmtWords->text();
    h.cancelled = w.CancelOption->isChecked();
    platform::showPreview(saleOrderLayout(h, s), print::recordsetData(*s.VoucherRst, kLineColumns), &w);
}

}  // namespace documents
