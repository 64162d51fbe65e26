/*
 * Checks how an exact decimal amount is spelled out, with the cents as a fraction of 100. One
 * parameterized test reads its amounts from strings, so no binary rounding can creep in before the
 * words are made. A second test covers the forms built on top of the words and the lowest raw
 * value, which has no positive counterpart in a qint64.
 */
#include "documents/prints/AmountToWords.h"

#include <gtest/gtest.h>

namespace {

struct WordsCase {
    const char* amount;
    const char* words;
};

class AmountToWordsTest : public ::testing::TestWithParam<WordsCase> {};

TEST_P(AmountToWordsTest, ReadsTheAmount) {
    bool ok = false;
    const db::Decimal amount = db::Decimal::fromString(QString::fromLatin1(GetParam().amount), &ok);
    // Stops here when the text is no valid amount, so that the words of some fallback value are
    // not compared.
    ASSERT_TRUE(ok);
    EXPECT_EQ(documents::AmountToWords(amount).toStdString(), GetParam().words);
}

// The whole part is read in groups of three with commas between them, and a group of zeros is left
// out: 1010000 is 1, 010 and 000, so "one million, ten thousand". Cents are rounded from the exact
// amount: 0.005 gives 01, 0.0049 gives 00, and 0.996 carries over into "one and 00/100".
INSTANTIATE_TEST_SUITE_P(
    Cases, AmountToWordsTest,
    ::testing::Values(
        WordsCase{"0", "zero and 00/100"}, WordsCase{"0.5", "zero and 50/100"},
        WordsCase{"12.05", "twelve and 05/100"}, WordsCase{"21", "twenty-one and 00/100"},
        WordsCase{"110", "one hundred ten and 00/100"}, WordsCase{"1000", "one thousand and 00/100"},
        WordsCase{"1001", "one thousand, one and 00/100"},
        WordsCase{"1100", "one thousand, one hundred and 00/100"},
        WordsCase{"1234.50", "one thousand, two hundred thirty-four and 50/100"},
        WordsCase{"500000", "five hundred thousand and 00/100"},
        WordsCase{"1010000", "one million, ten thousand and 00/100"},
        WordsCase{"2000500", "two million, five hundred and 00/100"},
        WordsCase{"1234567.89",
                  "one million, two hundred thirty-four thousand, five hundred sixty-seven and 89/100"},
        WordsCase{"1000000000000", "one trillion and 00/100"},
        // Edges: teens inside a group, a tens digit alone, the largest amount
        // the exact type holds, cents rounding and negatives.
        WordsCase{"15", "fifteen and 00/100"}, WordsCase{"90", "ninety and 00/100"},
        WordsCase{"50000", "fifty thousand and 00/100"},
        WordsCase{"113019", "one hundred thirteen thousand, nineteen and 00/100"},
        WordsCase{"922337203685477.58",
                  "nine hundred twenty-two trillion, three hundred thirty-seven billion, two hundred three "
                  "million, six hundred eighty-five thousand, four hundred seventy-seven and 58/100"},
        WordsCase{"0.005", "zero and 01/100"}, WordsCase{"0.0049", "zero and 00/100"},
        WordsCase{"0.996", "one and 00/100"},
        WordsCase{"-12.5", "minus twelve and 50/100"},
        WordsCase{"-0.25", "minus zero and 25/100"}),
                         [](const auto& i) { return testnames::join(i.param.amount); });

// Both forms end in "only."; the currency appears only in the second, so the stored text carries
// none.
TEST(AmountWords, StoredAndShownForms) {
    EXPECT_EQ(documents::storedWords(db::Decimal(21)), "twenty-one and 00/100 only.");
    EXPECT_EQ(documents::wordsWithCurrency("Rupees", db::Decimal(0)), "Rupees zero and 00/100 only.");
    // The one amount whose absolute value the exact type cannot hold.
    EXPECT_EQ(documents::AmountToWords(db::Decimal::fromRaw(std::numeric_limits<qint64>::min())), "#Error#");
}

}  // namespace
