/*
 * Builds the find lists of cash and bank payments from one shared function, so that the two cannot
 * drift apart. A single flag picks the document type, the captions and the extra cheque entries.
 * Columns and fields are appended in stages, and the order of the stages is the order in which
 * they stand in the lists. Several amounts sit in header columns whose names say something else,
 * so the caption tells what a column means here.
 */
#include "documents/accounts/FindPayments.h"


namespace documents {

namespace {

// Both lists come out of the same steps: cash ends with 12 columns and 8 search fields, bank with
// 14 columns and 9 fields, the difference being the cheque entries.
FindListParams findPayments(bool bank) {
    FindListParams s;
    s.windowName = bank ? QStringLiteral("FindBankPayments") : QStringLiteral("FindCashPayments");
    s.scope = {bank ? 28 : 29, false};
    s.caption = bank ? QStringLiteral("Find Bank Payments") : QStringLiteral("Find Cash Payments");
    s.heading = bank ? QStringLiteral("BANK PAYMENTS") : QStringLiteral("CASH PAYMENTS");
    // One set serves both lists, so the cheque columns D1 and D1Date are named for cash too,
    // although only the bank list shows them.
    s.headerColumns = {QStringLiteral("Text1"),    QStringLiteral("Text2"),         QStringLiteral("D1"),
                       QStringLiteral("D1Date"),   QStringLiteral("Desc"),          QStringLiteral("TranType"),
                       QStringLiteral("Received"), QStringLiteral("Carriage"),      QStringLiteral("Tax1"),
                       QStringLiteral("Tax2"),     QStringLiteral("Discount"),      QStringLiteral("AdditionalTax"),
                       QStringLiteral("TrAmount"), QStringLiteral("FYID"),          QStringLiteral("Posted"),
                       QStringLiteral("Cancel")};
    // The bank list's captions stand a blank closer to the left.
    auto cap = [bank](const QString& cash, const QString& bankCaption) { return bank ? bankCaption : cash; };
    // These four stand first in both lists. Text1 holds the vendor and Text2 the paying account,
    // which is captioned by kind.
    s.columns = {{QStringLiteral("Serial No."), QStringLiteral("DocNo"), {}, true},
                 {QStringLiteral("      Date"), QStringLiteral("TranDate"), findDateText, true},
                 freeText({QStringLiteral("Vendor"), QStringLiteral("Text1"), {}, false}),
                 freeText({bank ? QStringLiteral("Bank Account") : QStringLiteral("Cash Account"),
                           QStringLiteral("Text2"), {}, false})};
    // Has to run between the two other appends: it puts the cheque columns after the account and
    // before the taxes. Moved below, they would land after Status.
    if (bank)
        s.columns << FindColumn{QStringLiteral("  Cheque No."), QStringLiteral("D1"), {}, false}
                  << FindColumn{QStringLiteral(" Cheque Dt."), QStringLiteral("D1Date"), {}, false};
    // The header columns are reused: withholding tax is in Carriage, flood tax in Tax2, sales tax
    // in Tax1 and the paid amount in Received. The cap helper only picks the caption's leading
    // blanks: the withholding caption has two for cash and one for bank, and Amount Paid has three
    // for cash and none for bank.
    s.columns << FindColumn{cap(QStringLiteral("  W.H. Tax"), QStringLiteral(" W.H. Tax")), QStringLiteral("Carriage"),
                            findAmountText, false}
              << FindColumn{cap(QStringLiteral(" Flood Tax"), QStringLiteral("Flood Tax")), QStringLiteral("Tax2"),
                            findAmountText, false}
              << FindColumn{cap(QStringLiteral("  Sales Tax"), QStringLiteral("Sales Tax")), QStringLiteral("Tax1"),
                            findAmountText, false}
              << FindColumn{cap(QStringLiteral("   Adv. Adj."), QStringLiteral("  Adv. Adj.")),
                            QStringLiteral("AdditionalTax"), findAmountText, false}
              << FindColumn{cap(QStringLiteral("  Discount"), QStringLiteral(" Discount")), QStringLiteral("Discount"),
                            findAmountText, false}
              << FindColumn{cap(QStringLiteral("   Amount Paid"), QStringLiteral("Amount Paid")),
                            QStringLiteral("Received"), findAmountText, false}
              << FindColumn{QStringLiteral("   Posted"), QStringLiteral("Posted"), findFlagText(QStringLiteral("Posted")), false}
              << FindColumn{QStringLiteral("   Status"), QStringLiteral("Cancel"), findFlagText(QStringLiteral("Cancelled")),
                            false};

    // The data columns here must match those shown above, or a search would look at another value
    // than the one the user sees under that caption.
    s.fields = {{QStringLiteral("Serial No."), FindKind::Serial, QStringLiteral("DocNo"),
                 QStringLiteral("Give serial no. to find.")},
                {QStringLiteral("Date"), FindKind::Date, QStringLiteral("TranDate"), QString()},
                {QStringLiteral("Vendor Name"), FindKind::TextContained, QStringLiteral("Text1"),
                 QStringLiteral("Give vendor name to find.")},
                {bank ? QStringLiteral("Bank") : QStringLiteral("Cash Account"), FindKind::TextContained,
                 QStringLiteral("Text2"), QStringLiteral("Give cash or bank name to find.")}};
    // Placed between the account and the amounts, as in the columns; the cheque date is shown but
    // gets no search field.
    if (bank)
        s.fields << FindField{QStringLiteral("Cheque No."), FindKind::TextContained, QStringLiteral("D1"),
                              QStringLiteral("Give cheque no. to find.")};
    s.fields << FindField{QStringLiteral("With-holding Tax"), FindKind::Amount, QStringLiteral("Carriage"),
                          QStringLiteral("Give with-holding tax amount to find.")}
             << FindField{QStringLiteral("Sales Tax"), FindKind::Amount, QStringLiteral("Tax1"),
                          QStringLiteral("Give sales tax amount to find.")}
             << FindField{QStringLiteral("Discount"), FindKind::Amount, QStringLiteral("Discount"),
                          QStringLiteral("Give discount amount to find.")}
             << FindField{QStringLiteral("Amount Paid"), FindKind::Amount, QStringLiteral("Received"),
                          QStringLiteral("Give amount paid to find.")};
    return s;
}

}  // namespace

FindListParams FindCashPayments() { return findPayments(false); }
FindListParams FindBankPayments() { return findPayments(true); }

}  // namespace documents
