/*
 * Builds the configuration that turns the general settlement voucher into the cash and bank
 * payment windows, and registers both. One helper fills the settings the two share and picks the
 * differing ones from a single bank flag. Two functions without arguments fix that flag, so they
 * can be handed to the registration as they are. The pending bills list reads the same
 * configuration through the voucher that opened it.
 */
#include "documents/accounts/PaymentWindows.h"

#include "documents/accounts/FindPayments.h"
#include "documents/accounts/SettlementVoucher.h"

namespace documents {

namespace {

// Starts from the general payment configuration and overwrites fields, so the settlementConfig
// call has to come first. A field not assigned here, such as pendingCount, which the pending list
// reads, keeps the value it got there.
SettlementVoucherConfig paymentConfig(bool bank) {
    SettlementVoucherConfig c = settlementConfig(SettlementDirection::Payment, bank);
    c.tranType = bank ? 28 : 29;
    // The pending list hands this table to its query and to the numbering of its lines, so it
    // decides which open items a payment can be set against.
    c.openItems = AgingTable::AgingCr;
    c.partyClass = 210;
    c.windowName = bank ? QStringLiteral("BankPayments") : QStringLiteral("CashPayments");
    c.caption = bank ? QStringLiteral("Bank Payments") : QStringLiteral("Cash Payments");
    c.documentNoun = bank ? QStringLiteral("bank payment") : QStringLiteral("cash payment");
    c.heading = bank ? QStringLiteral("BANK PAYMENTS") : QStringLiteral("CASH PAYMENTS");
    c.browseRight = bank ? 66 : 70;
    c.postRight = bank ? 164 : 165;
    c.findWindow = bank ? QStringLiteral("FindBankPayments") : QStringLiteral("FindCashPayments");
    c.partyOption = QStringLiteral("Payment To Vendor");
    c.pettyOption = QStringLiteral("Petty Payment");
    c.partyNature = QStringLiteral("Vendor Payment");
    c.pettyNature = QStringLiteral("Petty Payment");
    c.partyLabel = QStringLiteral("Paid To ");
    c.gridHeading = QStringLiteral("Detail of Purchase Invoices Against Which Amount has been Paid");
    c.paymentCaption = bank ? QStringLiteral("Cheque Paid for Amount") : QStringLiteral("   Cash Paid for Amount");
    c.discountCaption = QStringLiteral("     Discount              Received");
    c.totalCaption = QStringLiteral("  Total Debited to Party");
    c.paymentRefusal = QStringLiteral(
        "You can give amount in last column 'Amount Debited to Party'. This column is calculated automatically "
        "after adjusting taxes and other deductions.");
    c.totalRefusal = QStringLiteral("Select invoice no. before entering amount debited to party.");
    c.noPartyForList = QStringLiteral("Select correct vendor to view pending invoices.");
    c.noPartyTitle = QStringLiteral("Select Vendor");
    c.pendingWindow = QStringLiteral("PendingBills");
    c.pendingCaption = QStringLiteral("Pending Purchase Invoices");
    c.pendingHeading = QStringLiteral("PENDING PURCHASE INVOICES");
    // Twelve captions in the fixed column order of PendingItemsModel: number, date, then the ten
    // amounts of amountOf. The model takes its column count from this list, so adding or moving a
    // caption needs the matching change there.
    c.pendingColumns = {QStringLiteral("  Invoice No."),   QStringLiteral("  Invoice Date"),
                        QStringLiteral(" Invoice Amount"), QStringLiteral("     Returns"),
                        QStringLiteral(" Amount Paid"),    QStringLiteral("   W.H. Tax"),
                        QStringLiteral("   Flood Tax"),    QStringLiteral("   Sales Tax"),
                        QStringLiteral(" Advance Adj."),   QStringLiteral("   Discount"),
                        QStringLiteral(" Total Debited"),  QStringLiteral("Balance Amount")};
    c.noPartyText = QStringLiteral("Select a correct account to whom payment has been made.");
    c.invoiceWord = QStringLiteral("Purchase Invoice No. ");
    c.partyClassText = QStringLiteral("The account paid to is not a vendor. Select a vendor from the list.");
    c.summaryStart = bank ? QStringLiteral("Chq Paid Rs.") : QStringLiteral("Cash Paid Rs.");
    c.partyLineStart = bank ? QStringLiteral("Cheque Paid - Invoices ") : QStringLiteral("Cash Paid - Invoices ");
    c.whTaxAccount = 22001001;
    c.whTaxName = QStringLiteral("Income Tax Deducted of Other Parties");
    c.discountAccount = 40001003;
    c.discountName = QStringLiteral("Discount Earned");
    c.drawnOnBank = false;
    return c;
}

}  // namespace

SettlementVoucherConfig cashPaymentConfig() { return paymentConfig(false); }
SettlementVoucherConfig bankPaymentConfig() { return paymentConfig(true); }

void registerPaymentWindows() {
    // The functions themselves are passed, not finished configurations, and cash stands before
    // bank in both pairs.
    registerSettlementWindows(cashPaymentConfig, bankPaymentConfig, FindCashPayments, FindBankPayments);
}

}  // namespace documents
