/*
 * Lays out a quotation in one of two forms, with tax columns or as a plain priced list, and prints
 * it as type 91. The setting picks both the form and whether the company's own paper is used. The
 * horizontal places of the two header boxes are derived from a few base numbers, so the same
 * blocks serve both forms; headings, fields and sums are filled in separately.
 */
#include "documents/sales/QuotationPrint.h"

#include "documents/prints/DocumentPrint.h"
#include "session/LoginState.h"

namespace documents {

using namespace print;

namespace {

bool quotationLayoutExists(int setting) { return setting == 1 || setting == 2 || setting == 11 || setting == 12; }

}  // namespace

// A setting other than 1 or 11 gets the plain form without any check, so the caller has to screen
// it first. The parts common to both forms are set before the branch, because each branch
// completes the headings and totals already begun.
print::DocumentPrint quotationPrint(int setting, const session::LoginState& s) {
    const bool taxColumns = setting == 1 || setting == 11;
    DocumentPrint p;
    p.title = QStringLiteral("Quotation");
    p.page.leftMargin = taxColumns ? 700 : 1000;
    p.width = taxColumns ? 10656 : 10080;
    p.headerHeight = taxColumns ? 5340 : 5175;
    p.letterhead = Letterhead{.ownPaper = setting == 11 || setting == 12, .ownPaperTop = s.QuoteTM};
    const int box = taxColumns ? 6192 : 5610;  // the customer box's width
    // Leaves 144 free at the box's right edge: with tax columns 6192 - 1296 = 4896, and a value
    // starting at 1152 ends at 6048.
    const int pw = box - 1296;
    const int right = taxColumns ? 6480 : 5904;  // the reference box
    // Captions and values are offset from the reference box, so moving the box moves them: from
    // 6480 they start at 6624 and 8352, from 5904 at 6048 and 7776.
    const int rc = right + 144, rv = right + 1872;
    // A quotation uses the customer's order columns for its own ends: D1 holds the subject and
    // D1Date the date it is valid till. The subject starts at 4032 and may grow, with the heading
    // bar following at 4608.
    p.header = {
        {.box = Cell{0, 1872, box, 1875},
         .entries = {{QStringLiteral("To: M/s"), {144, 2016, 1008, 300}, shown(Shown::PartyName), {1152, 2016, pw}},
                     {QStringLiteral("Attention"), {144, 2304, 1008}, shown(Shown::PartyContact), {1152, 2304, pw}},
                     {QStringLiteral("Address"), {144, 2592, 1008, 300}, shown(Shown::PartyAddress), {1152, 2592, pw, 720}},
                     {QStringLiteral("Telephone"), {144, 3312, 1008}, shown(Shown::PartyTel), {1152, 3312, pw}}}},
        {.box = Cell{right, 1872, 4170, 1860},
         .entries = {{QStringLiteral("Reference. No."), {rc, 2016, 1725}, shown(Shown::DocNo), {rv, 2016, 2160}},
                     {QStringLiteral("Date"), {rc, 2448, 1725}, shown(Shown::Date), {rv, 2448, 2160}},
                     {QStringLiteral("Terms of Payment"), {rc, 2880, 1725}, shown(Shown::Terms), {rv, 2880, 2160}},
                     {QStringLiteral("Valid Till"), {rc, 3312, 1725}, shown(Shown::D1Date), {rv, 3312, 2160}}}},
        {.entries = {{.value = shown(Shown::D1),  // the subject
                      .valueCell = {0, 4032, p.width},
                      .name = QStringLiteral("SubjLbl"),
                      .valueStyle = {.points = 12,
                                     .bold = true,
                                     .italic = true,
                                     .underline = true,
                                     .alignment = Qt::AlignHCenter | Qt::AlignTop,
                                     .grows = true}}}},
    };
    p.cancelledAt = 4176;
    p.headings = {.bar = 4608, .y = 4752, .height = 240};
    p.footerHeight = 3165;
    p.footerRules = {{.y = 288}, {.y = 576, .bar = true}};
    // Has to exist before the branches set its caption cell and sums through the pointer syntax.
    p.totals = Totals{.caption = QStringLiteral("Total  ")};
    if (taxColumns) {
        p.headings.headings = {{QStringLiteral("S. No."), 0, 576, Qt::AlignHCenter},
                               {QStringLiteral("Description"), 576, 2010},
                               {QStringLiteral("Quantity"), 4320, 1155, Qt::AlignHCenter},
                               {QStringLiteral("Rate"), 5472, 1005, Qt::AlignRight},
                               {QStringLiteral("Value Excl. Tax"), 6768, 1020, Qt::AlignRight},
                               {QStringLiteral("G.S.T."), 7920, 1425, Qt::AlignHCenter},
                               {QStringLiteral("Rate"), 7776, 735, Qt::AlignHCenter, 4950},
                               {QStringLiteral("Amount"), 8496, 855, Qt::AlignRight, 4950},
                               {QStringLiteral("Value Incl. Tax"), 9648, 1005, Qt::AlignRight}};
        p.headings.rule = 5184;
        // Only this form sets a line height; the plain one keeps the default of DocumentPrint.
        p.lineHeight = 310;
        p.fields = {{QStringLiteral("Serial"), {0, 50, 576, 240}, asStored, Qt::AlignHCenter, true},
                    {.column = QStringLiteral("ItemName"), .cell = {576, 50, 3462, 240}, .grows = true},
                    // As wide as the invoice's quantities, for one of four decimals in thousands.
                    {QStringLiteral("StockOut"), {4038, 50, 1008, 240}, quantity, Qt::AlignRight},
                    {QStringLiteral("Unit"), {5040, 50, 435, 240}, {}, Qt::AlignHCenter},
                    {QStringLiteral("Rate"), {5472, 50, 1005, 240}, heldRate, Qt::AlignRight},
                    {QStringLiteral("ItemValue"), {6480, 50, 1299, 240}, money, Qt::AlignRight},
                    {QStringLiteral("Tax1Rate"), {7776, 50, 435, 240}, asStored, Qt::AlignRight},
                    {.cell = {8208, 50, 300, 240}, .alignment = Qt::AlignHCenter, .text = QStringLiteral("%")},
                    {QStringLiteral("Tax1Amt"), {8496, 50, 855, 240}, money, Qt::AlignRight},
                    {QStringLiteral("TotalInclTax"), {9360, 50, 1299, 240}, money, Qt::AlignRight}};
        // The sums lie under their columns and end close to them: the value's at 6192 + 1575 =
        // 7767, its field at 6480 + 1299 = 7779.
        p.totals->captionCell = {4608, 288, 1440};
        p.totals->sums = {{QStringLiteral("ItemValue"), 6192, 1575},
                          {QStringLiteral("Tax1Amt"), 8064, 1275},
                          {QStringLiteral("TotalInclTax"), 9360, 1275}};
    } else {
        p.headings.headings = orderHeadings(2886);
        p.headings.rule = 5040;
        // This form prints the gross amount of each line, not the item value, and the total below
        // sums the same column so that the two agree.
        p.fields = {{QStringLiteral("Serial"), {0, 0, 720}, asStored, Qt::AlignHCenter, true},
                    {.column = QStringLiteral("ItemName"), .cell = {864, 0, 4455}, .grows = true},
                    {QStringLiteral("StockOut"), {5328, 0, 1152}, quantity, Qt::AlignRight},
                    {QStringLiteral("Unit"), {6480, 0, 576}, {}, Qt::AlignHCenter},
                    {QStringLiteral("Rate"), {7056, 0, 1440}, heldRate, Qt::AlignRight},
                    {QStringLiteral("GrossAmt"), {8496, 0, 1590}, money, Qt::AlignRight}};
        p.totals->captionCell = {6768, 288, 1440};
        p.totals->sums = {{QStringLiteral("GrossAmt"), 8352, 1725}};
    }
    // The room right of the footer captions: 10656 - 1872 = 8784 with tax columns, 10080 - 1872 =
    // 8208 without.
    const int text = p.width - 1872;
    // The words are held to 570, since 864 + 570 = 1434 ends just above the terms at 1440. The
    // terms have no height given and use the style for running text.
    p.footer = {{.entries = {{QStringLiteral("Amount in Words :"), {0, 864, 1860}, shown(Shown::Words), {1872, 864, text, 570}, {},
                              kBoldCaption, {.wraps = true}},
                             {QStringLiteral("Terms & Condtions :"), {0, 1440, 1875}, shown(Shown::Conditions), {1872, 1440, text},
                              {}, kBoldCaption, kRunningText}}}};
    p.signatures = {{QStringLiteral("Authorized Signatures"), {0, 2448, 2160}, {.y = 2736, .x = 2160, .length = 2880}}};
    p.preparedBy = PreparedBy{.cell = {0, 2880, 5040}};
    return p;
}

void printQuotation(TradeDocument& w, session::LoginState& s) {
    // Any other setting prints nothing.
    const int setting = s.QuoteType;
    // The layout is built only for a known setting; otherwise the print routine receives an empty
    // optional. This differs from the sales tax invoice, which falls back to a default form.
    print::printDocument(w, s, 91, quotationLayoutExists(setting) ? std::optional(quotationPrint(setting, s)) : std::nullopt);
}

}  // namespace documents
