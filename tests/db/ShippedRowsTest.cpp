/*
 * Checks the rows that a newly made database already contains, from document types, rights and the
 * chart of accounts to companies, the login and the first financial year. The ShippedRows tests
 * share one database, made once for the suite and read through small query helpers, so a test that
 * wrote to it could change the result of another. Many checks pair an exact list of ids or names
 * with a COUNT of the rows that break a rule, which must be 0. The year tests near the end use no
 * database and call the date functions directly.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <QSqlQuery>
#include <QTextDocument>

#include "db/Connection.h"
#include "db/FreshDatabase.h"
#include "db/Password.h"
#include "db/Schema.h"
#include "db/ShippedRows.h"

namespace {

// One database for the whole suite: these tests only read.
class ShippedRows : public ::testing::Test {
protected:
    // gtest calls this once before the first test of the suite. The pointer is static because a
    // fixture object is built anew for each test and could not keep the database between them.
    static void SetUpTestSuite() { fresh = new FreshDatabase("shipped-rows"); }
    // Runs after the last test of the suite. Clearing the pointer leaves a known state if the
    // suite is set up again in the same process, as in a repeated run.
    static void TearDownTestSuite() {
        delete fresh;
        fresh = nullptr;
    }
    // Usable only between set-up and tear-down of the suite, because it dereferences the shared
    // pointer.
    static QSqlDatabase conn() { return fresh->db(); }
    // Collects the first column as integers, in the order the query returns them. The lists are
    // compared in order, so a query that can give several rows needs an ORDER BY. Duplicates are
    // kept and therefore show up as a mismatch, and no rows give an empty list.
    static QList<int> ids(const QString& sql) {
        QList<int> out;
        QSqlQuery q = db::exec(conn(), sql);
        while (q.next()) out << q.value(0).toInt();
        return out;
    }
    // The binds fill the question marks of the statement in order; callers convert the single
    // result with toInt or toString.
    static QVariant value(const QString& sql, const QVariantList& binds = {}) {
        return db::scalar(conn(), sql, binds);
    }
    static FreshDatabase* fresh;
};
// A static data member that is not inline needs this definition outside the class. It stays null
// until the suite is set up.
FreshDatabase* ShippedRows::fresh = nullptr;

TEST_F(ShippedRows, EveryDocumentTypeHasItsRow) {
    // Equality works in both directions: a missing type fails, and so does an extra one. A new
    // document type has to be added to this list and to the count of short names below.
    EXPECT_EQ(ids("SELECT TranType FROM TranType ORDER BY TranType"),
              (QList<int>{11, 20, 21, 22, 25, 28, 29, 30, 31, 32, 35, 38, 39, 41,
                          42, 43, 45, 47, 51, 90, 91, 92, 93, 94, 95, 98, 99, 100}));
    // COALESCE turns NULL into empty text and TRIM strips spaces, so one comparison catches NULL,
    // empty and blank texts alike.
    EXPECT_EQ(value("SELECT COUNT(*) FROM TranType WHERE TRIM(COALESCE(Name, '')) = '' "
                    "OR TRIM(COALESCE(\"short\", '')) = ''")
                  .toInt(),
              0);
    // The list above holds 28 types, so 28 distinct values mean that no two types share a short
    // name.
    EXPECT_EQ(value("SELECT COUNT(DISTINCT \"short\") FROM TranType").toInt(), 28);

    // These texts are compared to the letter. UpkeepTest expects the same five when missing types
    // are added back, so a change of wording has to be made there too.
    const QList<std::tuple<int, QString, QString>> fixed = {{90, "Purchase Requisition", "PR"},
                                                            {95, "Bill of Material", "BM"},
                                                            {98, "Material Issue Note", "MI"},
                                                            {99, "Production Voucher", "PDV"},
                                                            {100, "Customer Follow Ups", "CF"}};
    for (const auto& [type, name, shortName] : fixed) {
        QSqlQuery q =
            db::exec(conn(), "SELECT Name, \"short\" FROM TranType WHERE TranType = ?", {type});
        // ASSERT rather than EXPECT, because without a row the two reads below would have nothing
        // to read. It ends the test at the first missing type and prints its number.
        ASSERT_TRUE(q.next()) << type;
        EXPECT_EQ(q.value(0).toString(), name);
        EXPECT_EQ(q.value(1).toString(), shortName);
    }
}

TEST_F(ShippedRows, EveryRightTheProgramAsksForHasANamedRowAllowedToAll) {
    // Keep the ids ascending, since they are compared with a result sorted by rightid.
    QList<int> wanted = {2,   12,  14,  22,  24,  25,  26,  28,  30,  32,  34,  36,  38,
                         41,  42,  43,  44,  48,  50,  52,  54,  56,  57,  58,  59,  60,
                         62,  64,  66,  68,  70,  74,  80,  81,  82,  84,  86,  88,  90,
                         92,  94,  95,  96,  97,  98,  100, 102, 104, 106, 108, 122, 124,
                         126, 128, 129, 130, 131, 132, 134, 142, 144, 152, 154, 156, 158};
    for (int id = 161; id <= 175; ++id) wanted << id;
    wanted << QList<int>{180, 184, 186, 188, 190, 191, 192, 193, 196, 198, 199, 200, 206, 208, 212,
                         213, 214, 216, 220, 224, 230, 232, 236, 240, 242, 244, 246, 248, 252, 254};
    // Guards the list itself against a slip in editing: 65 ids in the first block, 15 from the
    // loop and 30 in the last block make 110. UpkeepTest counts on the same total.
    ASSERT_EQ(wanted.size(), 110);
    EXPECT_EQ(ids("SELECT rightid FROM userrights ORDER BY rightid"), wanted);

    EXPECT_EQ(
        value("SELECT COUNT(*) FROM userrights WHERE TRIM(COALESCE(RightType, '')) = ''").toInt(),
        0);
    // A 0 in an operator column means the right is not withheld there, so a row whose nine columns
    // add up to more than 0 would start out closed to somebody.
    EXPECT_EQ(value("SELECT COUNT(*) FROM userrights WHERE operator1 + operator2 + operator3 + "
                    "operator4 + operator5 + operator6 + operator7 + operator8 + operator9 > 0")
                  .toInt(),
              0);

    // Only these rights have their wording pinned; for the others the check above asks just for a
    // name that is not blank.
    const QList<QPair<int, QString>> fixedNames = {
        {36, "Posting Preferences"},          {161, "Post Purchases (Sales Tax)"},
        {164, "Post Bank Payment"},           {173, "Post Production & Assembly"},
        {174, "Post Inventory Adjustments"},  {48, "Add Purchase Requisitions"},
        {50, "Edit Purchase Requisitions"},   {130, "Add Material Issue Notes"},
        {131, "Edit Material Issue Notes"},   {175, "Post Material Issue Notes"},
        {206, "Material Consumption Report"}, {208, "Production Report"},
        {129, "Bill of Materials"},           {80, "Add Customer Follow Ups"},
        {81, "Edit Customer Follow Ups"}};
    for (const auto& [id, name] : fixedNames)
        EXPECT_EQ(value("SELECT RightType FROM userrights WHERE rightid = ?", {id}).toString(),
                  name);
}

TEST_F(ShippedRows, ChartHoldsEveryFixedAccountUnderItsTypesWithANature) {
    EXPECT_EQ(ids("SELECT TypeID FROM AccLevel1 ORDER BY TypeID"),
              (QList<int>{100, 110, 120, 130, 140, 210, 220, 320, 400, 500, 600}));
    // The LEFT JOIN keeps main types without a matching nature and fills n with NULL, so the WHERE
    // counts exactly those.
    EXPECT_EQ(
        value("SELECT COUNT(*) FROM AccLevel1 a LEFT JOIN FSNature n ON n.NatureID = a.NatureID "
              "WHERE n.NatureID IS NULL")
            .toInt(),
        0);

    // An account code contains its parents. For 22001002, dividing by 1000 gives sub type 22001
    // and dividing by 100000 gives main type 220. SQLite drops the remainder when both sides are
    // integers, and the join further down relies on that.
    const QList<QPair<int, QString>> named = {{10001001, "Cash in Hand"},
                                              {13001001, "Closing Inventory"},
                                              {14001001, "Advance Income Tax Deducted"},
                                              {22001001, "Income Tax Deducted of Other Parties"},
                                              {22001002, "Sales Tax Payable"},
                                              {22001003, "Excise Duty Payable"},
                                              {22001004, "Flood Tax Payable"},
                                              {32001001, "Accumulated Profit & Loss"},
                                              {40001001, "Sales"},
                                              {40001003, "Discount Earned"},
                                              {50001001, "Opening Inventory"},
                                              {50001002, "Purchases"},
                                              {50001004, "Carriage & Freight Inwards"},
                                              {50001005, "Cost of Inventory Adjusted"},
                                              {50001006, "Closing Inventory"},
                                              {50002001, "Labour Wages"},
                                              {50003001, "Factory Overhead"},
                                              {60001001, "Carriage & Freight Outwards"},
                                              {60001002, "Discount Given to Parties"}};
    for (const auto& [code, name] : named)
        EXPECT_EQ(value("SELECT AccName FROM AccLevel3 WHERE AccCode = ?", {code}).toString(),
                  name);

    // These accounts must exist, but their wording is free: any name that is not empty passes.
    const QList<int> unnamed = {12001001, 21001001, 40001002, 50001003, 50001007, 50001008};
    for (int code : unnamed)
        EXPECT_FALSE(
            value("SELECT AccName FROM AccLevel3 WHERE AccCode = ?", {code}).toString().isEmpty())
            << code;
    // 19 named and 6 unnamed accounts make 25. As each of them was looked up by its code above, an
    // equal total leaves no room for an extra account.
    EXPECT_EQ(value("SELECT COUNT(*) FROM AccLevel3").toInt(), named.size() + unnamed.size());

    // Each account sits in the sub type and main type its code names, and those exist.
    EXPECT_EQ(value("SELECT COUNT(*) FROM AccLevel3 a "
                    "JOIN AccLevel2 s ON s.Level2ID = a.Level2ID AND s.TypeID = a.Level1ID "
                    "JOIN AccLevel1 m ON m.TypeID = s.TypeID "
                    "WHERE a.Level2ID = a.AccCode / 1000 AND a.Level1ID = a.AccCode / 100000")
                  .toInt(),
              named.size() + unnamed.size());
    // Default is an SQL keyword, so the column name has to stand in double quotes.
    EXPECT_EQ(value("SELECT \"Default\" FROM AccLevel3 WHERE AccCode = 32001001").toInt(), 1);
    // Counts the accounts that meet all the conditions and expects the full 25. A column left NULL
    // makes its comparison NULL, so that account drops out of the count and the test fails.
    EXPECT_EQ(value("SELECT COUNT(*) FROM AccLevel3 WHERE CreditLimit = 0 AND EmpID = 0 AND "
                    "SectorID = 1 AND Region1ID = 1 AND Region2ID = 1 AND Contact = ''")
                  .toInt(),
              named.size() + unnamed.size());
}

TEST_F(ShippedRows, StatementPartsAndNatures) {
    EXPECT_EQ(ids("SELECT FSID FROM FS ORDER BY FSID"), (QList<int>{1, 2, 3, 4}));
    // The ids are listed in full because the rule below splits them by number; a new nature has to
    // fit that split.
    EXPECT_EQ(ids("SELECT NatureID FROM FSNature ORDER BY NatureID"),
              (QList<int>{10, 11, 20, 21, 30, 40, 50, 60, 61, 62, 65}));
    // Nature 30 has the highest number on the balance sheet side of the split, and it must fall in
    // part 2.
    EXPECT_EQ(value("SELECT FSID FROM FSNature WHERE NatureID = 30").toInt(), 2);
    // Natures 40 and above belong to the income statement, the rest to the balance sheet.
    EXPECT_EQ(value("SELECT COUNT(*) FROM FSNature WHERE (NatureID >= 40) <> (FSID >= 3)").toInt(),
              0);
    // Closing stock must be carried on the balance sheet.
    EXPECT_LE(value("SELECT n.FSID FROM AccLevel1 a JOIN FSNature n ON n.NatureID = a.NatureID "
                    "WHERE a.TypeID = 130")
                  .toInt(),
              2);
    EXPECT_EQ(value("SELECT COUNT(*) FROM FS WHERE TRIM(COALESCE(FSType, '')) = ''").toInt(), 0);
}

TEST_F(ShippedRows, MasterRowsTheWindowsExpect) {
    EXPECT_EQ(value("SELECT COUNT(*) FROM StockLevel1 WHERE CatID = 'Service'").toInt(), 1);
    EXPECT_EQ(ids("SELECT BrandID FROM Brands"), QList<int>{1});
    EXPECT_EQ(ids("SELECT Region1ID FROM Regions1"), QList<int>{1});
    // The second-level region must point to the first-level region 1. Together with the sector
    // below, these are the rows that the chart accounts refer to through Region1ID, Region2ID and
    // SectorID.
    EXPECT_EQ(ids("SELECT Region1ID FROM Regions2 WHERE Region2ID = 1"), QList<int>{1});
    EXPECT_EQ(ids("SELECT SectorID FROM BizSectors"), QList<int>{1});
    EXPECT_EQ(ids("SELECT LocationID FROM StockLocation"), QList<int>{1});
    EXPECT_EQ(ids("SELECT EmpID FROM Employees WHERE EmpName = 'General' AND Status = 0"), QList<int>{1});
    EXPECT_FALSE(value("SELECT LocationName FROM StockLocation").toString().isEmpty());
}

// The large query counts companies that pass every condition, so one wrong setting in one company
// lowers the result to 4. The joins also demand that the location and the currency exist, and that
// the country, code and currency name copied into the company agree with the currency row. BETWEEN
// includes both ends, so margins of 300 and 4000 pass.
TEST_F(ShippedRows, FiveCompaniesWithOnlyTheFirstActive) {
    EXPECT_EQ(ids("SELECT CompanyID FROM Companies ORDER BY CompanyID"),
              (QList<int>{1, 2, 3, 4, 5}));
    // The column reads the other way round from its name: the first company is the active one and
    // holds 0.
    EXPECT_EQ(ids("SELECT CompanyID FROM Companies WHERE Active = 0"), QList<int>{1});
    EXPECT_EQ(value("SELECT Name FROM Companies WHERE CompanyID = 1").toString(),
              QString("Company 1"));
    // Settings every company must carry: a real location and currency, margins the
    // print settings accept, layout codes that print.
    EXPECT_EQ(
        value(
            "SELECT COUNT(*) FROM Companies c "
            "JOIN StockLocation l ON l.LocationID = c.stocklocationid "
            "JOIN Currencies k ON k.Serial = c.cserial AND k.Country = c.Country "
            "AND k.\"CCode\u00A0\u00A0\" = c.ccode AND k.\"Curency\u00A0\u00A0\" = c.currencyname "
            "WHERE c.QTM BETWEEN 300 AND 4000 AND c.POTM BETWEEN 300 AND 4000 "
            "AND c.DCTM BETWEEN 300 AND 4000 AND c.SITM BETWEEN 300 AND 4000 "
            "AND c.SITMtax BETWEEN 300 AND 4000 AND c.QF IN (1, 2, 11, 12) "
            "AND c.SIF IN (1, 2, 11, 12) AND c.SIFtax IN (3, 4, 13, 14) "
            "AND c.POF IN (1, 2) AND c.DCF IN (1, 2) AND c.StockMovement = 23 "
            "AND LENGTH(c.ccode) <= 3")
            .toInt(),
        5);
}

TEST_F(ShippedRows, AdministratorLogsInWithTheEmptyPassword) {
    EXPECT_EQ(ids("SELECT UserID FROM Users"), QList<int>{1});
    EXPECT_EQ(value("SELECT UserName FROM Users").toString(), QString("Administrator"));
    const QString stored = value("SELECT Password FROM Users").toString();
    // Checks the form of the stored value before its content, so a password kept as plain text
    // would not pass.
    EXPECT_TRUE(db::isPasswordHash(stored));
    EXPECT_TRUE(db::verifyPassword(QString(), stored));
    // The counter-check: without it, a verifyPassword that accepted everything would pass this
    // test.
    EXPECT_FALSE(db::verifyPassword("admin", stored));
}

TEST_F(ShippedRows, LastLoginChoicesNameShippedRows) {
    QSqlQuery q = db::exec(conn(), "SELECT CompanyID, UserID, FYID FROM BusinessInfo");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_EQ(q.value(1).toInt(), 1);
    EXPECT_EQ(q.value(2).toInt(), db::kFirstFYID);
    // BusinessInfo must hold exactly one row, so a second step through the result has to fail.
    EXPECT_FALSE(q.next());
}

TEST_F(ShippedRows, CurrencyListOfCountries) {
    EXPECT_GE(value("SELECT COUNT(*) FROM Currencies").toInt(), 30);
    // COUNT(DISTINCT) ignores NULL while COUNT(*) does not. Equal numbers therefore prove both
    // that no country appears twice and that none is NULL.
    EXPECT_EQ(value("SELECT COUNT(DISTINCT Country) FROM Currencies").toInt(),
              value("SELECT COUNT(*) FROM Currencies").toInt());
    EXPECT_EQ(value("SELECT MAX(LENGTH(\"CCode\u00A0\u00A0\")) FROM Currencies").toInt() <= 3,
              true);
    EXPECT_EQ(value("SELECT COUNT(*) FROM Currencies WHERE TRIM(COALESCE(\"Curency\u00A0\u00A0\", "
                    "'')) = ''")
                  .toInt(),
              0);
}

TEST_F(ShippedRows, HelpTopicsOneToSixAreRichText) {
    EXPECT_EQ(ids("SELECT ID FROM HelpIndex ORDER BY ID"), (QList<int>{1, 2, 3, 4, 5, 6}));
    QSqlQuery q = db::exec(conn(), "SELECT Heading, Matter FROM HelpIndex");
    while (q.next()) {
        EXPECT_FALSE(q.value(0).toString().isEmpty());
        const QString matter = q.value(1).toString();
        EXPECT_TRUE(Qt::mightBeRichText(matter)) << matter.toStdString();
        // Goes through a document so that tags are not counted: at least 41 characters of visible
        // text must remain.
        QTextDocument doc;
        doc.setHtml(matter);
        EXPECT_GT(doc.toPlainText().size(), 40);
    }
}

TEST_F(ShippedRows, FirstFinancialYearHoldsTheCreationDay) {
    // The shared database was made on 15 August 2024.
    QSqlQuery q = db::exec(conn(),
                           "SELECT FYID, Abbreviation, FinancialYearStart, FinancialYearEnd "
                           "FROM FinancialYear");
    // The dates are compared as text, so the stored form, year first with two-digit month and day,
    // is part of what is tested.
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_EQ(q.value(1).toString(), QString("2024-25"));
    EXPECT_EQ(q.value(2).toString(), QString("2024-07-01"));
    EXPECT_EQ(q.value(3).toString(), QString("2025-06-30"));
    EXPECT_FALSE(q.next());
}

// One day to look up, the first and last day of the year that should hold it, and the short label
// of that year.
struct YearCase {
    QDate day;
    QDate first;
    QDate last;
    const char* abbreviation;
};

class JulyToJuneYear : public ::testing::TestWithParam<YearCase> {};

TEST_P(JulyToJuneYear, HoldsTheDay) {
    const YearCase& c = GetParam();
    const db::YearSpan span = db::julyToJuneYearHolding(c.day);
    EXPECT_EQ(span.firstDay, c.first);
    EXPECT_EQ(span.lastDay, c.last);
    // The label is made from the computed span rather than from the expected dates, so a wrong
    // span can fail here as well.
    EXPECT_EQ(db::yearAbbreviation(span.firstDay, span.lastDay), QString(c.abbreviation));
}

// Covers both edges of the year, 1 July and 30 June, and days in the first half of a calendar
// year, which belong to the year begun the July before: 15 January 2010 gives 2009-10. The March
// 2000 case shows that the second part keeps two digits, 00 and not 0. gtest needs a unique name
// for each case, so use a different day when adding one.
INSTANTIATE_TEST_SUITE_P(
    Days, JulyToJuneYear,
    ::testing::Values(YearCase{{2024, 7, 1}, {2024, 7, 1}, {2025, 6, 30}, "2024-25"},
                      YearCase{{2025, 6, 30}, {2024, 7, 1}, {2025, 6, 30}, "2024-25"},
                      YearCase{{2010, 1, 15}, {2009, 7, 1}, {2010, 6, 30}, "2009-10"},
                      YearCase{{2000, 3, 1}, {1999, 7, 1}, {2000, 6, 30}, "1999-00"},
                      YearCase{{2028, 2, 29}, {2027, 7, 1}, {2028, 6, 30}, "2027-28"}),
                         [](const auto& i) { return testnames::join(i.param.day); });

TEST(YearAbbreviation, CalendarYear) {
    // Both parts are written even when the span lies within one calendar year, hence 2025-25 and
    // not just 2025.
    EXPECT_EQ(db::yearAbbreviation({2025, 1, 1}, {2025, 12, 31}), QString("2025-25"));
}

}  // namespace
