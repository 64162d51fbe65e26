#include "platform/WindowLayout.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>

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

}  // namespace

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
    // Controls whose middles lie within half a line of each other share a row.
    const int band = std::max(8, window->fontMetrics().height() / 2);
    std::stable_sort(controls.begin(), controls.end(), [band](const Placed& a, const Placed& b) {
        const int ya = a.rect.center().y() / band, yb = b.rect.center().y() / band;
        if (ya != yb) return ya < yb;
        return a.rect.x() < b.rect.x();
    });
    for (int i = 1; i < controls.size(); ++i) QWidget::setTabOrder(controls[i - 1].widget, controls[i].widget);
}

void fitGridColumns(QTableView* grid) {
    QHeaderView* header = grid->horizontalHeader();
    const int count = header->count();
    int widest = -1, total = 0;
    for (int c = 0; c < count; ++c) {
        if (header->isSectionHidden(c)) continue;
        header->setSectionResizeMode(c, QHeaderView::Interactive);
        total += header->sectionSize(c);
        if (widest < 0 || header->sectionSize(c) > header->sectionSize(widest)) widest = c;
    }
    if (widest < 0) return;
    const int frame = grid->frameWidth() * 2 + grid->verticalHeader()->width() +
                      grid->verticalScrollBar()->sizeHint().width() + 4;
    const int shortBy = total + frame - grid->width();
    if (shortBy > 0) {
        QWidget* window = grid->window();
        int room = shortBy;
        if (const QScreen* screen = window->screen()) {
            const int spare = screen->availableGeometry().width() - window->frameGeometry().width();
            room = std::clamp(spare, 0, shortBy);
        }
        if (room > 0) window->resize(window->width() + room, window->height());
        const int stillShort = shortBy - room;
        if (stillShort > 0 && total > 0) {
            // Narrower in proportion, so that every column still shows.
            const double keep = double(total - stillShort) / double(total);
            for (int c = 0; c < count; ++c)
                if (!header->isSectionHidden(c))
                    header->resizeSection(c, std::max(header->minimumSectionSize(), int(header->sectionSize(c) * keep)));
        }
    }
    header->setStretchLastSection(false);
    header->setSectionResizeMode(widest, QHeaderView::Stretch);
}

void fitAllGrids(QWidget* window) {
    for (QTableView* grid : window->findChildren<QTableView*>())
        if (grid->isVisibleTo(window)) fitGridColumns(grid);
}

namespace {

class FirstShow : public QObject {
public:
    explicit FirstShow(QWidget* window) : QObject(window) { window->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched == parent()) {
            auto* window = static_cast<QWidget*>(watched);
            window->removeEventFilter(this);
            fitAllGrids(window);
            orderTabsByPosition(window);
            deleteLater();
        }
        return false;
    }
};

}  // namespace

void layOutWhenShown(QWidget* window) { new FirstShow(window); }

void preparePreview(QPrintPreviewDialog& dialog) {
    dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    for (QPrintPreviewWidget* page : dialog.findChildren<QPrintPreviewWidget*>()) page->fitToWidth();
}

}  // namespace platform
