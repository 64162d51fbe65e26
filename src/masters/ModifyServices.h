#pragma once
#include "session/LoginState.h"
#include "masters/EditorSupport.h"
#include "masters/Inventory.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QVector>

namespace masters {

// The services editor: service categories and their services, kept under the
// category "Service" of the chart of inventory with codes the user types.
// A saved code stays: nothing would carry a new one to the rows naming it.
class ModifyServices : public EditorDialog {
    Q_OBJECT
public:
    explicit ModifyServices(QWidget* parent = nullptr);
    ~ModifyServices() override;

    bool AddingCategory = false, AddingService = false;
    session::RecordsetPtr CSRst;  // the rows of the rate list being printed

    QGroupBox *L2Frame, *L3Frame;
    QListWidget *L2List, *L3List;
    QLineEdit *SubCatCode, *SubCatCodeTxt;
    QVector<QLineEdit*> InvTxt;  // 0 code, 1 name, 3 price, 4 unit, 6 excise (hidden), 7 description, 8 rate
    QLabel *Tax1Lbl, *SCFrame;
    QVector<QRadioButton*> T1;
    QCheckBox* StatusOpt;
    QPushButton *AddBttn2, *SaveBttn2, *CancelBttn2, *DelBttn2;
    QPushButton *AddBttn3, *SaveBttn3, *CancelBttn3, *DelBttn3;
    QVector<QPushButton*> PrintBttn;  // 3 all categories, 5 the category shown; others nullptr

public slots:
    void done(int result) override;

private:
    void build();
    void loadCategories(const QString& keep);
    void showCategory(int index);
    void loadServices(const QString& keep);
    void showService(int index);
    void applyFrameRule();
    void refreshTaxLabel();

    void addCategory();
    void saveCategory();
    void cancelCategory();
    // Leaves adding or editing: the list and buttons come back and the rows are read again, showing `keep`.
    void endCategoryEdit(const QString& keep);
    void deleteCategory();
    void addService();
    void saveService();
    void cancelService();
    void endServiceEdit(const QString& keep);
    void deleteService();
    void print(int index);

    QSqlDatabase db_;
    QVector<SubCategoryRow> cats_;
    QVector<ItemRow> items_;
    int cat_ = -1, item_ = -1;
    bool closed_ = false;
};

}  // namespace masters
