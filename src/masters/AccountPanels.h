#pragma once
#include "db/Recordset.h"
#include "masters/EditorSupport.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlDatabase>
#include <QVector>

#include <optional>

namespace masters {

// The two lower panels the account editor and the party editors share: the
// sub types of one main type and the accounts of the current sub type. Only
// "Save" writes; moving to another row drops typed edits. An editor builds
// the panels' controls, then connects them (connectPanels), and says through
// the hooks below what differs: the main type, its account details and the
// enabling of its other controls.
class AccountPanels : public EditorDialog {
    Q_OBJECT
public:
    // The panels' refusals.
    struct Texts {
        SubTypeSaveTexts subTypeSave;
        QString subTypeHasAccounts;  // empty: the shared refusal
        AccountSaveTexts accountSave;
        QString word, titleWord;     // "account", "Account": the account panel's Delete
    };

    ~AccountPanels() override;

    // Current codes (none while a panel has no current row).
    std::optional<qlonglong> currentSubCode() const;
    std::optional<qlonglong> currentAccountCode() const;

    db::Recordset SubTypeRst, AccRst;
    bool AddingSubType = false, AddingAccount = false;

    QGroupBox *L2Frame, *L3Frame;
    QListWidget *L2List, *L3List;
    QLineEdit *SubCode, *SubCatCodeTxt, *AccCode, *AccCodeTxt;
    QCheckBox* AccDefault;
    QPushButton *AddBttn2, *SaveBttn2, *CancelBttn2, *DelBttn2;
    QPushButton *AddBttn3, *SaveBttn3, *CancelBttn3, *DelBttn3, *FindBttn;
    QVector<QPushButton*> PrintBttn;  // by panel; nullptr where a panel has none
    QLabel* SCFrame;

public slots:
    void done(int result) override;

protected:
    AccountPanels(QWidget* parent, Texts texts);

    // The main type whose sub types the upper panel lists; none: it lists none.
    virtual std::optional<qlonglong> mainType() const = 0;
    virtual void showAccount() = 0;
    virtual void refreshEnabling() = 0;
    // Clears a new account's details and gives the control that takes the focus.
    virtual QWidget* clearAccountDetails() = 0;
    // The text of detail box `index`.
    virtual QString boxText(int index) const = 0;
    // The row's credit limit, employee, regions and sector; false, the refusal
    // shown, when the save cannot go on.
    virtual bool takeAccountDetails(AccountRow& row) = 0;
    // The lists the account's chosen rows (AccountRow::chosen) come from, with the words of a
    // refusal when one was deleted elsewhere since: the sub type here, and what the editor adds.
    virtual QVector<ChosenList> chosenLists();
    // The columns a save of a stored account writes and compares; none: every column.
    virtual QStringList writtenAccountColumns() const { return {}; }
    virtual void find() = 0;
    virtual void print(int index) = 0;

    // The lists, the panels' buttons, the print buttons and the account
    // panel's keys.
    void connectPanels();
    // The panels' enabling as adding allows, within what the editor allows.
    void enablePanels(bool subTypes, bool accounts);

    void loadSubTypes(std::optional<qlonglong> keep);
    void showSubType();
    void loadAccounts(std::optional<qlonglong> keep);

    QSqlDatabase db_;

private:
    void addSub();
    void saveSub();
    void cancelSub();
    void deleteSub();
    void addAccount();
    void saveAccount();
    void cancelAccount();
    void deleteAccount();

    Texts texts_;
    bool closed_ = false;
};

}  // namespace masters
