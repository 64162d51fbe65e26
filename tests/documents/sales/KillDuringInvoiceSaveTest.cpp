/*
 * Checks that killing a process while the invoice window saves leaves each stored invoice
 * complete. The child drives a SaleInvoices window: it fills 400 lines, recalculates, clicks the
 * save button and starts again on the same window until the kill. The test runs it through
 * killRepeatedly and reads the database directly afterwards. It looks from both sides, for
 * invoices lacking rows and for stock rows lacking an invoice.
 */
#include "documents/sales/SaleInvoiceWindow.h"

#include "documents/KillHarness.h"

#include "db/Connection.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/form/LineBatch.h"
#include "documents/trade/TradeLines.h"
#include "documents/sales/SaleInvoices.h"
#include "session/LoginState.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

namespace {
constexpr int kLinesPerInvoice = 400;
}  // namespace

// The child: saves large invoices through the invoice window, one after
// another, until it is killed.
int killtest::runInvoiceChild(const QString& path) {
    logInChild(openChildBook(path));
    // Each message box is answered with Yes at once, since nobody is there to press a button, and
    // its text goes into the child's report.
    platform::setMessageHandler([](const platform::MessageRequest& r) {
        report("box", r.text);
        return platform::Button::Yes;
    });
    documents::SaleInvoices win;
    const documents::LineRules rules;
    for (;;) {
        win.PartyCodeTxt->setText("12001002");
        documents::LineBatch& b = win.lines();
        for (int r = 0; r < kLinesPerInvoice; ++r) {
            b.setValue(r, "ItemCode", "SERVICE");
            b.setValue(r, "ItemName", "Fitting work");
            b.setValue(r, "StockOut", 1 + r % 7);
            b.setValue(r, "Rate", 12.5 + r);
            b.setValue(r, "Tax1RateType", 1);
            b.setValue(r, "Tax1Rate", 17);
            b.setValue(r, "Tax2RateType", 1);
            b.setValue(r, "Tax2Rate", 0);
            documents::RecalcLine(b, r, rules);
        }
        // The cells were written into the batch directly and not typed into the grid, so the
        // totals are brought up to date by hand before the save.
        win.RecalcTotals();
        // The number is kept before the click so that both reports name the same invoice, whatever
        // DocNo shows after the save.
        const QString serial = win.DocNo->text();
        report("saving", serial);
        win.SaveBttn->click();
        report("saved", serial);
    }
}

namespace {

class KillDuringInvoiceSave : public SaleInvoiceWindowTest {};

TEST_F(KillDuringInvoiceSave, LeavesEveryInvoiceWholeOrNotAtAll) {
    const QString path = install->databasePath();
    const int interrupted =
        killtest::killRepeatedly(path, "invoice", {.maxPauseMs = 8, .waitForSaveUnderWay = true}, 8, 2, [](const QSqlDatabase& after) {
            QSqlQuery v = db::exec(after, QString("SELECT T.TranNo, (SELECT COUNT(*) FROM StockFlow F WHERE F.TranNo = T.TranNo), "
                                                  "(SELECT COUNT(*) FROM AgingDr A WHERE A.TranNo = T.TranNo), "
                                                  "(SELECT %1 FROM SubTransactions S WHERE S.TranNo = T.TranNo), "
                                                  "(SELECT %2 FROM SubTransactions S WHERE S.TranNo = T.TranNo) "
                                                  "FROM Transactions T WHERE T.TranType = 31")
                                              .arg(db::Decimal::exactSumSql("S.Debit"), db::Decimal::exactSumSql("S.Credit")));
            while (v.next()) {
                const qint64 t = v.value(0).toLongLong();
                EXPECT_EQ(v.value(1).toInt(), kLinesPerInvoice) << "invoice " << t;
                EXPECT_EQ(v.value(2).toInt(), 1) << "invoice " << t;
                EXPECT_EQ(db::Decimal::fromSqlSum(v.value(3)), db::Decimal::fromSqlSum(v.value(4))) << "invoice " << t;
            }
            // The loop above starts from Transactions and cannot see a stock row whose invoice is
            // absent; this count does.
            EXPECT_EQ(db::scalar(after, "SELECT COUNT(*) FROM StockFlow F WHERE NOT EXISTS "
                                        "(SELECT 1 FROM Transactions T WHERE T.TranNo = F.TranNo)").toInt(), 0);
        });
    if (HasFailure()) return;
    RecordProperty("interrupted", interrupted);
    RecordProperty("invoices", invoices());
    // The kill has to have caught saves in the middle for the test to say anything.
    EXPECT_GE(interrupted, 1);
    EXPECT_GE(invoices(), 2);
}

}  // namespace
