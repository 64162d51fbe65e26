/*
 * Lets the user edit employees, regions with their sub regions, and business sectors. Each list
 * has a vector of loaded rows, the index of the row shown and a hidden box with that row's id. A
 * save or delete takes the id and the read record from the loaded row, and a successful one loads
 * the rows again, because an index is good only for the vector it was taken from. While something
 * is being added, the list, Add and Delete are disabled, so the boxes are not overwritten before
 * Save or Cancel.
 */
#include "masters/LookupEditors.h"
#include "platform/DateBox.h"

#include "session/LoginState.h"
#include "db/DbError.h"
#include "platform/MessageBox.h"

#include <QDate>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace masters {

namespace {

const QString kCannotSave = QStringLiteral("Cannot Save");
const QString kCannotDelete = QStringLiteral("Cannot Delete");
const QString kDeleteConfirmation = QStringLiteral("Delete Confirmation");

QLineEdit* box(const QString& name, QWidget* parent, int maxLength) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(maxLength);
    selectAllOnFocus(e);
    return e;
}

// Holds the id of the row on show, out of the user's sight; the windows read it back with
// codeIn().
QLineEdit* hiddenKey(const QString& name, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->hide();
    return e;
}

QDateEdit* datePicker(const QString& name, QWidget* parent) {
    auto* d = new platform::DateBox(parent);
    d->setObjectName(name);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    return d;
}

// Fills the list from the rows; gives the index of the kept id, else of the
// first row (-1 when there are none).
template <typename Row, typename Name, typename Id>
int listRows(QListWidget* list, const QVector<Row>& rows, Name Row::*name, Id Row::*id,
             std::optional<qlonglong> keep) {
    QVector<QPair<QString, QVariant>> entries;
    // Starts at the first row and moves only when the kept id is met. With ids 4, 7 and 9, keeping
    // 7 gives 1, keeping 5 gives 0, and no rows at all give -1.
    int index = rows.isEmpty() ? -1 : 0;
    for (int i = 0; i < rows.size(); ++i) {
        entries.append({rows[i].*name, rows[i].*id});
        if (keep && rows[i].*id == *keep) index = i;
    }
    fillList(list, entries);
    return index;
}

// Puts the list and the two boxes on that row (none: all empty).
template <typename Row>
void showListRow(QListWidget* list, int index, const QVector<Row>& rows, QLineEdit* idBox, QLineEdit* nameBox) {
    {
        // Without the blocker, setting the row would fire currentRowChanged and run the window's
        // handler for a row that is already being shown; for a region that would load its sub
        // regions a second time.
        const QSignalBlocker block(list);
        list->setCurrentRow(index);
    }
    idBox->setText(index >= 0 ? QString::number(rows[index].id) : QString());
    nameBox->setText(index >= 0 ? rows[index].name : QString());
}

}  // namespace

// =====================================================================
// Employees

Employees::Employees(QWidget* parent) : EditorDialog(parent), db_(session::loginState().Veskconn) {
    setObjectName(QStringLiteral("Employees"));
    setWindowTitle(QStringLiteral("Employees"));

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(headingLabel(QStringLiteral("EMPLOYEES"), this));
    auto* body = new QHBoxLayout;
    EmpList = new QListWidget(this);
    EmpList->setObjectName(QStringLiteral("EmpList"));
    body->addWidget(EmpList);

    EmpID = hiddenKey(QStringLiteral("EmpID"), this);
    // The index is the field's number, used again by showRow() and save(). Number 8 has no box and
    // stays null, which is why loops over EmpTxt test each pointer. The form's order differs from
    // the numbers: 7 is the designation and 6 the salary.
    EmpTxt.resize(11);
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10}) EmpTxt[i] = box(QStringLiteral("EmpTxt_%1").arg(i), this, 200);
    DoB = datePicker(QStringLiteral("DoB"), this);
    JDt = datePicker(QStringLiteral("JDt"), this);
    LDt = datePicker(QStringLiteral("LDt"), this);
    EmpDeptt = new QComboBox(this);
    EmpDeptt->setObjectName(QStringLiteral("EmpDeptt"));
    EmpDeptt->setEditable(true);
    // A department typed by hand stays as the box's text, which save() reads with currentText(),
    // and is not added to the list by pressing Enter.
    EmpDeptt->setInsertPolicy(QComboBox::NoInsert);
    StatusOpt = new QCheckBox(QStringLiteral("Job Left"), this);
    StatusOpt->setObjectName(QStringLiteral("StatusOpt"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Name"), EmpTxt[0]);
    form->addRow(QStringLiteral("Father Name"), EmpTxt[1]);
    form->addRow(QStringLiteral("Address"), EmpTxt[2]);
    form->addRow(QStringLiteral("Telephone"), EmpTxt[3]);
    form->addRow(QStringLiteral("E-Mail"), EmpTxt[4]);
    form->addRow(QStringLiteral("N.I.C. No."), EmpTxt[5]);
    form->addRow(QStringLiteral("Date of Birth"), DoB);
    form->addRow(QStringLiteral("Department"), EmpDeptt);
    form->addRow(QStringLiteral("Designation"), EmpTxt[7]);
    form->addRow(QStringLiteral("Salary"), EmpTxt[6]);
    form->addRow(QStringLiteral("Joining Date"), JDt);
    form->addRow(QString(), StatusOpt);
    form->addRow(QStringLiteral("Leaving Date"), LDt);
    form->addRow(QStringLiteral("Remarks"), EmpTxt[9]);
    form->addRow(QStringLiteral("Reference"), EmpTxt[10]);
    body->addLayout(form, 1);
    outer->addLayout(body);

    outer->addLayout(panelButtons(this, AddBttn, SaveBttn, CancelBttn, DelBttn));

    // Passes over -1, which a list without a current row reports, and leaves the boxes alone while
    // an edit is under way.
    connect(EmpList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && !locked()) showRow(row);
    });
    // textEdited comes only from the user's typing, not from setText(), so showing a row does not
    // lock the window.
    for (QLineEdit* e : EmpTxt)
        if (e) connect(e, &QLineEdit::textEdited, this, [this] { lock(true); });
    // dateChanged also comes from setDate(), so loading_ has to tell a row being shown from a
    // change by the user.
    for (QDateEdit* d : {DoB, JDt, LDt})
        connect(d, &QDateEdit::dateChanged, this, [this] {
            if (!loading_) lock(true);
        });
    // clicked comes only from the user and starts an edit; toggled also comes from setChecked(),
    // so the leaving date follows the tick however it changes.
    connect(StatusOpt, &QCheckBox::clicked, this, [this] { lock(true); });
    connect(StatusOpt, &QCheckBox::toggled, this, [this](bool on) { LDt->setEnabled(on); });
    refreshOnFocus(EmpDeptt, [this] { refreshDepartments(); });
    // A new employee puts today in the boxes, Cancel shows the stored row again, Delete removes it.
    for (QPushButton* b : {AddBttn, CancelBttn, DelBttn}) platform::readsNoDates(b);
    connect(AddBttn, &QPushButton::clicked, this, &Employees::addNew);
    connect(SaveBttn, &QPushButton::clicked, this, &Employees::save);
    connect(CancelBttn, &QPushButton::clicked, this, &Employees::cancel);
    connect(DelBttn, &QPushButton::clicked, this, &Employees::remove);

    // The departments are filled in before the first row is shown, so that showRow() can find that
    // row's department in the list.
    refreshDepartments();
    reportDbErrors(this, windowTitle(), [&] { reload(std::nullopt); });
    lock(false);
}

std::optional<qlonglong> Employees::currentId() const { return codeIn(EmpID); }

void Employees::refreshDepartments() {
    QStringList list;
    // On a failed read the list keeps the departments it had, instead of being emptied.
    if (!reportDbErrors(this, windowTitle(), [&] { list = departments(db_); })) return;
    fillTextPicker(EmpDeptt, list);
}

// Throws on a database failure, so callers wrap it in reportDbErrors() or writeRefusing(). With no
// id to keep, or one that is gone, the first employee is shown.
void Employees::reload(std::optional<qlonglong> keep) {
    rows_ = loadEmployees(db_);
    showRow(listRows(EmpList, rows_, &EmployeeRow::empName, &EmployeeRow::empId, keep));
}

// Puts one loaded row in the boxes; -1 shows an empty employee. loading_ stays true throughout, so
// that setting the dates does not count as an edit.
void Employees::showRow(int index) {
    current_ = index;
    loading_ = true;
    const EmployeeRow r = index >= 0 ? rows_[index] : EmployeeRow{};
    EmpID->setText(index >= 0 ? QString::number(r.empId) : QString());
    // In the order of the EmpTxt numbers, with an empty text in place 8, where there is no box.
    const QString texts[] = {r.empName, r.fatherName, r.address, r.telephone, r.email, r.nicNo,
                             r.salary,  r.designation, {},       r.remarks,   r.reference};
    for (int i = 0; i < EmpTxt.size(); ++i)
        if (EmpTxt[i]) EmpTxt[i]->setText(texts[i]);
    const QDate today = QDate::currentDate();
    DoB->setDate(r.dateOfBirth.isValid() ? r.dateOfBirth : today);
    JDt->setDate(r.dateJoin.isValid() ? r.dateJoin : today);
    LDt->setDate(r.dateLeft.isValid() ? r.dateLeft : today);
    {
        const QSignalBlocker block(EmpDeptt);
        // Gives -1 for a department that is not in the list. The text is set afterwards, since
        // changing the index rewrites it, so the stored department shows in either case.
        EmpDeptt->setCurrentIndex(EmpDeptt->findText(r.department));
        EmpDeptt->setEditText(r.department);
    }
    StatusOpt->setChecked(r.left);
    // Set directly as well, because setChecked() sends toggled only when the tick changes. For the
    // first employee the box is already unticked, and the leaving date would stay enabled.
    LDt->setEnabled(r.left);
    {
        const QSignalBlocker block(EmpList);
        EmpList->setCurrentRow(index);
    }
    loading_ = false;
}

// On while an edit or a new employee is open: the user cannot move to another row, start an
// addition or delete until Save or Cancel. Those two buttons are left as they are.
void Employees::lock(bool on) {
    EmpList->setEnabled(!on);
    AddBttn->setEnabled(!on);
    DelBttn->setEnabled(!on);
}

// Only empties the boxes; nothing is stored until Save. current_ still points to the row shown
// before, so adding_ is what keeps save() from writing over that employee.
void Employees::addNew() {
    adding_ = true;
    lock(true);
    loading_ = true;
    EmpID->clear();
    for (QLineEdit* e : EmpTxt)
        if (e) e->clear();
    const QDate today = QDate::currentDate();
    for (QDateEdit* d : {DoB, JDt, LDt}) d->setDate(today);
    EmpDeptt->setCurrentIndex(-1);
    EmpDeptt->setEditText(QString());
    StatusOpt->setChecked(false);
    LDt->setEnabled(false);
    loading_ = false;
}

// Refusals come before anything is written and leave the boxes and the lock as they are, so the
// user can correct the entry and save again.
void Employees::save() {
    if (!adding_ && current_ < 0)
        return refuse(this, QStringLiteral("Click on New button to add an employee."), kCannotSave);
    if (EmpTxt[0]->text().isEmpty())
        return refuse(this, QStringLiteral("Give employee name to save record."), kCannotSave);
    EmployeeRow r;
    // A new employee goes in with id 0 and an empty read record. An existing one takes both from
    // the same loaded row, so the write can be compared with the row as it was read.
    r.empId = adding_ ? 0 : rows_[current_].empId;
    r.read = adding_ ? db::RowRead() : rows_[current_].read;
    r.empName = EmpTxt[0]->text();
    r.fatherName = EmpTxt[1]->text();
    r.address = EmpTxt[2]->text();
    r.telephone = EmpTxt[3]->text();
    r.email = EmpTxt[4]->text();
    r.dateOfBirth = DoB->date();
    r.nicNo = EmpTxt[5]->text();
    r.department = EmpDeptt->currentText();
    r.designation = EmpTxt[7]->text();
    r.salary = EmpTxt[6]->text();
    r.dateJoin = JDt->date();
    r.dateLeft = LDt->date();
    r.remarks = EmpTxt[9]->text();
    r.reference = EmpTxt[10]->text();
    r.left = StatusOpt->isChecked();
    qlonglong id = 0;
    if (!writeRefusing(this, cancelReadsAgain(QStringLiteral("This employee"), QStringLiteral("employees")), nullptr,
                       [&] { id = saveEmployee(db_, r); }))
        return;
    // Reached only after a successful write. The reload is guarded separately, so a failure there
    // is reported as such and the window is already out of its adding state. Keeping the id brings
    // the saved employee back even when its place in the list has changed.
    adding_ = false;
    lock(false);
    reportDbErrors(this, windowTitle(), [&] { reload(id); });
}

void Employees::cancel() {
    adding_ = false;
    lock(false);
    // No id is kept, so the window goes to the first employee and the typed text is dropped.
    reportDbErrors(this, windowTitle(), [&] { reload(std::nullopt); });
}

void Employees::remove() {
    if (current_ < 0)
        return refuse(this, QStringLiteral("There is no employee to be deleted."), kCannotDelete);
    // A quick answer from the loaded rows. employeeDeleteBlock() asks the database again below, as
    // employees may have been removed elsewhere since the list was read.
    if (rows_.size() == 1)
        return refuse(this, QStringLiteral("You cannot delete the last employee in record."), kCannotDelete, EmpTxt[0]);
    // Copied out of rows_, which reload() replaces inside the call below.
    const qlonglong id = rows_[current_].empId;
    const db::RowRead read = rows_[current_].read;
    const platform::StaleRowWords words =
        cancelReadsAgain(QStringLiteral("This employee"), QStringLiteral("employees"), true);
    writeRefusing(this, words, nullptr, [&] {
        switch (employeeDeleteBlock(db_, id)) {
        case EmployeeDeleteBlock::HasTransactions:
            return refuse(this, QStringLiteral("There have been transactions recorded for the selected employee."),
                          kCannotDelete);
        case EmployeeDeleteBlock::HasCustomers:
            return refuse(this, QStringLiteral("There have been customers linked with the selected employee."),
                          kCannotDelete);
        case EmployeeDeleteBlock::LastEmployee:
            return refuse(this, QStringLiteral("You cannot delete the last employee in record."), kCannotDelete, EmpTxt[0]);
        // An employee that is no longer found is not refused here; the question is still asked,
        // and deleteEmployee() gets the read record to judge by.
        case EmployeeDeleteBlock::NotFound:
        case EmployeeDeleteBlock::None: break;
        }
        if (!platform::askYesNo(this, QStringLiteral("Are you sure, you want to delete this employee?"),
                                kDeleteConfirmation, platform::Icon::None))
            return;
        deleteEmployee(db_, id, read);
        reload(std::nullopt);
    });
}

// =====================================================================
// Regions

Regions::Regions(QWidget* parent) : EditorDialog(parent), db_(session::loginState().Veskconn) {
    setObjectName(QStringLiteral("Regions"));
    setWindowTitle(QStringLiteral("Regions"));
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(headingLabel(QStringLiteral("REGIONS"), this));

    auto frame = [this](const QString& caption, const QString& name) {
        auto* f = new QGroupBox(caption, this);
        f->setObjectName(name);
        return f;
    };
    L1Frame = frame(QStringLiteral("Main Region"), QStringLiteral("L1Frame"));
    L1List = new QListWidget(L1Frame);
    L1List->setObjectName(QStringLiteral("L1List"));
    CatCode = hiddenKey(QStringLiteral("CatCode"), L1Frame);
    CatCodeTxt = box(QStringLiteral("CatCodeTxt"), L1Frame, 255);
    QHBoxLayout* regionButtons = panelButtons(L1Frame, AddBttn, SaveBttn, CancelBttn, DelBttn);

    L2Frame = frame(QStringLiteral("Sub Region"), QStringLiteral("L2Frame"));
    L2List = new QListWidget(L2Frame);
    L2List->setObjectName(QStringLiteral("L2List"));
    SubCatCode = hiddenKey(QStringLiteral("SubCatCode"), L2Frame);
    SubCatCodeTxt = box(QStringLiteral("SubCatCodeTxt"), L2Frame, 100);
    QHBoxLayout* subRegionButtons =
        panelButtons(L2Frame, AddBttn2, SaveBttn2, CancelBttn2, DelBttn2, QStringLiteral("2"));

    auto lay = [](QGroupBox* f, QListWidget* list, const QString& label, QLineEdit* name, QHBoxLayout* buttons) {
        auto* grid = new QGridLayout(f);
        grid->addWidget(list, 0, 0, 3, 1);
        grid->addWidget(new QLabel(label, f), 0, 1);
        grid->addWidget(name, 1, 1);
        grid->addLayout(buttons, 2, 1);
    };
    lay(L1Frame, L1List, QStringLiteral("Main Region"), CatCodeTxt, regionButtons);
    lay(L2Frame, L2List, QStringLiteral("Sub Region"), SubCatCodeTxt, subRegionButtons);
    outer->addWidget(L1Frame);
    outer->addWidget(L2Frame);

    // Showing a region reads its sub regions from the database, hence the error guard, which the
    // sub region handler below does without. The enabling is refreshed even when that read fails.
    connect(L1List, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0 || AddingRegion) return;
        reportDbErrors(this, windowTitle(), [&] { showRegion(row); });
        refreshEnabling();
    });
    connect(L2List, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && !AddingSubRegion) showSubRegion(row);
    });
    connect(AddBttn, &QPushButton::clicked, this, &Regions::addRegion);
    connect(SaveBttn, &QPushButton::clicked, this, &Regions::saveRegion);
    connect(CancelBttn, &QPushButton::clicked, this, &Regions::cancelRegion);
    connect(DelBttn, &QPushButton::clicked, this, &Regions::deleteRegion);
    connect(AddBttn2, &QPushButton::clicked, this, &Regions::addSubRegion);
    connect(SaveBttn2, &QPushButton::clicked, this, &Regions::saveSubRegion);
    connect(CancelBttn2, &QPushButton::clicked, this, &Regions::cancelSubRegion);
    connect(DelBttn2, &QPushButton::clicked, this, &Regions::deleteSubRegion);

    reportDbErrors(this, windowTitle(), [&] { loadRegions(std::nullopt); });
    refreshEnabling();
}

// The current region is whatever id the hidden CatCode box holds, not region_, so clearing that
// box in addRegion() also ends the choice of a region.
std::optional<qlonglong> Regions::currentRegion() const { return codeIn(CatCode); }
std::optional<qlonglong> Regions::currentSubRegion() const { return codeIn(SubCatCode); }

void Regions::loadRegions(std::optional<qlonglong> keep) {
    // The qualifier is needed: inside the class the bare name finds the method itself and not the
    // function that reads the table.
    regions_ = masters::loadRegions(db_, false);
    showRegion(listRows(L1List, regions_, &RegionRow::name, &RegionRow::id, keep));
}

// The order matters: the key box has to hold the new region's id before loadSubRegions() runs,
// because that reads the region from the box. The sub region panel then starts at its first row.
void Regions::showRegion(int index) {
    region_ = index;
    showListRow(L1List, index, regions_, CatCode, CatCodeTxt);
    loadSubRegions(std::nullopt);
}

void Regions::loadSubRegions(std::optional<qlonglong> keep) {
    // A region being added has no id yet, so it has no sub regions: the list is emptied and
    // showSubRegion() gets -1, which clears the boxes.
    const std::optional<qlonglong> region = AddingRegion ? std::nullopt : currentRegion();
    subRegions_ = region ? masters::loadSubRegions(db_, *region) : QVector<RegionRow>{};
    showSubRegion(listRows(L2List, subRegions_, &RegionRow::name, &RegionRow::id, keep));
}

void Regions::showSubRegion(int index) {
    subRegion_ = index;
    showListRow(L2List, index, subRegions_, SubCatCode, SubCatCodeTxt);
}

// Gathers what savePanel() and cancelPanel() need to know of one panel, so the same code serves
// regions and sub regions. It is made anew for each call, so it carries the present rows and
// index.
Regions::Panel Regions::regionPanel() {
    return {AddingRegion, regions_, region_, CatCode, CatCodeTxt, L1List, &Regions::loadRegions,
            QStringLiteral("This region"), QStringLiteral("regions")};
}

Regions::Panel Regions::subRegionPanel() {
    return {AddingSubRegion, subRegions_, subRegion_, SubCatCode, SubCatCodeTxt, L2List, &Regions::loadSubRegions,
            QStringLiteral("This sub region"), QStringLiteral("sub regions")};
}

void Regions::savePanel(const Panel& p, const QString& noNameText,
                        const std::function<qlonglong(qlonglong, const QString&, const db::RowRead&)>& write,
                        const QVector<ChosenList>& lists) {
    // With rows loaded there is always one on show, so only an empty panel outside adding has
    // nothing to save.
    if (p.rows.isEmpty() && !p.adding)
        return refuse(this, QStringLiteral("Click on Add Button before adding record."), kCannotSave, p.nameBox);
    if (p.nameBox->text().isEmpty()) return refuse(this, noNameText, kCannotSave, p.nameBox);
    qlonglong id = 0;
    // Adding leaves the old index in place. If row 2 was on show when Add was clicked, this gives
    // -1, and the write gets id 0 and an empty read record instead of overwriting row 2.
    const int shown = p.adding ? -1 : p.shown;
    if (!writeRefusing(this, cancelReadsAgain(p.row, p.rowsWord), nullptr, [&] {
            id = write(shown >= 0 ? p.rows[shown].id : 0, p.nameBox->text(), shown >= 0 ? p.rows[shown].read : db::RowRead());
        }, lists))
        return;
    // Cleared before the load and refreshEnabling(), which both look at the window's adding flags;
    // a region still marked as being added would be shown without its sub regions.
    p.adding = false;
    reportDbErrors(this, windowTitle(), [&] { (this->*p.load)(id); });
    refreshEnabling();
    p.list->setFocus();
}

void Regions::cancelPanel(const Panel& p) {
    // The id in the key box goes along, so the load can come back to the same row. When the call
    // gives false, the enabling and the focus are left alone.
    if (!cancelPanelEdits(this, p.adding, !p.rows.isEmpty(), codeIn(p.idBox),
                          [&](std::optional<qlonglong> keep) { (this->*p.load)(keep); }))
        return;
    refreshEnabling();
    p.list->setFocus();
}

// Works out the state of both panels from the two adding flags and the loaded regions, so it has
// to be called after any of them changes. Each panel's frame is disabled while the other is
// adding, so the buttons cannot start both additions at once. Without a region there is nothing to
// put a sub region under, and the second frame is disabled.
void Regions::refreshEnabling() {
    L1Frame->setEnabled(!AddingSubRegion);
    L1List->setEnabled(!AddingRegion);
    AddBttn->setEnabled(!AddingRegion);
    DelBttn->setEnabled(!AddingRegion);
    L2Frame->setEnabled(!regions_.isEmpty() && !AddingRegion);
    L2List->setEnabled(!AddingSubRegion);
    AddBttn2->setEnabled(!AddingSubRegion);
    DelBttn2->setEnabled(!AddingSubRegion);
}

void Regions::addRegion() {
    // Set first, because loadSubRegions() reads it to empty the sub region panel, and
    // refreshEnabling() reads it to disable that panel.
    AddingRegion = true;
    CatCode->clear();
    CatCodeTxt->clear();
    reportDbErrors(this, windowTitle(), [&] { loadSubRegions(std::nullopt); });
    refreshEnabling();
    CatCodeTxt->setFocus();
}

void Regions::saveRegion() {
    savePanel(regionPanel(), QStringLiteral("Enter region name to save."),
              [this](qlonglong id, const QString& name, const db::RowRead& read) {
                  return masters::saveRegion(db_, id, name, read);
              });
}

void Regions::cancelRegion() { cancelPanel(regionPanel()); }

void Regions::deleteRegion() {
    if (regions_.isEmpty() || !currentRegion())
        return refuse(this, QStringLiteral("There is no region to be deleted."), QStringLiteral("No Region"));
    // Id and read record are taken before the question, since loadRegions() replaces the rows and
    // the key box.
    const qlonglong id = *currentRegion();
    const db::RowRead read = region_ >= 0 ? regions_[region_].read : db::RowRead();
    deleteOnConfirm(
        this,
        [&]() -> std::optional<Refusal> {
            if (regionDeleteBlock(db_, id) != RegionDeleteBlock::HasSubRegions) return std::nullopt;
            return Refusal{QStringLiteral("There have been sub regions present in this region. Delete them before "
                                          "deleting it."),
                           kCannotDelete};
        },
        QStringLiteral("Are you sure, you want to delete this selected region?"),
        [&] {
            masters::deleteRegion(db_, id, read);
            loadRegions(std::nullopt);
        },
        cancelReadsAgain(regionPanel().row, regionPanel().rowsWord, true));
    // Deleting the last region leaves regions_ empty, and the sub region panel then has to be
    // disabled.
    refreshEnabling();
}

void Regions::addSubRegion() {
    // A sub region is stored under a main region, so without one there is nothing to start.
    if (!currentRegion()) return;
    AddingSubRegion = true;
    SubCatCode->clear();
    SubCatCodeTxt->clear();
    refreshEnabling();
    SubCatCodeTxt->setFocus();
}

void Regions::saveSubRegion() {
    savePanel(subRegionPanel(), QStringLiteral("Enter sub region name to save."),
              [this](qlonglong id, const QString& name, const db::RowRead& read) {
                  // The main region is read from its key box at the time of saving. L1Frame is
                  // disabled while a sub region is being added, so this is still the region chosen
                  // when Add was clicked.
                  return masters::saveSubRegion(db_, id, name, currentRegion().value_or(0), read);
              },
              // The sub region goes with its main region, and the panels show the regions as stored.
              {{QStringLiteral("Regions1"), QStringLiteral("The main region chosen"),
                QStringLiteral("Choose another main region, then add the sub region there."), L1List, [this] {
                    // Cleared before refreshEnabling(), or L1Frame would stay disabled and the
                    // user could not choose another main region.
                    AddingSubRegion = false;
                    loadRegions(std::nullopt);
                    refreshEnabling();
                }}});
}

void Regions::cancelSubRegion() { cancelPanel(subRegionPanel()); }

void Regions::deleteSubRegion() {
    if (subRegions_.isEmpty() || subRegion_ < 0)
        return refuse(this, QStringLiteral("There is no sub region to be deleted."),
                      QStringLiteral("No Sub Region Found"));
    // A copy, because loadSubRegions() replaces the vector it comes from, while the texts and the
    // delete need the name, id and read record as they were at the click.
    const RegionRow row = subRegions_[subRegion_];
    deleteOnConfirm(
        this,
        [&]() -> std::optional<Refusal> {
            if (subRegionDeleteBlock(db_, row.id) != RegionDeleteBlock::HasCustomers) return std::nullopt;
            return Refusal{QStringLiteral("There have been customers recorded in this sub region, ") + row.name +
                               QStringLiteral("."),
                           kCannotDelete};
        },
        QStringLiteral("Are you sure, you want to delete this selected sub region, ") + row.name + QStringLiteral("?"),
        [&] {
            masters::deleteSubRegion(db_, row.id, row.read);
            // Loads only the sub regions again, so the main region stays chosen.
            loadSubRegions(std::nullopt);
        },
        cancelReadsAgain(subRegionPanel().row, subRegionPanel().rowsWord, true));
    refreshEnabling();
}

// =====================================================================
// Business sectors

Sectors::Sectors(QWidget* parent) : EditorDialog(parent), db_(session::loginState().Veskconn) {
    setObjectName(QStringLiteral("Sectors"));
    setWindowTitle(QStringLiteral("Business Sectors"));
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(headingLabel(QStringLiteral("BUSINESS SECTORS"), this));
    auto* body = new QHBoxLayout;
    LocList = new QListWidget(this);
    LocList->setObjectName(QStringLiteral("LocList"));
    body->addWidget(LocList);
    LID = hiddenKey(QStringLiteral("LID"), this);
    LocName = box(QStringLiteral("LocName"), this, 200);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Sector"), LocName);
    body->addLayout(form, 1);
    outer->addLayout(body);
    outer->addLayout(panelButtons(this, AddBttn, SaveBttn, CancelBttn, DelBttn));

    connect(LocList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && !locked()) showRow(row);
    });
    // Typing in the name starts an edit, as Add does. showRow() uses setText(), which does not
    // send textEdited, so no loading flag is needed here.
    connect(LocName, &QLineEdit::textEdited, this, [this] { lock(true); });
    connect(AddBttn, &QPushButton::clicked, this, &Sectors::addNew);
    connect(SaveBttn, &QPushButton::clicked, this, &Sectors::save);
    connect(CancelBttn, &QPushButton::clicked, this, &Sectors::cancel);
    connect(DelBttn, &QPushButton::clicked, this, &Sectors::remove);

    reportDbErrors(this, windowTitle(), [&] { reload(std::nullopt); });
    lock(false);
}

std::optional<qlonglong> Sectors::currentId() const { return codeIn(LID); }

void Sectors::reload(std::optional<qlonglong> keep) {
    rows_ = loadSectors(db_);
    showRow(listRows(LocList, rows_, &SectorRow::name, &SectorRow::id, keep));
}

void Sectors::showRow(int index) {
    current_ = index;
    showListRow(LocList, index, rows_, LID, LocName);
}

void Sectors::lock(bool on) {
    LocList->setEnabled(!on);
    AddBttn->setEnabled(!on);
    DelBttn->setEnabled(!on);
}

// current_ keeps the index of the row shown before; save() looks at adding_ first and does not use
// that index for a new sector.
void Sectors::addNew() {
    adding_ = true;
    lock(true);
    LID->clear();
    LocName->clear();
}

void Sectors::save() {
    if (!adding_ && current_ < 0)
        return refuse(this, QStringLiteral("Click on New button to add a sector."), kCannotSave);
    if (LocName->text().isEmpty()) return refuse(this, QStringLiteral("Give sector name to save."), kCannotSave);
    const qlonglong id = adding_ ? 0 : rows_[current_].id;
    const db::RowRead read = adding_ ? db::RowRead() : rows_[current_].read;
    // The fixed sector can still be chosen and typed over; it is only at Save that it is refused.
    // The window then stays locked with the typed name until Cancel puts the stored one back.
    if (id == kFixedSector) return refuse(this, QStringLiteral("You cannot modify this sector."), kCannotSave);
    qlonglong saved = 0;
    if (!writeRefusing(this, cancelReadsAgain(QStringLiteral("This sector"), QStringLiteral("sectors")), nullptr,
                       [&] { saved = saveSector(db_, id, LocName->text(), read); }))
        return;
    adding_ = false;
    lock(false);
    // saveSector() gives back the id, so a new sector is the one on show after the reload.
    reportDbErrors(this, windowTitle(), [&] { reload(saved); });
}

void Sectors::cancel() {
    // Nothing was written, so leaving the adding state and reading the rows again is enough; the
    // first sector is then shown.
    adding_ = false;
    lock(false);
    reportDbErrors(this, windowTitle(), [&] { reload(std::nullopt); });
}

void Sectors::remove() {
    if (current_ < 0) return refuse(this, QStringLiteral("There is no sector to be deleted."), kCannotDelete);
    const qlonglong id = rows_[current_].id;
    const db::RowRead read = rows_[current_].read;
    // Refused before the customers are looked up or the question is asked, since no answer would
    // allow this delete.
    if (id == kFixedSector)
        return refuse(this, QStringLiteral("You cannot delete this sector."), kCannotDelete, LocName);
    deleteOnConfirm(
        this,
        [&]() -> std::optional<Refusal> {
            // Only linked customers rule the delete out here; with any other result the question
            // is asked, and the read record goes with the id to deleteSector().
            if (sectorDeleteBlock(db_, id) != SectorDeleteBlock::HasCustomers) return std::nullopt;
            return Refusal{QStringLiteral("There have been customers recorded for the selected sector."),
                           kCannotDelete};
        },
        QStringLiteral("Are you sure, you want to delete this sector?"),
        [&] {
            deleteSector(db_, id, read);
            reload(std::nullopt);
        },
        cancelReadsAgain(QStringLiteral("This sector"), QStringLiteral("sectors"), true));
}

}  // namespace masters
