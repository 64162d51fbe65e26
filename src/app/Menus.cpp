/*
 * Describes the program's menus as plain data: arrays of entries, each with an index, a caption, a
 * kind and, where needed, a window name and a guard. Small helper functions build on one another
 * to fill an entry, so each line of the tables shows just what differs. buildMenus() puts the
 * arrays together once, and the lookup functions hand out references and pointers into that one
 * list. Nothing here opens a window or checks a right; the entries only carry what is needed for
 * that.
 */
#include "app/Menus.h"

#include "session/RightsCheck.h"

namespace app {

namespace {

// An entry of that index, caption and kind; the rest as a new entry starts.
MenuEntry action(int index, const char* caption, MenuKind kind) {
    // Fields not set here keep the defaults of MenuEntry, and the helpers below rely on that. In
    // captions "&" marks the access key by the usual Qt convention, so a visible ampersand is
    // written twice, as in "Cash && Bank Balances".
    MenuEntry e;
    e.index = index;
    e.caption = QString::fromUtf8(caption);
    e.kind = kind;
    return e;
}

// A separator has an index too, so findMenuEntry() can return one: "Gen" with 40 gives a
// separator, and callers have to look at the kind.
MenuEntry separator(int index) { return action(index, "-", MenuKind::Separator); }

// An entry that opens a window of the registry, every user allowed.
MenuEntry windowEntry(int index, const char* caption, const char* window, MenuMode mode) {
    MenuEntry e = action(index, caption, MenuKind::Window);
    e.window = QString::fromUtf8(window);
    e.mode = mode;
    return e;
}

// Adds a numbered right to a window entry. child() and modal() both end here and differ only in
// the mode they pass.
MenuEntry guarded(int index, const char* caption, const char* window, int right, MenuMode mode) {
    MenuEntry e = windowEntry(index, caption, window, mode);
    e.guard = MenuGuard::Right;
    e.right = right;
    return e;
}

MenuEntry child(int index, const char* caption, const char* window, int right) {
    return guarded(index, caption, window, right, MenuMode::Child);
}

// A document window's entry: its right is its type's open right.
MenuEntry document(int index, const char* caption, const char* window) {
    // The window name serves twice, as the window to open and as the key for its right. A renamed
    // document window therefore has to be known to EntryRight under the same name.
    return child(index, caption, window, session::EntryRight(QString::fromUtf8(window)));
}

MenuEntry modal(int index, const char* caption, const char* window, int right) {
    return guarded(index, caption, window, right, MenuMode::Modal);
}

// Guarded by the administrator test instead of a right number, so `right` stays at its default.
// The refusal text belongs to the entry because it names what was refused.
MenuEntry adminOnly(int index, const char* caption, const char* window, const char* refusal) {
    MenuEntry e = windowEntry(index, caption, window, MenuMode::Modal);
    e.guard = MenuGuard::Administrator;
    e.refusal = QString::fromUtf8(refusal);
    return e;
}

MenuEntry everyUser(int index, const char* caption, const char* window) {
    return windowEntry(index, caption, window, MenuMode::Modal);
}

// Here `window` holds the name of another menu array, not of a window. It must equal the first
// argument of a menu() call, or findMenuArray() finds nothing for it.
MenuEntry subMenu(int index, const char* caption, const char* array) {
    MenuEntry e = action(index, caption, MenuKind::SubMenu);
    e.window = QString::fromUtf8(array);
    return e;
}

// `array` is the key that findMenuArray() compares; `menuName` is a second name that can differ
// from it, as with "Gen" and "General". Arrays reached through a subMenu() entry pass false for
// `topLevel`.
MenuArray menu(const char* array, const char* menuName, const char* caption,
               QVector<MenuEntry> entries, bool topLevel = true) {
    return MenuArray{QString::fromUtf8(array), QString::fromUtf8(menuName),
                     QString::fromUtf8(caption), topLevel, std::move(entries)};
}

// The arrays are appended in a fixed order, which menuArrays() keeps: the top-level menus first,
// then the two report submenus. An index has to be unique within its array only, since lookups
// take the array name as well; 10 occurs in each of them.
QVector<MenuArray> buildMenus() {
    QVector<MenuArray> all;
    // The indexes mostly go up in tens, which leaves room for later entries such as 25 and 95
    // without renumbering the others.
    all.append(menu(
        "Gen", "General", "&Administration",
        {action(10, "&Welcome Screen", MenuKind::WelcomeScreen),
         adminOnly(20, "&My Company", "CompanyInfo",
                   "You do not have access to edit business details."),
         adminOnly(25, "My L&ogo", "LogoSetting", "You do not have access to edit logo."),
         adminOnly(30, "&List of Companies", "Companies",
                   "You do not have access to edit list of companies."),
         separator(40),
         adminOnly(50, "&User Logins", "UserLogins", "You do not have access to edit user logins."),
         adminOnly(60, "User Ri&ghts", "UserRights", "You do not have access to edit user rights."),
         everyUser(70, "&Passwords", "Password"), separator(80),
         adminOnly(90, "&Financial Years", "FinancialYears",
                   "You do not have access to edit financial years."),
         adminOnly(95, "Clear &Transactions", "ClearTransactions",
                   "You do not have access to clear transactions."),
         adminOnly(100, "&Currency", "CurrencySettings",
                   "You do not have access to edit currency settings."),
         separator(110), action(120, "&Back-Up Utility", MenuKind::BackUp), separator(130),
         action(140, "E&xit", MenuKind::Exit)}));

    // Some windows share a right: 12 covers the chart of accounts, customers, vendors and banks,
    // and 22 covers both inventory and services. Changing what such a number means affects all the
    // windows that carry it.
    all.append(menu("Maintain", "Main", "&Maintain",
                    {modal(10, "&Chart of Accounts", "ModifyAccounts", 12),
                     modal(12, "Customers", "ModifyCustomers", 12),
                     modal(14, "Vendors / Suppliers", "ModifySuppliers", 12),
                     modal(16, "Bank Accounts", "ModifyBanks", 12),
                     child(20, "&Accounts Opening Balances", "OpeningBalancesAcc", 14),
                     separator(30),
                     modal(40, "Chart of &Inventory", "ModifyInventory", 22),
                     child(50, "Inventory &Opening Balances", "OpeningBalancesInv", 24),
                     modal(55, "Inventory Brands", "InvBrands", 25),
                     modal(60, "Inventory &Locations", "InvLocations", 26),
                     modal(70, "Items &Price Settings", "InvPrices", 28),
                     modal(75, "Items Sales Ta&x Rates", "InvTaxes", 30),
                     modal(80, "Items &Re-Order Levels", "InvReorderSettings", 32),
                     modal(90, "Items Cost &Valuation Method", "InvValuation", 34),
                     separator(94),
                     modal(96, "Chart of Services", "ModifyServices", 22),
                     separator(100),
                     modal(102, "Voucher Posting Preferences", "PostingOption", 36),
                     modal(104, "Inventory Movement Settings", "InventorySettings", 38),
                     separator(110),
                     modal(120, "Customer Regions", "Regions", 41),
                     modal(130, "Business Sectors", "Sectors", 42),
                     modal(140, "&Employees", "Employees", 43),
                     modal(150, "&Jobs", "Jobs", 44)}));

    // No right numbers appear here, because document() derives each one from the window name.
    all.append(menu("PurchMod", "PurchaseMod", "&Purchases",
                    {document(10, "Purchase &Orders", "PurchaseOrders"), separator(20),
                     document(30, "&Purchases (Sales Tax)", "PurchaseBills"),
                     document(35, "Purchases (&Non Tax)", "PurchaseBillsSimple"),
                     document(40, "Purchase &Returns / Debit Notes", "PurchaseReturns"),
                     separator(50), document(60, "Ca&sh Payments", "CashPayments"),
                     document(70, "&Bank Payments", "BankPayments")}));

    all.append(menu(
        "SalMod", "SaleMod", "&Sales",
        {document(4, "Customer Follow Up", "Events"), separator(6),
         document(10, "&Quotations", "Quotations"), document(20, "Sale &Orders", "SaleOrders"),
         separator(30), document(40, "Delivery &Challans", "DeliveryChallans"),
         document(50, "Sales Tax &Invoices", "SaleInvoices"),
         document(55, "S&ale Invoices (Non Tax)", "SaleInvoicesSimple"),
         document(60, "Sale &Returns / Credit Notes", "SaleReturns"), separator(70),
         document(80, "Ca&sh Receipts", "CashReceipts"),
         document(90, "&Bank Receipts", "BankReceipts")}));

    // Built on its own because no helper takes a transaction type. It must be complete before the
    // list below, which copies the entry; a field set afterwards would not reach the menu. It is
    // also the one entry in this menu with a right written out, 129, where its neighbours use
    // document().
    MenuEntry billOfMaterials = child(26, "Bill of Materials", "BillofMaterial", 129);
    billOfMaterials.requiredTranType = 95;
    all.append(menu(
        "AdjMod", "AdjustmentMod", "S&tore",
        {document(10, "Purchase Requisitions", "PurchaseRequisitions"), separator(15),
         document(20, "Inwards &Gate Passes", "GatePassesIn"),
         document(22, "Outwards &Gate Passes", "GatePassesOut"), separator(24), billOfMaterials,
         separator(28), document(30, "Material Issue Notes", "MaterialIssues"),
         document(40, "Production Notes", "ProductionNotes"),
         document(50, "Production and Assembly", "Production"), separator(60),
         document(70, "Inventory &Transfers", "InventoryTransfers"), separator(80),
         document(90, "&Add Inventory Adjustments", "AddInventory"),
         document(100, "&Reduce Inventory Adjustments", "ReduceInventory")}));

    all.append(menu("AccAdj", "AccAdjMod", "A&djustments",
                    {document(10, "General &Journal Voucher", "GeneralJournal")}));

    // Entries 60 and 100 lead to the arrays "PurReports" and "SalReports" further down. Viewing
    // and printing the same ledgers share a right, 232 for inventory and 240 for accounts, but
    // viewing opens as a child window and printing as a modal one.
    all.append(menu("Reports", "Report", "&Reports",
                    {child(10, "&Journal Report", "DailyJournal", 180),
                     modal(20, "Prin&t Vouchers", "PrintVouchers", 184),
                     separator(30),
                     child(35, "Product Serials Tracking", "ProductSerial", 186),
                     child(40, "I&tems Below Re-Order Level", "InvBelowReorder", 188),
                     separator(45),
                     child(50, "Purchase Orders Tracking", "PurchaseOrdersTracking", 190),
                     child(52, "Sale Orders Tracking", "SaleOrdersTracking", 191),
                     separator(55),
                     subMenu(60, "&Purchase Reports", "PurReports"),
                     separator(90),
                     child(94, "Material Consumption Report", "ConsumptionReport", 206),
                     child(96, "Production Report", "ProductionReport", 208),
                     separator(98),
                     subMenu(100, "Sale Reports", "SalReports"),
                     separator(140),
                     child(150, "&View Inventory &Ledgers", "InventoryLedgers", 232),
                     modal(160, "Print Inventory &Ledgers", "PrintBins", 232),
                     child(165, "Item-&Wise Profit / (Loss)", "ItemSaleProfit", 224),
                     child(170, "Inventory &Balances", "InventoryBalances", 236),
                     separator(178),
                     child(180, "Jobs Ledgers", "JobLedgers", 230),
                     separator(182),
                     child(190, "View Accounts Le&dgers", "AccLedgers", 240),
                     modal(200, "Pr&int Accounts Ledger", "PrintLedgers", 240),
                     child(210, "Cash && Bank Balances", "CashBalances", 242),
                     child(220, "Customers' Balances", "CustomerBalances", 244),
                     child(230, "Vendors' Balances", "VendorBalances", 246),
                     child(240, "Trial Balan&ce", "AccBalances", 248),
                     separator(250),
                     modal(260, "Inco&me Statement", "IncomeStatement", 252),
                     modal(270, "Balance Sh&eet", "BalanceSheet", 254)}));

    // The about window carries no right, so it stays open to users without any.
    all.append(menu("Hlp", "Help", "A&bout", {everyUser(10, "&About Korvane Dellory", "About")}));

    // Not a top-level menu: it is reached through entry 60 of "Reports". Right 192 covers four of
    // these reports, the three summaries and the register, so they are granted or refused
    // together.
    all.append(menu(
        "PurReports", "PurReports", "&Purchase Reports",
        {child(10, "Purchase Summary", "PurchaseReport", 192),
         child(20, "Purchase Register", "PurchaseReportRegister", 192),
         child(30, "Party Purchase Summary", "PurchaseReportParty", 192),
         child(40, "Payments Report", "PaymentReport", 193),
         child(50, "Purchase Activity Report - Invoice Wise", "PurchaseActivityReportInvoice", 198),
         child(60, "Purchase Activity Report - Party Wise", "PurchaseActivityReportParty", 199),
         child(70, "Items Purchase Summary", "PurchaseReportItem", 192),
         child(80, "Items Purc&hase Analysis", "InventoryPurchAnalysis", 196),
         child(90, "Accounts Payable A&ging", "AgingCreditors", 200)},
        false));

    // The counterpart for sales, reached through entry 100 of "Reports". Right 212 again covers
    // four reports, 214 both activity reports and 216 both analyses.
    all.append(
        menu("SalReports", "SalReports", "Sale Reports",
             {child(10, "Sale Summary", "SaleReport", 212),
              child(20, "Sale Register", "SaleReportRegister", 212),
              child(30, "Party Sale Summary", "SaleReportParty", 212),
              child(40, "Recovery / Receipts Report", "ReceiptReport", 213),
              child(50, "Sale Activity Report - Invoice Wise", "SaleActivityReportInvoice", 214),
              child(60, "Sale Activity Report - Party Wise", "SaleActivityReportParty", 214),
              child(70, "Items Sale Summary", "SaleReportItem", 212),
              child(80, "Items Sale Anal&ysis", "InventorySaleAnalysis", 216),
              child(90, "Services Analysis", "ServicesAnalysis", 216),
              child(100, "Accounts Recei&vable Aging", "AgingDebtors", 220)},
             false));
    return all;
}

}  // namespace

const QVector<MenuArray>& menuArrays() {
    // Built on the first call and kept until the program ends; C++ makes this initialisation safe
    // across threads. As the list is const and never rebuilt, pointers from the find functions
    // stay valid and callers must not delete them.
    static const QVector<MenuArray> all = buildMenus();
    return all;
}

// Compares the array key exactly, letter case included: "Gen" is found, while the menu name
// "General" gives a null pointer.
const MenuArray* findMenuArray(const QString& array) {
    for (const MenuArray& m : menuArrays())
        if (m.array == array) return &m;
    return nullptr;
}

// An unknown array and an unknown index both give a null pointer. For example, "AdjMod" with 26
// returns the Bill of Materials entry, and "AdjMod" with 27 returns null.
const MenuEntry* findMenuEntry(const QString& array, int index) {
    const MenuArray* m = findMenuArray(array);
    if (!m) return nullptr;
    for (const MenuEntry& e : m->entries)
        if (e.index == index) return &e;
    return nullptr;
}

}  // namespace app
