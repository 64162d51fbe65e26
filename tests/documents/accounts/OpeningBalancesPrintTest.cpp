/*
 * Prints an opening balances document end to end: stored lines become report data, the AccOB
 * layout turns that data into a document, and the PDF text is searched for the expected strings.
 * Names and type headings come from the chart of accounts, not from the text stored on the lines.
 * A line whose account the chart lacks is left out.
 */
#include "documents/accounts/OpeningBalances.h"

#include "db/Connection.h"
#include "documents/BookFixture.h"
#include "PdfText.h"
#include "platform/ReportEngine.h"

#include <gtest/gtest.h>

using namespace documents;

namespace {

class OpeningBalancesPrintTest : public BookFixture {};

TEST_F(OpeningBalancesPrintTest, PrintsLinesUnderTheirMainAndSubTypesWithTotals) {
    const int fy = addYear(QDate(2030, 7, 1));
    addAccount(12001101, "Bilal Stores");
    addAccount(21001101, "Delta Mills");
    const qint64 ob = openingDocumentOf(conn, fy, 1);
    ASSERT_EQ(ob, openingDocument(fy));
    addLine(ob, 10001001, "Cash", 1000.5, QVariant());
    addLine(ob, 12001101, "Old name", 200.0, QVariant());
    addLine(ob, 12001101, "Old name", 300.0, QVariant());
    addLine(ob, 21001101, "Delta Mills", QVariant(), 300.0);
    addLine(ob, 32001001, "Accumulated Profit & Loss", QVariant(), 1200.5);
    addLine(ob, 99999999, "Gone from the chart", 5.0, QVariant());

    const platform::ReportData data = openingBalancesPrintData(conn, ob, fy, 1);
    // Six lines were stored, but the one on 99999999 has no account and drops out, so its 5.00
    // must reach no total. Debits are 1,000.50 + 200.00 + 300.00 = 1,500.50 and credits 300.00 +
    // 1,200.50 = 1,500.50. The two lines on 12001101 stay separate rows, while their type heading
    // sums them to 500.00.
    ASSERT_EQ(data.rowCount(), 5);
    const platform::ReportLayout layout = AccOB({"Korvane Traders", "Rs.", "Administrator", QDate(2030, 7, 1)});
    const platform::ReportDocument doc = platform::layoutReport(layout, data);
    EXPECT_EQ(cutTexts(doc), QStringList());
    const QString text = pdfText(doc);
    for (const char* part : {"Korvane Traders", "Accounts Opening Balances", "As On Jul 01, 2030",
                             "100 Cash 1,000.50 Debit", "10001 Cash in Hand 1,000.50 Debit",
                             "Acc Code Account Name Debit Rs. Credit Rs.", "10001001 Cash in Hand 1,000.50",
                             "120 Customers 500.00 Debit", "12001101 Bilal Stores 200.00",
                             "12001101 Bilal Stores 300.00", "210 Vendors 300.00 Credit",
                             "21001101 Delta Mills 300.00", "320 Reserves 1,200.50 Credit",
                             "Totals Rs. 1,500.50 1,500.50", "Page 1 of 1", "Printed By: Administrator"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains("Gone from the chart"));
    EXPECT_FALSE(text.contains("Old name"));
}

}  // namespace
