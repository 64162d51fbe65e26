/*
 * Lays out the sales tax invoice in two forms, one with tax columns on the lines and one
 * commercial form with the tax in a box below, each also available without quantities and rates
 * for services. The print entry point picks the form from the company's setting and the window's
 * invoice type, then passes the finished description on. Sums come from the printed lines, while
 * carriage and net total are taken from the window's boxes and formatted again.
 */
#include "documents/sales/InvoicePrints.h"

#include "documents/prints/DocumentPrint.h"
#include "documents/trade/TradeDocument.h"
#include "session/LoginState.h"

#include <QComboBox>

namespace documents {

using namespace print;

namespace {

// 13 and 14 are the forms of 3 and 4 on the company's own paper. A new setting must be added here,
// or printing falls back to 3.
bool invoiceLayoutExists(int setting) { return setting == 3 || setting == 4 || setting == 13 || setting == 14; }

// Amounts copied from the window's boxes.
QString boxMoney(const QVariant& v) {
    QString t = v.toString().trimmed();
    bool negative = false;
    // Parentheses mean a negative amount: "(250.00)" becomes "250.00" with the flag set, is
    // negated to -250 and printed in parentheses again.
    if (t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')'))) {
        negative = true;
        t = t.mid(1, t.size() - 2);
    }
    bool ok = false;
    db::Decimal d = db::Decimal::fromString(t, &ok);
    if (negative) d = -d;
    // Text that does not parse prints as zero, whatever sign was read.
    return db::formatNumber(ok ? d : db::Decimal(), QStringLiteral("#,##0.00; (#,##0.00)"));
}

// A line of the amounts box: its caption (TLblN) and beside it a sum of the lines (plain) or the amount
// its box shows (bold).
Entry amountLine(const char* name, const QString& caption, Cell captionCell, Value value, int valueWidth) {
    // The kind of value decides the weight, so callers need not say which lines are bold.
    const bool box = value.kind == Value::Kind::Shown;
    // The amount shares its caption's y but has a fixed x. Captions must end before 8928, as 6624
    // + 2295 = 8919 and 6048 + 2868 = 8916 do.
    return {caption,
            captionCell,
            value,
            {8928, captionCell.y, valueWidth},
            {},
            {.italic = true, .alignment = Qt::AlignRight},
            {.bold = box, .alignment = Qt::AlignRight},
            QString::fromLatin1(name)};
}

}  // namespace

print::DocumentPrint invoicePrint(int setting, bool service, const session::LoginState& s) {
    // Anything but 4 and 14 takes the form with tax columns; the setting is not checked here.
    // Service is independent of this choice: setting 4 with a service invoice is titled "Service
    // Invoice" but keeps the commercial columns, less quantity, unit and rate.
    const bool commercial = setting == 4 || setting == 14;
    const QString sym = s.CurrencySymbol;
    DocumentPrint p;
    p.title = service      ? QStringLiteral("Service Invoice")
              : commercial ? QStringLiteral("Commercial Invoice")
                           : QStringLiteral("Sales Tax Invoice");
    p.page.leftMargin = 700;
    p.width = 10650;
    // The page header: the company lines (or the letterhead's space), the title line, the two boxes, the headings.
    p.headerHeight = commercial ? 5150 : 5300;
    p.letterhead = Letterhead{.lines = LetterheadLines::ContactAndTax,
                              .ownPaper = setting == 13 || setting == 14,
                              .ownPaperTop = s.InvoiceTMTax};
    // Tests service first, in the same order as the document title above, so the two agree.
    const QString title = service      ? QStringLiteral("SERVICE INVOICE")
                          : commercial ? QStringLiteral("COMMERCIAL INVOICE")
                                       : QStringLiteral("SALES TAX INVOICE");
    // The address is 720 high and fills 3024 to 3744, where the telephone row starts; the rows
    // below it depend on that height.
    p.header = {
        {.entries = {{QStringLiteral("Invoice No."), {0, 2016, 1290, 300}, shown(Shown::DocNo), {1296, 2016, 1425, 300}},
                     {QStringLiteral("Invoice Date"), {2880, 2016, 1440, 300}, shown(Shown::Date), {4320, 2016, 1290, 300}},
                     {.value = fixed(title),
                      .valueCell = {6480, 1944, 4170, 435},
                      .name = QStringLiteral("VLabel"),
                      .valueStyle = {.points = 18, .bold = true, .italic = true, .alignment = Qt::AlignCenter, .border = kGray}}}},
        {.box = Cell{0, 2592, 6180, 1725},
         .entries = {{QStringLiteral("To: M/s"), {144, 2736, 1005}, shown(Shown::PartyName), {1152, 2736, 4905}},
                     {QStringLiteral("Address"), {144, 3024, 1005}, shown(Shown::PartyAddress), {1152, 3024, 4905, 720}},
                     {QStringLiteral("Telephone"), {144, 3744, 1005}, shown(Shown::PartyTel), {1152, 3744, 4905}},
                     {QStringLiteral("ST Reg No"), {144, 4032, 1005}, shown(Shown::PartyGST), {1152, 4032, 2460}},
                     {QStringLiteral("N.T.N."), {3600, 4032, 720}, shown(Shown::PartyNTN), {4320, 4032, 1725}}}},
        {.box = Cell{6480, 2592, 4170, 1725},
         .entries = {{QStringLiteral("Terms of Payment"), {6624, 2736, 2025}, shown(Shown::Terms), {8640, 2736, 2010}},
                     {QStringLiteral("Purchase Order No."), {6624, 3024, 2025}, shown(Shown::D1), {8640, 3024, 2010}},
                     {QStringLiteral("Purchase Order Date"), {6624, 3312, 2025}, shown(Shown::D1Date), {8640, 3312, 2010}},
                     {QStringLiteral("Delivery Challan No."), {6624, 3600, 2025}, shown(Shown::D2), {8640, 3600, 2010}},
                     {QStringLiteral("Delivery Challan Date"), {6624, 3888, 2025}, shown(Shown::D2Date), {8640, 3888, 2010}}}},
    };
    p.cancelledAt = commercial ? 3600 : 4176;
    p.headings = {.bar = 4608, .y = 4752, .height = 240, .headings = {{QStringLiteral("S. No."), 0, 570, Qt::AlignHCenter}}};
    // The tax form has a second row of headings at 4950, so its rule lies 144 lower than the
    // commercial one and its header is 150 taller.
    p.headings.rule = commercial ? 5040 : 5184;
    p.lineHeight = 310;
    // A reference to the list that already holds "S. No."; both branches append to it.
    QVector<Heading>& h = p.headings.headings;
    if (!commercial) {
        h << Heading{QStringLiteral("Description"), 576, 2154};
        if (!service)
            h << Heading{QStringLiteral("Quantity"), 4176, 1152, Qt::AlignHCenter} << Heading{QStringLiteral("Rate"), 5328, 1152, Qt::AlignRight};
        // "G.S.T." stands over the "Rate" and "Amount" that follow it. Their last number, 4950,
        // puts them in the lower row instead of at 4752.
        h << Heading{QStringLiteral("Value Excl. Tax"), 6768, 1008, Qt::AlignRight}
          << Heading{QStringLiteral("G.S.T."), 7920, 1434, Qt::AlignHCenter}
          << Heading{QStringLiteral("Rate"), 7776, 729, Qt::AlignHCenter, 4950}
          << Heading{QStringLiteral("Amount"), 8496, 855, Qt::AlignRight, 4950}
          << Heading{QStringLiteral("Value Incl. Tax"), 9648, 1005, Qt::AlignRight};
        p.fields = {{QStringLiteral("Serial"), {0, 50, 576, 250}, asStored, Qt::AlignHCenter, true},
                    {.column = QStringLiteral("ItemName"), .cell = {576, 50, 3312, 250}, .grows = true}};
        // Without these three fields the others keep their places, so a service invoice has a gap
        // between the name's end at 3888 and the value at 6480.
        if (!service)
            p.fields << Field{QStringLiteral("StockOut"), {3888, 50, 1008, 250}, quantity, Qt::AlignRight}
                     << Field{QStringLiteral("Unit"), {4896, 50, 432, 250}, {}, Qt::AlignHCenter}
                     << Field{QStringLiteral("Rate"), {5328, 50, 1152, 250}, heldRate, Qt::AlignRight};
        // The percent sign is a fixed text in a cell of its own, directly after the rate: 7776 +
        // 432 = 8208. The serials start at 310, just below the other cells, which end at 50 + 250
        // = 300; their cell has no height of its own and grows with its text.
        p.fields << Field{QStringLiteral("ItemValue"), {6480, 50, 1296, 250}, money, Qt::AlignRight}
                 << Field{QStringLiteral("Tax1Rate"), {7776, 50, 432, 250}, asStored, Qt::AlignRight}
                 << Field{.cell = {8208, 50, 300, 250}, .alignment = Qt::AlignHCenter, .text = QStringLiteral("%")}
                 << Field{QStringLiteral("Tax1Amt"), {8496, 50, 855, 250}, money, Qt::AlignRight}
                 << Field{QStringLiteral("TotalInclTax"), {9360, 50, 1299, 250}, money, Qt::AlignRight}
                 << Field{.column = QStringLiteral("ProductSerials"), .cell = {864, 310, 3024, 0}, .grows = true};
    } else {
        h << Heading{QStringLiteral("Description"), 720, 2010};
        if (!service)
            h << Heading{QStringLiteral("Quantity"), 6480, 1155, Qt::AlignHCenter} << Heading{QStringLiteral("Rate"), 7632, 1590, Qt::AlignRight};
        // Here "Amount" is the item value, before tax. This form shows no tax on its lines, so the
        // amounts box has to carry it.
        h << Heading{QStringLiteral("Amount"), 9216, 1455, Qt::AlignRight};
        p.fields = {{QStringLiteral("Serial"), {0, 50, 570, 250}, asStored, Qt::AlignHCenter, true},
                    {.column = QStringLiteral("ItemName"), .cell = {720, 50, 5175, 250}, .grows = true}};
        if (!service)
            p.fields << Field{QStringLiteral("StockOut"), {5904, 50, 1305, 250}, quantity, Qt::AlignRight}
                     << Field{QStringLiteral("Unit"), {7200, 50, 435, 250}, {}, Qt::AlignHCenter}
                     << Field{QStringLiteral("Rate"), {7632, 50, 1590, 250}, heldRate, Qt::AlignRight};
        p.fields << Field{QStringLiteral("ItemValue"), {9216, 50, 1440, 250}, money, Qt::AlignRight}
                 << Field{.column = QStringLiteral("ProductSerials"), .cell = {1008, 310, 4752, 0}, .grows = true};
    }

    // The report footer: the totals, the words, the amounts box, the signature and the preparer.
    p.footerHeight = commercial ? 3453 : 3315;
    // The two rules enclose the totals row, which is placed at 288 in both forms.
    p.footerRules = {{.y = 288}, {.y = 576, .bar = true}};
    // Must be assigned before the branches below, which reach into it for the caption's cell and
    // the sums.
    p.totals = Totals{.caption = QStringLiteral("Totals  "), .captionStyle = {.bold = true, .alignment = Qt::AlignRight}};
    Block words{.entries = {{QStringLiteral("Amount in Words :"), {0, 864, 1875}, {}, {}, {}}}};
    // The words go under their caption, not beside it, and must stay left of the amounts box: 5040
    // wide against a box at 5904, or 5760 against one at 6480.
    words.entries << Entry{.value = shown(Shown::Words),
                           .valueCell = {0, 1152, commercial ? 5040 : 5760, 1155},
                           .valueStyle = {.bold = true, .wraps = true}};
    // These belong to the document and not to its lines, so they cannot be summed; they are read
    // as shown and brought to the print's number format.
    const Value carriage = shown(Shown::Carriage, boxMoney), netTotal = shown(Shown::NetTotal, boxMoney);
    Block amounts;
    if (!commercial) {
        p.totals->captionCell = {4608, 288, 1440};
        p.totals->sums = {{QStringLiteral("ItemValue"), 6192, 1575},
                          {QStringLiteral("Tax1Amt"), 8064, 1275},
                          {QStringLiteral("TotalInclTax"), 9360, 1275}};
        // Two lines are enough, because the totals row already gives the value, the tax and the
        // value including tax.
        amounts.box = Cell{6480, 864, 4185, 864};
        amounts.entries = {amountLine("TLbl3", QStringLiteral("Carriage & Freight  ") + sym, {6624, 1008, 2295}, carriage, 1590),
                           amountLine("TLbl4", QStringLiteral("Net Total  ") + sym, {6624, 1296, 2295}, netTotal, 1590)};
    } else {
        p.totals->captionCell = {3456, 288, 1440};
        // Only the value is summed under the lines; the box below adds the tax and the inclusive
        // total as further sums of the line columns.
        p.totals->sums = {{QStringLiteral("ItemValue"), 9072, 1575}};
        amounts.box = Cell{5904, 864, 4773, 1728};
        amounts.entries = {
            amountLine("TLbl1", QStringLiteral("Total Excluding Sales Tax  ") + sym, {6048, 1008, 2868}, sumOf(QStringLiteral("ItemValue")), 1575),
            amountLine("TLbl2", QStringLiteral("Sales Tax  ") + sym, {6048, 1296, 2868}, sumOf(QStringLiteral("Tax1Amt")), 1575),
            amountLine("TLbl6", QStringLiteral("Total Including Sales Tax  ") + sym, {6048, 1584, 2868},
                       sumOf(QStringLiteral("TotalInclTax")), 1575),
            amountLine("TLbl3", QStringLiteral("Carriage & Freight  ") + sym, {6048, 1872, 2868}, carriage, 1590),
            amountLine("TLbl4", QStringLiteral("Net Total  ") + sym, {6048, 2160, 2868}, netTotal, 1590)};
    }
    p.footer = {words, amounts};
    // The commercial amounts box ends at 864 + 1728 = 2592, so its signature moves down to 2736.
    // The signature's rule is 288 below this and the preparer 432 below, which gives 3168 or 3024;
    // move all three together.
    const int sign = commercial ? 2736 : 2592;
    p.signatures = {{QStringLiteral("Authorized Signatures"), {0, sign, 2160}, {.y = sign + 288, .x = 2160, .length = 2880, .colour = Qt::black}}};
    p.preparedBy = PreparedBy{.cell = {0, commercial ? 3168 : 3024, 5040}, .style = {}};
    return p;
}

void printSaleInvoice(TradeDocument& w, session::LoginState& s) {
    // A setting without a layout of its own prints the sales tax invoice, never nothing.
    const int setting = invoiceLayoutExists(s.InvoiceTypeTax) ? s.InvoiceTypeTax : 3;
    // A window without the type list, or with nothing chosen, prints as a goods invoice. The test
    // is by position, so the service entry must remain second in that list.
    const bool service = w.InvTypeList && w.InvTypeList->currentIndex() == 1;  // "Service Invoice" chosen
    print::printDocument(w, s, 31, invoicePrint(setting, service, s));
}

}  // namespace documents
