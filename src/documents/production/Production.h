#pragma once
#include "documents/form/DocumentForm.h"
#include "documents/production/ProductionRules.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace documents {

class ItemLineGrid;
class ItemPickList;

// The production and assembly document: components out of stock, one
// finished product into stock at their cost with labour, factory overhead
// and outsourcing, and that cost moved from the accounts that bear it to the
// account of the finished goods. A document window with two item grids.
class Production final : public DocumentForm {
    Q_OBJECT
public:
    explicit Production(QWidget* parent = nullptr);
    ~Production() override;

    static DocumentWindowParams windowParams();

    QComboBox* LocationList;
    QComboBox* IHead_0;  // input account to be credited
    QComboBox* IHead_1;  // output account to be debited
    QComboBox* PartyList;
    QGroupBox* FrameIn;
    QGroupBox* FrameOut;
    ItemLineGrid* GridIn;   // the components
    ItemLineGrid* GridOut;  // the finished product
    ItemPickList* ItemCodes;  // ItemCodeList, InvCodeTxt, IListTimer: one list for both grids
    QLineEdit* TotM;
    QLineEdit* TotL;
    QLineEdit* TotFOH;
    QLineEdit* TotOS;
    QLineEdit* TotCOP;
    QLineEdit* TotCGM;
    QLabel* AmtWords;
    QPushButton* CI;
    QPushButton* PrintDoc;  // PrintBill_0 "Print"; the toolbar's PrintBill_1 is "Voucher"
    QPushButton* ImportBttn;
    // Hidden, following the product line: its item code and the quantity to
    // produce, which the import reads.
    QLineEdit* ProductTxt;
    QLineEdit* ProductQty;

    qint64 PrintTranNo = 0;

    LineBatch& productLines() { return product_; }
    const production::ProductionCosts& costs() const { return costs_; }

    void RecalcProductionCost();
    // "Import Components": the product's bill of materials, scaled by the
    // quantity to produce, into the component rows from the current one.
    void ImportComponents();

protected:
    void bindLines(LineBatch* batch) override;
    void commitLineEdits() override;
    void clearOwnFields() override;
    void readOwnData(const db::Recordset& header) override;
    void fillOwnFields(const db::Recordset& header) override;
    void recomputeTotals() override { RecalcProductionCost(); }
    std::optional<Refusal> ownChecks() override;
    void completeWrite(DocumentWrite& write) override;
    void afterSave(quint8 action) override;
    void printSaved() override;
    QPushButton* printKeyButton() const override { return PrintDoc; }
    void toolbarEnabledChanged(bool on) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QComboBox* makeList(const char* name);
    void fillAccountLists();
    void onItemEditor();
    void printNote();
    bool isCostBox(QObject* o) const;
    void followProductLine();

    LineBatch product_;
    LineBatch loadedProduct_;  // read by readOwnData, shown by fillOwnFields
    production::ProductionCosts costs_;
    bool inTotals_ = false;
    bool printNote_ = false;
};

}  // namespace documents
