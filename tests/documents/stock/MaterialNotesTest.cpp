/*
 * Drives the material issue and production note windows the way a user does, with typed text, key
 * presses and button clicks, then checks what each save left in the tables, ledgers, stock and
 * reports. The usual path is to open a window into win, fill the header and lines, save, and read
 * the stored transaction number from LastTranNo, because the window has by then moved on to a new
 * note. Message boxes are caught by a ScriptedMessages object that must exist before the action
 * that raises them, and printed documents land in the fixture's previews. The session's login
 * state is shared by the tests, so the fixture sets it before each one. The parameterized suites
 * at the middle run one test body over a table of priced lines and a table of refused saves.
 */
#include "documents/stock/StockFixture.h"

#include "PdfText.h"
#include "db/Connection.h"
#include "documents/lists/AccountPickList.h"
#include "documents/form/DocumentWindows.h"
#include "documents/lists/FindForm.h"
#include "documents/grids/ItemLineGrid.h"
#include "platform/ReportEngine.h"
#include "platform/WindowRegistry.h"
#include "reports/StockReports.h"
#include "reports/TrialBalance.h"
#include "session/AppHooks.h"
#include "session/LoginState.h"
#include "session/SharedLists.h"
#include "session/WeightedCosts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QTimer>

using documents::StockDocument;
namespace C = documents::ItemColumn;

namespace {

constexpr qint64 kWip = 50001007;       // Work in Process
constexpr qint64 kFinished = 50001008;  // Finished Goods
constexpr qint64 kPurchases = 50001002;
constexpr qint64 kCustomer = 12001001;  // Walk-in (Cash) Customer, outside the purchases class

// Types a code into an account box as a user does; Enter moves on to its name.
void typeAccount(QLineEdit* box, qint64 code) {
    // Code 0 stands for no account: it types an empty text, which clears the box instead of
    // entering the digit 0.
    windowtest::typeAndEnter(box, code ? QString::number(code) : QString());
}

// Building the number from text keeps a value such as 1267.0467 from passing through a double
// before it is compared.
db::Decimal dec(const char* s) { return db::Decimal::fromString(QString::fromLatin1(s)); }

// Adds to the stock fixture a known login, a store for previewed documents, and readers that boil
// a report down to one short string, so a whole report can be compared in a single assertion.
class NoteFixture : public StockFixture {
protected:
    void SetUp() override {
        StockFixture::SetUp();
        session::LoginState& s = session::loginState();
        // The print test looks for the business name and the user name in the page text, so
        // changing either here means changing it there.
        s.BizName = "Korvane Traders";
        s.BizAdd = "12 Mall Road, Lahore";
        s.BizTel = "Tel: 042-1234567";
        s.BizEMail = "sales@korvane.test";
        s.UName = "Store Keeper";
        // Previews are collected in order instead of being shown, which lets a test count them and
        // read their text after the print call returns.
        platform::setPreviewHandler([this](const platform::ReportDocument& d) { previews.append(d); });
    }
    void TearDown() override {
        // On a failed test the text of the latest preview goes to stderr. The check for an empty
        // list comes first because last() must not be called on an empty vector.
        if (HasFailure() && !previews.isEmpty()) std::cerr << pdfText(previews.last()).toStdString() << "\n";
        StockFixture::TearDown();
    }
    // The header of a note as typed by a user: reference, accounts, lines.
    void fillNote(const QString& reference, qint64 debit, qint64 credit, const QVector<QStringList>& lines) {
        // CodeFrom takes the debited account and CodeTo the credited one. The lines go in last,
        // each as item, quantity and an optional rate. An empty list adds no lines and leaves
        // those already in the grid, which some tests rely on by entering the lines before the
        // header.
        windowtest::typeAndEnter(win->D1, reference);
        typeAccount(win->CodeFrom, debit);
        typeAccount(win->CodeTo, credit);
        enterLines(lines);
    }
    // Gives each report row as item, quantity and amount, joined by commas: 10 Bolts at 4.00 read
    // "A010001 10.00 40.00". A report without rows gives an empty string.
    std::string production(reports::ProductionKind kind) {
        const platform::ReportRows r =
            reports::productionRows(conn, session::loginState().FYID, 1, kind, reports::ProductionChoice{});
        QStringList out;
        for (int i = 0; i < r.rowCount(); ++i)
            out << r.value(i, "ItemCode").toString() + " " +
                       db::Decimal::fromVariant(r.value(i, "Quantity")).toString(2) + " " +
                       db::Decimal::fromVariant(r.value(i, "TotAmt")).toString(2);
        return out.join(", ").toStdString();
    }
    // Finds the account's row in the trial balance of the whole financial year and returns its two
    // sides as "debits|credits", for example "45.00|48.00".
    std::string trial(qint64 code) {
        const session::LoginState& s = session::loginState();
        const reports::TrialBalanceResult tb = reports::computeTrialBalance(conn, s.FYID, 1, {}, s.FYStart, s.FYEnd);
        for (int r = 0; r < tb.six.rowCount(); ++r)
            if (tb.six.value(r, "AccCode").toLongLong() == code)
                return (db::Decimal::fromVariant(tb.six.value(r, "Debits")).toString(2) + "|" +
                        db::Decimal::fromVariant(tb.six.value(r, "Credits")).toString(2))
                    .toStdString();
        // A word that cannot be mistaken for amounts, so an account with no row differs from one
        // whose row reads "0.00|0.00".
        return "absent";
    }
    // Lists an item's movements as short reference and signed quantity, such as "MI 1 -10.00, PDV
    // 1 +4.00".
    std::string stockLedger(const QString& item) {
        const session::LoginState& s = session::loginState();
        const reports::StockLedgerResult r = reports::loadStockLedger(conn, s.FYID, 1, item, {}, std::nullopt);
        QStringList out;
        for (int i = 0; i < r.rows.rowCount(); ++i) {
            // A row is taken as stock going out when its StockIn is null. A StockIn of zero would
            // still read as "+0.00".
            const QVariant in = r.rows.value(i, "StockIn"), o = r.rows.value(i, "StockOut");
            out << r.rows.value(i, "TranRefShort").toString() + " " +
                       (in.isNull() ? "-" + db::Decimal::fromVariant(o).toString(2)
                                    : "+" + db::Decimal::fromVariant(in).toString(2));
        }
        return out.join(", ").toStdString();
    }
    // Oldest first, so previews[1] is the second document a test printed.
    QVector<platform::ReportDocument> previews;
};

using MaterialNotesTest = NoteFixture;

// Bolts and nuts issued to a job against a requisition, and bolts received
// back from production: the tables, stock, ledgers, trial balance and the
// production and consumption reports follow each save, edit and delete.
TEST_F(MaterialNotesTest, AnIssueToAJobAndItsProductionNoteCountEverywhere) {
    // Declared before the window opens so that a message raised while opening is counted too. The
    // count keeps growing until clear() is called, which is why a later check for 0 covers all the
    // steps before it.
    platform::ScriptedMessages boxes;
    int costRuns = 0;
    // The hook counts how often opening the window starts the cost run. It holds a reference to a
    // local variable, so it is taken out again right after the opening.
    session::setCostTimerHook([&] { ++costRuns; });
    open("MaterialIssues");
    session::setCostTimerHook({});
    ASSERT_TRUE(win);
    EXPECT_EQ(costRuns, 1);
    EXPECT_EQ(win->windowTitle(), "Material Issue Notes");
    EXPECT_EQ(win->findChild<QLabel*>("Label2")->text(), "MATERIAL ISSUE NOTES");
    EXPECT_EQ(win->DocNo->text(), "1");
    // The grid has a fixed 500 rows whatever it holds; the same count is checked again once a
    // stored note with two lines is loaded.
    EXPECT_EQ(win->lines().rowCount(), 500);
    EXPECT_EQ(win->TInc->text(), "0.00");
    EXPECT_EQ(win->AmtWords->text(), "Rupees zero and 00/100 only.");
    EXPECT_EQ(win->LocationList->currentText(), "Main Store");
    EXPECT_EQ(win->PostBttn->text(), "Un-Post");  // AutoPost is on

    // No rate is typed, so each line takes its item's unit cost: 10 x 4.00 + 2 x 2.50 = 45.00.
    fillNote("REQ-12", kWip, kPurchases, {{"A010001", "10"}, {"A010002", "2"}});
    EXPECT_EQ(win->AccFrom->text(), "Work in Process");
    EXPECT_EQ(win->AccTo->text(), "Purchases");
    EXPECT_EQ(cell(0, C::Rate), "4.00");  // the item's unit cost
    EXPECT_EQ(win->TInc->text(), "45.00");
    EXPECT_EQ(win->AmtWords->text(), "Rupees forty-five and 00/100 only.");
    chooseText(win->JobList, win->JobList->itemText(0));
    chooseText(win->EmpList, "Asif");
    QTest::keyClicks(win->Desc, "Boiler frame");
    // Ctrl+S pressed in the grid saves, just as the Save button does further down.
    QTest::keyClick(win->Grid, Qt::Key_S, Qt::ControlModifier);
    // The message text after << is evaluated only when the assertion fails, so last() is not
    // reached while the list is empty.
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // A successful save leaves the window on a fresh note: RecordMode is -1, the next serial is
    // offered and the header boxes are emptied.
    EXPECT_EQ(win->RecordMode, -1);
    EXPECT_EQ(win->DocNo->text(), "2");
    EXPECT_EQ(win->D1->text(), "");
    EXPECT_EQ(win->CodeFrom->text(), "");
    EXPECT_EQ(win->AccFrom->text(), "");
    // Kept in a variable because the next save in any window needs its own number, while this note
    // is queried, reopened and deleted later on.
    const qint64 issue = win->LastTranNo;

    QSqlQuery h = db::exec(conn, "SELECT TranType, DocNo, D1, PartyCode, PartyCode2, TrAmount, WordsAmt, "
                                 "LocationFrom, LocationTo, JobIDFrom, JobIDTo, EmpID, InvLedger, Posted, Cancel "
                                 "FROM Transactions WHERE TranNo = ?",
                           {issue});
    ASSERT_TRUE(h.next());
    // Issue notes are stored as type 98 and production notes as type 99; serials, finds and checks
    // for duplicates depend on this number.
    EXPECT_EQ(h.value(0).toInt(), 98);
    EXPECT_EQ(h.value(1).toInt(), 1);
    EXPECT_EQ(h.value(2).toString(), "REQ-12");
    EXPECT_EQ(h.value(3).toLongLong(), kWip);
    EXPECT_EQ(h.value(4).toLongLong(), kPurchases);
    EXPECT_EQ(h.value(5).toDouble(), 45.0);
    // The stored words leave out the "Rupees" that the window puts in front of them.
    EXPECT_EQ(h.value(6).toString(), "forty-five and 00/100 only.");
    EXPECT_EQ(h.value(7).toInt(), kMainStore);
    // The window has one location and one job to choose, and each is written to both its From and
    // its To column.
    EXPECT_EQ(h.value(8).toInt(), kMainStore);
    EXPECT_EQ(h.value(9).toInt(), job);
    EXPECT_EQ(h.value(10).toInt(), job);
    EXPECT_EQ(h.value(11).toInt(), employee);
    EXPECT_EQ(h.value(12).toInt(), 0);
    EXPECT_EQ(h.value(13).toInt(), 1);
    EXPECT_EQ(h.value(14).toInt(), 0);
    const QString j = QString::number(job);
    // In these strings the third field is the quantity in and the fourth the quantity out, so an
    // issue fills the fourth. The last field is the job, which reads 0 when none was chosen.
    EXPECT_EQ(flowRows(issue), (QStringList{"1|A010001||10|1|" + j, "2|A010002||2|1|" + j}));
    EXPECT_EQ(value("SELECT COUNT(*) FROM StockFlow WHERE TranNo = ? AND Packs = 1 AND PackPcs = 1", {issue}).toInt(),
              2);
    // One debit row and one credit row for the whole note, not a pair for each line.
    EXPECT_EQ(ledgerRows(issue), (QStringList{"50001007|Work in Process|45|", "50001002|Purchases||45"}));
    // The remark is copied to both ledger rows. Desc needs its quotes because DESC is a keyword in
    // SQL.
    EXPECT_EQ(rows("SubTransactions", "TranNo = ? AND \"Desc\" = 'Boiler frame'", {issue}), 2);
    // Nothing had come in before, so the issue takes stock below zero, and the save does not
    // refuse that.
    EXPECT_EQ(inHand("A010001", kMainStore), dec("-10"));
    delete win.data();

    open("ProductionNotes");
    ASSERT_TRUE(win);
    EXPECT_EQ(win->windowTitle(), "Production Notes");
    EXPECT_EQ(win->DocNo->text(), "1");  // numbered within its own type
    // The typed rate of 12 takes the place of the unit cost of 4.00, so the total is 4 x 12 =
    // 48.00.
    fillNote("PRD-1", kFinished, kWip, {{"A010001", "4", "12"}});
    EXPECT_EQ(win->TInc->text(), "48.00");
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const qint64 produced = win->LastTranNo;
    EXPECT_EQ(value("SELECT TranType FROM Transactions WHERE TranNo = ?", {produced}).toInt(), 99);
    EXPECT_EQ(flowRows(produced), (QStringList{"1|A010001|4||1|0"}));
    EXPECT_EQ(ledgerRows(produced), (QStringList{"50001008|Finished Goods|48|", "50001007|Work in Process||48"}));
    // -10 from the issue plus 4 produced.
    EXPECT_EQ(inHand("A010001", kMainStore), dec("-6"));

    // The issue alone feeds the consumed side, 10 x 4.00 and 2 x 2.50, and the production note
    // alone the produced side, 4 x 12.00.
    EXPECT_EQ(production(reports::ProductionKind::Consumed), "A010001 10.00 40.00, A010002 2.00 5.00");
    EXPECT_EQ(production(reports::ProductionKind::Produced), "A010001 4.00 48.00");
    // Work in Process is debited 45 by the issue and credited 48 by the production note. The two
    // sides are shown in full and not netted to 3.
    EXPECT_EQ(trial(kWip), "45.00|48.00");
    EXPECT_EQ(trial(kFinished), "48.00|0.00");
    // Both notes carry serial 1, and the prefix tells them apart.
    EXPECT_EQ(stockLedger("A010001"), "MI 1 -10.00, PDV 1 +4.00");
    // The notes play no part in the unit cost: it stays what came in elsewhere.
    session::RefreshWeightedCosts();
    // Had the 4 Bolts produced at 12.00 been averaged in, the cost would have risen above 4.
    EXPECT_EQ(value("SELECT ValuationCost2 FROM StockLevel3 WHERE ItemCode = 'A010001'").toDouble(), 4.0);
    delete win.data();

    // The issue reopened from its ledger line, edited, and deleted.
    documents::openStoredDocument("MaterialIssues", issue);
    // openStoredDocument does not set win, so the window is fetched from the registry by its name.
    // The checks and key presses that follow would otherwise act on the window deleted above.
    win = qobject_cast<StockDocument*>(platform::WindowRegistry::instance().find("MaterialIssues"));
    ASSERT_TRUE(win);
    ASSERT_EQ(win->RecordMode, 0);
    EXPECT_EQ(win->D1->text(), "REQ-12");
    EXPECT_EQ(win->CodeFrom->text(), "50001007");
    EXPECT_EQ(win->AccFrom->text(), "Work in Process");
    EXPECT_EQ(win->AccTo->text(), "Purchases");
    EXPECT_EQ(win->TInc->text(), "45.00");
    EXPECT_EQ(win->lines().rowCount(), 500);
    // The new total is 5 x 4.00 + 2 x 2.50 = 25.00. The credit account is changed in the same edit
    // to show that the old ledger rows are replaced and not added to.
    typeCell(0, C::Quantity, "5");
    typeAccount(win->CodeTo, kFinished);
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(ledgerRows(issue), (QStringList{"50001007|Work in Process|25|", "50001008|Finished Goods||25"}));
    EXPECT_EQ(production(reports::ProductionKind::Consumed), "A010001 5.00 20.00, A010002 2.00 5.00");
    // Just the issue's debit moves, from 45 to 25; the production note's credit of 48 stays.
    EXPECT_EQ(trial(kWip), "25.00|48.00");
    // 4 produced less 5 issued.
    EXPECT_EQ(inHand("A010001", kMainStore), dec("-1"));

    // The save has left a new note on screen, so the stored one is brought back first. RecordMode
    // 0 confirms that a stored note is up before Delete is pressed.
    press(win->RetBttn);
    ASSERT_EQ(win->RecordMode, 0);
    // The answer is set ahead of the click because the question is asked, and must be answered,
    // inside that call.
    boxes.answer(platform::Button::Yes);
    press(win->DelBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Delete Confirmation");
    // The delete has to clear the header, the stock lines and the ledger rows together; a leftover
    // in one of them would still count in the reports checked next.
    EXPECT_EQ(rows("Transactions", "TranNo = ?", {issue}), 0);
    EXPECT_EQ(rows("StockFlow", "TranNo = ?", {issue}), 0);
    EXPECT_EQ(rows("SubTransactions", "TranNo = ?", {issue}), 0);
    EXPECT_EQ(production(reports::ProductionKind::Consumed), "");
    EXPECT_EQ(trial(kWip), "0.00|48.00");
    // With the issue gone, what remains is the 4 Bolts of the production note.
    EXPECT_EQ(inHand("A010001", kMainStore), dec("4"));
}

// A note may be saved with no lines and with the same account debited and credited. It still gets
// its header and both ledger rows, at an amount of zero.
TEST_F(MaterialNotesTest, ANoteWithoutLinesAndOneAccountOnBothSides) {
    platform::ScriptedMessages boxes;
    open("ProductionNotes");
    fillNote("", kWip, kWip, {});
    win->CancelOption->setChecked(true);
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const qint64 t = win->LastTranNo;
    EXPECT_EQ(rows("StockFlow", "TranNo = ?", {t}), 0);
    // The zero is written on one side and the other side stays empty, so the debit row can be told
    // from the credit row even without an amount.
    EXPECT_EQ(ledgerRows(t), (QStringList{"50001007|Work in Process|0|", "50001007|Work in Process||0"}));
    EXPECT_EQ(value("SELECT TrAmount FROM Transactions WHERE TranNo = ?", {t}).toDouble(), 0.0);
    EXPECT_EQ(value("SELECT Cancel FROM Transactions WHERE TranNo = ?", {t}).toInt(), 1);
    // Lines in rows 1, 7 and 12 of the grid are stored as 1, 2 and 3.
    enterLines({{"A010001", "1"}});
    // The second argument is the starting row counted from 0, so 6 is the seventh row of the grid
    // and 11 the twelfth.
    enterLines({{"A010002", "2"}}, 6);
    enterLines({{"A010001", "3"}}, 11);
    // The empty list leaves the three lines just entered in place and fills in the header alone.
    fillNote("x", kFinished, kWip, {});
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(flowRows(win->LastTranNo), (QStringList{"1|A010001|1||1|0", "2|A010002|2||1|0", "3|A010001|3||1|0"}));
}

// ---- a line's rate and amount

// A stock document prices a line at its rate as held, and so shows the rate
// with the decimals it holds; the amount is the quantity times that rate,
// rounded once to the cent. Typed as a user types, saved, and read back.
struct PricedLine {
    // Becomes the last part of the test's name, so it must be unique in the table and hold no
    // spaces or punctuation.
    const char* name;
    const char* window;
    const char* item;
    const char* quantity;
    const char* rate;  // typed; empty: the item's unit cost as proposed
    // At least two decimals are shown and more when the rate has them: 4.00, 2466.67, 1267.0467.
    // The same text is compared as a number with the stored rate.
    const char* shownRate;
    // The case has a single line, so this is the line's amount, the note's total and the sum of
    // each ledger side at once.
    const char* amount;
    qint64 debited;  // the account the total is debited to
};
// Makes the test framework print a case by its name in place of a dump of its bytes.
void PrintTo(const PricedLine& c, std::ostream* os) { *os << c.name; }

class PricedLines : public NoteFixture, public ::testing::WithParamInterface<PricedLine> {
protected:
    void SetUp() override {
        NoteFixture::SetUp();
        // Two of the costs have four decimals, which shows whether a rate is shortened to two
        // before it is multiplied. Both tax rates are 0, so tax cannot alter an amount.
        db::exec(conn, "INSERT INTO StockLevel3 (ItemCode, ItemName, Unit, ValuationCost2, PurchasePrice, "
                       "Tax1RateType, Tax1Rate, Tax2RateType, Tax2Rate, ValuationType, Status, CatID, SubCatID) VALUES "
                       "('C010001', 'Caustic Soda', 'Kg', 148.6667, 148, 1, 0, 1, 0, 1, 0, 'A', 'A01'), "
                       "('C010002', 'Saffron', 'Kg', 1267.0467, 1200, 1, 0, 1, 0, 1, 0, 'A', 'A01'), "
                       "('C010003', 'Perfume', 'Ltr', 2466.67, 2400, 1, 0, 1, 0, 1, 0, 'A', 'A01')");
        // The rows were written straight to the table, so the shared item list is loaded again
        // before a window uses it.
        session::reloadItemList();
    }
};

// Follows one line from the grid to the stock row, the header, the ledger and the trial balance,
// then back to the screen, expecting the same amount at each stop.
TEST_P(PricedLines, ShowTheRateTheyArePricedAtAndRoundTheAmountOnce) {
    const PricedLine& c = GetParam();
    platform::ScriptedMessages boxes;
    open(c.window);
    ASSERT_TRUE(win);
    const QStringList line{c.item, c.quantity, c.rate};
    // The stock windows without account boxes have a null CodeFrom and get their lines alone. For
    // them the debited account is not typed but still checked in the trial balance.
    if (win->CodeFrom) fillNote("R-1", c.debited, kPurchases, {line});
    else enterLines({line});
    EXPECT_EQ(cell(0, C::Rate), c.shownRate);
    EXPECT_EQ(cell(0, C::Amount), c.amount);
    EXPECT_EQ(win->TInc->text(), c.amount);
    QTest::keyClick(win->Grid, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const qint64 tranNo = win->LastTranNo;
    const db::Decimal amount = dec(c.amount);
    EXPECT_EQ(db::Decimal::fromVariant(value("SELECT Rate FROM StockFlow WHERE TranNo = ?", {tranNo})),
              dec(c.shownRate));
    // With no tax to add, the gross amount, the item value and the total including tax must all
    // equal the shown amount.
    for (const char* field : {"GrossAmt", "ItemValue", "TotalInclTax"}) {
        const QString sql = QString("SELECT %1 FROM StockFlow WHERE TranNo = ?").arg(field);
        EXPECT_EQ(db::Decimal::fromVariant(value(sql, {tranNo})), amount) << field;
    }
    EXPECT_EQ(db::Decimal::fromVariant(value("SELECT TrAmount FROM Transactions WHERE TranNo = ?", {tranNo})), amount);
    EXPECT_EQ(db::Decimal::fromVariant(value("SELECT SUM(Debit) FROM SubTransactions WHERE TranNo = ?", {tranNo})),
              amount);
    EXPECT_EQ(db::Decimal::fromVariant(value("SELECT SUM(Credit) FROM SubTransactions WHERE TranNo = ?", {tranNo})),
              amount);
    // Nothing else is posted to the debited account in this test, so its trial balance row holds
    // this note alone.
    EXPECT_EQ(trial(c.debited), (QString(c.amount) + "|0.00").toStdString());
    // Opened again, the line shows what it was priced at.
    press(win->PrevBttn);
    // Going back from the new note reaches the one just saved, and the figures checked below are
    // then read from the database and not left over from typing.
    ASSERT_EQ(win->RecordMode, 0);
    EXPECT_EQ(cell(0, C::Rate), c.shownRate);
    EXPECT_EQ(cell(0, C::Amount), c.amount);
    EXPECT_EQ(win->TInc->text(), c.amount);
}

INSTANTIATE_TEST_SUITE_P(
    Stock, PricedLines,
    ::testing::Values(
        PricedLine{"IssueAtTheProposedCost", "MaterialIssues", "C010002", "2", "", "1267.0467", "2534.09", kWip},
        PricedLine{"IssueOfCausticSoda", "MaterialIssues", "C010001", "5", "", "148.6667", "743.33", kWip},
        PricedLine{"IssueRoundedOnce", "MaterialIssues", "C010003", "0.485", "", "2466.67", "1196.33", kWip},
        PricedLine{"ProductionNoteRoundedOnce", "ProductionNotes", "C010001", "0.0188", "148.67", "148.67", "2.79",
                   kFinished},
        PricedLine{"AdditionAtAnEighth", "AddInventory", "A010001", "3", "0.125", "0.125", "0.38", kPurchases},
        PricedLine{"ReductionRoundedOnce", "ReduceInventory", "C010003", "0.485", "2466.67", "2466.67", "1196.33",
                   50001005}),
    [](const auto& i) { return std::string(i.param.name); });

// ---- the account boxes

TEST_F(MaterialNotesTest, TheAccountBoxesOfferPurchasesAndCostsAndKeepAnyKnownCodeTillTheSave) {
    open("MaterialIssues");
    // Both account boxes share this one list, which is why the same pointer is checked after
    // typing in CodeFrom and again in CodeTo.
    documents::AccountPickList* list = win->AccCodes;
    ASSERT_EQ(list->list()->objectName(), "AccCodeList");
    win->CodeFrom->setFocus();
    // Letters search the account names, and "Work" matches a single one.
    QTest::keyClicks(win->CodeFrom, "Work");
    ASSERT_TRUE(list->isShown());
    ASSERT_EQ(list->list()->count(), 1);
    EXPECT_EQ(list->list()->item(0)->text(), "50001007  Work in Process");
    // Down enters the list; Enter takes the row and moves on past the read-only name box.
    QTest::keyClick(win->CodeFrom, Qt::Key_Down);
    // The next key is sent to the list itself, so the list must really have taken the focus.
    ASSERT_TRUE(list->list()->hasFocus());
    QTest::keyClick(list->list(), Qt::Key_Return);
    EXPECT_EQ(win->CodeFrom->text(), "50001007");
    EXPECT_EQ(win->AccFrom->text(), "Work in Process");
    EXPECT_EQ(QApplication::focusWidget(), win->CodeTo);
    // The list never offers a customer ...
    win->CodeTo->setFocus();
    QTest::keyClicks(win->CodeTo, "Walk-in");
    EXPECT_EQ(list->list()->count(), 0);
    // ... but the customer's code typed in is kept with its name.
    typeAccount(win->CodeTo, kCustomer);
    EXPECT_EQ(win->AccTo->text(), "Walk-in (Cash) Customer");
    EXPECT_EQ(QApplication::focusWidget(), win->Grid);  // Enter in the box too moves on past the name
    // A number no account has is emptied when the box is left; Esc empties the box.
    windowtest::typeAndEnter(win->CodeFrom, "123");
    EXPECT_EQ(win->AccFrom->text(), "");
    win->D1->setFocus();
    EXPECT_EQ(win->CodeFrom->text(), "");
    win->CodeTo->setFocus();
    QTest::keyClick(win->CodeTo, Qt::Key_Escape);
    EXPECT_EQ(win->CodeTo->text(), "");
    EXPECT_EQ(win->AccTo->text(), "");
    // The reference box takes 100 characters; the serial eight digits.
    win->D1->setFocus();
    QTest::keyClicks(win->D1, QString(120, 'r'));
    // The other 20 characters are dropped as they are typed.
    EXPECT_EQ(win->D1->text().size(), 100);
    win->DocNo->clear();
    win->DocNo->setFocus();
    QTest::keyClicks(win->DocNo, "1a23456789");
    // The letter is refused and so is the ninth digit, leaving 1 to 8.
    EXPECT_EQ(win->DocNo->text(), "12345678");

    // A customer on the credit side is refused at the save, and the box takes the focus.
    platform::ScriptedMessages boxes;
    // The serial box still holds 12345678 from the step above, so a usable serial is put back
    // before saving.
    win->DocNo->setText("1");
    typeAccount(win->CodeFrom, kWip);
    typeAccount(win->CodeTo, kCustomer);
    // Counted just before the save, so that an equal count afterwards proves no header was
    // written.
    const int before = rows("Transactions");
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text,
              "The account to be credited is not a purchases or cost account. Select an account from the list.");
    EXPECT_EQ(boxes.last().title, "Cannot Save");
    EXPECT_TRUE(win->CodeTo->hasFocus());
    EXPECT_EQ(rows("Transactions"), before);
}

// ---- the checks of a save, in their order

struct NoteCheck {
    // One way to spoil a good note, with the message the save must then give.
    const char* name;
    const char* window;
    // Runs on a complete, valid note and changes what the case is about. These functions stand
    // outside the fixture class, so they can use its public members but not the protected
    // fillNote.
    std::function<void(NoteFixture&)> arrange;
    const char* message;
};
void PrintTo(const NoteCheck& c, std::ostream* os) { *os << c.name; }

class NoteChecks : public NoteFixture, public ::testing::WithParamInterface<NoteCheck> {};

TEST_P(NoteChecks, RefusedWithItsMessageAndNothingWritten) {
    const NoteCheck& c = GetParam();
    open(c.window);
    ASSERT_TRUE(win);
    // Without a change this note would pass the checks, so the message that appears is due to the
    // case's own arrange step.
    fillNote("R-1", kWip, kPurchases, {{"A010001", "2"}});
    c.arrange(*this);
    // Must come after arrange, since one case stores a header of its own; counted earlier, that
    // row would look like a note written by the refused save.
    const int before = rows("Transactions");
    platform::ScriptedMessages boxes;
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, c.message);
    EXPECT_EQ(boxes.last().title, "Cannot Save");
    EXPECT_EQ(rows("Transactions"), before);
    // After a refusal the window stays on the unsaved note with its lines, so the user can correct
    // it and save again.
    EXPECT_EQ(win->RecordMode, -1);
    EXPECT_EQ(cell(0, C::ItemCode), "A010001");
}

// Three cases hold two errors at once and so fix the order of the checks: a used serial is
// reported before a date outside the year, an empty debit account before an empty credit account,
// and a customer debited before a customer credited.
INSTANTIATE_TEST_SUITE_P(
    Notes, NoteChecks,
    ::testing::Values(
        NoteCheck{"SerialOfTheSameTypeBeforeTheDate", "MaterialIssues",
                  [](NoteFixture& f) {
                      // The new window already offers serial 1, so storing an issue note with that
                      // serial makes it a duplicate. The date is then set one day past the year's
                      // end as the second error.
                      f.storeHeader(98, 1);
                      f.win->TrDate->setDate(session::loginState().FYEnd.addDays(1));
                  },
                  "This Serial No. already exists. Saving this would create duplicate values."},
        NoteCheck{"DateBeforeYear", "ProductionNotes",
                  [](NoteFixture& f) { f.win->TrDate->setDate(session::loginState().FYStart.addDays(-1)); },
                  "Transaction date cannot be before starting date of financial year."},
        NoteCheck{"EmptyLocation", "MaterialIssues", [](NoteFixture& f) { f.chooseText(f.win->LocationList, ""); },
                  "Select a correct location of inventory."},
        NoteCheck{"UnknownJob", "ProductionNotes", [](NoteFixture& f) { f.chooseText(f.win->JobList, "Job 99"); },
                  "Select a correct job or leave it blank if you do not want to save a job reference."},
        NoteCheck{"UnknownEmployee", "MaterialIssues", [](NoteFixture& f) { f.chooseText(f.win->EmpList, "Nobody"); },
                  "Select a correct employee or leave it blank if you do not want to save an employee reference."},
        NoteCheck{"NoDebitAccountBeforeCredit", "MaterialIssues",
                  [](NoteFixture& f) {
                      // Both boxes are emptied, yet the one message expected is about the debit.
                      typeAccount(f.win->CodeFrom, 0);
                      typeAccount(f.win->CodeTo, 0);
                  },
                  "Select a correct account to be debited."},
        NoteCheck{"UnknownCreditAccount", "ProductionNotes",
                  [](NoteFixture& f) { windowtest::typeAndEnter(f.win->CodeTo, "99999999"); },
                  "Select a correct account to be credited."},
        NoteCheck{"CustomerDebitedBeforeCustomerCredited", "ProductionNotes",
                  [](NoteFixture& f) {
                      typeAccount(f.win->CodeFrom, kCustomer);
                      typeAccount(f.win->CodeTo, kCustomer);
                  },
                  "The account to be debited is not a purchases or cost account. Select an account from the list."},
        NoteCheck{"CustomerCredited", "MaterialIssues", [](NoteFixture& f) { typeAccount(f.win->CodeTo, kCustomer); },
                  "The account to be credited is not a purchases or cost account. Select an account from the list."},
        NoteCheck{"NegativeQuantity", "MaterialIssues", [](NoteFixture& f) { f.typeCell(0, C::Quantity, "-5"); },
                  "Line 1 has a negative quantity or rate. Quantities and rates of a stock document cannot be "
                  "negative."},
        NoteCheck{"NegativeRate", "ProductionNotes", [](NoteFixture& f) { f.typeCell(0, C::Rate, "-1"); },
                  "Line 1 has a negative quantity or rate. Quantities and rates of a stock document cannot be "
                  "negative."},
        NoteCheck{"RateOfFiveDecimals", "MaterialIssues",
                  [](NoteFixture& f) {
                      f.enterLines({{"A010002", "1"}}, 1);
                      f.typeCell(1, C::Rate, "2.00005");
                  },
                  "The rate of line 2 cannot have more than four decimals."}),
    [](const auto& i) { return std::string(i.param.name); });

// Serials are counted separately for each type, so an issue note can take serial 1 while a
// production note holds it.
TEST_F(MaterialNotesTest, ASerialIsUniqueWithinItsOwnTypeOnly) {
    platform::ScriptedMessages boxes;
    storeHeader(99, 1);  // a production note holds serial 1
    open("MaterialIssues");
    EXPECT_EQ(win->DocNo->text(), "1");
    fillNote("", kWip, kPurchases, {{"A010001", "1"}});
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // A stored note keeps its serial, and may take a free one.
    press(win->PrevBttn);
    ASSERT_EQ(win->RecordMode, 0);
    setSerial("7");
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // There is a single note of type 98 here, so the query needs no transaction number. An extra
    // row would mean that the edit had stored a second note.
    EXPECT_EQ(value("SELECT DocNo FROM Transactions WHERE TranType = 98").toInt(), 7);
    // The next serial follows the highest one in use, 7 + 1, and does not fill the gap left at 1.
    EXPECT_EQ(win->DocNo->text(), "8");
}

// ---- rights

TEST_F(MaterialNotesTest, TheNotesAskTheirOwnRights) {
    // The second operator is set up first, but both notes are saved under the initial login, whose
    // rights let them be stored as posted.
    addOperator(2);
    withhold(131, 2);  // browsing issue notes
    withhold(173, 2);  // posting production notes
    open("MaterialIssues");
    fillNote("", kWip, kPurchases, {{"A010001", "1"}});
    platform::ScriptedMessages boxes;
    press(win->SaveBttn);  // posted: AutoPost is on
    const qint64 issue = win->LastTranNo;
    delete win.data();
    open("ProductionNotes");
    fillNote("", kFinished, kWip, {{"A010001", "1"}});
    press(win->SaveBttn);
    const qint64 produced = win->LastTranNo;
    delete win.data();
    // Checks both saves at once: neither raised a message.
    ASSERT_EQ(boxes.count(), 0);

    loginAs(2);
    // Set after the change of login so that the new user works in the location the notes were
    // saved in.
    session::loginState().SLocation = kMainStore;
    open("MaterialIssues");
    EXPECT_TRUE(win->PostBttn->isEnabled());  // right 175 held
    press(win->PrevBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "You do not have access to Edit Material Issue Notes");
    EXPECT_EQ(boxes.last().title, "Not Allowed");
    // The refusal leaves the window on its new note, with nothing loaded.
    EXPECT_EQ(win->RecordMode, -1);
    delete win.data();

    open("ProductionNotes");
    EXPECT_FALSE(win->PostBttn->isEnabled());
    press(win->PrevBttn);
    // Right 131 covers issue notes alone, so the same operator can still browse production notes.
    ASSERT_EQ(win->tranNoOnScreen(), produced);
    // Deleting a posted note asks the post right.
    boxes.clear();
    press(win->DelBttn);
    // A single message means that the refusal comes in place of the delete confirmation and not
    // after it.
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "You do not have access to Post Production & Assembly");
    EXPECT_EQ(rows("Transactions", "TranNo = ?", {produced}), 1);
    EXPECT_EQ(rows("Transactions", "TranNo = ?", {issue}), 1);
}

// ---- printing

TEST_F(MaterialNotesTest, PrintSavesThenPrintsTheIssueNote) {
    platform::ScriptedMessages boxes;
    open("MaterialIssues");
    fillNote("REQ-77", kWip, kPurchases, {{"A010001", "1250"}, {"A010002", "3"}});
    QTest::keyClicks(win->Desc, "For the boiler");
    win->CancelOption->setChecked(true);
    // Ctrl+P is pressed in the remarks box, so the shortcut has to work outside the grid as well.
    QTest::keyClick(win->Desc, Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    ASSERT_EQ(previews.size(), 1);
    EXPECT_EQ(previews[0].title, "Material Issue Note");
    const QString t = pdfText(previews[0]);
    // An empty list means that no text on the page was cut off by its box.
    EXPECT_EQ(cutTexts(previews[0]), QStringList());
    // Each row is matched as one run of text, which also checks the order of its columns. The
    // total is 1250 x 4.00 + 3 x 2.50 = 5,007.50.
    for (const QString& part :
         {QString("Korvane Traders"), QString("MATERIAL ISSUE NOTE"), QString("Serial No. 1"),
          QString("Requisition No. REQ-77"), QString("Location Main Store"), QString("CANCELLED"),
          QString("1 Bolt 1,250.00 Pcs 4.00 5,000.00"), QString("2 Nut 3.00 Kg 2.50 7.50"),
          QString("Total Rs 5,007.50"), QString("Rupees five thousand, seven and 50/100 only."),
          QString("Remarks : For the boiler"), QString("Prepared By Verified By Approved By"),
          QString("Store Keeper")})
        EXPECT_TRUE(t.contains(part)) << part.toStdString();
    EXPECT_EQ(win->RecordMode, -1);
    EXPECT_EQ(win->DocNo->text(), "2");
    // Marking a note as cancelled prevents neither its saving nor its printing; it is stored with
    // the flag and the page says CANCELLED.
    EXPECT_EQ(rows("Transactions", "TranType = 98 AND Cancel = 1"), 1);
}

// The voucher button saves at once but leaves the printing to a timer, so the test looks at the
// window both before and after the print step.
TEST_F(MaterialNotesTest, VoucherPrintsTheProductionNotesLedgerLinesAfterItsTimer) {
    platform::ScriptedMessages boxes;
    open("ProductionNotes");
    // Found by its object name, so renaming the button breaks this test even if its caption stays
    // the same.
    QPushButton* voucher = win->findChild<QPushButton*>("PrintBill_1");
    ASSERT_NE(voucher, nullptr);
    EXPECT_EQ(voucher->text(), "Voucher");
    fillNote("PRD-9", kFinished, kWip, {{"A010002", "4"}});
    press(voucher);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_TRUE(win->PrintTimer->isActive());
    // The saved note stays on screen until its voucher is printed; the next serial appears only
    // afterwards.
    EXPECT_EQ(win->DocNo->text(), "1");
    // Called directly so that the test need not wait for the timer.
    win->AccountingVoucherPrint();
    ASSERT_EQ(previews.size(), 1);
    const QString t = pdfText(previews[0]);
    // The note's total is 4 x 2.50 = 10.00, on the debit of one account and the credit of the
    // other.
    for (const QString& part : {QString("PRODUCTION VOUCHER"), QString("50001008 Finished Goods 10.00"),
                                QString("50001007 Work in Process 10.00"), QString("Totals 10.00 10.00"),
                                QString("Rupees ten and 00/100 only.")})
        EXPECT_TRUE(t.contains(part)) << part.toStdString();
    EXPECT_EQ(win->DocNo->text(), "2");

    // The production note prints its reference and what came into stock.
    enterLines({{"A010001", "6"}});
    // The line is already in the grid, so only the header is typed; 6 Bolts at 4.00 make the 24.00
    // looked for below.
    fillNote("PRD-10", kFinished, kWip, {});
    press(win->PrintDoc);
    ASSERT_EQ(previews.size(), 2);
    const QString p = pdfText(previews[1]);
    for (const QString& part : {QString("PRODUCTION NOTE"), QString("Reference No. PRD-10"),
                                QString("1 Bolt 6.00 Pcs 4.00 24.00"), QString("Total Rs 24.00")})
        EXPECT_TRUE(p.contains(part)) << part.toStdString();
    EXPECT_FALSE(p.contains("CANCELLED"));
}

// ---- find lists

TEST_F(MaterialNotesTest, FindListsSearchTheReferenceAnywhereAndOpenTheNote) {
    platform::ScriptedMessages boxes;
    open("MaterialIssues");
    // Two of the references contain 12, one in its middle and one at its start, and the third does
    // not, so a search from the start alone would find one note too few.
    for (const char* ref : {"A-120", "12/B", "77"}) {
        fillNote(ref, kWip, kPurchases, {{"A010001", "1"}});
        press(win->SaveBttn);
    }
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // The checks on the find window sit inside a callback. Without this flag the test would pass
    // them by in silence if the window were not opened.
    bool ran = false;
    // Takes the place of the blocking dialog loop, so it must be set before Edit is pressed. It
    // refers to local variables and is therefore reset once the press returns.
    platform::WindowRegistry::instance().setModalRunner([&](QWidget* w) {
        auto* f = qobject_cast<documents::FindForm*>(w);
        // A failed ASSERT inside the lambda leaves just the lambda, not the test; since ran is
        // still false at that point, the check after the press fails as well.
        ASSERT_NE(f, nullptr);
        ran = true;
        EXPECT_EQ(f->windowTitle(), "Find Material Issue Notes");
        QStringList captions;
        for (int c = 0; c < f->rowsModel()->columnCount(); ++c)
            captions << f->rowsModel()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        // The spaces in front of some captions are part of the text and must match exactly.
        EXPECT_EQ(captions, (QStringList{"Serial No.", "      Date", "Requisition No.", "Remarks",
                                         "Inventory Location", "        Amount", "    Posted", "    Status"}));
        // Before any search the list holds all three notes.
        ASSERT_EQ(f->rowsModel()->rowCount(), 3);
        f->ColList->setCurrentIndex(f->ColList->findText("Requisition No."));
        f->ValueBox->clear();
        QTest::mouseClick(f->FindBttn, Qt::LeftButton);
        // An empty search value is answered with a message that names the chosen column, and no
        // search is made.
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, "Give requisition no. to find.");
        EXPECT_EQ(boxes.last().title, "Cannot Find");
        f->ValueBox->setText("12");
        QTest::mouseClick(f->FindBttn, Qt::LeftButton);
        ASSERT_EQ(f->rowsModel()->rowCount(), 2);
        EXPECT_EQ(f->rowsModel()->index(0, 2).data().toString(), "A-120");
        EXPECT_EQ(f->rowsModel()->index(1, 2).data().toString(), "12/B");
        // Row 1 is picked because it is not the first, so opening the right note shows that the
        // selected row is used.
        f->TranGrid->setCurrentIndex(f->rowsModel()->index(1, 0));
        QTest::keyClick(f->TranGrid, Qt::Key_Return);
    });
    press(win->EditBttn);
    platform::WindowRegistry::instance().resetModalRunner();
    EXPECT_TRUE(ran);
    // The chosen note is loaded into the window that started the search, as a stored record.
    EXPECT_EQ(win->RecordMode, 0);
    EXPECT_EQ(win->D1->text(), "12/B");
}

}  // namespace
