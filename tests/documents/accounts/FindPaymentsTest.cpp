/*
 * Checks the find lists for cash and bank payments: what each list shows, what one search returns
 * or refuses, and what happens when the operator may not open a row. SetUp stores two cash
 * payments and one bank payment. Each test opens a list through the window registry, with a modal
 * runner that hands the form to the test's lambda, so its checks run while the list is open.
 * Searches fill in the form and click its button, and results are read back from the form's model
 * as displayed text.
 */
#include "documents/PaymentFixture.h"

#include "db/Connection.h"
#include "documents/lists/FindForm.h"
#include "platform/MessageBox.h"
#include "platform/WindowRegistry.h"
#include "session/LoginState.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace documents;
using db::Decimal;

namespace {

class FindPaymentsTest : public PaymentFixture {
protected:
    void SetUp() override {
        PaymentFixture::SetUp();
        addBill(5, "A17", inYear(2), "1000");
        // The apostrophe would end a string literal if a search put the typed text straight into
        // its SQL, so this name shows that vendor text is passed on intact.
        addAccount(21001004, "O'Brien & Sons");
        PaymentDoc a = payment(kCashType, 12);
        // The amounts are the total settled, the withholding tax and the discount. The list is
        // expected to show 400 - 40 - 10 = 350.00 as the amount paid.
        a.bills = {settle("A17", "400", "40", "10")};
        cash12 = store(a).tranNo;
        PaymentDoc b = payment(kCashType, 3);
        b.vendor = 21001004;
        b.vendorName = "O'Brien & Sons";
        b.advance = Decimal::fromString("75.5");
        // Unposted and cancelled, this payment gives the row with an empty Posted column and a
        // filled Status column, the reverse of serial 12.
        b.common.posted = false;
        b.common.cancelled = true;
        cash3 = store(b).tranNo;
        PaymentDoc c = payment(kBankType, 4);
        c.advance = Decimal(900);
        // The digits follow a prefix, so a search for 7788 finds this payment only if the match
        // may start inside the text.
        c.chequeNo = "CH-778812";
        c.chequeDate = "01-03-2031";
        bank4 = store(c).tranNo;
    }
    // Runs the find list as the Find button does, with `drive` acting on it.
    void withList(const QString& name, const std::function<void(FindForm&)>& drive) {
        // Stays false if the runner is not called or gets some other window, so a test whose
        // lambda was not reached fails instead of passing without a check.
        bool ran = false;
        platform::WindowRegistry& r = platform::WindowRegistry::instance();
        r.setModalRunner([&](QWidget* w) {
            auto* f = qobject_cast<FindForm*>(w);
            // A fatal assertion returns only from the lambda it stands in, so withList still goes
            // on to reset the runner.
            ASSERT_NE(f, nullptr);
            ran = true;
            drive(*f);
        });
        r.open(name, platform::WindowMode::Modal);
        // The runner captures ran and drive by reference. Both end with this call, so the registry
        // must not keep the runner any longer.
        r.resetModalRunner();
        EXPECT_TRUE(ran);
    }
    static QStringList row(FindForm& f, int r) {
        QStringList out;
        for (int c = 0; c < f.rowsModel()->columnCount(); ++c) out << f.rowsModel()->index(r, c).data().toString();
        return out;
    }
    static QStringList column(FindForm& f, int c) {
        QStringList out;
        for (int r = 0; r < f.rowsModel()->rowCount(); ++r) out << f.rowsModel()->index(r, c).data().toString();
        return out;
    }
    static QStringList captions(FindForm& f) {
        QStringList out;
        for (int c = 0; c < f.rowsModel()->columnCount(); ++c)
            out << f.rowsModel()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        return out;
    }
    static QStringList entries(FindForm& f) {
        QStringList out;
        for (int i = 0; i < f.ColList->count(); ++i) out << f.ColList->itemText(i);
        return out;
    }
    // The field must be spelt as in the drop-down, not as in the column heading: "With-holding
    // Tax", not "  W.H. Tax". findText gives -1 for a text it does not have, and that would leave
    // no field selected.
    static void find(FindForm& f, const QString& field, const QString& value) {
        f.ColList->setCurrentIndex(f.ColList->findText(field));
        f.ValueBox->setText(value);
        QTest::mouseClick(f.FindBttn, Qt::LeftButton);
    }
    qint64 cash12 = 0, cash3 = 0, bank4 = 0;
};

TEST_F(FindPaymentsTest, EachListShowsItsOwnTypeWithItsColumns) {
    withList("FindCashPayments", [&](FindForm& f) {
        EXPECT_EQ(f.windowTitle(), "Find Cash Payments");
        EXPECT_EQ(captions(f), (QStringList{"Serial No.", "      Date", "Vendor", "Cash Account", "  W.H. Tax",
                                            " Flood Tax", "  Sales Tax", "   Adv. Adj.", "  Discount",
                                            "   Amount Paid", "   Posted", "   Status"}));
        EXPECT_EQ(entries(f), (QStringList{"Serial No.", "Date", "Vendor Name", "Cash Account", "With-holding Tax",
                                           "Sales Tax", "Discount", "Amount Paid"}));
        // Serial 12 was stored first, and as text "12" sorts before "3", so this order shows that
        // the list sorts by the number.
        EXPECT_EQ(column(f, 0), (QStringList{"3", "12"}));
        EXPECT_EQ(row(f, 0), (QStringList{"3", inYear(20).toString("dd-MM-yyyy"), "O'Brien & Sons", "Cash in Hand",
                                          "0.00", "0.00", "0.00", "0.00", "0.00", "75.50", "", "Cancelled"}));
        EXPECT_EQ(row(f, 1).mid(4), (QStringList{"40.00", "0.00", "0.00", "0.00", "10.00", "350.00", "Posted", ""}));
    });
    withList("FindBankPayments", [&](FindForm& f) {
        EXPECT_EQ(f.windowTitle(), "Find Bank Payments");
        EXPECT_EQ(captions(f), (QStringList{"Serial No.", "      Date", "Vendor", "Bank Account", "  Cheque No.",
                                            " Cheque Dt.", " W.H. Tax", "Flood Tax", "Sales Tax", "  Adv. Adj.",
                                            " Discount", "Amount Paid", "   Posted", "   Status"}));
        EXPECT_EQ(entries(f), (QStringList{"Serial No.", "Date", "Vendor Name", "Bank", "Cheque No.",
                                           "With-holding Tax", "Sales Tax", "Discount", "Amount Paid"}));
        EXPECT_EQ(row(f, 0).mid(0, 6), (QStringList{"4", inYear(20).toString("dd-MM-yyyy"), "Bilal Traders",
                                                    "City Bank", "CH-778812", "01-03-2031"}));
    });
}

// An empty refusal means the search is expected to succeed. It must not be null, because the test
// reads its first character to choose the branch. The name becomes part of the test's name, so it
// has to be unique and made of letters and digits.
struct FindCase {
    const char* name;
    const char* list;
    const char* field;
    const char* value;
    QStringList serials;  // the rows found
    const char* refusal;  // or the message, the rows left as they were
};

class FindPaymentsBy : public FindPaymentsTest, public ::testing::WithParamInterface<FindCase> {};

TEST_P(FindPaymentsBy, OneFieldAtATime) {
    const FindCase& c = GetParam();
    platform::ScriptedMessages boxes;
    withList(c.list, [&](FindForm& f) {
        // Taken before the search, so that a refused search can be shown to leave the same rows in
        // the same order.
        const QStringList all = column(f, 0);
        find(f, c.field, c.value);
        if (*c.refusal) {
            ASSERT_EQ(boxes.count(), 1);
            EXPECT_EQ(boxes.last().text, c.refusal);
            EXPECT_EQ(boxes.last().title, "Cannot Find");
            EXPECT_EQ(column(f, 0), all);
        } else {
            EXPECT_EQ(boxes.count(), 0);
            EXPECT_EQ(column(f, 0), c.serials);
        }
    });
}

// Text matches inside the stored value and ignores case: "o'b" finds O'Brien and "hand" finds Cash
// in Hand on both rows. A percent sign is an ordinary character; as a wildcard it would return
// both vendors instead of none. Amounts compare as numbers, so "40" finds 40.00 and "75.5" finds
// 75.50. Input that is empty or not a number is refused with the field's own message, and "12A" is
// not cut down to 12.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindPaymentsBy,
    ::testing::Values(
        FindCase{"Serial", "FindCashPayments", "Serial No.", "12", {"12"}, ""},
        FindCase{"SerialNotANumber", "FindCashPayments", "Serial No.", "12A", {}, "Give serial no. to find."},
        FindCase{"VendorWithAnApostrophe", "FindCashPayments", "Vendor Name", "o'b", {"3"}, ""},
        FindCase{"VendorPercentIsLiteral", "FindCashPayments", "Vendor Name", "%", {}, ""},
        FindCase{"VendorEmpty", "FindCashPayments", "Vendor Name", "", {}, "Give vendor name to find."},
        FindCase{"CashAccount", "FindCashPayments", "Cash Account", "hand", {"3", "12"}, ""},
        FindCase{"CashAccountEmpty", "FindCashPayments", "Cash Account", "", {}, "Give cash or bank name to find."},
        FindCase{"WithholdingExactly", "FindCashPayments", "With-holding Tax", "40", {"12"}, ""},
        FindCase{"WithholdingNotANumber", "FindCashPayments", "With-holding Tax", "forty", {},
                 "Give with-holding tax amount to find."},
        FindCase{"SalesTaxEmpty", "FindCashPayments", "Sales Tax", "", {}, "Give sales tax amount to find."},
        FindCase{"Discount", "FindCashPayments", "Discount", "10.00", {"12"}, ""},
        FindCase{"AmountPaid", "FindCashPayments", "Amount Paid", "75.5", {"3"}, ""},
        FindCase{"AmountPaidEmpty", "FindCashPayments", "Amount Paid", "", {}, "Give amount paid to find."},
        FindCase{"Bank", "FindBankPayments", "Bank", "city", {"4"}, ""},
        FindCase{"ChequeNo", "FindBankPayments", "Cheque No.", "7788", {"4"}, ""},
        FindCase{"ChequeNoEmpty", "FindBankPayments", "Cheque No.", "", {}, "Give cheque no. to find."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FindPaymentsTest, AnOperatorWithoutTheBrowseRightIsRefusedAndTheListStays) {
    addOperator(2, "Clerk");
    login(2);
    withhold(70, 2);
    platform::ScriptedMessages boxes;
    withList("FindCashPayments", [&](FindForm& f) {
        // openCurrent works on the grid's current row, so one is selected first. Row 1 is serial
        // 12.
        f.TranGrid->setCurrentIndex(f.rowsModel()->index(1, 0));
        f.openCurrent();
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().text.startsWith("You do not have access to "));
        EXPECT_EQ(boxes.last().title, "Not Allowed");
        EXPECT_NE(f.result(), QDialog::Accepted);
    });
    // The refusal has to come before the payment window is created, not only before it is filled.
    EXPECT_EQ(platform::WindowRegistry::instance().find("CashPayments"), nullptr);
}

}  // namespace
