#include "documents/sales/SaleInvoiceWindow.h"

#include "db/Connection.h"
#include "documents/common/ItemLineGrid.h"
#include "session/LoginState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

using namespace documents;
namespace C = documents::ItemColumn;

namespace {

class SaleInvoicesTest : public SaleInvoiceWindowTest {};

// A credit invoice of two items with carriage and a part payment, typed,
// saved and read back from every table it writes.
TEST_F(SaleInvoicesTest, CreditInvoiceOfTwoItemsWritesHeaderLinesLedgerAndOpenItem) {
    platform::ScriptedMessages boxes;
    addStock("P001", "50");
    addStock("P002", "50");
    open();
    ASSERT_TRUE(win);
    EXPECT_EQ(win->windowTitle(), "Sales Tax Invoices");
    EXPECT_EQ(win->DocNo->text(), "1");
    EXPECT_EQ(win->IncomeAcc->text(), "Sales");
    EXPECT_EQ(win->AmtWords->text(), "Rupees zero and 00/100 only.");
    typeInto(win->PartyCodeTxt, "12001002");
    EXPECT_EQ(win->PartyNameTxt->text(), "Rafiq Traders");
    EXPECT_EQ(win->PartyAddress->text(), "Mall Road");
    EXPECT_EQ(win->Terms->text(), "30 days");
    EXPECT_TRUE(win->PartyNameTxt->isReadOnly());
    typeInto(win->D1, "PO-7");
    enterLine(0, "P001", "10");
    enterLine(1, "P002", "3");
    EXPECT_EQ(cell(0, C::ValueExclTax), "1255.00");
    EXPECT_EQ(cell(0, C::Tax1Amt), "213.00");
    EXPECT_EQ(cell(0, C::ValueInclTax), "1468.00");
    EXPECT_EQ(cell(1, C::Amount), "37.50");
    EXPECT_EQ(cell(1, C::Tax1Amt), "6.00");  // 6.375
    EXPECT_EQ(win->TExc->text(), "1292.50");
    EXPECT_EQ(win->GST->text(), "219.00");
    EXPECT_EQ(win->TInc->text(), "1511.50");
    typeInto(win->Carriage, "50");
    typeInto(win->Received, "500");
    EXPECT_EQ(win->NetTotal->text(), "1561.50");
    EXPECT_EQ(win->Balance->text(), "1061.50");
    EXPECT_EQ(win->AmtWords->text(), "Rupees one thousand, five hundred sixty-one and 50/100 only.");

    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(win->RecordMode, -1);
    EXPECT_EQ(win->DocNo->text(), "2");
    const qint64 tranNo = win->LastTranNo;
    ASSERT_GT(tranNo, 0);

    QSqlQuery h = db::exec(conn, "SELECT DocNo, PartyCode, PartyCode2, Text1, D1, Tax1, Carriage, TrAmount, Received, "
                                 "Balance, WordsAmt, Text12, InvLedger, LocationFrom FROM Transactions WHERE TranNo = ?",
                           {tranNo});
    ASSERT_TRUE(h.next());
    EXPECT_EQ(h.value(0).toInt(), 1);
    EXPECT_EQ(h.value(1).toLongLong(), 40001001);
    EXPECT_EQ(h.value(2).toLongLong(), 12001002);
    EXPECT_EQ(h.value(3).toString(), "Rafiq Traders");
    EXPECT_EQ(h.value(4).toString(), "PO-7");
    EXPECT_DOUBLE_EQ(h.value(5).toDouble(), 219);
    EXPECT_DOUBLE_EQ(h.value(6).toDouble(), 50);
    EXPECT_DOUBLE_EQ(h.value(7).toDouble(), 1561.5);
    EXPECT_DOUBLE_EQ(h.value(8).toDouble(), 500);
    EXPECT_DOUBLE_EQ(h.value(9).toDouble(), 1061.5);
    EXPECT_EQ(h.value(10).toString(), "one thousand, five hundred sixty-one and 50/100 only.");
    EXPECT_EQ(h.value(11).toString(), "Sale Invoice");

    QSqlQuery s = db::exec(conn, "SELECT Serial, ItemCode, StockOut, ItemValue, Tax1Amt, Packs FROM StockFlow "
                                 "WHERE TranNo = ? ORDER BY Serial", {tranNo});
    QStringList lines;
    while (s.next())
        lines << QString("%1 %2 %3 %4 %5 %6").arg(s.value(0).toString(), s.value(1).toString(), s.value(2).toString(),
                                                  s.value(3).toString(), s.value(4).toString(), s.value(5).toString());
    EXPECT_EQ(lines, QStringList({"1 P001 10 1255 213 1", "2 P002 3 37.5 6 1"}));

    const QString groups = "(Steel Pipe - 10Pcs @Rs.125.5 =Rs.1255 +S.Tax Rs.213 =Rs.1468) "
                           "(Elbow - 3Pcs @Rs.12.5 =Rs.37.5 +S.Tax Rs.6 =Rs.43.5) ";
    QSqlQuery l = db::exec(conn, "SELECT AccCode, AccName, Debit, Credit, \"Desc\" FROM SubTransactions WHERE TranNo = ? "
                                 "ORDER BY Serial", {tranNo});
    QStringList ledger;
    while (l.next())
        ledger << QString("%1|%2|%3|%4|%5").arg(l.value(0).toString(), l.value(1).toString(), l.value(2).toString(),
                                               l.value(3).toString(), l.value(4).toString());
    EXPECT_EQ(ledger, QStringList({
                          "10001001|Cash in Hand|500||Rafiq Traders - Invoice No 1",
                          "12001002|Rafiq Traders|1561.5||" + groups,
                          "12001002|Rafiq Traders||500|" + groups,
                          "40001001|Sales||1292.5|Rafiq Traders - " + groups,
                          "22001002|Sales Tax Payable||219|Rafiq Traders - " + groups,
                          "60001001|Carriage & Freight Outwards||50|Rafiq Traders - " + groups,
                      }));

    QSqlQuery a = db::exec(conn, "SELECT DocNo, PartyCode, TranType, TrAmount, TrAmountExTax, Payment, TotPayment "
                                 "FROM AgingDr WHERE TranNo = ?", {tranNo});
    ASSERT_TRUE(a.next());
    EXPECT_EQ(a.value(0).toInt(), 1);
    EXPECT_EQ(a.value(1).toLongLong(), 12001002);
    EXPECT_EQ(a.value(2).toInt(), 31);
    EXPECT_DOUBLE_EQ(a.value(3).toDouble(), 1561.5);
    EXPECT_DOUBLE_EQ(a.value(4).toDouble(), 219);
    EXPECT_DOUBLE_EQ(a.value(5).toDouble(), 500);
    EXPECT_DOUBLE_EQ(a.value(6).toDouble(), 500);
    EXPECT_FALSE(a.next());

    // Reopened, it shows what was saved.
    press(win->RetBttn);
    EXPECT_EQ(win->RecordMode, 0);
    EXPECT_EQ(win->DocNo->text(), "1");
    EXPECT_EQ(win->PartyNameTxt->text(), "Rafiq Traders");
    EXPECT_EQ(win->Carriage->text(), "50.00");
    EXPECT_EQ(win->Received->text(), "500.00");
    EXPECT_EQ(win->NetTotal->text(), "1561.50");
    EXPECT_EQ(cell(1, C::ItemCode), "P002");
}

}  // namespace
