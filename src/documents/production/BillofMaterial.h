#pragma once
#include "documents/form/DocumentForm.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace documents {

class ItemLineGrid;
class BillPickList;

// The bill of materials: the components, estimated labour and factory
// overheads of one unit of a product, which a production imports. Bills are
// numbered over every year and company, saved unposted, cancelled and
// outside stock, and count in no ledger or stock figure.
class BillofMaterial final : public DocumentForm {
    Q_OBJECT
public:
    explicit BillofMaterial(QWidget* parent = nullptr);
    ~BillofMaterial() override;

    static DocumentWindowParams windowParams();

    QLineEdit* ICode;
    QLineEdit* IName;
    QLineEdit* QtyBox;
    QLineEdit* UnitBox;
    ItemLineGrid* Grid;
    BillPickList* ItemCodes;  // ItemCodeList, InvCodeTxt, IListTimer: the product box's and the grid's
    QLineEdit* TExc;
    QLineEdit* Labour;
    QLineEdit* FOH;
    QLineEdit* TotalCost;
    QLabel* AmtWords;
    QPushButton* CI;

    void RecalcBillCost();

protected:
    void bindLines(LineBatch* batch) override;
    void commitLineEdits() override;
    void clearOwnFields() override;
    void fillOwnFields(const db::Recordset& header) override;
    void recomputeTotals() override { RecalcBillCost(); }
    std::optional<Refusal> ownChecks() override;
    void completeWrite(DocumentWrite& write) override;
    void toolbarEnabledChanged(bool on) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void productCodeChanged();
    void onItemEditor();

    bool inTotals_ = false;
};

}  // namespace documents
