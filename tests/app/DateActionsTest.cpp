// Every window of the catalogue that has a date box, and every button there that runs, prints,
// finds, exports or writes: while the box holds a text that is no date, each press (a click, Enter
// or Space on the button, the program's own press of it, the accessibility bridge's, Enter in a box
// of the window that a dialog's default button answers) says the box's refusal and does nothing, so
// nothing is shown, printed, written or exported for a date the box does not hold; with the date the
// box showed typed back, the action runs.
#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QSet>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <functional>

#include "app/Navigation.h"
#include "app/WindowCatalog.h"
#include "db/Connection.h"
#include "documents/MenuWindowFixture.h"
#include "documents/lists/PickList.h"
#include "platform/DateBox.h"
#include "platform/ReportEngine.h"
#include "platform/WindowRegistry.h"
#include "platform/Workbook.h"
#include "session/LoginState.h"
#include "session/SharedLists.h"

namespace {

const QString kNoDate = QStringLiteral("32-08-2030");
const QString kRefusal = QStringLiteral("\"32-08-2030\" is not a date. Please type the date as dd-mm-yyyy.");

// What the windows have done that a user would see, or find in the books or among the exports.
struct Effects {
    int previews = 0;
    int workbooks = 0;
    int modals = 0;
    qint64 changes = 0;        // rows the program's connection has written
    QStringList windows;       // the windows shown
    QStringList window;        // the window's own grids' lines and labels
    bool operator==(const Effects&) const = default;
};

void PrintTo(const Effects& e, std::ostream* os) {
    *os << "previews " << e.previews << ", workbooks " << e.workbooks << ", modals " << e.modals << ", changes "
        << e.changes << ", windows [" << e.windows.join(", ").toStdString() << "], window ["
        << e.window.join(" | ").toStdString() << "]";
}

// A button that is a part of a control (a grid's corner) rather than one of the window's own.
bool partOfControl(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QTabBar*>(p) ||
            qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QCalendarWidget*>(p))
            return true;
    return false;
}

// How a button is pressed: by a user's pointer or keys on it, by the program's own press of it (a
// dialog's default button, any code calling its click), by the accessibility bridge's press action,
// or by Enter in a date box, which a dialog answers with its default button.
enum class Press { Click, Enter, Space, Program, Accessible, EnterInBox };
const char* named(Press p) {
    switch (p) {
    case Press::Click: return "Click";
    case Press::Enter: return "Enter";
    case Press::Space: return "Space";
    case Press::Program: return "Program";
    case Press::Accessible: return "Accessible";
    case Press::EnterInBox: return "EnterInBox";
    }
    return "";
}

// Presses the button (Enter in the box for EnterInBox), and waits for an animated press to end.
void press(QAbstractButton* b, Press how, QWidget* box = nullptr) {
    switch (how) {
    case Press::Click: QTest::mouseClick(b, Qt::LeftButton); break;
    case Press::Enter:
        b->setFocus(Qt::TabFocusReason);
        QTest::keyClick(b, Qt::Key_Return);
        break;
    case Press::Space:
        b->setFocus(Qt::TabFocusReason);
        QTest::keyClick(b, Qt::Key_Space);
        break;
    case Press::Program: b->click(); break;
    case Press::Accessible: {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(b);
        ASSERT_TRUE(i && i->actionInterface());
        const QPointer<QAbstractButton> alive(b);
        i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !alive || !alive->isDown(); }, 2000));
        QTest::qWait(50);
        break;
    }
    case Press::EnterInBox:
        ASSERT_TRUE(box);
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_Return);
        break;
    }
}

class DateActions : public MenuWindowFixture {
public:
    void SetUp() override {
        MenuWindowFixture::SetUp();
        app::registerAllWindows();
        addBoltAndNut();
        addRafiqTraders();
        login();
        session::LoginState& s = session::loginState();
        s.CurrencySymbol = "Rs";
        s.CurrencyName = "Rupees";
        s.SLocation = 1;
        db::exec(conn, "INSERT OR REPLACE INTO StockLocation (LocationID, LocationName) VALUES (1, 'Main Store')");
        session::reloadAccountList();
        session::reloadItemList();
        storeVoucher({.serial = 1,
                      .date = inYear(3),
                      .desc = "Cash sale",
                      .lines = {{10001001, "7080", "", "Cash sale"}, {40001001, "", "7080", "Cash sale"}}});
        platform::setPreviewHandler([this](const platform::ReportDocument&) { ++previews; });
        platform::setWorkbookOpener([this](const QString&) { ++workbooks; });
        platform::WindowRegistry::instance().setModalRunner([this](QWidget* w) {
            ++modals;
            w->deleteLater();
        });
        // A dialog of a window's own that comes up modally is counted and shut, so the test goes on.
        modalCloser = new QTimer;
        modalCloser->setInterval(50);
        QObject::connect(modalCloser, &QTimer::timeout, [this] {
            if (QWidget* m = QApplication::activeModalWidget(); m && m != window) {
                ++modals;
                m->close();
            }
        });
        modalCloser->start();
    }
    void TearDown() override {
        delete modalCloser;
        platform::WindowRegistry::instance().resetModalRunner();
        platform::setWorkbookOpener({});
        platform::clearPreviewHandler();
        MenuWindowFixture::TearDown();
        // The program's windows that an action opened of its own.
        const QList<QWidget*> after = QApplication::topLevelWidgets();
        for (const QPointer<QWidget>& w : QVector<QPointer<QWidget>>(after.begin(), after.end()))
            if (w && !before.contains(w.data()) && QByteArray(w->metaObject()->className()).contains("::"))
                delete w.data();
    }

    Effects effects() const {
        Effects e{previews, workbooks, modals, db::scalar(conn, "SELECT total_changes()").toLongLong(), {}, {}};
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) e.windows << QString::fromLatin1(w->metaObject()->className()) + ' ' + w->objectName();
        e.windows.sort();
        if (window) {
            // A type-ahead list follows the code box the focus is in: Enter moving on into another
            // code box reads that box's list, which is no action.
            QSet<const QWidget*> following;
            for (const documents::PickList* p : window->findChildren<documents::PickList*>())
                following << p->list() << p->currentCode();
            for (QAbstractItemView* g : window->findChildren<QAbstractItemView*>())
                if (g->model() && g->window() == window->window() && !following.contains(g))
                    e.window << g->objectName() + ' ' + QString::number(g->model()->rowCount());
            for (QLabel* l : window->findChildren<QLabel*>())
                if (l->window() == window->window()) e.window << l->text();
            for (QLineEdit* l : window->findChildren<QLineEdit*>())
                if (l->window() == window->window() && !following.contains(l)) e.window << l->objectName() + ' ' + l->text();
        }
        return e;
    }

    // The first date box the window shows, made one the user can type in: an option or a tick
    // that lets it be used is chosen, as a user ticks the period.
    platform::DateBox* shownBox() const {
        for (platform::DateBox* b : window->findChildren<platform::DateBox*>())
            if (b->window() == window->window() && b->isVisibleTo(window)) return b;
        return nullptr;
    }
    platform::DateBox* dateBox() {
        platform::DateBox* box = shownBox();
        // A find shows its date box once a date is what it finds by.
        for (QComboBox* c : window->findChildren<QComboBox*>()) {
            if (box || window->findChildren<platform::DateBox*>().isEmpty()) break;
            if (c->isEditable() || !c->isVisibleTo(window)) continue;
            for (int i = 0; i < c->count() && !box; ++i) {
                c->setFocus();
                c->setCurrentIndex(i);
                box = shownBox();
            }
        }
        if (!box || box->isEnabled()) return box;
        for (QAbstractButton* choice : window->findChildren<QAbstractButton*>()) {
            if (!choice->isCheckable() || choice->isChecked() || !choice->isEnabled() || !choice->isVisibleTo(window))
                continue;
            QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(std::min(8, choice->width() / 2), choice->height() / 2));
            if (box->isEnabled()) return box;
            if (qobject_cast<QCheckBox*>(choice)) choice->click();  // not this one: untick it again
        }
        return box->isEnabled() ? box : nullptr;
    }

    // Types a text over the box's, as a user does.
    static void typeInto(platform::DateBox* box, const QString& text) {
        box->setFocus(Qt::TabFocusReason);
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    // The window's buttons that act on what it shows.
    QVector<QPointer<QAbstractButton>> actionButtons() const {
        QVector<QPointer<QAbstractButton>> out;
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
            if (b->window() == window->window() && b->isVisibleTo(window) && b->isEnabled() && !b->isCheckable() &&
                !partOfControl(b) && !platform::marksReadsNoDates(b))
                out << b;
        return out;
    }

    // The window's options and boxes a user can put the focus on and press Enter in (its grids and
    // text areas aside, where Enter is typing or moving), the date box that holds no date left out.
    QVector<QPointer<QWidget>> enterTargets(const platform::DateBox* held) const {
        QVector<QPointer<QWidget>> out;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (w == held || w->window() != window->window() || !w->isVisibleTo(window) || !w->isEnabled() ||
                !(w->focusPolicy() & Qt::TabFocus) || partOfControl(w))
                continue;
            auto* b = qobject_cast<QAbstractButton*>(w);
            const bool option = b && b->isCheckable();
            const bool box = (qobject_cast<QLineEdit*>(w) && !qobject_cast<QAbstractSpinBox*>(w->parentWidget()) &&
                              !qobject_cast<QComboBox*>(w->parentWidget())) ||
                             qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w);
            if (option || box) out << w;
        }
        return out;
    }

    void expectRefused(const platform::ScriptedMessages& boxes, const std::string& what) {
        ASSERT_EQ(boxes.count(), 1) << what << (boxes.count() ? ": " + boxes.last().text.toStdString() : "");
        EXPECT_EQ(boxes.last().text, kRefusal) << what;
        EXPECT_EQ(boxes.last().title, "Invalid Date") << what;
        EXPECT_EQ(boxes.last().icon, platform::Icon::Information) << what;
    }

    int previews = 0;
    int workbooks = 0;
    int modals = 0;
    QTimer* modalCloser = nullptr;
    const QList<QWidget*> before = QApplication::topLevelWidgets();
};

// Every window the menus open, each of its date boxes' windows walked: every button there that
// is not marked as reading no date, pressed each way a user presses it, while the box holds a text
// that is no date.
TEST_F(DateActions, EveryActionOfEveryWindowWithADateBoxIsRefusedWhileTheBoxHoldsNoDate) {
    int walked = 0;
    for (const QString& name : platform::WindowRegistry::instance().names()) {
        SCOPED_TRACE(name.toStdString());
        platform::ScriptedMessages boxes;
        {
            QWidget* made = platform::WindowRegistry::instance().open(name, platform::WindowMode::Child);
            if (!made) continue;
            window = made;
            opened.append(window);
            // Shown and active, unless it closed itself as it opened (a window with nothing to show).
            window->show();
            if (window) window->activateWindow();
            (void)QTest::qWaitFor([this] { return !window || window->isActiveWindow(); }, 2000);
        }
        QTest::qWait(300);  // what a window does once shown (a refresh, a first run)
        if (!window) continue;
        platform::DateBox* box = dateBox();
        if (!box) {
            delete window.data();
            continue;
        }
        ++walked;
        const QPointer<platform::DateBox> alive(box);
        const QString shown = box->text();
        typeInto(box, kNoDate);
        QTest::keyClick(box, Qt::Key_Tab);
        QCoreApplication::processEvents();
        boxes.clear();
        for (const QPointer<QAbstractButton>& b : actionButtons()) {
            for (const Press how : {Press::Click, Press::Enter, Press::Space, Press::Program}) {
                if (!b || !alive || !window) break;
                if (how != Press::Click && !(b->focusPolicy() & Qt::TabFocus)) continue;
                const std::string what = b->objectName().toStdString() + " " + named(how);
                const Effects was = effects();
                press(b, how);
                QCoreApplication::processEvents();
                ASSERT_TRUE(window) << what << " closed the window";
                expectRefused(boxes, what);
                EXPECT_EQ(effects(), was) << what;
                ASSERT_TRUE(alive);
                EXPECT_EQ(box->text(), kNoDate) << what;
                boxes.clear();
            }
        }
        // Enter on every option and box of the window, then inside the box itself: what a dialog's
        // default button or a box's own Enter would start is refused as a click is, or runs no action.
        for (const QPointer<QWidget>& control : enterTargets(box)) {
            if (!control || !alive || !window) break;
            if (!control->isVisibleTo(window) || !control->isEnabled()) continue;
            const std::string what = control->objectName().toStdString() + " (" +
                                     control->metaObject()->className() + ") Enter";
            control->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();  // the box, if left, says why
            boxes.clear();
            const Effects was = effects();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCoreApplication::processEvents();
            ASSERT_TRUE(window) << what << " closed the window";
            EXPECT_EQ(effects(), was) << what;
            EXPECT_LE(boxes.count(), 1) << what;
            for (const platform::MessageRequest& r : boxes.shown()) EXPECT_EQ(r.text, kRefusal) << what;
            ASSERT_TRUE(alive);
            EXPECT_EQ(box->text(), kNoDate) << what;
        }
        if (alive && window) {
            boxes.clear();
            const Effects was = effects();
            press(nullptr, Press::EnterInBox, box);
            QCoreApplication::processEvents();
            ASSERT_TRUE(window) << "Enter in the box closed the window";
            expectRefused(boxes, "Enter in the box");
            EXPECT_EQ(effects(), was) << "Enter in the box";
            EXPECT_EQ(box->text(), kNoDate);
        }
        delete window.data();
    }
    EXPECT_GE(walked, 80);  // the reports, the documents, their finds, the dialogs, the dashboard
}

// ---- each action with the date the box showed typed back

class DateActionsTable;

// An action of a window, and what it does once it runs.
struct Action {
    const char* name;
    const char* window;
    const char* box;
    const char* button;
    Press press;
    bool leaveFirst;  // the box left by Tab (its refusal said) before the press
    std::function<void(DateActionsTable&)> prepare;
    // Whether it ran, against what was before it.
    std::function<bool(const Effects& before, const Effects& after)> ran;
};
void PrintTo(const Action& a, std::ostream* os) { *os << a.name; }

class DateActionsTable : public DateActions, public ::testing::WithParamInterface<Action> {};

bool previewed(const Effects& b, const Effects& a) { return a.previews == b.previews + 1; }
bool written(const Effects& b, const Effects& a) { return a.changes > b.changes; }
bool exported(const Effects& b, const Effects& a) { return a.workbooks == b.workbooks + 1; }
bool shownAnew(const Effects& b, const Effects& a) { return a.window != b.window; }

void tick(DateActions& t, const char* choice) {
    if (QAbstractButton* b = t.child<QAbstractButton>(choice)) {
        EXPECT_TRUE(QTest::qWaitFor([b] { return b->isEnabled(); }, 4000)) << choice;
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(std::min(8, b->width() / 2), b->height() / 2));
    }
}
void waitFor(DateActions& t, const char* button) {
    if (QWidget* b = t.child<QWidget>(button))
        EXPECT_TRUE(QTest::qWaitFor([b] { return b->isEnabled(); }, 4000)) << button;
}

TEST_P(DateActionsTable, RefusedWhileTheBoxHoldsNoDateAndRunsOnceTheDateIsBack) {
    const Action& a = GetParam();
    open(a.window);
    ASSERT_TRUE(window);
    if (a.prepare) a.prepare(*this);
    auto* box = child<platform::DateBox>(a.box);
    auto* button = child<QAbstractButton>(a.button);
    ASSERT_TRUE(box && button);
    ASSERT_TRUE(box->isEnabled());
    const QString shown = box->text();

    platform::ScriptedMessages boxes;
    typeInto(box, kNoDate);
    if (a.leaveFirst) {
        QTest::keyClick(box, Qt::Key_Tab);
        QCoreApplication::processEvents();
        expectRefused(boxes, "leaving the box");
        boxes.clear();
    }
    const Effects was = effects();
    press(button, a.press, box);
    QCoreApplication::processEvents();
    expectRefused(boxes, "the press");
    EXPECT_EQ(effects(), was);
    EXPECT_EQ(box->text(), kNoDate);
    EXPECT_TRUE(box->hasFocus());
    QTest::qWait(1200);  // longer than a deferred run waits
    EXPECT_EQ(effects(), was);
    EXPECT_EQ(boxes.count(), 1);  // said once

    // Cash comes in meanwhile, so that a run shows figures other than the last run's.
    storeVoucher({.serial = 2,
                  .date = inYear(5),
                  .desc = "Cash in",
                  .lines = {{10001001, "500", "", "Cash in"}, {40001001, "", "500", "Cash in"}}});
    typeInto(box, shown);
    boxes.clear();
    const Effects mended = effects();
    press(button, a.press, box);
    // A run may be deferred a moment (a window's timer).
    EXPECT_TRUE(QTest::qWaitFor([&] { return a.ran(mended, effects()); }, 3000)) << ::testing::PrintToString(effects());
    for (const platform::MessageRequest& r : boxes.shown()) EXPECT_NE(r.title, "Invalid Date") << r.text.toStdString();
}

// Once the ledgers are brought up to date, the period ticked.
void periodOfLedgers(DateActionsTable& t) {
    waitFor(t, "PrintBttn");
    tick(t, "PeriodOpt");
}

// A new year, its dates typed over those New puts in the boxes.
void newYear(DateActionsTable& t) {
    if (auto* add = t.child<QAbstractButton>("AddBttn")) QTest::mouseClick(add, Qt::LeftButton);
    for (const auto& [box, day] : {std::pair{"FYDate_0", "01-07-2001"}, std::pair{"FYDate_1", "30-06-2002"}})
        if (auto* b = t.child<platform::DateBox>(box)) {
            DateActions::typeInto(b, QString::fromLatin1(day));
            QTest::keyClick(b, Qt::Key_Tab);
        }
}

const Action kActions[] = {
    {"PrintInventoryLedgersByClick", "PrintBins", "LedgerDt_0", "PrintBttn", Press::Click, false, periodOfLedgers,
     previewed},
    {"PrintInventoryLedgersByTabThenClick", "PrintBins", "LedgerDt_0", "PrintBttn", Press::Click, true,
     periodOfLedgers, previewed},
    {"PrintInventoryLedgersByEnter", "PrintBins", "LedgerDt_0", "PrintBttn", Press::Enter, false, periodOfLedgers,
     previewed},
    {"PrintInventoryLedgersToDateByTabThenSpace", "PrintBins", "LedgerDt_1", "PrintBttn", Press::Space, true,
     periodOfLedgers, previewed},
    {"PrintAccountLedgers", "PrintLedgers", "LedgerDt_0", "PrintBttn", Press::Click, true,
     periodOfLedgers, previewed},
    {"BalanceSheet", "BalanceSheet", "DateOn", "PreviewBttn", Press::Click, false,
     [](DateActionsTable& t) { tick(t, "Period_1"); }, previewed},
    {"IncomeStatementUpto", "IncomeStatement", "DateUpto", "PreviewBttn", Press::Enter, false,
     [](DateActionsTable& t) { tick(t, "Period_1"); }, previewed},
    {"TrialBalanceExcel", "AccBalances", "BalDt_0", "ExcelBttn", Press::Click, false,
     [](DateActionsTable& t) { ASSERT_TRUE(t.dateBox()); }, exported},
    {"CashBalancesDisplay", "CashBalances", "BalDt_1", "ViewBttn", Press::Click, false, nullptr, shownAnew},
    {"FinancialYearsSave", "FinancialYears", "FYDate_1", "SaveBttn", Press::Click, true,
     [](DateActionsTable& t) {
         if (auto* years = t.child<QListWidget>("FYList")) {
             ASSERT_GT(years->count(), 0);
             QTest::mouseClick(years->viewport(), Qt::LeftButton, {}, years->visualItemRect(years->item(0)).center());
         }
     },
     written},
    {"FinancialYearsNewSavedByTheProgramsPress", "FinancialYears", "FYDate_0", "SaveBttn", Press::Program, false,
     newYear, written},
    {"FinancialYearsNewSavedByTheAccessibilityPress", "FinancialYears", "FYDate_0", "SaveBttn", Press::Accessible,
     false, newYear, written},
    {"BalanceSheetByEnterInTheBox", "BalanceSheet", "DateOn", "PreviewBttn", Press::EnterInBox, false,
     [](DateActionsTable& t) { tick(t, "Period_1"); }, previewed},
    {"BalanceSheetByTheProgramsPress", "BalanceSheet", "DateOn", "PreviewBttn", Press::Program, false,
     [](DateActionsTable& t) { tick(t, "Period_1"); }, previewed},
    {"IncomeStatementForPeriodByEnterInTheBox", "IncomeStatement", "DateFrom", "PreviewBttn", Press::EnterInBox,
     false, [](DateActionsTable& t) { tick(t, "Period_2"); }, previewed},
    {"IncomeStatementUptoByTheProgramsPress", "IncomeStatement", "DateUpto", "PreviewBttn", Press::Program, false,
     [](DateActionsTable& t) { tick(t, "Period_1"); }, previewed},
    {"PrintInventoryLedgersByTheProgramsPress", "PrintBins", "LedgerDt_0", "PrintBttn", Press::Program, true,
     periodOfLedgers, previewed},
    {"PrintInventoryLedgersByTheAccessibilityPress", "PrintBins", "LedgerDt_1", "PrintBttn", Press::Accessible, false,
     periodOfLedgers, previewed},
    // By the day the voucher stored between the presses is dated.
    {"FindJournalVouchersByTheProgramsPress", "FindGJV", "TrDate", "FindBttn", Press::Program, false,
     [](DateActionsTable& t) {
         platform::DateBox* box = t.dateBox();
         ASSERT_TRUE(box);
         DateActions::typeInto(box, t.inYear(5).toString("dd-MM-yyyy"));
         QTest::keyClick(box, Qt::Key_Tab);
     },
     shownAnew},
};

INSTANTIATE_TEST_SUITE_P(Windows, DateActionsTable, ::testing::ValuesIn(kActions),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- a date box not in use

// A date box that is disabled (its option not chosen) or hidden is not read: it holds up nothing,
// however the action is pressed, and keeps what was typed in it.
struct UnusedBox {
    const char* name;
    const char* window;
    const char* box;
    const char* use;    // the option that puts the box to use
    const char* other;  // the option that leaves it unused
    Press press;
};
void PrintTo(const UnusedBox& u, std::ostream* os) { *os << u.name; }

class UnusedDateBox : public DateActions, public ::testing::WithParamInterface<UnusedBox> {};

TEST_P(UnusedDateBox, HoldsUpNothing) {
    const UnusedBox& u = GetParam();
    open(u.window);
    ASSERT_TRUE(window);
    tick(*this, u.use);
    auto* box = child<platform::DateBox>(u.box);
    auto* view = child<QAbstractButton>("PreviewBttn");
    ASSERT_TRUE(box && view);
    ASSERT_TRUE(box->isEnabled());
    platform::ScriptedMessages boxes;
    typeInto(box, kNoDate);
    QTest::keyClick(box, Qt::Key_Tab);
    QCoreApplication::processEvents();
    boxes.clear();
    auto* other = child<QAbstractButton>(u.other);
    ASSERT_TRUE(other);
    QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(std::min(8, other->width() / 2), other->height() / 2));
    ASSERT_FALSE(box->isEnabled());
    QCoreApplication::processEvents();
    boxes.clear();

    const Effects was = effects();
    press(view, u.press);
    EXPECT_TRUE(QTest::qWaitFor([&] { return previewed(was, effects()); }, 3000)) << ::testing::PrintToString(effects());
    for (const platform::MessageRequest& r : boxes.shown())
        ADD_FAILURE() << r.title.toStdString() << ": " << r.text.toStdString();
    EXPECT_EQ(box->text(), kNoDate);
    EXPECT_FALSE(box->hasFocus());
}

const UnusedBox kUnused[] = {
    {"BalanceSheetToDateByClick", "BalanceSheet", "DateOn", "Period_1", "Period_0", Press::Click},
    {"BalanceSheetToDateByTheProgramsPress", "BalanceSheet", "DateOn", "Period_1", "Period_0", Press::Program},
    {"IncomeStatementToDateByClick", "IncomeStatement", "DateUpto", "Period_1", "Period_0", Press::Click},
    {"IncomeStatementUptoWithThePeriodUnusedBySpace", "IncomeStatement", "DateTo", "Period_2", "Period_1",
     Press::Space},
};

INSTANTIATE_TEST_SUITE_P(Windows, UnusedDateBox, ::testing::ValuesIn(kUnused),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the dashboard

class DashboardDate : public DateActions {
protected:
    app::Navigation* dashboard() {
        open("Navigation");
        auto* n = qobject_cast<app::Navigation*>(window.data());
        if (n) n->TodayTimer->stop();
        return n;
    }
};

// The arrows step from the day the box shows: never from the last day it could read, over a text
// that is no date.
TEST_F(DashboardDate, TheArrowsAreRefusedWhileTheDayIsNoDateAndStepFromTheDayShown) {
    for (const char* arrow : {"NextBttn", "PrevBttn"}) {
        for (const Press how : {Press::Click, Press::Enter, Press::Space, Press::Program, Press::Accessible}) {
            SCOPED_TRACE(std::string(arrow) + " " + named(how));
            app::Navigation* n = dashboard();
            ASSERT_TRUE(n);
            auto* box = child<platform::DateBox>("PositionDt");
            const QDate day(2026, 3, 10);
            box->setDate(day);
            const QString figures = n->C2Lbl->text();
            platform::ScriptedMessages boxes;
            typeInto(box, "31-02-2026");
            press(child<QAbstractButton>(arrow), how);
            QCoreApplication::processEvents();
            ASSERT_EQ(boxes.count(), 1);
            EXPECT_EQ(boxes.last().text, "\"31-02-2026\" is not a date. Please type the date as dd-mm-yyyy.");
            EXPECT_EQ(boxes.last().title, "Invalid Date");
            EXPECT_EQ(boxes.last().icon, platform::Icon::Information);
            EXPECT_EQ(box->text(), "31-02-2026");
            EXPECT_EQ(box->date(), day);

            typeInto(box, "12-03-2026");
            boxes.clear();
            press(child<QAbstractButton>(arrow), how);
            QCoreApplication::processEvents();
            EXPECT_EQ(boxes.count(), 0);
            const QDate stepped = QDate(2026, 3, 12).addDays(std::string(arrow) == "NextBttn" ? 1 : -1);
            EXPECT_EQ(box->date(), stepped);
            EXPECT_EQ(box->text(), stepped.toString("dd-MM-yyyy"));
            (void)figures;
            delete window.data();
        }
    }
}

// The timed refresh passes by without a word while the day is no date, leaving the figures shown;
// with the day mended it shows the day's figures.
TEST_F(DashboardDate, TheTimedRefreshSkipsWhileTheDayIsNoDate) {
    app::Navigation* n = dashboard();
    ASSERT_TRUE(n);
    auto* box = child<platform::DateBox>("PositionDt");
    box->setDate(inYear(20));
    const QString receipts = n->C2Lbl->text();
    // Cash comes in on the day after the figures were shown: a refresh would show it.
    storeVoucher({.serial = 2,
                  .date = inYear(20),
                  .desc = "Cash in",
                  .lines = {{10001001, "500", "", "Cash in"}, {40001001, "", "500", "Cash in"}}});
    platform::ScriptedMessages boxes;
    typeInto(box, "31-02-2026");
    n->TodayTimer->start(0);
    QTest::qWait(30);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(n->C2Lbl->text(), receipts);
    EXPECT_EQ(box->text(), "31-02-2026");

    typeInto(box, inYear(20).toString("dd-MM-yyyy"));
    n->TodayTimer->start(0);
    QTest::qWait(30);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_NE(n->C2Lbl->text(), receipts);
}

}  // namespace
