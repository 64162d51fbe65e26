#include "app/Startup.h"

#include "app/Application.h"
#include "app/LoginForm.h"
#include "app/Parent.h"
#include "app/WindowCatalog.h"
#include "db/Connection.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/Settings.h"
#include "platform/MessageBox.h"
#include "platform/WindowLayout.h"

#include <QApplication>
#include <QFile>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSocketNotifier>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QThread>

#include <cstdlib>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace app {

namespace {

#ifdef Q_OS_UNIX
// The system's word to end reaches the event loop through a pipe: the signal
// handler only writes a byte into it, and the loop, reading it, ends.
int signalPipe[2] = {-1, -1};
// Set once the word came, so that a loop begun after it (the main loop after
// a box of the login's) does not run on.
bool askedToEnd = false;

void onSystemSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}
#endif

}  // namespace

void endOnSystemSignals() {
#ifdef Q_OS_UNIX
    static bool installed = false;
    if (installed || !QCoreApplication::instance()) return;
    if (::pipe(signalPipe) != 0) return;
    for (const int end : signalPipe) {
        ::fcntl(end, F_SETFD, FD_CLOEXEC);
        ::fcntl(end, F_SETFL, ::fcntl(end, F_GETFL) | O_NONBLOCK);
    }
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char bytes[16];
        while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
        }
        // Every event loop ends, a dialog's too; no window is asked to close.
        askedToEnd = true;
        QCoreApplication::exit(0);
    });
    struct sigaction action {};
    action.sa_handler = onSystemSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(signal, &action, nullptr);
    installed = true;
#endif
}

void closeTheBooks() {
    if (Parent* main = Parent::instance()) {
        // The windows inside first, while the connection they read through is open.
        const QList<QMdiSubWindow*> inside = main->mdiArea()->subWindowList();
        QList<QPointer<QMdiSubWindow>> windows(inside.begin(), inside.end());
        for (const QPointer<QMdiSubWindow>& w : windows) delete w.data();
        delete main;
    }
    QList<QPointer<QWidget>> logins;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<LoginForm*>(w)) logins << w;
    for (const QPointer<QWidget>& w : logins) delete w.data();
    for (const QString& name : QSqlDatabase::connectionNames()) db::closeConnection(name);
}

void closeTheBooksAtExit() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // Registered once the connections exist, so this runs before they are torn down.
    std::atexit([] {
        for (const QString& name : QSqlDatabase::connectionNames()) {
            const QSqlDatabase open = QSqlDatabase::database(name, false);
            if (open.isValid() && open.driver() && open.driver()->thread() != QThread::currentThread()) continue;
            db::closeConnection(name);
        }
    });
}

int runUntilEnded() {
    endOnSystemSignals();
    closeTheBooksAtExit();
#ifdef Q_OS_UNIX
    const int code = askedToEnd ? 0 : QApplication::exec();
#else
    const int code = QApplication::exec();
#endif
    closeTheBooks();
    return code;
}

int runProgram(int argc, char** argv) {
    Application application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvane Dellory"));
    QApplication::setOrganizationName(QStringLiteral("Thornquill"));
    // From the start: a word to end that comes while the login window loads ends the loop at once.
    endOnSystemSignals();
    platform::clickOptionsOnWhatTheyDraw();
    platform::orderTabsInEveryWindow();
    platform::pressButtonsOnEnter();
    platform::tabPastReadOnlyGrids();

    registerAllWindows();

    auto* login = new LoginForm;
    login->setAttribute(Qt::WA_DeleteOnClose);
    // The login window creates a missing database; a foreign file is refused.
    if (!login->load()) {
        delete login;
        return 1;
    }
    login->show();
    return runUntilEnded();
}

}  // namespace app
