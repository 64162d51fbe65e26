#pragma once
#include "documents/common/DocumentForm.h"
#include "documents/purchases/PurchaseBill.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace documents {
class AccountPickList;
class ItemLineGrid;
class ItemPickList;
}  // namespace documents

namespace purchases {

// The purchase side of a trade document: what differs from the sale side is
// held here as data, so the window's shape stays that of the other trade documents.
struct TradeDocumentConfig {
    int partyClass = kVendorClass;
    int accountClass = kPurchaseClass;
    qint64 defaultAccount = kDefaultPurchaseAccount;
    qint64 cashParty = kCashVendor;
    QString rateColumn = QStringLiteral("PurchasePrice");
    QString quantityField = QStringLiteral("StockIn");
    QString partyFrame = QStringLiteral("Vendor");
    QString accountCaption = QStringLiteral("Expense Account");
    QString d1Caption = QStringLiteral("Vendor Invoice No.");
    QString d2Caption = QStringLiteral("Purchase Order No.");
    QString paidCaption = QStringLiteral("Amount Paid ");
    QString partyEditor = QStringLiteral("ModifySuppliers");
    QString partyEditorCaption = QStringLiteral("Vendors");
    int orderType = 92;  // the order whose date D2 looks up
};

// The line arithmetic of a purchase bill line: gross = quantity x rate; a
// discount rate gives the discount to two decimals; taxes are whole units,
// halves to even, from a percentage of the value or an amount per unit.
// keepTaxes leaves both tax amounts as typed.
void purchaseLine(documents::LineBatch& lines, int row, const QString& quantityField, bool keepTaxes = false);

// "600.00 Cr": the account's debits less credits over the posted, uncancelled
// documents of the year and company; "0.00" without a code or a line.
QString partyBalanceText(const QSqlDatabase& db, const QString& code, int fyid, int companyId);

// The window of purchase bills with sales tax.
class PurchaseBills final : public documents::DocumentForm {
    Q_OBJECT
public:
    explicit PurchaseBills(QWidget* parent = nullptr);
    ~PurchaseBills() override;

    static documents::DocumentWindowParams windowParams();
    static TradeDocumentConfig config();

    QLineEdit* D1;
    QLineEdit* D1Dt;
    QLineEdit* D2;
    QLineEdit* D2Dt;
    QLineEdit* IncomeCode;
    QLineEdit* IncomeAcc;
    QLineEdit* PartyCodeTxt;
    QLineEdit* PartyNameTxt;
    QPlainTextEdit* PartyAddress;
    QLineEdit* PartyTel;
    QLineEdit* PartyGST;
    QLineEdit* PartyNTN;
    QLineEdit* PartyBal;
    QLineEdit* Terms;
    QComboBox* LocationList;
    documents::ItemLineGrid* Grid;
    documents::ItemPickList* ItemPicks;
    documents::AccountPickList* PartyList;
    documents::AccountPickList* IncomeList;
    QLabel* TExc;
    QLabel* GST;
    QLabel* SED;
    QLabel* TInc;
    QLineEdit* Carriage;
    QLineEdit* NetTotal;
    QLineEdit* Received;
    QLineEdit* Balance;
    QLineEdit* AddTax;
    QLineEdit* Discount;
    QLineEdit* GTotal;
    QLabel* AmtWords;
    QPushButton* CI;
    QPushButton* VoucherBttn;  // PrintBill_1

    // What the window holds, as the save reads it.
    BillEntry entry();
    BillTotals totals() const { return totals_; }

protected:
    void bindLines(documents::LineBatch* batch) override;
    void commitLineEdits() override;
    void clearOwnFields() override;
    void fillOwnFields(const db::Recordset& header) override;
    void recomputeTotals() override;
    std::optional<documents::Refusal> ownChecks() override;
    void completeWrite(documents::DocumentWrite& write) override;
    void afterSave(quint8 action) override;
    void printSaved() override;

private:
    void showBalance();
    void lookUpOrderDate();
    void carriageLeft();
    BillContext context() const;

    BillTotals totals_;
    TradeDocumentConfig config_;
};

}  // namespace purchases
