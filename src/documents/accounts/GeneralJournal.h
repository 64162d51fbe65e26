#pragma once
#include "documents/grids/CloneTotals.h"
#include "documents/form/DocumentForm.h"

class QGroupBox;
class QLabel;

namespace documents {

class AccountPickList;
class JournalGrid;

// The general journal voucher window: free double-entry lines between any
// accounts, the debits equal to the credits.
class GeneralJournal final : public DocumentForm {
    Q_OBJECT
public:
    explicit GeneralJournal(QWidget* parent = nullptr);
    ~GeneralJournal() override;

    JournalGrid* Grid;
    AccountPickList* AccCodes;  // the pick list: AccCodeList, AccCodeTxt, IListTimer
    QGroupBox* TotalsFrame;
    QLabel* DTot;
    QLabel* CTot;
    QLabel* DiffLbl;
    QLabel* AmtWords;

    Totals totals() const { return totals_; }

    static DocumentWindowParams windowParams();

protected:
    void bindLines(LineBatch* batch) override;
    void commitLineEdits() override;
    void recomputeTotals() override;
    std::optional<Refusal> ownChecks() override;
    void completeWrite(DocumentWrite& write) override;

private:
    Totals totals_;
    bool totalsTooLarge_ = false;
};

}  // namespace documents
