#include "masters/BulkSettings.h"

#include "platform/AmountInput.h"

#include "session/LoginState.h"
#include "db/Connection.h"
#include "db/Format.h"
#include "masters/Inventory.h"
#include "masters/InventoryUi.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace masters {

using namespace inv;

namespace {

const db::Decimal kMax = db::Decimal::fromRaw(99999999LL * db::Decimal::kScale);
const db::Decimal kHundred = db::Decimal::fromRaw(100LL * db::Decimal::kScale);

struct Shape {
    const char* caption;
    const char* heading;
    QStringList headers;
    QStringList valueColumns;  // the setting's columns
};

Shape shapeOf(BulkSetting s) {
    switch (s) {
    case BulkSetting::Reorder:
        return {"Re-Order Quantity Level Settings", "Inventory Re-Order Level Settings",
                {"           Item Code", " Item Name", "      Unit", " Re-Order Level Quantity"},
                {"ReorderLevel"}};
    case BulkSetting::Prices:
        return {"Inventory Price Settings", "Inventory Price Settings",
                {"       Item Code", " Item Name", "    Unit", "       Purchase Price", "         Selling Price"},
                {"PurchasePrice", "SellingPrice"}};
    case BulkSetting::Valuation:
        return {"Inventory Cost Valuation Method", "Inventory Cost Valuation Method",
                {"         Item Code", " Item Name", "     Method of Cost Valuation"},
                {"ValuationType"}};
    case BulkSetting::Taxes:
        return {"Inventory Sales Tax & Excise Duty Rates", "Inventory Tax Rate",
                {"         Item Code", " Item Name", "       G.S.T. Rate"},
                {"Tax1Rate"}};
    }
    return {};
}

// The grid column of value i (value columns follow the descriptive ones).
int valueColumn(BulkSetting s, int i) {
    switch (s) {
    case BulkSetting::Reorder: return 3;
    case BulkSetting::Prices: return 3 + i;
    case BulkSetting::Taxes: return 2;
    case BulkSetting::Valuation: return 2;
    }
    return -1;
}

std::optional<db::Decimal> amountOf(const QVariant& v) {
    if (v.isNull()) return std::nullopt;
    return db::Decimal::fromVariant(v);
}

QVariant toSql(const std::optional<db::Decimal>& d) { return d ? d->toVariant() : QVariant(); }

bool readNumber(const QString& text, db::Decimal* out) {
    // As typed: digits, one point and a sign; no exponent.
    const std::optional<db::Decimal> v = platform::parseTypedAmount(text, platform::AmountSign::Signed);
    if (v) *out = *v;
    return v.has_value();
}

}  // namespace

QVector<BulkRow> readBulkRows(const QSqlDatabase& db, BulkSetting setting, const BulkSelection& selection) {
    const Shape shape = shapeOf(setting);
    QString sql = QStringLiteral("SELECT ItemCode, ItemName, Unit, %1 FROM StockLevel3 WHERE CatID <> ? COLLATE NOCASE")
                      .arg(shape.valueColumns.join(QStringLiteral(", ")));
    QVariantList binds{kServiceCategory};
    if (selection.by == BulkSelection::By::Category) {
        sql += QStringLiteral(" AND CatID = ? COLLATE NOCASE");
        binds << selection.key;
    } else if (selection.by == BulkSelection::By::Brand) {
        sql += QStringLiteral(" AND BrandID = ?");
        binds << selection.key;
    }
    sql += QStringLiteral(" ORDER BY ItemCode");
    QVector<BulkRow> out;
    QSqlQuery q = db::exec(db, sql, binds);
    while (q.next()) {
        BulkRow r;
        r.itemCode = q.value(0).toString();
        r.itemName = q.value(1).toString();
        r.unit = q.value(2).toString();
        if (setting == BulkSetting::Valuation) r.weightedAverage = q.value(3).toInt() != 0;
        else
            for (int i = 0; i < shape.valueColumns.size(); ++i) r.value[i] = amountOf(q.value(3 + i));
        out.push_back(r);
    }
    return out;
}

void saveBulkRows(const QSqlDatabase& db, BulkSetting setting, const QVector<BulkRow>& rows) {
    const Shape shape = shapeOf(setting);
    QStringList sets;
    for (const QString& c : shape.valueColumns) sets << c + QStringLiteral(" = ?");
    const QString sql =
        QStringLiteral("UPDATE StockLevel3 SET %1 WHERE ItemCode = ?").arg(sets.join(QStringLiteral(", ")));
    db::WriteGuard g(db);
    for (const BulkRow& r : rows) {
        if (!r.changed) continue;
        QVariantList binds;
        if (setting == BulkSetting::Valuation) binds << (r.weightedAverage ? 1 : 0);
        else
            for (int i = 0; i < shape.valueColumns.size(); ++i) binds << toSql(r.value[i]);
        binds << r.itemCode;
        db::exec(db, sql, binds);
    }
    g.commit();
}

void applyMargin(QVector<BulkRow>& rows, const db::Decimal& margin) {
    const db::Decimal factor = db::Decimal::fromRaw(db::Decimal::kScale) + margin / kHundred;
    for (BulkRow& r : rows) {
        r.value[1] = r.value[0] ? std::optional<db::Decimal>(*r.value[0] * factor) : std::nullopt;
        r.changed = true;
    }
}

// ---- The window.

BulkSettingsWindow::BulkSettingsWindow(BulkSetting setting, QWidget* parent)
    : QDialog(parent), setting_(setting), db_(session::loginState().Veskconn) {
    static const char* names[] = {"InvReorderSettings", "InvPrices", "InvValuation", "InvTaxes"};
    setObjectName(QString::fromLatin1(names[int(setting)]));
    const Shape shape = shapeOf(setting);
    setWindowTitle(QString::fromUtf8(shape.caption));
    auto* outer = new QVBoxLayout(this);
    auto* heading = new QLabel(QString::fromUtf8(shape.heading), this);
    heading->setObjectName(QStringLiteral("Heading"));
    QFont hf = heading->font();
    hf.setBold(true);
    hf.setPointSize(hf.pointSize() + 3);
    heading->setFont(hf);
    outer->addWidget(heading);

    auto* choice = new QHBoxLayout;
    for (const char* c : {"All Inventory Items", "Category", "Brand"}) {
        auto* r = new QRadioButton(QString::fromUtf8(c), this);
        r->setObjectName(QStringLiteral("ItemOpt_%1").arg(ItemOpt.size()));
        ItemOpt << r;
        choice->addWidget(r);
    }
    ItemOpt[0]->setChecked(true);
    CatList = new QComboBox(this);
    CatList->setObjectName(QStringLiteral("CatList"));
    BrandList = new QComboBox(this);
    BrandList->setObjectName(QStringLiteral("BrandList"));
    choice->addWidget(CatList);
    choice->addWidget(BrandList);
    outer->addLayout(choice);
    guarded(this, windowTitle(), [&] {
        const QSignalBlocker b1(CatList), b2(BrandList);
        QSqlQuery q = db::exec(db_, QStringLiteral("SELECT CatID, CatName FROM StockLevel1 WHERE CatID <> ? COLLATE "
                                                   "NOCASE ORDER BY CatName"),
                               {kServiceCategory});
        while (q.next()) CatList->addItem(q.value(1).toString(), q.value(0));
        QSqlQuery b = db::exec(db_, QStringLiteral("SELECT BrandID, BrandName FROM Brands ORDER BY BrandName"));
        while (b.next()) BrandList->addItem(b.value(1).toString(), b.value(0));
        CatList->setCurrentIndex(-1);
        BrandList->setCurrentIndex(-1);
    });
    CatList->setEnabled(false);
    BrandList->setEnabled(false);

    Grid = new QTableWidget(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setColumnCount(shape.headers.size());
    Grid->setHorizontalHeaderLabels(shape.headers);
    Grid->setTabKeyNavigation(false);
    Grid->installEventFilter(this);
    outer->addWidget(Grid, 1);

    auto* bulk = new QHBoxLayout;
    if (setting == BulkSetting::Prices) {
        ProfitTxt = box(QStringLiteral("ProfitTxt"), this, 2);
        UpdateBttn = button(QStringLiteral("Update"), QStringLiteral("UpdateBttn"), this);
        bulk->addWidget(new QLabel(QStringLiteral("Set"), this));
        bulk->addWidget(ProfitTxt);
        bulk->addWidget(new QLabel(QStringLiteral("% Profit Margin on Purchase Price of all Items."), this));
        bulk->addWidget(UpdateBttn);
        connect(UpdateBttn, &QPushButton::clicked, this, [this] { updateMargin(); });
    } else if (setting == BulkSetting::Taxes) {
        TaxTxt = box(QStringLiteral("TaxTxt"), this, 10);
        UpdateGST = button(QStringLiteral("Update GST"), QStringLiteral("UpdateGST"), this);
        bulk->addWidget(new QLabel(QStringLiteral("Set"), this));
        bulk->addWidget(TaxTxt);
        bulk->addWidget(new QLabel(QStringLiteral("% rate on all Items."), this));
        bulk->addWidget(UpdateGST);
        connect(UpdateGST, &QPushButton::clicked, this, [this] { updateTax(); });
    } else if (setting == BulkSetting::Valuation) {
        outer->addWidget(new QLabel(QStringLiteral("Double-click on selected item to change cost valuation method."), this));
        PPBttn = button(QStringLiteral("Set Manual Cost on all Items."), QStringLiteral("PPBttn"), this);
        WABttn = button(QStringLiteral("Set Weighted Average on all Items"), QStringLiteral("WABttn"), this);
        bulk->addWidget(PPBttn);
        bulk->addWidget(WABttn);
        connect(PPBttn, &QPushButton::clicked, this, [this] { setAllValuation(false); });
        connect(WABttn, &QPushButton::clicked, this, [this] { setAllValuation(true); });
        connect(Grid, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
            if (row < 0 || row >= rows_.size()) return;
            rows_[row].weightedAverage = !rows_[row].weightedAverage;
            rows_[row].changed = true;
            fillGrid();
        });
    }
    SaveBttn = button(QStringLiteral("Save"), QStringLiteral("SaveBttn"), this);
    CancelBttn = button(QStringLiteral("Cancel"), QStringLiteral("CancelBttn"), this);
    bulk->addStretch();
    bulk->addWidget(SaveBttn);
    bulk->addWidget(CancelBttn);
    outer->addLayout(bulk);

    connect(ItemOpt[0], &QRadioButton::clicked, this, [this] {
        CatList->setEnabled(false);
        BrandList->setEnabled(false);
        list({});
    });
    connect(ItemOpt[1], &QRadioButton::clicked, this, [this] {
        BrandList->setEnabled(false);
        CatList->setEnabled(true);
        if (!CatList->currentText().isEmpty()) list({BulkSelection::By::Category, CatList->currentData()});
    });
    connect(ItemOpt[2], &QRadioButton::clicked, this, [this] {
        CatList->setEnabled(false);
        BrandList->setEnabled(true);
        if (!BrandList->currentText().isEmpty()) list({BulkSelection::By::Brand, BrandList->currentData()});
    });
    connect(CatList, &QComboBox::currentIndexChanged, this, [this] {
        if (ItemOpt[1]->isChecked()) list({BulkSelection::By::Category, CatList->currentData()});
    });
    connect(BrandList, &QComboBox::currentIndexChanged, this, [this] {
        if (ItemOpt[2]->isChecked()) list({BulkSelection::By::Brand, BrandList->currentData()});
    });
    connect(Grid, &QTableWidget::cellChanged, this, [this](int r, int c) { cellEdited(r, c); });
    connect(SaveBttn, &QPushButton::clicked, this, [this] { save(); });
    connect(CancelBttn, &QPushButton::clicked, this, [this] { relist(); });
    list({});
}

void BulkSettingsWindow::list(const BulkSelection& selection) {
    selection_ = selection;
    relist();
}

void BulkSettingsWindow::relist() {
    guarded(this, windowTitle(), [&] { rows_ = readBulkRows(db_, setting_, selection_); });
    fillGrid();
}

QString BulkSettingsWindow::cellText(const BulkRow& r, int column) const {
    if (column == 0) return r.itemCode;
    if (column == 1) return r.itemName;
    if (setting_ == BulkSetting::Valuation)
        return r.weightedAverage ? QStringLiteral("Weighted Average Cost") : QStringLiteral("Manual Cost");
    for (int i = 0; i < 2; ++i)
        if (column == valueColumn(setting_, i))
            return r.value[i] ? db::formatNumber(*r.value[i], QStringLiteral("0.00;(0.00)")) : QString();
    return r.unit;
}

int BulkSettingsWindow::firstEditable() const {
    return setting_ == BulkSetting::Valuation ? Grid->columnCount() : valueColumn(setting_, 0);
}

void BulkSettingsWindow::fillGrid() {
    filling_ = true;
    Grid->setRowCount(rows_.size());
    for (int r = 0; r < rows_.size(); ++r)
        for (int c = 0; c < Grid->columnCount(); ++c) {
            auto* item = new QTableWidgetItem(cellText(rows_[r], c));
            Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            if (c >= firstEditable()) f |= Qt::ItemIsEditable;
            item->setFlags(f);
            Grid->setItem(r, c, item);
        }
    filling_ = false;
}

void BulkSettingsWindow::cellEdited(int row, int column) {
    if (filling_ || row < 0 || row >= rows_.size()) return;
    BulkRow& r = rows_[row];
    const int i = column == valueColumn(setting_, 1) && setting_ == BulkSetting::Prices ? 1 : 0;
    db::Decimal d;
    const bool ok = readNumber(Grid->item(row, column)->text(), &d) &&
                    (setting_ == BulkSetting::Taxes || d <= kMax);
    if (ok) {
        r.value[i] = d;
        r.changed = true;
    }
    // A refused value gives the cell its previous value back, without a message.
    filling_ = true;
    Grid->item(row, column)->setText(cellText(r, column));
    filling_ = false;
}

bool BulkSettingsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Grid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && setting_ != BulkSetting::Valuation) {
            int r = Grid->currentRow(), c = Grid->currentColumn() + 1;
            if (c >= Grid->columnCount()) {
                c = 0;
                ++r;
            }
            if (r < Grid->rowCount()) Grid->setCurrentCell(r, c);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void BulkSettingsWindow::save() {
    guarded(this, QStringLiteral("Cannot Save"), [&] {
        saveBulkRows(db_, setting_, rows_);
        for (BulkRow& r : rows_) r.changed = false;
    });
}

void BulkSettingsWindow::updateMargin() {
    db::Decimal m;
    if (!readNumber(ProfitTxt->text(), &m))
        return refuse(this, QStringLiteral("Enter profit margin in numeric."), QStringLiteral("Cannot Update"), ProfitTxt);
    applyMargin(rows_, m);
    fillGrid();
}

void BulkSettingsWindow::updateTax() {
    db::Decimal t;
    if (!readNumber(TaxTxt->text(), &t))
        return refuse(this, QStringLiteral("Enter G.S.T. rate in numeric."), QStringLiteral("Cannot Update"), TaxTxt);
    if (t >= kHundred)
        return refuse(this, QStringLiteral("G.S.T. rate must be smaller than 100%."), QStringLiteral("Cannot Update"),
                      TaxTxt);
    for (BulkRow& r : rows_) {
        r.value[0] = t;
        r.changed = true;
    }
    fillGrid();
}

void BulkSettingsWindow::setAllValuation(bool weighted) {
    for (BulkRow& r : rows_) {
        r.weightedAverage = weighted;
        r.changed = true;
    }
    fillGrid();
}

}  // namespace masters
