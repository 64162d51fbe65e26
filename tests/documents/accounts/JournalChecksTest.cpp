/*
 * Drives the journal window's save through its checks: each case starts from the same stored
 * vouchers, changes one or more things in a new or reopened voucher, presses Save once and
 * compares the outcome. A refusal must show exactly one box and leave the database as it was,
 * while a case without a message must bring no box at all. Cases that break two rules at once show
 * which check comes first. A separate fixture saves an untouched window and reads back the header
 * it stores.
 */
#include "documents/JournalWindow.h"

#include "session/LoginState.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

// One attempt to save, and the refusal it must meet (none: it saves).
struct CheckCase {
    const char* name;
    // Naming the class here also declares it in this namespace, so a case can take the fixture
    // before its definition below.
    std::function<void(class JournalChecksTest&)> arrange;
    const char* message;
    // Set by the cases refused for a duplicate serial and by no others; an empty serial is refused
    // without the focus moving to its box.
    bool serialTakesFocus = false;
};

// The helpers are public because the arrange lambdas of the cases call them from outside the
// class.
class JournalChecksTest : public JournalWindowTest, public ::testing::WithParamInterface<CheckCase> {
public:
    // Everything is stored before the window opens. Serial 5 is then taken in the company logged
    // in, while serial 9 exists only in company 2, so typing 9 must still save.
    void SetUp() override {
        JournalWindowTest::SetUp();
        login();
        storeSimple(5, "10", "Existing");
        Voucher other;
        other.serial = 9;
        other.companyId = 2;
        other.lines = {{10001001, "1", {}}, {40001001, {}, "1"}};
        storeVoucher(other);
        addJob(11, "Shop fit-out");
        addEmployee("Bilal");
        open();
    }
    // Debit and credit are both 100, so the totals check passes and a refusal can only come from
    // what the case changes afterwards.
    void balanced() { enterVoucher({}, "Checked", {{"10001001", "100", "", ""}, {"40001001", "", "100", ""}}); }
    // Clears the box first, since key clicks add to what it holds; with an empty string nothing is
    // typed and the box stays empty.
    void serial(const QString& s) {
        win->DocNo->clear();
        QTest::keyClicks(win->DocNo, s);
    }
    void date(const QDate& d) { win->TrDate->setDate(d); }
    // Goes one stored voucher back per press. With 5 and 6 stored, two presses reach 5, and typing
    // 6 there collides with the other voucher.
    void editStored() { press(win->PrevBttn); }
    QDate yearStart() const { return session::loginState().FYStart; }
    QDate yearEnd() const { return session::loginState().FYEnd; }
};

const char* const kDuplicate = "This Serial No. already exists. Saving this would create duplicate values.";
const char* const kBefore = "Transaction date cannot be before starting date of financial year.";
const char* const kAfter = "Transaction date cannot be after ending date of financial year.";
const char* const kNotNumeric = "Serial number must be a numeric figure.";
const char* const kJob = "Select a correct job or leave it blank if you do not want to save a job reference.";
const char* const kEmployee =
    "Select a correct employee or leave it blank if you do not want to save an employee reference.";
const char* const kTotals = "Totals of debits and credits must be equal.";

TEST_P(JournalChecksTest, RefusalsComeInTheirOrder) {
    const CheckCase& c = GetParam();
    // Must exist before arrange runs, so that a box raised while typing is caught here; clear()
    // below then leaves only those of the save to be counted.
    platform::ScriptedMessages boxes;
    c.arrange(*this);
    // Counted after arrange, because a case may store a voucher of its own there.
    const int before = vouchers();
    // The voucher count would not show a refused edit that had overwritten voucher 5, so its
    // description is compared as well.
    const QString storedDesc = value("SELECT \"Desc\" FROM Transactions WHERE DocNo = 5 AND TranType = 41").toString();
    boxes.clear();
    press(win->SaveBttn);
    if (QString(c.message).isEmpty()) {
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : "");
        return;
    }
    // Stops the test here unless there is exactly one box: last() needs one, and a voucher with
    // two faults must still report only the first.
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QString(c.message));
    EXPECT_EQ(boxes.last().title, "Cannot Save");
    EXPECT_EQ(boxes.last().icon, platform::Icon::Information);
    EXPECT_EQ(vouchers(), before);
    EXPECT_EQ(value("SELECT \"Desc\" FROM Transactions WHERE DocNo = 5 AND TranType = 41").toString(), storedDesc);
    // Compared in both directions: a refusal that is not about a duplicate fails the test if it
    // puts the focus in the serial box.
    EXPECT_EQ(QApplication::focusWidget() == win->DocNo, c.serialTakesFocus);
    EXPECT_TRUE(win->SaveBttn->isEnabled());  // the window keeps everything typed and stays usable
}

using T = JournalChecksTest;
// The cases with two faults fix the order: duplicate serial before date, date before non-numeric
// serial, job before employee, employee before totals. Both ends of the financial year are inside
// it: its first and last days save, and one day beyond either is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, JournalChecksTest,
    ::testing::Values(
        CheckCase{"DuplicateSerial", [](T& t) { t.balanced(); t.serial("5"); }, kDuplicate, true},
        CheckCase{"DuplicateBeforeWrongDate",
                  [](T& t) { t.balanced(); t.serial("5"); t.date(t.yearStart().addDays(-1)); },
                  kDuplicate, true},
        CheckCase{"SerialOfAnotherCompanyIsFree", [](T& t) { t.balanced(); t.serial("9"); }, ""},
        CheckCase{"DayBeforeTheYear", [](T& t) { t.balanced(); t.date(t.yearStart().addDays(-1)); },
                  kBefore},
        CheckCase{"DayAfterTheYear", [](T& t) { t.balanced(); t.date(t.yearEnd().addDays(1)); },
                  kAfter},
        CheckCase{"FirstDayOfTheYear", [](T& t) { t.balanced(); t.date(t.yearStart()); }, ""},
        CheckCase{"LastDayOfTheYear", [](T& t) { t.balanced(); t.date(t.yearEnd()); }, ""},
        CheckCase{"EmptySerialAfterTheDate",
                  [](T& t) { t.balanced(); t.serial(""); t.date(t.yearEnd().addDays(1)); }, kAfter},
        CheckCase{"EmptySerial", [](T& t) { t.balanced(); t.serial(""); }, kNotNumeric},
        CheckCase{"JobNotInTheList",
                  [](T& t) { t.balanced(); t.win->JobList->setEditText("12 (Unknown)"); }, kJob},
        CheckCase{"JobFromTheList", [](T& t) { t.balanced(); t.win->JobList->setEditText("11 (Shop fit-out)"); }, ""},
        CheckCase{"EmployeeNotInTheList",
                  [](T& t) { t.balanced(); t.win->EmpList->setEditText("Nobody"); }, kEmployee},
        CheckCase{"JobBeforeEmployee",
                  [](T& t) { t.balanced(); t.win->EmpList->setEditText("Nobody"); t.win->JobList->setEditText("x"); },
                  kJob},
        CheckCase{"UnequalTotals",
                  [](T& t) {
                      // A difference of 0.01 is already enough for a refusal.
                      t.enterVoucher({}, "Off", {{"10001001", "100.00", "", ""}, {"40001001", "", "99.99", ""}});
                  },
                  kTotals},
        CheckCase{"EmployeeBeforeTotals",
                  [](T& t) {
                      // A debit of 100 with no credit is unequal too, yet the employee is what
                      // gets reported.
                      t.enterVoucher({}, "Off", {{"10001001", "100", "", ""}});
                      t.win->EmpList->setEditText("Nobody");
                  },
                  kEmployee},
        CheckCase{"NoLinesAtAll", [](T&) {}, ""},
        CheckCase{"EditKeepingItsSerial", [](T& t) { t.editStored(); t.win->Desc->setText("Edited"); }, ""},
        CheckCase{"EditToAFreeSerial", [](T& t) { t.editStored(); t.serial("6"); }, ""},
        CheckCase{"EditToATakenSerial",
                  [](T& t) { t.storeSimple(6, "1"); t.editStored(); t.editStored(); t.serial("6"); },
                  kDuplicate, true}),
    [](const ::testing::TestParamInfo<CheckCase>& i) { return std::string(i.param.name); });

class EmptyVoucherTest : public JournalWindowTest {};

// Save is pressed with nothing typed. The header must be written with a zero amount, in figures
// and in words, and without a single line row.
TEST_F(EmptyVoucherTest, AVoucherWithoutLinesIsAHeaderOfZero) {
    login();
    open();
    press(win->SaveBttn);
    const qint64 v = win->LastTranNo;
    // The queries below look the voucher up by this number, so there is no point in going on
    // without one.
    ASSERT_GT(v, 0);
    EXPECT_EQ(value("SELECT TrAmount FROM Transactions WHERE TranNo = ?", {v}).toDouble(), 0.0);
    EXPECT_EQ(value("SELECT WordsAmt FROM Transactions WHERE TranNo = ?", {v}).toString(), "zero and 00/100 only.");
    EXPECT_EQ(rows("SubTransactions", "TranNo = ?", {v}), 0);
}

}  // namespace
