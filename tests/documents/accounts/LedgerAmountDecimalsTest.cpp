// A debit or credit of a ledger line holds two decimals at most, in every grid of ledger lines: a
// third is a text the cell does not take. It stays in the cell's open edit as typed, the cell says
// why as it is left, every save refuses it naming its line, and nothing is rounded as it is typed.
#include "db/Connection.h"
#include "documents/MenuWindowFixture.h"
#include "documents/accounts/JournalWindows.h"
#include "documents/accounts/OpeningWindows.h"
#include "documents/accounts/PaymentWindows.h"
#include "documents/accounts/ReceiptWindows.h"
#include "platform/CellGrid.h"
#include "platform/MessageBox.h"
#include "session/SharedLists.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

// A grid of ledger lines and the amount cell typed into.
struct LedgerCell {
    const char* name;
    const char* window;
    bool petty;           // a receipt's or payment's petty lines
    const char* account;  // typed on the line first
    int column;
    const char* cellName;  // as the refusal names the cell
};
void PrintTo(const LedgerCell& c, std::ostream* os) { *os << c.name; }

const LedgerCell kCells[] = {
    {"GeneralJournalDebit", "GeneralJournal", false, "10001001", 3, "debit"},
    {"GeneralJournalCredit", "GeneralJournal", false, "40001001", 4, "credit"},
    {"OpeningBalanceCredit", "OpeningBalancesAcc", false, "40001001", 4, "credit"},
    {"PettyReceiptAmount", "CashReceipts", true, "40001001", 3, "amount"},
    {"PettyPaymentAmount", "BankPayments", true, "60001001", 3, "amount"},
};

class LedgerAmountDecimals : public MenuWindowFixture,
                             public ::testing::WithParamInterface<std::tuple<LedgerCell, Qt::Key>> {
protected:
    void SetUp() override {
        MenuWindowFixture::SetUp();
        documents::registerJournalWindows();
        documents::registerOpeningWindows();
        documents::registerReceiptWindows();
        documents::registerPaymentWindows();
        db::exec(conn, "INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES "
                       "(11001001, 'City Bank', 110, 11001)");
        login();
        session::reloadAccountList();
    }
};

TEST_P(LedgerAmountDecimals, AThirdDecimalStaysAsTypedAndRefusesTheSaveNamingItsLine) {
    const auto& [c, leave] = GetParam();
    ASSERT_NO_FATAL_FAILURE(open(c.window));
    if (c.petty) {
        auto* petty = child<QAbstractButton>("RecOpt_1");
        ASSERT_TRUE(petty);
        QTest::mouseClick(petty, Qt::LeftButton);
        ASSERT_TRUE(petty->isChecked());
    }
    auto* grid = child<platform::CellGrid>("Grid");
    ASSERT_TRUE(grid);
    {
        platform::ScriptedMessages quiet;
        ASSERT_TRUE(windowtest::typeGridCell(grid, 0, 0, c.account, windowtest::Clearing::TypeOver));
        ASSERT_EQ(quiet.count(), 0) << quiet.last().text.toStdString();
    }
    const QModelIndex at = grid->model()->index(0, c.column);
    const QString refusal = QString("The %1 typed in line 1, \"12.345\", is not one the line takes.").arg(c.cellName);
    const qint64 changes = db::scalar(conn, "SELECT total_changes()").toLongLong();

    platform::ScriptedMessages boxes;
    windowtest::typeOntoCell(grid, 0, c.column, "12.345", leave);
    auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(at));
    ASSERT_TRUE(editor) << "the edit stays open";
    EXPECT_EQ(editor->text(), "12.345");
    EXPECT_EQ(QApplication::focusWidget(), editor);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, refusal);
    EXPECT_EQ(boxes.last().title, "Invalid Entry");
    EXPECT_EQ(boxes.last().icon, platform::Icon::Information);
    EXPECT_EQ(at.data().toString(), "") << "nothing is rounded into the cell";

    // Ctrl+S, as the user presses it in the cell: refused, naming the line; nothing is written.
    QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
    QApplication::processEvents();
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.last().text, refusal);
    EXPECT_EQ(boxes.last().title, "Cannot Save");
    EXPECT_EQ(db::scalar(conn, "SELECT total_changes()").toLongLong(), changes);
    editor = qobject_cast<QLineEdit*>(grid->indexWidget(at));
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->text(), "12.345");

    // Mended, the cell takes the amount as typed; a trailing 0 is no third decimal.
    editor->selectAll();
    QTest::keyClicks(editor, "12.340");
    QTest::keyClick(editor, leave);
    QApplication::processEvents();
    EXPECT_EQ(boxes.count(), 2) << boxes.last().text.toStdString();
    EXPECT_FALSE(grid->indexWidget(at));
    EXPECT_EQ(at.data().toString(), "12.34");
}

INSTANTIATE_TEST_SUITE_P(LedgerGrids, LedgerAmountDecimals,
                         ::testing::Combine(::testing::ValuesIn(kCells),
                                            ::testing::Values(Qt::Key_Return, Qt::Key_Tab)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Qt::Key_Return ? "Enter" : "Tab");
                         });

}  // namespace
