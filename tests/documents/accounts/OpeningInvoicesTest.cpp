/*
 * Tests the editable set of opening invoices or bills behind the grid, without opening a window.
 * One test takes a large stored set through load, edit, write and reload, and checks that no row
 * is lost and that an unchanged save alters nothing. The parameterized test types one value into a
 * blank set and checks whether it is taken and how it is then shown.
 */
#include "documents/accounts/OpeningInvoices.h"

#include "db/FreshDatabase.h"
#include "documents/BookFixture.h"

#include <gtest/gtest.h>

using namespace documents;
using db::Decimal;

namespace {

class OpeningInvoicesTest : public BookFixture {};

TEST_F(OpeningInvoicesTest, AStoredSetLargerThanTheGridIsShownAndKeptWhole) {
    const int fy = addYear(QDate(2030, 7, 1));
    const qint64 ob = openingDocument(fy);
    QVector<OpenItem> many;
    for (int i = 1; i <= 105; ++i)
        many << typedOpeningInvoice(i, QDate(2030, 6, 1), 12001001, Decimal(i), {});
    addItems(conn, AgingTable::AgingDr, ob, many, fy, 1);

    OpeningInvoiceSet set = OpeningInvoiceSet::load(conn, AgingTable::AgingDr, ob, 12001001);
    // Spare blank rows follow the stored ones, so row 105, counted from zero, is the first free
    // one. The amounts run from 1 to 105 and add up to 105 * 106 / 2 = 5565.
    EXPECT_EQ(set.rowCount(), 105 + OpeningInvoiceSet::kMoreRows);
    EXPECT_EQ(set.cellText(104, 0), "105");
    EXPECT_EQ(set.total(OpeningInvoiceSet::Amount), Decimal(105 * 106 / 2));
    // A number and a date are enough for the new row to be stored; no amount is typed.
    ASSERT_TRUE(set.setCell(105, 0, "106"));
    ASSERT_TRUE(set.setCell(105, 1, "01-06-2030"));
    const QStringList before = dumpAllRows(conn);
    set.write(conn, ob, fy, 1);
    EXPECT_EQ(countRows(conn, "AgingDr", "TranNo = ?", {ob}), 106);
    // Saving again without changes leaves the rows as they were.
    const QStringList after = dumpAllRows(conn);
    OpeningInvoiceSet::load(conn, AgingTable::AgingDr, ob, 12001001).write(conn, ob, fy, 1);
    EXPECT_EQ(dumpAllRows(conn), after);
    // Proves that the first write did change the database, so the equality above is not met by a
    // write that does nothing.
    EXPECT_NE(before, after);
}

// One typed value: taken is what setCell must return, and shown is the cell's text afterwards,
// which stays empty after a refusal because the set starts blank.
struct CellCase {
    AgingTable table;
    int column;
    const char* typed;
    bool taken;
    const char* shown;
};

class OpeningInvoiceCellTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(OpeningInvoiceCellTest, TypedValuesFollowTheColumnsRule) {
    const CellCase& c = GetParam();
    OpeningInvoiceSet set = OpeningInvoiceSet::blank(c.table, 12001001);
    EXPECT_EQ(set.setCell(0, c.column, QString::fromUtf8(c.typed)), c.taken);
    EXPECT_EQ(set.cellText(0, c.column), QString::fromUtf8(c.shown));
}

// Invoice numbers are digits up to 99999999, while bill numbers may be free text. Dates are read
// day first and padded, amounts lose their thousands separator and gain two decimals, and
// parentheses are kept for a negative. Tests are named by position, so a case inserted in the
// middle renames those after it.
INSTANTIATE_TEST_SUITE_P(
    Rules, OpeningInvoiceCellTest,
    ::testing::Values(CellCase{AgingTable::AgingDr, 0, "99999999", true, "99999999"},
                      CellCase{AgingTable::AgingDr, 0, "100000000", false, ""},
                      CellCase{AgingTable::AgingDr, 0, "12a", false, ""},
                      CellCase{AgingTable::AgingCr, 0, "INV/12-a", true, "INV/12-a"},
                      CellCase{AgingTable::AgingDr, 1, "5-3-2030", true, "05-03-2030"},
                      CellCase{AgingTable::AgingDr, 1, "31-02-2030", false, ""},
                      CellCase{AgingTable::AgingDr, 2, "1,250.5", true, "1250.50"},
                      CellCase{AgingTable::AgingDr, 2, "(12)", true, "(12.00)"},
                      CellCase{AgingTable::AgingDr, 3, "100000000", false, ""},
                      CellCase{AgingTable::AgingDr, 3, "ten", false, ""}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
