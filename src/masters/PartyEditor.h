#pragma once
#include "db/Recordset.h"
#include "masters/AccountPanels.h"

#include <QComboBox>
#include <QPushButton>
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

// The editors of customers, vendors and bank accounts: the two account
// panels over the sub types of one main type, with the party details.
class PartyEditor : public AccountPanels {
    Q_OBJECT
public:
    PartyEditor(PartyKind kind, QWidget* parent);

    const PartyParams& params() const { return p_; }

    // The finder's step: this window on that account of that sub type. A new
    // account still pending is dropped first.
    void positionOn(qlonglong level2Id, qlonglong accCode);

    // The text of a detail box, whatever kind of box it is.
    QString boxText(int index) const override;
    void setBoxText(int index, const QString& text);

    QVector<QWidget*> AccBox;  // 0..14: QLineEdit, or MemoBox for 1 and 14
    // Customers only (nullptr in the other two).
    QComboBox *RegionList1 = nullptr, *RegionList2 = nullptr, *SectorList = nullptr, *EmpList = nullptr;
    QPushButton *RegionBttn = nullptr, *SectorBttn = nullptr, *EmpBttn = nullptr;

protected:
    std::optional<qlonglong> mainType() const override { return p_.mainType; }
    void showAccount() override;
    void refreshEnabling() override { enablePanels(true, true); }
    QWidget* clearAccountDetails() override;
    bool takeAccountDetails(AccountRow& row) override;
    QVector<ChosenList> chosenLists() override;
    void find() override;
    void print(int index) override;

private:
    void build();
    void buildAccountFields(QWidget* frame);
    void fillRegionPicker();
    void fillSubRegionPicker();
    void fillSectorPicker();
    void fillEmployeePicker();
    void openLookup(const QString& window, void (PartyEditor::*refill)());
    void nameBank();

    const PartyParams& p_;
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
