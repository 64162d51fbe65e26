// Two workstations on one file: the editors' and settings windows' saves of a
// row another workstation saved after the window read it.
#include "MastersFixture.h"
#include "admin/Companies.h"
#include "admin/CompanyInfo.h"
#include "admin/InventorySettings.h"
#include "admin/PostingOption.h"
#include "admin/SettingsRules.h"
#include "admin/UserLogins.h"
#include "admin/UserRules.h"
#include "app/BookRows.h"
#include "app/DashboardFigures.h"
#include "app/Login.h"
#include "app/Navigation.h"
#include "db/Connection.h"
#include "db/Password.h"
#include "documents/trade/TradeRules.h"
#include "masters/BulkSettings.h"
#include "masters/Chart.h"
#include "masters/Inventory.h"
#include "masters/ModifyAccounts.h"
#include "masters/ModifyInventory.h"
#include "masters/PartyEditor.h"
#include "session/WeightedCosts.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kOther = QStringLiteral("other-workstation");

class TwoWorkstations : public MastersFixture {
public:
    // What the cases below use of the fixture.
    using MastersFixture::click;
    using MastersFixture::show;
    using MastersFixture::type;
    using MastersFixture::typeCell;

    void SetUp() override {
        MastersFixture::SetUp();
        other = db::openConnection(install->databasePath(), kOther);
    }
    void TearDown() override {
        other = QSqlDatabase();
        db::closeConnection(kOther);
        MastersFixture::TearDown();
    }
    // One item of its own category, valued as asked.
    void seedItem(bool weighted) {
        BookRows book(conn, firstYear());
        book.rawMaterials();
        book.item({.code = "RAW010001", .name = "Sheet", .weighted = weighted, .cost = 3, .price = 5});
        db::exec(conn, "UPDATE StockLevel3 SET Rack = 'A1', PurchasePrice = 4, ReorderLevel = 5, valuationcost1 = 3 "
                       "WHERE ItemCode = 'RAW010001'");
    }
    QString stored(const QString& expression, const QString& table, const QString& where) {
        return db::scalar(conn, QString("SELECT %1 FROM %2 WHERE %3").arg(expression, table, where)).toString();
    }
    // A customer with a contact person and a telephone, in the customer editor.
    void seedCustomer() {
        db::exec(conn, "INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID, \"Default\", Contact, Phone, "
                       "EmpID, SectorID, Region1ID, Region2ID, CreditLimit) VALUES (12001002, 'Ali & Sons', 120, "
                       "12001, 0, 'Mr Ali', '042-111', 1, 1, 1, 1, 0)");
    }
    masters::PartyEditor* openCustomer() {
        auto* w = show(new masters::ModifyCustomers);
        clickRow(w->L3List, "Ali & Sons");
        return w;
    }
    static void changeTelephone(const QSqlDatabase& other) {
        masters::AccountRow row = *masters::readAccount(other, 12001002);
        row.phone = "042-999";
        masters::updateAccount(other, row);
    }
    // Clicks the list's entry whose text (or, given, whose key) it is.
    static void clickRow(QListWidget* list, const QString& text, const QVariant& key = {}) {
        QListWidgetItem* item = nullptr;
        for (int i = 0; i < list->count() && !item; ++i)
            if (key.isValid() ? list->item(i)->data(Qt::UserRole) == key : list->item(i)->text() == text)
                item = list->item(i);
        ASSERT_NE(item, nullptr) << text.toStdString();
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }

    // The clerk, user 2, with the empty password hashed or, as a file of an older program keeps
    // it, a plain one.
    void seedClerk(const QString& plainPassword = {}) {
        db::exec(conn, "INSERT INTO Users (UserID, UserName, Password, Notes) VALUES (2, 'Clerk', ?, '')",
                 {plainPassword.isEmpty() ? db::hashPassword(QString()) : plainPassword});
    }
    // User Logins showing the clerk.
    admin::UserLogins* openUserLogins() {
        auto* w = show(new admin::UserLogins);
        clickRow(w->UserList, "Clerk");
        return w;
    }
    // The clerk's dashboard, logged in as the clerk.
    app::Navigation* openClerksDashboard() {
        loginAs(2);
        return show(new app::Navigation);
    }
    static void typeNote(QWidget* w, const QString& text) {
        auto* n = static_cast<app::Navigation*>(w);
        n->NotesTxt->setFocus();
        n->NotesTxt->selectAll();
        QTest::keyClick(n->NotesTxt, Qt::Key_Delete);
        QTest::keyClicks(n->NotesTxt, text);
        click(n->SaveBttn);
    }
    static void renameClerk(QWidget* w, const QString& name) {
        auto* u = static_cast<admin::UserLogins*>(w);
        type(u->LoginTxt, name);
        click(u->SaveBttn);
    }
    // The other workstation's saves, each as its window makes it.
    static void renameClerkThere(const QSqlDatabase& other, const QString& name) {
        for (const admin::UserEntry& u : admin::listUsers(other))
            if (u.userId == 2) admin::renameUser(other, 2, name, u.read);
    }
    static void saveClerksNoteThere(const QSqlDatabase& other, const QString& note) {
        db::RowRead read;
        app::loadNote(other, 2, &read);
        app::saveNote(other, 2, read, note);
    }
    static void savePostingThere(const QSqlDatabase& other, bool autoPost) {
        db::RowRead read;
        admin::readPostingPreference(other, 1, &read);
        admin::savePostingPreference(other, 1, read, autoPost);
    }
    static void saveStockMovementThere(const QSqlDatabase& other, int code) {
        db::RowRead read;
        admin::readStockMovement(other, 1, &read);
        admin::saveStockMovement(other, 1, read, code);
    }
    // The item's first value of one of the lists of settings, saved in that list.
    static void saveListValueThere(const QSqlDatabase& other, masters::BulkSetting setting, const char* value) {
        QVector<masters::BulkRow> rows = masters::readBulkRows(other, setting, {});
        rows[0].value[0] = db::Decimal::fromString(value);
        rows[0].changed = rows[0].valueChanged[0] = true;
        masters::saveBulkRows(other, setting, rows);
    }
    static void saveItemThere(const QSqlDatabase& other, const std::function<void(masters::ItemRow&)>& change) {
        masters::ItemRow item = *masters::readItem(other, "RAW010001");
        change(item);
        masters::updateItem(other, item);
    }
    static void saveCompanyDetailThere(const QSqlDatabase& other, int box, const QString& text) {
        admin::CompanyRow row = admin::readCompany(other, 1);
        row.details.values[box] = text;
        admin::saveCompany(other, 1, row.read, row.details);
    }
    // The clerk's password as stored: "hashed" (of `typed`), "plain" or "other".
    QString clerksPassword(const QString& typed) {
        const QString p = stored("Password", "Users", "UserID = 2");
        if (!db::verifyPassword(typed, p)) return "other";
        return db::isPasswordHash(p) ? "hashed" : "plain";
    }

    QSqlDatabase mine() const { return conn; }
    QSqlDatabase other;
};

// One window and the row it edits: what the other workstation saves there meanwhile, and what
// the user types here into another of the row's fields.
struct EditedRow {
    const char* name;
    std::function<void(TwoWorkstations&)> seed;
    std::function<QWidget*(TwoWorkstations&)> open;    // the window, showing the row
    std::function<void(const QSqlDatabase&)> otherSaves;
    std::function<void(QWidget*, const QString&)> type;  // types into the field here
    std::function<void(QWidget*)> save, readAgain;
    const char* refusal;
    std::function<QString(TwoWorkstations&)> stored;  // both fields as stored, the other's first: "theirs|ours"
    const char* before;  // as the other leaves them, ours as read
};

class EditedRows : public TwoWorkstations, public ::testing::WithParamInterface<EditedRow> {};

// The other workstation's save stands; this window's save over it is refused in its words,
// writes nothing and keeps what was typed; read again, the same change goes through, and so
// does the window's own next save.
TEST_P(EditedRows, ASaveOverARowSavedElsewhereIsRefusedUntilItIsReadAgain) {
    const EditedRow& c = GetParam();
    c.seed(*this);
    QWidget* w = c.open(*this);
    ASSERT_NE(w, nullptr);
    platform::ScriptedMessages boxes;
    c.otherSaves(other);
    auto row = [&] { return c.stored(*this); };
    ASSERT_EQ(row(), c.before);

    c.type(w, "71");
    c.save(w);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, c.refusal);
    EXPECT_EQ(boxes.last().title, "Cannot Save");
    EXPECT_EQ(boxes.last().icon, platform::Icon::Warning);
    EXPECT_EQ(row(), c.before);
    boxes.clear();

    c.readAgain(w);
    c.type(w, "72");
    c.save(w);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const QString theirs = QString(c.before).section('|', 0, 0);
    EXPECT_EQ(row(), theirs + "|72");

    c.type(w, "73");
    c.save(w);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(row(), theirs + "|73");
}

QLineEdit* partyBox(QWidget* w, int box) {
    return qobject_cast<QLineEdit*>(static_cast<masters::PartyEditor*>(w)->AccBox[box]);
}

void seedHandValuedItem(TwoWorkstations& t) { t.seedItem(false); }
QWidget* openListOfCompanies(TwoWorkstations& t) {
    auto* w = t.show(new admin::Companies);
    TwoWorkstations::clickRow(w->CoList, {}, 1);
    return w;
}
QWidget* openItemEditor(TwoWorkstations& t) { return t.show(new masters::ModifyInventory); }
void saveInItemEditor(QWidget* w) { TwoWorkstations::click(static_cast<masters::ModifyInventory*>(w)->SaveBttn3); }
void cancelInItemEditor(QWidget* w) { TwoWorkstations::click(static_cast<masters::ModifyInventory*>(w)->CancelBttn3); }
const char kItemRefusal[] =
    "This item was changed in another window or at another workstation after this window read it, so it was not "
    "saved. Press Cancel to read the items again, then make your change.";

const EditedRow kEditedRows[] = {
    {"ACustomersTelephoneAndContactPerson",
     [](TwoWorkstations& t) { t.seedCustomer(); },
     [](TwoWorkstations& t) -> QWidget* { return t.openCustomer(); },
     [](const QSqlDatabase& other) { TwoWorkstations::changeTelephone(other); },
     [](QWidget* w, const QString& text) { TwoWorkstations::type(partyBox(w, 0), "Mr " + text); },
     [](QWidget* w) { TwoWorkstations::click(static_cast<masters::PartyEditor*>(w)->SaveBttn3); },
     [](QWidget* w) { TwoWorkstations::click(static_cast<masters::PartyEditor*>(w)->CancelBttn3); },
     "This customer was changed in another window or at another workstation after this window read it, so it was "
     "not saved. Press Cancel to read the customers again, then make your change.",
     [](TwoWorkstations& t) {
         return t.stored("Phone || '|' || substr(Contact, 4)", "AccLevel3", "AccCode = 12001002");
     },
     "042-999|Ali"},
    {"AnItemsRackNumberAndSellingPrice", seedHandValuedItem, openItemEditor,
     [](const QSqlDatabase& other) {
         masters::ItemRow item = *masters::readItem(other, "RAW010001");
         item.rack = "B7";
         masters::updateItem(other, item);
     },
     [](QWidget* w, const QString& text) {
         TwoWorkstations::type(static_cast<masters::ModifyInventory*>(w)->InvTxt[3], text);
     },
     saveInItemEditor, cancelInItemEditor, kItemRefusal,
     [](TwoWorkstations& t) {
         return t.stored("Rack || '|' || CAST(SellingPrice AS INTEGER)", "StockLevel3", "ItemCode = 'RAW010001'");
     },
     "B7|5"},
    {"ARowOfTheItemsPriceSettings",
     seedHandValuedItem,
     [](TwoWorkstations& t) -> QWidget* { return t.show(new masters::InvPrices); },
     [](const QSqlDatabase& other) {
         TwoWorkstations::saveListValueThere(other, masters::BulkSetting::Prices, "6");
     },
     [](QWidget* w, const QString& text) {
         TwoWorkstations::typeCell(static_cast<masters::BulkSettingsWindow*>(w)->Grid, 0, 4, text);
     },
     [](QWidget* w) { TwoWorkstations::click(static_cast<masters::BulkSettingsWindow*>(w)->SaveBttn); },
     [](QWidget* w) { TwoWorkstations::click(static_cast<masters::BulkSettingsWindow*>(w)->CancelBttn); },
     "The item Sheet (RAW010001) was changed in another window or at another workstation after this window read "
     "it, so nothing of this list was saved. Press Cancel to list the items again, then make your changes.",
     [](TwoWorkstations& t) {
         return t.stored("CAST(PurchasePrice AS INTEGER) || '|' || CAST(SellingPrice AS INTEGER)", "StockLevel3",
                         "ItemCode = 'RAW010001'");
     },
     "6|5"},
    // The re-order level the item editor shows, saved meanwhile in the list of re-order levels.
    {"AnItemsReorderLevelAndRackNumber", seedHandValuedItem, openItemEditor,
     [](const QSqlDatabase& other) {
         TwoWorkstations::saveListValueThere(other, masters::BulkSetting::Reorder, "8");
     },
     [](QWidget* w, const QString& text) {
         TwoWorkstations::type(static_cast<masters::ModifyInventory*>(w)->InvTxt[10], text);
     },
     saveInItemEditor, cancelInItemEditor, kItemRefusal,
     [](TwoWorkstations& t) {
         return t.stored("CAST(ReorderLevel AS INTEGER) || '|' || Rack", "StockLevel3", "ItemCode = 'RAW010001'");
     },
     "8|A1"},
    // Another of the company's details the window shows, saved elsewhere.
    {"ACompanysFaxAndTelephones",
     [](TwoWorkstations& t) {
         db::exec(t.mine(), "UPDATE Companies SET telephones = '042-00', Fax = 'F0' WHERE CompanyID = 1");
     },
     openListOfCompanies,
     [](const QSqlDatabase& other) { TwoWorkstations::saveCompanyDetailThere(other, 3, "F9"); },
     [](QWidget* w, const QString& text) {
         TwoWorkstations::type(static_cast<admin::Companies*>(w)->Info[2], "042-" + text);
     },
     [](QWidget* w) { TwoWorkstations::click(static_cast<admin::Companies*>(w)->SaveBttn); },
     [](QWidget* w) {
         auto* c = static_cast<admin::Companies*>(w);
         TwoWorkstations::click(c->CancelBttn);
         TwoWorkstations::clickRow(c->CoList, {}, 1);
     },
     "This company was changed in another window or at another workstation after this window read it, so it was not "
     "saved. Press Cancel to read the companies again, then make your change.",
     [](TwoWorkstations& t) { return t.stored("Fax || '|' || substr(telephones, 5)", "Companies", "CompanyID = 1"); },
     "F9|00"},
};
INSTANTIATE_TEST_SUITE_P(Windows, EditedRows, ::testing::ValuesIn(kEditedRows),
                         [](const auto& i) { return std::string(i.param.name); });

// One window of a row, and a save the other workstation makes meanwhile of the same row. The
// window's save is refused in its words, nothing written over the other's save, when the other
// changed what the window shows or writes; a change of the row's other columns refuses nothing,
// and the row keeps both saves.
struct SaveBeside {
    const char* name;
    std::function<void(TwoWorkstations&)> seed;
    std::function<QWidget*(TwoWorkstations&)> open;
    std::function<void(const QSqlDatabase&)> otherSaves;
    std::function<void(QWidget*)> typeAndSave;
    std::function<QString(TwoWorkstations&)> stored;  // the row's columns, the other's first
    const char* after;
    const char* refusal = nullptr;  // none: the save goes through
};

class SavesBeside : public TwoWorkstations, public ::testing::WithParamInterface<SaveBeside> {};

TEST_P(SavesBeside, ASaveIsRefusedOnlyForAChangeOfWhatItsWindowShowsOrWrites) {
    const SaveBeside& c = GetParam();
    c.seed(*this);
    QWidget* w = c.open(*this);
    ASSERT_NE(w, nullptr);
    platform::ScriptedMessages boxes;
    c.otherSaves(other);
    c.typeAndSave(w);
    if (c.refusal) {
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, c.refusal);
        EXPECT_EQ(boxes.last().title, "Cannot Save");
        EXPECT_EQ(boxes.last().icon, platform::Icon::Warning);
    } else {
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    }
    EXPECT_EQ(c.stored(*this), c.after);
}

const char kCompanyRefusal[] =
    "This company was changed in another window or at another workstation after this window read it, so it was not "
    "saved. Press Cancel, then open this window again to read it as stored now.";

// The windows of the cases, each typing and saving as a user does.
void seedTelephone(TwoWorkstations& t) {
    db::exec(t.mine(), "UPDATE Companies SET telephones = '042-00' WHERE CompanyID = 1");
}
void seedSettings(TwoWorkstations& t) {
    db::exec(t.mine(), "UPDATE Companies SET Status = 0, StockMovement = 11 WHERE CompanyID = 1");
}
QWidget* openMyCompany(TwoWorkstations& t) { return t.show(new admin::CompanyInfo); }
QWidget* openPosting(TwoWorkstations& t) { return t.show(new admin::PostingOption); }
QWidget* openMovement(TwoWorkstations& t) { return t.show(new admin::InventorySettings); }
QWidget* openReorderLevels(TwoWorkstations& t) { return t.show(new masters::InvReorderSettings); }
QWidget* openUserLogins(TwoWorkstations& t) { return t.openUserLogins(); }
QWidget* openSalesTaxRates(TwoWorkstations& t) { return t.show(new masters::InvTaxes); }
// The chart of accounts showing the customer's account.
QWidget* openCustomersAccountInTheChart(TwoWorkstations& t) {
    auto* w = t.show(new masters::ModifyAccounts);
    TwoWorkstations::clickRow(w->L1List, "Customers");
    TwoWorkstations::clickRow(w->L3List, "Ali & Sons");
    return w;
}
void renameInTheChart(QWidget* w) {
    auto* c = static_cast<masters::ModifyAccounts*>(w);
    TwoWorkstations::type(c->AccCodeTxt, "Ali Traders");
    TwoWorkstations::click(c->SaveBttn3);
}
// The customer's party details as the customer editor keeps them, beside the account's name.
QString customersDetails(TwoWorkstations& t) {
    return t.stored("Phone || '|' || Contact || '|' || AccName", "AccLevel3", "AccCode = 12001002");
}
// An item whose sales tax is 17 percent.
void seedTaxedItem(TwoWorkstations& t) {
    t.seedItem(false);
    db::exec(t.mine(), "UPDATE StockLevel3 SET Tax1RateType = 1, Tax1Rate = 17 WHERE ItemCode = 'RAW010001'");
}
void saveSalesTaxRate(QWidget* w) {
    auto* b = static_cast<masters::BulkSettingsWindow*>(w);
    TwoWorkstations::typeCell(b->Grid, 0, 2, "5");
    TwoWorkstations::click(b->SaveBttn);
}
QString salesTax(TwoWorkstations& t) {
    return t.stored("Tax1RateType || '|' || CAST(Tax1Rate AS INTEGER)", "StockLevel3", "ItemCode = 'RAW010001'");
}
QWidget* openClerksDashboard(TwoWorkstations& t) { return t.openClerksDashboard(); }
void saveCompanyTelephone(QLineEdit* box, QPushButton* save) {
    TwoWorkstations::type(box, "042-71");
    TwoWorkstations::click(save);
}
void saveMyCompanyTelephone(QWidget* w) {
    auto* c = static_cast<admin::CompanyInfo*>(w);
    saveCompanyTelephone(c->Info[2], c->SaveBttn);
}
void saveMovementByBills(QWidget* w) {
    auto* s = static_cast<admin::InventorySettings*>(w);
    // On its mark: an option takes a click on what it draws, not beside its caption.
    QTest::mouseClick(s->InvIn[2], Qt::LeftButton, {}, QPoint(6, s->InvIn[2]->height() / 2));
    TwoWorkstations::click(s->SaveBttn);
}
void saveReorderLevel(QWidget* w) {
    auto* b = static_cast<masters::BulkSettingsWindow*>(w);
    TwoWorkstations::typeCell(b->Grid, 0, 3, "12");
    TwoWorkstations::click(b->SaveBttn);
}
void renameClerk(QWidget* w) { TwoWorkstations::renameClerk(w, "Clerk B"); }
void saveNote(QWidget* w) { TwoWorkstations::typeNote(w, "call the bank"); }
void seedClerk(TwoWorkstations& t) { t.seedClerk(); }
// The clerk's password as an older file keeps it, stored hashed meanwhile by a login elsewhere.
void seedPlainPassword(TwoWorkstations& t) { t.seedClerk("pw"); }
void logInThere(const QSqlDatabase& other) { ASSERT_TRUE(app::checkPassword(other, 2, "pw")); }

const SaveBeside kSavesBeside[] = {
    // What the window shows, saved elsewhere.
    {"MyCompanysTelephonesSavedElsewhere", seedTelephone, openMyCompany,
     [](const QSqlDatabase& other) { TwoWorkstations::saveCompanyDetailThere(other, 2, "042-99"); },
     saveMyCompanyTelephone, [](TwoWorkstations& t) { return t.stored("telephones", "Companies", "CompanyID = 1"); },
     "042-99", kCompanyRefusal},
    {"TheVoucherPostingPreferenceSavedElsewhere", seedSettings, openPosting,
     [](const QSqlDatabase& other) { TwoWorkstations::savePostingThere(other, true); },
     [](QWidget* w) {
         // Ticked and left unticked again: a save would write the preference back as read.
         auto* p = static_cast<admin::PostingOption*>(w);
         TwoWorkstations::click(p->OptCheck);
         TwoWorkstations::click(p->OptCheck);
         TwoWorkstations::click(p->SaveBttn);
     },
     [](TwoWorkstations& t) { return t.stored("Status", "Companies", "CompanyID = 1"); }, "1", kCompanyRefusal},
    {"TheInventoryMovementSettingSavedElsewhere", seedSettings, openMovement,
     [](const QSqlDatabase& other) { TwoWorkstations::saveStockMovementThere(other, 12); }, saveMovementByBills,
     [](TwoWorkstations& t) { return t.stored("StockMovement", "Companies", "CompanyID = 1"); }, "12",
     kCompanyRefusal},
    // The item editor saves the re-order level the list shows.
    {"AnItemsReorderLevelSavedInTheItemEditor", seedHandValuedItem, openReorderLevels,
     [](const QSqlDatabase& other) {
         TwoWorkstations::saveItemThere(other, [](masters::ItemRow& i) { i.reorderLevel = db::Decimal::fromString("8"); });
     },
     saveReorderLevel,
     [](TwoWorkstations& t) { return t.stored("CAST(ReorderLevel AS INTEGER)", "StockLevel3", "ItemCode = 'RAW010001'"); },
     "8",
     "The item Sheet (RAW010001) was changed in another window or at another workstation after this window read "
     "it, so nothing of this list was saved. Press Cancel to list the items again, then make your changes."},
    // A rate means a percentage or an amount per unit as its type says, which the list of sales
    // tax rates does not show: a rate typed there never lands under a type nobody saw.
    {"TheSalesTaxRateOfAnItemWhoseRateTypeWasChangedElsewhere", seedTaxedItem, openSalesTaxRates,
     [](const QSqlDatabase& other) {
         TwoWorkstations::saveItemThere(other, [](masters::ItemRow& i) { i.tax1Percent = false; });
     },
     saveSalesTaxRate, salesTax, "0|17",
     "The item Sheet (RAW010001) was changed in another window or at another workstation after this window read "
     "it, so nothing of this list was saved. Press Cancel to list the items again, then make your changes."},
    {"TheClerksNameSavedElsewhere", seedClerk, openUserLogins,
     [](const QSqlDatabase& other) { TwoWorkstations::renameClerkThere(other, "Clerk A"); }, renameClerk,
     [](TwoWorkstations& t) { return t.stored("UserName", "Users", "UserID = 2"); }, "Clerk A",
     "This user was changed in another window or at another workstation after this window read it, so it was not "
     "saved. Press Cancel to read the users again, then make your change."},
    {"TheClerksNoteSavedElsewhere", seedClerk, openClerksDashboard,
     [](const QSqlDatabase& other) { TwoWorkstations::saveClerksNoteThere(other, "from the other desk"); }, saveNote,
     [](TwoWorkstations& t) { return t.stored("Notes", "Users", "UserID = 2"); }, "from the other desk",
     "This note was changed in another window or at another workstation after this window read it, so it was not "
     "saved. Press Cancel to read it again, then make your change."},

    // The row's other columns, saved elsewhere.
    {"MyCompanyBesideAQuotationsTermsSetAsTheDefault", seedTelephone, openMyCompany,
     [](const QSqlDatabase& other) { documents::setDefaultTerms(other, 1, "termsquote", "Net 30"); },
     saveMyCompanyTelephone,
     [](TwoWorkstations& t) { return t.stored("termsquote || '|' || telephones", "Companies", "CompanyID = 1"); },
     "Net 30|042-71"},
    {"ListOfCompaniesBesideAnOrdersTermsSetAsTheDefault", seedTelephone, openListOfCompanies,
     [](const QSqlDatabase& other) { documents::setDefaultTerms(other, 1, "termspo", "Cash"); },
     [](QWidget* w) {
         auto* c = static_cast<admin::Companies*>(w);
         saveCompanyTelephone(c->Info[2], c->SaveBttn);
     },
     [](TwoWorkstations& t) { return t.stored("termspo || '|' || telephones", "Companies", "CompanyID = 1"); },
     "Cash|042-71"},
    {"VoucherPostingPreferencesBesideInventoryMovementSettings", seedSettings, openPosting,
     [](const QSqlDatabase& other) { TwoWorkstations::saveStockMovementThere(other, 21); },
     [](QWidget* w) {
         auto* p = static_cast<admin::PostingOption*>(w);
         p->OptCheck->setFocus();
         QTest::keyClick(p->OptCheck, Qt::Key_Space);
         TwoWorkstations::click(p->SaveBttn);
     },
     [](TwoWorkstations& t) { return t.stored("StockMovement || '|' || Status", "Companies", "CompanyID = 1"); },
     "21|1"},
    {"InventoryMovementSettingsBesideVoucherPostingPreferences", seedSettings, openMovement,
     [](const QSqlDatabase& other) { TwoWorkstations::savePostingThere(other, true); }, saveMovementByBills,
     [](TwoWorkstations& t) { return t.stored("Status || '|' || StockMovement", "Companies", "CompanyID = 1"); },
     "1|21"},
    {"ReorderLevelsOfAllItemsBesideTheItemEditorsSellingPrice", seedHandValuedItem,
     openReorderLevels,
     [](const QSqlDatabase& other) {
         TwoWorkstations::saveItemThere(other, [](masters::ItemRow& i) { i.sellingPrice = db::Decimal::fromString("9"); });
     },
     saveReorderLevel,
     [](TwoWorkstations& t) {
         return t.stored("CAST(SellingPrice AS INTEGER) || '|' || CAST(ReorderLevel AS INTEGER)", "StockLevel3",
                         "ItemCode = 'RAW010001'");
     },
     "9|12"},
    // The party details are the party editors': the chart neither writes nor compares them.
    {"AChartRenameBesideACustomersTelephoneSavedInCustomers",
     [](TwoWorkstations& t) { t.seedCustomer(); },
     openCustomersAccountInTheChart,
     [](const QSqlDatabase& other) { TwoWorkstations::changeTelephone(other); }, renameInTheChart, customersDetails,
     "042-999|Mr Ali|Ali Traders"},
    {"UserLoginsRenameBesideTheClerksDashboardNote", seedClerk, openUserLogins,
     [](const QSqlDatabase& other) { TwoWorkstations::saveClerksNoteThere(other, "call the bank"); }, renameClerk,
     [](TwoWorkstations& t) { return t.stored("Notes || '|' || UserName", "Users", "UserID = 2"); },
     "call the bank|Clerk B"},
    {"UserLoginsRenameBesideAPasswordTheClerkChanged", seedClerk, openUserLogins,
     [](const QSqlDatabase& other) {
         ASSERT_EQ(admin::changePassword(other, 2, "", "secret", "secret"), admin::PasswordChange::Changed);
     },
     renameClerk,
     [](TwoWorkstations& t) { return t.clerksPassword("secret") + "|" + t.stored("UserName", "Users", "UserID = 2"); },
     "hashed|Clerk B"},
    {"UserLoginsRenameBesideAPlainPasswordStoredHashedAtLogin", seedPlainPassword, openUserLogins, logInThere,
     renameClerk,
     [](TwoWorkstations& t) { return t.clerksPassword("pw") + "|" + t.stored("UserName", "Users", "UserID = 2"); },
     "hashed|Clerk B"},
    {"TheClerksDashboardNoteBesideARenameInUserLogins", seedClerk, openClerksDashboard,
     [](const QSqlDatabase& other) { TwoWorkstations::renameClerkThere(other, "Clerk B"); }, saveNote,
     [](TwoWorkstations& t) { return t.stored("UserName || '|' || Notes", "Users", "UserID = 2"); },
     "Clerk B|call the bank"},
    {"TheClerksDashboardNoteBesideAPlainPasswordStoredHashedAtLogin", seedPlainPassword, openClerksDashboard,
     logInThere, saveNote,
     [](TwoWorkstations& t) { return t.clerksPassword("pw") + "|" + t.stored("Notes", "Users", "UserID = 2"); },
     "hashed|call the bank"},
};
INSTANTIATE_TEST_SUITE_P(Windows, SavesBeside, ::testing::ValuesIn(kSavesBeside),
                         [](const auto& i) { return std::string(i.param.name); });

// A delete of a row another workstation saved after the window read it is refused likewise.
TEST_F(TwoWorkstations, ADeleteOfARowSavedElsewhereIsRefusedUntilItIsReadAgain) {
    seedCustomer();
    masters::PartyEditor* w = openCustomer();
    changeTelephone(other);
    platform::ScriptedMessages boxes;
    click(w->DelBttn3);
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.shown()[0].title, "Delete Confirmation");
    EXPECT_EQ(boxes.last().text, "This customer was changed in another window or at another workstation after this "
                                 "window read it, so it was not deleted. Press Cancel to read the customers again.");
    EXPECT_EQ(boxes.last().title, "Cannot Delete");
    EXPECT_EQ(boxes.last().icon, platform::Icon::Warning);
    EXPECT_EQ(stored("Phone", "AccLevel3", "AccCode = 12001002"), "042-999");

    click(w->CancelBttn3);
    boxes.clear();
    click(w->DelBttn3);
    ASSERT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
    EXPECT_FALSE(masters::accountExists(conn, 12001002));
}

// A weighted-average item made hand-valued writes the cost its editor shows: a cost the pass
// stored after the editor read the item refuses the save, nothing written; read again, the
// editor shows the pass's cost and saves it as the hand-valued cost.
TEST_F(TwoWorkstations, AnItemMadeHandValuedOverACostThePassStoredSinceTheReadIsRefused) {
    seedItem(true);
    BookRows book(conn, firstYear());
    book.stock(book.document(21, book.yearStart().addDays(3)), "RAW010001", 4, {}, 30);
    auto* w = show(new masters::ModifyInventory);
    ASSERT_EQ(w->InvTxt[9]->text(), "3.00");
    platform::ScriptedMessages boxes;

    const session::CostPassScope scope{1, firstYear(), book.yearEnd(), false};
    ASSERT_EQ(session::refreshWeightedCosts(other, scope), 1);
    const QString cost = "CAST(ValuationCost2 * 100 AS INTEGER) || '|' || ValuationType";
    ASSERT_EQ(stored(cost, "StockLevel3", "ItemCode = 'RAW010001'"), "750|1");

    click(w->CostOpt[1]);
    click(w->SaveBttn3);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, kItemRefusal);
    EXPECT_EQ(boxes.last().title, "Cannot Save");
    EXPECT_EQ(boxes.last().icon, platform::Icon::Warning);
    EXPECT_EQ(stored(cost, "StockLevel3", "ItemCode = 'RAW010001'"), "750|1");
    EXPECT_TRUE(w->CostOpt[1]->isChecked());  // as chosen
    boxes.clear();

    click(w->CancelBttn3);
    EXPECT_EQ(w->InvTxt[9]->text(), "7.50");
    click(w->CostOpt[1]);
    click(w->SaveBttn3);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(stored(cost, "StockLevel3", "ItemCode = 'RAW010001'"), "750|0");
}

// The cost pass writes a weighted-average item's cost without counting a save of the row: an
// item editor that read the row before the pass saves it, and leaves the pass's cost standing.
TEST_F(TwoWorkstations, ACostPassBetweenTheItemEditorsReadAndItsSaveRefusesNothing) {
    seedItem(true);
    BookRows book(conn, firstYear());
    book.stock(book.document(21, book.yearStart().addDays(3)), "RAW010001", 4, {}, 30);
    auto* w = show(new masters::ModifyInventory);
    EXPECT_EQ(w->InvTxt[9]->text(), "3.00");
    EXPECT_TRUE(w->InvTxt[9]->isReadOnly());
    platform::ScriptedMessages boxes;

    const session::CostPassScope scope{1, firstYear(), book.yearEnd(), false};
    ASSERT_EQ(session::refreshWeightedCosts(other, scope), 1);
    const QString cost = "CAST(ValuationCost2 * 100 AS INTEGER) || '|' || CAST(valuationcost1 AS INTEGER)";
    const QString passed = stored(cost, "StockLevel3", "ItemCode = 'RAW010001'");
    EXPECT_EQ(passed.section('|', 0, 0), "750");

    for (const QString rack : {"C3", "C4"}) {
        type(w->InvTxt[10], rack);
        click(w->SaveBttn3);
        ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
        EXPECT_EQ(stored("Rack", "StockLevel3", "ItemCode = 'RAW010001'"), rack);
        EXPECT_EQ(stored(cost, "StockLevel3", "ItemCode = 'RAW010001'"), passed);
    }

    // Made a hand-valued item, its cost is the one typed.
    click(w->CostOpt[1]);
    type(w->InvTxt[9], "8.25");
    click(w->SaveBttn3);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(stored(cost, "StockLevel3", "ItemCode = 'RAW010001'"), "825|8");
}

}  // namespace
