/*
 * Prints a stored return note from its row in Transactions and its lines in StockFlow, not from
 * what a window shows. printSavedReturnNote is the entry for a window and turns a database failure
 * into a message; printReturnNote reads the header, then hands the preview the lines and a
 * callback that builds the page. returnNoteLayout only places controls, taking the party,
 * references and date from the header record and the company's details from the login. The
 * ReturnNotePrint given by the caller supplies whatever differs between kinds of note.
 */
#include "documents/trade/ReturnNotePrint.h"

#include "admin/LogoRules.h"
#include "db/DbError.h"
#include "documents/prints/AccountingVoucherPrint.h"
#include "documents/prints/PrintSupport.h"
#include "documents/prints/TaxLinePrint.h"
#include "documents/trade/TradeReturn.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
#include "session/LoginState.h"

#include <QImage>

#include <algorithm>

namespace documents {

using platform::ReportControl;

namespace {

const QString kDateText = QStringLiteral("dd-MM-yyyy");

// One set of columns serves the headings, the line fields and the totals, so a heading stays above
// its figures. kBody, the width taken from it, also bounds the page header.
constexpr print::TaxLineColumns kColumns{};
constexpr int kBody = kColumns.body;

}  // namespace

// A column name cannot be bound as a parameter, so quantityField goes into the SQL as text and has
// to be a StockFlow column fixed in code, never something typed. The layout's detail band looks
// the quantity up under the same name, so both must be given the same field.
db::Recordset returnNoteLines(const QSqlDatabase& db, qint64 tranNo, const QString& quantityField) {
    return db::Recordset::open(db,
                               QStringLiteral("SELECT Serial, ItemName, %1, Unit, Rate, ItemValue, Tax1Rate, "
                                              "Tax1Amt, TotalInclTax FROM StockFlow WHERE TranNo = ? ORDER BY Serial")
                                   .arg(quantityField),
                               {tranNo});
}

platform::ReportLayout returnNoteLayout(const ReturnNotePrint& p, const db::Recordset& h,
                                        const session::LoginState& s, const QString& logoPath) {
    platform::ReportLayout r;
    print::nameDocument(r, p.title, p.title, h.text(QStringLiteral("DocNo")));
    r.page.leftMargin = r.page.rightMargin = 1080;
    const QFont normal = print::arial(9), bold = print::arial(9, true), big = print::arial(14, true);

    platform::ReportBand& ph = r.pageHeader;
    // References print 280 apart beside a party block that needs 1380. Four references take 1120,
    // so the block ends at 1800 + 1380 = 3180; six take 1680 and push the end to 3480. Everything
    // below is placed from blockEnd and moves with it.
    const int refsHeight = 280 * int(p.references.size());
    const int blockEnd = 1800 + std::max(1380, refsHeight);
    ph.height = blockEnd + 1560;
    // A logo that cannot be read as a picture prints as no logo.
    const QImage picture = admin::loadLogo(logoPath);
    const bool logo = !picture.isNull();
    // With a logo the company's lines start at 1900, clear of the 1800 wide picture, and align
    // right; without one they are centred over the full width.
    const int cx = logo ? 1900 : 0, cw = logo ? kBody - 1900 : kBody;
    const Qt::Alignment ca = logo ? (Qt::AlignRight | Qt::AlignTop) : (Qt::AlignHCenter | Qt::AlignTop);
    if (logo) ph.add(ReportControl::picture(picture, 0, 0, 1800, 1200).named(QStringLiteral("Logo")));
    const QStringList company = {s.BizName, s.BizAdd, s.BizTel, s.BizEMail, s.BizGST};
    const QStringList names = {QStringLiteral("CoName"), QStringLiteral("CoAdd"), QStringLiteral("CoTel"),
                               QStringLiteral("CoEMail"), QStringLiteral("CoGST")};
    // company and names are read by the same index and must keep the same order and length. The
    // first line is 320 high, the next starts at 80 + 240 = 320, and the fifth at 1040 ends at
    // 1280, just above the rule at 1300.
    for (int i = 0; i < company.size(); ++i)
        ph.add(ReportControl::label(company[i], cx, i == 0 ? 0 : 80 + i * 240, cw, i == 0 ? 320 : 240).withFont(i == 0 ? big : normal).aligned(ca).named(names[i]));
    ph.add(ReportControl::line(0, 1300, kBody, 0, Qt::black, 30));
    ph.add(ReportControl::label(QStringLiteral("Serial No."), 0, 1400, 1000, 260).withFont(bold));
    ph.add(ReportControl::label(h.text(QStringLiteral("DocNo")), 1020, 1400, 1300, 260).named(QStringLiteral("DocNo")));
    // Only the ten characters of the ISO date are read, so a stored time is ignored; a text that
    // is no date prints as blank.
    const QDate date = QDate::fromString(h.text(QStringLiteral("TranDate")).left(10), Qt::ISODate);
    ph.add(ReportControl::label(QStringLiteral("Date"), 2600, 1400, 700, 260).withFont(bold));
    ph.add(ReportControl::label(date.toString(kDateText), 3320, 1400, 1300, 260).named(QStringLiteral("TranDate")));
    ph.add(ReportControl::label(p.heading, 6000, 1380, kBody - 6000, 320)
               .withFont(big)
               .aligned(Qt::AlignCenter)
               .bordered()
               .named(QStringLiteral("VLabel")));

    // Only the value takes the extra height. The address uses 520 for wrapped text, which is why
    // the telephone row starts at 2620 and not one ordinary step below 2080.
    auto pair = [&](const QString& caption, const QString& value, int x, int y, int cwid, int vwid, int height = 260) {
        ph.add(ReportControl::label(caption, x, y, cwid, 260).withFont(bold));
        ph.add(ReportControl::label(value, x + cwid, y, vwid, height).wrapping());
    };
    pair(p.partyCaption, h.text(QStringLiteral("Text1")), 0, 1800, 1200, 3600);
    pair(QStringLiteral("Address"), h.text(QStringLiteral("Text2")), 0, 2080, 1200, 3600, 520);
    pair(QStringLiteral("Telephone"), h.text(QStringLiteral("Text3")), 0, 2620, 1200, 3600);
    pair(QStringLiteral("ST Reg No"), h.text(QStringLiteral("Text4")), 0, 2900, 1200, 3600);
    int y = 1800;
    for (const auto& [caption, column] : p.references) {
        QString value = h.text(column);
        // A date that cannot be read keeps its stored text here, unlike the note's own date above.
        // The step of 280 below must equal the one in refsHeight, or the rows run into the
        // description.
        if (column.endsWith(QStringLiteral("Date")))
            if (const QDate d = boxDate(value); d.isValid()) value = d.toString(kDateText);
        pair(caption, value, 5000, y, 2000, 2746);
        y += 280;
    }
    ph.add(ReportControl::label(QStringLiteral("Description"), 0, blockEnd + 440, 1200, 260).withFont(bold));
    ph.add(ReportControl::label(h.text(QStringLiteral("Desc")), 1220, blockEnd + 440, kBody - 1220, 260).named(QStringLiteral("DescLbl")));
    ReportControl cancelled = ReportControl::label(QStringLiteral("CANCELLED"), 0, blockEnd, kBody, 460)
                                  .withFont(print::arial(20, true))
                                  .aligned(Qt::AlignCenter)
                                  .coloured(Qt::red)
                                  .named(QStringLiteral("CLbl"));
    // The label is part of the layout either way; the stored Cancel flag only decides whether it
    // shows.
    cancelled.visible = h.boolean(QStringLiteral("Cancel"));
    ph.add(cancelled);

    print::addTaxLineHeadings(ph, blockEnd + 800, kColumns);

    print::addTaxLineFields(r.detail, p.quantityField, Qt::AlignHCenter | Qt::AlignTop, kColumns);

    const print::TaxTotalsNames totals{QStringLiteral("T3"), QStringLiteral("T4"), QStringLiteral("WrdsLbl"),
                                       QStringLiteral("PrintByLbl")};
    print::addTaxTotals(r.reportFooter, h, s, totals, kColumns);
    return r;
}

bool printReturnNote(const ReturnNotePrint& p, const QSqlDatabase& db, qint64 tranNo, QWidget* parent) {
    session::LoginState& s = session::loginState();
    const db::Recordset header =
        db::Recordset::open(db, QStringLiteral("SELECT * FROM Transactions WHERE TranNo = ?"), {tranNo});
    // A missing note ends here, before its lines are read or a preview opens.
    if (header.isEmpty()) return false;
    // The callback holds p, header and s by reference, so it may be called only while this
    // function is still running.
    previewDocumentLines(p.docType, returnNoteLines(db, tranNo, p.quantityField),
        [&] { return returnNoteLayout(p, header, s, admin::currentLogoPath()); }, parent);
    return true;
}

void printSavedReturnNote(const ReturnNotePrint& print, const QString& noteWord, qint64 tranNo, QWidget* parent) {
    try {
        // The result is not passed on: a note that is not stored ends without a preview or a
        // message, and only a DbError is told to the user.
        printReturnNote(print, session::loginState().Veskconn, tranNo, parent);
    } catch (const db::DbError& e) {
        platform::inform(parent, QStringLiteral("The %1 could not be printed. ").arg(noteWord) + e.message(),
                         QStringLiteral("Cannot Print"));
    }
}

}  // namespace documents
