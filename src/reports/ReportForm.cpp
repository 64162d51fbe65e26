/*
 * Gives report windows their common grid behaviour: it formats cells, maps grid columns onto
 * result columns and follows the current line. A window calls bindGrid first, then detachResult
 * before a run and attachResult after it. Grid moves, double-clicks and new results all meet in
 * setCurrentLine, which copies the line's TranNo and TranType into two hidden boxes that drillDown
 * reads. The model shares ownership of the result, so the rows stay alive while the grid shows
 * them.
 */
#include "reports/ReportForm.h"
#include "platform/DateBox.h"
#include "platform/GridColumns.h"
#include "platform/WindowLayout.h"

#include "db/Format.h"

#include <QDateEdit>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace reports {

QString moneyCell(const QVariant& v) {
    // A null stays blank, while a zero is written as 0.00; -12.5 reads (12.50).
    return v.isNull() ? QString() : db::formatNumber(db::Decimal::fromVariant(v), kMoneyCellForm);
}

QString groupedMoneyCell(const QVariant& v) {
    return v.isNull() ? QString() : db::formatNumber(db::Decimal::fromVariant(v), QStringLiteral("#,##0.00;(#,##0.00)"));
}

QString quantityCell(const QVariant& v) {
    return v.isNull() ? QString() : db::formatPlainQuantity(db::Decimal::fromVariant(v));
}

QString groupedQuantityCell(const QVariant& v) {
    return v.isNull() ? QString() : db::formatQuantity(db::Decimal::fromVariant(v));
}

QString dateCell(const QVariant& v) {
    // The first ten characters are the yyyy-MM-dd part, so a stored time is dropped before
    // parsing. The month is mm in formatDate's pattern but MM in Qt's, as in reportDatePicker.
    return db::formatDate(QDate::fromString(v.toString().left(10), Qt::ISODate), QStringLiteral("dd-mm-yy"));
}

void ReportForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Qt sends this event at each showing; later ones keep the size and focus the user left.
    if (laidOut_) return;
    laidOut_ = true;
    platform::fitWindowToGrids(this);
    // Tab order is settled before the focus, since focusFirstControl goes by it.
    platform::orderTabs(this);
    // The window opens on its first choice, and Tab goes on from there.
    if (QWidget* first = openingFocus()) first->setFocus(Qt::TabFocusReason);
    else platform::focusFirstControl(this);
}

QDateEdit* reportDatePicker(const QString& name, QWidget* parent) {
    auto* d = new platform::DateBox(parent);
    d->setObjectName(name);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    return d;
}

QLabel* reportHeading(const QString& text, QWidget* parent) {
    auto* heading = new QLabel(text, parent);
    QFont hf = heading->font();
    hf.setBold(true);
    hf.setPointSize(hf.pointSize() + 4);
    heading->setFont(hf);
    return heading;
}

QPushButton* reportButton(const QString& caption, const QString& name, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

db::Decimal sumColumn(const platform::ReportRows& rows, const QString& column) {
    const int c = rows.columnIndex(column);
    db::Decimal total;
    // A column the result lacks sums to zero, with no sign that the name was not found.
    if (c < 0) return total;
    for (int r = 0; r < rows.rowCount(); ++r) total += db::Decimal::fromVariant(rows.row(r)[c]);
    return total;
}

ReportGridModel::ReportGridModel(QVector<GridColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), columns_(std::move(columns)) {}

namespace {
// A set of rows read through the grid's interface, sharing the set.
class TableRows : public GridRows {
public:
    explicit TableRows(std::shared_ptr<const platform::ReportRows> rows) : rows_(std::move(rows)) {}
    int rowCount() const override { return rows_->rowCount(); }
    int columnIndex(const QString& name) const override { return rows_->columnIndex(name); }
    QVariant value(int row, int column) const override { return rows_->value(row, column); }

private:
    std::shared_ptr<const platform::ReportRows> rows_;
};
}  // namespace

void ReportGridModel::attach(std::shared_ptr<const platform::ReportRows> rows) {
    // A null result must stay a null view: an adapter around it would pass the null checks and
    // then fail in rowCount.
    std::shared_ptr<const GridRows> view = rows ? std::make_shared<TableRows>(rows) : nullptr;
    attach(std::move(view));
    // Set last, because the other attach resets table_. Slots run by the model reset therefore
    // still find rows() null and have to read source().
    table_ = std::move(rows);
}

void ReportGridModel::attach(std::shared_ptr<const GridRows> rows) {
    beginResetModel();
    table_.reset();
    rows_ = std::move(rows);
    source_.clear();
    // Names are looked up once per result, so data only indexes. A column the result lacks gets -1
    // and shows blank cells.
    for (const GridColumn& c : columns_) source_ << (rows_ ? rows_->columnIndex(c.column) : -1);
    endResetModel();
}

void ReportGridModel::detach() { attach(std::shared_ptr<const GridRows>()); }

int ReportGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !rows_ ? 0 : rows_->rowCount();
}

int ReportGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant ReportGridModel::data(const QModelIndex& index, int role) const {
    if (!rows_ || !index.isValid()) return {};
    const GridColumn& c = columns_[index.column()];
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(c.alignment);
    if (role != Qt::DisplayRole) return {};
    const int source = source_.value(index.column(), -1);
    if (source < 0) return {};
    const QVariant v = rows_->value(index.row(), source);
    // A format function receives nulls too and has to handle them itself, as moneyCell does.
    return c.format ? c.format(v) : (v.isNull() ? QString() : v.toString());
}

QVariant ReportGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == platform::ColumnKindRole && orientation == Qt::Horizontal && section >= 0 && section < columns_.size())
        return int(columns_[section].kind);
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return columns_.value(section).caption;
    return {};
}

ReportForm::ReportForm(QWidget* parent) : QWidget(parent) {
    LTranNo = new QLineEdit(this);
    LTranNo->setObjectName(QStringLiteral("LTranNo"));
    LTranNo->setReadOnly(true);
    // Hidden explicitly, so showing the window does not show them.
    LTranNo->hide();
    LTranType = new QLineEdit(this);
    LTranType->setObjectName(QStringLiteral("LTranType"));
    LTranType->setReadOnly(true);
    LTranType->hide();
    move(0, 0);
}

void styleReportGrid(QTableView* grid, ReportGridModel* model) {
    grid->setModel(model);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    platform::keepColumnsFitted(grid);
}

void ReportForm::bindGrid(QTableView* grid, ReportGridModel* model,
                          const documents::DrillDownCaller& caller) {
    grid_ = grid;
    model_ = model;
    caller_ = caller;
    // Must precede the connections: setModel in it gives the grid a new selection model, and a
    // connection to the old one would hear nothing.
    styleReportGrid(grid, model);
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& now) { setCurrentLine(now.isValid() ? now.row() : -1); });
    connect(grid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& at) {
        if (at.isValid()) setCurrentLine(at.row());
        drillDown();
    });
}

void ReportForm::setCurrentLine(int row) {
    const GridRows* rows = model_ ? model_->source() : nullptr;
    // Any row outside the result counts as none, which also covers a window without a model.
    if (!rows || row < 0 || row >= rows->rowCount()) row = -1;
    current_ = row;
    LTranNo->setText(row < 0 ? QString() : rows->value(row, QStringLiteral("TranNo")).toString());
    LTranType->setText(row < 0 ? QString() : rows->value(row, QStringLiteral("TranType")).toString());
    // An override can get the same row twice: setCurrentIndex below emits currentRowChanged, which
    // enters this method again before the outer call returns.
    currentLineChanged(row);
    // Moving the grid calls back here with the same row, which then stops.
    if (grid_ && row >= 0 && grid_->currentIndex().row() != row)
        grid_->setCurrentIndex(model_->index(row, 0));
}

documents::DrillDownOutcome ReportForm::drillDown() {
    return documents::DrillDownToVoucher(LTranNo->text(), LTranType->text(), this, caller_);
}

void ReportForm::detachResult() {
    if (model_) model_->detach();
    // A model reset clears the grid's current index without emitting currentRowChanged, so the
    // boxes would otherwise keep the former line's document.
    setCurrentLine(-1);
}

void ReportForm::attachResult(std::shared_ptr<const platform::ReportRows> rows) {
    // Read before the move, which leaves rows null.
    const bool any = rows && !rows->isEmpty();
    if (model_) model_->attach(std::move(rows));
    setCurrentLine(any ? 0 : -1);
}

void ReportForm::attachResult(std::shared_ptr<const GridRows> rows) {
    const bool any = rows && rows->rowCount() > 0;
    if (model_) model_->attach(std::move(rows));
    setCurrentLine(any ? 0 : -1);
}

void ReportForm::currentLineChanged(int) {}

}  // namespace reports
