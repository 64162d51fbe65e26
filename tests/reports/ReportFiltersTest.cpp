/*
 * Checks that a list filter gives the key of the entry picked, even under a shared name, and that
 * typed text matching no entry makes the filter invalid.
 */
#include "reports/ReportFilters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QWidget>
#include <gtest/gtest.h>

using namespace reports;

namespace {

TEST(ReportFiltersTest, AChosenEntryKeepsItsOwnKeyWhenTwoEntriesShowOneName) {
    QWidget w;
    auto* box = new QCheckBox(&w);
    auto* picker = new QComboBox(&w);
    ReportFilters filters;
    ListFilter* employee = filters.add(FilterKind::Employee, box, picker, {"Invalid Employee", "Select"});
    employee->setEntries({{"Ali", 7}, {"Ali", 9}, {"Bina", 11}});
    box->setChecked(true);

    // Row 1 is the second Ali: a lookup by shown text would stop at row 0 and give 7, not 9.
    picker->setCurrentIndex(1);
    EXPECT_EQ(filters.chosen(FilterKind::Employee), QVariant(9));
    picker->setCurrentIndex(0);
    EXPECT_EQ(filters.chosen(FilterKind::Employee), QVariant(7));
    // A name typed in full picks its entry, letter case not counting.
    picker->setEditText("bina");
    EXPECT_EQ(filters.chosen(FilterKind::Employee), QVariant(11));
    // No entry is called Zia, so the earlier key 11 must not linger.
    picker->setEditText("Zia");
    EXPECT_FALSE(filters.chosen(FilterKind::Employee).isValid());
    EXPECT_EQ(filters.firstInvalid(), employee);
}

}  // namespace
