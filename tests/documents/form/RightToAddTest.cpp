// A document window reached past its menu entry - a report line's double-click opening a stored
// document in it - by a clerk withheld the right that entry asks (the right to add the window's
// documents): the stored document opens and may be saved, but "New" and the first save of a new
// document are refused with the menu's own refusal, nothing written. Granted the right, both work.
#include "documents/form/DocumentWindowsFixture.h"

#include "documents/accounts/SettlementVoucher.h"
#include "documents/form/DrillDown.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/production/Production.h"
#include "documents/stock/StockDocument.h"
#include "documents/trade/TradeDocument.h"
#include "platform/MessageBox.h"
#include "platform/WindowRegistry.h"
#include "session/LoginState.h"
#include "session/RightsCheck.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

using documents::DocumentForm;
namespace C = documents::ItemColumn;

constexpr qint64 kCustomer = DocumentWindowsFixture::kCustomer;
constexpr qint64 kCash = 10001001;
constexpr int kClerk = 2;

void cell(QAbstractItemView* grid, int row, int column, const QString& text) {
    windowtest::typeGridCell(grid, row, column, text, windowtest::Clearing::DeleteFirst);
}

// A sound new document of the window, typed as a user types it.
using Sound = std::function<void(DocumentForm&)>;

void saleInvoice(DocumentForm& form) {
    auto& w = static_cast<documents::TradeDocument&>(form);
    windowtest::typeOver(w.PartyCodeTxt, QString::number(kCustomer));
    cell(w.Grid, 0, C::ItemCode, "A010001");
    cell(w.Grid, 0, C::Quantity, "2");
    cell(w.Grid, 0, C::Rate, "20");
}
void cashReceipt(DocumentForm& form) {
    auto& w = static_cast<documents::SettlementVoucher&>(form);
    windowtest::typeOver(w.PartyCode, QString::number(kCustomer));
    windowtest::typeOver(w.BankCode, QString::number(kCash));
    windowtest::typeOver(w.AdvTxt, "150");
    QTest::keyClick(w.AdvTxt, Qt::Key_Tab);
}
void materialIssue(DocumentForm& form) {
    auto& w = static_cast<documents::StockDocument&>(form);
    windowtest::typeAndEnter(w.D1, "REQ-12");
    windowtest::typeAndEnter(w.CodeFrom, "50001007");
    windowtest::typeAndEnter(w.CodeTo, "50001002");
    cell(w.Grid, 0, C::ItemCode, "A010001");
    cell(w.Grid, 0, C::Quantity, "2");
}
void production(DocumentForm& form) {
    auto& w = static_cast<documents::Production&>(form);
    cell(w.GridIn, 0, C::ItemCode, "A010001");
    cell(w.GridIn, 0, C::Quantity, "2");
    cell(w.GridOut, 0, C::ItemCode, "A010003");
    cell(w.GridOut, 0, C::Quantity, "1");
}

struct Kind {
    const char* window;
    int tranType;
    int addRight;     // the right the window's menu entry asks
    const char* refusal;  // the menu's refusal of that right
    Sound sound;
};
void PrintTo(const Kind& k, std::ostream* os) { *os << k.window; }

// One window of each component a drill-down opens documents in.
const Kind kKinds[] = {
    {"SaleInvoices", 31, 94, "You do not have access to Add Sales Tax Invoices", saleInvoice},
    {"CashReceipts", 39, 106, "You do not have access to Add Cash Receipts", cashReceipt},
    {"MaterialIssues", 98, 130, "You do not have access to Add Material Issue Notes", materialIssue},
    {"Production", 42, 132, "You do not have access to Add Production & Assembly and Production Notes",
     production},
};

class RightToAdd : public DocumentWindowsFixture, public ::testing::WithParamInterface<Kind> {
protected:
    void SetUp() override {
        DocumentWindowsFixture::SetUp();
        session::loginState().AutoPost = 1;
        addOperator(kClerk);
    }
    int stored() { return rows("Transactions", "TranType = ?", {GetParam().tranType}); }

    // The administrator enters one document of the kind in its window, as the menu opens it.
    qint64 storeOne() {
        EXPECT_TRUE(open(GetParam().window));
        if (!win) return 0;
        {
            platform::ScriptedMessages quiet;
            GetParam().sound(*win);
            windowtest::press(win->SaveBttn);
        }
        const qint64 tranNo = win->savedTranNo();
        delete win.data();
        return tranNo;
    }
    void asClerk() {
        session::loginState().VeskUser = kClerk;
        session::RightsLookup::instance().bind(conn, kClerk);
    }
    // The clerk's double-click on the document's line in a ledger.
    void drillInto(qint64 tranNo) {
        const auto outcome = documents::DrillDownToVoucher(QString::number(tranNo),
                                                           QString::number(GetParam().tranType));
        ASSERT_EQ(outcome, documents::DrillDownOutcome::Opened);
        win = qobject_cast<DocumentForm*>(platform::WindowRegistry::instance().find(GetParam().window));
        ASSERT_TRUE(win);
        windowtest::showActive(win);
    }
    void expectRefused(const platform::ScriptedMessages& boxes) {
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, GetParam().refusal);
        EXPECT_EQ(boxes.last().title, "Not Allowed");
        EXPECT_EQ(boxes.last().icon, platform::Icon::Information);
    }
};

TEST_P(RightToAdd, ADrillDownOpensTheDocumentButNewAndTheFirstSaveAskTheMenusRight) {
    const Kind& kind = GetParam();
    const qint64 tranNo = storeOne();
    ASSERT_NE(tranNo, 0);
    ASSERT_EQ(stored(), 1);

    // The menu refuses the window; the drill-down, asking the right to browse, opens the document.
    withhold(kind.addRight, kClerk);
    asClerk();
    EXPECT_EQ(session::EntryRight(kind.window), kind.addRight);
    drillInto(tranNo);
    EXPECT_EQ(win->RecordMode, 0);
    EXPECT_EQ(win->tranNoOnScreen(), tranNo);

    // "New" says what the menu says, and the stored document stays on screen.
    {
        platform::ScriptedMessages boxes;
        windowtest::press(win->AddBttn);
        expectRefused(boxes);
        EXPECT_EQ(win->RecordMode, 0);
        EXPECT_EQ(win->tranNoOnScreen(), tranNo);
    }

    // The stored document may be saved (the right to edit is held); the window then clears for a
    // new one, which the clerk types and saves: refused, nothing written, the typing kept.
    const int allRows = rows("Transactions");
    {
        platform::ScriptedMessages boxes;
        windowtest::press(win->SaveBttn);
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    }
    ASSERT_EQ(win->RecordMode, -1);
    {
        platform::ScriptedMessages quiet;
        kind.sound(*win);
    }
    {
        platform::ScriptedMessages boxes;
        windowtest::press(win->SaveBttn);
        expectRefused(boxes);
    }
    EXPECT_EQ(stored(), 1);
    EXPECT_EQ(rows("Transactions"), allRows);
    EXPECT_EQ(win->RecordMode, -1);
    EXPECT_TRUE(win->hasUnsavedChanges());
    // Ctrl+S is the same save.
    {
        platform::ScriptedMessages boxes;
        QTest::keyClick(win, Qt::Key_S, Qt::ControlModifier);
        expectRefused(boxes);
    }
    EXPECT_EQ(stored(), 1);
    // "New" over the new document is the right's refusal too, not the note that one is being added.
    {
        platform::ScriptedMessages boxes;
        windowtest::press(win->AddBttn);
        expectRefused(boxes);
    }

    // Granted the right, the same save stores the document at once, and "New" starts another.
    withhold(kind.addRight, kClerk, false);
    {
        platform::ScriptedMessages boxes;
        windowtest::press(win->SaveBttn);
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    }
    EXPECT_EQ(stored(), 2);
    drillInto(tranNo);
    ASSERT_EQ(win->RecordMode, 0);
    {
        platform::ScriptedMessages boxes;
        windowtest::press(win->AddBttn);
        EXPECT_EQ(boxes.count(), 0);
    }
    EXPECT_EQ(win->RecordMode, -1);
    EXPECT_EQ(win->tranNoOnScreen(), 0);
}

INSTANTIATE_TEST_SUITE_P(DocumentKinds, RightToAdd, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.window); });

}  // namespace
