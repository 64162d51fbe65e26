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

const QColor kGray(128, 128, 128);
const QColor kLightGray(217, 217, 217);
const QStringList kLineColumns = {QStringLiteral("Serial"), QStringLiteral("ItemName"), QStringLiteral("StockOut"),
                                  QStringLiteral("Unit"), QStringLiteral("Packing")};
const int kWidth = 10080;

QString asStored(const QVariant& v) {
    if (v.isNull()) return {};
    if (v.typeId() == QMetaType::Double) return db::Decimal::fromVariant(v).toString();
    return v.toString();
}
ReportControl caption(const QString& text, int x, int y, int w, int h = 285) {
    return ReportControl::label(text, x, y, w, h).withFont(arial(9, false, true));
}
ReportControl value(const QString& text, const char* name, int x, int y, int w, int h = 285) {
    return ReportControl::label(text, x, y, w, h).named(QString::fromLatin1(name)).withFont(arial(9, true)).growing();
}
ReportControl heading(const QString& text, int x, int w, Qt::Alignment a = Qt::AlignLeft) {
    return ReportControl::label(text, x, 4464, w, 285)
        .withFont(arial(8.25, true, true))
        .aligned(a | Qt::AlignVCenter);
}

platform::ReportData passLines(const db::Recordset& lines) {
    platform::ReportRows rows(kLineColumns);
    db::Recordset r = lines.clone();
    for (r.moveFirst(); !r.eof(); r.moveNext()) {
        QVector<QVariant> v;
        for (const QString& c : kLineColumns) v << r.value(c);
        rows.addRow(v);
    }
    return platform::ReportData(rows);
}

}  // namespace

platform::ReportLayout gatePassOutLayout(const GatePassHeader& hd, const session::LoginState& s) {
    platform::ReportLayout L;
    L.title = QStringLiteral("Outwards Gate Pass");
    L.page.leftMargin = 1000;
    L.page.rightMargin = 500;
    L.page.topMargin = 300;
    L.page.bottomMargin = 200;

    platform::ReportBand& ph = L.pageHeader;
    ph.height = 4900;
    // Gate passes have no print settings: the company's header always prints.
    print::addLetterhead(ph, s, kWidth);
    ph.add(caption(QStringLiteral("Serial No."), 0, 1872, 1005, 300));
    ph.add(value(hd.docNo, "DocNo", 1008, 1872, 1560, 300));
    ph.add(caption(QStringLiteral("Date"), 2880, 1872, 570, 300));
    ph.add(value(hd.date.toString(QStringLiteral("dd-MM-yyyy")), "TranDate", 3456, 1872, 2160, 300));
    ph.add(ReportControl::label(QStringLiteral("OUTWARDS GATE PASS"), 5904, 1872, 4170, 432)
               .withFont(arial(15.75, true, true))
               .aligned(Qt::AlignCenter));
    ph.add(ReportControl::box(5904, 1872, 4170, 432).coloured(kGray));
    ph.add(ReportControl::box(0, 2448, 5610, 1575).coloured(kGray));
    ph.add(caption(QStringLiteral("To: M/s"), 50, 2592, 1245));
    ph.add(value(hd.partyName, "PartyName", 1296, 2592, 4170));
    ph.add(caption(QStringLiteral("Address"), 50, 2880, 1245, 300));
    ph.add(value(hd.partyAddress, "PartyAdd", 1296, 2880, 4170, 720));
    ph.add(caption(QStringLiteral("Telephone"), 50, 3600, 1245));
    ph.add(value(hd.partyTel, "PartyTel", 1296, 3600, 4170));
    ph.add(ReportControl::box(5904, 2448, 4170, 1575).coloured(kGray));
    ph.add(caption(QStringLiteral("Purchase Order No."), 6000, 2592, 1875, 300));
    ph.add(value(hd.orderNo, "D1Txt", 7920, 2592, 2160, 300));
    ph.add(caption(QStringLiteral("Purchase Order Date"), 6000, 2880, 1875));
    ph.add(value(hd.orderDate, "D1DtTxt", 7920, 2880, 2160));
    ph.add(caption(QStringLiteral("Delivery Challan No."), 6000, 3168, 1875, 300));
    ph.add(value(hd.challanNo, "D2Txt", 7920, 3168, 2160, 300));
    ph.add(caption(QStringLiteral("Delivery Challan Date"), 6000, 3456, 1875));
    ph.add(value(hd.challanDate, "D2DtTxt", 7920, 3456, 2160));
    ph.add(caption(QStringLiteral("Time of Supply"), 6000, 3744, 1875));
    ph.add(value(hd.supplyTime, "SupLbl", 7920, 3744, 2160));
    if (hd.cancelled)
        ph.add(ReportControl::label(QStringLiteral("CANCELLED"), 0, 3888, kWidth, 720)
                   .named(QStringLiteral("CLbl"))
                   .withFont(arial(27.75, true, true))
                   .aligned(Qt::AlignCenter));
    ph.add(ReportControl::box(0, 4320, kWidth, 45).filled(kGray).coloured(kGray));
    ph.add(ReportControl::box(0, 4464, kWidth, 285).filled(kLightGray).coloured(kLightGray));
    ph.add(heading(QStringLiteral("Serial"), 0, 1005, Qt::AlignHCenter));
    ph.add(heading(QStringLiteral("Particulars"), 1152, 2880));
    ph.add(heading(QStringLiteral("Quantity"), 6480, 1020, Qt::AlignRight));
    ph.add(heading(QStringLiteral("Packing Detail"), 7776, 2310, Qt::AlignHCenter));
    ph.add(ReportControl::line(0, 4752, kWidth, 0, kGray));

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
    f.add(caption(QStringLiteral("Vehicle Description :"), 0, 432, 1860));
    f.add(value(hd.vehicle, "VehLbl", 1872, 432, 3024));
    f.add(caption(QStringLiteral("Driver Name :"), 5184, 432, 1290));
    f.add(value(hd.driver, "DriverLbl", 6480, 432, 3600));
    f.add(caption(QStringLiteral("Remarks :"), 0, 864, 1005));
    f.add(ReportControl::label(hd.remarks, 1008, 864, 9075, 285)
              .named(QStringLiteral("RemLbl"))
              .withFont(arial(9))
              .wrapping()
              .growing());
    f.add(ReportControl::label(QStringLiteral("Authorized Signatures"), 0, 2304, 2010, 285).withFont(arial(9, true, true)));
    f.add(ReportControl::line(2016, 2592, 2880, 0, kGray));
    f.add(ReportControl::label(QStringLiteral("Receiver's Signatures"), 5184, 2304, 2010, 285)
              .withFont(arial(9, true, true)));
    f.add(ReportControl::line(7200, 2592, 2880, 0, kGray));
    f.add(ReportControl::label(QStringLiteral("Prepared By: ") + s.UName, 0, 2736, 5040, 285)
              .named(QStringLiteral("PrintByLbl"))
              .withFont(arial(9, false, true)));
    return L;
}

void printGatePassOut(GatePassesOut& w, session::LoginState& s) {
    s.DocType = 30;
    struct EmptySlot {
        session::LoginState& s;
        ~EmptySlot() { s.VoucherRst.reset(); }
    } emptied{s};
    s.VoucherRst = std::make_shared<db::Recordset>(db::Recordset::open(
        s.Veskconn,
        QStringLiteral("SELECT * FROM StockFlow WHERE TranNo = ? AND ItemCode IS NOT NULL ORDER BY Serial"),
        {w.savedTranNo()}));
    auto text = [&w](const char* name) {
        const QLineEdit* b = w.findChild<QLineEdit*>(QString::fromLatin1(name));
        return b ? b->text() : QString();
    };
    GatePassHeader h;
    h.docNo = w.DocNo->text();
    h.date = w.TrDate->date();
    h.partyName = w.PartyNameTxt->text();
    h.partyAddress = w.PartyAddress->text();
    h.partyTel = w.PartyTel->text();
    h.orderNo = w.D1->text();
    h.orderDate = w.D1Dt->text();
    h.challanNo = w.D2->text();
    h.challanDate = w.D2Dt->text();
    h.supplyTime = text("SupplyTime");
    h.vehicle = text("Vehicle");
    h.driver = text("Driver");
    h.remarks = w.Desc ? w.Desc->text() : QString();
    h.cancelled = w.CancelOption->isChecked();
    platform::showPreview(gatePassOutLayout(h, s), passLines(*s.VoucherRst), &w);
}

}  // namespace documents
