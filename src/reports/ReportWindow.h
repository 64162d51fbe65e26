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
//    disable the buttons and hold the period's boxes (so the run reads the
//    dates the boxes showed at the press) and start the run timer (a print
//    its print timer too); the run timer runs the deferral's prepare step
//    and the load in one transaction, then a pending sheet (runNow()), a
//    print timer does the same with the print's own reading in that
//    transaction, then prints (printNow()); the last of them lets the
//    buttons and boxes go. Tests fire them by calling those two.
// 3. Derive a class from ReportWindow only to give the controls the names a
//    caller or a test uses (`control<QLineEdit>("TotalDr")`), or for
//    behaviour no configuration offers; register it in the folder's
//    registerXxxWindows() with its right in the menu.
// Display, Print and Excel validate the subject, the item scope and the
// filters (in the fixed order of FilterKind; a filter may be left unchecked on
// some buttons, and then matches nothing without a choice) and then run the
// load; a failure of the load shows its message and leaves the window as the
// configuration says.

#include "reports/ReportConfig.h"
#include "reports/ReportForm.h"

#include <QHash>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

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
    // The controls of each concern, made by the constructor in its file.
    void buildFilters(QWidget* host);
    QLayout* buildSubjectList();
    void buildSubjectBoxes();
    QHBoxLayout* buildOptions();
    void buildPeriod();
    void buildLayoutChoice();
    QHBoxLayout* buildNotes();
    void buildRunTimers();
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
    void holdWhileWaiting(bool held);
    bool printWaiting() const;
    void defer(bool printRun, int printIndex);
    // The load (after a deferral's prepare step) and, given `print`, the
    // print's reading of printIndex, in one step; false after its message.
    bool runStep(std::optional<ReportPrint>* print, int printIndex);
    void showResult(const ReportResult& r);
    // runNow(), with a waiting print read in the run's step.
    bool runWaiting(std::optional<ReportPrint>* print);
    bool printPrepared(int index);
    bool showPrint(std::optional<ReportPrint> p);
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
    // A deferred run's hold: the period's controls it disabled and the box it took the focus from.
    bool waiting_ = false;
    QVector<QPointer<QWidget>> heldPeriod_;
    QPointer<QWidget> heldFocus_;
    QPointer<QWidget> focusMovedTo_;
    // Laid out by the constructor.
    QHBoxLayout* subjectRow_ = nullptr;
    QGridLayout* filterGrid_ = nullptr;
    QHBoxLayout* periodRow_ = nullptr;
};

// The account choice's checks on a path; false after the scope's message
// (owner parents it), the refused box taking the focus.
bool validateAccountChoice(const AccountSelector& choice, const ReportAccountScope& scope, FilterPath path,
                           QWidget* owner);

// The entries of a filter kind's list (the sub lists start empty and follow
// their main list).
QVector<ListEntry> filterEntries(FilterKind kind, const QSqlDatabase& db, int partyType = 120);

}  // namespace reports
