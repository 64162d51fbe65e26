
#include <gtest/gtest.h>

#include "admin/BackUp.h"
#include "db/Backup.h"
#include "db/Connection.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/Settings.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>

#include "db/FreshDatabase.h"

namespace {

class BackUpTest : public ::testing::Test {
protected:
    FreshDatabase fresh{"backup-main"};
    QSqlDatabase conn = fresh.db();
    QTemporaryDir out;

    QString target(const QString& name = QStringLiteral("copy.db")) const { return out.filePath(name); }

    void addAccounts(const QSqlDatabase& db, int from, int count) {
        for (int i = 0; i < count; ++i)
            db::exec(db, "INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (?, ?, 100, 10001)",
                     {from + i, QStringLiteral("Account %1").arg(from + i)});
    }
};

TEST_F(BackUpTest, ACopyTakenWhileASaveRunsElsewhereHoldsTheBookAsBeforeTheSave) {
    addAccounts(conn, 10001100, 50);
    const QStringList before = dumpAllRows(conn);

    // A second program on the same file is half-way through a save.
    {
        const QSqlDatabase other = db::openConnection(fresh.path(), QStringLiteral("backup-other"));
        db::WriteGuard save(other);
        addAccounts(other, 10001200, 500);
        db::backUpDatabase(conn, target());
        save.commit();
    }
    db::closeConnection(QStringLiteral("backup-other"));

    {
        const QSqlDatabase copy = db::openConnection(target(), QStringLiteral("backup-copy"));
        db::checkDatabase(copy);
        EXPECT_EQ(db::scalar(copy, "PRAGMA integrity_check").toString(), "ok");
        EXPECT_EQ(dumpAllRows(copy), before);
    }
    db::closeConnection(QStringLiteral("backup-copy"));
    EXPECT_EQ(QFile(target()).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
    EXPECT_FALSE(QFile::exists(target() + ".part"));

    // The save went on to its end in the book itself.
    EXPECT_EQ(countRows(conn, "AccLevel3", "AccCode BETWEEN 10001200 AND 10001699"), 500);
}

TEST_F(BackUpTest, TheCopyHoldsWhatTheBooksLogHoldsAndIsOneFileThatOpensOnItsOwn) {
    // What was saved last waits in the log beside the book, as it does while a
    // read at another workstation holds the file's checkpoint back.
    db::exec(conn, "PRAGMA wal_autocheckpoint = 0");
    addAccounts(conn, 10001100, 50);
    ASSERT_GT(QFileInfo(fresh.path() + "-wal").size(), 0);
    const QStringList book = dumpAllRows(conn);
    db::backUpDatabase(conn, target());
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"copy.db"});

    // Taken alone to another place, it opens there and holds the book.
    QTemporaryDir elsewhere;
    const QString moved = elsewhere.filePath("moved.db");
    ASSERT_TRUE(QFile::copy(target(), moved));
    {
        const QSqlDatabase copy = db::openConnection(moved, QStringLiteral("backup-moved"));
        db::checkDatabase(copy);
        EXPECT_EQ(dumpAllRows(copy), book);
        EXPECT_EQ(db::scalar(copy, "PRAGMA journal_mode").toString(), "delete");
    }
    db::closeConnection(QStringLiteral("backup-moved"));
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"moved.db"});
}

// The book's program ended without closing it, its log left beside it; the
// back-up is put in the book's place: it opens holding the back-up, none of
// the log's pages.
TEST_F(BackUpTest, ABackUpPutInPlaceOfTheBookOpensAsItWasWhateverLogTheBookLeft) {
    addAccounts(conn, 10001100, 5);
    db::backUpDatabase(conn, target());
    const QStringList backedUp = dumpAllRows(conn);
    db::exec(conn, "PRAGMA wal_autocheckpoint = 0");
    addAccounts(conn, 10001200, 5);
    const QString left = out.filePath("left");
    ASSERT_TRUE(QFile::copy(fresh.path() + "-wal", left + "-wal"));
    ASSERT_TRUE(QFile::copy(fresh.path() + "-shm", left + "-shm"));
    db::closeConnection(conn.connectionName());

    ASSERT_TRUE(QFile::remove(fresh.path()));
    ASSERT_TRUE(QFile::copy(target(), fresh.path()));
    ASSERT_TRUE(QFile::copy(left + "-wal", fresh.path() + "-wal"));
    ASSERT_TRUE(QFile::copy(left + "-shm", fresh.path() + "-shm"));
    const QSqlDatabase restored = db::openDatabase(fresh.path(), conn.connectionName());
    EXPECT_EQ(dumpAllRows(restored), backedUp);
    EXPECT_EQ(countRows(restored, "AccLevel3", "AccCode BETWEEN 10001200 AND 10001204"), 0);
}

TEST_F(BackUpTest, AFailedCopyLeavesAnOlderBackUpAndNoPartOfTheNewOne) {
    {
        QFile old(target());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older back-up");
    }
    EXPECT_THROW(db::backUpDatabase(conn, fresh.path()), db::DbError);  // never over the book itself
    EXPECT_THROW(db::backUpDatabase(QSqlDatabase(), target()), db::DbError);
    QFile old(target());
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "an older back-up");
    EXPECT_FALSE(QFile::exists(target() + ".part"));
}

TEST_F(BackUpTest, TheProgramCopiesTheInstallationsDatabaseAndSaysWhere) {
    ASSERT_EQ(QFileInfo(db::installSettings().databasePath).canonicalFilePath(),
              QFileInfo(fresh.path()).canonicalFilePath());
    platform::ScriptedMessages boxes;
    QString offered;
    const QString made = admin::backUpInstallation(nullptr, [&](const QString& suggested) {
        offered = suggested;
        return target();
    });
    EXPECT_EQ(made, QFileInfo(target()).absoluteFilePath());
    EXPECT_TRUE(QFileInfo(offered).fileName().endsWith(".db"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Back-Up Utility");
    EXPECT_EQ(boxes.last().icon, platform::Icon::Information);
    EXPECT_TRUE(boxes.last().text.contains(QDir::toNativeSeparators(made)));

    // Giving up in the file box makes nothing and says nothing.
    boxes.clear();
    EXPECT_TRUE(admin::backUpInstallation(nullptr, [](const QString&) { return QString(); }).isEmpty());
    EXPECT_EQ(boxes.count(), 0);

    // A folder that cannot be written: the user is told, nothing is left.
    const QString nowhere = out.filePath("missing/folder/copy.db");
    EXPECT_TRUE(admin::backUpInstallation(nullptr, [&](const QString&) { return nowhere; }).isEmpty());
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().icon, platform::Icon::Critical);
    EXPECT_TRUE(boxes.last().text.startsWith("No back-up has been made."));
    EXPECT_FALSE(QFile::exists(nowhere));
}

// An environment variable set for a test's length; what it held comes back after.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const QString& value) : name_(name) {
        if (qEnvironmentVariableIsSet(name)) was_ = qgetenv(name);
        qputenv(name, value.toLocal8Bit());
    }
    ~EnvironmentVariable() {
        if (was_) qputenv(name_, *was_);
        else qunsetenv(name_);
    }

private:
    const char* name_;
    std::optional<QByteArray> was_;
};

// The folder the back-up program runs in, for a test's length.
class RunningIn {
public:
    explicit RunningIn(const QString& folder) : was_(QDir::currentPath()) { QDir::setCurrent(folder); }
    ~RunningIn() { QDir::setCurrent(was_); }

private:
    QString was_;
};

// The file dialog keeps its history in the user's settings; for a test's length they are kept in
// the test's own folder.
class UserSettingsIn {
public:
    // The folder they were kept in before is put back after, as the test run had set it.
    explicit UserSettingsIn(const QString& folder)
        : was_(QFileInfo(QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("probe")).fileName())
                   .absolutePath()) {
        set(folder);
    }
    ~UserSettingsIn() { set(was_); }

private:
    static void set(const QString& folder) {
        for (QSettings::Format f : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(f, QSettings::UserScope, folder);
    }
    QString was_;
};

struct FolderCase {
    const char* name;
    const char* named;     // the documents folder the user's folder settings name (none: the system's default)
    const char* made;      // the folder made in the user's home (none: empty)
    const char* expected;  // where the dialog opens, within the home folder ("": the home itself)
};
void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

class BackUpFolderTest : public BackUpTest, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(BackUpFolderTest, TheFileDialogOpensInTheUsersDocumentsOrHomeFolderNeverBesideTheProgram) {
    const FolderCase& c = GetParam();
    QTemporaryDir home, program;
    ASSERT_TRUE(home.isValid() && program.isValid());
    const QString config = home.filePath(".config");
    ASSERT_TRUE(QDir().mkpath(config));
    if (*c.made) ASSERT_TRUE(QDir(home.path()).mkpath(c.made));
    if (*c.named) {
        QFile dirs(QDir(config).filePath("user-dirs.dirs"));
        ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
        dirs.write(QString("XDG_DOCUMENTS_DIR=\"$HOME/%1\"\n").arg(c.named).toUtf8());
    }
    const UserSettingsIn settings(config);
    const EnvironmentVariable homeVar("HOME", home.path());
    const EnvironmentVariable configVar("XDG_CONFIG_HOME", config);
    // Started from the main program, the back-up program runs in the program's folder.
    const RunningIn running(program.path());

    platform::ScriptedMessages boxes;
    QString opened, named;
    QTimer answer;
    answer.setInterval(20);
    int ticksSinceAnswered = -1;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QFileDialog* dialog = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) dialog = d;
        if (!dialog) return;
        if (ticksSinceAnswered >= 0) {
            // Answered and still up: the test fails rather than waits for ever.
            if (++ticksSinceAnswered < 250) return;
            ADD_FAILURE() << "the dialog did not take the name typed";
            dialog->reject();
            return;
        }
        ticksSinceAnswered = 0;
        opened = dialog->directory().absolutePath();
        const QStringList offered = dialog->selectedFiles();
        named = offered.isEmpty() ? QString() : QFileInfo(offered.first()).fileName();
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        if (!name) {
            ADD_FAILURE() << "the dialog has no file name box";
            dialog->reject();
            return;
        }
        // The dialog comes up active, its name box holding the name offered; the user types a
        // name of their own over it and presses Enter.
        dialog->activateWindow();
        if (!QTest::qWaitForWindowActive(dialog)) ADD_FAILURE() << "the dialog is not active";
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, "copy.db");
        QTest::keyClick(name, Qt::Key_Return);
    });
    answer.start();
    const QString made = admin::backUpInstallation(nullptr, [](const QString& suggested) {
        return admin::chooseBackUpTarget(nullptr, suggested);
    });
    answer.stop();

    const auto canonical = [](const QString& path) { return QFileInfo(path).canonicalFilePath(); };
    const QString expected = *c.expected ? home.filePath(c.expected) : home.path();
    EXPECT_EQ(canonical(opened), canonical(expected));
    EXPECT_NE(canonical(opened), canonical(program.path()));
    EXPECT_TRUE(named.startsWith(QFileInfo(fresh.path()).completeBaseName() + " back-up ")) << named.toStdString();
    EXPECT_TRUE(named.endsWith(".db")) << named.toStdString();
    // The copy is made in the folder the dialog opened in, under the name typed.
    EXPECT_EQ(canonical(made), canonical(QDir(expected).filePath("copy.db")));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().icon, platform::Icon::Information);
    EXPECT_TRUE(QDir(program.path()).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Homes, BackUpFolderTest,
                         ::testing::Values(FolderCase{"NoDocumentsFolder", "", "", ""},
                                           FolderCase{"DocumentsFolder", "", "Documents", "Documents"},
                                           FolderCase{"NamedDocumentsFolder", "Papers", "Papers", "Papers"},
                                           FolderCase{"NamedFolderMissing", "Papers", "Documents", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
