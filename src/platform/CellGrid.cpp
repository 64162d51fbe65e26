#include "platform/CellGrid.h"

#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QPointer>

#include <utility>

namespace platform {

CellKeyDelegate::CellKeyDelegate(QObject* parent, KeyHandler keys, KeepHandler keep, HoldHandler hold,
                                 LeaveHandler leaving, ShownHandler shown)
    : QStyledItemDelegate(parent), keys_(std::move(keys)), keep_(std::move(keep)), hold_(std::move(hold)),
      leaving_(std::move(leaving)), shown_(std::move(shown)) {}

void CellKeyDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (shown_)
        if (const std::optional<QString> text = shown_(index)) option->text = *text;
}

void CellKeyDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    if (keep_ && keep_(editor)) return;
    QStyledItemDelegate::destroyEditor(editor, index);
}

QWidget* CellKeyDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const {
    auto* e = new QLineEdit(parent);
    e->setFrame(false);
    return e;
}

bool CellKeyDelegate::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        if (auto* w = qobject_cast<QWidget*>(object))
            if (keys_(w, static_cast<QKeyEvent*>(event))) return true;
    // The editor the grid holds on to stays open as the focus leaves it, with what it holds.
    if (event->type() == QEvent::FocusOut && hold_)
        if (auto* w = qobject_cast<QWidget*>(object))
            if (hold_(w, static_cast<QFocusEvent*>(event)->reason())) return false;
    if (event->type() == QEvent::FocusOut && leaving_) {
        leaving_(static_cast<QFocusEvent*>(event)->reason());
        const bool taken = QStyledItemDelegate::eventFilter(object, event);
        leaving_(Qt::NoFocusReason);
        return taken;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

bool isCellEditor(const QWidget* widget) {
    const QWidget* port = widget ? widget->parentWidget() : nullptr;
    const auto* view = port ? qobject_cast<const QAbstractItemView*>(port->parentWidget()) : nullptr;
    return view && view->viewport() == port;
}

// ---- a grid typed into

namespace {

// Tells of the line whose header the pointer is pressed on, and of -1 as it is let go.
class LineHeaderPresses : public QObject {
public:
    LineHeaderPresses(QHeaderView* header, std::function<void(int row)> pressed)
        : QObject(header), header_(header), pressed_(std::move(pressed)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress)
            pressed_(header_->logicalIndexAt(static_cast<QMouseEvent*>(event)->position().toPoint()));
        else if (event->type() == QEvent::MouseButtonRelease)
            pressed_(-1);
        return false;
    }

private:
    QHeaderView* header_;
    std::function<void(int row)> pressed_;
};

// Whether the user answered a message while it was up: a key pressed or a pointer pressed on its
// box. A message a script answers sees neither.
class AnswerWatch : public QObject {
public:
    AnswerWatch() { qApp->installEventFilter(this); }
    bool answered() const { return answered_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) return false;
        if (event->type() == QEvent::MouseButtonPress ||
            (event->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(event)->isAutoRepeat()))
            answered_ = true;
        return false;
    }

private:
    bool answered_ = false;
};

}  // namespace

CellGrid::CellGrid(QWidget* parent) : QTableView(parent) {}

void CellGrid::installCellEditing() {
    setItemDelegate(new CellKeyDelegate(
        this, [this](QWidget* w, QKeyEvent* e) { return holdsOnKey(w, e) || editorKey(w, e); },
        [this](QWidget* w) {
            if (!holdEditors_) return false;
            held_.append(w);
            return true;
        },
        // Kept open while a message about it is up, and while it holds a text its cell does not take.
        [this](QWidget* w, Qt::FocusReason reason) {
            return holdOpenEdit_ || said_.saying() || holdsAsFocusLeaves(w, reason);
        },
        [this](Qt::FocusReason reason) {
            leaving_ = reason != Qt::NoFocusReason;
            leavingBy_ = reason;
        },
        [this](const QModelIndex& index) -> std::optional<QString> {
            if (keptAt_.isValid() && keptAt_ == index && !indexWidget(index)) return keptText_;
            return std::nullopt;
        }));
    connect(model(), &QAbstractItemModel::modelReset, this, [this] { forgetKeptText(); });
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    verticalHeader()->viewport()->installEventFilter(
        new LineHeaderPresses(verticalHeader(), [this](int row) { lineHeaderPressed(row); }));
}

void CellGrid::lineHeaderPressed(int row) {
    headerPressedRow_ = row;
    // The press picks the line for its deletion, which takes the text held in it along: what its
    // leaving was to say goes unsaid.
    const QPersistentModelIndex held = heldEditor() ? editing_ : keptAt_;
    if (row >= 0 && held.isValid() && held.row() == row) said_.drop();
}

void CellGrid::commitPendingEdit() {
    if (state() != EditingState || heldEditor()) return;
    if (QWidget* ed = indexWidget(editing_.isValid() ? QModelIndex(editing_) : currentIndex())) finishEdit(ed);
}

void CellGrid::forgetKeptText() {
    if (!keptAt_.isValid()) return;
    const QModelIndex at = keptAt_;
    keptAt_ = QPersistentModelIndex();
    keptText_.clear();
    viewport()->update(visualRect(at));
}

bool CellGrid::takePendingEdit(const QString& title) {
    QPersistentModelIndex at;
    QString typed;
    const QPointer<CellGrid> alive(this);
    if (QWidget* held = heldEditor()) {
        // Known to be refused: it is not written, and stays open as typed.
        at = editing_;
        typed = static_cast<QLineEdit*>(held)->text();
    } else if (QWidget* ed = state() == EditingState
                                 ? indexWidget(editing_.isValid() ? QModelIndex(editing_) : currentIndex())
                                 : nullptr) {
        const QPersistentModelIndex open(editing_.isValid() ? editing_ : QPersistentModelIndex(currentIndex()));
        const auto* line = qobject_cast<QLineEdit*>(ed);
        const QString text = line ? line->text() : QString();
        const bool taken = finishEdit(ed);
        if (!alive) return false;
        if (!taken) {
            at = open;
            typed = text;
        }
    }
    if (!at.isValid() && keptAt_.isValid()) {
        at = keptAt_;
        typed = keptText_;
    }
    if (!at.isValid()) return true;
    forgetKeptText();
    resumeEdit(at, typed);
    holdOpenEdit_ = true;
    // Said here, a refusal waiting since the cell was left goes unsaid.
    if (!said_.say(typedRefusal(at, typed), title)) return false;  // the window went
    holdOpenEdit_ = false;
    if (QWidget* open = indexWidget(at)) open->setFocus(Qt::OtherFocusReason);
    return false;
}

QString cellNameInText(const QString& caption) {
    QStringList words = caption.simplified().split(u' ', Qt::SkipEmptyParts);
    for (QString& w : words)
        if (w != w.toUpper()) w = w.toLower();  // "GST" stays
    return words.join(u' ');
}

QString CellGrid::lineNameOf(int row) const { return QStringLiteral("line %1").arg(row + 1); }

bool CellGrid::refusesTyped(const QModelIndex&, const QString&) const { return false; }

bool CellGrid::isDateCell(const QModelIndex&) const { return false; }

QString CellGrid::typedRefusal(const QModelIndex& at, const QString& typed) const {
    const QString cell = cellNameInText(model()->headerData(at.column(), Qt::Horizontal, Qt::DisplayRole).toString());
    if (isDateCell(at))
        return QStringLiteral("The %1 typed in %2, \"%3\", is not a date. Please type the date as dd-mm-yyyy.")
            .arg(cell, lineNameOf(at.row()), typed);
    return QStringLiteral("The %1 typed in %2, \"%3\", is not one the line takes.").arg(cell, lineNameOf(at.row()), typed);
}

bool CellGrid::typedInto(const QLineEdit* line, const QModelIndex& at) const {
    // An editor opened and left without a key holds the cell's own text.
    if (!line || !line->isModified()) return false;
    return !line->text().trimmed().isEmpty() || !model()->data(at, Qt::EditRole).toString().trimmed().isEmpty();
}

std::optional<QString> CellGrid::heldRefusal(QWidget* editor) const {
    if (!editor || !editing_.isValid() || indexWidget(editing_) != editor) return std::nullopt;
    const auto* line = qobject_cast<const QLineEdit*>(editor);
    if (!typedInto(line, editing_) || !refusesTyped(editing_, line->text())) return std::nullopt;
    return typedRefusal(editing_, line->text());
}

QWidget* CellGrid::heldEditor() const {
    QWidget* ed = editing_.isValid() ? indexWidget(editing_) : nullptr;
    return heldRefusal(ed) ? ed : nullptr;
}

void CellGrid::sayHeldRefusal() {
    const QPersistentModelIndex at = editing_.isValid() ? editing_ : keptAt_;
    const QString title = at.isValid() && isDateCell(at) ? QStringLiteral("Invalid Date") : QStringLiteral("Invalid Entry");
    said_.sayWhenArrived(title, [this, at]() -> std::optional<QString> {
        if (!at.isValid()) return std::nullopt;
        if (editing_ == at) return heldRefusal(indexWidget(at));
        if (keptAt_ == at && refusesTyped(at, keptText_)) return typedRefusal(at, keptText_);
        return std::nullopt;
    });
}

bool CellGrid::holdsAsFocusLeaves(QWidget* editor, Qt::FocusReason reason) {
    if (!heldRefusal(editor)) return false;
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) sayHeldRefusal();
    return true;
}

bool CellGrid::holdsOnKey(QWidget* editor, const QKeyEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_F4:  // a grid's list (the pending invoices) would close the edit
        break;
    default:
        return false;
    }
    if (!heldRefusal(editor)) return false;
    sayHeldRefusal();
    return true;
}

void CellGrid::dropPendingEdit() {
    if (state() != EditingState) return;
    if (QWidget* ed = indexWidget(editing_.isValid() ? QModelIndex(editing_) : currentIndex())) finishEdit(ed, false);
}

bool CellGrid::refuse(const QString& text, const QString& title) {
    const QPersistentModelIndex at = checking_.isValid() ? checking_ : QPersistentModelIndex(currentIndex());
    const bool sameDecision = checking_.isValid() && saidInCheck_;
    if (refusedAt_.isValid() && refusedAt_ == at && !sameDecision) return true;  // said once for this attempt
    refusedAt_ = at;
    if (checking_.isValid()) saidInCheck_ = true;
    // An edit a double click began is refused once the button is let go, each message in turn.
    if (pointerHeld()) {
        whenPointerLetGo(this, [this, text, title] {
            if (isVisible()) sayRefusal(text, title);
        });
        return true;
    }
    return sayRefusal(text, title);
}

bool CellGrid::sayRefusal(const QString& text, const QString& title) {
    const QPointer<CellGrid> alive(this);
    AnswerWatch watch;
    platform::inform(this, text, title);
    if (!alive) return false;
    // Answered, the message ends the attempt: a key typed onto the cell after it is refused anew.
    if (watch.answered() && !checking_.isValid()) refusedAt_ = QPersistentModelIndex();
    else if (watch.answered()) answeredInCheck_ = true;
    return true;
}

bool CellGrid::finishEdit(QWidget* editor, bool write) {
    const bool outer = !finishing_;
    finishing_ = true;
    const QPointer<CellGrid> alive(this);
    if (write) commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (!alive) return false;
    if (outer) finishing_ = false;
    return !write || lastWriteTaken_;
}

void CellGrid::resumeEdit(const QModelIndex& index, const QString& text) {
    if (!index.isValid()) return;
    if (currentIndex() != index) setCurrentIndex(index);
    if (!indexWidget(index)) QAbstractItemView::edit(index);
    if (auto* line = qobject_cast<QLineEdit*>(indexWidget(index))) {
        line->setText(text);
        line->setModified(true);  // still what the user typed
    }
}

bool CellGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    const bool begins = trigger == AllEditTriggers || (editTriggers() & trigger);
    if (!begins || !index.isValid() || indexWidget(index)) return QTableView::edit(index, trigger, event);
    checking_ = index;
    saidInCheck_ = false;
    answeredInCheck_ = false;
    const QPointer<CellGrid> alive(this);
    const bool allowed = editAllowed(index);
    if (!alive) return false;
    checking_ = QPersistentModelIndex();
    saidInCheck_ = false;
    // The user answered what the check said: the attempt is over.
    if (std::exchange(answeredInCheck_, false)) refusedAt_ = QPersistentModelIndex();
    if (!allowed) return false;
    refusedAt_ = QPersistentModelIndex();
    // The cell kept a text it did not take: its edit opens on that text, unless a key starts it anew.
    const bool reopensKept = keptAt_.isValid() && keptAt_ == index;
    const QString kept = reopensKept ? keptText_ : QString();
    if (reopensKept) forgetKeptText();
    auto* key = event && event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
    if (trigger != AnyKeyPressed || !key) {
        const bool started = QTableView::edit(index, trigger, event);
        if (started && indexWidget(index)) {
            editing_ = index;
            if (reopensKept)
                if (auto* line = qobject_cast<QLineEdit*>(indexWidget(index))) {
                    line->setText(kept);
                    line->setModified(true);
                }
        }
        return started;
    }
    // A key typed onto the cell begins its text: the old text is typed over, and the key is the
    // editor's first, before anything else the opening sets off.
    if (!QTableView::edit(index, trigger, nullptr)) return false;
    QWidget* ed = indexWidget(index);
    if (!ed) return true;
    editing_ = index;
    if (auto* line = qobject_cast<QLineEdit*>(ed)) line->selectAll();
    QCoreApplication::sendEvent(ed->focusProxy() ? ed->focusProxy() : ed, key);
    return true;
}

void CellGrid::commitData(QWidget* editor) {
    if (!editor || !editing_.isValid() || indexWidget(editing_) != editor) {
        QTableView::commitData(editor);
        return;
    }
    // Kept until the editor has closed; closeEditor() writes it.
    const QMetaProperty user = editor->metaObject()->userProperty();
    pendingEditor_ = editor;
    pendingValue_ = user.isValid() ? user.read(editor) : QVariant();
    pendingTyped_ = typedInto(qobject_cast<QLineEdit*>(editor), editing_);
}

bool CellGrid::writeEdit(const QModelIndex& index, const QVariant& value) {
    return model()->setData(index, value, Qt::EditRole);
}

void CellGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    const bool write = editor && pendingEditor_ == editor;
    const QPersistentModelIndex at = editing_;
    const QVariant value = pendingValue_;
    const bool typed = pendingTyped_;
    pendingEditor_ = nullptr;
    pendingValue_ = QVariant();
    pendingTyped_ = false;
    if (editor && indexWidget(at) == editor) editing_ = QPersistentModelIndex();
    const bool moves = hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem;
    const bool outer = !holdEditors_;
    holdEditors_ = true;
    QTableView::closeEditor(editor, moves ? QAbstractItemDelegate::NoHint : hint);
    lastWriteTaken_ = true;
    const bool leftByClick = leaving_ && leavingBy_ == Qt::MouseFocusReason;
    // An editor left with nothing typed in it leaves its cell as it found it.
    if (write && typed && at.isValid()) {
        // A refused value tells why in a box; the window may be closed meanwhile.
        const QPointer<CellGrid> alive(this);
        const bool taken = writeEdit(at, value);
        if (!alive) return;
        lastWriteTaken_ = taken;
        // Left by a click, a text the cell did not take stays in view for the save to refuse; so
        // does a number cell's, whatever closed its editor (the grid moved from it by the program).
        const bool numberRefused = !taken && !finishing_ && refusesTyped(at, value.toString());
        if (!taken && (leftByClick || numberRefused)) {
            keptAt_ = at;
            keptText_ = value.toString();
            viewport()->update(visualRect(at));
            // Left by a press on its own line's header, the line is being picked for its deletion,
            // which takes the text with it; the save still refuses the text if the line stays.
            if (numberRefused && headerPressedRow_ != at.row()) sayHeldRefusal();
        }
    }
    if (outer) {
        holdEditors_ = false;
        for (const QPointer<QWidget>& w : std::exchange(held_, {}))
            if (w) w->deleteLater();
    }
    if (!moves || !lastWriteTaken_) return;
    // Tab in an editor: on to the neighbouring cell, in its edit.
    const QModelIndex next =
        moveCursor(hint == QAbstractItemDelegate::EditNextItem ? MoveNext : MovePrevious, Qt::NoModifier);
    if (!next.isValid()) return;
    setCurrentIndex(next);
    if ((next.flags() & Qt::ItemIsEditable) && !indexWidget(next)) QAbstractItemView::edit(next);
}

void CellGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (current != previous) refusedAt_ = QPersistentModelIndex();
}

bool CellGrid::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        const bool modifierAlone = k->key() == Qt::Key_Shift || k->key() == Qt::Key_Control ||
                                   k->key() == Qt::Key_Alt || k->key() == Qt::Key_Meta ||
                                   k->key() == Qt::Key_AltGr || k->key() == Qt::Key_CapsLock;
        const bool typing = !k->text().isEmpty() && k->text().at(0).isPrint() &&
                            !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (!typing && !modifierAlone) refusedAt_ = QPersistentModelIndex();  // another attempt
        if (k->key() == Qt::Key_Escape) forgetKeptText();
    }
    return QTableView::event(event);
}

void CellGrid::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    // Back into the editor still holding a text its cell does not take.
    if (QWidget* held = heldEditor()) held->setFocus(event->reason());
}

bool CellGrid::holdAgainstClick(QMouseEvent* event) {
    refusedAt_ = QPersistentModelIndex();
    QWidget* held = heldEditor();
    if (!held || indexAt(event->position().toPoint()) == QModelIndex(editing_)) return false;
    pressHeld_ = true;
    held->setFocus(Qt::MouseFocusReason);
    sayHeldRefusal();
    event->accept();
    return true;
}

void CellGrid::mousePressEvent(QMouseEvent* event) {
    pressHeld_ = false;
    // A click elsewhere in the grid leaves the text where it is typed, and says why.
    if (holdAgainstClick(event)) return;
    QTableView::mousePressEvent(event);
}

void CellGrid::mouseMoveEvent(QMouseEvent* event) {
    if (pressHeld_) return event->accept();
    QTableView::mouseMoveEvent(event);
}

void CellGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (std::exchange(pressHeld_, false)) return event->accept();
    QTableView::mouseReleaseEvent(event);
}

void CellGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    if (holdAgainstClick(event)) return;
    QTableView::mouseDoubleClickEvent(event);
}

bool keepsCellTabs(const QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Enter:
    case Qt::Key_Return:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        return false;
    }
}

bool removeSelectedRow(QTableView* grid, QAbstractItemModel* model) {
    const QModelIndexList rows = grid->selectionModel() ? grid->selectionModel()->selectedRows() : QModelIndexList();
    if (rows.size() != 1) return false;
    model->removeRows(rows.first().row(), 1);
    return true;
}

}  // namespace platform
