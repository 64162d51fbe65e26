#pragma once
#include "db/Recordset.h"
#include "masters/EditorSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlDatabase>
#include <QVector>

#include <optional>

namespace masters {

enum class PartyKind { Customers, Suppliers, Banks };

// What tells the three party editors apart.
struct PartyParams {
    PartyKind kind;
    QString windowName;  // registry and object name
    int mainType;        // TypeID of the sub types, Level1ID of the accounts
    QString caption, heading, subPanelCaption, subNameLabel, accountPanelCaption, addCaption, hint;
    QString one, many, titleWord;  // "customer", "customers", "Customer"
    QVector<QString> boxLabels;    // per AccBox; empty: hidden
    int focusAfterAdd;             // -1: the name box, else that AccBox
};
const PartyParams& partyParams(PartyKind kind);

// The editors of customers, vendors and bank accounts: the sub types of one
// main type and their accounts with the party details. Only "Save" writes;
// moving to another row drops typed edits.
class PartyEditor : public EditorDialog {
    Q_OBJECT
public:
    PartyEditor(PartyKind kind, QWidget* parent);
    ~PartyEditor() override;

    const PartyParams& params() const { return p_; }

    // The finder's step: this window on that account of that sub type. A new
    // account still pending is dropped first.
    void positionOn(qlonglong level2Id, qlonglong accCode);

    std::optional<qlonglong> currentSubCode() const;
    std::optional<qlonglong> currentAccountCode() const;
    // The text of a detail box, whatever kind of box it is.
    QString boxText(int index) const;
    void setBoxText(int index, const QString& text);

    db::Recordset SubTypeRst, AccRst;
    bool AddingSubType = false, AddingAccount = false;

    QGroupBox *L2Frame, *L3Frame;
    QListWidget *L2List, *L3List;
    QLineEdit *SubCode, *SubCatCodeTxt, *AccCode, *AccCodeTxt;
    QVector<QWidget*> AccBox;  // 0..14: QLineEdit, or MemoBox for 1 and 14
    QCheckBox* AccDefault;
    // Customers only (nullptr in the other two).
    QComboBox *RegionList1 = nullptr, *RegionList2 = nullptr, *SectorList = nullptr, *EmpList = nullptr;
    QPushButton *RegionBttn = nullptr, *SectorBttn = nullptr, *EmpBttn = nullptr;
    QPushButton *AddBttn2, *SaveBttn2, *CancelBttn2, *DelBttn2;
    QPushButton *AddBttn3, *SaveBttn3, *CancelBttn3, *DelBttn3, *FindBttn;
    QVector<QPushButton*> PrintBttn;  // index 1 sub type panel, 2 account panel (0 unused)
    QLabel* SCFrame;

public slots:
    void done(int result) override;

private:
    void build();
    void buildAccountFields(QWidget* frame);
    void loadSubTypes(std::optional<qlonglong> keep);
    void showSubType();
    void loadAccounts(std::optional<qlonglong> keep);
    void showAccount();
    void refreshEnabling();
    void fillRegionPicker();
    void fillSubRegionPicker();
    void fillSectorPicker();
    void fillEmployeePicker();
    void openLookup(const QString& window, void (PartyEditor::*refill)());
    void nameBank();

    void addSub();
    void saveSub();
    void cancelSub();
    void deleteSub();
    void addAccount();
    void saveAccount();
    void cancelAccount();
    void deleteAccount();
    void find();
    void print(int index);

    const PartyParams& p_;
    QSqlDatabase db_;
    bool closed_ = false;
};

class ModifyCustomers : public PartyEditor {
public:
    explicit ModifyCustomers(QWidget* parent = nullptr) : PartyEditor(PartyKind::Customers, parent) {}
};
class ModifySuppliers : public PartyEditor {
public:
    explicit ModifySuppliers(QWidget* parent = nullptr) : PartyEditor(PartyKind::Suppliers, parent) {}
};
class ModifyBanks : public PartyEditor {
public:
    explicit ModifyBanks(QWidget* parent = nullptr) : PartyEditor(PartyKind::Banks, parent) {}
};

}  // namespace masters
