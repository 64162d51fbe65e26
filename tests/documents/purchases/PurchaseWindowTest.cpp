#include "documents/purchases/PurchaseFixture.h"

#include "PdfText.h"
#include "db/Connection.h"
#include "documents/common/FindForm.h"
#include "documents/common/ItemLineGrid.h"
#include "documents/purchases/PurchaseBills.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
#include "platform/WindowRegistry.h"
#include "session/LoginState.h"
#include "session/SharedLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QTimer>

using db::Decimal;
using documents::FindForm;
using purchases::PurchaseBills;
namespace C = documents::ItemColumn;

namespace {

class PurchaseWindow : public PurchaseFixture {
protected:
    void TearDown() override {
        delete win.data();
        PurchaseFixture::TearDown();
    }
    PurchaseBills* open() {
        win = qobject_cast<PurchaseBills*>(
            platform::WindowRegistry::instance().open("PurchaseBills", platform::WindowMode::Child));
        if (win) {
            win->show();
            win->activateWindow();
            (void)QTest::qWaitForWindowActive(win);
        }
        return win;
    }
    bool typeCell(int row, int column, const QString& text) {
        documents::ItemLineGrid* g = win->Grid;
        g->setFocus();
        g->setCurrentIndex(g->model()->index(row, column));
        QTest::keyClick(g, Qt::Key_F2);
        auto* ed = qobject_cast<QLineEdit*>(g->indexWidget(g->currentIndex()));
        if (!ed) return false;
        ed->selectAll();
        QTest::keyClick(ed, Qt::Key_Delete);
        QTest::keyClicks(ed, text);
        QTest::keyClick(ed, Qt::Key_Return);
        return true;
    }
    QString cell(int row, int column) { return win->Grid->lineModel()->cellText(row, column); }
    static void type(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        if (text.isEmpty()) QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    struct Bill {
        QString vendorInv = "V-77";
        QString vendor = "21001005";
        QVector<QPair<QString, QString>> lines = {{"A010001", "10"}, {"A010002", "2.5"}};
        QString carriage = "-9";
        QString paid = "300";
    };
    void enter(const Bill& b) {
        type(win->D1, b.vendorInv);
        type(win->PartyCodeTxt, b.vendor);
        int row = 0;
        for (const auto& [code, qty] : b.lines) {
            EXPECT_TRUE(typeCell(row, C::ItemCode, code)) << code.toStdString();
            EXPECT_TRUE(typeCell(row, C::Quantity, qty)) << code.toStdString();
            row += 2;  // a blank row between lines
        }
        type(win->Carriage, b.carriage);
        type(win->Received, b.paid);
    }
    void press(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    QStringList ledger(qint64 t) {
        QStringList out;
        QSqlQuery q = db::exec(conn, "SELECT AccCode, Debit, Credit FROM SubTransactions WHERE TranNo = ? ORDER BY Serial", {t});
        while (q.next())
            out << q.value(0).toString() + (q.value(1).isNull() ? " Cr " + Decimal::fromVariant(q.value(2)).toString(2)
                                                                : " Dr " + Decimal::fromVariant(q.value(1)).toString(2));
        return out;
    }
    qint64 lastBill() { return value("SELECT MAX(TranNo) FROM Transactions WHERE TranType = 21").toLongLong(); }
    Decimal amount(const QString& sql, const QVariantList& binds = {}) { return Decimal::fromVariant(value(sql, binds)); }
    // The text of the next previewed report.
    QString printed(const std::function<void()>& action) {
        QString text;
        platform::setPreviewHandler([&](const platform::ReportDocument& d) { text = pdfText(d); });
        action();
        platform::clearPreviewHandler();
        return text;
    }

    QPointer<PurchaseBills> win;
};

TEST_F(PurchaseWindow, ABillTypedSavedReopenedEditedAgreesInEveryTable) {
    ASSERT_TRUE(open());
    EXPECT_EQ(win->windowTitle(), "Purchases (Sales Tax)");
    EXPECT_EQ(win->DocNo->text(), "1");
    EXPECT_EQ(win->IncomeCode->text(), "50001002");
    EXPECT_EQ(win->IncomeAcc->text(), "Purchases");
    EXPECT_EQ(win->lines().rowCount(), 500);
    Bill b;
    enter(b);
    // The vendor fill: name read-only, terms from the account.
    EXPECT_EQ(win->PartyNameTxt->text(), "Beta Supplies");
    EXPECT_TRUE(win->PartyNameTxt->isReadOnly());
    EXPECT_EQ(win->PartyAddress->toPlainText(), "4 Mill Road");
    EXPECT_EQ(win->Terms->text(), "30 days");
    // Purchase price as the rate, whole-unit taxes, halves to even.
    EXPECT_EQ(cell(0, C::Rate), "10.50");
    EXPECT_EQ(cell(0, C::Tax1Amt), "17.00");
    EXPECT_EQ(cell(2, C::Tax2Amt), "2.00");
    EXPECT_EQ(cell(2, C::ValueInclTax), "587.00");
    EXPECT_EQ(win->TExc->text(), "605.00");
    EXPECT_EQ(win->GST->text(), "102.00");
    EXPECT_EQ(win->TInc->text(), "709.00");
    EXPECT_EQ(win->Carriage->text(), "(9.00)");
    EXPECT_EQ(win->NetTotal->text(), "700.00");
    EXPECT_EQ(win->Balance->text(), "400.00");
    EXPECT_EQ(win->AmtWords->text(), session::loginState().CurrencyName + " seven hundred and 00/100 only.");

    platform::ScriptedMessages boxes;
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const qint64 t = lastBill();
    EXPECT_EQ(win->DocNo->text(), "2");  // a new bill follows
    EXPECT_EQ(ledger(t), (QStringList{"50001002 Dr 605.00", "22001002 Dr 102.00", "22001003 Dr 2.00",
                                      "50001004 Cr 9.00", "21001005 Dr 300.00", "10001001 Cr 300.00",
                                      "21001005 Cr 700.00"}));
    EXPECT_EQ(value("SELECT \"Desc\" FROM SubTransactions WHERE TranNo = ? AND AccCode = 10001001", {t}).toString(),
              "Beta Supplies - Invoice No 1/V-77");
    EXPECT_EQ(rows("StockFlow", "TranNo = ? AND StockIn > 0", {t}), 2);
    EXPECT_EQ(value("SELECT GROUP_CONCAT(Serial) FROM StockFlow WHERE TranNo = ?", {t}).toString(), "1,2");
    EXPECT_EQ(amount("SELECT TrAmount - TotPayment FROM AgingCr WHERE TranNo = ? AND VendorInvNo = 'V-77'", {t}),
              Decimal::fromString("400"));
    // The vendor's balance beside the code on the next bill.
    type(win->PartyCodeTxt, "21001005");
    EXPECT_EQ(win->PartyBal->text(), session::loginState().AutoPost ? "400.00 Cr" : "0.00");

    // Reopened by "Last": the stored copies show, then an edit pays more.
    db::exec(conn, "UPDATE AccLevel3 SET AccName = 'Beta Supplies Ltd' WHERE AccCode = 21001005");
    press(win->RetBttn);
    EXPECT_EQ(win->RecordMode, 0);
    EXPECT_EQ(win->PartyNameTxt->text(), "Beta Supplies");
    EXPECT_EQ(win->D1->text(), "V-77");
    EXPECT_EQ(win->NetTotal->text(), "700.00");
    EXPECT_EQ(win->Received->text(), "300.00");
    EXPECT_EQ(cell(1, C::ItemCode), "A010002");  // renumbered without the gap
    type(win->Received, "700");
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(ledger(t), (QStringList{"50001002 Dr 605.00", "22001002 Dr 102.00", "22001003 Dr 2.00",
                                      "50001004 Cr 9.00", "10001001 Cr 700.00"}));
    EXPECT_EQ(rows("AgingCr", "TranNo = ?", {t}), 1);
    EXPECT_EQ(amount("SELECT TotPayment FROM AgingCr WHERE TranNo = ?", {t}), Decimal::fromString("700"));
    EXPECT_EQ(amount("SELECT Received FROM Transactions WHERE TranNo = ?", {t}), Decimal::fromString("700"));
    EXPECT_EQ(rows("Transactions", "TranType = 21"), 1);
}

TEST_F(PurchaseWindow, TheCashVendorMustBePaidInFull) {
    ASSERT_TRUE(open());
    Bill b;
    b.vendor = "21001001";
    b.carriage = "0";
    b.paid = "100";
    enter(b);
    platform::ScriptedMessages boxes;
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, purchases::text::kCashVendorBalance);
    EXPECT_EQ(boxes.last().title, "Cannot Save");
    EXPECT_EQ(boxes.last().icon, platform::Icon::Information);
    EXPECT_EQ(rows("Transactions", "TranType = 21"), 0);
    EXPECT_TRUE(win->SaveBttn->isEnabled());

    type(win->Received, "709");
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
    const qint64 t = lastBill();
    EXPECT_EQ(ledger(t), (QStringList{"50001002 Dr 605.00", "22001002 Dr 102.00", "22001003 Dr 2.00",
                                      "10001001 Cr 709.00"}));
    EXPECT_EQ(amount("SELECT TrAmount - TotPayment FROM AgingCr WHERE TranNo = ?", {t}), Decimal());
}

TEST_F(PurchaseWindow, AnEditAfterTheStockSettingChangedStoresTheNewFlag) {
    db::exec(conn, "UPDATE Companies SET StockMovement = 23 WHERE CompanyID = 1");
    ASSERT_TRUE(open());
    enter(Bill{});
    press(win->SaveBttn);
    const qint64 t = lastBill();
    EXPECT_EQ(value("SELECT InvLedger FROM Transactions WHERE TranNo = ?", {t}).toInt(), 0);
    db::exec(conn, "UPDATE Companies SET StockMovement = 13 WHERE CompanyID = 1");
    press(win->RetBttn);
    press(win->SaveBttn);
    EXPECT_EQ(value("SELECT InvLedger FROM Transactions WHERE TranNo = ?", {t}).toInt(), 1);
}

TEST_F(PurchaseWindow, PrintAndVoucherReadTheSavedBill) {
    ASSERT_TRUE(open());
    platform::ScriptedMessages boxes;
    // Refused: nothing prints.
    EXPECT_EQ(printed([&] { press(win->PrintBill); }), QString());
    EXPECT_EQ(boxes.last().text, "Select correct vendor invoice number.");

    Bill b;
    enter(b);
    type(win->D2, "4");
    type(win->D2Dt, "02-07");
    win->CancelOption->setChecked(true);
    const QString bill = printed([&] { press(win->findChild<QPushButton*>("PrintBill_0")); });
    for (const char* expected :
         {"PURCHASE INVOICE", "Purchase No. 1", "From: M/s Beta Supplies", "Vendor Invoice No. V-77",
          "Purchase Order No. 4", "Purchase Order Date 02-07", "CANCELLED", "Bolt 10.00 Pcs 10.50 105.00 16% 17.00 122.00",
          "Nut 2.50 Kg 200.00 500.00 17% 85.00 587.00", "605.00 102.00 709.00", "(9.00)", "700.00",
          "seven hundred and 00/100 only.", "Authorized Signatures", "Prepared By: Administrator"})
        EXPECT_TRUE(bill.contains(QString::fromUtf8(expected))) << expected << "\n" << bill.toStdString();
    EXPECT_EQ(win->DocNo->text(), "2");  // a new bill after the preview
    EXPECT_FALSE(session::loginState().VoucherRst);

    press(win->RetBttn);
    win->CancelOption->setChecked(false);
    press(win->VoucherBttn);
    EXPECT_TRUE(win->PrintTimer->isActive());
    EXPECT_FALSE(win->SaveBttn->isEnabled());
    const QString voucher = printed([&] { win->AccountingVoucherPrint(); });
    for (const char* expected : {"PURCHASE VOUCHER", "Purchases", "605.00", "Cash in Hand", "Beta Supplies", "700.00"})
        EXPECT_TRUE(voucher.contains(QString::fromUtf8(expected))) << expected << "\n" << voucher.toStdString();
    EXPECT_FALSE(voucher.contains("CANCELLED"));
    EXPECT_TRUE(win->SaveBttn->isEnabled());
}

TEST_F(PurchaseWindow, TheFindListSearchesLiterallyAndOpensTheBill) {
    for (auto [serial, inv, vendor] : std::initializer_list<std::tuple<const char*, const char*, qint64>>{
             {"1", "77", kBeta}, {"2", "A77", kDelta}, {"3", "%77", kBeta}}) {
        documents::LineBatch lines = newLines();
        fillLine(lines, 0, {"A010001", "1", "10", "0"});
        purchases::BillEntry e = entry(lines);
        e.serialText = serial;
        e.vendorInvNo = inv;
        e.vendorCode = QString::number(vendor);
        e.vendorName = vendor == kBeta ? "Beta Supplies" : "Delta Mills";
        e.cancelled = QString(serial) == "2";
        store(e);
    }
    ASSERT_TRUE(open());
    addOperator(2);
    bool ran = false;
    platform::WindowRegistry::instance().setModalRunner([&](QWidget* w) {
        auto* f = qobject_cast<FindForm*>(w);
        ASSERT_NE(f, nullptr);
        ran = true;
        EXPECT_EQ(f->windowTitle(), "Find Purchases (Sales Tax)");
        auto column = [f](int c) {
            QStringList out;
            for (int r = 0; r < f->rowsModel()->rowCount(); ++r) out << f->rowsModel()->index(r, c).data().toString();
            return out;
        };
        auto find = [f](const QString& field, const QString& v) {
            f->ColList->setCurrentIndex(f->ColList->findText(field));
            f->ValueBox->setText(v);
            QTest::mouseClick(f->FindBttn, Qt::LeftButton);
        };
        EXPECT_EQ(column(0), (QStringList{"1", "2", "3"}));
        EXPECT_EQ(column(10), (QStringList{"", "Cancelled", ""}));
        find("Vendor Invoice No.", "77");
        EXPECT_EQ(column(0), QStringList{"1"});
        find("Vendor Invoice No.", "%77");  // the sign is a character, not a wildcard
        EXPECT_EQ(column(0), QStringList{"3"});
        find("Vendor Name", "mill");
        EXPECT_EQ(column(0), QStringList{"2"});
        EXPECT_EQ(column(9), QStringList{"Posted"});
        platform::ScriptedMessages boxes;
        find("Serial No.", "x");
        EXPECT_EQ(boxes.last().text, "Give serial no. to find.");
        find("Amount", "10.0");
        EXPECT_EQ(column(0), (QStringList{"1", "2", "3"}));
        find("Serial No.", "3");
        f->TranGrid->setCurrentIndex(f->rowsModel()->index(0, 0));
        f->openCurrent();
    });
    press(win->EditBttn);
    platform::WindowRegistry::instance().resetModalRunner();
    EXPECT_TRUE(ran);
    EXPECT_EQ(win->RecordMode, 0);
    EXPECT_EQ(win->DocNo->text(), "3");
    EXPECT_EQ(win->D1->text(), "%77");
    EXPECT_EQ(win->NetTotal->text(), "10.00");
}

TEST_F(PurchaseWindow, DeletingAPostedBillAsksThePostRight) {
    documents::LineBatch lines = newLines();
    fillLine(lines, 0, {"A010001", "1", "10", "0"});
    purchases::BillEntry e = entry(lines);
    const qint64 t = store(e);
    addOperator(2);
    withhold(161, 2);
    login(2);
    session::reloadItemList();
    ASSERT_TRUE(open());
    session::loginState().LedgerRef = qint32(t);
    win->EditingRecord();
    platform::ScriptedMessages boxes;
    boxes.answer(platform::Button::Yes);
    press(win->DelBttn);
    ASSERT_GE(boxes.count(), 1);
    EXPECT_TRUE(boxes.shown().first().text.startsWith("You do not have access to ")) << boxes.last().text.toStdString();
    EXPECT_EQ(rows("Transactions", "TranNo = ?", {t}), 1);
    EXPECT_FALSE(win->PostBttn->isEnabled());
}

}  // namespace
