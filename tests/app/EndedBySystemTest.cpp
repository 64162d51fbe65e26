#include "app/LoginForm.h"
#include "app/Parent.h"
#include "app/Startup.h"
#include "app/WindowCatalog.h"
#include "db/Connection.h"
#include "db/Database.h"
#include "db/Settings.h"
#include "documents/KillHarness.h"
#include "documents/form/DocumentStore.h"
#include "platform/MessageBox.h"
#include "platform/WindowRegistry.h"
#include "session/LoginState.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kVouchers = 5;

// The child: the program's own start, its login window and main window with a
// document window open in it, five vouchers saved while another connection is in the middle of a read (so they
// wait in the log), then the program's event loop until it is ended.
enum class Ending { BySignal, ItsLoopLeft, DisplayGone };

int runEndedChild(const QString& path, Ending ending) {
    app::endOnSystemSignals();
    db::setDataFolderOverride(QFileInfo(QFileInfo(path).absolutePath()).absolutePath());
    platform::setMessageHandler([](const platform::MessageRequest& r) {
        killtest::report("box", r.text);
        return platform::Button::Ok;
    });
    app::Parent::setScreenWidthOverride(1280);
    app::registerAllWindows();
    auto* login = new app::LoginForm;
    login->setAttribute(Qt::WA_DeleteOnClose);
    if (!login->load()) return 2;
    login->show();
    QTest::keyClick(login->PWD, Qt::Key_Return);
    if (!login->mainWindow()) return 3;
    const session::LoginState& s = session::loginState();
    // A document window open in the main window, holding the connection.
    if (!platform::WindowRegistry::instance().open("GeneralJournal", platform::WindowMode::Child)) return 4;

    auto reading = std::make_unique<QSqlQuery>(db::exec(db::openConnection(path, "reading"), "SELECT AccCode FROM AccLevel3"));
    reading->next();
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [&reading] { reading.reset(); });
    for (int n = 1; n <= kVouchers; ++n) {
        documents::LineBatch lines = documents::LineBatch::open(s.Veskconn, documents::LineTable{}, 0, 2);
        lines.setValue(0, "AccCode", 10001001);
        lines.setValue(0, "AccName", "Cash in Hand");
        lines.setValue(0, "Debit", 100 + n);
        lines.setValue(1, "AccCode", 40001001);
        lines.setValue(1, "AccName", "Sales");
        lines.setValue(1, "Credit", 100 + n);
        documents::DocumentWrite w;
        documents::CommonHeader c;
        c.serial = killtest::nextSerial(s.Veskconn, 41);
        c.date = s.FYStart;
        c.tranType = 41;
        c.fyid = s.FYID;
        c.companyId = s.CompanyID;
        c.userId = 1;
        documents::setCommonColumns(w.header, c);
        w.lines = &lines;
        documents::SaveDocument(s.Veskconn, w);
        killtest::report("saved", n);
    }
    killtest::report("running", 0);
    if (ending == Ending::ItsLoopLeft) QTimer::singleShot(200, [] { QCoreApplication::exit(0); });
    // As the display's plugin ends the program when its connection breaks: at once, from inside the loop.
    if (ending == Ending::DisplayGone) QTimer::singleShot(200, [] { std::exit(1); });
    return app::runUntilEnded();
}

}  // namespace

int killtest::runEndedBySignalChild(const QString& path) { return runEndedChild(path, Ending::BySignal); }
int killtest::runEndedByQuitChild(const QString& path) { return runEndedChild(path, Ending::ItsLoopLeft); }
int killtest::runEndedByDisplayChild(const QString& path) { return runEndedChild(path, Ending::DisplayGone); }

namespace {

struct EndCase {
    const char* name;
    int signal;  // 0: the event loop ends with the windows open, as a logout may end it
    const char* kind = nullptr;  // the child, when not one of the two above
    int exitCode = 0;
};
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class EndedBySystem : public ::testing::TestWithParam<EndCase> {};

// Ended by the system, the program closes the book as its own Exit does: no
// log is left beside the file, and the file alone holds every save.
TEST_P(EndedBySystem, ClosesTheBookSoTheFileAloneHoldsEverySave) {
    TempInstall install;
    const QString path = install.databasePath();
    db::createDatabase(path);
    QProcess child;
    killtest::startChild(child, path,
                         GetParam().kind ? GetParam().kind : GetParam().signal ? "ended-by-signal" : "ended-by-quit");
    ASSERT_TRUE(child.waitForStarted(10000));
    QByteArray out = killtest::readUntil(child, [](const QByteArray& read) { return read.contains("running"); }, 60000);
    ASSERT_TRUE(out.contains("running")) << out.toStdString() << child.readAllStandardError().toStdString();
    if (GetParam().signal) ::kill(pid_t(child.processId()), GetParam().signal);
    ASSERT_TRUE(child.waitForFinished(30000));
    out += child.readAllStandardOutput();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), GetParam().exitCode) << child.readAllStandardError().toStdString();
    EXPECT_FALSE(out.contains("box ")) << out.toStdString();

    const QString folder = QFileInfo(path).absolutePath();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(path).fileName()});
    QTemporaryDir elsewhere;
    const QString alone = elsewhere.filePath("alone.db");
    ASSERT_TRUE(QFile::copy(path, alone));
    {
        const QSqlDatabase c = db::openConnection(alone, "alone");
        EXPECT_EQ(db::scalar(c, "SELECT COUNT(*) FROM Transactions WHERE TranType = 41").toInt(), kVouchers);
    }
    db::closeConnection("alone");
}

INSTANTIATE_TEST_SUITE_P(Ends, EndedBySystem,
                         ::testing::Values(EndCase{"Shutdown", SIGTERM}, EndCase{"Logout", SIGHUP},
                                           EndCase{"Interrupt", SIGINT}, EndCase{"EventLoopLeft", 0},
                                           EndCase{"DisplayGone", 0, "ended-by-display", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
