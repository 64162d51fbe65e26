#include "documents/purchases/GatePassInPrint.h"

#include "db/Recordset.h"
#include "documents/common/PrintSupport.h"
#include "documents/purchases/GatePassesIn.h"
#include "platform/ReportEngine.h"
#include "session/LoginState.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>

namespace purchases {

namespace {

using documents::print::arial;
using documents::print::asStored;
using documents::print::caption;
using documents::print::value;
using platform::ReportControl;

const QColor kGray(128, 128, 128);
const QStringList kLineColumns = {QStringLiteral("Serial"), QStringLiteral("ItemName"), QStringLiteral("StockIn"),
                                  QStringLiteral("Unit"), QStringLiteral("Packing")};
const int kWidth = 10080;

}  // namespace

platform::ReportLayout gatePassInLayout(const documents::print::DispatchHeader& hd, const session::LoginState& s) {
    platform::ReportLayout L;
    L.title = documents::print::documentTitle(QStringLiteral("Inwards Gate Pass"), hd.docNo);
    L.page.leftMargin = 1000;
    L.page.rightMargin = 500;
    L.page.topMargin = 300;
    L.page.bottomMargin = 200;

    platform::ReportBand& ph = L.pageHeader;
    ph.height = 4900;
    documents::print::addLetterhead(ph, s, kWidth);
    documents::print::addSerialAndDate(ph, hd.docNo, hd.date);
    ph.add(ReportControl::label(QStringLiteral("INWARDS GATE PASS"), 5904, 1872, 4170, 435)
               .named(QStringLiteral("VLabel"))
               .withFont(arial(18, true, true))
               .aligned(Qt::AlignCenter));
    ph.add(ReportControl::box(0, 2448, 5610, 1575).coloured(kGray));
    ph.add(ReportControl::box(5904, 2448, 4170, 1575).coloured(kGray));
    ph.add(caption(QStringLiteral("From: M/s"), 50, 2592, 1245));
    ph.add(value(hd.partyName, 1296, 2592, 4170).named(QStringLiteral("PartyName")));
    ph.add(caption(QStringLiteral("Address"), 50, 2880, 1245, 300));
    ph.add(value(hd.partyAddress, 1296, 2880, 4170, 720).named(QStringLiteral("PartyAdd")));
    ph.add(caption(QStringLiteral("Telephone"), 50, 3600, 1245));
    ph.add(value(hd.partyTel, 1296, 3600, 4170).named(QStringLiteral("PartyTel")));
    const QStringList refCaptions{QStringLiteral("Purchase Order No."), QStringLiteral("Purchase Order Date"),
                                  QStringLiteral("Delivery Challan No."), QStringLiteral("Delivery Challan Date"),
                                  QStringLiteral("Time of Supply")};
    const QStringList refValues{hd.orderNo, hd.orderDate, hd.challanNo, hd.challanDate, hd.supplyTime};
    const char* refNames[] = {"D2Txt", "D2DtTxt", "D1Txt", "D1DtTxt", "SupLbl"};
    for (int i = 0; i < refCaptions.size(); ++i) {
        ph.add(caption(refCaptions[i], 6000, 2592 + 288 * i, 1875, 288));
        ph.add(value(refValues[i], 7920, 2592 + 288 * i, 2160, 288).named(QString::fromLatin1(refNames[i])));
    }
    if (hd.cancelled) ph.add(documents::print::cancelledMark(3888, kWidth));
    documents::print::addStockLineHeadings(ph, kWidth, 1005);

    platform::ReportBand& d = L.detail;
    d.canGrow = true;
    d.height = 305;
    d.add(ReportControl::field(QStringLiteral("Serial"), 0, 0, 1005, 300, asStored).aligned(Qt::AlignHCenter).growing());
    d.add(ReportControl::field(QStringLiteral("ItemName"), 1152, 0, 4755, 300).growing());
    d.add(ReportControl::field(QStringLiteral("StockIn"), 5904, 0, 1305, 300, documents::print::money)
              .aligned(Qt::AlignRight));
    d.add(ReportControl::field(QStringLiteral("Unit"), 7200, 0, 570, 300).aligned(Qt::AlignHCenter));
    d.add(ReportControl::field(QStringLiteral("Packing"), 7776, 0, 2310, 300).aligned(Qt::AlignHCenter).growing());

    platform::ReportBand& f = L.reportFooter;
    f.height = 3021;
    f.add(ReportControl::box(0, 288, kWidth, 45).filled(kGray).coloured(kGray));
    documents::print::addVehicleAndDriver(f, hd.vehicle, hd.driver, 432, 3030);
    documents::print::addRemarks(f, hd.remarks, 864);
    documents::print::addSignature(f, QStringLiteral("Authorized Signatures"), 0, 2304, 2010, 2016);
    documents::print::addSignature(f, QStringLiteral("Receiver's Signatures"), 5184, 2304, 2010, 7200);
    f.add(documents::print::preparedBy(s.UName, 2736));
    return L;
}

void printGatePassIn(GatePassesIn& w, session::LoginState& s) {
    s.DocType = 20;
    documents::print::VoucherLines voucherLines(s);
    voucherLines.open(w.savedTranNo());
    // Our purchase order is D2; D1 holds the vendor's delivery challan.
    const documents::print::DispatchHeader h = documents::print::dispatchHeader(w, true);
    platform::showPreview(gatePassInLayout(h, s), documents::print::recordsetData(*s.VoucherRst, kLineColumns), &w);
}

}  // namespace purchases
