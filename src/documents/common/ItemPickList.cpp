#include "documents/common/ItemPickList.h"

#include "session/LoginState.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Recordset.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

namespace documents {

namespace {
constexpr int kTwipsPerPixel = 15;
constexpr int kBelowRowTwips = 320;
constexpr int kAboveRowTwips = 3420;
constexpr int kListHeightTwips = kAboveRowTwips - kBelowRowTwips;
constexpr int kListWidth = 420;
constexpr int kRowsBelow = 10;

}  // namespace

QVector<ItemListEntry> activeItemEntries(const QSqlDatabase& db, const QString& rateColumn, const QString& filter) {
    static const QStringList allowed = {QStringLiteral("ValuationCost2"), QStringLiteral("PurchasePrice"),
                                        QStringLiteral("SellingPrice"), QStringLiteral("sellingprice2"),
                                        QStringLiteral("sellingprice3")};
    // The rate column is one of a fixed few names, never typed text.
    if (!allowed.contains(rateColumn)) throw db::DbError(QStringLiteral("Unknown rate column."));
    QString sql = QStringLiteral("SELECT ItemCode, ItemName, Unit, %1, Tax1RateType, Tax1Rate, Tax2RateType, Tax2Rate "
                                 "FROM StockLevel3 WHERE Status = 0")
                      .arg(rateColumn);
    QVariantList binds;
    if (!filter.isEmpty()) {
        sql += QStringLiteral(" AND ") + db::containsText(QStringLiteral("(ItemCode || '  (' || ItemName || ')')"));
        binds << db::containsPattern(filter);
    }
    sql += QStringLiteral(" ORDER BY ItemCode");
    db::Recordset rs = db::Recordset::open(db, sql, binds);
    QVector<ItemListEntry> out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        ItemListEntry e;
        e.item = itemChoiceFromRecord(rs, rateColumn);
        e.text = e.item.code + QStringLiteral("  (") + e.item.name + QStringLiteral(")");
        out.push_back(e);
    }
    return out;
}

std::optional<ItemChoice> resolveTypedItemCode(const QString& code, const QString& rateColumn) {
    const session::RecordsetPtr& list = session::loginState().InvListRst;
    if (!list || code.isEmpty()) return std::nullopt;
    db::Recordset rs = list->clone();
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        if (rs.text(QStringLiteral("ItemCode")).compare(code, Qt::CaseInsensitive) == 0)
            return itemChoiceFromRecord(rs, rateColumn);
    return std::nullopt;
}

ItemPickList::ItemPickList(QWidget* window, QString rateColumn)
    : QObject(window), window_(window), rateColumn_(std::move(rateColumn)) {
    list_ = new QListWidget(window);
    list_->setObjectName(QStringLiteral("ItemCodeList"));
    list_->hide();
    list_->setUniformItemSizes(true);
    list_->installEventFilter(this);
    current_ = new QLineEdit(window);
    current_->setObjectName(QStringLiteral("InvCodeTxt"));
    current_->hide();
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("IListTimer"));
    timer_->setInterval(200);
    connect(timer_, &QTimer::timeout, this, &ItemPickList::timerTick);
    connect(qApp, &QApplication::focusChanged, this, &ItemPickList::focusChanged);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        current_->setText(row >= 0 && row < rows_.size() ? rows_[row].item.code : QString());
    });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) {
        if (!rows_.isEmpty()) acceptCurrent();
        if (grid_) grid_->setFocus();
    });
    setFilter(QString());
}

bool ItemPickList::isShown() const { return !list_->isHidden(); }

void ItemPickList::setCurrentRow(int row) {
    list_->setCurrentRow(row);
    current_->setText(row >= 0 && row < rows_.size() ? rows_[row].item.code : QString());
}

void ItemPickList::setFilter(const QString& text) {
    QVector<ItemListEntry> rows;
    try {
        rows = activeItemEntries(session::loginState().Veskconn, rateColumn_, text);
    } catch (const db::DbError&) {
        return;  // the list keeps what it showed
    }
    rows_ = std::move(rows);
    const QSignalBlocker quiet(list_);
    list_->clear();
    for (const ItemListEntry& e : rows_) list_->addItem(e.text);
    list_->setCurrentRow(-1);
    current_->setText(rows_.isEmpty() ? QString() : rows_.first().item.code);
}

void ItemPickList::attachGrid(ItemLineGrid* grid) {
    grid_ = grid;
    grid->setPickList(this);
}

void ItemPickList::showForCell(const QModelIndex& index) {
    if (!grid_ || !index.isValid()) return;
    const QPoint origin = grid_->mapTo(window_, QPoint(0, 0));
    const int left = origin.x() + grid_->verticalHeader()->width() + grid_->columnViewportPosition(index.column());
    const int rowTop = origin.y() + grid_->horizontalHeader()->height() + grid_->rowViewportPosition(index.row());
    const int visibleRow = index.row() - std::max(0, grid_->rowAt(0));
    const int top = visibleRow < kRowsBelow ? rowTop + kBelowRowTwips / kTwipsPerPixel
                                            : rowTop - kAboveRowTwips / kTwipsPerPixel;
    list_->setGeometry(left, top, kListWidth, kListHeightTwips / kTwipsPerPixel);
    setCurrentRow(rows_.isEmpty() ? -1 : 0);
    list_->show();
    list_->raise();
}

void ItemPickList::cellKeyReleased(const QString& text) { setFilter(text); }

bool ItemPickList::enterList() {
    if (!isShown()) return false;
    const QString code = current_->text();
    list_->setFocus();
    int at = rows_.isEmpty() ? -1 : 0;
    for (int i = 0; i < rows_.size(); ++i)
        if (rows_[i].item.code == code) {
            at = i;
            break;
        }
    setCurrentRow(at);
    return true;
}

void ItemPickList::cellLeft() {
    hide();
    if (focusFlag_) setFilter(QString());
}

void ItemPickList::hide() { list_->hide(); }

void ItemPickList::acceptCurrent() {
    const int row = list_->currentRow();
    if (row < 0 || row >= rows_.size() || !grid_ || !grid_->isBound()) return;
    const QModelIndex cur = grid_->currentIndex();
    if (!cur.isValid()) return;
    grid_->lineModel()->fillLineFromItem(cur.row(), rows_[row].item);
}

bool ItemPickList::ownsFocus(QWidget* w) const {
    if (!w) return false;
    if (w == list_) return true;
    return grid_ && (w == grid_ || grid_->isAncestorOf(w));
}

void ItemPickList::focusChanged(QWidget* old, QWidget* now) {
    if (old == list_) {
        hide();
        focusFlag_ = false;
    }
    if (ownsFocus(now)) {
        focusFlag_ = true;
        return;
    }
    if (old && old != list_ && ownsFocus(old)) {
        focusFlag_ = false;
        timer_->start();
    }
}

void ItemPickList::timerTick() {
    if (!focusFlag_) {
        hide();
        timer_->stop();
    }
}

bool ItemPickList::eventFilter(QObject* watched, QEvent* event) {
    if (watched != list_ || event->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(event);
    switch (k->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (list_->currentRow() >= 0) acceptCurrent();
        if (grid_) grid_->setFocus();
        return true;
    case Qt::Key_Escape:
        if (grid_) grid_->setFocus();
        return true;
    default:
        return false;
    }
}

}  // namespace documents
