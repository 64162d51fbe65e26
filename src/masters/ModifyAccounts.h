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

// The account editor: main account types, their sub types and their
// accounts, one panel each; the current row of a panel is the parent of the
// panel below. Only "Save" writes; moving to another row drops typed edits.
class ModifyAccounts : public EditorDialog {
    Q_OBJECT
public:
    explicit ModifyAccounts(QWidget* parent = nullptr);
    ~ModifyAccounts() override;

    // The finder's step: the three panels on this account.
    void positionOn(qlonglong typeId, qlonglong level2Id, qlonglong accCode);

    // Current codes (none while a panel has no current row).
    std::optional<qlonglong> currentMainCode() const;
    std::optional<qlonglong> currentSubCode() const;
    std::optional<qlonglong> currentAccountCode() const;

    db::Recordset MainTypeRst, SubTypeRst, AccRst, FSRst;
    bool AddingMainType = false, AddingSubType = false, AddingAccount = false;

    QGroupBox *L1Frame, *L2Frame, *L3Frame;
    QListWidget *L1List, *L2List, *L3List;
    QLineEdit *MainCode, *CatCodeTxt, *SubCode, *SubCatCodeTxt, *AccCode, *AccCodeTxt;
    QComboBox* FSList;
    QVector<QLineEdit*> AccBox;  // 0..18, not shown
    QCheckBox* AccDefault;
    QPushButton *AddBttn, *SaveBttn, *CancelBttn, *DelBttn;
    QPushButton *AddBttn2, *SaveBttn2, *CancelBttn2, *DelBttn2;
    QPushButton *AddBttn3, *SaveBttn3, *CancelBttn3, *DelBttn3, *FindBttn;
    QVector<QPushButton*> PrintBttn;  // 0 main, 1 sub, 2 account panel
    ClickLabel* DetailLbl;
    QLabel* SCFrame;

public slots:
    void done(int result) override;

private:
    void build();
    void loadMainTypes(std::optional<qlonglong> keep);
    void showMainType();
    void loadSubTypes(std::optional<qlonglong> keep);
    void showSubType();
    void loadAccounts(std::optional<qlonglong> keep);
    void showAccount();
    void refreshEnabling();
    void proposeMainCode();

    void addMain();
    void saveMain();
    void cancelMain();
    void deleteMain();
    void addSub();
    void saveSub();
    void cancelSub();
    void deleteSub();
    void addAccount();
    void saveAccount();
    void cancelAccount();
    void deleteAccount();
    void openPartyEditor();
    void find();
    void print(int index);

    bool mainPanelHasRows() const { return MainTypeRst.recordCount() > 0; }
    QSqlDatabase db_;
    bool closed_ = false;
};

}  // namespace masters
