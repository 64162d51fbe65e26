/*
 * Builds and runs the stock document windows: inventory additions and reductions, material issue
 * and production notes, and transfers between locations. Static functions fill a StockWindowParams
 * for each kind, and its voucher, note and transfer flags decide which widgets, checks and written
 * fields apply. The constructor adds the locations, item grid and totals to the DocumentForm base,
 * whose hooks are overridden here for loading, checking, writing and printing. On loading,
 * fillOwnFields uses the job text that readOwnData left in toJobText_. On saving, ownChecks
 * refreshes total_, and completeWrite takes the header amount, its words and the ledger lines from
 * it.
 */
#include "documents/stock/StockDocument.h"
#include "platform/DateBox.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "documents/lists/AccountPickList.h"
#include "documents/prints/AmountToWords.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/lists/ItemPickList.h"
#include "documents/stock/StockPrint.h"
#include "documents/stock/StockRules.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
#include "platform/WindowRegistry.h"
#include "session/AppHooks.h"
#include "session/LoginState.h"
#include "session/RightsCheck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace documents {

namespace {

constexpr int kItemEditorRight = 22;
// Marks a job entry that is in a list just to show a completed job. The id itself is kept under
// Qt::UserRole, so the mark needs a role of its own.
constexpr int kExtraEntryRole = Qt::UserRole + 1;

// Settings shared by the five windows. Callers change single fields afterwards, as note() does
// with the line capacity, so their assignments have to follow this call.
DocumentWindowParams common(const QString& name, int type, const QString& caption, const QString& heading,
                            const QString& noun) {
    DocumentWindowParams p;
    p.windowName = name;
    p.documentNoun = noun;
    p.scope = {type, false};
    p.lineTable = stock::stockLineTable(type == stock::kTransferType);
    p.lineCapacity = stock::kLineCapacity;
    p.caption = caption;
    p.heading = heading;
    p.descriptionCaption = QStringLiteral("Remarks");
    p.voucherLayout = VoucherLayout::Voucher2;
    p.serialMaxDigits = 8;
    p.serialAsText = true;
    return p;
}

// Additions and reductions differ mainly in type, texts and quantityField: an addition counts in
// StockIn, a reduction in StockOut. That field name later steers the grid, the negative check, the
// line stamp and the print.
StockWindowParams adjustment(bool add) {
    StockWindowParams s;
    s.document = common(add ? QStringLiteral("AddInventory") : QStringLiteral("ReduceInventory"),
                        add ? stock::kAddType : stock::kReduceType,
                        add ? QStringLiteral("Add Inventory Adjustments") : QStringLiteral("Reduce Inventory Adjustments"),
                        add ? QStringLiteral("ADD INVENTORY ADJUSTMENTS") : QStringLiteral("REDUCE INVENTORY ADJUSTMENTS"),
                        QStringLiteral("inventory adjustment"));
    s.document.browseRight = 144;
    s.document.postRight = 174;
    s.document.findWindow = add ? QStringLiteral("FindAddAdjustments") : QStringLiteral("FindReduceAdjustments");
    // The toolbar's print button is the voucher; "Print" is the window's own.
    s.document.printCaption = QStringLiteral("Voucher");
    // Action 1 is kept for the window's own Print button, which calls saveWith(1) and ends in
    // printDocument(). The toolbar button therefore needs a different action.
    s.document.printAction = 2;
    s.quantityField = add ? QStringLiteral("StockIn") : QStringLiteral("StockOut");
    s.rateColumn = QStringLiteral("ValuationCost2");
    s.itemButtonCaption = add ? QStringLiteral("Item") : QStringLiteral("Items");
    s.voucher = true;
    s.startsCostTimer = true;
    s.printCaption = add ? QStringLiteral("Add Inventory Adjustment") : QStringLiteral("Reduce Inventory Adjustment");
    s.printTitle = add ? QStringLiteral("ADD INVENTORY ADJUSTMENT") : QStringLiteral("REDUCE INVENTORY ADJUSTMENT");
    s.printLineHeight = add ? 285 : 465;
    s.serialHeadingCentred = !add;
    return s;
}

// An issue note takes stock out and a production note brings it in. Both have a debit and a credit
// account chosen by the user, where an adjustment's ledger lines are made from its type.
StockWindowParams note(bool issue) {
    StockWindowParams s;
    s.document = common(issue ? QStringLiteral("MaterialIssues") : QStringLiteral("ProductionNotes"),
                        issue ? stock::kIssueType : stock::kProductionType,
                        issue ? QStringLiteral("Material Issue Notes") : QStringLiteral("Production Notes"),
                        issue ? QStringLiteral("MATERIAL ISSUE NOTES") : QStringLiteral("PRODUCTION NOTES"),
                        issue ? QStringLiteral("material issue note") : QStringLiteral("production note"));
    // Replaces the capacity that common() has just set.
    s.document.lineCapacity = stock::kNoteLineCapacity;
    s.document.browseRight = issue ? 131 : 134;
    s.document.postRight = issue ? 175 : 173;
    s.document.findWindow = issue ? QStringLiteral("FindMaterialIssues") : QStringLiteral("FindProductionNotes");
    s.document.printCaption = QStringLiteral("Voucher");
    s.document.printAction = 2;
    s.quantityField = issue ? QStringLiteral("StockOut") : QStringLiteral("StockIn");
    s.rateColumn = QStringLiteral("ValuationCost2");
    s.itemButtonCaption = QStringLiteral("Items");
    s.voucher = true;
    s.startsCostTimer = true;
    // Turns on the reference and account boxes, their checks in ownChecks() and their columns in
    // completeWrite().
    s.note = true;
    s.referenceCaption = issue ? QStringLiteral("Requisition No.") : QStringLiteral("Reference No.");
    s.printReferenceWidth = issue ? 1440 : 1296;
    s.printCaption = issue ? QStringLiteral("Material Issue Note") : QStringLiteral("Production Note");
    s.printTitle = issue ? QStringLiteral("MATERIAL ISSUE NOTE") : QStringLiteral("PRODUCTION NOTE");
    return s;
}

}  // namespace

StockWindowParams StockDocument::materialIssues() { return note(true); }
StockWindowParams StockDocument::productionNotes() { return note(false); }

StockWindowParams StockDocument::addInventory() { return adjustment(true); }
StockWindowParams StockDocument::reduceInventory() { return adjustment(false); }

// The lines on screen are the outgoing side, hence StockOut; completeWrite() has the incoming
// lines written after them. The rate comes from PurchasePrice, unlike the other four windows,
// which use ValuationCost2.
StockWindowParams StockDocument::inventoryTransfers() {
    StockWindowParams s;
    s.document = common(QStringLiteral("InventoryTransfers"), stock::kTransferType,
                        QStringLiteral("Inventory Transfers"), QStringLiteral("INVENTORY TRANSFERS"),
                        QStringLiteral("inventory transfer"));
    s.document.browseRight = 128;
    s.document.postRight = 172;
    s.document.findWindow = QStringLiteral("FindTransfers");
    s.document.printCaption = QStringLiteral("Print");
    // A transfer has a single print button, the toolbar's, so that button carries the action that
    // afterSave() answers with printDocument().
    s.document.printAction = 1;
    s.document.jobCaption = QStringLiteral("Transfer From Job No.");
    s.quantityField = QStringLiteral("StockOut");
    s.rateColumn = QStringLiteral("PurchasePrice");
    s.itemButtonCaption = QStringLiteral("Item");
    s.transfer = true;
    s.printCaption = QStringLiteral("Inventory Transfer");
    s.printTitle = QStringLiteral("INVENTORY TRANSFER");
    return s;
}

// The box accepts typing but does not add the typed text to its entries. The text may therefore
// match no entry, which is why ownChecks() compares it with the list.
QComboBox* StockDocument::makeList(const char* name) {
    auto* c = new QComboBox(this);
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

// The base is initialised before the member, so params.document is still whole when DocumentForm
// reads it and the move into stock_ comes after.
StockDocument::StockDocument(StockWindowParams params, QWidget* parent)
    : DocumentForm(params.document, parent), stock_(std::move(params)) {
    auto label = [this](const QString& text) { return new QLabel(text, this); };
    QGridLayout* h = headerArea();
    h->setColumnStretch(1, 1);
    h->setColumnStretch(3, 1);
    PostOpt->hide();  // the posted state shows as the Post button's caption and the picture
    // A transfer gets a location and a job for each side, and the base's JobList serves as the
    // from-job. The other windows have one location list. Code that loops over the three location
    // pointers skips the null ones.
    if (stock_.transfer) {
        JobList->setObjectName(QStringLiteral("JobList1"));
        LocationList1 = makeList("LocationList1");
        LocationList2 = makeList("LocationList2");
        JobList2 = makeList("JobList2");
        h->addWidget(label(QStringLiteral("Transfer From Location")), 4, 0);
        h->addWidget(LocationList1, 4, 1);
        h->addWidget(label(QStringLiteral("Transfer To Location ")), 4, 2);
        h->addWidget(LocationList2, 4, 3);
        h->addWidget(label(QStringLiteral("Transfer To Job No. ")), 5, 2);
        h->addWidget(JobList2, 5, 3);
    } else {
        LocationList = makeList("LocationList");
        h->addWidget(label(QStringLiteral("Inventory Location")), 4, 0);
        h->addWidget(LocationList, 4, 1);
    }
    if (stock_.note) buildNoteHeader();

    Desc->setMaxLength(250);

    ItemLineParams lp;
    lp.quantityField = stock_.quantityField;
    lp.rateColumn = stock_.rateColumn;
    lp.computeLine = openingBalanceLine;  // amount, discount and value; no taxes
    const QString rate = stock_.rateColumn;
    // The cost as it stands when the line is filled.
    lp.resolveCode = [rate](const QString& code) {
        // Looks the code up in the database at the moment it is resolved, with the rate column of
        // this kind of window.
        return resolveTypedItemCodeNow(session::loginState().Veskconn, code, rate);
    };
    Grid = new ItemLineGrid(lp, this);
    Grid->setObjectName(QStringLiteral("Grid"));
    bodyArea()->addWidget(Grid, 1);
    ItemCodes = new ItemPickList(this, stock_.rateColumn);
    ItemCodes->setObjectName(QStringLiteral("ItemCodes"));
    ItemCodes->attachGrid(Grid);
    ItemCodes->setPlacement(7, 3200);
    // Keeps the total and its words in step with the grid; ownChecks() computes them once more
    // before a save.
    connect(Grid, &ItemLineGrid::totalsNeeded, this, [this] { recomputeTotals(); });

    auto* totals = new QHBoxLayout();
    totals->addWidget(label(QStringLiteral("Amount in Words:")));
    AmtWords = new QLabel(this);
    AmtWords->setObjectName(QStringLiteral("AmtWords"));
    AmtWords->setWordWrap(true);
    totals->addWidget(AmtWords, 1);
    totals->addWidget(label(QStringLiteral("Totals ")));
    TInc = new QLineEdit(this);
    TInc->setObjectName(QStringLiteral("TInc"));
    TInc->setReadOnly(true);
    TInc->setFocusPolicy(Qt::NoFocus);
    TInc->setAlignment(Qt::AlignRight);
    TInc->setMaximumWidth(160);
    totals->addWidget(TInc);
    bodyArea()->addLayout(totals);

    // The accounts button gives way to the item editor's.
    CA->hide();
    CI = new QPushButton(stock_.itemButtonCaption, this);
    CI->setObjectName(QStringLiteral("CI"));
    CI->setAutoDefault(false);
    connect(CI, &QPushButton::clicked, this, &StockDocument::onItemEditor);
    platform::readsNoDates(CI);  // the item editor reads no date
    // With a voucher there are two print buttons: the base's PrintBill for the voucher and a new
    // PrintDoc for the document. Their object names differ by suffix, _1 and _0.
    if (stock_.voucher) {
        PrintBill->setObjectName(QStringLiteral("PrintBill_1"));
        PrintDoc = new QPushButton(QStringLiteral("Print"), this);
        PrintDoc->setObjectName(QStringLiteral("PrintBill_0"));
        PrintDoc->setAutoDefault(false);
        connect(PrintDoc, &QPushButton::clicked, this, [this] { saveWith(1); });
    } else {
        // PrintDoc is then a second name for the toolbar button, so toolbarEnabledChanged() can
        // use it without a null test.
        PrintDoc = PrintBill;
    }
    auto* extra = new QHBoxLayout();
    extra->addStretch();
    // When both names mean the same button it stays where the base put it; adding it here would
    // move it out of that layout.
    if (PrintDoc != PrintBill) extra->addWidget(PrintDoc);
    extra->addWidget(CI);
    bodyArea()->addLayout(extra);

    // If the locations cannot be read, the user is told and the window still opens, with empty
    // location lists.
    try {
        const QVector<stock::Location> locations = stock::stockLocations(session::loginState().Veskconn);
        for (QComboBox* c : {LocationList, LocationList1, LocationList2}) {
            if (!c) continue;
            // The first entry added to an empty combo box becomes current and would signal a
            // change that no user made.
            const QSignalBlocker quiet(c);
            for (const stock::Location& l : locations) c->addItem(l.name, l.id);
        }
    } catch (const db::DbError& e) {
        platform::inform(this, e.message(), stock_.document.caption);
    }
    // Tab follows the screen, as in every document window, once the window is shown.

    if (stock_.startsCostTimer) session::startCostTimer();
    resize(960, 680);
    // Comes last because this class's overridden hooks use the grid, lists and buttons made above.
    loadWindow();
}

// Adds the note's own header rows beside and below the location. The account names are read-only
// and get their text through the pick list, so a filled name box stands for a code that was
// resolved.
void StockDocument::buildNoteHeader() {
    QGridLayout* h = headerArea();
    auto label = [this](const QString& text) { return new QLabel(text, this); };
    auto box = [this](const char* name, int length) {
        auto* b = new QLineEdit(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setMaxLength(length);
        return b;
    };
    D1 = box("D1", 100);
    D1->installEventFilter(this);
    CodeFrom = box("CodeFrom", 8);
    CodeTo = box("CodeTo", 8);
    AccFrom = box("AccFrom", 32767);
    AccTo = box("AccTo", 32767);
    for (QLineEdit* b : {AccFrom, AccTo}) b->setReadOnly(true);
    h->addWidget(label(stock_.referenceCaption), 4, 2);
    h->addWidget(D1, 4, 3);
    h->addWidget(label(QStringLiteral("Debit Account ")), 5, 0);
    h->addWidget(CodeFrom, 5, 1);
    h->addWidget(AccFrom, 5, 2, 1, 2);
    h->addWidget(label(QStringLiteral("Credit Account ")), 6, 0);
    h->addWidget(CodeTo, 6, 1);
    h->addWidget(AccTo, 6, 2, 1, 2);
    // One list serves both code boxes; a typed code of any account is taken.
    AccCodes = new AccountPickList(this, PickListParams{stock::kNoteAccountClass, 200, 6},
                                   PickListNames{QStringLiteral("AccCodeList"), QStringLiteral("ACodeTxt"),
                                                 QStringLiteral("AListTimer")});
    // Ties a code box to its name box: the list hands the AccName of the account to the callback,
    // which writes it into the name box. ownChecks() relies on this when it takes an empty name as
    // a missing account.
    const auto attach = [this](QLineEdit* code, QLineEdit* name) {
        PickBox b;
        b.box = code;
        b.fills = {{QStringLiteral("AccName"), [name](const QString& n) { name->setText(n); }}};
        b.next = name;
        AccCodes->attachBox(b);
    };
    attach(CodeFrom, AccFrom);
    attach(CodeTo, AccTo);
}

bool StockDocument::eventFilter(QObject* watched, QEvent* event) {
    // The selection waits until the event loop runs again, because the mouse click that brings the
    // focus would otherwise set the cursor and undo it. D1 is null in windows that are not notes,
    // and as the timer's context it cancels the call if it is destroyed first.
    if (D1 && watched == D1 && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, D1, [this] { D1->selectAll(); });
    return DocumentForm::eventFilter(watched, event);
}

// The grid is a child widget and is deleted in QWidget's destructor, after the members of this
// class and of DocumentForm are gone. It has to let go of the line batch before that.
StockDocument::~StockDocument() { Grid->unbind(); }

// A null batch means that the grid is to show none, so it is unbound.
void StockDocument::bindLines(LineBatch* batch) {
    if (batch) Grid->bind(batch);
    else Grid->unbind();
}

void StockDocument::commitLineEdits() { Grid->commitPendingEdit(); }

void StockDocument::toolbarEnabledChanged(bool on) {
    CI->setEnabled(on);
    PrintDoc->setEnabled(on);
}

// Puts the fields of a new document in place and is also the first step of fillOwnFields().
// Location lists start at the login's own location, so both sides of a transfer begin with the
// same one. If that location is not in the list, the box is left blank.
void StockDocument::clearOwnFields() {
    const int home = session::loginState().SLocation;
    for (QComboBox* c : {LocationList, LocationList1, LocationList2}) {
        if (!c) continue;
        const int at = c->findData(home);
        c->setCurrentIndex(at);
        if (at < 0) c->setEditText(QString());
    }
    if (JobList2) {
        // The to-jobs are the open jobs of the from-job list.
        const QSignalBlocker quiet(JobList2);
        JobList2->clear();
        // Entries marked as extra belong to a completed job shown for one document, so they are
        // not offered as a target.
        for (int i = 0; i < JobList->count(); ++i)
            if (!JobList->itemData(i, kExtraEntryRole).toBool())
                JobList2->addItem(JobList->itemText(i), JobList->itemData(i));
        JobList2->setCurrentIndex(-1);
        JobList2->setEditText(QString());
    }
    if (stock_.note) {
        // Emptying a code box empties its name box.
        for (QLineEdit* b : {D1, CodeFrom, CodeTo}) b->clear();
        for (QLineEdit* b : {AccFrom, AccTo}) b->clear();
    }
    Grid->SerialTxt->hide();
}

void StockDocument::readOwnData(const db::Recordset& header) {
    // Emptied first so that a job text from the document loaded before cannot reach this one.
    toJobText_.clear();
    if (!JobList2) return;
    const int toJob = int(header.integer(QStringLiteral("JobIDTo")));
    // A to-job completed since is still shown, as the from-job is.
    if (toJob != 0 && JobList2->findData(toJob) < 0) {
        // In SQL, joining text with a null gives null, so each part falls back to an empty string.
        // Job 12 with the description Roof reads "12 (Roof)", and without a description "12 ()". A
        // null result means that there is no such job row, and the text stays empty.
        const QVariant t = db::scalar(session::loginState().Veskconn,
                                      QStringLiteral("SELECT COALESCE(CAST(JobNo AS TEXT), '') || ' (' || "
                                                     "COALESCE(JobDesc, '') || ')' FROM Jobs WHERE JobID = ?"),
                                      {toJob});
        toJobText_ = t.isNull() ? QString() : t.toString();
    }
}

void StockDocument::fillOwnFields(const db::Recordset& header) {
    // An id of 0 stands for no choice. It and an id missing from the list both leave the box blank
    // instead of keeping the earlier selection.
    auto select = [](QComboBox* c, int id) {
        const int at = id == 0 ? -1 : c->findData(id);
        c->setCurrentIndex(at);
        if (at < 0) c->setEditText(QString());
    };
    // Has to come before the job entry is added below, since it empties and refills JobList2.
    clearOwnFields();
    if (stock_.transfer) {
        select(LocationList1, int(header.integer(QStringLiteral("LocationFrom"))));
        select(LocationList2, int(header.integer(QStringLiteral("LocationTo"))));
        const int toJob = int(header.integer(QStringLiteral("JobIDTo")));
        // The extra entry is added before select() looks for the id and is marked, so that it can
        // be told from the open jobs.
        if (!toJobText_.isEmpty()) {
            JobList2->addItem(toJobText_, toJob);
            JobList2->setItemData(JobList2->count() - 1, true, kExtraEntryRole);
        }
        select(JobList2, toJob);
    } else {
        // completeWrite() stores the same location in LocationFrom and LocationTo for these
        // windows, so either column would give it.
        select(LocationList, int(header.integer(QStringLiteral("LocationTo"))));
    }
    if (stock_.note) {
        D1->setText(header.text(QStringLiteral("D1")));
        // A missing account, stored as null or 0, shows as an empty box and not as "0".
        const auto code = [&header](const char* column) {
            const QVariant v = header.value(QString::fromLatin1(column));
            return v.isNull() || v.toLongLong() == 0 ? QString() : QString::number(v.toLongLong());
        };
        CodeFrom->setText(code("PartyCode"));
        CodeTo->setText(code("PartyCode2"));
    }
}

// Sets total_ and totalTooLarge_ together with the two displays. If the sum fails, the total goes
// back to zero so that no earlier figure remains, the flag is raised for ownChecks() and both
// displays show #Error#.
void StockDocument::recomputeTotals() {
    const QString currency = session::loginState().CurrencyName;
    try {
        total_ = stock::stockTotal(lines());
        totalTooLarge_ = false;
    } catch (const db::DbError&) {
        total_ = db::Decimal();
        totalTooLarge_ = true;
        TInc->setText(QStringLiteral("#Error#"));
        AmtWords->setText(currency + QStringLiteral(" #Error# only."));
        return;
    }
    TInc->setText(stock::stockTotalText(total_));
    // A negative total, refused at save, reads as the words of zero.
    const db::Decimal shown = total_ < db::Decimal() ? db::Decimal() : total_;
    AmtWords->setText(wordsWithCurrency(currency, shown));
}

// Checks run from the lists through the accounts to the total, and the first refusal ends them. An
// empty result lets the save go on.
std::optional<Refusal> StockDocument::ownChecks() {
    // Empty text does not count as found in the list, so emptyAllowed alone decides about it: a
    // blank job passes, a blank location is refused.
    auto check = [](const QComboBox* c, bool emptyAllowed, const QString& message) {
        return stock::ListCheck{c->currentText(), !c->currentText().isEmpty() && listHoldsText(c), emptyAllowed,
                                message};
    };
    QVector<stock::ListCheck> lists;
    if (stock_.transfer) {
        lists = {check(LocationList1, false, stock::text::kLocationFrom),
                 check(LocationList2, false, stock::text::kLocationTo),
                 check(JobList, true, stock::text::kJobFrom), check(JobList2, true, stock::text::kJobTo)};
    } else {
        lists = {check(LocationList, false, stock::text::kLocation), check(JobList, true, stock::text::kJob)};
    }
    lists << check(EmpList, true, stock::text::kEmployee);
    // The order of the vector decides which message the user sees when several lists are wrong.
    if (std::optional<Refusal> r = stock::firstListRefusal(lists)) return r;
    if (stock_.note) {
        if (AccFrom->text().isEmpty()) return Refusal{stock::text::kDebitAccount};
        if (AccTo->text().isEmpty()) return Refusal{stock::text::kCreditAccount};
        try {
            if (std::optional<Refusal> r = stock::noteAccountRefusal(session::loginState().Veskconn,
                                                                     CodeFrom->text().toLongLong(),
                                                                     CodeTo->text().toLongLong()))
                return r;
        } catch (const db::DbError& e) {
            // A failed account lookup blocks the save with the database's message instead of
            // passing as a good account.
            return Refusal{e.message()};
        }
    }
    // Computed afresh from the lines as they stand, because the negative check below and
    // completeWrite() both use total_.
    recomputeTotals();
    if (totalTooLarge_) return Refusal{stock::text::kTotalTooLarge};
    return stock::negativeRefusal(lines(), stock_.quantityField, total_);
}

// Fills in what the base does not know about a stock document. Expects ownChecks() to have passed,
// since it takes total_ and the list choices as they are.
void StockDocument::completeWrite(DocumentWrite& w) {
    const qint64 from = listId(fromLocation());
    // Outside transfers there is one location and one job, and both sides get the same id.
    const qint64 to = stock_.transfer ? listId(LocationList2) : from;
    const qint64 fromJob = listId(JobList);
    const qint64 toJob = stock_.transfer ? listId(JobList2) : fromJob;
    // Rounded once, then used for the amount, the words and the ledger lines, so that these agree.
    // A total of 10.005 becomes 10.01 in each.
    const db::Decimal shown = total_.roundHalfAwayFromZero(2);
    w.header.set(QStringLiteral("JobIDTo"), toJob);
    w.header.set(QStringLiteral("LocationFrom"), from);
    w.header.set(QStringLiteral("LocationTo"), to);
    w.header.set(QStringLiteral("TrAmount"), shown.toVariant());
    w.header.set(QStringLiteral("WordsAmt"), storedWords(shown));
    // importYearBalances() counts documents with InvLedger 0, so this value is what lets their
    // movements into the next opening balances.
    w.header.set(QStringLiteral("InvLedger"), 0);
    // The lines carry the from side. For a transfer, the receiving location and job go to the
    // lines written by afterLines.
    w.stampLine = stock::stockLineStamp(from, fromJob, stock_.quantityField);
    if (stock_.transfer) {
        // The ids are captured by value because the function is called after this method has
        // returned and its locals are gone. A transfer sets no ledger lines here.
        w.afterLines = [to, toJob](const QSqlDatabase& db, qint64 tranNo) {
            stock::writeTransferInLines(db, tranNo, to, toJob);
        };
    } else if (stock_.note) {
        w.header.set(QStringLiteral("D1"), D1->text());
        w.header.set(QStringLiteral("PartyCode"), CodeFrom->text().toLongLong());
        w.header.set(QStringLiteral("PartyCode2"), CodeTo->text().toLongLong());
        // The note's debit account goes first and the credit account second, both with the rounded
        // total.
        w.ledgerLines = stock::noteLedgerLines({CodeFrom->text().toLongLong(), AccFrom->text()},
                                               {CodeTo->text().toLongLong(), AccTo->text()}, shown, Desc->text());
    } else {
        w.ledgerLines = stock::adjustmentLedgerLines(stock_.document.scope.tranType, shown, Desc->text());
    }
}

// Action 1 prints the document and then clears the window for the next one; other actions are left
// to the base. Printing has to come first because printDocument() reads the widgets that
// NewDocument() resets.
void StockDocument::afterSave(quint8 action) {
    if (action != 1) {
        DocumentForm::afterSave(action);
        return;
    }
    // Turns null if the window is destroyed while the preview is open. It is tested before the
    // message and before NewDocument(), as both use this object.
    const QPointer<StockDocument> alive(this);
    try {
        printDocument();
    } catch (const db::DbError& e) {
        if (alive)
            platform::inform(this, QStringLiteral("The document could not be printed. ") + e.message(),
                             QStringLiteral("Cannot Print"));
    }
    // The window may have been closed while its preview was open.
    if (alive) NewDocument();
}

// Builds the print from what the window shows, apart from the lines, which come from the batch.
// Database errors pass to the caller.
void StockDocument::printDocument() {
    session::LoginState& s = session::loginState();
    // s is a reference, so this changes the shared login state and the type stays set after
    // printing.
    s.DocType = quint8(stock_.document.scope.tranType);
    StockPrintFields f;
    f.serial = DocNo->text();
    f.date = TrDate->date();
    if (stock_.transfer) {
        f.locationFrom = LocationList1->currentText();
        f.locationTo = LocationList2->currentText();
    } else {
        // Outside transfers locationTo stays unset and the single location goes in as
        // locationFrom.
        f.locationFrom = LocationList->currentText();
    }
    f.remarks = Desc->text();
    if (D1) f.reference = D1->text();
    f.words = AmtWords->text();
    f.cancelled = CancelOption->isChecked();
    const platform::ReportData data = stockPrintData(lines(), stock_.quantityField);
    platform::showPreview(stockPrintLayout(stock_, f, s), data, this);
}

void StockDocument::onItemEditor() {
    // Without the right the method ends here and no editor opens.
    if (!session::RightsCheck(kItemEditorRight, this)) return;
    platform::WindowRegistry::instance().open(QStringLiteral("ModifyInventory"), platform::WindowMode::Modal, this);
}

}  // namespace documents
