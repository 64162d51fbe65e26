/*
 * Prepares the printed form of a stock document in two halves: a table of rows taken from the line
 * batch, and a page layout that places them between a heading and a closing block. The halves meet
 * only through column names such as ItemName and GrossAmt, so a renamed column has to change in
 * both. Window parameters decide what differs between adjustments, transfers and notes, while the
 * print fields carry the values of the one document being printed.
 */
#include "documents/stock/StockPrint.h"

#include "documents/form/LineBatch.h"
#include "documents/prints/PrintSupport.h"
#include "documents/stock/StockDocument.h"
#include "session/LoginState.h"

namespace documents {

using platform::ReportBand;
using platform::ReportControl;
using print::arial;

namespace {

// Printable width in twips, 7 inches at 1440 to the inch. Full-width rules and the heading box use
// it directly, and the fixed columns are laid out to fit within it.
constexpr int kWidth = 10080;
const QColor kGrey(128, 128, 128);
const QColor kLightGrey(224, 224, 224);
const QColor kStamp(170, 170, 170);  // light enough for the rule and headings under it to read

// A null variant would convert to 0, so it is caught first and prints as blank.
QString serialText(const QVariant& v) { return v.isNull() ? QString() : QString::number(v.toLongLong()); }

}  // namespace

// Copies the lines in use into fixed columns. The quantity comes from StockIn or StockOut, as the
// caller names it, but is stored as Quantity, so the layout needs no knowledge of the direction.
platform::ReportData stockPrintData(const LineBatch& lines, const QString& quantityField) {
    platform::ReportRows rows({QStringLiteral("Serial"), QStringLiteral("ItemName"), QStringLiteral("Quantity"),
                               QStringLiteral("Unit"), QStringLiteral("Rate"), QStringLiteral("GrossAmt")});
    int serial = 0;
    for (int r = 0; r < lines.rowCount(); ++r) {
        if (!lines.inUse(r)) continue;
        // Counts used lines only, including those that have a stored serial. With rows 0, 1 and 3
        // in use and no stored serials, they print as 1, 2 and 3; a stored serial takes precedence
        // over the count.
        ++serial;
        const QVariant stored = lines.value(r, QStringLiteral("Serial"));
        rows.addRow({stored.isNull() ? QVariant(serial) : stored, lines.value(r, QStringLiteral("ItemName")),
                     lines.value(r, quantityField), lines.value(r, QStringLiteral("Unit")),
                     lines.value(r, QStringLiteral("Rate")), lines.value(r, QStringLiteral("GrossAmt"))});
    }
    return platform::ReportData(rows);
}

// Positions are fixed and in twips. The kind of document changes the title's place, the row of
// serial and date, and the location or reference row; the line columns and the footer are placed
// alike for all kinds.
platform::ReportLayout stockPrintLayout(const StockWindowParams& params, const StockPrintFields& f,
                                        const session::LoginState& login) {
    platform::ReportLayout l;
    print::nameDocument(l, params.printCaption, params.printCaption, f.serial);
    l.page.leftMargin = l.page.rightMargin = 900;
    l.page.topMargin = l.page.bottomMargin = 720;
    const bool transfer = params.transfer;

    ReportBand& head = l.pageHeader;
    head.height = 3600;
    head.keepTogether = true;
    print::addLetterhead(head, login, kWidth);
    const bool note = params.note;
    // The title runs from here to the right edge: 10080 - 5760 leaves 4320 on a note. On notes and
    // transfers it shares the upper row with serial and date, so it must start to the right of the
    // date, which ends at 2880 + 576 + 1440 = 4896 on a note.
    const int titleX = note ? 5760 : transfer ? 5616 : 4320;
    ReportControl title = ReportControl::label(params.printTitle, titleX, 1800, kWidth - titleX, 435)
                              .named(QStringLiteral("VLabel")).withFont(arial(15.75, true)).aligned(Qt::AlignCenter);
    head.add(note ? title.growing() : title);
    // Transfers and notes need the row at 2448 for their locations or reference, so serial and
    // date move up to 1872. Adjustments keep everything on the 2448 row, with the location
    // starting at 5904.
    const int docTop = transfer || note ? 1872 : 2448;
    const int serialX = transfer ? 1296 : 1008;
    const int dateX = note ? 2880 : 3168;
    head.add(ReportControl::label(QStringLiteral("Serial No."), 0, docTop, serialX, 240).withFont(arial(9)));
    head.add(ReportControl::label(f.serial, serialX, docTop, note ? 1305 : 2000, 240).named(QStringLiteral("DocNo"))
                 .withFont(arial(9, true)));
    head.add(ReportControl::label(QStringLiteral("Date"), dateX, docTop, 570, 240).withFont(arial(9)));
    head.add(ReportControl::label(f.date.toString(QStringLiteral("dd-MM-yyyy")), dateX + 576, docTop, note ? 1440 : 1500, 240)
                 .named(QStringLiteral("TranDate")).withFont(arial(9, true)));
    if (transfer) {
        head.add(ReportControl::label(QStringLiteral("Transfer From"), 0, 2448, 1290, 240).withFont(arial(9)));
        head.add(ReportControl::label(f.locationFrom, 1296, 2448, 3315, 240).named(QStringLiteral("LocTxtFrom"))
                     .withFont(arial(9, true)).growing());
        head.add(ReportControl::label(QStringLiteral("Transfer To"), 5616, 2448, 1150, 240).withFont(arial(9)));
        head.add(ReportControl::label(f.locationTo, 6768, 2448, 3315, 240).named(QStringLiteral("LocTxtTo"))
                     .withFont(arial(9, true)).growing());
    } else if (note) {
        // The value starts where the caption ends and always stops at 4905, clear of Location at
        // 5760. The default 1440 leaves 3465 for the value; a caption width has to stay below 4905
        // for any room to remain.
        const int refW = params.printReferenceWidth;
        head.add(ReportControl::label(params.referenceCaption, 0, 2448, refW, 240).withFont(arial(9)));
        head.add(ReportControl::label(f.reference, refW, 2448, 4905 - refW, 240).named(QStringLiteral("D1"))
                     .withFont(arial(9, true)).growing());
        head.add(ReportControl::label(QStringLiteral("Location"), 5760, 2448, 870, 240).withFont(arial(9)));
        head.add(ReportControl::label(f.locationFrom, 6624, 2448, 3459, 240).named(QStringLiteral("LocTxt"))
                     .withFont(arial(9, true)).growing());
    } else {
        head.add(ReportControl::label(QStringLiteral("Location"), 5904, 2448, 860, 240).withFont(arial(9)));
        head.add(ReportControl::label(f.locationFrom, 6768, 2448, 3315, 240).named(QStringLiteral("LocTxt"))
                     .withFont(arial(9, true)).growing());
    }
    // The stamp reaches from 2592 to 3312, across the rule at 3046 and into the heading box at
    // 3168. Its visibility is set before the control is handed to the band.
    ReportControl cancelled = ReportControl::label(QStringLiteral("CANCELLED"), 0, 2592, kWidth, 720)
                                  .named(QStringLiteral("CLbl")).withFont(arial(27.75, true))
                                  .aligned(Qt::AlignCenter).coloured(kStamp);
    cancelled.visible = f.cancelled;
    head.add(cancelled);
    head.add(ReportControl::line(0, 3046, kWidth, 0, kGrey, 45));
    head.add(ReportControl::box(0, 3168, kWidth, 288).filled(kLightGrey));
    // Only the heading follows this setting; the serial numbers in the detail lines are centred in
    // either case.
    const Qt::Alignment serialAlign = params.serialHeadingCentred ? Qt::AlignHCenter : Qt::AlignLeft;
    head.add(ReportControl::label(QStringLiteral("Serial"), 0, 3200, 720, 240).withFont(arial(9, true))
                 .aligned(serialAlign | Qt::AlignTop));
    head.add(ReportControl::label(QStringLiteral("Particulars"), 864, 3200, 3000, 240).withFont(arial(9, true)));
    head.add(ReportControl::label(QStringLiteral("Quantity"), 5760, 3200, 1020, 240).withFont(arial(9, true))
                 .aligned(Qt::AlignRight | Qt::AlignTop));
    head.add(ReportControl::label(QStringLiteral("Rate"), 7056, 3200, 1440, 240).withFont(arial(9, true))
                 .aligned(Qt::AlignRight | Qt::AlignTop));
    head.add(ReportControl::label(QStringLiteral("Amount"), 8496, 3200, 1560, 240).withFont(arial(9, true))
                 .aligned(Qt::AlignRight | Qt::AlignTop));
    head.add(ReportControl::line(0, 3456, kWidth, 0, Qt::black, 10));

    ReportBand& line = l.detail;
    line.height = params.printLineHeight;
    // A long item name grows its control, and the band has to grow with it to hold the extra
    // lines.
    line.canGrow = true;
    line.add(ReportControl::field(QStringLiteral("Serial"), 0, 20, 720, 240, serialText)
                 .withFont(arial(9)).aligned(Qt::AlignHCenter | Qt::AlignTop));
    line.add(ReportControl::field(QStringLiteral("ItemName"), 864, 20, 4455, 240).withFont(arial(9)).growing());
    line.add(ReportControl::field(QStringLiteral("Quantity"), 5328, 20, 1155, 240, print::quantity)
                 .withFont(arial(9)).aligned(Qt::AlignRight | Qt::AlignTop));
    line.add(ReportControl::field(QStringLiteral("Unit"), 6480, 20, 570, 240).withFont(arial(9))
                 .aligned(Qt::AlignHCenter | Qt::AlignTop));
    line.add(ReportControl::field(QStringLiteral("Rate"), 7056, 20, 1440, 240, print::heldRate)
                 .withFont(arial(9)).aligned(Qt::AlignRight | Qt::AlignTop));
    line.add(ReportControl::field(QStringLiteral("GrossAmt"), 8496, 20, 1590, 240, print::money)
                 .withFont(arial(9)).aligned(Qt::AlignRight | Qt::AlignTop));

    ReportBand& foot = l.reportFooter;
    foot.height = 3165;
    foot.keepTogether = true;
    foot.add(ReportControl::line(0, 288, kWidth, 0, Qt::black, 10));
    foot.add(ReportControl::label(QStringLiteral("Total  ") + login.CurrencySymbol, 6768, 330, 1440, 240)
                 .named(QStringLiteral("TLbl")).withFont(arial(9, true)).aligned(Qt::AlignRight | Qt::AlignTop));
    // Adds up GrossAmt over the printed rows instead of using the window's own total. The callback
    // receives raw decimal units, so they go through fromRaw; treating them as a plain whole
    // number would lose the scale.
    foot.add(ReportControl::sum(QStringLiteral("GrossAmt"), platform::SumScope::Report, 8352, 330, 1725, 240,
                                [](qint64 units) {
                                    return db::formatNumber(db::Decimal::fromRaw(units), print::kMoneyFormat);
                                })
                 .withFont(arial(9, true)).aligned(Qt::AlignRight | Qt::AlignTop));
    foot.add(ReportControl::line(0, 598, kWidth, 0, kGrey, 45));
    foot.add(ReportControl::label(QStringLiteral("Amount in Words :"), 0, 864, 1700, 240).withFont(arial(9)));
    // The words arrive ready-made in the print fields. The box wraps within 570 and ends at 1434,
    // just above the remarks at 1440.
    foot.add(ReportControl::label(f.words, 1728, 864, 8364, 570).named(QStringLiteral("WrdsLbl"))
                 .withFont(arial(9, true)).wrapping());
    foot.add(ReportControl::label(QStringLiteral("Remarks :"), 0, 1440, 1700, 240).withFont(arial(9)));
    foot.add(ReportControl::label(f.remarks, 1728, 1440, 8349, 240).named(QStringLiteral("RemLbl"))
                 .withFont(arial(9, true)).growing());
    // Left edges of the three signature columns, each 1725 wide; the last ends at 10077, just
    // inside the print width. The captions are matched to them by index.
    const int signXs[] = {0, 4176, 8352};
    const QString signs[] = {QStringLiteral("Prepared By"), QStringLiteral("Verified By"),
                             QStringLiteral("Approved By")};
    for (int i = 0; i < 3; ++i) {
        foot.add(ReportControl::line(signXs[i], 2592, 1725, 0, Qt::black, 10));
        foot.add(ReportControl::label(signs[i], signXs[i], 2620, 1725, 240).withFont(arial(9, true)));
    }
    foot.add(ReportControl::label(login.UName, 0, 2880, 3750, 240).named(QStringLiteral("PrintByLbl"))
                 .withFont(arial(9)));
    return l;
}

}  // namespace documents
