/*
 * Checks the window that sets a company's country, currency symbol and currency name. Choosing a
 * country proposes the symbol and name from its Currencies row; Save then writes the company's row
 * and that country's row, and updates the login state. Tests read all three places, including
 * after a cancelled or refused save and for a country that the list does not hold.
 */
#include <QTest>
#include <gtest/gtest.h>

#include "AppFixture.h"
#include "admin/AdminChecks.h"
#include "admin/CurrencySettings.h"
#include "session/LoginState.h"
#include "db/Connection.h"
#include "db/FreshDatabase.h"
#include "db/Schema.h"
#include "platform/MessageBox.h"

namespace {

class CurrencyWindow : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        loginAs(1);
    }
    // Returns the symbol and name stored for a country, or an empty list if it has no row, which
    // differs from a row holding two empty texts. Column names cannot be bound as parameters, so
    // they are quoted into the statement, while the country is bound.
    QStringList countryRow(const QString& country) {
        QSqlQuery q = db::exec(conn,
                               QString("SELECT %1, %2 FROM Currencies WHERE Country = ?")
                                   .arg(db::schema::quoted(db::schema::currencySymbolColumn()),
                                        db::schema::quoted(db::schema::currencyNameColumn())),
                               {country});
        return q.next() ? QStringList{q.value(0).toString(), q.value(1).toString()} : QStringList{};
    }
    void retype(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }
};

TEST_F(CurrencyWindow, OpensOnTheCompanysCountryAndCurrency) {
    // The symbol and name are deliberately unlike a normal proposal, so the test can tell whether
    // the boxes were filled from the company or from the country list.
    db::exec(conn,
             "UPDATE Companies SET Country = 'Kenya', ccode = 'K', currencyname = 'Bob' "
             "WHERE CompanyID = 1");
    admin::CurrencySettings w;
    w.show();
    EXPECT_EQ(w.windowTitle(), "Currency Settings");
    EXPECT_EQ(w.CountryList->count(), countRows(conn, "Currencies"));
    EXPECT_EQ(w.CountryList->itemText(0), "Afghanistan");
    EXPECT_EQ(w.CountryList->currentText(), "Kenya");
    EXPECT_EQ(w.CSymbol->text(), "K");  // the company's own, not the list's proposal
    EXPECT_EQ(w.CName->text(), "Bob");
    EXPECT_EQ(w.CSymbol->maxLength(), 3);
    EXPECT_EQ(w.CName->maxLength(), 100);
}

TEST_F(CurrencyWindow, SaveWritesTheCompanyAndTheCountrysRowThenTheLogin) {
    // Company 2's symbol is kept to show that the save touches one company only.
    const QVariant otherBefore = companyValue(conn, 2, "ccode");
    {
        admin::CurrencySettings w;
        w.show();
        // Changing the index is what replaces the boxes with the proposal; the symbol is then
        // overtyped while the proposed name stays.
        w.CountryList->setCurrentIndex(w.CountryList->findText("Japan"));
        EXPECT_EQ(w.CSymbol->text(), QString::fromUtf8("¥"));
        EXPECT_EQ(w.CName->text(), "Yen");
        retype(w.CSymbol, "JPYX");  // a fourth character is not taken
        EXPECT_EQ(w.CSymbol->text(), "JPY");
        QTest::mouseClick(w.SaveBttn, Qt::LeftButton);
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    EXPECT_EQ(companyValue(conn, 1, "Country").toString(), "Japan");
    EXPECT_EQ(companyValue(conn, 1, "ccode").toString(), "JPY");
    EXPECT_EQ(companyValue(conn, 1, "currencyname").toString(), "Yen");
    // The country's row takes the edited symbol too, so the yen sign proposed before is replaced
    // by JPY for later choices.
    EXPECT_EQ(countryRow("Japan"), (QStringList{"JPY", "Yen"}));
    EXPECT_EQ(session::loginState().CurrencySymbol, "JPY");
    EXPECT_EQ(session::loginState().CurrencyName, "Yen");
    EXPECT_EQ(companyValue(conn, 2, "ccode"), otherBefore);

    // Another company choosing the same country is offered what was saved.
    loginAs(1, 2);
    admin::CurrencySettings w;
    // This window is not shown, as the proposal needs only the change of index.
    w.CountryList->setCurrentIndex(w.CountryList->findText("Japan"));
    EXPECT_EQ(w.CSymbol->text(), "JPY");
}

TEST_F(CurrencyWindow, AnEmptyNameIsStoredEverywhereAsEmpty) {
    admin::CurrencySettings w;
    w.show();
    w.CountryList->setCurrentIndex(w.CountryList->findText("Oman"));
    retype(w.CName, "");
    QTest::mouseClick(w.SaveBttn, Qt::LeftButton);
    // Compared as a variant because toString() would also turn NULL into empty text and hide the
    // difference.
    EXPECT_EQ(companyValue(conn, 1, "currencyname"), QVariant(QString("")));
    // Only the name was emptied, so the proposed symbol RO is still saved beside it.
    EXPECT_EQ(countryRow("Oman"), (QStringList{"RO", ""}));
    EXPECT_EQ(session::loginState().CurrencyName, "");
}

TEST_F(CurrencyWindow, CancelOrARefusedWriteChangesNothing) {
    const QStringList before = dumpAllRows(conn);
    const QString symbol = session::loginState().CurrencySymbol;
    {
        admin::CurrencySettings w;
        w.show();
        w.CountryList->setCurrentIndex(w.CountryList->findText("Japan"));
        QTest::mouseClick(w.CancelBttn, Qt::LeftButton);
        EXPECT_EQ(w.result(), QDialog::Rejected);
    }
    // Set after the cancelled window has closed, so the two cases do not affect each other.
    refuseWrites(conn, "Currencies");  // the second of the two writes fails
    admin::CurrencySettings w;
    w.show();
    platform::ScriptedMessages boxes;
    w.CountryList->setCurrentIndex(w.CountryList->findText("Japan"));
    QTest::mouseClick(w.SaveBttn, Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_TRUE(w.isVisible());
    // The company's row is written first, so an unchanged dump proves that this write was undone
    // when the country's was refused.
    EXPECT_EQ(dumpAllRows(conn), before);
    // The login state may follow only a completed save, or it would disagree with the stored
    // company.
    EXPECT_EQ(session::loginState().CurrencySymbol, symbol);
}

TEST_F(CurrencyWindow, ACountryOutsideTheListKeepsItsNameAndTouchesNoCountryRow) {
    db::exec(conn, "UPDATE Companies SET Country = 'Atlantis' WHERE CompanyID = 1");
    // Each dumped line begins with its table name and a bar, so this pattern keeps the rows of
    // Currencies alone.
    const QStringList countries = dumpAllRows(conn).filter(QRegularExpression("^Currencies\\|"));
    admin::CurrencySettings w;
    w.show();
    // An index of -1 means no entry is selected; the symbol and name can still be edited.
    EXPECT_EQ(w.CountryList->currentIndex(), -1);
    retype(w.CSymbol, "A$");
    retype(w.CName, "Shells");
    QTest::mouseClick(w.SaveBttn, Qt::LeftButton);
    // With no entry selected, the save must keep the stored country name and not write an empty
    // one over it.
    EXPECT_EQ(companyValue(conn, 1, "Country").toString(), "Atlantis");
    EXPECT_EQ(companyValue(conn, 1, "ccode").toString(), "A$");
    EXPECT_EQ(dumpAllRows(conn).filter(QRegularExpression("^Currencies\\|")), countries);
    EXPECT_EQ(session::loginState().CurrencyName, "Shells");
}

}  // namespace
