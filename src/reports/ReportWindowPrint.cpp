// ReportWindow: the print.

#include "reports/ReportWindow.h"

#include "db/DbError.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"

#include <QPointer>
#include <QTimer>

namespace reports {

bool ReportWindow::print(int index) {
    if (!validate(FilterPath::Print)) return false;
    if (config_.deferral) {
        defer(true, index);
        return true;
    }
    if (!run()) return false;
    return printPrepared(index);
}

bool ReportWindow::printPrepared(int index) {
    if (!config_.print) return false;
    std::optional<ReportPrint> p;
    try {
        p = config_.print(*this, index);
    } catch (const db::DbError& e) {
        platform::inform(this, e.message(), config_.failureTitle.isEmpty() ? windowTitle() : config_.failureTitle);
        return false;
    }
    return showPrint(std::move(p));
}

bool ReportWindow::showPrint(std::optional<ReportPrint> p) {
    if (!p) return false;
    // A print without a caption of its own is captioned as its window, and a print to PDF offers
    // the report's own name, the window's, unless its layout names what it prints more closely.
    if (p->layout.title.isEmpty()) p->layout.title = windowTitle();
    if (p->layout.fileName.isEmpty()) p->layout.fileName = windowTitle();
    if (p->data) {
        // Held by the window while its layout is shown.
        printData_ = p->data;
        const QPointer<ReportWindow> alive(this);
        platform::showPreview(p->layout, *printData_, this);
        if (alive) printData_.reset();  // a window closed meanwhile is gone with its data
    } else {
        if (!rows_) return false;
        platform::showPreview(p->layout, platform::ReportData(*rows_), this);
    }
    return true;
}

bool ReportWindow::printNow() {
    for (QTimer* t : std::as_const(printTimers_)) t->stop();
    // The totals a print copies, and its figures, belong to this run: read in its step.
    if (runTimer_ && runTimer_->isActive()) {
        std::optional<ReportPrint> p;
        if (!runWaiting(&p)) return false;
        return showPrint(std::move(p));
    }
    holdWhileWaiting(false);
    return printPrepared(pendingPrint_);
}

}  // namespace reports
