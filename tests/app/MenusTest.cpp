#include <gtest/gtest.h>

#include <functional>

#include <QAbstractSpinBox>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

#include "AppFixture.h"
#include "StubWindows.h"
#include "session/LoginState.h"
#include "app/Application.h"
#include "db/DbError.h"
#include "app/LoginForm.h"
#include "app/Parent.h"
#include "app/WindowCatalog.h"
#include "documents/form/DocumentForm.h"
#include "masters/EditorSupport.h"
#include "masters/Inventory.h"
#include "session/RightsCheck.h"
#include "db/Connection.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"

namespace {

enum class Mode { Child, Modal };

// One menu entry: its action, caption, the window it opens, its guard (a
// right, or 0 with the administrator's refusal, or 0 and none for every
// user) and how the window opens.
struct MenuCase {
    const char* action;
    const char* caption;
    const char* window;
    int right;
    const char* refusal;
    Mode mode;
};

void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.action; }

constexpr Mode C = Mode::Child;
constexpr Mode M = Mode::Modal;

const MenuCase kEntries[] = {
    {"Gen_20", "&My Company", "CompanyInfo", 0, "You do not have access to edit business details.",
     M},
    {"Gen_25", "My L&ogo", "LogoSetting", 0, "You do not have access to edit logo.", M},
    {"Gen_30", "&List of Companies", "Companies", 0,
     "You do not have access to edit list of companies.", M},
    {"Gen_50", "&User Logins", "UserLogins", 0, "You do not have access to edit user logins.", M},
    {"Gen_60", "User Ri&ghts", "UserRights", 0, "You do not have access to edit user rights.", M},
    {"Gen_70", "&Passwords", "Password", 0, nullptr, M},
    {"Gen_90", "&Financial Years", "FinancialYears", 0,
     "You do not have access to edit financial years.", M},
    {"Gen_95", "Clear &Transactions", "ClearTransactions", 0,
     "You do not have access to clear transactions.", M},
    {"Gen_100", "&Currency", "CurrencySettings", 0,
     "You do not have access to edit currency settings.", M},
    {"Maintain_10", "&Chart of Accounts", "ModifyAccounts", 12, nullptr, M},
    {"Maintain_12", "Customers", "ModifyCustomers", 12, nullptr, M},
    {"Maintain_14", "Vendors / Suppliers", "ModifySuppliers", 12, nullptr, M},
    {"Maintain_16", "Bank Accounts", "ModifyBanks", 12, nullptr, M},
    {"Maintain_20", "&Accounts Opening Balances", "OpeningBalancesAcc", 14, nullptr, C},
    {"Maintain_40", "Chart of &Inventory", "ModifyInventory", 22, nullptr, M},
    {"Maintain_50", "Inventory &Opening Balances", "OpeningBalancesInv", 24, nullptr, C},
    {"Maintain_55", "Inventory Brands", "InvBrands", 25, nullptr, M},
    {"Maintain_60", "Inventory &Locations", "InvLocations", 26, nullptr, M},
    {"Maintain_70", "Items &Price Settings", "InvPrices", 28, nullptr, M},
    {"Maintain_75", "Items Sales Ta&x Rates", "InvTaxes", 30, nullptr, M},
    {"Maintain_80", "Items &Re-Order Levels", "InvReorderSettings", 32, nullptr, M},
    {"Maintain_90", "Items Cost &Valuation Method", "InvValuation", 34, nullptr, M},
    {"Maintain_96", "Chart of Services", "ModifyServices", 22, nullptr, M},
    {"Maintain_102", "Voucher Posting Preferences", "PostingOption", 36, nullptr, M},
    {"Maintain_104", "Inventory Movement Settings", "InventorySettings", 38, nullptr, M},
    {"Maintain_120", "Customer Regions", "Regions", 41, nullptr, M},
    {"Maintain_130", "Business Sectors", "Sectors", 42, nullptr, M},
    {"Maintain_140", "&Employees", "Employees", 43, nullptr, M},
    {"Maintain_150", "&Jobs", "Jobs", 44, nullptr, M},
    {"PurchMod_10", "Purchase &Orders", "PurchaseOrders", 52, nullptr, C},
    {"PurchMod_30", "&Purchases (Sales Tax)", "PurchaseBills", 56, nullptr, C},
    {"PurchMod_35", "Purchases (&Non Tax)", "PurchaseBillsSimple", 57, nullptr, C},
    {"PurchMod_40", "Purchase &Returns / Debit Notes", "PurchaseReturns", 60, nullptr, C},
    {"PurchMod_60", "Ca&sh Payments", "CashPayments", 68, nullptr, C},
    {"PurchMod_70", "&Bank Payments", "BankPayments", 64, nullptr, C},
    {"SalMod_4", "Customer Follow Up", "Events", 80, nullptr, C},
    {"SalMod_10", "&Quotations", "Quotations", 82, nullptr, C},
    {"SalMod_20", "Sale &Orders", "SaleOrders", 86, nullptr, C},
    {"SalMod_40", "Delivery &Challans", "DeliveryChallans", 90, nullptr, C},
    {"SalMod_50", "Sales Tax &Invoices", "SaleInvoices", 94, nullptr, C},
    {"SalMod_55", "S&ale Invoices (Non Tax)", "SaleInvoicesSimple", 95, nullptr, C},
    {"SalMod_60", "Sale &Returns / Credit Notes", "SaleReturns", 98, nullptr, C},
    {"SalMod_80", "Ca&sh Receipts", "CashReceipts", 106, nullptr, C},
    {"SalMod_90", "&Bank Receipts", "BankReceipts", 102, nullptr, C},
    {"AdjMod_10", "Purchase Requisitions", "PurchaseRequisitions", 48, nullptr, C},
    {"AdjMod_20", "Inwards &Gate Passes", "GatePassesIn", 152, nullptr, C},
    {"AdjMod_22", "Outwards &Gate Passes", "GatePassesOut", 156, nullptr, C},
    {"AdjMod_26", "Bill of Materials", "BillofMaterial", 129, nullptr, C},
    {"AdjMod_30", "Material Issue Notes", "MaterialIssues", 130, nullptr, C},
    {"AdjMod_40", "Production Notes", "ProductionNotes", 132, nullptr, C},
    {"AdjMod_50", "Production and Assembly", "Production", 132, nullptr, C},
    {"AdjMod_70", "Inventory &Transfers", "InventoryTransfers", 126, nullptr, C},
    {"AdjMod_90", "&Add Inventory Adjustments", "AddInventory", 142, nullptr, C},
    {"AdjMod_100", "&Reduce Inventory Adjustments", "ReduceInventory", 142, nullptr, C},
    {"AccAdj_10", "General &Journal Voucher", "GeneralJournal", 122, nullptr, C},
    {"Reports_10", "&Journal Report", "DailyJournal", 180, nullptr, C},
    {"Reports_20", "Prin&t Vouchers", "PrintVouchers", 184, nullptr, M},
    {"Reports_35", "Product Serials Tracking", "ProductSerial", 186, nullptr, C},
    {"Reports_40", "I&tems Below Re-Order Level", "InvBelowReorder", 188, nullptr, C},
    {"Reports_50", "Purchase Orders Tracking", "PurchaseOrdersTracking", 190, nullptr, C},
    {"Reports_52", "Sale Orders Tracking", "SaleOrdersTracking", 191, nullptr, C},
    {"Reports_94", "Material Consumption Report", "ConsumptionReport", 206, nullptr, C},
    {"Reports_96", "Production Report", "ProductionReport", 208, nullptr, C},
    {"Reports_150", "&View Inventory &Ledgers", "InventoryLedgers", 232, nullptr, C},
    {"Reports_160", "Print Inventory &Ledgers", "PrintBins", 232, nullptr, M},
    {"Reports_165", "Item-&Wise Profit / (Loss)", "ItemSaleProfit", 224, nullptr, C},
    {"Reports_170", "Inventory &Balances", "InventoryBalances", 236, nullptr, C},
    {"Reports_180", "Jobs Ledgers", "JobLedgers", 230, nullptr, C},
    {"Reports_190", "View Accounts Le&dgers", "AccLedgers", 240, nullptr, C},
    {"Reports_200", "Pr&int Accounts Ledger", "PrintLedgers", 240, nullptr, M},
    {"Reports_210", "Cash && Bank Balances", "CashBalances", 242, nullptr, C},
    {"Reports_220", "Customers' Balances", "CustomerBalances", 244, nullptr, C},
    {"Reports_230", "Vendors' Balances", "VendorBalances", 246, nullptr, C},
    {"Reports_240", "Trial Balan&ce", "AccBalances", 248, nullptr, C},
    {"Reports_260", "Inco&me Statement", "IncomeStatement", 252, nullptr, M},
    {"Reports_270", "Balance Sh&eet", "BalanceSheet", 254, nullptr, M},
    {"PurReports_10", "Purchase Summary", "PurchaseReport", 192, nullptr, C},
    {"PurReports_20", "Purchase Register", "PurchaseReportRegister", 192, nullptr, C},
    {"PurReports_30", "Party Purchase Summary", "PurchaseReportParty", 192, nullptr, C},
    {"PurReports_40", "Payments Report", "PaymentReport", 193, nullptr, C},
    {"PurReports_50", "Purchase Activity Report - Invoice Wise", "PurchaseActivityReportInvoice",
     198, nullptr, C},
    {"PurReports_60", "Purchase Activity Report - Party Wise", "PurchaseActivityReportParty", 199,
     nullptr, C},
    {"PurReports_70", "Items Purchase Summary", "PurchaseReportItem", 192, nullptr, C},
    {"PurReports_80", "Items Purc&hase Analysis", "InventoryPurchAnalysis", 196, nullptr, C},
    {"PurReports_90", "Accounts Payable A&ging", "AgingCreditors", 200, nullptr, C},
    {"SalReports_10", "Sale Summary", "SaleReport", 212, nullptr, C},
    {"SalReports_20", "Sale Register", "SaleReportRegister", 212, nullptr, C},
    {"SalReports_30", "Party Sale Summary", "SaleReportParty", 212, nullptr, C},
    {"SalReports_40", "Recovery / Receipts Report", "ReceiptReport", 213, nullptr, C},
    {"SalReports_50", "Sale Activity Report - Invoice Wise", "SaleActivityReportInvoice", 214,
     nullptr, C},
    {"SalReports_60", "Sale Activity Report - Party Wise", "SaleActivityReportParty", 214, nullptr,
     C},
    {"SalReports_70", "Items Sale Summary", "SaleReportItem", 212, nullptr, C},
    {"SalReports_80", "Items Sale Anal&ysis", "InventorySaleAnalysis", 216, nullptr, C},
    {"SalReports_90", "Services Analysis", "ServicesAnalysis", 216, nullptr, C},
    {"SalReports_100", "Accounts Recei&vable Aging", "AgingDebtors", 220, nullptr, C},
    {"Hlp_10", "&About Korvane Dellory", "About", 0, nullptr, M},
};

class MenuTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        app::Parent::setScreenWidthOverride(1280);
        app::Parent::setBackupProgramOverride(install->folder() + "/missing-backup");
        for (int user = 2; user <= 10; ++user)
            db::exec(conn,
                     "INSERT INTO Users (UserID, UserName, Password, Notes) VALUES (?, ?, '', '')",
                     {user, QString("Operator %1").arg(user)});
    }
    void TearDown() override {
        if (main) {
            main->ExitOpt = -1;
            delete main;
        }
        app::Parent::setScreenWidthOverride(0);
        app::Parent::setBackupProgramOverride(QString());
        AppFixture::TearDown();
    }
    void loadMain(int user) {
        loginAs(user);
        main = new app::Parent;
        main->load();
        main->show();
    }
    // Another user of the same login, as the next login would bind them.
    void switchTo(int user) { loginAs(user); }
    void choose(const char* action) {
        QAction* a = main->findChild<QAction*>(QString::fromLatin1(action));
        ASSERT_NE(a, nullptr) << action;
        a->trigger();
    }
    QString rightText(int right) {
        return db::scalar(conn, "SELECT RightType FROM userrights WHERE rightid = ?", {right})
            .toString();
    }
    void withholdEverything(int user) {
        db::exec(conn, QString("UPDATE userrights SET operator%1 = 1").arg(user - 1));
    }
    app::Parent* main = nullptr;
};

class MenuEntryTest : public MenuTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MenuEntryTest, GuardRunsBeforeTheWindowOpensInItsMode) {
    const MenuCase& c = GetParam();
    const QString window = QString::fromLatin1(c.window);
    StubWindows stubs({window, "Navigation"});
    loadMain(1);
    QAction* action = main->findChild<QAction*>(QString::fromLatin1(c.action));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), QString::fromUtf8(c.caption));
    EXPECT_TRUE(action->shortcut().isEmpty());

    // The administrator passes every guard without a read of userrights.
    platform::ScriptedMessages boxes;
    choose(c.action);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(session::RightsLookup::instance().readCount(), 0);
    EXPECT_EQ(stubs.created.count(window), 1);
    if (c.mode == Mode::Modal) {
        EXPECT_EQ(stubs.modal.join(','), window);
    } else {
        EXPECT_TRUE(stubs.modal.isEmpty());
        QWidget* open = platform::WindowRegistry::instance().find(window);
        ASSERT_NE(open, nullptr);
        EXPECT_NE(qobject_cast<QMdiSubWindow*>(open->parentWidget()), nullptr);
        // Chosen again, the open window comes to the front: no second one.
        choose(c.action);
        EXPECT_EQ(stubs.created.count(window), 1);
    }

    // An operator refused: the exact text and title, and nothing opens.
    const int before = stubs.created.size();
    switchTo(2);
    if (c.right > 0) withhold(c.right, 2);
    if (c.right > 0 || c.refusal) {
        if (c.mode == Mode::Child) platform::WindowRegistry::instance().find(window)->close();
        choose(c.action);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, c.refusal ? QString::fromUtf8(c.refusal)
                                               : "You do not have access to " + rightText(c.right));
        EXPECT_EQ(boxes.last().title, "Not Allowed");
        EXPECT_EQ(boxes.last().icon, platform::Icon::Information);
        EXPECT_EQ(stubs.created.size(), before);
    } else {
        // Open to every user, whatever rights are withheld.
        withholdEverything(2);
        choose(c.action);
        EXPECT_EQ(boxes.count(), 0);
        EXPECT_EQ(stubs.created.size(), before + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWindowEntry, MenuEntryTest, ::testing::ValuesIn(kEntries),
                         [](const auto& info) { return std::string(info.param.action); });

// The real windows the menu opens, on a main window of its own: a child window, or a modal one
// shown as it would be (its ledgers brought up to date first), each handed to a test to use.
class OpenedWindowTest : public MenuTest {
protected:
    void TearDown() override {
        platform::clearPreviewHandler();
        platform::WindowRegistry::instance().resetModalRunner();
        MenuTest::TearDown();
    }
    // False when the entry opened no window.
    bool openAndUse(const char* action, const std::function<void(QWidget*)>& use) {
        return openWithAndUse([this, action] { choose(action); }, use);
    }
    // The same for a window that `open` opens on the main window (`dashboard`: the dashboard, which
    // the main window has open already).
    bool openWithAndUse(const std::function<void()>& open, const std::function<void(QWidget*)>& use,
                        bool dashboard = false) {
        app::registerAllWindows();
        loadMain(1);
        main->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(main));
        bool opened = false;
        platform::WindowRegistry::instance().setModalRunner([&](QWidget* w) {
            QPointer<QWidget> window(w);
            w->show();
            w->activateWindow();
            EXPECT_TRUE(QTest::qWaitFor([w] { return w->isActiveWindow(); }));
            if (auto* choices = w->findChild<QGroupBox*>("LFrame"))
                EXPECT_TRUE(QTest::qWaitFor([choices] { return choices->isVisible(); }));
            use(w);
            opened = true;
            delete window.data();
        });
        open();
        auto* sub = main->findChild<QMdiArea*>()->activeSubWindow();
        if (!opened && sub && (sub->widget()->objectName() != "Navigation") != dashboard) {
            QCoreApplication::processEvents();
            use(sub);
            opened = true;
        }
        return opened;
    }
};

// A report entry of the menu and the control its window opens on.
struct ReportFocusCase {
    const char* action;
    const char* focus;
};

void PrintTo(const ReportFocusCase& c, std::ostream* os) { *os << c.action; }

const ReportFocusCase kReportEntries[] = {
    {"Reports_10", "LedgerDt_0"},        {"Reports_20", "TypeOpt_21"},        {"Reports_35", "SerialTxt"},
    {"Reports_40", "AllBttn"},           {"Reports_50", "POOpt_1"},           {"Reports_52", "POOpt_0"},
    {"Reports_94", "AllOpt"},            {"Reports_96", "AllOpt"},            {"Reports_150", "ICode"},
    {"Reports_160", "LedgerOpt_0"},      {"Reports_165", "AllOpt"},           {"Reports_170", "AllOpt"},
    {"Reports_180", "JobList"},          {"Reports_190", "ACodeTxt"},         {"Reports_200", "LedgerOpt_0"},
    {"Reports_210", "BalDt_0"},          {"Reports_220", "SelectionOpt_0"},   {"Reports_230", "SelectionOpt"},
    {"Reports_240", "AllOpt"},           {"Reports_260", "Period_0"},         {"Reports_270", "Period_0"},
    {"PurReports_10", "TypeOption_0"},   {"PurReports_20", "TypeOption_0"},   {"PurReports_30", "TypeOption_0"},
    {"PurReports_40", "SelectionOpt_0"}, {"PurReports_50", "SelectionOpt_0"}, {"PurReports_60", "SelectionOpt_0"},
    {"PurReports_70", "TypeOption_0"},   {"PurReports_80", "ICode"},          {"PurReports_90", "AllOpt"},
    {"SalReports_10", "TypeOption_0"},   {"SalReports_20", "TypeOption_0"},   {"SalReports_30", "TypeOption_0"},
    {"SalReports_40", "SelectionOpt_0"}, {"SalReports_50", "SelectionOpt_0"}, {"SalReports_60", "SelectionOpt_0"},
    {"SalReports_70", "TypeOption_0"},   {"SalReports_80", "ICode"},          {"SalReports_90", "ICode"},
    {"SalReports_100", "AllOpt"},
};

class ReportEntryFocusTest : public OpenedWindowTest, public ::testing::WithParamInterface<ReportFocusCase> {};

// The focus on opening; then Tab round the window's controls comes back to where it began without
// ever leaving the window.
TEST_P(ReportEntryFocusTest, OpensOnItsFirstChoiceAndTabGoesRoundInside) {
    platform::ScriptedMessages boxes;
    QString focus;
    ASSERT_TRUE(openAndUse(GetParam().action, [&](QWidget* window) {
        QWidget* first = QApplication::focusWidget();
        ASSERT_TRUE(first && window->isAncestorOf(first));
        focus = first->objectName();
        QStringList walked{focus};
        for (int i = 0; i < 80; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            ASSERT_TRUE(now && window->isAncestorOf(now)) << "left the window after " << walked.join(',').toStdString();
            if (now == first) break;
            walked << now->objectName();
        }
        EXPECT_EQ(QApplication::focusWidget(), first) << walked.join(',').toStdString();
    }));
    EXPECT_EQ(focus, QString::fromLatin1(GetParam().focus));
    EXPECT_EQ(boxes.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryReportEntry, ReportEntryFocusTest, ::testing::ValuesIn(kReportEntries),
                         [](const auto& info) { return std::string(info.param.action); });

// The opening balances: the accounts' open on the first line's account code, the inventory's on its
// location, the first box.
const ReportFocusCase kOpeningEntries[] = {{"Maintain_20", "Grid"}, {"Maintain_50", "LocationList"}};

INSTANTIATE_TEST_SUITE_P(OpeningBalances, ReportEntryFocusTest, ::testing::ValuesIn(kOpeningEntries),
                         [](const auto& info) { return std::string(info.param.action); });

// A window of the catalogue that no menu entry opens (a button, a link or the dashboard does), and
// how it opens.
struct ButtonWindowCase {
    const char* window;
    Mode mode;
};

void PrintTo(const ButtonWindowCase& c, std::ostream* os) { *os << c.window; }

const ButtonWindowCase kButtonWindows[] = {
    {"Navigation", C},
    {"ChartofAccounts", M}, {"ChartofInventory", M}, {"DCSettings", M}, {"FindAddAdjustments", M},
    {"FindBankPayments", M}, {"FindBankReceipts", M}, {"FindBillMaterial", M}, {"FindCashPayments", M},
    {"FindCashReceipts", M}, {"FindDC", M}, {"FindEvents", M}, {"FindGJV", M},
    {"FindIGP", M}, {"FindMaterialIssues", M}, {"FindOGP", M}, {"FindPO", M},
    {"FindPReturns", M}, {"FindProduction", M}, {"FindProductionNotes", M}, {"FindPurchaseRequisitions", M},
    {"FindPurchases", M}, {"FindPurchasesSimple", M}, {"FindQuotations", M}, {"FindReduceAdjustments", M},
    {"FindSO", M}, {"FindSReturns", M}, {"FindSales", M}, {"FindSalesSimple", M},
    {"FindTransfers", M}, {"HelpForm", M}, {"InvoiceSettings", M}, {"InvoiceSettingsTax", M},
    {"OBBills", M}, {"OBInvoices", M}, {"OpeningFYAcc", M}, {"OpeningFYInv", M},
    {"POSettings", M}, {"PendingBills", M}, {"PendingInvoices", M}, {"QuoteSettings", M},
    {"SearchItem", M},
};

// Whether a control takes the focus by Tab on its own: shown, enabled, no proxy's and no part of a
// grid, date or list that takes it as a whole.
bool takesTab(const QWidget* w, const QWidget* window) {
    if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible() || !w->isEnabled() || w->focusProxy()) return false;
    if (w->window() != window->window()) return false;
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QComboBox*>(p))
            return false;
    return true;
}

// A stored document of the form's type (a bare header, of the nature given), shown by "<<" pressed
// by its key.
void showStoredDocument(documents::DocumentForm* form, const QSqlDatabase& conn, const QString& nature = QString()) {
    const session::LoginState& s = session::loginState();
    db::exec(conn,
             "INSERT INTO Transactions (DocNo, DocNo2, TranDate, TranType, FYID, CompanyID, Posted, Cancel, \"Desc\", "
             "Nature) VALUES (1, 1, ?, ?, ?, ?, 0, 0, '', ?)",
             {s.FYStart.toString(Qt::ISODate), form->params().scope.tranType, s.FYID, s.CompanyID, nature});
    form->PrevBttn->setFocus();
    QTest::keyClick(form->PrevBttn, Qt::Key_Return);
    ASSERT_EQ(form->RecordMode, 0);
}

// The exclusive group an option belongs to (its button group, or its auto-exclusive siblings'
// parent); none for any other control.
const QObject* optionGroup(const QWidget* w) {
    const auto* b = qobject_cast<const QAbstractButton*>(w);
    if (!b || !b->isCheckable()) return nullptr;
    if (b->group()) return b->group()->exclusive() ? b->group() : nullptr;
    return b->autoExclusive() ? b->parentWidget() : nullptr;
}

// A control nobody can type into or act on by keys: a read-only box or spin box, a read-only text
// area whose text the keys cannot walk (as a browser's links), a table with no cell to edit and
// no line to choose.
bool readOnlyControl(const QWidget* w) {
    if (const auto* box = qobject_cast<const QLineEdit*>(w)) return box->isReadOnly();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w)) return spin->isReadOnly();
    const Qt::TextInteractionFlags keys = Qt::TextSelectableByKeyboard | Qt::LinksAccessibleByKeyboard;
    if (const auto* text = qobject_cast<const QTextEdit*>(w)) return text->isReadOnly() && !(text->textInteractionFlags() & keys);
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(w))
        return text->isReadOnly() && !(text->textInteractionFlags() & keys);
    if (const auto* table = qobject_cast<const QAbstractItemView*>(w))
        return table->editTriggers() == QAbstractItemView::NoEditTriggers &&
               table->selectionMode() == QAbstractItemView::NoSelection;
    return false;
}

// The chosen option of the control's group that Tab can reach, if any.
const QAbstractButton* chosenOfGroup(const QWidget* w, const QWidget* window) {
    const QObject* group = optionGroup(w);
    if (!group) return nullptr;
    for (const QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (optionGroup(b) == group && b->isChecked() && b->isVisible() && b->isEnabled()) return b;
    return nullptr;
}

QRect placeIn(const QWidget* w, const QWidget* window) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); }

// Tab from `from` to `to` goes back left on one line: `to` stands left of `from`, its top within
// half a line of `from`'s.
bool backLeftOnOneLine(const QWidget* from, const QWidget* to, const QWidget* window) {
    const QRect a = placeIn(from, window), b = placeIn(to, window);
    return b.left() < a.left() && std::abs(b.top() - a.top()) < window->fontMetrics().height() / 2;
}

// A window that keeps a Tab order of its own (WindowLayout's setTabOrder) is walked in that order,
// not in its reading order.
bool keepsItsOwnOrder(const QWidget* window) { return window->findChild<QObject*>("platform::TabOrder"); }

// Tab round the window from where its focus is: back to the first stop without leaving the window,
// never at a control nobody can type into, at one stop of an option group, its chosen option, in
// the window's reading order (row by row, left to right) unless it keeps its own; every control
// that takes Tab reached; then Shift+Tab the same way back. `state`: what the window shows.
void walkTabRound(QWidget* window, const char* state) {
    SCOPED_TRACE(state);
    QWidget* first = QApplication::focusWidget();
    ASSERT_TRUE(first && window->isAncestorOf(first)) << "no focus inside";
    // A window may open on a box that takes no Tab stop (a serial typed only once clicked): the walk
    // starts where its first Tab goes.
    if (!(first->focusPolicy() & Qt::TabFocus)) {
        QTest::keyClick(first, Qt::Key_Tab);
        first = QApplication::focusWidget();
        ASSERT_TRUE(first && window->isAncestorOf(first) && (first->focusPolicy() & Qt::TabFocus));
    }
    const bool readingOrder = !keepsItsOwnOrder(window);
    QList<QWidget*> walked{first};
    QSet<const QObject*> groupsWalked;
    const auto atStop = [&](QWidget* now) {
        EXPECT_FALSE(readOnlyControl(now)) << "Tab stops at the read-only " << now->objectName().toStdString();
        if (const QObject* group = optionGroup(now)) {
            EXPECT_FALSE(groupsWalked.contains(group)) << "a second stop in the options of " << now->objectName().toStdString();
            groupsWalked.insert(group);
            if (const QAbstractButton* chosen = chosenOfGroup(now, window))
                EXPECT_EQ(now, chosen) << "Tab stops at " << now->objectName().toStdString() << ", not at the chosen "
                                       << chosen->objectName().toStdString();
        }
    };
    atStop(first);
    for (int i = 0; i < 300; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        ASSERT_TRUE(now && window->isAncestorOf(now)) << "Tab left after " << walked.last()->objectName().toStdString();
        if (now == first) break;
        ASSERT_FALSE(walked.contains(now)) << "Tab went round without the first, at " << now->objectName().toStdString();
        atStop(now);
        if (readingOrder)
            EXPECT_FALSE(backLeftOnOneLine(walked.last(), now, window))
                << "Tab goes back left on one line, from " << walked.last()->objectName().toStdString() << " to "
                << now->objectName().toStdString();
        walked << now;
    }
    ASSERT_EQ(QApplication::focusWidget(), first) << "Tab never came back";
    QStringList missed;
    QHash<QObject*, bool> choices;  // a parent's (or group's) option buttons: one of them reached
    for (QWidget* w : window->findChildren<QWidget*>()) {
        auto* option = qobject_cast<QRadioButton*>(w);
        if (option && option->autoExclusive() && option->isVisible() && option->isEnabled()) {
            QObject* group = option->group() ? static_cast<QObject*>(option->group()) : option->parent();
            choices[group] = choices.value(group) || walked.contains(w);
            continue;
        }
        if (takesTab(w, window) && !walked.contains(w)) missed << w->objectName();
    }
    for (auto it = choices.cbegin(); it != choices.cend(); ++it)
        if (!it.value())
            for (QRadioButton* b : it.key()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) missed << b->objectName();
    EXPECT_TRUE(missed.isEmpty()) << "never reached by Tab: " << missed.join(',').toStdString();
    for (qsizetype i = walked.size() - 1; i >= 0; --i) {
        const QWidget* from = QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), walked[i]) << "Shift+Tab from " << from->objectName().toStdString();
    }
}

// The keys every window of the catalogue answers: Tab round it as it opens (walkTabRound); Ctrl+W
// closes a child window and Esc a dialog (an editor's Esc cancels its edit, and Ctrl+W closes it as
// it closes a child window).
void walkTheKeys(QWidget* window, Mode mode) {
    walkTabRound(window, "as it opens");
    if (::testing::Test::HasFatalFailure()) return;
    const QPointer<QWidget> open(mode == Mode::Child ? static_cast<QMdiSubWindow*>(window)->widget() : window);
    if (dynamic_cast<masters::EditorDialog*>(window)) {
        // An editor's Esc cancels the edit of its panel, and the editor stays.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        ASSERT_TRUE(open && open->isVisible() && window->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::ControlModifier);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(!open || !open->isVisible()) << "Ctrl+W left the editor open";
    } else if (mode == Mode::Child) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::ControlModifier);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(!open || !open->isVisible()) << "Ctrl+W left it open";
    } else {
        // From a control that leaves Esc to its dialog (a grid may keep it for its own use).
        for (int i = 0; i < 300 && qobject_cast<QAbstractItemView*>(QApplication::focusWidget()); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_TRUE(!open || !open->isVisible()) << "Esc left it open";
    }
}

// The states a window comes to after it opens, each walked as the window is as it opens: a stored
// document shown by "<<" (in a document window), then every check box ticked (a document's Cancel
// box, a report's filters), then another option chosen in every option group (petty mode, another
// layout, a valuation), each by the user's click.
void walkLaterStates(QWidget* window, const QSqlDatabase& conn) {
    auto* sub = qobject_cast<QMdiSubWindow*>(window);
    if (auto* form = qobject_cast<documents::DocumentForm*>(sub ? sub->widget() : window)) {
        showStoredDocument(form, conn);
        if (::testing::Test::HasFatalFailure()) return;
        walkTabRound(window, "a stored document shown");
        if (::testing::Test::HasFatalFailure()) return;
    }
    const auto shownHere = [window](const QWidget* w) {
        return w->isVisible() && w->isEnabled() && w->window() == window->window() && window->isAncestorOf(w);
    };
    bool ticked = false;
    for (const QPointer<QCheckBox>& box : window->findChildren<QCheckBox*>()) {
        if (!box || !shownHere(box) || box->isChecked()) continue;
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
        ticked = true;
    }
    if (ticked) walkTabRound(window, "every check box ticked");
    if (::testing::Test::HasFatalFailure()) return;
    QHash<const QObject*, QAbstractButton*> other;  // each group's last option not chosen
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (const QObject* group = optionGroup(b); group && shownHere(b) && !b->isChecked()) other[group] = b;
    for (const QPointer<QAbstractButton>& b : other.values())
        if (b && shownHere(b)) QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2));
    if (!other.isEmpty()) walkTabRound(window, "another option chosen in every group");
}

class MenuWindowKeysTest : public OpenedWindowTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MenuWindowKeysTest, OpensFocusedTabsRoundInsideAndLeavesByItsKey) {
    platform::ScriptedMessages boxes;
    ASSERT_TRUE(openAndUse(GetParam().action, [&](QWidget* window) { walkTheKeys(window, GetParam().mode); }));
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
}

TEST_P(MenuWindowKeysTest, LaterStatesTabAsTheWindowDoesAsItOpens) {
    platform::ScriptedMessages boxes;
    ASSERT_TRUE(openAndUse(GetParam().action, [&](QWidget* window) { walkLaterStates(window, conn); }));
}

INSTANTIATE_TEST_SUITE_P(EveryMenuWindow, MenuWindowKeysTest, ::testing::ValuesIn(kEntries),
                         [](const auto& info) { return std::string(info.param.window); });

class ButtonWindowKeysTest : public OpenedWindowTest, public ::testing::WithParamInterface<ButtonWindowCase> {
protected:
    // The case's window, opened by the registry as its button opens it, handed to `use`.
    bool openCaseAndUse(const std::function<void(QWidget*)>& use) {
        const ButtonWindowCase& c = GetParam();
        return openWithAndUse(
            [&] {
                platform::WindowRegistry::instance().open(
                    QString::fromLatin1(c.window), c.mode == C ? platform::WindowMode::Child : platform::WindowMode::Modal, main);
            },
            use, QByteArray(c.window) == "Navigation");
    }
};

TEST_P(ButtonWindowKeysTest, OpensFocusedTabsRoundInsideAndLeavesByItsKey) {
    platform::ScriptedMessages boxes;
    ASSERT_TRUE(openCaseAndUse([&](QWidget* window) { walkTheKeys(window, GetParam().mode); }));
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
}

TEST_P(ButtonWindowKeysTest, LaterStatesTabAsTheWindowDoesAsItOpens) {
    platform::ScriptedMessages boxes;
    ASSERT_TRUE(openCaseAndUse([&](QWidget* window) { walkLaterStates(window, conn); }));
}

INSTANTIATE_TEST_SUITE_P(EveryButtonWindow, ButtonWindowKeysTest, ::testing::ValuesIn(kButtonWindows),
                         [](const auto& info) { return std::string(info.param.window); });

// A window that keeps an order of its own: how it is opened (a menu entry, or none for the login
// window) and readied (a control clicked), the keys that walk it on and back, and the controls they
// visit from where it opens, in order.
struct OwnOrderCase {
    const char* name;
    const char* action;
    const char* click;
    Qt::Key on, back;
    const char* order;
};

void PrintTo(const OwnOrderCase& c, std::ostream* os) { *os << c.name; }

const OwnOrderCase kOwnOrders[] = {
    {"MyCompany", "Gen_20", nullptr, Qt::Key_Tab, Qt::Key_Backtab,
     "Info_0 Info_1 Info_2 Info_3 Info_5 Info_4 Info_7 Info_6 Info_8 SaveBttn CancelBttn"},
    {"ListOfCompanies", "Gen_30", nullptr, Qt::Key_Tab, Qt::Key_Backtab,
     "CoList Info_0 Info_1 Info_2 Info_3 Info_5 Info_4 Info_7 Info_6 Info_8 SaveBttn CancelBttn"},
    // The serial takes no stop: clicked into, Tab leaves it for the date and never comes back to it.
    {"SaleInvoicesNonTax", "SalMod_55", "DocNo", Qt::Key_Tab, Qt::Key_Backtab,
     "DocNo TrDate PartyCodeTxt PartyAddress PartyTel D1 D1Dt D2 D2Dt Terms IncomeCode Grid Discount Carriage "
     "Received LocationList JobList EmpList Desc CancelOption PostBttn PrintBill_1 CI SetBttn ConvertBttn2 "
     "ConvertBttn3 AddBttn SaveBttn CancelBttn DelBttn EditBttn RetBttn PrintBill_0 PrevBttn NextBttn CA "
     "InvTypeList"},
    {"PurchasesNonTax", "PurchMod_35", nullptr, Qt::Key_Tab, Qt::Key_Backtab,
     "DocNo TrDate PartyCodeTxt PartyAddress PartyTel D1 D1Dt D2 D2Dt Terms IncomeCode Grid Discount Carriage "
     "Received LocationList JobList EmpList Desc CancelOption PostBttn PrintBill_1 CI AddBttn SaveBttn CancelBttn "
     "DelBttn EditBttn RetBttn PrintBill_0 PrevBttn NextBttn CA"},
    {"Login", nullptr, nullptr, Qt::Key_Tab, Qt::Key_Backtab,
     "PWD OkBttn UserCombo CompanyList FYear SetDefault ExitBttn"},
    {"PrintVouchersDown", "Reports_20", nullptr, Qt::Key_Down, Qt::Key_Up,
     "TypeOpt_21 TypeOpt_25 TypeOpt_31 TypeOpt_35 TypeOpt_38 TypeOpt_28 TypeOpt_39 TypeOpt_29 TypeOpt_98 "
     "TypeOpt_99 TypeOpt_45 TypeOpt_47 TypeOpt_41"},
    {"PrintVouchersRight", "Reports_20", nullptr, Qt::Key_Right, Qt::Key_Left,
     "TypeOpt_21 TypeOpt_25 TypeOpt_31 TypeOpt_35 TypeOpt_38 TypeOpt_28 TypeOpt_39 TypeOpt_29 TypeOpt_98 "
     "TypeOpt_99 TypeOpt_45 TypeOpt_47 TypeOpt_41"},
    // The petty lines are walked where they stand, between the money account and the buttons.
    {"CashReceiptsPetty", "SalMod_80", "RecOpt_1", Qt::Key_Tab, Qt::Key_Backtab,
     "RecOpt_1 PrintBill_1 BankCode Grid AddBttn SaveBttn CancelBttn DelBttn EditBttn RetBttn PrintBill_0 PrevBttn "
     "NextBttn CA DocNo TrDate Desc JobList EmpList PostBttn CancelOption"},
    {"BankPaymentsPetty", "PurchMod_70", "RecOpt_1", Qt::Key_Tab, Qt::Key_Backtab,
     "RecOpt_1 PrintBill_1 BankCode ChqNo ChqDt Grid AddBttn SaveBttn CancelBttn DelBttn EditBttn RetBttn "
     "PrintBill_0 PrevBttn NextBttn CA DocNo TrDate Desc JobList EmpList PostBttn CancelOption"},
};

QString focusName() {
    const QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QStringLiteral("(none)");
}

// Walks the window with the case's keys: on from where it opens through the order, then back. Tab
// goes round (to the first stop again), the arrows of an option group stop at its ends, and each
// option they reach is chosen.
void walkOwnOrder(QWidget* window, const OwnOrderCase& c) {
    const QStringList order = QString::fromLatin1(c.order).split(u' ');
    const bool tab = c.on == Qt::Key_Tab;
    const auto press = [&](Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        const auto* option = qobject_cast<const QRadioButton*>(QApplication::focusWidget());
        if (!tab && option) EXPECT_TRUE(option->isChecked()) << option->objectName().toStdString() << " not chosen";
        return focusName();
    };
    ASSERT_TRUE(QApplication::focusWidget() && window->isAncestorOf(QApplication::focusWidget()));
    QStringList on{focusName()};
    for (qsizetype i = 1; i < order.size(); ++i) on << press(c.on);
    EXPECT_EQ(on.join(u' '), order.join(u' '));
    // The round Tab goes: the controls that take a stop.
    QStringList round = order;
    if (tab && !(window->findChild<QWidget*>(order.first())->focusPolicy() & Qt::TabFocus)) round.removeFirst();
    EXPECT_EQ(press(c.on), tab ? round.first() : round.last()) << "after the last";
    QStringList back;
    if (tab) {
        for (qsizetype i = 0; i < round.size(); ++i) back.prepend(press(c.back));
    } else {
        back << round.last();
        for (qsizetype i = 1; i < round.size(); ++i) back.prepend(press(c.back));
        EXPECT_EQ(press(c.back), round.first()) << "before the first";
    }
    EXPECT_EQ(back.join(u' '), round.join(u' '));
}

class OwnOrderTest : public OpenedWindowTest, public ::testing::WithParamInterface<OwnOrderCase> {};

TEST_P(OwnOrderTest, TheKeysWalkTheWindowInItsOwnOrder) {
    const OwnOrderCase& c = GetParam();
    platform::ScriptedMessages boxes;
    const auto use = [&](QWidget* window) {
        if (c.click) {
            auto* control = window->findChild<QWidget*>(QString::fromLatin1(c.click));
            ASSERT_TRUE(control);
            QTest::mouseClick(control, Qt::LeftButton);
        }
        walkOwnOrder(window, c);
    };
    if (c.action) {
        ASSERT_TRUE(openAndUse(c.action, use));
    } else {
        app::LoginForm login;
        ASSERT_TRUE(login.load());
        login.show();
        login.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&login));
        use(&login);
    }
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(WindowsWithTheirOwnOrder, OwnOrderTest, ::testing::ValuesIn(kOwnOrders),
                         [](const auto& info) { return std::string(info.param.name); });

// A window in which the program or the user has chosen an option, and that option: the one Tab
// stop of its group.
struct ChosenStopCase {
    const char* name;
    const char* action;  // the menu entry that opens the window, or null for `dialog`
    const char* dialog;  // a dialog of the catalogue, opened as its window's button opens it
    std::function<void(const QSqlDatabase&)> seed;                 // before it opens
    std::function<void(QWidget*, const QSqlDatabase&)> ready;  // after: what is done, the focus left
    const char* chosen;
};

void PrintTo(const ChosenStopCase& c, std::ostream* os) { *os << c.name; }

QWidget* named(QWidget* window, const char* name) {
    auto* w = window->findChild<QWidget*>(QString::fromLatin1(name));
    EXPECT_TRUE(w) << name;
    return w;
}

void clickOn(QWidget* window, const char* name) {
    if (QWidget* w = named(window, name)) QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, w->height() / 2));
}

// A stored petty document of the window's type shown by "<<"; then the serial clicked.
void showStoredPetty(QWidget* window, const QSqlDatabase& conn, const char* nature) {
    auto* form = window->findChild<documents::DocumentForm*>();
    ASSERT_TRUE(form);
    showStoredDocument(form, conn, QString::fromLatin1(nature));
    if (::testing::Test::HasFatalFailure()) return;
    clickOn(window, "DocNo");
}

// Petty mode chosen by the keys: Tab from the serial to the mode, Right to "Petty"; then the serial.
void pettyByKeys(QWidget* window, const QSqlDatabase&) {
    clickOn(window, "DocNo");
    for (int i = 0; i < 20 && focusName() != "RecOpt_0"; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(focusName(), "RecOpt_0");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    clickOn(window, "DocNo");
}

void seedItems(const QSqlDatabase& conn) {
    masters::addCategory(conn, {"01", "Hardware"});
    masters::addSubCategory(conn, {"0101", "Bolts", "01"});
    masters::ItemRow r;
    r.catId = "01";
    r.subCatId = "0101";
    r.itemCode = "01010001";
    r.itemName = "Bolt";
    r.weightedAverage = false;  // valued by hand
    masters::addItem(conn, r);
    r.itemCode = "01010002";
    r.itemName = "Nut";
    r.tax1Percent = false;
    masters::addItem(conn, r);
}

// The second layout stored for the dialog's document.
std::function<void(const QSqlDatabase&)> secondLayout(const char* column, int code) {
    return [column, code](const QSqlDatabase& conn) {
        db::exec(conn, QString("UPDATE Companies SET %1 = ? WHERE CompanyID = 1").arg(column), {code});
    };
}

const ChosenStopCase kChosenStops[] = {
    {"CashReceiptPettyByKeys", "SalMod_80", nullptr, {}, pettyByKeys, "RecOpt_1"},
    {"StoredPettyReceipt", "SalMod_90", nullptr, {},
     [](QWidget* w, const QSqlDatabase& conn) { showStoredPetty(w, conn, "Petty Receipt"); }, "RecOpt_1"},
    {"StoredPettyPayment", "PurchMod_60", nullptr, {},
     [](QWidget* w, const QSqlDatabase& conn) { showStoredPetty(w, conn, "Petty Payment"); }, "RecOpt_1"},
    {"TrialBalanceAsItOpens", "Reports_240", nullptr, {}, {}, "TrialOpt_1"},
    {"ItemValuedByHand", "Maintain_40", nullptr, seedItems, {}, "CostOpt_1"},
    {"ItemTaxAfterAnotherItem", "Maintain_40", nullptr, seedItems,
     [](QWidget* w, const QSqlDatabase&) {
         auto* list = qobject_cast<QAbstractItemView*>(named(w, "L3List"));
         ASSERT_TRUE(list && list->model()->rowCount() == 2);
         QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 0)).center());
         ASSERT_EQ(qobject_cast<QLineEdit*>(named(w, "InvTxt_1"))->text(), "Nut");
         clickOn(w, "InvTxt_1");
     },
     "T1_1"},
    {"SalesTaxInvoiceSettings", nullptr, "InvoiceSettingsTax", secondLayout("SIFtax", 4), {}, "InvType_4"},
    {"SaleInvoiceSettings", nullptr, "InvoiceSettings", secondLayout("SIF", 2), {}, "InvType_2"},
    {"QuotationSettings", nullptr, "QuoteSettings", secondLayout("QF", 2), {}, "InvType_2"},
};

class ChosenStopTest : public OpenedWindowTest, public ::testing::WithParamInterface<ChosenStopCase> {};

// Tab from where the window leaves the focus stops in the option group at its chosen option (the
// focus already there counts), and Space there leaves the choice as it is.
TEST_P(ChosenStopTest, TabStopsAtTheChosenOptionAndSpaceThereKeepsIt) {
    const ChosenStopCase& c = GetParam();
    if (c.seed) c.seed(conn);
    platform::ScriptedMessages boxes;
    const auto use = [&](QWidget* window) {
        if (c.ready) c.ready(window, conn);
        if (::testing::Test::HasFatalFailure()) return;
        auto* chosen = qobject_cast<QAbstractButton*>(named(window, c.chosen));
        ASSERT_TRUE(chosen && chosen->isChecked()) << c.chosen << " not chosen before the walk";
        const QObject* group = optionGroup(chosen);
        QWidget* start = QApplication::focusWidget();
        ASSERT_TRUE(start && window->isAncestorOf(start));
        QStringList walked{start->objectName()};
        for (int i = 0; i < 300 && optionGroup(QApplication::focusWidget()) != group; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << focusName();
            ASSERT_NE(QApplication::focusWidget(), start) << "Tab went round without the options: " << walked.join(',').toStdString();
        }
        ASSERT_EQ(QApplication::focusWidget(), chosen) << walked.join(',').toStdString();
        QTest::keyClick(chosen, Qt::Key_Space);
        EXPECT_TRUE(chosen->isChecked());
        // On, the group is left at once, and back, its stop is the chosen option again.
        QTest::keyClick(chosen, Qt::Key_Tab);
        EXPECT_NE(optionGroup(QApplication::focusWidget()), group) << focusName().toStdString();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), chosen) << focusName().toStdString();
    };
    if (c.action) {
        ASSERT_TRUE(openAndUse(c.action, use));
    } else {
        ASSERT_TRUE(openWithAndUse(
            [&] { platform::WindowRegistry::instance().open(QString::fromLatin1(c.dialog), platform::WindowMode::Modal, main); },
            use));
    }
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(OptionsTheProgramOrTheUserChose, ChosenStopTest, ::testing::ValuesIn(kChosenStops),
                         [](const auto& info) { return std::string(info.param.name); });

// The menu's document windows.
const char* const kDocumentEntries[] = {
    "PurchMod_10", "PurchMod_30", "PurchMod_35", "PurchMod_40", "PurchMod_60", "PurchMod_70", "SalMod_4",
    "SalMod_10",   "SalMod_20",   "SalMod_40",   "SalMod_50",   "SalMod_55",   "SalMod_60",   "SalMod_80",
    "SalMod_90",   "AdjMod_10",   "AdjMod_20",   "AdjMod_22",   "AdjMod_26",   "AdjMod_30",   "AdjMod_40",
    "AdjMod_50",   "AdjMod_70",   "AdjMod_90",   "AdjMod_100",  "AccAdj_10",
};

class DocumentWindowNewTest : public OpenedWindowTest, public ::testing::WithParamInterface<const char*> {};

// With a stored document on screen, Enter on New clears the window and puts the focus on the serial,
// where a new document starts.
TEST_P(DocumentWindowNewTest, NewStartsTheDocumentAtItsSerial) {
    platform::ScriptedMessages boxes;
    ASSERT_TRUE(openAndUse(GetParam(), [&](QWidget* window) {
        auto* form = qobject_cast<documents::DocumentForm*>(static_cast<QMdiSubWindow*>(window)->widget());
        ASSERT_TRUE(form);
        showStoredDocument(form, conn);
        if (::testing::Test::HasFatalFailure()) return;
        form->AddBttn->setFocus();
        QTest::keyClick(form->AddBttn, Qt::Key_Return);
        EXPECT_EQ(form->RecordMode, -1);
        EXPECT_EQ(QApplication::focusWidget(), form->DocNo)
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
    }));
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryDocumentWindow, DocumentWindowNewTest, ::testing::ValuesIn(kDocumentEntries),
                         [](const auto& info) { return std::string(info.param); });

// The two tables above hold every window of the catalogue.
TEST(WindowCatalogueTest, TheKeySweepsHoldEveryWindow) {
    app::registerAllWindows();
    QStringList swept;
    for (const MenuCase& c : kEntries) swept << QString::fromLatin1(c.window);
    for (const ButtonWindowCase& c : kButtonWindows) swept << QString::fromLatin1(c.window);
    QStringList missing;
    for (const QString& name : platform::WindowRegistry::instance().names())
        if (!swept.contains(name)) missing << name;
    EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString();
}

// A button of a window a menu entry opens, and the Enter key that presses it.
struct EnterCase {
    const char* action;
    const char* button;
    Qt::Key key;
};

void PrintTo(const EnterCase& c, std::ostream* os) { *os << c.action << ' ' << c.button; }

const EnterCase kEnterCases[] = {
    {"Gen_20", "SaveBttn", Qt::Key_Return},       {"Gen_20", "CancelBttn", Qt::Key_Enter},
    {"Maintain_12", "AddBttn3", Qt::Key_Return},  {"Maintain_14", "AddBttn3", Qt::Key_Enter},
    {"Maintain_40", "AddBttn", Qt::Key_Return},  {"Gen_50", "AddBttn", Qt::Key_Return},
    {"Gen_90", "AddBttn", Qt::Key_Enter},         {"Gen_100", "CancelBttn", Qt::Key_Return},
    {"Gen_70", "CancelBttn", Qt::Key_Enter},      {"SalMod_50", "PrevBttn", Qt::Key_Return},
    {"PurchMod_30", "PrevBttn", Qt::Key_Enter},   {"Reports_190", "ViewBttn", Qt::Key_Return},
    {"Reports_200", "PrintBttn", Qt::Key_Enter},
};

class EnterOnButtonTest : public OpenedWindowTest, public ::testing::WithParamInterface<EnterCase> {};

// Enter in the window's first text box presses none of its buttons; Enter on the focused button
// presses it once.
TEST_P(EnterOnButtonTest, EnterPressesTheFocusedButtonAndNoneFromABox) {
    const EnterCase& c = GetParam();
    platform::ScriptedMessages boxes;
    platform::setPreviewHandler([](const platform::ReportDocument&) {});
    ASSERT_TRUE(openAndUse(c.action, [&](QWidget* window) {
        auto* button = window->findChild<QPushButton*>(QString::fromLatin1(c.button));
        ASSERT_TRUE(button && button->isEnabled() && button->isVisible()) << c.button;
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (QPushButton* b : window->findChildren<QPushButton*>())
            spies.push_back(std::make_unique<QSignalSpy>(b, &QPushButton::clicked));
        const auto pressed = [&] {
            int n = 0;
            for (const auto& spy : spies) n += int(spy->count());
            return n;
        };
        for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
            if (!box->isVisible() || !box->isEnabled() || box->isReadOnly() || box->focusProxy()) continue;
            if (qobject_cast<QAbstractSpinBox*>(box->parentWidget()) || qobject_cast<QComboBox*>(box->parentWidget()))
                continue;  // a date's or a list's own box
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Return);
            QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
            EXPECT_EQ(pressed(), 0) << "Enter in " << box->objectName().toStdString();
            break;
        }
        QSignalSpy clicks(button, &QPushButton::clicked);
        button->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), button);
        QTest::keyClick(button, c.key, c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_EQ(clicks.count(), 1);
    }));
}

INSTANTIATE_TEST_SUITE_P(EveryDialogFamily, EnterOnButtonTest, ::testing::ValuesIn(kEnterCases),
                         [](const auto& info) {
                             return std::string(info.param.action) + "_" + info.param.button;
                         });

TEST_F(MenuTest, MenuBarHoldsTheEightMenusInOrder) {
    loadMain(1);
    QStringList titles;
    for (QAction* a : main->menuBar()->actions()) titles << a->text();
    EXPECT_EQ(titles.join('|'),
              "&Administration|&Maintain|&Purchases|&Sales|S&tore|A&djustments|&Reports|A&bout");
    QAction* purchases = main->findChild<QAction*>("Reports_60");
    QAction* sales = main->findChild<QAction*>("Reports_100");
    ASSERT_TRUE(purchases && purchases->menu() && sales && sales->menu());
    EXPECT_EQ(purchases->text(), "&Purchase Reports");
    EXPECT_EQ(sales->text(), "Sale Reports");
    EXPECT_EQ(purchases->menu()->actions().size(), 9);
    EXPECT_EQ(sales->menu()->actions().size(), 10);
    EXPECT_TRUE(main->findChild<QAction*>("Gen_40")->isSeparator());
}

TEST_F(MenuTest, OperatorRightsDecideEntryByEntryAndCountAtTheNextAttempt) {
    const QStringList windows{"ProductionNotes",
                              "Production",
                              "AddInventory",
                              "ReduceInventory",
                              "ModifyAccounts",
                              "ModifyBanks",
                              "ModifyInventory",
                              "SaleActivityReportInvoice",
                              "SaleActivityReportParty",
                              "PurchaseActivityReportInvoice",
                              "PurchaseActivityReportParty"};
    StubWindows stubs(windows + QStringList{"Navigation"});
    loadMain(10);  // operator9 governs user 10
    stubs.created.clear();
    withhold(132, 10);
    withhold(12, 10);
    withhold(214, 10);
    withhold(199, 10);
    platform::ScriptedMessages boxes;
    for (const char* a : {"AdjMod_40", "AdjMod_50", "Maintain_10", "Maintain_16", "SalReports_50",
                          "SalReports_60", "PurReports_60"})
        choose(a);
    EXPECT_EQ(boxes.count(), 7);
    EXPECT_TRUE(stubs.created.isEmpty());
    // Shared rights stand apart from their neighbours.
    choose("AdjMod_90");
    choose("Maintain_40");
    choose("PurReports_50");
    EXPECT_EQ(stubs.created.join(','),
              "AddInventory,ModifyInventory,PurchaseActivityReportInvoice");
    // Another operator's column does not touch this one.
    withhold(142, 9);
    choose("AdjMod_100");
    EXPECT_EQ(stubs.created.last(), "ReduceInventory");
    // Clearing the column lets the operator in at once.
    withhold(132, 10, false);
    choose("AdjMod_40");
    EXPECT_EQ(stubs.created.last(), "ProductionNotes");
    EXPECT_EQ(boxes.count(), 7);
}

TEST_F(MenuTest, BillOfMaterialsDoesNothingWithoutItsDocumentType) {
    StubWindows stubs({"BillofMaterial", "Navigation"});
    db::exec(conn, "DELETE FROM TranType WHERE TranType = 95");
    loadMain(2);
    withhold(129, 2);
    platform::ScriptedMessages boxes;
    const int reads = session::RightsLookup::instance().readCount();
    choose("AdjMod_26");
    EXPECT_EQ(boxes.count(), 0);  // no check, no message
    EXPECT_EQ(session::RightsLookup::instance().readCount(), reads);
    switchTo(1);
    choose("AdjMod_26");
    EXPECT_EQ(stubs.created.join(','), "Navigation");
}

TEST_F(MenuTest, WelcomeScreenFollowsTheLoadAndComesBackAfterAClose) {
    StubWindows stubs({"Navigation"});
    loadMain(1);
    ASSERT_EQ(stubs.created.join(','), "Navigation");
    auto& registry = platform::WindowRegistry::instance();
    registry.find("Navigation")->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(registry.find("Navigation"), nullptr);
    platform::ScriptedMessages boxes;
    choose("Gen_10");
    EXPECT_EQ(stubs.created.size(), 2);  // created anew
    QWidget* dash = registry.find("Navigation");
    ASSERT_NE(dash, nullptr);
    EXPECT_TRUE(dash->parentWidget()->isVisible());
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(MenuTest, WelcomeScreenRefusesAnOperatorWithoutRightTwo) {
    StubWindows stubs({"Navigation"});
    withhold(2, 3);
    loadMain(3);
    QWidget* dash = platform::WindowRegistry::instance().find("Navigation");
    ASSERT_NE(dash, nullptr);  // loaded, but hidden
    EXPECT_FALSE(dash->parentWidget()->isVisible());
    platform::ScriptedMessages boxes;
    withhold(2, 3, false);  // only the load's decision counts
    choose("Gen_10");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "You do not have access to welcome screen.");
    EXPECT_EQ(boxes.last().title, "Not Allowed");
    EXPECT_FALSE(dash->parentWidget()->isVisible());
}

TEST_F(MenuTest, BackUpAndExitActOnTheMainWindowForEveryUser) {
    StubWindows stubs({"Navigation"});
    withholdEverything(4);
    loadMain(4);
    platform::ScriptedMessages boxes;
    boxes.answer(platform::Button::Cancel);
    choose("Gen_140");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Back-Up Confirmation");
    EXPECT_TRUE(main->isVisible());

    choose("Gen_120");  // the program is missing: told, and the window stays
    EXPECT_EQ(boxes.count(), 2);
    EXPECT_EQ(main->ExitOpt, -1);
    EXPECT_TRUE(main->isVisible());
    choose("Gen_140");  // the next close asks nothing
    EXPECT_EQ(boxes.count(), 2);
    EXPECT_FALSE(main->isVisible());
}

TEST_F(MenuTest, ADatabaseErrorUnderTheRightsReadIsReportedAndTheProgramGoesOn) {
    StubWindows stubs({"AgingDebtors", "Navigation"});
    loadMain(2);
    db::exec(conn, "ALTER TABLE userrights RENAME TO userrightsGone");
    platform::ScriptedMessages boxes;
    EXPECT_NO_THROW(choose("SalReports_100"));
    db::exec(conn, "ALTER TABLE userrightsGone RENAME TO userrights");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Database Error");
    EXPECT_TRUE(boxes.last().text.startsWith("The menu entry could not be opened: ")) << boxes.last().text.toStdString();
    EXPECT_FALSE(stubs.created.contains("AgingDebtors"));
    EXPECT_TRUE(main->isVisible());
    choose("SalReports_100");  // the database back, the entry works again
    EXPECT_TRUE(stubs.created.contains("AgingDebtors"));
}

TEST(EventLoopGuardTest, AnErrorEscapingAHandlerIsReportedAndTheDeliveryEnds) {
    platform::ScriptedMessages boxes;
    bool after = false;
    EXPECT_FALSE(app::guarded([]() -> bool { throw db::DbError("disk I/O error"); }));
    EXPECT_FALSE(app::guarded([]() -> bool { throw std::runtime_error("bad_alloc"); }));
    EXPECT_TRUE(app::guarded([&] { return after = true; }));
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.shown()[0].title, "Unexpected Error");
    EXPECT_EQ(boxes.shown()[0].icon, platform::Icon::Critical);
    EXPECT_TRUE(boxes.shown()[0].text.contains("disk I/O error"));
    EXPECT_TRUE(boxes.shown()[1].text.contains("bad_alloc"));
    EXPECT_TRUE(after);
}

TEST_F(MenuTest, AnIndexWithoutAnEntryDoesNothing) {
    StubWindows stubs({"Navigation"});
    loadMain(1);
    platform::ScriptedMessages boxes;
    main->onGen(41);
    main->onReports(60);  // the sub-menu's own entry
    main->onHlp(0);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(stubs.created.size(), 1);
}

}  // namespace

