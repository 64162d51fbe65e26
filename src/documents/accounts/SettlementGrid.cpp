/*
 * Shows settlement rows as an editable table and puts typed values through the settlement rules
 * before a row keeps them. The model only points at the rows and open item numbers it is given, so
 * their owner must keep them alive until other pointers are set or unbind is called. The grid asks
 * the rules whether a cell may be edited, can try a text on a copy of the row, and leaves the
 * actual writing to the model's setData. Totals and the pending list are not handled here: signals
 * ask the owner for them.
 */
#include "documents/accounts/SettlementGrid.h"

#include "db/DbError.h"
#include "db/Format.h"
#include "platform/CellGrid.h"
#include "platform/MessageBox.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>

#include <algorithm>

namespace documents {

namespace {

const QString kAmountMask = QStringLiteral("0.00;(0.00)");
using Col = SettlementColumn;

Col col(int c) { return Col(c); }

// These columns stay in the model, so their values can still be read by column. Being listed here
// also makes setData refuse them and the Enter key pass over them.
bool hidden(int c) {
    return c == int(Col::FloodTaxRt) || c == int(Col::FloodTax) || c == int(Col::PartyCode) ||
           c == int(Col::TrAmountExTax) || c == int(Col::DocNo);
}

}  // namespace

SettlementModel::SettlementModel(const SettlementVoucherConfig& config, QObject* parent)
    : QAbstractTableModel(parent), config_(config) {}

// The position in this list is the column number, because headerData indexes it by section. It
// must keep the order of SettlementColumn and hold kSettlementColumns entries, or headings shift
// or the lookup runs past the end.
QStringList SettlementModel::captions(const SettlementVoucherConfig& c) {
    // The receipts' two captions end in a line feed; the payments' do not.
    const QString feed = c.direction == SettlementDirection::Receipt ? QStringLiteral("\n") : QString();
    return {QStringLiteral("   Invoice No.") + feed,
            QStringLiteral(" Invoice Date"),
            c.paymentCaption,
            QStringLiteral("   W.H.T.        Rate %"),
            QStringLiteral("       W.H.T.                Amount") + feed,
            QStringLiteral("Flood Tax     Rate %"),
            QStringLiteral("  Flood Tax         Amount"),
            QStringLiteral("   G.S.T.        Rate %"),
            QStringLiteral("        G.S.T.                 Amount"),
            QStringLiteral("      Advance              Adjusted"),
            c.discountCaption,
            c.totalCaption,
            QStringLiteral("PartyCode"),
            QStringLiteral("TrAmountExTax"),
            QStringLiteral("DocNo")};
}

// A null pointer is allowed and leaves the table with no rows. The reset makes the view drop
// everything it knew about the previous rows.
void SettlementModel::setRows(QVector<SettlementRow>* rows) {
    beginResetModel();
    rows_ = rows;
    endResetModel();
}

// Only the Number column is worked out from these numbers, so only column 0 is announced as
// changed. The test avoids building an index for row -1 when the table is empty.
void SettlementModel::setNumbers(const OpenItemNumbers* numbers) {
    numbers_ = numbers;
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, 0));
}

void SettlementModel::rowChanged(int row) { emit dataChanged(index(row, 0), index(row, kSettlementColumns - 1)); }

int SettlementModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !rows_ ? 0 : int(rows_->size());
}

int SettlementModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kSettlementColumns; }

QString SettlementModel::cellText(int row, SettlementColumn column) const {
    return data(index(row, int(column)), Qt::DisplayRole).toString();
}

QVariant SettlementModel::data(const QModelIndex& index, int role) const {
    if (!rows_ || !index.isValid()) return {};
    const SettlementRow& r = (*rows_)[index.row()];
    const Col c = col(index.column());
    if (role == Qt::TextAlignmentRole) {
        switch (c) {
        case Col::Number:
        case Col::Date:
        case Col::WHTaxRt:
        case Col::FloodTaxRt:
        case Col::STRt: return int(Qt::AlignCenter);
        default: return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    switch (c) {
    case Col::Number: return numbers_ ? settlementRowText(r, *numbers_) : r.number;
    case Col::Date: return r.tranDate.isValid() ? r.tranDate.toString(QStringLiteral("dd-MM-yyyy")) : QString();
    // A code of zero means none here and shows as a blank cell, as does a zero document number
    // below.
    case Col::PartyCode: return r.partyCode ? QString::number(r.partyCode) : QString();
    case Col::DocNo: return r.docNo ? QString::number(r.docNo) : QString();
    default: {
        const Amount& a = r.amount(c);
        if (!a) return QString();
        // An editor gets the amount's own text without the display format. setData compares
        // against this same text to tell whether the user changed anything.
        if (role != Qt::DisplayRole) return a->toString();
        // A tax rate shows as every rate does: the decimals it holds, two at least, up to four.
        const bool rate = c == Col::WHTaxRt || c == Col::FloodTaxRt || c == Col::STRt;
        return rate ? db::formatPlainQuantity(*a) : db::formatNumber(*a, kAmountMask);
    }
    }
}

QVariant SettlementModel::headerData(int section, Qt::Orientation o, int role) const {
    if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, o, role);
    if (o == Qt::Horizontal && section >= 0 && section < kSettlementColumns) return captions(config_).at(section);
    return QString();
}

Qt::ItemFlags SettlementModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

// Number goes to the resolve_ callback and is refused when none is set; Date, Payment and the
// hidden columns are refused outright; other cells go to acceptSettlementValue. A cell that opened
// with 100 and comes back as 100 returns true without any signal. Number is not covered by that
// shortcut, so entering the same number again resolves it again.
bool SettlementModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!rows_ || !index.isValid() || role != Qt::EditRole) return false;
    const int row = index.row();
    const Col c = col(index.column());
    // A cell opened and left with nothing typed gives back what it opened with: the visit
    // writes nothing, and no tax is computed again from it.
    const bool typedCell = c != Col::Number && c != Col::Date && c != Col::Payment && !hidden(index.column());
    if (typedCell && value.toString() == data(index, Qt::EditRole).toString()) return true;
    bool ok = false;
    try {
        if (c == Col::Number) ok = resolve_ && resolve_(row, value.toString().trimmed());
        else if (!typedCell) ok = false;
        else ok = acceptSettlementValue((*rows_)[row], c, value.toString());
    } catch (const db::DbError&) {
        ok = false;  // a value no amount can hold is refused like any wrong value
    }
    if (!ok) return false;
    // The whole row is refreshed, since one accepted value can change other amounts in it.
    // Listeners hear of the row after that.
    rowChanged(row);
    emit rowAccepted(row);
    return true;
}

bool SettlementModel::removeRows(int row, int count, const QModelIndex& parent) {
    if (!rows_ || parent.isValid() || row < 0 || count <= 0 || row + count > rowCount()) return false;
    // The grid keeps its 50 rows: a removed row gives way to a blank one at the end.
    beginResetModel();
    // With 50 rows, removing row 3 moves rows 4 to 49 up by one and puts a blank row at 49. The
    // row count ends as it began, which is why this is announced as a reset and not as a removal.
    rows_->remove(row, count);
    for (int i = 0; i < count; ++i) rows_->append(SettlementRow());
    endResetModel();
    return true;
}

// ---- grid

SettlementGrid::SettlementGrid(const SettlementVoucherConfig& config, QWidget* parent)
    : platform::CellGrid(parent), config_(config), model_(new SettlementModel(config, this)) {
    // The model comes first because the header has no sections to size or hide until it is set.
    setModel(model_);
    installCellEditing();
    setSelectionMode(ContiguousSelection);
    setTabKeyNavigation(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(22);
    // The captions are two-line headings: they wrap at the column's width, in a header tall
    // enough for two lines.
    horizontalHeader()->setDefaultAlignment(Qt::Alignment::fromInt(Qt::AlignCenter | Qt::TextWordWrap));
    horizontalHeader()->setTextElideMode(Qt::ElideNone);
    // One width per column in column order, so a new column needs an entry here. The widths given
    // for the two flood tax columns have no effect while these are hidden.
    const int widths[] = {80, 77, 133, 60, 87, 60, 73, 60, 87, 87, 87, 133, 0, 0, 0};
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader());
    const QFontMetrics metrics = horizontalHeader()->fontMetrics();
    int tallest = 2 * metrics.lineSpacing();
    for (int c = 0; c < kSettlementColumns; ++c) {
        horizontalHeader()->resizeSection(c, widths[c]);
        setColumnHidden(c, hidden(c));
        if (hidden(c)) continue;
        // Measures the wrapped caption in the width left between the margins: with a margin of 4,
        // a column of 80 leaves 72. The 1000 is only ample height for the text to wrap into.
        const QRect text = metrics.boundingRect(QRect(0, 0, std::max(1, widths[c] - 2 * margin), 1000),
                                                Qt::AlignCenter | Qt::TextWordWrap,
                                                model_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
        tallest = std::max(tallest, text.height());
    }
    // A caption that wraps to three lines raises the header above the two-line minimum. With a
    // margin of 4, a text height of 30 gives 40 and the floor of 44 applies, while 45 gives 55.
    horizontalHeader()->setMinimumHeight(std::max(44, tallest + 2 * margin + 2));
}

// To be called before the bound rows are destroyed. The pending edit is dropped while the rows are
// still there, and only then is the pointer cleared.
void SettlementGrid::unbind() {
    dropPendingEdit();
    model_->setRows(nullptr);
}

// A refusal without text stays silent: the cell does not open and no message appears.
bool SettlementGrid::editAllowed(const QModelIndex& index) {
    if (!model_->rows()) return true;
    const CellGate g = settlementCellGate(config_, (*model_->rows())[index.row()], col(index.column()));
    if (!g.allowed && !g.text.isEmpty()) refuse(g.text, g.title);
    return g.allowed;
}

// Tries the text on a copy, so the real row is untouched whatever the answer. The skipped columns
// must match those that setData does not count as typed cells; for them false only means that no
// check was made here.
bool SettlementGrid::refusesTyped(const QModelIndex& index, const QString& text) const {
    const int c = index.column();
    if (!model_->rows() || index.row() >= model_->rows()->size()) return false;
    if (c == int(Col::Number) || c == int(Col::Date) || c == int(Col::Payment) || hidden(c)) return false;
    SettlementRow tried = (*model_->rows())[index.row()];
    try {
        return !acceptSettlementValue(tried, col(c), text);
    } catch (const db::DbError&) {
        return true;  // no amount holds it
    }
}

// Goes right to the next visible cell and wraps to the start of the next row. From column 4 it
// lands on 7, and from 11 on column 0 of the row below. After the last visible cell of the last
// row the current cell stays where it is.
void SettlementGrid::moveToNextCell() {
    const QModelIndex cur = currentIndex();
    if (!cur.isValid()) return;
    int r = cur.row(), c = cur.column() + 1;
    for (;; ++c) {
        if (c >= model_->columnCount()) {
            c = 0;
            ++r;
        }
        if (r >= model_->rowCount()) return;
        if (!isColumnHidden(c)) break;
    }
    setCurrentIndex(model_->index(r, c));
}

void SettlementGrid::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_F4:
        emit pendingListWanted();
        event->accept();
        return;
    case Qt::Key_Escape:
        emit totalsNeeded();
        event->accept();
        return;
    case Qt::Key_Enter:
    case Qt::Key_Return:
        moveToNextCell();
        event->accept();
        return;
    case Qt::Key_Delete:
        // Totals are requested only when a row was really removed; otherwise the key goes on to
        // the base class.
        if (model_->rows() && platform::removeSelectedRow(this, model_)) {
            emit totalsNeeded();
            event->accept();
            return;
        }
        break;
    default: break;
    }
    platform::CellGrid::keyPressEvent(event);
}

// An in-cell editor takes the focus from the grid, so focusMoved(false) does not prove that the
// user has left the table.
void SettlementGrid::focusInEvent(QFocusEvent* event) {
    platform::CellGrid::focusInEvent(event);
    emit focusMoved(true);
}

void SettlementGrid::focusOutEvent(QFocusEvent* event) {
    platform::CellGrid::focusOutEvent(event);
    emit focusMoved(false);
}

// Returning true means the key is used up. Enter moves on only if the edit could be finished, and
// otherwise stays on the cell, while F4 asks for the pending list whatever finishEdit answers.
// Other keys, Escape included, are left to the caller.
bool SettlementGrid::editorKey(QWidget* editor, QKeyEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* line = qobject_cast<QLineEdit*>(editor);
    switch (event->key()) {
    case Qt::Key_Enter:
    case Qt::Key_Return: {
        // The editor closes first; a message the value raises comes after.
        if (finishEdit(editor, line != nullptr)) moveToNextCell();
        return true;
    }
    case Qt::Key_F4:
        finishEdit(editor, false);
        emit pendingListWanted();
        return true;
    default: return false;
    }
}

}  // namespace documents
