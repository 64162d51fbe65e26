/*
 * Saves three sales tax invoices through the window, then searches them in the find list and opens
 * one from it. The typed names reach the list as Text1, a search narrows its rows, and the row
 * selected there is loaded back into the same invoice window.
 */
#include "documents/sales/SaleInvoiceWindow.h"

#include "db/Connection.h"
#include "documents/lists/FindForm.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/sales/FindSales.h"
#include "platform/WindowRegistry.h"
#include "session/LoginState.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace documents;

namespace {

class FindSalesTest : public SaleInvoiceWindowTest {
protected:
    void saveFor(const QString& name) {
        typeInto(win->PartyCodeTxt, "12001001");
        typeInto(win->PartyNameTxt, name);
        enterLine(0, "SERVICE", "1", "100");
        press(win->SaveBttn);
    }
};

TEST_F(FindSalesTest, NamesMatchLiterallyAndTheBrowseRightIsAsked) {
    platform::ScriptedMessages boxes;
    open();
    saveFor("Ali 50% off");
    saveFor("Ali 500 off");
    saveFor("Bilal");
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    FindForm find(FindSales());
    EXPECT_EQ(find.windowTitle(), "Find Sales Tax Invoices");
    EXPECT_EQ(find.rowsModel()->rowCount(), 3);
    find.ColList->setCurrentIndex(7);  // "Customer Name"
    // As a wildcard, "0% o" would also match "Ali 500 off" (a 0, another 0, then a space and an
    // o). The single row shows that the percent sign is taken as it stands.
    find.ValueBox->setText("0% o");
    find.FindBttn->click();
    ASSERT_EQ(find.rowsModel()->rowCount(), 1);
    EXPECT_EQ(find.rowsModel()->rowValue(0, "Text1").toString(), "Ali 50% off");
    find.ColList->setCurrentIndex(0);
    find.ValueBox->setText("two");
    find.FindBttn->click();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Give serial no. to find.");
    EXPECT_EQ(boxes.last().title, "Cannot Find");

    // An operator without the browse right stays in the list.
    addOperator(2);
    withhold(96, 2);
    login(2);
    find.TranGrid->setCurrentIndex(find.rowsModel()->index(0, 0));
    find.openCurrent();
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.last().title, "Not Allowed");
    login(1);
    // The selected row outlives the refusal, so only the operator differs between the two calls.
    find.openCurrent();
    EXPECT_EQ(win->RecordMode, 0);
    EXPECT_EQ(win->PartyNameTxt->text(), "Ali 50% off");
}

}  // namespace
