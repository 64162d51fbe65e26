/*
 * Builds the account dashboard and keeps its figures current. The constructor lays out three
 * columns, loads the stored note and starts a single-shot timer; the timer's tick and a change of
 * the chosen day both lead to RefreshDashboard, which leaves the database work to refreshFigures.
 * The static switchTimerOn asks for new figures from outside and makes the dashboard again when it
 * is gone. A clicked link passes its index to a handler, and openLinked checks the right before
 * the registry opens the window. User, company, year and connection come from the shared login
 * state, which must be filled before a dashboard is constructed.
 */
#include "app/Navigation.h"
#include "platform/DateBox.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>

#include "app/DashboardFigures.h"
#include "session/LoginState.h"
#include "app/Parent.h"
#include "session/RightsCheck.h"
#include "app/SearchItem.h"
#include "session/SharedLists.h"
#include "db/RowVersion.h"
#include "db/Format.h"
#include "platform/MessageBox.h"
#include "platform/StaleRowRefusal.h"
#include "platform/WindowRegistry.h"

namespace app {

namespace {

// A report link. The index is a fixed key and not the position in the table: it goes into the
// label's object name and comes back with the click, so rows can change places on the screen
// without touching the handlers. The right is the number given to RightsCheck, the window a
// registry name.
struct Link {
    int index;
    const char* caption;
    int right;
    const char* window;
};

// New documents, in screen order; each opens under its type's open right.
struct DocumentLink {
    // The same kind of key as in Link. No right is stored beside it, because onRecordNew asks
    // EntryRight for one by the window's name.
    int index;
    const char* caption;
    const char* window;
};
// Each index must stay unique, since onRecordNew does not stop at the first match. The first row
// shows on top although its index is 4: its label is named RecordNew_4 and a click on it calls
// onRecordNew(4).
const DocumentLink kRecordNew[] = {
    {4, "Inwards Gate Pass", "GatePassesIn"},
    {1, "Purchase (Sales Tax)", "PurchaseBills"},
    {0, "Purchase (Non Tax)", "PurchaseBillsSimple"},
    {5, "Delivery Challan", "DeliveryChallans"},
    {3, "Outwards Gate Pass", "GatePassesOut"},
    {6, "Sales Tax Invoice", "SaleInvoices"},
    {10, "Sale Invoice (Non Tax)", "SaleInvoicesSimple"},
    {2, "Cash Payment", "CashPayments"},
    {8, "Bank Payment", "BankPayments"},
    {7, "Cash Receipt", "CashReceipts"},
    {9, "Bank Receipt", "BankReceipts"},
};

// Reports, in screen order.
const Link kViewRep[] = {
    {0, "Purchase Report", 192, "PurchaseReport"},
    {2, "Vendors' Balances", 246, "VendorBalances"},
    {3, "Sale Report", 212, "SaleReport"},
    {5, "Customers' Balances", 244, "CustomerBalances"},
    {6, "Inventory Ledgers", 232, "InventoryLedgers"},
    {7, "Inventory Balances", 236, "InventoryBalances"},
    {8, "Accounts' Ledgers", 240, "AccLedgers"},
    {10, "Trial Balance", 248, "AccBalances"},
};

// Here the position does count: onTrouble stores position plus one as HelpID, so the first
// question gives 1 and the sixth gives 6. A question inserted in between shifts the HelpID of
// those after it.
const char* const kTrouble[] = {
    "How can I change the date format being displayed in the software?",
    "What are the steps to be followed to start working in this software?",
    "How to move focus within controls of a form?",
    "When I try to print some report, it displays the message \"Report width is larger than the "
    "paper width.\" What should I do to correct this issue?",
    "When I try to save a transaction, it displays the message \"Transaction date cannot be "
    "before starting date of financial year.\" or \"Transaction date cannot be after ending date "
    "of financial year.\"",
    "How and when should I take back-up of my data?",
};

// Searches the half-open range from begin to end by key. Keys may have gaps: kViewRep goes from 0
// to 2, so index 1 runs through the whole table and gives nullptr, which onViewRep takes as
// nothing to open.
const Link* findLink(const Link* begin, const Link* end, int index) {
    for (const Link* l = begin; l != end; ++l)
        if (l->index == index) return l;
    return nullptr;
}

// Stands in the amount labels until the first refresh has run.
const QString kNil = QStringLiteral("NIL");
// Covers two cases, a figure withheld from the user and one that could not be computed; for the
// second the error message is put in the label's tooltip.
const QString kNotAvailable = QStringLiteral("N.A.");
// Serves as the widget's object name and as the registry key that switchTimerOn looks up and
// opens.
const QString kName = QStringLiteral("Navigation");

QLabel* heading(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

}  // namespace

DashboardLink::DashboardLink(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    setCursor(Qt::PointingHandCursor);
    setWordWrap(true);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
}

// A click counts on release, and only for the left button with the pointer still over the label,
// so pressing and then dragging away cancels it. The signal comes last, after the base class has
// finished with the event, because a connected slot may open a modal window.
void DashboardLink::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

// Runs in a fixed order: widgets first, then the buttons' connections and the timer, then the note
// and the day. The user and business names are read once here, so a later change in the login
// state does not reach a dashboard that is already open.
Navigation::Navigation(QWidget* parent) : QWidget(parent) {
    setObjectName(kName);
    const session::LoginState& s = session::loginState();
    setWindowTitle(QStringLiteral("Account Dashboard for ") + s.UName);
    resize(928, 635);  // 13920 x 9525 twips

    auto* outer = new QVBoxLayout(this);

    // Top band.
    auto* top = new QHBoxLayout;
    auto* title = heading(QStringLiteral("Korvane Dellory"), this);
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    title->setFont(big);
    top->addWidget(title);
    CoTxt = new QLineEdit(s.BizName, this);
    CoTxt->setObjectName(QStringLiteral("CoTxt"));
    CoTxt->setReadOnly(true);
    top->addWidget(CoTxt, 1);
    // The current date as of construction. RefreshDashboard does not write it again; the day the
    // figures belong to is the one in PositionDt.
    DtLbl = new QLabel(db::formatDate(QDate::currentDate(), QStringLiteral("MMMM dd, yyyy")), this);
    DtLbl->setObjectName(QStringLiteral("DtLbl"));
    top->addWidget(DtLbl);
    outer->addLayout(top);

    auto* columns = new QHBoxLayout;
    outer->addLayout(columns, 1);

    // Left column: the links.
    auto* left = new QVBoxLayout;
    left->addWidget(heading(QStringLiteral("Record New ..."), this));
    for (const DocumentLink& l : kRecordNew) {
        auto* link = new DashboardLink(QString::fromUtf8(l.caption), this);
        link->setWordWrap(false);  // short captions: one line each, never clipped
        link->setObjectName(QStringLiteral("RecordNew_%1").arg(l.index));
        // Copied so that the lambda holds its own value, as the loop variable is gone by the time
        // of a click.
        const int index = l.index;
        connect(link, &DashboardLink::clicked, this, [this, index] { onRecordNew(index); });
        left->addWidget(link);
    }
    left->addSpacing(12);
    left->addWidget(heading(QStringLiteral("View ..."), this));
    for (const Link& l : kViewRep) {
        auto* link = new DashboardLink(QString::fromUtf8(l.caption), this);
        link->setWordWrap(false);  // short captions: one line each, never clipped
        link->setObjectName(QStringLiteral("ViewRep_%1").arg(l.index));
        const int index = l.index;
        connect(link, &DashboardLink::clicked, this, [this, index] { onViewRep(index); });
        left->addWidget(link);
    }
    left->addStretch(1);
    columns->addLayout(left, 2);

    // Middle column: search, the day and its figures.
    auto* middle = new QVBoxLayout;
    middle->addWidget(new QLabel(QStringLiteral("Search Item"), this));
    SearchBox = new QLineEdit(this);
    SearchBox->setObjectName(QStringLiteral("SearchBox"));
    connect(SearchBox, &QLineEdit::returnPressed, this, &Navigation::onSearch);
    middle->addWidget(SearchBox);

    auto* dayRow = new QHBoxLayout;
    dayRow->addWidget(new QLabel(QStringLiteral(" Daily Report"), this));
    PrevBttn = new QPushButton(QStringLiteral("<<"), this);
    PrevBttn->setObjectName(QStringLiteral("PrevBttn"));
    PositionDt = new platform::DateBox(this);
    PositionDt->setObjectName(QStringLiteral("PositionDt"));
    PositionDt->setCalendarPopup(true);
    PositionDt->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    // These limits are also the stops for onPrevious and onNext, which compare against the box's
    // own minimum and maximum instead of repeating the dates.
    PositionDt->setDateRange(QDate(2000, 1, 1), QDate(2030, 12, 31));
    NextBttn = new QPushButton(QStringLiteral(">>"), this);
    NextBttn->setObjectName(QStringLiteral("NextBttn"));
    dayRow->addWidget(PrevBttn);
    dayRow->addWidget(PositionDt, 1);
    dayRow->addWidget(NextBttn);
    middle->addLayout(dayRow);

    auto* grid = new QGridLayout;
    // Shared by reference with the two lambdas that fill the grid: each call takes the next row,
    // so the order of the calls below is the order on the screen.
    int row = 0;
    // Makes an amount label whose object name equals the member it is assigned to. The assignments
    // inside the calls to line set the member and pass the same pointer on to the grid.
    auto value = [this](const char* name) {
        auto* l = new QLabel(kNil, this);
        l->setObjectName(QString::fromLatin1(name));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    auto line = [&](const char* caption, QLabel* label) {
        grid->addWidget(new QLabel(QString::fromUtf8(caption), this), row, 0);
        grid->addWidget(label, row, 1);
        ++row;
    };
    auto head = [&](const char* caption) {
        grid->addWidget(heading(QString::fromUtf8(caption), this), row, 0, 1, 2);
        ++row;
    };
    SLbl = value("SLbl");
    line("Sales", SLbl);
    head("Cash & Banks");
    // In each group of four the labels run opening, increase, decrease, current. showPanel relies
    // on that order, so a row moved here needs the matching change there.
    line("Opening Balance", C1Lbl = value("C1Lbl"));
    line("Receipts", C2Lbl = value("C2Lbl"));
    line("Payments", C3Lbl = value("C3Lbl"));
    line("Current Balance", C4Lbl = value("C4Lbl"));
    head("Receivables / Customers");
    line("Opening Balance", D1Lbl = value("D1Lbl"));
    line("Sales (Debits)", D2Lbl = value("D2Lbl"));
    line("Receipts (Credits)", D3Lbl = value("D3Lbl"));
    line("Current Balance", D4Lbl = value("D4Lbl"));
    head("Payables / Vendors");
    line("Opening Balance", V1Lbl = value("V1Lbl"));
    line("Purchases (Credits)", V2Lbl = value("V2Lbl"));
    line("Payments (Debits)", V3Lbl = value("V3Lbl"));
    line("Current Balance", V4Lbl = value("V4Lbl"));
    middle->addLayout(grid);
    middle->addWidget(new QLabel(QStringLiteral(" No. of Items Below Re-Order Level"), this));
    BelowLbl = new QLabel(QStringLiteral("0"), this);
    BelowLbl->setObjectName(QStringLiteral("BelowLbl"));
    middle->addWidget(BelowLbl);
    ReorderBttn = new QPushButton(QStringLiteral("Click Here to View"), this);
    ReorderBttn->setObjectName(QStringLiteral("ReorderBttn"));
    connect(ReorderBttn, &QPushButton::clicked, this, &Navigation::onReorder);
    middle->addWidget(ReorderBttn);
    middle->addStretch(1);
    columns->addLayout(middle, 3);

    // Right column: notes and troubleshooting.
    auto* right = new QVBoxLayout;
    auto* notesRow = new QHBoxLayout;
    notesRow->addWidget(heading(QStringLiteral(" My Notes"), this), 1);
    SaveBttn = new QPushButton(QStringLiteral("Save"), this);
    SaveBttn->setObjectName(QStringLiteral("SaveBttn"));
    CancelBttn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBttn->setObjectName(QStringLiteral("CancelBttn"));
    notesRow->addWidget(SaveBttn);
    notesRow->addWidget(CancelBttn);
    right->addLayout(notesRow);
    NotesTxt = new QPlainTextEdit(this);
    NotesTxt->setObjectName(QStringLiteral("NotesTxt"));
    NotesTxt->setTabChangesFocus(true);  // Tab goes on to the next control, as from every box
    right->addWidget(NotesTxt, 1);
    right->addWidget(heading(QStringLiteral(" Troubleshooting"), this));
    for (int i = 0; i < int(std::size(kTrouble)); ++i) {
        auto* link = new DashboardLink(QString::fromUtf8(kTrouble[i]), this);
        link->setObjectName(QStringLiteral("Trouble_%1").arg(i));
        connect(link, &DashboardLink::clicked, this, [this, i] { onTrouble(i); });
        right->addWidget(link);
    }
    columns->addLayout(right, 3);

    // The note and the items below their re-order level are no figures of the chosen day.
    for (QPushButton* b : {SaveBttn, CancelBttn, ReorderBttn}) platform::readsNoDates(b);
    connect(SaveBttn, &QPushButton::clicked, this, &Navigation::onSaveNote);
    connect(CancelBttn, &QPushButton::clicked, this, &Navigation::onCancelNote);
    connect(PrevBttn, &QPushButton::clicked, this, &Navigation::onPrevious);
    connect(NextBttn, &QPushButton::clicked, this, &Navigation::onNext);

    TodayTimer = new QTimer(this);
    TodayTimer->setObjectName(QStringLiteral("TodayTimer"));
    TodayTimer->setInterval(2000);
    // One tick for each start. A new start while it is running begins the two seconds again, so
    // several requests in quick succession end in one refresh.
    TodayTimer->setSingleShot(true);
    connect(TodayTimer, &QTimer::timeout, this, &Navigation::RefreshDashboard);

    // The load: the stored note, today as the chosen day, figures two seconds on.
    onCancelNote();
    // Set before dateChanged is connected, so that giving the box its first day does not run the
    // queries inside the constructor; the timer brings the first figures instead.
    PositionDt->setDate(QDate::currentDate());
    connect(PositionDt, &QDateEdit::dateChanged, this, [this] { RefreshDashboard(); });
    TodayTimer->start();
}

// Handles three states. A live dashboard just has its timer started; one that is closing is waited
// for; a missing one is opened, provided the main window exists, is not closing itself and the
// registry has both the window and an area to put it in.
void Navigation::switchTimerOn() {
    auto& registry = platform::WindowRegistry::instance();
    auto* dash = qobject_cast<Navigation*>(registry.find(kName));
    if (dash && !dash->closing_) {
        dash->TodayTimer->start();
        return;
    }
    Parent* main = Parent::instance();
    if (!main || main->closing() || !registry.has(kName) || !registry.mdiArea()) return;
    if (dash) {
        // A dashboard that is closing goes once control returns to the event
        // loop; its successor is made then.
        QTimer::singleShot(0, main, [] { switchTimerOn(); });
        return;
    }
    // Made anew, its load switches the timer on.
    QWidget* made = registry.open(kName, platform::WindowMode::Child, main);
    // A user without the welcome screen gets a dashboard all the same, but hidden. The frame
    // around it is what has to be hidden, otherwise an empty sub-window would stay visible.
    if (made && main->VeskWelcome == 0) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(made->parentWidget()))
            sub->hide();
        else
            made->hide();
    }
}

// Fills one group of four labels. A withheld panel wins over a failed one and shows no reason; a
// null balances pointer means the query failed, and the failure text becomes the tooltip. Labels
// must hold no more than the four texts built below, in the same order.
void Navigation::showPanel(bool withheld, const ClassBalances* balances, const QString& failure,
                           const QList<QLabel*>& labels, bool payables) {
    if (withheld || !balances) {
        for (QLabel* l : labels) {
            l->setText(kNotAvailable);
            l->setToolTip(withheld ? QString() : failure);
        }
        return;
    }
    const ClassBalances& b = *balances;
    const QString& sym = session::loginState().CurrencySymbol;
    // Money coming in shows plain and money going out in brackets; a vendor
    // who is owed shows plain.
    const QStringList shown =
        payables
            ? QStringList{dashboardAmount(b.opening, sym, true), dashboardAmount(b.credits, sym),
                          dashboardAmount(b.debits, sym, true),
                          dashboardAmount(b.current, sym, true)}
            : QStringList{dashboardAmount(b.opening, sym), dashboardAmount(b.debits, sym),
                          dashboardAmount(b.credits, sym, true), dashboardAmount(b.current, sym)};
    for (int i = 0; i < labels.size(); ++i) {
        labels[i]->setText(shown[i]);
        labels[i]->setToolTip(QString());
    }
}

void Navigation::RefreshDashboard() {
    // When the date changes while a tick is still pending, this refresh serves for both; without
    // the stop the same queries would run again up to two seconds later.
    TodayTimer->stop();
    if (PositionDt->refusal()) return;
    try {
        refreshFigures();
    } catch (const db::DbError& e) {
        platform::inform(this, QStringLiteral("The dashboard could not be refreshed: ") + e.message(),
                         QStringLiteral("Database Error"));
    }
}

// Each part catches its own database error, so one failing query leaves the other figures correct.
// With a closed connection nothing is touched and the labels keep what they show.
void Navigation::refreshFigures() {
    const session::LoginState& s = session::loginState();
    if (!s.Veskconn.isOpen()) return;
    const QDate day = PositionDt->date();
    const bool operatorUser = s.VeskUser > 1;
    // The rights are asked for operators only, that is for user numbers above 1; for user 1 the
    // test ends before any lookup.
    auto withheld = [operatorUser](int right) { return operatorUser && session::RightWithheld(right); };

    // The same numbers guard the matching reports in kViewRep: 212 for sales, 244 for customers
    // and 246 for vendors. Whoever may not open the report does not see the total here either.
    if (withheld(212)) {
        SLbl->setText(kNotAvailable);
    } else {
        try {
            SLbl->setText(dashboardAmount(salesOfDay(s.Veskconn, s.CompanyID, s.FYID, day),
                                          s.CurrencySymbol));
            SLbl->setToolTip(QString());
        } catch (const db::DbError& e) {
            SLbl->setText(kNotAvailable);
            SLbl->setToolTip(e.message());
        }
    }

    // Cash and banks, receivables and payables in one pass over the ledger.
    const bool cashWithheld = withheld(242);
    const bool debtorsWithheld = withheld(244);
    const bool creditorsWithheld = withheld(246);
    QVector<ClassBalances> balances;
    QString failure;
    // The ledger is skipped only if all three panels are withheld. With one right left all groups
    // are computed, and showPanel keeps the withheld ones off the screen.
    if (!(cashWithheld && debtorsWithheld && creditorsWithheld)) {
        try {
            // The order of the groups sets the index used below: 0 is cash and banks from 100 and
            // 110, 1 is customers from 120, 2 is vendors from 210.
            balances =
                classBalances(s.Veskconn, s.CompanyID, s.FYID, day, {{100, 110}, {120}, {210}});
        } catch (const db::DbError& e) {
            failure = e.message();
        }
    }
    // After a failed query the list is empty, so each index gives a null pointer and showPanel
    // falls back to the failure text. The pointers lead into the local list and must not be kept
    // beyond this call.
    auto panel = [&](int i) { return i < balances.size() ? &balances[i] : nullptr; };
    showPanel(cashWithheld, panel(0), failure, {C1Lbl, C2Lbl, C3Lbl, C4Lbl}, false);
    showPanel(debtorsWithheld, panel(1), failure, {D1Lbl, D2Lbl, D3Lbl, D4Lbl}, false);
    showPanel(creditorsWithheld, panel(2), failure, {V1Lbl, V2Lbl, V3Lbl, V4Lbl}, true);

    try {
        BelowLbl->setText(
            QString::number(countItemsAtOrBelowReorder(s.Veskconn, s.CompanyID, s.FYID)) +
            QStringLiteral(" Items"));
        BelowLbl->setToolTip(QString());
    } catch (const db::DbError& e) {
        BelowLbl->setText(kNotAvailable);
        BelowLbl->setToolTip(e.message());
    }

    try {
        session::reloadItemList();
    } catch (const db::DbError&) {
        // The item lookups keep working on the next reload.
    }
}

// The common way from a link to a window. The right is checked first, so a refused user causes no
// window to be made, and a database error from the check or from the window's load ends in a
// message here.
void Navigation::openLinked(int right, const QString& window) {
    try {
        if (!session::RightsCheck(right, this)) return;
        platform::WindowRegistry::instance().open(window, platform::WindowMode::Child,
                                                  Parent::instance());
    } catch (const db::DbError& e) {
        platform::inform(this, e.message(), windowTitle());
    }
}

void Navigation::onRecordNew(int index) {
    for (const DocumentLink& l : kRecordNew) {
        if (l.index != index) continue;
        const QString window = QString::fromUtf8(l.window);
        openLinked(session::EntryRight(window), window);
    }
}

void Navigation::onViewRep(int index) {
    if (const Link* l = findLink(std::begin(kViewRep), std::end(kViewRep), index))
        openLinked(l->right, QString::fromUtf8(l->window));
}

void Navigation::onReorder() { openLinked(188, QStringLiteral("InvBelowReorder")); }

void Navigation::onTrouble(int index) {
    if (index < 0 || index >= int(std::size(kTrouble))) return;
    // Stored before the window opens, as a modal open may not return until the user has closed it.
    session::loginState().HelpID = qint16(index + 1);
    platform::WindowRegistry::instance().open(QStringLiteral("HelpForm"),
                                              platform::WindowMode::Modal, this);
}

void Navigation::onSearch() {
    const QString text = SearchBox->text();
    if (text.isEmpty()) return;
    setSearchItemText(text);
    platform::WindowRegistry::instance().open(QStringLiteral("SearchItem"),
                                              platform::WindowMode::Modal, this);
}

void Navigation::onSaveNote() {
    const session::LoginState& s = session::loginState();
    try {
        // The row state returned by the save replaces the one held, so that a second save compares
        // against the first and not against the original read. When saveNote throws, the old state
        // stays and so does the text in the box.
        noteRead_ = saveNote(s.Veskconn, s.VeskUser, noteRead_, NotesTxt->toPlainText());
    } catch (const db::StaleRow& e) {
        platform::StaleRowWords words;
        words.row = QStringLiteral("This note");
        words.readAgain = QStringLiteral("Press Cancel to read it again, then make your change.");
        platform::refuseStaleRow(this, e, words);
    } catch (const db::DbError& e) {
        platform::inform(this, e.message(), QStringLiteral("Cannot Save"));
    }
}

// Serves as the first load as well as the Cancel button. Typed text is replaced only after
// loadNote has succeeded; on a database error it stays in the box.
void Navigation::onCancelNote() {
    const session::LoginState& s = session::loginState();
    if (!s.Veskconn.isOpen()) {
        NotesTxt->clear();
        return;
    }
    try {
        NotesTxt->setPlainText(loadNote(s.Veskconn, s.VeskUser, &noteRead_));
    } catch (const db::DbError& e) {
        platform::inform(this, e.message(), windowTitle());
    }
}

// Steps one day back unless that leaves the range: from 01-01-2000 the result would be 31-12-1999,
// so nothing happens. Setting the date fires dateChanged, which refreshes at once, without the
// timer's delay.
void Navigation::onPrevious() {
    const QDate day = PositionDt->date().addDays(-1);
    if (day >= PositionDt->minimumDate()) PositionDt->setDate(day);
}

void Navigation::onNext() {
    const QDate day = PositionDt->date().addDays(1);
    if (day <= PositionDt->maximumDate()) PositionDt->setDate(day);
}

void Navigation::closeEvent(QCloseEvent* event) {
    // Tells switchTimerOn not to start the timer of a dashboard that is about to go, while the
    // registry may still find it.
    closing_ = true;
    TodayTimer->stop();
    QWidget::closeEvent(event);
}

}  // namespace app
