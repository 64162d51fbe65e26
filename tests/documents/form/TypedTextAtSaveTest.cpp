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
#include "documents/stock/OpeningBalancesInv.h"
#include "documents/stock/StockDocument.h"
#include "documents/stock/StockOpeningWindows.h"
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

// A window of an item grid, opened by its registry name: a document window or the inventory opening
// balances.
using WindowSound = std::function<void(QWidget&)>;
using GridOf = std::function<documents::ItemLineGrid*(QWidget&)>;

WindowSound onForm(Sound sound) {
    return [sound](QWidget& w) { sound(static_cast<DocumentForm&>(w)); };
}
template <class W>
GridOf gridOf(documents::ItemLineGrid* W::*grid) {
    return [grid](QWidget& w) { return static_cast<W&>(w).*grid; };
}
QAbstractButton* saveButton(QWidget& w) {
    if (auto* form = qobject_cast<DocumentForm*>(&w)) return form->SaveBttn;
    return static_cast<masters::OpeningBalancesInv&>(w).SaveBttn;
}
// A box of the window beside its grid, clicked into from the cell.
QWidget* anotherBox(QWidget& w) {
    if (auto* form = qobject_cast<DocumentForm*>(&w)) return form->DocNo;
    return static_cast<masters::OpeningBalancesInv&>(w).SearchBox;
}

// A line cell given a text it does not take, in each item grid.
struct OpenEdit {
    const char* name;
    const char* window;
    WindowSound sound;  // the rest of the document
    GridOf grid;
    QString item;  // typed into the line first; empty: the sound document's line 1 already has one
    int column;
    const char* refusal;  // %1 the line's number, %2 the text
};
void PrintTo(const OpenEdit& e, std::ostream* os) { *os << e.name; }

const GridOf kTradeGrid = gridOf(&documents::TradeDocument::Grid);
const char* const kQuantityRefused = "The quantity typed in line %1, \"%2\", is not one the line takes.";

const OpenEdit kOpenEdits[] = {
    {"BillOfMaterialsQuantity", "BillofMaterial",
     [](QWidget& w) { windowtest::typeOver(static_cast<documents::BillofMaterial&>(w).ICode, "A010003"); },
     gridOf(&documents::BillofMaterial::Grid), "A010001", C::Quantity, kQuantityRefused},
    {"ProductionQuantity", "Production",
     [](QWidget& form) {
         auto& w = static_cast<documents::Production&>(form);
         cell(w.GridOut, 0, C::ItemCode, "A010003");
         cell(w.GridOut, 0, C::Quantity, "1");
     },
     gridOf(&documents::Production::GridIn), "A010001", C::Quantity,
     "The quantity typed in component line %1, \"%2\", is not one the line takes."},
    {"SaleInvoiceQuantity", "SaleInvoices", onForm(sale()), kTradeGrid, QString(), C::Quantity, kQuantityRefused},
    {"SaleInvoiceRate", "SaleInvoices", onForm(sale()), kTradeGrid, QString(), C::Rate,
     "The rate typed in line %1, \"%2\", is not one the line takes."},
    {"PurchaseBillQuantity", "PurchaseBills", onForm(purchase("V-1")), kTradeGrid, QString(), C::Quantity,
     kQuantityRefused},
    {"MaterialIssueQuantity", "MaterialIssues", onForm(stockNote()), gridOf(&documents::StockDocument::Grid),
     QString(), C::Quantity, kQuantityRefused},
    {"InventoryOpeningQuantity", "OpeningBalancesInv",
     [](QWidget& form) {
         auto& w = static_cast<masters::OpeningBalancesInv&>(form);
         cell(w.Grid, 0, C::ItemCode, "A010001");
         cell(w.Grid, 0, C::Quantity, "3");
     },
     gridOf(&masters::OpeningBalancesInv::Grid), QString(), C::Quantity, kQuantityRefused},
};

class OpenEditFixture : public TypedTextAtSave {
protected:
    void SetUp() override {
        TypedTextAtSave::SetUp();
        documents::registerStockOpeningWindows();
    }
    void TearDown() override {
        delete shown.data();
        TypedTextAtSave::TearDown();
    }
    // The case's window, shown and active, its sound document typed (what the typing says aside).
    documents::ItemLineGrid* openCase(const OpenEdit& c) {
        shown = platform::WindowRegistry::instance().open(QString::fromLatin1(c.window), platform::WindowMode::Child);
        if (!shown) return nullptr;
        win = qobject_cast<DocumentForm*>(shown.data());
        windowtest::showActive(shown);
        documents::ItemLineGrid* grid = c.grid(*shown);
        platform::ScriptedMessages quiet;
        c.sound(*shown);
        if (!c.item.isEmpty()) cell(grid, 0, C::ItemCode, c.item);
        return grid;
    }
    // Whatever a save writes: documents and their item lines.
    int written() { return rows("Transactions") + rows("StockFlow"); }
    QPointer<QWidget> shown;
};

// The boxes a save or a cell says, the sales documents' overdraw warning aside: it comes for a
// number typed, and stops nothing.
QVector<platform::MessageRequest> said(const platform::ScriptedMessages& boxes) {
    QVector<platform::MessageRequest> out;
    for (const platform::MessageRequest& m : boxes.shown())
        if (m.title != "Short Item Balance") out << m;
    return out;
}

void expectSaid(const platform::MessageRequest& m, const QString& text, const char* title) {
    EXPECT_EQ(m.text, text);
    EXPECT_EQ(m.title, title);
    EXPECT_EQ(m.icon, platform::Icon::Information);
}

// How a save is asked for while the cell's edit is open.
enum class AskFromCell { CtrlS, ClickSave };

class OpenEditAtSave : public OpenEditFixture,
                       public ::testing::WithParamInterface<std::tuple<OpenEdit, const char*>> {};

TEST_P(OpenEditAtSave, ATextTheCellDoesNotTakeRefusesTheSaveNamingItsLineAndStaysInTheCell) {
    const auto& [c, given] = GetParam();
    const QString text = QString::fromLatin1(given);
    documents::ItemLineGrid* grid = openCase(c);
    ASSERT_TRUE(grid);
    const QModelIndex at = grid->model()->index(0, c.column);
    const QString held = grid->lineModel()->cellText(0, c.column);
    const QString refusal = QString::fromLatin1(c.refusal).arg(1).arg(text);
    const int before = written();
    for (const AskFromCell how : {AskFromCell::CtrlS, AskFromCell::ClickSave}) {
        SCOPED_TRACE(how == AskFromCell::CtrlS ? "Ctrl+S from the cell" : "a click on Save");
        platform::ScriptedMessages boxes;
        cell(grid, 0, c.column, text);
        auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(at));
        ASSERT_TRUE(editor) << "Enter on a refused text keeps the edit open";
        ASSERT_EQ(editor->text(), text);
        // Enter says why, once the key is done with.
        QApplication::processEvents();
        ASSERT_EQ(said(boxes).size(), 1);
        expectSaid(said(boxes)[0], refusal, "Invalid Entry");
        if (how == AskFromCell::CtrlS) QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
        else QTest::mouseClick(saveButton(*shown), Qt::LeftButton);
        EXPECT_EQ(written(), before);
        QApplication::processEvents();
        ASSERT_EQ(said(boxes).size(), 2);
        expectSaid(said(boxes)[1], refusal, "Cannot Save");
        editor = qobject_cast<QLineEdit*>(grid->indexWidget(at));
        ASSERT_TRUE(editor) << "the cell's edit is open again on what was typed";
        EXPECT_EQ(editor->text(), text);
        EXPECT_EQ(grid->lineModel()->cellText(0, c.column), held);
        EXPECT_EQ(written(), before);
        // Esc drops the text: the cell shows what the line holds, and that is what a save would read.
        QTest::keyClick(editor, Qt::Key_Escape);
        EXPECT_FALSE(grid->indexWidget(at));
        EXPECT_EQ(grid->model()->data(at, Qt::DisplayRole).toString(), held);
        QApplication::processEvents();
        EXPECT_EQ(said(boxes).size(), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(ItemLineGrids, OpenEditAtSave,
                         ::testing::Combine(::testing::ValuesIn(kOpenEdits),
                                            ::testing::Values("1,5", "1,500", "(2)", "1e3", "abc", "100000000")),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    testnames::literal(QString::fromLatin1(std::get<1>(info.param)));
                         });

// How the open edit of a cell is left.
enum class Leave { Tab, ShiftTab, Down, ClickOtherCell, ClickOtherBox };

const char* named(Leave l) {
    switch (l) {
    case Leave::Tab: return "Tab";
    case Leave::ShiftTab: return "ShiftTab";
    case Leave::Down: return "Down";
    case Leave::ClickOtherCell: return "ClickOtherCell";
    case Leave::ClickOtherBox: return "ClickOtherBox";
    }
    return "";
}

// The line the text is typed in: the sound document's line 1, or a line just given an item.
enum class TypedLine { Existing, New };

class OpenEditLeft : public OpenEditFixture,
                     public ::testing::WithParamInterface<std::tuple<OpenEdit, Leave, TypedLine>> {};

// However the edit is left, a text the cell does not take stays in its open editor, the cell says
// why once the focus has arrived, and every save refuses it, naming its line, until it is mended:
// then the save stores what was typed.
TEST_P(OpenEditLeft, ATextTheCellDoesNotTakeStaysInItsEditorUntilMendedAndIsThenSaved) {
    const auto& [c, leave, line] = GetParam();
    documents::ItemLineGrid* grid = openCase(c);
    ASSERT_TRUE(grid);
    const int row = line == TypedLine::Existing ? 0 : 1;
    const QString text = line == TypedLine::Existing ? "1,5" : "2,5";
    const QString mended = line == TypedLine::Existing ? "1.5" : "2.5";
    if (line == TypedLine::New) {
        platform::ScriptedMessages quiet;
        cell(grid, row, C::ItemCode, "A010002");
    }
    const QString item = grid->lineModel()->cellText(row, C::ItemCode);
    ASSERT_FALSE(item.isEmpty());
    const QModelIndex at = grid->model()->index(row, c.column);
    const QString held = grid->lineModel()->cellText(row, c.column);
    const QString refusal = QString::fromLatin1(c.refusal).arg(row + 1).arg(text);
    const int before = written();

    platform::ScriptedMessages boxes;
    windowtest::typeOntoCell(grid, row, c.column, text);
    auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(at));
    ASSERT_TRUE(editor);
    ASSERT_EQ(editor->text(), text);
    QWidget* box = anotherBox(*shown);
    switch (leave) {
    case Leave::Tab: QTest::keyClick(editor, Qt::Key_Tab); break;
    case Leave::ShiftTab: QTest::keyClick(editor, Qt::Key_Backtab, Qt::ShiftModifier); break;
    case Leave::Down: QTest::keyClick(editor, Qt::Key_Down); break;
    case Leave::ClickOtherCell:
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(row, C::ItemCode)).center());
        break;
    case Leave::ClickOtherBox: QTest::mouseClick(box, Qt::LeftButton); break;
    }
    QApplication::processEvents();
    ASSERT_EQ(said(boxes).size(), 1);
    expectSaid(said(boxes)[0], refusal, "Invalid Entry");
    ASSERT_EQ(grid->indexWidget(at), editor) << "the edit stays open on its cell";
    EXPECT_EQ(editor->text(), text);
    EXPECT_EQ(grid->currentIndex(), at);
    // Within the grid the keys stay in the editor; a click on another box goes there.
    EXPECT_EQ(QApplication::focusWidget(), leave == Leave::ClickOtherBox ? box : editor);
    EXPECT_EQ(grid->lineModel()->cellText(row, c.column), held);
    EXPECT_EQ(written(), before);

    // Ctrl+S, wherever the focus went, refuses the text naming its line, and the edit has the keys.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    QApplication::processEvents();
    ASSERT_EQ(said(boxes).size(), 2);
    expectSaid(said(boxes)[1], refusal, "Cannot Save");
    EXPECT_EQ(written(), before);
    ASSERT_EQ(grid->indexWidget(at), editor);
    EXPECT_EQ(editor->text(), text);
    EXPECT_EQ(QApplication::focusWidget(), editor);

    // Mended, the text is taken and saved.
    editor->selectAll();
    QTest::keyClicks(editor, mended);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(grid->indexWidget(at));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(said(boxes).size(), 2) << said(boxes).last().text.toStdString();
    ASSERT_GT(written(), before);
    const QString field = documents::itemFieldOf(c.column, grid->lineModel()->params());
    EXPECT_EQ(db::Decimal::fromVariant(
                  value(QString("SELECT %1 FROM StockFlow WHERE ItemCode = ? ORDER BY FlowId DESC LIMIT 1").arg(field),
                        {item})),
              db::Decimal::fromString(mended));
}

INSTANTIATE_TEST_SUITE_P(ItemLineGrids, OpenEditLeft,
                         ::testing::Combine(::testing::ValuesIn(kOpenEdits),
                                            ::testing::Values(Leave::Tab, Leave::ShiftTab, Leave::Down,
                                                              Leave::ClickOtherCell, Leave::ClickOtherBox),
                                            ::testing::Values(TypedLine::Existing, TypedLine::New)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    named(std::get<1>(info.param)) + "_" +
                                    (std::get<2>(info.param) == TypedLine::Existing ? "ExistingLine" : "NewLine");
                         });

}  // namespace
