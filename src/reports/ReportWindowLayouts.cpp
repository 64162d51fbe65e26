// ReportWindow: the further layouts of one run, each its own grid, column
// table and totals strip, and the option that chooses among them.

#include "reports/ReportWindow.h"

#include "reports/ReportWindowParts.h"

#include "platform/GridColumns.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace reports {

namespace {

// The layout options stand in one row: Down and Up move the choice along it as Right and Left do.
class ArrowsAlongRow : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Down && key->key() != Qt::Key_Up) return false;
        QKeyEvent along(QEvent::KeyPress, key->key() == Qt::Key_Down ? Qt::Key_Right : Qt::Key_Left, key->modifiers());
        QCoreApplication::sendEvent(watched, &along);
        event->setAccepted(along.isAccepted());  // at the row's end it goes on as that key would
        return true;
    }
};

}  // namespace

using windowparts::gridColumns;
using windowparts::namedBox;
using windowparts::sizeColumns;

// The option buttons that choose the layout, at the head of the period row. They are a group of their
// own, so that Tab stops at the chosen one as at every choice of the window: left to the window's
// other option buttons, they would lose their Tab stop to whichever of those takes the focus.
void ReportWindow::buildLayoutChoice() {
    auto* box = new QGroupBox(this);
    auto* row = new QHBoxLayout(box);
    auto* group = new QButtonGroup(box);
    auto* arrows = new ArrowsAlongRow(box);
    for (int i = 0; i < config_.layoutChoice.captions.size(); ++i) {
        auto* b = new QRadioButton(config_.layoutChoice.captions[i], box);
        b->setObjectName(QStringLiteral("%1_%2").arg(config_.layoutChoice.optionName).arg(i));
        row->addWidget(b);
        group->addButton(b, i);
        b->installEventFilter(arrows);
        layoutOptions_ << b;
    }
    periodRow_->addWidget(box);
}

void ReportWindow::buildLayouts(QVBoxLayout* main) {
    if (config_.layouts.isEmpty() && layoutOptions_.isEmpty()) return;
    layoutRows_.resize(std::size_t(config_.layouts.size()));
    QVector<QGroupBox*> strips;
    for (int i = 0; i < config_.layouts.size(); ++i) {
        const ReportLayoutGrid& l = config_.layouts[i];
        auto* grid = new QTableView(this);
        grid->setObjectName(l.gridName);
        auto* model = new ReportGridModel(gridColumns(l.columns), this);
        styleReportGrid(grid, model);
        sizeColumns(grid, l.columns);
        QVector<QLineEdit*> boxes;
        for (const ReportLineBox& b : l.lineBoxes) {
            QLineEdit* box = namedBox(b.name, this);
            box->setReadOnly(true);
            box->hide();
            boxes << box;
        }
        layoutGrids_ << grid;
        layoutModels_ << model;
        layoutLineBoxes_ << boxes;
        connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this, i](const QModelIndex& now) {
            followLine(config_.layouts[i].lineBoxes, layoutLineBoxes_[i], layoutRows_[std::size_t(i)].get(),
                       now.isValid() ? now.row() : -1);
        });
        connect(grid, &QAbstractItemView::doubleClicked, this, [this, i](const QModelIndex& at) {
            if (at.isValid())
                followLine(config_.layouts[i].lineBoxes, layoutLineBoxes_[i], layoutRows_[std::size_t(i)].get(), at.row());
            if (config_.layouts[i].openLine) config_.layouts[i].openLine(*this);
        });
        main->addWidget(grid, 1);
        strips << (l.totals.isEmpty() && l.totalsCaption.isEmpty()
                       ? nullptr
                       : buildTotals(grid, l.columns, l.totalsName, l.totalsCaption, l.totalsCaptionName, l.totals,
                                     nullptr, false));
    }
    for (QGroupBox* strip : std::as_const(strips))
        if (strip) main->addWidget(strip);
    layoutTotals_ = strips;
    for (int i = 0; i < layoutOptions_.size(); ++i)
        connect(layoutOptions_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) showLayout(i);
        });
    const int chosen = std::clamp(config_.layoutChoice.chosen, 0, int(config_.layouts.size()));
    if (QRadioButton* b = layoutOptions_.value(chosen)) b->setChecked(true);
    showLayout(chosen);
}

void ReportWindow::showLayout(int chosen) {
    const int shown = chosen <= int(config_.layouts.size()) ? chosen : 0;
    grid_->setVisible(shown == 0);
    if (totalsFrame_) totalsFrame_->setVisible(shown == 0);
    for (int i = 0; i < layoutGrids_.size(); ++i) {
        layoutGrids_[i]->setVisible(shown == i + 1);
        if (layoutTotals_[i]) layoutTotals_[i]->setVisible(shown == i + 1);
    }
    // The report's own columns and boxes of some options only.
    int at = 0;
    for (const ReportColumn& c : config_.columns) {
        if (c.caption.isEmpty()) continue;
        if (!c.layouts.isEmpty()) grid_->setColumnHidden(at, !c.layouts.contains(chosen));
        ++at;
    }
    platform::refitColumns(grid_);
    for (const ReportTotal& t : config_.totals)
        if (!t.layouts.isEmpty()) totalsPlace_->setWanted(totalBoxes_.value(t.name), t.layouts.contains(chosen));
}

int ReportWindow::shownLayout() const {
    const int chosen = layoutChosen();
    return chosen <= int(config_.layouts.size()) ? chosen : 0;
}

int ReportWindow::layoutChosen() const {
    for (int i = 0; i < layoutOptions_.size(); ++i)
        if (layoutOptions_[i]->isChecked()) return i;
    return 0;
}

std::shared_ptr<platform::ReportRows> ReportWindow::layoutRows(int i) const {
    return i >= 0 && std::size_t(i) < layoutRows_.size() ? layoutRows_[std::size_t(i)] : nullptr;
}

void ReportWindow::followLine(const QVector<ReportLineBox>& specs, const QVector<QLineEdit*>& boxes,
                              const platform::ReportRows* rows, int row) {
    const bool on = rows && row >= 0 && row < rows->rowCount();
    for (int i = 0; i < specs.size(); ++i) boxes[i]->setText(on ? rows->value(row, specs[i].field).toString() : QString());
}

}  // namespace reports
