/*
 * Checks that a newly created database has the agreed tables and that the file itself enforces the
 * rules between them. The layouts below are a second, hand-written statement of the schema; a
 * parameterised test compares each one column by column with both the schema declared in code and
 * what SQLite reports for the file. A change to the schema therefore has to be made in the layout
 * as well, in the same column order. The remaining tests write rows to a database of their own and
 * cover cascading deletes, refused orphans, key numbering, case, defaults and indexes.
 */
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/FreshDatabase.h"
#include "db/Schema.h"

namespace {

using db::schema::Kind;

// The layout every table must have, written out independently of the schema
// code: name:kind in the writers' order; '*' marks the key.
// A auto-number, W whole number, M amount, T text, D date, DT date-time, Y yes/no;
// V a row's count of saves (never Null); a trailing '!' marks a column that may not be Null.
struct Layout {
    const char* table;
    // Tokens are separated by plain spaces, and the markers stand at the end: TranNo:A* is an
    // auto-number key, TranNo:W! a whole number that may not be null.
    const char* columns;
};

// Spelling, case and order all count, because names are compared exactly and by position. The
// no-break spaces in the Currencies names belong to those names.
const Layout kLayouts[] = {
    {"Transactions",
     "TranNo:A* DocNo:W DocNo2:W TranDate:D Nature:T EmpID:W JobIDFrom:W JobIDTo:W Desc:T "
     "TranType:W D1:T D1Date:T D2:T D2Date:T PartyCode:W PartyCode2:W Text1:T Text2:T Text3:T "
     "Text4:T Text5:T Text6:T Text7:T Text8:T Text9:T Text10:T Text11:T Text12:T Numeric1:W "
     "Numeric2:W Discount:M Tax1:M Tax2:M AdditionalTax:M Carriage:M TrAmount:M Received:M "
     "Balance:M WordsAmt:T LocationFrom:W LocationTo:W FYID:W CompanyID:W UserAdded:W "
     "TimeAdded:DT UserEdited:W TimeEdited:DT Posted:Y Cancel:Y InvLedger:Y RowVersion:V"},
    {"SubTransactions",
     "Serial:A* TranNo:W! AccCode:W AccName:T Desc:T Debit:M Credit:M Balance:M Status:T"},
    {"AccountTotals",
     "CompanyID:W! FYID:W! Posted:Y Cancel:Y Period:T! AccCode:W! Debit:W! Credit:W! Lines:W!"},
    {"StockTotals",
     "CompanyID:W! FYID:W! Posted:Y Cancel:Y InvLedger:Y Period:T! ItemCode:T! StockIn:W! StockOut:W! Lines:W!"},
    {"StockFlow",
     "FlowId:A* TranNo:W! Serial:W ItemCode:T ItemName:T ProductSerials:T Packing:T Packs:W "
     "PackPcs:W StockIn:M StockOut:M Unit:T Rate:M GrossAmt:M DiscRate:M DiscAmt:M ItemValue:M "
     "Tax1RateType:Y Tax1Rate:M Tax1Amt:M Tax2RateType:Y Tax2Rate:M Tax2Amt:M TotalInclTax:M "
     "LocationID:W JobID:W Balance:M"},
    {"AgingDr",
     "Serial:A* TranNo:W! DocNo:W DocNo2:W TranDate:D TranDate2:D PartyCode:W TranType:W "
     "TrAmount:M TrAmountExTax:M Return:M Payment:M WHTaxRt:M WHTax:M FloodTaxRt:M FloodTax:M "
     "STRt:M STax:M AdvAdj:M Discount:M TotPayment:M FYID:W CompanyID:W InvType:W"},
    {"AgingCr",
     "Serial:A* TranNo:W! DocNo:W DocNo2:W VendorInvNo:T TranDate:D TranDate2:D PartyCode:W "
     "TranType:W TrAmount:M TrAmountExTax:M Return:M Payment:M WHTaxRt:M WHTax:M FloodTaxRt:M "
     "FloodTax:M STRt:M STax:M AdvAdj:M Discount:M TotPayment:M FYID:W CompanyID:W InvType:W"},
    {"TranType", "TranType:W* Name:T short:T"},
    {"AccLevel1", "TypeID:W* Type:T NatureID:W RowVersion:V"},
    {"AccLevel2", "Level2ID:W* L2AccName:T TypeID:W RowVersion:V"},
    {"AccLevel3",
     "AccCode:W* AccName:T Level1ID:W Level2ID:W Contact:T Address:T Branch:T AccountTitle:T "
     "AccountNo:T Phone:T Mobile:T Fax:T EMail:T Website:T SalesTaxRegnNo:T NTN:T CreditLimit:M "
     "CreditTerms:T Remarks:T Default:Y EmpID:W SectorID:W Region1ID:W Region2ID:W RowVersion:V"},
    {"FS", "FSID:W* FSType:T"},
    {"FSNature", "NatureID:W* FSID:W AccNatureTop:T"},
    {"TempBS", "TypeID:W NatureID:W Type:T Balance:M"},
    {"StockLevel1", "CatID:T* CatName:T RowVersion:V"},
    {"StockLevel2", "SubCatID:T* SubCatName:T CatID:T RowVersion:V"},
    {"StockLevel3",
     "ItemCode:T* ItemName:T Description:T BrandID:W Rack:T PurchasePrice:M SellingPrice:M "
     "sellingprice2:M sellingprice3:M PackPcs:W Unit:T ReorderLevel:M Tax1RateType:Y Tax1Rate:M "
     "Tax2RateType:Y Tax2Rate:M valuationcost1:M ValuationCost2:M ValuationType:Y Status:Y "
     "CatID:T SubCatID:T RowVersion:V"},
    {"StockLocation", "LocationID:W* LocationName:T Description:T RowVersion:V"},
    {"Brands", "BrandID:A* BrandName:T RowVersion:V"},
    {"Employees",
     "EmpID:A* EmpName:T FatherName:T Address:T Telephone:T EMail:T DateofBirth:D NICNo:T "
     "Department:T Designation:T Salary:T DateJoin:D DateLeft:D Remarks:T Reference:T Status:Y RowVersion:V"},
    {"Regions1", "Region1ID:A* Region1Name:T RowVersion:V"},
    {"Regions2", "Region2ID:A* Region2Name:T Region1ID:W RowVersion:V"},
    {"BizSectors", "SectorID:A* SectorName:T RowVersion:V"},
    {"Jobs",
     "JobID:A* JobNo:W JobDate:D JobDesc:T OrderRefDate:T ExpDeliveryDate:T CustomerCode:W "
     "CustomerName:T Address:T Telephone:T Contact:T EstimatedCost:T ValueofWork:T InchargeID:W "
     "CompletionDate:T Status:Y DeliveryRefDate:T Remarks:T RowVersion:V"},
    {"Companies",
     "CompanyID:W* Name:T Address:T telephones:T Fax:T EMail:T Website:T NTN:T SalesTaxReg:T "
     "Description:T Active:Y Status:Y StockMovement:W stocklocationid:W QF:W QTM:W POF:W POTM:W "
     "DCF:W DCTM:W SIF:W SITM:W SIFtax:W SITMtax:W cserial:W Country:T currencyname:T ccode:T "
     "termspo:T termsquote:T RowVersion:V"},
    {"FinancialYear", "FYID:W* Abbreviation:T FinancialYearStart:D FinancialYearEnd:D RowVersion:V"},
    {"Users", "UserID:W* UserName:T Password:T Notes:T RowVersion:V"},
    {"userrights",
     "rightid:W* RightType:T operator1:Y operator2:Y operator3:Y operator4:Y operator5:Y "
     "operator6:Y operator7:Y operator8:Y operator9:Y RowVersion:V"},
    {"BusinessInfo", "CompanyID:W UserID:W FYID:W"},
    {"Currencies", "Serial:W* Country:T CCode\u00A0\u00A0:T Curency\u00A0\u00A0:T RowVersion:V"},
    {"HelpIndex", "ID:W* Heading:T Matter:T"},
    {"CompanyItemCosts", "CompanyID:W! FYID:W! ItemCode:T! Cost:M"},
};

// A code that matches none of the letters is taken as yes/no, so a mistyped letter shows up as a
// wrong kind on any column that is not yes/no.
Kind kindOf(const QString& code) {
    if (code == "A") return Kind::AutoNumber;
    if (code == "W") return Kind::Whole;
    if (code == "M") return Kind::Amount;
    if (code == "T") return Kind::Text;
    if (code == "D") return Kind::Date;
    if (code == "DT") return Kind::DateTime;
    if (code == "V") return Kind::Version;
    return Kind::YesNo;
}

// What SQLite reports for a column of each kind.
struct Declared {
    QString type;
    // This is what follows from the kind and the key alone; the '!' marker is added to it by the
    // test.
    bool notNull;
};
// An auto-number key is expected to report no NOT NULL, as SQLite fills in the next number when it
// is given null. Other keys have to carry the constraint, because SQLite would otherwise accept
// null in a key that is not its integer row number. The default branch covers text, dates and
// date-times.
Declared declaredFor(Kind kind, bool key) {
    switch (kind) {
        case Kind::AutoNumber:
            return {"INTEGER", false};
        case Kind::Whole:
            return {"INTEGER", key};
        case Kind::Amount:
            return {"REAL", false};
        case Kind::YesNo:
        case Kind::Version:
            return {"INTEGER", true};
        default:
            return {"TEXT", key};
    }
}

// The layout tests only read, so one database is created for the whole suite instead of one per
// table.
class SchemaLayout : public ::testing::TestWithParam<Layout> {
protected:
    static void SetUpTestSuite() { fresh = new FreshDatabase("schema-layout"); }
    static void TearDownTestSuite() {
        delete fresh;
        fresh = nullptr;
    }
    // It has to be static because the suite-wide set-up runs before any test object exists.
    static FreshDatabase* fresh;
};
FreshDatabase* SchemaLayout::fresh = nullptr;

// Each token is taken apart into name, kind and markers, then held against the declared column at
// the same index and the next row that SQLite returns, so a column out of place fails as well as a
// missing one.
TEST_P(SchemaLayout, TableHasTheColumnsKindsAndKeyOfItsLayout) {
    const Layout& layout = GetParam();
    const QStringList expected =
        QString::fromUtf8(layout.columns).split(QLatin1Char(' '), Qt::SkipEmptyParts);

    const db::schema::Table* declared = db::schema::table(layout.table);
    // These two checks stop the test at once: the loop below uses the pointer and indexes the
    // declared columns by the length of the layout.
    ASSERT_NE(declared, nullptr) << layout.table;
    ASSERT_EQ(declared->columns.size(), expected.size()) << layout.table;

    QSqlQuery info = db::exec(fresh->db(),
                              "SELECT name, type, \"notnull\", pk FROM pragma_table_info(?) "
                              "ORDER BY cid",
                              {QString::fromUtf8(layout.table)});
    for (int i = 0; i < expected.size(); ++i) {
        QString token = expected[i];
        // Markers are removed from the end of the token before the kind is read: CompanyID:W!
        // becomes CompanyID:W, which then splits into CompanyID and W.
        const bool required = token.endsWith('!');
        if (required) token.chop(1);
        const bool key = token.endsWith('*');
        if (key) token.chop(1);
        const QString name = token.section(':', 0, 0);
        const Kind kind = kindOf(token.section(':', 1, 1));
        SCOPED_TRACE(QStringLiteral("%1.%2").arg(layout.table, name).toStdString());

        EXPECT_EQ(declared->columns[i].name, name);
        EXPECT_EQ(declared->columns[i].kind, kind);
        EXPECT_EQ(declared->columns[i].key, key);

        // The file may have fewer columns than the layout; stopping here avoids reading values
        // from a row that does not exist.
        ASSERT_TRUE(info.next());
        EXPECT_EQ(info.value(0).toString(), name);
        const Declared want = declaredFor(kind, key);
        // Only the first word of the declared type is compared.
        EXPECT_EQ(info.value(1).toString().section(' ', 0, 0), want.type);
        EXPECT_EQ(info.value(2).toInt() == 1, want.notNull || required);
        // The schema code counts every key as not nullable, including auto-numbers for which the
        // file reports no constraint. That is why the key is added here and not in the check
        // above.
        EXPECT_EQ(!declared->columns[i].nullable, want.notNull || required || key);
        // SQLite numbers the columns of a key from 1, so a value of 1 marks the key column here
        // and 0 marks an ordinary one.
        EXPECT_EQ(info.value(3).toInt() == 1, key);
    }
    EXPECT_FALSE(info.next()) << "more columns in the file than in the layout";
}

// The table name becomes part of the test name, so it has to be unique among the layouts and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(EveryTable, SchemaLayout, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.table); });

// The tests above go from layout to schema and would not notice a table that has no layout.
// Comparing the two counts closes that gap.
TEST(SchemaDeclaration, EveryTableHasALayoutAbove) {
    EXPECT_EQ(db::schema::tables().size(), static_cast<int>(std::size(kLayouts)));
}

// Behaviour of the created file: keys, relations, defaults and names.
class SchemaBehaviour : public ::testing::Test {
protected:
    // The order of these two members matters: conn is initialised from fresh, and on destruction
    // the handle goes before the database. Each test gets a new pair.
    FreshDatabase fresh{"schema-behaviour"};
    QSqlDatabase conn = fresh.db();

    // Returns the TranNo that SQLite assigned, which the tests use to attach lines and to watch
    // the numbering.
    int addHeader() {
        QSqlQuery q = db::exec(conn,
                               "INSERT INTO Transactions (DocNo, TranType, FYID, CompanyID) "
                               "VALUES (1, 41, 1, 1)");
        return q.lastInsertId().toInt();
    }
    // Adds exactly one row to each of the four child tables, so a header with its full set counts
    // 4 in children().
    void addChildren(int tranNo) {
        db::exec(conn,
                 "INSERT INTO SubTransactions (TranNo, AccCode, Debit) VALUES (?, 10001001, 5)",
                 {tranNo});
        db::exec(conn, "INSERT INTO StockFlow (TranNo, Serial, ItemCode) VALUES (?, 1, 'A')",
                 {tranNo});
        db::exec(conn, "INSERT INTO AgingDr (TranNo, DocNo) VALUES (?, 1)", {tranNo});
        db::exec(conn, "INSERT INTO AgingCr (TranNo, DocNo, VendorInvNo) VALUES (?, 1, 'V1')",
                 {tranNo});
    }
    int children(int tranNo) {
        int n = 0;
        for (const char* t : {"SubTransactions", "StockFlow", "AgingDr", "AgingCr"})
            n += countRows(conn, t, "TranNo = ?", {tranNo});
        return n;
    }
};

// The statement names Transactions alone, so the removal from the four child tables is done by the
// relations in the file. The second header shows that rows of other transactions are left alone.
TEST_F(SchemaBehaviour, DeletingAHeaderDeletesItsLinesAndOpenItemsOnly) {
    const int doomed = addHeader();
    const int kept = addHeader();
    addChildren(doomed);
    addChildren(kept);
    ASSERT_EQ(children(doomed), 4);

    db::exec(conn, "DELETE FROM Transactions WHERE TranNo = ?", {doomed});

    EXPECT_EQ(children(doomed), 0);
    EXPECT_EQ(children(kept), 4);
}

class ChildWithoutHeader : public SchemaBehaviour,
                           public ::testing::WithParamInterface<const char*> {};

TEST_P(ChildWithoutHeader, IsRefused) {
    const QString table = GetParam();
    // Adding 1000 to the newest number gives one that no header has, while Transactions itself is
    // not empty.
    const int unknown = addHeader() + 1000;
    EXPECT_THROW(
        db::exec(conn, QString("INSERT INTO %1 (TranNo) VALUES (?)").arg(table), {unknown}),
        db::DbError);
    // A foreign key lets null pass, so a line with no header at all has to be stopped by NOT NULL
    // on TranNo.
    EXPECT_THROW(db::exec(conn, QString("INSERT INTO %1 (TranNo) VALUES (NULL)").arg(table)),
                 db::DbError);
    // The refused inserts leave the counts as they were: SubTransactions holds 10 rows at this
    // point, the other three tables none.
    EXPECT_EQ(countRows(conn, table), table == "SubTransactions" ? 10 : 0);
}

INSTANTIATE_TEST_SUITE_P(EveryChildTable, ChildWithoutHeader,
                         ::testing::Values("SubTransactions", "StockFlow", "AgingDr", "AgingCr"),
                         testnames::ByValue());

// Without AUTOINCREMENT, SQLite would take the highest existing number plus one and so give a
// deleted last number out again. After deleting the second header, the next one has to be above
// it, not equal to it.
TEST_F(SchemaBehaviour, HeadersGetIncreasingNumbersThatAreNeverReused) {
    const int first = addHeader();
    const int second = addHeader();
    EXPECT_GT(second, first);
    EXPECT_EQ(db::scalar(conn, "SELECT MAX(TranNo) FROM Transactions").toInt(), second);

    db::exec(conn, "DELETE FROM Transactions WHERE TranNo = ?", {second});
    EXPECT_GT(addHeader(), second);
}

TEST_F(SchemaBehaviour, NamesAndTextKeysMatchInAnyCase) {
    // SQLite matches table and column names in any case by itself. The text key further down is a
    // stored value, and it matches only because its column compares without regard to case.
    EXPECT_EQ(db::scalar(conn, "SELECT fyid FROM financialyear").toInt(), 1);
    EXPECT_EQ(db::scalar(conn, "SELECT COUNT(*) FROM stocklevel3").toInt(), 0);
    EXPECT_EQ(
        db::scalar(conn, "SELECT catname FROM STOCKLEVEL1 WHERE catid = 'SERVICE'").toString(),
        QString("Services"));
    // Services are told apart from other categories whatever case the key was typed in.
    db::exec(conn, "INSERT INTO StockLevel1 (CatID, CatName) VALUES ('RAW', 'Raw material')");
    // LIKE ignores the case of ASCII letters by default, so the service category is left out and
    // RAW is the one row counted.
    EXPECT_EQ(
        db::scalar(conn, "SELECT COUNT(*) FROM StockLevel1 WHERE CatID NOT LIKE 'service'").toInt(),
        1);
    // RAW is already stored, and raw counts as the same key. The null key after it is refused by
    // NOT NULL, which a text key needs for that in SQLite.
    EXPECT_THROW(db::exec(conn, "INSERT INTO StockLevel1 (CatID) VALUES ('raw')"), db::DbError);
    EXPECT_THROW(db::exec(conn, "INSERT INTO StockLevel1 (CatID) VALUES (NULL)"), db::DbError);
}

TEST_F(SchemaBehaviour, UnwrittenAmountsAreNullAndYesNoColumnsAreClear) {
    const int tranNo = addHeader();
    db::exec(conn, "INSERT INTO SubTransactions (TranNo, AccCode, Debit) VALUES (?, 10001001, 5)",
             {tranNo});
    // An amount that was not written stays null and is not turned into zero. TOTAL gives 0.0 over
    // nothing but nulls, where SUM would give null.
    QSqlQuery q = db::exec(conn,
                           "SELECT Credit IS NULL, TOTAL(Credit) FROM SubTransactions "
                           "WHERE TranNo = ?",
                           {tranNo});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_EQ(q.value(1).toDouble(), 0.0);

    q = db::exec(conn, "SELECT Posted, Cancel, InvLedger FROM Transactions WHERE TranNo = ?",
                 {tranNo});
    ASSERT_TRUE(q.next());
    // The header was added without these three flags, so a sum of 0 shows that they start clear.
    EXPECT_EQ(q.value(0).toInt() + q.value(1).toInt() + q.value(2).toInt(), 0);
    EXPECT_THROW(db::exec(conn, "UPDATE Transactions SET Posted = NULL WHERE TranNo = ?", {tranNo}),
                 db::DbError);
    // A yes/no column takes more than a ban on null: -1 is refused as well, so code that writes a
    // true value has to use 1.
    EXPECT_THROW(db::exec(conn, "UPDATE Transactions SET Posted = -1 WHERE TranNo = ?", {tranNo}),
                 db::DbError);
}

TEST_F(SchemaBehaviour, CurrencyColumnsAreReachedOnlyWithTheirNoBreakSpaces) {
    const QString symbol = db::schema::quoted(db::schema::currencySymbolColumn());
    // The name comes from the schema code with its no-break spaces and is quoted, because unquoted
    // they could not be relied on to reach the column.
    EXPECT_EQ(db::scalar(
                  conn, QString("SELECT %1 FROM Currencies WHERE Country = 'Pakistan'").arg(symbol))
                  .toString(),
              QString("Rs"));
    // Without the trailing no-break spaces the unquoted names match no column, and the statement
    // fails.
    EXPECT_THROW(db::exec(conn, "SELECT CCode FROM Currencies"), db::DbError);
    EXPECT_THROW(db::exec(conn, "SELECT Curency FROM Currencies"), db::DbError);
    // Quoted, SQLite falls back to reading the name as a text literal: still not the column.
    EXPECT_EQ(
        db::scalar(conn, "SELECT \"CCode\" FROM Currencies WHERE Country = 'Pakistan'").toString(),
        QString("CCode"));
}

TEST_F(SchemaBehaviour, ReportLookupsHaveTheirIndexes) {
    // Looks for an index whose columns are exactly those given, in that order. An index on the
    // same columns in another order, or with one more at the end, does not count, since the joined
    // names are compared whole.
    auto indexed = [&](const QString& table, const QString& columns) {
        QSqlQuery ix = db::exec(conn, "SELECT name FROM pragma_index_list(?)", {table});
        while (ix.next()) {
            QStringList cols;
            // Sorting by seqno gives the columns in the order the index uses them, which decides
            // the lookups it can serve.
            QSqlQuery c = db::exec(conn, "SELECT name FROM pragma_index_info(?) ORDER BY seqno",
                                   {ix.value(0).toString()});
            while (c.next()) cols << c.value(0).toString();
            if (cols.join(',') == columns) return true;
        }
        return false;
    };
    // An index helps a search on its leading columns, so this one serves a lookup by company, year
    // and type as well as one that adds the document number.
    EXPECT_TRUE(indexed("Transactions", "CompanyID,FYID,TranType,DocNo"));
    for (const char* child : {"SubTransactions", "StockFlow", "AgingDr", "AgingCr"})
        EXPECT_TRUE(indexed(child, "TranNo")) << child;
    EXPECT_TRUE(indexed("SubTransactions", "AccCode"));
    EXPECT_TRUE(indexed("StockFlow", "ItemCode"));
    EXPECT_TRUE(indexed("AgingDr", "DocNo,TranDate,PartyCode,FYID,CompanyID"));
    EXPECT_TRUE(indexed("AgingCr", "VendorInvNo,TranDate,PartyCode,FYID,CompanyID"));
}

}  // namespace
