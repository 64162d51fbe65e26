#pragma once
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

// The optional filters of report windows: a tick box enables its drop-down
// list, a ticked filter counts only when the list's text matches one of its
// entries, and the ticked filters are checked in one fixed order.
namespace reports {

// In the order the filters are checked.
enum class FilterKind {
    Category,
    SubCategory,
    Brand,
    PartyType,
    Party,
    MainRegion,
    SubRegion,
    Sector,
    Department,
    Employee,
    Location,
    Order,  // an order of the year, from a list the window gives
    Item,   // an item code with its name beside it
};

// The button a run comes from: "Display", "Print" or the spreadsheet export
// (which words its refusals as "Display" does).
enum class FilterPath { View, Print, Sheet };

// Where a ticked filter without a valid choice refuses the run. Where it does
// not, the run goes on and the filter matches nothing.
enum class FilterCheck { Always, NotOnSheet, Never };

struct FilterMessage {
    QString title;
    QString text;
    bool isEmpty() const { return text.isEmpty(); }
};

// The common title and text of a kind's refusal on the view path ("Display" and
// "Excel"); partyType 210 words the party type for vendors. A window that words
// a message of its own gives it in its filter's configuration.
FilterMessage commonFilterMessage(FilterKind kind, int partyType = 120);
// The same refusal worded for the print path: " to view " becomes " to print ".
FilterMessage printWording(const FilterMessage& view);

// One entry of a picker: the text it shows and the value it stands for.
struct ListEntry {
    QString shown;
    QVariant value;
};

// The lists, read-only; every value bound.
QVector<ListEntry> partyTypeEntries(const QSqlDatabase& db, int typeId);
QVector<ListEntry> employeeEntries(const QSqlDatabase& db);  // those who have left too
QVector<ListEntry> departmentEntries(const QSqlDatabase& db);
QVector<ListEntry> sectorEntries(const QSqlDatabase& db);
QVector<ListEntry> mainRegionEntries(const QSqlDatabase& db);
QVector<ListEntry> subRegionEntries(const QSqlDatabase& db, const QVariant& region1Id);

// A tick box and the list it enables.
class ListFilter : public QObject {
    Q_OBJECT
public:
    ListFilter(FilterKind kind, QCheckBox* box, QComboBox* picker, FilterMessage view,
               FilterMessage print, QObject* parent);
    // The party and item filters: a code box with the name beside it; it holds
    // a choice while the name box is filled, and its value is the code.
    ListFilter(FilterKind kind, QCheckBox* box, QLineEdit* code, QLineEdit* name, FilterMessage view,
               FilterMessage print, QObject* parent);

    FilterKind kind() const { return kind_; }
    QCheckBox* box() const { return box_; }
    QComboBox* picker() const { return picker_; }  // null for the party filter
    QLineEdit* codeBox() const { return code_; }   // null for list filters
    // Where a refusal puts the focus.
    QWidget* focusTarget() const;
    const FilterMessage& message(FilterPath path) const { return path == FilterPath::Print ? print_ : view_; }
    void setCheck(FilterCheck check) { check_ = check; }
    FilterCheck check() const { return check_; }
    // A ticked filter without a valid choice refuses a run from that path.
    bool checkedOn(FilterPath path) const {
        return check_ == FilterCheck::Always || (check_ == FilterCheck::NotOnSheet && path != FilterPath::Sheet);
    }

    // The list's entries; the picker's text is left as it is.
    void setEntries(const QVector<ListEntry>& entries);
    bool ticked() const;
    // The picker's text matches an entry.
    bool valid() const;
    // The value of the matching entry; invalid when none matches.
    QVariant value() const;

signals:
    void textChanged();

private:
    FilterKind kind_;
    QCheckBox* box_;
    QComboBox* picker_ = nullptr;
    QLineEdit* code_ = nullptr;
    QLineEdit* name_ = nullptr;
    FilterMessage view_;
    FilterMessage print_;
    FilterCheck check_ = FilterCheck::Always;
};

// The filters a window offers.
class ReportFilters : public QObject {
    Q_OBJECT
public:
    explicit ReportFilters(QObject* parent = nullptr);

    // The picker starts disabled and empty; the box enables it while ticked.
    ListFilter* add(FilterKind kind, QCheckBox* box, QComboBox* picker, const FilterMessage& view,
                    const FilterMessage& print);
    ListFilter* add(FilterKind kind, QCheckBox* box, QComboBox* picker, const FilterMessage& message) {
        return add(kind, box, picker, message, message);
    }
    // The party filter over a code box and its name box.
    ListFilter* addParty(QCheckBox* box, QLineEdit* code, QLineEdit* name, const FilterMessage& view,
                         const FilterMessage& print) {
        return addCoded(FilterKind::Party, box, code, name, view, print);
    }
    // A filter over a code box and its name box (the party, the item).
    ListFilter* addCoded(FilterKind kind, QCheckBox* box, QLineEdit* code, QLineEdit* name, const FilterMessage& view,
                         const FilterMessage& print);
    // The main region enables the sub region's box; clearing it clears and
    // disables that box; a change of the main region's text reloads the sub
    // regions (empty when it matches nothing).
    void linkRegions(ListFilter* main, ListFilter* sub, QSqlDatabase db);

    ListFilter* find(FilterKind kind) const;
    // The first ticked filter without a valid choice that a run from the path
    // checks, in the checking order; null when all are valid.
    ListFilter* firstInvalid(FilterPath path = FilterPath::View) const;
    // Shows the first invalid filter's message and moves the focus to its
    // picker (before the message; the party's code box after it; the location
    // leaves the focus where it is).
    bool ValidateFilters(FilterPath path, QWidget* parent);
    // The value of a ticked, valid filter; invalid otherwise.
    QVariant chosen(FilterKind kind) const;
    const QVector<ListFilter*>& filters() const { return filters_; }

private:
    QVector<ListFilter*> filters_;
};

// The stock lists of the inventory reports.
QVector<ListEntry> categoryEntries(const QSqlDatabase& db);  // every category but the services, by name
QVector<ListEntry> subCategoryEntries(const QSqlDatabase& db, const QVariant& catId);  // by name
QVector<ListEntry> brandEntries(const QSqlDatabase& db);
QVector<ListEntry> locationEntries(const QSqlDatabase& db);

// Fills a drop-down picker with the entries, keeping its text.
void fillPicker(QComboBox* picker, const QVector<ListEntry>& entries);
// An editable picker that takes no new entries, off until its option is ticked.
QComboBox* optionPicker(const QString& name, QWidget* parent);
// Fills the picker and empties its text; a list that cannot be read leaves it empty.
void fillPickerBlank(QComboBox* picker, const std::function<QVector<ListEntry>()>& entries);
// A picker's text matches one of its entries (letter case ignored).
bool pickerChosen(const QComboBox* picker);
// The value of the entry the picker's text stands for: the picked entry when
// its text is shown, else the first entry with that text; invalid when none.
QVariant pickerValue(const QComboBox* picker);
// A category picker's change refills its sub-category picker with the
// chosen category's sub-categories (kept when the text matches none) and
// empties the sub-category text.
void linkSubCategories(QComboBox* categories, QComboBox* subCategories, QSqlDatabase db);

}  // namespace reports
