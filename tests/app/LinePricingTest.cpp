// The trade windows price a line at its rate as held, so their grids show the rate with the
// decimals it holds, and a line's amount is quantity x rate rounded once to the cent: typed as
// a user types, saved with Ctrl+S, read back from the tables and shown again when the document
// is opened. A rate of more than four decimals stays in its cell and is refused at the save,
// naming its line.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QSqlQuery>
#include <QTest>
#include <functional>

#include "app/WindowCatalog.h"
#include "db/Connection.h"
#include "documents/MenuWindowFixture.h"
#include "documents/grids/ItemLineGrid.h"
#include "platform/WindowRegistry.h"
#include "session/LoginState.h"
#include "session/SharedLists.h"

namespace {

namespace C = documents::ItemColumn;

class SaffronBook;

struct PricingRow {
    const char* name;
    const char* window;
    std::function<void(SaffronBook&)> header;  // what the document needs besides its line
    const char* quantity;
    const char* rate;  // typed; empty: the window's price of the item as proposed
    const char* shownRate;
    const char* amount;
};
void PrintTo(const PricingRow& r, std::ostream* os) { *os << r.name; }

// A book of saffron at prices of four decimals, with the windows its tests open.
class SaffronBook : public MenuWindowFixture {
public:
    void SetUp() override {
        MenuWindowFixture::SetUp();
        app::registerAllWindows();
        // Saffron at prices of four decimals and no taxes; a thousand kilograms in stock.
        db::exec(conn, "INSERT INTO StockLevel1 (CatID, CatName) VALUES ('A', 'Spices')");
        db::exec(conn, "INSERT INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES ('A01', 'Saffron', 'A')");
        db::exec(conn, "INSERT INTO StockLevel3 (ItemCode, ItemName, CatID, SubCatID, Unit, PurchasePrice, "
                       "SellingPrice, ValuationCost2, Tax1RateType, Tax1Rate, Tax2RateType, Tax2Rate, Status) VALUES "
                       "('C010001', 'Saffron', 'A', 'A01', 'Kg', 850.555, 148.6667, 1267.0467, 1, 0, 1, 0, 0)");
        db::exec(conn, "INSERT OR REPLACE INTO StockLocation (LocationID, LocationName) VALUES (1, 'Main Store'), "
                       "(2, 'Shop')");
        addRafiqTraders();
        db::exec(conn, "INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID, Address) VALUES "
                       "(21001005, 'Beta Supplies', 210, 21001, '4 Mill Road')");
        login();
        session::LoginState& s = session::loginState();
        s.SLocation = 1;
        s.CurrencySymbol = "Rs";
        s.CurrencyName = "Rupees";
        session::reloadAccountList();
        session::reloadItemList();
        const qint64 opening =
            db::addRow(conn, "Transactions",
                       {"TranType", "DocNo", "TranDate", "FYID", "CompanyID", "Posted", "Cancel", "InvLedger"},
                       {11, 1, inYear(1).toString(Qt::ISODate), s.FYID, 1, 1, 0, 0});
        db::addRow(conn, "StockFlow", {"TranNo", "Serial", "ItemCode", "StockIn", "Rate", "ItemValue", "LocationID"},
                   {opening, 1, "C010001", 1000.0, 850.555, 850555.0, 1});
    }
    // The window opened and its header filled in, with no message said.
    void openWith(const char* name, const std::function<void(SaffronBook&)>& header,
                  const platform::ScriptedMessages& boxes) {
        open(name);
        if (HasFatalFailure()) return;
        header(*this);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    }
    documents::ItemLineGrid* grid() { return child<documents::ItemLineGrid>("Grid"); }
    QString cell(int column) { return grid() ? grid()->lineModel()->cellText(0, column) : QString(); }
    // Types a line into the grid's first row as a user does: the code, the quantity and, when
    // given, the rate.
    void line(const QString& quantity, const QString& rate) {
        documents::ItemLineGrid* g = grid();
        if (!g) return;
        using windowtest::Clearing;
        EXPECT_TRUE(windowtest::typeGridCell(g, 0, C::ItemCode, "C010001", Clearing::DeleteFirst));
        EXPECT_TRUE(windowtest::typeGridCell(g, 0, C::Quantity, quantity, Clearing::DeleteFirst));
        if (!rate.isEmpty()) EXPECT_TRUE(windowtest::typeGridCell(g, 0, C::Rate, rate, Clearing::DeleteFirst));
    }
    void ctrlS() {
        if (documents::ItemLineGrid* g = grid()) QTest::keyClick(g, Qt::Key_S, Qt::ControlModifier);
    }
    void press(const char* button) {
        if (auto* b = child<QAbstractButton>(button)) windowtest::press(b);
    }
    void sale() { type("PartyCodeTxt", "12001002"); }
    void purchase() { type("PartyCodeTxt", "21001005"); }
    // The invoice or bill a return is made against: serial 1, of the quantity at the rate,
    // saved under the caller's scripted messages.
    void returnOf(bool sale, const QString& quantity, const QString& rate) {
        open(sale ? "SaleInvoices" : "PurchaseBills");
        if (!sale) type("D1", "V-77");
        sale ? this->sale() : purchase();
        line(quantity, rate);
        const int before = rows("Transactions");
        ctrlS();
        ASSERT_EQ(rows("Transactions"), before + 1);
        open(sale ? "SaleReturns" : "PurchaseReturns");
        type(sale ? "D1" : "D2", "1");
        sale ? this->sale() : purchase();
    }
};

class LinePricing : public SaffronBook, public ::testing::WithParamInterface<PricingRow> {
public:
    void openFor(const PricingRow& row, const platform::ScriptedMessages& boxes) {
        openWith(row.window, row.header, boxes);
    }
};

TEST_P(LinePricing, ShowsTheRateItPricesAtAndRoundsTheAmountOnce) {
    const PricingRow& row = GetParam();
    platform::ScriptedMessages boxes;
    openFor(row, boxes);
    ASSERT_FALSE(HasFatalFailure());
    line(row.quantity, row.rate);
    EXPECT_EQ(cell(C::Rate), row.shownRate);
    EXPECT_EQ(cell(C::Amount), row.amount);
    EXPECT_EQ(cell(C::ValueExclTax), row.amount);
    const int before = rows("Transactions");
    ctrlS();
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    ASSERT_EQ(rows("Transactions"), before + 1);
    const qint64 tranNo = value("SELECT MAX(TranNo) FROM Transactions").toLongLong();
    const db::Decimal amount = db::Decimal::fromString(row.amount);
    const auto stored = [&](const char* field) {
        return db::Decimal::fromVariant(
            value(QString("SELECT %1 FROM StockFlow WHERE TranNo = ? ORDER BY FlowId LIMIT 1").arg(field), {tranNo}));
    };
    EXPECT_EQ(stored("Rate"), db::Decimal::fromString(row.shownRate));
    EXPECT_EQ(stored("GrossAmt"), amount);
    EXPECT_EQ(stored("ItemValue"), amount);
    EXPECT_EQ(stored("TotalInclTax"), amount);
    // The ledger lines, where the document posts, carry that amount and nothing else.
    QSqlQuery q = db::exec(conn, "SELECT COALESCE(Debit, 0), COALESCE(Credit, 0) FROM SubTransactions WHERE TranNo = ?",
                           {tranNo});
    db::Decimal debits, credits;
    while (q.next()) {
        for (const db::Decimal side : {db::Decimal::fromVariant(q.value(0)), db::Decimal::fromVariant(q.value(1))})
            if (!side.isZero()) EXPECT_EQ(side, amount);
        debits += db::Decimal::fromVariant(q.value(0));
        credits += db::Decimal::fromVariant(q.value(1));
    }
    EXPECT_EQ(debits, credits);
    // Opened again by "Last", the line shows what it was priced at.
    press("RetBttn");
    EXPECT_EQ(cell(C::Rate), row.shownRate);
    EXPECT_EQ(cell(C::Amount), row.amount);
}

TEST_P(LinePricing, RefusesARateOfMoreThanFourDecimalsNamingItsLine) {
    const PricingRow& row = GetParam();
    platform::ScriptedMessages boxes;
    openFor(row, boxes);
    ASSERT_FALSE(HasFatalFailure());
    line(row.quantity, "148.66667");
    EXPECT_EQ(cell(C::Rate), "148.66667");
    grid()->setCurrentIndex(grid()->model()->index(0, C::ItemCode));
    const int before = rows("Transactions");
    ctrlS();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "The rate of line 1 cannot have more than four decimals.");
    EXPECT_EQ(boxes.last().title, "Cannot Save");
    EXPECT_EQ(boxes.last().icon, platform::Icon::Information);
    EXPECT_EQ(rows("Transactions"), before);
    EXPECT_EQ(cell(C::Rate), "148.66667");
    EXPECT_EQ(grid()->currentIndex(), grid()->model()->index(0, C::Rate));
}

const PricingRow kRows[] = {
    {"Quotation", "Quotations", [](SaffronBook& t) { t.sale(); }, "5", "", "148.6667", "743.33"},
    {"SaleOrder", "SaleOrders",
     [](SaffronBook& t) {
         t.type("D1", "PO-7");
         t.sale();
     },
     "0.485", "2466.67", "2466.67", "1196.33"},  // 1196.33495
    {"SalesTaxInvoice", "SaleInvoices", [](SaffronBook& t) { t.sale(); }, "0.0188", "148.67", "148.67", "2.79"},
    {"SaleInvoice", "SaleInvoicesSimple", [](SaffronBook& t) { t.sale(); }, "0.485", "2466.67", "2466.67", "1196.33"},
    {"SaleReturn", "SaleReturns", [](SaffronBook& t) { t.returnOf(true, "3", "0.125"); }, "3", "0.125", "0.125",
     "0.38"},
    {"PurchaseOrder", "PurchaseOrders", [](SaffronBook& t) { t.purchase(); }, "2", "1267.0467", "1267.0467",
     "2534.09"},
    {"PurchaseBill", "PurchaseBills",
     [](SaffronBook& t) {
         t.type("D1", "V-77");
         t.purchase();
     },
     "12.345", "850.555", "850.555", "10500.10"},  // 10500.101475
    {"NonTaxPurchaseBill", "PurchaseBillsSimple",
     [](SaffronBook& t) {
         t.type("D1", "V-77");
         t.purchase();
     },
     "12.345", "", "850.555", "10500.10"},
    {"PurchaseReturn", "PurchaseReturns", [](SaffronBook& t) { t.returnOf(false, "5", "148.6667"); }, "5",
     "148.6667", "148.6667", "743.33"},
    {"InventoryTransfer", "InventoryTransfers", [](SaffronBook& t) { t.choose("LocationList2", "Shop"); }, "12.345",
     "", "850.555", "10500.10"},
};

INSTANTIATE_TEST_SUITE_P(Windows, LinePricing, ::testing::ValuesIn(kRows),
                         [](const auto& i) { return std::string(i.param.name); });

// A tax or discount percentage shows the decimals it holds, two at least, up to four, as a rate
// does; a cell opened and left by Enter with nothing typed keeps the value it held, and so the
// figure the line computes from it.
struct PercentRow {
    const char* name;
    const char* window;
    std::function<void(SaffronBook&)> header;
    int percent;         // the line's percentage cell: GST Rate or Disc %
    int figure;          // the cell computed from it: GST Amount or Discount
    const char* atHeld;  // that figure at 16.125 % of 10,000
};
void PrintTo(const PercentRow& r, std::ostream* os) { *os << r.name; }

class LinePercentages : public SaffronBook, public ::testing::WithParamInterface<PercentRow> {
public:
    void SetUp() override {
        SaffronBook::SetUp();
        db::exec(conn, "UPDATE StockLevel3 SET Tax1Rate = 16.125 WHERE ItemCode = 'C010001'");
        session::reloadItemList();
    }
    // The cell made current, opened with F2 and left with Enter, nothing typed.
    void visit(int column) {
        documents::ItemLineGrid* g = grid();
        g->setFocus();
        g->setCurrentIndex(g->model()->index(0, column));
        QTest::keyClick(g, Qt::Key_F2);
        QWidget* editor = g->indexWidget(g->currentIndex());
        ASSERT_TRUE(editor);
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_FALSE(g->indexWidget(g->model()->index(0, column)));
    }
};

TEST_P(LinePercentages, ShowTheDecimalsTheyHoldAndAVisitKeepsThem) {
    const PercentRow& row = GetParam();
    platform::ScriptedMessages boxes;
    openWith(row.window, row.header, boxes);
    ASSERT_FALSE(HasFatalFailure());
    line("1", "10000");
    // A GST rate comes from the item; a discount rate is typed.
    if (row.percent == C::DiscRate)
        EXPECT_TRUE(windowtest::typeGridCell(grid(), 0, C::DiscRate, "16.125", windowtest::Clearing::DeleteFirst));
    EXPECT_EQ(cell(row.percent), "16.125");
    EXPECT_EQ(cell(row.figure), row.atHeld);
    visit(row.percent);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(cell(row.percent), "16.125");
    EXPECT_EQ(cell(row.figure), row.atHeld);
    EXPECT_EQ(db::Decimal::fromVariant(grid()->lineModel()->batch()->value(0, row.percent == C::DiscRate
                                                                                    ? "DiscRate"
                                                                                    : "Tax1Rate")),
              db::Decimal::fromString("16.125"));
    const struct {
        const char* typed;
        const char* shown;
    } typedRates[] = {{"18", "18.00"}, {"16.5", "16.50"}, {"0.0625", "0.0625"}};
    for (const auto& t : typedRates) {
        EXPECT_TRUE(windowtest::typeGridCell(grid(), 0, row.percent, t.typed, windowtest::Clearing::DeleteFirst));
        EXPECT_EQ(cell(row.percent), t.shown) << t.typed;
    }
    const int before = rows("Transactions");
    ctrlS();
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    ASSERT_EQ(rows("Transactions"), before + 1);
    const qint64 tranNo = value("SELECT MAX(TranNo) FROM Transactions").toLongLong();
    EXPECT_EQ(db::Decimal::fromVariant(value(QString("SELECT %1 FROM StockFlow WHERE TranNo = ?")
                                                 .arg(row.percent == C::DiscRate ? "DiscRate" : "Tax1Rate"),
                                             {tranNo})),
              db::Decimal::fromString("0.0625"));
    // Opened again by "Last", the line shows the percentage it holds.
    press("RetBttn");
    EXPECT_EQ(cell(row.percent), "0.0625");
}

const PercentRow kPercentRows[] = {
    // 16.125 % of 10,000 is 1,612.50; a line's tax is in whole units, halves to even.
    {"SalesTaxInvoice", "SaleInvoices", [](SaffronBook& t) { t.sale(); }, C::Tax1Rate, C::Tax1Amt, "1612.00"},
    {"Quotation", "Quotations", [](SaffronBook& t) { t.sale(); }, C::Tax1Rate, C::Tax1Amt, "1612.00"},
    {"PurchaseBill", "PurchaseBills",
     [](SaffronBook& t) {
         t.type("D1", "V-77");
         t.purchase();
     },
     C::Tax1Rate, C::Tax1Amt, "1612.00"},
    {"CreditNote", "SaleReturns", [](SaffronBook& t) { t.returnOf(true, "1", "10000"); }, C::Tax1Rate, C::Tax1Amt,
     "1612.00"},
    {"DebitNote", "PurchaseReturns", [](SaffronBook& t) { t.returnOf(false, "1", "10000"); }, C::Tax1Rate,
     C::Tax1Amt, "1612.00"},
    {"SaleInvoice", "SaleInvoicesSimple", [](SaffronBook& t) { t.sale(); }, C::DiscRate, C::Discount, "1612.00"},
    {"NonTaxPurchaseBill", "PurchaseBillsSimple",
     [](SaffronBook& t) {
         t.type("D1", "V-77");
         t.purchase();
     },
     C::DiscRate, C::Discount, "1612.50"},
};

INSTANTIATE_TEST_SUITE_P(Windows, LinePercentages, ::testing::ValuesIn(kPercentRows),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
