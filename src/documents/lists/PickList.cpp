/*
 * Runs a popup list that serves either a grid cell or one of several line edits; owner_ is the
 * index of the box served, or -1 for the grid. reload reads the rows into source_, and setFilter
 * narrows them in memory to shown_ (indexes into source_) and keys_ (their keys), both parallel to
 * the list's rows. Accepting a row maps it back through shown_ and passes the source index to the
 * virtual accept methods. Focus changes and the event filter keep owner_ and focus_ up to date,
 * and a timer hides the list once focus_ is false.
 */
#include "documents/lists/PickList.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "documents/grids/LineGrid.h"
#include "platform/WindowLayout.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

#include <algorithm>

namespace documents {

namespace {
constexpr int kTwipsPerPixel = 15;
constexpr int kBelowRowTwips = 320;
constexpr int kListWidth = 420;
}  // namespace

PickList::PickList(QWidget* window, PickListShape shape, const PickListNames& names)
    : QObject(window), window_(window), shape_(shape) {
    list_ = new QListWidget(window);
    list_->setObjectName(names.list);
    list_->hide();
    list_->setFocusPolicy(Qt::ClickFocus);  // the keys of its box take the user into it, never Tab
    list_->setUniformItemSizes(true);
    list_->installEventFilter(this);
    current_ = new QLineEdit(window);
    current_->setObjectName(names.current);
    current_->hide();
    timer_ = new QTimer(this);
    timer_->setObjectName(names.timer);
    timer_->setInterval(shape.hideDelayMs);
    connect(timer_, &QTimer::timeout, this, &PickList::timerTick);
    // Watched for the whole application, since the focus may move to a cell editor that has no
    // event filter from here.
    connect(qApp, &QApplication::focusChanged, this, &PickList::focusChanged);
    connect(list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { setCurrentRow(list_->row(item)); });
    connect(list_, &QListWidget::currentRowChanged, this,
            [this](int row) { current_->setText(row >= 0 && row < keys_.size() ? keys_[row] : QString()); });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) {
        // With no rows to accept, a double click empties the box it serves.
        if (owner_ >= 0 && keys_.isEmpty()) boxes_[owner_].box->clear();
        else if (!keys_.isEmpty()) acceptCurrent();
        if (owner_ < 0) {
            if (grid_) grid_->setFocus();
        } else {
            boxes_[owner_].box->setFocus();
        }
    });
}

PickList::~PickList() = default;

LineGrid* PickList::grid() const { return grid_; }

bool PickList::isShown() const { return !list_->isHidden(); }

// The text is set here as well as in the signal handler, because currentRowChanged is not emitted
// when the row stays the same.
void PickList::setCurrentRow(int row) {
    list_->setCurrentRow(row);
    current_->setText(row >= 0 && row < keys_.size() ? keys_[row] : QString());
}

void PickList::reload() {
    try {
        // Read before anything is cleared, so that a read that throws leaves the old rows whole.
        QVector<PickRow> rows = readRows(QString());
        folded_.clear();
        folded_.reserve(rows.size());
        for (const PickRow& r : rows) folded_ << db::foldCase(r.text);  // fully: "STRASSE" finds "Straße"
        source_ = std::move(rows);
        sourceRead_ = true;
        // Emptied so that setFilter refills the list. It compares indexes only, and new rows with
        // the same count would otherwise look unchanged and keep their old texts.
        shown_.clear();
        keys_.clear();
        list_->clear();
    } catch (const db::DbError&) {
        if (!sourceRead_) return;  // the list keeps what it showed
    }
    setFilter(QString());
}

void PickList::setFilter(const QString& text) {
    // The first use reads the rows. The nested setFilter call inside reload does not recurse
    // further, because sourceRead_ is set by then.
    if (!sourceRead_) {
        reload();
        if (!sourceRead_) return;
    }
    // Narrowed in memory: a key costs no reading, and a list that keeps the
    // same rows is left as it is.
    const QString wanted = db::foldCase(text);
    QVector<int> shown;
    shown.reserve(source_.size());
    for (int i = 0; i < source_.size(); ++i)
        if (wanted.isEmpty() || folded_[i].contains(wanted)) shown << i;
    // Blocks currentRowChanged during the refill, which is why current_ is set by hand at the end.
    const QSignalBlocker quiet(list_);
    // Compared element by element: an empty list may hold no storage at all.
    const bool same = shown.size() == shown_.size() && std::equal(shown.cbegin(), shown.cend(), shown_.cbegin());
    if (!same || list_->count() != shown.size()) {
        shown_ = std::move(shown);
        keys_.clear();
        keys_.reserve(shown_.size());
        QStringList texts;
        texts.reserve(shown_.size());
        for (int i : shown_) {
            keys_ << source_[i].key;
            texts << source_[i].text;
        }
        list_->clear();
        list_->addItems(texts);
    }
    // No row is selected, yet current_ names the first key, so enterList starts on that row.
    list_->setCurrentRow(-1);
    current_->setText(keys_.isEmpty() ? QString() : keys_.first());
}

void PickList::attachLineGrid(LineGrid* grid) {
    // The first grid attached is served until the focus or showForCell picks another.
    if (!grid_) grid_ = grid;
    grids_.append(grid);
    grid->setLinePickList(this);
}

void PickList::setGridShape(LineGrid* grid, const PickListShape& shape) { gridShapes_.append({grid, shape}); }

// The first entry recorded for a grid counts; a grid without one gets the general shape.
PickListShape PickList::shapeFor(const LineGrid* grid) const {
    for (const auto& s : gridShapes_)
        if (s.first == grid) return s.second;
    return shape_;
}

LineGrid* PickList::gridHolding(QWidget* w) const {
    if (!w) return nullptr;
    // A cell's editor is a descendant of its grid, so it counts as the grid. The QPointer turns
    // null when a grid is destroyed.
    for (const QPointer<LineGrid>& g : grids_)
        if (g && (w == g || g->isAncestorOf(w))) return g;
    return nullptr;
}

QLineEdit* PickList::boxAt(int index) const {
    return index >= 0 && index < boxes_.size() ? boxes_[index].box : nullptr;
}

void PickList::acceptIntoBox(int box, int row) { boxes_[box].box->setText(source_[row].key); }

void PickList::attachBox(const PickBox& box) {
    boxes_.append(box);
    box.box->installEventFilter(this);
    // The handler captures the index and not a pointer, because a later append may move the boxes
    // in memory.
    const int index = int(boxes_.size()) - 1;
    connect(box.box, &QLineEdit::textChanged, this, [this, index] { boxTextChanged(index); });
}

const PickBox* PickList::boxOf(QObject* o) const {
    for (const PickBox& b : boxes_)
        if (b.box == o) return &b;
    return nullptr;
}

void PickList::showForCell(const QModelIndex& index) {
    for (const QPointer<LineGrid>& g : grids_)
        if (g && g->model() == index.model()) grid_ = g;
    if (!grid_ || !index.isValid()) return;
    owner_ = -1;
    const PickListShape shape = shapeFor(grid_);
    const QPoint origin = grid_->mapTo(window_, QPoint(0, 0));
    const int left = origin.x() + grid_->verticalHeader()->width() + grid_->columnViewportPosition(index.column());
    const int rowTop = origin.y() + grid_->horizontalHeader()->height() + grid_->rowViewportPosition(index.row());
    // The position counts from the topmost visible row; rowAt gives -1 when no row is there. With
    // a threshold of 10 and a height of 3100 twips, position 9 opens 320 / 15 = 21 pixels below
    // the row's top, and position 10 opens 3420 / 15 = 228 pixels above it.
    const int position = index.row() - std::max(0, grid_->rowAt(0));
    const int top = position < shape.rowThreshold ? rowTop + kBelowRowTwips / kTwipsPerPixel
                                                  : rowTop - (shape.heightTwips + kBelowRowTwips) / kTwipsPerPixel;
    list_->setGeometry(left, std::max(0, top), kListWidth, shape.heightTwips / kTwipsPerPixel);
    setCurrentRow(keys_.isEmpty() ? -1 : 0);
    list_->show();
    list_->raise();
    emit openedForCell();
}

void PickList::cellKeyReleased(const QString& text) { setFilter(filterOf(text)); }

bool PickList::enterList() {
    if (!isShown()) return false;
    // Taken before the focus moves, since the focus change can alter the current row and current_
    // with it.
    const QString code = current_->text();
    list_->setFocus();
    int at = keys_.isEmpty() ? -1 : 0;
    for (int i = 0; i < keys_.size(); ++i)
        if (keys_[i] == code) {
            at = i;
            break;
        }
    setCurrentRow(at);
    return true;
}

void PickList::cellLeft() {
    hide();
    // Brings back the full list, as the cell's typing may have narrowed it.
    if (focus_) reload();
}

void PickList::hide() { list_->hide(); }

void PickList::acceptCurrent() {
    const int row = list_->currentRow();
    if (row < 0 || row >= keys_.size()) return;
    if (owner_ < 0) {
        // shown_ turns the visible row into an index into source_, which both accept methods
        // expect.
        if (grid_ && grid_->isBound() && grid_->currentIndex().isValid()) acceptIntoGrid(shown_[row]);
    } else {
        acceptIntoBox(owner_, shown_[row]);
    }
}

bool PickList::ownsFocus(QWidget* w) const {
    if (!w) return false;
    if (w == list_) return true;
    if (owner_ < 0) return gridHolding(w) != nullptr;
    return w == boxes_[owner_].box;
}

// Leaving the list hides it at once, while leaving the owner only starts the timer. The grid is
// settled before ownsFocus is asked, because the answer depends on owner_.
void PickList::focusChanged(QWidget* old, QWidget* now) {
    if (old == list_) {
        hide();
        focus_ = false;
    }
    if (LineGrid* g = gridHolding(now)) {
        grid_ = g;
        if (owner_ >= 0) {
            // Back from a box: the list serves the grid, with the grid's rows.
            owner_ = -1;
            reload();
        }
    }
    if (ownsFocus(now)) {
        focus_ = true;
        return;
    }
    if (old && old != list_ && ownsFocus(old)) {
        focus_ = false;
        timer_->start();
    }
}

void PickList::timerTick() {
    // If the focus came back in time, the timer runs on and hides the list at the first tick that
    // finds focus_ false.
    if (!focus_) {
        hide();
        timer_->stop();
    }
}

void PickList::boxTextChanged(int index) {
    const PickBox& b = boxes_[index];
    fillBox(b);
    if (b.afterChange) b.afterChange();
}

// Clears a text that names nothing known. The hiding waits for the timer, so that a click on the
// list can still land; focusChanged then sets focus_ again.
void PickList::boxLeft(const PickBox& b) {
    const QString text = b.box->text();
    if (!text.isEmpty() && !knownCode(text)) b.box->clear();
    focus_ = false;
    timer_->start();
}

void PickList::leaveToOwner() {
    if (owner_ < 0) {
        if (grid_) grid_->setFocus();
    } else {
        platform::focusOnwardFrom(boxes_[owner_].next);
    }
}

bool PickList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        switch (k->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // An item can be current without being selected; the key then leaves the list and
            // accepts nothing.
            if (list_->currentItem() && list_->currentItem()->isSelected()) acceptCurrent();
            leaveToOwner();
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
        // Deferred until the current event is done, as the mouse press that gave the focus would
        // otherwise undo the selection.
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
        // boxOf returns a pointer into boxes_, so the difference is the box's index.
        owner_ = int(b - boxes_.constData());
        if (b->place.isNull()) {
            // Directly under the box, wherever the window's layout put it.
            const QPoint below = b->box->mapTo(window_, QPoint(0, b->box->height() + 1));
            list_->setGeometry(below.x(), below.y(), kListWidth, shape_.heightTwips / kTwipsPerPixel);
        } else {
            list_->setGeometry(b->place);
        }
        focus_ = true;
        // Each entry into a box reads the rows afresh, unfiltered; the list itself appears at a
        // key release.
        reload();
        return false;
    }
    case QEvent::FocusOut:
        boxLeft(*b);
        return false;
    case QEvent::KeyRelease: {
        // A release after the key moved the focus away belongs to the new owner.
        if (!b->box->hasFocus()) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        // These keys were dealt with on the press; acting on their release could show the list
        // again.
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
            // Moving the focus first runs boxLeft, which checks the text; the list is then hidden
            // without waiting for the timer.
            platform::focusOnwardFrom(b->next);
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
