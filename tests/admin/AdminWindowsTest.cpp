/*
 * Opens the administration windows by name through the window registry, as different users, and
 * checks what appears. A modal runner installed by the fixture stands in for the modal loop: it
 * receives the window, lets the test act on it and returns at once, so no test waits for a user.
 * Message boxes are caught by platform::ScriptedMessages and counted. One table of windows drives
 * the opening and the access tests, while the last test makes the database refuse updates and
 * compares the login state and the stored rows before and after.
 */
#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "AppFixture.h"
#include "admin/AdminChecks.h"
#include "admin/AdminWindows.h"
#include "session/LoginState.h"
#include "app/WindowCatalog.h"
#include "db/Connection.h"
#include "db/FreshDatabase.h"
#include "db/Password.h"
#include "platform/MessageBox.h"
#include "platform/WindowRegistry.h"

namespace {

struct Entry {
    const char* name;
    const char* caption;
    const char* refusal;  // nullptr: every user may open it
};

// The name serves both as the key in the registry and as the dialog's expected objectName. The
// refusal texts are compared exactly, so a changed wording has to be changed here too.
const Entry kWindows[] = {
    {"CompanyInfo", "Company Setup", "You do not have access to edit business details."},
    {"LogoSetting", "Logo Settings", "You do not have access to edit logo."},
    {"Companies", "List of Companies", "You do not have access to edit list of companies."},
    {"UserLogins", "User Logins", "You do not have access to edit user logins."},
    {"UserRights", "User Rights Settings", "You do not have access to edit user rights."},
    {"FinancialYears", "Financial Years", "You do not have access to edit financial years."},
    {"ClearTransactions", "Clear Transactions", "You do not have access to clear transactions."},
    {"CurrencySettings", "Currency Settings", "You do not have access to edit currency settings."},
    {"Password", "Password Settings", nullptr},
    {"PostingOption", "Voucher Posting Preferences", nullptr},
    {"InventorySettings", "Inventory Movement Settings", nullptr},
    {"InvoiceSettings", "Sale Invoice Settings", nullptr},
    {"InvoiceSettingsTax", "Sales Tax Invoice Settings", nullptr},
    {"QuoteSettings", "Quotation Settings", nullptr},
    {"POSettings", "Purchase Order Settings", nullptr},
    {"DCSettings", "Delivery Challan Settings", nullptr},
};

class AdminWindows : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        app::registerAllWindows();
        admin::registerAdminWindows();
    }
    void TearDown() override {
        // The registry is a shared instance and the runner refers to locals of open(), so it must
        // not stay installed beyond the test.
        platform::WindowRegistry::instance().resetModalRunner();
        AppFixture::TearDown();
    }
    // Opens the window by name as the menus do; the runner sees it while it is modal.
    QDialog* open(const QString& name, std::function<void(QDialog*)> whileOpen = nullptr) {
        // Stays nullptr when the registry never reaches the runner, which is how the tests
        // recognise a refused window. Otherwise the caller takes ownership of the dialog, here
        // through a unique_ptr.
        QDialog* seen = nullptr;
        platform::WindowRegistry::instance().setModalRunner([&](QWidget* w) {
            seen = qobject_cast<QDialog*>(w);
            if (seen && whileOpen) whileOpen(seen);
        });
        platform::WindowRegistry::instance().open(name, platform::WindowMode::Modal);
        return seen;
    }
    // The members the settings windows refresh.
    static QStringList settingsMembers() {
        // Flattened into texts so that two states compare in one step and a failure prints both. A
        // setting missing from this list could change unnoticed, so a new one needs adding here.
        const session::LoginState& s = session::loginState();
        return {s.BizName,
                s.BizAdd,
                s.BizTel,
                s.BizEMail,
                s.BizGST,
                s.BizNTN,
                s.CurrencyName,
                s.CurrencySymbol,
                QString("%1 %2 %3 %4 %5 %6")
                    .arg(s.AutoPost)
                    .arg(s.InvIGP)
                    .arg(s.InvPB)
                    .arg(s.InvOGP)
                    .arg(s.InvDC)
                    .arg(s.InvSI),
                QString("%1 %2 %3 %4 %5")
                    .arg(s.QuoteType)
                    .arg(s.POType)
                    .arg(s.DCType)
                    .arg(s.InvoiceType)
                    .arg(s.InvoiceTypeTax),
                QString("%1 %2 %3 %4 %5")
                    .arg(s.QuoteTM)
                    .arg(s.POTM)
                    .arg(s.DCTM)
                    .arg(s.InvoiceTM)
                    .arg(s.InvoiceTMTax)};
    }
};

TEST_F(AdminWindows, EveryWindowOpensByItsNameAsAModalDialog) {
    // User 1 gets past the administrator check, so the windows with a refusal text open as well.
    loginAs(1);
    for (const Entry& e : kWindows) {
        SCOPED_TRACE(e.name);
        EXPECT_TRUE(platform::WindowRegistry::instance().has(e.name));
        std::unique_ptr<QDialog> w(open(e.name));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName(), e.name);
        EXPECT_EQ(w->windowTitle(), e.caption);
        EXPECT_TRUE(w->isModal());
    }
}

TEST_F(AdminWindows, AnOperatorIsRefusedTheAdministratorsWindowsWhateverTheRoute) {
    insertUser(conn, 2, "Clerk", db::hashPassword(""));
    loginAs(2);
    for (const Entry& e : kWindows) {
        SCOPED_TRACE(e.name);
        // Created afresh for each window, so the counts below start at zero and concern this
        // window alone.
        platform::ScriptedMessages boxes;
        std::unique_ptr<QDialog> w(open(e.name));
        // The lookup must agree with what the user is shown; for a window open to everyone it
        // gives an empty text.
        EXPECT_EQ(admin::administratorOnlyRefusal(e.name), e.refusal ? e.refusal : "");
        if (!e.refusal) {
            EXPECT_NE(w, nullptr);
            EXPECT_EQ(boxes.count(), 0);
            continue;
        }
        EXPECT_EQ(w, nullptr);
        // Asserted, not expected, because last() is read next and needs a box to exist.
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, e.refusal);
        EXPECT_EQ(boxes.last().title, "Not Allowed");
        EXPECT_EQ(boxes.last().icon, platform::Icon::Information);
    }
}

// A settings window whose write the database refuses says so, stays open and
// leaves the login state as it was.
TEST_F(AdminWindows, ASettingsWindowRefreshesTheLoginOnlyAfterItsWrite) {
    loginAs(1);
    // Only updates are refused, the default kind; reading the company's settings still works, so
    // the windows can open and fill.
    refuseWrites(conn, "Companies");
    const QStringList before = settingsMembers();
    // Taken once before the loop and compared once after it, so a change left by any of the
    // windows shows at the end.
    const QStringList rows = dumpAllRows(conn);
    // Each window is paired with the control to alter before saving; nullptr means that it is
    // saved as it opened.
    const std::pair<const char*, const char*> changes[] = {
        {"CompanyInfo", "Info_0"},        {"CurrencySettings", nullptr},
        {"PostingOption", "OptCheck"},    {"InventorySettings", "InvOut_3"},
        {"InvoiceSettings", "HeadCheck"}, {"InvoiceSettingsTax", "HeadCheck"},
        {"QuoteSettings", "HeadCheck"},   {"POSettings", "HeadCheck"},
        {"DCSettings", "HeadCheck"}};
    for (const auto& [name, control] : changes) {
        SCOPED_TRACE(name);
        platform::ScriptedMessages boxes;
        int result = -1;
        std::unique_ptr<QDialog> w(open(name, [&, control = control](QDialog* d) {
            if (control) {
                // The control may be a button or a line edit. findChild gives nullptr when the
                // type does not match, so only the fitting line acts: HeadCheck is clicked if it
                // is a button, Info_0 gets new text if it is a line edit.
                if (auto* b = d->findChild<QAbstractButton*>(control)) b->click();
                if (auto* e = d->findChild<QLineEdit*>(control)) e->setText("Changed");
            }
            d->findChild<QAbstractButton*>("SaveBttn")->click();
            // Read while the runner still has the dialog, straight after the click: a window that
            // had accepted the save would already hold QDialog::Accepted.
            result = d->result();
        }));
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().icon, platform::Icon::Critical);
        EXPECT_NE(result, QDialog::Accepted);
        // Compared inside the loop, so the trace names the window that refreshed the login in
        // spite of its failed write.
        EXPECT_EQ(settingsMembers(), before);
    }
    EXPECT_EQ(dumpAllRows(conn), rows);
}

}  // namespace
