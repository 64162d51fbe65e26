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

const QColor kGray(128, 128, 128);
const QStringList kLineColumns = {QStringLiteral("Serial"), QStringLiteral("ItemName"), QStringLiteral("StockOut"),
                                  QStringLiteral("Unit"), QStringLiteral("Packing")};
const int kWidth = 10080;

QString asStored(const QVariant& v) {
    if (v.isNull()) return {};
    if (v.typeId() == QMetaType::Double) return db::Decimal::fromVariant(v).toString();
    return v.toString();
}
ReportControl caption(const QString& text, int x, int y, int w, int h = 288) {
    return ReportControl::label(text, x, y, w, h).withFont(arial(9, false, true));
}
ReportControl value(const QString& text, const char* name, int x, int y, int w, int h = 288) {
    return ReportControl::label(text, x, y, w, h).named(QString::fromLatin1(name)).withFont(arial(9, true)).growing();
}
ReportControl heading(const QString& text, int x, int w, Qt::Alignment a = Qt::AlignLeft) {
    return print::heading(text, x, 4464, w, 285, a);
}

platform::ReportData challanLines(const db::Recordset& lines) {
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

platform::ReportLayout deliveryChallanLayout(const ChallanHeader& hd, const session::LoginState& s) {
    const bool letterhead = s.DCType == 2;
    const bool companyHeader = s.DCType == 1;
    platform::ReportLayout L;
    L.title = QStringLiteral("Delivery Challan");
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
    ph.add(caption(QStringLiteral("Serial No."), 0, 1872, 1005, 300));
    ph.add(value(hd.docNo, "DocNo", 1008, 1872, 1560, 300));
    ph.add(caption(QStringLiteral("Date"), 2880, 1872, 570, 300));
    ph.add(value(hd.date.toString(QStringLiteral("dd-MM-yyyy")), "TranDate", 3456, 1872, 2160, 300));
    ph.add(ReportControl::box(0, 2448, 5610, 1575).coloured(kGray));
    ph.add(ReportControl::box(5904, 2448, 4170, 1575).coloured(kGray));
    ph.add(caption(QStringLiteral("To: M/s"), 50, 2592, 1245, 285));
    ph.add(value(hd.partyName, "PartyName", 1296, 2592, 4170, 285));
    ph.add(caption(QStringLiteral("Address"), 50, 2880, 1245, 300));
    ph.add(value(hd.partyAddress, "PartyAdd", 1296, 2880, 4170, 720));
    ph.add(caption(QStringLiteral("Telephone"), 50, 3600, 1245, 285));
    ph.add(value(hd.partyTel, "PartyTel", 1296, 3600, 4170, 285));
    ph.add(caption(QStringLiteral("Purchase Order No."), 6048, 2592, 1875));
    ph.add(value(hd.orderNo, "D1Txt", 7920, 2592, 2160));
    ph.add(caption(QStringLiteral("Purchase Order Date"), 6048, 2880, 1875));
    ph.add(value(hd.orderDate, "D1DtTxt", 7920, 2880, 2160));
    ph.add(caption(QStringLiteral("Time of Supply"), 6048, 3168, 1875));
    ph.add(value(hd.supplyTime, "SupLbl", 7920, 3168, 2160));
    ph.add(caption(QStringLiteral("Vehicle Description"), 6048, 3456, 1869));
    ph.add(value(hd.vehicle, "VehLbl", 7920, 3456, 2160));
    ph.add(caption(QStringLiteral("Driver Name"), 6048, 3744, 1872));
    ph.add(value(hd.driver, "DriverLbl", 7920, 3744, 2160));
    if (hd.cancelled)
        ph.add(ReportControl::label(QStringLiteral("CANCELLED"), 0, 3888, kWidth, 720)
                   .named(QStringLiteral("CLbl"))
                   .withFont(arial(27.75, true, true))
                   .aligned(Qt::AlignCenter));
    ph.add(ReportControl::box(0, 4320, kWidth, 45).filled(kGray).coloured(kGray));
    ph.add(heading(QStringLiteral("Serial"), 0, 1008, Qt::AlignHCenter));
    ph.add(heading(QStringLiteral("Particulars"), 1152, 2880));
    ph.add(heading(QStringLiteral("Quantity"), 6480, 1020, Qt::AlignRight));
    ph.add(heading(QStringLiteral("Packing Detail"), 7776, 2310, Qt::AlignHCenter));
    ph.add(ReportControl::line(0, 4752, kWidth, 0, kGray));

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
    f.add(caption(QStringLiteral("Remarks :"), 0, 576, 1005, 285));
    f.add(ReportControl::label(hd.remarks, 1008, 576, 9075, 285)
              .named(QStringLiteral("RemLbl"))
              .withFont(arial(9))
              .wrapping()
              .growing());
    f.add(ReportControl::label(QStringLiteral("Authorized Signatures"), 0, 2016, 2010, 285).withFont(arial(9, true, true)));
    f.add(ReportControl::line(2016, 2304, 2880, 0, kGray));
    f.add(ReportControl::label(QStringLiteral("Receiver's Signatures"), 5184, 2016, 2010, 285)
              .withFont(arial(9, true, true)));
    f.add(ReportControl::line(7200, 2304, 2880, 0, kGray));
    f.add(ReportControl::label(QStringLiteral("Prepared By: ") + s.UName, 0, 2448, 5040, 285)
              .named(QStringLiteral("PrintByLbl"))
              .withFont(arial(9, false, true)));
    return L;
}

void printDeliveryChallan(DeliveryChallans& w, session::LoginState& s) {
    s.DocType = 94;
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
    ChallanHeader h;
    h.docNo = w.DocNo->text();
    h.date = w.TrDate->date();
    h.partyName = w.PartyNameTxt->text();
    h.partyAddress = w.PartyAddress->text();
    h.partyTel = w.PartyTel->text();
    h.orderNo = w.D1->text();
    h.orderDate = w.D1Dt->text();
    h.supplyTime = text("SupplyTime");
    h.vehicle = text("Vehicle");
    h.driver = text("Driver");
    h.remarks = w.Desc ? w.Desc->text() : QString();
    h.cancelled = w.CancelOption->isChecked();
    platform::showPreview(deliveryChallanLayout(h, s), challanLines(*s.VoucherRst), &w);
}

}  // namespace documents
