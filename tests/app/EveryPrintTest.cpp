// Every print of the program, made from the window that prints it as a user makes it: the
// preview's caption, the file a print to PDF offers, the sheet (A4, as every print) and, read
// back from the PDF, every word clear of its box's sides; and every print of a document's lines
// and of the stock reports, its quantities and rates read back as the grids show them.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "PdfText.h"
#include "admin/YearDocuments.h"
#include "app/WindowCatalog.h"
#include "db/Connection.h"
#include "documents/MenuWindowFixture.h"
#include "documents/grids/ItemLineGrid.h"
#include "platform/ReportEngine.h"
#include "platform/WindowRegistry.h"
#include "session/LoginState.h"
#include "session/SharedLists.h"

namespace {

// Declared ahead because the two types need each other: PrintRow holds a function that takes the
// fixture, and the fixture's expectedFile() takes a PrintRow.
class PrintFixture;

// One print: the window the menu opens, what the user does there, and what the preview shows.
struct PrintRow {
    // Becomes the last part of the gtest test name, so it has to be unique in the table and made
    // of letters, digits and underscores. It is also the key that a formOf entry of another row
    // refers to.
    const char* name;
    const char* window;
    // Run by printed() after it has opened the row's window, so a row starts with its window in
    // front of it. It must lead to exactly one preview and no message, or the row fails.
    std::function<void(PrintFixture&)> make;
    // Compared for equality with the title of the previewed document. Several rows may share a
    // caption, as the vouchers do; the offered file name is what has to tell them apart.
    const char* caption;
    // Offered by a print to PDF, with ".pdf"; "{year}" and "{next year}" stand for the first days
    // of the fixture's year and of the year after it.
    const char* file;
    // Looked up in the text read back from the PDF. An empty string skips the check, and the test
    // reads the first character to find that out, so this may be empty but not null.
    const char* printed = "";  // a text the print shows, where it differs from the caption
    // The row whose print this one is in another form (a layout an option or a setting chooses),
    // under the same name; empty: a print of its own.
    const char* formOf = "";
};

// The program's company with its items, parties and accounts, and a user's ways with its windows.
class PrintFixture : public MenuWindowFixture {
public:
    // The rows go into the database by plain SQL, so the shared account and item lists are
    // reloaded once they are all in. The preview handler is installed last, which leaves the list
    // of previews empty when a test starts.
    void SetUp() override {
        MenuWindowFixture::SetUp();
        // Puts the program's windows into the registry, so that open() can find them by the names
        // the tables use.
        app::registerAllWindows();
        // Bolts of the brand Acme and nuts, a service, two locations, a customer, a vendor and a bank.
        addBoltAndNut();
        // OR IGNORE leaves a row that is already there as it is, so the set-up works whether or
        // not the new database brings this category along.
        db::exec(conn, "INSERT OR IGNORE INTO StockLevel1 (CatID, CatName) VALUES ('Service', 'Service')");
        db::exec(conn,
                 "INSERT OR IGNORE INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES ('S01', 'Labour', 'Service')");
        // The one service that the set-up adds itself. The service analysis asks for it by its
        // code S010001 and expects its name in the file, "Service Analysis -- Fitting.pdf".
        db::exec(conn,
                 "INSERT INTO StockLevel3 (ItemCode, ItemName, Unit, ValuationCost2, Tax1RateType, Tax1Rate, "
                 "Tax2RateType, Tax2Rate, ValuationType, Status, CatID, SubCatID, BrandID) VALUES "
                 "('S010001', 'Fitting', 'Job', 0, 1, 0, 1, 0, 0, 0, 'Service', 'S01', 1)");
        // Two brands, so that the brand price list can be printed for both and has to offer a file
        // named after the one picked: "Price List -- Acme.pdf" and "Price List -- Zenith.pdf".
        db::exec(conn, "INSERT INTO Brands (BrandID, BrandName) VALUES (2, 'Acme'), (3, 'Zenith')");
        // The bolt joins Acme here, after addBoltAndNut() has stored it; an UPDATE run before that
        // would match no row and change nothing.
        db::exec(conn, "UPDATE StockLevel3 SET BrandID = 2 WHERE ItemCode = 'A010001'");
        // OR REPLACE, unlike the inserts above, because these names matter: a location already
        // stored under 1 or 2 takes the new name. "Main Store" is part of an expected file name
        // and "Shop" is picked by name for the inventory transfer.
        db::exec(
            conn,
            "INSERT OR REPLACE INTO StockLocation (LocationID, LocationName) VALUES (1, 'Main Store'), (2, 'Shop')");
        addRafiqTraders();
        // The vendor whose code purchase() and the cash payment rows type. A changed code here has
        // to be changed there too.
        db::exec(conn,
                 "INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID, Address, Phone) VALUES "
                 "(21001005, 'Beta Supplies', 210, 21001, '4 Mill Road', '555-0101')");
        db::exec(conn, "INSERT OR IGNORE INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (11001, 'Banks', 110)");
        // The account that the bank receipt note is received into; its second-level group is
        // inserted just before it.
        db::exec(
            conn,
            "INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (11001001, 'City Bank', 110, 11001)");
        login();
        // Kept apart from the session, because reopenInTheNextYear() logs in to another year.
        // Dates and file names that refer to the fixture's first year would otherwise move along
        // with the login.
        firstYearStart = session::loginState().FYStart;
        // Number and name both come back in expected file names: "Job Card 4.pdf" and "Job Ledger
        // -- 4 (Roof repair).pdf".
        addJob(4, "Roof repair");
        session::LoginState& s = session::loginState();
        s.BizName = "Korvane Traders";
        s.BizAdd = "12 Mall Road, Lahore";
        s.CurrencySymbol = "Rs";
        s.CurrencyName = "Rupees";
        s.UName = "Printing User";
        session::reloadAccountList();
        session::reloadItemList();
        // A hundred bolts brought into the year, and a cash sale of 7,080.00.
        const qint64 opening =
            db::addRow(conn, "Transactions",
                       {"TranType", "DocNo", "TranDate", "FYID", "CompanyID", "Posted", "Cancel", "InvLedger"},
                       {11, 1, inYear(1).toString(Qt::ISODate), s.FYID, 1, 1, 0, 0});
        // 100 bolts at 10.5 are worth 1,050. The ledger rows count down from this hundred, so
        // their expected balances (99.988 and 99.503) change if the quantity does.
        db::addRow(conn, "StockFlow", {"TranNo", "Serial", "ItemCode", "StockIn", "Rate", "ItemValue", "LocationID"},
                   {opening, 1, "A010001", 100.0, 10.5, 1050.0, 1});
        // Takes number 1 among the journal vouchers. That is why the voucher typed by the
        // JournalVoucher row is expected as number 2, and why the range print covers 1-2. Its
        // credit of 7,080 is also the balance the Sales ledger row looks for.
        storeVoucher({.serial = 1,
                      .date = inYear(3),
                      .desc = "Cash sale",
                      .lines = {{10001001, "7080", "", "Cash sale"}, {40001001, "", "7080", "Cash sale"}}});
        // Takes the place of the preview shown to a user: a print made by a window ends up as a
        // copy in the list. The handler holds a pointer to this fixture, so it must be removed
        // before the fixture is destroyed.
        platform::setPreviewHandler([this](const platform::ReportDocument& d) { previews.append(d); });
    }
    // The handler goes first, while the fixture it points to is still whole; a print made during
    // the rest of the tear-down then no longer reaches the list.
    void TearDown() override {
        platform::clearPreviewHandler();
        MenuWindowFixture::TearDown();
    }

    // Clicks a button once it is usable (a window may first refresh what it prints); a choice is
    // ticked by the click.
    void press(const char* button) {
        // A checkable button is clicked near its left edge, where the mark of a check box or radio
        // button is drawn, because the middle of a wide one may lie beyond its text and not react.
        // The point is 8 pixels in, or half the width when that is less: a button 10 pixels wide
        // is clicked at 5.
        QAbstractButton* b = child<QAbstractButton>(button);
        if (!b) return;
        // Waits at most four seconds and returns as soon as the button is enabled. When the time
        // runs out the failure is recorded, but the click is still made.
        EXPECT_TRUE(QTest::qWaitFor([b] { return b->isEnabled(); }, 4000)) << button;
        // A choice is clicked on its mark, a button in its middle.
        if (b->isCheckable())
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(std::min(8, b->width() / 2), b->height() / 2));
        else
            windowtest::press(b);
        // A choice has to be on after the click. A radio button already chosen stays on and
        // passes; a check box that was already ticked would be switched off by the click and fail
        // here.
        if (b->isCheckable()) EXPECT_TRUE(b->isChecked()) << button;
    }
    // Makes an entry of a list the current one, as a user's click does.
    void pickEntry(const char* list, const QString& text) {
        // Only an exact match of the whole text counts, and the first one is taken. With no match
        // the assertion leaves this helper, not its caller: the row's remaining steps still run,
        // with the fatal failure recorded.
        if (auto* l = child<QListWidget>(list)) {
            const auto items = l->findItems(text, Qt::MatchExactly);
            ASSERT_FALSE(items.isEmpty()) << list << ": " << text.toStdString();
            // visualItemRect() answers in coordinates of the viewport, so the click is sent to the
            // viewport and not to the list widget around it.
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(items.front()).center());
            EXPECT_EQ(l->currentItem(), items.front());
        }
    }
    // Types item lines from the grid's first row: code, quantity and, when given, rate.
    void lines(const QVector<QStringList>& items, const char* gridName = "Grid") {
        namespace C = documents::ItemColumn;
        auto* grid = child<documents::ItemLineGrid>(gridName);
        if (!grid) return;
        // The index into the list is also the grid row, so typing starts at the top whatever the
        // grid holds already. An entry with no code or quantity types an empty text, since value()
        // gives an empty string past the end.
        for (int row = 0; row < items.size(); ++row) {
            const QStringList& l = items[row];
            windowtest::typeGridCell(grid, row, C::ItemCode, l.value(0), windowtest::Clearing::DeleteFirst);
            windowtest::typeGridCell(grid, row, C::Quantity, l.value(1), windowtest::Clearing::DeleteFirst);
            // Two-part lines leave the rate cell untouched, so the print shows whatever rate the
            // window itself put there. {"A010001", "10"} types two cells, {"A010001", "10", "14"}
            // types three.
            if (l.size() > 2)
                windowtest::typeGridCell(grid, row, C::Rate, l.value(2), windowtest::Clearing::DeleteFirst);
        }
    }
    // Types into a cell of the window's grid (of any kind) as a user does.
    void cell(int row, int column, const QString& text, const char* grid = "Grid") {
        // Looks the grid up by its general view type, which lets the same helper serve the
        // journal, receipt and opening balance grids that are not item line grids.
        if (auto* g = child<QAbstractItemView>(grid))
            windowtest::typeGridCell(g, row, column, text, windowtest::Clearing::TypeOver);
    }
    // A sale to Rafiq Traders, or a purchase from Beta Supplies, of ten bolts.
    void sale() {
        // The party comes before the lines, in the order a user fills the form. Ten bolts stay
        // well inside the hundred that the set-up brought in.
        type("PartyCodeTxt", "12001002");
        lines({{"A010001", "10", "14"}});
    }
    void purchase() {
        type("PartyCodeTxt", "21001005");
        lines({{"A010001", "10", "10.50"}});
    }
    // A note of ten bolts between two accounts.
    void note(const QString& debit, const QString& credit) {
        type("D1", "REQ-12");
        type("CodeFrom", debit);
        type("CodeTo", credit);
        lines({{"A010001", "10"}});
    }
    // Types into an editable list, as a user types a job.
    void pick(const char* list, const QString& text) {
        // A combo box that is not editable has no line edit; in that case nothing is typed and no
        // failure is recorded here.
        if (QComboBox* b = child<QComboBox>(list); b && b->lineEdit()) {
            b->setFocus();
            // Selects what is there, so that the typed text replaces it. Return then commits the
            // entry as a user would.
            b->lineEdit()->selectAll();
            QTest::keyClicks(b->lineEdit(), text);
            QTest::keyClick(b->lineEdit(), Qt::Key_Return);
        }
    }
    // A return of two of the ten bolts of invoice or bill 1, saved first in its window.
    void returned(bool sale) {
        // The row's own window is already open at this point. The invoice or bill is made first
        // because the return refers to it by its number, 1, and the return window is then opened
        // again to be filled in.
        open(sale ? "SaleInvoices" : "PurchaseBills");
        if (!sale) type("D1", "V-77");
        // The parameter has the same name as the member function sale() and hides it, so the call
        // needs this->.
        sale ? this->sale() : purchase();
        // Saved with the button and not by a print: a print here would add a preview of its own,
        // and printed() accepts exactly one.
        press("SaveBttn");
        open(sale ? "SaleReturns" : "PurchaseReturns");
        type(sale ? "D1" : "D2", "1");
        type("PartyCodeTxt", sale ? "12001002" : "21001005");
        lines({{"A010001", "2"}});
    }
    // Five bolts (at 10.50) made into a nut.
    void produce() {
        // Both sides carry the same value: 5 bolts at 10.50 make 52.50 going in, and 1 nut at
        // 52.50 comes out. Change one side and the other has to follow.
        lines({{"A010001", "5", "10.50"}}, "GridIn");
        lines({{"A010002", "1", "52.50"}}, "GridOut");
    }
    // The window opened again in the year after the fixture's, its documents created as a new
    // year's are.
    void reopenInTheNextYear(const char* name) {
        // The window from the first year is destroyed and the registry's record of open windows
        // cleared before the new login, so that open() builds a fresh window in the new year and
        // does not bring back the old one.
        delete window.data();
        platform::WindowRegistry::instance().clearOpenWindows();
        const QDate first = firstYearStart.addYears(1);
        // One past the highest year number in use. On an empty table MAX gives null, which reads
        // as 0, and the new year would be number 1.
        const int fyid = value("SELECT MAX(FYID) FROM FinancialYear").toInt() + 1;
        // The year runs from the anniversary of the first year's start to the day before the next
        // one. A first year starting on 1 July 2025 gives 1 July 2026 to 30 June 2027, with no gap
        // or overlap between the two.
        db::exec(conn,
                 "INSERT INTO FinancialYear (FYID, Abbreviation, FinancialYearStart, FinancialYearEnd) VALUES (?, ?, ?, ?)",
                 {fyid, QStringLiteral("Next"), first.toString(Qt::ISODate), first.addYears(1).addDays(-1).toString(Qt::ISODate)});
        // Runs between the insert of the year, whose number it is given, and the login to it, so
        // that the year's documents are there when the window opens.
        admin::CreateYearDocuments(conn, fyid);
        login(1, 1, fyid);
        open(name);
    }
    // The file name of the row with the year placeholders filled in.
    QString expectedFile(const PrintRow& row) const {
        // The dashes matter, since a date with slashes could not be part of a file name. A year
        // starting on 1 July 2025 turns "{year}" into 01-07-2025. The two placeholders can be
        // replaced in either order, because "{next year}" does not contain "{year}" with its
        // opening brace.
        const QString format = QStringLiteral("dd-MM-yyyy");
        return QString::fromLatin1(row.file)
            .replace(QStringLiteral("{year}"), firstYearStart.toString(format))
            .replace(QStringLiteral("{next year}"), firstYearStart.addYears(1).toString(format));
    }
    // Ten thousand bolts in hand, so that no line of bolts draws on more than there is.
    void stockUp() { db::exec(conn, "UPDATE StockFlow SET StockIn = 10000, ItemValue = 105000 WHERE ItemCode = 'A010001'"); }
    void reorderBoltsAt(double level) {
        // Changes the item row in the database directly, after the shared item list was loaded by
        // the set-up.
        db::exec(conn, "UPDATE StockLevel3 SET ReorderLevel = ? WHERE ItemCode = 'A010001'", {level});
    }
    // A posted non-tax sale of bolts on a day of the year, stored as its window stores it.
    void soldOn(const QDate& day, const QString& docNo, double bolts) {
        // Written straight to the tables, so such a sale opens no window and makes no preview.
        // Several can be stored before the one print that the row is about.
        const qint64 tranNo =
            db::addRow(conn, "Transactions",
                       {"TranType", "DocNo", "TranDate", "FYID", "CompanyID", "Posted", "Cancel", "InvLedger", "Text1"},
                       {32, docNo, day.toString(Qt::ISODate), session::loginState().FYID, 1, 1, 0, 0, "Rafiq Traders"});
        // The line is tied to its document by the number that the first insert returned, so the
        // order of the two inserts is fixed. The value follows the rate of 14: 0.485 bolts give
        // 6.79.
        db::addRow(conn, "StockFlow", {"TranNo", "Serial", "ItemCode", "StockOut", "Rate", "ItemValue", "LocationID"},
                   {tranNo, 1, "A010001", bolts, 14.0, 14.0 * bolts, 1});
    }
    // Ctrl+P on the focused control, the window's "Print".
    void ctrlP() {
        // The key goes to the focused control, which lets the shortcut be tried from wherever
        // typing left the focus. Without any focus it goes to the window itself, as sending a key
        // to a null widget is not possible.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.data(), Qt::Key_P,
                        Qt::ControlModifier);
    }

    // printed() returns a pointer into this vector, so nothing may be added to it while that
    // pointer is in use.
    QVector<platform::ReportDocument> previews;
    // Set once by the set-up, and left alone when a test moves on to the next year.
    QDate firstYearStart;
};

class EveryPrint : public PrintFixture, public ::testing::WithParamInterface<PrintRow> {};

// A4 is 210 x 297 mm, which is 595.28 x 841.89 points at 72 to the inch. The sides are sorted
// first, so upright and sideways sheets both pass. Half a point of tolerance allows for rounding
// but still refuses US Letter at 612 x 792.
bool onA4(const QSizeF& sheet) {
    const double a = std::min(sheet.width(), sheet.height()), b = std::max(sheet.width(), sheet.height());
    return std::abs(a - 595.28) < 0.5 && std::abs(b - 841.89) < 0.5;
}

// Opens the window and makes a print there as `make` does: the one print it shows, with no message
// on the way; null (the failure recorded) when a message came or not one print did.
const platform::ReportDocument* printed(PrintFixture& t, const char* window, const std::function<void(PrintFixture&)>& make) {
    // Created before the window opens, so a message shown while it opens counts against the print
    // just like one shown while it is made.
    platform::ScriptedMessages boxes;
    t.open(window);
    // When opening failed fatally there may be no window to work in, so the row's steps are not
    // run. The check sees any fatal failure of the running test, including one from the set-up.
    if (::testing::Test::HasFatalFailure()) return nullptr;
    make(t);
    // A print a timer runs comes a second later.
    (void)QTest::qWaitFor([&] { return !t.previews.isEmpty() || boxes.count() > 0; }, 4000);
    // The last message is read only when there is one; its title and text go into the failure, so
    // that the log says what stopped the print.
    EXPECT_EQ(boxes.count(), 0) << window << ": " << (boxes.count() ? boxes.last().title.toStdString() + ": " +
                                                      boxes.last().text.toStdString() : std::string());
    // Both checks are non-fatal, so a print that brought a message and no preview reports the two
    // together.
    EXPECT_EQ(t.previews.size(), 1) << window;
    // Points into the fixture's own list: the document lives as long as the fixture and must not
    // be kept beyond it.
    return boxes.count() == 0 && t.previews.size() == 1 ? &t.previews[0] : nullptr;
}

TEST_P(EveryPrint, IsCaptionedAndOfferedAsItsOwnOnA4WithEveryWordInItsBox) {
    const PrintRow& row = GetParam();
    // A null here means that the reason has already been recorded by printed(); the assertion
    // below merely stops the test from going on without a document.
    const platform::ReportDocument* made = printed(*this, row.window, row.make);
    ASSERT_TRUE(made);
    const platform::ReportDocument& d = *made;
    EXPECT_EQ(d.title, QString::fromLatin1(row.caption));
    EXPECT_EQ(platform::printFileName(d), expectedFile(row));
    const QVector<QSizeF> sheets = pdfPageSizes(d);
    // Fatal, because with a different number of sheets the checks on the PDF would be about
    // something other than the previewed pages. It also keeps the loop below from passing on an
    // empty list when the document does have pages.
    ASSERT_EQ(sheets.size(), d.pageCount());
    for (const QSizeF& sheet : sheets) EXPECT_TRUE(onA4(sheet)) << sheet.width() << " x " << sheet.height();
    EXPECT_EQ(misplacedTexts(d), QStringList());
    if (*row.printed) EXPECT_TRUE(pdfText(d).contains(QString::fromLatin1(row.printed))) << row.printed;
    // The whole text of the PDF goes to the error output, but only for a failing row, so a
    // misplaced or absent word can be found without making the print again.
    if (HasFailure()) std::cerr << pdfText(d).toStdString() << "\n";
}

// A named function for the many rows that need just one click. Rows whose button has another name,
// or that fill something in first, bring a lambda.
void printButton(PrintFixture& t) { t.press("PrintBttn"); }

// Feeds two tests: EveryPrint takes a row as one test case, and PrintNames walks the whole table
// comparing file names. A new print needs a row here with a file name no other print offers, or a
// formOf when it is another layout of a print already listed.
const PrintRow kPrints[] = {
    // Documents: each saved by its print, previewed under its kind, offered under its serial.
    {"Quotation", "Quotations",
     [](PrintFixture& t) {
         // The setting is changed after the window has been opened, so the layout has to follow
         // the setting as it stands when the print is made. The other rows that choose a layout
         // through the session do the same.
         session::loginState().QuoteType = 1;
         t.sale();
         t.ctrlP();
     },
     "Quotation", "Quotation 1.pdf"},
    {"SaleOrder", "SaleOrders",
     [](PrintFixture& t) {
         t.type("D1", "PO-7");
         t.sale();
         t.ctrlP();
     },
     "Sale Order", "Sale Order 1.pdf"},
    {"DeliveryChallan", "DeliveryChallans",
     [](PrintFixture& t) {
         session::loginState().DCType = 1;
         t.type("D1", "PO-7");
         t.sale();
         t.ctrlP();
     },
     "Delivery Challan", "Delivery Challan 1.pdf"},
    {"OutwardsGatePass", "GatePassesOut",
     [](PrintFixture& t) {
         t.sale();
         t.ctrlP();
     },
     "Outwards Gate Pass", "Outwards Gate Pass 1.pdf"},
    {"SalesTaxInvoice", "SaleInvoices",
     [](PrintFixture& t) {
         // This row and the next use one window and differ in the setting alone. They are separate
         // prints and not forms of one, because the caption and the file name change with it.
         session::loginState().InvoiceTypeTax = 3;
         t.sale();
         t.ctrlP();
     },
     "Sales Tax Invoice", "Sales Tax Invoice 1.pdf"},
    {"CommercialInvoice", "SaleInvoices",
     [](PrintFixture& t) {
         session::loginState().InvoiceTypeTax = 14;
         t.sale();
         t.ctrlP();
     },
     "Commercial Invoice", "Commercial Invoice 1.pdf"},
    {"SalesTaxServiceInvoice", "SaleInvoices",
     [](PrintFixture& t) {
         session::loginState().InvoiceTypeTax = 3;
         // Here the choice of a service invoice changes the caption and the file as well as the
         // heading, so the row stands as a print of its own. In the simple invoice window the same
         // choice changes only the heading, and that row is marked as a form.
         t.choose("InvTypeList", "Service Invoice");
         t.sale();
         t.ctrlP();
     },
     "Service Invoice", "Service Invoice 1.pdf", "SERVICE INVOICE"},
    {"SalesTaxInvoiceVoucher", "SaleInvoices",
     [](PrintFixture& t) {
         t.sale();
         t.press("PrintBill_1");
     },
     "Voucher", "Sale Voucher 1.pdf"},
    {"SaleInvoice", "SaleInvoicesSimple",
     [](PrintFixture& t) {
         session::loginState().InvoiceType = 2;
         t.sale();
         t.ctrlP();
     },
     "Sale Invoice", "Sale Invoice 1.pdf", "SALE INVOICE"},
    {"SaleInvoiceWithDiscounts", "SaleInvoicesSimple",
     [](PrintFixture& t) {
         // Another layout of the invoice above under the same caption and file, "Sale Invoice
         // 1.pdf". Without its formOf entry the name test would report the two as a clash.
         session::loginState().InvoiceType = 11;
         t.sale();
         t.ctrlP();
     },
     "Sale Invoice", "Sale Invoice 1.pdf", "", "SaleInvoice"},
    {"ServiceInvoice", "SaleInvoicesSimple",
     [](PrintFixture& t) {
         session::loginState().InvoiceType = 2;
         t.choose("InvTypeList", "Service Invoice");
         t.sale();
         t.ctrlP();
     },
     "Sale Invoice", "Sale Invoice 1.pdf", "SERVICE INVOICE", "SaleInvoice"},
    {"SaleInvoiceVoucher", "SaleInvoicesSimple",
     [](PrintFixture& t) {
         t.sale();
         t.press("PrintBill_1");
     },
     "Voucher", "Sale Voucher (Non Tax) 1.pdf"},
    {"PurchaseOrder", "PurchaseOrders",
     [](PrintFixture& t) {
         t.purchase();
         t.ctrlP();
     },
     "Purchase Order", "Purchase Order 1.pdf"},
    {"InwardsGatePass", "GatePassesIn",
     [](PrintFixture& t) {
         t.purchase();
         t.ctrlP();
     },
     "Inwards Gate Pass", "Inwards Gate Pass 1.pdf"},
    {"PurchaseBill", "PurchaseBills",
     [](PrintFixture& t) {
         t.type("D1", "V-77");
         t.purchase();
         t.ctrlP();
     },
     "Purchase Bill", "Purchase Bill 1.pdf"},
    {"PurchaseVoucher", "PurchaseBills",
     [](PrintFixture& t) {
         t.type("D1", "V-77");
         t.purchase();
         t.press("PrintBill_1");
     },
     "Voucher", "Purchase Voucher 1.pdf"},
    {"NonTaxPurchaseBill", "PurchaseBillsSimple",
     [](PrintFixture& t) {
         // The caption is the same as that of the taxed bill; "(Non Tax)" in the file name is what
         // keeps the two PDFs apart.
         t.type("D1", "V-77");
         t.purchase();
         t.ctrlP();
     },
     "Purchase Bill", "Purchase Bill (Non Tax) 1.pdf"},
    {"NonTaxPurchaseVoucher", "PurchaseBillsSimple",
     [](PrintFixture& t) {
         t.type("D1", "V-77");
         t.purchase();
         t.press("PrintBill_1");
     },
     "Voucher", "Purchase Voucher (Non Tax) 1.pdf"},
    {"PurchaseRequisition", "PurchaseRequisitions",
     [](PrintFixture& t) {
         t.lines({{"A010001", "10"}});
         t.ctrlP();
     },
     "Purchase Requisition", "Purchase Requisition 1.pdf"},
    {"AddInventoryAdjustment", "AddInventory",
     [](PrintFixture& t) {
         t.lines({{"A010001", "10"}});
         t.ctrlP();
     },
     "Add Inventory Adjustment", "Add Inventory Adjustment 1.pdf"},
    {"AddInventoryVoucher", "AddInventory",
     [](PrintFixture& t) {
         t.lines({{"A010001", "10"}});
         t.press("PrintBill_1");
     },
     "Voucher", "Add Inventory Adjustment Voucher 1.pdf"},
    {"ReduceInventoryAdjustment", "ReduceInventory",
     [](PrintFixture& t) {
         t.lines({{"A010001", "10"}});
         t.ctrlP();
     },
     "Reduce Inventory Adjustment", "Reduce Inventory Adjustment 1.pdf"},
    {"MaterialIssueNote", "MaterialIssues",
     [](PrintFixture& t) {
         t.note("50001007", "50001002");
         t.ctrlP();
     },
     "Material Issue Note", "Material Issue Note 1.pdf"},
    {"ProductionNote", "ProductionNotes",
     [](PrintFixture& t) {
         t.note("50001008", "50001007");
         t.ctrlP();
     },
     "Production Note", "Production Note 1.pdf"},
    {"JournalVoucher", "GeneralJournal",
     [](PrintFixture& t) {
         // Column 0 takes the account, 3 the debit and 4 the credit, and both sides come to
         // 1,500.50. The number expected is 2 because the set-up's cash sale already holds 1.
         t.cell(0, 0, "60001001");
         t.cell(0, 3, "1500.50");
         t.cell(1, 0, "10001001");
         t.cell(1, 4, "1500.50");
         t.press("PrintBill");
     },
     "Voucher", "General Journal Voucher 2.pdf"},
    {"PettyReceiptNote", "CashReceipts",
     [](PrintFixture& t) {
         // The option is pressed before anything is typed, and the amount then goes into a grid
         // line. The next row receives from a party through an amount box instead, yet prints the
         // same note, so it is marked as a form of this one.
         t.press("RecOpt_1");
         t.type("BankCode", "10001001");
         t.cell(0, 0, "40001001");
         t.cell(0, 3, "250");
         t.press("PrintBill_0");
     },
     "RECEIPT NOTE", "Cash Receipt Note 1.pdf"},
    {"ReceiptNote", "CashReceipts",
     [](PrintFixture& t) {
         t.type("PartyCode", "12001002");
         t.type("BankCode", "10001001");
         t.type("AdvTxt", "500");
         t.press("PrintBill_0");
     },
     "RECEIPT NOTE", "Cash Receipt Note 1.pdf", "", "PettyReceiptNote"},
    {"ReceiptVoucher", "CashReceipts",
     [](PrintFixture& t) {
         t.type("PartyCode", "12001002");
         t.type("BankCode", "10001001");
         t.type("AdvTxt", "500");
         t.press("PrintBill_1");
     },
     "Voucher", "Cash Receipt Voucher 1.pdf"},
    {"PaymentNote", "CashPayments",
     [](PrintFixture& t) {
         t.type("PartyCode", "21001005");
         t.type("BankCode", "10001001");
         t.type("AdvTxt", "500");
         t.press("PrintBill_0");
     },
     "PAYMENT NOTE", "Cash Payment Note 1.pdf"},
    {"AccountsOpeningBalances", "OpeningBalancesAcc",
     [](PrintFixture& t) {
         t.cell(0, 0, "10001001");
         t.cell(0, 3, "1400");
         t.cell(1, 0, "32001001");
         t.cell(1, 4, "1400");
         t.ctrlP();
     },
     "Accounts Opening Balances", "Accounts Opening Balances -- {year}.pdf"},
    {"AccountsOpeningBalancesOfTheNextYear", "OpeningBalancesAcc",
     [](PrintFixture& t) {
         // Drops the window that printed() opened and works in a new one. The amounts differ from
         // the row above, and the file has to carry the start of the second year although the
         // fixture still remembers the first.
         t.reopenInTheNextYear("OpeningBalancesAcc");
         t.cell(0, 0, "10001001");
         t.cell(0, 3, "900");
         t.cell(1, 0, "32001001");
         t.cell(1, 4, "900");
         t.ctrlP();
     },
     "Accounts Opening Balances", "Accounts Opening Balances -- {next year}.pdf"},
    {"InventoryOpeningBalances", "OpeningBalancesInv",
     [](PrintFixture& t) {
         t.lines({{"A010001", "10", "3"}});
         t.press("PrintBill");
     },
     "Inventory Opening Balances", "Inventory Opening Balances -- Main Store.pdf"},
    {"JobCard", "Jobs", [](PrintFixture& t) { t.press("JobCard"); }, "Job Card", "Job Card 4.pdf"},
    {"CreditNote", "SaleReturns",
     [](PrintFixture& t) {
         // The caption has a slash, "Sale Return / Credit Note", which cannot stand in a file
         // name; the expected file has a dash in its place.
         t.returned(true);
         t.ctrlP();
     },
     "Sale Return / Credit Note", "Sale Return - Credit Note 1.pdf"},
    {"CreditNoteVoucher", "SaleReturns",
     [](PrintFixture& t) {
         t.returned(true);
         t.press("PrintBill_1");
     },
     "Voucher", "Sale Return Voucher 1.pdf"},
    {"DebitNote", "PurchaseReturns",
     [](PrintFixture& t) {
         t.returned(false);
         t.ctrlP();
     },
     "Purchase Return / Debit Note", "Purchase Return - Debit Note 1.pdf"},
    {"InventoryTransfer", "InventoryTransfers",
     [](PrintFixture& t) {
         t.choose("LocationList2", "Shop");
         t.lines({{"A010001", "10"}});
         t.ctrlP();
     },
     "Inventory Transfer", "Inventory Transfer 1.pdf"},
    {"MaterialIssueVoucher", "MaterialIssues",
     [](PrintFixture& t) {
         t.note("50001007", "50001002");
         t.press("PrintBill_1");
     },
     "Voucher", "Material Issue Voucher 1.pdf"},
    {"ProductionNoteVoucher", "ProductionNotes",
     [](PrintFixture& t) {
         t.note("50001008", "50001007");
         t.press("PrintBill_1");
     },
     "Voucher", "Production Voucher 1.pdf"},
    {"ProductionAndAssemblyNote", "Production",
     [](PrintFixture& t) {
         t.produce();
         t.ctrlP();
     },
     "Production and Assembly Note", "Production and Assembly Note 1.pdf"},
    {"ProductionAndAssemblyVoucher", "Production",
     [](PrintFixture& t) {
         t.produce();
         t.press("PrintBill_1");
     },
     "Voucher", "Production and Assembly Voucher 1.pdf"},
    {"BankReceiptNote", "BankReceipts",
     [](PrintFixture& t) {
         t.type("PartyCode", "12001002");
         t.type("BankCode", "11001001");
         t.type("AdvTxt", "500");
         t.press("PrintBill_0");
     },
     "RECEIPT NOTE", "Bank Receipt Note 1.pdf"},
    {"PaymentVoucher", "CashPayments",
     [](PrintFixture& t) {
         t.type("PartyCode", "21001005");
         t.type("BankCode", "10001001");
         t.type("AdvTxt", "500");
         t.press("PrintBill_1");
     },
     "Voucher", "Cash Payment Voucher 1.pdf"},
    {"JournalVouchers", "PrintVouchers",
     [](PrintFixture& t) {
         // Adds voucher 2 beside the one from the set-up, so the range in the file name, 1-2,
         // shows that both are in the print.
         t.storeSimple(2, "100");
         t.press("TypeOpt_41");
         t.press("PreviewBttn");
     },
     "Voucher", "General Journal Vouchers 1-2.pdf"},
    {"FollowUpsList", "FindEvents", [](PrintFixture& t) { t.press("PrintBill_0"); }, "Customer Follow Ups List",
     "Customer Follow Ups List.pdf"},
    // Masters.
    {"ChartOfAccounts", "ModifyAccounts", [](PrintFixture& t) { t.press("PrintBttn_0"); }, "Chart of Accounts",
     "Chart of Accounts.pdf"},
    {"ChartOfInventory", "ModifyInventory", [](PrintFixture& t) { t.press("PrintBttn_0"); }, "Chart of Inventory Items",
     "Chart of Inventory Items.pdf"},
    {"InventoryPriceList", "ModifyInventory", [](PrintFixture& t) { t.press("PrintBttn_1"); },
     "Chart of Inventory Items - Price List", "Chart of Inventory Items - Price List.pdf"},
    {"ServicesRateList", "ModifyServices", [](PrintFixture& t) { t.press("PrintBttn_3"); }, "Services Rate List",
     "Services Rate List.pdf"},
    {"BrandPriceList", "InvBrands",
     [](PrintFixture& t) {
         t.pickEntry("LocList", "Acme");
         t.press("PrintBttn_1");
     },
     "Price List", "Price List -- Acme.pdf"},
    {"OtherBrandPriceList", "InvBrands",
     [](PrintFixture& t) {
         t.pickEntry("LocList", "Zenith");
         t.press("PrintBttn_1");
     },
     "Price List", "Price List -- Zenith.pdf"},
    // Reports.
    {"AccountLedger", "AccLedgers",
     [](PrintFixture& t) {
         t.type("ACodeTxt", "10001001");
         t.press("PrintBttn");
     },
     "Accounts Ledgers", "Account Ledger -- 10001001 Cash in Hand.pdf"},
    {"AccountLedgerInCredit", "AccLedgers",
     [](PrintFixture& t) {
         // Sales was only credited, with 7,080, so the balance must be printed as a credit. The
         // Cash in Hand row above covers the debit side of the same voucher.
         t.type("ACodeTxt", "40001001");
         t.press("PrintBttn");
     },
     "Accounts Ledgers", "Account Ledger -- 40001001 Sales.pdf", "7,080.00 Credit"},
    {"TrialBalance", "AccBalances", printButton, "Trial Balance", "Trial Balance.pdf"},
    {"TrialBalanceSixColumns", "AccBalances",
     [](PrintFixture& t) {
         t.press("TrialOpt_0");
         t.press("PrintBttn");
     },
     "Trial Balance", "Trial Balance.pdf", "", "TrialBalance"},
    {"AccountBalances", "AccBalances",
     [](PrintFixture& t) {
         // The range option turns the same button of the same window into a print with another
         // caption and file, so this is no form of the trial balance. The six-column row above
         // keeps both and is one.
         t.press("RangeOpt");
         t.type("CodeFrom", "10001001");
         t.type("CodeTo", "60001002");
         t.press("PrintBttn");
     },
     "Account Balances", "Account Balances.pdf"},
    {"AccountLedgers", "PrintLedgers", printButton, "Account Ledgers", "Account Ledgers.pdf"},
    {"InventoryLedgers", "PrintBins", printButton, "Inventory Ledgers", "Inventory Ledgers.pdf"},
    {"InventoryBalances", "InventoryBalances", [](PrintFixture& t) { t.press("PrintBttn_0"); }, "Inventory Balances",
     "Inventory Balances -- Quantities.pdf"},
    {"InventoryValues", "InventoryBalances", [](PrintFixture& t) { t.press("PrintBttn_1"); }, "Inventory Balances",
     "Inventory Balances -- Values.pdf"},
    {"PurchaseAnalysis", "InventoryPurchAnalysis",
     [](PrintFixture& t) {
         t.type("ICode", "A010001");
         t.press("PrintBttn");
     },
     "Purchase Analysis -- Bolt", "Purchase Analysis -- Bolt.pdf"},
    {"SaleAnalysis", "InventorySaleAnalysis",
     [](PrintFixture& t) {
         t.type("ICode", "A010001");
         t.press("PrintBttn");
     },
     "Sale Analysis -- Bolt", "Sale Analysis -- Bolt.pdf"},
    {"ServiceAnalysis", "ServicesAnalysis",
     [](PrintFixture& t) {
         t.type("ICode", "S010001");
         t.press("PrintBttn");
     },
     "Service Analysis", "Service Analysis -- Fitting.pdf"},
    {"JobLedger", "JobLedgers",
     [](PrintFixture& t) {
         t.pick("JobList", "4");
         t.press("PrintBttn");
     },
     "Job Ledger", "Job Ledger -- 4 (Roof repair).pdf"},
    {"JournalReport", "DailyJournal", printButton, "Journal Report", "Journal Report.pdf"},
    {"InventoryLedger", "InventoryLedgers",
     [](PrintFixture& t) {
         t.type("ICode", "A010001");
         t.press("PrintBttn");
     },
     "Inventory Ledgers", "Inventory Ledger -- A010001 Bolt.pdf"},
    {"InventoryBelowReOrder", "InvBelowReorder", printButton, "Inventory Below Re-Order Level Quantity",
     "Inventory Below Re-Order Level.pdf"},
    {"ItemWiseProfit", "ItemSaleProfit", printButton, "Item-Wise Profit Details", "Item-Wise Profits.pdf"},
    {"ProductionReport", "ProductionReport", printButton, "Production Report", "Production Report.pdf"},
    {"ConsumptionReport", "ConsumptionReport", printButton, "Material Consumption Report",
     "Material Consumption Report.pdf"},
    {"CustomerBalances", "CustomerBalances", printButton, "Customers' Balances", "Customer Balances.pdf"},
    {"VendorBalances", "VendorBalances", printButton, "Vendors' Balances", "Vendor Balances.pdf"},
    {"CashBalances", "CashBalances", printButton, "Cash & Banks Balances",
     "Cash & Bank Balances -- Liquidity Report.pdf"},
    {"ReceivablesAging", "AgingDebtors", printButton, "Aging", "Accounts Receivables Aging.pdf"},
    {"ReceivablesAgingByThirtyDays", "AgingDebtors",
     [](PrintFixture& t) {
         t.press("GapOpt_1");
         t.press("PrintBttn");
     },
     "Aging", "Accounts Receivables Aging.pdf", "", "ReceivablesAging"},
    {"PayablesAging", "AgingCreditors", printButton, "Aging", "Accounts Payables Aging.pdf"},
    {"SaleReport", "SaleReport", printButton, "Sale Report", "Sale Report.pdf"},
    {"PurchaseReport", "PurchaseReport", printButton, "Purchase Report", "Purchase Report.pdf"},
    {"SaleRegister", "SaleReportRegister", printButton, "Sale Report", "Sale Register.pdf"},
    {"PurchaseRegister", "PurchaseReportRegister", printButton, "Purchase Report", "Purchase Register.pdf"},
    {"PartySaleSummary", "SaleReportParty", printButton, "Sale Report", "Party Sale Summary.pdf"},
    {"PartyPurchaseSummary", "PurchaseReportParty", printButton, "Purchase Report", "Party Purchase Summary.pdf"},
    {"ItemSaleSummary", "SaleReportItem", printButton, "Sale Report", "Item Sale Summary.pdf"},
    {"ItemPurchaseSummary", "PurchaseReportItem", printButton, "Purchase Report", "Item Purchase Summary.pdf"},
    {"SaleOrdersTracking", "SaleOrdersTracking", printButton, "Sale Order Tracking", "Sale Orders Tracking.pdf"},
    {"PurchaseOrdersTracking", "PurchaseOrdersTracking", printButton, "Purchase Order Tracking",
     "Purchase Orders Tracking.pdf"},
    {"SaleSettlementByInvoice", "SaleActivityReportInvoice", printButton, "Sale Activity Report - Invoice Wise",
     "Sale Activity Report - Invoice Wise.pdf"},
    {"PurchaseSettlementByInvoice", "PurchaseActivityReportInvoice", printButton,
     "Purchase Activity Report - Invoice Wise", "Purchase Activity Report - Invoice Wise.pdf"},
    {"SaleSettlementByParty", "SaleActivityReportParty", printButton, "Sale Activity Report - Party Wise",
     "Sale Activity Report - Customer Wise.pdf"},
    {"PurchaseSettlementByParty", "PurchaseActivityReportParty", printButton, "Purchase Activity Report - Party Wise",
     "Purchase Activity Report - Party Wise.pdf"},
    {"ReceiptsReport", "ReceiptReport", printButton, "Receipts Report", "Receovery - Receipt Report.pdf"},
    {"PaymentsReport", "PaymentReport", printButton, "Payments Report", "Payment Report.pdf"},
    {"BalanceSheet", "BalanceSheet", [](PrintFixture& t) { t.press("PreviewBttn"); }, "Balance Sheet",
     "Balance Sheet.pdf"},
    {"IncomeStatement", "IncomeStatement", [](PrintFixture& t) { t.press("PreviewBttn"); }, "Income Statement",
     "Income Statement.pdf"},
};

// The row's name replaces the running number gtest would use, so a test keeps its name when rows
// are added or moved.
INSTANTIATE_TEST_SUITE_P(Prints, EveryPrint, ::testing::ValuesIn(kPrints),
                         [](const ::testing::TestParamInfo<PrintRow>& i) { return std::string(i.param.name); });

// The fixture of one print, set up and torn down by hand for each print of the catalogue in turn.
class OnePrint : public PrintFixture {
    // gtest's Test class leaves TestBody() pure virtual. The empty body makes the class complete,
    // so that a plain object of it can be created inside another test.
    void TestBody() override {}
};

// A print is offered under a name of its own: two prints never offer one file, though the forms
// of one print (a layout chosen by an option or a setting) do. Each print is made as its test
// makes it, and the name compared is the one its print to PDF offers.
TEST(PrintNames, NoTwoPrintsOfTheCatalogueOfferOneName) {
    // Maps an offered file name to the print that offered it first.
    std::map<QString, std::string> printOf;
    std::set<std::string> names;
    // All names are gathered before any print is made, so a formOf may refer to a row further down
    // as well as to one above.
    for (const PrintRow& r : kPrints) names.insert(r.name);
    for (const PrintRow& r : kPrints) {
        // A form counts under the print it belongs to: SaleInvoiceWithDiscounts is entered here as
        // SaleInvoice.
        const std::string print = *r.formOf ? r.formOf : r.name;
        EXPECT_TRUE(names.count(print)) << r.name << " is a form of no print: " << print;
        // A fresh fixture for each row, so document numbers start over and the offered names are
        // those seen when the row runs as its own test.
        OnePrint t;
        t.SetUp();
        const platform::ReportDocument* d = printed(t, r.window, r.make);
        // Taken before the tear-down as a string of its own, because the document belongs to the
        // fixture.
        const QString offered = d ? platform::printFileName(*d) : QString();
        // Called before the check for a fatal failure: gtest does not tear down an object made by
        // hand, and returning early would leave the preview handler pointing at a destroyed
        // fixture.
        t.TearDown();
        if (HasFatalFailure()) return;
        // No print, no name to compare. The failure is already recorded, and an empty name must
        // not get into the map, where the next failed row would appear to clash with it.
        if (!d) continue;
        // emplace() does not overwrite, so the map keeps the first owner of a name. When
        // SaleInvoiceWithDiscounts offers "Sale Invoice 1.pdf" again, nothing is inserted, the
        // stored owner is SaleInvoice, and that equals this row's print: accepted. An owner of
        // another name would be reported.
        const auto [at, first] = printOf.emplace(offered, print);
        EXPECT_TRUE(first || at->second == print)
            << r.name << " offers \"" << offered.toStdString() << "\" as " << at->second << " does";
    }
}


// A line's quantity and rate on paper read as its grid shows them: a quantity with the decimals it
// holds, two at least, up to four, and a rate its window prices as held likewise; the production
// and assembly note prices its rates to two decimals and prints those two. The widest of them stays
// inside its box.
struct LinePrintRow {
    const char* name;
    const char* window;
    std::function<void(PrintFixture&)> make;
    // Compared with whole words of the PDF and not with parts of them: 0.49 is not found in 0.497.
    std::vector<const char*> shown;        // words the print shows
    std::vector<const char*> notShown{};   // words it shows in no place
    const char* line = "";                 // a printed line, where the row gives one
};

// Shares the fixture with EveryPrint but has its own row type, since these rows are about the
// figures on the paper and not about captions or file names.
class LinePrints : public PrintFixture, public ::testing::WithParamInterface<LinePrintRow> {};
// gtest finds this by the type of its argument, so it has to stay in the same namespace as the
// row. Without it a failing test would be listed with the raw bytes of the row.
void PrintTo(const LinePrintRow& row, std::ostream* out) { *out << row.name; }

// Bolts by the gram, rates of three and four decimals as the grids hold them, and a quantity and a
// rate of four decimals that run into thousands.
const QVector<QStringList> kOddLines = {{"A010001", "0.012", "148.67"},   {"A010001", "0.485", "2466.67"},
                                        {"A010001", "12.5", "1267.0467"}, {"A010001", "1234.5678", "0.125"},
                                        {"A010001", "2", "850.555"}};
// The same quantities without rates.
const QVector<QStringList> kOddQuantities = {{"A010001", "0.012"}, {"A010001", "0.485"}, {"A010001", "12.5"},
                                             {"A010001", "1234.5678"}, {"A010001", "2"}};
// The five odd quantities as they should look on paper: 12.5 and 2 are filled up to two decimals,
// 0.012 and 0.485 keep their three, and 1234.5678 keeps four and gains a comma. It must stay above
// the table of rows, which copies it while the program starts.
const std::vector<const char*> kQuantities = {"0.012", "0.485", "12.50", "1,234.5678", "2.00"};
// Quantity and rate in turn, in the order of the typed lines. Again 2466.67 and 1267.0467 gain a
// comma, while 850.555 keeps its third decimal.
const std::vector<const char*> kQuantitiesAndRates = {"0.012",      "148.67", "0.485", "2,466.67", "12.50",
                                                      "1,267.0467", "1,234.5678", "0.125", "2.00", "850.555"};

void oddSale(PrintFixture& t) {
    // The lines add up to 1,249.5648 bolts, far more than the hundred from the set-up. The update
    // sets the incoming quantity on all stock rows of the bolt, so it has to run before a document
    // that brings bolts in is saved.
    t.stockUp();
    t.type("PartyCodeTxt", "12001002");
    t.lines(kOddLines);
}
void oddPurchase(PrintFixture& t) {
    // No extra stock is needed here, as a purchase brings bolts in.
    t.type("PartyCodeTxt", "21001005");
    t.lines(kOddLines);
}
// An invoice or bill of the odd lines, saved, and a return of them all.
void oddReturn(PrintFixture& t, bool sale) {
    // Unlike the other helpers for odd lines this one makes the print itself, so the rows using it
    // must not add a Ctrl+P. The invoice or bill is saved with the button, which keeps the
    // return's print the only one.
    t.open(sale ? "SaleInvoices" : "PurchaseBills");
    if (!sale) t.type("D1", "V-77");
    sale ? oddSale(t) : oddPurchase(t);
    t.press("SaveBttn");
    t.open(sale ? "SaleReturns" : "PurchaseReturns");
    t.type(sale ? "D1" : "D2", "1");
    t.type("PartyCodeTxt", sale ? "12001002" : "21001005");
    t.lines(kOddLines);
    t.ctrlP();
}
// A stock note of the odd lines between two accounts.
void oddNote(PrintFixture& t, const QString& debit, const QString& credit) {
    // Leaves saving or printing to the caller: the two note rows print it, while the consumption
    // report saves it and then prints from another window.
    t.stockUp();
    t.type("D1", "REQ-12");
    t.type("CodeFrom", debit);
    t.type("CodeTo", credit);
    t.lines(kOddLines);
}
// Twelve and a half packs of nuts made from an eighth of a kilo of bolts and some thousand more, at
// costs of four decimals, priced at two: 0.125 x 39.23 = 4.90 and 1,219.0789 x 1.25 = 1,523.85 make
// 12.5 x 122.30 = 1,528.75.
void oddProduction(PrintFixture& t) {
    // The costs are chosen so that rounding them makes a difference. Unrounded, 0.125 x 39.2345
    // and 1,219.0789 x 1.2545 come to about 1,534.24, which would not match the 1,528.75 of the
    // nuts; the two sides agree only at rates of two decimals.
    t.lines({{"A010001", "0.125", "39.2345"}, {"A010001", "1219.0789", "1.2545"}}, "GridIn");
    t.lines({{"A010002", "12.5", "122.30"}}, "GridOut");
}
// An eighth of a kilo of nuts from an eighth of bolts.
void smallProduction(PrintFixture& t) {
    // Balances at 4.90 on both sides: 0.125 x 39.23 = 4.90375, rounded to 4.90, and 0.125 x 39.20
    // = 4.90. The quantity is one that two decimals cannot hold.
    t.lines({{"A010001", "0.125", "39.2345"}}, "GridIn");
    t.lines({{"A010002", "0.125", "39.20"}}, "GridOut");
}
// Bolts sold by the gram before and inside the ledger's period.
void oddLedger(PrintFixture& t) {
    // From the hundred in hand the first sale leaves 99.988 and the second 99.503, with 0.497 sold
    // in all. The stock report rows expect these figures. The days are placed around day 3, from
    // which the item ledger row starts its period.
    t.soldOn(t.inYear(2), "7", 0.012);
    t.soldOn(t.inYear(5), "8", 0.485);
}

TEST_P(LinePrints, ShowQuantitiesAndRatesAsTheGridsDoInsideTheirBoxes) {
    const LinePrintRow& row = GetParam();
    const platform::ReportDocument* d = printed(*this, row.window, row.make);
    ASSERT_TRUE(d);
    const QVector<PdfWord> pdf = pdfWords(*d);
    QStringList words;
    for (const PdfWord& w : pdf) words << w.text;
    // Says that the word is somewhere on the print, not in which column or how often. Rows that
    // care about the place give a whole line as well.
    for (const char* word : row.shown) EXPECT_TRUE(words.contains(QString::fromLatin1(word))) << word;
    for (const char* word : row.notShown) EXPECT_FALSE(words.contains(QString::fromLatin1(word))) << word;
    // An empty answer means that no printed line reads like this. Rows without a line of their own
    // skip the check.
    if (*row.line) EXPECT_FALSE(pdfLineWords(pdf, QString::fromLatin1(row.line)).isEmpty()) << row.line;
    EXPECT_EQ(misplacedTexts(*d), QStringList());
    if (HasFailure()) std::cerr << pdfText(*d).toStdString() << "\n";
}

// Names may repeat those of the other table, since the two belong to different test classes;
// within this table they must be unique.
const LinePrintRow kLinePrints[] = {
    {"Quotation", "Quotations",
     [](PrintFixture& t) {
         session::loginState().QuoteType = 1;
         oddSale(t);
         t.ctrlP();
     },
     kQuantitiesAndRates},
    {"QuotationWithoutTaxColumns", "Quotations",
     [](PrintFixture& t) {
         // The second quotation layout gets the same lines and must show the same figures, so
         // neither layout may round where the other does not.
         session::loginState().QuoteType = 2;
         oddSale(t);
         t.ctrlP();
     },
     kQuantitiesAndRates},
    {"SaleOrder", "SaleOrders",
     [](PrintFixture& t) {
         t.type("D1", "PO-7");
         oddSale(t);
         t.ctrlP();
     },
     kQuantitiesAndRates},
    {"DeliveryChallan", "DeliveryChallans",
     [](PrintFixture& t) {
         session::loginState().DCType = 1;
         t.stockUp();
         t.type("PartyCodeTxt", "12001002");
         // These rows give no rates, so only the quantities are looked for on the paper.
         t.lines(kOddQuantities);
         t.ctrlP();
     },
     kQuantities},
    {"OutwardsGatePass", "GatePassesOut",
     [](PrintFixture& t) {
         t.stockUp();
         t.type("PartyCodeTxt", "12001002");
         t.lines(kOddQuantities);
         t.ctrlP();
     },
     kQuantities},
    {"SalesTaxInvoice", "SaleInvoices",
     [](PrintFixture& t) {
         session::loginState().InvoiceTypeTax = 3;
         oddSale(t);
         t.ctrlP();
     },
     kQuantitiesAndRates},
    {"CommercialInvoice", "SaleInvoices",
     [](PrintFixture& t) {
         session::loginState().InvoiceTypeTax = 14;
         oddSale(t);
         t.ctrlP();
     },
     kQuantitiesAndRates},
    {"SaleInvoice", "SaleInvoicesSimple",
     [](PrintFixture& t) {
         // Its line ties the figures together: 0.012 x 148.67 = 1.78404, so the amount is printed
         // as 1.78 beside a quantity and rate that keep their own decimals.
         session::loginState().InvoiceType = 2;
         oddSale(t);
         t.ctrlP();
     },
     kQuantitiesAndRates, {}, "1 Bolt 0.012 Pcs 148.67 1.78"},
    {"SaleInvoiceWithDiscounts", "SaleInvoicesSimple",
     [](PrintFixture& t) {
         session::loginState().InvoiceType = 11;
         oddSale(t);
         t.ctrlP();
     },
     kQuantitiesAndRates},
    {"PurchaseOrder", "PurchaseOrders",
     [](PrintFixture& t) {
         oddPurchase(t);
         t.ctrlP();
     },
     kQuantitiesAndRates},
    {"InwardsGatePass", "GatePassesIn",
     [](PrintFixture& t) {
         t.type("PartyCodeTxt", "21001005");
         t.lines(kOddQuantities);
         t.ctrlP();
     },
     kQuantities},
    {"PurchaseBill", "PurchaseBills",
     [](PrintFixture& t) {
         t.type("D1", "V-77");
         oddPurchase(t);
         t.ctrlP();
     },
     kQuantitiesAndRates},
    {"NonTaxPurchaseBill", "PurchaseBillsSimple",
     [](PrintFixture& t) {
         t.type("D1", "V-77");
         oddPurchase(t);
         t.ctrlP();
     },
     kQuantitiesAndRates},
    {"PurchaseRequisition", "PurchaseRequisitions",
     [](PrintFixture& t) {
         t.lines(kOddQuantities);
         t.ctrlP();
     },
     kQuantities},
    {"CreditNote", "SaleReturns", [](PrintFixture& t) { oddReturn(t, true); }, kQuantitiesAndRates},
    {"DebitNote", "PurchaseReturns", [](PrintFixture& t) { oddReturn(t, false); }, kQuantitiesAndRates},
    {"AddInventoryAdjustment", "AddInventory",
     [](PrintFixture& t) {
         t.lines(kOddLines);
         t.ctrlP();
     },
     kQuantitiesAndRates},
    {"ReduceInventoryAdjustment", "ReduceInventory",
     [](PrintFixture& t) {
         // Taking stock out needs the larger stock first. The row above adds the same lines to
         // stock and can do without it.
         t.stockUp();
         t.lines(kOddLines);
         t.ctrlP();
     },
     kQuantitiesAndRates},
    {"MaterialIssueNote", "MaterialIssues", [](PrintFixture& t) {
         oddNote(t, "50001007", "50001002");
         t.ctrlP();
     },
     kQuantitiesAndRates},
    {"ProductionNote", "ProductionNotes", [](PrintFixture& t) {
         oddNote(t, "50001008", "50001007");
         t.ctrlP();
     },
     kQuantitiesAndRates},
    {"InventoryTransfer", "InventoryTransfers",
     [](PrintFixture& t) {
         t.stockUp();
         t.choose("LocationList2", "Shop");
         t.lines(kOddLines);
         t.ctrlP();
     },
     kQuantitiesAndRates},
    {"InventoryOpeningBalances", "OpeningBalancesInv",
     [](PrintFixture& t) {
         t.lines({{"A010001", "0.012", "148.67"}, {"A010002", "1234.5678", "850.555"}});
         t.press("PrintBill");
     },
     {"0.012", "148.67", "1,234.5678", "850.555"}},
    // The production prices its rates rounded to two decimals, and prints them so.
    {"ProductionAndAssemblyNote", "Production",
     [](PrintFixture& t) {
         // The typed rates 39.2345 and 1.2545 must appear as 39.23 and 1.25 and in no place as
         // typed, while the quantity must stay 0.125 and not turn into 0.13. In the line given,
         // 0.125 x 39.23 is printed as 4.90.
         oddProduction(t);
         t.ctrlP();
     },
     {"0.125", "39.23", "1,219.0789", "1.25", "12.50", "122.30"},
     {"39.2345", "1.2545", "0.13"},
     "A010001 Bolt 0.125 Pcs 39.23 4.90"},
    // The stock reports' quantities.
    {"InventoryLedger", "InventoryLedgers",
     [](PrintFixture& t) {
         // With the period starting on day 3, the sale of day 2 falls into the balance brought
         // forward, 100 - 0.012 = 99.988. The sale of day 5 is a line of its own and leaves
         // 99.503. The same figures cut to two decimals are listed as words that must not appear.
         oddLedger(t);
         t.type("ICode", "A010001");
         t.press("DateOpt");
         if (auto* from = t.child<QDateEdit>("LedgerDt_0")) {
             from->setFocus();
             from->selectAll();
             // Typed in the box's own display format, so the keys fit its sections whatever that
             // format is. The date is read back afterwards, because a key the box refuses would
             // leave another period and make the figures below hard to explain.
             QTest::keyClicks(from, t.inYear(3).toString(from->displayFormat()));
             EXPECT_EQ(from->date(), t.inYear(3));
         }
         t.press("PrintBttn");
     },
     // brought forward, the line's quantity, the running and the closing balance
     {"99.988", "0.485", "99.503"},
     {"99.99", "0.49", "99.50"}},
    {"InventoryLedgers", "PrintBins",
     [](PrintFixture& t) {
         // Prints over the window's own period, so both sales show as lines, with the balance
         // after each.
         oddLedger(t);
         t.press("PrintBttn");
     },
     {"0.012", "0.485", "99.988", "99.503"}},
    {"InventoryBalances", "InventoryBalances",
     [](PrintFixture& t) {
         oddLedger(t);
         t.press("PrintBttn_0");
     },
     {"0.497", "99.503"}},
    {"InventoryValues", "InventoryBalances",
     [](PrintFixture& t) {
         oddLedger(t);
         t.press("PrintBttn_1");
     },
     {"0.497", "99.503"}},
    {"InventoryBelowReOrder", "InvBelowReorder",
     [](PrintFixture& t) {
         oddLedger(t);
         // Set above what is left, 99.503, so that the bolt counts as below its level and gets
         // onto the report. Three decimals show that the level itself is not rounded either.
         t.reorderBoltsAt(120.125);
         t.press("PrintBttn");
     },
     {"120.125", "99.503"}},
    {"ItemWiseProfit", "ItemSaleProfit",
     [](PrintFixture& t) {
         oddLedger(t);
         t.press("PrintBttn");
     },
     {"0.497"}},
    {"ProductionReport", "ProductionReport",
     [](PrintFixture& t) {
         // The report's window is already open, but there is nothing to report yet. The production
         // is saved in its own window first, by the button so that no second preview arises, and
         // the report is then opened again and printed.
         t.open("Production");
         smallProduction(t);
         t.press("SaveBttn");
         t.open("ProductionReport");
         t.press("PrintBttn");
     },
     {"0.125"}},
    {"ConsumptionReport", "ConsumptionReport",
     [](PrintFixture& t) {
         t.open("MaterialIssues");
         // The report sums up the five lines of the note: 0.012 + 0.485 + 12.5 + 1,234.5678 + 2 =
         // 1,249.5648. That total must keep all four decimals.
         oddNote(t, "50001007", "50001002");
         t.press("SaveBttn");
         t.open("ConsumptionReport");
         t.press("PrintBttn");
     },
     {"1,249.5648"}},
};

// The prefix is the same as for the other table, but the class name is part of the full test name,
// so the two sets stay apart.
INSTANTIATE_TEST_SUITE_P(Prints, LinePrints, ::testing::ValuesIn(kLinePrints),
                         [](const ::testing::TestParamInfo<LinePrintRow>& i) { return std::string(i.param.name); });

}  // namespace
