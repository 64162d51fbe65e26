// TradeDocument: the item lines, the stock panel beside the item list and the
// quantity available to the current line.
#include "documents/trade/TradeDocument.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Format.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/lists/AccountSource.h"
#include "documents/lists/ItemPickList.h"
#include "documents/trade/TradeDocumentParts.h"
#include "platform/MessageBox.h"
#include "session/LoginState.h"

#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTableWidget>

namespace documents {

using tradeparts::database;

LineRules TradeDocument::lineRules() const {
    LineRules r;
    r.quantityField = config_.quantityField;
    r.wholeUnitDiscount = config_.wholeUnitDiscount;
    return r;
}

void TradeDocument::bindLines(LineBatch* batch) {
    if (batch) Grid->bind(batch);
    else Grid->unbind();
    forgetLineItem();
}

void TradeDocument::forgetLineItem() {
    const QSignalBlocker quiet(InvCodeTran);
    InvCodeTran->clear();
}

void TradeDocument::commitLineEdits() { Grid->commitPendingEdit(); }

// ---- the stock panel and the quantity available

void TradeDocument::ShowItemStock() {
    const QString item = ItemCodes->currentCode()->text();
    const session::LoginState& s = session::loginState();
    try {
        QSqlQuery q = db::exec(database(),
                               QStringLiteral("SELECT COALESCE(c.CatName, '') || ' (' || COALESCE(sc.SubCatName, '') || ')', "
                                              "i.Description, i.%1, i.Unit FROM StockLevel3 i "
                                              "JOIN StockLevel2 sc ON sc.SubCatID = i.SubCatID "
                                              "JOIN StockLevel1 c ON c.CatID = sc.CatID WHERE i.ItemCode = ?")
                                   .arg(config_.priceField),
                               {item});
        if (q.next()) {
            CatLbl->setText(q.value(0).toString());
            DescriptionLbl->setText(q.value(1).toString());
            PriceValue->setText(db::formatNumber(db::Decimal::fromVariant(q.value(2)), QStringLiteral("#,##0.00;(#,##0.00)")));
            ItemUnit->setText(q.value(3).toString());
        } else {
            CatLbl->clear();
            DescriptionLbl->clear();
            PriceValue->clear();
            ItemUnit->clear();
        }
        bool any = false;
        const db::Decimal inHand = quantityInHand(database(), item, s.FYID, s.CompanyID, &any);
        StockBalance->setText((any ? inHand.toString() : QStringLiteral("0")) + QLatin1Char(' ') + ItemUnit->text());
        const std::optional<qint64> party = typedCode(PartyCodeTxt->text());
        const bool byParty = !PartyCodeTxt->text().isEmpty();
        HisParty->setText(byParty ? PartyNameTxt->text() : QStringLiteral("All Parties"));
        const QVector<HistoryLine> lines =
            config_.historyTypes.isEmpty()
                ? QVector<HistoryLine>()
                : itemHistory(database(), item, config_.historyTypes, config_.quantityField,
                              byParty ? std::optional<qint64>(party.value_or(-1)) : std::nullopt, s.FYID,
                              s.CompanyID);
        DetailGrid->setRowCount(lines.size());
        const QString mask = QStringLiteral("0.00;(0.00)");
        for (int r = 0; r < lines.size(); ++r) {
            const HistoryLine& l = lines[r];
            const QStringList cells{l.docNo, l.date.toString(QStringLiteral("dd/MM/yyyy")), l.partyName,
                                    db::formatNumber(l.quantity, mask), db::formatNumber(l.rate, mask),
                                    db::formatNumber(l.amount, mask)};
            for (int c = 0; c < cells.size(); ++c) DetailGrid->setItem(r, c, new QTableWidgetItem(cells[c]));
        }
    } catch (const db::DbError&) {
        // The panel only informs; a failed read leaves it as it was.
    }
}

void TradeDocument::currentLineMoved() {
    if (!Grid->isBound()) return;
    const QModelIndex cur = Grid->currentIndex();
    const QString item = cur.isValid() ? Grid->lineModel()->cellText(cur.row(), ItemColumn::ItemCode) : QString();
    // A change of the current line's item code works out what it may take.
    InvCodeTran->setText(item);
}

void TradeDocument::LoadItemBalance() {
    if (!Grid->isBound()) return;
    const QModelIndex cur = Grid->currentIndex();
    if (!cur.isValid()) return;
    const QString item = Grid->lineModel()->cellText(cur.row(), ItemColumn::ItemCode);
    if (item.isEmpty()) return;
    const session::LoginState& s = session::loginState();
    try {
        bool any = false;
        db::Decimal available = quantityInHand(database(), item, s.FYID, s.CompanyID, &any);
        // What this document took out itself is available to it again, but
        // only while its stored version counts in stock.
        if (storedMovesStock_ && tranNoOnScreen() != 0)
            available += db::Decimal::fromSqlSum(db::scalar(
                database(),
                QStringLiteral("SELECT %1 FROM StockFlow WHERE TranNo = ? AND ItemCode = ?")
                    .arg(db::Decimal::exactSumSql(config_.quantityField)),
                {tranNoOnScreen(), item}));
        AvailableQty = any || storedMovesStock_ ? available : db::Decimal();
    } catch (const db::DbError&) {
    }
}

void TradeDocument::quantityTyped(int row, const db::Decimal& quantity) {
    if (!config_.shortStockWarning || !Grid->isBound()) return;
    LineBatch* b = Grid->lineModel()->batch();
    const QString item = b->text(row, QStringLiteral("ItemCode"));
    if (item.isEmpty() || item.toUpper() == QStringLiteral("SERVICE")) return;
    forgetLineItem();
    currentLineMoved();
    // Every line of the same item draws on the same stock.
    db::Decimal needed = quantity;
    for (int r = 0; r < b->rowCount(); ++r)
        if (r != row && b->text(r, QStringLiteral("ItemCode")).compare(item, Qt::CaseInsensitive) == 0)
            needed += db::Decimal::fromVariant(b->value(r, config_.quantityField));
    if (needed > AvailableQty)
        platform::inform(this, QStringLiteral("You do not have required balance of this item in hand."),
                         QStringLiteral("Short Item Balance"));
}

}  // namespace documents
