/*
 * Shows and edits the item lines of a stock document held in a LineBatch. A typed cell passes the
 * grid's editAllowed() and writeEdit(), then the model's setData(), which checks it, stores it in
 * the batch, computes the line's amounts again and signals that totals are due. Item codes take a
 * path of their own and fill the whole line from the item found. Quantities and rates with too
 * many decimals are kept as text, to be refused by decimalsRefusal(), which belongs before the
 * save. prepareLinesForSave() supplies the stamp that numbers the lines as they are written.
 */
#include "documents/grids/ItemLineGrid.h"

#include "platform/AmountInput.h"
#include "platform/DateBox.h"

#include "db/Format.h"
#include "db/Recordset.h"
#include "platform/CellGrid.h"
#include "documents/lists/ItemPickList.h"
#include "platform/GridColumns.h"
#include "platform/MessageBox.h"
#include "session/WeightedCosts.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace documents {

namespace {

const QString kMask = QStringLiteral("0.00;(0.00)");

// A quantity or a rate given with more decimals than it holds is kept in its
// line as the text it was given, so that the line shows it and the save can
// refuse it; every other value is held as a number.
bool overPrecise(const QVariant& v) {
    // The type test comes first, so a value held as a number is never counted for decimals. The
    // text "1.23456" is over-precise; the text "1.5" is not.
    return v.typeId() == QMetaType::QString && platform::decimalsCarried(v.toString()) > kQuantityPlaces;
}

// These are the two columns that decimalsRefusal() checks. A column added here needs a check there
// as well, or its over-long text would go into the save unnoticed.
bool keptAsGiven(int column) { return column == ItemColumn::Quantity || column == ItemColumn::Rate; }

// What the grid knows of a column before the window's parameters apply. The blanks are spaces that
// headerData() puts in front of the caption.
struct ColumnInfo {
    int blanks;
    const char* caption;
    const char* field;
    int width;  // twips
    Qt::Alignment align;
};

// Looked up by ItemColumn number, so the rows must stand in the order of those constants. The
// field given for Quantity is not used: itemFieldOf() takes that name from the parameters, as the
// window decides which stock column its quantities go to.
const ColumnInfo kColumns[ItemColumn::Count] = {
    {11, "Item Code", "ItemCode", 1995, Qt::AlignCenter},
    {0, "flowid", "FlowId", 1515, Qt::AlignLeft | Qt::AlignVCenter},
    {2, "Description", "ItemName", 5640, Qt::AlignLeft | Qt::AlignVCenter},
    {11, "Quantity", "StockIn", 1800, Qt::AlignCenter},
    {2, "Unit", "Unit", 600, Qt::AlignCenter},
    {15, "Rate", "Rate", 1800, Qt::AlignRight | Qt::AlignVCenter},
    {13, "Amount", "GrossAmt", 1995, Qt::AlignRight | Qt::AlignVCenter},
    {0, "Disc %", "DiscRate", 705, Qt::AlignCenter},
    {2, "Discount", "DiscAmt", 1005, Qt::AlignRight | Qt::AlignVCenter},
    {0, "Value Excl. Tax", "ItemValue", 1305, Qt::AlignRight | Qt::AlignVCenter},
    {0, "Tax1Type", "Tax1RateType", 1515, Qt::AlignLeft | Qt::AlignVCenter},
    {0, "GST Rate", "Tax1Rate", 885, Qt::AlignCenter},
    {0, "GST Amount", "Tax1Amt", 1095, Qt::AlignRight | Qt::AlignVCenter},
    {0, "Tax2Type", "Tax2RateType", 1515, Qt::AlignLeft | Qt::AlignVCenter},
    {0, "SED Rate", "Tax2Rate", 870, Qt::AlignCenter},
    {0, "SED Amount", "Tax2Amt", 1095, Qt::AlignRight | Qt::AlignVCenter},
    {1, "Value Incl. Tax", "TotalInclTax", 1305, Qt::AlignRight | Qt::AlignVCenter},
    {27, "Packing Detail", "Packing", 3795, Qt::AlignCenter},
};

bool formatted(int c) {
    using namespace ItemColumn;
    return c == Quantity || c == Rate || c == Amount || c == Discount || c == ValueExclTax || c == Tax1Amt ||
           c == Tax2Amt || c == ValueInclTax;
}

// Reads text already held in a line, while typedNumber() is the stricter reader for typed input.
// Empty text is not a number, whatever the parser says of it. The out value is written even when
// the result is false.
bool isNumber(const QString& text, db::Decimal* out = nullptr) {
    bool ok = false;
    const db::Decimal d = db::Decimal::fromString(text, &ok);
    if (out) *out = d;
    return ok && !text.trimmed().isEmpty();
}

// A number typed into a cell: digits, one point and a sign, nothing else ("1e3" is no number, nor
// is "1,5").
std::optional<db::Decimal> typedNumber(const QString& typed) {
    return platform::parseTypedAmount(typed, platform::AmountSign::Signed);
}

db::Decimal decimalOf(const LineBatch& b, int row, const QString& field) {
    return db::Decimal::fromVariant(b.value(row, field));
}

// fromRaw() takes the number already multiplied by the scale, and LL makes that product 64 bits
// wide. accepts() uses this as the upper limit for quantities, rates and typed tax amounts.
const db::Decimal kMaxAmount = db::Decimal::fromRaw(99999999LL * db::Decimal::kScale);
const db::Decimal kHundred = db::Decimal::fromRaw(100LL * db::Decimal::kScale);

// The reason editAllowed() gives when a cell is opened on a line without an item code. Any column
// that can be edited, apart from the item code and FlowId, needs a case here, or the user gets an
// empty message.
QString guardMessage(int column) {
    using namespace ItemColumn;
    const QString tail = QStringLiteral(" If you want to enter a service, then give 'Service' in Item Code Column.");
    switch (column) {
    case Description: return QStringLiteral("Select inventory item before entering description.") + tail;
    case Quantity: return QStringLiteral("Select inventory item before entering quantity.") + tail;
    case Rate: return QStringLiteral("Select inventory item before entering rate.") + tail;
    case DiscRate: return QStringLiteral("Select inventory item before entering discount rate.") + tail;
    case Discount: return QStringLiteral("Select inventory item before entering discount amount.") + tail;
    case Tax1Rate:
    case Tax2Rate: return QStringLiteral("Select inventory item before entering tax rate.");
    case Tax1Amt:
    case Tax2Amt: return QStringLiteral("Select inventory item before entering tax amount.");
    case Packing: return QStringLiteral("Select inventory item before entering packing details.") + tail;
    default: return {};
    }
}

}  // namespace

QString quantityText(const db::Decimal& quantity) { return db::formatPlainQuantity(quantity); }

QString rateText(const db::Decimal& rate, bool twoDecimalRates) {
    return twoDecimalRates ? db::formatNumber(rate, kMask) : db::formatPlainQuantity(rate);
}

// A tax or discount percentage reads as a rate does: the decimals it holds, two at least, up to four.
QString percentText(const db::Decimal& percent) { return db::formatPlainQuantity(percent); }

// A row without an ItemCode counts as unused, so it is neither stamped nor written. Lines are read
// back by Serial, the number prepareLinesForSave() gives them, so they return in the order they
// had on screen.
LineTable itemLineTable() {
    LineTable t;
    t.table = QStringLiteral("StockFlow");
    t.key = QStringLiteral("FlowId");
    t.order = QStringLiteral("Serial");
    t.required = QStringLiteral("ItemCode");
    return t;
}

// Builds the values that fillLineFromItem() copies into a line. The caller's query must supply the
// rate column it names, besides the item's name, unit and tax columns.
ItemChoice itemChoiceFromRecord(const db::Recordset& rs, const QString& rateColumn, const session::CostReader& costs) {
    ItemChoice c;
    c.code = rs.text(QStringLiteral("ItemCode"));
    c.name = rs.text(QStringLiteral("ItemName"));
    c.unit = rs.text(QStringLiteral("Unit"));
    // ValuationCost2 is not taken as it stands: the cost reader gets it together with the item's
    // valuation type and decides the cost. Where it has none, the rate is zero. Any other column
    // is read directly.
    c.rate = rateColumn == QLatin1String("ValuationCost2")
                 ? costs.cost(c.code, rs.boolean(QStringLiteral("ValuationType")), rs.value(rateColumn))
                       .value_or(db::Decimal())
                 : rs.decimal(rateColumn);
    c.tax1Percent = rs.boolean(QStringLiteral("Tax1RateType"));
    c.tax1Rate = rs.decimal(QStringLiteral("Tax1Rate"));
    c.tax2Percent = rs.boolean(QStringLiteral("Tax2RateType"));
    c.tax2Rate = rs.decimal(QStringLiteral("Tax2Rate"));
    return c;
}

// The one place that turns a column into its field, used for reading, writing and checking alike.
// The column must be a valid ItemColumn number, as the table is indexed without a test.
QString itemFieldOf(int column, const ItemLineParams& params) {
    if (column == ItemColumn::Quantity) return params.quantityField;
    return QString::fromLatin1(kColumns[column].field);
}

// Computes a line that carries no tax. Quantity 3 at 12.50 gives GrossAmt 37.50; a DiscRate of 10
// gives DiscAmt 3.75, so ItemValue and TotalInclTax are both 33.75.
void openingBalanceLine(LineBatch& b, int row, const QString& quantityField) {
    db::Decimal q, r, disc;
    isNumber(b.text(row, quantityField), &q);
    isNumber(b.text(row, QStringLiteral("Rate")), &r);
    const db::Decimal amount = db::Decimal::productRounded(q, r, 2);
    b.setValue(row, QStringLiteral("GrossAmt"), amount.toVariant());
    db::Decimal rate;
    // A rate in percent overrides the discount amount. With the rate blank, the DiscAmt already in
    // the line stands, which is how a typed discount survives the computation.
    if (isNumber(b.text(row, QStringLiteral("DiscRate")), &rate))
        b.setValue(row, QStringLiteral("DiscAmt"), db::Decimal::productRounded(amount, rate, 2, 100).toVariant());
    // Read back only now, so that it is either the amount just worked out or the one typed.
    isNumber(b.text(row, QStringLiteral("DiscAmt")), &disc);
    const db::Decimal value = amount - disc;
    b.setValue(row, QStringLiteral("ItemValue"), value.toVariant());
    b.setValue(row, QStringLiteral("Tax1Amt"), db::Decimal().toVariant());
    b.setValue(row, QStringLiteral("Tax2Amt"), db::Decimal().toVariant());
    // Rounded once more because a typed discount may carry more decimals: 37.50 less 1.234 leaves
    // ItemValue 36.266 and a total of 36.27.
    b.setValue(row, QStringLiteral("TotalInclTax"), value.roundHalfAwayFromZero(2).toVariant());
}

std::function<void(LineBatch&, int)> prepareLinesForSave(qint64 tranNo, qint64 locationId, qint64 jobId) {
    // The counter is shared, so copies of the returned function go on with one numbering. It is
    // not set back: ask for a new function for each save, or a second run over three lines would
    // start at 4.
    auto serial = std::make_shared<int>(0);
    return [=](LineBatch& b, int row) {
        // LineBatch::write() calls this for rows in use only, so the numbers have no gaps: with
        // rows 0, 2 and 3 in use they become 1, 2 and 3.
        b.setValue(row, QStringLiteral("Serial"), ++*serial);
        b.setValue(row, QStringLiteral("TranNo"), tranNo);
        b.setValue(row, QStringLiteral("LocationID"), locationId);
        b.setValue(row, QStringLiteral("JobID"), jobId);
        b.setValue(row, QStringLiteral("Packs"), 1);
        b.setValue(row, QStringLiteral("PackPcs"), 1);
    };
}

// ---- model

ItemLineModel::ItemLineModel(ItemLineParams params, QObject* parent)
    : LineBatchTableModel(parent), params_(std::move(params)) {}

int ItemLineModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ItemColumn::Count; }

// Gives the text of a cell for display and for editing. setData() compares typed text with this
// result to tell an untouched cell, so a change of format here also changes what counts as
// unchanged.
QString ItemLineModel::cellText(int row, int column) const {
    if (!batch_) return {};
    const QString field = itemFieldOf(column, params_);
    const QVariant v = batch_->value(row, field);
    if (v.isNull()) return {};
    if (column == ItemColumn::Tax1Type || column == ItemColumn::Tax2Type)
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    // Must come before the number formats below, which would turn the kept text into a Decimal and
    // hide the decimals the user has to correct.
    if (keptAsGiven(column) && overPrecise(v)) return v.toString();
    if (column == ItemColumn::Quantity) return quantityText(db::Decimal::fromVariant(v));
    if (column == ItemColumn::Rate) return rateText(db::Decimal::fromVariant(v), params_.twoDecimalRates);
    if (formatted(column)) return db::formatNumber(db::Decimal::fromVariant(v), kMask);
    if (column == ItemColumn::DiscRate || column == ItemColumn::Tax1Rate || column == ItemColumn::Tax2Rate)
        return percentText(db::Decimal::fromVariant(v));
    return v.toString();
}

QVariant ItemLineModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !batch_) return {};
    // Display and edit share one text, so an editor that is opened and closed hands back just what
    // setData() takes as unchanged.
    if (role == Qt::DisplayRole || role == Qt::EditRole) return cellText(index.row(), index.column());
    if (role == Qt::TextAlignmentRole) return int(kColumns[index.column()].align);
    return {};
}

QVariant ItemLineModel::headerData(int section, Qt::Orientation o, int role) const {
    // The item's description and the packing detail are free text; the rest is measured.
    if (role == platform::ColumnKindRole && o == Qt::Horizontal) {
        const bool text = section == ItemColumn::Description || section == ItemColumn::Packing;
        return int(text ? platform::ColumnKind::FreeText : platform::ColumnKind::Measured);
    }
    if (o != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ItemColumn::Count) return {};
    // A caption given for the column wins, even over the separate amount and value captions that
    // follow.
    if (params_.captions.contains(section)) return params_.captions.value(section);
    if (section == ItemColumn::Amount) return params_.amountCaption;
    if (section == ItemColumn::ValueExclTax) return params_.valueCaption;
    return QString(kColumns[section].blanks, QLatin1Char(' ')) + QString::fromLatin1(kColumns[section].caption);
}

// Columns that are not listed are read-only: the unit and the tax types come from the item, and
// the amounts are computed. This is the general rule for a column; editAllowed() adds the
// conditions of the single line.
Qt::ItemFlags ItemLineModel::flags(const QModelIndex& index) const {
    using namespace ItemColumn;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    switch (index.column()) {
    case ItemCode: case FlowId: case Description: case Quantity: case Rate: case DiscRate: case Discount:
    case Tax1Rate: case Tax2Rate: case Packing:
        f |= Qt::ItemIsEditable;
        break;
    case Tax1Amt: case Tax2Amt:
        if (params_.taxAmountsTyped) f |= Qt::ItemIsEditable;
        break;
    default: break;
    }
    return f;
}

// Judges typed text without changing the line. Limits that depend on the line use its amounts as
// last computed. A batch must be bound, which both callers test first. An item code is refused
// here, since setData() resolves it before it gets this far.
bool ItemLineModel::accepts(int row, int column, const QString& text) const {
    using namespace ItemColumn;
    db::Decimal d;
    // Hides the function of the same name above, so that the checks below follow the strict rules
    // for typed numbers.
    const auto isNumber = [](const QString& typed, db::Decimal* out) {
        const std::optional<db::Decimal> v = typedNumber(typed);
        if (v) *out = *v;
        return v.has_value();
    };
    const bool numericCell = column == Quantity || column == Rate || column == DiscRate || column == Discount ||
                             column == Tax1Rate || column == Tax2Rate || column == Tax1Amt || column == Tax2Amt;
    // The limits below are upper ones, so without this parameter a negative number passes them.
    if (params_.refuseNegative && numericCell && isNumber(text, &d) && d < db::Decimal()) return false;
    switch (column) {
    case FlowId: return true;
    case Description:
    case Packing: return text.size() <= 250;
    case Quantity:
    case Rate: return isNumber(text, &d) && d <= kMaxAmount;
    // Blank is let through by name: clearing the rate is what opens the discount amount for
    // typing.
    case DiscRate: return text.trimmed().isEmpty() || (isNumber(text, &d) && d <= kHundred);
    case Discount:
        return isNumber(text, &d) && d <= decimalOf(*batch_, row, QStringLiteral("GrossAmt"));
    case Tax1Rate:
    case Tax2Rate: {
        if (!isNumber(text, &d)) return false;
        // The line's type flag decides what the rate means. With an ItemValue of 250, a percentage
        // of 101 is refused, while a rate that is an amount may be 101 but not 251.
        const bool percent = batch_->value(row, column == Tax1Rate ? QStringLiteral("Tax1RateType")
                                                                   : QStringLiteral("Tax2RateType")).toBool();
        return d <= (percent ? kHundred : decimalOf(*batch_, row, QStringLiteral("ItemValue")));
    }
    case Tax1Amt:
    case Tax2Amt:
        // Tax amounts are checked against the parameter again, so a window that computes them
        // refuses them here even if the cell were opened.
        return params_.taxAmountsTyped && isNumber(text, &d) && d <= kMaxAmount &&
               d <= decimalOf(*batch_, row, QStringLiteral("ItemValue"));
    default: return false;
    }
}

// A rule from the parameters replaces openingBalanceLine() entirely. Either one writes straight
// into the batch without a signal, so the caller has to announce the changed row.
void ItemLineModel::compute(int row) {
    if (params_.computeLine) params_.computeLine(*batch_, row, params_.quantityField);
    else openingBalanceLine(*batch_, row, params_.quantityField);
}

// Returns true when the value was taken or was unchanged, false when it was refused with the line
// left as it was. After a change the whole row is announced, because one typed value alters
// several computed cells.
bool ItemLineModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!batch_ || !index.isValid() || (role != Qt::EditRole && role != RetypedRole)) return false;
    const int row = index.row(), column = index.column();
    const QString text = value.toString();
    if (column == ItemColumn::ItemCode) {
        // writeEdit() sends RetypedRole for the code column, which skips this test, so typing the
        // same code again fills the line afresh.
        if (role != RetypedRole && text == cellText(row, column)) return true;  // unchanged
        // A FlowId marks a line that is already stored. Blanking its code empties the fields but
        // keeps the FlowId, so the row still stands for the stored line. Both stock columns are
        // cleared, whichever one holds the quantity.
        if (text.trimmed().isEmpty() && params_.clearStoredLine && !batch_->value(row, QStringLiteral("FlowId")).isNull()) {
            for (const char* f : {"ItemCode", "ItemName", "StockIn", "StockOut", "Unit", "Rate", "GrossAmt", "DiscRate",
                                  "DiscAmt", "ItemValue", "Tax1RateType", "Tax1Rate", "Tax1Amt", "Tax2RateType",
                                  "Tax2Rate", "Tax2Amt", "TotalInclTax", "Packing", "ProductSerials"})
                batch_->setValue(row, QString::fromLatin1(f), QVariant());
            emit dataChanged(this->index(row, 0), this->index(row, ItemColumn::Count - 1));
            emit lineChanged();
            return true;
        }
        // Without a resolver, or with a code it does not find, the edit is refused and the old
        // item stays in the line.
        const std::optional<ItemChoice> item = params_.resolveCode ? params_.resolveCode(text.trimmed()) : std::nullopt;
        if (!item) return false;
        fillLineFromItem(row, *item);
        return true;
    }
    // A cell opened and left with nothing typed holds the text it showed: the visit writes
    // nothing, and the line is not computed again from what the cell shows.
    if (text == cellText(row, column)) return true;
    // Nothing has been written up to here, so a refused value leaves both the cell and the
    // computed amounts alone.
    if (!accepts(row, column, text)) return false;
    const QString field = itemFieldOf(column, params_);
    const bool numeric = column != ItemColumn::Description && column != ItemColumn::Packing && column != ItemColumn::FlowId;
    // A cleared number is stored as null, not as zero, because openingBalanceLine() tells a
    // missing discount rate from a rate of 0. For a quantity, "2.5" is stored as a number, while
    // "2.12345" stays text for overPrecise() to find.
    if (numeric && text.trimmed().isEmpty()) batch_->setValue(row, field, QVariant());
    else if (keptAsGiven(column) && platform::decimalsCarried(text.trimmed()) > kQuantityPlaces)
        batch_->setValue(row, field, text.trimmed());
    else if (numeric) batch_->setValue(row, field, db::Decimal::fromString(text).toVariant());
    else batch_->setValue(row, field, text);
    const bool taxTyped = column == ItemColumn::Tax1Amt || column == ItemColumn::Tax2Amt;
    // The ordinary computation would replace a tax amount just typed; openingBalanceLine(), for
    // one, sets both to zero. The window's second rule is there to keep it.
    if (taxTyped && params_.computeLineKeepTax) params_.computeLineKeepTax(*batch_, row, params_.quantityField);
    else compute(row);
    emit dataChanged(this->index(row, 0), this->index(row, ItemColumn::Count - 1));
    emit lineChanged();
    // Told of the quantity only once the cell has taken it, as the cell reads it, and the line holds it.
    if (column == ItemColumn::Quantity && params_.quantityTyped)
        if (const std::optional<db::Decimal> quantity = typedNumber(text)) params_.quantityTyped(row, *quantity);
    return true;
}

// Starts the line over for an item. Fields not set here, such as the packing detail and the
// discount rate, keep what they held.
void ItemLineModel::fillLineFromItem(int row, const ItemChoice& item) {
    if (!batch_) return;
    const QVariant zero = db::Decimal().toVariant();
    batch_->setValue(row, QStringLiteral("ItemCode"), item.code);
    batch_->setValue(row, QStringLiteral("ItemName"), item.name);
    // With the quantity at zero, openingBalanceLine() brings the amounts to zero as well, so
    // nothing computed for the previous item remains.
    batch_->setValue(row, params_.quantityField, zero);
    batch_->setValue(row, QStringLiteral("Unit"), item.unit);
    batch_->setValue(row, QStringLiteral("Rate"), item.rate.toVariant());
    batch_->setValue(row, QStringLiteral("DiscAmt"), zero);
    batch_->setValue(row, QStringLiteral("Tax1RateType"), item.tax1Percent ? 1 : 0);
    // The percent flag is copied in either case, since accepts() needs it to judge a rate typed
    // later; only the rate itself depends on the parameter.
    batch_->setValue(row, QStringLiteral("Tax1Rate"), params_.copyTaxRates ? item.tax1Rate.toVariant() : zero);
    batch_->setValue(row, QStringLiteral("Tax2RateType"), item.tax2Percent ? 1 : 0);
    batch_->setValue(row, QStringLiteral("Tax2Rate"), params_.copyTaxRates ? item.tax2Rate.toVariant() : zero);
    compute(row);
    emit dataChanged(index(row, 0), index(row, ItemColumn::Count - 1));
    emit lineChanged();
}

// ---- grid

ItemLineGrid::ItemLineGrid(ItemLineParams params, QWidget* parent)
    : LineGrid({.enterMovesTab = false, .refusedValueKeepsEdit = true}, parent),
      model_(new ItemLineModel(std::move(params), this)) {
    setObjectName(QStringLiteral("Grid"));
    install(model_);
    for (int c = 0; c < ItemColumn::Count; ++c) {
        // Widths, the window's own included, are in twips, 15 to a pixel at 96 dots per inch: 1995
        // becomes 133 pixels.
        setColumnWidth(c, model_->params().widths.value(c, kColumns[c].width) / 15);
        setColumnHidden(c, !model_->params().shownColumns.contains(c));
    }
    connect(model_, &ItemLineModel::lineChanged, this, &ItemLineGrid::totalsNeeded);

    // A child of the viewport, so that placeSerialButton() can use the cell's rectangle as it
    // comes from visualRect().
    SerialButton = new QToolButton(viewport());
    SerialButton->setObjectName(QStringLiteral("SerialBttn"));
    SerialButton->setText(QStringLiteral(".."));
    SerialButton->setFocusPolicy(Qt::NoFocus);
    SerialButton->hide();
    connect(SerialButton, &QToolButton::clicked, this, &ItemLineGrid::toggleSerials);
    platform::readsNoDates(SerialButton);  // it shows the line's serials
    // Placed on the grid's parent where there is one, so the panel can reach beyond the grid's
    // edge without being cut off.
    SerialTxt = new QWidget(parent ? parent : this);
    SerialTxt->setObjectName(QStringLiteral("SerialTxt"));
    SerialTxt->setAutoFillBackground(true);
    auto* panel = new QVBoxLayout(SerialTxt);
    auto* caption = new QLabel(QStringLiteral("Product Serials"), SerialTxt);
    caption->setObjectName(QStringLiteral("Label14"));
    SerialBox = new QPlainTextEdit(SerialTxt);
    SerialBox->setObjectName(QStringLiteral("SerialBox"));
    panel->addWidget(caption);
    panel->addWidget(SerialBox);
    SerialTxt->resize(300, 120);
    SerialTxt->hide();
    SerialBox->installEventFilter(this);
    // Each change goes straight into the batch, so closing the panel needs no save step. The row
    // is the one remembered when the panel opened, not the grid's current one, and it is tested
    // again in case the lines have changed since.
    connect(SerialBox, &QPlainTextEdit::textChanged, this, [this] {
        if (SerialTxt->isVisible() && isBound() && serialRow_ >= 0 && serialRow_ < model_->rowCount())
            model_->batch()->setValue(serialRow_, QStringLiteral("ProductSerials"), SerialBox->toPlainText());
    });
}

// Shows the button only while the current cell is a description and the window offers serials.
void ItemLineGrid::placeSerialButton() {
    if (!SerialButton) return;  // still being built
    if (!model_->params().serialsButton) return SerialButton->hide();
    const QModelIndex cur = currentIndex();
    if (!cur.isValid() || cur.column() != ItemColumn::Description) return SerialButton->hide();
    const QRect r = visualRect(cur);
    // A square as high as the row, set against the right end of the cell.
    SerialButton->setGeometry(r.right() - r.height(), r.top(), r.height(), r.height());
    SerialButton->show();
    SerialButton->raise();
}

// Opens the serials panel for the current line, or closes it if it is open and returns the focus
// to the grid. A line without an item code does not open it.
void ItemLineGrid::toggleSerials() {
    const QModelIndex cur = currentIndex();
    if (SerialTxt->isVisible()) {
        SerialTxt->hide();
        setFocus();
        return;
    }
    if (!isBound() || !cur.isValid() || model_->cellText(cur.row(), ItemColumn::ItemCode).isEmpty()) return;
    serialRow_ = cur.row();
    QWidget* host = SerialTxt->parentWidget();
    const QPoint gridPos = mapTo(host, QPoint(0, 0));
    // Worked out in the host's coordinates, where the panel lives. 320 twips make 21 pixels in
    // whole-number division, so the panel starts that far below the top of the row.
    const int top = gridPos.y() + horizontalHeader()->height() + rowViewportPosition(cur.row()) + 320 / 15;
    const int left = gridPos.x() + verticalHeader()->width() + columnViewportPosition(ItemColumn::Description);
    {
        // Loading the stored text is not an edit: with signals held back, the textChanged handler
        // does not write it into the batch again.
        const QSignalBlocker quiet(SerialBox);
        SerialBox->setPlainText(model_->batch()->text(serialRow_, QStringLiteral("ProductSerials")));
    }
    SerialTxt->move(left, top);
    SerialTxt->show();
    SerialTxt->raise();
    SerialBox->setFocus();
}

// Finds the first line in use whose value was kept as text, makes that cell current and words the
// refusal. An empty result means that nothing stands against the save. Unused lines are passed
// over because they are not written.
std::optional<Refusal> ItemLineGrid::overPreciseRefusal(int column, const QString& what) {
    LineBatch* lines = model_->batch();
    if (!lines) return std::nullopt;
    const QString field = itemFieldOf(column, model_->params());
    for (int r = 0; r < lines->rowCount(); ++r) {
        if (!lines->inUse(r) || !overPrecise(lines->value(r, field))) continue;
        setCurrentIndex(model_->index(r, column));
        return Refusal{QStringLiteral("The %1 of %2 cannot have more than four decimals.").arg(what, lineNameOf(r)),
                       QStringLiteral("Cannot Save"), objectName()};
    }
    return std::nullopt;
}

std::optional<Refusal> ItemLineGrid::quantityRefusal() {
    return overPreciseRefusal(ItemColumn::Quantity, QStringLiteral("quantity"));
}

std::optional<Refusal> ItemLineGrid::rateRefusal() {
    return overPreciseRefusal(ItemColumn::Rate, QStringLiteral("rate"));
}

std::optional<Refusal> ItemLineGrid::decimalsRefusal() {
    if (std::optional<Refusal> r = quantityRefusal()) return r;
    return rateRefusal();
}

bool ItemLineGrid::eventFilter(QObject* watched, QEvent* event) {
    // The panel closes when its text box loses the focus. Nothing is lost, as the text is already
    // in the batch.
    if (watched == SerialBox && event->type() == QEvent::FocusOut) SerialTxt->hide();
    return QTableView::eventFilter(watched, event);
}

void ItemLineGrid::setPickList(ItemPickList* list) {
    pickList_ = list;
    setLinePickList(list);
}

// Decides whether a cell may be opened on this line, and tells the user why not. The item code is
// let through first, since an empty line can only be started there.
bool ItemLineGrid::editAllowed(const QModelIndex& index) {
    using namespace ItemColumn;
    const int c = index.column();
    if (c == ItemCode || c == FlowId) return true;
    if (!(model_->flags(index) & Qt::ItemIsEditable)) return false;
    bool allowed = true;
    if (model_->cellText(index.row(), ItemCode).isEmpty()) {
        // A false result from refuse() ends the check at once. Otherwise only the discount column
        // goes on, so an empty line that holds a discount rate gives two messages and stays
        // closed.
        if (!refuse(guardMessage(c), QStringLiteral("Select Inventory Item"))) return false;
        allowed = false;
        if (c != Discount) return false;
    }
    // A discount amount also waits for the rate in percent to be cleared: both reasons are told.
    if (c == Discount && !model_->cellText(index.row(), DiscRate).isEmpty()) {
        refuse(QStringLiteral("You cannot enter discount amount, if you have already given discount rate in "
                              "percent. If you want to give discount amount manually then clear discount rate."),
               QStringLiteral("Discount Error"));
        allowed = false;
    }
    return allowed;
}

bool ItemLineGrid::writeEdit(const QModelIndex& index, const QVariant& value) {
    // The same code typed again over a line's code starts the line afresh from its item.
    const bool retyped = index.column() == ItemColumn::ItemCode;
    return model_->setData(index, value, retyped ? ItemLineModel::RetypedRole : Qt::EditRole);
}

// Applies the checks of accepts() to typed text in the number columns. The other columns are not
// refused here: the length limit of the description and the packing detail, and the item code
// itself, are left to setData().
bool ItemLineGrid::refusesTyped(const QModelIndex& index, const QString& text) const {
    using namespace ItemColumn;
    switch (index.column()) {
    case Quantity: case Rate: case DiscRate: case Discount: case Tax1Rate: case Tax2Rate: case Tax1Amt: case Tax2Amt:
        return isBound() && !model_->accepts(index.row(), index.column(), text);
    default:
        return false;
    }
}

QString ItemLineGrid::lineNameOf(int row) const {
    const LineBatch* lines = model_->batch();
    const ItemLineParams& p = model_->params();
    int line = 1;
    for (int r = 0; lines && r < row && r < lines->rowCount(); ++r)
        if (lines->inUse(r)) ++line;
    return p.lineName.contains(QStringLiteral("%1")) ? p.lineName.arg(line) : p.lineName;
}

void ItemLineGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    LineGrid::currentChanged(current, previous);
    // The button belongs to the current cell, so it is placed again, or hidden, after each move.
    placeSerialButton();
}

}  // namespace documents
