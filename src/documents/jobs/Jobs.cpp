/*
 * Runs the job card window: a list of jobs above a form that shows the chosen one and takes
 * changes or a new job. reload reads the jobs into the model, showJob copies one into the boxes,
 * and save checks the boxes, builds a JobRow, stores it through saveJob and reloads. Two fields
 * steer this: current_ is the list row in the form, -1 for none, and adding_ is true while a new
 * job is being typed. While adding_ is set, shownJobId gives 0 and the grid no longer drives the
 * form.
 */
#include "documents/jobs/Jobs.h"

#include "db/DbError.h"
#include "db/RowWriter.h"
#include "masters/EditorSupport.h"
#include "documents/lists/AccountPickList.h"
#include "documents/form/DocumentChecks.h"
#include "documents/jobs/JobCardPrint.h"
#include "platform/DateBox.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
#include "session/LoginState.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace documents {

namespace {

const QString kCaption = QStringLiteral("Job Card");
const QString kCannotSave = QStringLiteral("Cannot Save");

// Indexed by column, so the order must match the cases in JobListModel::data, and the number of
// entries the 8 in columnCount and headerData.
const QString kCaptions[] = {QStringLiteral("  Job No."),      QStringLiteral(" Job Date"),
                             QStringLiteral("Description"),    QStringLiteral("Customer"),
                             QStringLiteral("   Value of Job"), QStringLiteral("Completion Date"),
                             QStringLiteral("     Status"),    QStringLiteral("Remarks")};

QLineEdit* textBox(const QString& name, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    masters::selectAllOnFocus(e);
    return e;
}

}  // namespace

// ---- the list

void JobListModel::setRows(QVector<JobRow> rows) {
    // The rows are swapped inside a model reset so that the view drops its indexes into the old
    // list. The current row goes with them, which is why reload selects one again through showJob.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

// The list is flat: a valid parent is a row, and rows have no children.
int JobListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

int JobListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 8; }

// Formatting happens here for display alone. The rows keep the stored texts, and showJob fills the
// form from those, so a value shown as 1,234.50 can still stand as 1234.5 in its box.
QVariant JobListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_.size()) return {};
    if (role == Qt::TextAlignmentRole && index.column() == 4)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole) return {};
    const JobRow& r = rows_[index.row()];
    switch (index.column()) {
    case 0: return QString::number(r.jobNo);
    case 1: return r.jobDate.isValid() ? r.jobDate.toString(QStringLiteral("dd-MM-yyyy")) : QString();
    case 2: return r.jobDesc;
    case 3: return r.customerName;
    case 4: return jobAmountText(r.valueOfWork);
    case 5: return jobDateText(r.completionDate);
    case 6: return r.completed ? QStringLiteral("Completed") : QString();
    case 7: return r.remarks;
    }
    return {};
}

// Vertical headers and other roles fall through to the base class, which numbers the rows.
QVariant JobListModel::headerData(int section, Qt::Orientation o, int role) const {
    if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 8) return kCaptions[section];
    return QAbstractTableModel::headerData(section, o, role);
}

// ---- the window

Jobs::Jobs(QWidget* parent) : EditorDialog(parent), db_(session::loginState().Veskconn) {
    setObjectName(QStringLiteral("Jobs"));
    setWindowTitle(kCaption);
    setModal(true);

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(masters::headingLabel(QStringLiteral("JOBS"), this));

    model_ = new JobListModel(this);
    Grid = new QTableView(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setModel(model_);
    // The grid is for choosing a job, one whole row at a time; changes are made in the form below
    // it.
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Grid->verticalHeader()->setDefaultSectionSize(20);
    outer->addWidget(Grid, 1);

    DocNo = textBox(QStringLiteral("DocNo"), this);
    TrDate = new platform::DateBox(QStringLiteral("TrDate"), this);
    TrDate->setCalendarPopup(true);
    TrDate->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    TrDate->setDateRange(QDate(2000, 1, 1), QDate(2030, 12, 31));
    Desc = textBox(QStringLiteral("Desc"), this);
    OrderNo = textBox(QStringLiteral("OrderNo"), this);
    DelDate = textBox(QStringLiteral("DelDate"), this);
    EstCost = textBox(QStringLiteral("EstCost"), this);
    JobValue = textBox(QStringLiteral("JobValue"), this);
    CompDate = textBox(QStringLiteral("CompDate"), this);
    DelRef = textBox(QStringLiteral("DelRef"), this);
    Remarks = textBox(QStringLiteral("Remarks"), this);
    EmpList = new QComboBox(this);
    EmpList->setObjectName(QStringLiteral("EmpList"));
    EmpList->setEditable(true);
    // Keeps a typed name out of the list. Otherwise an unknown name would be added and then found
    // by the lookup in save, which is meant to refuse it.
    EmpList->setInsertPolicy(QComboBox::NoInsert);
    masters::selectAllOnFocus(EmpList);
    CompleteOpt = new QCheckBox(QStringLiteral("Job Completed "), this);
    CompleteOpt->setObjectName(QStringLiteral("CompleteOpt"));

    auto* customer = new QGroupBox(QStringLiteral("Customer"), this);
    customer->setObjectName(QStringLiteral("CustomerFrame"));
    PartyCodeTxt = textBox(QStringLiteral("PartyCodeTxt"), customer);
    PartyCodeTxt->setMaxLength(8);
    PartyNameTxt = textBox(QStringLiteral("PartyNameTxt"), customer);
    PartyAddress = textBox(QStringLiteral("PartyAddress"), customer);
    PartyTel = textBox(QStringLiteral("PartyTel"), customer);
    PartyContact = textBox(QStringLiteral("PartyContact"), customer);
    auto* cg = new QGridLayout(customer);
    cg->addWidget(new QLabel(QStringLiteral("Code"), customer), 0, 0);
    cg->addWidget(PartyCodeTxt, 0, 1);
    cg->addWidget(new QLabel(QStringLiteral("Name"), customer), 1, 0);
    cg->addWidget(PartyNameTxt, 1, 1);
    cg->addWidget(new QLabel(QStringLiteral("Address"), customer), 2, 0);
    cg->addWidget(PartyAddress, 2, 1);
    cg->addWidget(new QLabel(QStringLiteral("Telephone"), customer), 3, 0);
    cg->addWidget(PartyTel, 3, 1);
    cg->addWidget(new QLabel(QStringLiteral("Contact"), customer), 4, 0);
    cg->addWidget(PartyContact, 4, 1);

    auto* form = new QGridLayout;
    auto label = [this](const char* t) { return new QLabel(QString::fromUtf8(t), this); };
    form->addWidget(label("Job No"), 0, 0);
    form->addWidget(DocNo, 0, 1);
    form->addWidget(label("Date"), 0, 2);
    form->addWidget(TrDate, 0, 3);
    form->addWidget(label("Job Description"), 1, 0);
    form->addWidget(Desc, 1, 1, 1, 3);
    form->addWidget(new QLabel(QStringLiteral("Order No. & Date"), this), 2, 0);
    form->addWidget(OrderNo, 2, 1);
    form->addWidget(label("Exp. Delivery Date"), 2, 2);
    form->addWidget(DelDate, 2, 3);
    form->addWidget(customer, 3, 0, 1, 4);
    form->addWidget(label("Estimated Cost"), 4, 0);
    form->addWidget(EstCost, 4, 1);
    form->addWidget(label("Value of Job"), 4, 2);
    form->addWidget(JobValue, 4, 3);
    form->addWidget(label("Job Incharge"), 5, 0);
    form->addWidget(EmpList, 5, 1);
    form->addWidget(label("Completion Date"), 5, 2);
    form->addWidget(CompDate, 5, 3);
    form->addWidget(CompleteOpt, 6, 1);
    form->addWidget(new QLabel(QStringLiteral("Delivery Ref. & Dt"), this), 6, 2);
    form->addWidget(DelRef, 6, 3);
    form->addWidget(label("Remarks"), 7, 0);
    form->addWidget(Remarks, 7, 1, 1, 3);
    outer->addLayout(form);

    AddBttn = masters::panelButton(QStringLiteral("New"), QStringLiteral("AddBttn"), this);
    AddBttn->setToolTip(QStringLiteral("Add New"));
    SaveBttn = masters::panelButton(QStringLiteral("Save"), QStringLiteral("SaveBttn"), this);
    CancelBttn = masters::panelButton(QStringLiteral("Cancel"), QStringLiteral("CancelBttn"), this);
    JobCard = masters::panelButton(QStringLiteral("Job Card"), QStringLiteral("JobCard"), this);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {AddBttn, SaveBttn, CancelBttn, JobCard}) buttons->addWidget(b);
    outer->addLayout(buttons);
    resize(900, 640);

    // 120 is the customers' account class, the one customerCodeAccepted tests when the job is
    // saved.
    picker = new AccountPickList(this, PickListParams{120, 200},
                                 PickListNames{QStringLiteral("PartyList"), QStringLiteral("AccCodeTxt"),
                                               QStringLiteral("PListTimer")});
    PickBox box;
    box.box = PartyCodeTxt;
    // A chosen account fills the four party boxes and overwrites what they hold. showJob and
    // addNew therefore set the code box before these.
    box.fills = {{QStringLiteral("AccName"), [this](const QString& t) { PartyNameTxt->setText(t); }},
                 {QStringLiteral("Address"), [this](const QString& t) { PartyAddress->setText(t); }},
                 {QStringLiteral("Phone"), [this](const QString& t) { PartyTel->setText(t); }},
                 {QStringLiteral("Contact"), [this](const QString& t) { PartyContact->setText(t); }}};
    box.next = PartyNameTxt;
    picker->attachBox(box);

    // Must come after setModel, which gives the view a new selection model. The form is refilled
    // only for a different row, so a repeat of the current one does not wipe unsaved typing, and
    // not at all while a new job is being entered.
    connect(Grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& now) {
                if (!adding_ && now.isValid() && now.row() != current_) showJob(now.row());
            });
    // A new job puts today in the box; Cancel drops what was typed.
    platform::readsNoDates(AddBttn);
    platform::readsNoDates(CancelBttn);
    connect(AddBttn, &QPushButton::clicked, this, &Jobs::addNew);
    connect(SaveBttn, &QPushButton::clicked, this, &Jobs::save);
    connect(CancelBttn, &QPushButton::clicked, this, &Jobs::cancel);
    connect(JobCard, &QPushButton::clicked, this, &Jobs::printJobCard);

    // The employees come first because showJob looks up the job's in-charge in EmpList.
    fillEmployees();
    reload(0);
}

Jobs::~Jobs() = default;

// Id of the stored job in the form. 0 means there is none, either because a new job is being
// entered or because the list is empty; save and printJobCard rely on that.
qint64 Jobs::shownJobId() const {
    if (adding_ || current_ < 0 || current_ >= model_->rows().size()) return 0;
    return model_->rows()[current_].jobId;
}

// Reads into a local list first, so a failed read leaves the box as it was. Each entry carries the
// employee's id as its data, which showJob searches and save stores. Also run again when saveJob
// reports that the chosen employee is gone.
void Jobs::fillEmployees() {
    QVector<JobEmployee> list;
    if (!masters::reportDbErrors(this, kCaption, [&] { list = activeEmployees(db_); })) return;
    const QSignalBlocker quiet(EmpList);
    EmpList->clear();
    for (const JobEmployee& e : list) EmpList->addItem(e.name, e.empId);
    EmpList->setCurrentIndex(-1);
    EmpList->setEditText(QString());
}

// Shows the job with the given id if it is still listed, otherwise the first one, or an empty form
// when there are no jobs. After saving job 42, now at row 5, the form stays on row 5; with 0 it
// goes to row 0. A failed read leaves the list and form untouched.
void Jobs::reload(qint64 keepJobId) {
    QVector<JobRow> rows;
    if (!masters::reportDbErrors(this, kCaption, [&] { rows = loadJobs(db_); })) return;
    int row = rows.isEmpty() ? -1 : 0;
    for (int i = 0; i < rows.size(); ++i)
        if (keepJobId != 0 && rows[i].jobId == keepJobId) row = i;
    model_->setRows(std::move(rows));
    // The old index belongs to the rows just replaced.
    current_ = -1;
    showJob(row);
}

// Takes a row of the model, or -1 for an empty form, which is filled from a default JobRow.
void Jobs::showJob(int row) {
    current_ = row;
    const JobRow r = row >= 0 ? model_->rows()[row] : JobRow{};
    {
        // The selection model is silenced while the grid follows the form, so that moving to the
        // row does not come back here through currentRowChanged.
        const QSignalBlocker quiet(Grid->selectionModel());
        if (row >= 0) Grid->setCurrentIndex(model_->index(row, 0));
        else Grid->clearSelection();
    }
    // Without a job the box is empty; the default row would put a 0 in it.
    DocNo->setText(row >= 0 ? QString::number(r.jobNo) : QString());
    // A job without a valid date shows today's, as the empty form does.
    TrDate->setDate(r.jobDate.isValid() ? r.jobDate : QDate::currentDate());
    Desc->setText(r.jobDesc);
    OrderNo->setText(r.orderRefDate);
    DelDate->setText(r.expDeliveryDate);
    EstCost->setText(r.estimatedCost);
    JobValue->setText(r.valueOfWork);
    CompDate->setText(r.completionDate);
    CompleteOpt->setChecked(r.completed);
    DelRef->setText(r.deliveryRefDate);
    Remarks->setText(r.remarks);
    // An in-charge no longer listed (or none) leaves the box empty.
    const int emp = r.inchargeId == 0 ? -1 : EmpList->findData(r.inchargeId);
    EmpList->setCurrentIndex(emp);
    // The box is editable, so its text is cleared explicitly as well as its index.
    if (emp < 0) EmpList->setEditText(QString());
    // The code runs the lookup; the texts stored with the job then replace
    // what the account holds today.
    PartyCodeTxt->setText(r.customerCode ? QString::number(*r.customerCode) : QString());
    PartyNameTxt->setText(r.customerName);
    PartyAddress->setText(r.address);
    PartyTel->setText(r.telephone);
    PartyContact->setText(r.contact);
    // Setting the code above went through the picker, so its list is put away once the stored
    // texts are in.
    picker->hide();
}

// Keeps adding_ and the buttons in step. During entry the grid cannot move to another job and no
// card can be printed, while Save and Cancel stay available as the two ways back to the list.
void Jobs::setEntering(bool on) {
    adding_ = on;
    AddBttn->setEnabled(!on);
    Grid->setEnabled(!on);
    JobCard->setEnabled(!on);
}

// Enters the adding state before touching the boxes. current_ keeps its old value meanwhile, which
// does no harm since shownJobId checks adding_ first; the reload after Save or Cancel sets it
// anew.
void Jobs::addNew() {
    setEntering(true);
    DocNo->clear();
    TrDate->setDate(QDate::currentDate());
    // PartyCodeTxt stands before the other party boxes so that they are emptied after anything the
    // lookup may put there.
    for (QLineEdit* e : {Desc, OrderNo, DelDate, EstCost, JobValue, CompDate, DelRef, Remarks, PartyCodeTxt,
                         PartyNameTxt, PartyAddress, PartyTel, PartyContact})
        e->clear();
    EmpList->setCurrentIndex(-1);
    EmpList->setEditText(QString());
    CompleteOpt->setChecked(false);
    picker->hide();
    DocNo->setFocus();
}

// Checks run before anything is written, and a refusal returns with the form and adding_
// unchanged, so the user can correct the entry and save again.
void Jobs::save() {
    if (!adding_ && shownJobId() == 0) return masters::refuse(this, text::kJobNotShown, kCannotSave);
    // The number must be whole but need not be unique: jobs sharing a number are listed in the
    // order of their ids.
    const std::optional<qint64> number = jobNumber(DocNo->text());
    if (!number) return masters::refuse(this, text::kJobNoNotNumeric, kCannotSave);
    // The name is required even when a code is given; the code itself may be left out.
    if (PartyNameTxt->text().isEmpty()) return masters::refuse(this, text::kJobCustomer, kCannotSave);
    bool customer = false;
    // A database error is reported and ends the save here, so it is not mistaken for a code of the
    // wrong class.
    if (!masters::reportDbErrors(this, kCaption,
                                 [&] { customer = customerCodeAccepted(db_, typedCode(PartyCodeTxt->text())); }))
        return;
    if (!customer) return masters::refuse(this, text::kNotACustomer, kCannotSave);
    const QString emp = EmpList->currentText();
    // MatchFixedString compares the whole text but ignores case, so "STORE KEEPER" finds "Store
    // Keeper". An empty box means no in-charge, while a text that matches no entry is refused.
    const int empIndex = emp.isEmpty() ? -1 : EmpList->findText(emp, Qt::MatchFixedString);
    if (!emp.isEmpty() && empIndex < 0) return masters::refuse(this, text::kJobEmployee, kCannotSave);

    JobRow r;
    r.jobId = adding_ ? 0 : shownJobId();
    // Passes on the record taken when the list was loaded, not a fresh read. A fresh one would
    // hide a change made by another workstation since then, and saveJob would overwrite it.
    if (r.jobId != 0) r.read = model_->rows()[current_].read;
    r.jobNo = *number;
    r.jobDate = TrDate->date();
    r.jobDesc = Desc->text();
    r.orderRefDate = OrderNo->text();
    r.expDeliveryDate = DelDate->text();
    if (const std::optional<qint64> code = typedCode(PartyCodeTxt->text())) r.customerCode = code;
    r.customerName = PartyNameTxt->text();
    r.address = PartyAddress->text();
    r.telephone = PartyTel->text();
    r.contact = PartyContact->text();
    // Cost, value and the free date texts go in as typed, without parsing or formatting.
    r.estimatedCost = EstCost->text();
    r.valueOfWork = JobValue->text();
    // 0 stands for no in-charge, and saveJob then skips its check for a stored employee.
    r.inchargeId = empIndex < 0 ? 0 : EmpList->itemData(empIndex).toLongLong();
    r.completionDate = CompDate->text();
    r.completed = CompleteOpt->isChecked();
    r.deliveryRefDate = DelRef->text();
    r.remarks = Remarks->text();
    qint64 id = 0;
    // The handlers below return before setEntering and reload, so after a failure the entry stays
    // open in the same mode.
    try {
        id = saveJob(db_, r);
    } catch (const db::StaleRow& e) {
        platform::refuseStaleRow(this, e,
                                 masters::cancelReadsAgain(QStringLiteral("This job"), QStringLiteral("jobs")));
        return;
    } catch (const db::ChosenRowGone& gone) {
        // The callback fills EmpList again, because the list in the box still offers the employee
        // who is gone.
        masters::refuseChosenGone(this, gone, masters::cancelReadsAgain(QStringLiteral("This job"), QStringLiteral("jobs")),
                                  {{QStringLiteral("Employees"), QStringLiteral("The job incharge chosen"),
                                    text::kJobEmployee, EmpList, [this] { fillEmployees(); }}});
        return;
    } catch (const db::DbError& e) {
        platform::inform(this, QStringLiteral("The job was not saved. ") + e.message(), kCannotSave);
        return;
    }
    // Reloading by id finds the job again even if its new number moved it in the list. It also
    // renews the read record, so the next save compares with what was just written.
    setEntering(false);
    reload(id);
}

// Drops a new entry and unsaved changes alike by reading the jobs again, then shows the first one.
// The fresh read records let a job be saved after it was refused as changed elsewhere.
void Jobs::cancel() {
    setEntering(false);
    reload(0);
}

// Prints the job as stored, read anew by its id, so unsaved typing stays off the card. The
// in-charge is the exception and comes from the box. If the job has been deleted meanwhile, no
// preview opens.
void Jobs::printJobCard() {
    if (adding_) return;
    const qint64 id = shownJobId();
    if (id == 0) return;
    std::optional<JobRow> stored;
    if (!masters::reportDbErrors(this, kCaption, [&] { stored = readJob(db_, id); }) || !stored) return;
    const session::LoginState& s = session::loginState();
    platform::showPreview(JobCardRpt(EmpList->currentText(), QString::number(stored->jobNo), s), jobCardData(*stored), this);
}

void Jobs::closeEvent(QCloseEvent* event) {
    // What was not saved goes with the window.
    adding_ = false;
    EditorDialog::closeEvent(event);
}

// Escape ends a dialog through reject, so the adding state is dropped here as well as in
// closeEvent.
void Jobs::reject() {
    adding_ = false;
    EditorDialog::reject();
}

}  // namespace documents
