// ReportWindow: the detail grid of the lines behind the current line.

#include "reports/ReportWindow.h"

#include "reports/ReportWindowParts.h"

#include "db/DbError.h"
#include "platform/MessageBox.h"
#include "session/LoginState.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace reports {

using windowparts::gridColumns;
using windowparts::namedBox;
using windowparts::sizeColumns;

// Shows the lines behind the report's current line in a second grid and opens the voucher of a
// clicked one. Hidden key boxes hold the values that identify the current line; loadDetail() reads
// them, fetches the rows and remembers the keys so that the same detail is not read twice.
// setDetailLine() is the one place that moves the current detail line and fills LTranNo and
// LTranType, from which openDetailLine() drills down. config_.detail must be set before any of
// this runs.
void ReportWindow::buildDetail(QVBoxLayout* main) {
    const ReportDetail& d = *config_.detail;
    for (const ReportLineBox& k : d.keys) {
        QLineEdit* box = namedBox(k.name, this);
        box->setReadOnly(true);
        box->hide();
        keyBoxes_ << box;
    }
    if (!d.caption.isEmpty()) {
        auto* label = new QLabel(d.caption, this);
        label->setObjectName(d.captionName);
        main->addWidget(label);
    }
    detailGrid_ = new QTableView(this);
    detailGrid_->setObjectName(d.gridName);
    detailModel_ = new ReportGridModel(gridColumns(d.columns), this);
    styleReportGrid(detailGrid_, detailModel_);
    sizeColumns(detailGrid_, d.columns, d.hiddenFields);
    // The view has a selection model only once its model is set, so this must follow
    // styleReportGrid().
    connect(detailGrid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& now) { setDetailLine(now.isValid() ? now.row() : -1); });
    connect(detailGrid_, &QAbstractItemView::clicked, this, [this](const QModelIndex& at) {
        if (at.isValid()) openDetailLine(at.row());
    });
    main->addWidget(detailGrid_, 1);
}

void ReportWindow::loadDetail() {
    const ReportDetail& d = *config_.detail;
    QStringList keys;
    for (QLineEdit* box : std::as_const(keyBoxes_)) {
        if (box->text().isEmpty()) return;  // no line to show: the detail stays as it is
        keys << box->text();
    }
    if (keys == detailKeys_) return;  // read already since the last run
    platform::ReportRows rows;
    try {
        rows = d.load(session::loginState().Veskconn, query(), keys);
    } catch (const db::DbError& e) {
        platform::inform(this, config_.failurePrefix + e.message(),
                         config_.failureTitle.isEmpty() ? windowTitle() : config_.failureTitle);
        // The former rows and keys stay in place, so the next call with these keys tries the read
        // again.
        return;
    }
    detailRows_ = std::make_shared<const platform::ReportRows>(std::move(rows));
    detailKeys_ = keys;
    detailModel_->attach(detailRows_);
    setDetailLine(detailRows_->isEmpty() ? -1 : 0);
}

// A row outside the loaded ones becomes -1, which blanks both boxes.
void ReportWindow::setDetailLine(int row) {
    if (!detailRows_ || row < 0 || row >= detailRows_->rowCount()) row = -1;
    detailLine_ = row;
    LTranNo->setText(row < 0 ? QString() : detailRows_->value(row, QStringLiteral("TranNo")).toString());
    LTranType->setText(row < 0 ? QString() : detailRows_->value(row, QStringLiteral("TranType")).toString());
    // Moving the grid's current cell calls this method again through currentRowChanged; the
    // comparison ends that round, as the grid is on the row by then.
    if (row >= 0 && detailGrid_->currentIndex().row() != row) detailGrid_->setCurrentIndex(detailModel_->index(row, 0));
}

documents::DrillDownOutcome ReportWindow::openDetailLine(int row) {
    setDetailLine(row);
    if (detailLine_ < 0) return documents::DrillDownOutcome::NoLine;
    return documents::DrillDownToVoucher(LTranNo->text(), LTranType->text(), this, config_.detail->drill);
}

}  // namespace reports
