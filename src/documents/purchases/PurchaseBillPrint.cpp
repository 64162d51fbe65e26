/*
 * Builds the printed purchase bill from its stored rows and opens the preview. PurchaseBill1 reads
 * the Transactions row, stops when there is none, and otherwise hands the StockFlow lines and a
 * layout callback to the shared preview. The callback draws the page from that row, the company
 * lines of the login state and the current logo. PurchaseVoucher takes no part in this layout and
 * passes the transaction number on to the shared voucher print.
 */
#include "documents/purchases/PurchaseBillPrint.h"

#include "admin/LogoRules.h"
#include "documents/prints/AccountingVoucherPrint.h"
#include "documents/prints/PrintSupport.h"
#include "documents/prints/TaxLinePrint.h"
#include "documents/purchases/PurchaseBill.h"
#include "platform/ReportEngine.h"
#include "session/LoginState.h"

#include <QImage>

namespace purchases {

using platform::ReportControl;
namespace print = documents::print;

namespace {

// The headings, the line fields and the totals all take this one set of columns, so a change to it
// moves them together, and kBody with them.
constexpr print::TaxLineColumns kColumns{};
constexpr int kBody = kColumns.body;

}  // namespace

db::Recordset purchaseBillLines(const QSqlDatabase& db, qint64 tranNo) {
    return db::Recordset::open(db,
                               QStringLiteral("SELECT Serial, ItemName, StockIn, Unit, Rate, ItemValue, Tax1Rate, "
                                              "Tax1Amt, TotalInclTax FROM StockFlow WHERE TranNo = ? ORDER BY Serial"),
                               {tranNo});
}

platform::ReportLayout purchaseBillLayout(const db::Recordset& h, const session::LoginState& s,
                                          const QString& logoPath) {
    platform::ReportLayout r;
    print::nameDocument(r, QStringLiteral("Purchase Bill"), QStringLiteral("Purchase Bill"), h.text(QStringLiteral("DocNo")));
    r.page.leftMargin = r.page.rightMargin = 1080;
    const QFont normal = print::arial(9), bold = print::arial(9, true), big = print::arial(14, true);

    // Page header: company, bill and vendor, column headings.
    platform::ReportBand& ph = r.pageHeader;
    ph.height = 4000;
    // A logo that cannot be read as a picture prints as no logo.
    const QImage picture = admin::loadLogo(logoPath);
    const bool logo = !picture.isNull();
    // With a logo the company lines start at 1900, clear of the 1800 wide picture, and give up the
    // same 1900 of width so that they still end at kBody.
    const int cx = logo ? 1900 : 0, cw = logo ? kBody - 1900 : kBody;
    const Qt::Alignment ca = logo ? (Qt::AlignLeft | Qt::AlignTop) : (Qt::AlignHCenter | Qt::AlignTop);
    if (logo) ph.add(ReportControl::picture(picture, 0, 0, 1800, 1200).named(QStringLiteral("Logo")));
    const QStringList company = {s.BizName, s.BizAdd, s.BizTel, s.BizEMail, s.BizGST};
    // The name takes 0 to 320 and the next four lines start at 320, 560, 800 and 1040, so the last
    // ends at 1280, just above the rule at 1300. A sixth line would start at 1280 and run across
    // the rule.
    for (int i = 0; i < company.size(); ++i)
        ph.add(ReportControl::label(company[i], cx, i == 0 ? 0 : 80 + i * 240, cw, i == 0 ? 320 : 240)
                   .withFont(i == 0 ? big : normal)
                   .aligned(ca)
                   .named(QStringLiteral("Company%1").arg(i + 1)));
    ph.add(ReportControl::line(0, 1300, kBody, 0, Qt::black, 30));
    ph.add(ReportControl::label(QStringLiteral("Purchase No."), 0, 1400, 1220, 260).withFont(bold));
    ph.add(ReportControl::label(h.text(QStringLiteral("DocNo")), 1220, 1400, 1300, 260));
    // Only the first ten characters are parsed, which drops a time stored behind the date. Text
    // that is no ISO date gives an invalid QDate, whose toString is empty, so the box prints
    // blank.
    const QDate date = QDate::fromString(h.text(QStringLiteral("TranDate")).left(10), Qt::ISODate);
    ph.add(ReportControl::label(QStringLiteral("Purchase Date"), 2600, 1400, 1320, 260).withFont(bold));
    ph.add(ReportControl::label(date.toString(QStringLiteral("dd-MM-yyyy")), 3920, 1400, 1300, 260));
    ph.add(ReportControl::label(QStringLiteral("PURCHASE INVOICE"), 6000, 1380, kBody - 6000, 320)
               .withFont(big)
               .aligned(Qt::AlignCenter)
               .bordered());

    auto pair = [&](const QString& caption, const QString& value, int x, int y, int cwid, int vwid, int height = 260) {
        ph.add(ReportControl::label(caption, x, y, cwid, 260).withFont(bold));
        ph.add(ReportControl::label(value, x + cwid, y, vwid, height).wrapping());
    };
    // The vendor's details come from the bill's own row and not from the account, so a later
    // change to the account leaves a reprint as it was.
    pair(QStringLiteral("From: M/s"), h.text(QStringLiteral("Text1")), 0, 1800, 1200, 3600);
    // The address alone gets 520, two rows of 260, which ends it at 2600, before the telephone at
    // 2620.
    pair(QStringLiteral("Address"), h.text(QStringLiteral("Text2")), 0, 2080, 1200, 3600, 520);
    pair(QStringLiteral("Telephone"), h.text(QStringLiteral("Text3")), 0, 2620, 1200, 3600);
    pair(QStringLiteral("ST Reg No"), h.text(QStringLiteral("Text4")), 0, 2900, 1200, 3600);
    pair(QStringLiteral("Terms of Payment"), h.text(QStringLiteral("Nature")), 5000, 1800, 2000, 2746);
    pair(QStringLiteral("Vendor Invoice No."), h.text(QStringLiteral("D1")), 5000, 2080, 2000, 2746);
    // D1Date and D2Date print as the text they were stored as, without the conversion TranDate
    // gets above.
    pair(QStringLiteral("Vendor Invoice Date"), h.text(QStringLiteral("D1Date")), 5000, 2360, 2000, 2746);
    pair(QStringLiteral("Purchase Order No."), h.text(QStringLiteral("D2")), 5000, 2640, 2000, 2746);
    pair(QStringLiteral("Purchase Order Date"), h.text(QStringLiteral("D2Date")), 5000, 2920, 2000, 2746);
    ReportControl cancelled = ReportControl::label(QStringLiteral("CANCELLED"), 0, 3000, kBody, 460)
                                  .withFont(print::arial(20, true))
                                  .aligned(Qt::AlignCenter)
                                  .coloured(Qt::red)
                                  .named(QStringLiteral("CANCELLED"));
    cancelled.visible = h.boolean(QStringLiteral("Cancel"));
    ph.add(cancelled);

    print::addTaxLineHeadings(ph, 3440, kColumns);

    // One row per line.
    print::addTaxLineFields(r.detail, QStringLiteral("StockIn"), Qt::AlignLeft | Qt::AlignTop, kColumns);

    // Totals, carriage, net total, words and signatures once after the last line.
    print::addTaxTotals(r.reportFooter, h, s, {.words = QStringLiteral("AmtWords")}, kColumns);
    return r;
}

// Database errors are not caught here but pass to the caller; PurchaseBills::DocumentPrint turns
// them into a message.
bool PurchaseBill1(const QSqlDatabase& db, qint64 tranNo, QWidget* parent) {
    session::LoginState& s = session::loginState();
    const db::Recordset header = db::Recordset::open(db, QStringLiteral("SELECT * FROM Transactions WHERE TranNo = ?"), {tranNo});
    if (header.isEmpty()) return false;
    // The lambda holds the local header by reference, so it may run only until this function
    // returns.
    documents::previewDocumentLines(kType, purchaseBillLines(db, tranNo),
        [&] { return purchaseBillLayout(header, s, admin::currentLogoPath()); }, parent);
    return true;
}

void PurchaseVoucher(const QSqlDatabase& db, qint64 tranNo, QWidget* parent) {
    documents::AccountingVoucherPrint(db, kType, tranNo, documents::VoucherLayout::Voucher2, parent);
}

}  // namespace purchases
