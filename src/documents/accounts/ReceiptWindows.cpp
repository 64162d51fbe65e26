/*
 * Describes the cash and bank receipt windows as data for the shared settlement code. Two private
 * builders each take one bank flag and fill either a voucher configuration or the parameters of a
 * find list, so the wording and numbers of both kinds sit side by side. The public functions fix
 * that flag, and the registration at the end passes those functions on by name. No state is kept:
 * a call builds a fresh value, and the two builders agree only through the type numbers and window
 * names that both spell out.
 */
#include "documents/accounts/ReceiptWindows.h"

#include "documents/accounts/SettlementVoucher.h"

namespace documents {

namespace {

// Starts from what settlementConfig returns for the receipt direction and then overwrites fields
// one by one. A field not assigned here keeps its value from there, so the call has to stay first.
SettlementVoucherConfig receiptConfig(bool bank) {
    SettlementVoucherConfig c = settlementConfig(SettlementDirection::Receipt, bank);
    // The type number is repeated in the scope that receiptFind builds, and the two must be
    // changed together.
    c.tranType = bank ? 38 : 39;
    c.openItems = AgingTable::AgingDr;
    c.partyClass = 120;
    c.windowName = bank ? QStringLiteral("BankReceipts") : QStringLiteral("CashReceipts");
    c.caption = bank ? QStringLiteral("Bank Receipts") : QStringLiteral("Cash Receipts");
    c.documentNoun = bank ? QStringLiteral("bank receipt") : QStringLiteral("cash receipt");
    c.heading = bank ? QStringLiteral("BANK RECEIPTS") : QStringLiteral("CASH RECEIPTS");
    c.browseRight = bank ? 104 : 108;
    c.postRight = bank ? 169 : 170;
    // Has to be the same text as windowName in receiptFind. They are separate literals, so the
    // compiler does not notice when only one is renamed.
    c.findWindow = bank ? QStringLiteral("FindBankReceipts") : QStringLiteral("FindCashReceipts");
    c.partyOption = QStringLiteral("Receipt From Customer");
    c.pettyOption = QStringLiteral("Petty Receipt");
    c.partyNature = QStringLiteral("Customer Receipt");
    c.pettyNature = QStringLiteral("Petty Receipt");
    c.partyLabel = QStringLiteral("Received From ");
    c.gridHeading = QStringLiteral("Detail of Sale Invoices Against Which Amount has been Received");
    // This caption, discountCaption and totalCaption become column headings through
    // SettlementModel::captions. Their runs of spaces are part of the text that SettlementGrid
    // measures when it sizes the header.
    c.paymentCaption = bank ? QStringLiteral(" Cheque Receipt for Amt.") : QStringLiteral("Cash Receipt for Amount");
    c.discountCaption = QStringLiteral("     Discount                Given");
    c.totalCaption = QStringLiteral("  Total Credited to Party");
    // The last column in this text is the last visible one; the model has three hidden columns
    // after it. Moving the total column would make the wording wrong.
    c.paymentRefusal = QStringLiteral(
        "You can give amount in last column 'Amount Credited to Party'. This column is calculated automatically "
        "after adjusting taxes and other deductions.");
    c.totalRefusal = QStringLiteral("Select invoice no. before entering amount credited to party.");
    c.noPartyForList = QStringLiteral("Select correct customer to view pending invoices.");
    c.noPartyTitle = QStringLiteral("Select Customer");
    c.pendingWindow = QStringLiteral("PendingInvoices");
    c.pendingCaption = QStringLiteral("Pending Sale Invoices");
    c.pendingHeading = QStringLiteral("PENDING SALE INVOICES");
    c.noPartyText = QStringLiteral("Select a correct account from where payment has been received.");
    c.invoiceWord = QStringLiteral("Sale Invoice No. ");
    c.partyClassText = QStringLiteral("The account received from is not a customer. Select a customer from the list.");
    c.summaryStart = bank ? QStringLiteral("Chq Rec Rs.") : QStringLiteral("Cash Rec Rs.");
    c.partyLineStart = bank ? QStringLiteral("Cheque Rcvd - Invoices ") : QStringLiteral("Cash Rcvd - Invoices ");
    // The account numbers and names below are constants, and nothing here looks one up from the
    // other. A changed number needs its name changed with it.
    c.whTaxAccount = 14001001;
    c.whTaxName = QStringLiteral("Advance Income Tax Deducted");
    c.discountAccount = 60001002;
    c.discountName = QStringLiteral("Discount Given to Parties");
    return c;
}

// Builds the list in screen order: shared columns, then those of the bank or cash branch, then the
// two flags. That gives 3 + 9 + 2 = 14 columns for bank and 3 + 7 + 2 = 12 for cash.
FindListParams receiptFind(bool bank) {
    FindListParams s;
    s.windowName = bank ? QStringLiteral("FindBankReceipts") : QStringLiteral("FindCashReceipts");
    s.scope = {bank ? 38 : 39, false};
    s.caption = bank ? QStringLiteral("Find Bank Receipts") : QStringLiteral("Find Cash Receipts");
    s.heading = bank ? QStringLiteral("BANK RECEIPTS") : QStringLiteral("CASH RECEIPTS");
    // Apart from DocNo and TranDate, each source name used in the columns and search fields below
    // appears in this list. A new column that reads another header value needs its name added here
    // too. Text4, Desc and TrAmount are listed although no column displays them.
    s.headerColumns = {QStringLiteral("Text1"),    QStringLiteral("Text2"),         QStringLiteral("D1"),
                       QStringLiteral("D1Date"),   QStringLiteral("Text4"),         QStringLiteral("Desc"),
                       QStringLiteral("Received"), QStringLiteral("Carriage"),      QStringLiteral("Tax1"),
                       QStringLiteral("Tax2"),     QStringLiteral("Discount"),      QStringLiteral("AdditionalTax"),
                       QStringLiteral("TrAmount"), QStringLiteral("Posted"),        QStringLiteral("Cancel")};
    s.columns = {{QStringLiteral("Serial No."), QStringLiteral("DocNo"), {}, true},
                 {QStringLiteral("      Date"), QStringLiteral("TranDate"), findDateText, true},
                 freeText({QStringLiteral("Customer"), QStringLiteral("Text1"), {}, false})};
    // The source names do not tell what they hold: with-holding tax comes from Carriage, flood tax
    // from Tax2 and sales tax from Tax1. The cash branch uses the same mapping, so a correction
    // belongs in both.
    if (bank) {
        s.columns += {freeText({QStringLiteral("Bank Account"), QStringLiteral("Text2"), {}, false}),
                      {QStringLiteral("  Cheque No."), QStringLiteral("D1"), {}, false},
                      {QStringLiteral(" Cheque Dt."), QStringLiteral("D1Date"), {}, false},
                      {QStringLiteral(" W.H. Tax"), QStringLiteral("Carriage"), findAmountText, false},
                      {QStringLiteral("Flood Tax"), QStringLiteral("Tax2"), findAmountText, false},
                      {QStringLiteral("Sales Tax"), QStringLiteral("Tax1"), findAmountText, false},
                      {QStringLiteral("  Adv. Adj."), QStringLiteral("AdditionalTax"), findAmountText, false},
                      {QStringLiteral(" Discount"), QStringLiteral("Discount"), findAmountText, false},
                      {QStringLiteral(" Amount Rec."), QStringLiteral("Received"), findAmountText, false}};
    } else {
        s.columns += {freeText({QStringLiteral("Cash Account"), QStringLiteral("Text2"), {}, false}),
                      {QStringLiteral("  W.H. Tax"), QStringLiteral("Carriage"), findAmountText, false},
                      {QStringLiteral(" Flood Tax"), QStringLiteral("Tax2"), findAmountText, false},
                      {QStringLiteral(" Sales Tax"), QStringLiteral("Tax1"), findAmountText, false},
                      {QStringLiteral("   Adv. Adj."), QStringLiteral("AdditionalTax"), findAmountText, false},
                      {QStringLiteral("  Discount"), QStringLiteral("Discount"), findAmountText, false},
                      {QStringLiteral("   Amount Rec."), QStringLiteral("Received"), findAmountText, false}};
    }
    // Appended after the branch so that both lists end with these two columns.
    s.columns += {{QStringLiteral("   Posted"), QStringLiteral("Posted"), findFlagText(QStringLiteral("Posted")), false},
                  {QStringLiteral("   Status"), QStringLiteral("Cancel"), findFlagText(QStringLiteral("Cancelled")), false}};
    s.fields = {{QStringLiteral("Serial No."), FindKind::Serial, QStringLiteral("DocNo"),
                 QStringLiteral("Give serial no. to find.")},
                {QStringLiteral("Date"), FindKind::Date, QStringLiteral("TranDate"), QString()},
                {QStringLiteral("Customer Name"), FindKind::TextContained, QStringLiteral("Text1"),
                 QStringLiteral("Give customer name to find.")},
                {bank ? QStringLiteral("Bank") : QStringLiteral("Cash Account"), FindKind::TextContained,
                 QStringLiteral("Text2"), QStringLiteral("Give cash or bank name to find.")}};
    // Added between the two groups so that the cheque number follows the bank name and precedes
    // the amounts. Bank receipts thus get nine search fields and cash receipts eight.
    if (bank)
        s.fields.append({QStringLiteral("Cheque No."), FindKind::TextContained, QStringLiteral("D1"),
                         QStringLiteral("Give cheque no. to find.")});
    s.fields += {{QStringLiteral("With-holding Tax"), FindKind::Amount, QStringLiteral("Carriage"),
                  QStringLiteral("Give with-holding tax amount to find.")},
                 {QStringLiteral("Sales Tax"), FindKind::Amount, QStringLiteral("Tax1"),
                  QStringLiteral("Give sales tax amount to find.")},
                 {QStringLiteral("Discount"), FindKind::Amount, QStringLiteral("Discount"),
                  QStringLiteral("Give discount amount to find.")},
                 {QStringLiteral("Amount Received"), FindKind::Amount, QStringLiteral("Received"),
                  QStringLiteral("Give amount received to find.")}};
    return s;
}

}  // namespace

// These four take no arguments, which lets them be passed as plain functions below.
SettlementVoucherConfig cashReceiptConfig() { return receiptConfig(false); }
SettlementVoucherConfig bankReceiptConfig() { return receiptConfig(true); }
FindListParams FindCashReceipts() { return receiptFind(false); }
FindListParams FindBankReceipts() { return receiptFind(true); }

// The order is cash before bank, first for the configurations and then for the find lists. Both
// functions of a pair have the same type, so swapping them would still compile and exchange the
// two windows' settings.
void registerReceiptWindows() {
    registerSettlementWindows(cashReceiptConfig, bankReceiptConfig, FindCashReceipts, FindBankReceipts);
}

}  // namespace documents
