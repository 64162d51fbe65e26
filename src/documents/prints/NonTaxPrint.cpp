/*
 * Prints sale invoices, service invoices and purchase bills that have no sales tax columns. The
 * two entry points at the end hand their window to one shared routine, which opens the saved lines
 * through the session, copies them into report rows and previews them under a layout built for
 * that document. Header texts and footer amounts are taken from the window's boxes as text, and
 * the amounts become decimals only while the footer is built. The layout's fields find their data
 * by column name, so a field added to the layout also needs its column in the copied rows. The
 * session's invoice setting chooses the invoice's shape, while the bill has a fixed one.
 */
#include "documents/prints/NonTaxPrint.h"

#include "db/Recordset.h"
#include "documents/prints/PrintSupport.h"
#include "documents/trade/TradeDocument.h"
#include "platform/ReportData.h"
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

QString money(const QVariant& v) { return print::money(v); }
// The report hands over a sum as Decimal's raw integer units, so it goes back through fromRaw
// before formatting; read as a whole number it would be out by Decimal's scale.
QString sumMoney(qint64 units) { return db::formatNumber(db::Decimal::fromRaw(units), print::kMoneyFormat); }
// A null prints as nothing rather than as zero. A double goes through Decimal so that its text is
// Decimal's own and not QVariant's rendering of a binary fraction; other types print as QVariant
// writes them.
QString asStored(const QVariant& v) {
    if (v.isNull()) return {};
    if (v.typeId() == QMetaType::Double) return db::Decimal::fromVariant(v).toString();
    return v.toString();
}
// A box's text as a number; brackets are a negative amount.
db::Decimal boxValue(const QString& text) {
    QString t = text.trimmed();
    bool negative = false;
    // The outer trim lets this test see the brackets at the very ends, and the trim below drops
    // spaces inside them: " ( 250.00 ) " is cut to "250.00" and returned as -250.00.
    if (t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')'))) {
        negative = true;
        t = t.mid(1, t.size() - 2);
    }
    bool ok = false;
    db::Decimal d = db::Decimal::fromString(t.trimmed(), &ok);
    // Text that does not parse counts as zero, so such a box adds nothing to the discounts and
    // prints as 0.00 in the amounts panel.
    if (!ok) return db::Decimal();
    return negative ? -d : d;
}
// The second section of the format puts negative amounts in brackets, the same notation boxValue
// reads, so an amount keeps its sign from the window's box to the print.
QString boxMoney(const db::Decimal& d) { return db::formatNumber(d, QStringLiteral("#,##0.00; (#,##0.00)")); }

ReportControl caption(const QString& text, int x, int y, int w, int h = 285) {
    return ReportControl::label(text, x, y, w, h).withFont(arial(9, false, true));
}
// Unlike a caption, a value may grow below its cell, so a long name or address is not held to the
// height given here.
ReportControl value(const QString& text, int x, int y, int w, int h = 285) {
    return ReportControl::label(text, x, y, w, h).withFont(arial(9, true)).growing();
}
ReportControl heading(const QString& text, int x, int y, int w, Qt::Alignment a = Qt::AlignLeft) {
    return print::heading(text, x, y, w, 285, a);
}

// The columns copied from the recordset for both documents, whether or not the chosen layout shows
// them. StockIn, which only the bill prints, is appended when the rows are built.
const QStringList kLineColumns = {QStringLiteral("Serial"),   QStringLiteral("ItemName"), QStringLiteral("StockOut"),
                                  QStringLiteral("Unit"),     QStringLiteral("Rate"),     QStringLiteral("GrossAmt"),
                                  QStringLiteral("DiscAmt"),  QStringLiteral("ItemValue"),
                                  QStringLiteral("ProductSerials")};

}  // namespace

// The settings an invoice can print with; the sale entry point asks this before it touches the
// session. Settings 1 and 11 give the discount column, 2 and 12 a single amount column, and 11 and
// 12 are for paper that already has a letterhead.
bool simpleInvoiceLayoutExists(int setting) { return setting == 1 || setting == 2 || setting == 11 || setting == 12; }

platform::ReportLayout nonTaxLayout(int setting, const NonTaxPrintHeader& hd, const session::LoginState& s) {
    const NonTaxPrintHeader& sh = hd;
    const bool bill = hd.bill;
    // A bill turns both flags off whatever the setting, so its shape depends on `bill` alone.
    const bool discountColumn = !bill && (setting == 1 || setting == 11);
    // True means the paper carries the letterhead: none is drawn, and the top margin comes from
    // the session's InvoiceTM instead of the usual 300.
    const bool letterhead = !bill && (setting == 11 || setting == 12);
    const QString sym = s.CurrencySymbol;
    platform::ReportLayout L;
    // A service invoice too is previewed as a sale invoice; its title alone says "SERVICE INVOICE". The
    // non-tax bill's file name tells it from the bill with sales tax of the same serial.
    const QString previewCaption = bill ? QStringLiteral("Purchase Bill") : QStringLiteral("Sale Invoice");
    print::nameDocument(L, previewCaption, bill ? QStringLiteral("Purchase Bill (Non Tax)") : previewCaption, hd.docNo);
    L.page.leftMargin = 1000;
    L.page.rightMargin = 500;
    L.page.topMargin = letterhead ? s.InvoiceTM : 300;
    L.page.bottomMargin = 200;
    const int width = 10080;

    platform::ReportBand& ph = L.pageHeader;
    // Each height has to clear the rule under the headings at 4752. The headings start at 4464 and
    // are 285 high, so they end at 4749, just above it.
    ph.height = bill ? 4900 : discountColumn ? 4880 : 4896;
    if (!letterhead) print::addLetterhead(ph, s, width);
    const QString title = bill ? QStringLiteral("PURCHASE INVOICE")
                          : hd.service ? QStringLiteral("SERVICE INVOICE") : QStringLiteral("SALE INVOICE");
    ph.add(ReportControl::label(title, 5904,
                                1800, 4170, 435)
               .named(QStringLiteral("VLabel"))
               .withFont(arial(18, true, true))
               .aligned(Qt::AlignCenter)
               .bordered(kGray));
    ph.add(caption(bill ? QStringLiteral("Purchase No.") : QStringLiteral("Invoice No."), 0, 1872, 1155, 300));
    ph.add(value(hd.docNo, 1152, 1872, 1425, 300).named(QStringLiteral("DocNo")));
    ph.add(caption(bill ? QStringLiteral("Purchase Date") : QStringLiteral("Invoice Date"), 2880, 1872, 1290, 300));
    ph.add(value(hd.date.toString(QStringLiteral("dd-MM-yyyy")), 4176, 1872, 1440, 300).named(QStringLiteral("TranDate")));
    ph.add(ReportControl::box(0, 2448, 5760, 1440).coloured(kGray));
    ph.add(caption(bill ? QStringLiteral("From: M/s") : QStringLiteral("To: M/s"), 144, 2592, 1155));
    ph.add(value(hd.partyName, 1296, 2592, 4320).named(QStringLiteral("PartyName")));
    ph.add(caption(QStringLiteral("Address"), 144, 2880, 1155, 300));
    ph.add(value(hd.partyAddress, 1296, 2880, 4320, 720).named(QStringLiteral("PartyAdd")));
    ph.add(caption(QStringLiteral("Telephone"), 144, 3600, 1155));
    ph.add(value(hd.partyTel, 1296, 3600, 4320).named(QStringLiteral("PartyTel")));
    ph.add(ReportControl::box(5904, 2448, 4170, 1440).coloured(kGray));
    const QStringList refCaptions =
        bill ? QStringList{QStringLiteral("Terms of Payment"), QStringLiteral("Vendor Invoice No."),
                           QStringLiteral("Vendor Invoice Date"), QStringLiteral("Purchase Order No."),
                           QStringLiteral("Purchase Order Date")}
             : QStringList{QStringLiteral("Terms of Payment"), QStringLiteral("Purchase Order No."),
                           QStringLiteral("Purchase Order Date"), QStringLiteral("Delivery Challan No."),
                           QStringLiteral("Delivery Challan Date")};
    // Captions, values and names are matched by position and the loop runs to the number of
    // captions, so a new row needs an entry in all three. The same fields change meaning with the
    // document: d1 is the vendor's invoice on a bill but the purchase order on an invoice, and d2
    // is the purchase order or the delivery challan.
    const QStringList refValues{hd.terms, hd.d1, hd.d1Date, hd.d2, hd.d2Date};
    const char* refNames[] = {"Nature", "D1Txt", "D1DtTxt", "D2Txt", "D2DtTxt"};
    for (int i = 0; i < refCaptions.size(); ++i) {
        // Rows are 288 apart: the first starts at 2528 and the fifth at 2528 + 4 * 288 = 3680,
        // above the box's lower edge at 3888.
        ph.add(caption(refCaptions[i], 6048, 2528 + 288 * i, 2025));
        ph.add(value(refValues[i], 8064, 2528 + 288 * i, 2010).named(QString::fromLatin1(refNames[i])));
    }
    if (hd.cancelled)
        ph.add(ReportControl::label(QStringLiteral("CANCELLED"), 0, 3888, width, 720)
                   .named(QStringLiteral("CLbl"))
                   .withFont(arial(27.75, true, true))
                   .aligned(Qt::AlignCenter));
    ph.add(ReportControl::box(0, 4320, width, 45).filled(kGray).coloured(kGray));
    ph.add(heading(QStringLiteral("S. No."), 0, 4464, 720));
    ph.add(heading(QStringLiteral("Particulars"), 720, 4464, 3030));

    platform::ReportBand& d = L.detail;
    // An invoice line is 310 high because its product serials start at 310 with no height of their
    // own. They take up room only when there is text, and canGrow then lets the band stretch to
    // hold it.
    d.height = bill ? 285 : 310;
    d.canGrow = true;
    // The bill and the invoice with its discount column print the same columns
    // and sum the gross amount, the discount and the net amount under them.
    const bool threeSums = bill || discountColumn;
    // Left edge of the single amount column, shared by its heading, its field and the place of the
    // totals caption, so these three move together. The three-sum shape does not use it.
    int amountLeft = 8496;
    if (threeSums) {
        d.add(ReportControl::field(QStringLiteral("Serial"), 0, 50, bill ? 420 : 435, 240, asStored)
                  .aligned(Qt::AlignHCenter)
                  .growing());
        d.add(ReportControl::field(QStringLiteral("ItemName"), 720, 50, bill ? 3015 : 3030, 240).growing());
        // A service has no quantity, unit or rate, so headings and fields are left out together.
        // The other columns keep their places, which leaves a gap instead of a wider Particulars
        // column.
        if (!hd.service) {
            ph.add(heading(QStringLiteral("Quantity"), 4032, 4464, 1020, Qt::AlignRight));
            ph.add(heading(QStringLiteral("Rate"), 5328, 4464, 1005, Qt::AlignRight));
            // Goods come in on a bill and go out on an invoice, hence the different column. The
            // figure is right-aligned to end at 4749 and the unit starts at 4752, so the two read
            // as one, such as "12 Pcs".
            d.add(ReportControl::field(bill ? QStringLiteral("StockIn") : QStringLiteral("StockOut"), 3744, 50, 1005, 240,
                                       print::quantity)
                      .aligned(Qt::AlignRight));
            d.add(ReportControl::field(QStringLiteral("Unit"), 4752, 50, bill ? 585 : 570, 240).aligned(Qt::AlignHCenter));
            d.add(ReportControl::field(QStringLiteral("Rate"), 5328, 50, 1005, 240, print::heldRate).aligned(Qt::AlignRight));
        }
        ph.add(heading(QStringLiteral("Gross Amount"), 6336, 4464, 1440, Qt::AlignRight));
        ph.add(heading(QStringLiteral("Discount"), 7776, 4464, 1020, Qt::AlignRight));
        ph.add(heading(QStringLiteral("Net Amount"), 8784, 4464, 1290, Qt::AlignRight));
        d.add(ReportControl::field(QStringLiteral("GrossAmt"), 6336, 50, 1440, 240, money).aligned(Qt::AlignRight));
        d.add(ReportControl::field(QStringLiteral("DiscAmt"), 7776, 50, bill ? 1005 : 1020, 240, money)
                  .aligned(Qt::AlignRight));
        d.add(ReportControl::field(QStringLiteral("ItemValue"), 8784, 50, bill ? 1305 : 1290, 240, money)
                  .aligned(Qt::AlignRight));
        if (!bill) d.add(ReportControl::field(QStringLiteral("ProductSerials"), 864, 310, 2865, 0).growing());
    } else {
        d.add(ReportControl::field(QStringLiteral("Serial"), 0, 50, 576, 240, asStored).aligned(Qt::AlignHCenter).growing());
        d.add(ReportControl::field(QStringLiteral("ItemName"), 720, 50, 4890, 240).growing());
        if (!hd.service) {
            ph.add(heading(QStringLiteral("Quantity"), 5904, 4464, 1020, Qt::AlignRight));
            ph.add(heading(QStringLiteral("Rate"), 7200, 4464, 1293, Qt::AlignRight));
            d.add(ReportControl::field(QStringLiteral("StockOut"), 5616, 50, 1005, 240, print::quantity).aligned(Qt::AlignRight));
            d.add(ReportControl::field(QStringLiteral("Unit"), 6624, 50, 570, 240).aligned(Qt::AlignHCenter));
            d.add(ReportControl::field(QStringLiteral("Rate"), 7200, 50, 1293, 240, print::heldRate).aligned(Qt::AlignRight));
        }
        ph.add(heading(QStringLiteral("Amount"), amountLeft, 4464, 1440, Qt::AlignRight));
        // The gross amount is printed here, before any line discount. That is why the footer's
        // panel has to bring in the line discounts for this shape.
        d.add(ReportControl::field(QStringLiteral("GrossAmt"), amountLeft, 50, 1440, 240, money).aligned(Qt::AlignRight));
        d.add(ReportControl::field(QStringLiteral("ProductSerials"), 864, 310, 4032, 0).growing());
    }
    ph.add(ReportControl::line(0, 4752, width, 0, kGray));

    // Report footer: the columns' sums, the words, the amounts box, the signature.
    platform::ReportBand& f = L.reportFooter;
    f.height = discountColumn ? 3459 : 3453;
    f.add(ReportControl::line(0, 288, width, 0, kGray));
    // In the single-amount shape the caption starts at 8496 - 1584 = 6912 and ends at 8352, clear
    // of the sum, which starts at 10080 - 1575 = 8505.
    f.add(ReportControl::label(QStringLiteral("Totals  ") + sym, threeSums ? 4608 : amountLeft - 1584, 288, 1440, 285)
              .named(QStringLiteral("TLbl"))
              .aligned(Qt::AlignRight)
              .withFont(arial(9, true, true)));
    // Adds one total on the caption's line at 288. The Report scope sums the column over the whole
    // document, not page by page.
    auto columnSum = [&f](const char* name, const char* field, int x, int w) {
        f.add(ReportControl::sum(QString::fromLatin1(field), platform::SumScope::Report, x, 288, w, 285, sumMoney)
                  .named(QString::fromLatin1(name))
                  .aligned(Qt::AlignRight)
                  .withFont(arial(9, true)));
    };
    if (threeSums) {
        columnSum("Function1", "GrossAmt", 6192, 1575);
        columnSum("Function2", "DiscAmt", 7776, 1020);
        columnSum("Function3", "ItemValue", 8784, 1275);
    } else {
        columnSum("Function1", "GrossAmt", width - 1575, 1575);
    }
    f.add(ReportControl::box(0, 576, width, 45).filled(kGray).coloured(kGray));
    f.add(ReportControl::label(QStringLiteral("Amount in Words :"), 0, 864, 1875, 285).withFont(arial(9, true, true)));
    f.add(ReportControl::label(hd.words, 0, 1152, threeSums ? 5040 : 5760, 1155)
              .named(QStringLiteral("WrdsLbl"))
              .withFont(arial(9, true))
              .wrapping());
    // With the discount column the panel shows the additional discount and the
    // gross total always; without it the lines' and the additional discounts
    // show together, and only when they come to something.
    const db::Decimal discounts = threeSums ? boxValue(sh.discount) : boxValue(sh.lineDiscount) + boxValue(sh.discount);
    const bool discountRows = threeSums || !discounts.isZero();
    // Leaving out the discount and gross total rows frees two rows of 288. The later rows move up
    // by 576, so carriage goes from 1584 to 1008, the first row's place, and the box shrinks from
    // 2160 to 1584 to match.
    const int shift = discountRows ? 0 : 576;
    f.add(ReportControl::box(5904, 864, discountColumn ? 4182 : 4185, discountRows ? 2160 : 1584)
              .coloured(kGray)
              .named(QStringLiteral("TBox")));
    const int labelWidth = discountColumn ? 2304 : 2295;
    // One line of the amounts panel. With the discount column's width of 2304 the caption runs
    // from 6048 to exactly 8352, where the amount begins, so widening it would print over the
    // figures.
    auto row = [&f, labelWidth](const char* label, const char* box, const QString& text, const QString& amount, int y) {
        f.add(ReportControl::label(text, 6048, y, labelWidth, 285)
                  .named(QString::fromLatin1(label))
                  .aligned(Qt::AlignRight)
                  .withFont(arial(9, true, true)));
        f.add(ReportControl::label(amount, 8352, y, 1590, 285)
                  .named(QString::fromLatin1(box))
                  .aligned(Qt::AlignRight)
                  .withFont(arial(9, true)));
    };
    if (discountRows) {
        row("TLbl1", "T1", (threeSums ? QStringLiteral("Additional Discount  ") : QStringLiteral("Discount  ")) + sym,
            boxMoney(discounts), 1008);
        row("TLbl2", "T2", QStringLiteral("Gross Total  ") + sym, boxMoney(boxValue(sh.grossTotal)), 1296);
    }
    row("TLbl3", "T3", QStringLiteral("Carriage & Freight  ") + sym, boxMoney(boxValue(hd.carriage)), 1584 - shift);
    row("TLbl4", "T4", QStringLiteral("Net Total  ") + sym, boxMoney(boxValue(hd.netTotal)), 1872 - shift);
    // This row starts 432 below the net total rather than the usual 288, which sets the payment
    // and the balance apart from the sums above.
    row("TLbl5", "T5", (bill ? QStringLiteral("Amount Paid  ") : QStringLiteral("Amount Received  ")) + sym,
        boxMoney(boxValue(sh.received)), 2304 - shift);
    row("TLbl6", "T6", QStringLiteral("Balance  ") + sym, boxMoney(boxValue(sh.balance)), 2592 - shift);
    f.add(ReportControl::label(QStringLiteral("Authorized Signatures"), 0, 2736, 2160, 285).withFont(arial(9, true, true)));
    f.add(ReportControl::line(2160, 3024, 2880, 0));
    // The lowest item of the footer: it ends at 3168 + 285 = 3453, so the band's height cannot go
    // below that without cutting into it.
    f.add(ReportControl::label(QStringLiteral("Prepared By: ") + s.UName, 0, 3168, 5040, 285)
              .named(QStringLiteral("PrintByLbl"))
              .withFont(arial(9, false, true)));
    return L;
}

// Takes a copy of what the window shows at this moment, so unlike the lines, which are looked up
// by the saved transaction number, these texts follow the boxes. Apart from InvTypeList the
// controls are used without a null test, so the window must have them all.
NonTaxPrintHeader nonTaxPrintHeader(const TradeDocument& w, bool bill) {
    NonTaxPrintHeader h;
    h.bill = bill;
    h.docNo = w.DocNo->text();
    h.date = w.TrDate->date();
    h.terms = w.Terms->text();
    h.partyName = w.PartyNameTxt->text();
    h.partyAddress = w.PartyAddress->text();
    h.partyTel = w.PartyTel->text();
    h.d1 = w.D1->text();
    h.d1Date = w.D1Dt->text();
    h.d2 = w.D2->text();
    h.d2Date = w.D2Dt->text();
    h.lineDiscount = w.Disc->text();
    h.discount = w.Discount->text();
    h.grossTotal = w.GTotal->text();
    h.carriage = w.Carriage->text();
    h.netTotal = w.NetTotal->text();
    h.received = w.Received->text();
    h.balance = w.Balance->text();
    h.words = w.AmtWords->text();
    h.cancelled = w.CancelOption->isChecked();
    // Only an invoice can be a service, and only when its window has the type list with the second
    // entry chosen. The list is tested before use because a window may lack it.
    h.service = !bill && w.InvTypeList && w.InvTypeList->currentIndex() == 1;
    return h;
}

namespace {

// The order matters: the document type is set on the session first, then the lines are opened, and
// only then is the session's VoucherRst cloned. voucherLines stays in scope until the preview call
// returns.
void printNonTax(TradeDocument& w, session::LoginState& s, int docType, int setting, bool bill) {
    s.DocType = docType;
    print::VoucherLines voucherLines(s);
    voucherLines.open(w.savedTranNo());
    const QStringList columns = kLineColumns + QStringList{QStringLiteral("StockIn")};
    platform::ReportRows rows(columns);
    db::Recordset r = s.VoucherRst->clone();
    for (r.moveFirst(); !r.eof(); r.moveNext()) {
        // Values are gathered in the order of `columns`, the list the rows were created with,
        // since addRow receives them without names. A document without lines gives no rows, and
        // the layout is still previewed.
        QVector<QVariant> v;
        for (const QString& c : columns) v << r.value(c);
        rows.addRow(v);
    }
    platform::showPreview(nonTaxLayout(setting, nonTaxPrintHeader(w, bill), s), platform::ReportData(rows), &w);
}

}  // namespace

void printSimpleSaleInvoice(TradeDocument& w, session::LoginState& s) {
    // Leaves before the session's document type changes or any line is read, so a setting without
    // a layout has no effect at all.
    if (!simpleInvoiceLayoutExists(s.InvoiceType)) return;
    printNonTax(w, s, 32, s.InvoiceType, false);
}

// The setting of 0 picks nothing, because a bill ignores it: it prints with the company's
// letterhead and the three sums whatever the invoice setting is.
void printSimplePurchaseBill(TradeDocument& w, session::LoginState& s) { printNonTax(w, s, 22, 0, true); }

}  // namespace documents
