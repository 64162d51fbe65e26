// The item code box of the stock and sale reports: a code typed while its list
// is down and one Enter close the list and move on, as an account box's Enter does,
// past the read-only name beside it to the next control that takes input.
#include "reports/LedgerFixture.h"

#include "app/WindowCatalog.h"
#include "platform/WindowRegistry.h"
#include "session/SharedLists.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace {

struct CodeBoxCase {
    const char* window;
    const char* code;    // the code box
    const char* name;    // the name box beside it
    const char* next;    // the control after the name box that takes input
    const char* enable;  // what a user clicks first for the box to take a code; none: nothing
};

void PrintTo(const CodeBoxCase& c, std::ostream* os) { *os << c.window << ' ' << c.code; }

class ItemCodeBoxTest : public LedgerFixture, public ::testing::WithParamInterface<CodeBoxCase> {
protected:
    void SetUp() override {
        LedgerFixture::SetUp();
        addItem("1001", "01", 5);
        addItem("10010", "01", 5);
        db::exec(conn, "UPDATE StockLevel3 SET ItemName = 'Pine Plank' WHERE ItemCode = '1001'");
        session::reloadItemList();
        app::registerAllWindows();
    }
    void TearDown() override {
        delete win.data();
        platform::WindowRegistry::instance().clearOpenWindows();
        LedgerFixture::TearDown();
    }
    QPointer<QWidget> win;
};

TEST_P(ItemCodeBoxTest, OneEnterAfterATypedCodeClosesTheListAndMovesOn) {
    const CodeBoxCase& c = GetParam();
    win = platform::WindowRegistry::instance().open(c.window, platform::WindowMode::Child);
    ASSERT_TRUE(win) << c.window;
    win->show();
    win->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(win));
    if (c.enable) {
        auto* enable = win->findChild<QAbstractButton*>(c.enable);
        ASSERT_TRUE(enable) << c.enable;
        QTest::mouseClick(enable, Qt::LeftButton, {}, QPoint(6, enable->height() / 2));  // on its mark
    }
    auto* code = win->findChild<QLineEdit*>(c.code);
    auto* name = win->findChild<QLineEdit*>(c.name);
    auto* next = win->findChild<QWidget*>(c.next);
    ASSERT_TRUE(code && name && next);
    ASSERT_TRUE(name->isReadOnly());
    ASSERT_TRUE(code->isEnabled());
    // The keys go to the box, and to its list once the list is down, as a user's keys do.
    code->setFocus();
    QTest::keyClicks(code, "1001");
    ASSERT_TRUE(code->completer());
    QAbstractItemView* list = code->completer()->popup();
    ASSERT_TRUE(list->isVisible()) << "the list drops down as the code is typed";

    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), next) << QApplication::focusWidget()->objectName().toStdString();
    EXPECT_EQ(code->text(), "1001");
    EXPECT_EQ(name->text(), "Pine Plank");

    // An entry the arrows choose in the list is taken by the same one Enter.
    code->setFocus();
    code->selectAll();
    QTest::keyClicks(code, "1001");
    ASSERT_TRUE(list->isVisible());
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), next) << QApplication::focusWidget()->objectName().toStdString();
    EXPECT_EQ(code->text(), "10010");
    EXPECT_EQ(name->text(), "10010");
}

INSTANTIATE_TEST_SUITE_P(Windows, ItemCodeBoxTest,
                         ::testing::Values(CodeBoxCase{"InventoryLedgers", "ICode", "IName", "LocationOpt", nullptr},
                                           CodeBoxCase{"InventorySaleAnalysis", "ICode", "IName", "SelectionOpt_0", nullptr},
                                           CodeBoxCase{"InventoryBalances", "CodeFrom", "AccFrom", "CodeTo", "RangeOpt"},
                                           CodeBoxCase{"SaleOrdersTracking", "ICode", "IName", "ViewBttn", "POOpt_2"}),
                         [](const auto& i) { return std::string(i.param.window); });

}  // namespace
