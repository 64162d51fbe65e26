#pragma once
#include "masters/EditorSupport.h"
#include "masters/PartyLookups.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlDatabase>
#include <QVector>

#include <optional>

// The editors of the tables parties refer to. Each is a modal dialog; each
// checks its own right when it is opened through the window registry.
namespace masters {

// The employees: one row per employee of the business.
class Employees : public EditorDialog {
    Q_OBJECT
public:
    explicit Employees(QWidget* parent = nullptr);

    bool adding() const { return adding_; }
    bool locked() const { return !EmpList->isEnabled(); }
    std::optional<qlonglong> currentId() const;

    QListWidget* EmpList;
    QLineEdit* EmpID;
    QVector<QLineEdit*> EmpTxt;  // indices 0..10; index 8 is unused (nullptr)
    QDateEdit *DoB, *JDt, *LDt;
    QComboBox* EmpDeptt;
    QCheckBox* StatusOpt;
    QPushButton *AddBttn, *SaveBttn, *CancelBttn, *DelBttn;

private:
    void reload(std::optional<qlonglong> keep);
    void showRow(int index);
    void lock(bool on);
    void refreshDepartments();
    void addNew();
    void save();
    void cancel();
    void remove();

    QSqlDatabase db_;
    QVector<EmployeeRow> rows_;
    int current_ = -1;
    bool adding_ = false;
    bool loading_ = false;
};

// Main regions and their sub regions.
class Regions : public EditorDialog {
    Q_OBJECT
public:
    explicit Regions(QWidget* parent = nullptr);

    bool AddingRegion = false, AddingSubRegion = false;
    std::optional<qlonglong> currentRegion() const;
    std::optional<qlonglong> currentSubRegion() const;

    QGroupBox *L1Frame, *L2Frame;
    QListWidget *L1List, *L2List;
    QLineEdit *CatCode, *CatCodeTxt, *SubCatCode, *SubCatCodeTxt;
    QPushButton *AddBttn, *SaveBttn, *CancelBttn, *DelBttn;
    QPushButton *AddBttn2, *SaveBttn2, *CancelBttn2, *DelBttn2;

private:
    void loadRegions(std::optional<qlonglong> keep);
    void showRegion(int index);
    void loadSubRegions(std::optional<qlonglong> keep);
    void showSubRegion(int index);
    void refreshEnabling();
    void addRegion();
    void saveRegion();
    void cancelRegion();
    void deleteRegion();
    void addSubRegion();
    void saveSubRegion();
    void cancelSubRegion();
    void deleteSubRegion();

    // One of the two panels, for what their Save and Cancel do alike.
    struct Panel {
        bool& adding;
        const QVector<RegionRow>& rows;
        int shown;  // the row shown, -1 for none
        QLineEdit* idBox;
        QLineEdit* nameBox;
        QListWidget* list;
        void (Regions::*load)(std::optional<qlonglong>);
        QString row, rowsWord;  // "This region", "regions": the words of a stale save
    };
    Panel regionPanel();
    Panel subRegionPanel();
    // Save writes the typed name under the shown id (0 when adding) while the row holds what
    // was read, and gives the row's id.
    // `lists` words a refusal of a row the save names (the sub region's main region) deleted
    // elsewhere since it was read.
    void savePanel(const Panel& panel, const QString& noNameText,
                   const std::function<qlonglong(qlonglong, const QString&, const db::RowRead&)>& write,
                   const QVector<ChosenList>& lists = {});
    void cancelPanel(const Panel& panel);

    QSqlDatabase db_;
    QVector<RegionRow> regions_, subRegions_;
    int region_ = -1, subRegion_ = -1;
};

// The business sectors customers are grouped by.
class Sectors : public EditorDialog {
    Q_OBJECT
public:
    explicit Sectors(QWidget* parent = nullptr);

    bool adding() const { return adding_; }
    bool locked() const { return !LocList->isEnabled(); }
    std::optional<qlonglong> currentId() const;

    QListWidget* LocList;
    QLineEdit *LID, *LocName;
    QPushButton *AddBttn, *SaveBttn, *CancelBttn, *DelBttn;

private:
    void reload(std::optional<qlonglong> keep);
    void showRow(int index);
    void lock(bool on);
    void addNew();
    void save();
    void cancel();
    void remove();

    QSqlDatabase db_;
    QVector<SectorRow> rows_;
    int current_ = -1;
    bool adding_ = false;
};

}  // namespace masters
