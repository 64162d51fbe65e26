#include "platform/Workbook.h"
#include "platform/WorkbookNumbers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString unzipEntry(const QString& path, const QString& entry) {
    QProcess p;
    p.start("unzip", {"-p", path, entry});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(WorkbookTest, TextsStayTextNumbersNumbersAndNullsEmpty) {
    QTemporaryDir dir;
    const QString path = dir.filePath("book.xlsx");
    platform::Workbook book(path);
    ASSERT_TRUE(book.isOpen());
    book.setColumnWidth(0, 0, 12);
    book.writeText(0, 0, "=HYPERLINK(\"x\")", platform::CellStyle::Heading);
    book.writeValue(1, 0, QVariant(1234.5));
    book.writeValue(1, 1, QVariant(7));
    book.writeValue(1, 2, QVariant());
    book.writeValue(1, 3, QString("2030-08-01"));
    book.writeValue(1, 4, QString("Ünïcode & <tags>"));
    QString error;
    ASSERT_TRUE(book.close(&error)) << error.toStdString();
    const QString strings = unzipEntry(path, "xl/sharedStrings.xml");
    const QString sheet = unzipEntry(path, "xl/worksheets/sheet1.xml");
    EXPECT_TRUE(strings.contains("=HYPERLINK(&quot;x&quot;)") || strings.contains("=HYPERLINK(\"x\")"));
    EXPECT_TRUE(strings.contains("Ünïcode &amp; &lt;tags&gt;"));
    EXPECT_FALSE(sheet.contains("<f>"));
    EXPECT_TRUE(sheet.contains("<c r=\"A2\"><v>1234.5</v></c>"));
    EXPECT_TRUE(sheet.contains("<c r=\"B2\"><v>7</v></c>"));
    EXPECT_FALSE(sheet.contains("r=\"C2\""));
    EXPECT_TRUE(sheet.contains("<c r=\"D2\" s=\"")) << sheet.toStdString();  // a date: its serial, formatted
    EXPECT_TRUE(sheet.contains("<v>47696</v>")) << sheet.toStdString();
    // The heading style is bold and blue.
    const QString styles = unzipEntry(path, "xl/styles.xml");
    EXPECT_TRUE(styles.contains("FF0000FF"));
}

// Sixteen digits of the double nearest to 665484.81 read 665484.8100000001: a
// number cell holds the shortest text that names its value, whichever way
// it was written, and the file stays a sound archive.
TEST(WorkbookTest, ANumberCellHoldsTheShortestTextOfItsValue) {
    const QStringList amounts = {"665484.81", "665484.8087", "664318.68", "-7.14", "0.3", "2000000", "0.0001",
                                 "123456789012.3456", "1e+20", "1.5e-05"};
    QTemporaryDir dir;
    const QString path = dir.filePath("book.xlsx");
    platform::Workbook book(path);
    ASSERT_TRUE(book.isOpen());
    for (int r = 0; r < amounts.size(); ++r) {
        const double value = amounts[r].toDouble();
        book.writeNumber(r, 0, value);
        book.writeValue(r, 1, QVariant(value));
        book.writeNumber(r, 2, value, platform::CellStyle::Bold, "0.00;(0.00)");
    }
    book.writeText(0, 3, "665484.8100000001");  // a text stays as typed
    QString error;
    ASSERT_TRUE(book.close(&error)) << error.toStdString();
    QProcess test;
    test.start("unzip", {"-tq", path});
    test.waitForFinished();
    EXPECT_EQ(test.exitCode(), 0) << test.readAllStandardOutput().toStdString();
    const QString sheet = unzipEntry(path, "xl/worksheets/sheet1.xml");
    for (int r = 0; r < amounts.size(); ++r)
        for (const char* column : {"A", "B", "C"}) {
            const QRegularExpression cell(QString("<c r=\"%1%2\"[^>]*><v>([^<]*)</v></c>").arg(column).arg(r + 1));
            EXPECT_EQ(cell.match(sheet).captured(1), amounts[r]) << column << r + 1;
        }
    EXPECT_TRUE(unzipEntry(path, "xl/sharedStrings.xml").contains("665484.8100000001"));
}

// A workbook as the library leaves it, before its number cells are rewritten: 665484.81 in
// sixteen digits, in enough cells to fill a few kilobytes.
bool writtenByTheLibrary(const QString& path) {
    lxw_workbook* book = workbook_new(QFile::encodeName(path).constData());
    if (!book) return false;
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    for (int r = 0; r < 400; ++r) {
        worksheet_write_number(sheet, lxw_row_t(r), 0, 665484.81, nullptr);
        worksheet_write_string(sheet, lxw_row_t(r), 1, QByteArray::number(r).constData(), nullptr);
    }
    const bool written = workbook_close(book) == LXW_NO_ERROR;
    return written && QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

ino_t inodeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// The rewrite never writes into the workbook it reads: a second name of that file and a reader
// holding it open still find the first workbook whole, and the path names a new file, whole too.
TEST(WorkbookTest, TheNumbersAreRewrittenIntoANewFileThatTakesTheWorkbooksPlace) {
    QTemporaryDir dir;
    const QString path = dir.filePath("book.xlsx"), second = dir.filePath("second name.xlsx");
    ASSERT_TRUE(writtenByTheLibrary(path));
    const QByteArray first = bytesOf(path);
    ASSERT_TRUE(unzipEntry(path, "xl/worksheets/sheet1.xml").contains("<v>665484.8100000001</v>"));
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(second).constData()), 0);
    QFile reader(path);
    ASSERT_TRUE(reader.open(QIODevice::ReadOnly));
    const ino_t before = inodeOf(path);

    QString error;
    ASSERT_TRUE(platform::rewriteNumberTexts(path, &error)) << error.toStdString();
    EXPECT_TRUE(bytesOf(second) == first);
    EXPECT_TRUE(reader.readAll() == first);
    EXPECT_NE(inodeOf(path), before);
    QProcess test;
    test.start("unzip", {"-tq", path});
    test.waitForFinished();
    EXPECT_EQ(test.exitCode(), 0) << test.readAllStandardOutput().toStdString();
    const QString sheet = unzipEntry(path, "xl/worksheets/sheet1.xml");
    EXPECT_EQ(sheet.count("<v>665484.81</v>"), 400);
    EXPECT_FALSE(sheet.contains("665484.8100000001"));
    EXPECT_EQ(QFileInfo(path).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
              QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              (QStringList{"book.xlsx", "second name.xlsx"}));
}

// However the new file fails (it cannot be made beside the workbook, or the disk fills while
// it is written), the workbook stays as the library wrote it and no other file is left.
TEST(WorkbookTest, ARewriteThatFailsLeavesTheWorkbookWholeAndNoOtherFile) {
    const struct {
        const char* name;
        bool longestName;  // the workbook's name is as long as the folder takes: no name beside it is longer
        bool diskFills;    // no file may grow past a few hundred bytes while the rewrite runs
    } cases[] = {{"No file beside it", true, false}, {"Disk full", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const long longest = ::pathconf(QFile::encodeName(dir.path()).constData(), _PC_NAME_MAX);
        ASSERT_GT(longest, 5);
        const QString name = c.longestName ? QString(int(longest) - 5, QLatin1Char('n')) + ".xlsx" : "book.xlsx";
        const QString path = dir.filePath(name);
        ASSERT_TRUE(writtenByTheLibrary(path));
        const QByteArray first = bytesOf(path);

        QString error;
        bool rewritten = false;
        if (c.diskFills) {
            rlimit was{};
            ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &was), 0);
            rlimit small = was;
            small.rlim_cur = 512;
            const auto signalWas = std::signal(SIGXFSZ, SIG_IGN);
            ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
            rewritten = platform::rewriteNumberTexts(path, &error);
            ::setrlimit(RLIMIT_FSIZE, &was);
            std::signal(SIGXFSZ, signalWas);
        } else {
            rewritten = platform::rewriteNumberTexts(path, &error);
        }
        EXPECT_FALSE(rewritten);
        EXPECT_TRUE(error.startsWith("The spreadsheet file could not be finished")) << error.toStdString();
        EXPECT_TRUE(bytesOf(path) == first);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{name});
    }
}

TEST(WorkbookTest, AFileThatCannotBeWrittenSaysSo) {
    platform::Workbook book(QDir::tempPath() + "/no/such/folder/book.xlsx");
    book.writeText(0, 0, "x");
    QString error;
    EXPECT_FALSE(book.close(&error));
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
