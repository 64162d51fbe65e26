#include "documents/purchases/PurchaseOrderPrint.h"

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
#include <QPlainTextEdit>

namespace purchases {

namespace {

using platform::ReportControl;
using documents::print::arial;
using documents::print::asStored;
using documents::print::caption;
using documents::print::value;

const QColor kGray(128, 128, 128);
const QStringList kLineColumns = {QStringLiteral("Serial"), QStringLiteral("ItemName"), QStringLiteral("StockIn"),
                                  QStringLiteral("Unit"),   QStringLiteral("Rate"),     QStringLiteral("GrossAmt")};

QString money(const QVariant& v) { return documents::print::money(v); }
QString sumMoney(qint64 units) { return db::formatNumber(db::Decimal::fromRaw(units), documents::print::kMoneyFormat); }
ReportControl heading(const QString& text, int x, int w, Qt::Alignment a = Qt::AlignLeft) {
    return ReportControl::label(text, x, 4464, w, 285).withFont(arial(8.25, true, true)).aligned(a | Qt::AlignVCenter);
}

}  // namespace

platform::ReportLayout purchaseOrderLayout(const PurchaseOrderHeader& hd, const session::LoginState& s) {
    platform::ReportLayout L;
    L.title = documents::print::documentTitle(QStringLiteral("Purchase Order"), hd.docNo);
    L.page.leftMargin = 1000;
    L.page.rightMargin = 500;
    L.page.topMargin = 300;
    L.page.bottomMargin = 200;
    const int width = 10080;
    const bool letterhead = s.POType == 2;
    if (letterhead) L.page.topMargin = s.POTM;

    platform::ReportBand& ph = L.pageHeader;
    ph.height = 4900;
    // Only the company-header form fills the company lines; the letterhead's own printing shows in their place.
    if (!letterhead)
        documents::print::addLetterhead(ph, s, width,
                                        s.POType == 1 ? documents::print::LetterheadLines::ContactAndGST
                                                      : documents::print::LetterheadLines::LogoAndRule);
    ph.add(ReportControl::box(5904, 1800, 4170, 435).coloured(kGray));
    ph.add(ReportControl::label(QStringLiteral("PURCHASE ORDER"), 5904, 1800, 4170, 435)
               .withFont(arial(18, true, true))
               .aligned(Qt::AlignCenter)
               .growing());
    ph.add(caption(QStringLiteral("P. O. No."), 0, 1872, 1152, 300));
    ph.add(value(hd.docNo, 1152, 1872, 1425, 300).named(QStringLiteral("DocNo")));
    ph.add(caption(QStringLiteral("P. O. Date"), 2880, 1872, 1008, 300));
    ph.add(value(hd.date.toString(QStringLiteral("dd-MM-yyyy")), 3888, 1872, 1722, 300).named(QStringLiteral("TranDate")));
    ph.add(ReportControl::box(0, 2448, 5610, 1584).coloured(kGray));
    ph.add(ReportControl::box(5904, 2448, 4170, 1581).coloured(kGray));
    ph.add(caption(QStringLiteral("To: M/s"), 144, 2592, 1005));
    ph.add(value(hd.partyName, 1152, 2592, 4320).named(QStringLiteral("PartyName")));
    ph.add(caption(QStringLiteral("Address"), 144, 2880, 1005));
    ph.add(value(hd.partyAddress, 1152, 2880, 4320, 720).named(QStringLiteral("PartyAdd")));
    ph.add(caption(QStringLiteral("Telephone"), 144, 3600, 1005));
    ph.add(value(hd.partyTel, 1152, 3600, 4320).named(QStringLiteral("PartyTel")));
    ph.add(caption(QStringLiteral("Terms of Payment"), 6048, 2736, 1725));
    ph.add(value(hd.terms, 7776, 2736, 2160).named(QStringLiteral("Nature")));
    ph.add(caption(QStringLiteral("To Be Delivered on"), 6048, 3312, 1725));
    ph.add(value(hd.deliveryDate, 7776, 3312, 2160).named(QStringLiteral("D1DtTxt")));
    if (hd.cancelled) ph.add(documents::print::cancelledMark(3888, width));
    ph.add(ReportControl::box(0, 4320, width, 45).filled(kGray).coloured(kGray));
    ph.add(heading(QStringLiteral("Serial"), 0, 720, Qt::AlignHCenter));
    ph.add(heading(QStringLiteral("Particulars"), 864, 2880));
    ph.add(heading(QStringLiteral("Quantity"), 5760, 1020, Qt::AlignRight));
    ph.add(heading(QStringLiteral("Rate"), 7056, 1440, Qt::AlignRight));
    ph.add(heading(QStringLiteral("Amount"), 8496, 1590, Qt::AlignRight));
    ph.add(ReportControl::line(0, 4752, width, 0, kGray));

    platform::ReportBand& d = L.detail;
    d.canGrow = true;
    d.height = 285;
    d.add(ReportControl::field(QStringLiteral("Serial"), 0, 0, 720, 285, asStored).aligned(Qt::AlignHCenter).growing());
    d.add(ReportControl::field(QStringLiteral("ItemName"), 864, 0, 4320, 285).growing());
    d.add(ReportControl::field(QStringLiteral("StockIn"), 5328, 0, 1152, 285, money).aligned(Qt::AlignRight));
    d.add(ReportControl::field(QStringLiteral("Unit"), 6480, 0, 576, 285).aligned(Qt::AlignHCenter));
    d.add(ReportControl::field(QStringLiteral("Rate"), 7056, 0, 1437, 285, money).aligned(Qt::AlignRight));
    d.add(ReportControl::field(QStringLiteral("GrossAmt"), 8496, 0, 1584, 285, money).aligned(Qt::AlignRight));

    platform::ReportBand& f = L.reportFooter;
    f.height = 3170;
    f.add(ReportControl::line(0, 288, width, 0, kGray));
    f.add(ReportControl::label(QStringLiteral("Total  ") + s.CurrencySymbol, 6768, 288, 1440, 285)
              .named(QStringLiteral("TLbl"))
              .aligned(Qt::AlignRight)
              .withFont(arial(9, true, true)));
    f.add(ReportControl::sum(QStringLiteral("GrossAmt"), platform::SumScope::Report, 8352, 288, 1719, 285, sumMoney)
              .aligned(Qt::AlignRight)
              .withFont(arial(9, true)));
    f.add(ReportControl::box(0, 576, width, 45).filled(kGray).coloured(kGray));
    f.add(ReportControl::label(QStringLiteral("Amount in Words :"), 0, 864, 1872, 285).withFont(arial(9, true, true)));
    f.add(ReportControl::label(hd.words, 1872, 864, 8208, 576).named(QStringLiteral("WrdsLbl")).withFont(arial(9)).wrapping());
    f.add(ReportControl::label(QStringLiteral("Terms & Condtions :"), 0, 1440, 1875, 285).withFont(arial(9, true, true)));
    f.add(ReportControl::label(hd.conditions, 1872, 1440, 8205, 288)
              .named(QStringLiteral("TermsLbl"))
              .withFont(arial(9))
              .wrapping()
              .growing());
    documents::print::addSignature(f, QStringLiteral("Authorized Signatures"), 0, 2448, 2160, 2160);
    f.add(documents::print::preparedBy(s.UName, 2880));
    return L;
}

void printPurchaseOrder(documents::TradeDocument& w, session::LoginState& s) {
    s.DocType = 92;
    documents::print::VoucherLines voucherLines(s);
    voucherLines.open(w.savedTranNo());
    PurchaseOrderHeader h;
    h.docNo = w.DocNo->text();
    h.date = w.TrDate->date();
    h.terms = w.Terms->text();
    h.partyName = w.PartyNameTxt->text();
    h.partyAddress = w.PartyAddress->text();
    h.partyTel = w.PartyTel->text();
    h.deliveryDate = w.D1Dt->text();
    h.words = w.AmtWords->text();
    h.conditions = w.Conditions ? w.Conditions->toPlainText() : QString();
    h.cancelled = w.CancelOption->isChecked();
    platform::showPreview(purchaseOrderLayout(h, s), documents::print::recordsetData(*s.VoucherRst, kLineColumns), &w);
}

}  // namespace purchases
