#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>

#include "TestSupport.h"
#include "db/Connection.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/FreshDatabase.h"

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

}  // namespace
