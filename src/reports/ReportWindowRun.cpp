// ReportWindow: the run, which fills the grid, the totals and the notes from
// the load; the current line; the run deferred through timers.

#include "reports/ReportWindow.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "platform/MessageBox.h"
#include "session/LoginState.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <optional>

namespace reports {

// The named one-shot timers a deferred run and its prints go through.
void ReportWindow::buildRunTimers() {
    const auto oneShot = [this](const QString& name) {
        auto* t = new QTimer(this);
        t->setObjectName(name);
        t->setInterval(config_.deferral->interval);
        t->setSingleShot(true);
        return t;
    };
    runTimer_ = oneShot(config_.deferral->runTimer);
    connect(runTimer_, &QTimer::timeout, this, [this] { runNow(); });
    for (const QString& name : config_.deferral->printTimers) {
        QTimer* t = oneShot(name);
        connect(t, &QTimer::timeout, this, [this] { printNow(); });
        printTimers_ << t;
    }
}

bool ReportWindow::display() {
    if (!validate(FilterPath::View)) return false;
    if (config_.deferral) {
        defer(false, 0);
        return true;
    }
    return run();
}

bool ReportWindow::run() { return runStep(nullptr, 0); }

// One step over the database: a deferral's prepare step, the load and, for a
// print that waited with the run, the print's own reading, in one transaction
// when there is a prepare step. What that step writes (a balance report's
// closing stock) is so what the figures read, whatever another window or
// program writes on the file while the run waits.
bool ReportWindow::runStep(std::optional<ReportPrint>* print, int printIndex) {
    const ReportQuery q = query();
    today = q.today;
    const QSqlDatabase db = session::loginState().Veskconn;
    enum class Failed { Nothing, Load, Print } failed = Failed::Nothing;
    QString message;
    {
        std::optional<db::WriteGuard> step;
        try {
            failed = Failed::Load;
            if (config_.deferral && config_.deferral->prepare) {
                step.emplace(db);
                config_.deferral->prepare(db, q);
            }
            showResult(config_.load(db, q));
            failed = Failed::Print;
            if (print && config_.print) *print = config_.print(*this, printIndex);
            if (step) step->commit();
            failed = Failed::Nothing;
        } catch (const db::DbError& e) {
            message = e.message();
            // Figures read over a prepare step that was rolled back are not shown.
            if (failed == Failed::Print && step) clearReport();
        }
    }
    const QString title = config_.failureTitle.isEmpty() ? windowTitle() : config_.failureTitle;
    switch (failed) {
    case Failed::Nothing:
        return true;
    case Failed::Load:
        if (config_.clearOnFailure) clearReport();
        platform::inform(this, config_.failurePrefix + message, title);
        return false;
    case Failed::Print:
        platform::inform(this, message, title);
        return false;
    }
    return false;
}

void ReportWindow::showResult(const ReportResult& r) {
    clearReport();
    rows_ = r.rows ? r.rows : std::make_shared<platform::ReportRows>();
    compact_ = r.compact;
    fillTotals(config_.totals, *rows_, r);
    for (auto it = notes_.cbegin(); it != notes_.cend(); ++it)
        if (r.texts.contains(it.key())) it.value()->setText(r.texts.value(it.key()));
    if (compact_)
        attachResult(compact_);
    else
        attachResult(rows_);
    for (int i = 0; i < layoutModels_.size(); ++i) {
        std::shared_ptr<platform::ReportRows>& rows = layoutRows_[std::size_t(i)];
        rows = r.layoutRows.value(i);
        if (!rows) rows = std::make_shared<platform::ReportRows>();
        fillTotals(config_.layouts[i].totals, *rows, r);
        layoutModels_[i]->attach(std::shared_ptr<const platform::ReportRows>(rows));
        if (!rows->isEmpty()) layoutGrids_[i]->setCurrentIndex(layoutModels_[i]->index(0, 0));
        followLine(config_.layouts[i].lineBoxes, layoutLineBoxes_[i], rows.get(), rows->isEmpty() ? -1 : 0);
    }
}

void ReportWindow::clearReport() {
    detailKeys_.clear();
    detachResult();
    rows_.reset();
    compact_.reset();
    clearTotals(config_.totals);
    for (QLabel* l : std::as_const(notes_)) l->clear();
    for (int i = 0; i < layoutModels_.size(); ++i) {
        layoutModels_[i]->detach();
        layoutRows_[std::size_t(i)].reset();
        followLine(config_.layouts[i].lineBoxes, layoutLineBoxes_[i], nullptr, -1);
        clearTotals(config_.layouts[i].totals);
    }
}

void ReportWindow::currentLineChanged(int row) {
    // The grid's rows, however the load kept them.
    const GridRows* rows = model_->source();
    const auto cell = [&](const QString& field) {
        return rows && row >= 0 ? rows->value(row, field).toString() : QString();
    };
    for (int i = 0; i < config_.lineBoxes.size(); ++i) lineBoxes_[i]->setText(cell(config_.lineBoxes[i].field));
    for (const ReportNote& n : config_.notes)
        if (!n.lineField.isEmpty()) notes_.value(n.name)->setText(cell(n.lineField));
    if (!config_.detail) return;
    const QVector<ReportLineBox>& keys = config_.detail->keys;
    for (int i = 0; i < keys.size(); ++i) keyBoxes_[i]->setText(cell(keys[i].field));
    loadDetail();
}

void ReportWindow::setButtonsEnabled(bool on) {
    if (view_) view_->setEnabled(on);
    for (QPushButton* p : std::as_const(prints_)) p->setEnabled(on);
    if (excel_) excel_->setEnabled(on);
}

// While a deferred run waits, its buttons and the period it was pressed for
// are held: the run, its prepare step (the closing stock of the To day) and
// its print read the dates the boxes showed at the press.
void ReportWindow::holdWhileWaiting(bool held) {
    if (held == waiting_) return;
    waiting_ = held;
    setButtonsEnabled(!held);
    if (held) {
        QWidget* focus = focusWidget();
        heldFocus_ = nullptr;
        heldPeriod_.clear();
        for (QWidget* w : {static_cast<QWidget*>(periodBox_), static_cast<QWidget*>(dates_[0]),
                           static_cast<QWidget*>(dates_[1])}) {
            if (!w || !w->isEnabled()) continue;
            if (w == focus) heldFocus_ = w;
            heldPeriod_ << QPointer<QWidget>(w);
            w->setEnabled(false);
        }
        focusMovedTo_ = heldFocus_ ? focusWidget() : nullptr;
        return;
    }
    for (const QPointer<QWidget>& w : std::as_const(heldPeriod_))
        if (w) w->setEnabled(true);
    heldPeriod_.clear();
    // A box the hold took the focus from gets it back, unless the user moved it meanwhile.
    if (heldFocus_ && focusWidget() == focusMovedTo_) heldFocus_->setFocus();
    heldFocus_ = nullptr;
    focusMovedTo_ = nullptr;
}

void ReportWindow::defer(bool printRun, int printIndex) {
    const ReportDeferral& d = *config_.deferral;
    holdWhileWaiting(true);
    if (printRun && !printTimers_.isEmpty()) {
        pendingPrint_ = printIndex;
        const int at = d.printTimer ? d.printTimer(query()) : 0;
        printTimers_.value(at, printTimers_.first())->start();
    }
    runTimer_->start();
}

bool ReportWindow::printWaiting() const {
    for (QTimer* t : printTimers_)
        if (t->isActive()) return true;
    return false;
}

bool ReportWindow::runNow() { return runWaiting(nullptr); }

bool ReportWindow::runWaiting(std::optional<ReportPrint>* print) {
    if (runTimer_) runTimer_->stop();
    const QPointer<ReportWindow> alive(this);
    const bool ok = runStep(print, pendingPrint_);
    if (!alive) return false;
    if (!ok) {
        // Nothing of this run is printed or written.
        exportPending_ = false;
        for (QTimer* t : std::as_const(printTimers_)) t->stop();
    }
    // The sheet is written of the dates the run read; a print still waiting keeps them held.
    if (exportPending_) writeSheet();
    if (alive && !printWaiting()) holdWhileWaiting(false);
    return ok;
}

QTimer* ReportWindow::timer(const QString& name) const {
    if (runTimer_ && runTimer_->objectName() == name) return runTimer_;
    for (QTimer* t : printTimers_)
        if (t->objectName() == name) return t;
    return nullptr;
}

}  // namespace reports
