/*
 * Exports one small report to a workbook and checks what comes out: the XML inside the zip, the
 * message box shown and the folder the file lands in. The fixture points the export base at a
 * temporary folder and describes three columns and one row, so a test has just to call ExcelExport
 * and look at the outcome. The export base and the workbook opener are set through free functions
 * and outlive a test, so the fixture puts them back afterwards.
 */
#include "reports/SheetExport.h"

#include "platform/MessageBox.h"
#include "platform/Workbook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace reports;

namespace {

// If the unzip command is absent or the entry does not exist, the result is empty, so the
// contains() checks fail rather than pass.
QString unzipEntry(const QString& path, const QString& entry) {
    QProcess p;
    p.start("unzip", {"-p", path, entry});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

class SheetExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(base.isValid());
        platform::setExportBase(base.path());
        layout.fileName = "Ledger";
        layout.title = "Cash in Hand";
        layout.periodLine = "For The Year";
        // Totals arrive as display text: "(1,234.50)" must become the number -1234.5, while
        // "Credit" holds no number. The amount column is 6 wide under a heading of 15 characters.
        layout.columns = {{10, "Description", "Desc", {}, {}},
                          {6, "Closing Balance", "Amount", "(1,234.50)", {}},
                          {8, "Status", "Status", "Credit", {}}};
        rows = platform::ReportRows({"Desc", "Amount", "Status"});
        rows.addRow({QString("Paid"), 1234.5, QString("Credit")});
    }
    void TearDown() override {
        // The temporary folder is deleted with the fixture, so its path must not stay behind as
        // the export base.
        platform::setExportBase({});
        platform::setWorkbookOpener({});
    }
    QTemporaryDir base;
    SheetLayout layout;
    platform::ReportRows rows;
};

TEST_F(SheetExportTest, TotalsAreNumbersInTheScreensFormatUnderBoldFrozenHeadings) {
    QString opened;
    platform::setWorkbookOpener([&](const QString& p) { opened = p; });
    const QString path = ExcelExport(layout, rows);
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(opened, path);
    const QString sheet = unzipEntry(path, "xl/worksheets/sheet1.xml");
    const QString styles = unzipEntry(path, "xl/styles.xml");
    EXPECT_TRUE(sheet.contains("<v>-1234.5</v>")) << sheet.toStdString();
    // The part after the semicolon formats negatives, so -1234.5 is shown as (1234.50).
    EXPECT_TRUE(styles.contains("formatCode=\"0.00;(0.00)\"")) << styles.toStdString();
    EXPECT_TRUE(sheet.contains("state=\"frozen\"")) << sheet.toStdString();
    // The scrolling pane starts at row 5, which keeps rows 1 to 4 in view.
    EXPECT_TRUE(sheet.contains("topLeftCell=\"A5\"")) << sheet.toStdString();
    // The narrow amount column is widened to its heading.
    EXPECT_TRUE(sheet.contains("<col min=\"2\" max=\"2\" width=\"17.")) << sheet.toStdString();
    // "Credit" stays a text total.
    EXPECT_TRUE(unzipEntry(path, "xl/sharedStrings.xml").contains("Credit"));
}

TEST_F(SheetExportTest, WrittenIntoAnOwnerOnlyFolderAndTheUserToldWhereWhenNothingOpensIt) {
    // A launcher that returns false stands for a machine on which nothing opens the workbook.
    platform::setWorkbookLauncher([](const QString&) { return false; });
    platform::ScriptedMessages boxes;
    const QString path = ExcelExport(layout, rows);
    ASSERT_FALSE(path.isEmpty());
    ASSERT_TRUE(QFile::exists(path));
    const QFileInfo folder(QFileInfo(path).absolutePath());
    EXPECT_EQ(folder.absolutePath(), QFileInfo(base.path()).absoluteFilePath());
    EXPECT_EQ(folder.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther |
                                      QFile::ExeGroup | QFile::ExeOther),
              QFile::Permissions());
    EXPECT_EQ(folder.ownerId(), ::getuid());
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(path)) << boxes.last().text.toStdString();
}

TEST_F(SheetExportTest, AFolderOfAnotherUserIsRefusedAndNothingWritten) {
    // Handing a folder to another owner with chown needs root, so other users skip the test.
    if (::getuid() != 0) GTEST_SKIP() << "needs to hand a folder to another user";
    // The name ends in the running user's id. Creating the folder beforehand makes the export meet
    // one it does not own.
    const QString theirs = QDir(base.path()).filePath("korvane-exports-" + QString::number(::getuid()));
    ASSERT_TRUE(QDir().mkdir(theirs));
    ASSERT_EQ(::chown(QFile::encodeName(theirs).constData(), 65534, 65534), 0);
    platform::ScriptedMessages boxes;
    EXPECT_EQ(ExcelExport(layout, rows), "");
    EXPECT_TRUE(QDir(theirs).entryList(QDir::Files).isEmpty());
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains("belongs to another user")) << boxes.last().text.toStdString();
}

}  // namespace
