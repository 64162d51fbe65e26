#pragma once
// The configuration a report window is built from (ReportConfig and its
// parts); how to fill one is told in ReportWindow.h.

#include "documents/lists/PickList.h"
#include "platform/ReportLayout.h"
#include "reports/ReportFilters.h"
#include "reports/ReportForm.h"
#include "reports/ReportQuery.h"
#include "reports/SheetExport.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

class QSqlDatabase;

namespace reports {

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
    // A free text (a description, narration, name, address or remark) never widens its column
    // for its values; see freeText().
    platform::ColumnKind kind = platform::ColumnKind::Measured;
};

// The column as one of free text: it keeps its width or fills the grid's spare room, and a
// longer text shows elided, whole in its tool tip.
inline ReportColumn freeText(ReportColumn c) {
    c.kind = platform::ColumnKind::FreeText;
    return c;
}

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
// The run deferred through named timers (single shot, interval ms).
struct ReportDeferral {
    QString runTimer = QStringLiteral("Timer1");
    QStringList printTimers;   // the print steps' timers
    // Which of printTimers a print starts (an index); unset: the first.
    std::function<int(const ReportQuery&)> printTimer;
    int interval = 1000;
    // Runs in the run, in one transaction with the load (and a waiting
    // print's reading): what it writes is what they read, whatever another
    // window or program writes while the run waits. A database failure
    // fails the run, as a failure of the load does.
    std::function<void(const QSqlDatabase&, const ReportQuery&)> prepare;
};
struct ReportPrint {
    platform::ReportLayout layout;  // without a title or a file name: the window's caption gives them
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

}  // namespace reports
