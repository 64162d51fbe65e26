/*
 * Exercises two company windows: one edits the logged-in company, the other lists all companies
 * and edits the one shown. Text goes in as key events, Save or Cancel is clicked, and the result
 * is read from the Companies table, the window and the shared login state. The two differ in what
 * Save does beyond the row: the first also refreshes the login's printed lines and closes, while
 * the second leaves the login state alone and stays open.
 */
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "AppFixture.h"
#include "admin/AdminChecks.h"
#include "admin/Companies.h"
#include "admin/CompanyInfo.h"
#include "app/Login.h"
#include "session/LoginState.h"
#include "db/Connection.h"
#include "db/FreshDatabase.h"
#include "platform/MessageBox.h"

namespace {

// Replaces a box's text through key events, as a user would. Backspace on the full selection does
// the emptying, so passing an empty text leaves the box empty although no further key is sent.
void retype(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

// The widget Tab moves to from w.
QWidget* nextTabStop(QWidget* w) {
    // The focus chain is a ring that also holds widgets Tab skips, such as labels. The loop stops
    // when it comes back to w, so w itself is returned if nothing else takes Tab.
    QWidget* next = w->nextInFocusChain();
    while (next != w && !(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
    return next;
}

class CompanyWindows : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        loginAs(1);
    }
};

TEST_F(CompanyWindows, CompanyInfoShowsTheLoggedInCompanyInItsBoxes) {
    db::exec(
        conn,
        "UPDATE Companies SET Address = 'Mall Road', Description = 'Paper' WHERE CompanyID = 1");
    admin::CompanyInfo w;
    w.show();
    EXPECT_EQ(w.windowTitle(), "Company Setup");
    const QStringList captions = {"Business Name", "Address",          "Phone(s)",
                                  "Fax",           "Website",          "E-Mail",
                                  "N.T.N.",        "G.S.T. Regn. No.", "Deals In"};
    // Captions, limits and boxes share one index, so box 1, the address, takes 150 characters and
    // box 8 takes 200.
    const int limits[] = {100, 150, 100, 100, 100, 100, 100, 100, 200};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(w.InfoLbl[i]->text(), captions[i]);
        // Each box must also be reachable by its object name, Info_0 to Info_8.
        EXPECT_EQ(w.findChild<QLineEdit*>(QString("Info_%1").arg(i)), w.Info[i]);
        EXPECT_EQ(w.Info[i]->maxLength(), limits[i]);
    }
    EXPECT_TRUE(w.Info[0]->font().bold());
    EXPECT_EQ(w.Info[0]->text(), "Company 1");
    EXPECT_EQ(w.Info[1]->text(), "Mall Road");
    EXPECT_EQ(w.Info[8]->text(), "Paper");
    // Tab takes the e-mail before the website and the registration before the N.T.N., the last box to
    // Save, then Cancel.
    const int order[] = {0, 1, 2, 3, 5, 4, 7, 6, 8};
    // Checks neighbouring pairs of the order: box 3 leads to 5, 5 to 4, 4 to 7, 7 to 6 and 6 to 8.
    // The failing box's index is printed.
    for (int i = 0; i + 1 < 9; ++i) EXPECT_EQ(nextTabStop(w.Info[order[i]]), w.Info[order[i + 1]]) << order[i];
    EXPECT_EQ(nextTabStop(w.Info[8]), w.SaveBttn);
    EXPECT_EQ(nextTabStop(w.SaveBttn), w.CancelBttn);
}

TEST_F(CompanyWindows, CompanyInfoSavesEachBoxIntoItsColumnThenRefreshesThePrintedLines) {
    admin::CompanyInfo w;
    w.show();
    const QStringList typed = {"Zed Traders", "12 Mall Road", "042-111",
                               "042-222",     "zed.example",  "sales@zed.example",
                               "NTN-9",       "GST-7",        "Paper and board"};
    for (int i = 0; i < 9; ++i) retype(w.Info[i], typed[i]);
    QTest::mouseClick(w.SaveBttn, Qt::LeftButton);

    // The same index links box, typed text and column; box 7, the registration, goes to
    // SalesTaxReg. Distinct texts make a swapped pair show up.
    const QStringList columns = {"Name",  "Address", "telephones",  "Fax",        "Website",
                                 "EMail", "NTN",     "SalesTaxReg", "Description"};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(companyValue(conn, 1, columns[i]).toString(), typed[i])
            << columns[i].toStdString();
    // Read after the save, because these lines are rebuilt from the saved values. Phone and fax
    // share one line, separated by three spaces.
    const session::LoginState& s = session::loginState();
    EXPECT_EQ(s.BizName, "Zed Traders");
    EXPECT_EQ(s.BizAdd, "12 Mall Road");
    EXPECT_EQ(s.BizTel, "Tel: 042-111   Fax: 042-222");
    EXPECT_EQ(s.BizEMail, "E-Mail: sales@zed.example");
    EXPECT_EQ(s.BizGST, "G.S.T. Regn. No: GST-7");
    EXPECT_EQ(s.BizNTN, "N.T.N.: NTN-9");
    EXPECT_EQ(w.result(), QDialog::Accepted);
    // Nothing of another company moved.
    EXPECT_EQ(companyValue(conn, 2, "Name").toString(), "Company 2");
}

TEST_F(CompanyWindows, CompanyInfoStoresEmptyBoxesAsEmptyTextAndLimitsWhatIsTyped) {
    // Fills the columns first, so that finding them empty afterwards proves the save cleared them.
    db::exec(conn,
             "UPDATE Companies SET telephones = '1', Fax = '2', EMail = 'e', NTN = 'n', "
             "SalesTaxReg = 'g' WHERE CompanyID = 1");
    admin::CompanyInfo w;
    w.show();
    for (int i = 1; i < 8; ++i) retype(w.Info[i], "");
    // One character over the limit of 100: the last key is dropped and 100 are stored. The 200
    // typed into box 8 just fit.
    retype(w.Info[0], QString(101, 'N'));
    retype(w.Info[8], QString(200, 'D'));
    QTest::mouseClick(w.SaveBttn, Qt::LeftButton);

    EXPECT_EQ(companyValue(conn, 1, "Name").toString(), QString(100, 'N'));
    EXPECT_EQ(companyValue(conn, 1, "Description").toString(), QString(200, 'D'));
    // Comparing with '' in SQL does not match NULL, so this also proves that empty boxes are
    // stored as empty text.
    EXPECT_EQ(
        countRows(conn, "Companies", "CompanyID = 1 AND Fax = '' AND EMail = '' AND NTN = ''"), 1);
    const session::LoginState& s = session::loginState();
    // The empty cases differ: the phone and e-mail lines keep their label, the phone line loses
    // its fax part, and the two tax lines vanish altogether.
    EXPECT_EQ(s.BizTel, "Tel: ");
    EXPECT_EQ(s.BizEMail, "E-Mail: ");
    EXPECT_EQ(s.BizGST, "");
    EXPECT_EQ(s.BizNTN, "");
}

TEST_F(CompanyWindows, CompanyInfoCancelOrARefusedWriteLeavesRowAndLoginAsTheyWere) {
    const QStringList before = dumpAllRows(conn);
    const QString name = session::loginState().BizName;
    {
        admin::CompanyInfo w;
        w.show();
        retype(w.Info[0], "Typed");
        QTest::mouseClick(w.CancelBttn, Qt::LeftButton);
        EXPECT_EQ(w.result(), QDialog::Rejected);
    }
    // Set only after the first window is done, so that Cancel is tested against a table that could
    // still be written.
    refuseWrites(conn, "Companies");
    admin::CompanyInfo w;
    w.show();
    platform::ScriptedMessages boxes;
    retype(w.Info[0], "Typed");
    QTest::mouseClick(w.SaveBttn, Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Company Setup");
    EXPECT_TRUE(w.isVisible());
    // The login state must change only after the row is written; otherwise a refused save would
    // leave the new name on printed lines.
    EXPECT_EQ(session::loginState().BizName, name);
    EXPECT_EQ(dumpAllRows(conn), before);
}

TEST_F(CompanyWindows, CompaniesListsEveryCompanyAndGuardsTheCurrentOnesFlag) {
    admin::Companies w;
    w.show();
    EXPECT_EQ(w.windowTitle(), "List of Companies");
    EXPECT_EQ(w.InfoLbl[0]->text(), "Company Name");
    ASSERT_EQ(w.CoList->count(), 5);  // the inactive ones too
    EXPECT_EQ(w.CoList->item(4)->text(), "Company 5");
    EXPECT_EQ(w.shownCompany(), 1);
    // The company in use cannot have its flag changed here; the box becomes available once another
    // company is shown.
    EXPECT_FALSE(w.StatusOpt->isEnabled());
    EXPECT_FALSE(w.CompID->isVisible());

    // List items are not widgets, so the click goes to the viewport, at the centre of the item's
    // rectangle in viewport coordinates.
    QTest::mouseClick(w.CoList->viewport(), Qt::LeftButton, {},
                      w.CoList->visualItemRect(w.CoList->item(2)).center());
    EXPECT_EQ(w.shownCompany(), 3);
    EXPECT_TRUE(w.StatusOpt->isEnabled());
    EXPECT_TRUE(w.StatusOpt->isChecked());
}

TEST_F(CompanyWindows, CompaniesSavesTheShownRowForTheNextLoginOnly) {
    // Held as a copy, not a reference, so that it keeps the values from before the save.
    const session::LoginState before = session::loginState();
    admin::Companies w;
    w.show();
    // The current company's details: written, but the login state keeps its own.
    retype(w.Info[0], "Renamed One");
    QTest::mouseClick(w.SaveBttn, Qt::LeftButton);
    EXPECT_EQ(companyValue(conn, 1, "Name").toString(), "Renamed One");
    // The flag must keep its value of 0 when the current company is saved.
    EXPECT_EQ(companyValue(conn, 1, "Active").toInt(), 0);
    EXPECT_EQ(session::loginState().BizName, before.BizName);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.CoList->item(0)->text(), "Renamed One");

    // Company 2 made active appears in the next login's list.
    emit w.CoList->itemClicked(w.CoList->item(1));
    // The preceding signal runs the item handler without a mouse event; this click then toggles
    // the flag of company 2, the one now shown.
    w.StatusOpt->click();
    retype(w.Info[5], "two@example");
    QTest::mouseClick(w.SaveBttn, Qt::LeftButton);
    EXPECT_EQ(companyValue(conn, 2, "Active").toInt(), 0);
    EXPECT_EQ(companyValue(conn, 2, "EMail").toString(), "two@example");
    // After the save the column holds 0 for company 2, as it does for company 1, and the login
    // list offers two companies.
    EXPECT_EQ(app::loadLoginLists(conn).companies.size(), 2);

    // Cancel re-reads and shows the first row, keeping what was saved.
    retype(w.Info[0], "Unsaved");
    QTest::mouseClick(w.CancelBttn, Qt::LeftButton);
    EXPECT_EQ(w.shownCompany(), 1);
    EXPECT_EQ(w.Info[0]->text(), "Renamed One");
    // The text typed before Cancel belonged to company 2, so its list entry must still carry the
    // stored name.
    EXPECT_EQ(w.CoList->item(1)->text(), "Company 2");
    EXPECT_TRUE(w.isVisible());
}

// Down and Up in the list show the company they reach, as a click does, and Save writes the boxes to
// that company alone.
TEST_F(CompanyWindows, TheCompanyTheListHighlightsIsTheOneShownAndSaved) {
    admin::Companies w;
    w.show();
    w.activateWindow();
    // The application reports a focus widget only while one of its windows is active, so the focus
    // check below depends on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::mouseClick(w.CoList->viewport(), Qt::LeftButton, {}, w.CoList->visualItemRect(w.CoList->item(0)).center());
    ASSERT_EQ(QApplication::focusWidget(), w.CoList);
    // Moves from row 0 to row 1 by keyboard alone, with no item click, so the boxes must follow
    // the current row as well.
    QTest::keyClick(w.CoList, Qt::Key_Down);
    EXPECT_EQ(w.CoList->currentRow(), 1);
    EXPECT_EQ(w.shownCompany(), 2);
    EXPECT_EQ(w.Info[0]->text(), "Company 2");
    EXPECT_EQ(w.CompID->text(), "2");
    EXPECT_TRUE(w.StatusOpt->isEnabled());
    retype(w.Info[0], "Second Traders");
    retype(w.Info[6], "NTN-2");
    QTest::mouseClick(w.SaveBttn, Qt::LeftButton);
    EXPECT_EQ(companyValue(conn, 2, "Name").toString(), "Second Traders");
    EXPECT_EQ(companyValue(conn, 2, "NTN").toString(), "NTN-2");
    // If the boxes had followed the key but the save target had not, company 1 would have been
    // overwritten here.
    EXPECT_EQ(companyValue(conn, 1, "Name").toString(), "Company 1");
    EXPECT_EQ(w.CoList->item(1)->text(), "Second Traders");

    // Typing and saving took the focus elsewhere, so it is returned to the list before the next
    // keys.
    w.CoList->setFocus();
    QTest::keyClick(w.CoList, Qt::Key_End);
    EXPECT_EQ(w.shownCompany(), 5);
    EXPECT_EQ(w.Info[0]->text(), "Company 5");
    QTest::keyClick(w.CoList, Qt::Key_Up);
    EXPECT_EQ(w.shownCompany(), 4);
    EXPECT_EQ(w.Info[0]->text(), "Company 4");
}

}  // namespace
