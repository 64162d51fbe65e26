/*
 * Presents a document's ledger lines as an editable table, with each row stored in a line batch
 * and each column tied by its role to one batch field. Column sets are built first and given to
 * the grid, which creates its model from them. Before an edit opens, the grid checks the row's
 * other cells; on commit the model validates the text and writes it to the batch. Both read the
 * same batch through the model, so the grid's checks follow the last stored values. A stored
 * amount also signals that totals need refreshing.
 */
#include "documents/grids/JournalGrid.h"

#include "platform/AmountInput.h"

#include "db/DbError.h"
#include "db/Decimal.h"
#include "db/Format.h"
#include "documents/lists/AccountPickList.h"
#include "documents/lists/AccountSource.h"
#include "platform/CellGrid.h"
#include "documents/form/LineBatch.h"
#include "platform/GridColumns.h"
#include "platform/MessageBox.h"

#include <QHeaderView>

namespace documents {

namespace {
// Used for display only. An edit gets the plain decimal text instead, because that text is parsed
// again on commit.
const QString kAmountMask = QStringLiteral("0.00;(0.00)");
using Role = JournalColumn::Role;
}  // namespace

JournalGridParams journalColumns(int codeBlanks, int nameBlanks, int amountBlanks) {
    JournalGridParams p;
    p.columns = {
        {QString(codeBlanks, u' ') + QStringLiteral("Account Code"), QStringLiteral("AccCode"), Role::AccountCode},
        {QString(nameBlanks, u' ') + QStringLiteral("Account Name"), QStringLiteral("AccName"), Role::AccountName},
        {QStringLiteral("Description"), QStringLiteral("Desc"), Role::Narration},
        {QString(amountBlanks, u' ') + QStringLiteral("Debit"), QStringLiteral("Debit"), Role::Amount},
        {QString(amountBlanks, u' ') + QStringLiteral("Credit"), QStringLiteral("Credit"), Role::Amount},
    };
    return p;
}

JournalGridParams pettyColumns(const QString& amountField) {
    JournalGridParams p = journalColumns();
    // Relies on the order set by journalColumns: the first three columns are code, name and
    // description, so this cut drops exactly Debit and Credit.
    p.columns.resize(3);
    p.columns.append({QStringLiteral("Amount"), amountField, Role::Amount});
    return p;
}

// ---- model

LineBatchModel::LineBatchModel(JournalGridParams params, QObject* parent)
    : LineBatchTableModel(parent), params_(std::move(params)) {}

// With two columns of one role the leftmost wins: in a voucher, Amount gives the Debit column,
// never Credit. Callers must allow for -1 before using the result as an index.
int LineBatchModel::columnOf(JournalColumn::Role role) const {
    for (int i = 0; i < params_.columns.size(); ++i)
        if (params_.columns[i].role == role) return i;
    return -1;
}

int LineBatchModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(params_.columns.size());
}

QString LineBatchModel::cellText(int row, int column) const {
    return data(index(row, column), Qt::DisplayRole).toString();
}

// Without a bound batch every cell reads as empty, so cellText gives an empty string and the grid
// sees a row with no account.
QVariant LineBatchModel::data(const QModelIndex& index, int role) const {
    if (!batch_ || !index.isValid()) return {};
    const JournalColumn& col = params_.columns[index.column()];
    if (role == Qt::TextAlignmentRole)
        return col.role == Role::Amount ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    const QVariant v = batch_->value(index.row(), col.field);
    // A null field must read as empty text, not as zero: editAllowed takes an empty cell to mean
    // "no account yet" or "no amount on this side".
    if (v.isNull()) return QString();
    if (col.role == Role::Amount) {
        try {
            const db::Decimal d = db::Decimal::fromVariant(v);
            return role == Qt::DisplayRole ? db::formatNumber(d, kAmountMask) : d.toString();
        } catch (const db::DbError&) {
            // This text is not empty, so such a cell still counts as a filled amount and keeps the
            // line's other amount cell closed.
            return QStringLiteral("#Error#");  // a stored value beyond any amount
        }
    }
    if (col.role == Role::AccountCode) return QString::number(v.toLongLong());
    return v.toString();
}

QVariant LineBatchModel::headerData(int section, Qt::Orientation o, int role) const {
    // Names and narrations are free text; codes and amounts are measured.
    if (role == platform::ColumnKindRole && o == Qt::Horizontal && section >= 0 && section < params_.columns.size()) {
        const Role r = params_.columns[section].role;
        const bool text = r == Role::AccountName || r == Role::Narration;
        return int(text ? platform::ColumnKind::FreeText : platform::ColumnKind::Measured);
    }
    if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, o, role);
    if (o == Qt::Horizontal && section >= 0 && section < params_.columns.size())
        return params_.columns[section].caption;
    return QString();
}

Qt::ItemFlags LineBatchModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // The name is written only together with its code, by setAccount, so the two cannot be typed
    // apart.
    if (params_.columns[index.column()].role != Role::AccountName) f |= Qt::ItemIsEditable;
    return f;
}

// Writes straight to the batch without a look-up, so the caller must pass an account that exists.
// The columns must include an AccountCode one, since its index is used unchecked; the name column
// is optional. The whole row is announced as changed because two cells may change at once.
void LineBatchModel::setAccount(int row, qint64 code, const QString& name) {
    if (!batch_) return;
    const int codeCol = columnOf(Role::AccountCode);
    const int nameCol = columnOf(Role::AccountName);
    batch_->setValue(row, params_.columns[codeCol].field, code);
    if (nameCol >= 0) batch_->setValue(row, params_.columns[nameCol].field, name);
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

// The two kinds of "nothing" differ: nullopt refuses the text, while a null QVariant accepts it
// and empties the cell. So "12.34" is kept, "12.345" is refused and "   " clears the amount. The
// length is measured before trimming, so surrounding blanks count towards it.
std::optional<QVariant> LineBatchModel::typedAmount(const QString& text) const {
    if (text.size() > params_.amountMaxLength) return std::nullopt;
    if (text.trimmed().isEmpty()) return QVariant();
    const std::optional<db::Decimal> typed =
        platform::parseTypedAmount(text, platform::AmountRules{platform::AmountSign::Signed, true, false});
    // Taken as typed, to the cent at most: a third decimal is a text the cell does not take, never
    // rounded into an amount other than the one typed. So equal totals mean balanced lines.
    if (!typed || platform::decimalsCarried(text) > 2) return std::nullopt;
    return typed->toVariant();
}

// Every refusal returns before the batch is touched, so the old value stays.
bool LineBatchModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!batch_ || !index.isValid() || role != Qt::EditRole) return false;
    const JournalColumn& col = params_.columns[index.column()];
    const QString text = value.toString();
    const int row = index.row();
    switch (col.role) {
    case Role::AccountCode: {
        const std::optional<qint64> code = typedCode(text);
        if (!code) return false;
        const std::optional<FoundAccount> found = lookUpAccount(*code);
        if (!found) return false;
        // Stores the code and name the look-up returned, not the typed text.
        setAccount(row, found->code, found->name);
        return true;
    }
    case Role::AccountName: return false;
    case Role::Narration:
        if (text.size() > params_.narrationMaxLength) return false;
        // An emptied narration is stored as null, not as an empty string.
        batch_->setValue(row, col.field, text.isEmpty() ? QVariant() : QVariant(text));
        emit dataChanged(index, index);
        return true;
    case Role::Amount: {
        const std::optional<QVariant> stored = typedAmount(text);
        if (!stored) return false;
        batch_->setValue(row, col.field, *stored);
        emit dataChanged(index, index);
        // Sent after the batch holds the new amount, so a listener that sums the lines includes
        // it. Clearing an amount sends it too.
        emit amountCommitted();
        return true;
    }
    }
    return false;
}

// ---- grid

JournalGrid::JournalGrid(JournalGridParams params, QWidget* parent)
    : LineGrid({.enterMovesTab = true, .refusedValueKeepsEdit = false}, parent),
      model_(new LineBatchModel(std::move(params), this)) {
    install(model_);
    horizontalHeader()->setStretchLastSection(false);
    // Passes the model's signal on, so users of the grid need not connect to the model.
    connect(model_, &LineBatchModel::amountCommitted, this, &JournalGrid::totalsNeeded);
}

void JournalGrid::setPickList(AccountPickList* list) {
    pickList_ = list;
    setLinePickList(list);
}

int JournalGrid::codeColumn() const { return model_->columnOf(Role::AccountCode); }
int JournalGrid::nameColumn() const { return model_->columnOf(Role::AccountName); }

// Asks the same typedAmount that setData uses, so the two cannot disagree about an amount. Codes
// and narrations give false here even when setData would refuse them.
bool JournalGrid::refusesTyped(const QModelIndex& index, const QString& text) const {
    const QVector<JournalColumn>& columns = model_->params().columns;
    return index.column() >= 0 && index.column() < columns.size() &&
           columns[index.column()].role == Role::Amount && isBound() && !model_->typedAmount(text);
}

bool JournalGrid::editAllowed(const QModelIndex& index) {
    const JournalGridParams& p = model_->params();
    const JournalColumn& col = p.columns[index.column()];
    const int row = index.row();
    // Tests the shown text, so a code of 0 counts as an account; only a null code leaves the cell
    // empty.
    const bool hasAccount = !model_->cellText(row, codeColumn()).isEmpty();
    switch (col.role) {
    case Role::AccountCode: return true;
    case Role::AccountName: return false;
    case Role::Narration:
        if (!hasAccount) {
            refuse(QStringLiteral("Select account before entering description."), QStringLiteral("Select Account"));
            return false;
        }
        return true;
    // With 100 in Debit, Credit does not open, and no message is shown. Emptying Debit stores
    // null, its text becomes empty and Credit opens. A stored zero is not null, so it still blocks
    // the other side. A petty grid has one amount column, so there the loop finds nothing to
    // block.
    case Role::Amount:
        if (!hasAccount) {
            refuse(QStringLiteral("Select account before entering amount."), QStringLiteral("Select Account"));
            return false;
        }
        // A line carries a debit or a credit, never both.
        for (int c = 0; c < p.columns.size(); ++c)
            if (c != index.column() && p.columns[c].role == Role::Amount &&
                !model_->cellText(row, c).isEmpty())
                return false;
        return true;
    }
    return false;
}

}  // namespace documents
