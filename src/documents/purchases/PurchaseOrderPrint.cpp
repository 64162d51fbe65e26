/*
 * Describes the purchase order's page as data, in fixed cells and named sources, and hands it to
 * the shared document print. No query is made here: the login state only decides the letterhead,
 * and the order's values are named by shown() entries and line columns.
 */
#include "documents/purchases/PurchaseOrderPrint.h"

#include "documents/prints/DocumentPrint.h"
#include "session/LoginState.h"

namespace purchases {

using namespace documents::print;

documents::print::DocumentPrint purchaseOrderPrint(const session::LoginState& s) {
    DocumentPrint p;
    p.title = QStringLiteral("Purchase Order");
    p.headerHeight = 4900;
    // Only the company-header form fills the company lines; the letterhead's own printing shows in their place.
    p.letterhead = settingLetterhead(s.POType, s.POTM, LetterheadLines::ContactAndGST, LetterheadLines::LogoAndRule);
    // Cells are given as x, y, width and, where needed, height. The boxes on the left end at 5610
    // and those on the right run from 5904 to 10074, so a wider left box would close the gap
    // between them.
    p.header = {
        {.box = Cell{5904, 1800, 4170, 435},
         .entries = {{.value = fixed(QStringLiteral("PURCHASE ORDER")),
                      .valueCell = {5904, 1800, 4170, 435},
                      .valueStyle = {.points = 18, .bold = true, .italic = true, .alignment = Qt::AlignCenter, .grows = true}}}},
        {.entries = {{QStringLiteral("P. O. No."), {0, 1872, 1152, 300}, shown(Shown::DocNo), {1152, 1872, 1425, 300}},
                     {QStringLiteral("P. O. Date"), {2880, 1872, 1008, 300}, shown(Shown::Date), {3888, 1872, 1722, 300}}}},
        {.box = Cell{0, 2448, 5610, 1584},
         .entries = {{QStringLiteral("To: M/s"), {144, 2592, 1005}, shown(Shown::PartyName), {1152, 2592, 4320}},
                     {QStringLiteral("Address"), {144, 2880, 1005}, shown(Shown::PartyAddress), {1152, 2880, 4320, 720}},
                     {QStringLiteral("Telephone"), {144, 3600, 1005}, shown(Shown::PartyTel), {1152, 3600, 4320}}}},
        {.box = Cell{5904, 2448, 4170, 1581},
         .entries = {{QStringLiteral("Terms of Payment"), {6048, 2736, 1725}, shown(Shown::Terms), {7776, 2736, 2160}},
                     {QStringLiteral("To Be Delivered on"), {6048, 3312, 1725}, shown(Shown::D1Date), {7776, 3312, 2160}}}},
    };
    p.cancelledAt = 3888;
    // The boxes above end at 4032, and the bar, the headings and the rule follow in that order
    // within the header height of 4900. Moving one of them means checking the others.
    p.headings = {.bar = 4320, .y = 4464, .headings = orderHeadings(2880), .rule = 4752};
    // Each column starts at or after the end of the one before: StockIn runs from 5328 to 6480,
    // where Unit begins, and Unit to 7056, where Rate begins. orderHeadings() does not take these
    // cells, so a moved column needs its heading checked as well.
    p.fields = {{QStringLiteral("Serial"), {0, 0, 720}, asStored, Qt::AlignHCenter, true},
                {.column = QStringLiteral("ItemName"), .cell = {864, 0, 4320}, .grows = true},
                {QStringLiteral("StockIn"), {5328, 0, 1152}, quantity, Qt::AlignRight},
                {QStringLiteral("Unit"), {6480, 0, 576}, {}, Qt::AlignHCenter},
                {QStringLiteral("Rate"), {7056, 0, 1437}, heldRate, Qt::AlignRight},
                {QStringLiteral("GrossAmt"), {8496, 0, 1584}, money, Qt::AlignRight}};
    p.footerHeight = 3170;
    p.footerRules = {{.y = 288}, {.y = 576, .bar = true}};
    // The sum gets 1719 of width against 1584 for the amounts it adds, and starts further left,
    // which leaves room for a longer figure while the right edges stay within 9 units of each
    // other.
    p.totals = Totals{.caption = QStringLiteral("Total  "), .captionCell = {6768, 288, 1440}, .sums = {{QStringLiteral("GrossAmt"), 8352, 1719}}};
    // The words have a height of 576 from 864, which ends exactly where the conditions begin at
    // 1440.
    p.footer = {{.entries = {{QStringLiteral("Amount in Words :"), {0, 864, 1872}, shown(Shown::Words), {1872, 864, 8208, 576}, {},
                              kBoldCaption, {.wraps = true}},
                             {QStringLiteral("Terms & Condtions :"), {0, 1440, 1875}, shown(Shown::Conditions), {1872, 1440, 8205, 288},
                              {}, kBoldCaption, kRunningText}}}};
    p.signatures = {{QStringLiteral("Authorized Signatures"), {0, 2448, 2160}, {.y = 2736, .x = 2160, .length = 2880}}};
    p.preparedBy = PreparedBy{.cell = {0, 2880, 5040}};
    return p;
}

void printPurchaseOrder(documents::TradeDocument& w, session::LoginState& s) {
    documents::print::printDocument(w, s, 92, purchaseOrderPrint(s));
}

}  // namespace purchases
