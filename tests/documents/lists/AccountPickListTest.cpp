/*
 * Simulates typing in a code box wired to an account pick list, then checks the box, the fields
 * filled from the matched account and where the focus goes. The accounts are inserted first and
 * session::reloadAccountList() runs after them, because the shared session list has to contain
 * them before a key is typed. The last test drops that shared list to see what a typed code does
 * without it.
 */
#include "documents/DocumentFixture.h"

#include "session/LoginState.h"
#include "session/SharedLists.h"
#include "db/Connection.h"
#include "documents/lists/AccountPickList.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

using documents::AccountPickList;

namespace {

// A header with a customer box, the fields it fills and the box after it.
class CodeBoxTest : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        login();
        // Nadia Traders sits under Level1ID 120, the class the pick list is built with, and Zafar
        // Supplies under 210. The second account is therefore missing from the list and can only
        // be reached by typing its whole code.
        db::exec(conn, "INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID, Address, Phone, NTN) "
                       "VALUES (12001002, 'Nadia Traders', 120, 12001, 'Mall Road', '042-111', 'N-77'), "
                       "(21001002, 'Zafar Supplies', 210, 21001, 'Canal Bank', '042-222', '')");
        session::reloadAccountList();
        window = new QWidget;
        auto* layout = new QVBoxLayout(window);
        box = new QLineEdit(window);
        name = new QLineEdit(window);
        address = new QLineEdit(window);
        next = new QLineEdit(window);
        for (QWidget* w : {static_cast<QWidget*>(box), static_cast<QWidget*>(name),
                           static_cast<QWidget*>(address), static_cast<QWidget*>(next)})
            layout->addWidget(w);
        pick = new AccountPickList(window, {120, 200, 6},
                                   {"PartyList", "PartyCodeTxt", "PListTimer"});
        documents::PickBox b;
        b.box = box;
        b.place = QRect(10, 40, 300, 150);
        b.fills = {{"AccName", [this](const QString& v) { name->setText(v); }},
                   {"Address", [this](const QString& v) { address->setText(v); }}};
        b.next = next;
        // Counts the follow-up calls. The tests ask only for more than zero, so the number of
        // calls per typed code is left open.
        b.afterChange = [this] { ++followUps; };
        pick->attachBox(b);
        window->show();
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window);
    }
    void TearDown() override {
        // The four line edits are children of the window, so this one delete frees them as well.
        delete window;
        DocumentFixture::TearDown();
    }
    QListWidget* list() const { return pick->list(); }

    QWidget* window = nullptr;
    QLineEdit *box = nullptr, *name = nullptr, *address = nullptr, *next = nullptr;
    AccountPickList* pick = nullptr;
    int followUps = 0;
};

TEST_F(CodeBoxTest, TheClassLimitsTheListButNotATypedCode) {
    box->setFocus();
    QTest::keyClicks(box, "a");
    EXPECT_FALSE(list()->isHidden());
    EXPECT_EQ(list()->geometry(), QRect(10, 40, 300, 150));
    ASSERT_EQ(list()->count(), 2);  // customers only: the walk-in customer and Nadia Traders
    EXPECT_EQ(list()->item(1)->text(), "12001002  Nadia Traders");
    // The first Down goes to the box and moves into the list; the second goes to the list and
    // reaches row 1, Nadia Traders, which Return then picks.
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(list(), Qt::Key_Down);
    QTest::keyClick(list(), Qt::Key_Return);
    EXPECT_EQ(box->text(), "12001002");
    EXPECT_EQ(name->text(), "Nadia Traders");
    EXPECT_EQ(address->text(), "Mall Road");
    EXPECT_EQ(QApplication::focusWidget(), next);

    // A vendor's code typed in full is found: the lookup covers every account.
    box->setFocus();
    box->clear();
    QTest::keyClicks(box, "21001002");
    EXPECT_EQ(name->text(), "Zafar Supplies");
    EXPECT_GT(followUps, 0);
    // Leaving the box is what empties an unknown code, so a known one has to survive the same
    // step.
    next->setFocus();
    EXPECT_EQ(box->text(), "21001002");
}

TEST_F(CodeBoxTest, EscAndUnknownCodesEmptyTheBox) {
    box->setFocus();
    QTest::keyClicks(box, "12001002");
    EXPECT_EQ(name->text(), "Nadia Traders");
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(box->text(), "");
    EXPECT_EQ(name->text(), "");
    EXPECT_TRUE(list()->isHidden());

    // Neither code belongs to an account: 12A has a letter in it, 12009999 is all digits. Both are
    // left in the box until the focus moves on.
    QTest::keyClicks(box, "12A");
    next->setFocus();
    EXPECT_EQ(box->text(), "");
    box->setFocus();
    QTest::keyClicks(box, "12009999");
    next->setFocus();
    EXPECT_EQ(box->text(), "");
    EXPECT_EQ(pick->focusFlag(), 0);
    EXPECT_TRUE(pick->hideTimer()->isActive());
}

TEST_F(CodeBoxTest, BeforeTheSharedListIsLoadedATypedCodeStays) {
    // With no list to search, a code cannot be called unknown, so the box is not emptied and the
    // name field keeps its marker text.
    session::loginState().AccListRst.reset();
    box->setFocus();
    name->setText("kept");
    QTest::keyClicks(box, "12001002");
    next->setFocus();
    EXPECT_EQ(box->text(), "12001002");
    EXPECT_EQ(name->text(), "kept");
}

}  // namespace
