#pragma once
#include "session/LoginState.h"
#include "masters/EditorSupport.h"
#include "masters/Inventory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QVector>

namespace masters {

// Boxes for prices, quantities and rates: digits and at most one point, and no more decimals
// than a value holds; a further one stays as typed and is refused, naming the box as `what`
// ("purchase price"), as the box is left and at save (platform::makeBoundedNumberBox).
void makeNumberBox(QLineEdit* box, const QString& what);

// The item editor: categories, their sub-categories and the items of each,
// one frame each. Services are kept in their own editor and never shown here.
class ModifyInventory : public EditorDialog {
    Q_OBJECT
public:
    explicit ModifyInventory(QWidget* parent = nullptr);
    ~ModifyInventory() override;

    // The finder's step: the three frames on this item.
    void ShowItem(const QString& catId, const QString& subCatId, const QString& itemCode);

    bool AddingCategory = false, AddingSubCategory = false, AddingItem = false;
    session::RecordsetPtr CIRst;  // the rows of the list being printed

    QGroupBox *L1Frame, *L2Frame, *L3Frame;
    QListWidget *L1List, *L2List, *L3List;
    QLineEdit *CatCode, *CatCodeTxt, *SubCatCode, *SubCatCodeTxt;
    QVector<QLineEdit*> InvTxt;  // 0..10; 7 is the description (a one-line box here)
    QComboBox* BrandList;
    QPushButton* BrandBttn;
    QLabel *Tax1Lbl, *Tax2Lbl, *SCFrame;
    QVector<QRadioButton*> T1, T2, CostOpt;  // 0 Percent / Weighted Average, 1 Amount / Manual
    QCheckBox *StatusOpt, *Rt1Opt, *Rt2Opt, *VM;
    QPushButton *AddBttn, *SaveBttn, *CancelBttn, *DelBttn;
    QPushButton *AddBttn2, *SaveBttn2, *CancelBttn2, *DelBttn2;
    QPushButton *AddBttn3, *SaveBttn3, *CancelBttn3, *DelBttn3, *FindBttn;
    QVector<QPushButton*> PrintBttn;  // 0,1 categories; 2,3 sub-categories; 4,5 items

public slots:
    void done(int result) override;

private:
    void build();
    void loadCategories(const QString& keep);
    void showCategory(int index);
    void loadSubCategories(const QString& keep);
    void showSubCategory(int index);
    void loadItems(const QString& keep);
    void showItem(int index);
    void loadBrands();
    void applyFrameRules();
    void refreshTaxLabel(bool sales);
    void refreshCostLock();

    void addCategory();
    void saveCategory();
    void cancelCategory();
    // Leaves adding or editing: the list and buttons come back and the rows are read again, showing `keep`.
    void endCategoryEdit(const QString& keep);
    void deleteCategory();
    void addSubCategory();
    void saveSubCategory();
    void cancelSubCategory();
    void endSubCategoryEdit(const QString& keep);
    // The words of a save refused because the category it names was deleted elsewhere: the
    // pending row (`row`, "item") is dropped and the categories read again.
    ChosenList categoryGone(const QString& row, const std::function<void()>& dropPending);
    void deleteSubCategory();
    void addItem();
    void saveItem();
    void cancelItem();
    void endItemEdit(const QString& keep);
    void deleteItem();
    void openBrands();
    void find();
    void print(int index);

    QSqlDatabase db_;
    QVector<CategoryRow> cats_;
    QVector<SubCategoryRow> subs_;
    QVector<ItemRow> items_;
    int cat_ = -1, sub_ = -1, item_ = -1;
    bool closed_ = false;
};

}  // namespace masters
