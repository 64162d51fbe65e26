
#include <gtest/gtest.h>

#include "admin/BackUp.h"
#include "db/Backup.h"
#include "db/Connection.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/Settings.h"
#include "platform/MessageBox.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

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

}  // namespace
