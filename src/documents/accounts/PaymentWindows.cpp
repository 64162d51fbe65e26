#include "documents/accounts/PaymentWindows.h"

#include "documents/accounts/FindPayments.h"
#include "documents/accounts/PendingItemsList.h"
#include "documents/accounts/SettlementVoucher.h"
#include "documents/common/FindForm.h"
#include "platform/WindowRegistry.h"

namespace documents {

namespace {

SettlementVoucherConfig paymentConfig(bool bank) {
    SettlementVoucherConfig c;
    c.tranType = bank ? 28 : 29;
    c.direction = SettlementDirection::Payment;
    c.money = bank ? MoneyKind::Bank : MoneyKind::Cash;
    c.openItems = AgingTable::AgingCr;
    c.partyClass = 210;
    c.moneyClass = bank ? 110 : 100;
    c.windowName = bank ? QStringLiteral("BankPayments") : QStringLiteral("CashPayments");
    c.caption = bank ? QStringLiteral("Bank Payments") : QStringLiteral("Cash Payments");
    c.heading = bank ? QStringLiteral("BANK PAYMENTS") : QStringLiteral("CASH PAYMENTS");
    c.browseRight = bank ? 66 : 70;
    c.postRight = bank ? 164 : 165;
    c.findWindow = bank ? QStringLiteral("FindBankPayments") : QStringLiteral("FindCashPayments");
    c.partyOption = QStringLiteral("Payment To Vendor");
    c.pettyOption = QStringLiteral("Petty Payment");
    c.partyNature = QStringLiteral("Vendor Payment");
    c.pettyNature = QStringLiteral("Petty Payment");
    c.partyLabel = QStringLiteral("Paid To ");
    c.moneyLabel = bank ? QStringLiteral("Bank Account") : QStringLiteral("Cash Account");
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
    c.pendingColumns = {QStringLiteral("  Invoice No."),   QStringLiteral("  Invoice Date"),
                        QStringLiteral(" Invoice Amount"), QStringLiteral("     Returns"),
                        QStringLiteral(" Amount Paid"),    QStringLiteral("   W.H. Tax"),
                        QStringLiteral("   Flood Tax"),    QStringLiteral("   Sales Tax"),
                        QStringLiteral(" Advance Adj."),   QStringLiteral("   Discount"),
                        QStringLiteral(" Total Debited"),  QStringLiteral("Balance Amount")};
    c.noPartyText = QStringLiteral("Select a correct account to whom payment has been made.");
    c.noMoneyText = bank ? QStringLiteral("Select correct bank account.") : QStringLiteral("Select correct cash account.");
    c.invoiceWord = QStringLiteral("Purchase Invoice No. ");
    c.partyClassText = QStringLiteral("The account paid to is not a vendor. Select a vendor from the list.");
    c.moneyClassText = bank ? QStringLiteral("The bank account is not a bank. Select a bank account from the list.")
                            : QStringLiteral("The cash account is not a cash account. Select a cash account from the list.");
    c.text3 = bank ? QStringLiteral("Cheque") : QStringLiteral("Cash");
    c.summaryStart = bank ? QStringLiteral("Chq Paid Rs.") : QStringLiteral("Cash Paid Rs.");
    c.partyLineStart = bank ? QStringLiteral("Cheque Paid - Invoices ") : QStringLiteral("Cash Paid - Invoices ");
    c.whTaxAccount = 22001001;
    c.whTaxName = QStringLiteral("Income Tax Deducted of Other Parties");
    c.floodTaxAccount = 22001004;
    c.floodTaxName = QStringLiteral("Flood Tax Payable");
    c.salesTaxAccount = 22001002;
    c.salesTaxName = QStringLiteral("Sales Tax Payable");
    c.discountAccount = 40001003;
    c.discountName = QStringLiteral("Discount Earned");
    c.drawnOnBank = false;
    return c;
}

}  // namespace

SettlementVoucherConfig cashPaymentConfig() { return paymentConfig(false); }
SettlementVoucherConfig bankPaymentConfig() { return paymentConfig(true); }

void registerPaymentWindows() {
    auto& r = platform::WindowRegistry::instance();
    r.registerWindow(QStringLiteral("CashPayments"),
                     [](QWidget* p) { return new SettlementVoucher(cashPaymentConfig(), p); });
    r.registerWindow(QStringLiteral("BankPayments"),
                     [](QWidget* p) { return new SettlementVoucher(bankPaymentConfig(), p); });
    r.registerWindow(QStringLiteral("FindCashPayments"),
                     [](QWidget* p) { return new FindForm(FindCashPayments(), p); });
    r.registerWindow(QStringLiteral("FindBankPayments"),
                     [](QWidget* p) { return new FindForm(FindBankPayments(), p); });
    r.registerWindow(QStringLiteral("PendingBills"), [](QWidget* p) { return new PendingItemsList(p); });
}

}  // namespace documents
