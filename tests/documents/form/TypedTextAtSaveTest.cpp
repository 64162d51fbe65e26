// What a save reads is what the window shows: a date box holding a text that is no date, or a line
// cell whose open edit holds a text the cell does not take, refuses the save however it is asked for
// (a click, Enter on the button, Ctrl+S from the box or the cell, the program's own press), with the
// box's or the cell's message; the text stays as typed and nothing is written. Mended, the same
// way of asking saves what is shown.
#include "documents/form/DocumentWindowsFixture.h"

#include "db/Connection.h"
#include "documents/accounts/PaymentWindows.h"
#include "documents/accounts/ReceiptWindows.h"
#include "documents/accounts/SettlementVoucher.h"
#include "documents/form/DocumentStore.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/settlement/SettlementLedger.h"
#include "documents/production/BillofMaterial.h"
#include "documents/production/Production.h"
#include "documents/production/ProductionWindows.h"
#include "documents/purchases/PurchaseReturns.h"
#include "documents/purchases/PurchaseWindows.h"
#include "documents/sales/SaleReturns.h"
#include "documents/sales/SalesWindows.h"
#include "documents/stock/StockDocument.h"
#include "documents/stock/StockWindows.h"
#include "documents/trade/TradeDocument.h"
#include "platform/DateBox.h"
#include "platform/WindowRegistry.h"
#include "session/LoginState.h"
#include "session/SharedLists.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

using documents::DocumentForm;
namespace C = documents::ItemColumn;

constexpr qint64 kCustomer = DocumentWindowsFixture::kCustomer;
constexpr qint64 kVendor = DocumentWindowsFixture::kVendor;
constexpr qint64 kBank = DocumentWindowsFixture::kBank;
constexpr qint64 kCash = 10001001;

class TypedTextAtSave : public DocumentWindowsFixture {
protected:
    void SetUp() override {
        DocumentWindowsFixture::SetUp();
        session::loginState().AutoPost = 1;
        storeReturned(31, kCustomer, {});       // sale invoice 7, for the sale return
        storeReturned(21, kVendor, "V-9");      // purchase bill 7, for the purchase return
    }
    // A posted invoice or bill 7 of the party that sold (bought) 50 of the bolt, moving no stock.
    void storeReturned(int tranType, qint64 party, const QString& vendorInvoice) {
        const session::LoginState& s = session::loginState();
        documents::DocumentWrite w;
        documents::CommonHeader c;
        c.serial = 7;
        c.date = inYear(5);
        c.tranType = tranType;
        c.posted = true;
        c.fyid = s.FYID;
        c.companyId = s.CompanyID;
        c.userId = 1;
        documents::setCommonColumns(w.header, c);
        const db::Decimal amount = db::Decimal::fromString("1000");
        const bool sale = tranType == 31;
        w.header.set("PartyCode2", party);
        w.header.set("D1", vendorInvoice);
        w.header.set("D1Date", vendorInvoice.isEmpty() ? QString() : QStringLiteral("01/07/2020"));
        w.header.set("TrAmount", amount.toVariant());
        w.header.set("Balance", amount.toVariant());
        w.header.set("InvLedger", 1);
        const qint64 second = sale ? 40001001 : 50001002;
        w.ledgerLines = QVector<documents::LedgerLine>{
            {party, QString(), QString(), sale ? std::optional(amount) : std::nullopt,
             sale ? std::nullopt : std::optional(amount)},
            {second, QString(), QString(), sale ? std::nullopt : std::optional(amount),
             sale ? std::optional(amount) : std::nullopt}};
        const documents::AgingTable table = sale ? documents::AgingTable::AgingDr : documents::AgingTable::AgingCr;
        w.openItemTable = documents::agingTableName(table);
        w.openItems = QVector<QVariantMap>{documents::openItemRow(
            documents::invoiceItem(tranType, 7, c.date, party, amount, db::Decimal(), db::Decimal(), vendorInvoice),
            table)};
        const qint64 tranNo = documents::SaveDocument(conn, w);
        db::exec(conn, QString("INSERT INTO StockFlow (TranNo, Serial, ItemCode, %1) VALUES (?, 1, 'A010001', 50)")
                           .arg(sale ? "StockOut" : "StockIn"),
                 {tranNo});
    }
    int stored() {
        return rows("Transactions", "TranType = ?", {win->params().scope.tranType});
    }
    QDate lastDate() {
        return value("SELECT TranDate FROM Transactions WHERE TranType = ? ORDER BY TranNo DESC LIMIT 1",
                     {win->params().scope.tranType})
            .toDate();
    }

};

// ---- sound documents, typed as a user types them

void cell(QAbstractItemView* grid, int row, int column, const QString& text) {
    windowtest::typeGridCell(grid, row, column, text, windowtest::Clearing::DeleteFirst);
}

void tradeLines(documents::TradeDocument& w, qint64 party) {
    windowtest::typeOver(w.PartyCodeTxt, QString::number(party));
    cell(w.Grid, 0, C::ItemCode, "A010001");
    cell(w.Grid, 0, C::Quantity, "2");
    cell(w.Grid, 0, C::Rate, "20");
}

using Sound = std::function<void(DocumentForm&)>;

Sound sale() {
    return [](DocumentForm& w) { tradeLines(static_cast<documents::TradeDocument&>(w), kCustomer); };
}
Sound saleOrder() {
    return [](DocumentForm& form) {
        auto& w = static_cast<documents::TradeDocument&>(form);
        tradeLines(w, kCustomer);
        windowtest::typeOver(w.D1, "PO-3");
    };
}
Sound purchase(const char* vendorInvoice = nullptr) {
    return [vendorInvoice](DocumentForm& form) {
        auto& w = static_cast<documents::TradeDocument&>(form);
        tradeLines(w, kVendor);
        if (vendorInvoice) windowtest::typeOver(w.D1, QString::fromLatin1(vendorInvoice));
    };
}
Sound saleReturn() {
    return [](DocumentForm& form) {
        auto& w = static_cast<documents::TradeDocument&>(form);
        tradeLines(w, kCustomer);
        windowtest::typeOver(w.D1, "7");
    };
}
Sound purchaseReturn() {
    return [](DocumentForm& form) {
        auto& w = static_cast<documents::TradeDocument&>(form);
        tradeLines(w, kVendor);
        windowtest::typeOver(w.D2, "7");
    };
}
Sound settlement(qint64 party, qint64 money) {
    return [party, money](DocumentForm& form) {
        auto& w = static_cast<documents::SettlementVoucher&>(form);
        windowtest::typeOver(w.PartyCode, QString::number(party));
        windowtest::typeOver(w.BankCode, QString::number(money));
        windowtest::typeOver(w.AdvTxt, "150");
        QTest::keyClick(w.AdvTxt, Qt::Key_Tab);
    };
}
Sound production() {
    return [](DocumentForm& form) {
        auto& w = static_cast<documents::Production&>(form);
        cell(w.GridIn, 0, C::ItemCode, "A010001");
        cell(w.GridIn, 0, C::Quantity, "2");
        cell(w.GridOut, 0, C::ItemCode, "A010003");
        cell(w.GridOut, 0, C::Quantity, "1");
    };
}
Sound stockNote() {
    return [](DocumentForm& form) {
        auto& w = static_cast<documents::StockDocument&>(form);
        windowtest::typeAndEnter(w.D1, "REQ-12");
        windowtest::typeAndEnter(w.CodeFrom, "50001007");  // Work in Process
        windowtest::typeAndEnter(w.CodeTo, "50001002");    // Purchases
        cell(w.Grid, 0, C::ItemCode, "A010001");
        cell(w.Grid, 0, C::Quantity, "2");
    };
}

struct Window {
    const char* name;
    Sound sound;
};
void PrintTo(const Window& w, std::ostream* os) { *os << w.name; }

// The sixteen document windows with a date box and a line grid.
const Window kWindows[] = {
    {"CashReceipts", settlement(kCustomer, kCash)}, {"BankReceipts", settlement(kCustomer, kBank)},
    {"CashPayments", settlement(kVendor, kCash)},   {"BankPayments", settlement(kVendor, kBank)},
    {"SaleReturns", saleReturn()},                  {"PurchaseReturns", purchaseReturn()},
    {"Production", production()},                   {"MaterialIssues", stockNote()},
    {"SaleOrders", saleOrder()},                        {"Quotations", sale()},
    {"PurchaseOrders", purchase()},                 {"DeliveryChallans", sale()},
    {"SaleInvoices", sale()},                       {"SaleInvoicesSimple", sale()},
    {"PurchaseBills", purchase("V-1")},             {"PurchaseBillsSimple", purchase("V-1")},
};

// How a save is asked for while the focus is in the date box.
enum class Ask {
    Click,       // the pointer on "Save": the click takes the focus from the box first
    EnterOnSave, // the focus moved onto "Save", then Enter
    CtrlS,       // Ctrl+S with the focus still in the date box
    Program,     // the program presses "Save" with no change of focus
};

const char* named(Ask a) {
    switch (a) {
    case Ask::Click: return "Click";
    case Ask::EnterOnSave: return "EnterOnSave";
    case Ask::CtrlS: return "CtrlS";
    case Ask::Program: return "Program";
    }
    return "";
}

void ask(DocumentForm& w, Ask a) {
    switch (a) {
    case Ask::Click: QTest::mouseClick(w.SaveBttn, Qt::LeftButton); break;
    case Ask::EnterOnSave:
        w.SaveBttn->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w.SaveBttn, Qt::Key_Return);
        break;
    case Ask::CtrlS: QTest::keyClick(w.TrDate, Qt::Key_S, Qt::ControlModifier); break;
    case Ask::Program: w.SaveBttn->click(); break;
    }
}

void typeDate(QDateEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

class DateAtSave : public TypedTextAtSave, public ::testing::WithParamInterface<std::tuple<Window, Ask>> {};

TEST_P(DateAtSave, ATextThatIsNoDateRefusesTheSaveAndStaysAsTyped) {
    const auto& [window, how] = GetParam();
    ASSERT_TRUE(open(window.name));
    {
        platform::ScriptedMessages quiet;  // what the typing itself may say
        window.sound(*win);
    }
    const int before = stored();
    const QDate shown = win->TrDate->date();

    platform::ScriptedMessages boxes;
    typeDate(win->TrDate, "31-02-2026");
    ask(*win, how);
    EXPECT_EQ(stored(), before);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "\"31-02-2026\" is not a date. Please type the date as dd-mm-yyyy.");
    EXPECT_EQ(boxes.last().title, "Invalid Date");
    EXPECT_EQ(boxes.last().icon, platform::Icon::Information);
    EXPECT_EQ(win->TrDate->text(), "31-02-2026");
    EXPECT_TRUE(win->TrDate->hasFocus());
    EXPECT_EQ(stored(), before);
    // Nothing is said again once the events that waited have run.
    QApplication::processEvents();
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(win->TrDate->text(), "31-02-2026");
    EXPECT_EQ(win->TrDate->date(), shown);
    EXPECT_EQ(stored(), before);

    // Mended in a form the box reads once the typing ends, the same way of asking saves that day.
    const QDate mended = session::loginState().FYStart.addDays(40);
    typeDate(win->TrDate, mended.toString("dd-MM-yy"));
    boxes.clear();
    ask(*win, how);
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    ASSERT_EQ(stored(), before + 1);
    EXPECT_EQ(lastDate(), mended);
}

INSTANTIATE_TEST_SUITE_P(DocumentWindows, DateAtSave,
                         ::testing::Combine(::testing::ValuesIn(kWindows),
                                            ::testing::Values(Ask::Click, Ask::EnterOnSave, Ask::CtrlS, Ask::Program)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + named(std::get<1>(info.param));
                         });

// ---- a line cell's open edit

// A line cell holding a text it does not take after Enter (its edit stays open on the text).
struct OpenEdit {
    const char* name;
    const char* window;
    Sound sound;  // the rest of the document
    std::function<documents::ItemLineGrid*(DocumentForm&)> grid;
    QString item;  // typed into the line first; empty: the sound document's line 1 already has one
    int column;
    const char* refusal;  // %1 the text
};
void PrintTo(const OpenEdit& e, std::ostream* os) { *os << e.name; }

documents::ItemLineGrid* tradeGrid(DocumentForm& w) { return static_cast<documents::TradeDocument&>(w).Grid; }

const OpenEdit kOpenEdits[] = {
    {"BillOfMaterialsQuantity", "BillofMaterial",
     [](DocumentForm& w) { windowtest::typeOver(static_cast<documents::BillofMaterial&>(w).ICode, "A010003"); },
     [](DocumentForm& w) { return static_cast<documents::BillofMaterial&>(w).Grid; }, "A010001", C::Quantity,
     "The quantity typed in line 1, \"%1\", is not one the line takes."},
    {"ProductionQuantity", "Production",
     [](DocumentForm& form) {
         auto& w = static_cast<documents::Production&>(form);
         cell(w.GridOut, 0, C::ItemCode, "A010003");
         cell(w.GridOut, 0, C::Quantity, "1");
     },
     [](DocumentForm& w) { return static_cast<documents::Production&>(w).GridIn; }, "A010001", C::Quantity,
     "The quantity typed in component line 1, \"%1\", is not one the line takes."},
    {"SaleInvoiceQuantity", "SaleInvoices", sale(), tradeGrid, QString(), C::Quantity,
     "The quantity typed in line 1, \"%1\", is not one the line takes."},
    {"SaleInvoiceRate", "SaleInvoices", sale(), tradeGrid, QString(), C::Rate,
     "The rate typed in line 1, \"%1\", is not one the line takes."},
    {"PurchaseBillQuantity", "PurchaseBills", purchase("V-1"), tradeGrid, QString(), C::Quantity,
     "The quantity typed in line 1, \"%1\", is not one the line takes."},
    {"MaterialIssueQuantity", "MaterialIssues", [](DocumentForm&) {},
     [](DocumentForm& w) { return static_cast<documents::StockDocument&>(w).Grid; }, "A010001", C::Quantity,
     "The quantity typed in line 1, \"%1\", is not one the line takes."},
};

// How a save is asked for while the cell's edit is open.
enum class AskFromCell { CtrlS, ClickSave };

class OpenEditAtSave : public TypedTextAtSave,
                       public ::testing::WithParamInterface<std::tuple<OpenEdit, const char*>> {};

TEST_P(OpenEditAtSave, ATextTheCellDoesNotTakeRefusesTheSaveNamingItsLineAndStaysInTheCell) {
    const auto& [c, given] = GetParam();
    const QString text = QString::fromLatin1(given);
    ASSERT_TRUE(open(c.window));
    documents::ItemLineGrid* grid = c.grid(*win);
    {
        platform::ScriptedMessages quiet;
        c.sound(*win);
        if (!c.item.isEmpty()) cell(grid, 0, C::ItemCode, c.item);
    }
    const QModelIndex at = grid->model()->index(0, c.column);
    const QString held = grid->lineModel()->cellText(0, c.column);
    const int before = stored();
    for (const AskFromCell how : {AskFromCell::CtrlS, AskFromCell::ClickSave}) {
        SCOPED_TRACE(how == AskFromCell::CtrlS ? "Ctrl+S from the cell" : "a click on Save");
        platform::ScriptedMessages boxes;
        // The sales documents' overdraw warning stays as it is: it comes for a number typed, and stops nothing.
        const auto said = [&boxes] {
            QVector<platform::MessageRequest> out;
            for (const platform::MessageRequest& m : boxes.shown())
                if (m.title != "Short Item Balance") out << m;
            return out;
        };
        cell(grid, 0, c.column, text);
        auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(at));
        ASSERT_TRUE(editor) << "Enter on a refused text keeps the edit open";
        ASSERT_EQ(editor->text(), text);
        EXPECT_EQ(said().size(), 0);
        if (how == AskFromCell::CtrlS) QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
        else QTest::mouseClick(win->SaveBttn, Qt::LeftButton);
        EXPECT_EQ(stored(), before);
        ASSERT_EQ(said().size(), 1);
        EXPECT_EQ(said()[0].text, QString::fromLatin1(c.refusal).arg(text));
        EXPECT_EQ(said()[0].title, "Cannot Save");
        EXPECT_EQ(said()[0].icon, platform::Icon::Information);
        editor = qobject_cast<QLineEdit*>(grid->indexWidget(at));
        ASSERT_TRUE(editor) << "the cell's edit is open again on what was typed";
        EXPECT_EQ(editor->text(), text);
        EXPECT_EQ(grid->lineModel()->cellText(0, c.column), held);
        EXPECT_EQ(stored(), before);
        // Esc drops the text: the cell shows what the line holds, and that is what a save would read.
        QTest::keyClick(editor, Qt::Key_Escape);
        EXPECT_FALSE(grid->indexWidget(at));
        EXPECT_EQ(grid->model()->data(at, Qt::DisplayRole).toString(), held);
    }
}

INSTANTIATE_TEST_SUITE_P(ItemLineGrids, OpenEditAtSave,
                         ::testing::Combine(::testing::ValuesIn(kOpenEdits),
                                            ::testing::Values("1,5", "1,500", "(2)", "1e3", "abc", "100000000")),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    testnames::literal(QString::fromLatin1(std::get<1>(info.param)));
                         });

}  // namespace
