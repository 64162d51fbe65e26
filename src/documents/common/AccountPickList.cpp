/*
 * Drives one floating list that serves a journal grid's account cell and any number of code boxes
 * in the same window. Typing refills the list through setFilter; owner_ says who gets the choice,
 * -1 for the grid or else an index into boxes_. Hiding is delayed: losing the focus sets
 * focusFlag_ to 0 and starts the timer, and the tick hides the list unless the focus has come back
 * to the owner or the list and set the flag to -1. A choice put into a box runs through its
 * textChanged signal, which fills the dependent fields.
 */
#include "documents/common/AccountPickList.h"

#include "session/LoginState.h"
#include "db/DbError.h"
#include "db/Recordset.h"
#include "documents/common/JournalGrid.h"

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
constexpr int kAboveRowTwips = 3650;
// The list is 3330 twips high, 222 pixels. Placed 243 pixels above a row's top it ends 21 pixels
// short of it, so the edited cell stays visible.
constexpr int kListHeightTwips = kAboveRowTwips - kBelowRowTwips;
constexpr int kListWidth = 420;
}  // namespace

AccountPickList::AccountPickList(QWidget* window, PickListParams params, PickListNames names)
    : QObject(window), window_(window), params_(params) {
    list_ = new QListWidget(window);
    list_->setObjectName(names.list);
    list_->hide();
    list_->setUniformItemSizes(true);
    list_->installEventFilter(this);
    current_ = new QLineEdit(window);
    current_->setObjectName(names.current);
    current_->hide();
    timer_ = new QTimer(this);
    timer_->setObjectName(names.timer);
    timer_->setInterval(params.hideDelayMs);
    connect(timer_, &QTimer::timeout, this, &AccountPickList::timerTick);
    connect(qApp, &QApplication::focusChanged, this, &AccountPickList::focusChanged);
    // Clicking the row that is already current raises no currentRowChanged, so the click sets the
    // code itself.
    connect(list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { setCurrentRow(list_->row(item)); });
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        current_->setText(row >= 0 && row < rows_.size() ? QString::number(rows_[row].code) : QString());
    });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) {
        if (owner_ < 0) {
            if (!rows_.isEmpty()) acceptCurrent();
            if (grid_) grid_->setFocus();
        } else {
            // An empty list means nothing matched the typed text, so a double click clears the box
            // instead of leaving that text.
            PickBox& b = boxes_[owner_];
            if (rows_.isEmpty()) b.box->clear();
            else acceptCurrent();
            b.box->setFocus();
        }
    });
    setFilter(QString());
}

AccountPickList::~AccountPickList() = default;

bool AccountPickList::isShown() const { return !list_->isHidden(); }

void AccountPickList::setCurrentRow(int row) {
    list_->setCurrentRow(row);
    current_->setText(row >= 0 && row < rows_.size() ? QString::number(rows_[row].code) : QString());
}

// Refills the list with the accounts matching the text. rows_ and the list's items must stay in
// step, because a list row is used directly as an index into rows_.
void AccountPickList::setFilter(const QString& text) {
    QVector<AccountChoice> rows;
    try {
        rows = accountChoices(session::loginState().Veskconn, params_.level1Id, text);
    } catch (const db::DbError&) {
        return;  // the list keeps what it showed
    }
    rows_ = std::move(rows);
    filter_ = text;
    // Clearing and refilling would raise currentRowChanged halfway through, so the signals are
    // held back and current_ is set by hand below. It gets the first match's code although no row
    // is selected.
    const QSignalBlocker quiet(list_);
    list_->clear();
    QStringList texts;
    texts.reserve(rows_.size());
    for (const AccountChoice& c : rows_) texts << c.text;
    list_->addItems(texts);
    list_->setCurrentRow(-1);
    current_->setText(rows_.isEmpty() ? QString() : QString::number(rows_.first().code));
}

void AccountPickList::attachGrid(JournalGrid* grid) {
    grid_ = grid;
    grid->setPickList(this);
}

void AccountPickList::attachBox(const PickBox& box) {
    boxes_.append(box);
    box.box->installEventFilter(this);
    // The handler keeps the index, not a reference, because a later append can move the elements
    // of boxes_.
    const int index = int(boxes_.size()) - 1;
    connect(box.box, &QLineEdit::textChanged, this, [this, index] { boxTextChanged(boxes_[index]); });
}

const PickBox* AccountPickList::boxOf(QObject* o) const {
    for (const PickBox& b : boxes_)
        if (b.box == o) return &b;
    return nullptr;
}

void AccountPickList::showForCell(const QModelIndex& index) {
    if (!grid_ || !index.isValid()) return;
    owner_ = -1;
    const QPoint origin = grid_->mapTo(window_, QPoint(0, 0));
    const int left = origin.x() + grid_->verticalHeader()->width() + grid_->columnViewportPosition(index.column());
    const int rowTop = origin.y() + grid_->horizontalHeader()->height() + grid_->rowViewportPosition(index.row());
    // Counts from the first visible row, not from row 0. With a threshold of 5 and row 10 at the
    // top, row 12 has position 2 and the list opens below it; row 16 has position 6 and the list
    // opens above. rowAt gives -1 when no row is there, which counts as 0.
    const int position = index.row() - std::max(0, grid_->rowAt(0));
    const int top = position < params_.rowThreshold ? rowTop + kBelowRowTwips / kTwipsPerPixel
                                                    : rowTop - kAboveRowTwips / kTwipsPerPixel;
    list_->setGeometry(left, top, kListWidth, kListHeightTwips / kTwipsPerPixel);
    list_->setCurrentRow(rows_.isEmpty() ? -1 : 0);
    list_->show();
    list_->raise();
}

void AccountPickList::cellKeyReleased(const QString& text) { setFilter(text); }

bool AccountPickList::enterList() {
    if (!isShown()) return false;
    list_->setFocus();
    setCurrentRow(rows_.isEmpty() ? -1 : 0);
    if (!rows_.isEmpty()) {
        const QString code = current_->text();
        for (int i = 0; i < rows_.size(); ++i)
            if (QString::number(rows_[i].code) == code) {
                setCurrentRow(i);
                break;
            }
    }
    return true;
}

void AccountPickList::cellLeft() {
    hide();
    // The full list is restored only while the flag still says the focus is held; after a loss of
    // focus the last filter stays.
    if (focusFlag_ != 0) setFilter(QString());
}

void AccountPickList::hide() { list_->hide(); }

// Hands the current row to the owner. The grid needs a bound model and a valid current cell,
// otherwise nothing is written; a box takes the code as text, and its textChanged handler does the
// rest.
void AccountPickList::acceptCurrent() {
    const int row = list_->currentRow();
    if (row < 0 || row >= rows_.size()) return;
    const AccountChoice& c = rows_[row];
    if (owner_ < 0) {
        if (grid_ && grid_->isBound() && grid_->currentIndex().isValid())
            grid_->lineModel()->setAccount(grid_->currentIndex().row(), c.code, c.name);
    } else {
        boxes_[owner_].box->setText(QString::number(c.code));
    }
}

bool AccountPickList::ownsFocus(QWidget* w) const {
    if (!w) return false;
    if (w == list_) return true;
    if (owner_ < 0) return grid_ && (w == grid_ || grid_->isAncestorOf(w));
    return w == boxes_[owner_].box;
}

void AccountPickList::focusChanged(QWidget* old, QWidget* now) {
    // Leaving the list hides it at once. The flag is set to 0 first, so that the check below can
    // turn it back to -1 when the focus went to the owner.
    if (old == list_) {
        hide();
        focusFlag_ = 0;
    }
    if (ownsFocus(now)) {
        focusFlag_ = -1;
        return;
    }
    if (old && old != list_ && ownsFocus(old)) {
        focusFlag_ = 0;
        // The delay lets a click on the list arrive: hiding it as soon as the box or grid lost the
        // focus would take it away under the mouse.
        timer_->start();
    }
}

void AccountPickList::timerTick() {
    if (focusFlag_ == 0) {
        hide();
        timer_->stop();
    }
}

// Runs on typed and on programmatic changes alike. A code that is not found empties the dependent
// fields, so they cannot keep the previous account's name. Without a loaded account list they stay
// as they are, but afterChange still runs.
void AccountPickList::boxTextChanged(const PickBox& b) {
    if (accountListLoaded()) {
        const std::optional<qint64> code = typedCode(b.box->text());
        const std::optional<FoundAccount> found = code ? lookUpAccount(*code) : std::nullopt;
        const db::Recordset* list = session::loginState().AccListRst.get();
        for (const auto& [column, set] : b.fills)
            set(found && list->hasColumn(column) ? list->text(column) : QString());
    }
    if (b.afterChange) b.afterChange();
}

void AccountPickList::boxLeft(const PickBox& b) {
    const QString text = b.box->text();
    if (!text.isEmpty()) {
        const std::optional<qint64> code = typedCode(text);
        // Text that is no code is cleared, and so is an unknown code once the account list is
        // loaded. Clearing fires textChanged, which empties the dependent fields too.
        if (!code || (accountListLoaded() && !lookUpAccount(*code))) b.box->clear();
    }
    focusFlag_ = 0;
    timer_->start();
}

bool AccountPickList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        switch (k->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Without a selected row the key only moves the focus on. Returning true keeps Tab
            // from also moving it by the window's own tab order.
            if (!list_->selectedItems().isEmpty()) acceptCurrent();
            if (owner_ < 0) {
                if (grid_) grid_->setFocus();
            } else if (QWidget* next = boxes_[owner_].next) {
                next->setFocus();
            }
            return true;
        case Qt::Key_Escape:
            if (owner_ < 0) {
                if (grid_) grid_->setFocus();
            } else {
                boxes_[owner_].box->clear();
                boxes_[owner_].box->setFocus();
            }
            return true;
        default:
            return false;
        }
    }
    const PickBox* b = boxOf(watched);
    if (!b) return false;
    switch (event->type()) {
    case QEvent::FocusIn: {
        QLineEdit* box = b->box;
        // Selecting waits for the event loop, since a mouse press that gives the focus would
        // otherwise place the cursor afterwards and drop the selection. The box is the timer's
        // context, so the call lapses if the box is destroyed.
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
        // boxOf returned a pointer into boxes_, so the distance from its start is the index.
        owner_ = int(b - boxes_.constData());
        if (b->place.isNull()) {
            // Directly under the box, wherever the window's layout put it.
            const QPoint below = b->box->mapTo(window_, QPoint(0, b->box->height() + 1));
            list_->setGeometry(below.x(), below.y(), kListWidth, kListHeightTwips / kTwipsPerPixel);
        } else {
            list_->setGeometry(b->place);
        }
        focusFlag_ = -1;
        setFilter(QString());
        return false;
    }
    case QEvent::FocusOut:
        boxLeft(*b);
        return false;
    case QEvent::KeyRelease: {
        // A release after the key moved the focus away belongs to the new owner.
        if (!b->box->hasFocus()) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        // These keys were handled on the press, which hid the list; filtering on their release
        // would show it again.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) return false;
        if (!b->box->text().isEmpty()) {
            list_->show();
            list_->raise();
            setFilter(b->box->text());
        } else {
            hide();
            setFilter(QString());
        }
        return false;
    }
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(event);
        switch (k->key()) {
        case Qt::Key_Down:
        case Qt::Key_Up:
            if (isShown()) {
                // Up and Down both just move into the shown list, at its first row; the arrows
                // step through rows once the list has the focus.
                enterList();
                return true;
            }
            return false;
        case Qt::Key_Escape:
            b->box->clear();
            hide();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (b->next) b->next->setFocus();
            hide();
            return true;
        default:
            return false;
        }
    }
    default:
        return false;
    }
}

}  // namespace documents
