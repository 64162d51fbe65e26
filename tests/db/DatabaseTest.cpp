#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "TestSupport.h"
#include "db/Connection.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/FreshDatabase.h"
#include "db/OtherProgram.h"
#include "db/Schema.h"

#include <cerrno>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Makes an SQLite file by hand with the statements given.
void makeSqliteFile(const QString& path, const QStringList& statements) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        const QSqlDatabase c = db::openConnection(path, "foreign-maker");
        for (const QString& s : statements) db::exec(c, s);
    }
    db::closeConnection("foreign-maker");
}

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

TEST(CreateDatabase, WritesACompleteOwnerOnlyFileAndItsFolder) {
    TempInstall install;
    const QString path = install.folder() + "/deeper/Uninstall/Uninstall.db";
    db::createDatabase(path);

    const QFileInfo info(path);
    ASSERT_TRUE(info.exists());
    EXPECT_EQ(info.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                    QFileDevice::ReadOther | QFileDevice::WriteOther),
              QFileDevice::Permissions());
    EXPECT_TRUE(info.permissions() & QFileDevice::ReadOwner);
    EXPECT_EQ(entries(info.absolutePath()), QStringList{"Uninstall.db"});  // nothing left over

    const QSqlDatabase c = db::openConnection(path, "created");
    EXPECT_NO_THROW(db::checkDatabase(c));
    EXPECT_EQ(db::scalar(c, "PRAGMA user_version").toInt(), db::kSchemaVersion);
    EXPECT_EQ(db::scalar(c, "PRAGMA foreign_key_check").isValid(), false);
    db::closeConnection("created");
}

TEST(CreateDatabase, RefusesToWriteOverAnExistingFile) {
    TempInstall install;
    const QString path = install.databasePath();
    writeFile(path, "my notes");
    EXPECT_THROW(db::createDatabase(path), db::DbError);
    EXPECT_EQ(readAll(path), QByteArray("my notes"));
}

TEST(CreateDatabase, AFailurePartWayLeavesNoFile) {
    TempInstall install;
    const QString folder = install.folder() + "/Uninstall";
    const QString path = folder + "/Uninstall.db";
    db::CreateOptions options;
    options.beforeCommit = [](const QSqlDatabase&) { throw db::DbError("disk full"); };
    try {
        db::createDatabase(path, options);
        FAIL() << "creation should have failed";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.message().contains("could not be created")) << e.what();
        EXPECT_TRUE(e.message().contains("disk full")) << e.what();
    }
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(entries(folder), QStringList());

    // The same place can be used once the cause is gone.
    EXPECT_NO_THROW(db::createDatabase(path));
}

TEST(OpenDatabase, CreatesAMissingFileAndOpensItChecked) {
    TempInstall install;
    const QString path = install.databasePath();
    ASSERT_FALSE(QFileInfo::exists(path));
    const QSqlDatabase c = db::openDatabase(path, "open-new");
    EXPECT_TRUE(c.isOpen());
    EXPECT_TRUE(db::foreignKeysOn(c));
    EXPECT_EQ(countRows(c, "Companies"), 5);
    db::closeConnection("open-new");

    // Opening it again finds it complete and changes nothing.
    const QByteArray before = readAll(path);
    db::openDatabase(path, "open-again");
    db::closeConnection("open-again");
    EXPECT_EQ(readAll(path), before);
}

TEST(OpenDatabase, ADamagedPageIsFoundByTheIntactCheck) {
    TempInstall install;
    const QString path = install.databasePath();
    db::createDatabase(path);
    int page = 0, pageSize = 0;
    {
        const QSqlDatabase c = db::openConnection(path, "find-page");
        page = db::scalar(c, "SELECT rootpage FROM sqlite_master WHERE name = 'AccLevel3'").toInt();
        pageSize = db::scalar(c, "PRAGMA page_size").toInt();
    }
    db::closeConnection("find-page");
    ASSERT_GT(page, 1);
    QByteArray bytes = readAll(path);
    bytes.replace(qsizetype(page - 1) * pageSize, pageSize, QByteArray(pageSize, '\x5a'));
    writeFile(path, bytes);
    // Opening reads the layout only (the start-up checks the pages beside the login window).
    const QSqlDatabase c = db::openDatabase(path, "damaged");
    try {
        db::checkIntact(c);
        FAIL() << "the damaged file was accepted";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.message().contains("is damaged")) << e.what();
        EXPECT_TRUE(e.message().contains("back-up")) << e.what();
    }
    db::closeConnection("damaged");
}

// A file that is not a complete database of ours is refused and left exactly as it was.
struct ForeignCase {
    const char* name;
    void (*make)(const QString& path);
    const char* messagePart;
};

void textFile(const QString& p) {
    writeFile(p, "Account,Balance\nCash,100\n");
}
void emptyFile(const QString& p) {
    writeFile(p, "");
}
void otherSqlite(const QString& p) {
    makeSqliteFile(p, {"CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT)",
                       "INSERT INTO notes (body) VALUES ('keep me')"});
}
void oursUnfinished(const QString& p) {
    makeSqliteFile(p, {QString("PRAGMA application_id = %1").arg(db::kApplicationId),
                       "CREATE TABLE Transactions (TranNo INTEGER PRIMARY KEY)"});
}
void oursNewer(const QString& p) {
    db::createDatabase(p);
    makeSqliteFile(p, {QString("PRAGMA user_version = %1").arg(db::kSchemaVersion + 1)});
}
void oursMissingTable(const QString& p) {
    db::createDatabase(p);
    makeSqliteFile(p, {"DROP TABLE HelpIndex"});
}
void oursMissingColumn(const QString& p) {
    db::createDatabase(p);
    makeSqliteFile(p, {"ALTER TABLE Companies DROP COLUMN termsquote"});
}

class ForeignFile : public ::testing::TestWithParam<ForeignCase> {};

TEST_P(ForeignFile, IsRefusedAndLeftUntouched) {
    TempInstall install;
    const QString path = install.databasePath();
    GetParam().make(path);
    const QByteArray before = readAll(path);
    const QStringList filesBefore = entries(QFileInfo(path).absolutePath());

    try {
        db::openDatabase(path, "foreign");
        FAIL() << "the file was accepted";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.message().contains("Korvane Dellory")) << e.what();
        EXPECT_TRUE(e.message().contains(GetParam().messagePart)) << e.what();
    }
    EXPECT_FALSE(QSqlDatabase::contains("foreign"));
    EXPECT_EQ(readAll(path), before);
    EXPECT_EQ(entries(QFileInfo(path).absolutePath()), filesBefore);
    EXPECT_THROW(db::createDatabase(path), db::DbError);
    EXPECT_EQ(readAll(path), before);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ForeignFile,
    ::testing::Values(ForeignCase{"TextFile", textFile, "is not a Korvane Dellory database"},
                      ForeignCase{"EmptyFile", emptyFile, "is not a Korvane Dellory database"},
                      ForeignCase{"OtherSqlite", otherSqlite, "is not a Korvane Dellory database"},
                      ForeignCase{"Unfinished", oursUnfinished, "did not finish"},
                      ForeignCase{"NewerVersion", oursNewer, "another version"},
                      ForeignCase{"MissingTable", oursMissingTable, "HelpIndex"},
                      ForeignCase{"MissingColumn", oursMissingColumn, "termsquote"}),
    [](const auto& info) { return std::string(info.param.name); });

// A file of an earlier format that cannot take its upgrade is left exactly
// as it was, and the refusal says what the file is, why the upgrade could not
// be written and that nothing changed. Permissions stop no write of a
// superuser, so where they do not, the read-only file is opened read-only
// (as the engine opens a write-protected file for anyone else), and the file
// in a read-only folder is opened by a child process that has given up the
// superuser's rights (see openedAsUser).
void makeEarlierFormat(const QString& path) {
    db::createDatabase(path);
    QStringList statements;
    for (const char* name : {"LineAdded", "LineRemoved", "LineChanged", "HeaderChanged", "HeaderRemoved"})
        statements << QStringLiteral("DROP TRIGGER StockTotals_%1").arg(QLatin1String(name));
    statements << "DROP TABLE StockTotals" << "ALTER TABLE AgingDr DROP COLUMN InvType"
               << "ALTER TABLE AgingCr DROP COLUMN InvType" << "PRAGMA user_version = 2";
    makeSqliteFile(path, statements);
}

bool writable(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadWrite | QIODevice::Append);
}

const QFileDevice::Permissions kReadOnly =
    QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;

// The unprivileged user ("nobody") a superuser's child process becomes.
constexpr uid_t kUnprivileged = 65534;

// Hands the folder and everything in it to the unprivileged user.
void handOver(const QString& folder) {
    ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), kUnprivileged, kUnprivileged), 0);
    for (QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        ASSERT_EQ(::lchown(QFile::encodeName(it.next()).constData(), kUnprivileged, kUnprivileged), 0);
}

// Opens the file in a child process that gives up the superuser's rights
// first, and hands back what the open said: empty when it went through, the
// refusal otherwise, and "no child" when the child could not report.
QString openedAsUser(const QString& path, const QString& name) {
    int ends[2];
    if (::pipe(ends) != 0) return QStringLiteral("no child: no pipe");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        QByteArray said = "no child: the superuser's rights could not be given up";
        if (::setgroups(0, nullptr) == 0 && ::setgid(kUnprivileged) == 0 && ::setuid(kUnprivileged) == 0) {
            try {
                db::openDatabase(path, name);
                said.clear();
            } catch (const db::DbError& e) {
                said = e.message().toUtf8();
            }
        }
        for (qsizetype at = 0; at < said.size();) {
            const ssize_t n = ::write(ends[1], said.constData() + at, size_t(said.size() - at));
            if (n <= 0) break;
            at += n;
        }
        ::_exit(0);  // nothing of the parent's state is torn down twice
    }
    ::close(ends[1]);
    QByteArray said;
    char chunk[512];
    for (ssize_t n; (n = ::read(ends[0], chunk, sizeof chunk)) != 0;)
        if (n > 0) said.append(chunk, n);
        else if (errno != EINTR) break;
    ::close(ends[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QStringLiteral("no child: it did not finish");
    return QString::fromUtf8(said);
}

struct UnwritableCase {
    const char* name;
    const char* why;  // %1 the folder
    const char* remedy;
};

class UnwritableUpgrade : public ::testing::TestWithParam<UnwritableCase> {};

TEST_P(UnwritableUpgrade, LeavesTheFileUnchangedAndSaysWhy) {
    TempInstall install;
    const QString path = install.databasePath();
    const QString folder = QFileInfo(path).absolutePath();
    makeEarlierFormat(path);
    const QByteArray before = readAll(path);
    const QString name = "unwritable";
    const QString kind = GetParam().name;
    bool asUser = false;
    if (kind == "ReadOnlyFile") {
        ASSERT_TRUE(QFile::setPermissions(path, kReadOnly));
        if (writable(path)) db::exec(db::openConnection(path, name), "PRAGMA query_only = 1");
    } else if (kind == "ReadOnlyFolder") {
        asUser = ::geteuid() == 0;
        if (asUser) handOver(install.folder());
        ASSERT_TRUE(QFile::setPermissions(folder, kReadOnly | QFileDevice::ExeOwner | QFileDevice::ExeUser));
        if (!asUser) {
            ASSERT_FALSE(writable(folder + "/probe"));
            QFile::remove(folder + "/probe");
        }
    } else if (kind == "Busy") {
        // Another workstation is writing past the wait.
        db::exec(db::openConnection(path, "holder"), "BEGIN IMMEDIATE");
    } else {
        const QSqlDatabase c = db::openConnection(path, name);
        db::exec(c, "PRAGMA max_page_count = " + db::scalar(c, "PRAGMA page_count").toString());
    }
    const BusyWaitFor wait(std::chrono::milliseconds(50));
    QString refusal;
    if (asUser) {
        refusal = openedAsUser(path, name);
    } else {
        try {
            db::openDatabase(path, name);
        } catch (const db::DbError& e) {
            refusal = e.message();
        }
    }
    EXPECT_FALSE(refusal.isEmpty()) << "the upgrade was written";
    if (!refusal.isEmpty())
        EXPECT_EQ(refusal,
                  QStringLiteral("The file \"%1\" is of an earlier format of Korvane Dellory and must be upgraded "
                                 "before it can be used, but the upgrade could not be written: %2. The file has been "
                                 "left unchanged; %3, then start the program again.")
                      .arg(QDir::toNativeSeparators(path),
                           QString::fromUtf8(GetParam().why).replace("%1", QDir::toNativeSeparators(folder)),
                           QString::fromUtf8(GetParam().remedy)));
    db::closeConnection(name);
    db::closeConnection("holder");
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(readAll(path), before);
    EXPECT_EQ(entries(folder), QStringList{QFileInfo(path).fileName()});
}

INSTANTIATE_TEST_SUITE_P(
    Causes, UnwritableUpgrade,
    ::testing::Values(UnwritableCase{"ReadOnlyFile", "the file is read-only", "allow changes to the file"},
                      UnwritableCase{"ReadOnlyFolder", "its folder \"%1\" does not allow changes",
                                     "allow changes in that folder, or move the file to a folder that does"},
                      UnwritableCase{"FullDisk", "there is no space left on its disk", "free some space on that disk"},
                      UnwritableCase{"Busy",
                                     "The books are busy at another workstation, so nothing was written. Try again "
                                     "in a moment",
                                     "put right what stopped it"}),
    [](const auto& info) { return std::string(info.param.name); });

// A file of ours cut short (a copy broken off, a disk that filled) is told as
// damaged with what to do, never as another program's file, and left as it is.
TEST(OpenDatabase, AFileOfOursCutShortIsToldAsDamaged) {
    for (const double kept : {0.05, 0.5, 0.9}) {
        SCOPED_TRACE(kept);
        TempInstall install;
        const QString path = install.databasePath();
        db::createDatabase(path);
        QByteArray bytes = readAll(path);
        bytes.truncate(qsizetype(bytes.size() * kept));
        QFile::remove(path);
        writeFile(path, bytes);
        QString refusal;
        try {
            const QSqlDatabase c = db::openDatabase(path, "cut-short");
            db::checkIntact(c);
        } catch (const db::DbError& e) {
            refusal = e.message();
        }
        db::closeConnection("cut-short");
        EXPECT_TRUE(refusal.startsWith(QStringLiteral("The database file \"%1\" is damaged and cannot be used (")
                                           .arg(QDir::toNativeSeparators(path))))
            << refusal.toStdString();
        EXPECT_TRUE(refusal.endsWith("Restore it from your last back-up, or have it repaired, before starting again."))
            << refusal.toStdString();
        EXPECT_EQ(readAll(path), bytes);
        EXPECT_EQ(entries(QFileInfo(path).absolutePath()), QStringList{QFileInfo(path).fileName()});
    }
}

// A file of ours that another workstation keeps busy past the wait (a write of a file kept
// without a log, which holds back its readers) is refused as busy, never as another program's.
TEST(OpenDatabase, AFileBusyPastTheWaitIsRefusedAsBusy) {
    TempInstall install;
    const QString path = install.databasePath();
    db::createDatabase(path);
    {
        const QSqlDatabase holder = db::openConnection(path, "holder");
        db::exec(holder, "PRAGMA journal_mode = DELETE");
        db::exec(holder, "BEGIN EXCLUSIVE");
    }
    const BusyWaitFor wait(std::chrono::milliseconds(50));
    const QString refusal = refusalAtOpen(path, "busy");
    db::closeConnection("holder");
    EXPECT_EQ(refusal, db::busyText());
}

// A file of the current format that takes no changes where it is, whatever its
// journal, is refused at open saying why and what to do, in the program's
// words; not a byte of it or of its folder changes (a file kept with its log
// cannot even be read where its folder allows none). As a superuser, whom
// permissions do not stop, the file is opened by a child process that has
// given up the superuser's rights.
struct NoChangesCase {
    const char* name;
    bool journalOfOld;
    bool folderReadOnly;  // else the file itself is read-only
};

void PrintTo(const NoChangesCase& c, std::ostream* os) { *os << c.name; }

class NoChangesTaken : public ::testing::TestWithParam<NoChangesCase> {};

TEST_P(NoChangesTaken, IsRefusedAtOpenSayingWhyAndLeftAsItWas) {
    TempInstall install;
    const QString path = install.databasePath();
    const QString folder = QFileInfo(path).absolutePath();
    db::createDatabase(path);
    if (GetParam().journalOfOld) {
        db::exec(db::openConnection(path, "journal-of-old"), "PRAGMA journal_mode = DELETE");
        db::closeConnection("journal-of-old");
    }
    const QByteArray before = readAll(path);
    const bool asUser = ::geteuid() == 0;
    if (asUser) handOver(install.folder());
    if (GetParam().folderReadOnly)
        ASSERT_TRUE(QFile::setPermissions(folder, kReadOnly | QFileDevice::ExeOwner | QFileDevice::ExeUser));
    else
        ASSERT_TRUE(QFile::setPermissions(path, kReadOnly));
    const QString refusal = asUser ? openedAsUser(path, "no-changes") : refusalAtOpen(path, "no-changes");
    const QString shown = QDir::toNativeSeparators(path);
    EXPECT_EQ(refusal,
              GetParam().folderReadOnly
                  ? QStringLiteral("The file \"%1\" cannot be used where it is: its folder \"%2\" does not allow "
                                   "changes, and the program keeps the log of its changes beside the file. The file "
                                   "has been left unchanged; allow changes in that folder, or move the file to a "
                                   "folder that does, then start the program again.")
                        .arg(shown, QDir::toNativeSeparators(folder))
                  : QStringLiteral("The file \"%1\" cannot be used: the file is read-only, and the program writes "
                                   "every change into it. The file has been left unchanged; allow changes to the "
                                   "file, then start the program again.")
                        .arg(shown));
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(readAll(path), before);
    EXPECT_EQ(entries(folder), QStringList{QFileInfo(path).fileName()});
}

INSTANTIATE_TEST_SUITE_P(
    Files, NoChangesTaken,
    ::testing::Values(NoChangesCase{"ReadOnlyFileKeptWithALog", false, false},
                      NoChangesCase{"ReadOnlyFileInTheJournalOfOld", true, false},
                      NoChangesCase{"FolderAllowingNoChangesAndAFileKeptWithALog", false, true},
                      NoChangesCase{"FolderAllowingNoChangesAndTheJournalOfOld", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A file of the format before, with its rows, takes the count of saves of
// every versioned row (each stored row at 0) and the table of the companies'
// costs, and keeps what it held.
TEST(OpenDatabase, AFileOfTheFormatBeforeGainsTheRowVersionsAndTheCompaniesCosts) {
    TempInstall install;
    const QString path = install.databasePath();
    db::createDatabase(path);
    QStringList statements;
    for (const QString& table : db::schema::versionedTables())
        statements << QStringLiteral("ALTER TABLE %1 DROP COLUMN RowVersion").arg(db::schema::quoted(table));
    statements << "DROP TABLE CompanyItemCosts"
               << "INSERT INTO StockLevel3 (ItemCode, ItemName) VALUES ('1001', 'Plank')"
               << "PRAGMA user_version = 4";
    makeSqliteFile(path, statements);

    const QSqlDatabase c = db::openDatabase(path, "format-before");
    EXPECT_EQ(db::scalar(c, "PRAGMA user_version").toInt(), db::kSchemaVersion);
    for (const QString& table : db::schema::versionedTables())
        EXPECT_EQ(db::scalar(c, QStringLiteral("SELECT COUNT(*) FROM pragma_table_info(?) WHERE name = 'RowVersion'"),
                             {table})
                      .toInt(),
                  1)
            << table.toStdString();
    EXPECT_EQ(db::scalar(c, "SELECT ItemName || ':' || RowVersion FROM StockLevel3 WHERE ItemCode = '1001'"),
              QVariant("Plank:0"));
    db::exec(c, "INSERT INTO CompanyItemCosts (CompanyID, FYID, ItemCode, Cost) VALUES (1, 1, '1001', 12.5)");
    EXPECT_EQ(db::scalar(c, "SELECT Cost FROM CompanyItemCosts").toDouble(), 12.5);
    db::closeConnection("format-before");
}


// An index that no longer agrees with its table (its entries made for other
// values than the table holds, as a file written from another file's pages
// leaves one) is found by the start's check, not only a damaged page.
TEST(OpenDatabase, AnIndexDisagreeingWithItsTableIsFoundByTheIntactCheck) {
    TempInstall install;
    const QString path = install.databasePath();
    db::createDatabase(path);
    // An index of a table with rows, and a column of the table it does not hold.
    QString index, table, other;
    {
        const QSqlDatabase c = db::openConnection(path, "find-index");
        QSqlQuery q = db::exec(c, "SELECT name, tbl_name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL "
                                  "ORDER BY name");
        while (other.isEmpty() && q.next()) {
            index = q.value(0).toString();
            table = q.value(1).toString();
            if (db::scalar(c, QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::schema::quoted(table))).toInt() < 2)
                continue;
            other = db::scalar(c, "SELECT name FROM pragma_table_info(?) WHERE name NOT IN "
                                  "(SELECT name FROM pragma_index_info(?)) AND (type LIKE '%CHAR%' OR type = 'TEXT') LIMIT 1",
                               {table, index})
                        .toString();
        }
    }
    db::closeConnection("find-index");
    ASSERT_FALSE(other.isEmpty());
    // The same index pages, read as an index of another column.
    makeSqliteFile(path, {"PRAGMA writable_schema = ON",
                          QStringLiteral("UPDATE sqlite_master SET sql = 'CREATE INDEX %1 ON %2 (%3)' WHERE name = '%1'")
                              .arg(index, table, other)});
    const QSqlDatabase c = db::openDatabase(path, "index-off");
    QString refusal;
    try {
        db::checkIntact(c);
    } catch (const db::DbError& e) {
        refusal = e.message();
    }
    db::closeConnection("index-off");
    EXPECT_TRUE(refusal.startsWith(QStringLiteral("The database file \"%1\" is damaged and cannot be used (")
                                       .arg(QDir::toNativeSeparators(path))))
        << refusal.toStdString();
    EXPECT_TRUE(refusal.contains(index)) << refusal.toStdString();
}

// A file of ours whose header was torn (the bytes after the engine's own
// first fields zeroed, our marks with them) is told as damaged, never as
// another program's file, and left as it is.
TEST(OpenDatabase, AFileOfOursWithItsHeaderTornIsToldAsDamaged) {
    TempInstall install;
    const QString path = install.databasePath();
    db::createDatabase(path);
    QByteArray bytes = readAll(path);
    bytes.replace(28, 72, QByteArray(72, '\0'));
    QFile::remove(path);
    writeFile(path, bytes);
    const QString refusal = refusalAtOpen(path, "torn");
    EXPECT_EQ(refusal, QStringLiteral("The database file \"%1\" is damaged and cannot be used (its header is torn). "
                                      "Restore it from your last back-up, or have it repaired, before starting again.")
                           .arg(QDir::toNativeSeparators(path)));
    EXPECT_EQ(readAll(path), bytes);
    EXPECT_EQ(entries(QFileInfo(path).absolutePath()), QStringList{QFileInfo(path).fileName()});
}

// A book whose log beside it cannot be read here (another user's program made
// it, keeping it to that user) or takes no changes is refused at open naming
// the log and what to do, never as damaged nor in the engine's words; the
// file and its log are left as they were. As a superuser, whom permissions
// do not stop, the file is opened by a child process that has given up the
// superuser's rights.
struct UnusableLogCase {
    const char* name;
    bool anotherUsers;  // owner-only, of another user; else the owner's, read-only
    const char* why;
};
void PrintTo(const UnusableLogCase& c, std::ostream* os) { *os << c.name; }

class UnusableLog : public ::testing::TestWithParam<UnusableLogCase> {};

TEST_P(UnusableLog, IsRefusedAtOpenNamingTheLog) {
    const bool asUser = ::geteuid() == 0;
    if (GetParam().anotherUsers && !asUser) GTEST_SKIP() << "another user's files need the superuser to make";
    TempInstall install;
    const QString path = install.databasePath();
    const QString folder = QFileInfo(path).absolutePath();
    db::createDatabase(path);
    // The log a program leaves when it ends without closing the book.
    {
        const QSqlDatabase c = db::openConnection(path, "leaves-log");
        db::exec(c, "UPDATE Companies SET Name = 'Kept in the log' WHERE CompanyID = 1");
        for (const char* end : {"-wal", "-shm"}) ASSERT_TRUE(QFile::copy(path + end, path + end + ".kept"));
    }
    db::closeConnection("leaves-log");
    for (const char* end : {"-wal", "-shm"}) ASSERT_TRUE(QFile::rename(path + end + ".kept", path + end));
    const QByteArray before = readAll(path);
    const QByteArray log = readAll(path + "-wal");
    if (asUser) handOver(install.folder());
    for (const char* end : {"-wal", "-shm"}) {
        const QByteArray name = QFile::encodeName(path + end);
        if (GetParam().anotherUsers) {
            ASSERT_EQ(::chown(name.constData(), 0, 0), 0);
            ASSERT_EQ(::chmod(name.constData(), 0600), 0);
        } else {
            ASSERT_EQ(::chmod(name.constData(), 0444), 0);
        }
    }
    const QString refusal = asUser ? openedAsUser(path, "unusable-log") : refusalAtOpen(path, "unusable-log");
    EXPECT_EQ(refusal, QStringLiteral("The file \"%1\" cannot be used: the log of its changes beside it, \"%2\", %3. The "
                                      "file and its log have been left unchanged; the program at the workstation that "
                                      "made the log must close it, or the log's owner share it, then start the program "
                                      "again.")
                           .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(path + "-wal"),
                                QString::fromLatin1(GetParam().why)));
    EXPECT_EQ(readAll(path), before);
    EXPECT_EQ(readAll(path + "-wal"), log);
    EXPECT_EQ(entries(folder), QStringList({QFileInfo(path).fileName(), QFileInfo(path).fileName() + "-shm",
                                            QFileInfo(path).fileName() + "-wal"}));
}

INSTANTIATE_TEST_SUITE_P(Logs, UnusableLog,
                         ::testing::Values(UnusableLogCase{"AnotherUsersOwnerOnly", true, "cannot be read here"},
                                           UnusableLogCase{"ReadOnly", false, "takes no changes here"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
