#include "documents/sales/DeliveryChallanPrint.h"

#include "db/Recordset.h"
#include "documents/common/PrintSupport.h"
#include "documents/sales/DeliveryChallans.h"
#include "platform/ReportEngine.h"
#include "session/LoginState.h"

#include <QCheckBox>
#include <QDateEdit>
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
                                  QStringLiteral("Unit"), QStringLiteral("Packing")};
const int kWidth = 10080;

}  // namespace

platform::ReportLayout deliveryChallanLayout(const print::DispatchHeader& hd, const session::LoginState& s) {
    const bool letterhead = s.DCType == 2;
    const bool companyHeader = s.DCType == 1;
    platform::ReportLayout L;
    L.title = print::documentTitle(QStringLiteral("Delivery Challan"), hd.docNo);
    L.page.leftMargin = 1000;
    L.page.rightMargin = 500;
    L.page.topMargin = letterhead ? s.DCTM : 300;
    L.page.bottomMargin = 200;

    platform::ReportBand& ph = L.pageHeader;
    ph.height = 4896;
    if (!letterhead)
        print::addLetterhead(ph, s, kWidth,
                             companyHeader ? print::LetterheadLines::Contact : print::LetterheadLines::LogoOnly);
    ph.add(ReportControl::label(QStringLiteral("DELIVERY CHALLAN"), 5904, 1800, 4170, 435)
               .named(QStringLiteral("VLabel"))
               .withFont(arial(18, true, true))
               .aligned(Qt::AlignCenter)
               .growing());
    ph.add(ReportControl::box(5904, 1800, 4170, 435).coloured(kGray));
    print::addSerialAndDate(ph, hd.docNo, hd.date);
    ph.add(ReportControl::box(0, 2448, 5610, 1575).coloured(kGray));
    ph.add(ReportControl::box(5904, 2448, 4170, 1575).coloured(kGray));
    ph.add(caption(QStringLiteral("To: M/s"), 50, 2592, 1245));
    ph.add(value(hd.partyName, 1296, 2592, 4170).named(QStringLiteral("PartyName")));
    ph.add(caption(QStringLiteral("Address"), 50, 2880, 1245, 300));
    ph.add(value(hd.partyAddress, 1296, 2880, 4170, 720).named(QStringLiteral("PartyAdd")));
    ph.add(caption(QStringLiteral("Telephone"), 50, 3600, 1245));
    ph.add(value(hd.partyTel, 1296, 3600, 4170).named(QStringLiteral("PartyTel")));
    const QStringList refCaptions{QStringLiteral("Purchase Order No."), QStringLiteral("Purchase Order Date"),
                                  QStringLiteral("Time of Supply"), QStringLiteral("Vehicle Description"),
                                  QStringLiteral("Driver Name")};
    const int refWidths[] = {1875, 1875, 1875, 1869, 1872};
    const QStringList refValues{hd.orderNo, hd.orderDate, hd.supplyTime, hd.vehicle, hd.driver};
    const char* refNames[] = {"D1Txt", "D1DtTxt", "SupLbl", "VehLbl", "DriverLbl"};
    for (int i = 0; i < refCaptions.size(); ++i) {
        ph.add(caption(refCaptions[i], 6048, 2592 + 288 * i, refWidths[i], 288));
        ph.add(value(refValues[i], 7920, 2592 + 288 * i, 2160, 288).named(QString::fromLatin1(refNames[i])));
    }
    if (hd.cancelled) ph.add(print::cancelledMark(3888, kWidth));
    print::addStockLineHeadings(ph, kWidth, 1008);

    platform::ReportBand& d = L.detail;
    d.canGrow = true;
    d.height = 300;
    d.add(ReportControl::field(QStringLiteral("Serial"), 0, 0, 1008, 288, asStored).aligned(Qt::AlignHCenter).growing());
    d.add(ReportControl::field(QStringLiteral("ItemName"), 1152, 0, 4752, 300).growing());
    d.add(ReportControl::field(QStringLiteral("StockOut"), 5904, 0, 1299, 288, print::money).aligned(Qt::AlignRight));
    d.add(ReportControl::field(QStringLiteral("Unit"), 7200, 0, 570, 288).aligned(Qt::AlignHCenter));
    d.add(ReportControl::field(QStringLiteral("Packing"), 7776, 0, 2310, 288).aligned(Qt::AlignHCenter).growing());

    platform::ReportBand& f = L.reportFooter;
    f.height = 2739;
    f.add(ReportControl::box(0, 288, kWidth, 45).filled(kGray).coloured(kGray));
    print::addRemarks(f, hd.remarks, 576);
    print::addSignature(f, QStringLiteral("Authorized Signatures"), 0, 2016, 2010, 2016);
    print::addSignature(f, QStringLiteral("Receiver's Signatures"), 5184, 2016, 2010, 7200);
    f.add(print::preparedBy(s.UName, 2448));
    return L;
}

void printDeliveryChallan(DeliveryChallans& w, session::LoginState& s) {
    s.DocType = 94;
    print::VoucherLines voucherLines(s);
    voucherLines.open(w.savedTranNo());
    const print::DispatchHeader h = print::dispatchHeader(w);
    platform::showPreview(deliveryChallanLayout(h, s), print::recordsetData(*s.VoucherRst, kLineColumns), &w);
}

}  // namespace documents
