#include "documents/sales/QuotationPrint.h"

#include "db/Recordset.h"
#include "documents/common/PrintSupport.h"
#include "documents/common/TradeDocument.h"
#include "platform/ReportEngine.h"
#include "session/LoginState.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace documents {

namespace {

using platform::ReportControl;
using print::arial;
using print::asStored;
using print::caption;
using print::value;

const QColor kGray(128, 128, 128);
const QStringList kLineColumns = {QStringLiteral("Serial"),   QStringLiteral("ItemName"), QStringLiteral("StockOut"),
                                  QStringLiteral("Unit"),     QStringLiteral("Rate"),     QStringLiteral("GrossAmt"),
                                  QStringLiteral("ItemValue"), QStringLiteral("Tax1Rate"), QStringLiteral("Tax1Amt"),
                                  QStringLiteral("TotalInclTax")};

QString money(const QVariant& v) { return print::money(v); }
QString sumMoney(qint64 units) { return db::formatNumber(db::Decimal::fromRaw(units), print::kMoneyFormat); }
ReportControl heading(const QString& text, int x, int y, int w, Qt::Alignment a = Qt::AlignLeft) {
    return print::heading(text, x, y, w, 240, a);
}

}  // namespace

bool quotationLayoutExists(int setting) { return setting == 1 || setting == 2 || setting == 11 || setting == 12; }

platform::ReportLayout quotationLayout(int setting, const QuotationHeader& hd, const session::LoginState& s) {
    const bool taxColumns = setting == 1 || setting == 11;
    const bool letterhead = setting == 11 || setting == 12;
    platform::ReportLayout L;
    L.title = print::documentTitle(QStringLiteral("Quotation"), hd.docNo);
    L.page.leftMargin = taxColumns ? 700 : 1000;
    L.page.rightMargin = 500;
    L.page.topMargin = letterhead ? s.QuoteTM : 300;
    L.page.bottomMargin = 200;
    const int width = taxColumns ? 10656 : 10080;
    const int right = taxColumns ? 6480 : 5904;  // the reference box
    const int box = taxColumns ? 6192 : 5610;    // the customer box's width

    platform::ReportBand& ph = L.pageHeader;
    ph.height = taxColumns ? 5340 : 5175;
    if (!letterhead) print::addLetterhead(ph, s, width);
    ph.add(ReportControl::box(0, 1872, box, 1875).coloured(kGray));
    const int pw = box - 1296;
    ph.add(caption(QStringLiteral("To: M/s"), 144, 2016, 1008, 300));
    ph.add(value(hd.partyName, 1152, 2016, pw).named(QStringLiteral("PartyName")));
    ph.add(caption(QStringLiteral("Attention"), 144, 2304, 1008));
    ph.add(value(hd.partyContact, 1152, 2304, pw).named(QStringLiteral("PartyContact")));
    ph.add(caption(QStringLiteral("Address"), 144, 2592, 1008, 300));
    ph.add(value(hd.partyAddress, 1152, 2592, pw, 720).named(QStringLiteral("PartyAdd")));
    ph.add(caption(QStringLiteral("Telephone"), 144, 3312, 1008));
    ph.add(value(hd.partyTel, 1152, 3312, pw).named(QStringLiteral("PartyTel")));
    ph.add(ReportControl::box(right, 1872, 4170, 1860).coloured(kGray));
    const QStringList refCaptions{QStringLiteral("Reference. No."), QStringLiteral("Date"),
                                  QStringLiteral("Terms of Payment"), QStringLiteral("Valid Till")};
    const QStringList refValues{hd.docNo, hd.date.toString(QStringLiteral("dd-MM-yyyy")), hd.terms, hd.validTill};
    const char* refNames[] = {"DocNo", "TranDate", "Nature", "D1DtTxt"};
    for (int i = 0; i < refCaptions.size(); ++i) {
        ph.add(caption(refCaptions[i], right + 144, 2016 + 432 * i, 1725));
        ph.add(value(refValues[i], right + 1872, 2016 + 432 * i, 2160).named(QString::fromLatin1(refNames[i])));
    }
    QFont subject = arial(12, true, true);
    subject.setUnderline(true);
    ph.add(ReportControl::label(hd.subject, 0, 4032, width, 285)
               .named(QStringLiteral("SubjLbl"))
               .withFont(subject)
               .aligned(Qt::AlignHCenter | Qt::AlignTop)
               .growing());
    if (hd.cancelled) ph.add(print::cancelledMark(4176, width));
    ph.add(ReportControl::box(0, 4608, width, 45).filled(kGray).coloured(kGray));
    const int head = 4752;

    platform::ReportBand& d = L.detail;
    d.canGrow = true;
    if (taxColumns) {
        d.height = 310;
        ph.add(heading(QStringLiteral("S. No."), 0, head, 576, Qt::AlignHCenter));
        ph.add(heading(QStringLiteral("Description"), 576, head, 2010));
        ph.add(heading(QStringLiteral("Quantity"), 4320, head, 1155, Qt::AlignHCenter));
        ph.add(heading(QStringLiteral("Rate"), 5472, head, 1005, Qt::AlignRight));
        ph.add(heading(QStringLiteral("Value Excl. Tax"), 6768, head, 1020, Qt::AlignRight));
        ph.add(heading(QStringLiteral("G.S.T."), 7920, head, 1425, Qt::AlignHCenter));
        ph.add(heading(QStringLiteral("Rate"), 7776, 4950, 735, Qt::AlignHCenter));
        ph.add(heading(QStringLiteral("Amount"), 8496, 4950, 855, Qt::AlignRight));
        ph.add(heading(QStringLiteral("Value Incl. Tax"), 9648, head, 1005, Qt::AlignRight));
        ph.add(ReportControl::line(0, 5184, width, 0, kGray));
        d.add(ReportControl::field(QStringLiteral("Serial"), 0, 50, 576, 240, asStored).aligned(Qt::AlignHCenter).growing());
        d.add(ReportControl::field(QStringLiteral("ItemName"), 576, 50, 3600, 240).growing());
        d.add(ReportControl::field(QStringLiteral("StockOut"), 4176, 50, 870, 240, money).aligned(Qt::AlignRight));
        d.add(ReportControl::field(QStringLiteral("Unit"), 5040, 50, 435, 240).aligned(Qt::AlignHCenter));
        d.add(ReportControl::field(QStringLiteral("Rate"), 5472, 50, 1005, 240, money).aligned(Qt::AlignRight));
        d.add(ReportControl::field(QStringLiteral("ItemValue"), 6480, 50, 1299, 240, money).aligned(Qt::AlignRight));
        d.add(ReportControl::field(QStringLiteral("Tax1Rate"), 7776, 50, 435, 240, asStored).aligned(Qt::AlignRight));
        d.add(ReportControl::label(QStringLiteral("%"), 8208, 50, 300, 240).aligned(Qt::AlignHCenter));
        d.add(ReportControl::field(QStringLiteral("Tax1Amt"), 8496, 50, 855, 240, money).aligned(Qt::AlignRight));
        d.add(ReportControl::field(QStringLiteral("TotalInclTax"), 9360, 50, 1299, 240, money).aligned(Qt::AlignRight));
    } else {
        d.height = 285;
        ph.add(heading(QStringLiteral("Serial"), 0, head, 720, Qt::AlignHCenter));
        ph.add(heading(QStringLiteral("Particulars"), 864, head, 2886));
        ph.add(heading(QStringLiteral("Quantity"), 5760, head, 1020, Qt::AlignRight));
        ph.add(heading(QStringLiteral("Rate"), 7056, head, 1440, Qt::AlignRight));
        ph.add(heading(QStringLiteral("Amount"), 8496, head, 1590, Qt::AlignRight));
        ph.add(ReportControl::line(0, 5040, width, 0, kGray));
        d.add(ReportControl::field(QStringLiteral("Serial"), 0, 0, 720, 285, asStored).aligned(Qt::AlignHCenter).growing());
        d.add(ReportControl::field(QStringLiteral("ItemName"), 864, 0, 4455, 285).growing());
        d.add(ReportControl::field(QStringLiteral("StockOut"), 5328, 0, 1152, 285, money).aligned(Qt::AlignRight));
        d.add(ReportControl::field(QStringLiteral("Unit"), 6480, 0, 576, 285).aligned(Qt::AlignHCenter));
        d.add(ReportControl::field(QStringLiteral("Rate"), 7056, 0, 1440, 285, money).aligned(Qt::AlignRight));
        d.add(ReportControl::field(QStringLiteral("GrossAmt"), 8496, 0, 1590, 285, money).aligned(Qt::AlignRight));
    }

    platform::ReportBand& f = L.reportFooter;
    f.height = 3165;
    f.add(ReportControl::line(0, 288, width, 0, kGray));
    auto sum = [](const QString& column, int x, int w) {
        return ReportControl::sum(column, platform::SumScope::Report, x, 288, w, 285, sumMoney)
            .aligned(Qt::AlignRight)
            .withFont(arial(9, true));
    };
    const QString total = QStringLiteral("Total  ") + s.CurrencySymbol;
    if (taxColumns) {
        f.add(ReportControl::label(total, 4608, 288, 1440, 285).named(QStringLiteral("TLbl")).aligned(Qt::AlignRight).withFont(arial(9, true, true)));
        f.add(sum(QStringLiteral("ItemValue"), 6192, 1575));
        f.add(sum(QStringLiteral("Tax1Amt"), 8064, 1275));
        f.add(sum(QStringLiteral("TotalInclTax"), 9360, 1275));
    } else {
        f.add(ReportControl::label(total, 6768, 288, 1440, 285).named(QStringLiteral("TLbl")).aligned(Qt::AlignRight).withFont(arial(9, true, true)));
        f.add(sum(QStringLiteral("GrossAmt"), 8352, 1725));
    }
    f.add(ReportControl::box(0, 576, width, 45).filled(kGray).coloured(kGray));
    f.add(ReportControl::label(QStringLiteral("Amount in Words :"), 0, 864, 1860, 285).withFont(arial(9, true, true)));
    f.add(ReportControl::label(hd.words, 1872, 864, width - 1872, 570)
              .named(QStringLiteral("WrdsLbl"))
              .withFont(arial(9))
              .wrapping());
    f.add(ReportControl::label(QStringLiteral("Terms & Condtions :"), 0, 1440, 1875, 285).withFont(arial(9, true, true)));
    f.add(ReportControl::label(hd.conditions, 1872, 1440, width - 1872, 285)
              .named(QStringLiteral("TermsLbl"))
              .withFont(arial(9))
              .wrapping()
              .growing());
    print::addSignature(f, QStringLiteral("Authorized Signatures"), 0, 2448, 2160, 2160);
    f.add(print::preparedBy(s.UName, 2880));
    return L;
}

void printQuotation(TradeDocument& w, session::LoginState& s) {
    s.DocType = 91;
    print::VoucherLines voucherLines(s);
    if (!quotationLayoutExists(s.QuoteType)) return;  // any other setting prints nothing
    voucherLines.open(w.savedTranNo());
    QuotationHeader h;
    h.docNo = w.DocNo->text();
    h.date = w.TrDate->date();
    h.terms = w.Terms->text();
    h.partyName = w.PartyNameTxt->text();
    h.partyAddress = w.PartyAddress->text();
    h.partyTel = w.PartyTel->text();
    h.partyContact = w.PartyContact ? w.PartyContact->text() : QString();
    h.validTill = w.D1Dt->text();
    h.subject = w.D1->text();
    h.words = w.AmtWords->text();
    h.conditions = w.Conditions ? w.Conditions->toPlainText() : QString();
    h.cancelled = w.CancelOption->isChecked();
    platform::showPreview(quotationLayout(s.QuoteType, h, s), print::recordsetData(*s.VoucherRst, kLineColumns), &w);
}

}  // namespace documents
