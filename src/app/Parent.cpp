/*
 * Runs the main window from log-in to shutdown. The constructor builds menus, status bar and idle
 * timers; load then opens the database, binds the rights, opens the dashboard and starts the list
 * timers. A chosen menu entry goes through its array's handler to chooseMenuEntry and
 * runMenuEntry, which check it and open the window through the registry. Closing may start the
 * back-up program, closes the sub-windows and ends in unload, which lets go of the shared
 * connection. File-level statics hold the current window, the overrides and the timers' work, so
 * these can be set before a window exists.
 */
#include "app/Parent.h"

#include "app/AppWindows.h"

#include "session/LoginState.h"
#include "app/Menus.h"
#include "session/RightsCheck.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Settings.h"
#include "platform/MessageBox.h"
#include "platform/WindowRegistry.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QStatusBar>

namespace app {

namespace {
// A QPointer turns null by itself when the window is destroyed, so instance() does not hand out a
// dangling pointer.
QPointer<Parent>& current() {
    static QPointer<Parent> p;
    return p;
}
QString& backupOverride() {
    static QString s;
    return s;
}
int& widthOverride() {
    static int w = 0;
    return w;
}
// This and the two functions below hold the work of the three timers. Each is empty until its
// setter is called, and a tick that finds it empty does nothing.
std::function<void()>& accLoader() {
    static std::function<void()> f;
    return f;
}
std::function<void()>& invLoader() {
    static std::function<void()> f;
    return f;
}
std::function<void()>& costRefresher() {
    static std::function<void()> f;
    return f;
}
// The connection is opened and closed under this name, so load and unload must use the same one.
const QString kMainConnection = QStringLiteral("Veskconn");
}  // namespace

// Compares in twips, 15 to the pixel. A width of 1000 gives 15000 and passes; 999 gives 14985 and
// is too narrow.
bool screenTooNarrow(int widthPixels) { return widthPixels * 15 < 15000; }

Parent::Parent(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Parent"));
    installMainWindowHooks();
    setWindowTitle(QStringLiteral("Korvane Dellory"));
    mdi_ = new QMdiArea(this);
    mdi_->setObjectName(QStringLiteral("ParentMdi"));
    setCentralWidget(mdi_);
    buildMenuBar();

    statusBar()->setObjectName(QStringLiteral("VeskStatusBar"));
    panel1_ = new QLabel(QStringLiteral("Designed & Developed by Thornquill"), this);
    panel1_->setObjectName(QStringLiteral("VeskStatusBar_1"));
    panel2_ = new QLabel(QStringLiteral("Financial Year"), this);
    panel2_->setObjectName(QStringLiteral("VeskStatusBar_2"));
    statusBar()->addWidget(panel1_, 1);
    statusBar()->addWidget(panel2_, 1);

    auto makeTimer = [this](const char* name, int ms, bool enabled) {
        auto* t = new QTimer(this);
        t->setObjectName(QString::fromLatin1(name));
        t->setInterval(ms);
        t->setSingleShot(true);
        if (enabled) t->start();
        return t;
    };
    // The list timers run from creation; the cost timer waits for a window
    // that needs current costs.
    AccTimer = makeTimer("AccTimer", 1000, false);
    InvTimer = makeTimer("InvTimer", 1000, false);
    CostTimer = makeTimer("CostTimer", 100, false);
    // A database error in a timer's work is reported; the program goes on.
    const auto timed = [this](const std::function<void()>& work, const QString& what) {
        if (!work) return;
        try {
            work();
        } catch (const db::DbError& e) {
            platform::inform(this, what + e.message(), QStringLiteral("Database Error"));
        }
    };
    connect(AccTimer, &QTimer::timeout, this,
            [timed] { timed(accLoader(), QStringLiteral("The list of accounts could not be loaded: ")); });
    connect(InvTimer, &QTimer::timeout, this,
            [timed] { timed(invLoader(), QStringLiteral("The list of items could not be loaded: ")); });
    connect(CostTimer, &QTimer::timeout, this,
            [timed] { timed(costRefresher(), QStringLiteral("The item costs could not be refreshed: ")); });
    // Comes last, so instance() does not return a half-built window.
    current() = this;
}

// Covers a window destroyed without having been closed; after a normal close unload returns at
// once. It runs here because the timers it stops are children, which are deleted only after this
// body. The pointer is cleared only if no later window has taken its place.
Parent::~Parent() {
    unload();
    if (current() == this) current() = nullptr;
}

Parent* Parent::instance() { return current().data(); }

// Panel 1 is the left one; any other number means the second. setPanelText chooses the same way.
QString Parent::panelText(int panel) const {
    return panel == 1 ? panel1_->text() : panel2_->text();
}

void Parent::setPanelText(int panel, const QString& text) {
    (panel == 1 ? panel1_ : panel2_)->setText(text);
}

// The order matters: the rights need the open connection, VeskWelcome needs the rights, and the
// dashboard reads the user's note from the connection while it is being constructed. If the
// connection cannot be opened, the exception leaves before any of this has happened.
void Parent::load() {
    session::LoginState& s = session::loginState();
    const QString path = db::installSettings().databasePath;
    s.Veskconn = db::openConnection(path, kMainConnection);
    s.VeskconnShape = path;
    session::RightsLookup::instance().bind(s.Veskconn, s.VeskUser);

    // -1 allows the welcome screen and 0 withholds it. Only operators, with user numbers above 1,
    // can lose it, through right 2.
    VeskWelcome = -1;
    if (s.VeskUser > 1 && session::RightsLookup::instance().withheld(2)) VeskWelcome = 0;

    auto& registry = platform::WindowRegistry::instance();
    registry.setMdiArea(mdi_);
    if (registry.has(QStringLiteral("Navigation"))) {
        QWidget* dash = registry.open(QStringLiteral("Navigation"), platform::WindowMode::Child);
        if (dash && VeskWelcome == 0) {
            // The dashboard stays loaded but out of sight. Its parent is the sub-window frame, and
            // hiding just the inner widget would leave that frame standing empty.
            if (auto* sub = qobject_cast<QMdiSubWindow*>(dash->parentWidget()))
                sub->hide();
            else
                dash->hide();
        }
    }
    // With 0 closeEvent asks about a back-up; any other value closes without the question.
    ExitOpt = 0;

    // A positive override wins over the real screen. Without either the width stays 0 and the test
    // is skipped, so a missing screen gives no warning.
    int width = widthOverride();
    if (width <= 0 && QGuiApplication::primaryScreen())
        width = QGuiApplication::primaryScreen()->geometry().width();
    if (width > 0 && screenTooNarrow(width))
        platform::inform(
            this,
            QStringLiteral(
                "It has been detected that your screen resolution has been set lesser than the "
                "minimum requirement for Korvane support. The minimum screen display settings "
                "requirement for this software is 1024 X 768 . Kindly reset your display "
                "settings for proper visibility."),
            QStringLiteral("Screen Display Resolution"));

    // Both tick once, a second from now, so the lists load after the window has had a chance to
    // appear.
    AccTimer->start();
    InvTimer->start();
}

QString Parent::backupProgramPath() {
    if (!backupOverride().isEmpty()) return backupOverride();
#ifdef Q_OS_WIN
    const QString name = QStringLiteral("Back-Up Utility.exe");
#else
    const QString name = QStringLiteral("Back-Up Utility");
#endif
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(name);
}

// An empty path goes back to the program beside the executable, and in the next setter a width of
// 0 or less goes back to the real screen.
void Parent::setBackupProgramOverride(const QString& path) { backupOverride() = path; }
void Parent::setScreenWidthOverride(int pixels) { widthOverride() = pixels; }
void Parent::setAccountListLoader(std::function<void()> f) { accLoader() = std::move(f); }
void Parent::setItemListLoader(std::function<void()> f) { invLoader() = std::move(f); }
void Parent::setCostRefresher(std::function<void()> f) { costRefresher() = std::move(f); }

void Parent::buildMenuBar() {
    using Handler = void (Parent::*)(int);
    // Every array of menuArrays that has choosable entries needs a row here. For a missing key
    // value() gives a null member pointer, and calling through it on a click would be undefined
    // behaviour.
    static const QHash<QString, Handler> handlers = {
        {QStringLiteral("Gen"), &Parent::onGen},
        {QStringLiteral("Maintain"), &Parent::onMaintain},
        {QStringLiteral("PurchMod"), &Parent::onPurchMod},
        {QStringLiteral("SalMod"), &Parent::onSalMod},
        {QStringLiteral("AdjMod"), &Parent::onAdjMod},
        {QStringLiteral("AccAdj"), &Parent::onAccAdj},
        {QStringLiteral("Reports"), &Parent::onReports},
        {QStringLiteral("PurReports"), &Parent::onPurReports},
        {QStringLiteral("SalReports"), &Parent::onSalReports},
        {QStringLiteral("Hlp"), &Parent::onHlp},
    };
    QHash<QString, QMenu*> menus;
    // All menus are made before any is filled, because a sub-menu's array comes after the menu
    // that holds it. In a single pass menus.value(e.window) would still be null there.
    for (const MenuArray& m : menuArrays()) {
        auto* menu = new QMenu(m.caption, this);
        menu->setObjectName(m.menuName);
        menus.insert(m.array, menu);
        if (m.topLevel) menuBar()->addMenu(menu);
    }
    for (const MenuArray& m : menuArrays()) {
        QMenu* menu = menus.value(m.array);
        const Handler handler = handlers.value(m.array);
        for (const MenuEntry& e : m.entries) {
            QAction* a = nullptr;
            if (e.kind == MenuKind::Separator) {
                a = menu->addSeparator();
            } else if (e.kind == MenuKind::SubMenu) {
                a = menu->addMenu(menus.value(e.window));
            } else {
                a = menu->addAction(e.caption);
                const int index = e.index;
                connect(a, &QAction::triggered, this,
                        [this, handler, index] { (this->*handler)(index); });
            }
            // Separators and sub-menus get a name too: index 3 of "Reports" becomes "Reports_3",
            // whatever its kind.
            a->setObjectName(m.array + QLatin1Char('_') + QString::number(e.index));
        }
    }
}

void Parent::onGen(int index) { chooseMenuEntry(QStringLiteral("Gen"), index); }
void Parent::onMaintain(int index) { chooseMenuEntry(QStringLiteral("Maintain"), index); }
void Parent::onPurchMod(int index) { chooseMenuEntry(QStringLiteral("PurchMod"), index); }
void Parent::onSalMod(int index) { chooseMenuEntry(QStringLiteral("SalMod"), index); }
void Parent::onAdjMod(int index) { chooseMenuEntry(QStringLiteral("AdjMod"), index); }
void Parent::onAccAdj(int index) { chooseMenuEntry(QStringLiteral("AccAdj"), index); }
void Parent::onReports(int index) { chooseMenuEntry(QStringLiteral("Reports"), index); }
void Parent::onPurReports(int index) { chooseMenuEntry(QStringLiteral("PurReports"), index); }
void Parent::onSalReports(int index) { chooseMenuEntry(QStringLiteral("SalReports"), index); }
void Parent::onHlp(int index) { chooseMenuEntry(QStringLiteral("Hlp"), index); }

// A closed database and a failed query count as "does not exist", so the caller needs no error
// handling of its own.
static bool tranTypeExists(int type) {
    const QSqlDatabase& db = session::loginState().Veskconn;
    if (!db.isOpen()) return false;
    try {
        return db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM TranType WHERE TranType = ?"),
                          {type})
                   .toInt() > 0;
    } catch (const db::DbError&) {
        return false;
    }
}

void Parent::chooseMenuEntry(const QString& array, int index) {
    // A database that fails under the rights read or the window's load leaves the
    // program running with what is open in its other windows.
    try {
        runMenuEntry(array, index);
    } catch (const db::DbError& error) {
        platform::inform(this, QStringLiteral("The menu entry could not be opened: ") + error.message(),
                         QStringLiteral("Database Error"));
    }
}

// Settles the kinds that open no registry window first; guard, right and requiredTranType
// therefore have an effect on Window entries only.
void Parent::runMenuEntry(const QString& array, int index) {
    const MenuEntry* e = findMenuEntry(array, index);
    if (!e) return;
    switch (e->kind) {
        case MenuKind::Separator:
        case MenuKind::SubMenu:
            return;
        case MenuKind::WelcomeScreen:
            showWelcomeScreen();
            return;
        case MenuKind::BackUp:
            backUpAndExit();
            return;
        case MenuKind::Exit:
            close();
            return;
        case MenuKind::Window:
            break;
    }
    // Tested before the guard and without a message: if the document type is missing, the choice
    // does nothing, whatever the user's rights.
    if (e->requiredTranType != 0 && !tranTypeExists(e->requiredTranType)) return;
    switch (e->guard) {
        case MenuGuard::Right:
            if (!session::RightsCheck(e->right, this)) return;
            break;
        case MenuGuard::Administrator:
            // User numbers above 1 are operators and get the entry's own refusal text.
            if (session::loginState().VeskUser > 1) {
                platform::inform(this, e->refusal, QStringLiteral("Not Allowed"));
                return;
            }
            break;
        case MenuGuard::EveryUser:
            break;
    }
    const platform::WindowMode mode =
        e->mode == MenuMode::Modal ? platform::WindowMode::Modal : platform::WindowMode::Child;
    try {
        platform::WindowRegistry::instance().open(e->window, mode, this);
    } catch (const db::DbError& error) {
        // A window that cannot load leaves the main window as it was.
        platform::inform(this, error.message(), windowTitle());
    }
}

void Parent::showWelcomeScreen() {
    if (VeskWelcome != -1) {
        platform::inform(this, QStringLiteral("You do not have access to welcome screen."),
                         QStringLiteral("Not Allowed"));
        return;
    }
    QWidget* dash = platform::WindowRegistry::instance().open(QStringLiteral("Navigation"),
                                                              platform::WindowMode::Child, this);
    if (dash) dash->setFocus();
}

// Returns true only if the process was really started. It runs detached, so it lives on after this
// program has closed, with its own folder as working directory. A relative override is refused
// along with a missing or non-executable file.
bool Parent::startBackupProgram() {
    const QString path = backupProgramPath();
    const QFileInfo info(path);
    // Started by its absolute path only, never looked up on PATH.
    if (!info.isAbsolute() || !info.isFile() || !info.isExecutable()) return false;
    return QProcess::startDetached(info.absoluteFilePath(), {}, info.absolutePath());
}

static void tellBackupFailed(QWidget* parent) {
    platform::inform(parent,
                     QStringLiteral("The back-up program could not be started, so no back-up "
                                    "has been made. The program stays open."),
                     QStringLiteral("Back-Up Utility"));
}

void Parent::backUpAndExit() {
    // Set before close(), so that closeEvent neither asks about the back-up nor starts the program
    // a second time.
    ExitOpt = -1;
    if (!startBackupProgram()) {
        tellBackupFailed(this);
        return;
    }
    close();
}

// Cancel, or a back-up that was wanted but could not be started, stops the close before anything
// has been shut. After that each sub-window gets its own close request, and only when all are gone
// is the connection released.
void Parent::closeEvent(QCloseEvent* event) {
    if (ExitOpt == 0) {
        const platform::Button answer = platform::showMessage(
            this, {QStringLiteral("Do you want to save back-up of your data?"),
                   QStringLiteral("Back-Up Confirmation"), platform::Icon::None,
                   int(platform::Button::Yes) | int(platform::Button::No) |
                       int(platform::Button::Cancel),
                   platform::Button::Yes});
        if (answer == platform::Button::Cancel) {
            event->ignore();
            return;
        }
        if (answer == platform::Button::Yes && !startBackupProgram()) {
            tellBackupFailed(this);
            event->ignore();
            return;
        }
    }
    // Raised before the sub-windows close, as switchTimerOn makes no new dashboard while the main
    // window is closing. It is taken back if a sub-window stays open, because the program then
    // goes on.
    closing_ = true;
    mdi_->closeAllSubWindows();
    if (!mdi_->subWindowList().isEmpty()) {
        closing_ = false;
        event->ignore();
        return;
    }
    unload();
    event->accept();
}

// Runs once, from closeEvent or from the destructor, whichever comes first. The timers stop before
// the connection goes, so no tick can start work on a closed database.
void Parent::unload() {
    if (unloaded_) return;
    unloaded_ = true;
    AccTimer->stop();
    InvTimer->stop();
    CostTimer->stop();
    session::RightsLookup::instance().release();
    session::LoginState& s = session::loginState();
    s.InvListRst.reset();
    s.AccListRst.reset();
    if (s.Veskconn.isValid()) {
        // Qt expects no handle to a connection to be left when it is removed, so the shared one is
        // emptied first; the rights lookup and the two lists were let go above for the same
        // reason. If load never opened a connection, there is nothing to close.
        s.Veskconn = QSqlDatabase();
        db::closeConnection(kMainConnection);
    }
    // The area belongs to this window and is destroyed with it, so the registry must not keep the
    // pointer.
    platform::WindowRegistry::instance().setMdiArea(nullptr);
    platform::WindowRegistry::instance().clearOpenWindows();
}

}  // namespace app
