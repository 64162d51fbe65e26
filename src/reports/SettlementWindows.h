#pragma once
#include "reports/ReportWindow.h"
#include "reports/SettlementReports.h"

class QGroupBox;
class QLabel;

namespace reports {

// The settlement filters a report window's choices give.
SettlementFilters settlementFilters(const ReportQuery& q);

// The party-wise settlement reports, and the receipts and payments reports.
ReportConfig salePartySettlementConfig();
ReportConfig purchasePartySettlementConfig();
ReportConfig receiptReportConfig();
ReportConfig paymentReportConfig();
ReportConfig saleInvoiceSettlementConfig();
ReportConfig purchaseInvoiceSettlementConfig();

// The invoice-wise settlement report: the invoices (or bills) of the year in
// the report grid and, under it, the open-item rows of the invoice on the
// current line, whose documents open on a double-click.
class InvoiceSettlementWindow : public ReportWindow {
    Q_OBJECT
public:
    InvoiceSettlementWindow(documents::AgingTable table, QWidget* parent = nullptr);
    ~InvoiceSettlementWindow() override;

    documents::AgingTable table() const { return table_; }
    QLineEdit* DocNoTxt;
    QLineEdit* DateTxt;
    QLineEdit* PartyTxt;
    QTableView* DetailGrid2;
    QGroupBox* Frame1;
    QLabel* MLbl2;
    // The rows of the invoice on the current line, replaced when it changes.
    std::shared_ptr<platform::ReportRows> detailRows() const { return detail_; }
    void setDetailLine(int row);
    documents::DrillDownOutcome drillDownDetail();

protected:
    void currentLineChanged(int row) override;

private:
    void loadDetail();
    documents::AgingTable table_;
    documents::InvoiceKey key_;  // the kind and number of the invoice on the current line
    ReportGridModel* detailModel_ = nullptr;
    std::shared_ptr<platform::ReportRows> detail_;
    QHash<QString, QLineEdit*> detailTotals_;
    int detailLine_ = -1;
};

// SaleActivityReportParty, PurchaseActivityReportParty, ReceiptReport,
// PaymentReport, SaleActivityReportInvoice, PurchaseActivityReportInvoice.
void registerSettlementWindows();

}  // namespace reports
