/*
 * Checks the texts that db::formatNumber and db::formatDate give against two tables of values,
 * masks and expected results. Each table row becomes a test of its own. Its fixture holds a
 * GermanLocale, so the default locale is German while the body runs and is put back afterwards.
 * The bodies only convert the row's strings and compare, so a new case needs no more than a new
 * row.
 */
#include "db/Decimal.h"
#include "db/Format.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

using db::Decimal;

// Every case runs under a German default locale: the texts must stay English.
class GermanLocale {
public:
    // saved_ copies the default locale before the body replaces it, so the destructor has the
    // earlier one to put back.
    GermanLocale() : saved_(QLocale()) { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    ~GermanLocale() { QLocale::setDefault(saved_); }

private:
    QLocale saved_;
};

struct NumberCase {
    const char* value;
    const char* mask;
    const char* text;
};

// googletest builds a new fixture for each row, so locale_ is in force before the body starts and
// is undone after it.
class FormatNumber : public ::testing::TestWithParam<NumberCase> {
    GermanLocale locale_;
};

TEST_P(FormatNumber, Mask) {
    const NumberCase& c = GetParam();
    bool ok = false;
    const Decimal value = Decimal::fromString(QString::fromLatin1(c.value), &ok);
    // A value that does not parse ends the case here, so a slip in the table is not reported as a
    // wrong format.
    ASSERT_TRUE(ok);
    EXPECT_EQ(db::formatNumber(value, QString::fromLatin1(c.mask)).toStdString(), c.text)
        << c.value << " in \"" << c.mask << "\"";
}

// The section is chosen after rounding: -0.004 under "0.00; (0.00)" becomes zero and reads "0.00",
// while -0.005 rounds away from zero to " (0.01)", the space before the bracket being part of the
// mask. Grouping sees the rounded number too, so 999.995 gives "1,000.00". A negative number
// without a section of its own takes the first one with a minus sign, and a third section serves
// zero, including -0.001 rounded to it.
INSTANTIATE_TEST_SUITE_P(Table, FormatNumber, ::testing::Values(
    NumberCase{"12.5", "0.00; (0.00)", "12.50"},
    NumberCase{"-12.5", "0.00; (0.00)", " (12.50)"},
    NumberCase{"0", "0.00; (0.00)", "0.00"},
    NumberCase{"0.125", "0.00; (0.00)", "0.13"},
    NumberCase{"-0.125", "0.00; (0.00)", " (0.13)"},
    NumberCase{"-0.004", "0.00; (0.00)", "0.00"},
    NumberCase{"-0.005", "0.00; (0.00)", " (0.01)"},
    NumberCase{"1234567.891", "0.00; (0.00)", "1234567.89"},

    NumberCase{"-12.5", "0.00;(0.00)", "(12.50)"},
    NumberCase{"12.5", "0.00;(0.00)", "12.50"},
    NumberCase{"0.004", "0.00;(0.00)", "0.00"},
    NumberCase{"-0.004", "0.00;(0.00)", "0.00"},

    NumberCase{"1234567.891", "#,##0.00; (#,##0.00)", "1,234,567.89"},
    NumberCase{"-1234567.891", "#,##0.00; (#,##0.00)", " (1,234,567.89)"},
    NumberCase{"0", "#,##0.00; (#,##0.00)", "0.00"},
    NumberCase{"0.5", "#,##0.00; (#,##0.00)", "0.50"},
    NumberCase{"100", "#,##0.00; (#,##0.00)", "100.00"},
    NumberCase{"999.995", "#,##0.00; (#,##0.00)", "1,000.00"},
    NumberCase{"-999.995", "#,##0.00; (#,##0.00)", " (1,000.00)"},
    NumberCase{"922337203685477.5807", "#,##0.00; (#,##0.00)", "922,337,203,685,477.58"},

    NumberCase{"0.5", "#0.00; (#0.00)", "0.50"},
    NumberCase{"-7", "#0.00; (#0.00)", " (7.00)"},
    NumberCase{"1234.565", "#0.00; (#0.00)", "1234.57"},

    NumberCase{"2.5", "#,##0; (#,##0)", "3"},
    NumberCase{"-2.5", "#,##0; (#,##0)", " (3)"},
    NumberCase{"1234567.5", "#,##0; (#,##0)", "1,234,568"},
    NumberCase{"0.4", "#,##0; (#,##0)", "0"},
    NumberCase{"-0.4", "#,##0; (#,##0)", "0"},
    NumberCase{"-0.5", "#,##0; (#,##0)", " (1)"},

    NumberCase{"-1234", "#,##0;(#,##0)", "(1,234)"},
    NumberCase{"999.5", "#,##0;(#,##0)", "1,000"},
    NumberCase{"999.4999", "#,##0;(#,##0)", "999"},

    // Masks beyond the common six.
    NumberCase{"-5", "0.00", "-5.00"},
    NumberCase{"-1234.5", "#,##0.00", "-1,234.50"},
    NumberCase{"-3", "0;(0)", "(3)"},
    NumberCase{"-3", "0.00;", "-3.00"},
    NumberCase{"0", "0.00;(0.00);\"NIL\"", "NIL"},
    NumberCase{"-0.001", "0.00;(0.00);\"NIL\"", "NIL"},
    NumberCase{"1234.5", "$#,##0.00", "$1,234.50"},
    NumberCase{"1.5", "0.##", "1.5"},
    NumberCase{"5", "#.##", "5."},
    NumberCase{"5", "00", "05"},
    NumberCase{"12345", "0,000", "12,345"},
    NumberCase{"5", "0,000", "0,005"},
    NumberCase{"0", "#", ""},
    NumberCase{"12.5", ".00", "12.50"},
    NumberCase{"1.5", "0.000000", "1.500000"},
    NumberCase{"12.5", "0.0\\;\" units\"", "12.5; units"},
    NumberCase{"12.5", "", "12.5"}),
                         [](const auto& i) { return testnames::join(i.param.value, i.param.mask); });

struct DateCase {
    QDate date;
    const char* form;
    const char* text;
};

class FormatDate : public ::testing::TestWithParam<DateCase> {
    GermanLocale locale_;
};

TEST_P(FormatDate, Form) {
    const DateCase& c = GetParam();
    EXPECT_EQ(db::formatDate(c.date, QString::fromLatin1(c.form)).toStdString(), c.text) << c.form;
}

// Month letters count the same in either case, and three of them give the short English name, four
// the full one. An invalid date gives an empty text.
INSTANTIATE_TEST_SUITE_P(Table, FormatDate, ::testing::Values(
    DateCase{QDate(2024, 3, 5), "dd-mm-yyyy", "05-03-2024"},
    DateCase{QDate(2024, 3, 5), "mmmm dd, yyyy", "March 05, 2024"},
    DateCase{QDate(2024, 3, 5), "MMMM dd, yyyy", "March 05, 2024"},
    DateCase{QDate(2024, 3, 5), "mmm d, yyyy", "Mar 5, 2024"},
    DateCase{QDate(2023, 7, 1), "mmm d, yyyy", "Jul 1, 2023"},
    DateCase{QDate(2024, 6, 30), "mmm d, yyyy", "Jun 30, 2024"},
    DateCase{QDate(2023, 10, 31), "mmmm dd, yyyy", "October 31, 2023"},
    DateCase{QDate(2023, 12, 9), "MMMM dd, yyyy", "December 09, 2023"},
    DateCase{QDate(2024, 5, 2), "dd-MM-yy", "02-05-24"},
    DateCase{QDate(2024, 3, 5), "dddd d mmm", "Tuesday 5 Mar"},
    DateCase{QDate(), "dd-mm-yyyy", ""}),
                         [](const auto& i) { return testnames::join(i.param.date, i.param.form); });

}  // namespace
