// The money boxes of the document windows: an amount below zero where a box
// takes no minus, of more than two decimals, or with a comma out of its place,
// is refused at save naming its box, however it came in, and stays in the box
// as it was given; what is typed into a box is what it holds.
#include "documents/form/DocumentWindowsFixture.h"

#include "app/WindowCatalog.h"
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
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using documents::DocumentForm;
namespace C = documents::ItemColumn;

constexpr qint64 kCustomer = DocumentWindowsFixture::kCustomer;
constexpr qint64 kVendor = DocumentWindowsFixture::kVendor;
constexpr qint64 kBank = DocumentWindowsFixture::kBank;

class MoneyBoxTest : public DocumentWindowsFixture {
protected:
    void SetUp() override {
        DocumentWindowsFixture::SetUp();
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
    // The totals worked out again, as any change on the window does.
    static void recompute(DocumentForm& w) {
        if (auto* t = dynamic_cast<documents::TradeDocument*>(&w)) t->RecalcTotals();
        else if (auto* v = dynamic_cast<documents::SettlementVoucher*>(&w)) v->TotalValue2();
        else if (auto* p = dynamic_cast<documents::Production*>(&w)) p->RecalcProductionCost();
        else if (auto* b = dynamic_cast<documents::BillofMaterial*>(&w)) b->RecalcBillCost();
        else ADD_FAILURE() << "no totals to work out";
    }

    // What the window shows that is built from its boxes: its totals and the amount in words.
    static QString shownTotals(const DocumentForm& w) {
        QStringList shown;
        for (const QLineEdit* e : w.findChildren<QLineEdit*>())
            if (e->isReadOnly() && e->isVisibleTo(&w)) shown << e->objectName() + u'=' + e->text();
        for (const QLabel* l : w.findChildren<QLabel*>(QStringLiteral("AmtWords"))) shown << l->text();
        return shown.join(u' ');
    }
    // The box takes the focus, its text selected as it is on entry.
    static void focusSelected(QLineEdit* box) {
        box->setFocus();
        QApplication::processEvents();
        box->selectAll();
    }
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
        // The box holds its sound amount: the totals as they stand count it.
        const QString totals = shownTotals(*win);
        struct Given {
            const char* text;
            const char* refusal;
        };
        QVector<Given> given = {{"100.555", "The %1 cannot have more than two decimals."},
                                {"100.00001", "The %1 cannot have more than two decimals."},
                                {"1,5", "The %1 cannot hold a comma other than between groups of three digits."},
                                {"100,5", "The %1 cannot hold a comma other than between groups of three digits."},
                                // No number at all: refused while typed in; a box left goes by its own rule.
                                {"12abc", "The %1 must be a numeric figure."}};
        if (!c.takesMinus) {
            given.append(Given{"-2500", "The %1 cannot be less than 0.00."});
            given.append(Given{"(500)", "The %1 cannot be less than 0.00."});
            given.append(Given{"(1,000.00)", "The %1 cannot be less than 0.00."});
        }
        for (const Given& g : given) {
            for (const Leaving leaving : {Leaving::SavedAtOnce, Leaving::TabFirst}) {
                if (leaving == Leaving::TabFirst && QByteArray(g.text) == "12abc") continue;
                SCOPED_TRACE(g.text);
                SCOPED_TRACE(leaving == Leaving::TabFirst ? "left by Tab" : "saved at once");
                windowtest::pasteOver(box, g.text);
                ASSERT_EQ(box->text(), g.text);
                if (leaving == Leaving::TabFirst) {
                    QTest::keyClick(box, Qt::Key_Tab);
                    EXPECT_EQ(box->text(), g.text);
                }
                // While the refusal is up, another control takes the focus, the box is told it
                // lost it and the totals are worked out again: the box keeps what it was refused for,
                // and the totals under the message count it as 0, as the save does.
                windowtest::ModalMessages boxes([this, box] {
                    win->DocNo->setFocus();
                    QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
                    QApplication::sendEvent(box, &out);
                    recompute(*win);
                    return box->text() + QStringLiteral(" | ") + shownTotals(*win);
                });
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
                ASSERT_EQ(boxes.count(), 1);
                EXPECT_EQ(boxes.last().request.text, QString::fromLatin1(g.refusal).arg(c.what));
                EXPECT_EQ(boxes.last().request.title, "Cannot Save");
                EXPECT_EQ(boxes.last().request.icon, platform::Icon::Information);
                EXPECT_EQ(boxes.last().watched, g.text + QStringLiteral(" | ") + totals);
                EXPECT_EQ(box->text(), g.text);
                EXPECT_EQ(shownTotals(*win), totals);
                EXPECT_TRUE(box->hasFocus());
                EXPECT_EQ(rows("Transactions", "TranType = ?", {type}), 0);
            }
        }
        windowtest::pasteOver(box, sound);
    }
}

// A window's sound production, its product priced at the components' cost and `costs` more.
void soundProduction(documents::Production& w, const db::Decimal& costs) {
    windowtest::typeGridCell(w.GridIn, 0, C::ItemCode, "A010001", windowtest::Clearing::DeleteFirst);
    windowtest::typeGridCell(w.GridIn, 0, C::Quantity, "2", windowtest::Clearing::DeleteFirst);
    const db::Decimal material = db::Decimal::fromString(w.TotM->text());
    windowtest::typeGridCell(w.GridOut, 0, C::ItemCode, "A010003", windowtest::Clearing::DeleteFirst);
    windowtest::typeGridCell(w.GridOut, 0, C::Quantity, "1", windowtest::Clearing::DeleteFirst);
    windowtest::typeGridCell(w.GridOut, 0, C::Rate, (material + costs).toString(2), windowtest::Clearing::DeleteFirst);
}

// Typed key by key into the box (Backspace for '\b'), the event loop turning between the keys,
// or pasted when `pasted`; the box shows it exactly while it holds the focus, and a save from the
// box stores it.
struct HeldCase {
    const char* window;
    const char* box;
    const char* keys;
    bool pasted;
    const char* column;  // where the document stores the box's amount
    const char* stored;
    std::function<void(DocumentForm&)> sound;
};

TEST_F(MoneyBoxTest, WhatIsTypedIsWhatTheBoxHoldsAndWhatIsSaved) {
    const auto sale = [](DocumentForm& w) { tradeDocument(static_cast<documents::TradeDocument&>(w), kCustomer); };
    const auto payment = [](DocumentForm& w) {
        settlement(static_cast<documents::SettlementVoucher&>(w), kVendor, 10001001);
    };
    const auto receipt = [](DocumentForm& w) {
        settlement(static_cast<documents::SettlementVoucher&>(w), kCustomer, kBank);
    };
    const auto production = [](const char* costs) {
        return [costs](DocumentForm& w) {
            soundProduction(static_cast<documents::Production&>(w), db::Decimal::fromString(costs));
        };
    };
    const auto billOfMaterials = [](DocumentForm& w) {
        windowtest::typeOver(static_cast<documents::BillofMaterial&>(w).ICode, "A010003");
    };
    const HeldCase cases[] = {
        {"CashPayments", "AdvTxt", "\b500", false, "Balance", "500.00", payment},
        {"BankReceipts", "AdvTxt", ".5", false, "Balance", "0.50", receipt},
        {"BankReceipts", "AdvTxt", "1,000.00", true, "Balance", "1000.00", receipt},
        {"CashPayments", "AdvTxt", "12,345.50", true, "Balance", "12345.50", payment},
        {"SaleInvoices", "Received", ".5", false, "Received", "0.50", sale},
        {"SaleInvoices", "Received", "1,000.00", true, "Received", "1000.00", sale},
        {"SaleInvoices", "Carriage", "\b500", false, "Carriage", "500.00", sale},
        {"SaleInvoicesSimple", "Discount", "\b500", false, "Discount", "500.00", sale},
        {"Production", "TotL", "\b500", false, "Carriage", "500.00", production("500")},
        {"Production", "TotFOH", "\b.5", false, "Received", "0.50", production("0.5")},
        {"BillofMaterial", "Labour", "\b500", false, "Tax1", "500.00", billOfMaterials},
        {"BillofMaterial", "FOH", "\b.5", false, "Tax2", "0.50", billOfMaterials},
    };
    for (const HeldCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.window, c.box, c.keys).toStdString());
        ASSERT_TRUE(open(c.window));
        const int type = win->params().scope.tranType;
        const int stored = rows("Transactions", "TranType = ?", {type});
        {
            platform::ScriptedMessages quiet;
            c.sound(*win);
        }
        auto* box = win->findChild<QLineEdit*>(QString::fromLatin1(c.box));
        ASSERT_TRUE(box);
        if (c.pasted) {
            windowtest::pasteOver(box, QString::fromLatin1(c.keys));
        } else {
            box->setFocus();
            QApplication::processEvents();
            box->selectAll();
            QString typed;
            for (const char* k = c.keys; *k; ++k) {
                if (*k == '\b') {
                    QTest::keyClick(box, Qt::Key_Backspace);
                    typed.clear();
                } else {
                    QTest::keyClick(box, *k);
                    typed += QLatin1Char(*k);
                }
                QApplication::processEvents();
                ASSERT_EQ(box->text(), typed);
            }
        }
        ASSERT_EQ(box->text(), QString::fromLatin1(c.keys).remove(u'\b'));
        windowtest::ModalMessages boxes;
        QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier);
        for (const auto& b : boxes.shown()) ADD_FAILURE() << b.request.text.toStdString();
        ASSERT_EQ(rows("Transactions", "TranType = ?", {type}), stored + 1);
        EXPECT_EQ(db::Decimal::fromVariant(value(QStringLiteral("SELECT %1 FROM Transactions WHERE TranType = ? "
                                                                "ORDER BY TranNo DESC LIMIT 1")
                                                     .arg(c.column),
                                                 {type}))
                      .toString(2),
                  c.stored);
    }
}

// A money box of the catalogue's document windows and the total that counts it.
struct CountedBox {
    const char* window;
    const char* box;
    const char* total;
    int counts;                 // 1: the total grows by the box's amount; -1: it falls by it
    bool keptAsTyped = false;   // an amount left stays as typed (the bill of materials' boxes)
};

const CountedBox kCountedBoxes[] = {
    {"SaleInvoices", "Carriage", "NetTotal", 1},          {"SaleInvoices", "Received", "Balance", -1},
    {"SaleInvoicesSimple", "Discount", "GTotal", -1},     {"SaleInvoicesSimple", "Carriage", "NetTotal", 1},
    {"SaleInvoicesSimple", "Received", "Balance", -1},    {"PurchaseBills", "Carriage", "NetTotal", 1},
    {"PurchaseBills", "Received", "Balance", -1},         {"PurchaseBillsSimple", "Discount", "GTotal", -1},
    {"PurchaseBillsSimple", "Carriage", "NetTotal", 1},   {"PurchaseBillsSimple", "Received", "Balance", -1},
    {"SaleReturns", "Carriage", "NetTotal", 1},           {"SaleReturns", "Received", "Balance", -1},
    {"PurchaseReturns", "Carriage", "NetTotal", 1},       {"PurchaseReturns", "Received", "Balance", -1},
    {"CashReceipts", "AdvTxt", "Amt2Party", 1},           {"BankReceipts", "AdvTxt", "Amt2Party", 1},
    {"CashPayments", "AdvTxt", "Amt2Party", 1},           {"BankPayments", "AdvTxt", "Amt2Party", 1},
    {"Production", "TotL", "TotCOP", 1},                  {"Production", "TotFOH", "TotCOP", 1},
    {"Production", "TotOS", "TotCOP", 1},                 {"BillofMaterial", "Labour", "TotalCost", 1, true},
    {"BillofMaterial", "FOH", "TotalCost", 1, true},
};

// Every box of a new document that a user types an amount into (shown, open to typing, holding
// 0.00) is read as its save reads it, in the box and in the totals: ".5" over its selected text is
// 0.50; emptied, or given a lone minus, it counts as 0 and shows 0.00 once left, without a word;
// a text the save refuses stays as given once left, and counts as 0 until it is mended.
TEST_F(MoneyBoxTest, EveryMoneyBoxOfTheCatalogueIsReadAsItsSaveReadsIt) {
    app::registerAllWindows();
    platform::WindowRegistry& registry = platform::WindowRegistry::instance();
    QStringList found, listed;
    for (const CountedBox& c : kCountedBoxes) listed << QStringLiteral("%1 %2").arg(c.window, c.box);
    for (const QString& name : registry.names()) {
        {
            platform::ScriptedMessages quiet;
            const std::unique_ptr<QWidget> probe(registry.factory(name)(nullptr));
            if (!qobject_cast<DocumentForm*>(probe.get())) continue;
        }
        platform::ScriptedMessages quiet;
        ASSERT_TRUE(open(name.toLatin1().constData())) << name.toStdString();
        for (const QLineEdit* e : win->findChildren<QLineEdit*>())
            if (e->isVisibleTo(win) && e->isEnabled() && !e->isReadOnly() && e->focusPolicy() != Qt::NoFocus &&
                e->text() == QStringLiteral("0.00"))
                found << name + u' ' + e->objectName();
    }
    found.sort();
    listed.sort();
    EXPECT_EQ(found, listed);

    for (const CountedBox& c : kCountedBoxes) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.window, c.box).toStdString());
        ASSERT_TRUE(open(c.window));
        auto* box = win->findChild<QLineEdit*>(QString::fromLatin1(c.box));
        auto* total = win->findChild<QLineEdit*>(QString::fromLatin1(c.total));
        ASSERT_TRUE(box && total);
        const auto counted = [total] { return platform::moneyValue(total->text()).value_or(db::Decimal(-999999)); };
        const db::Decimal base = counted();
        const QString totals = shownTotals(*win);
        windowtest::ModalMessages boxes;

        focusSelected(box);
        QTest::keyClicks(box, ".5");
        EXPECT_EQ(box->text(), ".5");
        EXPECT_EQ(counted(), base + db::Decimal::fromString("0.5") * c.counts);
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_EQ(box->text(), c.keptAsTyped ? ".5" : "0.50");
        EXPECT_EQ(counted(), base + db::Decimal::fromString("0.5") * c.counts);

        // Emptied, a lone point, a lone minus: typed where the box takes the key, pasted where
        // its keys refuse it.
        for (const char* begun : {"", ".", "-"}) {
            SCOPED_TRACE(*begun ? begun : "emptied");
            focusSelected(box);
            if (*begun) QTest::keyClick(box, *begun);
            else QTest::keyClick(box, Qt::Key_Backspace);
            if (box->text() != QLatin1String(begun)) windowtest::pasteOver(box, QString::fromLatin1(begun));
            EXPECT_EQ(box->text(), begun);
            EXPECT_EQ(shownTotals(*win), totals);
            QTest::keyClick(box, Qt::Key_Tab);
            EXPECT_EQ(box->text(), "0.00");
            EXPECT_EQ(shownTotals(*win), totals);
        }

        for (const char* refused : {"1,5", "100,5", "1.000,50", "10.555"}) {
            SCOPED_TRACE(refused);
            windowtest::pasteOver(box, QString::fromLatin1(refused));
            EXPECT_EQ(shownTotals(*win), totals);
            QTest::keyClick(box, Qt::Key_Tab);
            EXPECT_EQ(box->text(), refused);
            EXPECT_EQ(shownTotals(*win), totals);
        }
        for (const auto& b : boxes.shown()) ADD_FAILURE() << b.request.text.toStdString();
    }
}

// The carriage takes a minus anywhere: "78-5" stays as typed, is refused at save as no number,
// and once left becomes 0.00 with the box's own message.
TEST_F(MoneyBoxTest, ACarriageThatIsNoNumberStaysAsTypedAndIsRefused) {
    ASSERT_TRUE(open("SaleInvoices"));
    auto& w = static_cast<documents::TradeDocument&>(*win);
    {
        platform::ScriptedMessages quiet;
        tradeDocument(w, kCustomer);
    }
    w.Carriage->setFocus();
    QApplication::processEvents();
    w.Carriage->selectAll();
    for (const char k : {'7', '8', '-', '5'}) {
        QTest::keyClick(w.Carriage, k);
        QApplication::processEvents();
    }
    ASSERT_EQ(w.Carriage->text(), "78-5");
    windowtest::ModalMessages boxes([&w] { return w.Carriage->text(); });
    QTest::keyClick(w.Carriage, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().request.text, "The carriage and freight must be a numeric figure.");
    EXPECT_EQ(boxes.last().request.title, "Cannot Save");
    EXPECT_EQ(boxes.last().request.icon, platform::Icon::Information);
    EXPECT_EQ(boxes.last().watched, "78-5");
    EXPECT_EQ(w.Carriage->text(), "78-5");
    EXPECT_TRUE(w.Carriage->hasFocus());
    EXPECT_EQ(rows("Transactions", "TranType = ?", {w.params().scope.tranType}), 0);
    QTest::keyClick(w.Carriage, Qt::Key_Tab);
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.last().request.text, "Carriage must be a numeric figure.");
    EXPECT_EQ(boxes.last().request.title, "Numeric Carriage");
    EXPECT_EQ(boxes.last().request.icon, platform::Icon::Information);
    EXPECT_EQ(w.Carriage->text(), "0.00");
}

}  // namespace
