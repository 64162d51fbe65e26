// Every print of the program, made from the window that prints it as a user makes it: the
// preview's caption, the file a print to PDF offers, the sheet (A4, as every print) and, read
// back from the PDF, every word clear of its box's sides.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "PdfText.h"
#include "admin/YearDocuments.h"
#include "app/WindowCatalog.h"
#include "db/Connection.h"
#include "documents/WindowFixture.h"
#include "documents/grids/ItemLineGrid.h"
#include "platform/ReportEngine.h"
#include "platform/WindowRegistry.h"
#include "session/LoginState.h"
#include "session/SharedLists.h"

namespace {

class EveryPrint;

// One print: the window the menu opens, what the user does there, and what the preview shows.
struct PrintRow {
    const char* name;
    const char* window;
    std::function<void(EveryPrint&)> make;
    const char* caption;
    // Offered by a print to PDF, with ".pdf"; "{year}" and "{next year}" stand for the first days
    // of the fixture's year and of the year after it.
    const char* file;
    const char* printed = "";  // a text the print shows, where it differs from the caption
    // The row whose print this one is in another form (a layout an option or a setting chooses),
    // under the same name; empty: a print of its own.
    const char* formOf = "";
};

class EveryPrint : public DocumentFixture, public ::testing::WithParamInterface<PrintRow> {
public:
    void SetUp() override {
        DocumentFixture::SetUp();
        app::registerAllWindows();
        // Bolts of the brand Acme and nuts, a service, two locations, a customer, a vendor and a bank.
        addBoltAndNut();
        db::exec(conn, "INSERT OR IGNORE INTO StockLevel1 (CatID, CatName) VALUES ('Service', 'Service')");
        db::exec(conn,
                 "INSERT OR IGNORE INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES ('S01', 'Labour', 'Service')");
        db::exec(conn,
                 "INSERT INTO StockLevel3 (ItemCode, ItemName, Unit, ValuationCost2, Tax1RateType, Tax1Rate, "
                 "Tax2RateType, Tax2Rate, ValuationType, Status, CatID, SubCatID, BrandID) VALUES "
                 "('S010001', 'Fitting', 'Job', 0, 1, 0, 1, 0, 0, 0, 'Service', 'S01', 1)");
        db::exec(conn, "INSERT INTO Brands (BrandID, BrandName) VALUES (2, 'Acme'), (3, 'Zenith')");
        db::exec(conn, "UPDATE StockLevel3 SET BrandID = 2 WHERE ItemCode = 'A010001'");
        db::exec(
            conn,
            "INSERT OR REPLACE INTO StockLocation (LocationID, LocationName) VALUES (1, 'Main Store'), (2, 'Shop')");
        addRafiqTraders();
        db::exec(conn,
                 "INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID, Address, Phone) VALUES "
                 "(21001005, 'Beta Supplies', 210, 21001, '4 Mill Road', '555-0101')");
        db::exec(conn, "INSERT OR IGNORE INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (11001, 'Banks', 110)");
        db::exec(
            conn,
            "INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (11001001, 'City Bank', 110, 11001)");
        login();
        firstYearStart = session::loginState().FYStart;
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
        db::addRow(conn, "StockFlow", {"TranNo", "Serial", "ItemCode", "StockIn", "Rate", "ItemValue", "LocationID"},
                   {opening, 1, "A010001", 100.0, 10.5, 1050.0, 1});
        storeVoucher({.serial = 1,
                      .date = inYear(3),
                      .desc = "Cash sale",
                      .lines = {{10001001, "7080", "", "Cash sale"}, {40001001, "", "7080", "Cash sale"}}});
        platform::setPreviewHandler([this](const platform::ReportDocument& d) { previews.append(d); });
    }
    void TearDown() override {
        platform::clearPreviewHandler();
        delete window.data();
        platform::WindowRegistry::instance().clearOpenWindows();
        DocumentFixture::TearDown();
    }

    // The window as the menu opens it, shown and active.
    void open(const char* name) {
        window = platform::WindowRegistry::instance().open(QString::fromLatin1(name), platform::WindowMode::Child);
        ASSERT_TRUE(window) << name;
        windowtest::showActive(window);
    }
    template <class T>
    T* child(const char* name) {
        T* w = window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
        EXPECT_TRUE(w) << name;
        return w;
    }
    // Types into a box of the window and presses Enter.
    void type(const char* box, const QString& text) {
        if (QLineEdit* b = child<QLineEdit>(box)) windowtest::typeAndEnter(b, text);
    }
    // Chooses an entry of a list by typing its text on the list, as a user picks it by keys.
    void choose(const char* list, const QString& text) {
        if (QComboBox* b = child<QComboBox>(list)) {
            b->setFocus();
            if (b->lineEdit()) b->lineEdit()->selectAll();
            QTest::keyClicks(b->isEditable() ? static_cast<QWidget*>(b->lineEdit()) : b, text);
            EXPECT_EQ(b->currentText(), text) << list;
        }
    }
    // Clicks a button once it is usable (a window may first refresh what it prints); a choice is
    // ticked by the click.
    void press(const char* button) {
        QAbstractButton* b = child<QAbstractButton>(button);
        if (!b) return;
        EXPECT_TRUE(QTest::qWaitFor([b] { return b->isEnabled(); }, 4000)) << button;
        // A choice is clicked on its mark, a button in its middle.
        if (b->isCheckable())
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(std::min(8, b->width() / 2), b->height() / 2));
        else
            windowtest::press(b);
        if (b->isCheckable()) EXPECT_TRUE(b->isChecked()) << button;
    }
    // Makes an entry of a list the current one, as a user's click does.
    void pickEntry(const char* list, const QString& text) {
        if (auto* l = child<QListWidget>(list)) {
            const auto items = l->findItems(text, Qt::MatchExactly);
            ASSERT_FALSE(items.isEmpty()) << list << ": " << text.toStdString();
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(items.front()).center());
            EXPECT_EQ(l->currentItem(), items.front());
        }
    }
    // Types item lines from the grid's first row: code, quantity and, when given, rate.
    void lines(const QVector<QStringList>& items, const char* gridName = "Grid") {
        namespace C = documents::ItemColumn;
        auto* grid = child<documents::ItemLineGrid>(gridName);
        if (!grid) return;
        for (int row = 0; row < items.size(); ++row) {
            const QStringList& l = items[row];
            windowtest::typeGridCell(grid, row, C::ItemCode, l.value(0), windowtest::Clearing::DeleteFirst);
            windowtest::typeGridCell(grid, row, C::Quantity, l.value(1), windowtest::Clearing::DeleteFirst);
            if (l.size() > 2)
                windowtest::typeGridCell(grid, row, C::Rate, l.value(2), windowtest::Clearing::DeleteFirst);
        }
    }
    // Types into a cell of the window's grid (of any kind) as a user does.
    void cell(int row, int column, const QString& text, const char* grid = "Grid") {
        if (auto* g = child<QAbstractItemView>(grid))
            windowtest::typeGridCell(g, row, column, text, windowtest::Clearing::TypeOver);
    }
    // A sale to Rafiq Traders, or a purchase from Beta Supplies, of ten bolts.
    void sale() {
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
        if (QComboBox* b = child<QComboBox>(list); b && b->lineEdit()) {
            b->setFocus();
            b->lineEdit()->selectAll();
            QTest::keyClicks(b->lineEdit(), text);
            QTest::keyClick(b->lineEdit(), Qt::Key_Return);
        }
    }
    // A return of two of the ten bolts of invoice or bill 1, saved first in its window.
    void returned(bool sale) {
        open(sale ? "SaleInvoices" : "PurchaseBills");
        if (!sale) type("D1", "V-77");
        sale ? this->sale() : purchase();
        press("SaveBttn");
        open(sale ? "SaleReturns" : "PurchaseReturns");
        type(sale ? "D1" : "D2", "1");
        type("PartyCodeTxt", sale ? "12001002" : "21001005");
        lines({{"A010001", "2"}});
    }
    // Five bolts (at 10.50) made into a nut.
    void produce() {
        lines({{"A010001", "5", "10.50"}}, "GridIn");
        lines({{"A010002", "1", "52.50"}}, "GridOut");
    }
    // The window opened again in the year after the fixture's, its documents created as a new
    // year's are.
    void reopenInTheNextYear(const char* name) {
        delete window.data();
        platform::WindowRegistry::instance().clearOpenWindows();
        const QDate first = firstYearStart.addYears(1);
        const int fyid = value("SELECT MAX(FYID) FROM FinancialYear").toInt() + 1;
        db::exec(conn,
                 "INSERT INTO FinancialYear (FYID, Abbreviation, FinancialYearStart, FinancialYearEnd) VALUES (?, ?, ?, ?)",
                 {fyid, QStringLiteral("Next"), first.toString(Qt::ISODate), first.addYears(1).addDays(-1).toString(Qt::ISODate)});
        admin::CreateYearDocuments(conn, fyid);
        login(1, 1, fyid);
        open(name);
    }
    // The file name of the row with the year placeholders filled in.
    QString expectedFile(const PrintRow& row) const {
        const QString format = QStringLiteral("dd-MM-yyyy");
        return QString::fromLatin1(row.file)
            .replace(QStringLiteral("{year}"), firstYearStart.toString(format))
            .replace(QStringLiteral("{next year}"), firstYearStart.addYears(1).toString(format));
    }
    // Ctrl+P on the focused control, the window's "Print".
    void ctrlP() {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.data(), Qt::Key_P,
                        Qt::ControlModifier);
    }

    QPointer<QWidget> window;
    QVector<platform::ReportDocument> previews;
    QDate firstYearStart;
};

bool onA4(const QSizeF& sheet) {
    const double a = std::min(sheet.width(), sheet.height()), b = std::max(sheet.width(), sheet.height());
    return std::abs(a - 595.28) < 0.5 && std::abs(b - 841.89) < 0.5;
}

TEST_P(EveryPrint, IsCaptionedAndOfferedAsItsOwnOnA4WithEveryWordInItsBox) {
    const PrintRow& row = GetParam();
    platform::ScriptedMessages boxes;
    open(row.window);
    if (HasFatalFailure()) return;
    row.make(*this);
    // A print a timer runs comes a second later.
    (void)QTest::qWaitFor([&] { return !previews.isEmpty() || boxes.count() > 0; }, 4000);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().title.toStdString() << ": " << boxes.last().text.toStdString();
    ASSERT_EQ(previews.size(), 1);
    const platform::ReportDocument& d = previews[0];
    EXPECT_EQ(d.title, QString::fromLatin1(row.caption));
    EXPECT_EQ(platform::printFileName(d), expectedFile(row));
    const QVector<QSizeF> sheets = pdfPageSizes(d);
    ASSERT_EQ(sheets.size(), d.pageCount());
    for (const QSizeF& sheet : sheets) EXPECT_TRUE(onA4(sheet)) << sheet.width() << " x " << sheet.height();
    EXPECT_EQ(crowdedWords(d), QStringList());
    EXPECT_EQ(cutTexts(d), QStringList());
    EXPECT_EQ(cellsPastTheirBoxes(d), QStringList());
    if (*row.printed) EXPECT_TRUE(pdfText(d).contains(QString::fromLatin1(row.printed))) << row.printed;
    if (HasFailure()) std::cerr << pdfText(d).toStdString() << "\n";
}

void printButton(EveryPrint& t) { t.press("PrintBttn"); }

const PrintRow kPrints[] = {
    // Documents: each saved by its print, previewed under its kind, offered under its serial.
    {"Quotation", "Quotations",
     [](EveryPrint& t) {
         session::loginState().QuoteType = 1;
         t.sale();
         t.ctrlP();
     },
     "Quotation", "Quotation 1.pdf"},
    {"SaleOrder", "SaleOrders",
     [](EveryPrint& t) {
         t.type("D1", "PO-7");
         t.sale();
         t.ctrlP();
     },
     "Sale Order", "Sale Order 1.pdf"},
    {"DeliveryChallan", "DeliveryChallans",
     [](EveryPrint& t) {
         session::loginState().DCType = 1;
         t.type("D1", "PO-7");
         t.sale();
         t.ctrlP();
     },
     "Delivery Challan", "Delivery Challan 1.pdf"},
    {"OutwardsGatePass", "GatePassesOut",
     [](EveryPrint& t) {
         t.sale();
         t.ctrlP();
     },
     "Outwards Gate Pass", "Outwards Gate Pass 1.pdf"},
    {"SalesTaxInvoice", "SaleInvoices",
     [](EveryPrint& t) {
         session::loginState().InvoiceTypeTax = 3;
         t.sale();
         t.ctrlP();
     },
     "Sales Tax Invoice", "Sales Tax Invoice 1.pdf"},
    {"CommercialInvoice", "SaleInvoices",
     [](EveryPrint& t) {
         session::loginState().InvoiceTypeTax = 14;
         t.sale();
         t.ctrlP();
     },
     "Commercial Invoice", "Commercial Invoice 1.pdf"},
    {"SalesTaxServiceInvoice", "SaleInvoices",
     [](EveryPrint& t) {
         session::loginState().InvoiceTypeTax = 3;
         t.choose("InvTypeList", "Service Invoice");
         t.sale();
         t.ctrlP();
     },
     "Service Invoice", "Service Invoice 1.pdf", "SERVICE INVOICE"},
    {"SalesTaxInvoiceVoucher", "SaleInvoices",
     [](EveryPrint& t) {
         t.sale();
         t.press("PrintBill_1");
     },
     "Voucher", "Sale Voucher 1.pdf"},
    {"SaleInvoice", "SaleInvoicesSimple",
     [](EveryPrint& t) {
         session::loginState().InvoiceType = 2;
         t.sale();
         t.ctrlP();
     },
     "Sale Invoice", "Sale Invoice 1.pdf", "SALE INVOICE"},
    {"SaleInvoiceWithDiscounts", "SaleInvoicesSimple",
     [](EveryPrint& t) {
         session::loginState().InvoiceType = 11;
         t.sale();
         t.ctrlP();
     },
     "Sale Invoice", "Sale Invoice 1.pdf", "", "SaleInvoice"},
    {"ServiceInvoice", "SaleInvoicesSimple",
     [](EveryPrint& t) {
         session::loginState().InvoiceType = 2;
         t.choose("InvTypeList", "Service Invoice");
         t.sale();
         t.ctrlP();
     },
     "Sale Invoice", "Sale Invoice 1.pdf", "SERVICE INVOICE", "SaleInvoice"},
    {"SaleInvoiceVoucher", "SaleInvoicesSimple",
     [](EveryPrint& t) {
         t.sale();
         t.press("PrintBill_1");
     },
     "Voucher", "Sale Voucher (Non Tax) 1.pdf"},
    {"PurchaseOrder", "PurchaseOrders",
     [](EveryPrint& t) {
         t.purchase();
         t.ctrlP();
     },
     "Purchase Order", "Purchase Order 1.pdf"},
    {"InwardsGatePass", "GatePassesIn",
     [](EveryPrint& t) {
         t.purchase();
         t.ctrlP();
     },
     "Inwards Gate Pass", "Inwards Gate Pass 1.pdf"},
    {"PurchaseBill", "PurchaseBills",
     [](EveryPrint& t) {
         t.type("D1", "V-77");
         t.purchase();
         t.ctrlP();
     },
     "Purchase Bill", "Purchase Bill 1.pdf"},
    {"PurchaseVoucher", "PurchaseBills",
     [](EveryPrint& t) {
         t.type("D1", "V-77");
         t.purchase();
         t.press("PrintBill_1");
     },
     "Voucher", "Purchase Voucher 1.pdf"},
    {"NonTaxPurchaseBill", "PurchaseBillsSimple",
     [](EveryPrint& t) {
         t.type("D1", "V-77");
         t.purchase();
         t.ctrlP();
     },
     "Purchase Bill", "Purchase Bill (Non Tax) 1.pdf"},
    {"NonTaxPurchaseVoucher", "PurchaseBillsSimple",
     [](EveryPrint& t) {
         t.type("D1", "V-77");
         t.purchase();
         t.press("PrintBill_1");
     },
     "Voucher", "Purchase Voucher (Non Tax) 1.pdf"},
    {"PurchaseRequisition", "PurchaseRequisitions",
     [](EveryPrint& t) {
         t.lines({{"A010001", "10"}});
         t.ctrlP();
     },
     "Purchase Requisition", "Purchase Requisition 1.pdf"},
    {"AddInventoryAdjustment", "AddInventory",
     [](EveryPrint& t) {
         t.lines({{"A010001", "10"}});
         t.ctrlP();
     },
     "Add Inventory Adjustment", "Add Inventory Adjustment 1.pdf"},
    {"AddInventoryVoucher", "AddInventory",
     [](EveryPrint& t) {
         t.lines({{"A010001", "10"}});
         t.press("PrintBill_1");
     },
     "Voucher", "Add Inventory Adjustment Voucher 1.pdf"},
    {"ReduceInventoryAdjustment", "ReduceInventory",
     [](EveryPrint& t) {
         t.lines({{"A010001", "10"}});
         t.ctrlP();
     },
     "Reduce Inventory Adjustment", "Reduce Inventory Adjustment 1.pdf"},
    {"MaterialIssueNote", "MaterialIssues",
     [](EveryPrint& t) {
         t.note("50001007", "50001002");
         t.ctrlP();
     },
     "Material Issue Note", "Material Issue Note 1.pdf"},
    {"ProductionNote", "ProductionNotes",
     [](EveryPrint& t) {
         t.note("50001008", "50001007");
         t.ctrlP();
     },
     "Production Note", "Production Note 1.pdf"},
    {"JournalVoucher", "GeneralJournal",
     [](EveryPrint& t) {
         t.cell(0, 0, "60001001");
         t.cell(0, 3, "1500.50");
         t.cell(1, 0, "10001001");
         t.cell(1, 4, "1500.50");
         t.press("PrintBill");
     },
     "Voucher", "General Journal Voucher 2.pdf"},
    {"PettyReceiptNote", "CashReceipts",
     [](EveryPrint& t) {
         t.press("RecOpt_1");
         t.type("BankCode", "10001001");
         t.cell(0, 0, "40001001");
         t.cell(0, 3, "250");
         t.press("PrintBill_0");
     },
     "RECEIPT NOTE", "Cash Receipt Note 1.pdf"},
    {"ReceiptNote", "CashReceipts",
     [](EveryPrint& t) {
         t.type("PartyCode", "12001002");
         t.type("BankCode", "10001001");
         t.type("AdvTxt", "500");
         t.press("PrintBill_0");
     },
     "RECEIPT NOTE", "Cash Receipt Note 1.pdf", "", "PettyReceiptNote"},
    {"ReceiptVoucher", "CashReceipts",
     [](EveryPrint& t) {
         t.type("PartyCode", "12001002");
         t.type("BankCode", "10001001");
         t.type("AdvTxt", "500");
         t.press("PrintBill_1");
     },
     "Voucher", "Cash Receipt Voucher 1.pdf"},
    {"PaymentNote", "CashPayments",
     [](EveryPrint& t) {
         t.type("PartyCode", "21001005");
         t.type("BankCode", "10001001");
         t.type("AdvTxt", "500");
         t.press("PrintBill_0");
     },
     "PAYMENT NOTE", "Cash Payment Note 1.pdf"},
    {"AccountsOpeningBalances", "OpeningBalancesAcc",
     [](EveryPrint& t) {
         t.cell(0, 0, "10001001");
         t.cell(0, 3, "1400");
         t.cell(1, 0, "32001001");
         t.cell(1, 4, "1400");
         t.ctrlP();
     },
     "Accounts Opening Balances", "Accounts Opening Balances -- {year}.pdf"},
    {"AccountsOpeningBalancesOfTheNextYear", "OpeningBalancesAcc",
     [](EveryPrint& t) {
         t.reopenInTheNextYear("OpeningBalancesAcc");
         t.cell(0, 0, "10001001");
         t.cell(0, 3, "900");
         t.cell(1, 0, "32001001");
         t.cell(1, 4, "900");
         t.ctrlP();
     },
     "Accounts Opening Balances", "Accounts Opening Balances -- {next year}.pdf"},
    {"InventoryOpeningBalances", "OpeningBalancesInv",
     [](EveryPrint& t) {
         t.lines({{"A010001", "10", "3"}});
         t.press("PrintBill");
     },
     "Inventory Opening Balances", "Inventory Opening Balances -- Main Store.pdf"},
    {"JobCard", "Jobs", [](EveryPrint& t) { t.press("JobCard"); }, "Job Card", "Job Card 4.pdf"},
    {"CreditNote", "SaleReturns",
     [](EveryPrint& t) {
         t.returned(true);
         t.ctrlP();
     },
     "Sale Return / Credit Note", "Sale Return - Credit Note 1.pdf"},
    {"CreditNoteVoucher", "SaleReturns",
     [](EveryPrint& t) {
         t.returned(true);
         t.press("PrintBill_1");
     },
     "Voucher", "Sale Return Voucher 1.pdf"},
    {"DebitNote", "PurchaseReturns",
     [](EveryPrint& t) {
         t.returned(false);
         t.ctrlP();
     },
     "Purchase Return / Debit Note", "Purchase Return - Debit Note 1.pdf"},
    {"InventoryTransfer", "InventoryTransfers",
     [](EveryPrint& t) {
         t.choose("LocationList2", "Shop");
         t.lines({{"A010001", "10"}});
         t.ctrlP();
     },
     "Inventory Transfer", "Inventory Transfer 1.pdf"},
    {"MaterialIssueVoucher", "MaterialIssues",
     [](EveryPrint& t) {
         t.note("50001007", "50001002");
         t.press("PrintBill_1");
     },
     "Voucher", "Material Issue Voucher 1.pdf"},
    {"ProductionNoteVoucher", "ProductionNotes",
     [](EveryPrint& t) {
         t.note("50001008", "50001007");
         t.press("PrintBill_1");
     },
     "Voucher", "Production Voucher 1.pdf"},
    {"ProductionAndAssemblyNote", "Production",
     [](EveryPrint& t) {
         t.produce();
         t.ctrlP();
     },
     "Production and Assembly Note", "Production and Assembly Note 1.pdf"},
    {"ProductionAndAssemblyVoucher", "Production",
     [](EveryPrint& t) {
         t.produce();
         t.press("PrintBill_1");
     },
     "Voucher", "Production and Assembly Voucher 1.pdf"},
    {"BankReceiptNote", "BankReceipts",
     [](EveryPrint& t) {
         t.type("PartyCode", "12001002");
         t.type("BankCode", "11001001");
         t.type("AdvTxt", "500");
         t.press("PrintBill_0");
     },
     "RECEIPT NOTE", "Bank Receipt Note 1.pdf"},
    {"PaymentVoucher", "CashPayments",
     [](EveryPrint& t) {
         t.type("PartyCode", "21001005");
         t.type("BankCode", "10001001");
         t.type("AdvTxt", "500");
         t.press("PrintBill_1");
     },
     "Voucher", "Cash Payment Voucher 1.pdf"},
    {"JournalVouchers", "PrintVouchers",
     [](EveryPrint& t) {
         t.storeSimple(2, "100");
         t.press("TypeOpt_41");
         t.press("PreviewBttn");
     },
     "Voucher", "General Journal Vouchers 1-2.pdf"},
    {"FollowUpsList", "FindEvents", [](EveryPrint& t) { t.press("PrintBill_0"); }, "Customer Follow Ups List",
     "Customer Follow Ups List.pdf"},
    // Masters.
    {"ChartOfAccounts", "ModifyAccounts", [](EveryPrint& t) { t.press("PrintBttn_0"); }, "Chart of Accounts",
     "Chart of Accounts.pdf"},
    {"ChartOfInventory", "ModifyInventory", [](EveryPrint& t) { t.press("PrintBttn_0"); }, "Chart of Inventory Items",
     "Chart of Inventory Items.pdf"},
    {"InventoryPriceList", "ModifyInventory", [](EveryPrint& t) { t.press("PrintBttn_1"); },
     "Chart of Inventory Items - Price List", "Chart of Inventory Items - Price List.pdf"},
    {"ServicesRateList", "ModifyServices", [](EveryPrint& t) { t.press("PrintBttn_3"); }, "Services Rate List",
     "Services Rate List.pdf"},
    {"BrandPriceList", "InvBrands",
     [](EveryPrint& t) {
         t.pickEntry("LocList", "Acme");
         t.press("PrintBttn_1");
     },
     "Price List", "Price List -- Acme.pdf"},
    {"OtherBrandPriceList", "InvBrands",
     [](EveryPrint& t) {
         t.pickEntry("LocList", "Zenith");
         t.press("PrintBttn_1");
     },
     "Price List", "Price List -- Zenith.pdf"},
    // Reports.
    {"AccountLedger", "AccLedgers",
     [](EveryPrint& t) {
         t.type("ACodeTxt", "10001001");
         t.press("PrintBttn");
     },
     "Accounts Ledgers", "Account Ledger -- 10001001 Cash in Hand.pdf"},
    {"AccountLedgerInCredit", "AccLedgers",
     [](EveryPrint& t) {
         t.type("ACodeTxt", "40001001");
         t.press("PrintBttn");
     },
     "Accounts Ledgers", "Account Ledger -- 40001001 Sales.pdf", "7,080.00 Credit"},
    {"TrialBalance", "AccBalances", printButton, "Trial Balance", "Trial Balance.pdf"},
    {"TrialBalanceSixColumns", "AccBalances",
     [](EveryPrint& t) {
         t.press("TrialOpt_0");
         t.press("PrintBttn");
     },
     "Trial Balance", "Trial Balance.pdf", "", "TrialBalance"},
    {"AccountBalances", "AccBalances",
     [](EveryPrint& t) {
         t.press("RangeOpt");
         t.type("CodeFrom", "10001001");
         t.type("CodeTo", "60001002");
         t.press("PrintBttn");
     },
     "Account Balances", "Account Balances.pdf"},
    {"AccountLedgers", "PrintLedgers", printButton, "Account Ledgers", "Account Ledgers.pdf"},
    {"InventoryLedgers", "PrintBins", printButton, "Inventory Ledgers", "Inventory Ledgers.pdf"},
    {"InventoryBalances", "InventoryBalances", [](EveryPrint& t) { t.press("PrintBttn_0"); }, "Inventory Balances",
     "Inventory Balances -- Quantities.pdf"},
    {"InventoryValues", "InventoryBalances", [](EveryPrint& t) { t.press("PrintBttn_1"); }, "Inventory Balances",
     "Inventory Balances -- Values.pdf"},
    {"PurchaseAnalysis", "InventoryPurchAnalysis",
     [](EveryPrint& t) {
         t.type("ICode", "A010001");
         t.press("PrintBttn");
     },
     "Purchase Analysis -- Bolt", "Purchase Analysis -- Bolt.pdf"},
    {"SaleAnalysis", "InventorySaleAnalysis",
     [](EveryPrint& t) {
         t.type("ICode", "A010001");
         t.press("PrintBttn");
     },
     "Sale Analysis -- Bolt", "Sale Analysis -- Bolt.pdf"},
    {"ServiceAnalysis", "ServicesAnalysis",
     [](EveryPrint& t) {
         t.type("ICode", "S010001");
         t.press("PrintBttn");
     },
     "Service Analysis", "Service Analysis -- Fitting.pdf"},
    {"JobLedger", "JobLedgers",
     [](EveryPrint& t) {
         t.pick("JobList", "4");
         t.press("PrintBttn");
     },
     "Job Ledger", "Job Ledger -- 4 (Roof repair).pdf"},
    {"JournalReport", "DailyJournal", printButton, "Journal Report", "Journal Report.pdf"},
    {"InventoryLedger", "InventoryLedgers",
     [](EveryPrint& t) {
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
     [](EveryPrint& t) {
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
    {"BalanceSheet", "BalanceSheet", [](EveryPrint& t) { t.press("PreviewBttn"); }, "Balance Sheet",
     "Balance Sheet.pdf"},
    {"IncomeStatement", "IncomeStatement", [](EveryPrint& t) { t.press("PreviewBttn"); }, "Income Statement",
     "Income Statement.pdf"},
};

INSTANTIATE_TEST_SUITE_P(Prints, EveryPrint, ::testing::ValuesIn(kPrints),
                         [](const ::testing::TestParamInfo<PrintRow>& i) { return std::string(i.param.name); });

// A print is offered under a name of its own: two prints never offer one file, though the forms
// of one print (a layout chosen by an option or a setting) do.
TEST(PrintNames, NoTwoPrintsOfTheCatalogueOfferOneName) {
    std::map<std::string, std::string> printOf;
    std::set<std::string> names;
    for (const PrintRow& r : kPrints) names.insert(r.name);
    for (const PrintRow& r : kPrints) {
        const std::string print = *r.formOf ? r.formOf : r.name;
        EXPECT_TRUE(names.count(print)) << r.name << " is a form of no print: " << print;
        const auto [at, first] = printOf.emplace(r.file, print);
        EXPECT_TRUE(first || at->second == print) << r.name << " offers \"" << r.file << "\" as " << at->second << " does";
    }
}

}  // namespace
