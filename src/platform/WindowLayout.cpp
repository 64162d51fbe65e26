#include "platform/WindowLayout.h"

#include "platform/DateBox.h"
#include "platform/GridColumns.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAction>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPointer>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QStyleOption>
#include <QTableView>
#include <QTextEdit>

#include <algorithm>
#include <climits>
#include <functional>

namespace platform {

namespace {

// Inside a control that takes the focus as a whole (a grid, a date box, a drop-down list), or in a
// child window of the window's MDI area, which orders its own.
bool insideCompositeControl(const QWidget* w, const QWidget* window) {
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QComboBox*>(p) || qobject_cast<const QMdiSubWindow*>(p))
            return true;
    return false;
}

// One of the program's own windows: its classes live in the program's namespaces, Qt's dialogs not.
bool programWindow(const QWidget* w) { return QByteArray(w->metaObject()->className()).contains("::"); }

constexpr const char* kOrdered = "platform.tabsOrdered";            // a window orderTabs has ordered
constexpr const char* kToReorder = "platform.tabsToReorder";        // it has shown a control since
constexpr const char* kTabTaken = "platform.tabTakenWhileReadOnly";  // a box's Tab stop, given up
constexpr const char* kGroupLeft = "platform.optionGroupLeft";    // a Tab is leaving an option group
constexpr const char* kOwnOrderName = "platform::TabOrder";

// A window's own Tab order, by its controls' names.
class OwnTabOrder : public QObject {
public:
    OwnTabOrder(QWidget* window, QStringList names) : QObject(window), names(std::move(names)) {
        setObjectName(QString::fromLatin1(kOwnOrderName));
    }
    QStringList names;
};

// A control nobody can type into or act on by keys: a read-only box, spin box or text area (one whose
// text the keys cannot walk, as they walk a browser's links), and a table in which no cell can be
// edited and no line chosen.
bool readOnlyControl(const QWidget* w) {
    if (const auto* box = qobject_cast<const QLineEdit*>(w)) return box->isReadOnly();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w)) return spin->isReadOnly();
    const auto keysWalk = [](Qt::TextInteractionFlags f) {
        return bool(f & (Qt::TextSelectableByKeyboard | Qt::LinksAccessibleByKeyboard));
    };
    if (const auto* text = qobject_cast<const QTextEdit*>(w)) return text->isReadOnly() && !keysWalk(text->textInteractionFlags());
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(w))
        return text->isReadOnly() && !keysWalk(text->textInteractionFlags());
    if (const auto* table = qobject_cast<const QAbstractItemView*>(w))
        return table->editTriggers() == QAbstractItemView::NoEditTriggers &&
               table->selectionMode() == QAbstractItemView::NoSelection;
    return false;
}

bool mayBeReadOnly(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QAbstractItemView*>(w);
}

// A read-only control gives up its Tab stop, keeping the focus a click gives; editable again, it
// takes the stop back.
void keepTabStopOf(QWidget* control) {
    if (!mayBeReadOnly(control)) return;
    const bool taken = control->property(kTabTaken).toBool();
    if (readOnlyControl(control)) {
        if (!taken && (control->focusPolicy() & Qt::TabFocus)) {
            control->setFocusPolicy(Qt::FocusPolicy(control->focusPolicy() & ~Qt::TabFocus));
            control->setProperty(kTabTaken, true);
        }
    } else if (taken) {
        control->setFocusPolicy(Qt::FocusPolicy(control->focusPolicy() | Qt::TabFocus));
        control->setProperty(kTabTaken, false);
    }
}

// The exclusive group an option belongs to: its button group, or the parent widget of its
// auto-exclusive siblings; none for a button that is no option of a group.
const QObject* optionGroupOf(const QAbstractButton* b) {
    if (!b->isCheckable()) return nullptr;
    if (const QButtonGroup* g = b->group()) return g->exclusive() ? g : nullptr;
    return b->autoExclusive() ? b->parentWidget() : nullptr;
}

// The window's controls that Tab may stop at, in the window itself (not in a pop-up, a child window
// or inside a control that takes the focus as a whole).
QList<QWidget*> controlsOf(QWidget* window) {
    QList<QWidget*> controls;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (!w->isWindow() && w->window() == window->window() && !insideCompositeControl(w, window)) controls << w;
    return controls;
}

// The window's option groups, each with its options that take the focus.
QList<QList<QAbstractButton*>> optionGroupsOf(const QList<QWidget*>& controls) {
    QHash<const QObject*, qsizetype> at;
    QList<QList<QAbstractButton*>> groups;
    for (QWidget* w : controls) {
        auto* b = qobject_cast<QAbstractButton*>(w);
        if (!b || !(b->focusPolicy() & Qt::ClickFocus)) continue;
        const QObject* g = optionGroupOf(b);
        if (!g) continue;
        if (!at.contains(g)) {
            at.insert(g, groups.size());
            groups.append(QList<QAbstractButton*>());
        }
        groups[at.value(g)] << b;
    }
    return groups;
}

// An option group is one Tab stop, at its chosen option; with none chosen (or the chosen one out of
// reach), at the option that holds the stop now, else at the first in the window's Tab order. Qt
// itself moves the stop only to an option that takes the focus, so a choice the program makes (a
// record shown, a setting read) would leave it at an option not chosen.
void keepOptionStops(QWidget* window, const QList<QWidget*>& controls) {
    QHash<const QWidget*, int> chainAt;  // filled when first needed
    const auto chainIndex = [&](const QWidget* w) {
        if (chainAt.isEmpty()) {
            int i = 0;
            for (QWidget* c = window->nextInFocusChain(); c && c != window; c = c->nextInFocusChain()) chainAt.insert(c, i++);
        }
        return chainAt.value(w, INT_MAX);
    };
    for (const QList<QAbstractButton*>& group : optionGroupsOf(controls)) {
        if (group.size() < 2) continue;
        const auto reachable = [window](const QAbstractButton* b) { return b->isEnabled() && b->isVisibleTo(window); };
        QAbstractButton* stop = nullptr;
        for (QAbstractButton* b : group)
            if (b->isChecked() && reachable(b)) stop = b;
        if (!stop) {
            QList<QAbstractButton*> holding;
            for (QAbstractButton* b : group)
                if ((b->focusPolicy() & Qt::TabFocus) && reachable(b)) holding << b;
            if (holding.size() == 1) stop = holding.first();
            for (QAbstractButton* b : group)
                if (holding.size() != 1 && reachable(b) && (!stop || chainIndex(b) < chainIndex(stop))) stop = b;
        }
        if (!stop) continue;
        for (QAbstractButton* b : group) {
            const Qt::FocusPolicy policy = b == stop ? Qt::FocusPolicy(b->focusPolicy() | Qt::TabFocus)
                                                     : Qt::FocusPolicy(b->focusPolicy() & ~Qt::TabFocus);
            if (policy != b->focusPolicy()) b->setFocusPolicy(policy);
        }
    }
}

// Every control of the window takes or gives up its Tab stop as it stands now.
void keepTabStops(QWidget* window) {
    const QList<QWidget*> controls = controlsOf(window);
    for (QWidget* w : controls) keepTabStopOf(w);
    keepOptionStops(window, controls);
}

// A control that takes the focus by Tab or by a click, or a read-only box that gave up its stop:
// Tab goes on from it as from its place in the order.
bool orderedControl(const QWidget* w) {
    return (w->focusPolicy() & (Qt::TabFocus | Qt::ClickFocus)) || w->property(kTabTaken).toBool();
}

// The window orderTabs ordered that the widget is a control of, if any: the widget itself, or the
// nearest such above it within its window or MDI child window.
QWidget* orderedWindowOf(QWidget* w) {
    for (QWidget* p = w; p; p = p->parentWidget()) {
        if (p->property(kOrdered).toBool()) return p;
        if (p->isWindow() || qobject_cast<QMdiSubWindow*>(p)) return nullptr;
    }
    return nullptr;
}

}  // namespace

QWidget* firstControl(QWidget* window) {
    keepTabStops(window);
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (!window->isAncestorOf(w) || w->focusProxy() || insideCompositeControl(w, window)) continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(window)) return w;
    }
    return nullptr;
}

bool focusFirstControl(QWidget* window) {
    QWidget* first = firstControl(window);
    if (first) first->setFocus(Qt::TabFocusReason);
    return first;
}

void focusOnwardFrom(QWidget* control) {
    if (!control) return;
    // Tab walks a window, or one child window of an MDI area, as far as it goes.
    QWidget* scope = control;
    while (scope->parentWidget() && !scope->isWindow() && scope->windowType() != Qt::SubWindow) scope = scope->parentWidget();
    if (QWidget* window = orderedWindowOf(control)) keepTabStops(window);
    // The control the focus goes to for w (its focus proxy, where it has one), when it takes input.
    const auto input = [scope](QWidget* w) -> QWidget* {
        QWidget* target = w;
        while (target->focusProxy()) target = target->focusProxy();
        if (target != w && target->isAncestorOf(w)) return nullptr;  // a part of a composite control
        const bool takes = (target->focusPolicy() & Qt::TabFocus) && target->isEnabled() && w->isEnabled() &&
                           w->isVisibleTo(scope) && !readOnlyControl(target);
        return takes ? target : nullptr;
    };
    QWidget* to = input(control);
    for (QWidget* w = control->nextInFocusChain(); !to && w && w != control; w = w->nextInFocusChain())
        if (!w->isWindow() && scope->isAncestorOf(w)) to = input(w);
    if (to) to->setFocus(Qt::TabFocusReason);
}

void orderTabs(QWidget* window) {
    window->setProperty(kOrdered, true);
    window->setProperty(kToReorder, false);
    struct Placed {
        QWidget* widget;
        QRect rect;
    };
    keepTabStops(window);
    QVector<Placed> controls;
    for (QWidget* w : controlsOf(window))
        if (orderedControl(w) && w->isVisibleTo(window)) controls.append({w, QRect(w->mapTo(window, QPoint(0, 0)), w->size())});
    // Controls whose middles lie within half a line of the row's first (topmost) middle share a
    // row; a control taller than a few lines (a list, a grid beside a form) is placed by its first
    // line. Rows are found by these distances, never by fixed bands of the window's height, which
    // would part two controls of one line whose middles fall a pixel either side of a band's edge.
    const int line = window->fontMetrics().height();
    const int band = std::max(8, line / 2);
    const auto rowOf = [line](const QRect& r) {
        return r.height() > 3 * (line + 8) ? r.top() + line / 2 + 4 : r.center().y();
    };
    std::stable_sort(controls.begin(), controls.end(),
                     [rowOf](const Placed& a, const Placed& b) { return rowOf(a.rect) < rowOf(b.rect); });
    QHash<QWidget*, int> rowAt;
    for (int i = 0, row = -1, rowMiddle = 0; i < controls.size(); ++i) {
        const int middle = rowOf(controls[i].rect);
        if (row < 0 || middle - rowMiddle > band) {
            ++row;
            rowMiddle = middle;
        }
        rowAt.insert(controls[i].widget, row);
    }
    std::stable_sort(controls.begin(), controls.end(), [&rowAt](const Placed& a, const Placed& b) {
        const int ra = rowAt.value(a.widget), rb = rowAt.value(b.widget);
        if (ra != rb) return ra < rb;
        return a.rect.x() < b.rect.x();
    });
    if (const auto* own = window->findChild<OwnTabOrder*>(QString::fromLatin1(kOwnOrderName), Qt::FindDirectChildrenOnly)) {
        const QSet<QString> named(own->names.cbegin(), own->names.cend());
        QVector<Placed> ordered;
        QSet<QWidget*> placed;
        const auto place = [&](const Placed& c) {
            if (placed.contains(c.widget)) return;
            ordered.append(c);
            placed.insert(c.widget);
        };
        const auto others = [&] {
            for (const Placed& c : std::as_const(controls))
                if (!named.contains(c.widget->objectName())) place(c);
        };
        for (const QString& name : own->names) {
            if (name == kOtherControls) others();
            for (const Placed& c : std::as_const(controls))
                if (c.widget->objectName() == name) place(c);
        }
        if (!named.contains(kOtherControls)) others();
        controls = ordered;
    }
    // The order goes round: it starts at its first Tab stop, where the window opens, and the controls
    // before that stop come after the last.
    const auto stop = std::find_if(controls.begin(), controls.end(), [](const Placed& c) {
        return (c.widget->focusPolicy() & Qt::TabFocus) && c.widget->isEnabled();
    });
    if (stop != controls.end()) std::rotate(controls.begin(), stop, controls.end());
    for (int i = 1; i < controls.size(); ++i) QWidget::setTabOrder(controls[i - 1].widget, controls[i].widget);
}

void setTabOrder(QWidget* window, const QStringList& objectNames) {
    delete window->findChild<OwnTabOrder*>(QString::fromLatin1(kOwnOrderName), Qt::FindDirectChildrenOnly);
    new OwnTabOrder(window, objectNames);
    if (window->property(kOrdered).toBool()) orderTabs(window);
}

namespace {

// Arrow keys on an option walk the options in their list's order.
class OptionWalk : public QObject {
public:
    OptionWalk(const QList<QAbstractButton*>& options, QObject* owner) : QObject(owner) {
        for (QAbstractButton* b : options) {
            options_ << b;
            b->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        int step = 0;
        switch (key->key()) {
        case Qt::Key_Down:
        case Qt::Key_Right: step = 1; break;
        case Qt::Key_Up:
        case Qt::Key_Left: step = -1; break;
        default: return false;
        }
        auto* from = qobject_cast<QAbstractButton*>(watched);
        const qsizetype at = options_.indexOf(from);
        if (!from || at < 0) return false;
        for (qsizetype i = at + step; i >= 0 && i < options_.size(); i += step) {
            QAbstractButton* to = options_[i];
            if (!to || !to->isVisible() || !to->isEnabled()) continue;
            const bool exclusive = to->group() ? to->group()->exclusive() : to->autoExclusive();
            if (exclusive && from->isChecked() && to->isCheckable()) to->click();
            to->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            break;
        }
        return true;
    }

private:
    QList<QPointer<QAbstractButton>> options_;
};

}  // namespace

void walkOptionsInOrder(const QList<QAbstractButton*>& options) {
    if (!options.isEmpty()) new OptionWalk(options, options.first());
}

namespace {

// What widens to show a grid's columns: the MDI child window holding the grid, within the MDI
// area, or else the grid's own window, within the screen.
struct Widening {
    QWidget* frame = nullptr;
    QRect room;  // where the frame may reach; empty: anywhere
};

Widening wideningFor(QTableView* grid) {
    for (QWidget* p = grid->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(p)) {
            const QMdiArea* area = sub->mdiArea();
            return {sub, area ? area->viewport()->rect() : QRect()};
        }
    QWidget* window = grid->window();
    const QScreen* screen = window->screen();
    return {window, screen ? screen->availableGeometry() : QRect()};
}

// Widens the frame by up to `by` pixels within its room, moving it left if its right edge would
// leave the room; an MDI child wider than its area narrows to the area. The pixels it grew by.
int widen(const Widening& w, int by) {
    QWidget* frame = w.frame;
    const bool window = frame->isWindow();
    const QRect outer = window ? frame->frameGeometry() : frame->geometry();
    int grow = by;
    if (!w.room.isEmpty()) grow = std::min(w.room.width() - outer.width(), by);
    if (grow < 0 && window) grow = 0;  // a window of its own keeps the width it was given
    if (grow == 0) return 0;
    frame->resize(frame->width() + grow, frame->height());
    if (!w.room.isEmpty() && outer.right() + grow > w.room.right()) {
        const int left = std::max(w.room.left(), w.room.right() + 1 - (outer.width() + grow));
        frame->move(left, window ? frame->y() : outer.top());
    }
    // Lay the frame out at once, so that the next grid of the window sees its new width.
    if (QLayout* l = frame->layout()) l->activate();
    return grow;
}

}  // namespace

namespace {

// The grid's shown columns at the width each is taken at, with its frame, row headings and
// scroll bar.
int gridWidth(const QTableView* grid, int (*columnWidth)(const QTableView*, int)) {
    const QHeaderView* header = grid->horizontalHeader();
    int total = 0;
    for (int c = 0; c < header->count(); ++c)
        if (!header->isSectionHidden(c)) total += columnWidth(grid, c);
    return total + grid->frameWidth() * 2 + grid->verticalHeader()->width() +
           grid->verticalScrollBar()->sizeHint().width() + 4;
}

}  // namespace

int columnsWidth(const QTableView* grid) { return gridWidth(grid, fittedWidth); }

int wantedColumnsWidth(const QTableView* grid) { return gridWidth(grid, wantedWidth); }

namespace {

constexpr const char* kWindowFitName = "platform::WindowFit";

// Keeps a grid's window as wide as the grid's columns want (their free texts a readable line)
// while the grid is shown, where it has room.
class WindowFit : public QObject {
public:
    explicit WindowFit(QTableView* grid) : QObject(grid), grid_(grid) {
        setObjectName(QString::fromLatin1(kWindowFitName));
        grid->installEventFilter(this);
        // Columns widened for new values or headings; a column the user drags wider leaves the
        // window as it is.
        whenColumnsWiden(grid, this, [this] { later(); });
        // A column shown.
        connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int, int oldSize, int newSize) {
            if (oldSize == 0 && newSize > 0) later();
        });
    }

    void widenNow() {
        pending_ = false;
        if (!grid_->isVisible()) return;
        widen(wideningFor(grid_), std::max(0, wantedColumnsWidth(grid_) - grid_->width()));
    }

    void toFirstColumn() {
        QScrollBar* across = grid_->horizontalScrollBar();
        across->setValue(across->minimum());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == grid_ && event->type() == QEvent::Show) {
            widenNow();
            toFirstColumn();
        }
        return false;
    }

private:
    // Once the columns have all taken their widths.
    void later() {
        if (pending_ || !grid_->isVisible()) return;
        pending_ = true;
        QMetaObject::invokeMethod(this, [this] { widenNow(); }, Qt::QueuedConnection);
    }

    QTableView* grid_;
    bool pending_ = false;
};

}  // namespace

void fitGridColumns(QTableView* grid) {
    auto* fit = grid->findChild<WindowFit*>(QString::fromLatin1(kWindowFitName), Qt::FindDirectChildrenOnly);
    if (!fit) {
        QHeaderView* header = grid->horizontalHeader();
        for (int c = 0; c < header->count(); ++c)
            if (!header->isSectionHidden(c) && header->sectionResizeMode(c) != QHeaderView::Interactive)
                header->setSectionResizeMode(c, QHeaderView::Interactive);
        keepColumnsFitted(grid);
        fit = new WindowFit(grid);
    }
    // What the window cannot widen to show, the grid scrolls to.
    fit->widenNow();
    fillWithWidestColumn(grid);
    fit->toFirstColumn();
}

namespace {

// The window's own grids, not those of its pop-ups (such as a calendar's).
QList<QTableView*> gridsOf(QWidget* window) {
    QList<QTableView*> grids;
    for (QTableView* grid : window->findChildren<QTableView*>())
        if (grid->window() == window->window()) grids << grid;
    return grids;
}

}  // namespace

void fitWindowToGrids(QWidget* window) {
    // A grid shown later (another layout of a report) widens the window then.
    for (QTableView* grid : gridsOf(window)) fitGridColumns(grid);
}

namespace {

// Runs a step once, when the widget is first shown.
class FirstShow : public QObject {
public:
    FirstShow(QWidget* widget, QObject* owner, std::function<void()> step)
        : QObject(owner), widget_(widget), step_(std::move(step)) {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched == widget_) {
            widget_->removeEventFilter(this);
            step_();
            deleteLater();
        }
        return false;
    }

private:
    QWidget* widget_;
    std::function<void()> step_;
};

// Grows the window (its MDI child within the MDI area, or itself within its screen) down to the
// bottom of the room below it.
void tallen(QWidget* window) {
    QWidget* frame = window;
    QRect room;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
        frame = sub;
        if (const QMdiArea* area = sub->mdiArea()) room = area->viewport()->rect();
    } else if (const QScreen* screen = window->screen()) {
        room = screen->availableGeometry();
    }
    if (room.isEmpty()) return;
    const QRect outer = frame->isWindow() ? frame->frameGeometry() : frame->geometry();
    const int grow = room.bottom() - outer.bottom();
    if (grow > 0) frame->resize(frame->width(), frame->height() + grow);
}

}  // namespace

void layOutWhenShown(QWidget* window) {
    new FirstShow(window, window, [window] {
        fitWindowToGrids(window);
        orderTabs(window);
    });
}

void tallenWhenShown(QWidget* window) {
    new FirstShow(window, window, [window] { tallen(window); });
}

void focusWhenShown(QWidget* window, QWidget* control) {
    new FirstShow(window, control, [control] {
        auto* grid = qobject_cast<QTableView*>(control);
        if (grid && grid->model() && !grid->currentIndex().isValid() && grid->model()->rowCount() > 0) {
            const QHeaderView* header = grid->horizontalHeader();
            for (int v = 0; v < header->count(); ++v)
                if (!header->isSectionHidden(header->logicalIndex(v))) {
                    grid->setCurrentIndex(grid->model()->index(0, header->logicalIndex(v)));
                    break;
                }
        }
        control->setFocus(Qt::OtherFocusReason);
    });
}

void fitGridWhenShown(QTableView* grid) {
    keepColumnsFitted(grid);
    new FirstShow(grid->window(), grid, [grid] { fitGridColumns(grid); });
}

namespace {

// Orders a window's tabs when it is first shown, again once it has shown a control it did not show
// before (another mode's frame), and moves a box's Tab stop as the box is made read-only or editable.
class TabOrderKeeper : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::Show: shown(w); break;
        case QEvent::ReadOnlyChange:
            if (mayBeReadOnly(w))
                if (QWidget* window = orderedWindowOf(w); window && !insideCompositeControl(w, window)) keepTabStopOf(w);
            break;
        case QEvent::KeyPress:
            // Before the key moves the focus along the order, the order and its stops as the window
            // stands now (a record shown, an option the program chose, a table made read-only).
            if (w != QApplication::focusWidget()) break;
            if (QWidget* window = orderedWindowOf(w)) {
                if (window->property(kToReorder).toBool()) reorder(window);
                else keepTabStops(window);
                leaveOptionGroup(window, w, static_cast<QKeyEvent*>(event));
            }
            break;
        case QEvent::FocusIn:
            // Where the Tab that left an option group arrived.
            if (QWidget* window = orderedWindowOf(w)) groupLeft(window);
            break;
        default: break;
        }
        return false;
    }

private:
    // Tab from an option leaves its group, even from an option not chosen (the focus put there by
    // the program, or a press not let go on it): none of the group's options is a stop for this key,
    // and the group's stop is back once the key is handled.
    static void leaveOptionGroup(QWidget* window, QWidget* focus, const QKeyEvent* key) {
        if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) return;
        if (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) return;
        const auto* option = qobject_cast<QAbstractButton*>(focus);
        const QObject* group = option ? optionGroupOf(option) : nullptr;
        if (!group) return;
        for (const QList<QAbstractButton*>& g : optionGroupsOf(controlsOf(window))) {
            if (!g.contains(option)) continue;
            for (QAbstractButton* b : g) b->setFocusPolicy(Qt::FocusPolicy(b->focusPolicy() & ~Qt::TabFocus));
        }
        window->setProperty(kGroupLeft, true);
        QMetaObject::invokeMethod(window, [window] { groupLeft(window); }, Qt::QueuedConnection);
    }
    static void groupLeft(QWidget* window) {
        if (!window->property(kGroupLeft).toBool()) return;
        window->setProperty(kGroupLeft, false);
        keepTabStops(window);
    }
    static void shown(QWidget* w) {
        const Qt::WindowType type = w->windowType();
        const bool window = w->isWindow() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen;
        const bool child = !w->isWindow() && qobject_cast<QMdiSubWindow*>(w->parentWidget());
        if (window || child) {
            // The program's own windows live in its namespaces; Qt's dialogs are left as they are.
            if (programWindow(w) && !w->property(kOrdered).toBool()) orderTabs(w);
            return;
        }
        if (w->isWindow() || !w->parentWidget()) return;
        QWidget* owner = orderedWindowOf(w->parentWidget());
        if (!owner || insideCompositeControl(w, owner) || !holdsControls(w)) return;
        // Laid out by the time the events posted now are handled, or the next key is pressed.
        if (owner->property(kToReorder).toBool()) return;
        owner->setProperty(kToReorder, true);
        QMetaObject::invokeMethod(
            owner, [owner] { if (owner->property(kToReorder).toBool()) reorder(owner); }, Qt::QueuedConnection);
    }
    static bool holdsControls(const QWidget* w) {
        if (orderedControl(w)) return true;
        for (const QWidget* c : w->findChildren<QWidget*>())
            if (orderedControl(c)) return true;
        return false;
    }
    static void reorder(QWidget* window) {
        if (QLayout* l = window->layout()) l->activate();
        orderTabs(window);
    }
};

}  // namespace

// One filter of the kind on the application's events, installed at the first call.
template <class Filter>
void filterTheApplication() {
    static Filter* filter = nullptr;
    if (filter || !qApp) return;
    filter = new Filter(qApp);
    qApp->installEventFilter(filter);
}

void orderTabsInEveryWindow() { filterTheApplication<TabOrderKeeper>(); }

namespace {

class ButtonKeys : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            // Every press of a window's button, whatever makes it, is checked against the window's
            // dates before its click is heard: the window's buttons as it is shown (those it shows
            // later among them), and a button shown later on its own. (A window without a date box,
            // Qt's own dialogs among them, lets every press through.)
            if (auto* b = qobject_cast<QAbstractButton*>(w)) holdPressForDates(b);
            const bool child = !w->isWindow() && qobject_cast<QMdiSubWindow*>(w->parentWidget());
            if (w->isWindow() || child)
                for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) holdPressForDates(b);
            // Before a dialog, once shown, makes its first button the default.
            if (w->isWindow() && programWindow(w))
                for (QPushButton* b : w->findChildren<QPushButton*>())
                    if (b->window() == w && !b->isDefault()) b->setAutoDefault(false);
            return false;
        }
        if (event->type() != QEvent::KeyPress) return false;
        auto* button = qobject_cast<QPushButton*>(watched);
        if (!button || !programWindow(button->window())) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        // A default button, or one its dialog makes default as it takes the focus, presses itself.
        if (button->isDefault() || button->autoDefault()) return false;
        if (!key->isAutoRepeat()) button->click();
        return true;
    }
};

}  // namespace

void pressButtonsOnEnter() { filterTheApplication<ButtonKeys>(); }

namespace {

// A read-only grid takes Tab as a control does: the key moves the focus on, never from cell to cell.
class ReadOnlyGridTabs : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* grid = qobject_cast<QAbstractItemView*>(watched);
        if (!grid || grid->editTriggers() != QAbstractItemView::NoEditTriggers || !programWindow(grid->window()))
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) return false;
        // The widget's own Tab handling then passes the focus along its window's Tab order.
        grid->setTabKeyNavigation(false);
        return false;
    }
};

}  // namespace

void tabPastReadOnlyGrids() { filterTheApplication<ReadOnlyGridTabs>(); }

namespace {

// An option or a check box takes a click on what it draws, its mark and caption, and nothing beyond:
// drawn as wide as its column or its dialog, it is masked to what it draws, so that a press beside
// its caption goes to what lies under it there and neither chooses the option nor gives it the focus.
class OptionClickMask : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Polish:
        case QEvent::Show:
        case QEvent::Resize:
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::LayoutDirectionChange:
        case QEvent::Paint:  // a caption changed since
            if (auto* b = qobject_cast<QAbstractButton*>(watched)) fitMask(b);
            break;
        default: break;
        }
        return false;
    }

private:
    static void fitMask(QAbstractButton* b) {
        const bool radio = qobject_cast<QRadioButton*>(b);
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = b->text();
        option.icon = b->icon();
        option.iconSize = b->iconSize();
        const QStyle* style = b->style();
        const QRect click = style->subElementRect(radio ? QStyle::SE_RadioButtonClickRect : QStyle::SE_CheckBoxClickRect, &option, b);
        const QRect mark = style->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, b);
        const QRegion drawn = QRegion(click.united(mark)).intersected(b->rect());
        if (drawn.isEmpty() || drawn == QRegion(b->rect())) {
            if (!b->mask().isEmpty()) b->clearMask();
        } else if (b->mask() != drawn) {
            b->setMask(drawn);
        }
    }
};

// The application's style, which masks every option and check box as it is polished.
class OptionClicks : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void polish(QWidget* widget) override {
        QProxyStyle::polish(widget);
        if (qobject_cast<QRadioButton*>(widget) || qobject_cast<QCheckBox*>(widget)) widget->installEventFilter(masks());
    }
    void unpolish(QWidget* widget) override {
        widget->removeEventFilter(masks());
        QProxyStyle::unpolish(widget);
    }
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

private:
    static OptionClickMask* masks() {
        static OptionClickMask* filter = new OptionClickMask(qApp);
        return filter;
    }
};

}  // namespace

void clickOptionsOnWhatTheyDraw() {
    if (!qApp || dynamic_cast<OptionClicks*>(QApplication::style())) return;
    QApplication::setStyle(new OptionClicks(QApplication::style()->name()));
}

namespace {

// Tells when the user moves the preview: a scroll bar pulled or stepped, the page dragged, a
// button of the dialog's tool bar used.
class PreviewMoves : public QObject {
public:
    PreviewMoves(QPrintPreviewDialog& dialog, QAbstractScrollArea* view) : QObject(&dialog) {
        for (QScrollBar* bar : {view->verticalScrollBar(), view->horizontalScrollBar()}) {
            connect(bar, &QScrollBar::actionTriggered, this, [this] { moved = true; });
            connect(bar, &QScrollBar::sliderPressed, this, [this] { moved = true; });
        }
        for (QAction* a : dialog.findChildren<QAction*>())
            connect(a, &QAction::triggered, this, [this] { moved = true; });
        view->viewport()->installEventFilter(this);
    }
    bool moved = false;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::Wheel) moved = true;
        return QObject::eventFilter(watched, e);
    }
};

}  // namespace

void preparePreview(QPrintPreviewDialog& dialog) {
    dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    for (QPrintPreviewWidget* page : dialog.findChildren<QPrintPreviewWidget*>()) {
        page->fitToWidth();
        // Each fit scales the pages about the middle of the view, which takes the top of the first
        // page out of sight; until the user moves, the view goes back to it.
        QAbstractScrollArea* view = page->findChild<QAbstractScrollArea*>();
        if (!view) continue;
        auto* moves = new PreviewMoves(dialog, view);
        QObject::connect(page, &QPrintPreviewWidget::previewChanged, moves, [moves, view] {
            if (moves->moved) return;
            view->verticalScrollBar()->setValue(view->verticalScrollBar()->minimum());
            view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->minimum());
        });
    }
}

}  // namespace platform
