// A date box left holding a text that is no date says so only while the focus stays in its own
// window. A window opened from the menu, the item chart opened by "Items", or another window the
// focus moves to by a click shows nothing of it; the box keeps its text, and its window refuses
// its actions when it is used again.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "MainWindowFixture.h"
#include "db/Connection.h"
#include "documents/WindowFixture.h"
#include "documents/form/DocumentForm.h"
#include "platform/DateBox.h"
#include "platform/MessageBox.h"
#include "platform/WindowRegistry.h"

namespace {

// Where the focus goes from the order's date box.
enum class Away {
    MenuWindow,   // Reports | Inventory Balances, chosen from the menu bar with the pointer
    ItemChart,    // the order's "Items" button, pressed and let go
    OtherWindow,  // a press and release on a box of another child window
};

struct AwayCase {
    const char* name;
    Away away;
};
void PrintTo(const AwayCase& c, std::ostream* os) { *os << c.name; }

class LeavingElsewhere : public MainWindowFixture, public ::testing::WithParamInterface<AwayCase> {
protected:
    QMdiArea* area() const { return main->findChild<QMdiArea*>(); }
    documents::DocumentForm* openChild(const char* name) {
        auto* form = qobject_cast<documents::DocumentForm*>(
            platform::WindowRegistry::instance().open(QString::fromLatin1(name), platform::WindowMode::Child, main));
        if (form) (void)QTest::qWaitFor([&] { return form->isActiveWindow(); });
        return form;
    }
    // Picks the entry of a menu of the menu bar as a user does: a click on the menu's title, then
    // on the entry.
    void chooseFromMenu(const char* menu, const char* entry) {
        auto* popup = main->findChild<QMenu*>(QString::fromLatin1(menu));
        ASSERT_TRUE(popup);
        QMenuBar* bar = main->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(popup->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return popup->isVisible(); }));
        auto* action = main->findChild<QAction*>(QString::fromLatin1(entry));
        ASSERT_TRUE(action);
        const QRect at = popup->actionGeometry(action);
        ASSERT_TRUE(popup->rect().contains(at)) << "the entry is in sight";
        QTest::mouseClick(popup, Qt::LeftButton, {}, at.center());
        QTest::qWait(20);
    }
};

TEST_P(LeavingElsewhere, TheBoxsRefusalIsNotSaidOverAnotherWindow) {
    const Away away = GetParam().away;
    QPointer<documents::DocumentForm> other;
    if (away == Away::OtherWindow) ASSERT_TRUE(other = openChild("SaleOrders"));
    const QPointer<documents::DocumentForm> order(openChild("PurchaseOrders"));
    ASSERT_TRUE(order);
    const int windows = area()->subWindowList().size();

    // Dialogs the order opens of its own (the item chart) are noted and shut, so the test goes on.
    QStringList dialogs;
    QTimer shut;
    shut.setInterval(20);
    QObject::connect(&shut, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialogs << d->objectName();
            d->reject();
        }
    });
    shut.start();

    platform::ScriptedMessages boxes;
    order->TrDate->setFocus(Qt::TabFocusReason);
    order->TrDate->selectAll();
    QTest::keyClicks(order->TrDate, "31-02-2027");
    switch (away) {
    case Away::MenuWindow: {
        chooseFromMenu("Report", "Reports_170");
        QMdiSubWindow* active = area()->activeSubWindow();
        ASSERT_TRUE(active);
        EXPECT_EQ(active->widget()->objectName(), "InventoryBalances");
        EXPECT_EQ(area()->subWindowList().size(), windows + 1);
        break;
    }
    case Away::ItemChart:
        windowtest::pressAndRelease(order->findChild<QPushButton*>("CI"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs.isEmpty(); }));
        EXPECT_EQ(dialogs, QStringList{"ModifyInventory"});
        break;
    case Away::OtherWindow:
        windowtest::pressAndRelease(other->DocNo);
        EXPECT_TRUE(other->DocNo->hasFocus());
        break;
    }
    QTest::qWait(50);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().title.toStdString() << ": " << boxes.last().text.toStdString();
    ASSERT_TRUE(order);
    EXPECT_EQ(order->TrDate->text(), "31-02-2027");

    // Back in the order's window, its save refuses the box's text, once.
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(order->parentWidget()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return order->isActiveWindow(); }));
    const qint64 changes = db::scalar(conn, "SELECT total_changes()").toLongLong();
    QTest::mouseClick(order->SaveBttn, Qt::LeftButton);
    QTest::qWait(20);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Invalid Date");
    EXPECT_EQ(boxes.last().text, "\"31-02-2027\" is not a date. Please type the date as dd-mm-yyyy.");
    EXPECT_EQ(boxes.last().icon, platform::Icon::Information);
    EXPECT_EQ(order->TrDate->text(), "31-02-2027");
    EXPECT_EQ(db::scalar(conn, "SELECT total_changes()").toLongLong(), changes);
}

INSTANTIATE_TEST_SUITE_P(PurchaseOrder, LeavingElsewhere,
                         ::testing::Values(AwayCase{"MenuWindow", Away::MenuWindow},
                                           AwayCase{"ItemChart", Away::ItemChart},
                                           AwayCase{"OtherWindow", Away::OtherWindow}),
                         testnames::ByName());

}  // namespace
