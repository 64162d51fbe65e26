// A document window closed while its date box's refusal is up, whichever key or click raised it and
// however the window is closed under it: the message goes with the window and the program goes on.

#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include "MainWindowFixture.h"
#include "documents/form/DocumentForm.h"
#include "platform/DateBox.h"
#include "platform/ModalChecks.h"
#include "platform/WindowRegistry.h"

namespace {

enum class Raise { Tab, Click, Enter };
enum class Closer { MdiClose, CloseKey, MainWindow };

struct ClosedCase {
    const char* window;
    Raise raise;
    Closer closer;
};

const char* named(Raise r) {
    switch (r) {
    case Raise::Tab: return "Tab";
    case Raise::Click: return "Click";
    case Raise::Enter: return "Enter";
    }
    return "";
}

const char* named(Closer c) {
    switch (c) {
    case Closer::MdiClose: return "MdiClose";
    case Closer::CloseKey: return "CtrlW";
    case Closer::MainWindow: return "MainWindow";
    }
    return "";
}

void PrintTo(const ClosedCase& c, std::ostream* os) { *os << c.window << ' ' << named(c.raise) << ' ' << named(c.closer); }

class DateRefusalClosedTest : public MainWindowFixture, public ::testing::WithParamInterface<ClosedCase> {};

// The close action of the child window's own menu, the one its Ctrl+W runs.
QAction* closeKeyAction(QMdiSubWindow* sub) {
    for (QAction* a : sub->systemMenu()->actions())
        if (a->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_W))) return a;
    return nullptr;
}

TEST_P(DateRefusalClosedTest, TheRefusalGoesWithItsWindowAndTheProgramStaysUp) {
    const ClosedCase& c = GetParam();
    auto* form = qobject_cast<documents::DocumentForm*>(
        platform::WindowRegistry::instance().open(QString::fromLatin1(c.window), platform::WindowMode::Child, main));
    ASSERT_TRUE(form) << c.window;
    const QPointer<QMdiSubWindow> sub(qobject_cast<QMdiSubWindow*>(form->parentWidget()));
    ASSERT_TRUE(sub);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->isActiveWindow(); }));
    QAction* closeKey = closeKeyAction(sub);
    ASSERT_TRUE(closeKey);

    const QPointer<documents::DocumentForm> window(form);
    form->TrDate->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->TrDate->hasFocus(); }));
    form->TrDate->selectAll();
    QTest::keyClicks(form->TrDate, "31-02-2026");

    const std::function<void()> close = [&] {
        switch (c.closer) {
        case Closer::MdiClose: sub->close(); break;
        case Closer::CloseKey: closeKey->trigger(); break;
        case Closer::MainWindow:
            main->ExitOpt = -1;  // no back-up question
            main->close();
            break;
        }
    };
    const modalchecks::Seen seen = modalchecks::closeUnderModal(
        form,
        [&] {
            switch (c.raise) {
            case Raise::Tab: QTest::keyClick(form->TrDate, Qt::Key_Tab); break;
            case Raise::Click: QTest::mouseClick(form->DocNo, Qt::LeftButton); break;
            case Raise::Enter: QTest::keyClick(form->TrDate, Qt::Key_Return); break;
            }
            // The refusal may come once the key or the click is done.
            (void)QTest::qWaitFor([&] { return window.isNull(); }, 3000);
        },
        close);
    EXPECT_EQ(seen.className, "QMessageBox");
    EXPECT_EQ(seen.title, "Invalid Date");
    EXPECT_EQ(seen.text, "\"31-02-2026\" is not a date. Please type the date as dd-mm-yyyy.");
    EXPECT_EQ(seen.icon, QMessageBox::Information);
    EXPECT_FALSE(seen.leftOpen);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(sub.isNull());

    // The program goes on: the events left behind run, and the main window opens the window again.
    QTest::qWait(20);
    ASSERT_TRUE(main);
    if (c.closer == Closer::MainWindow) return;
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    auto* again = qobject_cast<documents::DocumentForm*>(
        platform::WindowRegistry::instance().open(QString::fromLatin1(c.window), platform::WindowMode::Child, main));
    ASSERT_TRUE(again);
    EXPECT_TRUE(QTest::qWaitFor([&] { return again->isActiveWindow(); }));
}

// The windows whose date box took the program down, each raised by Tab and by a click and closed by
// its child window's close button; one of them closed by each way there is, after each key.
const ClosedCase kCases[] = {
    {"CashReceipts", Raise::Tab, Closer::MdiClose},      {"CashReceipts", Raise::Click, Closer::MdiClose},
    {"BankReceipts", Raise::Tab, Closer::MdiClose},      {"BankReceipts", Raise::Click, Closer::MdiClose},
    {"CashPayments", Raise::Tab, Closer::MdiClose},      {"CashPayments", Raise::Click, Closer::MdiClose},
    {"BankPayments", Raise::Tab, Closer::MdiClose},      {"BankPayments", Raise::Click, Closer::MdiClose},
    {"SaleReturns", Raise::Tab, Closer::MdiClose},       {"SaleReturns", Raise::Click, Closer::MdiClose},
    {"PurchaseReturns", Raise::Tab, Closer::MdiClose},   {"PurchaseReturns", Raise::Click, Closer::MdiClose},
    {"Production", Raise::Tab, Closer::MdiClose},        {"Production", Raise::Click, Closer::MdiClose},
    {"MaterialIssues", Raise::Tab, Closer::MdiClose},    {"MaterialIssues", Raise::Click, Closer::MdiClose},
    {"SaleOrders", Raise::Tab, Closer::MdiClose},        {"SaleOrders", Raise::Click, Closer::MdiClose},
    {"SaleInvoices", Raise::Tab, Closer::MdiClose},      {"SaleInvoices", Raise::Click, Closer::MdiClose},
    {"PurchaseBills", Raise::Tab, Closer::MdiClose},     {"PurchaseBills", Raise::Click, Closer::MdiClose},
    {"GeneralJournal", Raise::Tab, Closer::MdiClose},    {"GeneralJournal", Raise::Click, Closer::MdiClose},
    {"SaleInvoices", Raise::Tab, Closer::CloseKey},      {"SaleInvoices", Raise::Click, Closer::CloseKey},
    {"SaleInvoices", Raise::Enter, Closer::CloseKey},    {"SaleInvoices", Raise::Tab, Closer::MainWindow},
    {"SaleInvoices", Raise::Click, Closer::MainWindow},  {"SaleInvoices", Raise::Enter, Closer::MainWindow},
    {"CashReceipts", Raise::Enter, Closer::MdiClose},
};

INSTANTIATE_TEST_SUITE_P(DocumentWindows, DateRefusalClosedTest, ::testing::ValuesIn(kCases), [](const auto& info) {
    return std::string(info.param.window) + "_" + named(info.param.raise) + "_" + named(info.param.closer);
});

}  // namespace
