/*
 * Loads, shows and prints stock ledgers, for one item in a window or for many items from a dialog.
 * The single ledger is mostly configuration: the load fills rows and named texts, and the columns,
 * totals, notes and print pick those texts up by the same names. The dialog first renews the
 * running quantities through a timer started in its constructor, and reveals its choices only when
 * that has succeeded. Printing there checks the choices, turns them into a selection, loads the
 * data into a member and drops it after the preview.
 */
#include "reports/StockLedgerWindows.h"

#include "db/DbError.h"
#include "db/Format.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
#include "platform/WindowLayout.h"
#include "platform/WindowRegistry.h"
#include "reports/ItemCodeBox.h"
#include "reports/LedgerPrints.h"
#include "reports/ReportFilters.h"
#include "reports/ReportWindow.h"
#include "reports/SheetExport.h"
#include "reports/StockPrints.h"
#include "reports/StockReports.h"
#include "session/LoginState.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace reports {

// Runs the query and turns its result into rows and texts keyed by name. The keys are a contract
// with inventoryLedgerConfig(): TotalIn, TotalOut, Balance, OBLbl1 and OBLbl2 appear there again
// as totals, notes and column entries, so a key renamed on one side alone would lose its text.
ReportResult loadInventoryLedgerReport(const QSqlDatabase& db, const ReportQuery& q) {
    std::optional<StockPeriod> period;
    // Without the tick the optional stays empty and q.from and q.to are ignored, whatever dates
    // they hold.
    if (q.periodTicked) period = StockPeriod{q.from, q.to};
    StockLedgerResult r = loadStockLedger(db, q.fyId, q.companyId, q.subjectCode, q.chosen(FilterKind::Location), period);
    ReportResult out;
    // The caption and the quantity brought forward are set together or not at all.
    if (r.broughtForward) {
        out.texts.insert(QStringLiteral("OBLbl1"), QStringLiteral("Balance Brought Forward"));
        out.texts.insert(QStringLiteral("OBLbl2"), db::formatPlainQuantity(r.opening));
    }
    out.texts.insert(QStringLiteral("TotalIn"), db::formatPlainQuantity(r.totalIn));
    out.texts.insert(QStringLiteral("TotalOut"), db::formatPlainQuantity(r.totalOut));
    out.texts.insert(QStringLiteral("Balance"), db::formatPlainQuantity(r.closing));
    // The rows are moved, not copied, so r.rows must not be read after this.
    out.rows = std::make_shared<platform::ReportRows>(std::move(r.rows));
    return out;
}

ReportConfig inventoryLedgerConfig() {
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignVCenter;
    ReportConfig c;
    c.name = QStringLiteral("InventoryLedgers");
    c.title = QStringLiteral("Inventory Ledgers");
    c.heading = QStringLiteral("INVENTORY LEDGERS");
    c.size = {1100, 600};
    c.subject.kind = SubjectKind::Item;
    c.subject.caption = QStringLiteral("Select Item");
    c.subject.codeName = QStringLiteral("ICode");
    c.subject.nameName = QStringLiteral("IName");
    c.subject.codeWidth = 140;
    // Index 0 is the message for viewing without a valid item, index 1 the one for printing.
    c.subject.missing[0] = {QStringLiteral("Invalid Item"), QStringLiteral("Select a valid inventory item to view ledger.")};
    c.subject.missing[1] = {QStringLiteral("Invalid Item"), QStringLiteral("Select a valid inventory item to print ledger.")};
    ReportFilterSpec location = selectionFilter(-1, FilterKind::Location, QStringLiteral("Inventory Location"),
                                                QStringLiteral("LocationList"), {});
    // The constructor of InventoryLedgers finds the tick box by this name and the list by
    // LocationList, so both places change together.
    location.boxName = QStringLiteral("LocationOpt");
    location.view = {QStringLiteral("Invalid Location"), QStringLiteral("Select a correct location of inventory.")};
    location.inSubjectRow = true;
    c.filters = {location};
    // The last two texts of an entry name texts of the load. Balance, for example, carries the
    // total Balance and the opening OBLbl2, while LocationName carries OBLbl1, so the opening's
    // caption and its quantity are tied to two different columns.
    c.columns = {
        {QStringLiteral("TranDate"), QStringLiteral("      Date"), 1005, dateCell, centre, QStringLiteral("Date"), 12, {}, {}},
        {QStringLiteral("TranRefShort"), QStringLiteral("  Tran. No."), 1005, {}, centre, QStringLiteral("Tran No"), 10, {}, {}},
        freeText({QStringLiteral("Text1"), QStringLiteral("Party Name"), 2040, {}, left, QStringLiteral("Party Name"), 30, {}, {}}),
        {QStringLiteral("LocationName"), {}, 0, {}, left, QStringLiteral("Location"), 20, {}, QStringLiteral("OBLbl1")},
        {QStringLiteral("StockIn"), QStringLiteral("     Qty In"), 1005, quantityCell, right, QStringLiteral("Quantity In"), 12, QStringLiteral("TotalIn"), {}},
        {QStringLiteral("StockOut"), QStringLiteral("   Qty Out"), 1005, quantityCell, right, QStringLiteral("Quantity Out"), 12, QStringLiteral("TotalOut"), {}},
        {QStringLiteral("Unit"), QStringLiteral("   Unit"), 675, {}, centre, QStringLiteral("Unit"), 12, {}, {}},
        {QStringLiteral("Rate"), QStringLiteral("      Rate"), 1095, quantityCell, right, QStringLiteral("Rate"), 12, {}, {}},
        {QStringLiteral("GrossAmt"), QStringLiteral("Gross Amount"), 1200, moneyCell, right, QStringLiteral("Gross Amount"), 12, {}, {}},
        {QStringLiteral("DiscAmt"), QStringLiteral("Discount"), 795, moneyCell, right, QStringLiteral("Discount"), 12, {}, {}},
        {QStringLiteral("ItemValue"), QStringLiteral("Amt. Excl. Tax"), 1200, moneyCell, right, QStringLiteral("Amt Excl. Tax"), 12, {}, {}},
        {QStringLiteral("Tax1Amt"), QStringLiteral("   G.S.T."), 900, moneyCell, right, QStringLiteral("G.S.T."), 12, {}, {}},
        {QStringLiteral("TotalInclTax"), QStringLiteral("Amt. Incl. Tax"), 1200, moneyCell, right, QStringLiteral("Amot Incl. Tax"), 12, {}, {}},
        {QStringLiteral("Balance"), QStringLiteral("  Balance Qty"), 1200, quantityCell, right, QStringLiteral("Balance Quantity"), 12, QStringLiteral("Balance"), QStringLiteral("OBLbl2")},
    };
    c.totalsName = QStringLiteral("InventoryTotals");
    // The names match the keys the load writes. The constructor asks totalBox() for TotalIn and
    // TotalOut by the same names, and the print reads Balance through text().
    c.totals = {
        {QStringLiteral("TotalIn"), {}, db::kPlainQuantityMask, {}},
        {QStringLiteral("TotalOut"), {}, db::kPlainQuantityMask, {}},
        {QStringLiteral("Balance"), {}, db::kPlainQuantityMask, QStringLiteral("Balance")},
    };
    c.notes = {{QStringLiteral("OBLbl1"), left, false, {}}, {QStringLiteral("OBLbl2"), right, false, {}}};
    c.drill.openingWindow = QStringLiteral("OpeningBalancesInv");
    c.drill.openingRight = 24;
    c.viewButton.toolTip = QStringLiteral("View Inventory Ledger");
    c.printButtons[0].toolTip = QStringLiteral("Print Inventory Ledger");
    c.excelButton->toolTip = QStringLiteral("Export to Excel");
    c.extraButtons = {{QStringLiteral("Multiple Ledgers"), QStringLiteral("MultiBttn"), QStringLiteral("View Ledger")}};
    c.failureTitle = QStringLiteral("Inventory Ledgers");
    c.sheetFailure = QStringLiteral("The ledger could not be written to a spreadsheet file.");
    c.load = loadInventoryLedgerReport;
    // Takes the captions from what the window holds now and runs no query. The button index is
    // ignored, so any index gives the same report.
    c.print = [](ReportWindow& w, int) -> std::optional<ReportPrint> {
        const session::LoginState& s = session::loginState();
        StockBinCaptions k;
        k.bizName = s.BizName;
        k.userName = s.UName;
        // Three spaces separate code and name on the page; StockBinRpt() folds them to one for the
        // file name.
        k.item = w.subjectCode()->text() + QStringLiteral("   ") + w.subjectName()->text();
        k.periodLine = ledgerPeriodLine(w.periodTicked(), w.periodDate(0)->date(), w.periodDate(1)->date());
        ListFilter* location = w.filters()->find(FilterKind::Location);
        // An unticked filter may still show a location in its list, so the tick decides and not
        // the text.
        k.location = location->ticked() ? QStringLiteral("Inventory Location: ") + location->picker()->currentText()
                                        : QStringLiteral("All Inventory Locations");
        // The load wrote the quantity with the plain format; StockBinRpt() parses it again and
        // applies its own mask.
        k.broughtForward[0] = w.text(QStringLiteral("OBLbl1"));
        k.broughtForward[1] = w.text(QStringLiteral("OBLbl2"));
        k.closing = w.text(QStringLiteral("Balance"));
        return ReportPrint{StockBinRpt(k), nullptr};
    };
    c.sheet = [](ReportWindow& w) {
        // The quantity brought forward and the totals are numbers as the lines' are.
        SheetLayout sheet = subjectLedgerSheet(w, QStringLiteral("Inventory Ledger "));
        sheet.leadNumbers = true;
        sheet.numberFormat = db::kPlainQuantityMask;
        return sheet;
    };
    return c;
}

// The base builds the controls from the configuration before this body runs, so the members set
// here are shortcuts to controls that exist already. bin is a reference to the base's row pointer:
// when a run stores new rows there, bin shows them without being assigned again. The name
// PrintBins handed to the base is the object name the dialog below gives itself.
InventoryLedgers::InventoryLedgers(QWidget* parent)
    : SubjectLedger(inventoryLedgerConfig(), QStringLiteral("PrintBins"), parent), bin(rowsSlot()) {
    session::LoginState& s = session::loginState();
    ICode = subjectCode();
    IName = subjectName();
    LocationOpt = control<QCheckBox>(QStringLiteral("LocationOpt"));
    LocationList = control<QComboBox>(QStringLiteral("LocationList"));
    DetailGrid = grid();
    TotalIn = totalBox(QStringLiteral("TotalIn"));
    TotalOut = totalBox(QStringLiteral("TotalOut"));
    item = itemBox();

    // Sent here by the balances: that item, the whole year, every location.
    if (s.BOpen == -1) {
        // The item and both ticks are set before the load, which works from the state of the
        // controls at that moment.
        ICode->setText(s.BalCodeRef);
        LocationOpt->setChecked(false);
        DateOpt->setChecked(false);
        LoadStockLedger();
        // Cleared after the load, so the next ledger window does not load this item again.
        s.BOpen = 0;
    }
    s.LOpen = 0;
}

// Builds the whole dialog with its choices hidden and the print button disabled, then leaves the
// slow refresh to a timer. The running quantities have not been renewed while this code runs, so
// nothing here may load or print ledger lines.
PrintBins::PrintBins(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("PrintBins"));
    setWindowTitle(QStringLiteral("Print Inventory Ledgers"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    const session::LoginState& s = session::loginState();
    auto* heading = reportHeading(QStringLiteral("PRINT INVENTORY LEDGERS"), this);

    LFrame = new QGroupBox(this);
    LFrame->setObjectName(QStringLiteral("LFrame"));
    const char* captions[3] = {"All Inventory Items", "Inventory Category", "Range"};
    for (int i = 0; i < 3; ++i) {
        // The index has a meaning elsewhere: 0 is all items, 1 a category and 2 a range of codes.
        // applyChoice(), validate() and print() test buttons 1 and 2 by number, so reordering the
        // captions means changing all three.
        LedgerOpt[i] = new QRadioButton(QString::fromLatin1(captions[i]), LFrame);
        LedgerOpt[i]->setObjectName(QStringLiteral("LedgerOpt_%1").arg(i));
    }
    // setChecked() does not emit clicked, so applyChoice() never runs for this default. The
    // controls of the other choices therefore get their disabled state by hand.
    LedgerOpt[0]->setChecked(true);
    MainList = optionPicker(QStringLiteral("MainList"), LFrame);
    SubTypeOpt = new QCheckBox(QStringLiteral("Sub Category"), LFrame);
    SubTypeOpt->setObjectName(QStringLiteral("SubTypeOpt"));
    SubTypeOpt->setEnabled(false);
    SubList = optionPicker(QStringLiteral("SubList"), LFrame);
    fillPickerBlank(MainList, [&] { return categoryEntries(s.Veskconn); });
    linkSubCategories(MainList, SubList, s.Veskconn);
    CodeFrom = new QLineEdit(LFrame);
    CodeFrom->setObjectName(QStringLiteral("CodeFrom"));
    CodeTo = new QLineEdit(LFrame);
    CodeTo->setObjectName(QStringLiteral("CodeTo"));
    AccFrom = new QLineEdit(LFrame);
    AccFrom->setObjectName(QStringLiteral("AccFrom"));
    AccTo = new QLineEdit(LFrame);
    AccTo->setObjectName(QStringLiteral("AccTo"));
    // Each box is given a code field and its name field. validate() tests the name and print()
    // sends the code, so the two have to stay in step.
    new ItemCodeBox(CodeFrom, AccFrom, s.Veskconn, this, false, QStringLiteral("InvCodeList"));
    new ItemCodeBox(CodeTo, AccTo, s.Veskconn, this, false, QStringLiteral("InvCodeList"));
    for (QLineEdit* e : {CodeFrom, CodeTo, AccFrom, AccTo}) e->setEnabled(false);

    PeriodOpt = new QCheckBox(QStringLiteral("For Period From"), LFrame);
    PeriodOpt->setObjectName(QStringLiteral("PeriodOpt"));
    // The dates are filled although the period starts unticked, because print() passes the first
    // one to the query in either case.
    const Period p = DefaultPeriod(PeriodForm::Period, s.FYStart, s.FYEnd);
    for (int i = 0; i < 2; ++i) {
        LedgerDt[i] = reportDatePicker(QStringLiteral("LedgerDt_%1").arg(i), LFrame);
        LedgerDt[i]->setEnabled(false);
    }
    LedgerDt[0]->setDate(p.from);
    LedgerDt[1]->setDate(p.to);
    NewPageOpt = new QCheckBox(QStringLiteral("Start Printing of Every Ledger on New Page"), LFrame);
    NewPageOpt->setObjectName(QStringLiteral("NewPageOpt"));
    PrintBttn = reportButton(QStringLiteral("Print"), QStringLiteral("PrintBttn"), this);
    PrintBttn->setToolTip(QStringLiteral("Print Ledger"));
    WaitLbl = new QLabel(QStringLiteral("Updating Ledgers, Please Wait ......"), this);
    WaitLbl->setObjectName(QStringLiteral("WaitLbl"));
    WaitLbl2 = new QLabel(QStringLiteral("(This may take a few minutes.)"), this);
    WaitLbl2->setObjectName(QStringLiteral("WaitLbl2"));
    Progress = new QProgressBar(this);
    Progress->setObjectName(QStringLiteral("Progress"));
    // An equal minimum and maximum make Qt show a busy bar, which fits the time before the first
    // progress call, when no total is known.
    Progress->setRange(0, 0);

    auto* grid = new QGridLayout(LFrame);
    grid->addWidget(LedgerOpt[0], 0, 0);
    grid->addWidget(LedgerOpt[1], 1, 0);
    grid->addWidget(MainList, 1, 1, 1, 2);
    grid->addWidget(SubTypeOpt, 2, 0);
    grid->addWidget(SubList, 2, 1, 1, 2);
    grid->addWidget(LedgerOpt[2], 3, 0);
    grid->addWidget(new QLabel(QStringLiteral("From"), LFrame), 4, 0);
    grid->addWidget(CodeFrom, 4, 1);
    grid->addWidget(AccFrom, 4, 2);
    grid->addWidget(new QLabel(QStringLiteral("To"), LFrame), 5, 0);
    grid->addWidget(CodeTo, 5, 1);
    grid->addWidget(AccTo, 5, 2);
    auto* period = new QHBoxLayout;
    period->addWidget(PeriodOpt);
    period->addWidget(LedgerDt[0]);
    period->addWidget(new QLabel(QStringLiteral("To"), LFrame));
    period->addWidget(LedgerDt[1]);
    grid->addLayout(period, 6, 0, 1, 3);
    grid->addWidget(NewPageOpt, 7, 0, 1, 3);
    auto* main = new QVBoxLayout(this);
    main->addWidget(heading, 0, Qt::AlignHCenter);
    main->addWidget(WaitLbl, 0, Qt::AlignHCenter);
    main->addWidget(WaitLbl2, 0, Qt::AlignHCenter);
    main->addWidget(Progress);
    main->addWidget(LFrame);
    main->addWidget(PrintBttn, 0, Qt::AlignRight);
    // refresh() lifts this and the disabled button at its end, after a complete run.
    LFrame->hide();
    PrintBttn->setEnabled(false);

    // clicked comes from the pressed button alone, with the checked states already settled.
    // toggled would fire twice for a change, once for the button losing the mark and once for the
    // one gaining it.
    for (QRadioButton* b : LedgerOpt) connect(b, &QRadioButton::clicked, this, &PrintBins::applyChoice);
    // Also fires when applyChoice() unticks the box in code, which disables the sub list.
    connect(SubTypeOpt, &QCheckBox::toggled, SubList, &QWidget::setEnabled);
    connect(PeriodOpt, &QCheckBox::toggled, this, [this](bool on) {
        LedgerDt[0]->setEnabled(on);
        LedgerDt[1]->setEnabled(on);
    });
    connect(PrintBttn, &QPushButton::clicked, this, &PrintBins::print);

    // The slow work waits for the event loop: the constructor returns, the dialog can be shown
    // with its wait texts, and after 200 ms refresh() runs once.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(200);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &PrintBins::refresh);
    Timer1->start();
}

PrintBins::~PrintBins() = default;

// Brings the controls into line with the radio buttons. Leaving the category choice clears its
// lists, while the codes of a range are only disabled and are there again when Range is picked
// once more. print() looks at the radio buttons first, so kept codes are not sent for another
// choice.
void PrintBins::applyChoice() {
    const bool category = LedgerOpt[1]->isChecked();
    const bool range = LedgerOpt[2]->isChecked();
    if (!category) {
        MainList->setEditText(QString());
        SubTypeOpt->setChecked(false);
        SubList->setEditText(QString());
    }
    MainList->setEnabled(category);
    SubTypeOpt->setEnabled(category);
    // Read after the unticking above. With the category picked and the sub category unticked this
    // gives false.
    SubList->setEnabled(category && SubTypeOpt->isChecked());
    for (QLineEdit* e : {CodeFrom, CodeTo, AccFrom, AccTo}) e->setEnabled(range);
}

// Ends in one of two states: the choices shown and printing enabled, or the error shown with both
// held back.
void PrintBins::refresh() {
    // The timer fires once anyway; stopping it matters when refresh() is called directly, since a
    // shot still pending would repeat the work.
    Timer1->stop();
    const session::LoginState& s = session::loginState();
    try {
        RefreshRunningQuantities(s.Veskconn, s.FYID, s.CompanyID, [this](int done, int total) {
            // A total of 0 would set the range 0 to 0, which Qt draws as a busy bar; qMax makes it
            // 0 to 1 instead.
            Progress->setRange(0, qMax(total, 1));
            Progress->setValue(done);
            // Paints the bar; the dialog takes no input while the lines are written.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    } catch (const db::DbError& e) {
        // Stale quantities are never printed as fresh: the choices stay hidden.
        WaitLbl->setText(QStringLiteral("The ledgers could not be updated."));
        WaitLbl2->setText(e.message());
        Progress->hide();
        // Nothing starts the timer again, so another attempt takes a new dialog or a direct call.
        return;
    }
    WaitLbl->hide();
    WaitLbl2->hide();
    Progress->hide();
    LFrame->show();
    PrintBttn->setEnabled(true);
    // The choices now shown take their places in Tab order, the first of them the focus.
    platform::orderTabs(this);
    platform::focusFirstControl(this);
}

// Checks just the inputs that the chosen option uses and stops with a message at the first one
// missing. All items needs no input, so it passes both blocks and returns true.
bool PrintBins::validate() {
    if (LedgerOpt[1]->isChecked()) {
        // A ticked sub category replaces the main one: print() then sends only the sub list's
        // value, so the main list is not checked.
        if (SubTypeOpt->isChecked() && !pickerChosen(SubList)) {
            platform::inform(this, QStringLiteral("Select correct sub inventory category to print ledgers."),
                             QStringLiteral("Select Category"));
            return false;
        }
        if (!SubTypeOpt->isChecked() && !pickerChosen(MainList)) {
            platform::inform(this, QStringLiteral("Select correct main inventory category to print ledgers."),
                             QStringLiteral("Select Category"));
            return false;
        }
    }
    if (LedgerOpt[2]->isChecked()) {
        // The name field is tested, not the code, so a code with no name beside it counts as
        // missing.
        if (AccFrom->text().isEmpty()) {
            const QPointer<QWidget> target(CodeFrom);  // gone when the window closed meanwhile
            platform::inform(this, QStringLiteral("Select item code to start from."), QStringLiteral("Select Item Code"));
            if (target) target->setFocus();
            return false;
        }
        if (AccTo->text().isEmpty()) {
            // After the message only this local pointer is looked at and no member, and print()
            // leaves at once on false, since the dialog itself may be gone by then.
            const QPointer<QWidget> target(CodeTo);
            platform::inform(this, QStringLiteral("Select item code to end at."), QStringLiteral("Select Item Code"));
            if (target) target->setFocus();
            return false;
        }
    }
    return true;
}

void PrintBins::print() {
    if (!validate()) return;
    const session::LoginState& s = session::loginState();
    // With all items picked neither branch below touches the selection, and it goes out as
    // constructed.
    ItemSelection items;
    if (LedgerOpt[1]->isChecked()) {
        if (SubTypeOpt->isChecked()) {
            items.scope = ItemScope::SubCategory;
            items.subCatId = pickerValue(SubList);
        } else {
            items.scope = ItemScope::Category;
            items.catId = pickerValue(MainList);
        }
    } else if (LedgerOpt[2]->isChecked()) {
        items.scope = ItemScope::Range;
        items.codeFrom = CodeFrom->text().trimmed();
        items.codeTo = CodeTo->text().trimmed();
    }
    const bool period = PeriodOpt->isChecked();
    std::optional<StockPeriod> range;
    if (period) range = StockPeriod{LedgerDt[0]->date(), LedgerDt[1]->date()};
    // Drops the data of the last print first, so a failed load leaves no old ledgers behind.
    MultiBinQry.reset();
    try {
        // The start date goes in twice: alone in either case, and inside range only when a period
        // is ticked.
        MultiBinQry = std::make_shared<platform::ReportData>(
            multiBinData(s.Veskconn, s.FYID, s.CompanyID, items, LedgerDt[0]->date(), range));
    } catch (const db::DbError& e) {
        platform::inform(this, e.message(), QStringLiteral("Print Inventory Ledgers"));
        return;
    }
    StockBinMultiCaptions c;
    c.bizName = s.BizName;
    c.userName = s.UName;
    c.periodLine = ledgerPeriodLine(period, LedgerDt[0]->date(), LedgerDt[1]->date());
    // Decides in StockBinRptMulti() whether each item gets a line for the balance brought forward,
    // and the taller header that line needs.
    c.period = period;
    c.newPage = NewPageOpt->isChecked();
    // The preview works on the object MultiBinQry holds, so the member is not reset before
    // showPreview() returns.
    const QPointer<PrintBins> alive(this);
    platform::showPreview(StockBinRptMulti(c), *MultiBinQry, this);
    if (alive) MultiBinQry.reset();  // a window closed meanwhile is gone with its data
}

}  // namespace reports
