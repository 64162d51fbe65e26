/*
 * Prints the chart of accounts from the account windows and reads the previews back as text lines.
 * The chart's recordset travels through the CARst slot of the login state: AccList::open fills it,
 * and the layout takes it over and leaves the slot empty for the next print. The fixture adds
 * account rows that tell the whole chart, one main type and one sub type apart. The last test
 * needs no database and checks the captions that reports draw from the login state.
 */
#include "masters/AccList.h"

#include "MastersFixture.h"
#include "session/LoginState.h"
#include "db/Recordset.h"
#include "masters/ModifyAccounts.h"
#include "masters/PartyEditor.h"
#include "masters/ReportHandOver.h"
#include "PdfText.h"

#include <gtest/gtest.h>

using namespace masters;

namespace {

class AccListTest : public MastersFixture {
protected:
    void SetUp() override {
        MastersFixture::SetUp();
        session::loginState().UName = "Nadia";
        session::loginState().BizName = "Korvane Test Traders";
        // 610 gets no sub type, so a read that kept only main types with sub types would drop it
        // from the chart.
        db::exec(conn, "INSERT INTO AccLevel1 (TypeID, Type, NatureID) VALUES (610, 'Finance Costs', 61)");
        // A second sub type under 120, with an account of its own, is what separates a print of
        // 12001 from a print of the whole main type.
        db::exec(conn, "INSERT INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (12002, 'Export Buyers', 120)");
        db::exec(conn, "INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID, \"Default\") VALUES "
                       "(12001002, 'Ali Traders', 120, 12001, 0), (12002001, 'Gulf Imports', 120, 12002, 0)");
    }
    // Finds the first line that contains the text anywhere, so a short code such as 12002 also
    // matches account 12002001. Gives -1 when no line does.
    static int indexOf(const QStringList& lines, const QString& text) {
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].contains(text)) return i;
        return -1;
    }
};

TEST_F(AccListTest, TheWholeChartPrintsItsThreeLevelsInOrder) {
    auto* w = show(new ModifyAccounts);
    click(w->PrintBttn[0]);
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_FALSE(session::loginState().CARst);  // the layout emptied the slot
    EXPECT_EQ(previews[0].title, "Chart of Accounts");
    EXPECT_EQ(cutTexts(previews[0]), QStringList());
    const QStringList lines = pdfLines(previews[0]);
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], "Korvane Test Traders");
    EXPECT_EQ(lines[1], "Chart of Accounts");
    // Main type, then its sub types, each followed by its accounts.
    const QStringList order = {"120 Customers", "12001 Customers", "12001001", "12001002 Ali Traders",
                               "12002 Export Buyers", "12002001 Gulf Imports", "130 Stock in Trade"};
    int last = -1;
    for (const QString& text : order) {
        const int at = indexOf(lines, text);
        EXPECT_GT(at, last) << text.toStdString();
        last = at;
    }
    // A main type without sub types prints alone.
    const int finance = indexOf(lines, "610 Finance Costs");
    // Must stop here on -1, because mid(0) below would then search the whole list.
    ASSERT_GE(finance, 0);
    EXPECT_EQ(indexOf(lines.mid(finance + 1), "610"), -1);
    EXPECT_GE(indexOf(lines, "Printed By: Nadia"), 0);
    EXPECT_GE(indexOf(lines, "Page 1 of"), 0);
    EXPECT_GE(indexOf(lines, "Date " + QDate::currentDate().toString("dd-MM-yyyy")), 0);

    // A second print finds the slot empty and works the same.
    click(w->PrintBttn[0]);
    ASSERT_EQ(previews.size(), 2u);
    EXPECT_EQ(previews[1].pageCount(), previews[0].pageCount());
}

TEST_F(AccListTest, TheSubTypePanelsChartPrintsOneSubTypeOfOneMainType) {
    auto* w = show(new ModifyCustomers);
    ASSERT_EQ(w->SubCode->text(), "12001");
    click(w->PrintBttn[2]);
    ASSERT_EQ(previews.size(), 1u);
    QStringList lines = pdfLines(previews[0]);
    EXPECT_GE(indexOf(lines, "120 Customers"), 0);
    EXPECT_GE(indexOf(lines, "12001002 Ali Traders"), 0);
    EXPECT_EQ(indexOf(lines, "12002"), -1);
    EXPECT_EQ(indexOf(lines, "100 Cash"), -1);

    click(w->PrintBttn[1]);  // the whole main type
    lines = pdfLines(previews[1]);
    EXPECT_GE(indexOf(lines, "12002001 Gulf Imports"), 0);
    EXPECT_EQ(indexOf(lines, "210"), -1);
}

TEST_F(AccListTest, AStaleSlotIsClosedAndAFailedReadShowsNothing) {
    session::RecordsetPtr& slot = session::loginState().CARst;
    slot = std::make_shared<db::Recordset>(db::Recordset::open(conn, "SELECT 1 AS Stale"));
    // A weak pointer does not keep the old recordset alive, so it expires only if open lets go of
    // what the slot held.
    const std::weak_ptr<db::Recordset> stale = slot;
    AccList::open(slot, conn, {120, 12001});
    EXPECT_TRUE(stale.expired());
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->recordCount(), 2);  // 12001001 and 12001002
    const platform::ReportData data = AccList::bind(*slot);
    ASSERT_EQ(data.rowCount(), 1);
    EXPECT_EQ(data.childRows(0).rowCount(), 2);
    // Emptied by hand, so that a filled slot after the failed print could come only from that
    // print.
    slot.reset();

    platform::ScriptedMessages boxes;
    // Taking away a table the chart reads makes the read fail; print must then return false after
    // one message, with no preview.
    db::exec(conn, "ALTER TABLE AccLevel2 RENAME TO Gone");
    EXPECT_FALSE(AccList::print(nullptr, conn, {}));
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_TRUE(previews.empty());
    EXPECT_FALSE(slot);
    db::exec(conn, "ALTER TABLE Gone RENAME TO AccLevel2");
}

TEST(ReportHandOverTest, CaptionsComeFromTheLoginState) {
    // The login state is shared between tests, so it is reset before and after: names left by
    // others must not show here, nor these later on.
    session::resetLoginState();
    session::loginState().UName = "Omar";
    session::loginState().BizName = "Second Company";
    session::loginState().CurrencySymbol = "Rs";
    platform::ReportLayout l = AccList::layout();
    ReportHandOver::setCaptions(l);
    EXPECT_EQ(l.findControl("CoName")->text, "Second Company");
    EXPECT_EQ(l.findControl("PrintByLbl")->text, "Printed By: Omar");
    EXPECT_EQ(ReportHandOver::printedByText(ReportHandOver::PrintedBy::Document), "Prepared By: Omar");
    // The symbol is appended as it is; the gap comes from the caption's own trailing blanks.
    EXPECT_EQ(ReportHandOver::moneyCaption("Totals  "), "Totals  Rs");
    EXPECT_EQ(ReportHandOver::periodLine(QDate(2024, 7, 1), QDate(2025, 6, 30)),
              "From  July 01, 2024  To  June 30, 2025");
    EXPECT_EQ(ReportHandOver::periodLine(QDate(2024, 7, 1), QDate(2024, 7, 9), true),
              "For The Period From  July 01, 2024  To  July 09, 2024");
    session::resetLoginState();
}

}  // namespace
