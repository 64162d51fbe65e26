#pragma once
#include "db/Recordset.h"
#include "masters/AccountPanels.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVector>

#include <optional>

namespace masters {

// The account editor: main account types above the two account panels, one
// panel each; the current row of a panel is the parent of the panel below.
// Only "Save" writes; moving to another row drops typed edits.
class ModifyAccounts : public AccountPanels {
    Q_OBJECT
public:
    explicit ModifyAccounts(QWidget* parent = nullptr);

    // The finder's step: the three panels on this account.
    void positionOn(qlonglong typeId, qlonglong level2Id, qlonglong accCode);

    // Current main type (none while the panel has no current row).
    std::optional<qlonglong> currentMainCode() const;

    db::Recordset MainTypeRst, FSRst;
    bool AddingMainType = false;

    QGroupBox* L1Frame;
    QListWidget* L1List;
    QLineEdit *MainCode, *CatCodeTxt;
    QComboBox* FSList;
    QVector<QLineEdit*> AccBox;  // 0..18, not shown
    QPushButton *AddBttn, *SaveBttn, *CancelBttn, *DelBttn;
    ClickLabel* DetailLbl;

public slots:
    void done(int result) override;

protected:
    std::optional<qlonglong> mainType() const override;
    void showAccount() override;
    void refreshEnabling() override;
    QWidget* clearAccountDetails() override;
    QString boxText(int index) const override { return AccBox[index]->text(); }
    bool takeAccountDetails(AccountRow& row) override;
    QStringList writtenAccountColumns() const override { return chartAccountColumns(); }
    void find() override;
    void print(int index) override;

private:
    void build();
    void loadMainTypes(std::optional<qlonglong> keep);
    void showMainType();
    void proposeMainCode();

    void addMain();
    void saveMain();
    void cancelMain();
    void deleteMain();
    void openPartyEditor();

    bool mainPanelHasRows() const { return MainTypeRst.recordCount() > 0; }
};

}  // namespace masters
