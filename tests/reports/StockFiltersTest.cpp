/*
 * Checks how the report pick lists are filled, linked and read back. categoryEntries and
 * locationEntries read the book on conn, fillPicker puts such entries in an editable box, and
 * linkSubCategories makes the second box follow the first. pickerChosen and pickerValue then tell
 * what the box's current text stands for.
 */
#include "reports/ReportFilters.h"

#include "reports/StockBookFixture.h"

#include <QComboBox>

namespace {

class StockFiltersTest : public StockBookFixture {};

TEST_F(StockFiltersTest, TheStockListsAndTheSubCategoryRefill) {
    QStringList shown;
    for (const reports::ListEntry& e : reports::categoryEntries(conn)) shown << e.shown;
    EXPECT_EQ(shown, (QStringList{"Empty Shelf", "Finished Goods", "Raw Material"}));  // by name, no services
    shown.clear();
    for (const reports::ListEntry& e : reports::locationEntries(conn)) shown << e.shown + "=" + e.value.toString();
    EXPECT_EQ(shown, (QStringList{"Main Store=1", "Shop=2"}));

    QComboBox cat, sub;
    cat.setEditable(true);
    sub.setEditable(true);
    reports::fillPicker(&cat, reports::categoryEntries(conn));
    reports::linkSubCategories(&cat, &sub, conn);
    // The change of category is what refills sub, so the link has to be made before this choice;
    // Finished Goods gives two entries.
    cat.setCurrentIndex(cat.findText("Finished Goods"));
    EXPECT_EQ(sub.count(), 2);
    sub.setCurrentIndex(sub.findText("Spares"));
    EXPECT_TRUE(reports::pickerChosen(&sub));
    EXPECT_EQ(reports::pickerValue(&sub).toString(), "0202");
    // A text that names no category keeps the list but empties the choice.
    cat.setEditText("Finished");
    EXPECT_EQ(sub.count(), 2);
    EXPECT_TRUE(sub.currentText().isEmpty());
    EXPECT_FALSE(reports::pickerChosen(&sub));
    // Typed in another case, a name still matches.
    cat.setEditText("raw material");
    EXPECT_EQ(sub.count(), 1);
    EXPECT_EQ(reports::pickerValue(&cat).toString(), "01");
}

TEST_F(StockFiltersTest, TwoEntriesOfOneNameKeepThePickedOnesValue) {
    QComboBox brand;
    brand.setEditable(true);
    reports::fillPicker(&brand, {{"Acme", 2}, {"Acme", 7}});
    // Looking up the text alone would find the first Acme, value 2; the picked index 1 is what
    // gives 7.
    brand.setCurrentIndex(1);
    EXPECT_EQ(reports::pickerValue(&brand).toInt(), 7);
    brand.setEditText("acme");  // the text still reads as the picked entry
    EXPECT_EQ(reports::pickerValue(&brand).toInt(), 7);
    brand.setEditText("Other");
    EXPECT_FALSE(reports::pickerValue(&brand).isValid());
}

}  // namespace
