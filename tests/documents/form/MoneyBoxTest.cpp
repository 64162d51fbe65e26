// The money boxes of the document windows: an amount below zero where a box
// takes no minus, or of more than two decimals, is refused at save naming its
// box, however it came in, and stays in the box as it was given.
#include "documents/WindowFixture.h"

#include "db/Connection.h"
#include "documents/accounts/PaymentWindows.h"
#include "documents/accounts/ReceiptWindows.h"
#include "documents/accounts/SettlementVoucher.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/production/BillofMaterial.h"
#include "documents/production/Production.h"
#include "documents/production/ProductionWindows.h"
#include "documents/purchases/PurchaseWindows.h"
#include "documents/sales/SalesWindows.h"
#include "documents/trade/TradeDocument.h"
#include "platform/WindowRegistry.h"
#include "session/LoginState.h"
#include "session/SharedLists.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

using documents::DocumentForm;
namespace C = documents::ItemColumn;

constexpr qint64 kCustomer = 12001002;
constexpr qint64 kVendor = 21001002;
constexpr qint64 kBank = 11001001;

class MoneyBoxTest : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        documents::registerSalesWindows();
        purchases::registerPurchaseWindows();
        documents::registerPaymentWindows();
        documents::registerReceiptWindows();
        documents::registerProductionWindows();
        addRafiqTraders();
        addBoltAndNut();
        db::exec(conn, "INSERT INTO StockLevel3 (ItemCode, ItemName, CatID, SubCatID, Unit, Status) VALUES "
                       "('A010003', 'Bracket', 'A', 'A01', 'Pcs', 0)");
        db::exec(conn, "INSERT OR REPLACE INTO StockLocation (LocationID, LocationName) VALUES (1, 'Main Store')");
        for (const auto& [code, name] : {std::pair{kVendor, "Steel Works"}, std::pair{kBank, "City Bank"}})
            db::exec(conn, "INSERT OR REPLACE INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (?, ?, ?, ?)",
                     {code, name, code / 100000, code / 1000});
        login();
        session::LoginState& s = session::loginState();
        s.CurrencyName = "Rupees";
        s.CurrencySymbol = "Rs";
        s.SLocation = 1;
        session::reloadItemList();
    }
    void TearDown() override {
        delete win.data();
        DocumentFixture::TearDown();
    }

    DocumentForm* open(const char* name) {
        delete win.data();
        win = qobject_cast<DocumentForm*>(
            platform::WindowRegistry::instance().open(QString::fromLatin1(name), platform::WindowMode::Child));
        if (win) windowtest::showActive(win);
        return win;
    }
    static void cell(QAbstractItemView* grid, int row, int column, const QString& text) {
        windowtest::typeGridCell(grid, row, column, text, windowtest::Clearing::DeleteFirst);
    }
    static void tradeDocument(documents::TradeDocument& w, qint64 party, const QString& vendorInvoice = {}) {
        windowtest::typeOver(w.PartyCodeTxt, QString::number(party));
        if (!vendorInvoice.isEmpty()) windowtest::typeOver(w.D1, vendorInvoice);
        cell(w.Grid, 0, C::ItemCode, "A010001");
        cell(w.Grid, 0, C::Quantity, "100");
        cell(w.Grid, 0, C::Rate, "20");
    }
    static void settlement(documents::SettlementVoucher& w, qint64 party, qint64 money) {
        windowtest::typeOver(w.PartyCode, QString::number(party));
        windowtest::typeOver(w.BankCode, QString::number(money));
    }

    QPointer<DocumentForm> win;
};

// One money box of a document window, on a document that is sound but for it.
struct MoneyBoxCase {
    const char* window;
    const char* box;
    const char* what;  // how the refusal names it
    bool takesMinus;
    std::function<void(DocumentForm&)> sound;
};

// However the amount came in: pasted and saved at once (the message box takes
// the focus from it), or pasted and left by Tab before the save.
enum class Leaving { SavedAtOnce, TabFirst };

TEST_F(MoneyBoxTest, AnAmountBelowZeroOrOfThreeDecimalsIsRefusedNamingItsBoxAndStaysAsGiven) {
    const auto sale = [](DocumentForm& w) { tradeDocument(static_cast<documents::TradeDocument&>(w), kCustomer); };
    const auto bill = [](DocumentForm& w) { tradeDocument(static_cast<documents::TradeDocument&>(w), kVendor, "V-1"); };
    const auto payment = [](DocumentForm& w) {
        settlement(static_cast<documents::SettlementVoucher&>(w), kVendor, 10001001);
    };
    const auto receipt = [](DocumentForm& w) {
        settlement(static_cast<documents::SettlementVoucher&>(w), kCustomer, kBank);
    };
    const auto production = [](DocumentForm& form) {
        auto& w = static_cast<documents::Production&>(form);
        cell(w.GridIn, 0, C::ItemCode, "A010001");
        cell(w.GridIn, 0, C::Quantity, "2");
        cell(w.GridOut, 0, C::ItemCode, "A010003");
        cell(w.GridOut, 0, C::Quantity, "1");
    };
    const auto billOfMaterials = [](DocumentForm& w) {
        windowtest::typeOver(static_cast<documents::BillofMaterial&>(w).ICode, "A010003");
    };
    const MoneyBoxCase cases[] = {
        {"SaleInvoices", "Received", "amount received", false, sale},
        {"SaleInvoices", "Carriage", "carriage and freight", true, sale},
        {"SaleInvoicesSimple", "Received", "amount received", false, sale},
        {"SaleInvoicesSimple", "Discount", "additional discount", false, sale},
        {"PurchaseBills", "Received", "amount paid", false, bill},
        {"PurchaseBillsSimple", "Discount", "additional discount", false, bill},
        {"PurchaseBillsSimple", "Carriage", "carriage and freight", true, bill},
        {"CashPayments", "AdvTxt", "advance", false, payment},
        {"BankReceipts", "AdvTxt", "advance", false, receipt},
        {"Production", "TotL", "labour cost", false, production},
        {"Production", "TotFOH", "factory overhead", false, production},
        {"Production", "TotOS", "outsourcing charges", false, production},
        {"BillofMaterial", "Labour", "estimated labour cost", false, billOfMaterials},
        {"BillofMaterial", "FOH", "estimated factory overheads", false, billOfMaterials},
    };
    for (const MoneyBoxCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.window, c.box).toStdString());
        ASSERT_TRUE(open(c.window));
        const int type = win->params().scope.tranType;
        {
            platform::ScriptedMessages quiet;  // what the typing itself may say
            c.sound(*win);
        }
        auto* box = win->findChild<QLineEdit*>(QString::fromLatin1(c.box));
        ASSERT_TRUE(box);
        const QString sound = box->text();
        struct Given {
            const char* text;
            const char* refusal;
        };
        QVector<Given> given = {{"100.555", "The %1 cannot have more than two decimals."},
                                {"100.00001", "The %1 cannot have more than two decimals."}};
        if (!c.takesMinus) given.append(Given{"-2500", "The %1 cannot be less than 0.00."});
        for (const Given& g : given) {
            for (const Leaving leaving : {Leaving::SavedAtOnce, Leaving::TabFirst}) {
                SCOPED_TRACE(g.text);
                SCOPED_TRACE(leaving == Leaving::TabFirst ? "left by Tab" : "saved at once");
                windowtest::pasteOver(box, g.text);
                ASSERT_EQ(box->text(), g.text);
                if (leaving == Leaving::TabFirst) {
                    QTest::keyClick(box, Qt::Key_Tab);
                    EXPECT_EQ(box->text(), g.text);
                }
                windowtest::ModalMessages boxes([box] { return box->text(); });
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
                ASSERT_EQ(boxes.count(), 1);
                EXPECT_EQ(boxes.last().request.text, QString::fromLatin1(g.refusal).arg(c.what));
                EXPECT_EQ(boxes.last().request.title, "Cannot Save");
                EXPECT_EQ(boxes.last().request.icon, platform::Icon::Information);
                EXPECT_EQ(boxes.last().watched, g.text);
                EXPECT_EQ(box->text(), g.text);
                EXPECT_TRUE(box->hasFocus());
                EXPECT_EQ(rows("Transactions", "TranType = ?", {type}), 0);
            }
        }
        windowtest::pasteOver(box, sound);
    }
}

}  // namespace
