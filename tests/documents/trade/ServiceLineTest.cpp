// A service is never in stock: a line of a service the chart of services keeps, whatever its code,
// is never warned of as short, as the code "SERVICE" is not, in every window that checks the stock.
// So a run of keys along the line lands in the cells it is typed for.
#include "documents/form/DocumentWindowsFixture.h"

#include "documents/grids/ItemLineGrid.h"
#include "documents/trade/TradeDocument.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

namespace C = documents::ItemColumn;
constexpr qint64 kCustomer = DocumentWindowsFixture::kCustomer;

struct ServiceCase {
    const char* name;
    const char* window;
    const char* invoiceType;  // the invoice type chosen first, or empty
};
void PrintTo(const ServiceCase& c, std::ostream* os) { *os << c.name; }

class ServiceLine : public DocumentWindowsFixture, public ::testing::WithParamInterface<ServiceCase> {
protected:
    void SetUp() override {
        DocumentWindowsFixture::SetUp();
        // A service of the chart of services, and no goods of it in hand.
        db::exec(conn, "INSERT INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES ('BD', 'Building', 'Service')");
        db::exec(conn, "INSERT INTO StockLevel3 (ItemCode, ItemName, Unit, SellingPrice, Tax1RateType, Tax1Rate, "
                       "Tax2RateType, Tax2Rate, Status, CatID, SubCatID) VALUES "
                       "('SRV-BD', 'Boiler descaling', 'Job', 1500, 1, 16, 1, 0, 0, 'Service', 'BD')");
        session::reloadItemList();
    }
    documents::TradeDocument* trade() { return static_cast<documents::TradeDocument*>(win.data()); }
    QString cell(int column) const {
        return static_cast<documents::TradeDocument*>(win.data())->Grid->lineModel()->cellText(0, column);
    }
    // Keys typed where the focus is, the event loop turning between them, as a user types.
    static void keys(const QString& text, Qt::Key end) {
        for (const QChar ch : text) {
            QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
            QApplication::processEvents();
        }
        QTest::keyClick(QApplication::focusWidget(), end);
        QApplication::processEvents();
    }
};

TEST_P(ServiceLine, IsNeverShortOfStockAndTheKeysAlongTheLineLandInTheirCells) {
    const ServiceCase& c = GetParam();
    ASSERT_TRUE(open(c.window));
    documents::TradeDocument* w = trade();
    platform::ScriptedMessages boxes;
    windowtest::typeOver(w->PartyCodeTxt, QString::number(kCustomer));
    if (*c.invoiceType) {
        auto* type = w->findChild<QComboBox*>("InvTypeList");
        ASSERT_TRUE(type);
        type->setCurrentIndex(type->findText(c.invoiceType));
        ASSERT_EQ(type->currentText(), c.invoiceType);
    }
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();

    // The code typed onto the line's first cell, then Enter from cell to cell.
    w->Grid->setFocus();
    w->Grid->setCurrentIndex(w->Grid->model()->index(0, C::ItemCode));
    QApplication::processEvents();
    keys("SRV-BD", Qt::Key_Return);
    EXPECT_EQ(cell(C::ItemCode), "SRV-BD");
    EXPECT_EQ(cell(C::Description), "Boiler descaling");
    while (w->Grid->currentIndex().column() != C::Quantity && w->Grid->currentIndex().row() == 0) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
    }
    ASSERT_EQ(w->Grid->currentIndex(), w->Grid->model()->index(0, C::Quantity));
    keys("3", Qt::Key_Return);
    QTest::qWait(20);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().title.toStdString();
    EXPECT_EQ(cell(C::Quantity), "3.00");
    EXPECT_FALSE(w->Grid->indexWidget(w->Grid->model()->index(0, C::Quantity)));
    EXPECT_EQ(w->Grid->currentIndex().row(), 0);
    EXPECT_GT(w->Grid->currentIndex().column(), int(C::Quantity)) << "Enter moved on along the line";

    // The next Enter goes on from there, and the quantity typed again is no shortage either.
    const QModelIndex next = w->Grid->currentIndex();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_NE(w->Grid->currentIndex(), next);
    windowtest::typeOntoCell(w->Grid, 0, C::Quantity, "30", Qt::Key_Return);
    QTest::qWait(20);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().title.toStdString();
    EXPECT_EQ(cell(C::Quantity), "30.00");

    // Goods short of stock are still warned of.
    windowtest::typeGridCell(w->Grid, 1, C::ItemCode, "A010001", windowtest::Clearing::DeleteFirst);
    windowtest::typeGridCell(w->Grid, 1, C::Quantity, "3", windowtest::Clearing::DeleteFirst);
    QTest::qWait(20);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Short Item Balance");
    EXPECT_EQ(boxes.last().text, "You do not have required balance of this item in hand.");
}

INSTANTIATE_TEST_SUITE_P(TradeDocuments, ServiceLine,
                         ::testing::Values(ServiceCase{"ServiceInvoice", "SaleInvoices", "Service Invoice"},
                                           ServiceCase{"NonTaxInvoice", "SaleInvoicesSimple", ""},
                                           ServiceCase{"DeliveryChallan", "DeliveryChallans", ""}),
                         testnames::ByName());

}  // namespace
