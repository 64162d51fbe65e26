/*
 * Lists stock items with one group of settings (re-order level, prices, valuation method or tax
 * rate) and lets them be changed cell by cell or for the whole list before one save. shapeOf and
 * valueColumn describe each setting, and the reading, the writing and the grid all follow them.
 * readBulkRows fills the window's rows_, the grid's model edits those same rows in place and marks
 * what changed, and saveBulkRows writes the marked values in one transaction. Nothing reaches the
 * database before Save; choosing another selection or pressing Cancel reads the rows again and
 * drops the marks.
 */
#include "masters/BulkSettings.h"

#include "platform/AmountInput.h"
#include "platform/CellTable.h"
#include "platform/GridColumns.h"
#include "platform/StaleRowRefusal.h"
#include "platform/WindowLayout.h"

#include "session/LoginState.h"
#include "db/Connection.h"
#include "db/Format.h"
#include "db/RowWriter.h"
#include "masters/Inventory.h"
#include "masters/InventoryUi.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QAbstractTableModel>
#include <QLabel>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace masters {

using namespace inv;

namespace {

// fromRaw takes the number already multiplied by kScale, so this is 99999999 and the next constant
// is 100.
const db::Decimal kMax = db::Decimal::fromRaw(99999999LL * db::Decimal::kScale);
const db::Decimal kHundred = db::Decimal::fromRaw(100LL * db::Decimal::kScale);

// What sets one setting apart from the others. The order of valueColumns is also the order of
// BulkRow::value: for prices, value[0] is the purchase price and value[1] the selling price.
struct Shape {
    const char* caption;
    const char* heading;
    QStringList headers;
    QStringList valueColumns;  // the setting's columns
    // Columns the list neither shows nor writes but its values mean nothing without: a save
    // compares them too, so a value typed here never lands under a meaning nobody saw.
    QStringList meaningColumns = {};
};

// The headers here and the positions in valueColumn describe the same grid, so a column added or
// moved in one has to be changed in the other.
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
                {"Tax1Rate"},
                // A rate is a percentage or an amount per unit, as the item editor sets it.
                {"Tax1RateType"}};
    }
    return {};
}

// The grid column of value i (value columns follow the descriptive ones).
int valueColumn(BulkSetting s, int i) {
    // Re-order and price lists show the unit in column 2, so their values start at 3 and the
    // selling price (i = 1) is in column 4. The other two have no unit column and start at 2. Only
    // prices use i.
    switch (s) {
    case BulkSetting::Reorder: return 3;
    case BulkSetting::Prices: return 3 + i;
    case BulkSetting::Taxes: return 2;
    case BulkSetting::Valuation: return 2;
    }
    return -1;
}

// A NULL stays an empty value, distinct from 0, so the cell shows blank; toSql turns it back into
// NULL on the way out.
std::optional<db::Decimal> amountOf(const QVariant& v) {
    if (v.isNull()) return std::nullopt;
    return db::Decimal::fromVariant(v);
}

QVariant toSql(const std::optional<db::Decimal>& d) { return d ? d->toVariant() : QVariant(); }

// Writes to out only when the text is a number; on false the caller's value is untouched.
bool readNumber(const QString& text, db::Decimal* out) {
    // As typed: digits, one point and a sign; no exponent.
    const std::optional<db::Decimal> v = platform::parseTypedAmount(text, platform::AmountSign::Signed);
    if (v) *out = *v;
    return v.has_value();
}

// How a setting's value reads in its cell: the decimals it holds, two at least, up to four.
QString shownValue(const std::optional<db::Decimal>& v) { return v ? db::formatPlainQuantity(*v) : QString(); }

}  // namespace

// The one rule for a typed cell, asked by the grid while typing and again by the model when it
// stores the value. A text with more decimals than Decimal::kPlaces is refused. The upper limit is
// inclusive, so 99999999 passes and 100000000 does not, and it is not applied to tax rates.
std::optional<db::Decimal> typedBulkValue(BulkSetting setting, const QString& text) {
    db::Decimal d;
    if (!readNumber(text, &d) || platform::decimalsCarried(text.trimmed()) > db::Decimal::kPlaces) return std::nullopt;
    if (setting != BulkSetting::Taxes && d > kMax) return std::nullopt;
    return d;
}

// Reads the listed items with the setting's values, ordered by item code. Items of the service
// category are left out under every selection, and so is an item whose CatID is NULL, since the
// comparison is then not true in SQL.
QVector<BulkRow> readBulkRows(const QSqlDatabase& db, BulkSetting setting, const BulkSelection& selection) {
    const Shape shape = shapeOf(setting);
    // The positions matter below: 0 to 2 are code, name and unit, the values start at 3, and the
    // meaning columns come last. For taxes that gives Tax1Rate at 3 and Tax1RateType at 4. Unit is
    // selected even where no column shows it.
    QString sql = QStringLiteral("SELECT ItemCode, ItemName, Unit, %1 FROM StockLevel3 "
                                 "WHERE CatID <> ? COLLATE NOCASE")
                      .arg((shape.valueColumns + shape.meaningColumns).join(QStringLiteral(", ")));
    // The binds follow the order of the question marks: the service category first, then the key
    // of the chosen category or brand.
    QVariantList binds{kServiceCategory};
    if (selection.by == BulkSelection::By::Category) {
        sql += QStringLiteral(" AND CatID = ? COLLATE NOCASE");
        binds << selection.key;
    } else if (selection.by == BulkSelection::By::Brand) {
        sql += QStringLiteral(" AND BrandID = ?");
        binds << selection.key;
    }
    sql += QStringLiteral(" ORDER BY ItemCode");
    // What the list shows: the name, the unit where it has a column, and the setting's values
    // with what gives them their meaning.
    QStringList shown{QStringLiteral("ItemName")};
    // Only what the user can see, or what gives it meaning, goes into the reading. A unit changed
    // elsewhere therefore matters to a save of prices but not to one of tax rates.
    if (setting == BulkSetting::Reorder || setting == BulkSetting::Prices) shown << QStringLiteral("Unit");
    shown << shape.valueColumns << shape.meaningColumns;
    QVector<BulkRow> out;
    QSqlQuery q = db::exec(db, sql, binds);
    while (q.next()) {
        BulkRow r;
        r.itemCode = q.value(0).toString();
        r.itemName = q.value(1).toString();
        r.unit = q.value(2).toString();
        r.read = db::RowRead::of(q, shown);
        // The valuation method is kept as a flag and value[] stays empty; any number but 0 means
        // weighted average, and NULL reads as 0.
        if (setting == BulkSetting::Valuation) r.weightedAverage = q.value(3).toInt() != 0;
        else
            for (int i = 0; i < shape.valueColumns.size(); ++i) r.value[i] = amountOf(q.value(3 + i));
        out.push_back(r);
    }
    return out;
}

// Writes every marked row or none. The rows are changed only after the commit, so when a write
// throws they still hold their marks and their earlier readings, and the window keeps showing what
// was typed.
void saveBulkRows(const QSqlDatabase& db, BulkSetting setting, QVector<BulkRow>& rows) {
    const Shape shape = shapeOf(setting);
    QHash<int, db::RowRead> written;  // row -> as read after the write, kept once everything is written
    db::WriteGuard g(db);
    for (int at = 0; at < rows.size(); ++at) {
        const BulkRow& r = rows[at];
        if (!r.changed) continue;
        QStringList columns;
        QVariantList values;
        // Only the values that were changed are written. With just the selling price of an item
        // typed, the update names SellingPrice alone and the stored purchase price is not touched.
        // Valuation has a single column and no mark of its own, so a marked row writes it
        // outright.
        for (int i = 0; i < shape.valueColumns.size(); ++i) {
            if (setting == BulkSetting::Valuation) values << (r.weightedAverage ? 1 : 0);
            else if (r.valueChanged[i]) values << toSql(r.value[i]);
            else continue;
            columns << shape.valueColumns[i];
        }
        if (columns.isEmpty()) continue;
        try {
            const db::RowKey item{QStringLiteral("StockLevel3"), QStringLiteral("ItemCode"), r.itemCode};
            written.insert(at, db::updateRow(db, item, r.read, columns, values));
        } catch (const db::StaleRow& e) {
            // The item's code and name are added here, where the row is still known, so that the
            // refusal can name it. The throw leaves before the commit, so the rows written earlier
            // in this loop are not kept either.
            throw StaleBulkRow(e, r.itemCode, r.itemName);
        }
    }
    g.commit();
    // Each written row takes over the reading made after its own write, so a second save compares
    // with what this one stored and not with the values from before it.
    for (auto [at, read] : written.asKeyValueRange()) rows[at].read = read;
    for (BulkRow& r : rows) {
        r.changed = false;
        r.valueChanged[0] = r.valueChanged[1] = false;
    }
}

// Sets every selling price from the purchase price. A margin of 25 gives a factor of 1 + 25 / 100
// = 1.25, so a purchase price of 80 sells at 100. An item without a purchase price loses its
// selling price too, as there is nothing to reckon from. It expects rows read for prices, where
// value[0] and value[1] are the two prices.
void applyMargin(QVector<BulkRow>& rows, const db::Decimal& margin) {
    const db::Decimal factor = db::Decimal::fromRaw(db::Decimal::kScale) + margin / kHundred;
    for (BulkRow& r : rows) {
        r.value[1] = r.value[0] ? std::optional<db::Decimal>(*r.value[0] * factor) : std::nullopt;
        // Only the selling price is marked, so a save leaves the purchase price alone unless that
        // was typed as well.
        r.changed = r.valueChanged[1] = true;
    }
}

// ---- The window.

// The grid's rows: the rows held by the window, the setting's values typed into their cells.
class BulkSettingsWindow::RowsModel : public QAbstractTableModel {
public:
    // rows points at the window's own vector, which the model neither copies nor owns. Code that
    // changes the rows without going through setData has to call refill() for the grid to show it.
    RowsModel(BulkSetting setting, QVector<BulkRow>* rows, QStringList headers, QObject* parent)
        : QAbstractTableModel(parent), setting_(setting), rows_(rows), headers_(std::move(headers)) {}

    // The rows were replaced or changed all at once.
    void refill() {
        beginResetModel();
        endResetModel();
    }
    // Which of the row's values the column holds; -1 for a descriptive column.
    int valueOf(int column) const {
        // The method is not typed: its column counts as descriptive, which makes it read-only, and
        // a double-click changes it instead.
        if (setting_ == BulkSetting::Valuation) return -1;
        // Value 1 exists for prices alone, where it is column 4; for the other settings
        // valueColumn ignores i, so only value 0 is matched.
        for (int i = 0; i < 2; ++i)
            if (column == valueColumn(setting_, i) && (i == 0 || setting_ == BulkSetting::Prices)) return i;
        return -1;
    }
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_->size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(headers_.size()); }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (o == Qt::Horizontal && role == Qt::DisplayRole) return headers_.value(section);
        // The item's name is free text; the codes, units and values are measured.
        if (o == Qt::Horizontal && role == platform::ColumnKindRole)
            return int(section == 1 ? platform::ColumnKind::FreeText : platform::ColumnKind::Measured);
        return QAbstractTableModel::headerData(section, o, role);
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid()) return Qt::NoItemFlags;
        const Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        return valueOf(index.column()) >= 0 ? f | Qt::ItemIsEditable : f;
    }
    // Editing starts from the same text the cell displays, as both roles are answered alike. The
    // order of the tests counts: column 2 is the method for valuation, the rate for taxes and the
    // unit for the rest, so the unit is what remains once the others are ruled out.
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
        const BulkRow& r = (*rows_)[index.row()];
        const int c = index.column();
        if (c == 0) return r.itemCode;
        if (c == 1) return r.itemName;
        if (setting_ == BulkSetting::Valuation)
            return r.weightedAverage ? QStringLiteral("Weighted Average Cost") : QStringLiteral("Manual Cost");
        if (const int i = valueOf(c); i >= 0) return shownValue(r.value[i]);
        return r.unit;
    }
    // Takes a typed text into the row, or returns false and leaves the row as it was when the cell
    // is read-only or the text is not a valid value.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        const int i = index.isValid() && role == Qt::EditRole ? valueOf(index.column()) : -1;
        if (i < 0) return false;
        const std::optional<db::Decimal> v = typedBulkValue(setting_, value.toString());
        if (!v) return false;
        BulkRow& r = (*rows_)[index.row()];
        // Typed again as it stands, the value is no change.
        if (r.value[i] == v) return true;
        // Reached only for a real change. A blank cell differs from 0, so typing 0 into one counts
        // as a change and will be saved as 0.
        r.value[i] = *v;
        r.changed = r.valueChanged[i] = true;
        emit dataChanged(index, index);
        return true;
    }

private:
    BulkSetting setting_;
    QVector<BulkRow>* rows_;
    QStringList headers_;
};

BulkSettingsWindow::BulkSettingsWindow(BulkSetting setting, QWidget* parent)
    : QDialog(parent), setting_(setting), db_(session::loginState().Veskconn) {
    // Picked by the setting's number, so the names must stay in the order in which BulkSetting
    // declares its values.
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
        // The number is taken before the button is added, so the first is ItemOpt_0. The handlers
        // further down rely on this order: 0 all items, 1 category, 2 brand.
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
        // A combo box makes its first item current when it is filled. Clearing that leaves no
        // category or brand chosen, which the option buttons recognise by the empty text.
        CatList->setCurrentIndex(-1);
        BrandList->setCurrentIndex(-1);
    });
    CatList->setEnabled(false);
    BrandList->setEnabled(false);

    // Enter moves to the next cell where cells are typed; Tab leaves the grid.
    Grid = new platform::CellTable(this, {.enterMovesOn = setting != BulkSetting::Valuation});
    Grid->setObjectName(QStringLiteral("Grid"));
    // The model gets the address of rows_, so later readings must be assigned into that same
    // vector.
    model_ = new RowsModel(setting, &rows_, shape.headers, this);
    platform::CellTableRules rules;
    // The same check as in setData, so a text the grid lets through is one the model will store.
    rules.takes = [setting](const QModelIndex&, const QString& text) {
        return typedBulkValue(setting, text).has_value();
    };
    Grid->setTable(model_, std::move(rules));
    // The window opens as wide as the columns need, as far as there is room; the item name takes
    // the room beyond them.
    platform::fitGridWhenShown(Grid);
    outer->addWidget(Grid, 1);

    auto* bulk = new QHBoxLayout;
    // Each setting brings its own controls for changing the whole list, and re-order levels have
    // none. ProfitTxt and TaxTxt exist only in their own branch, so the handlers that read them
    // are connected only there.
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
        connect(Grid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& at) {
            const int row = at.row();
            if (!at.isValid() || row >= rows_.size()) return;
            rows_[row].weightedAverage = !rows_[row].weightedAverage;
            // For valuation the row's mark is enough; valueChanged is not looked at when its
            // method is saved.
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
    // Until a category has been chosen, the list shown before stays; choosing one then lists it
    // through the combo box's handler. The brand option works the same way.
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
    // Lists only while its own option is the checked one, so a change in a combo box that is not
    // in use does not replace the rows.
    connect(CatList, &QComboBox::currentIndexChanged, this, [this] {
        if (ItemOpt[1]->isChecked()) list({BulkSelection::By::Category, CatList->currentData()});
    });
    connect(BrandList, &QComboBox::currentIndexChanged, this, [this] {
        if (ItemOpt[2]->isChecked()) list({BulkSelection::By::Brand, BrandList->currentData()});
    });
    connect(SaveBttn, &QPushButton::clicked, this, [this] { save(); });
    // Cancel does not close the window: it reads the same selection again, which throws away the
    // unsaved changes.
    connect(CancelBttn, &QPushButton::clicked, this, [this] { relist(); });
    // The first listing comes last because it needs the grid, the model and the selection's
    // controls to be there.
    list({});
}

// The grid goes before the rows its model shows.
BulkSettingsWindow::~BulkSettingsWindow() { delete Grid; }

// The selection is remembered so that Cancel can read the same items again.
void BulkSettingsWindow::list(const BulkSelection& selection) {
    selection_ = selection;
    relist();
}

void BulkSettingsWindow::relist() {
    // Listing anew drops what is being typed, as it drops the changes not saved.
    Grid->dropPendingEdit();
    // rows_ is assigned only once the whole reading has succeeded, so a query that throws leaves
    // the earlier rows in place.
    guarded(this, windowTitle(), [&] { rows_ = readBulkRows(db_, setting_, selection_); });
    fillGrid();
}

void BulkSettingsWindow::fillGrid() { model_->refill(); }

void BulkSettingsWindow::save() {
    // A text a cell does not take refuses the save, naming its line.
    if (!Grid->takePendingEdit()) return;
    // On success the grid needs no refill, as its cells already show what was saved. On either
    // failure nothing was stored and the typed changes stay in the grid, still marked.
    try {
        saveBulkRows(db_, setting_, rows_);
    } catch (const StaleBulkRow& e) {
        platform::StaleRowWords words;
        words.row = QStringLiteral("The item %1 (%2)").arg(e.itemName, e.itemCode);
        words.refused = QStringLiteral("nothing of this list was saved");
        words.readAgain = QStringLiteral("Press Cancel to list the items again, then make your changes.");
        platform::refuseStaleRow(this, e, words);
    } catch (const db::DbError& e) {
        platform::inform(this, e.message(), QStringLiteral("Cannot Save"));
    }
}

void BulkSettingsWindow::updateMargin() {
    // The margin goes on the purchase prices the cells show.
    if (!Grid->takePendingEdit(QStringLiteral("Cannot Update"))) return;
    db::Decimal m;
    // The margin is read as a plain number and not held to the limits of a cell; a text that is no
    // number changes no row.
    if (!readNumber(ProfitTxt->text(), &m))
        return refuse(this, QStringLiteral("Enter profit margin in numeric."), QStringLiteral("Cannot Update"), ProfitTxt);
    applyMargin(rows_, m);
    fillGrid();
}

void BulkSettingsWindow::updateTax() {
    if (!Grid->takePendingEdit(QStringLiteral("Cannot Update"))) return;
    db::Decimal t;
    if (!readNumber(TaxTxt->text(), &t))
        return refuse(this, QStringLiteral("Enter G.S.T. rate in numeric."), QStringLiteral("Cannot Update"), TaxTxt);
    // 99.99 is taken and 100 is refused. This limit belongs to the rate set on all rows at once; a
    // rate typed into a single cell is checked by typedBulkValue, which does not apply it.
    if (t >= kHundred)
        return refuse(this, QStringLiteral("G.S.T. rate must be smaller than 100%."), QStringLiteral("Cannot Update"),
                      TaxTxt);
    // All items means the rows listed now: with one brand chosen, only that brand's items get the
    // rate. The same goes for the profit margin and the valuation buttons.
    for (BulkRow& r : rows_) {
        r.value[0] = t;
        r.changed = r.valueChanged[0] = true;
    }
    fillGrid();
}

void BulkSettingsWindow::setAllValuation(bool weighted) {
    // Rows that already use this method are marked as well, so the next save writes every listed
    // row and any one of them changed elsewhere since can refuse it.
    for (BulkRow& r : rows_) {
        r.weightedAverage = weighted;
        r.changed = true;
    }
    fillGrid();
}

}  // namespace masters
