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

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSqlQuery>
#include <QTableWidget>

namespace documents {

using tradeparts::database;
using tradeparts::label;

// The item line grid in the body, its item list and the hidden box of the
// current line's item code.
void TradeDocument::buildLineGrid() {
    ItemLineParams gp;
    gp.quantityField = config_.quantityField;
    gp.amountCaption = QString(4, QLatin1Char(' ')) + QStringLiteral("Gross Amount");
    gp.valueCaption = QStringLiteral(" Value Excl. Tax");
    gp.shownColumns = {ItemColumn::ItemCode, ItemColumn::Description, ItemColumn::Quantity, ItemColumn::Unit,
                       ItemColumn::Rate, ItemColumn::ValueExclTax, ItemColumn::Tax1Rate, ItemColumn::Tax1Amt,
                       ItemColumn::ValueInclTax};
    auto blanks = [](int n, const char* text) { return QString(n, QLatin1Char(' ')) + QString::fromLatin1(text); };
    if (!config_.shownLineColumns.isEmpty()) gp.shownColumns = config_.shownLineColumns;
    gp.serialsButton = config_.lineSerials;
    gp.clearStoredLine = config_.storedLineClearable;
    gp.captions = {{ItemColumn::ItemCode, blanks(5, "Item Code")},   {ItemColumn::Description, blanks(2, "Description")},
                   {ItemColumn::Quantity, blanks(5, "Quantity")},    {ItemColumn::Rate, blanks(9, "Rate")},
                   {ItemColumn::Tax1Amt, blanks(1, "GST Amount")},   {ItemColumn::ValueInclTax, blanks(3, "Value Incl. Tax")}};
    if (!config_.taxColumns) {
        gp.shownColumns = {ItemColumn::ItemCode, ItemColumn::Description, ItemColumn::Quantity, ItemColumn::Unit,
                           ItemColumn::Rate,     ItemColumn::Amount,      ItemColumn::DiscRate, ItemColumn::Discount,
                           ItemColumn::ValueExclTax};
        gp.captions[ItemColumn::Amount] = blanks(6, "Gross Amount");
        gp.captions[ItemColumn::ValueExclTax] = blanks(9, "Net Amount");
        gp.widths = {{ItemColumn::ItemCode, 1395}, {ItemColumn::Description, 4215}, {ItemColumn::Quantity, 1200},
                     {ItemColumn::Unit, 600},      {ItemColumn::Rate, 1395},        {ItemColumn::Amount, 1800},
                     {ItemColumn::DiscRate, 705},  {ItemColumn::Discount, 1005},    {ItemColumn::ValueExclTax, 1995}};
    }
    for (auto it = config_.lineCaptions.cbegin(); it != config_.lineCaptions.cend(); ++it)
        gp.captions[it.key()] = it.value();
    gp.rateColumn = config_.priceField;
    gp.copyTaxRates = config_.taxColumns && !config_.linesWithoutTax;
    gp.taxAmountsTyped = config_.taxColumns && !config_.linesWithoutTax;
    const LineRules rules = lineRules();
    if (config_.linesWithoutTax) {
        gp.computeLine = openingBalanceLine;
        gp.computeLineKeepTax = openingBalanceLine;
    } else {
        gp.computeLine = [rules](LineBatch& b, int r, const QString&) { RecalcLine(b, r, rules); };
        gp.computeLineKeepTax = [rules](LineBatch& b, int r, const QString&) { RecalcLineKeepTax(b, r, rules); };
    }
    const QString price = config_.priceField;
    const TypedCodeMatch match = config_.itemCodeMatch;
    if (config_.rateReadNow)
        gp.resolveCode = [price, match](const QString& code) {
            return resolveTypedItemCodeNow(database(), code, price, match);
        };
    else
        gp.resolveCode = [price, match](const QString& code) { return resolveTypedItemCode(code, price, match); };
    gp.quantityTyped = [this](int r, const db::Decimal& q) { quantityTyped(r, q); };
    Grid = new ItemLineGrid(gp, this);
    bodyArea()->addWidget(Grid, 1);
    ItemCodes = new ItemPickList(this, config_.priceField);
    ItemCodes->setObjectName(QStringLiteral("ItemCodes"));
    ItemCodes->setTypedCodeMatch(match);
    ItemCodes->attachGrid(Grid);
    Grid->setPickList(ItemCodes);
    ItemCodes->list()->installEventFilter(this);
    connect(ItemCodes->currentCode(), &QLineEdit::textChanged, this, [this] { ShowItemStock(); });
    // A code entered again reads the balance afresh, though the list's item stays the same.
    connect(ItemCodes, &PickList::openedForCell, this, [this] {
        if (config_.stockPanel) ShowItemStock();
    });
    InvCodeTran = new QLineEdit(this);
    InvCodeTran->setObjectName(QStringLiteral("InvCodeTran"));
    InvCodeTran->setReadOnly(true);
    InvCodeTran->hide();
    connect(InvCodeTran, &QLineEdit::textChanged, this, [this] { LoadItemBalance(); });
    connect(Grid, &ItemLineGrid::totalsNeeded, this, [this] { RecalcTotals(); });
    connect(Grid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { currentLineMoved(); });
    connect(Grid->lineModel(), &QAbstractItemModel::dataChanged, this, [this] { currentLineMoved(); });
}

// The stock panel beside the item list, shown while the list is open.
void TradeDocument::buildStockPanel() {
    StockBox = new QFrame(this);
    StockBox->setObjectName(QStringLiteral("StockBox"));
    StockBox->setFrameShape(QFrame::Box);
    StockBox->setAutoFillBackground(true);
    auto* sg = new QGridLayout(StockBox);
    CatLbl = label(this, QString());
    DescriptionLbl = label(this, QString());
    PriceLbl = label(this, config_.priceCaption + QStringLiteral(" ") + session::loginState().CurrencySymbol +
                         QStringLiteral(":"));
    PriceValue = label(this, QString());
    StockBalance = label(this, QString());
    HisParty = label(this, QString());
    // The item's unit, read into the balance text; never shown itself.
    ItemUnit = label(this, QString());
    CatLbl->setObjectName(QStringLiteral("CatLbl"));
    DescriptionLbl->setObjectName(QStringLiteral("DescriptionLbl"));
    PriceLbl->setObjectName(QStringLiteral("PriceLbl"));
    PriceValue->setObjectName(QStringLiteral("PriceValue"));
    StockBalance->setObjectName(QStringLiteral("StockBalance"));
    HisParty->setObjectName(QStringLiteral("HisParty"));
    ItemUnit->setObjectName(QStringLiteral("ItemUnit"));
    for (QLabel* l : {CatLbl, DescriptionLbl, PriceLbl, PriceValue, StockBalance, HisParty, ItemUnit})
        l->setParent(StockBox);
    ItemUnit->hide();
    sg->addWidget(new QLabel(QStringLiteral("Category:"), StockBox), 0, 0);
    sg->addWidget(CatLbl, 0, 1);
    sg->addWidget(new QLabel(QStringLiteral("Description:"), StockBox), 1, 0);
    sg->addWidget(DescriptionLbl, 1, 1);
    sg->addWidget(PriceLbl, 2, 0);
    sg->addWidget(PriceValue, 2, 1);
    sg->addWidget(new QLabel(QStringLiteral("Balance:"), StockBox), 3, 0);
    sg->addWidget(StockBalance, 3, 1);
    sg->addWidget(new QLabel(QStringLiteral("History:"), StockBox), 4, 0);
    sg->addWidget(HisParty, 4, 1);
    DetailGrid = new QTableWidget(0, 6, StockBox);
    DetailGrid->setObjectName(QStringLiteral("DetailGrid"));
    DetailGrid->setHorizontalHeaderLabels({config_.historyDocCaption, QStringLiteral("     Date"),
                                           config_.historyPartyCaption, QStringLiteral(" Quantity"),
                                           QStringLiteral("     Rate"), QStringLiteral("    Amount")});
    DetailGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DetailGrid->setFocusPolicy(Qt::NoFocus);
    sg->addWidget(DetailGrid, 5, 0, 1, 2);
    StockBox->resize(430, 260);
    StockBox->hide();
}

LineRules TradeDocument::lineRules() const {
    LineRules r;
    r.quantityField = config_.quantityField;
    r.wholeUnitDiscount = config_.wholeUnitDiscount;
    return r;
}

void TradeDocument::bindLines(LineBatch* batch) {
    // Another document takes the window (new, another record, Cancel, closing, the saved one read
    // again): what a waiting warning speaks of is gone with the one it was given for.
    leftWarning_.drop();
    if (batch) Grid->bind(batch);
    else Grid->unbind();
    forgetLineItem();
}

void TradeDocument::forgetLineItem() {
    const QSignalBlocker quiet(InvCodeTran);
    InvCodeTran->clear();
}

void TradeDocument::commitLineEdits() {
    Grid->commitPendingEdit();
    // What the lines' taking warns of comes before what reads them (a save, a print, a conversion).
    leftWarning_.sayWaiting();
}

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
            PriceValue->setText(db::formatQuantity(db::Decimal::fromVariant(q.value(2))));
            ItemUnit->setText(q.value(3).toString());
        } else {
            CatLbl->clear();
            DescriptionLbl->clear();
            PriceValue->clear();
            ItemUnit->clear();
        }
        bool any = false;
        const db::Decimal inHand = quantityInHand(database(), item, s.FYID, s.CompanyID, &any);
        StockBalance->setText((any ? db::formatPlainQuantity(inHand) : QStringLiteral("0")) + QLatin1Char(' ') +
                              ItemUnit->text());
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
        const QString mask = QStringLiteral("0.00;(0.00)");  // amounts
        for (int r = 0; r < lines.size(); ++r) {
            const HistoryLine& l = lines[r];
            const QStringList cells{l.docNo, l.date.toString(QStringLiteral("dd/MM/yyyy")), l.partyName,
                                    db::formatPlainQuantity(l.quantity), db::formatPlainQuantity(l.rate),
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
    const LineBatch* taken = Grid->lineModel()->batch();
    const QString item = taken->text(row, QStringLiteral("ItemCode"));
    const QVariant held = taken->value(row, config_.quantityField);
    // Said as the cell takes the quantity; when a press of the pointer took the focus from the
    // cell, once the press is let go and what its click said is answered, whatever the button (a
    // Cancel or another record takes the line with it), or at the latest by the save. Said only
    // while the line still holds this quantity of this item.
    leftWarning_.sayWhenFree(QStringLiteral("Short Item Balance"),
                             [this, row, item, held, quantity]() -> std::optional<QString> {
        if (!Grid->isBound()) return std::nullopt;
        const LineBatch* b = Grid->lineModel()->batch();
        if (row >= b->rowCount() || b->text(row, QStringLiteral("ItemCode")) != item) return std::nullopt;
        if (b->value(row, config_.quantityField) != held) return std::nullopt;
        if (!lineShort(row, quantity)) return std::nullopt;
        return QStringLiteral("You do not have required balance of this item in hand.");
    });
}

bool TradeDocument::lineShort(int row, const db::Decimal& quantity) {
    LineBatch* b = Grid->lineModel()->batch();
    const QString item = b->text(row, QStringLiteral("ItemCode"));
    if (item.isEmpty()) return false;
    try {
        if (isServiceLine(database(), item)) return false;
    } catch (const db::DbError&) {
        // Unread, the item is taken for goods: the warning only informs.
    }
    forgetLineItem();
    currentLineMoved();
    // Every line of the same item draws on the same stock.
    db::Decimal needed = quantity;
    for (int r = 0; r < b->rowCount(); ++r)
        if (r != row && b->text(r, QStringLiteral("ItemCode")).compare(item, Qt::CaseInsensitive) == 0)
            needed += db::Decimal::fromVariant(b->value(r, config_.quantityField));
    return needed > AvailableQty;
}

}  // namespace documents
