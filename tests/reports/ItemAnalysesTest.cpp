/*
 * Tests the purchase, sale and service analyses of one stock item, from the query to the printed
 * report and the windows. A fixture writes a small year of documents and offers helpers that run
 * an analysis and flatten its rows to text. The first tests call the query and the report layout
 * directly; the later ones add item lists and a preview handler, then type, tick and press in the
 * real windows. Expected figures all come from the same few documents, so a change to one of them
 * shifts totals in several tests.
 */
#include "documents/DocumentFixture.h"

#include "PdfText.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Decimal.h"
#include "platform/ReportEngine.h"
#include "db/Format.h"
#include "documents/WindowFixture.h"
#include "platform/MessageBox.h"
#include "platform/WindowRegistry.h"
#include "reports/ItemAnalyses.h"
#include "reports/ItemAnalysisWindows.h"
#include "session/LoginState.h"
#include "session/SharedLists.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>

using reports::AnalysisChoice;
using reports::AnalysisKind;

namespace {

// A year of purchases and sales of the bolt A010001 and the service S010001
// on every kind of document, with the ones that must never count beside them.
class AnalysisBook : public DocumentFixture {
public:
    // Ids handed out by the database during SetUp. They are public because the filter cases read
    // them from outside the class.
    int asif = 0, bilal = 0, north = 0, south = 0, lahore = 0, retail = 0;

protected:
    static constexpr qint64 kVendor = 21001005;
    static constexpr qint64 kGamma = 12001005;  // region North / Lahore, sector Retail
    static constexpr qint64 kDelta = 12001006;  // region South

    void SetUp() override {
        DocumentFixture::SetUp();
        login();
        // The regions and the sector go in first, because the sub region and the customer accounts
        // below store their ids.
        north = insert("INSERT INTO Regions1 (Region1Name) VALUES ('North')");
        south = insert("INSERT INTO Regions1 (Region1Name) VALUES ('South')");
        lahore = insert("INSERT INTO Regions2 (Region2Name, Region1ID) VALUES ('Lahore', ?)", {north});
        retail = insert("INSERT INTO BizSectors (SectorName) VALUES ('Retail')");
        db::exec(conn, "INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID, CreditTerms, CreditLimit, EmpID, "
                       "Region1ID, Region2ID, SectorID) VALUES (21001005, 'Beta Supplies', 210, 21001, '', 0, 0, 0, 0, 0), "
                       "(12001005, 'Gamma Traders', 120, 12001, '', 0, 0, ?, ?, ?), "
                       "(12001006, 'Delta Stores', 120, 12001, '', 0, 0, ?, 0, 0)",
                 {north, lahore, retail, south});
        asif = addEmployee("Asif");
        bilal = addEmployee("Bilal");
        // Only Asif belongs to Sales, and a document with employee 0 has no department, which the
        // department filter relies on.
        db::exec(conn, "UPDATE Employees SET Department = 'Sales' WHERE EmpID = ?", {asif});
        db::exec(conn, "UPDATE Employees SET Department = 'Works' WHERE EmpID = ?", {bilal});

        // Purchases: a bill of 10 on day 5 (invoice "9"), a non-tax bill of 2 the
        // same day (invoice "10"), a return of 5 on day 7, and a bill from a
        // customer's account by Bilal on day 20.
        line(doc(21, 1, 5, kVendor, 0, "9", "Beta Supplies"), "A010001", 10, {}, "100", "1000", "50", "950", "161.5", "0", "1111.5");
        // The discount is left empty, which is stored as null and must stay blank in the result,
        // unlike the discount of 0 on the bill of day 20.
        line(doc(22, 1, 5, kVendor, 0, "10", "Beta Supplies"), "A010001", 2, {}, "90", "180", {}, "180", "0", "0", "180");
        line(doc(25, 1, 7, kVendor, 0, "9", "Beta Supplies"), "A010001", {}, 5, "100", "500", "25", "475", "80.75", "0", "555.75");
        // A customer's account stands on the purchase side here, so the analysis cannot be
        // limiting its parties to vendor accounts.
        line(doc(21, 2, 20, kGamma, bilal, "77", "Gamma as vendor"), "A010001", 1, {}, "100", "100", "0", "100", "17", "0", "117");
        // Sales: an invoice of 5 to Gamma by Asif and a non-tax invoice of 1 to
        // Delta on day 3, a return of 3 from Gamma on day 4; the service on each.
        const qint64 sti = doc(31, 10, 3, kGamma, asif, "PO-1", "Gamma Traders");
        // Goods and service lines share one document, so an analysis has to choose by item and not
        // take the whole document.
        line(sti, "A010001", {}, 5, "120", "600", "0", "600", "102", "6", "708");
        line(sti, "S010001", {}, 1, "50", "50", "0", "50", "0", "0", "50");
        const qint64 si = doc(32, 9, 3, kDelta, 0, "", "Delta Stores");
        line(si, "A010001", {}, 1, "110", "110", "0", "110", "0", "0", "110");
        line(si, "S010001", {}, 2, "50", "100", "0", "100", "0", "0", "100");
        const qint64 cn = doc(35, 2, 4, kGamma, asif, "STI 10", "Gamma Traders");
        line(cn, "A010001", 3, {}, "120", "360", "0", "360", "61.2", "3.6", "424.8");
        line(cn, "S010001", 1, {}, "50", "50", "0", "50", "0", "0", "50");
        // Never counted: unposted, cancelled, another company, another year,
        // a party that is no account, another item, another kind of document.
        line(doc(21, 3, 6, kVendor, 0, "U", "x", false), "A010001", 1, {}, "1", "1", "0", "1", "0", "0", "1");
        // These are dated day 6, inside the period from 5 to 7 that a filter case asks for, and
        // most carry the items under test. One let through would show as an extra row; a stray
        // purchase of 1 would lift the net quantity from 8.00 to 9.00.
        line(doc(31, 11, 6, kGamma, 0, "", "x", true, true), "A010001", {}, 1, "1", "1", "0", "1", "0", "0", "1");
        line(doc(31, 12, 6, kGamma, 0, "", "x", true, false, 2), "A010001", {}, 1, "1", "1", "0", "1", "0", "0", "1");
        line(doc(22, 4, 6, kVendor, 0, "", "x", true, false, 1, firstYear() + 1000), "A010001", 1, {}, "1", "1", "0", "1", "0", "0", "1");
        line(doc(31, 13, 6, 99999999, 0, "", "No account"), "A010001", {}, 1, "1", "1", "0", "1", "0", "0", "1");
        line(doc(21, 5, 6, kVendor, 0, "N", "x"), "A010002", 1, {}, "1", "1", "0", "1", "0", "0", "1");
        line(doc(45, 1, 6, 0, 0, "", "x"), "A010001", 1, {}, "1", "1", "0", "1", "0", "0", "1");
    }
    // Returns the new row's id, which later inserts use as a foreign key.
    qint64 insert(const QString& sql, const QVariantList& binds = {}) {
        return db::exec(conn, sql, binds).lastInsertId().toLongLong();
    }
    // The day is turned into a date by inYear, and a year id of 0 stands for the year logged in.
    // The defaults give a document that counts: posted, not cancelled, company 1.
    qint64 doc(int type, int serial, int day, qint64 party, int emp, const QString& d1, const QString& text1,
               bool posted = true, bool cancelled = false, int company = 1, int fyid = 0) {
        return insert("INSERT INTO Transactions (DocNo, TranType, FYID, CompanyID, TranDate, PartyCode2, EmpID, D1, "
                      "Text1, Posted, Cancel, UserAdded, UserEdited, InvLedger) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, 1, 1)",
                      {serial, type, fyid ? fyid : session::loginState().FYID, company,
                       inYear(day).toString(Qt::ISODate), party, emp, d1, text1, posted ? 1 : 0, cancelled ? 1 : 0});
    }
    // Quantities are passed as variants so that the unused direction can be null. An empty amount
    // text also becomes null, whereas "0" is stored as zero, and the reports show these two
    // differently.
    void line(qint64 tranNo, const QString& item, const QVariant& in, const QVariant& out, const QString& rate,
              const QString& gross, const QString& disc, const QString& value, const QString& gst, const QString& sed,
              const QString& incl) {
        auto n = [](const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s.toDouble()); };
        db::exec(conn, "INSERT INTO StockFlow (TranNo, ItemCode, ItemName, StockIn, StockOut, Unit, Rate, GrossAmt, "
                       "DiscAmt, ItemValue, Tax1Amt, Tax2Amt, TotalInclTax, LocationID) "
                       "VALUES (?, ?, ?, ?, ?, 'Pcs', ?, ?, ?, ?, ?, ?, ?, 1)",
                 {tranNo, item, item == "S010001" ? "Fitting" : "Bolt", in, out, n(rate), n(gross), n(disc), n(value),
                  n(gst), n(sed), n(incl)});
    }
    // Runs for the year logged in and company 1. Each condition pairs a column with a value, and
    // without a period no limit on dates is passed.
    platform::ReportRows run(AnalysisKind kind, const QString& item, QVector<reports::AnalysisCondition> conditions = {},
                             std::optional<std::pair<QDate, QDate>> period = std::nullopt) {
        return reports::itemAnalysis(conn, session::loginState().FYID, 1, kind, AnalysisChoice{item, conditions, period});
    }
    // Each row as "reference|D1|party|quantity|rate|gross|discount|excl|gst|sed|incl".
    static QStringList lines(const platform::ReportRows& r) {
        // A null amount becomes an empty field and a zero becomes "0.00", so a comparison of these
        // strings also tells the two apart.
        QStringList out;
        auto d = [](const QVariant& v) { return v.isNull() ? QString() : db::Decimal::fromVariant(v).toString(2); };
        for (int i = 0; i < r.rowCount(); ++i)
            out << QStringList{r.value(i, "TranRefShort").toString(), r.value(i, "D1").toString(),
                               r.value(i, "Text1").toString(), d(r.value(i, "Quantity")), d(r.value(i, "Rate")),
                               d(r.value(i, "GrossAmount")), d(r.value(i, "DiscAmount")), d(r.value(i, "AmtExclTax")),
                               d(r.value(i, "GST")), d(r.value(i, "SED")), d(r.value(i, "AmtInclTax"))}
                       .join('|');
        return out;
    }
    // Keeps the references alone, for tests that care about which lines come and in what order.
    static QStringList refs(const platform::ReportRows& r) {
        QStringList out;
        for (int i = 0; i < r.rowCount(); ++i) out << r.value(i, "TranRefShort").toString();
        return out;
    }
};

using ItemAnalysesTest = AnalysisBook;

// Both bills of day 5 are sorted by invoice number as text, so "10" stands before "9". The return
// of 5 comes out with its quantity and amounts negated but its rate still 100.00, so that adding
// up a column gives the net figure.
TEST_F(ItemAnalysesTest, PurchasesNetTheReturnsAndComeByDateAndInvoiceText) {
    const platform::ReportRows r = run(AnalysisKind::Purchase, "A010001");
    EXPECT_EQ(lines(r), (QStringList{"PN 1|10|Beta Supplies|2.00|90.00|180.00||180.00|0.00|0.00|180.00",
                                     "PT 1|9|Beta Supplies|10.00|100.00|1000.00|50.00|950.00|161.50|0.00|1111.50",
                                     "DN 1|9|Beta Supplies|-5.00|100.00|-500.00|-25.00|-475.00|-80.75|0.00|-555.75",
                                     "PT 2|77|Gamma as vendor|1.00|100.00|100.00|0.00|100.00|17.00|0.00|117.00"}));
    EXPECT_EQ(r.value(1, "TranType").toInt(), 21);
    EXPECT_EQ(r.value(0, "ItemName").toString(), "Bolt");
    // Checks the names and order of the first seven columns only; the others are read by name.
    EXPECT_EQ(r.columns().mid(0, 7), (QStringList{"TranNo", "TranType", "TranRefShort", "D1", "TranDate", "Text1",
                                                   "EmpName"}));
    EXPECT_EQ(r.value(3, "EmpName").toString(), "Bilal");
    EXPECT_TRUE(r.value(0, "EmpName").toString().isEmpty());
}

// The bill has no vendor's number, so its own serial 6 stands in for it. The return has its own
// serial 2 but names the bill through D2, so both rows read "Bill No. 6" and can be matched by
// eye.
TEST_F(ItemAnalysesTest, ABillWithoutTheVendorsNumberAndItsReturnReadByTheBillsSerial) {
    const qint64 bill = doc(22, 6, 21, kVendor, 0, "", "Beta Supplies");
    line(bill, "A010001", 4, {}, "90", "360", {}, "360", "0", "0", "360");
    const qint64 back = doc(25, 2, 22, kVendor, 0, "", "Beta Supplies");
    line(back, "A010001", {}, 1, "90", "90", {}, "90", "0", "0", "90");
    db::exec(conn, "UPDATE Transactions SET D2 = '6' WHERE TranNo = ?", {back});
    const platform::ReportRows r = run(AnalysisKind::Purchase, "A010001");
    // Four lines from the fixture and two from here. Days 21 and 22 come after the others, which
    // puts the new ones at rows 4 and 5.
    ASSERT_EQ(r.rowCount(), 6);
    EXPECT_EQ(r.value(4, "D1").toString(), "Bill No. 6");
    EXPECT_EQ(r.value(5, "D1").toString(), "Bill No. 6");
    // A bill with the vendor's number keeps it.
    EXPECT_EQ(r.value(1, "D1").toString(), "9");
}

// The credit note CN 2 turns negative just as the purchase return does. Row 1 is the invoice to
// Gamma by Asif, whose department and regions must arrive with it.
TEST_F(ItemAnalysesTest, SalesAndServicesNegateTheReturnsAndCarryTheFilterColumns) {
    const platform::ReportRows items = run(AnalysisKind::Sale, "A010001");
    EXPECT_EQ(lines(items), (QStringList{"SI 9||Delta Stores|1.00|110.00|110.00|0.00|110.00|0.00|0.00|110.00",
                                         "STI 10|PO-1|Gamma Traders|5.00|120.00|600.00|0.00|600.00|102.00|6.00|708.00",
                                         "CN 2|STI 10|Gamma Traders|-3.00|120.00|-360.00|0.00|-360.00|-61.20|-3.60|-424.80"}));
    EXPECT_EQ(items.value(1, "Department").toString(), "Sales");
    EXPECT_EQ(items.value(1, "Region1ID").toInt(), north);
    EXPECT_EQ(items.value(1, "Region2ID").toInt(), lahore);
    EXPECT_EQ(items.value(1, "SectorID").toInt(), retail);
    // Services come by reference text first, whatever their dates.
    EXPECT_EQ(refs(run(AnalysisKind::Service, "S010001")), (QStringList{"CN 2", "SI 9", "STI 10"}));
    // Nothing of the other side, and nothing of an unknown item.
    EXPECT_EQ(run(AnalysisKind::Purchase, "S010001").rowCount(), 0);
    // An unknown item code gives an empty result, not an error.
    EXPECT_EQ(run(AnalysisKind::Sale, "A019999").rowCount(), 0);
}

// The conditions are a function and not a list because the parameters are built before a fixture
// exists: an id such as bilal is known only once SetUp has run. Purchases and sales are run for
// A010001, services for S010001.
struct FilterCase {
    const char* name;
    AnalysisKind kind;
    std::function<QVector<reports::AnalysisCondition>(const AnalysisBook&)> conditions;
    int fromDay, toDay;  // 0: no period
    QStringList refs;
};
// Lets GoogleTest print a case by its name when a test fails. It must stay in the namespace of
// FilterCase to be found.
void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

class AnalysisFilters : public AnalysisBook, public ::testing::WithParamInterface<FilterCase> {};

// fromDay decides whether a period is passed at all; with 0 the optional stays empty and toDay is
// not read. The order of the references is compared as well as their presence.
TEST_P(AnalysisFilters, EachTickedFilterNarrowsTheLines) {
    const FilterCase& c = GetParam();
    std::optional<std::pair<QDate, QDate>> period;
    if (c.fromDay) period = std::make_pair(inYear(c.fromDay), inYear(c.toDay));
    EXPECT_EQ(refs(run(c.kind, c.kind == AnalysisKind::Service ? "S010001" : "A010001", c.conditions(*this), period)),
              c.refs);
}

INSTANTIATE_TEST_SUITE_P(
    Analyses, AnalysisFilters,
    ::testing::Values(
        FilterCase{"Vendor", AnalysisKind::Purchase,
                   [](const AnalysisBook&) { return QVector<reports::AnalysisCondition>{{"t.PartyCode2", 21001005}}; },
                   0, 0, {"PN 1", "PT 1", "DN 1"}},
        FilterCase{"AnyAccountAsVendor", AnalysisKind::Purchase,
                   [](const AnalysisBook&) { return QVector<reports::AnalysisCondition>{{"t.PartyCode2", 12001005}}; },
                   0, 0, {"PT 2"}},
        FilterCase{"PurchaseEmployee", AnalysisKind::Purchase,
                   [](const AnalysisBook& b) { return QVector<reports::AnalysisCondition>{{"t.EmpID", b.bilal}}; }, 0, 0,
                   {"PT 2"}},
        FilterCase{"PeriodBothDaysIncluded", AnalysisKind::Purchase,
                   [](const AnalysisBook&) { return QVector<reports::AnalysisCondition>{}; }, 5, 7,
                   {"PN 1", "PT 1", "DN 1"}},
        FilterCase{"PeriodTheWrongWayRound", AnalysisKind::Purchase,
                   [](const AnalysisBook&) { return QVector<reports::AnalysisCondition>{}; }, 7, 5, {}},
        FilterCase{"Customer", AnalysisKind::Sale,
                   [](const AnalysisBook&) { return QVector<reports::AnalysisCondition>{{"t.PartyCode2", 12001005}}; },
                   0, 0, {"STI 10", "CN 2"}},
        FilterCase{"DepartmentIgnoringCaseLeavesOutNoEmployee", AnalysisKind::Sale,
                   [](const AnalysisBook&) { return QVector<reports::AnalysisCondition>{{"e.Department", "sales"}}; },
                   0, 0, {"STI 10", "CN 2"}},
        FilterCase{"MainRegion", AnalysisKind::Sale,
                   [](const AnalysisBook& b) { return QVector<reports::AnalysisCondition>{{"a.Region1ID", b.south}}; },
                   0, 0, {"SI 9"}},
        FilterCase{"SubRegionAndSector", AnalysisKind::Service,
                   [](const AnalysisBook& b) {
                       // Both conditions have to hold together. Delta has neither this sub region
                       // nor a sector, so SI 9 drops out.
                       return QVector<reports::AnalysisCondition>{{"a.Region2ID", b.lahore}, {"a.SectorID", b.retail}};
                   },
                   0, 0, {"CN 2", "STI 10"}},
        FilterCase{"ServiceEmployeeAndPeriod", AnalysisKind::Service,
                   [](const AnalysisBook& b) { return QVector<reports::AnalysisCondition>{{"t.EmpID", b.asif}}; }, 3, 3,
                   {"STI 10"}}),
    [](const auto& i) { return std::string(i.param.name); });

// A condition naming a column that the analysis does not offer throws instead of being ignored.
// a.SectorID works for services but not for purchases, so the accepted columns depend on the kind;
// the second text is no column name at all.
TEST_F(ItemAnalysesTest, TheFilterColumnsAreTheAnalysisOwn) {
    EXPECT_THROW(run(AnalysisKind::Purchase, "A010001", {{"a.SectorID", 1}}), db::DbError);
    EXPECT_THROW(run(AnalysisKind::Sale, "A010001", {{"1 = 1 OR t.TranNo", 1}}), db::DbError);
}

// With no period the line ends on today, or on the year's last day once that has passed: 5 March
// 2027 stays, 1 September 2027 becomes 30 June 2027. A given period is printed as it is, whatever
// today's date.
TEST_F(ItemAnalysesTest, ThePeriodLineNamesTodayOrTheYearsLastDay) {
    const QDate end(2027, 6, 30);
    EXPECT_EQ(reports::analysisPeriodLine(std::nullopt, QDate(2027, 3, 5), end),
              "For The Period Ended On  March 05, 2027");
    EXPECT_EQ(reports::analysisPeriodLine(std::nullopt, QDate(2027, 9, 1), end),
              "For The Period Ended On  June 30, 2027");
    EXPECT_EQ(reports::analysisPeriodLine(std::make_pair(QDate(2026, 7, 1), QDate(2026, 7, 31)), QDate(2027, 9, 1), end),
              "For The Period From  July 01, 2026  To  July 31, 2026");
}

TEST_F(ItemAnalysesTest, ThePrintShowsTheInvoiceOrReferenceTheLinesAndTheNetTotals) {
    // The captions are passed in, so the layout needs neither a window nor the login state. The
    // same object serves all three reports, with only the item name changed on the way.
    reports::AnalysisCaptions c{"Korvane Traders", "Store Keeper", "Rs", "Bolt",
                                "For The Period Ended On  March 05, 2027"};
    const platform::ReportDocument purchase = platform::layoutReport(
        reports::PurchSaleAnalysis(AnalysisKind::Purchase, c), platform::ReportData(run(AnalysisKind::Purchase, "A010001")));
    EXPECT_EQ(purchase.title, "Purchase Analysis -- Bolt");
    EXPECT_EQ(cutTexts(purchase), QStringList());
    const QString p = pdfText(purchase);
    const QString day5 = inYear(5).toString("dd-MM-yy");
    // Negative figures print in parentheses, while the rate of a return stays positive. The null
    // discount of the first row leaves no text, so 180.00 is followed at once by the next 180.00.
    // The totals are net: 2 + 10 - 5 + 1 = 8.00 in quantity and 180 + 1000 - 500 + 100 = 780.00
    // gross.
    for (const QString& part :
         {QString("Korvane Traders"), QString("Purchase Analysis of Bolt"), QString("For The Period Ended On March 05, 2027"),
          QString("Invoice No. Date Purchased From Quantity Rate Gross Amt. DIscount Amt. Ex. Tax G.S.T. Amt. Inc. Tax"),
          "10 " + day5 + " Beta Supplies 2.00 Pcs 90.00 180.00 180.00 0.00 180.00",
          QString("9 ") + inYear(7).toString("dd-MM-yy") + " Beta Supplies (5.00) Pcs 100.00 (500.00) (25.00) (475.00) (80.75) (555.75)",
          QString("Totals Rs 8.00 780.00 25.00 755.00 97.75 852.75"), QString("Printed By: Store Keeper")})
        EXPECT_TRUE(p.contains(part)) << part.toStdString() << "\n" << p.toStdString();

    // The service title carries no item name, unlike the purchase title, but the heading on the
    // page does. The net quantity is 2 + 1 - 1 = 2.00 and the gross 100 + 50 - 50 = 100.00.
    c.itemName = "Fitting";
    const platform::ReportDocument service = platform::layoutReport(
        reports::PurchSaleAnalysis(AnalysisKind::Service, c), platform::ReportData(run(AnalysisKind::Service, "S010001")));
    EXPECT_EQ(service.title, "Service Analysis");
    EXPECT_EQ(cutTexts(service), QStringList());
    const QString s = pdfText(service);
    for (const QString& part : {QString("Service Analysis of Fitting"), QString("Invoice No. Date Customer"),
                                QString("CN 2 ") + inYear(4).toString("dd-MM-yy") + " Gamma Traders (1.00)",
                                QString("Totals Rs 2.00 100.00")})
        EXPECT_TRUE(s.contains(part)) << part.toStdString() << "\n" << s.toStdString();
    // Laid out without rows on purpose: the heading and the column captions must appear even when
    // there is nothing to list.
    const QString sale = pdfText(platform::layoutReport(reports::PurchSaleAnalysis(AnalysisKind::Sale, c),
                                                        platform::ReportData(platform::ReportRows())));
    EXPECT_TRUE(sale.contains("Sale Analysis of Fitting"));
    EXPECT_TRUE(sale.contains("Sold To"));
}

}  // namespace

// ---- the windows

namespace {

// Adds what the windows need on top of the book: login texts, stock items for the item list, and a
// place to collect previews.
class AnalysisWindows : public AnalysisBook {
protected:
    void SetUp() override {
        AnalysisBook::SetUp();
        session::LoginState& s = session::loginState();
        s.CurrencySymbol = "Rs";
        s.BizName = "Korvane Traders";
        s.UName = "Store Keeper";
        db::exec(conn, "INSERT OR IGNORE INTO StockLevel1 (CatID, CatName) VALUES ('A', 'Hardware'), ('Service', 'Service')");
        db::exec(conn, "INSERT INTO StockLevel3 (ItemCode, ItemName, Unit, Status, CatID) VALUES "
                       "('A010001', 'Bolt', 'Pcs', 0, 'A'), ('A010002', 'Old Nut', 'Pcs', 1, 'A'), "
                       "('S010001', 'Fitting', 'Job', 0, 'Service'), ('S010002', 'Old Fitting', 'Job', 1, 'Service')");
        // The shared lists are read again here because the items and accounts were inserted just
        // before; reloading any earlier would leave them out.
        session::reloadItemList();
        session::reloadAccountList();
        reports::registerItemAnalysisWindows();
        // Each printed report is appended, so a test can count them as well as read them.
        platform::setPreviewHandler([this](const platform::ReportDocument& d) { previews.append(d); });
    }
    // The window goes before the base fixture is torn down. The pointer is a QPointer, which turns
    // null if the window has already been destroyed, and deleting null does nothing.
    void TearDown() override {
        delete win.data();
        AnalysisBook::TearDown();
    }
    // Opens by registry name, as the program's menus might, and keeps the window in win for the
    // other helpers. A name that yields another type of window leaves win null, which the callers
    // catch with ASSERT_TRUE.
    reports::ItemAnalysisWindow* open(const QString& name) {
        win = qobject_cast<reports::ItemAnalysisWindow*>(
            platform::WindowRegistry::instance().open(name, platform::WindowMode::Child));
        if (win) windowtest::showActive(win);
        return win;
    }
    QString cell(int row, int column) const { return win->grid()->model()->index(row, column).data().toString(); }
    // Reads the boxes in the order quantity, gross, discount, excluding tax, G.S.T. and including
    // tax; the expected lists follow it.
    QStringList totals() const {
        QStringList out;
        for (const char* n : {"QTtl", "GTtl", "DTtl", "ExTtl", "GSTTtl", "InTtl"}) out << win->totalBox(n)->text();
        return out;
    }
    QPointer<reports::ItemAnalysisWindow> win;
    QVector<platform::ReportDocument> previews;
};

TEST_F(AnalysisWindows, ThePurchaseAnalysisShowsTotalsPrintsAndOpensTheStockWindows) {
    platform::ScriptedMessages boxes;
    ASSERT_TRUE(open("InventoryPurchAnalysis"));
    EXPECT_EQ(win->windowTitle(), "Item Purchase Analysis");
    EXPECT_EQ(win->control<QLabel>("TotLbl")->text(), "Totals Rs");
    // The party's code box stays disabled until its filter is ticked.
    EXPECT_FALSE(win->control<QLineEdit>("ACodeTxt")->isEnabled());
    EXPECT_EQ(win->excelButton(), nullptr);
    // The code is typed in lower case and still finds the item.
    windowtest::typeAndEnter(win->ICode, "a010001");
    EXPECT_EQ(win->IName->text(), "Bolt");
    windowtest::press(win->ViewBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    ASSERT_EQ(win->grid()->model()->rowCount(), 4);
    QStringList headings;
    for (int c = 0; c < win->grid()->model()->columnCount(); ++c)
        headings << win->grid()->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(headings, (QStringList{"  Invoice No.", "     Date", "Vendor", "    Quantity", "  Unit", "        Rate",
                                     " Gross Amount", " Discount", " Amt. Excl. Tax", "     G.S.T.", " Amt. Incl. Tax"}));
    EXPECT_EQ(cell(0, 0), "10");
    EXPECT_EQ(cell(0, 1), inYear(5).toString("dd/MM/yyyy"));
    // Row 2 is the return DN 1. Quantity and amounts show in parentheses, the rate between them
    // does not.
    EXPECT_EQ(cell(2, 3), "(5.00)");
    EXPECT_EQ(cell(2, 5), "100.00");
    EXPECT_EQ(cell(2, 6), "(500.00)");
    EXPECT_EQ(totals(), (QStringList{"8.00", "780.00", "25.00", "755.00", "97.75", "852.75"}));

    // The vendor filter takes any account's code; the period counts both days.
    win->selectionOpt(0)->click();
    windowtest::typeAndEnter(win->control<QLineEdit>("ACodeTxt"), "12001005");
    EXPECT_EQ(win->control<QLineEdit>("Acc")->text(), "Gamma Traders");
    windowtest::press(win->ViewBttn);
    ASSERT_EQ(win->grid()->model()->rowCount(), 1);
    EXPECT_EQ(totals().value(0), "1.00");
    // A second click on the same option takes the vendor filter off again, so that only the period
    // limits the next run.
    win->selectionOpt(0)->click();
    win->periodBox()->click();
    win->DateFrom->setDate(inYear(7));
    win->DateTo->setDate(inYear(5));
    windowtest::press(win->ViewBttn);
    EXPECT_EQ(win->grid()->model()->rowCount(), 0);
    EXPECT_EQ(totals(), (QStringList{"0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}));
    // The dates are put right but View is not pressed. The grid still holds the empty result when
    // Print is pressed, so the one row found afterwards proves that Print loads the lines itself.
    win->DateFrom->setDate(inYear(7));
    win->DateTo->setDate(inYear(7));

    windowtest::press(win->PrintBttn);
    ASSERT_EQ(previews.size(), 1);
    // Print leaves the kind of analysis in the login state: 1 for purchases here, 5 for services
    // in the last test.
    EXPECT_EQ(session::loginState().SaleOrPurchase, 1);
    EXPECT_EQ(previews[0].title, "Purchase Analysis -- Bolt");
    const QString t = pdfText(previews[0]);
    EXPECT_TRUE(t.contains("For The Period From " + db::formatDate(inYear(7), "mmmm dd, yyyy") + " To " +
                           db::formatDate(inYear(7), "mmmm dd, yyyy")))
        << t.toStdString();
    // Day 7 holds only the return, so the totals themselves are negative and take parentheses too.
    EXPECT_TRUE(t.contains("Totals Rs (5.00) (500.00)")) << t.toStdString();
    EXPECT_EQ(win->grid()->model()->rowCount(), 1);  // the grid shows what was printed

    // The stock windows ask their rights.
    addOperator(2);
    // The window was opened by the first user and stays open while user 2 logs in. The refusal
    // shows that the right is checked at the press, against whoever is logged in then.
    withhold(232, 2);
    loginAs(2);
    boxes.clear();
    windowtest::press(win->LedgerBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith("You do not have access to "));
    EXPECT_EQ(boxes.last().title, "Not Allowed");
}

// One way of filling in a window that must be refused. The message is written out in full for each
// case because its wording does not follow from the button: SaleEmployeeSaysPrint presses View and
// still expects "print".
struct RefusalCase {
    const char* name;
    const char* window;
    std::function<void(reports::ItemAnalysisWindow&)> arrange;
    bool print;
    const char* title;
    const char* text;
    const char* focus;
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class AnalysisRefusals : public AnalysisWindows, public ::testing::WithParamInterface<RefusalCase> {};

// Each refusal gives exactly one message, puts the focus on the control to correct and prints
// nothing.
TEST_P(AnalysisRefusals, StopTheRunWithTheirMessageAndFocus) {
    const RefusalCase& c = GetParam();
    ASSERT_TRUE(open(c.window));
    // The three cases named here start without an item; the others get a valid one first, so that
    // only the fault arranged next can stop the run. Renaming one of the three means changing its
    // name here as well.
    if (QString(c.name) != "NoItemView" && QString(c.name) != "NoItemPrint" && QString(c.name) != "NoService")
        windowtest::typeAndEnter(win->ICode, QString(c.window) == "ServicesAnalysis" ? "S010001" : "A010001");
    c.arrange(*win);
    // Created after arrange, so the count covers the press alone.
    platform::ScriptedMessages boxes;
    windowtest::press(c.print ? win->PrintBttn : win->ViewBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, c.title);
    EXPECT_EQ(boxes.last().text, c.text);
    // focusWidget() can be null, in which case an empty name is compared instead of reading
    // through the pointer.
    EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), c.focus);
    EXPECT_TRUE(previews.isEmpty());
}

// Clicking comes first because it enables the picker. Without a picker name the filter is ticked
// and left empty, as EmptyVendorPrint needs. A name that is not found as a combo box is taken for
// a line edit, and there Enter is sent too.
void tick(reports::ItemAnalysisWindow& w, int index, const char* picker = nullptr, const QString& text = {}) {
    w.selectionOpt(index)->click();
    if (!picker) return;
    if (auto* box = w.control<QComboBox>(picker)) {
        box->setEditText(text);
    } else {
        windowtest::typeAndEnter(w.control<QLineEdit>(picker), text);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Analyses, AnalysisRefusals,
    ::testing::Values(
        RefusalCase{"NoItemView", "InventoryPurchAnalysis", [](auto&) {}, false, "Invalid Item",
                    "Select a valid inventory item to view analysis.", "ICode"},
        RefusalCase{"NoItemPrint", "InventoryPurchAnalysis", [](auto&) {}, true, "Invalid Item",
                    "Select a valid inventory item to print analysis.", "ICode"},
        RefusalCase{"UnknownItemSale", "InventorySaleAnalysis",
                    [](auto& w) { windowtest::typeAndEnter(w.ICode, "ZZZ"); }, true, "Invalid Item",
                    "Select a valid inventory item to view analysis.", "ICode"},
        RefusalCase{"NoService", "ServicesAnalysis", [](auto&) {}, false, "Invalid Service",
                    "Select a correct service to view analysis.", "ICode"},
        RefusalCase{"EmptyVendorPrint", "InventoryPurchAnalysis", [](auto& w) { tick(w, 0); }, true, "Invalid Party",
                    "Select a valid party to print analysis", "ACodeTxt"},
        RefusalCase{"PartyBeforeEmployee", "InventoryPurchAnalysis",
                    [](auto& w) {
                        tick(w, 1, "EmployeeList", "Nobody");
                        // Both filters are wrong, and the party is ticked last but reported first.
                        // The checks follow an order of their own and not the order of ticking.
                        tick(w, 0);
                    },
                    false, "Invalid Party", "Select a valid party to view analysis", "ACodeTxt"},
        RefusalCase{"PurchaseEmployee", "InventoryPurchAnalysis", [](auto& w) { tick(w, 1, "EmployeeList", "Nobody"); },
                    false, "Invalid Employee", "Select a valid employee to view analysis", "EmployeeList"},
        RefusalCase{"SaleEmployeeSaysPrint", "InventorySaleAnalysis",
                    [](auto& w) { tick(w, 1, "EmployeeList", "Nobody"); }, false, "Invalid Employee",
                    "Select a valid employee to print analysis", "EmployeeList"},
        RefusalCase{"MainRegionBeforeSector", "InventorySaleAnalysis",
                    [](auto& w) {
                        tick(w, 4, "SectorList", "x");
                        // Again two wrong filters: the region is reported ahead of the sector,
                        // although its option has the higher number and was ticked later.
                        tick(w, 6, "RegionList1", "Nowhere");
                    },
                    true, "Invalid Region", "Select a valid region to view analysis", "RegionList1"},
        RefusalCase{"SubRegion", "ServicesAnalysis",
                    [](auto& w) {
                        // A valid main region has to be chosen first, since the sub region's
                        // option is disabled without one. "Karachi" is then refused as the sub
                        // region.
                        tick(w, 6, "RegionList1", "North");
                        tick(w, 7, "RegionList2", "Karachi");
                    },
                    false, "Invalid Region", "Select a valid region to view analysis", "RegionList2"},
        RefusalCase{"Sector", "ServicesAnalysis", [](auto& w) { tick(w, 4, "SectorList", "Wholesale"); }, false,
                    "Invalid Sector", "Select a valid sector to view analysis", "SectorList"},
        RefusalCase{"Department", "InventorySaleAnalysis", [](auto& w) { tick(w, 5, "EmpDeptt", "Accounts"); }, false,
                    "Invalid Department", "Select a valid department to view analysis", "EmpDeptt"}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(AnalysisWindows, TheSaleAnalysesFilterByRegionAndOpenTheLinesDocuments) {
    platform::ScriptedMessages boxes;
    ASSERT_TRUE(open("ServicesAnalysis"));
    EXPECT_EQ(win->windowTitle(), "Services Analysis");
    // The services window has no ledger button, so code shared by these windows must allow for
    // LedgerBttn being null.
    EXPECT_EQ(win->LedgerBttn, nullptr);
    EXPECT_EQ(win->control<QPushButton>("LedgerBttn"), nullptr);
    // The service list offers services only, inactive ones too.
    QStringList offered;
    QAbstractItemModel* m = win->ICode->completer()->model();
    for (int r = 0; r < m->rowCount(); ++r) offered << m->index(r, 0).data().toString();
    EXPECT_EQ(offered, (QStringList{"S010001  (Fitting)", "S010002  (Old Fitting)"}));
    // A goods code typed in is analysed too.
    windowtest::typeAndEnter(win->ICode, "A010001");
    EXPECT_EQ(win->IName->text(), "Bolt");
    windowtest::typeAndEnter(win->ICode, "S010001");
    EXPECT_FALSE(win->selectionOpt(7)->isEnabled());
    // The region is typed in lower case and still accepted, which the enabled sub region option
    // confirms.
    tick(*win, 6, "RegionList1", "north");
    EXPECT_TRUE(win->selectionOpt(7)->isEnabled());
    tick(*win, 7, "RegionList2", "Lahore");
    windowtest::press(win->ViewBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // Gamma's two lines remain, the credit note and the invoice. They cancel out, 1 - 1 in
    // quantity and 50 - 50 gross, so both totals read 0.00 although rows are shown.
    ASSERT_EQ(win->grid()->model()->rowCount(), 2);
    EXPECT_EQ(cell(0, 0), "CN 2");
    EXPECT_EQ(cell(0, 3), "(1.00)");
    EXPECT_EQ(totals().value(0), "0.00");
    EXPECT_EQ(totals().value(1), "0.00");
    // Clearing the main region clears and disables the sub region.
    win->selectionOpt(6)->click();
    EXPECT_FALSE(win->selectionOpt(7)->isChecked());
    EXPECT_FALSE(win->selectionOpt(7)->isEnabled());
    // With both regions cleared, SI 9 to Delta joins the list and makes three rows, loaded by
    // Print without a press on View.
    windowtest::press(win->PrintBttn);
    ASSERT_EQ(win->grid()->model()->rowCount(), 3);
    ASSERT_EQ(previews.size(), 1);
    EXPECT_EQ(previews[0].title, "Service Analysis");
    EXPECT_EQ(session::loginState().SaleOrPurchase, 5);

    // An operator refused the non-tax invoices' right cannot open such a line.
    addOperator(2);
    withhold(97, 2);
    loginAs(2);
    win->setCurrentLine(1);
    ASSERT_EQ(win->LTranType->text(), "32");
    EXPECT_EQ(win->drillDown(), documents::DrillDownOutcome::Refused);
    EXPECT_TRUE(boxes.last().text.startsWith("You do not have access to "));
    win->setCurrentLine(0);
    // CN 2 is of another type and another right. The test asks only that it is not refused, and
    // leaves open which other outcome comes back.
    EXPECT_NE(win->drillDown(), documents::DrillDownOutcome::Refused);
}

}  // namespace
