/*
 * Carries the stock left at the end of another financial year into the opening-balance document of
 * the current one. The dialog lists the years, refuses an empty choice or the current year, asks
 * for confirmation and then calls importYearBalances, which nets, prices and inserts the lines
 * under one write guard. When its parent is the opening balances window, the dialog takes the
 * document number from there, switches several of its buttons off during the import and has it
 * read its lines again afterwards. With another parent it looks the document up by year and
 * company.
 */
#include "documents/stock/OpeningFYInv.h"

#include "session/LoginState.h"
#include "session/WeightedCosts.h"
#include "db/Connection.h"
#include "db/Decimal.h"
#include "db/Recordset.h"
#include "masters/Inventory.h"
#include "masters/InventoryUi.h"
#include "documents/stock/OpeningBalancesInv.h"

#include <QLabel>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace masters {

using namespace inv;

int importYearBalances(const QSqlDatabase& db, int fromFyid, int companyId, qint64 tranNo) {
    // The guard is taken before the read and committed after the last insert, so an exception in
    // between leaves without a commit.
    db::WriteGuard g(db);
    // The inner query nets movements per item and location, and the join then adds the item's
    // present name, unit and cost. An item without a StockLevel3 row drops out of the join, and so
    // does one whose CatID is null, since a comparison with null is not true. The category is
    // compared without regard to case.
    db::Recordset rows = db::Recordset::open(
        db,
        QString(
            "SELECT i.ItemCode, l3.ItemName, i.LocationID, i.StocksIn, i.Stocksout, l3.Unit, l3.ValuationCost2, "
            "l3.ValuationType, l3.Tax1RateType, l3.Tax2RateType FROM "
            "(SELECT f.ItemCode, f.LocationID, %1 AS StocksIn, %2 AS Stocksout FROM StockFlow f JOIN Transactions t ON t.TranNo = f.TranNo "
            "WHERE t.FYID = ? AND t.CompanyID = ? AND t.Posted = 1 AND t.Cancel = 0 AND t.InvLedger = 0 "
            "GROUP BY f.ItemCode, f.LocationID) i "
            "JOIN StockLevel3 l3 ON l3.ItemCode = i.ItemCode "
            "WHERE l3.CatID <> ? COLLATE NOCASE ORDER BY i.ItemCode, i.LocationID")
            .arg(db::Decimal::exactSumSql(QStringLiteral("f.StockIn")), db::Decimal::exactSumSql(QStringLiteral("f.StockOut"))),
        {fromFyid, companyId, kServiceCategory});
    // Discounts and taxes are written as zero, so GrossAmt, ItemValue and TotalInclTax are the
    // same figure and one value is bound three times below.
    const QString insert = QStringLiteral(
        "INSERT INTO StockFlow (TranNo, Serial, ItemCode, ItemName, Packs, PackPcs, StockIn, Unit, Rate, GrossAmt, "
        "DiscRate, DiscAmt, ItemValue, Tax1RateType, Tax1Rate, Tax1Amt, Tax2RateType, Tax2Rate, Tax2Amt, "
        "TotalInclTax, LocationID, JobID) VALUES (?, 0, ?, ?, 1, 1, ?, ?, ?, ?, 0, 0, ?, ?, 0, 0, ?, 0, 0, ?, ?, 0)");
    // The cost as the company's year imported from reads it.
    const session::CostReader costs(db, companyId, fromFyid);
    int n = 0;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext(), ++n) {
        // Exact quantities and values: sums are taken in decimals, and a line's
        // value is its balance at the cost rounded once to the cent, as the
        // opening balances window prices a line.
        const db::Decimal balance = db::Decimal::fromSqlSum(rows.value(QStringLiteral("StocksIn"))) -
                                    db::Decimal::fromSqlSum(rows.value(QStringLiteral("Stocksout")));
        // An item for which the reader has no cost still gets its line, with rate and value zero.
        const db::Decimal cost = costs.cost(rows.text(QStringLiteral("ItemCode")),
                                            rows.boolean(QStringLiteral("ValuationType")),
                                            rows.value(QStringLiteral("ValuationCost2")))
                                     .value_or(db::Decimal());
        // A balance of 3 at a cost of 2.333 makes 6.999 and is stored as 7.00, while the Rate
        // column keeps 2.333.
        const QVariant value = db::Decimal::productRounded(balance, cost, 2).toVariant();
        db::exec(db, insert,
                 {tranNo, rows.text(QStringLiteral("ItemCode")), rows.text(QStringLiteral("ItemName")),
                  balance.toVariant(), rows.text(QStringLiteral("Unit")), cost.toVariant(), value, value,
                  rows.boolean(QStringLiteral("Tax1RateType")) ? 1 : 0,
                  rows.boolean(QStringLiteral("Tax2RateType")) ? 1 : 0, value, rows.integer(QStringLiteral("LocationID"))});
    }
    g.commit();
    return n;
}

OpeningFYInv::OpeningFYInv(QWidget* parent) : QDialog(parent), db_(session::loginState().Veskconn) {
    setObjectName(QStringLiteral("OpeningFYInv"));
    setWindowTitle(QStringLiteral("Import Opening Balances"));
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(new QLabel(QStringLiteral("Select Financial Year to Import Balances from"), this));
    FinYearList = new QComboBox(this);
    FinYearList->setObjectName(QStringLiteral("FinYearList"));
    outer->addWidget(FinYearList);
    ImportBttn = button(QStringLiteral("Import Balances"), QStringLiteral("ImportBttn"), this);
    outer->addWidget(ImportBttn);
    outer->addWidget(new QLabel(QStringLiteral("NOTE: This will import all items balances from a previous year "
                                               "selected, irrespective of whether their opening balances have "
                                               "already been entered or not."),
                                this));
    guarded(this, windowTitle(), [&] {
        // The abbreviation is what the user sees; the FYID travels as item data, which import()
        // reads back.
        QSqlQuery q = db::exec(db_, QStringLiteral("SELECT FYID, Abbreviation FROM FinancialYear ORDER BY Abbreviation"));
        while (q.next()) FinYearList->addItem(q.value(1).toString(), q.value(0));
    });
    // Adding the first entry to an empty combo box selects it, so the selection is taken away
    // again. Otherwise the first year would count as chosen in import().
    FinYearList->setCurrentIndex(-1);
    connect(ImportBttn, &QPushButton::clicked, this, [this] { import(); });
}

// Null when the dialog has no parent or a parent of another type; import() handles both cases.
OpeningBalancesInv* OpeningFYInv::window() const { return qobject_cast<OpeningBalancesInv*>(parentWidget()); }

void OpeningFYInv::import() {
    const QString title = QStringLiteral("Financial Year");
    if (FinYearList->currentIndex() < 0 || FinYearList->currentText().isEmpty())
        return refuse(this, QStringLiteral("Select correct financial year."), title);
    const int fyid = FinYearList->currentData().toInt();
    const session::LoginState& s = session::loginState();
    if (fyid == s.FYID)
        return refuse(this, QStringLiteral("Opening balances cannot be imported to the same financial year."), title);
    if (!platform::askYesNo(this, QStringLiteral("Are you sure, you want to import items balances?"),
                            QStringLiteral("Import Confirmation"), platform::Icon::None))
        return;
    OpeningBalancesInv* w = window();
    // The open window's own document number wins over a lookup, so the lines go to the document
    // the user is looking at.
    const qint64 tranNo = w ? w->TranNo->text().toLongLong()
                            : openingBalanceDocument(db_, s.FYID, s.CompanyID).value_or(0);
    if (w)
        for (QPushButton* b : {w->CI, w->SaveBttn, w->CancelBttn, w->PrintBill, w->ImportBttn, w->ImportBal})
            b->setEnabled(false);
    guarded(this, windowTitle(), [&] { importYearBalances(db_, fyid, s.CompanyID, tranNo); });
    // The window always gets its stored lines and its buttons back, whatever happened.
    if (w) {
        // The new rows went straight to the table, so the window has to read them back before it
        // can show them. No blank rows are asked for here.
        w->reloadLines(false);
        for (QPushButton* b : {w->CI, w->SaveBttn, w->CancelBttn, w->PrintBill, w->ImportBttn, w->ImportBal})
            b->setEnabled(true);
    }
    accept();
}

}  // namespace masters
