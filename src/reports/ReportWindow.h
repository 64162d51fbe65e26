#pragma once
// The report window: one component that every report window is a
// configuration of, as TradeDocument is for the trade documents.
//
// How to build a new report window
// ---------------------------------
// 1. Write the load as a plain function beside the window (no widgets):
//        ReportResult loadMyReport(const QSqlDatabase& db, const ReportQuery& q);
//    It reads q.fyId, q.companyId, q.subjectCode, q.option, q.period() and adds
//    the ticked filters with q.appendConditions(sql, binds) (each condition is
//    " AND <column> = ?" with the value bound; the department compares text
//    without regard to case). It returns the rows and, by name, the texts of
//    the total boxes and notes it computes itself (totals whose column is
//    configured are summed by the window).
// 2. Fill a ReportConfig: the window's name, caption and heading; the subject
//    box (an account or an item) if the report is about one; the option
//    buttons; the filters (kind, caption, picker name, the column the
//    condition applies to; messages default to the kind's common wording,
//    `printSaysPrint` words the print path with "print"); the period; the one
//    column table (grid caption, width and format, and the sheet's heading,
//    width and the total or note under the column); the total boxes; the
//    notes above the grid; the drill-down; a detail grid of the lines behind
//    the current line if the report has one; the print hook (layout and data
//    from the window's state) and the sheet hook (file name, title, period
//    line); and the load.
//    A balance report over accounts shows the account choice block
//    (`accounts`); its choice reaches the load as q.accounts.
//    A report shown in more than one layout of the same run (the trial
//    balance's six and two columns) gives each further layout its own grid,
//    column table and totals strip (`layouts`), chosen by the option buttons
//    of `layoutChoice` (option 0 shows the report's own grid); the load
//    returns their rows in ReportResult::layoutRows, and the sheet and the
//    print follow the chosen layout (layoutChosen()).
//    One run seen through two sets of columns of the report's own grid (the
//    aging's 10-day and 30-day buckets) needs no further layout: options
//    past the layouts name the columns and total boxes they show (`layouts`
//    of a column or a total).
//    A report over every account or one (the aging's parties) gives the
//    subject the captions of its AllOpt and SelectOpt.
//    A report aged at today reads q.today, the window's `clock`.
//    A report about one of a list's entries (a job) makes its subject a
//    SubjectKind::List: an editable list of the rows `entries` reads at
//    opening, with read-only boxes showing the chosen entry's columns
//    (`details`); the chosen entry's valueField reaches the load as
//    q.subjectCode. A load whose rows are kept in a form of their own (the
//    journal's compact lines) returns them in ReportResult::compact; the grid
//    and the current line read them, and the print gives its own data.
//    A report whose run is deferred so that the click returns first
//    (`deferral`) names its timers: Display, Print and Excel validate,
//    disable the buttons, run the deferral's prepare step and start the run
//    timer (a print its print timer too); the run timer runs the load and a
//    pending sheet (runNow()), a print timer prints (printNow()). Tests fire
//    them by calling those two.
// 3. Derive a class from ReportWindow only to give the controls the names a
//    caller or a test uses (`control<QLineEdit>("TotalDr")`), or for
//    behaviour no configuration offers; register it in the folder's
//    registerXxxWindows() with its right in the menu.
// Display, Print and Excel validate the subject, the item scope and the
// filters (in the fixed order of FilterKind; a filter may be left unchecked on
// some buttons, and then matches nothing without a choice) and then run the
// load; a failure of the load shows its message and leaves the window as the
// configuration says.

#include "documents/lists/PickList.h"
#include "platform/ReportLayout.h"
#include "reports/ReportFilters.h"
#include "reports/ReportForm.h"
#include "reports/SheetExport.h"
#include "reports/StockReports.h"
#include "reports/TrialBalance.h"

#include <QHash>
#include <QPointer>

#include <functional>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSqlDatabase;
class QTableView;
class QTimer;
class QVBoxLayout;

namespace platform {
class ColumnBoxes;
}

namespace documents {
class AccountPickList;
}

namespace reports {

class AccountSelector;
class ItemCodeBox;
class ReportWindow;

enum class SubjectKind { None, Account, Item, List };

// A read-only box under a list subject that shows a column of the chosen entry.
struct ReportSubjectDetail {
    QString name;
    QString caption;  // the label before it
    QString field;
};

// The account or item the report is about: a code box and its name box; or
// the entry of a list it is about (the list is named codeName).
struct ReportSubject {
    SubjectKind kind = SubjectKind::None;
    QString caption;                 // the label before the boxes
    QString codeName;                // "ACodeTxt", "ICode"
    QString nameName;                // "Acc", "IName"
    int codeLength = 0;              // 0: any length
    int codeWidth = 100;             // pixels
    int level1Id = 0;                // the account class the list offers; 0 every account
    bool services = false;           // an item box offers the services rather than the goods
    FilterMessage missing[2];        // view, print: when the name box is empty
    // The rows and totals on screen go when the account's name goes.
    bool clearWhenGone = false;
    // The account list's names in the window.
    documents::PickListNames pickerNames = {};
    // Set: the option buttons AllOpt and SelectOpt, in a frame before the
    // boxes, choose between every account and the one in the boxes; the boxes
    // are enabled, checked and read only while SelectOpt is chosen.
    QString allCaption;
    QString selectCaption;
    // A list subject: its entries, read when the window opens; the list shows
    // textField, a text typed whole (letter case ignored) chooses its entry,
    // and valueField is the entry the load gets.
    std::function<platform::ReportRows(const QSqlDatabase&)> entries;
    QString textField;
    QString valueField;
    int listWidth = 320;                   // at least, pixels
    QVector<ReportSubjectDetail> details;  // two to a row under the list
};

// The report period: two date pickers, enabled by a tick box unless fixed.
struct ReportPeriod {
    bool shown = true;
    bool optional = true;                           // a tick box enables the dates
    QString boxName = QStringLiteral("DateOpt");
    QString caption = QStringLiteral("Period From");  // the box's, or the fixed label's
    QString fromName = QStringLiteral("LedgerDt_0");
    QString toName = QStringLiteral("LedgerDt_1");
    PeriodForm form = PeriodForm::Period;
    QString column;         // the rows' date column of the condition
    int filterIndex = -1;   // its place among the filters (SelectionOpt_N), -1 on its own row
    QString toLabelName;    // the "To" label between the dates; empty: unnamed
};

// One optional filter of the window.
struct ReportFilterSpec {
    FilterKind kind;
    QString caption;
    QString pickerName;   // the list's name; the party's code box (its name box is nameName)
    QString column;       // the rows' column the condition compares
    int index = -1;       // SelectionOpt_<index>; -1: the box is boxName
    QString boxName;
    QString nameName = QStringLiteral("Acc");  // party only
    int partyType = 120;  // party type list and party class: 120 customers, 210 vendors
    FilterMessage view;   // empty: the kind's common message
    FilterMessage print;  // empty: as view, or worded with "print" when printSaysPrint
    bool printSaysPrint = false;
    FilterCheck check = FilterCheck::Always;  // where a ticked filter without a valid choice is refused
    bool inSubjectRow = false;  // beside the subject boxes rather than in the filter grid
    // A list of the window's own (read once when the window opens), in place
    // of the kind's common list.
    std::function<QVector<ListEntry>(const QSqlDatabase&)> entries;
    int codeLength = 0;   // party and item: the code box's length (0: the kind's)
};

// A filter of the array SelectionOpt, at its index.
inline ReportFilterSpec selectionFilter(int index, FilterKind kind, const QString& caption, const QString& picker,
                                        const QString& column) {
    ReportFilterSpec f{};
    f.kind = kind;
    f.caption = caption;
    f.pickerName = picker;
    f.column = column;
    f.index = index;
    return f;
}

// One column of the report: on the grid, in the sheet, or both.
struct ReportColumn {
    QString field;
    QString caption;   // the grid's heading; empty: not on the grid
    int width = 0;     // twips on the grid
    std::function<QString(const QVariant&)> format;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QString sheetHeading;  // empty: not in the sheet
    double sheetWidth = 10;
    QString sheetTotal;    // a total box or note whose text stands under the column
    QString sheetLead;     // a note whose text fills the column's lead row
    // The layout options under which the column shows on the report's own
    // grid; empty: under every option.
    QVector<int> layouts = {};
};

// A column on the grid only.
inline ReportColumn gridColumn(const QString& field, const QString& caption, int width,
                               std::function<QString(const QVariant&)> format = {},
                               Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    ReportColumn c;
    c.field = field;
    c.caption = caption;
    c.width = width;
    c.format = std::move(format);
    c.alignment = alignment;
    return c;
}

// A hidden box that shows a column of the grid's current line.
struct ReportLineBox {
    QString name;
    QString field;
};


// A read-only box of the totals strip.
struct ReportTotal {
    QString name;
    QString field;     // the column summed; empty: the load's text of that name
    QString format;    // the number form of a sum and of the empty strip
    QString caption;   // a label before the box, if any
    // The layout options under which the box shows; empty: under every option.
    QVector<int> layouts = {};
    // The field of the column the box stands under; empty: the column it sums, or the one
    // whose sheetTotal names it.
    QString under = {};
};

// A label above the grid (the brought-forward line) or in the totals strip.
struct ReportNote {
    QString name;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool inTotals = false;   // in the totals strip, at its left
    QString lineField;       // shows this column of the current line
};

struct ReportButton {
    QString caption;
    QString name;
    QString toolTip;
    // An extra button that, pressed, shows the report in its own way: the
    // load is asked with this option (windows without option buttons).
    int option = -1;
};

// The items a report covers, by option buttons: every item (AllOpt), one
// category (SelectOpt, Cat) or, when SubTypeOpt is ticked, one of its sub
// categories (SubList), or a range of item codes (RangeOpt; CodeFrom and
// AccFrom to CodeTo and AccTo).
struct ReportItemScope {
    bool shown = false;
    QString allCaption = QStringLiteral("All Inventory Items");
    QString selectCaption = QStringLiteral("Select Category");
    bool range = false;
    // Without it, no SubTypeOpt and SubList: the category alone.
    bool subCategory = true;
    // The refusals on the view path ("Display", "Excel") and the print path.
    FilterMessage noCategory[2];
    FilterMessage noSubCategory[2];
    FilterMessage noRangeStart{QStringLiteral("Select Item Code"), QStringLiteral("Select item code to start from.")};
    FilterMessage noRangeEnd{QStringLiteral("Select Item Code"), QStringLiteral("Select item code to end at.")};
};

// The accounts a balance report covers, by the shared account choice block:
// every account (AllOpt), one main type (the list mainListName) or, when
// SubTypeOpt is ticked, one of its sub types (SubList), or a range of codes
// (CodeFrom and AccFrom to CodeTo and AccTo).
struct ReportAccountScope {
    bool shown = false;
    QString optionNames[3] = {QStringLiteral("AllOpt"), QStringLiteral("SelectOpt"), QStringLiteral("RangeOpt")};
    QString mainListName = QStringLiteral("Acc");
    // The refusals on the view path ("Display", "Excel") and the print path.
    FilterMessage noMainType[2];
    FilterMessage noSubType[2];
    FilterMessage noRangeStart{QStringLiteral("Select Account Code"), QStringLiteral("Select account code to start from.")};
    FilterMessage noRangeEnd{QStringLiteral("Select Account Code"), QStringLiteral("Select account code to end at.")};
    bool focusRefusedType = true;  // a refused main or sub type list takes the focus
};

// The account choice's checks on a path; false after the scope's message
// (owner parents it), the refused box taking the focus.
bool validateAccountChoice(const AccountSelector& choice, const ReportAccountScope& scope, FilterPath path,
                           QWidget* owner);

// A further layout of the same run: its own grid, column table and totals
// strip, shown in place of the others while its layout option is chosen.
struct ReportLayoutGrid {
    QString gridName;
    QVector<ReportColumn> columns;   // grid and sheet, as the report's own
    QString totalsName;
    QString totalsCaption;           // the strip's label; empty: none
    QString totalsCaptionName;       // its name; empty: unnamed
    QVector<ReportTotal> totals;     // summed over this layout's rows, or the load's texts
    QVector<ReportLineBox> lineBoxes;  // hidden boxes following this grid's current line
    std::function<void(ReportWindow&)> openLine;  // the double-click; unset: nothing
};

// The option buttons that choose the layout: option 0 the report's own grid,
// option i the layout i - 1 of `layouts`; an option past the further layouts
// shows the report's own grid too, with the columns and total boxes whose
// `layouts` name it (one run's rows seen through two sets of columns). Nothing
// is read again on a change.
struct ReportLayoutChoice {
    QString optionName;    // <optionName>_N
    QStringList captions;
    int chosen = 0;        // at opening
};

// A ticked filter's condition: its valid choice, or nothing at all where a
// filter without one is not refused.
struct FilterCondition {
    FilterKind kind;
    QString column;
    QVariant value;
    bool matchesNothing = false;
};

// What a load is asked for: the login's company and year and the window's choices.
struct ReportQuery {
    int fyId = 0;
    int companyId = 0;
    QString subjectCode;
    int option = 0;            // the chosen option button
    bool periodTicked = false; // or a fixed period
    QDate from;
    QDate to;
    QString periodColumn;
    QVector<FilterCondition> conditions;
    ItemSelection items;       // the item scope's choice; every item without one
    AccountSelection accounts; // the account choice; every account without one
    QDate today;               // the window's clock when the choices were read

    // The period when it counts.
    std::optional<std::pair<QDate, QDate>> period() const {
        if (!periodTicked) return std::nullopt;
        return std::make_pair(from, to);
    }
    QVariant chosen(FilterKind kind) const;
    // The condition of the ticked filter of that kind; null when none is ticked.
    const FilterCondition* condition(FilterKind kind) const;
    // Appends " AND column = ?" per condition (one that matches nothing as such) (a column that holds its own "?"
    // is taken as the whole condition; the department compares without regard
    // to case) and the period's whole days when
    // ticked and a column is given; the values go into binds.
    void appendConditions(QString& sql, QVector<QVariant>& binds) const;
};

// The run deferred through named timers (single shot, interval ms).
struct ReportDeferral {
    QString runTimer = QStringLiteral("Timer1");
    QStringList printTimers;   // the print steps' timers
    // Which of printTimers a print starts (an index); unset: the first.
    std::function<int(const ReportQuery&)> printTimer;
    int interval = 1000;
    // Runs at the click, before the run timer starts; a database failure
    // shows its message and ends the click.
    std::function<void(const QSqlDatabase&, const ReportQuery&)> prepare;
};

// What a load returns: the rows, and texts of total boxes and notes by name.
struct ReportResult {
    std::shared_ptr<platform::ReportRows> rows;
    QHash<QString, QString> texts;
    // Rows kept in a form of their own, shown in place of rows (which then
    // stay empty); the print gives its own data.
    std::shared_ptr<const GridRows> compact = {};
    // The rows of the further layouts, in the order of ReportConfig::layouts.
    QVector<std::shared_ptr<platform::ReportRows>> layoutRows = {};
};

struct ReportPrint {
    platform::ReportLayout layout;  // without a title: the window's caption names it
    std::shared_ptr<platform::ReportData> data;  // null: the rows on screen
};

// A second grid under the report's, showing the lines behind its current
// line: read whenever the current line changes and every key box holds a
// text (otherwise it keeps what it shows). Its current line fills LTranNo
// and LTranType, and a single click opens that line's document.
struct ReportDetail {
    QString gridName = QStringLiteral("DetailGrid");
    QString caption;                 // the label above it
    QString captionName = QStringLiteral("DetailLbl");
    QVector<ReportColumn> columns;   // those with a caption stand on the grid
    QStringList hiddenFields;        // on the grid, out of sight
    QVector<ReportLineBox> keys;     // bound to the report grid's current line
    documents::DrillDownCaller drill;
    // The lines behind the key boxes' texts (in the order of keys).
    std::function<platform::ReportRows(const QSqlDatabase&, const ReportQuery&, const QStringList& keys)> load;
};

struct ReportConfig {
    QString name;
    QString title;
    QString heading;
    QString headingName;  // the heading label's; empty: unnamed
    QSize size{1000, 600};
    // Opens as tall as the room below it lets it (the main window's area, or the screen), so
    // that its grid shows as many lines as there is room for.
    bool tall = false;

    ReportSubject subject;
    ReportItemScope items;
    QVector<ReportFilterSpec> filters;
    int filterColumns = 3;   // filters per row of the filter grid
    QString optionName = QStringLiteral("TypeOption");  // TypeOption_N
    QStringList options;
    ReportPeriod period;

    QString gridName = QStringLiteral("DetailGrid");
    QVector<ReportColumn> columns;
    bool stretchLastColumn = false;   // the grid's last column fills its width
    QString totalsName = QStringLiteral("LedgerTotals");
    QString totalsCaption;      // the strip's label (TtlLbl); empty: none
    QString totalsCaptionName = QStringLiteral("TtlLbl");
    QVector<ReportTotal> totals;
    QVector<ReportNote> notes;
    QVector<ReportLineBox> lineBoxes;  // hidden boxes following the grid's current line

    ReportAccountScope accounts;
    // Further layouts of the same run and the options that choose among them.
    QVector<ReportLayoutGrid> layouts;
    ReportLayoutChoice layoutChoice;
    std::optional<ReportDeferral> deferral;

    // The drill-down: into the line's document, or a window's own.
    documents::DrillDownCaller drill;
    std::optional<ReportDetail> detail;
    std::function<void(ReportWindow&)> openLine;  // set: replaces the document drill-down

    QVector<ReportButton> printButtons{{QStringLiteral("Print"), QStringLiteral("PrintBttn"), {}}};
    ReportButton viewButton{QStringLiteral("Display"), QStringLiteral("ViewBttn"), {}};
    // Without it, the report shows at opening and through extra buttons of
    // their own option.
    bool hasViewButton = true;
    std::optional<ReportButton> excelButton = ReportButton{QStringLiteral("Excel"), QStringLiteral("ExcelBttn"), {}};
    QVector<ReportButton> extraButtons;
    // The buttons stand at the end of the subject row, not of the period row.
    bool buttonsBesideSubject = false;
    QString waitText = QStringLiteral("Please wait, while data is being exported to Excel ......");

    bool loadAtOpen = false;
    // A failed load clears the window (else the previous rows stay).
    bool clearOnFailure = true;
    QString failureTitle;   // empty: the window's caption
    QString failurePrefix;  // put before the database's message when a load fails
    QString sheetFailure = QStringLiteral("The report could not be written to a spreadsheet file.");

    std::function<ReportResult(const QSqlDatabase&, const ReportQuery&)> load;
    // Index of the print button pressed; the window's state is read through it.
    std::function<std::optional<ReportPrint>(ReportWindow&, int index)> print;
    // File name, title, period line and lead row; the columns come from the table.
    std::function<SheetLayout(ReportWindow&)> sheet;
    // Checks of the window's own, after the subject and the filters.
    std::function<bool(ReportWindow&, FilterPath)> validate;
    // Runs once the window is built (after a load at opening).
    std::function<void(ReportWindow&)> opened;
};

// The window a ReportConfig describes.
class ReportWindow : public ReportForm {
    Q_OBJECT
public:
    explicit ReportWindow(ReportConfig config, QWidget* parent = nullptr);
    ~ReportWindow() override;

    const ReportConfig& config() const { return config_; }

    // Any control by its name, as configured.
    template <class T>
    T* control(const QString& name) const { return findChild<T*>(name); }

    QLineEdit* subjectCode() const { return code_; }
    // The subject's AllOpt (0) and SelectOpt (1); null without them.
    QRadioButton* subjectOption(int i) const { return subjectOptions_[i]; }
    QLineEdit* subjectName() const { return name_; }
    // A list subject's list, and its chosen entry's row (-1: none).
    QComboBox* subjectList() const { return list_; }
    int subjectEntry() const;
    QCheckBox* periodBox() const { return periodBox_; }
    QDateEdit* periodDate(int i) const { return dates_[i]; }
    QTableView* grid() const { return grid_; }
    QLineEdit* totalBox(const QString& name) const;
    QLabel* note(const QString& name) const;
    QPushButton* viewButton() const { return view_; }
    QPushButton* printButton(int i = 0) const { return prints_.value(i); }
    QPushButton* excelButton() const { return excel_; }
    QWidget* waitPicture() const { return wait_; }
    ReportFilters* filters() const { return filters_; }
    QRadioButton* option(int i) const { return options_.value(i); }
    QCheckBox* selectionOpt(int index) const;
    // The item scope's controls; null without one.
    QRadioButton* scopeOption(ItemScope scope) const;
    QComboBox* categoryPicker() const { return category_; }
    QCheckBox* subCategoryBox() const { return subCategoryBox_; }
    QComboBox* subCategoryPicker() const { return subCategory_; }
    QLineEdit* rangeCode(int end) const { return rangeCodes_[end]; }
    QLineEdit* rangeName(int end) const { return rangeNames_[end]; }
    documents::AccountPickList* accountPicker() const { return accountPicker_; }
    ItemCodeBox* itemBox() const { return itemBox_; }
    QTableView* detailGrid() const { return detailGrid_; }
    // The account choice block; null without one.
    AccountSelector* accountScope() const { return accountScope_; }
    // The layout options, and the chosen one (0: the report's own grid).
    QRadioButton* layoutOption(int i) const { return layoutOptions_.value(i); }
    int layoutChosen() const;
    // A further layout's grid and rows (i in the order of config().layouts).
    QTableView* layoutGrid(int i) const { return layoutGrids_.value(i); }
    std::shared_ptr<platform::ReportRows> layoutRows(int i) const;
    // A named timer of the deferral; null without one.
    QTimer* timer(const QString& name) const;
    // The detail's lines as last read; null before.
    std::shared_ptr<const platform::ReportRows> detailRows() const { return detailRows_; }
    int detailLine() const { return detailLine_; }
    // Makes a detail line current, as a click on it does (without opening it).
    void setDetailLine(int row);
    // A click on a detail line: opens its document.
    documents::DrillDownOutcome openDetailLine(int row);

    // The text of a total box, a note or the totals' caption by name; empty
    // when there is none.
    QString text(const QString& name) const;
    // The period is ticked (always, when it is fixed).
    bool periodTicked() const;
    // The window's choices as the load takes them.
    ReportQuery query() const;
    // The rows of the last run; null before one or after a failure.
    std::shared_ptr<platform::ReportRows> rows() const { return rows_; }
    // The last run's compact rows; null when it returned none.
    std::shared_ptr<const GridRows> compactRows() const { return compact_; }

    // The computer's date, read at every run (ReportQuery::today); tests put
    // a fixed day in.
    std::function<QDate()> clock = [] { return QDate::currentDate(); };
    // The day the last run was read at.
    QDate today;

    // The subject, the filters and the window's own checks; false after a message.
    bool validate(FilterPath path);
    // Runs the load and shows its rows and totals; false when it failed.
    bool run();
    // Empties the grid, the totals and the notes.
    void clearReport();

    bool display();
    bool print(int index = 0);
    // The path of the written sheet, empty when nothing was exported (yet:
    // a deferred run writes it when the run timer fires).
    QString exportToExcel();
    // The sheet of the chosen layout from the last run's rows; the path,
    // empty when nothing was written.
    QString writeSheet();

    // A deferred run's steps, as its timers run them: the load, the grids,
    // the totals and a pending sheet; the print (after the load when that is
    // still waiting). False when nothing was shown or printed.
    bool runNow();
    bool printNow();

protected:
    void currentLineChanged(int row) override;
    // The first choice; without one, the button that shows the report.
    QWidget* openingFocus() override;
    // The slot of the last run's rows, for a window that names it.
    std::shared_ptr<platform::ReportRows>& rowsSlot() { return rows_; }
    std::shared_ptr<const GridRows>& compactRowsSlot() { return compact_; }
    // A further layout's slot of rows.
    std::shared_ptr<platform::ReportRows>& layoutRowsSlot(int i) { return layoutRows_[std::size_t(i)]; }
    // The print's data while its layout is shown.
    std::shared_ptr<platform::ReportData>& printDataSlot() { return printData_; }

private:
    void buildFilters(QWidget* host);
    QLayout* buildSubjectList();
    void showSubjectDetails();
    QLayout* buildItemScope();
    void followItemScope();
    bool validateItemScope(FilterPath path);
    void buildDetail(QVBoxLayout* main);
    void loadDetail();
    QLayout* buildAccountScope();
    bool validateAccountScope(FilterPath path);
    // A totals strip whose boxes stand under their columns of the grid.
    QGroupBox* buildTotals(QTableView* grid, const QVector<ReportColumn>& columns, const QString& name,
                           const QString& caption, const QString& captionName, const QVector<ReportTotal>& totals,
                           QLabel** captionLabel, bool holdsNotes);
    void buildLayouts(QVBoxLayout* main);
    void showLayout(int chosen);
    // The further layout on screen (0: the report's own grid).
    int shownLayout() const;
    void fillTotals(const QVector<ReportTotal>& totals, const platform::ReportRows& rows, const ReportResult& r);
    void clearTotals(const QVector<ReportTotal>& totals);
    void followLine(const QVector<ReportLineBox>& specs, const QVector<QLineEdit*>& boxes,
                    const platform::ReportRows* rows, int row);
    void setButtonsEnabled(bool on);
    void defer(bool printRun, int printIndex);
    bool printPrepared(int index);
    ReportConfig config_;
    QLineEdit* code_ = nullptr;
    QLineEdit* name_ = nullptr;
    QRadioButton* subjectOptions_[2] = {nullptr, nullptr};
    QComboBox* list_ = nullptr;
    platform::ReportRows entries_;      // a list subject's
    QVector<QLineEdit*> detailBoxes_;   // its details
    QCheckBox* periodBox_ = nullptr;
    QDateEdit* dates_[2] = {nullptr, nullptr};
    QTableView* grid_ = nullptr;
    ReportGridModel* model_ = nullptr;
    QGroupBox* totalsFrame_ = nullptr;
    platform::ColumnBoxes* totalsPlace_ = nullptr;  // where the strip's boxes stand
    QHash<QString, QLineEdit*> totalBoxes_;
    QHash<QString, QLabel*> notes_;
    QPushButton* view_ = nullptr;
    QVector<QPushButton*> prints_;
    QPushButton* excel_ = nullptr;
    QWidget* wait_ = nullptr;
    ReportFilters* filters_ = nullptr;
    QVector<QRadioButton*> options_;
    QButtonGroup* optionGroup_ = nullptr;
    QHash<int, QCheckBox*> selection_;
    QRadioButton* scopeOptions_[3] = {nullptr, nullptr, nullptr};  // all, category, range
    QComboBox* category_ = nullptr;
    QCheckBox* subCategoryBox_ = nullptr;
    QComboBox* subCategory_ = nullptr;
    QLineEdit* rangeCodes_[2] = {nullptr, nullptr};
    QLineEdit* rangeNames_[2] = {nullptr, nullptr};
    int buttonOption_ = 0;
    QLabel* totalsCaption_ = nullptr;
    documents::AccountPickList* accountPicker_ = nullptr;
    ItemCodeBox* itemBox_ = nullptr;
    QVector<ItemCodeBox*> itemFilters_;
    QVector<documents::AccountPickList*> partyPickers_;
    QTableView* detailGrid_ = nullptr;
    ReportGridModel* detailModel_ = nullptr;
    std::shared_ptr<const platform::ReportRows> detailRows_;
    int detailLine_ = -1;
    QVector<QLineEdit*> keyBoxes_;
    QStringList detailKeys_;  // the keys the detail was last read for
    std::shared_ptr<platform::ReportRows> rows_;
    std::shared_ptr<const GridRows> compact_;
    QVector<QLineEdit*> lineBoxes_;
    AccountSelector* accountScope_ = nullptr;
    QVector<QRadioButton*> layoutOptions_;
    // The further layouts' grids, models, strips, line boxes and rows.
    QVector<QTableView*> layoutGrids_;
    QVector<ReportGridModel*> layoutModels_;
    QVector<QGroupBox*> layoutTotals_;
    QVector<QVector<QLineEdit*>> layoutLineBoxes_;
    std::vector<std::shared_ptr<platform::ReportRows>> layoutRows_;  // sized once: slots stay put
    std::shared_ptr<platform::ReportData> printData_;
    QTimer* runTimer_ = nullptr;
    QVector<QTimer*> printTimers_;
    bool exportPending_ = false;
    int pendingPrint_ = 0;
    // Laid out by the constructor.
    QHBoxLayout* subjectRow_ = nullptr;
    QGridLayout* filterGrid_ = nullptr;
    QHBoxLayout* periodRow_ = nullptr;
};

// The entries of a filter kind's list (the sub lists start empty and follow
// their main list).
QVector<ListEntry> filterEntries(FilterKind kind, const QSqlDatabase& db, int partyType = 120);

}  // namespace reports
