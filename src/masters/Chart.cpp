/*
 * Numbers, checks and stores the three levels of the chart of accounts. Code proposals come in
 * pairs: a database overload reads the codes in use and hands them to a pure function that applies
 * the numbering rule. A proposal reserves nothing, so the add functions test the code again inside
 * their own transaction. Deletes ask the matching DeleteBlock function for a reason to refuse,
 * then go through the row writer, which compares the row with what the window read. Account reads
 * and writes share one column list, and the pairing of names and values rests on its order.
 */
#include "masters/Chart.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Recordset.h"
#include "db/RowWriter.h"
#include "db/Schema.h"

#include <QSqlQuery>

#include <algorithm>

namespace masters {

namespace {

// Within a group the lowest nature stands first, because nextMainTypeCode takes front() to build
// the first code of an empty group. Nature 60 is a group of its own, apart from 61, 62 and 65.
const QVector<QVector<int>>& natureGroups() {
    static const QVector<QVector<int>> groups = {{10, 11}, {20, 21}, {30}, {40},
                                                 {50}, {60}, {61, 62, 65}};
    return groups;
}

// The queries passed in select the constant 1, so the answer depends on a row being found and not
// on what a column holds.
bool exists(const QSqlDatabase& db, const QString& sql, const QVariantList& binds) {
    return db::scalar(db, sql, binds).isValid();
}

// In the functions that hold a WriteGuard the throw leaves before g.commit(). The message is built
// before the call even when the test holds, so its arguments must be valid in both cases.
void require(bool ok, const QString& message) {
    if (!ok) throw db::DbError(message);
}

// None gives an empty text. The delete functions build this text for None too, but require drops
// it then.
QString blockText(DeleteBlock block) {
    switch (block) {
    case DeleteBlock::None: return {};
    case DeleteBlock::NotFound: return QStringLiteral("The row to be deleted is no longer there.");
    case DeleteBlock::Protected: return QStringLiteral("This account type cannot be deleted.");
    case DeleteBlock::HasSubTypes:
        return QStringLiteral(
            "There have been sub account types present in this main account type. Delete them "
            "before deleting it.");
    case DeleteBlock::HasAccounts:
        return QStringLiteral(
            "There have been accounts present in this sub account type. Delete them before "
            "deleting it.");
    case DeleteBlock::DefaultAccount:
        return QStringLiteral("This is a default account. You cannot delete it.");
    case DeleteBlock::HasLedgerLines:
        return QStringLiteral("There have been ledger entries recorded for the selected account.");
    }
    // Reached by no named enumerator: each case above returns. A new DeleteBlock without a case
    // would end here and be refused with an empty message.
    return {};
}

// What the type panels show of their rows: the name, and the component or main type it is under.
QStringList mainTypeShown() { return {QStringLiteral("Type"), QStringLiteral("NatureID")}; }
// The parent link is compared as well as the name, so a sub type moved to another main type
// elsewhere refuses a rename or delete made from the old view.
QStringList subTypeShown() { return {QStringLiteral("L2AccName"), QStringLiteral("TypeID")}; }

// The columns of an account row in the order of accountValues, the code first.
const QStringList& accountColumns() {
    // The order must match accountValues position by position. AccCode has to stay at index 0:
    // mid(1) drops it from updates and from the delete comparison, and updateAccount refuses any
    // index below 1.
    static const QStringList columns = {
        "AccCode", "AccName", "Level1ID", "Level2ID", "Contact", "Address", "Branch", "AccountTitle",
        "AccountNo", "Phone", "Mobile", "Fax", "EMail", "Website", "SalesTaxRegnNo", "NTN", "CreditLimit",
        "CreditTerms", "Remarks", "Default", "EmpID", "SectorID", "Region1ID", "Region2ID"};
    return columns;
}

// Values are paired with accountColumns by position alone, so a field added or moved in one list
// must be added or moved in the other, or values land in the wrong columns. The default flag is
// written as 1 or 0.
QVariantList accountValues(const AccountRow& r) {
    return {r.accCode,       r.accName,   r.level1Id, r.level2Id,  r.contact,
            r.address,       r.branch,    r.accountTitle, r.accountNo, r.phone,
            r.mobile,        r.fax,       r.email,    r.website,   r.salesTaxRegnNo,
            r.ntn,           r.creditLimit.toVariant(), r.creditTerms, r.remarks,
            r.isDefault ? 1 : 0, r.empId, r.sectorId, r.region1Id, r.region2Id};
}

// The links of an account row must agree with its code and the sub type above it.
void checkAccountLinks(const QSqlDatabase& db, const AccountRow& r) {
    // Integer division strips the three account digits: 12001001 / 1000 = 12001, which must equal
    // level2Id. The lower bound matters for small codes: 5 / 1000 is 0 and would otherwise agree
    // with an unset level2Id of 0.
    require(r.accCode >= 1000 && r.accCode / 1000 == r.level2Id,
            QStringLiteral("Account code %1 does not belong to sub account type %2.")
                .arg(r.accCode)
                .arg(r.level2Id));
    // The main type is taken from the stored sub type and not from the row's own code, so a row
    // naming sub type 12001 passes when AccLevel2 files 12001 under the same main type as
    // level1Id.
    const QVariant type =
        db::scalar(db, QStringLiteral("SELECT TypeID FROM AccLevel2 WHERE Level2ID = ?"), {r.level2Id});
    require(type.isValid(),
            QStringLiteral("Sub account type %1 is no longer in the chart.").arg(r.level2Id));
    require(type.toLongLong() == r.level1Id,
            QStringLiteral("Sub account type %1 does not belong to main account type %2.")
                .arg(r.level2Id)
                .arg(r.level1Id));
    // Trimming serves the test alone; the name is stored with whatever blanks it was given.
    require(!r.accName.trimmed().isEmpty(), QStringLiteral("Enter account name to save."));
}

}  // namespace

QString codeAndName(qlonglong code, const QString& name) {
    return QString::number(code) + QStringLiteral("  ") + name;
}

// The SQL sorts by code, so the list needs no sorting here. A class without accounts gives an
// empty list, not an error.
QVector<ClassEntry> classList(const QSqlDatabase& db, int level1Id) {
    QVector<ClassEntry> out;
    QSqlQuery q = db::exec(
        db, QStringLiteral("SELECT AccCode, AccName FROM AccLevel3 WHERE Level1ID = ? ORDER BY AccCode"),
        {level1Id});
    while (q.next()) {
        ClassEntry e;
        e.accCode = q.value(0).toLongLong();
        e.accName = q.value(1).toString();
        e.text = codeAndName(e.accCode, e.accName);
        out.append(e);
    }
    return out;
}

const QVector<int>& protectedMainTypes() {
    static const QVector<int> types = {100, 110, 120, 130, 140, 210, 220, 320, 400, 500, 600};
    return types;
}

// The list holds int. Main type codes have three digits, as addMainType enforces, so the cast
// changes none of them.
bool isProtectedMainType(qlonglong typeId) {
    return protectedMainTypes().contains(int(typeId));
}

namespace SystemAccounts {

// Lookups go by code, since names repeat: 13001001 and 50001006 both carry "Closing Inventory". A
// nullptr entry still counts as fixed but leaves the naming to the account row.
const QVector<Entry>& all() {
    static const QVector<Entry> entries = {
        {CashInHand, "Cash in Hand"},
        {WalkInCustomer, nullptr},
        {ClosingInventoryStock, "Closing Inventory"},
        {AdvanceIncomeTax, "Advance Income Tax Deducted"},
        {CashVendor, nullptr},
        {IncomeTaxOfOtherParties, "Income Tax Deducted of Other Parties"},
        {SalesTaxPayable, "Sales Tax Payable"},
        {ExciseDutyPayable, "Excise Duty Payable"},
        {FloodTaxPayable, "Flood Tax Payable"},
        {AccumulatedProfitLoss, "Accumulated Profit & Loss"},
        {Sales, "Sales"},
        {SaleReturns, nullptr},
        {DiscountEarned, "Discount Earned"},
        {OpeningInventory, "Opening Inventory"},
        {Purchases, "Purchases"},
        {PurchaseReturns, nullptr},
        {CarriageInwards, "Carriage & Freight Inwards"},
        {CostOfInventoryAdjusted, "Cost of Inventory Adjusted"},
        {ClosingInventoryCost, "Closing Inventory"},
        {ProductionAccount2, nullptr},
        {ProductionAccount3, nullptr},
        {LabourWages, "Labour Wages"},
        {FactoryOverhead, "Factory Overhead"},
        {CarriageOutwards, "Carriage & Freight Outwards"},
        {DiscountGiven, "Discount Given to Parties"},
    };
    return entries;
}

// Matches on the code alone, so 12001001 is fixed although its entry has no ledger name.
bool isFixed(qlonglong code) {
    const auto& e = all();
    return std::any_of(e.begin(), e.end(), [code](const Entry& x) { return x.code == code; });
}

// For 10001001 the result is "Cash in Hand" even if the account was renamed. For 12001001 the
// entry matches but has no literal, so the loop runs on and accountName is returned.
QString ledgerName(qlonglong code, const QString& accountName) {
    for (const Entry& e : all())
        if (e.code == code && e.ledgerName) return QString::fromUtf8(e.ledgerName);
    return accountName;
}

}  // namespace SystemAccounts

// Nature 62 gives {61, 62, 65}; a nature listed nowhere gives an empty list, which
// nextMainTypeCode reads as "count all main types".
QVector<int> natureGroup(int natureId) {
    for (const QVector<int>& g : natureGroups())
        if (g.contains(natureId)) return g;
    return {};
}

// With main types 100 (nature 10) and 140 (nature 11), a new type of nature 10 gets 141, because
// both natures share a group. Gaps below the highest code are not filled.
std::optional<qlonglong> nextMainTypeCode(int natureId, const QVector<MainTypeNature>& mainTypes) {
    const QVector<int> group = natureGroup(natureId);
    std::optional<qlonglong> highest;
    for (const MainTypeNature& m : mainTypes)
        if (group.isEmpty() || group.contains(m.natureId))
            if (!highest || m.typeId > *highest) highest = m.typeId;
    // No main type counted, so the group starts fresh: nature 62 takes its group's lowest, 61, and
    // gives 610. A result without three digits is dropped, as nature 5 would give 50.
    if (!highest) {
        const int lowest = group.isEmpty() ? natureId : group.front();
        const qlonglong first = qlonglong(lowest) * 10;
        return (first >= 100 && first <= 999) ? std::optional<qlonglong>(first) : std::nullopt;
    }
    // After 199 comes 200, which lies in the next hundred, so numbering stops instead of running
    // over.
    if (*highest % 100 == 99) return std::nullopt;
    return *highest + 1;
}

// Main type 120 without sub types gives 12001. The empty case must return first, because
// max_element would yield end(), which may not be dereferenced. After 12099 there is nothing:
// 12100 would divide back to main type 121.
std::optional<qlonglong> nextSubTypeCode(qlonglong mainType, const QVector<qlonglong>& subTypes) {
    if (subTypes.isEmpty()) return mainType * 100 + 1;
    const qlonglong highest = *std::max_element(subTypes.begin(), subTypes.end());
    if (highest % 100 == 99) return std::nullopt;
    return highest + 1;
}

// Sub type 12001 starts at 12001001. After 12001999 the next number, 12002000, would carry the
// prefix of sub type 12002 and fail checkAccountLinks, so nothing is proposed.
std::optional<qlonglong> nextAccountCode(qlonglong subType, const QVector<qlonglong>& accounts) {
    if (accounts.isEmpty()) return subType * 1000 + 1;
    const qlonglong highest = *std::max_element(accounts.begin(), accounts.end());
    if (highest % 1000 == 999) return std::nullopt;
    return highest + 1;
}

// nextMainTypeCode returns nothing both for a full range and for a nature whose first code lacks
// three digits, so the main type text names both causes.
QString levelFullMessage(ChartLevel level) {
    switch (level) {
    case ChartLevel::MainType:
        return QStringLiteral(
            "Select correct financial statements component to save or you may have added maximum number "
            "of account types in the selected component.");
    case ChartLevel::SubType:
        return QStringLiteral(
            "You have added maximum number of sub account types in the selected main account type.");
    case ChartLevel::Account:
        return QStringLiteral("You have added maximum number of accounts in the selected sub account type.");
    }
    return {};
}

// Reads all main types unfiltered, since the other overload needs every nature of the group and,
// for an ungrouped nature, all of them.
std::optional<qlonglong> nextMainTypeCode(const QSqlDatabase& db, int natureId) {
    QVector<MainTypeNature> rows;
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT TypeID, NatureID FROM AccLevel1"));
    while (q.next()) rows.append({q.value(0).toLongLong(), q.value(1).toInt()});
    return nextMainTypeCode(natureId, rows);
}

// Siblings are found by their TypeID link, not by the prefix of their code. An unknown main type
// has no rows and still gets a first code; addSubType then refuses it.
std::optional<qlonglong> nextSubTypeCode(const QSqlDatabase& db, qlonglong mainType) {
    QVector<qlonglong> codes;
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT Level2ID FROM AccLevel2 WHERE TypeID = ?"), {mainType});
    while (q.next()) codes.append(q.value(0).toLongLong());
    return nextSubTypeCode(mainType, codes);
}

// An unknown sub type also gets a proposal, ending in 001, which checkAccountLinks refuses when
// the account is added.
std::optional<qlonglong> nextAccountCode(const QSqlDatabase& db, qlonglong subType) {
    QVector<qlonglong> codes;
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT AccCode FROM AccLevel3 WHERE Level2ID = ?"), {subType});
    while (q.next()) codes.append(q.value(0).toLongLong());
    return nextAccountCode(subType, codes);
}

// The set must stand on a row and hold the AccLevel3 columns named here. `chosen` stays empty: it
// is for the window to fill before a save.
AccountRow accountFromRecord(const db::Recordset& rs) {
    AccountRow r;
    r.accCode = rs.integer(QStringLiteral("AccCode"));
    r.accName = rs.text(QStringLiteral("AccName"));
    r.level1Id = rs.integer(QStringLiteral("Level1ID"));
    r.level2Id = rs.integer(QStringLiteral("Level2ID"));
    r.contact = rs.text(QStringLiteral("Contact"));
    r.address = rs.text(QStringLiteral("Address"));
    r.branch = rs.text(QStringLiteral("Branch"));
    r.accountTitle = rs.text(QStringLiteral("AccountTitle"));
    r.accountNo = rs.text(QStringLiteral("AccountNo"));
    r.phone = rs.text(QStringLiteral("Phone"));
    r.mobile = rs.text(QStringLiteral("Mobile"));
    r.fax = rs.text(QStringLiteral("Fax"));
    r.email = rs.text(QStringLiteral("EMail"));
    r.website = rs.text(QStringLiteral("Website"));
    r.salesTaxRegnNo = rs.text(QStringLiteral("SalesTaxRegnNo"));
    r.ntn = rs.text(QStringLiteral("NTN"));
    r.creditLimit = db::Decimal::fromVariant(rs.value(QStringLiteral("CreditLimit")));
    r.creditTerms = rs.text(QStringLiteral("CreditTerms"));
    r.remarks = rs.text(QStringLiteral("Remarks"));
    r.isDefault = rs.boolean(QStringLiteral("Default"));
    r.empId = rs.integer(QStringLiteral("EmpID"));
    r.sectorId = rs.integer(QStringLiteral("SectorID"));
    r.region1Id = rs.integer(QStringLiteral("Region1ID"));
    r.region2Id = rs.integer(QStringLiteral("Region2ID"));
    // Keeps all columns of the set, because a later save or delete picks from this the ones it
    // compares.
    r.read = db::RowRead::of(rs, rs.columnNames());
    return r;
}

// SELECT * supplies the columns accountFromRecord asks for and lets `read` cover the whole row. A
// missing account is an empty result, not an exception.
std::optional<AccountRow> readAccount(const QSqlDatabase& db, qlonglong accCode) {
    const db::Recordset rs = db::Recordset::open(
        db, QStringLiteral("SELECT * FROM AccLevel3 WHERE AccCode = ?"), {accCode});
    if (rs.isEmpty()) return std::nullopt;
    return accountFromRecord(rs);
}

bool mainTypeExists(const QSqlDatabase& db, qlonglong typeId) {
    return exists(db, QStringLiteral("SELECT 1 FROM AccLevel1 WHERE TypeID = ?"), {typeId});
}
bool subTypeExists(const QSqlDatabase& db, qlonglong level2Id) {
    return exists(db, QStringLiteral("SELECT 1 FROM AccLevel2 WHERE Level2ID = ?"), {level2Id});
}
bool accountExists(const QSqlDatabase& db, qlonglong accCode) {
    return exists(db, QStringLiteral("SELECT 1 FROM AccLevel3 WHERE AccCode = ?"), {accCode});
}

// The order decides which reason is given: a protected code without a stored row reports NotFound,
// and a protected type with sub types reports Protected.
DeleteBlock mainTypeDeleteBlock(const QSqlDatabase& db, qlonglong typeId) {
    if (!mainTypeExists(db, typeId)) return DeleteBlock::NotFound;
    if (isProtectedMainType(typeId)) return DeleteBlock::Protected;
    if (exists(db, QStringLiteral("SELECT 1 FROM AccLevel2 WHERE TypeID = ? LIMIT 1"), {typeId}))
        return DeleteBlock::HasSubTypes;
    return DeleteBlock::None;
}

// A sub type has no protected list of its own; accounts under it are what hold it back.
DeleteBlock subTypeDeleteBlock(const QSqlDatabase& db, qlonglong level2Id) {
    if (!subTypeExists(db, level2Id)) return DeleteBlock::NotFound;
    if (exists(db, QStringLiteral("SELECT 1 FROM AccLevel3 WHERE Level2ID = ? LIMIT 1"), {level2Id}))
        return DeleteBlock::HasAccounts;
    return DeleteBlock::None;
}

// Default is an SQL keyword, hence the quotes around the column name. One query answers two
// questions: an invalid result means no row, a nonzero one a default account, which is reported
// before any ledger lines.
DeleteBlock accountDeleteBlock(const QSqlDatabase& db, qlonglong accCode) {
    const QVariant flag =
        db::scalar(db, QStringLiteral("SELECT \"Default\" FROM AccLevel3 WHERE AccCode = ?"), {accCode});
    if (!flag.isValid()) return DeleteBlock::NotFound;
    if (flag.toInt() != 0) return DeleteBlock::DefaultAccount;
    if (exists(db, QStringLiteral("SELECT 1 FROM SubTransactions WHERE AccCode = ? LIMIT 1"), {accCode}))
        return DeleteBlock::HasLedgerLines;
    return DeleteBlock::None;
}

// Ledger lines are the one case worded here, to name the account. None gives an empty text under
// the same title, so callers must tell a refusal by the block and not by the title.
Refusal accountEditorDeleteRefusal(DeleteBlock block, const QString& accountName) {
    const QString cannot = QStringLiteral("Cannot Delete");
    if (block == DeleteBlock::HasLedgerLines)
        return {QStringLiteral("There have been ledger entries recorded for the selected account, ") +
                    accountName + QStringLiteral("."),
                cannot};
    return {blockText(block), cannot};
}

// The guard opens before the checks so that they and the insert share one transaction; otherwise
// the code could be taken between the test and the INSERT.
void addMainType(const QSqlDatabase& db, const MainTypeRow& row) {
    db::WriteGuard g(db);
    require(row.typeId >= 100 && row.typeId <= 999,
            QStringLiteral("A main account type code has three digits."));
    require(!row.type.trimmed().isEmpty(), QStringLiteral("Enter main account type to save."));
    require(exists(db, QStringLiteral("SELECT 1 FROM FSNature WHERE NatureID = ?"), {row.natureId}),
            QStringLiteral("Select correct financial statements component to save."));
    require(!mainTypeExists(db, row.typeId),
            QStringLiteral("Main account type code %1 is already in use. Select another financial "
                           "statements component.")
                .arg(row.typeId));
    db::exec(db, QStringLiteral("INSERT INTO AccLevel1 (TypeID, Type, NatureID) VALUES (?, ?, ?)"),
             {row.typeId, row.type, row.natureId});
    g.commit();
}

// The nature is compared although only the name is written, so a nature changed elsewhere refuses
// the rename. The caller must keep the returned read for its next save, or that save would be
// compared with the old name.
db::RowRead renameMainType(const QSqlDatabase& db, qlonglong typeId, const QString& name, const db::RowRead& read) {
    require(!name.trimmed().isEmpty(), QStringLiteral("Enter main account type to save."));
    return db::updateRow(db, {QStringLiteral("AccLevel1"), QStringLiteral("TypeID"), typeId},
                         read.only(mainTypeShown()), {QStringLiteral("Type")}, {name});
}

// The block is determined again inside the transaction, since a sub type may have been added after
// the window last looked. A row already gone stops at require with the NotFound text, before
// deleteRow runs.
void deleteMainType(const QSqlDatabase& db, qlonglong typeId, const db::RowRead& read) {
    db::WriteGuard g(db);
    const DeleteBlock b = mainTypeDeleteBlock(db, typeId);
    require(b == DeleteBlock::None, blockText(b));
    db::deleteRow(db, {QStringLiteral("AccLevel1"), QStringLiteral("TypeID"), typeId}, read.only(mainTypeShown()));
    g.commit();
}

void addSubType(const QSqlDatabase& db, const SubTypeRow& row) {
    db::WriteGuard g(db);
    require(!row.name.trimmed().isEmpty(), QStringLiteral("Enter sub account type to save."));
    require(mainTypeExists(db, row.typeId),
            QStringLiteral("Main account type %1 is no longer in the chart.").arg(row.typeId));
    // For main type 120 this admits 12001 to 12099. 12000 also divides to 120, so the remainder
    // test is what refuses it; nextSubTypeCode starts at 01 accordingly.
    require(row.level2Id / 100 == row.typeId && row.level2Id % 100 != 0,
            QStringLiteral("Sub account type code %1 does not belong to main account type %2.")
                .arg(row.level2Id)
                .arg(row.typeId));
    require(!subTypeExists(db, row.level2Id),
            QStringLiteral("Sub account type code %1 is already in use.").arg(row.level2Id));
    db::exec(db, QStringLiteral("INSERT INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (?, ?, ?)"),
             {row.level2Id, row.name, row.typeId});
    g.commit();
}

// Writes L2AccName alone, so the sub type's code and main type stay as they are.
db::RowRead renameSubType(const QSqlDatabase& db, qlonglong level2Id, const QString& name, const db::RowRead& read) {
    require(!name.trimmed().isEmpty(), QStringLiteral("Enter sub account type to save."));
    return db::updateRow(db, {QStringLiteral("AccLevel2"), QStringLiteral("Level2ID"), level2Id},
                         read.only(subTypeShown()), {QStringLiteral("L2AccName")}, {name});
}

// The accounts check and the delete share one transaction, so that the answer still holds when the
// row is removed.
void deleteSubType(const QSqlDatabase& db, qlonglong level2Id, const db::RowRead& read) {
    db::WriteGuard g(db);
    const DeleteBlock b = subTypeDeleteBlock(db, level2Id);
    require(b == DeleteBlock::None, blockText(b));
    db::deleteRow(db, {QStringLiteral("AccLevel2"), QStringLiteral("Level2ID"), level2Id}, read.only(subTypeShown()));
    g.commit();
}

void addAccount(const QSqlDatabase& db, const AccountRow& row) {
    db::WriteGuard g(db);
    // Runs before the link checks, so a chosen sub type that was deleted is reported as a chosen
    // row gone and not as a failed link.
    db::requireStored(db, row.chosen);
    checkAccountLinks(db, row);
    require(!row.isDefault, QStringLiteral("A new account cannot be a default account."));
    require(!accountExists(db, row.accCode),
            QStringLiteral("Account code %1 is already in use.").arg(row.accCode));
    // The statement and the values both use the full column order, code included.
    db::exec(db, db::schema::insertStatement(QStringLiteral("AccLevel3"), accountColumns()), accountValues(row));
    g.commit();
}

// Names used as `written` must also stand in accountColumns, spelled the same, or updateAccount
// throws.
const QStringList& chartAccountColumns() {
    static const QStringList columns = {QStringLiteral("AccName"), QStringLiteral("Level1ID"),
                                        QStringLiteral("Level2ID")};
    return columns;
}

// Writes a chosen subset of columns from a completely filled row. Both the stored flag and the
// row's own must be clear, so this path can neither edit a default account nor turn an account
// into one.
db::RowRead updateAccount(const QSqlDatabase& db, const AccountRow& row, const QStringList& written) {
    db::WriteGuard g(db);
    const QVariant flag = db::scalar(
        db, QStringLiteral("SELECT \"Default\" FROM AccLevel3 WHERE AccCode = ?"), {row.accCode});
    // A row gone since it was read is refused as such by the writer.
    if (flag.isValid())
        require(flag.toInt() == 0 && !row.isDefault,
                QStringLiteral("This is a default account. You cannot edit it."));
    db::requireStored(db, row.chosen);
    // Checks the whole row whatever `written` names, so the code, both links and the name must be
    // filled even when just a phone number is saved.
    checkAccountLinks(db, row);
    // The columns named, or every column but the code, which stays.
    const QStringList columns = written.isEmpty() ? accountColumns().mid(1) : written;
    const QVariantList all = accountValues(row);
    QVariantList values;
    for (const QString& c : columns) {
        const qsizetype at = accountColumns().indexOf(c);
        // Index -1 is an unknown name and 0 is AccCode; both are refused. AccName, at 1, is the
        // first column that can be written.
        if (at < 1) throw db::DbError(QStringLiteral("An account has no column %1 to write.").arg(c));
        values << all[at];
    }
    // The comparison covers the same columns as the write: saving AccName is not refused because
    // Phone was changed elsewhere.
    const db::RowRead next = db::updateRow(db, {QStringLiteral("AccLevel3"), QStringLiteral("AccCode"), row.accCode},
                                           row.read.only(columns), columns, values);
    g.commit();
    return next;
}

// Compares all columns but the code, unlike updateAccount, so a phone number changed elsewhere is
// enough to refuse the delete. `read` should therefore come from a full row, as readAccount gives
// it.
void deleteAccount(const QSqlDatabase& db, qlonglong accCode, const db::RowRead& read) {
    db::WriteGuard g(db);
    const DeleteBlock b = accountDeleteBlock(db, accCode);
    require(b == DeleteBlock::None, blockText(b));
    db::deleteRow(db, {QStringLiteral("AccLevel3"), QStringLiteral("AccCode"), accCode},
                  read.only(accountColumns().mid(1)));
    g.commit();
}

}  // namespace masters
