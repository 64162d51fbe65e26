#pragma once
#include "platform/ReportLayout.h"

#include <QString>

namespace db {
class Recordset;
}
namespace session {
struct LoginState;
}

// The line table and the totals that the printed purchase bill and the printed credit and debit notes
// share: one row per line with its quantity, rate, value, sales tax rate and amount and the value with
// tax, and under the last line their totals, the carriage, the net total in figures and words and the
// signatures.
namespace documents::print {

// Where the columns print, in twips from the left margin.
struct TaxLineColumns {
    struct Column {
        int x, w;
    };
    // The quantity and the rate are wide enough for four decimals in thousands ("1,234.5678").
    Column serial{0, 500}, name{520, 2900}, quantity{3440, 1000}, unit{4460, 560}, rate{5040, 1000},
        value{6060, 1100}, taxRate{7180, 480}, percent{7660, 160}, taxAmount{7840, 880}, inclTax{8740, 1000};
    int body = 9746;  // the width the page prints across
};

// The shaded column headings, `top` twips down `band`: one row 520 twips high, the sales tax
// heading split over its rate and amount.
void addTaxLineHeadings(platform::ReportBand& band, int top, const TaxLineColumns& columns = {});

// The detail band: Serial, ItemName (growing), the quantity column `quantityField`, Unit (aligned
// `unitAlignment`), Rate, ItemValue, Tax1Rate as stored with a "%" beside it, Tax1Amt and TotalInclTax.
void addTaxLineFields(platform::ReportBand& detail, const QString& quantityField, Qt::Alignment unitAlignment,
                      const TaxLineColumns& columns = {});

// The names the totals' controls go by, where a print names them.
struct TaxTotalsNames {
    QString carriage{}, netTotal{}, words{}, preparedBy{};
};

// The report footer: a rule, "Totals  <currency>" with the sums of ItemValue, Tax1Amt and TotalInclTax,
// a heavier rule, the header's Carriage and TrAmount (net total), its WordsAmt after the currency's
// name, the signature line and who prepared the print.
void addTaxTotals(platform::ReportBand& footer, const db::Recordset& header, const session::LoginState& login,
                  const TaxTotalsNames& names = {}, const TaxLineColumns& columns = {});

}  // namespace documents::print
