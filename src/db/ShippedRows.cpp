/*
 * Fills a newly created database with the rows the program needs before anyone can work in it.
 * writeShippedRows() runs one helper per group of tables under a single WriteGuard, and each
 * helper sends its rows through insert(). The lists of document types, rights, accounts and
 * currencies are built once, on first use, and the same lists are offered to other code by the
 * accessors at the end. Rows refer to each other by fixed numbers, such as company 1, region 1 or
 * an account's code, mostly without a database constraint, so a number changed in one helper must
 * be followed through the others.
 */
#include "db/ShippedRows.h"

#include <QStringList>
#include <QVariantList>

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Password.h"
#include "db/Schema.h"

namespace db {

namespace {

// Values are matched to columns by position, one for each question mark, so both lists must have
// the same length and order. The names are quoted by insertStatement(), which is what lets columns
// such as Default and Desc be used.
void insert(const QSqlDatabase& db, const QString& table, const QStringList& columns,
            const QVariantList& values) {
    exec(db, schema::insertStatement(table, columns), values);
}

// Names follow the captions of the document windows; the five types the
// start-up upkeep also adds carry its texts.
QVector<ShippedTranType> buildTranTypes() {
    // The number becomes the primary key of TranType, so a repeated one makes the insert fail.
    // Stored documents refer to a type by this number (the aging tables use 11 for an opening
    // balance), so an existing type must keep its number even if its name changes.
    return {
        {11, QStringLiteral("Opening Balance"), QStringLiteral("OB")},
        {20, QStringLiteral("Inwards Gate Pass"), QStringLiteral("IGP")},
        {21, QStringLiteral("Purchase (Sales Tax)"), QStringLiteral("PT")},
        {22, QStringLiteral("Purchase (Non Tax)"), QStringLiteral("PN")},
        {25, QStringLiteral("Purchase Return"), QStringLiteral("DN")},
        {28, QStringLiteral("Bank Payment"), QStringLiteral("BP")},
        {29, QStringLiteral("Cash Payment"), QStringLiteral("CP")},
        {30, QStringLiteral("Outwards Gate Pass"), QStringLiteral("OGP")},
        {31, QStringLiteral("Sales Tax Invoice"), QStringLiteral("STI")},
        {32, QStringLiteral("Sale Invoice (Non Tax)"), QStringLiteral("SI")},
        {35, QStringLiteral("Sale Return"), QStringLiteral("CN")},
        {38, QStringLiteral("Bank Receipt"), QStringLiteral("BR")},
        {39, QStringLiteral("Cash Receipt"), QStringLiteral("CR")},
        {41, QStringLiteral("General Journal Voucher"), QStringLiteral("JV")},
        {42, QStringLiteral("Production & Assembly"), QStringLiteral("PA")},
        {43, QStringLiteral("Inventory Transfer"), QStringLiteral("IT")},
        {45, QStringLiteral("Add Inventory Adjustment"), QStringLiteral("AIA")},
        {47, QStringLiteral("Reduce Inventory Adjustment"), QStringLiteral("RIA")},
        {51, QStringLiteral("Closing Balance"), QStringLiteral("CB")},
        {90, QStringLiteral("Purchase Requisition"), QStringLiteral("PR")},
        {91, QStringLiteral("Quotation"), QStringLiteral("QT")},
        {92, QStringLiteral("Purchase Order"), QStringLiteral("PO")},
        {93, QStringLiteral("Sale Order"), QStringLiteral("SO")},
        {94, QStringLiteral("Delivery Challan"), QStringLiteral("DC")},
        {95, QStringLiteral("Bill of Material"), QStringLiteral("BM")},
        {98, QStringLiteral("Material Issue Note"), QStringLiteral("MI")},
        {99, QStringLiteral("Production Voucher"), QStringLiteral("PDV")},
        {100, QStringLiteral("Customer Follow Ups"), QStringLiteral("CF")},
    };
}

// Names read after "You do not have access to ": the menu caption a right
// guards, "Add ..." for opening a document window, "Edit ..." for browsing
// stored documents and "Post ..." for posting them.
QVector<ShippedRight> buildRights() {
    // The first value is the key of userrights and what shippedRightName() searches for. Gaps in
    // the numbering do no harm, since nothing goes by position, but a repeated number would break
    // the insert.
    return {
        {2, QStringLiteral("Welcome Screen")},
        {12, QStringLiteral("Chart of Accounts")},
        {14, QStringLiteral("Accounts Opening Balances")},
        {22, QStringLiteral("Chart of Inventory")},
        {24, QStringLiteral("Inventory Opening Balances")},
        {25, QStringLiteral("Inventory Brands")},
        {26, QStringLiteral("Inventory Locations")},
        {28, QStringLiteral("Items Price Settings")},
        {30, QStringLiteral("Items Sales Tax Rates")},
        {32, QStringLiteral("Items Re-Order Levels")},
        {34, QStringLiteral("Items Cost Valuation Method")},
        {36, QStringLiteral("Posting Preferences")},
        {38, QStringLiteral("Inventory Movement Settings")},
        {41, QStringLiteral("Customer Regions")},
        {42, QStringLiteral("Business Sectors")},
        {43, QStringLiteral("Employees")},
        {44, QStringLiteral("Jobs")},
        {48, QStringLiteral("Add Purchase Requisitions")},
        {50, QStringLiteral("Edit Purchase Requisitions")},
        {52, QStringLiteral("Add Purchase Orders")},
        {54, QStringLiteral("Edit Purchase Orders")},
        {56, QStringLiteral("Add Purchases (Sales Tax)")},
        {57, QStringLiteral("Add Purchases (Non Tax)")},
        {58, QStringLiteral("Edit Purchases (Sales Tax)")},
        {59, QStringLiteral("Edit Purchases (Non Tax)")},
        {60, QStringLiteral("Add Purchase Returns / Debit Notes")},
        {62, QStringLiteral("Edit Purchase Returns / Debit Notes")},
        {64, QStringLiteral("Add Bank Payments")},
        {66, QStringLiteral("Edit Bank Payments")},
        {68, QStringLiteral("Add Cash Payments")},
        {70, QStringLiteral("Edit Cash Payments")},
        {74, QStringLiteral("Browse Customer Follow Ups")},
        {80, QStringLiteral("Add Customer Follow Ups")},
        {81, QStringLiteral("Edit Customer Follow Ups")},
        {82, QStringLiteral("Add Quotations")},
        {84, QStringLiteral("Edit Quotations")},
        {86, QStringLiteral("Add Sale Orders")},
        {88, QStringLiteral("Edit Sale Orders")},
        {90, QStringLiteral("Add Delivery Challans")},
        {92, QStringLiteral("Edit Delivery Challans")},
        {94, QStringLiteral("Add Sales Tax Invoices")},
        {95, QStringLiteral("Add Sale Invoices (Non Tax)")},
        {96, QStringLiteral("Edit Sales Tax Invoices")},
        {97, QStringLiteral("Edit Sale Invoices (Non Tax)")},
        {98, QStringLiteral("Add Sale Returns / Credit Notes")},
        {100, QStringLiteral("Edit Sale Returns / Credit Notes")},
        {102, QStringLiteral("Add Bank Receipts")},
        {104, QStringLiteral("Edit Bank Receipts")},
        {106, QStringLiteral("Add Cash Receipts")},
        {108, QStringLiteral("Edit Cash Receipts")},
        {122, QStringLiteral("Add General Journal Vouchers")},
        {124, QStringLiteral("Edit General Journal Vouchers")},
        {126, QStringLiteral("Add Inventory Transfers")},
        {128, QStringLiteral("Edit Inventory Transfers")},
        {129, QStringLiteral("Bill of Materials")},
        {130, QStringLiteral("Add Material Issue Notes")},
        {131, QStringLiteral("Edit Material Issue Notes")},
        {132, QStringLiteral("Add Production & Assembly and Production Notes")},
        {134, QStringLiteral("Edit Production & Assembly and Production Notes")},
        {142, QStringLiteral("Add Inventory Adjustments")},
        {144, QStringLiteral("Edit Inventory Adjustments")},
        {152, QStringLiteral("Add Inwards Gate Passes")},
        {154, QStringLiteral("Edit Inwards Gate Passes")},
        {156, QStringLiteral("Add Outwards Gate Passes")},
        {158, QStringLiteral("Edit Outwards Gate Passes")},
        {161, QStringLiteral("Post Purchases (Sales Tax)")},
        {162, QStringLiteral("Post Purchases (Non Tax)")},
        {163, QStringLiteral("Post Purchase Returns")},
        {164, QStringLiteral("Post Bank Payment")},
        {165, QStringLiteral("Post Cash Payment")},
        {166, QStringLiteral("Post Sales Tax Invoices")},
        {167, QStringLiteral("Post Non Tax Invoices")},
        {168, QStringLiteral("Post Sale Returns")},
        {169, QStringLiteral("Post Bank Receipts")},
        {170, QStringLiteral("Post Cash Receipts")},
        {171, QStringLiteral("Post General Journal")},
        {172, QStringLiteral("Post Inventory Transfers")},
        {173, QStringLiteral("Post Production & Assembly")},
        {174, QStringLiteral("Post Inventory Adjustments")},
        {175, QStringLiteral("Post Material Issue Notes")},
        {180, QStringLiteral("Journal Report")},
        {184, QStringLiteral("Print Vouchers")},
        {186, QStringLiteral("Product Serials Tracking")},
        {188, QStringLiteral("Items Below Re-Order Level")},
        {190, QStringLiteral("Purchase Orders Tracking")},
        {191, QStringLiteral("Sale Orders Tracking")},
        {192, QStringLiteral("Purchase Summaries and Register")},
        {193, QStringLiteral("Payments Report")},
        {196, QStringLiteral("Items Purchase Analysis")},
        {198, QStringLiteral("Purchase Activity Report - Invoice Wise")},
        {199, QStringLiteral("Purchase Activity Report - Party Wise")},
        {200, QStringLiteral("Accounts Payable Aging")},
        {206, QStringLiteral("Material Consumption Report")},
        {208, QStringLiteral("Production Report")},
        {212, QStringLiteral("Sale Summaries and Register")},
        {213, QStringLiteral("Recovery / Receipts Report")},
        {214, QStringLiteral("Sale Activity Reports")},
        {216, QStringLiteral("Items Sale Analysis and Services Analysis")},
        {220, QStringLiteral("Accounts Receivable Aging")},
        {224, QStringLiteral("Item-Wise Profit / (Loss)")},
        {230, QStringLiteral("Jobs Ledgers")},
        {232, QStringLiteral("Inventory Ledgers")},
        {236, QStringLiteral("Inventory Balances")},
        {240, QStringLiteral("Accounts Ledgers")},
        {242, QStringLiteral("Cash & Bank Balances")},
        {244, QStringLiteral("Customers' Balances")},
        {246, QStringLiteral("Vendors' Balances")},
        {248, QStringLiteral("Trial Balance")},
        {252, QStringLiteral("Income Statement")},
        {254, QStringLiteral("Balance Sheet")},
    };
}

QVector<ShippedAccount> buildAccounts() {
    // A code carries its place in the chart: without its last three digits it is the sub type,
    // without its last five the main type. 22001004 belongs to sub type 22001 and main type 220.
    // An account with a new prefix also needs those rows in writeChart(). Names are not unique:
    // Closing Inventory appears as 13001001 and as 50001006, so an account has to be found by its
    // code.
    return {
        {10001001, QStringLiteral("Cash in Hand")},
        {12001001, QStringLiteral("Walk-in (Cash) Customer")},
        {13001001, QStringLiteral("Closing Inventory")},
        {14001001, QStringLiteral("Advance Income Tax Deducted")},
        {21001001, QStringLiteral("Retail / Cash Purchase")},
        {22001001, QStringLiteral("Income Tax Deducted of Other Parties")},
        {22001002, QStringLiteral("Sales Tax Payable")},
        {22001003, QStringLiteral("Excise Duty Payable")},
        {22001004, QStringLiteral("Flood Tax Payable")},
        {32001001, QStringLiteral("Accumulated Profit & Loss")},
        {40001001, QStringLiteral("Sales")},
        {40001002, QStringLiteral("Sale Returns")},
        {40001003, QStringLiteral("Discount Earned")},
        {50001001, QStringLiteral("Opening Inventory")},
        {50001002, QStringLiteral("Purchases")},
        {50001003, QStringLiteral("Purchase Returns")},
        {50001004, QStringLiteral("Carriage & Freight Inwards")},
        {50001005, QStringLiteral("Cost of Inventory Adjusted")},
        {50001006, QStringLiteral("Closing Inventory")},
        {50001007, QStringLiteral("Work in Process")},
        {50001008, QStringLiteral("Finished Goods")},
        {50002001, QStringLiteral("Labour Wages")},
        {50003001, QStringLiteral("Factory Overhead")},
        {60001001, QStringLiteral("Carriage & Freight Outwards")},
        {60001002, QStringLiteral("Discount Given to Parties")},
    };
}

// The order has meaning: a currency's serial in the database is its place in this list, counted
// from 1. Inserting a country in the middle gives all later ones another serial than in files
// created before, so additions belong at the end.
QVector<ShippedCurrency> buildCurrencies() {
    // The literals hold characters outside ASCII, such as the euro sign, so they are decoded as
    // UTF-8 and this source must be saved in that encoding.
    auto c = [](const char* country, const char* symbol, const char* name) {
        return ShippedCurrency{QString::fromUtf8(country), QString::fromUtf8(symbol),
                               QString::fromUtf8(name)};
    };
    // Each row reads country, symbol, name. The order is worth a look when copying fields, because
    // the Companies table takes the name before the symbol.
    return {
        c("Afghanistan", "Af", "Afghanis"),
        c("Australia", "$", "Dollars"),
        c("Bahrain", "BD", "Dinars"),
        c("Bangladesh", "Tk", "Taka"),
        c("Brazil", "R$", "Reais"),
        c("Canada", "$", "Dollars"),
        c("China", "¥", "Yuan"),
        c("Denmark", "kr", "Kroner"),
        c("Egypt", "E£", "Pounds"),
        c("France", "€", "Euros"),
        c("Germany", "€", "Euros"),
        c("Hong Kong", "HK$", "Dollars"),
        c("India", "Rs", "Rupees"),
        c("Indonesia", "Rp", "Rupiah"),
        c("Iran", "Rl", "Rials"),
        c("Iraq", "ID", "Dinars"),
        c("Ireland", "€", "Euros"),
        c("Italy", "€", "Euros"),
        c("Japan", "¥", "Yen"),
        c("Jordan", "JD", "Dinars"),
        c("Kenya", "KSh", "Shillings"),
        c("Kuwait", "KD", "Dinars"),
        c("Malaysia", "RM", "Ringgit"),
        c("Nepal", "Rs", "Rupees"),
        c("Netherlands", "€", "Euros"),
        c("New Zealand", "$", "Dollars"),
        c("Nigeria", "₦", "Naira"),
        c("Norway", "kr", "Kroner"),
        c("Oman", "RO", "Rials"),
        c("Pakistan", "Rs", "Rupees"),
        c("Philippines", "₱", "Pesos"),
        c("Qatar", "QR", "Riyals"),
        c("Russia", "₽", "Roubles"),
        c("Saudi Arabia", "SR", "Riyals"),
        c("Singapore", "S$", "Dollars"),
        c("South Africa", "R", "Rand"),
        c("Spain", "€", "Euros"),
        c("Sri Lanka", "Rs", "Rupees"),
        c("Sweden", "kr", "Kronor"),
        c("Switzerland", "Fr", "Francs"),
        c("Thailand", "฿", "Baht"),
        c("Turkey", "₺", "Lira"),
        c("United Arab Emirates", "Dh", "Dirhams"),
        c("United Kingdom", "£", "Pounds"),
        c("United States", "$", "Dollars"),
    };
}

// Holds bare pointers to literals, so the array below needs no QString built at start-up;
// writeHelp() converts the texts when it stores them.
struct HelpRow {
    const char* heading;
    const char* matter;
};

// Short answers to the dashboard's troubleshooting questions, as rich text.
const HelpRow kHelp[] = {
    {"Changing the date format",
     "<p>The date boxes show dates in the short date format of your computer's region "
     "settings.</p>"
     "<ol><li>Close Korvane Dellory.</li>"
     "<li>Open the region (date and time) settings of your operating system and choose the "
     "short date format you want, for example <b>dd-MM-yyyy</b>.</li>"
     "<li>Start Korvane Dellory again.</li></ol>"
     "<p>Printed documents always show dates as dd-mm-yyyy, whatever the setting.</p>"},
    {"Getting started",
     "<p>Log in as <b>Administrator</b> (the password is empty at first) and then:</p>"
     "<ol><li>Set your own password under <i>Administration &gt; Passwords</i>.</li>"
     "<li>Enter your company's details under <i>Administration &gt; My Company</i> and choose "
     "its currency under <i>Administration &gt; Currency</i>.</li>"
     "<li>Check the financial year under <i>Administration &gt; Financial Years</i>.</li>"
     "<li>Add the operators under <i>Administration &gt; User Logins</i> and set what each may do "
     "under <i>User Rights</i>.</li>"
     "<li>Build the chart of accounts and add your customers, vendors and bank accounts from the "
     "<i>Maintain</i> menu, then your inventory chart and locations.</li>"
     "<li>Enter the accounts and inventory opening balances.</li>"
     "<li>Start entering invoices, purchases, receipts and payments.</li></ol>"},
    {"Moving between controls",
     "<ul><li><b>Tab</b> moves the focus to the next box or button, <b>Shift+Tab</b> to the "
     "previous one.</li>"
     "<li>In a grid, <b>Enter</b> moves to the next cell and the arrow keys move between "
     "rows.</li>"
     "<li>In a pick list, the <b>Down</b> arrow enters the list, <b>Enter</b> accepts the line "
     "and <b>Esc</b> clears the box.</li>"
     "<li>The underlined letter of a caption with <b>Alt</b> moves to that control.</li></ul>"},
    {"Report wider than the paper",
     "<p>The report needs more width than the chosen paper gives.</p>"
     "<ol><li>Open the printer settings from the print preview.</li>"
     "<li>Choose <b>Landscape</b> orientation, or a wider paper size, or smaller left and right "
     "margins.</li>"
     "<li>Show the report again.</li></ol>"},
    {"Transaction date outside the financial year",
     "<p>A document's date must lie within the financial year you logged into; the status bar "
     "shows that year's first and last day.</p>"
     "<ul><li>Correct the date of the document, or</li>"
     "<li>log in again and choose the right year in the login window, or</li>"
     "<li>ask the administrator to add the year under <i>Administration &gt; Financial "
     "Years</i>.</li></ul>"},
    {"Taking a back-up",
     "<p>Take a back-up at the end of every working day, and always before clearing "
     "transactions or changing financial years.</p>"
     "<ul><li>Choose <i>Administration &gt; Back-Up Utility</i>, or answer <b>Yes</b> to the "
     "back-up question when you exit.</li>"
     "<li>Keep copies on another disk or another computer, so that a failed disk does not take "
     "your books with it.</li></ul>"},
};

// Reads the list through the accessor, so the rows in the database and the list other code sees
// come from the same source.
void writeTranTypes(const QSqlDatabase& db) {
    for (const ShippedTranType& t : shippedTranTypes())
        insert(db, QStringLiteral("TranType"), {"TranType", "Name", "short"},
               {t.tranType, t.name, t.shortName});
}

// Only the number and the name are written. The columns operator1 to operator9 are left to their
// default, so every right starts as 0 for each of them.
void writeRights(const QSqlDatabase& db) {
    for (const ShippedRight& r : shippedRights())
        insert(db, QStringLiteral("userrights"), {"rightid", "RightType"},
               {r.rightid, r.rightType});
}

// Writes the chart from the top down in five levels: statement part, nature, main type, sub type,
// account. Flood Tax Payable, 22001004, shows the chain: sub type 22001, main type 220, nature 20
// (Current Liabilities), statement part 2 (Liabilities & Equity). A break at any level leaves the
// accounts under it without a heading.
void writeChart(const QSqlDatabase& db) {
    // Statement parts: the balance sheet's two sides, then the income statement's two parts.
    const QList<QPair<int, QString>> fs = {{1, QStringLiteral("Assets")},
                                           {2, QStringLiteral("Liabilities & Equity")},
                                           {3, QStringLiteral("Gross Profit")},
                                           {4, QStringLiteral("Expenses and Other Income")}};
    // The numbers 1 to 4 are what the natures below name in fsid.
    for (const auto& [id, name] : fs)
        insert(db, QStringLiteral("FS"), {"FSID", "FSType"}, {id, name});

    // The fsid must be one of the four statement parts above. FSNature declares no relation, so
    // SQLite would accept a number that does not exist.
    struct Nature {
        int id;
        int fsid;
        const char* heading;
    };
    // Nature 30 carries the profit of the period, so it sits on the credit side.
    const Nature natures[] = {{10, 1, "Current Assets"},
                              {11, 1, "Non-Current Assets"},
                              {20, 2, "Current Liabilities"},
                              {21, 2, "Non-Current Liabilities"},
                              {30, 2, "Capital & Reserves"},
                              {40, 3, "Revenue"},
                              {50, 3, "Cost of Sales"},
                              {60, 4, "Selling & Distribution Expenses"},
                              {61, 4, "Administrative Expenses"},
                              {62, 4, "Financial Charges"},
                              {65, 4, "Other Income"}};
    for (const Nature& n : natures)
        insert(db, QStringLiteral("FSNature"), {"NatureID", "FSID", "AccNatureTop"},
               {n.id, n.fsid, QString::fromUtf8(n.heading)});

    // The nature is stated, not worked out from the number: main type 110 (Banks) belongs to
    // nature 10, while dividing 110 by 10 would give 11, Non-Current Assets.
    struct MainType {
        int id;
        const char* name;
        int nature;
    };
    const MainType mainTypes[] = {{100, "Cash", 10},
                                  {110, "Banks", 10},
                                  {120, "Customers", 10},
                                  {130, "Stock in Trade", 10},
                                  {140, "Advances & Taxes Deducted", 10},
                                  {210, "Vendors", 20},
                                  {220, "Taxes & Duties Payable", 20},
                                  {320, "Reserves", 30},
                                  {400, "Sales", 40},
                                  {500, "Purchases & Cost of Sales", 50},
                                  {600, "Selling & Distribution Expenses", 60}};
    for (const MainType& m : mainTypes)
        insert(db, QStringLiteral("AccLevel1"), {"TypeID", "Type", "NatureID"},
               {m.id, QString::fromUtf8(m.name), m.nature});

    // Has no field for its main type, because the number already contains it.
    struct SubType {
        int id;
        const char* name;
    };
    const SubType subTypes[] = {{10001, "Cash in Hand"},
                                {11001, "Bank Accounts"},
                                {12001, "Customers"},
                                {13001, "Stock in Trade"},
                                {14001, "Advance Income Tax"},
                                {21001, "Vendors"},
                                {22001, "Taxes & Duties Payable"},
                                {32001, "Accumulated Profit & Loss"},
                                {40001, "Sales"},
                                {50001, "Purchases & Inventory"},
                                {50002, "Direct Labour"},
                                {50003, "Factory Overhead"},
                                {60001, "Selling & Distribution Expenses"}};
    // Whole-number division drops the last two digits: 50003 / 100 is 500, Purchases & Cost of
    // Sales. The result must be the number of one of the main types above, so a sub type is
    // numbered as its main type followed by two digits.
    for (const SubType& s : subTypes)
        insert(db, QStringLiteral("AccLevel2"), {"Level2ID", "L2AccName", "TypeID"},
               {s.id, QString::fromUtf8(s.name), s.id / 100});

    // Every fixed account is marked Default: the posting rules need them all,
    // so no editor may rename or delete one.
    const QStringList accountColumns = {
        "AccCode", "AccName",      "Level1ID",       "Level2ID", "Contact",     "Address",
        "Branch",  "AccountTitle", "AccountNo",      "Phone",    "Mobile",      "Fax",
        "EMail",   "Website",      "SalesTaxRegnNo", "NTN",      "CreditLimit", "CreditTerms",
        "Remarks", "Default",      "EmpID",          "SectorID", "Region1ID",   "Region2ID"};
    const QString empty = QStringLiteral("");  // a null QString would be stored as Null
    // The values follow accountColumns one for one, 24 in all. For 10001001 the divisions give
    // Level1ID 100 and Level2ID 10001. The 1 after the two empty texts is the Default mark. The
    // last three values name sector 1 and regions 1 and 1, the rows writeMasters() adds
    // afterwards; that order works because AccLevel3 declares no relations. EmpID is 0, which is
    // not the number of the shipped employee.
    for (const ShippedAccount& a : shippedAccounts())
        insert(db, QStringLiteral("AccLevel3"), accountColumns,
               {a.accCode,
                a.accName,
                a.accCode / 100000,
                a.accCode / 1000,
                empty,
                empty,
                empty,
                empty,
                empty,
                empty,
                empty,
                empty,
                empty,
                empty,
                empty,
                empty,
                0.0,
                empty,
                empty,
                1,
                0,
                1,
                1,
                1});
}

// One starting row in each master table, numbered 1 where the key is a number. Those numbers are
// fixed because other helpers use them: the accounts name sector 1 and both regions, and the
// companies store 1 as their stock location. In tables with an automatic key, SQLite carries on
// from 2 after this explicit 1.
void writeMasters(const QSqlDatabase& db) {
    // The key here is the text "Service" and not a number, because StockLevel1 is keyed by a text
    // code.
    insert(db, QStringLiteral("StockLevel1"), {"CatID", "CatName"},
           {QStringLiteral("Service"), QStringLiteral("Services")});
    insert(db, QStringLiteral("Brands"), {"BrandID", "BrandName"}, {1, QStringLiteral("General")});
    insert(db, QStringLiteral("Regions1"), {"Region1ID", "Region1Name"},
           {1, QStringLiteral("General")});
    // The last value places this second-level region under region 1 of Regions1, written just
    // before.
    insert(db, QStringLiteral("Regions2"), {"Region2ID", "Region2Name", "Region1ID"},
           {1, QStringLiteral("General"), 1});
    insert(db, QStringLiteral("BizSectors"), {"SectorID", "SectorName"},
           {1, QStringLiteral("General")});
    insert(db, QStringLiteral("StockLocation"), {"LocationID", "LocationName", "Description"},
           {1, QStringLiteral("Main Store"), QStringLiteral("The main store")});
    // A customer names its account manager: one employee lets the first customer be saved.
    insert(db, QStringLiteral("Employees"), {"EmpID", "EmpName", "Status"}, {1, QStringLiteral("General"), 0});
}

// Gives each currency its place in the list as serial, starting at 1: Afghanistan gets 1,
// Australia 2. defaultCurrencySerial() counts in the same way, and the two must stay in step or
// the companies would point to the wrong currency.
void writeCurrencies(const QSqlDatabase& db) {
    // The last two names come from the schema because they end in no-break spaces that a typed
    // literal would easily lose; without them the insert would name columns that do not exist.
    const QStringList columns = {"Serial", "Country", schema::currencySymbolColumn(),
                                 schema::currencyNameColumn()};
    int serial = 0;
    for (const ShippedCurrency& c : shippedCurrencies())
        insert(db, QStringLiteral("Currencies"), columns, {++serial, c.country, c.symbol, c.name});
}

// Purchase bills move stock in and sale invoices out, the one pair the stock-movement setting
// offers, so a first day's goods leave the books as they are sold.
constexpr int kShippedStockMovement = 23;

// Writes companies 1 to kCompanyCount, alike except for number, name and the Active mark. The
// currency's country, name and symbol are copied into each row beside its serial, so a later
// change in Currencies does not by itself alter a company.
void writeCompanies(const QSqlDatabase& db) {
    // Serials count from 1 and the list from 0, hence the minus one: serial 30 is the entry at
    // index 29. The fallback serial 1 gives index 0, which is valid while the list has at least
    // one entry.
    const ShippedCurrency& currency = shippedCurrencies().at(defaultCurrencySerial() - 1);
    // These 30 names are paired by position with the values in the loop below. A column added or
    // moved here needs the same change there, or values end up in neighbouring columns.
    const QStringList columns = {"CompanyID",
                                 "Name",
                                 "Address",
                                 "telephones",
                                 "Fax",
                                 "EMail",
                                 "Website",
                                 "NTN",
                                 "SalesTaxReg",
                                 "Description",
                                 "Active",
                                 "Status",
                                 "StockMovement",
                                 "stocklocationid",
                                 "QF",
                                 "QTM",
                                 "POF",
                                 "POTM",
                                 "DCF",
                                 "DCTM",
                                 "SIF",
                                 "SITM",
                                 "SIFtax",
                                 "SITMtax",
                                 "cserial",
                                 "Country",
                                 "currencyname",
                                 "ccode",
                                 "termspo",
                                 "termsquote"};
    const QString empty = QStringLiteral("");  // a null QString would be stored as Null
    // At 1440 to the inch, half an inch would be 720. The value goes into the five columns whose
    // names start QTM, POTM, DCTM and SITM, the last of them twice.
    constexpr int kTopMargin = 1440;  // one inch, inside the range the print settings accept
    // Company 1 must be among these rows, because writeUsersAndLogin() names it in BusinessInfo.
    for (int id = 1; id <= kCompanyCount; ++id) {
        // Active set means inactive: only company 1 is offered at the first login.
        const int inactive = id == 1 ? 0 : 1;
        // After the number and name come eight empty texts, Address to Description. Towards the
        // end the currency goes in as country, name, symbol, to match Country, currencyname and
        // ccode; ShippedCurrency itself lists the symbol before the name.
        insert(db, QStringLiteral("Companies"), columns,
               {id,
                QStringLiteral("Company %1").arg(id),
                empty,
                empty,
                empty,
                empty,
                empty,
                empty,
                empty,
                empty,
                inactive,
                1,
                kShippedStockMovement,
                1,
                1,
                kTopMargin,
                1,
                kTopMargin,
                1,
                kTopMargin,
                1,
                kTopMargin,
                3,
                kTopMargin,
                defaultCurrencySerial(),
                currency.country,
                currency.name,
                currency.symbol,
                empty,
                empty});
    }
}

void writeUsersAndLogin(const QSqlDatabase& db) {
    insert(db, QStringLiteral("Users"), {"UserID", "UserName", "Password", "Notes"},
           {kAdministratorUserID, QStringLiteral("Administrator"), hashPassword(QString()),
            QStringLiteral("")});
    // The three numbers must name existing rows: company 1 from writeCompanies(), the user written
    // just above, and the year that writeFirstYear() adds later. BusinessInfo declares no
    // relation, so the year may follow after this row.
    insert(db, QStringLiteral("BusinessInfo"), {"CompanyID", "UserID", "FYID"},
           {1, kAdministratorUserID, kFirstFYID});
}

// The ID is the entry's place in kHelp, from 1, so moving an entry there changes its number in
// newly created files.
void writeHelp(const QSqlDatabase& db) {
    int id = 0;
    for (const HelpRow& h : kHelp)
        insert(db, QStringLiteral("HelpIndex"), {"ID", "Heading", "Matter"},
               {++id, QString::fromUtf8(h.heading), QString::fromUtf8(h.matter)});
}

// Relies on the caller having checked that the day is valid; the year is worked out from its month
// without a further test.
void writeFirstYear(const QSqlDatabase& db, const QDate& creationDay) {
    // A file created on 15 March 2025 gets the year 2024-07-01 to 2025-06-30, abbreviated 2024-25.
    const YearSpan year = julyToJuneYearHolding(creationDay);
    // The columns stand in another order here than in the table, which is fine because the insert
    // names them. Dates are written as ISO text, the form Kind::Date columns hold.
    insert(db, QStringLiteral("FinancialYear"),
           {"FYID", "FinancialYearStart", "FinancialYearEnd", "Abbreviation"},
           {kFirstFYID, year.firstDay.toString(Qt::ISODate), year.lastDay.toString(Qt::ISODate),
            yearAbbreviation(year.firstDay, year.lastDay)});
}

}  // namespace

// The list is built on the first call and then stays unchanged, so the returned reference can be
// kept for the whole run. The other list accessors below work in the same way.
const QVector<ShippedTranType>& shippedTranTypes() {
    static const QVector<ShippedTranType> rows = buildTranTypes();
    return rows;
}

const QVector<ShippedRight>& shippedRights() {
    static const QVector<ShippedRight> rows = buildRights();
    return rows;
}

// Searches by number from the start of the list: 248 gives "Trial Balance". A number that is not
// listed, such as 249, gives a null string, so a caller building a message should be ready for an
// empty name.
QString shippedRightName(int rightid) {
    for (const ShippedRight& r : shippedRights())
        if (r.rightid == rightid) return r.rightType;
    return {};
}

const QVector<ShippedAccount>& shippedAccounts() {
    static const QVector<ShippedAccount> rows = buildAccounts();
    return rows;
}

// The entry at index i has serial i + 1 in the database; code going from a stored serial to this
// list must subtract one.
const QVector<ShippedCurrency>& shippedCurrencies() {
    static const QVector<ShippedCurrency> rows = buildCurrencies();
    return rows;
}

int defaultCurrencySerial() {
    // The lambda runs once, on the first call, and its result is kept. It searches by country so
    // that the answer follows the list if entries move; with the present list it is 30. If the
    // country were missing, serial 1 would be used.
    static const int serial = [] {
        const auto& all = shippedCurrencies();
        for (int i = 0; i < all.size(); ++i)
            if (all[i].country == QLatin1String("Pakistan")) return i + 1;
        return 1;
    }();
    return serial;
}

// Four digits of the first year and two of the last: July 2024 to June 2025 gives 2024-25, and
// July 1999 to June 2000 gives 1999-00. A span inside one calendar year repeats it, as in 2025-25.
QString yearAbbreviation(const QDate& firstDay, const QDate& lastDay) {
    return firstDay.toString(QStringLiteral("yyyy")) + QLatin1Char('-') +
           lastDay.toString(QStringLiteral("yy"));
}

YearSpan julyToJuneYearHolding(const QDate& day) {
    // From July on, the year began in the same calendar year; before that, in the one before. 30
    // June 2025 gives 2024 and 1 July 2025 gives 2025, so the two days fall in neighbouring years.
    const int startYear = day.month() >= 7 ? day.year() : day.year() - 1;
    const QDate first(startYear, 7, 1);
    // One year on is the next 1 July, and a day less is 30 June, so the last day belongs to the
    // span and does not overlap the following year.
    return {first, first.addYears(1).addDays(-1)};
}

// Expects the tables to exist and to be empty: the rows carry fixed key numbers, so a second run
// on the same database fails on the first row whose key is already there.
void writeShippedRows(const QSqlDatabase& db, const QDate& creationDay) {
    // Checked before the guard is opened, so a bad date is reported before a single row is
    // written. Qt gives month 0 for an invalid date, from which no sensible financial year could
    // be worked out.
    if (!creationDay.isValid()) throw DbError(QStringLiteral("The creation date is not valid."));
    // Covers all nine helpers, so the rows are committed together. An exception thrown by any of
    // them leaves this function before commit() is reached.
    WriteGuard guard(db);
    writeTranTypes(db);
    writeRights(db);
    writeChart(db);
    writeMasters(db);
    writeCurrencies(db);
    writeCompanies(db);
    writeUsersAndLogin(db);
    writeHelp(db);
    writeFirstYear(db, creationDay);
    // Must stay the last step: a helper called after it would write outside the group that is
    // committed here.
    guard.commit();
}

}  // namespace db
