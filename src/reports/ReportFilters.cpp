/*
 * Reads the pick lists of report windows from the database and decides whether the ticked filters
 * hold a usable choice before a run. A tick box enables its input, and text typed there is passed
 * on as textChanged, through which a main region reloads its sub regions. ValidateFilters walks
 * the filters in FilterKind order and refuses at the first bad one; after it passes, chosen gives
 * the values. The free picker functions apply the same text matching to combo boxes without a
 * ListFilter.
 */
#include "reports/ReportFilters.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "platform/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QSqlQuery>

#include <algorithm>

namespace reports {

namespace {

// Column 0 becomes the shown text and column 1 the value behind it, so the label must come first
// in each SELECT passed here. No rows give an empty list.
QVector<ListEntry> entries(const QSqlDatabase& db, const QString& sql, const QVector<QVariant>& binds = {}) {
    QSqlQuery q = db::exec(db, sql, binds);
    QVector<ListEntry> out;
    while (q.next()) out.append({q.value(0).toString(), q.value(1)});
    return out;
}

}  // namespace

QVector<ListEntry> partyTypeEntries(const QSqlDatabase& db, int typeId) {
    return entries(db, QStringLiteral("SELECT L2AccName, Level2ID FROM AccLevel2 WHERE TypeID = ? ORDER BY L2AccName"),
                   {typeId});
}

QVector<ListEntry> employeeEntries(const QSqlDatabase& db) {
    return entries(db, QStringLiteral("SELECT EmpName, EmpID FROM Employees ORDER BY EmpName"));
}

QVector<ListEntry> departmentEntries(const QSqlDatabase& db) {
    // Department is selected twice because entries reads two columns: here the text is also the
    // value. DISTINCT makes one entry of all employees who share a department.
    return entries(db, QStringLiteral("SELECT DISTINCT Department, Department FROM Employees "
                                      "WHERE Department IS NOT NULL ORDER BY Department"));
}

QVector<ListEntry> sectorEntries(const QSqlDatabase& db) {
    return entries(db, QStringLiteral("SELECT SectorName, SectorID FROM BizSectors ORDER BY SectorName"));
}

QVector<ListEntry> mainRegionEntries(const QSqlDatabase& db) {
    return entries(db, QStringLiteral("SELECT Region1Name, Region1ID FROM Regions1 ORDER BY Region1Name"));
}

QVector<ListEntry> subRegionEntries(const QSqlDatabase& db, const QVariant& region1Id) {
    if (!region1Id.isValid()) return {};
    return entries(db,
                   QStringLiteral("SELECT Region2Name, Region2ID FROM Regions2 WHERE Region1ID = ? "
                                  "ORDER BY Region2Name"),
                   {region1Id});
}

FilterMessage commonFilterMessage(FilterKind kind, int partyType) {
    const auto m = [](const char* title, const char* text) {
        return FilterMessage{QString::fromLatin1(title), QString::fromLatin1(text)};
    };
    switch (kind) {
        case FilterKind::Category: return m("Invalid Category", "Select a valid item category to view report");
        case FilterKind::SubCategory: return m("Invalid Category", "Select a valid sub item category to view report");
        case FilterKind::Brand: return m("Select Brand Name", "Select brand name to view analysis.");
        case FilterKind::PartyType:
            return partyType == 210 ? m("Invalid Vendor Type", "Select a valid vendor type to view report")
                                    : m("Invalid Customer Type", "Select a valid customer type to view report");
        case FilterKind::Party: return m("Invalid Party", "Select a valid party to view report");
        case FilterKind::MainRegion:
        case FilterKind::SubRegion: return m("Invalid Region", "Select a valid region to view report");
        case FilterKind::Sector: return m("Invalid Sector", "Select a valid sector to view report");
        case FilterKind::Department: return m("Invalid Department", "Select a valid department to view report");
        case FilterKind::Employee: return m("Invalid Employee", "Select a valid employee to view report");
        case FilterKind::Location: return m("Select Location", "Select a correct location of inventory.");
        case FilterKind::Order: return m("Select Order", "Select a correct order no.");
        case FilterKind::Item: return m("Invalid Item", "Select a valid item to view report");
    }
    // Every kind returns above, so only a number outside the enumeration gets here, with an empty
    // message.
    return {};
}

FilterMessage printWording(const FilterMessage& view) {
    FilterMessage print = view;
    // "Select a valid party to view report" becomes "Select a valid party to print report". A text
    // without the phrase, such as "Select a correct order no.", reads the same on both paths.
    print.text.replace(QStringLiteral(" to view "), QStringLiteral(" to print "));
    return print;
}

ListFilter::ListFilter(FilterKind kind, QCheckBox* box, QComboBox* picker, FilterMessage view,
                       FilterMessage print, QObject* parent)
    : QObject(parent), kind_(kind), box_(box), picker_(picker), view_(std::move(view)), print_(std::move(print)) {
    // The starting state is set before the signals are connected, so none of it is emitted as
    // textChanged, and the picker has to be disabled by hand.
    box_->setChecked(false);
    picker_->setEditable(true);
    // Without NoInsert, Return would add an unknown text to the list, and valid would then accept
    // it.
    picker_->setInsertPolicy(QComboBox::NoInsert);
    picker_->clear();
    picker_->setEditText(QString());
    picker_->setEnabled(false);
    connect(box_, &QCheckBox::toggled, picker_, &QWidget::setEnabled);
    connect(picker_, &QComboBox::editTextChanged, this, &ListFilter::textChanged);
}

ListFilter::ListFilter(FilterKind kind, QCheckBox* box, QLineEdit* code, QLineEdit* name, FilterMessage view,
                       FilterMessage print, QObject* parent)
    : QObject(parent), kind_(kind), box_(box), code_(code), name_(name), view_(std::move(view)), print_(std::move(print)) {
    box_->setChecked(false);
    code_->setEnabled(false);
    name_->setEnabled(false);
    connect(box_, &QCheckBox::toggled, code_, &QWidget::setEnabled);
    connect(box_, &QCheckBox::toggled, name_, &QWidget::setEnabled);
    connect(code_, &QLineEdit::textChanged, this, &ListFilter::textChanged);
}

QWidget* ListFilter::focusTarget() const {
    if (code_) return code_;
    return picker_;
}

void ListFilter::setEntries(const QVector<ListEntry>& list) {
    if (!picker_) return;
    const QString text = picker_->currentText();
    // clear, the first addItem and setEditText can each change the text. With signals let through,
    // a refill would emit textChanged and start the reload of a linked list.
    const QSignalBlocker quiet(picker_);
    picker_->clear();
    for (const ListEntry& e : list) picker_->addItem(e.shown, e.value);
    picker_->setEditText(text);
}

bool ListFilter::ticked() const { return box_->isChecked(); }

bool ListFilter::valid() const {
    if (name_) return !name_->text().isEmpty();
    const QString text = picker_->currentText();
    // MatchFixedString compares the whole text without regard to case: "north" finds "North",
    // "Nor" does not.
    return !text.isEmpty() && picker_->findText(text, Qt::MatchFixedString) >= 0;
}

QVariant ListFilter::value() const {
    // The filled name box marks the code as known: " 1204 " gives "1204" once a name stands beside
    // it, and an invalid value until then.
    if (code_) return name_->text().isEmpty() ? QVariant() : QVariant(code_->text().trimmed());
    // The entry the user picked, even when an earlier one shows the same text.
    const int picked = picker_->currentIndex();
    // The index can lag behind the text: a refill leaves it on the first entry while the old text
    // is put back, so it counts only if its own text is shown. With two entries "North" of values
    // 3 and 9 and the second picked, this returns 9; findText below would stop at 3.
    if (picked >= 0 && picker_->itemText(picked).compare(picker_->currentText(), Qt::CaseInsensitive) == 0)
        return picker_->itemData(picked);
    const int at = picker_->findText(picker_->currentText(), Qt::MatchFixedString);
    return at < 0 ? QVariant() : picker_->itemData(at);
}

ReportFilters::ReportFilters(QObject* parent) : QObject(parent) {}

ListFilter* ReportFilters::add(FilterKind kind, QCheckBox* box, QComboBox* picker, const FilterMessage& view,
                               const FilterMessage& print) {
    auto* f = new ListFilter(kind, box, picker, view, print, this);
    filters_.append(f);
    // Brand added before Category still ends up after it. The sort is stable, so two filters of
    // one kind keep the order they were added in, and find returns the earlier.
    std::stable_sort(filters_.begin(), filters_.end(),
                     [](const ListFilter* a, const ListFilter* b) { return a->kind() < b->kind(); });
    return f;
}

ListFilter* ReportFilters::addCoded(FilterKind kind, QCheckBox* box, QLineEdit* code, QLineEdit* name,
                                    const FilterMessage& view, const FilterMessage& print) {
    auto* f = new ListFilter(kind, box, code, name, view, print, this);
    filters_.append(f);
    std::stable_sort(filters_.begin(), filters_.end(),
                     [](const ListFilter* a, const ListFilter* b) { return a->kind() < b->kind(); });
    return f;
}

void ReportFilters::linkRegions(ListFilter* main, ListFilter* sub, QSqlDatabase db) {
    sub->box()->setEnabled(false);
    connect(main->box(), &QCheckBox::toggled, sub->box(), [sub](bool on) {
        // A disabled box that stayed ticked would still count, as ticked asks only isChecked.
        // Unticking it also emits toggled, which disables the sub region's picker.
        if (!on) sub->box()->setChecked(false);
        sub->box()->setEnabled(on);
    });
    // While "Nor" is typed towards "North", value is invalid and the sub regions are emptied; the
    // full name loads them. The sub region's own text stays, and stops being valid if the new list
    // lacks it.
    connect(main, &ListFilter::textChanged, sub, [main, sub, db] {
        try {
            sub->setEntries(subRegionEntries(db, main->value()));
        } catch (...) {
            // An exception must not leave a slot called by Qt. The list is emptied so that no sub
            // region of the former main region still passes as valid.
            sub->setEntries({});
        }
    });
}

ListFilter* ReportFilters::find(FilterKind kind) const {
    for (ListFilter* f : filters_)
        if (f->kind() == kind) return f;
    return nullptr;
}

ListFilter* ReportFilters::firstInvalid(FilterPath path) const {
    for (ListFilter* f : filters_)
        if (f->ticked() && !f->valid() && f->checkedOn(path)) return f;
    return nullptr;
}

bool ReportFilters::ValidateFilters(FilterPath path, QWidget* parent) {
    ListFilter* bad = firstInvalid(path);
    if (!bad) return true;
    const bool after = bad->codeBox() != nullptr;
    if (bad->kind() != FilterKind::Location && !after) bad->focusTarget()->setFocus();
    const FilterMessage& m = bad->message(path);
    const QPointer<QWidget> target(bad->focusTarget());  // gone when the window closed meanwhile
    platform::inform(parent, m.text, m.title);
    if (after && target) target->setFocus();
    return false;
}

QVariant ReportFilters::chosen(FilterKind kind) const {
    ListFilter* f = find(kind);
    // Invalid stands for three cases: no such filter, not ticked, or no match. On a path that does
    // not check the filter, a run can get here with the third, and only ticked tells it from an
    // unused filter.
    if (!f || !f->ticked() || !f->valid()) return {};
    return f->value();
}

QVector<ListEntry> categoryEntries(const QSqlDatabase& db) {
    return entries(db, QStringLiteral("SELECT CatName, CatID FROM StockLevel1 WHERE CatID <> ? ORDER BY CatName"),
                   {QStringLiteral("Service")});
}

QVector<ListEntry> subCategoryEntries(const QSqlDatabase& db, const QVariant& catId) {
    if (!catId.isValid()) return {};
    return entries(db,
                   QStringLiteral("SELECT SubCatName, SubCatID FROM StockLevel2 WHERE CatID = ? ORDER BY SubCatName"),
                   {catId});
}

QVector<ListEntry> brandEntries(const QSqlDatabase& db) {
    return entries(db, QStringLiteral("SELECT BrandName, BrandID FROM Brands ORDER BY BrandName"));
}

QVector<ListEntry> locationEntries(const QSqlDatabase& db) {
    return entries(db, QStringLiteral("SELECT LocationName, LocationID FROM StockLocation ORDER BY LocationName"));
}

void fillPicker(QComboBox* picker, const QVector<ListEntry>& list) {
    const QString text = picker->currentText();
    const QSignalBlocker quiet(picker);
    picker->clear();
    for (const ListEntry& e : list) picker->addItem(e.shown, e.value);
    picker->setEditText(text);
}

QComboBox* optionPicker(const QString& name, QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setEnabled(false);
    return c;
}

void fillPickerBlank(QComboBox* picker, const std::function<QVector<ListEntry>()>& entries) {
    try {
        // The list comes as a function so that its query runs inside this try. It runs before
        // fillPicker clears anything, so a DbError leaves the former entries; other exceptions
        // pass to the caller.
        fillPicker(picker, entries());
    } catch (const db::DbError&) {
    }
    // fillPicker puts the old text back, hence the separate blanking. Signals are live again here,
    // so clearing a text also starts the slots connected to editTextChanged.
    picker->setEditText(QString());
}

bool pickerChosen(const QComboBox* picker) {
    const QString text = picker->currentText();
    return !text.isEmpty() && picker->findText(text, Qt::MatchFixedString) >= 0;
}

QVariant pickerValue(const QComboBox* picker) {
    const QString text = picker->currentText();
    if (text.isEmpty()) return {};
    const int current = picker->currentIndex();
    if (current >= 0 && picker->itemText(current).compare(text, Qt::CaseInsensitive) == 0)
        return picker->itemData(current);
    const int at = picker->findText(text, Qt::MatchFixedString);
    return at < 0 ? QVariant() : picker->itemData(at);
}

void linkSubCategories(QComboBox* categories, QComboBox* subCategories, QSqlDatabase db) {
    // The connection is looked up by name at each change, so a closed window holds none.
    const QString connection = db.connectionName();
    QObject::connect(categories, &QComboBox::editTextChanged, subCategories, [=] {
        if (pickerChosen(categories)) {
            try {
                // The false asks for the connection as it stands, without opening it. If the read
                // fails, the former sub-categories stay in the list.
                fillPicker(subCategories,
                           subCategoryEntries(QSqlDatabase::database(connection, false), pickerValue(categories)));
            } catch (...) {
            }
        }
        // Runs in every case and after the refill, since fillPicker restores the old text: a
        // sub-category of the former category must not stay chosen.
        subCategories->setEditText(QString());
    });
}

}  // namespace reports
