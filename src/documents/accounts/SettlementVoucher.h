#pragma once
#include "documents/accounts/SettlementRules.h"
#include "documents/form/DocumentForm.h"
#include "documents/lists/FindList.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace documents {

class AccountPickList;
class JournalGrid;
class SettlementGrid;

// The cash or bank voucher that settles a party's open invoices or bills row
// by row ("party" mode), or takes free lines against any accounts ("petty"
// mode); the cash or bank account takes the other side. The configuration
// makes it a receipt or a payment, by cash or by bank.
class SettlementVoucher : public DocumentForm {
    Q_OBJECT
public:
    SettlementVoucher(SettlementVoucherConfig config, QWidget* parent = nullptr);
    ~SettlementVoucher() override;

    static DocumentWindowParams windowParams(const SettlementVoucherConfig& config);
    const SettlementVoucherConfig& config() const { return config_; }

    // The mode.
    QWidget* Picture1;
    QRadioButton* RecOpt_0;  // party
    QRadioButton* RecOpt_1;  // petty
    bool pettyMode() const;

    // The cash or bank account.
    QGroupBox* BankFrame;
    QLineEdit* BankCode;
    QLineEdit* BankAcc;
    QLabel* BalLbl_1;
    QLineEdit* CBBalance;
    QLineEdit* ChqNo = nullptr;  // bank vouchers only
    QLineEdit* ChqDt = nullptr;
    QLineEdit* ChqBank = nullptr;

    // Party mode.
    QGroupBox* PartyFrame;
    QLineEdit* PartyCode;
    QLineEdit* PartyAcc;
    QLineEdit* PartyBal;
    SettlementGrid* AgingGrid;
    QLabel* F4Lbl;
    QLineEdit* AdvTxt;
    QLineEdit* AdvTtl;
    QLineEdit* Amt;
    QLineEdit* WHTax;
    QLineEdit* FloodTax;
    QLineEdit* GSTax;
    QLineEdit* AdvAdj;
    QLineEdit* Disc;
    QLineEdit* Amt2Party;

    // Petty mode.
    QGroupBox* PettyFrame;
    JournalGrid* Grid;
    QLineEdit* TAmt;

    QLabel* AmtWords;
    QPushButton* PrintBill_1;  // "Voucher"; PrintBill ("Print") is PrintBill_0

    // The one list of the petty grid (every account), the party box (the party
    // class) and the cash or bank box (its class).
    AccountPickList* AccCodes;

    // The settlement rows on screen (always 50) and the party's pending items.
    QVector<SettlementRow>& settlementRows() { return rows_; }
    const QVector<OpenInvoice>& pending() const { return pending_; }
    // How the party's invoice numbers read.
    const OpenItemNumbers& numbers() const { return numbers_; }

    // Recomputes the settlement totals and the amount in words.
    void TotalValue2();
    // Recomputes the petty total and the amount in words.
    void PettyTotals();
    void ShowPartyBalance();
    void ShowBankBalance();
    // The pending list's choice, written into the grid's current row; false
    // (with a message) when the invoice already stands in another row.
    bool choosePending(const OpenInvoice& invoice);
    // F4 in the grid.
    void showPendingList();
    int currentSettlementRow() const;

protected:
    void bindLines(LineBatch* batch) override;
    void commitLineEdits() override;
    void clearOwnFields() override;
    void readOwnData(const db::Recordset& header) override;
    void fillOwnFields(const db::Recordset& header) override;
    void recomputeTotals() override;
    std::optional<Refusal> ownChecks() override;
    void completeWrite(DocumentWrite& write) override;
    void afterSave(quint8 action) override;
    void printSaved() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void modeChanged();
    void partyChanged();
    bool resolveNumber(int row, const QString& text);
    bool standsElsewhere(int row, const OpenInvoice& invoice);
    SettlementVoucherInput input();

    SettlementVoucherConfig config_;
    QVector<SettlementRow> rows_;
    QVector<SettlementRow> loadedRows_;
    QVector<OpenInvoice> pending_;
    OpenItemNumbers numbers_;
    std::optional<LineBatch> freshPetty_;
    QString partyEmpId_;
    quint8 printKind_ = 1;
    bool showingTotals_ = false;
};

// Registers the cash and the bank voucher of one direction under their
// window names, their find lists under the vouchers' find windows and the
// pending list under its window; each window is built from its function.
void registerSettlementWindows(SettlementVoucherConfig (*cash)(), SettlementVoucherConfig (*bank)(),
                               FindListParams (*findCash)(), FindListParams (*findBank)());

}  // namespace documents
