/*
 * Lays out receipt and payment notes from stored documents and checks their captions, amounts and
 * row spacing. note() stores a document header, and addLine adds account lines where a test needs
 * them. From there party() follows the route for a note to one named party, while petty() follows
 * the route that lists accounts. Both set DocType in the shared login state before asking for the
 * captions, since those are built from that state. The finished layout is then read either as
 * extracted text or as positioned items.
 */
#include "documents/accounts/ReceiptPaymentNotes.h"

#include "session/LoginState.h"
#include "db/Connection.h"
#include "documents/BookFixture.h"
#include "PdfText.h"
#include "platform/ReportEngine.h"

#include <gtest/gtest.h>

using namespace documents;

namespace {

// Tests fill this by position, so the order of the fields matters: discount is sixth and total
// last. QVariant lets a test store null as well as zero.
struct Amounts {
    QVariant received, wht, flood, st, advance, discount, total;
};

class ReceiptPaymentNotesTest : public BookFixture {
protected:
    void SetUp() override {
        BookFixture::SetUp();
        fy = addYear(QDate(2030, 7, 1));
        loginAs(1, 1, fy);
        auto& s = session::loginState();
        s.BizName = "Korvane Traders";
        s.BizAdd = "12 Mall Road";
        s.BizTel = "Tel: 042-111";
        s.CurrencySymbol = "Rs.";
        s.CurrencyName = "Rupees";
    }

    qint64 note(int type, const Amounts& a, bool cancelled = false, const QString& kind = "Cash") {
        // Every note gets serial 12 and the same date, so only the type, amounts, kind and
        // cancelled flag vary between tests.
        const qint64 tranNo = addDocument(type, 12, QDate(2031, 3, 5), fy, true, cancelled);
        // The values bind by position, and some columns hold amounts their names don't suggest:
        // wht goes to Carriage, flood to Tax2, st to Tax1 and advance to AdditionalTax. A cash
        // note gets empty cheque number, date and bank. The amount in words is the same fixed text
        // whatever the total, so finding it in print shows that the stored wording is used.
        db::exec(conn,
                 "UPDATE Transactions SET Text1 = ?, Text3 = ?, D1 = ?, D1Date = ?, Text4 = ?, "
                 "Text8 = ?, \"Desc\" = ?, Received = ?, Carriage = ?, Tax2 = ?, Tax1 = ?, "
                 "AdditionalTax = ?, Discount = ?, TrAmount = ?, WordsAmt = ? WHERE TranNo = ?",
                 {"Bilal Stores", kind, kind == "Cash" ? "" : "778812", kind == "Cash" ? "" : "01-03-2031",
                  kind == "Cash" ? "" : "City Bank", "STI 4, STI 7", "March dues", a.received, a.wht,
                  a.flood, a.st, a.advance, a.discount, a.total, "One Thousand only.", tranNo});
        return tranNo;
    }

    platform::ReportDocument party(qint64 tranNo, int type) {
        // Must come before noteCaptions, which is handed the login state and would otherwise see
        // the type of an earlier note.
        session::loginState().DocType = quint8(type);
        const platform::ReportData data = receiptNoteData(conn, tranNo, "Rupees");
        // The data is passed twice: to RecPay, which needs it to build the layout, and to
        // layoutReport, which fills that layout.
        return platform::layoutReport(RecPay(noteCaptions(session::loginState()), data), data);
    }
    platform::ReportDocument petty(qint64 tranNo, int type) {
        session::loginState().DocType = quint8(type);
        return platform::layoutReport(RecPayPetty(noteCaptions(session::loginState())),
                                      pettyNoteData(conn, tranNo, type, "Rupees"));
    }
    // The amount captions of the note, top to bottom, with their tops.
    static QVector<QPair<QString, qreal>> amountRows(const platform::ReportDocument& doc) {
        QVector<QPair<QString, qreal>> out;
        // Looks at the first page only. No start in the list is the beginning of another, so an
        // item is added at most once; the trailing spaces demand that something follows the word.
        for (const auto& item : doc.pages[0].items)
            for (const char* start : {"Amount Received", "Amount Paid", "With-holding", "Flood Tax", "Sales Tax",
                                      "Advance", "Discount ", "Total "})
                if (item.text.startsWith(QString::fromUtf8(start))) out << qMakePair(item.text, item.rect.top());
        // Sorted by top edge, so the result shows the order on paper rather than the order in
        // which the layout stores its items.
        std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.second < b.second; });
        return out;
    }
    static QStringList captions(const QVector<QPair<QString, qreal>>& rows) {
        QStringList out;
        for (const auto& r : rows) out << r.first;
        return out;
    }

    int fy = 0;
};

TEST_F(ReceiptPaymentNotesTest, ReceiptWithoutDeductionsPrintsTheAmountAlone) {
    // Flood is null and the other deductions are zero; neither may produce a row. The total equals
    // the amount received, so it gets no row either.
    const auto doc = party(note(39, {1000.0, 0.0, QVariant(), 0.0, 0.0, 0.0, 1000.0}), 39);
    EXPECT_EQ(captions(amountRows(doc)), QStringList{"Amount Received Rs."});
    const QString text = pdfText(doc);
    // The date prints without leading zeros. On a cash note the cheque captions still appear, with
    // nothing after them.
    for (const char* part : {"Korvane Traders", "12 Mall Road", "Tel: 042-111", "RECEIPT NOTE", "Date 5-3-2031",
                             "Serial No 12", "Received From: Bilal Stores", "Receipt Type: Cash Cheque No. Dated",
                             "Drawn On", "Against Invoices STI 4, STI 7", "Remarks March dues",
                             "Amount Received Rs. 1,000.00", "Rupees One Thousand only.",
                             "Prepared By Received By Approved By", "Administrator"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains("CANCELLED"));
}

TEST_F(ReceiptPaymentNotesTest, DeductionRowsCloseUpAndTheTotalShowsOnlyWhenItDiffers) {
    // Only a discount: amount, discount and total, each directly under the last.
    auto rows = amountRows(party(note(38, {950.0, 0.0, 0.0, 0.0, 0.0, 50.0, 1000.0}, false, "Cheque"), 38));
    // The total shows here because 950 received plus 50 discount makes 1000, which differs from
    // the amount.
    ASSERT_EQ(captions(rows), (QStringList{"Amount Received Rs.", "Discount Rs.", "Total Rs."}));
    EXPECT_DOUBLE_EQ(rows[1].second - rows[0].second, rows[2].second - rows[1].second);
    // One row is 250 units high. The discount sits exactly one row below the amount, so the four
    // empty deductions between them take up no space.
    EXPECT_DOUBLE_EQ(rows[1].second - rows[0].second, 250.0);

    // Deductions shown, but no total row when the total equals the amount.
    const qint64 pay = note(29, {1000.0, -12.0, 5.0, 0.0, -7.5, -5.0, 1000.0});
    const auto doc = party(pay, 29);
    // Negative deductions keep their rows and only the zero sales tax is dropped, so a row depends
    // on the amount being non-zero, not on it being positive.
    EXPECT_EQ(captions(amountRows(doc)),
              (QStringList{"Amount Paid Rs.", "With-holding Tax Deducted Rs.", "Flood Tax Deducted Rs.",
                           "Advance Adjusted Rs.", "Discount Rs."}));
    const QString text = pdfText(doc);
    // Negative values print in two styles: with-holding tax with a minus sign, advance and
    // discount in brackets.
    for (const char* part : {"PAYMENT NOTE", "Payment To: Bilal Stores", "Payment Type: Cash",
                             "With-holding Tax Deducted Rs. -12.00", "Flood Tax Deducted Rs. 5.00",
                             "Advance Adjusted Rs. (7.50)", "Discount Rs. (5.00)"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
}

TEST_F(ReceiptPaymentNotesTest, CancelledAndChequeDetailsPrint) {
    const auto doc = party(note(38, {400.0, 0.0, 0.0, 0.0, 0.0, 0.0, 400.0}, true, "Cheque"), 38);
    // An empty list means that no text was cut off to fit its box.
    EXPECT_EQ(cutTexts(doc), QStringList());
    const QString text = pdfText(doc);
    for (const char* part : {"CANCELLED", "Receipt Type: Cheque Cheque No. 778812 Dated 01-03-2031", "Drawn On"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    // The large mark lies across the bank's row, so the reader may set the bank on a line of its own.
    EXPECT_GT(text.indexOf("City Bank"), text.indexOf("Drawn On")) << text.toStdString();
}

TEST_F(ReceiptPaymentNotesTest, PettyNotesListTheOtherSidesAccountsAndTheStoredTotal) {
    // The stored total of 999 differs on purpose from the listed lines, which add up to 600, so
    // the printed total can only come from the header.
    const qint64 rec = note(39, {QVariant(), {}, {}, {}, {}, {}, 999.0});
    addLine(rec, 10001001, "Cash in Hand", 600.0, QVariant());
    addLine(rec, 40001003, "Discount Earned", QVariant(), 300.0, "Rebate for March");
    addLine(rec, 60001001, "Carriage & Freight Outwards", QVariant(), 200.0, "Freight refund");
    // The debit is zero here rather than null as in the lines above, and the account must still be
    // listed by its credit.
    addLine(rec, 14001001, "Advance Income Tax Deducted", 0.0, 100.0, "Tax refund");
    const platform::ReportDocument received = petty(rec, 39);
    EXPECT_EQ(cutTexts(received), QStringList());
    // value(0) gives an empty list when there are no pages, so the checks fail instead of reading
    // out of range.
    const QStringList lines = pdfPages(received).value(0);
    const QString text = lines.join('\n');
    for (const char* part : {"RECEIPT NOTE", "Received From: Amount Rs.", "Discount Earned 300.00",
                             "Rebate for March", "Total Rs. 999.00", "Rupees One Thousand only."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    // Cash is the debit side of a receipt; only the credited accounts belong in the list.
    EXPECT_FALSE(text.contains("Cash in Hand"));
    const auto at = [&](const char* s) {
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].contains(QString::fromUtf8(s))) return i;
        return -1;
    };
    // The accounts print in the order they were added. Sorting by account number would have put
    // 14001001, the income tax line, first instead of last.
    EXPECT_LT(at("Discount Earned"), at("Carriage & Freight Outwards"));
    EXPECT_LT(at("Carriage & Freight Outwards"), at("Advance Income Tax Deducted"));

    // A payment lists the accounts it debits, never the cash it paid from.
    const qint64 pay = note(29, {QVariant(), {}, {}, {}, {}, {}, 250.0});
    // The sides are swapped compared with the receipt: freight is debited and has to be listed,
    // while cash is credited and has to stay out.
    addLine(pay, 60001001, "Carriage & Freight Outwards", 250.0, QVariant(), "Freight");
    addLine(pay, 10001001, "Cash in Hand", QVariant(), 250.0);
    const QString paid = pdfText(petty(pay, 29));
    EXPECT_TRUE(paid.contains("PAYMENT NOTE"));
    EXPECT_TRUE(paid.contains("Payment To: Amount Rs."));
    EXPECT_TRUE(paid.contains("Carriage & Freight Outwards 250.00"));
    EXPECT_FALSE(paid.contains("Cash in Hand"));
}

}  // namespace
