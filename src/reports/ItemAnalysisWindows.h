#pragma once
#include "reports/ItemAnalyses.h"
#include "reports/ReportWindow.h"

namespace reports {

// The item purchase analysis (InventoryPurchAnalysis), the item sale
// analysis (InventorySaleAnalysis) and the services analysis
// (ServicesAnalysis): report windows of one item or service with their
// filters, six totals, drill-down into the documents and one printed layout.
ReportConfig itemAnalysisConfig(AnalysisKind kind);

class ItemAnalysisWindow : public ReportWindow {
    Q_OBJECT
public:
    explicit ItemAnalysisWindow(AnalysisKind kind, QWidget* parent = nullptr);

    AnalysisKind kind() const { return kind_; }
    // The last result the print reads (PAnalysisRst, SAnalysisRst or ServAnalysisRst).
    std::shared_ptr<platform::ReportRows> analysisRows() const { return rows(); }

    QLineEdit* ICode;
    QLineEdit* IName;
    QDateEdit* DateFrom;
    QDateEdit* DateTo;
    QPushButton* ViewBttn;
    QPushButton* PrintBttn;
    QPushButton* LedgerBttn = nullptr;  // the item analyses only
    QPushButton* TrialBttn = nullptr;

private:
    void openStockWindow(int right, const QString& window);
    AnalysisKind kind_;
};

void registerItemAnalysisWindows();

}  // namespace reports
