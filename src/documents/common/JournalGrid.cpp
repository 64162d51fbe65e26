/*
 * Lets account lines be typed into a LineBatch through a table. LineBatchModel keeps no line data
 * itself: it reads and writes the batch by field name and checks values in setData, while
 * JournalGrid decides beforehand whether a cell may open. Keys arrive by two paths, keyPressEvent
 * on the grid and editorKey in an open cell editor, and both switch the same Tab navigation flag.
 * A committed amount travels from amountCommitted to totalsNeeded. The batch is borrowed, so run
 * commitPendingEdit and then unbind before it goes away.
 */
#include "documents/common/JournalGrid.h"

#include "platform/AmountInput.h"

#include "db/DbError.h"
#include "db/Decimal.h"
#include "db/Format.h"
#include "documents/common/AccountPickList.h"
#include "documents/common/AccountSource.h"
#include "documents/common/GridSupport.h"
#include "documents/common/LineBatch.h"
#include "platform/MessageBox.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>

namespace documents {

namespace {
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

// Keeps the first three voucher columns, so their order in journalColumns matters here. With one
// amount column, editAllowed finds no second amount to refuse.
JournalGridParams pettyColumns(const QString& amountField) {
    JournalGridParams p = journalColumns();
    p.columns.resize(3);
    p.columns.append({QStringLiteral("Amount"), amountField, Role::Amount});
    return p;
}

// ---- model

LineBatchModel::LineBatchModel(JournalGridParams params, QObject* parent)
    : QAbstractTableModel(parent), params_(std::move(params)) {}

// The reset makes the view drop its indexes and count rows again; without it, cells could still
// refer to rows of the former batch.
void LineBatchModel::setBatch(LineBatch* batch) {
    beginResetModel();
    batch_ = batch;
    endResetModel();
}

int LineBatchModel::columnOf(JournalColumn::Role role) const {
    for (int i = 0; i < params_.columns.size(); ++i)
        if (params_.columns[i].role == role) return i;
    return -1;
}

int LineBatchModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !batch_ ? 0 : batch_->rowCount();
}

int LineBatchModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(params_.columns.size());
}

QString LineBatchModel::cellText(int row, int column) const {
    return data(index(row, column), Qt::DisplayRole).toString();
}

// Only amounts differ between display and editing: -1500 shows as (1500.00) but opens in the
// editor as a plain signed number. A null reads as empty text, by which editAllowed knows an
// unfilled cell; a stored zero shows as 0.00 and counts as filled.
QVariant LineBatchModel::data(const QModelIndex& index, int role) const {
    if (!batch_ || !index.isValid()) return {};
    const JournalColumn& col = params_.columns[index.column()];
    if (role == Qt::TextAlignmentRole)
        return col.role == Role::Amount ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    const QVariant v = batch_->value(index.row(), col.field);
    if (v.isNull()) return QString();
    if (col.role == Role::Amount) {
        try {
            const db::Decimal d = db::Decimal::fromVariant(v);
            return role == Qt::DisplayRole ? db::formatNumber(d, kAmountMask) : d.toString();
        } catch (const db::DbError&) {
            return QStringLiteral("#Error#");  // a stored value beyond any amount
        }
    }
    if (col.role == Role::AccountCode) return QString::number(v.toLongLong());
    return v.toString();
}

QVariant LineBatchModel::headerData(int section, Qt::Orientation o, int role) const {
    if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, o, role);
    if (o == Qt::Horizontal && section >= 0 && section < params_.columns.size())
        return params_.columns[section].caption;
    return QString();
}

Qt::ItemFlags LineBatchModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (params_.columns[index.column()].role != Role::AccountName) f |= Qt::ItemIsEditable;
    return f;
}

// Announces the whole row because two cells change. The columns must include an account code,
// while the name column may be absent. The code is not looked up here; setData does that before
// calling.
void LineBatchModel::setAccount(int row, qint64 code, const QString& name) {
    if (!batch_) return;
    const int codeCol = columnOf(Role::AccountCode);
    const int nameCol = columnOf(Role::AccountName);
    batch_->setValue(row, params_.columns[codeCol].field, code);
    if (nameCol >= 0) batch_->setValue(row, params_.columns[nameCol].field, name);
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

// Enter calls this directly, other commits come through the delegate. Each branch checks before it
// writes, so false means the batch was not touched.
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
        setAccount(row, found->code, found->name);
        return true;
    }
    case Role::AccountName: return false;
    case Role::Narration:
        if (text.size() > params_.narrationMaxLength) return false;
        batch_->setValue(row, col.field, text.isEmpty() ? QVariant() : QVariant(text));
        emit dataChanged(index, index);
        return true;
    case Role::Amount: {
        // The limit counts the raw text, spaces included. Blank text stores null, which frees the
        // other amount column again; 12.345 is kept as 12.35 and -12.345 as -12.35.
        if (text.size() > params_.amountMaxLength) return false;
        QVariant stored;
        if (!text.trimmed().isEmpty()) {
            const std::optional<db::Decimal> typed = platform::parseTypedAmount(text, platform::AmountRules{platform::AmountSign::Signed, true, false});
            if (!typed) return false;
            const db::Decimal d = *typed;
            // Amounts are kept to the cent shown, so equal totals mean balanced lines.
            stored = d.roundHalfAwayFromZero(2).toVariant();
        }
        batch_->setValue(row, col.field, stored);
        emit dataChanged(index, index);
        // Sent after the batch has the new value, so totals worked out in answer include it.
        emit amountCommitted();
        return true;
    }
    }
    return false;
}

// Later rows move up after each removal, so the index stays the same: row 2 with count 3 takes out
// the former rows 2, 3 and 4, the span announced to the view.
bool LineBatchModel::removeRows(int row, int count, const QModelIndex& parent) {
    if (!batch_ || parent.isValid() || row < 0 || count <= 0 || row + count > rowCount()) return false;
    beginRemoveRows(parent, row, row + count - 1);
    for (int i = 0; i < count; ++i) batch_->removeRow(row);
    endRemoveRows();
    return true;
}

// ---- grid

JournalGrid::JournalGrid(JournalGridParams params, QWidget* parent)
    : QTableView(parent), model_(new LineBatchModel(std::move(params), this)) {
    setModel(model_);
    // During an edit the keys go to the editor widget rather than to keyPressEvent, so this
    // callback handles them.
    setItemDelegate(new CellKeyDelegate(this, [this](QWidget* w, QKeyEvent* e) { return editorKey(w, e); }));
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    // A click on a row's header selects the row, which the Delete key then removes.
    setSelectionMode(ContiguousSelection);
    setTabKeyNavigation(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(22);
    horizontalHeader()->setStretchLastSection(false);
    connect(model_, &LineBatchModel::amountCommitted, this, &JournalGrid::totalsNeeded);
}

void JournalGrid::bind(LineBatch* batch) { model_->setBatch(batch); }

// Closes an open editor without committing, so its text is lost unless commitPendingEdit ran
// first. This must precede the detaching, while the current index still names the edited cell.
void JournalGrid::unbind() {
    if (state() == EditingState) {
        if (QWidget* ed = indexWidget(currentIndex())) closeEditor(ed, QAbstractItemDelegate::NoHint);
    }
    model_->setBatch(nullptr);
}

bool JournalGrid::isBound() const { return model_->batch() != nullptr; }

int JournalGrid::codeColumn() const { return model_->columnOf(Role::AccountCode); }
int JournalGrid::nameColumn() const { return model_->columnOf(Role::AccountName); }

// indexWidget also returns a cell's open editor, which is how the edit is found. If setData
// refuses the value, the editor closes all the same and the cell keeps its old value.
void JournalGrid::commitPendingEdit() {
    if (state() != EditingState) return;
    if (QWidget* ed = indexWidget(currentIndex())) {
        commitData(ed);
        closeEditor(ed, QAbstractItemDelegate::NoHint);
    }
}

// Expects a valid index on a bound grid, which edit checks first. A line with 500.00 in Debit
// refuses Credit without a message until the debit is cleared. The code cell stays open, so a
// filled line can change its account.
bool JournalGrid::editAllowed(const QModelIndex& index) {
    const JournalGridParams& p = model_->params();
    const JournalColumn& col = p.columns[index.column()];
    const int row = index.row();
    const bool hasAccount = !model_->cellText(row, codeColumn()).isEmpty();
    switch (col.role) {
    case Role::AccountCode: return true;
    case Role::AccountName: return false;
    case Role::Narration:
        if (!hasAccount) {
            platform::inform(this, QStringLiteral("Select account before entering description."),
                             QStringLiteral("Select Account"));
            return false;
        }
        return true;
    case Role::Amount:
        if (!hasAccount) {
            platform::inform(this, QStringLiteral("Select account before entering amount."),
                             QStringLiteral("Select Account"));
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

// Qt also calls this for triggers that open no editor; begins screens those out, so that merely
// moving to a cell does not bring up a message from editAllowed. A direct edit(index) call passes
// AllEditTriggers. The pick list waits until the editor has started.
bool JournalGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    const bool begins = trigger == AllEditTriggers || (editTriggers() & trigger);
    if (begins && index.isValid() && isBound() && !indexWidget(index) && !editAllowed(index))
        return false;
    const bool started = QTableView::edit(index, trigger, event);
    if (started && begins && index.column() == codeColumn() && pickList_) pickList_->showForCell(index);
    return started;
}

// Wraps at the row's end: with five columns, row 0 column 4 leads to row 1 column 0. The read-only
// name column is not skipped, and the very last cell stays current.
void JournalGrid::moveToNextCell() {
    const QModelIndex cur = currentIndex();
    if (!cur.isValid()) return;
    int r = cur.row(), c = cur.column() + 1;
    if (c >= model_->columnCount()) {
        c = 0;
        ++r;
    }
    if (r >= model_->rowCount()) return;
    setCurrentIndex(model_->index(r, c));
}

// Enter lets Tab move between cells. Tab and Backtab leave that flag alone, so repeated Tabs keep
// moving, while keys in the default case clear it before the base class may start an edit with
// them.
void JournalGrid::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        emit totalsNeeded();
        event->accept();
        return;
    case Qt::Key_Enter:
    case Qt::Key_Return:
        setTabKeyNavigation(true);
        moveToNextCell();
        event->accept();
        return;
    case Qt::Key_Down:
    case Qt::Key_Up:
        if (pickList_ && pickList_->isShown()) {
            pickList_->enterList();
            event->accept();
            return;
        }
        break;
    case Qt::Key_Delete:
        if (isBound() && removeSelectedRow(this, model_)) {
            emit totalsNeeded();
            event->accept();
            return;
        }
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        break;
    default:
        setTabKeyNavigation(false);
        break;
    }
    QTableView::keyPressEvent(event);
}

// Moving up or down within the code column leaves the cell too, hence the row test.
void JournalGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (pickList_ && previous.isValid() && previous.column() == codeColumn() &&
        (current.column() != previous.column() || current.row() != previous.row()))
        pickList_->cellLeft();
}

// RevertModelCache is the hint Qt's delegates send when Esc abandons an edit, so Esc asks for
// totals here as it does on the grid.
void JournalGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    QTableView::closeEditor(editor, hint);
    if (hint == QAbstractItemDelegate::RevertModelCache) emit totalsNeeded();
}

// True means the key was dealt with here; false lets the editor and delegate have it. Filtering
// waits for the release because at the press the line does not yet hold the typed character.
bool JournalGrid::editorKey(QWidget* editor, QKeyEvent* event) {
    auto* line = qobject_cast<QLineEdit*>(editor);
    const QModelIndex cur = currentIndex();
    if (event->type() == QEvent::KeyRelease) {
        if (line && line->hasFocus() && pickList_ && cur.column() == codeColumn())
            pickList_->cellKeyReleased(line->text());
        return false;
    }
    switch (event->key()) {
    case Qt::Key_Enter:
    case Qt::Key_Return: {
        // Uses setData rather than commitData because the result is needed: after a refusal the
        // editor closes, the old value stays and the current cell does not move.
        const bool ok = line ? model_->setData(cur, line->text()) : true;
        closeEditor(editor, QAbstractItemDelegate::NoHint);
        setTabKeyNavigation(true);
        if (ok) moveToNextCell();
        return true;
    }
    case Qt::Key_Down:
    case Qt::Key_Up:
        if (pickList_ && pickList_->isShown() && cur.column() == codeColumn()) {
            pickList_->enterList();
            return true;
        }
        return false;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
        return false;
    default:
        if (!event->text().isEmpty()) setTabKeyNavigation(false);
        return false;
    }
}

}  // namespace documents
