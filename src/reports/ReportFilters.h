#pragma once
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>

class QCheckBox;
class QComboBox;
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
};

enum class FilterPath { View, Print };

struct FilterMessage {
    QString title;
    QString text;
};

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

    FilterKind kind() const { return kind_; }
    QCheckBox* box() const { return box_; }
    QComboBox* picker() const { return picker_; }
    const FilterMessage& message(FilterPath path) const { return path == FilterPath::View ? view_ : print_; }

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
    QComboBox* picker_;
    FilterMessage view_;
    FilterMessage print_;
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
    // The main region enables the sub region's box; clearing it clears and
    // disables that box; a change of the main region's text reloads the sub
    // regions (empty when it matches nothing).
    void linkRegions(ListFilter* main, ListFilter* sub, QSqlDatabase db);

    ListFilter* find(FilterKind kind) const;
    // The first ticked filter without a valid choice, in the checking order;
    // null when all are valid.
    ListFilter* firstInvalid() const;
    // Shows the first invalid filter's message and moves the focus to its
    // picker (the location leaves the focus where it is).
    bool ValidateFilters(FilterPath path, QWidget* parent);
    // The value of a ticked, valid filter; invalid otherwise.
    QVariant chosen(FilterKind kind) const;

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
