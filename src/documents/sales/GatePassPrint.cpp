#include "documents/sales/GatePassPrint.h"

#include "db/Recordset.h"
#include "documents/common/PrintSupport.h"
#include "documents/sales/GatePassesOut.h"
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
const QColor kLightGray(217, 217, 217);
const QStringList kLineColumns = {QStringLiteral("Serial"), QStringLiteral("ItemName"), QStringLiteral("StockOut"),
                                  QStringLiteral("Unit"), QStringLiteral("Packing")};
const int kWidth = 10080;

}  // namespace

platform::ReportLayout gatePassOutLayout(const print::DispatchHeader& hd, const session::LoginState& s) {
    platform::ReportLayout L;
    L.title = print::documentTitle(QStringLiteral("Outwards Gate Pass"), hd.docNo);
    L.page.leftMargin = 1000;
    L.page.rightMargin = 500;
    L.page.topMargin = 300;
    L.page.bottomMargin = 200;

    platform::ReportBand& ph = L.pageHeader;
    ph.height = 4900;
    // Gate passes have no print settings: the company's header always prints.
    print::addLetterhead(ph, s, kWidth);
    print::addSerialAndDate(ph, hd.docNo, hd.date);
    ph.add(ReportControl::label(QStringLiteral("OUTWARDS GATE PASS"), 5904, 1872, 4170, 432)
               .withFont(arial(15.75, true, true))
               .aligned(Qt::AlignCenter));
    ph.add(ReportControl::box(5904, 1872, 4170, 432).coloured(kGray));
    ph.add(ReportControl::box(0, 2448, 5610, 1575).coloured(kGray));
    ph.add(caption(QStringLiteral("To: M/s"), 50, 2592, 1245));
    ph.add(value(hd.partyName, 1296, 2592, 4170).named(QStringLiteral("PartyName")));
    ph.add(caption(QStringLiteral("Address"), 50, 2880, 1245, 300));
    ph.add(value(hd.partyAddress, 1296, 2880, 4170, 720).named(QStringLiteral("PartyAdd")));
    ph.add(caption(QStringLiteral("Telephone"), 50, 3600, 1245));
    ph.add(value(hd.partyTel, 1296, 3600, 4170).named(QStringLiteral("PartyTel")));
    ph.add(ReportControl::box(5904, 2448, 4170, 1575).coloured(kGray));
    ph.add(caption(QStringLiteral("Purchase Order No."), 6000, 2592, 1875, 300));
    ph.add(value(hd.orderNo, 7920, 2592, 2160, 300).named(QStringLiteral("D1Txt")));
    ph.add(caption(QStringLiteral("Purchase Order Date"), 6000, 2880, 1875));
    ph.add(value(hd.orderDate, 7920, 2880, 2160).named(QStringLiteral("D1DtTxt")));
    ph.add(caption(QStringLiteral("Delivery Challan No."), 6000, 3168, 1875, 300));
    ph.add(value(hd.challanNo, 7920, 3168, 2160, 300).named(QStringLiteral("D2Txt")));
    ph.add(caption(QStringLiteral("Delivery Challan Date"), 6000, 3456, 1875));
    ph.add(value(hd.challanDate, 7920, 3456, 2160).named(QStringLiteral("D2DtTxt")));
    ph.add(caption(QStringLiteral("Time of Supply"), 6000, 3744, 1875));
    ph.add(value(hd.supplyTime, 7920, 3744, 2160).named(QStringLiteral("SupLbl")));
    if (hd.cancelled) ph.add(print::cancelledMark(3888, kWidth));
    print::addStockLineHeadings(ph, kWidth, 1005, kLightGray);

    platform::ReportBand& d = L.detail;
    d.canGrow = true;
    d.height = 303;
    d.add(ReportControl::field(QStringLiteral("Serial"), 0, 0, 1005, 300, asStored).aligned(Qt::AlignHCenter).growing());
    d.add(ReportControl::field(QStringLiteral("ItemName"), 1152, 0, 4755, 300).growing());
    d.add(ReportControl::field(QStringLiteral("StockOut"), 5904, 0, 1305, 300, print::money).aligned(Qt::AlignRight));
    d.add(ReportControl::field(QStringLiteral("Unit"), 7200, 0, 570, 300).aligned(Qt::AlignHCenter));
    d.add(ReportControl::field(QStringLiteral("Packing"), 7776, 0, 2310, 300).aligned(Qt::AlignHCenter).growing());

    platform::ReportBand& f = L.reportFooter;
    f.height = 3021;
    f.add(ReportControl::box(0, 288, kWidth, 45).filled(kGray).coloured(kGray));
    print::addVehicleAndDriver(f, hd.vehicle, hd.driver, 432, 3024);
    print::addRemarks(f, hd.remarks, 864);
    print::addSignature(f, QStringLiteral("Authorized Signatures"), 0, 2304, 2010, 2016);
    print::addSignature(f, QStringLiteral("Receiver's Signatures"), 5184, 2304, 2010, 7200);
    f.add(print::preparedBy(s.UName, 2736));
    return L;
}

void printGatePassOut(GatePassesOut& w, session::LoginState& s) {
    s.DocType = 30;
    print::VoucherLines voucherLines(s);
    voucherLines.open(w.savedTranNo());
    const print::DispatchHeader h = print::dispatchHeader(w);
    platform::showPreview(gatePassOutLayout(h, s), print::recordsetData(*s.VoucherRst, kLineColumns), &w);
}

}  // namespace documents
