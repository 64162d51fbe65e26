#include "documents/purchases/PurchaseRequisitionPrint.h"

#include "admin/LogoRules.h"
#include "db/Recordset.h"
#include "documents/common/PrintSupport.h"
#include "documents/common/TradeDocument.h"
#include "platform/ReportEngine.h"
#include "session/LoginState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QImage>
#include <QLineEdit>

namespace purchases {

namespace {

using documents::print::arial;
using documents::print::asStored;
using documents::print::value;
using platform::ReportControl;

const QColor kGray(128, 128, 128);
const QColor kLightGray(224, 224, 224);
constexpr int kWidth = 10080;
const QStringList kLineColumns = {QStringLiteral("Serial"), QStringLiteral("ItemName"), QStringLiteral("StockIn"),
                                  QStringLiteral("Unit"), QStringLiteral("Packing")};

ReportControl caption(const QString& text, int x, int y, int w, bool bold = false) {
    return ReportControl::label(text, x, y, w, 285).withFont(arial(9, bold, true));
}
ReportControl heading(const QString& text, int x, int w, Qt::Alignment a) {
    return ReportControl::label(text, x, 3168, w, 285)
        .withFont(arial(8.25, true, true))
        .filled(kLightGray)
        .aligned(a | Qt::AlignVCenter);
}
ReportControl bar(int y) { return ReportControl::box(0, y, kWidth, 45).filled(kGray).coloured(kGray); }

}  // namespace

platform::ReportLayout requisitionLayout(const RequisitionHeader& hd, const session::LoginState& s) {
    platform::ReportLayout L;
    L.title = documents::print::documentTitle(QStringLiteral("Purchase Requisition"), hd.docNo);
    L.page.leftMargin = 1000;
    L.page.rightMargin = 500;
    L.page.topMargin = 300;
    L.page.bottomMargin = 200;

    platform::ReportBand& ph = L.pageHeader;
    ph.height = 3600;
    // A logo file that cannot be read as a picture prints as no logo.
    const QImage logo = admin::loadLogo(admin::logoPath(s.CompanyID));
    const bool hasLogo = !logo.isNull();
    if (hasLogo) ph.add(ReportControl::picture(logo, 0, 0, 2580, 1575).named(QStringLiteral("Logo")));
    const int left = hasLogo ? 2592 : 0, width = hasLogo ? 7485 : kWidth;
    const Qt::Alignment a = (hasLogo ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignTop;
    QFont co(QStringLiteral("Century"));
    co.setPointSizeF(18);
    co.setBold(true);
    co.setItalic(true);
    ph.add(ReportControl::label(s.BizName, left, 0, width, 435).named(QStringLiteral("CoName")).withFont(co).aligned(a));
    const QStringList company{s.BizAdd, s.BizTel, s.BizEMail};
    const char* names[] = {"CoAdd", "CoTel", "CoEMail"};
    for (int i = 0; i < company.size(); ++i)
        ph.add(ReportControl::label(company[i], left, 432 + 240 * i, width, 285)
                   .named(QString::fromLatin1(names[i]))
                   .withFont(arial(9.75))
                   .aligned(a));
    ph.add(bar(1584));
    ph.add(caption(QStringLiteral("Serial No."), 0, 1872, 1005));
    ph.add(ReportControl::label(hd.docNo, 1008, 1872, 1305, 285).named(QStringLiteral("DocNo")).withFont(arial(9, true)));
    ph.add(caption(QStringLiteral("Date"), 2880, 1872, 570));
    ph.add(ReportControl::label(hd.date.toString(QStringLiteral("dd-MM-yyyy")), 3456, 1872, 1440, 285)
               .named(QStringLiteral("TranDate"))
               .withFont(arial(9, true)));
    ph.add(ReportControl::label(QStringLiteral("PURCHASE REQUISITION"), 5760, 1800, 4320, 435)
               .named(QStringLiteral("VLabel"))
               .withFont(arial(15.75, true, true))
               .aligned(Qt::AlignCenter)
               .bordered(kGray));
    ph.add(caption(QStringLiteral("Required by Date"), 0, 2448, 1584));
    ph.add(value(hd.requiredBy, 1584, 2448, 2745).named(QStringLiteral("D1")));
    ph.add(caption(QStringLiteral("Location"), 5760, 2448, 870));
    ph.add(value(hd.location, 6624, 2448, 3465).named(QStringLiteral("LocTxt")));
    if (hd.cancelled) ph.add(documents::print::cancelledMark(2592, kWidth));
    ph.add(bar(3024));
    ph.add(heading(QStringLiteral("Serial"), 0, 720, Qt::AlignHCenter));
    ph.add(heading(QStringLiteral("Particulars"), 864, 2895, Qt::AlignLeft));
    ph.add(heading(QStringLiteral("Quantity"), 5760, 1020, Qt::AlignRight));
    ph.add(heading(QStringLiteral("Suggested Supplier"), 7056, 2880, Qt::AlignRight));
    ph.add(ReportControl::line(0, 3456, kWidth, 0, kGray));

    platform::ReportBand& d = L.detail;
    d.height = 285;
    d.canGrow = true;
    d.add(ReportControl::field(QStringLiteral("Serial"), 0, 0, 720, 285, asStored).aligned(Qt::AlignHCenter).growing());
    d.add(ReportControl::field(QStringLiteral("ItemName"), 864, 0, 4455, 285).growing());
    d.add(ReportControl::field(QStringLiteral("StockIn"), 5328, 0, 1155, 285, documents::print::money)
              .aligned(Qt::AlignRight));
    d.add(ReportControl::field(QStringLiteral("Unit"), 6480, 0, 570, 285).aligned(Qt::AlignHCenter));
    d.add(ReportControl::field(QStringLiteral("Packing"), 7056, 0, 2880, 285).aligned(Qt::AlignRight).growing());

    platform::ReportBand& f = L.reportFooter;
    f.height = 2301;
    f.add(bar(288));
    f.add(caption(QStringLiteral("Remarks :"), 0, 576, 1005));
    f.add(ReportControl::label(hd.remarks, 1728, 576, 8340, 285)
              .named(QStringLiteral("RemLbl"))
              .withFont(arial(9))
              .growing());
    const QStringList signatures{QStringLiteral("Prepared By"), QStringLiteral("Verified By"),
                                 QStringLiteral("Approved By")};
    const int places[] = {0, 4176, 8352};
    const int widths[] = {1155, 1155, 1290};
    for (int i = 0; i < signatures.size(); ++i) {
        f.add(ReportControl::line(places[i], 1728, 1725, 0, kGray));
        f.add(caption(signatures[i], places[i], 1728, widths[i], true));
    }
    f.add(ReportControl::label(s.UName, 0, 2016, 3750, 285)
              .named(QStringLiteral("PrintByLbl"))
              .withFont(arial(9, false, true)));
    return L;
}

void printPurchaseRequisition(documents::TradeDocument& w, session::LoginState& s) {
    s.DocType = 90;
    documents::print::VoucherLines voucherLines(s);
    voucherLines.open(w.savedTranNo());
    RequisitionHeader h;
    h.docNo = w.DocNo->text();
    h.date = w.TrDate->date();
    h.requiredBy = w.D1Dt->text();
    h.location = w.LocationList->currentText();
    h.remarks = w.Desc->text();
    h.cancelled = w.CancelOption->isChecked();
    platform::showPreview(requisitionLayout(h, s), documents::print::recordsetData(*s.VoucherRst, kLineColumns), &w);
}

}  // namespace purchases
