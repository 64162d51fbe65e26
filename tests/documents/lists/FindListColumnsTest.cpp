// Every find list keeps its free-text columns (a description, remarks, a party's, an employee's or
// a location's name) from growing for a long text: it shows elided, whole in its tool tip, and the
// serials, dates and amounts beside it keep their widths.
#include "app/WindowCatalog.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "documents/DocumentFixture.h"
#include "documents/lists/FindForm.h"
#include "platform/GridChecks.h"
#include "platform/WindowRegistry.h"
#include "session/LoginState.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolTip>

namespace {

// 200 characters of remarks, as a user may type them.
QString longText(const QString& start) {
    // The loop stops at or past 200 characters and left() cuts the text to exactly 200, the length
    // by which the test later tells a long cell from the others.
    QString text = start + QStringLiteral(": ");
    while (text.size() < 200) text += QStringLiteral("delivered at the back gate against the signed copy; ");
    return text.left(200);
}

// The parameter is the registered name of the find window to open, so the same steps run against
// each list named at the end.
class FindListColumns : public DocumentFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        // The windows must be registered before open() is asked for one by its name.
        app::registerAllWindows();
        login();
        // The id goes into the test document and is used again by setTexts(), which renames this
        // employee between the two passes.
        employee = addEmployee(QStringLiteral("Asif"));
        // Both locations are needed because the document runs from location 1 to location 2. OR
        // REPLACE lets the insert pass when the ids are already there.
        db::exec(conn, "INSERT OR REPLACE INTO StockLocation (LocationID, LocationName) VALUES (1, 'Main'), (2, 'Shop')");
    }
    void TearDown() override {
        // The modal runner captures locals of the test by reference, so it must not stay installed
        // after the test has ended.
        platform::WindowRegistry::instance().resetModalRunner();
        platform::WindowRegistry::instance().clearOpenWindows();
        DocumentFixture::TearDown();
    }
    // The texts of the list's document, all short or all long; a product's code stays a code.
    void setTexts(qint64 tranNo, bool longTexts) {
        const auto text = [longTexts](const char* shortOne) {
            return longTexts ? longText(QString::fromLatin1(shortOne)) : QString::fromLatin1(shortOne);
        };
        // Fills the text columns whichever of them a list shows. For FindBillMaterial, Text1 stays
        // P01 in both passes, so that cell is never long and its column has to keep its width.
        db::exec(conn,
                 "UPDATE Transactions SET Desc = ?, Text1 = ?, Text2 = ?, Text4 = ?, Text7 = ?, Text8 = ? WHERE TranNo = ?",
                 {text("Rent"), QString::fromLatin1(GetParam()) == QLatin1String("FindBillMaterial") ? QStringLiteral("P01")
                                                                                                     : text("Rafiq"),
                  text("Cash"), text("Ali"), text("LEA-1234"), text("Bashir"), tranNo});
        db::exec(conn, "UPDATE Employees SET EmpName = ? WHERE EmpID = ?", {text("Asif"), employee});
        db::exec(conn, "UPDATE StockLocation SET LocationName = ? WHERE LocationID = 1", {text("Main")});
        db::exec(conn, "UPDATE StockLocation SET LocationName = ? WHERE LocationID = 2", {text("Shop")});
    }
    // Hidden columns are measured too, so that position c in the result is always model column c.
    static QVector<int> widths(const QTableView* grid) {
        QVector<int> out;
        for (int c = 0; c < grid->model()->columnCount(); ++c) out << grid->columnWidth(c);
        return out;
    }
    int employee = 0;
};

TEST_P(FindListColumns, LongFreeTextsWidenNoColumnAndShowWholeInTheirToolTips) {
    bool ran = false;
    // The runner is called with the window that open() would have shown modally. An ASSERT in here
    // leaves only the lambda, so the flag checked at the end is what proves the window was a find
    // list.
    platform::WindowRegistry::instance().setModalRunner([&](QWidget* w) {
        auto* f = qobject_cast<documents::FindForm*>(w);
        ASSERT_NE(f, nullptr);
        ran = true;
        const session::LoginState& s = session::loginState();
        // The document is added once the list exists, because its type is taken from the list's
        // own scope. Year and company come from the session, so that the row falls within what the
        // list shows.
        const qint64 tranNo = db::addRow(
            conn, "Transactions",
            {"TranType", "DocNo", "TranDate", "FYID", "CompanyID", "Posted", "Cancel", "LocationFrom", "LocationTo",
             "EmpID", "TrAmount", "UserAdded", "UserEdited"},
            {f->params().scope.tranType, 1, inYear(5).toString(Qt::ISODate), s.FYID, s.CompanyID, 1, 0, 1, 2, employee,
             1234.5, 1, 1});
        // Short texts come first and give the widths to compare with. The list is refreshed, shown
        // and given its pending events before it is measured, so that its layout has settled.
        setTexts(tranNo, false);
        QTest::mouseClick(f->RefBttn, Qt::LeftButton);
        f->show();
        QApplication::processEvents();
        QTableView* grid = f->TranGrid;
        ASSERT_EQ(grid->model()->rowCount(), 1);
        const QVector<int> shortWidths = widths(grid);

        // Only the texts change between the passes; the document, its date and its amount stay the
        // same, so a changed width can come only from the longer texts.
        setTexts(tranNo, true);
        QTest::mouseClick(f->RefBttn, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(grid->model()->rowCount(), 1);

        // A long text shows elided, whole in its cell's tool tip; every other column is as wide as
        // it was.
        int shown = 0;
        for (int c = 0; c < grid->model()->columnCount(); ++c) {
            const QModelIndex cell = grid->model()->index(0, c);
            const std::string heading = grid->model()->headerData(c, Qt::Horizontal).toString().toStdString();
            if (grid->isColumnHidden(c)) continue;
            // A cell under 200 characters holds none of the long texts, so its column must be
            // exactly as wide as in the first pass.
            if (cell.data().toString().size() < 200) {
                EXPECT_EQ(grid->columnWidth(c), shortWidths[c]) << heading;
                continue;
            }
            ++shown;
            // Being narrower than its widest value needs is the sign that the text is cut short on
            // screen.
            EXPECT_LT(grid->columnWidth(c), gridchecks::widestValueNeed(grid, c)) << heading;
            // The cell is scrolled into view first, since the help event is sent to a point inside
            // the viewport and a column further right would lie outside it.
            grid->scrollTo(cell);
            const QPoint at = grid->visualRect(cell).center();
            QHelpEvent tip(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
            QApplication::sendEvent(grid->viewport(), &tip);
            EXPECT_EQ(QToolTip::text(), cell.data().toString()) << heading;
            // Takes this tip down before the next column asks for its own.
            QToolTip::hideText();
        }
        // Without this the loop would also pass for a list that shows none of the long texts.
        EXPECT_GT(shown, 0);
    });
    platform::WindowRegistry::instance().open(QString::fromLatin1(GetParam()), platform::WindowMode::Modal);
    EXPECT_TRUE(ran);
}

// The window name doubles as the test's suffix, so it may hold only letters, digits and
// underscores and must not appear twice.
INSTANTIATE_TEST_SUITE_P(
    Lists, FindListColumns,
    ::testing::Values("FindGJV", "FindCashReceipts", "FindBankReceipts", "FindCashPayments", "FindBankPayments",
                      "FindSales", "FindSalesSimple", "FindQuotations", "FindDC", "FindSO", "FindOGP", "FindSReturns",
                      "FindPurchases", "FindPurchasesSimple", "FindPO", "FindIGP", "FindPurchaseRequisitions",
                      "FindPReturns", "FindProduction", "FindBillMaterial", "FindMaterialIssues",
                      "FindProductionNotes", "FindAddAdjustments", "FindReduceAdjustments", "FindTransfers",
                      "FindEvents"),
    [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace
