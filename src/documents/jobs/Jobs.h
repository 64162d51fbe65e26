#pragma once
#include "documents/jobs/JobRules.h"
#include "masters/EditorSupport.h"

#include <QAbstractTableModel>
#include <QSqlDatabase>
#include <QVector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableView;

namespace documents {

class AccountPickList;

// The job list as the window shows it.
class JobListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    void setRows(QVector<JobRow> rows);
    const QVector<JobRow>& rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

private:
    QVector<JobRow> rows_;
};

// The job cards: every job of the file in a list, the chosen one in the
// boxes below it, a new one added or the shown one changed, and the shown
// one printed as a job card. Jobs are never deleted here; a completed job
// drops out of the lists of open jobs.
class Jobs : public masters::EditorDialog {
    Q_OBJECT
public:
    explicit Jobs(QWidget* parent = nullptr);
    ~Jobs() override;

    QTableView* Grid;
    QLineEdit* DocNo;
    QDateEdit* TrDate;
    QLineEdit* Desc;
    QLineEdit* OrderNo;
    QLineEdit* DelDate;
    QLineEdit* PartyCodeTxt;
    QLineEdit* PartyNameTxt;
    QLineEdit* PartyAddress;
    QLineEdit* PartyTel;
    QLineEdit* PartyContact;
    QLineEdit* EstCost;
    QLineEdit* JobValue;
    QComboBox* EmpList;
    QLineEdit* CompDate;
    QCheckBox* CompleteOpt;
    QLineEdit* DelRef;
    QLineEdit* Remarks;
    QPushButton* AddBttn;
    QPushButton* SaveBttn;
    QPushButton* CancelBttn;
    QPushButton* JobCard;
    AccountPickList* picker;

    bool adding() const { return adding_; }
    // The job shown (0 while a new one is entered or when there is none).
    qint64 shownJobId() const;
    JobListModel* jobsModel() const { return model_; }

    void addNew();
    void save();
    void cancel();
    void printJobCard();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void reload(qint64 keepJobId);
    void showJob(int row);
    void setEntering(bool on);
    void fillEmployees();

    QSqlDatabase db_;
    JobListModel* model_;
    int current_ = -1;
    bool adding_ = false;
};

}  // namespace documents
