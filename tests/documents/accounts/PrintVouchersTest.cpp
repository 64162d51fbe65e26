/*
 * Drives the PrintVouchers window with mouse and keys and checks which vouchers it prints, in what
 * order, and which inputs it refuses. The fixture logs in, stores a small set of vouchers and
 * installs a preview handler that keeps the text of each page in place of a screen preview. A test
 * picks a type and a range, presses the preview button through print(), then reads the printed
 * serials back from the captured pages. Login state is shared between the fixture and the window,
 * so the year and the login come before any window is built. The last test needs no book: it
 * checks the query bindings and the layout that batchSelection returns for a type.
 */
#include "documents/accounts/PrintVouchers.h"

#include "session/LoginState.h"
#include "documents/BookFixture.h"
#include "documents/WindowFixture.h"
#include "PdfText.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace documents;

namespace {

class PrintVouchersTest : public BookFixture {
protected:
    void SetUp() override {
        BookFixture::SetUp();
        fy = addYear(QDate(2030, 7, 1));
        loginAs(1, 1, fy);
        session::loginState().CurrencyName = "Rupees";
        // Serials 3, 2 and 1 are stored in that order, so pages reading 1, 2, 3 must have been
        // sorted. Serial 2 has type 22, yet is expected among the type 21 vouchers.
        voucher(21, 3, QDate(2030, 8, 3));
        voucher(22, 2, QDate(2030, 8, 2));
        voucher(21, 1, QDate(2030, 8, 1));
        voucher(41, 5, QDate(2030, 9, 5));
        // Serials 6, 7 and 8 share one date, with 5 a day earlier and 9 a day later, so a one-day
        // range has a neighbour to leave out on both sides.
        voucher(41, 6, QDate(2030, 9, 6));
        voucher(41, 7, QDate(2030, 9, 6));
        // Cancelled but still posted. The next voucher is the reverse case, not posted and not
        // cancelled; both are expected in print.
        voucher(41, 8, QDate(2030, 9, 6), true, true);
        voucher(41, 9, QDate(2030, 9, 7), false);
        voucher(41, 10, QDate(2030, 9, 6), true, false, 2);  // another company
        // The handler captures this fixture by pointer. Each preview replaces pages but adds to
        // previews, so a test sees the latest output together with the number of previews so far.
        platform::setPreviewHandler([this](const platform::ReportDocument& d) {
            ++previews;
            pages = pdfPages(d);
        });
    }
    void TearDown() override {
        // Cleared first, because the handler would otherwise outlive the fixture object it points
        // to.
        platform::clearPreviewHandler();
        BookFixture::TearDown();
    }
    void voucher(int type, int serial, const QDate& date, bool posted = true, bool cancelled = false,
                 int company = 1) {
        const qint64 t = addDocument(type, serial, date, fy, posted, cancelled, company);
        // Cash is credited and freight debited with the same amount, so each voucher balances;
        // serial 3 gives 103 on both sides.
        addLine(t, 10001001, "Cash in Hand", QVariant(), 100.0 + serial);
        addLine(t, 60001001, "Carriage & Freight Outwards", 100.0 + serial, QVariant());
    }
    // The serial printed on each page, in page order.
    QStringList serials() const {
        QStringList out;
        static const QRegularExpression serial("Serial No : (\\d+)");
        for (const QStringList& page : pages) {
            const auto m = serial.match(page.join('\n'));
            // A page without a serial yields "?" rather than being skipped, so the list keeps one
            // entry per page and a comparison shows where the gap is.
            out << (m.hasMatch() ? m.captured(1) : QString("?"));
        }
        return out;
    }
    void print(PrintVouchers& w) { QTest::mouseClick(w.PreviewBttn, Qt::LeftButton); }

    int fy = 0;
    int previews = 0;
    QVector<QStringList> pages;
};

TEST_F(PrintVouchersTest, AllRecordsOfAKindPrintInSerialOrderOnePerPage) {
    PrintVouchers w;
    // A new window starts on type 21 with the first selection option, which leaves the serial and
    // date boxes disabled.
    EXPECT_TRUE(w.TypeOpt[21]->isChecked());
    EXPECT_TRUE(w.Selection[0]->isChecked());
    EXPECT_FALSE(w.SerialFrom->isEnabled());
    EXPECT_FALSE(w.DateFrom->isEnabled());
    print(w);
    ASSERT_EQ(previews, 1);
    EXPECT_EQ(serials(), (QStringList{"1", "2", "3"}));
    for (const QStringList& page : pages) EXPECT_TRUE(page.join('\n').contains("PURCHASE VOUCHER"));
    EXPECT_FALSE(session::loginState().VoucherRst);

    QTest::mouseClick(w.TypeOpt[41], Qt::LeftButton);
    print(w);
    // Cancelled serial 8 and unposted serial 9 are included; serial 10 has the same type and a
    // matching date but belongs to company 2, so it must not appear.
    EXPECT_EQ(serials(), (QStringList{"5", "6", "7", "8", "9"}));
    EXPECT_EQ(session::loginState().DocType, 41);
    EXPECT_TRUE(pages[0].join('\n').contains("GENERAL JOURNAL VOUCHER"));
    EXPECT_TRUE(pages[0].join('\n').contains("POSTED"));
    // Pages follow serials 5 to 9, so index 3 is the cancelled serial 8 and index 4 the unposted
    // serial 9.
    EXPECT_TRUE(pages[3].join('\n').contains("CANCELLED"));
    EXPECT_FALSE(pages[4].join('\n').contains("POSTED"));
}

TEST_F(PrintVouchersTest, DateAndSerialRangesChooseTheVouchers) {
    PrintVouchers w;
    QTest::mouseClick(w.TypeOpt[41], Qt::LeftButton);
    QTest::mouseClick(w.Selection[1], Qt::LeftButton);
    EXPECT_TRUE(w.DateFrom->isEnabled());
    EXPECT_FALSE(w.SerialTo->isEnabled());
    w.DateFrom->setDate(QDate(2030, 9, 6));
    // Both ends of the date range count: from and to on 6 September pick 6, 7 and 8, and drop 5
    // and 9.
    w.DateTo->setDate(QDate(2030, 9, 6));
    w.SerialFrom->setText("999");  // ignored: not the chosen option
    print(w);
    EXPECT_EQ(serials(), (QStringList{"6", "7", "8"}));

    QTest::mouseClick(w.Selection[2], Qt::LeftButton);
    EXPECT_FALSE(w.DateFrom->isEnabled());
    w.SerialFrom->setText("5");
    // Equal ends are a valid range of one voucher, not an error.
    w.SerialTo->setText("5");
    print(w);
    EXPECT_EQ(serials(), QStringList{"5"});
    w.SerialTo->setText("7");
    print(w);
    EXPECT_EQ(serials(), (QStringList{"5", "6", "7"}));
}

TEST_F(PrintVouchersTest, BadSerialRangesAreRefusedAndNothingPrints) {
    platform::ScriptedMessages boxes;
    PrintVouchers w;
    w.show();
    QTest::mouseClick(w.Selection[2], Qt::LeftButton);
    struct Case {
        const char* from;
        const char* to;
        const char* text;
    };
    // The three cases are a reversed range, a number with a letter in it, and an empty box. Each
    // must raise its own text under the same title.
    for (const Case& c : {Case{"7", "5", "The last document no. cannot be less than the first document no."},
                          Case{"5a", "7", "The document no. must be a numeric."},
                          Case{"", "7", "The document no. must be a numeric."}}) {
        // setText bypasses the key handling that filters typing, so the check made at print time
        // is what has to catch these values.
        w.SerialFrom->setText(QString::fromUtf8(c.from));  // as pasted
        w.SerialTo->setText(QString::fromUtf8(c.to));
        print(w);
        EXPECT_EQ(boxes.last().text, QString::fromUtf8(c.text)) << c.from;
        EXPECT_EQ(boxes.last().title, "Invalid Document No.");
    }
    EXPECT_EQ(previews, 0);

    // Typing takes digits only, eleven at most.
    w.SerialFrom->clear();
    w.SerialFrom->setFocus();
    // Dropping a and b leaves fourteen digits; the first eleven stay and the last three, 234, are
    // refused. Backspace must still work in the full box.
    QTest::keyClicks(w.SerialFrom, "12ab345678901234");
    EXPECT_EQ(w.SerialFrom->text(), "12345678901");
    QTest::keyClick(w.SerialFrom, Qt::Key_Backspace);
    EXPECT_EQ(w.SerialFrom->text(), "1234567890");
}

// Each type is drawn as wide as its column: a click on its row right of its caption neither chooses it
// nor takes the focus there; a click on its caption chooses it, and "Print" prints that type.
TEST_F(PrintVouchersTest, AClickOnATypesCaptionChoosesItAndPrintPrintsItAClickBesideItDoesNothing) {
    // The only type 31 voucher in the book, so a page with serial 4 shows that the newly clicked
    // type was printed.
    voucher(31, 4, QDate(2030, 8, 4));
    PrintVouchers w;
    w.show();
    w.activateWindow();
    // Focus is reported only for an active window, so the focus checks below mean nothing until
    // this has succeeded.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QRadioButton* sale = w.TypeOpt[31];
    QWidget* focus = QApplication::focusWidget();
    const int caption = sale->sizeHint().width();
    // A gap of more than 20 pixels puts the next click, halfway between the caption's end and the
    // row's end, about 10 pixels or more clear of the caption.
    ASSERT_GT(sale->width(), caption + 20) << "no room right of the caption";
    windowtest::clickWhereShown(sale, QPoint((caption + sale->width()) / 2, sale->height() / 2));
    EXPECT_FALSE(sale->isChecked());
    EXPECT_TRUE(w.TypeOpt[21]->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), focus);
    windowtest::clickWhereShown(sale, QPoint(caption * 2 / 3, sale->height() / 2));
    EXPECT_TRUE(sale->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), sale);
    print(w);
    ASSERT_EQ(previews, 1);
    EXPECT_EQ(serials(), QStringList{"4"});
    EXPECT_EQ(session::loginState().DocType, 31);
}

// The serial boxes hold back what would type a character other than a digit; Tab, Shift+Tab, Enter and
// Esc do there what they do in any box.
TEST_F(PrintVouchersTest, SerialBoxesRefuseOnlyPrintableNonDigits) {
    PrintVouchers w;
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::mouseClick(w.Selection[2], Qt::LeftButton);
    w.SerialFrom->setFocus();
    QTest::keyClicks(w.SerialFrom, "4a -.+7");
    EXPECT_EQ(w.SerialFrom->text(), "47");
    QTest::keyClick(w.SerialFrom, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w.SerialTo);
    QTest::keyClicks(w.SerialTo, "9x");
    EXPECT_EQ(w.SerialTo->text(), "9");
    QTest::keyClick(w.SerialTo, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), w.SerialFrom);
    QTest::keyClick(w.SerialFrom, Qt::Key_Home);
    // Home and Right put the cursor between 4 and 7, so typing 0 gives 407. This shows that cursor
    // keys pass through the digit filter.
    QTest::keyClick(w.SerialFrom, Qt::Key_Right);
    QTest::keyClick(w.SerialFrom, Qt::Key_0);
    EXPECT_EQ(w.SerialFrom->text(), "407");
    QSignalSpy entered(w.SerialFrom, &QLineEdit::returnPressed);
    QTest::keyClick(w.SerialFrom, Qt::Key_Return);
    EXPECT_EQ(entered.count(), 1);
    EXPECT_EQ(previews, 0);  // Enter in a box presses no button
    // Escape hides the window, so it has to be the last key tried.
    QTest::keyClick(w.SerialFrom, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
}

TEST(VoucherBatchSelectionTest, NonTaxTwinsJoinPurchasesAndSales) {
    const auto picked = [](int type) {
        VoucherBatch b;
        b.type = type;
        // std::get throws if batchSelection returned its other alternative, so a refused batch
        // fails the test here.
        return std::get<VoucherSelection>(batchSelection(b, 3, 1));
    };
    // The arguments 3 and 1 come back in the order 1, 3, followed by the types to print. Types 21
    // and 31 each bring in the next number as well; 25 stands alone.
    EXPECT_EQ(picked(21).binds, (QVariantList{1, 3, 21, 22}));
    EXPECT_EQ(picked(31).binds, (QVariantList{1, 3, 31, 32}));
    EXPECT_EQ(picked(25).binds, (QVariantList{1, 3, 25}));
    EXPECT_EQ(picked(31).layout, VoucherLayout::Voucher2);
    EXPECT_EQ(picked(39).layout, VoucherLayout::Voucher1);
}

}  // namespace
