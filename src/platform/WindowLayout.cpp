#include "platform/WindowLayout.h"

#include "platform/DateBox.h"
#include "platform/GridColumns.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAction>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>
#include <functional>

namespace platform {

namespace {

// Inside a control that takes the focus as a whole (a grid, a date box, a drop-down list).
bool insideCompositeControl(const QWidget* w, const QWidget* window) {
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QComboBox*>(p))
            return true;
    return false;
}

// One of the program's own windows: its classes live in the program's namespaces, Qt's dialogs not.
bool programWindow(const QWidget* w) { return QByteArray(w->metaObject()->className()).contains("::"); }

}  // namespace

QWidget* firstControl(QWidget* window) {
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

void orderTabsByPosition(QWidget* window) {
    struct Placed {
        QWidget* widget;
        QRect rect;
    };
    QVector<Placed> controls;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || w->isWindow() || !w->isVisibleTo(window)) continue;
        if (insideCompositeControl(w, window)) continue;
        controls.append({w, QRect(w->mapTo(window, QPoint(0, 0)), w->size())});
    }
    // Controls whose middles lie within half a line of each other share a row; a control taller
    // than a few lines (a list, a grid beside a form) is placed by its first line.
    const int line = window->fontMetrics().height();
    const int band = std::max(8, line / 2);
    const auto rowOf = [line](const QRect& r) {
        return r.height() > 3 * (line + 8) ? r.top() + line / 2 + 4 : r.center().y();
    };
    std::stable_sort(controls.begin(), controls.end(), [band, rowOf](const Placed& a, const Placed& b) {
        const int ya = rowOf(a.rect) / band, yb = rowOf(b.rect) / band;
        if (ya != yb) return ya < yb;
        return a.rect.x() < b.rect.x();
    });
    for (int i = 1; i < controls.size(); ++i) QWidget::setTabOrder(controls[i - 1].widget, controls[i].widget);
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
        orderTabsByPosition(window);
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

// Puts a window's tabs in screen order when it is first shown.
class ScreenOrder : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        const Qt::WindowType type = w->windowType();
        const bool window = w->isWindow() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen;
        const bool child = !w->isWindow() && qobject_cast<QMdiSubWindow*>(w->parentWidget());
        if (!window && !child) return false;
        // The program's own windows live in its namespaces; Qt's dialogs are left as they are.
        if (!programWindow(w)) return false;
        if (w->property(kOrdered).toBool()) return false;
        w->setProperty(kOrdered, true);
        orderTabsByPosition(w);
        return false;
    }

private:
    static constexpr const char* kOrdered = "tabsInScreenOrder";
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

void orderTabsInEveryWindow() { filterTheApplication<ScreenOrder>(); }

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
