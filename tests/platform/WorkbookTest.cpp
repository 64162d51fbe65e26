#include "platform/Workbook.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

TEST(WorkbookTest, AFileThatCannotBeWrittenSaysSo) {
    platform::Workbook book(QDir::tempPath() + "/no/such/folder/book.xlsx");
    book.writeText(0, 0, "x");
    QString error;
    EXPECT_FALSE(book.close(&error));
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
