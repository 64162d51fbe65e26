/*
 * Lays out small reports with the engine under test and checks what comes out. Most tests build a
 * ReportLayout and ReportRows, print them to a PDF in a temporary folder and read the text, page
 * size, pictures or fonts back with the pdf command-line tools, which must be installed. Others
 * look at the ReportDocument that layoutReport returns, or at word positions taken from it. The
 * last ones drive the preview dialog, where a timer must be set before the blocking showPreview.
 * Positions are in twips, 1440 to the inch and 20 to the point.
 */
#include "platform/ReportEngine.h"
#include "platform/WindowLayout.h"
#include "PdfText.h"

#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <QFontMetricsF>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>

using namespace platform;
using C = ReportControl;

namespace {

// Null gives an empty text rather than 0.00, so a voucher line with no credit prints nothing in
// that column. Other values print with two decimals and commas, as 1234.5 gives 1,234.50.
QString money(const QVariant& v) { return v.isNull() ? QString() : formatUnits(toUnits(v), 2, true); }

// Renders to PDF and reads the text back, a page per entry, each line with its
// runs of blanks collapsed.
class ReportTest : public ::testing::Test {
protected:
    // The counter gives each print in a test a name of its own, r1.pdf, r2.pdf and so on. A failed
    // print is recorded but does not stop the test, so the path comes back either way.
    QString render(const ReportLayout& layout, const ReportData& data) {
        const QString path = dir.filePath(QStringLiteral("r%1.pdf").arg(++count));
        EXPECT_TRUE(renderToPdf(layout, data, path));
        return path;
    }
    // Runs a command-line program to its end and returns what it wrote to standard output. A
    // program that cannot start, or that runs past 30 seconds, fails the test under its name.
    static QString tool(const QString& program, const QStringList& args) {
        QProcess p;
        p.start(program, args);
        EXPECT_TRUE(p.waitForFinished(30000)) << program.toStdString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    QVector<QStringList> pages(const ReportLayout& layout, const ReportData& data) {
        // The -layout switch keeps texts that stand side by side on one line, which is what lets a
        // test look for "Figs 1.01" as one string. The closing "-" sends the text to standard
        // output.
        const QString text = tool("pdftotext", {"-layout", render(layout, data), "-"});
        lastText = text;
        QStringList raw = text.split(u'\f');
        // pdftotext ends each page with a form feed, so the split leaves an empty entry after the
        // last page. Only that one entry goes: a blank page the report really printed stays and
        // counts in the page totals.
        if (!raw.isEmpty() && raw.back().trimmed().isEmpty()) raw.removeLast();
        QVector<QStringList> out;
        for (const QString& page : raw) {
            QStringList lines;
            // Blank lines are dropped and runs of blanks made one, so line numbers count printed
            // lines only and the expected texts need no exact spacing.
            for (const QString& line : page.split(u'\n'))
                if (!line.trimmed().isEmpty()) lines << line.simplified();
            out << lines;
        }
        return out;
    }
    // Gives the first line holding the text, or -1. As -1 is below every line number, an EXPECT_LT
    // on two results fails when the text that should come second is missing.
    static int indexOf(const QStringList& lines, const QString& part) {
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].contains(part)) return i;
        return -1;
    }
    static bool has(const QStringList& lines, const QString& part) { return indexOf(lines, part) >= 0; }

    // Prints the text read back only when the test has failed. It is the text of the last call to
    // pages(), so a test that only calls render() has nothing here.
    void TearDown() override {
        if (HasFailure()) std::cerr << "--- report text:\n" << lastText.toStdString() << "---\n";
    }

    // GoogleTest makes a new fixture for each test, so each has an empty folder and a count from
    // zero. The folder and its PDFs go when the fixture does.
    QTemporaryDir dir;
    int count = 0;
    QString lastText;
};

// Sums add exact units, not doubles or the rounded figures. South is 1.005 + 2 = 3.005, printed
// 3.01, and the whole is 0.6 + 3.005 = 3.605, printed 3.61.
TEST_F(ReportTest, GroupsPrintHeadersFootersAndExactSums) {
    ReportLayout l;
    l.reportHeader = ReportBand(400);
    l.reportHeader.add(C::label("Sales by Region", 0, 0, 6000, 300).withFont(QFont("Arial", 14, QFont::Bold)));
    ReportGroup g = ReportGroup::byColumn("REGION");  // columns match without regard to case
    g.header = ReportBand(300);
    g.header.add(C::computed([](const ReportContext& c) { return "Region: " + c.value("region").toString(); },
                             0, 0, 4000, 260));
    // The footer names the column "amount" and the report footer "Amount", while the rows call it
    // "Amount": both must find it.
    g.footer = ReportBand(300);
    g.footer.add(C::label("Total", 0, 0, 2000, 260))
        .add(C::sum("amount", SumScope::Group, 4000, 0, 1500, 260).aligned(Qt::AlignRight));
    l.groups << g;
    l.detail = ReportBand(260);
    l.detail.add(C::field("Item", 300, 0, 3000, 260))
        .add(C::field("Amount", 4000, 0, 1500, 260, money).aligned(Qt::AlignRight));
    l.reportFooter = ReportBand(300);
    l.reportFooter.add(C::label("Grand Total", 0, 0, 2000, 260))
        .add(C::sum("Amount", SumScope::Report, 4000, 0, 1500, 260).aligned(Qt::AlignRight));

    ReportRows rows({"Region", "Item", "Amount"});
    rows.addRow({"North", "Apples", 0.1});
    rows.addRow({"North", "Pears", 0.2});
    rows.addRow({"North", "Plums", 0.3});
    rows.addRow({"South", "Figs", 1.005});  // 1.00499999... as a double
    rows.addRow({"south", "Dates", "2"});   // same group: keys compare without case

    const auto p = pages(l, ReportData(rows));
    // Stops the test here, as reading p[0] below is only valid when there is a page.
    ASSERT_EQ(p.size(), 1);
    const QStringList& t = p[0];
    EXPECT_EQ(indexOf(t, "Sales by Region"), 0);
    EXPECT_TRUE(has(t, "Region: North"));
    EXPECT_TRUE(has(t, "Region: South"));
    // Two headings, not three: "south" after "South" must not open another group.
    EXPECT_EQ(t.filter("Region:").size(), 2);
    EXPECT_TRUE(has(t, "Figs 1.01"));
    EXPECT_TRUE(has(t, "Total 0.60"));
    EXPECT_TRUE(has(t, "Total 3.01"));
    EXPECT_TRUE(has(t, "Grand Total 3.61"));  // a double total would print 3.60
    // The order on the page matters as well as the texts: a group's total comes after its last row
    // and before the next group's heading.
    EXPECT_LT(indexOf(t, "Plums"), indexOf(t, "Total 0.60"));
    EXPECT_LT(indexOf(t, "Total 0.60"), indexOf(t, "Region: South"));
}

TEST_F(ReportTest, PageHeaderFooterAndPageCountOnEveryPage) {
    ReportLayout l;
    l.page.topMargin = l.page.bottomMargin = 720;
    l.pageHeader = ReportBand(300);
    l.pageHeader.add(C::label("Listing", 0, 0, 3000, 260));
    l.pageFooter = ReportBand(300);
    // %p is the page's number and %P the number of pages, so the first page must already say 3.
    // The doubled blanks in the text are made single by pages().
    l.pageFooter.add(C::pageText("Page  %p  of  %P", 3000, 0, 3000, 260).aligned(Qt::AlignHCenter))
        .add(C::sum("N", SumScope::Page, 7000, 0, 1500, 260));
    // Ten rows at four to a page fall as 4, 4 and 2, which gives three pages and the page sums
    // below.
    l.detail = ReportBand(3000);  // four to a page
    l.detail.add(C::field("Name", 0, 0, 3000, 260));
    ReportRows rows({"Name", "N"});
    for (int i = 1; i <= 10; ++i) rows.addRow({QStringLiteral("Row %1").arg(i), 1});

    const auto p = pages(l, ReportData(rows));
    ASSERT_EQ(p.size(), 3);
    // With N at 1 in each row, a page's sum is its number of rows. The last page showing 2.00 and
    // not 10.00 proves the sum starts again on each page.
    const QStringList pageSums = {"4.00", "4.00", "2.00"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(indexOf(p[i], "Listing"), 0) << i;
        EXPECT_TRUE(has(p[i], QStringLiteral("Page %1 of 3 %2").arg(i + 1).arg(pageSums[i]))) << i;
    }
    EXPECT_TRUE(has(p[2], "Row 10"));
}

// A header set to start a new page does so only when something other than the report's title
// stands on the page. Assets therefore shares the title's page, and only Liabilities moves on.
TEST_F(ReportTest, GroupHeaderCanStartANewPageButNotAfterTheTitle) {
    ReportLayout l;
    l.reportHeader = ReportBand(400);
    l.reportHeader.add(C::label("Chart of Accounts", 0, 0, 6000, 300));
    ReportGroup g = ReportGroup::byColumn("Type");
    g.header = ReportBand(300);
    g.header.newPageBefore = true;
    g.header.add(C::field("Type", 0, 0, 3000, 260));
    l.groups << g;
    l.detail = ReportBand(260);
    l.detail.add(C::field("Acc", 300, 0, 3000, 260));
    ReportRows rows({"Type", "Acc"});
    rows.addRow({"Assets", "Cash"});
    rows.addRow({"Assets", "Bank"});
    rows.addRow({"Liabilities", "Loans"});

    const auto p = pages(l, ReportData(rows));
    // Three pages here would mean the title was left alone on the first.
    ASSERT_EQ(p.size(), 2);
    EXPECT_TRUE(has(p[0], "Chart of Accounts"));
    EXPECT_TRUE(has(p[0], "Assets"));
    EXPECT_TRUE(has(p[0], "Bank"));
    EXPECT_FALSE(has(p[0], "Liabilities"));
    EXPECT_TRUE(has(p[1], "Liabilities"));
    EXPECT_TRUE(has(p[1], "Loans"));
}

// Takes the printing helpers from ReportTest and the parameter from GoogleTest: true keeps the
// band together, false lets it split.
class KeepTogetherTest : public ReportTest, public ::testing::WithParamInterface<bool> {};

TEST_P(KeepTogetherTest, TallBandMovesWholeOrSplitsAtTheFoot) {
    const bool keep = GetParam();
    ReportLayout l;
    l.page.topMargin = l.page.bottomMargin = 720;
    l.reportHeader = ReportBand(13000);  // leaves about 2400 twips on the first page
    l.reportHeader.add(C::label("Opening", 0, 0, 3000, 260));
    // At 4000 twips the band is taller than the 2400 or so left on the first page but fits whole
    // on the second, so keepTogether alone decides where its top goes.
    l.detail = ReportBand(4000);
    l.detail.keepTogether = keep;
    // The top label needs 260 twips and fits in what the first page has left. The foot label
    // starts at 3700, beyond it, so it is on the second page whether the band moves or splits.
    l.detail.add(C::label("Top of band", 0, 0, 3000, 260)).add(C::label("Foot of band", 0, 3700, 3000, 260));
    ReportRows rows({"X"});
    rows.addRow({1});

    const auto p = pages(l, ReportData(rows));
    // Both cases give two pages; they differ only in which page has the top of the band.
    ASSERT_EQ(p.size(), 2);
    EXPECT_TRUE(has(p[0], "Opening"));
    EXPECT_EQ(has(p[0], "Top of band"), !keep);
    EXPECT_EQ(has(p[1], "Top of band"), keep);
    EXPECT_TRUE(has(p[1], "Foot of band"));
}

// The names stand in for GoogleTest's bare indexes, so a failure says which of the two cases it
// was.
INSTANTIATE_TEST_SUITE_P(Report, KeepTogetherTest, ::testing::Bool(),
                         [](const auto& i) { return std::string(i.param ? "KeptTogether" : "Split"); });

// The size expected is that of the turned sheet, so A4 lying on its side has the larger figure as
// its width. A4 is 210 by 297 mm, which at 72 points to the inch is 595.3 by 841.9.
struct PaperCase {
    QPageSize::PageSizeId paper;
    QPageLayout::Orientation orientation;
    double width, height;  // points
};

class PaperTest : public ReportTest, public ::testing::WithParamInterface<PaperCase> {};

TEST_P(PaperTest, SheetHasTheChosenSizeAndTurn) {
    const PaperCase c = GetParam();
    ReportLayout l;
    l.page.paper = c.paper;
    l.page.orientation = c.orientation;
    l.reportHeader = ReportBand(300);
    // The body width is asked for after the paper and its turn are set, so the label spans the
    // sheet under test.
    l.reportHeader.add(C::label("Wide", 0, 0, l.page.bodyWidth(), 260).aligned(Qt::AlignRight));
    const QString info = tool("pdfinfo", {render(l, ReportData())});
    const auto m = QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+))").match(info);
    // Without a match the captures would be empty and read as 0, so the test stops and shows what
    // pdfinfo wrote.
    ASSERT_TRUE(m.hasMatch()) << info.toStdString();
    EXPECT_NEAR(m.captured(1).toDouble(), c.width, 1.0);
    EXPECT_NEAR(m.captured(2).toDouble(), c.height, 1.0);
}

// A4 is in the list twice, so the turn has to be part of the name: GoogleTest needs the names in a
// suite to differ.
INSTANTIATE_TEST_SUITE_P(Report, PaperTest,
                         ::testing::Values(PaperCase{QPageSize::A4, QPageLayout::Landscape, 841.9, 595.3},
                                           PaperCase{QPageSize::A4, QPageLayout::Portrait, 595.3, 841.9},
                                           PaperCase{QPageSize::Letter, QPageLayout::Portrait, 612, 792}),
                         [](const auto& i) { return testnames::join(QPageSize::name(i.param.paper), i.param.orientation == QPageLayout::Landscape ? "Landscape" : "Portrait"); });

TEST_F(ReportTest, MissingImageFileDrawsNothingAndTheRestPrints) {
    ReportLayout l;
    l.reportHeader = ReportBand(1500);
    // The picture is made in memory, with the 2 to 1 shape of its box, so the test needs no image
    // file. It is the one picture the PDF should hold.
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    l.reportHeader.add(C::pictureFile(dir.filePath("no-such-logo.png"), 0, 0, 1440, 720))
        .add(C::picture(logo, 2000, 0, 1440, 720))
        .add(C::label("After the logo", 0, 900, 3000, 260));
    // render() also expects the print to succeed, so a picture file that is not there must not
    // make the whole report fail.
    const QString path = render(l, ReportData());
    EXPECT_TRUE(tool("pdftotext", {path, "-"}).contains("After the logo"));
    const QStringList images = tool("pdfimages", {"-list", path}).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(images.size(), 3);  // two heading lines and the one picture
}

// Whatever family a layout names, the print sets every text in the one print family.
TEST_F(ReportTest, EveryTextPrintsInThePrintFamily) {
    // Three labels ask for fonts in three ways: a named family with size, weight and slant,
    // another named family at 9 points, and none at all. Only the family may be replaced.
    ReportLayout l;
    l.reportHeader = ReportBand(1500);
    QFont century(QStringLiteral("Century"), 18);
    century.setBold(true);
    century.setItalic(true);
    l.reportHeader.add(C::label("Korvane Traders", 0, 0, 6000, 435).withFont(century))
        .add(C::label("Typewriter", 0, 500, 3000, 260).withFont(QFont(QStringLiteral("Courier New"), 9)))
        .add(C::label("Plain", 0, 800, 3000, 260));
    // The layout is done apart from the printing here, so its list of fonts can be looked at first
    // and the same document then printed.
    const ReportDocument doc = layoutReport(l, ReportData());
    ASSERT_EQ(doc.fonts.size(), 2);  // the two of 9 points are one font
    for (const QFont& f : doc.fonts) EXPECT_EQ(f.family(), printFamily());
    EXPECT_TRUE(doc.fonts[0].bold() && doc.fonts[0].italic());  // size, weight and slant stay
    const QString path = dir.filePath("family.pdf");
    ASSERT_TRUE(renderToPdf(doc, path));
    // pdffonts starts its list with two heading lines, which mid(2) drops.
    const QStringList fonts = tool("pdffonts", {path}).split(u'\n', Qt::SkipEmptyParts).mid(2);
    // With no fonts listed the loop below would check nothing and pass.
    ASSERT_FALSE(fonts.isEmpty());
    // Looks for the name within the line, since a font embedded in part carries a prefix before
    // its name, and its weight and slant after it.
    for (const QString& f : fonts) EXPECT_TRUE(f.contains("LiberationSans")) << f.toStdString();
}

// A fitting text wider than its box takes a smaller size, whole in the box;
// one that fits keeps its size.
TEST_F(ReportTest, AFittingTextShrinksOnlyWhenItIsTooWide) {
    // The first label is too wide for its 5040 twips at this size and the second is not. The third
    // has the same font but is not a fitting one, so it shows the size left untouched.
    ReportLayout l;
    l.reportHeader = ReportBand(1000);
    QFont big(printFamily(), 15.75);
    big.setBold(true);
    l.reportHeader.add(C::label("REDUCE INVENTORY ADJUSTMENT VOUCHER", 0, 0, 5040, 460).withFont(big).bordered().fitting())
        .add(C::label("CASH VOUCHER", 0, 500, 5040, 460).withFont(big).bordered().fitting())
        .add(C::label("PLAIN", 0, 0, 5040, 460).withFont(big));
    const ReportDocument doc = layoutReport(l, ReportData());
    // Keeps only the text items, in the order the labels were added, which the indexes below rely
    // on. The pointers lead into doc and hold only as long as it does.
    QVector<const ReportItem*> texts;
    for (const ReportItem& i : doc.pages[0].items)
        if (i.kind == ReportItem::Kind::Text) texts << &i;
    ASSERT_EQ(texts.size(), 3);
    // An item holds the number of its font in the document's list, not the font itself.
    const QFont shrunk = doc.fonts[texts[0]->font], kept = doc.fonts[texts[1]->font];
    EXPECT_LT(shrunk.pixelSize(), kept.pixelSize());
    EXPECT_TRUE(shrunk.bold());
    // The width measured in the shrunk font is compared with the box in twips as it stands, and
    // must come to 5010 or less.
    EXPECT_LE(QFontMetricsF(shrunk).horizontalAdvance(texts[0]->text), 5040 - 30);
    // The same font number for both shows that a fitting text with room enough is not given a size
    // of its own.
    EXPECT_EQ(texts[1]->font, texts[2]->font);
}

// Columns without rows print no group heading and no detail line, but the report footer and page
// footer still come. A sum over nothing prints 0.00, not a blank.
TEST_F(ReportTest, EmptyDataPrintsReportHeaderAndFooterOnly) {
    ReportLayout l;
    l.reportHeader = ReportBand(300);
    l.reportHeader.add(C::label("Empty Report", 0, 0, 3000, 260));
    ReportGroup g = ReportGroup::byColumn("G");
    g.header = ReportBand(300);
    g.header.add(C::label("Group heading", 0, 0, 3000, 260));
    l.groups << g;
    l.detail = ReportBand(260);
    l.detail.add(C::label("Detail line", 0, 0, 3000, 260));
    l.reportFooter = ReportBand(300);
    l.reportFooter.add(C::label("End of report", 0, 0, 3000, 260))
        .add(C::sum("Amount", SumScope::Report, 4000, 0, 1500, 260));
    l.pageFooter = ReportBand(300);
    l.pageFooter.add(C::pageText("Page %p of %P", 0, 0, 3000, 260));

    const auto p = pages(l, ReportData(ReportRows({"G", "Amount"})));
    ASSERT_EQ(p.size(), 1);
    // Compares the whole page, so any line too many fails the test too.
    EXPECT_EQ(p[0], QStringList({"Empty Report", "End of report 0.00", "Page 1 of 1"}));
}

// Vouchers: a header row per document with its ledger lines as child rows, read
// from two queries; each voucher closes with its totals and starts a new page.
TEST_F(ReportTest, ParentRowsWithChildRowsFromQueries) {
    {
        // The connection has a name of its own, apart from the default one, and the block it is
        // used in ends before it is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "reporttest");
        // A database in memory exists only while its connection is open, so the tables are made
        // and read over the same one.
        db.setDatabaseName(":memory:");
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // The statements are run one by one, because a single exec on SQLite takes one statement.
        for (const char* sql :
             {"CREATE TABLE Transactions (TranNo INTEGER, DocNo INTEGER, Cancel INTEGER)",
              "CREATE TABLE SubTransactions (TranNo INTEGER, AccCode INTEGER, AccName TEXT, Debit REAL, Credit REAL)",
              "INSERT INTO Transactions VALUES (7, 1, 0), (9, 2, 1)",
              "INSERT INTO SubTransactions VALUES (7, 1001, 'Cash', 100, NULL), (7, 1002, 'Bank', 50, NULL),"
              " (7, 4001, 'Sales', NULL, 150), (9, 1001, 'Cash', 0.1, NULL), (9, 1003, 'Petty', 0.2, NULL),"
              " (9, 4001, 'Sales', NULL, 0.3)"})
            ASSERT_TRUE(q.exec(sql)) << sql;
        QSqlQuery parent(db), child(db);
        ASSERT_TRUE(parent.exec("SELECT TranNo AS tranno, DocNo AS docno, "
                                "CASE WHEN Cancel THEN 'CANCELLED' ELSE '' END AS CStatus "
                                "FROM Transactions ORDER BY DocNo"));
        // SQLite puts nulls last in a descending order, so a voucher's debit lines come first, the
        // largest at the top, and its credit lines after them. For voucher 7 that is Cash 100,
        // Bank 50, Sales.
        ASSERT_TRUE(child.exec("SELECT TranNo, AccCode, AccName, Debit, Credit FROM SubTransactions "
                               "ORDER BY TranNo, Debit DESC, Credit DESC"));
        // The key columns are named in another case than the queries give them. Each parent row
        // gets the child rows with its own TranNo: three for 7 and three for 9.
        const ReportData data = ReportData::fromQueries(parent, child, "TRANNO", "tranno");
        ASSERT_EQ(data.childRows(0).rowCount(), 3);
        ASSERT_EQ(data.childRows(1).rowCount(), 3);

        ReportLayout l;
        l.reportHeader = ReportBand(300);
        // The label is empty but named, so the company's name can be put in later through
        // setCaption.
        l.reportHeader.add(C::label("", 0, 0, 4000, 260).named("CoName"));
        ReportGroup g = ReportGroup::byColumn("tranno");
        g.header = ReportBand(1300);
        g.header.add(C::label("Serial No :", 0, 0, 1300, 260))
            .add(C::field("docno", 1400, 0, 1000, 260))
            .add(C::field("CStatus", 0, 300, 9000, 900).withFont(QFont("Arial", 36, QFont::Bold)).aligned(Qt::AlignHCenter));
        g.footer = ReportBand(300);
        g.footer.keepTogether = true;
        // The new page is wanted between vouchers only: after the last one it must not leave an
        // empty sheet.
        g.footer.newPageAfter = true;
        // The parent rows have no Debit or Credit column, so the sums are told to run over the
        // child rows. Nulls add nothing: voucher 7 gives 100 + 50 in debit and 150 in credit.
        g.footer.add(C::label("Totals", 4000, 0, 2000, 260).aligned(Qt::AlignRight))
            .add(C::sum("Debit", SumScope::Group, 6768, 0, 1590, 260).overChildRows().aligned(Qt::AlignRight))
            .add(C::sum("Credit", SumScope::Group, 8352, 0, 1590, 260).overChildRows().aligned(Qt::AlignRight));
        l.groups << g;
        l.childDetail = ReportBand(260);
        l.childDetail.add(C::field("acccode", 144, 0, 1200, 260))
            .add(C::field("accname", 1440, 0, 4000, 260))
            .add(C::field("debit", 6768, 0, 1590, 260, money).aligned(Qt::AlignRight))
            .add(C::field("credit", 8352, 0, 1590, 260, money).aligned(Qt::AlignRight));
        // The result counts the controls that took the caption; one label has this name.
        EXPECT_EQ(l.setCaption("CoName", "Acme Traders"), 1);

        const auto p = pages(l, data);
        ASSERT_EQ(p.size(), 2);  // no blank page after the last voucher
        EXPECT_TRUE(has(p[0], "Acme Traders"));
        EXPECT_TRUE(has(p[0], "Serial No : 1"));
        EXPECT_FALSE(has(p[0], "CANCELLED"));
        EXPECT_LT(indexOf(p[0], "1001 Cash 100.00"), indexOf(p[0], "1002 Bank 50.00"));
        // The sale has a null debit, which money() leaves blank. Were it printed as 0.00, the name
        // and the credit would not stand next to each other in the line read back.
        EXPECT_TRUE(has(p[0], "4001 Sales 150.00"));
        EXPECT_TRUE(has(p[0], "Totals 150.00 150.00"));
        EXPECT_TRUE(has(p[1], "Serial No : 2"));
        EXPECT_TRUE(has(p[1], "CANCELLED"));
        EXPECT_TRUE(has(p[1], "1001 Cash 0.10"));
        // 0.1 + 0.2 in debit must print the same as the single 0.3 in credit.
        EXPECT_TRUE(has(p[1], "Totals 0.30 0.30"));
    }
    // Must come after the block, when the queries and the database handle are gone: Qt warns that
    // a connection is still in use if they are alive.
    QSqlDatabase::removeDatabase("reporttest");
}

TEST_F(ReportTest, GrowingFieldPushesWhatIsBelowIt) {
    ReportLayout l;
    l.detail = ReportBand(560);
    // The description starts 1800 twips wide and one line high, with the note placed 300 down. As
    // the text wraps, the note has to move down by as much as the description grew, or the two
    // would overprint.
    l.detail.add(C::field("Desc", 0, 0, 1800, 260).growing()).add(C::field("Note", 0, 300, 3000, 260));
    ReportRows rows({"Desc", "Note"});
    rows.addRow({"alpha beta gamma delta epsilon zeta eta theta iota kappa", "NOTE-1"});
    rows.addRow({"short", "NOTE-2"});

    const auto p = pages(l, ReportData(rows));
    ASSERT_EQ(p.size(), 1);
    const QStringList& t = p[0];
    EXPECT_LT(indexOf(t, "alpha"), indexOf(t, "kappa"));  // wrapped over several lines
    EXPECT_LT(indexOf(t, "kappa"), indexOf(t, "NOTE-1"));
    EXPECT_LT(indexOf(t, "NOTE-1"), indexOf(t, "short"));
    EXPECT_LT(indexOf(t, "short"), indexOf(t, "NOTE-2"));
}

// Centred and top-aligned cells, a growing one, a larger face and a total set at the foot of its
// cell: each row's texts on one line, a wrapped text's further lines under it, the next row after.
TEST_F(ReportTest, TheTextsOfARowStandOnOneBaseline) {
    // The cells differ in all that could shift a text up or down: top, centred or bottom
    // alignment, 8 or 12 points, and one name that wraps.
    ReportLayout l;
    l.detail = ReportBand(288);
    l.detail.canGrow = true;
    const QFont body(printFamily(), 8);
    QFont big(printFamily(), 12);
    big.setBold(true);
    l.detail.add(C::field("Code", 0, 0, 1440, 288).withFont(body).aligned(Qt::AlignHCenter | Qt::AlignVCenter))
        .add(C::field("Name", 1440, 0, 2400, 288).withFont(body).growing())
        .add(C::field("Qty", 3840, 0, 1440, 288).withFont(body).aligned(Qt::AlignRight | Qt::AlignVCenter))
        .add(C::field("Unit", 5280, 0, 1200, 288).withFont(big))
        .add(C::field("Value", 6480, 0, 1800, 288).withFont(body).aligned(Qt::AlignRight | Qt::AlignBottom));
    ReportRows rows({"Code", "Name", "Qty", "Unit", "Value"});
    rows.addRow({"C-1", "Copper Wire", "20.00", "Pcs", "80.00"});
    rows.addRow({"C-2", "Steel Rod of the long kind that goes on over two lines", "7.00", "Kg", "91.00"});
    rows.addRow({"C-3", "Bolt", "3.00", "Box", "12.00"});
    ReportDocument doc = layoutReport(l, ReportData(rows));
    const QVector<PdfWord> words = pdfWords(doc);
    // Each row's words on its line (the wrapped name's first line between its code and figures),
    // and the next row below the one before.
    const QStringList rowsRead[] = {{"C-1 Copper Wire 20.00 Pcs 80.00"},
                                    {"C-2 Steel Rod of the long kind that", "7.00 Kg 91.00"},
                                    {"C-3 Bolt 3.00 Box 12.00"}};
    // Starts above any real position so that the first row passes the check against the row
    // before.
    double previous = -1;
    for (const QStringList& parts : rowsRead) {
        QVector<PdfWord> on;
        for (const QString& part : parts) on += pdfLineWords(words, part);
        ASSERT_FALSE(on.isEmpty()) << parts.join(" | ").toStdString();
        for (const PdfWord& w : on)
            EXPECT_NEAR(w.baseline(), on[0].baseline(), 0.2) << parts[0].toStdString() << ": " << w.text.toStdString();
        // Rows are at least 288 twips, or 14.4 points, apart. A gap of more than 8 points is
        // therefore a new line and not a small shift on the same one.
        EXPECT_GT(on[0].baseline(), previous + 8) << parts[0].toStdString();
        previous = on[0].baseline();
    }
    // The name's second line a line under its first, and above the next row.
    const QVector<PdfWord> second = pdfLineWords(words, "goes on over two lines");
    ASSERT_FALSE(second.isEmpty());
    // value(0) gives a default word when nothing is found, where indexing an empty list would not
    // be valid.
    const double first = pdfLineWords(words, "C-2").value(0).baseline();
    EXPECT_GT(second[0].baseline(), first + 8);
    EXPECT_LT(second[0].baseline(), pdfLineWords(words, "C-3").value(0).baseline() - 8);
}

// Texts of every alignment, in bordered boxes and side by side, a total that only just fits, a
// text shrunk to fit and one wrapped: every word keeps clear of its box's sides, as the PDF sets it.
TEST_F(ReportTest, EveryTextKeepsTheInnerMarginOfItsBox) {
    ReportLayout l;
    l.detail = ReportBand(900);
    l.detail.canGrow = true;
    const QFont body(printFamily(), 9);
    const QFont bold = [&] {
        QFont f = body;
        f.setBold(true);
        return f;
    }();
    // Measured in twips, like the boxes, so the width can go straight into their sizes.
    const qreal total = textSize(bold, "7,080.00 Credit").width();
    // The box is the text's width, a margin on either side and 10 twips to spare. The next label
    // begins exactly where this one ends, so only the margins keep the two texts apart.
    l.detail.add(C::label("21-30 Days", 0, 0, int(textSize(body, "21-30 Days").width()) + 2 * kTextMargin + 10, 240)
                     .withFont(body).aligned(Qt::AlignRight | Qt::AlignVCenter))
        .add(C::label("Above 30 Days", int(textSize(body, "21-30 Days").width()) + 2 * kTextMargin + 10, 0, 1800, 240)
                 .withFont(body).aligned(Qt::AlignLeft | Qt::AlignVCenter))
        .add(C::label("Totals", 3600, 0, 1440, 240).withFont(body).aligned(Qt::AlignHCenter | Qt::AlignVCenter).bordered())
        .add(C::field("Total", 5040, 0, int(total) + 2 * kTextMargin + 10, 240).withFont(bold)
                 .aligned(Qt::AlignRight | Qt::AlignVCenter).bordered())
        .add(C::label("Shrunk to its inner width", 0, 300, int(textSize(body, "Shrunk to its inner width").width()), 240)
                 .withFont(body).fitting())
        .add(C::label("A remark long enough to go on over two lines of its box", 3600, 300, 2400, 240)
                 .withFont(body).growing());
    ReportRows rows({"Total"});
    rows.addRow({"7,080.00 Credit"});
    const ReportDocument doc = layoutReport(l, ReportData(rows));
    EXPECT_EQ(crowdedWords(doc), QStringList());
    EXPECT_EQ(cutTexts(doc), QStringList());
    // Side by side, the two headings stand apart by both their margins.
    const QVector<PdfWord> words = pdfWords(doc);
    const QVector<PdfWord> headings = pdfLineWords(words, "21-30 Days Above 30 Days");
    // The five words are 21-30, Days, Above, 30 and Days, so the gap between the two headings lies
    // between words 1 and 2, counted from zero.
    ASSERT_EQ(headings.size(), 5);
    EXPECT_GE(headings[2].xMin - headings[1].xMax, 2.0 * kTextMargin / kTwipsPerPoint);
    // The figure keeps the margin off its box's right edge.
    const QVector<PdfWord> figure = pdfLineWords(words, "7,080.00 Credit");
    ASSERT_EQ(figure.size(), 2);
    // The box begins 5040 twips from the left margin. Its right edge less one text margin is where
    // the figure must end, turned into points by the 20.
    EXPECT_NEAR(figure[1].xMax, (l.page.leftMargin + 5040 + int(total) + 2 * kTextMargin + 10 - kTextMargin) / 20.0, 0.3);
}

// A group's footer never stands alone at the top of a page: whatever the number of rows, the
// footer prints on the page of the group's last row, over parent rows and over child rows alike.
TEST_F(ReportTest, AGroupFooterKeptWithTheLastRowStaysOnItsPage) {
    for (bool children : {false, true}) {
        ReportLayout l;
        l.page.topMargin = 1080;
        // The bottom margin takes up all but 12 * 285 = 3420 twips of the height below the top
        // margin, so the count of rows on a page does not depend on the paper.
        l.page.bottomMargin = l.page.sizeTwips().height() - 1080 - 12 * 285;  // twelve rows a page
        ReportGroup g = ReportGroup::byColumn("Group");
        g.keepWithLastDetail = true;
        g.footer = ReportBand(285);
        g.footer.add(C::computed([](const ReportContext& c) { return "Totals of " + c.value("Group").toString(); },
                                 0, 0, 4000, 285));
        l.groups << g;
        ReportBand line(285);
        line.add(C::field("Name", 0, 0, 4000, 285));
        (children ? l.childDetail : l.detail) = line;
        // Up to 26 rows covers two full pages and a little more. With 11 rows the footer takes the
        // twelfth place; with 12 it has no room, so row 12 must go to the second page with it.
        for (int n = 1; n <= 26; ++n) {
            ReportRows rows({"Group", "Name"});
            ReportRows kids({"Name"});
            for (int i = 1; i <= n; ++i) {
                const QString name = QString("Row %1").arg(i);
                if (children)
                    kids.addRow({name});
                else
                    rows.addRow({"A", name});
            }
            // The child rows hang from a single parent row, which carries the group. No detail
            // band is set in this case, so the parent row prints no line of its own.
            if (children) rows.addRow({"A", QVariant()});
            ReportData data(rows);
            if (children) data.setChildRows(0, kids);
            const ReportDocument doc = layoutReport(l, data);
            int lastRow = -1, footer = -1;
            for (int p = 0; p < doc.pageCount(); ++p)
                for (const ReportItem& it : doc.pages[p].items) {
                    // Compares the whole text, since "Row 1" is also the beginning of "Row 10".
                    if (it.text == QString("Row %1").arg(n)) lastRow = p;
                    if (it.text == "Totals of A") footer = p;
                }
            // Were neither found, both would be -1 and count as the same page, so the last row has
            // to be there first.
            ASSERT_GE(lastRow, 0) << n;
            EXPECT_EQ(footer, lastRow) << (children ? "child rows: " : "rows: ") << n;
        }
    }
}

// The file name wins unless it is blank, then the title, then "Report". A slash or a double quote
// becomes a dash, while dots and blanks inside the name stay: 1.5" gives 1.5-.
TEST(PrintFileNameTest, IsTheFileNameOrTheTitleWithWhatAFileNameCannotHoldPutAsADash) {
    const struct {
        const char* title;
        const char* fileName;
        const char* file;
    } cases[] = {
        {"Sale Invoice", "Sale Invoice 1", "Sale Invoice 1.pdf"},
        {"Voucher", "General Journal Voucher 5", "General Journal Voucher 5.pdf"},
        {"Trial Balance", "", "Trial Balance.pdf"},
        {"Sale Return / Credit Note", "Sale Return / Credit Note 3", "Sale Return - Credit Note 3.pdf"},
        {"Purchase Analysis -- Bolt 1.5\"", "", "Purchase Analysis -- Bolt 1.5-.pdf"},
        {"Aging", "  ", "Aging.pdf"},
        {"  ", "", "Report.pdf"},
    };
    for (const auto& c : cases) {
        ReportLayout l;
        l.title = QString::fromLatin1(c.title);
        l.fileName = QString::fromLatin1(c.fileName);
        const ReportDocument doc = layoutReport(l, ReportData());
        // Only the file's name is changed; the document's title keeps its slash or quote.
        EXPECT_EQ(doc.title, l.title);
        EXPECT_EQ(printFileName(doc), QString::fromLatin1(c.file)) << c.title;
    }
}

TEST_F(ReportTest, PreviewGoesToTheHandlerWhenOneIsSet) {
    int pagesSeen = 0;
    // With a handler set, showPreview hands it the document instead of opening a dialog that would
    // wait for a user.
    setPreviewHandler([&](const ReportDocument& doc) { pagesSeen = doc.pageCount(); });
    ReportLayout l;
    l.title = "Chart of Accounts";
    showPreview(l, ReportData());
    // The handler refers to a local of this test and stays set until cleared. Left in place, it
    // would also take the preview that a later test wants to see on screen.
    clearPreviewHandler();
    // A report with no bands and no rows still has one page.
    EXPECT_EQ(pagesSeen, 1);
}

// A unit is one ten-thousandth, so 0.1 is 1000 units.
struct UnitsCase {
    QVariant value;
    qint64 units;
};

class ToUnitsTest : public ::testing::TestWithParam<UnitsCase> {};

TEST_P(ToUnitsTest, ReadsValuesExactly) { EXPECT_EQ(toUnits(GetParam().value), GetParam().units); }

// Beyond four decimals a half goes away from zero: 12.34565 is 123456.5 units and gives 123457,
// and -0.00005 is half a unit and gives -1. Blanks around a number are ignored, and a null or a
// text that is no number counts as 0.
INSTANTIATE_TEST_SUITE_P(Report, ToUnitsTest,
                         ::testing::Values(UnitsCase{0.1, 1000}, UnitsCase{1.005, 10050},
                                           UnitsCase{-2.5, -25000}, UnitsCase{7, 70000},
                                           UnitsCase{QString("12.34565"), 123457},
                                           UnitsCase{QString(" -0.00005 "), -1},
                                           UnitsCase{QString("1e3"), 10000000},
                                           UnitsCase{QString("abc"), 0}, UnitsCase{QVariant(), 0}),
                         [](const auto& i) { return testnames::join(i.param.value); });

// 10050 units are 1.005 and print as 1.01, below zero likewise -1.01. -49 units are -0.0049, which
// rounds to nothing and must not keep its minus sign. unitsToDecimal rounds nothing and gives all
// four decimals.
TEST(FormatUnitsTest, RoundsHalvesAwayFromZero) {
    EXPECT_EQ(formatUnits(10050, 2), "1.01");
    EXPECT_EQ(formatUnits(-10050, 2), "-1.01");
    EXPECT_EQ(formatUnits(-49, 2), "0.00");
    EXPECT_EQ(formatUnits(25000, 0), "3");
    EXPECT_EQ(formatUnits(12345678900, 2, true), "1,234,567.89");
    EXPECT_EQ(unitsToDecimal(-1234), "-0.1234");
}

}  // namespace

namespace {

// The preview, as a user sees it: three pages at the page's width, the top of the first in view,
// however the window was fitted on its way up.
TEST(PreviewTest, APreviewOpensAtTheTopOfItsFirstPage) {
    ReportLayout l;
    l.title = "Three Pages";
    l.detail = ReportBand(4000);
    l.detail.add(C::field("Name", 0, 0, 4000, 300));
    ReportRows rows({"Name"});
    for (int i = 1; i <= 9; ++i) rows.addRow({QString("Row %1").arg(i)});
    // The values set here are those of a preview that never came up. If its view is not found,
    // scrolled and top are equal at -1, but the page count of 0 still fails the test.
    int scrolled = -1, top = -1, pages = 0;
    bool shown = false;
    // Queued before showPreview, which does not return until the dialog closes; the code here runs
    // from the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        shown = true;
        QPrintPreviewWidget* page = dialog->findChild<QPrintPreviewWidget*>();
        auto* view = page ? page->findChild<QAbstractScrollArea*>() : nullptr;
        if (view) {
            // Fitted again as the window settles at its size.
            QTest::qWait(200);
            // The new size makes the preview fit its page again, which is when the view could move
            // off the top. The wait after it lets that happen before the scroll bar is read.
            dialog->resize(dialog->width() - 40, dialog->height() - 40);
            QTest::qWait(200);
            scrolled = view->verticalScrollBar()->value();
            top = view->verticalScrollBar()->minimum();
            pages = page->pageCount();
        }
        // Done even when the view was not found, since showPreview below returns only once the
        // dialog is closed.
        dialog->reject();
    });
    showPreview(l, ReportData(rows));
    ASSERT_TRUE(shown);
    EXPECT_EQ(pages, 3);
    // Compared with the scroll bar's own minimum, so the test does not assume that the top is at
    // 0.
    EXPECT_EQ(scrolled, top);
}

// The dialog is prepared but never shown: the window state and the zoom can be read without an
// event loop.
TEST(PreviewTest, APreviewOpensMaximisedAtPageWidth) {
    QPrinter printer;
    QPrintPreviewDialog dialog(&printer);
    platform::preparePreview(dialog);
    // The window state is a set of flags, so only the maximised one is tested and others may be
    // set beside it.
    EXPECT_TRUE(dialog.windowState() & Qt::WindowMaximized);
    const auto pages = dialog.findChildren<QPrintPreviewWidget*>();
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_EQ(pages.first()->zoomMode(), QPrintPreviewWidget::FitToWidth);
}

}  // namespace
