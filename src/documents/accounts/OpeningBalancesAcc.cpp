/*
 * Runs the window in which a year's opening balances are edited, saved, deleted, searched and
 * printed. Grid shows the rows of SubTran through a pointer, so the code unbinds the grid before
 * it replaces that batch and binds it again afterwards. Pending invoices and bills entered in the
 * modal windows wait in held_ until SaveBalances writes them in one unit with the lines. Deleting
 * and printing each finish through a one-second timer, and a save that comes before the delete
 * timer has fired completes the delete first. A tranNo_ of 0 means the year has no document, and
 * then nothing can be saved.
 */
#include "documents/accounts/OpeningBalancesAcc.h"

#include "session/AppHooks.h"
#include "session/LoginState.h"
#include "session/RightsCheck.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "documents/accounts/OpeningBalances.h"
#include "documents/lists/AccountPickList.h"
#include "documents/form/DocumentForm.h"
#include "documents/grids/JournalGrid.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
#include "platform/WindowLayout.h"
#include "platform/WindowRegistry.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace documents {

namespace {

QSqlDatabase database() { return session::loginState().Veskconn; }

// The window's document in its messages.
const QString kNoun = QStringLiteral("list of opening balances");

QPushButton* button(QWidget* parent, const QString& name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

// The timer is returned stopped; whoever starts it gets a single timeout a second later, and
// starting it again while it runs begins the second anew.
QTimer* oneShot(QWidget* parent, const QString& name) {
    auto* t = new QTimer(parent);
    t->setObjectName(name);
    t->setSingleShot(true);
    t->setInterval(1000);
    return t;
}

}  // namespace

// Builds the widgets, connects them, and reads the lines last, because reloadLines needs the grid
// and TotalValue needs the total boxes. A database error while reading is shown to the user and
// does not keep the window from opening.
OpeningBalancesAcc::OpeningBalancesAcc(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OpeningBalancesAcc"));
    setWindowTitle(QStringLiteral("Accounts Opening Balances"));
    const session::LoginState& s = session::loginState();

    auto* heading = new QLabel(QStringLiteral("ACCOUNTS OPENING BALANCES"), this);
    QFont hf = heading->font();
    hf.setBold(true);
    hf.setPointSize(hf.pointSize() + 4);
    heading->setFont(hf);

    TranNo = new QLineEdit(this);
    TranNo->setObjectName(QStringLiteral("TranNo"));
    TranNo->setReadOnly(true);
    TranNo->hide();

    Grid = new JournalGrid(journalColumns(7, 1, 18), this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->horizontalHeader()->resizeSection(0, 110);
    Grid->horizontalHeader()->resizeSection(1, 260);
    Grid->horizontalHeader()->resizeSection(2, 240);
    Grid->horizontalHeader()->resizeSection(3, 120);
    Grid->horizontalHeader()->resizeSection(4, 120);
    AccCodes = new AccountPickList(this, PickListParams{0, 500, 10});
    AccCodes->setObjectName(QStringLiteral("AccCodes"));
    AccCodes->attachGrid(Grid);

    TFrame = new QGroupBox(QStringLiteral("Totals"), this);
    TFrame->setObjectName(QStringLiteral("TFrame"));
    DTot = new QLineEdit(TFrame);
    DTot->setObjectName(QStringLiteral("DTot"));
    CTot = new QLineEdit(TFrame);
    CTot->setObjectName(QStringLiteral("CTot"));
    for (QLineEdit* e : {DTot, CTot}) {
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
        e->setMaximumWidth(130);
    }
    DiffLbl = new QLabel(this);
    DiffLbl->setObjectName(QStringLiteral("DiffLbl"));

    SearchBox = new QLineEdit(this);
    SearchBox->setObjectName(QStringLiteral("SearchBox"));
    // Lets eventFilter see the keys released in the box, which is what drives the search while
    // typing.
    SearchBox->installEventFilter(this);
    FindBttn = button(this, QStringLiteral("FindBttn"), QStringLiteral("Find Next"));
    SaveBttn = button(this, QStringLiteral("SaveBttn"), QStringLiteral("Save"));
    CancelBttn = button(this, QStringLiteral("CancelBttn"), QStringLiteral("Cancel"));
    PrintBill = button(this, QStringLiteral("PrintBill"), QStringLiteral("Print"));
    DelBttn = button(this, QStringLiteral("DelBttn"), QStringLiteral("Delete"));
    CA = button(this, QStringLiteral("CA"), QStringLiteral("Accounts"));
    ImportBal = button(this, QStringLiteral("ImportBal"), QStringLiteral("Import Balances"));
    PInvoices = button(this, QStringLiteral("PInvoices"), QStringLiteral("Customer Pending Inv"));
    PBills = button(this, QStringLiteral("PBills"), QStringLiteral("Vendor Pending Inv"));
    DelTimer = oneShot(this, QStringLiteral("DelTimer"));
    PrintTimer = oneShot(this, QStringLiteral("PrintTimer"));

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {SaveBttn, CancelBttn, PrintBill, DelBttn, CA, ImportBal, PInvoices, PBills})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Search Account"), this));
    search->addWidget(SearchBox, 1);
    search->addWidget(FindBttn);
    search->addStretch();
    auto* totals = new QHBoxLayout(TFrame);
    totals->addWidget(DTot);
    totals->addWidget(CTot);
    auto* foot = new QHBoxLayout;
    foot->addWidget(DiffLbl, 1);
    foot->addWidget(TFrame);
    auto* main = new QVBoxLayout(this);
    main->addWidget(heading, 0, Qt::AlignHCenter);
    main->addLayout(buttons);
    main->addLayout(search);
    main->addWidget(Grid, 1);
    main->addLayout(foot);
    resize(900, 600);
    move(0, 0);

    connect(Grid, &JournalGrid::totalsNeeded, this, &OpeningBalancesAcc::TotalValue);
    connect(SaveBttn, &QPushButton::clicked, this, &OpeningBalancesAcc::SaveBalances);
    connect(CancelBttn, &QPushButton::clicked, this, &OpeningBalancesAcc::cancelEdits);
    connect(DelBttn, &QPushButton::clicked, this, &OpeningBalancesAcc::deleteBalances);
    connect(PrintBill, &QPushButton::clicked, this, &OpeningBalancesAcc::print);
    connect(FindBttn, &QPushButton::clicked, this, &OpeningBalancesAcc::findNext);
    connect(PInvoices, &QPushButton::clicked, this, [this] { pendingInvoices(true); });
    connect(PBills, &QPushButton::clicked, this, [this] { pendingInvoices(false); });
    connect(CA, &QPushButton::clicked, this, [this] {
        if (!session::RightsCheck(12, this)) return;
        platform::WindowRegistry::instance().open(QStringLiteral("ModifyAccounts"), platform::WindowMode::Modal, this);
    });
    connect(ImportBal, &QPushButton::clicked, this, [this] {
        platform::WindowRegistry::instance().open(QStringLiteral("OpeningFYAcc"), platform::WindowMode::Modal, this);
    });
    connect(DelTimer, &QTimer::timeout, this, &OpeningBalancesAcc::afterDelete);
    connect(PrintTimer, &QTimer::timeout, this, &OpeningBalancesAcc::runPrint);
    // The window opens on the first line's account code.
    platform::focusWhenShown(this, Grid);
    // Ctrl alone with S or P, once per key press.
    const auto shortcut = [this](Qt::Key key, auto slot) {
        auto* sc = new QShortcut(QKeySequence(Qt::CTRL | key), this);
        // Keeps the shortcut to times when the focus is in this window or one of its children, so
        // that another open window can use the same keys.
        sc->setContext(Qt::WidgetWithChildrenShortcut);
        sc->setAutoRepeat(false);
        connect(sc, &QShortcut::activated, this, slot);
    };
    shortcut(Qt::Key_S, [this] { SaveBalances(); });
    shortcut(Qt::Key_P, [this] { print(); });

    try {
        tranNo_ = openingDocumentOf(database(), s.FYID, s.CompanyID);
        // The count is read before the lines because it decides how many empty rows the grid
        // offers.
        accounts_ = accountCount(database());
        if (tranNo_ != 0) {
            TranNo->setText(QString::number(tranNo_));
            reloadLines(true);
        }
    } catch (const db::DbError& e) {
        platform::inform(this, e.message(), windowTitle());
    }
    // Runs even when no lines were read: TotalValue shows zero totals for a batch that is not
    // open.
    TotalValue();
    // CA is left out of the list below, so the chart of accounts can still be opened from here.
    if (tranNo_ == 0) {
        // Nothing can be written without the year's document.
        for (QPushButton* b : {SaveBttn, CancelBttn, PrintBill, DelBttn, ImportBal, PInvoices, PBills, FindBttn})
            b->setEnabled(false);
        DiffLbl->setText(QStringLiteral("This company has no opening-balance document for the year."));
    }
}

// Members are destroyed before QWidget deletes its child widgets, so without this the grid would
// outlive SubTran while still pointing at it.
OpeningBalancesAcc::~OpeningBalancesAcc() { Grid->unbind(); }

// Drops unsaved lines and held pending items without asking. The flag makes the teardown run once
// even if the window receives a second close event. The timers are stopped first so that neither
// fires into a window whose batch has been emptied.
void OpeningBalancesAcc::closeEvent(QCloseEvent* event) {
    if (!unloaded_) {
        unloaded_ = true;
        DelTimer->stop();
        PrintTimer->stop();
        Grid->unbind();
        SubTran = LineBatch();
        held_.clear();
        session::scheduleDashboardRefresh();
    }
    QWidget::closeEvent(event);
}

void OpeningBalancesAcc::SetFocus() { bringToFront(this); }

// Reads the document afresh and throws away what was typed. If reading throws, the grid stays
// unbound and held_ is untouched; cancelEdits and afterDelete then bind the grid again themselves.
void OpeningBalancesAcc::reloadLines(bool pad, int row, int column) {
    Grid->unbind();
    SubTran = LineBatch::open(database(), openingLineTable(), tranNo_, pad ? capacity() : 0);
    // Records what was just read as the state that a later claim refers to. The pending rows of
    // both aging tables are added, so the claim covers them along with the ledger lines.
    part_ = DocumentPart(tranNo_, SubTran);
    part_.addRows(database(), agingTableName(AgingTable::AgingDr), QStringLiteral("Serial"));
    part_.addRows(database(), agingTableName(AgingTable::AgingCr), QStringLiteral("Serial"));
    // The pending rows held for the lines go with the lines' unsaved changes.
    held_.clear();
    Grid->bind(&SubTran);
    // A row outside the new batch is ignored, since the reloaded lines may be fewer than before.
    if (row >= 0 && row < SubTran.rowCount()) Grid->setCurrentIndex(Grid->model()->index(row, column));
}

// Works out where the cursor should land once the lines have been saved and read again. It has to
// run while the grid is still bound and the batch still has its old rows; otherwise it returns a
// default cell.
OpeningBalancesAcc::GridCell OpeningBalancesAcc::cellAfterWrite() const {
    const QModelIndex at = Grid->currentIndex();
    if (!at.isValid() || !Grid->isBound()) return {};
    // The rows without an account are not written, so a line moves up past the empty rows above it;
    // an empty row stays below the written lines, never on one.
    int written = 0, before = 0;
    for (int r = 0; r < SubTran.rowCount(); ++r)
        if (SubTran.inUse(r)) {
            ++written;
            if (r < at.row()) ++before;
        }
    // With accounts on rows 0 and 2 and row 1 empty, a cursor on row 2 has one written line before
    // it and lands on row 1. A cursor on the empty row 1 lands on max(1, 2) = 2, the first row
    // below the written lines.
    return {SubTran.inUse(at.row()) ? before : std::max(at.row(), written), at.column()};
}

void OpeningBalancesAcc::TotalValue() {
    const Totals t = SubTran.isOpen() ? CloneTotals(SubTran) : Totals{};
    DTot->setText(totalText(t.debit));
    CTot->setText(totalText(t.credit));
    DiffLbl->setText(differenceText(t));
}

// DelBttn, ImportBal and FindBttn are not switched here; setImporting handles ImportBal itself.
void OpeningBalancesAcc::setButtonsEnabled(bool on) {
    for (QPushButton* b : {CA, PBills, PInvoices, SaveBttn, CancelBttn, PrintBill}) b->setEnabled(on);
}

// The grid is unbound for the length of an import, so no line can be typed meanwhile. At the end
// it is bound again unless something such as reloadLines has already done so.
void OpeningBalancesAcc::setImporting(bool on) {
    setButtonsEnabled(!on);
    ImportBal->setEnabled(!on);
    if (on) Grid->unbind();
    else if (!Grid->isBound()) Grid->bind(&SubTran);
}

bool OpeningBalancesAcc::SaveBalances() { return saveBalancesWith({}, this); }

// Saves the lines, the held pending items and the caller's own alsoWrite as one unit: they are
// stored together or not at all. Returns true after a commit. On a refusal or a database error the
// batch keeps what was typed and the grid is bound to it again. Messages appear over
// messageParent, which may be a window other than this one.
bool OpeningBalancesAcc::saveBalancesWith(const std::function<void()>& alsoWrite, QWidget* messageParent) {
    if (tranNo_ == 0) return false;
    // Right after a Delete the lines are read again first: the save writes the emptied grid.
    if (!finishDelete()) return false;
    // Brings the text of a cell still being edited into the batch, so that the check and the write
    // below see it. A text the cell does not accept ends the save here.
    if (!Grid->takePendingEdit()) return false;
    if (const auto refusal = checkOpeningLines(SubTran)) {
        platform::inform(messageParent, refusal->text, refusal->title);
        return false;
    }
    // The pending rows go in with their party's line; a party whose line is gone has none to go with.
    QSet<qint64> parties;
    // If a customer's line was removed from the grid after invoices were entered for it, its code
    // is missing from this set; its held items are then neither checked nor written, and they are
    // dropped after the commit.
    for (int r = 0; r < SubTran.rowCount(); ++r)
        if (SubTran.inUse(r)) parties.insert(SubTran.value(r, QStringLiteral("AccCode")).toLongLong());
    setButtonsEnabled(false);
    // The grid comes back on the cell it stood on, so that the next key typed goes where it went.
    const QModelIndex at = Grid->currentIndex();
    // Taken before the unbind below, because cellAfterWrite needs a bound grid.
    const GridCell landing = cellAfterWrite();
    Grid->unbind();
    bool saved = false;
    bool linesWritten = false;
    std::optional<Refusal> refused;
    try {
        db::WriteGuard guard(database());
        // Claimed inside the unit and ahead of the first write, so a document that has changed
        // since it was read ends in the StaleRow branch with no line written.
        part_.claim(database());
        const session::LoginState& s = session::loginState();
        // Returns or settlements saved since the pending window's own check still find their rows.
        for (const OpeningInvoiceSet& items : std::as_const(held_))
            if (!refused && parties.contains(items.party()))
                refused = items.settledRefusal(database(), tranNo_, s.FYID, s.CompanyID);
        // On a refusal nothing has been written yet, and the guard goes out of scope without a
        // commit.
        if (!refused) {
            writeOpeningLines(database(), SubTran, tranNo_);
            // Set after the call returns, because writeOpeningLines puts the batch back itself
            // when it fails. The flag marks the stretch after that, in which a failure has to be
            // undone here.
            linesWritten = true;
            for (const OpeningInvoiceSet& items : std::as_const(held_))
                if (parties.contains(items.party())) items.write(database(), tranNo_, s.FYID, s.CompanyID);
            // Runs before the commit, so an error thrown by the caller's part also undoes the
            // lines and the pending items.
            if (alsoWrite) alsoWrite();
            guard.commit();
            saved = true;
            held_.clear();
        }
    } catch (const db::StaleRow& e) {
        // A message box runs its own event loop, in which this window can be closed and destroyed.
        // The guarded pointer then turns null, and the function returns without touching a member.
        const QPointer<OpeningBalancesAcc> alive(this);
        refuseStaleDocument(messageParent, e, kNoun, StaleAction::Save);
        if (!alive) return false;
    } catch (const db::DbError& e) {
        if (linesWritten) SubTran.revertLastWrite();
        const QPointer<OpeningBalancesAcc> alive(this);
        platform::inform(messageParent,
                         QStringLiteral("Nothing was saved. ") + e.message(), QStringLiteral("Cannot Save"));
        if (!alive) return false;
    }
    if (refused) {
        const QPointer<OpeningBalancesAcc> alive(this);
        platform::inform(messageParent, refused->text, refused->title);
        if (!alive) return false;
    }
    if (saved) {
        // Reading again gives the batch its stored rows, fresh empty ones below them, and a new
        // part_ for the next claim.
        reloadLines(true, landing.row, landing.column);
    } else {
        // The same batch is shown again with everything typed, and the cursor returns by row and
        // column number to the cell it left.
        Grid->bind(&SubTran);
        if (at.isValid()) Grid->setCurrentIndex(Grid->model()->index(at.row(), at.column()));
    }
    TotalValue();
    setButtonsEnabled(true);
    return saved;
}

// Gives up unsaved lines and held pending items by reading the document again. If that fails, the
// grid is bound to the batch in SubTran again and the error is shown.
void OpeningBalancesAcc::cancelEdits() {
    if (tranNo_ == 0) return;
    Grid->unbind();
    try {
        reloadLines(true);
    } catch (const db::DbError& e) {
        Grid->bind(&SubTran);
        platform::inform(this, e.message(), windowTitle());
    }
    TotalValue();
}

// Removes the stored lines at once, but leaves reading the emptied document to DelTimer. No is the
// preselected answer, so pressing Enter by reflex deletes nothing.
void OpeningBalancesAcc::deleteBalances() {
    if (!platform::askYesNo(this, QStringLiteral("Are you sure, you want to delete opening balances?"),
                            QStringLiteral("Delete Confirmation"), platform::Icon::None, platform::Button::No))
        return;
    try {
        db::WriteGuard guard(database());
        part_.claim(database());
        deleteOpeningLines(database(), tranNo_);
        guard.commit();
    } catch (const db::StaleRow& e) {
        // A document cleared elsewhere meanwhile has no lines left to delete.
        if (e.why() == db::StaleRow::Why::Changed) {
            refuseStaleDocument(this, e, kNoun, StaleAction::Delete);
            return;
        }
    } catch (const db::DbError& e) {
        platform::inform(this, QStringLiteral("Nothing was deleted. ") + e.message(), QStringLiteral("Cannot Delete"));
        return;
    }
    // The grid looks empty from here on, although SubTran holds the deleted lines until
    // afterDelete reads again. A save in that second must go through finishDelete first, or it
    // would work on those old lines.
    Grid->unbind();
    DelTimer->start();
}

// Returns true when the lines could be read again. False means that the read failed, with or
// without the window still being there, so callers must stop at once.
bool OpeningBalancesAcc::afterDelete() {
    bool read = true;
    try {
        accounts_ = accountCount(database());
        reloadLines(true);
    } catch (const db::DbError& e) {
        read = false;
        const QPointer<OpeningBalancesAcc> alive(this);
        platform::inform(this, e.message(), windowTitle());
        if (!alive) return false;
    }
    // reloadLines binds the grid on success; this line matters after a failed read, which leaves
    // it unbound.
    if (!Grid->isBound()) Grid->bind(&SubTran);
    TotalValue();
    return read;
}

// Does nothing unless a delete is still waiting. Stopping the timer first keeps the same read from
// running a second time.
bool OpeningBalancesAcc::finishDelete() {
    if (!DelTimer->isActive()) return true;
    DelTimer->stop();
    return afterDelete();
}

// At key release the box already contains the new character. The event is passed on rather than
// consumed, so typing works as usual.
bool OpeningBalancesAcc::eventFilter(QObject* watched, QEvent* event) {
    if (watched == SearchBox && event->type() == QEvent::KeyRelease) searchTyped();
    return QWidget::eventFilter(watched, event);
}

// Moves the cursor to the first row at or below firstRow whose account name contains the text,
// whatever its case: "cash" finds "Petty Cash". It stops at the last row and does not wrap round.
void OpeningBalancesAcc::searchFrom(int firstRow) {
    const QString wanted = SearchBox->text();
    for (int r = std::max(0, firstRow); r < SubTran.rowCount(); ++r) {
        if (SubTran.text(r, QStringLiteral("AccName")).contains(wanted, Qt::CaseInsensitive)) {
            // Stays in the user's column. Without a current cell the column is -1, which max turns
            // into 0.
            const int column = std::max(0, Grid->currentIndex().column());
            Grid->setCurrentIndex(Grid->model()->index(r, column));
            return;
        }
    }
    // Not found: past the last line, so that the next search starts at the top.
    Grid->selectionModel()->clearCurrentIndex();
    Grid->selectionModel()->clearSelection();
}

// An empty box leaves the lines as they are, typed ones included.
void OpeningBalancesAcc::searchTyped() {
    if (SubTran.rowCount() == 0 || SearchBox->text().isEmpty()) return;
    searchFrom(0);
}

void OpeningBalancesAcc::findNext() {
    if (SubTran.rowCount() == 0 || SearchBox->text().isEmpty()) return;
    const QModelIndex at = Grid->currentIndex();
    // From row 4 the search goes on at row 5, so the same hit is not found twice. After a miss
    // there is no current cell and it starts at row 0. The focus then moves to the grid, whereas
    // searchTyped leaves it in the box.
    searchFrom(at.isValid() ? at.row() + 1 : 0);
    Grid->setFocus();
}

// Gives -1 for an unbound grid as well, for instance between a delete and its timer. currentCode,
// currentName and setCurrentAmount rely on this to do nothing then.
int OpeningBalancesAcc::currentRow() const {
    const QModelIndex at = Grid->currentIndex();
    return at.isValid() && Grid->isBound() ? at.row() : -1;
}

QString OpeningBalancesAcc::currentCode() const {
    const int row = currentRow();
    return row < 0 ? QString() : Grid->lineModel()->cellText(row, Grid->codeColumn());
}

QString OpeningBalancesAcc::currentName() const {
    const int row = currentRow();
    return row < 0 ? QString() : Grid->lineModel()->cellText(row, Grid->nameColumn());
}

// Writes straight into the batch, past the grid's model, so the grid is unbound and bound again to
// show the new amount. The cursor is noted beforehand and put back afterwards.
void OpeningBalancesAcc::setCurrentAmount(const QString& column, const QVariant& value) {
    const int row = currentRow();
    if (row < 0) return;
    SubTran.setValue(row, column, value);
    const QModelIndex at = Grid->currentIndex();
    Grid->unbind();
    Grid->bind(&SubTran);
    Grid->setCurrentIndex(at);
    TotalValue();
}

// Keeps one set for each pair of aging table and party: entering a customer's invoices a second
// time replaces the first set. Nothing reaches the database until the next save.
void OpeningBalancesAcc::holdPendingItems(const OpeningInvoiceSet& items) {
    for (OpeningInvoiceSet& h : held_)
        if (h.table() == items.table() && h.party() == items.party()) {
            h = items;
            return;
        }
    held_.append(items);
}

// The pointer leads into held_ and is valid until that list changes, so it must not be kept across
// a save, a reload or holdPendingItems. It is null when nothing is held for the party.
const OpeningInvoiceSet* OpeningBalancesAcc::heldPendingItems(AgingTable table, qint64 party) const {
    for (const OpeningInvoiceSet& h : held_)
        if (h.table() == table && h.party() == party) return &h;
    return nullptr;
}

// Opens the pending invoices or bills for the account on the current line. The code's first digits
// decide what is allowed: 1200015 is accepted as a customer, while 2100007 is accepted as a vendor
// and refused as a customer. A line without an account is passed over silently.
void OpeningBalancesAcc::pendingInvoices(bool customer) {
    // The line's account as typed: a text a cell did not take stops it here.
    if (!Grid->takePendingEdit()) return;
    const QString code = currentCode();
    if (code.isEmpty()) return;
    if (customer && !code.startsWith(QStringLiteral("120"))) {
        platform::inform(this, QStringLiteral("You can only give pending sale invoices for a customer."),
                         QStringLiteral("Select a Customer"));
        return;
    }
    if (!customer && !code.startsWith(QStringLiteral("210"))) {
        platform::inform(this, QStringLiteral("You can only give pending purchase invoices for a vendor."),
                         QStringLiteral("Select a Vendor"));
        return;
    }
    // The modal window runs an event loop, during which this window may be destroyed; the check
    // after it protects the use of Grid.
    const QPointer<OpeningBalancesAcc> alive(this);
    platform::WindowRegistry::instance().open(customer ? QStringLiteral("OBInvoices") : QStringLiteral("OBBills"),
                                              platform::WindowMode::Modal, this);
    // Saved or not, the keys go on into the grid, on the cell it stands on.
    if (alive) Grid->setFocus(Qt::OtherFocusReason);
}

// The report is read from the database, so the lines are saved first, and a failed or refused save
// prints nothing. The preview follows when PrintTimer fires.
void OpeningBalancesAcc::print() {
    if (!SaveBalances()) return;
    PrintTimer->start();
}

void OpeningBalancesAcc::runPrint() {
    const session::LoginState& s = session::loginState();
    // Cleared before the read, so that a failed read leaves no data of an earlier print behind.
    AOB.reset();
    try {
        AOB = std::make_shared<platform::ReportData>(
            openingBalancesPrintData(database(), tranNo_, s.FYID, s.CompanyID));
    } catch (const db::DbError& e) {
        platform::inform(this, e.message(), QStringLiteral("Print"));
        return;
    }
    const QPointer<OpeningBalancesAcc> alive(this);
    platform::showPreview(AccOB({s.BizName, s.CurrencySymbol, s.UName, s.FYStart}), *AOB, this);
    if (alive) AOB.reset();  // a window closed meanwhile is gone with its data
}

}  // namespace documents
