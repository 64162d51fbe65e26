/*
 * Holds the table of document kinds and translates between the stored layout code and what the
 * window shows. A kind with options packs two facts into one number, the option and the
 * letterhead, and optionForStoredCode() and letterheadForStoredCode() take it apart while
 * codeToStore() puts it together. A kind without options uses 1 for plain and 2 for letterhead.
 * The margin is parsed and range-checked here too, and savePrintSetting() hands code and margin to
 * the company row writer together.
 */
#include "admin/PrintSettingsRules.h"

#include <QLocale>
#include <cmath>

#include "admin/SettingsRules.h"

namespace admin {

namespace {

// In each option the letterhead code is the plain code plus 10, and the option with the odd code
// stands first. optionForStoredCode() relies on both, so an added or reordered option means
// changing that function as well.
QVector<PrintKind> buildKinds() {
    using S = session::LoginState;
    return {
        {PrintDocument::SaleInvoice,
         "InvoiceSettings",
         "Sale Invoice Settings",
         "INVOICE SETTINGS",
         "SIF",
         "SITM",
         &S::InvoiceType,
         &S::InvoiceTM,
         {{1, "Print Discount Column", 1, 11}, {2, "Do Not Print DIscount Column", 2, 12}}},
        {PrintDocument::SalesTaxInvoice,
         "InvoiceSettingsTax",
         "Sales Tax Invoice Settings",
         "Sales Tax Invoice Settings",
         "SIFtax",
         "SITMtax",
         &S::InvoiceTypeTax,
         &S::InvoiceTMTax,
         {{3, "Sales Tax Invoice", 3, 13}, {4, "Commercial Invoice (Sales Tax)", 4, 14}}},
        {PrintDocument::Quotation,
         "QuoteSettings",
         "Quotation Settings",
         "QUOTATION SETTINGS",
         "QF",
         "QTM",
         &S::QuoteType,
         &S::QuoteTM,
         {{1, "Print Sales Tax Columns", 1, 11}, {2, "Do Not Print Sales Tax Columns", 2, 12}}},
        {PrintDocument::PurchaseOrder,
         "POSettings",
         "Purchase Order Settings",
         "PURHCASE ORDER SETTINGS",
         "POF",
         "POTM",
         &S::POType,
         &S::POTM,
         {}},
        {PrintDocument::DeliveryChallan,
         "DCSettings",
         "Delivery Challan Settings",
         "DELIVERY CHALLAN SETTINGS",
         "DCF",
         "DCTM",
         &S::DCType,
         &S::DCTM,
         {}},
    };
}

// The stored code as a whole number; false for Null or text.
bool wholeCode(const QVariant& stored, int* code) {
    // Callers must use *code only after a true result; a Null leaves it untouched.
    if (!stored.isValid() || stored.isNull()) return false;
    bool ok = false;
    *code = stored.toString().trimmed().toInt(&ok);
    return ok;
}

}  // namespace

const QVector<PrintKind>& printKinds() {
    // Built once, on the first call, and never changed, so references to its entries stay valid.
    // PrintSettings keeps such a reference as a member.
    static const QVector<PrintKind> kinds = buildKinds();
    return kinds;
}

const PrintKind& printKind(PrintDocument document) {
    for (const PrintKind& k : printKinds())
        if (k.document == document) return k;
    // A document without an entry falls back to the first one, the sale invoice, so a reference
    // can always be returned.
    return printKinds().front();
}

int optionForStoredCode(const PrintKind& kind, const QVariant& stored) {
    int code = 0;
    if (kind.options.isEmpty() || !wholeCode(stored, &code)) return 0;
    // Strips the letterhead part: 12 becomes 2, and 13 becomes 3. The range test below looks at
    // the unstripped code, so 10 and 15 choose nothing.
    const int base = code > 10 ? code - 10 : code;
    if ((code < 1 || code > 4) && (code < 11 || code > 14)) return 0;
    // 1, 3 (and their letterhead forms) choose the first option; 2, 4 the second. The
    // plain invoice and quotation layouts know only 1 and 2.
    const bool tax = kind.document == PrintDocument::SalesTaxInvoice;
    if (!tax && base > 2) return 0;
    // For a sales tax invoice 13 gives base 3, which is odd, so the first option and its number 3.
    // A plain 1 there also gives number 3, because the result is the option's index and not the
    // code.
    return kind.options.at(base % 2 == 1 ? 0 : 1).index;
}

bool letterheadForStoredCode(const PrintKind& kind, const QVariant& stored) {
    int code = 0;
    if (!wholeCode(stored, &code)) return false;
    // With options, 11 to 14 are the letterhead forms; without them 2 is, so the same stored 2
    // means different things for a quotation and a purchase order.
    return kind.options.isEmpty() ? code == 2 : code > 10;
}

MarginCheck checkMargin(const QString& text, int* margin) {
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    // A parse can succeed and still give infinity or not-a-number, which must not reach the
    // rounding below.
    if (!ok || !std::isfinite(value)) return MarginCheck::NotNumeric;
    // The range is tested before rounding: 299.6 is refused although it would round to 300, while
    // 300.5 passes and is stored as 301.
    if (value < kLowestTopMargin || value > kHighestTopMargin) return MarginCheck::OutOfRange;
    if (margin) *margin = static_cast<int>(std::lround(value));
    return MarginCheck::Ok;
}

QString marginMessage(MarginCheck check) {
    switch (check) {
        case MarginCheck::NotNumeric:
            return QStringLiteral("Please enter a numeric value between 300 and 4000");
        case MarginCheck::OutOfRange:
            return QStringLiteral("Please enter a value between 300 and 4000");
        case MarginCheck::Ok:
            break;
    }
    return {};
}

QVariant codeToStore(const PrintKind& kind, int option, bool letterhead, const QVariant& stored) {
    // The option is ignored here: a purchase order on letterhead stores 2, otherwise 1. For a
    // quotation, option 2 on letterhead gives 12.
    if (kind.options.isEmpty()) return letterhead ? 2 : 1;
    for (const PrintOption& o : kind.options)
        if (o.index == option) return letterhead ? o.letterheadCode : o.code;
    return stored;
}

db::RowRead savePrintSetting(const QSqlDatabase& db, const PrintKind& kind, int companyId, const db::RowRead& read,
                             const QVariant& code, int margin) {
    return writeCompanyColumns(db, companyId, read, {kind.codeColumn, kind.marginColumn}, {code, margin});
}

}  // namespace admin
