#pragma once
#include "db/Decimal.h"
#include "db/RowWriter.h"

#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include <optional>

namespace db {
class Recordset;
}

// The three-level chart of accounts: main account types (AccLevel1), sub
// account types (AccLevel2) and accounts (AccLevel3). One chart serves every
// company and year. Codes are numbers: a sub type is its main type's code
// followed by two digits, an account its sub type's code followed by three.
namespace masters {

// ---- Classes: windows select accounts by their main type (Level1ID).
namespace AccountClass {
inline constexpr int Cash = 100;
inline constexpr int Bank = 110;
inline constexpr int Customers = 120;
inline constexpr int Vendors = 210;
inline constexpr int Income = 400;
inline constexpr int Purchases = 500;  // purchases and costs
}  // namespace AccountClass

// The accounts of one class, by code, as pick lists show them: code, two
// blanks, name.
struct ClassEntry {
    qlonglong accCode = 0;
    QString accName;
    QString text;
};
QVector<ClassEntry> classList(const QSqlDatabase& db, int level1Id);
QString codeAndName(qlonglong code, const QString& name);  // "12001001  Walk-in Customer"

// Main types that hold the classes and the fixed accounts: never deleted.
const QVector<int>& protectedMainTypes();
bool isProtectedMainType(qlonglong typeId);

// ---- The fixed accounts every posting rule writes to by code.
namespace SystemAccounts {
inline constexpr qlonglong CashInHand = 10001001;
inline constexpr qlonglong WalkInCustomer = 12001001;
inline constexpr qlonglong ClosingInventoryStock = 13001001;  // debit of the closing-stock document
inline constexpr qlonglong AdvanceIncomeTax = 14001001;
inline constexpr qlonglong CashVendor = 21001001;
inline constexpr qlonglong IncomeTaxOfOtherParties = 22001001;
inline constexpr qlonglong SalesTaxPayable = 22001002;
inline constexpr qlonglong ExciseDutyPayable = 22001003;
inline constexpr qlonglong FloodTaxPayable = 22001004;
inline constexpr qlonglong AccumulatedProfitLoss = 32001001;
inline constexpr qlonglong Sales = 40001001;
inline constexpr qlonglong SaleReturns = 40001002;
inline constexpr qlonglong DiscountEarned = 40001003;
inline constexpr qlonglong OpeningInventory = 50001001;
inline constexpr qlonglong Purchases = 50001002;
inline constexpr qlonglong PurchaseReturns = 50001003;
inline constexpr qlonglong CarriageInwards = 50001004;
inline constexpr qlonglong CostOfInventoryAdjusted = 50001005;
inline constexpr qlonglong ClosingInventoryCost = 50001006;  // credit of the closing-stock document
inline constexpr qlonglong ProductionAccount2 = 50001007;
inline constexpr qlonglong ProductionAccount3 = 50001008;
inline constexpr qlonglong LabourWages = 50002001;
inline constexpr qlonglong FactoryOverhead = 50003001;
inline constexpr qlonglong CarriageOutwards = 60001001;
inline constexpr qlonglong DiscountGiven = 60001002;

// Proposed accounts of new documents.
inline constexpr qlonglong SaleInvoiceIncome = Sales;
inline constexpr qlonglong SaleReturnIncome = SaleReturns;
inline constexpr qlonglong PurchaseBillAccount = Purchases;
inline constexpr qlonglong PurchaseReturnAccount = PurchaseReturns;
// The three accounts a production document offers for its two heads, and their defaults.
inline constexpr qlonglong ProductionAccounts[] = {Purchases, ProductionAccount2, ProductionAccount3};
inline constexpr qlonglong ProductionInputDefault = Purchases;
inline constexpr qlonglong ProductionOutputDefault = ProductionAccount3;

struct Entry {
    qlonglong code;
    const char* ledgerName;  // what ledger lines carry; nullptr: the account's own name
};
// Every fixed account, in code order.
const QVector<Entry>& all();
bool isFixed(qlonglong code);
// The name a ledger line to this account carries: the fixed literal where the
// account has one, whatever the account row is called now, else accountName.
QString ledgerName(qlonglong code, const QString& accountName);
}  // namespace SystemAccounts

// ---- Codes.
inline qlonglong mainTypeOfCode(qlonglong code) {
    while (code >= 1000) code /= 10;
    return code;
}

// The natures that number their main types together; a nature in none of the
// groups gives an empty list (then every main type counts).
QVector<int> natureGroup(int natureId);

struct MainTypeNature {
    qlonglong typeId = 0;
    int natureId = 0;
};
// The code of a new main type of that nature: the highest of its group + 1;
// nothing once that code ends in 99. An empty group starts at the lowest
// nature of the group times ten (nature 61 -> 610).
std::optional<qlonglong> nextMainTypeCode(int natureId, const QVector<MainTypeNature>& mainTypes);
// Highest of the main type's sub types + 1, or the main type followed by 01;
// nothing once the highest ends in 99.
std::optional<qlonglong> nextSubTypeCode(qlonglong mainType, const QVector<qlonglong>& subTypes);
// Highest of the sub type's accounts + 1, or the sub type followed by 001;
// nothing once the highest ends in 999.
std::optional<qlonglong> nextAccountCode(qlonglong subType, const QVector<qlonglong>& accounts);

// The same rules over what the database holds now.
std::optional<qlonglong> nextMainTypeCode(const QSqlDatabase& db, int natureId);
std::optional<qlonglong> nextSubTypeCode(const QSqlDatabase& db, qlonglong mainType);
std::optional<qlonglong> nextAccountCode(const QSqlDatabase& db, qlonglong subType);

// What the account editor says when a level has no code left to propose.
enum class ChartLevel { MainType, SubType, Account };
QString levelFullMessage(ChartLevel level);

// ---- Rows.
struct MainTypeRow {
    qlonglong typeId = 0;
    QString type;
    int natureId = 0;
};

struct SubTypeRow {
    qlonglong level2Id = 0;
    QString name;
    qlonglong typeId = 0;
};

// One AccLevel3 row with its columns in the order every writer uses.
struct AccountRow {
    qlonglong accCode = 0;
    QString accName;
    qlonglong level1Id = 0;
    qlonglong level2Id = 0;
    QString contact, address, branch, accountTitle, accountNo, phone, mobile, fax, email, website,
        salesTaxRegnNo, ntn;
    db::Decimal creditLimit;
    QString creditTerms, remarks;
    bool isDefault = false;
    qlonglong empId = 0;
    qlonglong sectorId = 1;
    qlonglong region1Id = 1;
    qlonglong region2Id = 1;
    db::RowRead read;  // the row's columns as it was read
    // The rows the window chose for it from its lists (its sub type, a customer's regions, sector
    // and account manager): a save is refused (db::ChosenRowGone) while one is not stored.
    QVector<db::RowKey> chosen;
};
// The current row of a set holding AccLevel3 columns (Null texts read empty).
AccountRow accountFromRecord(const db::Recordset& rs);
std::optional<AccountRow> readAccount(const QSqlDatabase& db, qlonglong accCode);

// ---- Guards.
enum class DeleteBlock {
    None,
    NotFound,        // the row is no longer there
    Protected,       // a protected main type
    HasSubTypes,
    HasAccounts,
    DefaultAccount,
    HasLedgerLines,  // any company, any year, posted or not
};
DeleteBlock mainTypeDeleteBlock(const QSqlDatabase& db, qlonglong typeId);
DeleteBlock subTypeDeleteBlock(const QSqlDatabase& db, qlonglong level2Id);
DeleteBlock accountDeleteBlock(const QSqlDatabase& db, qlonglong accCode);

// The account editor's wording of the delete refusals (title in second).
struct Refusal {
    QString text;
    QString title;
};
Refusal accountEditorDeleteRefusal(DeleteBlock block, const QString& accountName = {});

// ---- Writes: each is one transaction (joining an outer one) and checks the
// rules again inside it, throwing db::DbError with a readable text when a
// rule would be broken. A change or delete of a stored row is made while the
// columns its window shows hold what the window read (`read`, AccountRow::read:
// the row as read, of which each write compares the columns it concerns)
// through the one writer of edited rows, and throws db::StaleRow, nothing
// written, when another window or workstation changed them or deleted the row
// since; a change gives them as stored after it.
void addMainType(const QSqlDatabase& db, const MainTypeRow& row);
db::RowRead renameMainType(const QSqlDatabase& db, qlonglong typeId, const QString& name, const db::RowRead& read);
void deleteMainType(const QSqlDatabase& db, qlonglong typeId, const db::RowRead& read);

void addSubType(const QSqlDatabase& db, const SubTypeRow& row);
db::RowRead renameSubType(const QSqlDatabase& db, qlonglong level2Id, const QString& name, const db::RowRead& read);
void deleteSubType(const QSqlDatabase& db, qlonglong level2Id, const db::RowRead& read);

// A new account (never a Default one) / the `written` columns of a stored one
// (every column but the code when none are named), which must not be a Default
// account; the save compares those columns alone with what was read. The code
// and links must be consistent.
void addAccount(const QSqlDatabase& db, const AccountRow& row);
db::RowRead updateAccount(const QSqlDatabase& db, const AccountRow& row, const QStringList& written = {});
// What the chart of accounts shows of a stored account and writes: its name and the types it
// stands under. The party details the party editors keep are theirs, neither written nor
// compared there.
const QStringList& chartAccountColumns();
void deleteAccount(const QSqlDatabase& db, qlonglong accCode, const db::RowRead& read);

bool mainTypeExists(const QSqlDatabase& db, qlonglong typeId);
bool subTypeExists(const QSqlDatabase& db, qlonglong level2Id);
bool accountExists(const QSqlDatabase& db, qlonglong accCode);

}  // namespace masters
