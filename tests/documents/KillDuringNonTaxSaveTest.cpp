// A non-tax sale invoice and a non-tax purchase bill saved in turn through
// their windows, the program killed in the middle of a save: every document
// stored is whole (its lines, balanced ledger lines and its open item), and
// the one interrupted left nothing behind.
#include "documents/DocumentFixture.h"

#include "documents/KillHarness.h"

#include "db/Connection.h"
#include "documents/form/LineBatch.h"
#include "documents/trade/TradeLines.h"
#include "documents/purchases/PurchaseBillsSimple.h"
#include "documents/sales/SaleInvoicesSimple.h"
#include "platform/MessageBox.h"
#include "session/SharedLists.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

namespace {
// The child fills this many lines and the parent expects the same count in StockFlow, so both
// sides must use this constant.
constexpr int kLines = 300;

// Fills the document's lines straight into its batch, as typing would.
void fillLines(documents::TradeDocument& w, const QString& quantity) {
    documents::LineBatch& b = w.lines();
    documents::LineRules rules;
    // The rules must name the column that receives the quantity below, StockOut for a sale and
    // StockIn for a bill.
    rules.quantityField = quantity;
    for (int r = 0; r < kLines; ++r) {
        b.setValue(r, "ItemCode", "P001");
        b.setValue(r, "ItemName", "Steel Pipe");
        b.setValue(r, "Unit", "Pcs");
        // Quantities run from 1 to 7 and start again: row 6 gets 7 and row 7 gets 1. With the
        // rising rate the lines differ, so row 299 has quantity 6 at 311.5.
        b.setValue(r, quantity, 1 + r % 7);
        b.setValue(r, "Rate", 12.5 + r);
        b.setValue(r, "Tax1RateType", 1);
        b.setValue(r, "Tax1Rate", 0);
        b.setValue(r, "Tax2RateType", 1);
        b.setValue(r, "Tax2Rate", 0);
        // The line is recalculated after its quantity, rate and taxes are set, and the document
        // totals after the last line.
        documents::RecalcLine(b, r, rules);
    }
    w.RecalcTotals();
}
}  // namespace

// The child: an invoice, then a bill, then an invoice ... until it is killed.
int killtest::runNonTaxChild(const QString& path) {
    logInChild(openChildBook(path));
    // Nobody is there to answer a message box, so the handler says Yes and the child goes on. The
    // "box" line it prints makes killWhileSaving fail the test.
    platform::setMessageHandler([](const platform::MessageRequest& r) {
        report("box", r.text);
        return platform::Button::Yes;
    });
    documents::SaleInvoicesSimple invoice;
    purchases::PurchaseBillsSimple bill;
    for (int n = 1;; ++n) {
        const bool sale = n % 2 == 1;
        // Odd rounds save an invoice and even rounds a bill. The cast gives both branches the
        // common base type, as the conditional operator cannot join two unrelated window classes.
        documents::TradeDocument& w = sale ? static_cast<documents::TradeDocument&>(invoice) : bill;
        if (!sale) w.D1->setText("K-" + w.DocNo->text());  // the serial: a fresh number in every child
        w.PartyCodeTxt->setText(sale ? "12001002" : "21001005");
        fillLines(w, sale ? "StockOut" : "StockIn");
        w.Received->setText("100");
        // The serial is read before the click, so both reports name the same document.
        const QString serial = QString::number(w.config().window.scope.tranType) + "/" + w.DocNo->text();
        report("saving", serial);
        w.SaveBttn->click();
        report("saved", serial);
    }
}

namespace {

class KillDuringNonTaxSave : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        // The party codes are the ones the child types. OR REPLACE works whether or not the
        // database already has these accounts.
        db::exec(conn, "INSERT OR REPLACE INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID, CreditLimit, EmpID) "
                       "VALUES (12001002, 'Rafiq Traders', 120, 12001, 0, 0), "
                       "(21001005, 'Beta Supplies', 210, 21001, 0, 0)");
        // The item must be in the file before the child starts, as its lines refer to P001.
        db::exec(conn, "INSERT INTO StockLevel3 (ItemCode, ItemName, Unit, PurchasePrice, SellingPrice, Tax1RateType, "
                       "Tax1Rate, Tax2RateType, Tax2Rate, Status) VALUES "
                       "('P001', 'Steel Pipe', 'Pcs', 100, 125.5, 1, 0, 1, 0, 0)");
    }
};

TEST_F(KillDuringNonTaxSave, LeavesEveryInvoiceAndBillWholeOrNotAtAll) {
    const QString path = install->databasePath();
    // The pause, from 0 to 29 ms, starts after the parent has seen a save begin, which moves the
    // kill to different points of the save.
    const killtest::KillOptions options{.maxPauseMs = 30, .waitForSaveUnderWay = true};
    // Runs at most 10 rounds and stops after 3 interrupted saves. The rounds share one database,
    // so each check also covers documents from earlier rounds.
    const int interrupted = killtest::killRepeatedly(path, "nontax", options, 10, 3, [](const QSqlDatabase& after) {
        // Each figure is its own subquery. Joining the tables instead would multiply the rows and
        // spoil the counts and sums.
        QSqlQuery v = db::exec(
            after, QString("SELECT T.TranNo, T.TranType, (SELECT COUNT(*) FROM StockFlow F WHERE F.TranNo = T.TranNo), "
                           "(SELECT %1 FROM SubTransactions S WHERE S.TranNo = T.TranNo), "
                           "(SELECT %2 FROM SubTransactions S WHERE S.TranNo = T.TranNo), "
                           "(SELECT COUNT(*) FROM AgingDr A WHERE A.TranNo = T.TranNo), "
                           "(SELECT COUNT(*) FROM AgingCr A WHERE A.TranNo = T.TranNo) "
                           "FROM Transactions T WHERE T.TranType IN (22, 32)")
                       .arg(db::Decimal::exactSumSql("S.Debit"), db::Decimal::exactSumSql("S.Credit")));
        while (v.next()) {
            const qint64 t = v.value(0).toLongLong();
            const bool sale = v.value(1).toInt() == 32;
            // A document cut off partway would show fewer lines than this.
            EXPECT_EQ(v.value(2).toInt(), kLines) << "document " << t;
            EXPECT_EQ(db::Decimal::fromSqlSum(v.value(3)), db::Decimal::fromSqlSum(v.value(4))) << "document " << t;
            // Equal sums alone would also hold for a document with no ledger lines, 0 against 0,
            // so the debit side must be above zero.
            EXPECT_GT(db::Decimal::fromSqlSum(v.value(3)), db::Decimal()) << "document " << t;
            // An invoice has one open item in AgingDr and none in AgingCr; a bill has the reverse.
            EXPECT_EQ(v.value(5).toInt(), sale ? 1 : 0) << "document " << t;
            EXPECT_EQ(v.value(6).toInt(), sale ? 0 : 1) << "document " << t;
        }
        // The query above starts from Transactions and cannot see rows whose header is absent.
        // This one looks from the other side for lines, ledger entries or open items without a
        // document.
        for (const char* table : {"StockFlow", "SubTransactions", "AgingDr", "AgingCr"})
            EXPECT_EQ(db::scalar(after, QString("SELECT COUNT(*) FROM %1 C WHERE NOT EXISTS "
                                                "(SELECT 1 FROM Transactions T WHERE T.TranNo = C.TranNo)")
                                            .arg(table))
                          .toInt(),
                      0)
                << table;
    });
    // killRepeatedly stops at the first failure, so the counts below could be low for that reason
    // alone.
    if (HasFailure()) return;
    // Without one interrupted save the checks would have proved nothing about kills, and without
    // both document types one window would have gone untested.
    EXPECT_GE(interrupted, 1);
    EXPECT_GE(rows("Transactions", "TranType = 32"), 1);
    EXPECT_GE(rows("Transactions", "TranType = 22"), 1);
}

}  // namespace
