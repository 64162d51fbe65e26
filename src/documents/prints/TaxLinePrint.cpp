/*
 * Lays out the part of a tax document that runs from the column headings to the signature. The
 * three functions fill a heading band, a detail band and a footer band, and all take their
 * positions from a TaxLineColumns, so a print must pass the same one to each or headings, figures
 * and totals no longer line up. Line figures are report fields filled from the rows by column name
 * and the column totals are summed by the report, while carriage, net total and words are read
 * from the header record as saved and not worked out again.
 */
#include "documents/prints/TaxLinePrint.h"

#include "db/Decimal.h"
#include "db/Format.h"
#include "db/Recordset.h"
#include "documents/prints/PrintSupport.h"
#include "platform/ReportEngine.h"
#include "session/LoginState.h"

#include <utility>

namespace documents::print {

using platform::ReportControl;
using platform::SumScope;

namespace {

const Qt::Alignment kRight = Qt::AlignRight | Qt::AlignTop;

// A stored figure as it was kept (a tax rate of 17.5 prints so); a missing one prints nothing.
QString plain(const QVariant& v) { return v.isNull() ? QString() : db::Decimal::fromVariant(v).toString(); }

QString lineMoney(const QVariant& v) { return money(v); }

platform::UnitsFormatter sumMoney() {
    return [](qint64 units) { return db::formatNumber(db::Decimal::fromRaw(units), kMoneyFormat); };
}

// Amounts copied from the document's boxes keep a blank before a bracketed one.
QString boxMoney(const db::Decimal& d) { return db::formatNumber(d, QStringLiteral("#,##0.00; (#,##0.00)")); }

}  // namespace

void addTaxLineHeadings(platform::ReportBand& band, int top, const TaxLineColumns& c) {
    const QFont bold = arial(9, true);
    const QColor shade(0xD9, 0xD9, 0xD9);
    // Each heading is a shaded box with its text added after it over the same cell. The lambda
    // hides the shared heading function of the same name, which is why the call inside is
    // qualified with print::.
    auto heading = [&](const QString& text, TaxLineColumns::Column col, int y, int height = 520) {
        band.add(ReportControl::box(col.x, y, col.w, height).filled(shade));
        band.add(print::heading(text, col.x, y, col.w, height, Qt::AlignHCenter, bold));
    };
    heading(QStringLiteral("S. No."), c.serial, top);
    heading(QStringLiteral("Description"), c.name, top);
    // One heading spans the quantity and its unit: 1000 + 560 and the gap of 20 between them make
    // 1580, so with the default columns it runs from 3440 to 5020.
    heading(QStringLiteral("Quantity"), {c.quantity.x, c.quantity.w + c.unit.w + 20}, top);
    heading(QStringLiteral("Rate"), c.rate, top);
    heading(QStringLiteral("Value Excl. Tax"), c.value, top);
    // The tax heading is split into two rows of 260, together as high as the 520 of its
    // neighbours. The upper box runs from 7180 to 8720, 20 short of the next column. Below it the
    // rate takes 7180 to 7820 and the amount 7840 to 8720.
    heading(QStringLiteral("G.S.T."), {c.taxRate.x, c.inclTax.x - c.taxRate.x - 20}, top, 260);
    heading(QStringLiteral("Rate"), {c.taxRate.x, c.percent.x + c.percent.w - c.taxRate.x}, top + 260, 260);
    heading(QStringLiteral("Amount"), c.taxAmount, top + 260, 260);
    heading(QStringLiteral("Value Incl. Tax"), c.inclTax, top);
}

// The caller names the quantity column, since it is not the same for every document; the other
// field names are fixed, so the report's rows must carry them under these names.
void addTaxLineFields(platform::ReportBand& d, const QString& quantityField, Qt::Alignment unitAlignment,
                      const TaxLineColumns& c) {
    d.height = 260;
    d.add(ReportControl::field(QStringLiteral("Serial"), c.serial.x, 0, c.serial.w, 240)
              .aligned(Qt::AlignHCenter | Qt::AlignTop));
    // A long item name may make its row taller than the band's 260.
    d.add(ReportControl::field(QStringLiteral("ItemName"), c.name.x, 0, c.name.w, 240).growing());
    d.add(ReportControl::field(quantityField, c.quantity.x, 0, c.quantity.w, 240, quantity).aligned(kRight));
    d.add(ReportControl::field(QStringLiteral("Unit"), c.unit.x, 0, c.unit.w, 240).aligned(unitAlignment));
    d.add(ReportControl::field(QStringLiteral("Rate"), c.rate.x, 0, c.rate.w, 240, heldRate).aligned(kRight));
    d.add(ReportControl::field(QStringLiteral("ItemValue"), c.value.x, 0, c.value.w, 240, lineMoney).aligned(kRight));
    // The rate and its sign in one cell, so that they read as one ("16%").
    d.add(ReportControl::field(QStringLiteral("Tax1Rate"), c.taxRate.x, 0, c.percent.x + c.percent.w - c.taxRate.x, 240,
                               [](const QVariant& v) { return plain(v) + QLatin1Char('%'); })
              .aligned(kRight));
    d.add(ReportControl::field(QStringLiteral("Tax1Amt"), c.taxAmount.x, 0, c.taxAmount.w, 240, lineMoney)
              .aligned(kRight));
    d.add(ReportControl::field(QStringLiteral("TotalInclTax"), c.inclTax.x, 0, c.inclTax.w, 240, lineMoney)
              .aligned(kRight));
}

// Everything hangs on fixed offsets inside a footer 2400 high, the lowest control ending at 2360.
// Another row needs both the offsets below it and this height changed.
void addTaxTotals(platform::ReportBand& f, const db::Recordset& h, const session::LoginState& s,
                  const TaxTotalsNames& names, const TaxLineColumns& c) {
    const QFont bold = arial(9, true);
    const QString sym = s.CurrencySymbol;
    const int body = c.body;
    f.height = 2400;
    f.add(ReportControl::line(0, 20, body, 0));
    // The label ends at the right edge of the rate column, 6040 by default, just before the first
    // sum at 6060.
    f.add(ReportControl::label(QStringLiteral("Totals  ") + sym, c.name.x, 60, c.rate.x + c.rate.w - c.name.x, 260)
              .withFont(bold)
              .aligned(kRight));
    // Each sum takes the place and width of its own column, so it stands under the figures it adds
    // up.
    for (const auto& [column, col] : {std::pair{QStringLiteral("ItemValue"), c.value},
                                      std::pair{QStringLiteral("Tax1Amt"), c.taxAmount},
                                      std::pair{QStringLiteral("TotalInclTax"), c.inclTax}})
        f.add(ReportControl::sum(column, SumScope::Report, col.x, 60, col.w, 260, sumMoney())
                  .withFont(bold)
                  .aligned(kRight));
    f.add(ReportControl::line(0, 360, body, 0, Qt::black, 30));
    f.add(ReportControl::label(QStringLiteral("Carriage & Freight  ") + sym, 5600, 420, 2400, 260)
              .withFont(bold)
              .aligned(kRight));
    // The figures start at 8040 and end at the right edge of the body, 1706 wide by default. A
    // body of 8040 or less would leave them no width.
    f.add(ReportControl::label(boxMoney(h.decimal(QStringLiteral("Carriage"))), 8040, 420, body - 8040, 260)
              .aligned(kRight)
              .named(names.carriage));
    f.add(ReportControl::label(QStringLiteral("Net Total  ") + sym, 5600, 700, 2400, 260)
              .withFont(bold)
              .aligned(kRight));
    f.add(ReportControl::label(boxMoney(h.decimal(QStringLiteral("TrAmount"))), 8040, 700, body - 8040, 260)
              .withFont(bold)
              .aligned(kRight)
              .named(names.netTotal));
    f.add(ReportControl::label(QStringLiteral("Amount in Words :"), 0, 420, 1700, 260).withFont(bold));
    // The words may wrap within 720 twips, down to 1420, which stays above the signature rule at
    // 1800.
    f.add(ReportControl::label(s.CurrencyName + u' ' + h.text(QStringLiteral("WordsAmt")), 0, 700, 5400, 720)
              .wrapping()
              .named(names.words));
    f.add(ReportControl::line(6800, 1800, body - 6800, 0));
    f.add(ReportControl::label(QStringLiteral("Authorized Signatures"), 6800, 1840, body - 6800, 260)
              .aligned(Qt::AlignHCenter | Qt::AlignTop));
    f.add(ReportControl::label(QStringLiteral("Prepared By: ") + s.UName, 0, 2100, 5000, 260).named(names.preparedBy));
}

}  // namespace documents::print
