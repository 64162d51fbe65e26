/*
 * Shows the list of companies beside the detail boxes of the one picked, and saves changes one
 * company at a time. reload fills rows_ and CoList in the same order, so a list row number is also
 * the index into rows_, and shown_ remembers which one the boxes belong to. showRow copies a
 * cached row into the boxes, and onSave writes the boxes back through saveCompany and then brings
 * the cached row up to date.
 */
#include "admin/Companies.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "admin/AdminUi.h"
#include "admin/CompanyInfo.h"
#include "session/LoginState.h"
#include "db/DbError.h"
#include "platform/StaleRowRefusal.h"
#include "platform/WindowLayout.h"

namespace admin {

namespace {
const QString kCaption = QStringLiteral("List of Companies");
}

Companies::Companies(QWidget* parent) : QDialog(parent) {
    ui::prepareDialog(this, "Companies", kCaption);
    CoList = new QListWidget(this);
    CoList->setObjectName(QStringLiteral("CoList"));
    auto* grid = new QGridLayout;
    buildDetailBoxes(this, grid, 0, Info, InfoLbl);
    InfoLbl[0]->setText(QStringLiteral("Company Name"));
    StatusOpt = new QCheckBox(QStringLiteral("Inactive"), this);
    StatusOpt->setObjectName(QStringLiteral("StatusOpt"));
    grid->addWidget(StatusOpt, kCompanyDetailCount, 1);
    // Hidden, but it works as a trigger: showRow writes the company's id into it, and the change
    // of text decides whether StatusOpt can be used.
    CompID = ui::box(this, QStringLiteral("CompID"), 10);
    CompID->setVisible(false);
    connect(CompID, &QLineEdit::textChanged, this, [this](const QString& id) {
        // The company the user is logged into cannot be made inactive here.
        StatusOpt->setEnabled(!id.isEmpty() && id.toInt() != session::loginState().CompanyID);
    });
    SaveBttn = ui::button(this, "SaveBttn", QStringLiteral("Save"));
    CancelBttn = ui::button(this, "CancelBttn", QStringLiteral("Cancel"));

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Select Company"), this));
    left->addWidget(CoList);
    auto* body = new QHBoxLayout;
    body->addLayout(left);
    body->addLayout(grid);
    auto* buttons = ui::buttonRow(SaveBttn, CancelBttn);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(ui::heading(this, QStringLiteral("LIST OF COMPANIES")));
    outer->addLayout(body);
    outer->addLayout(buttons);

    // The company is chosen first, then its details are typed as in the company's own window.
    platform::setTabOrder(this, QStringList{QStringLiteral("CoList")} + detailTabOrder());

    ui::showHighlightedRow(CoList, [this](int row) { showRow(row); });
    connect(SaveBttn, &QPushButton::clicked, this, &Companies::onSave);
    connect(CancelBttn, &QPushButton::clicked, this, &Companies::onCancel);
    move(0, 0);
    // Comes last because it goes through showRow, which needs the boxes, StatusOpt and the CompID
    // connection to be in place.
    reload();
}

// Gives 0 when no row is shown, which onSave takes as nothing to save.
int Companies::shownCompany() const {
    return shown_ >= 0 && shown_ < rows_.size() ? rows_[shown_].companyId : 0;
}

void Companies::reload() {
    try {
        rows_ = listCompanies(session::loginState().Veskconn);
    } catch (const db::DbError& e) {
        // A failed read leaves an empty list and blank boxes rather than rows from an earlier
        // read.
        rows_.clear();
        ui::showFailure(this, e, kCaption);
    }
    CoList->clear();
    for (const CompanyRow& r : rows_) {
        auto* item = new QListWidgetItem(r.details.name(), CoList);
        item->setData(Qt::UserRole, r.companyId);
    }
    // With no companies, -1 takes the branch of showRow that blanks the boxes.
    showRow(rows_.isEmpty() ? -1 : 0);
}

void Companies::showRow(int row) {
    // Picking another company drops what was typed and not saved.
    shown_ = row;
    if (row < 0 || row >= rows_.size()) {
        showDetails(Info, CompanyDetails{});
        StatusOpt->setChecked(false);
        CompID->clear();
        return;
    }
    ui::highlightRow(CoList, row);
    showDetails(Info, rows_[row].details);
    StatusOpt->setChecked(rows_[row].inactive);
    CompID->setText(QString::number(rows_[row].companyId));
}

void Companies::onSave() {
    const int company = shownCompany();
    if (company == 0) return;
    const CompanyDetails details = detailsFrom(Info);
    // Stays empty for the logged-in company, so its save writes the nine details and leaves the
    // flag column alone; any other company's save writes ten columns.
    std::optional<bool> inactive;
    if (company != session::loginState().CompanyID) inactive = StatusOpt->isChecked();
    db::RowRead read;
    try {
        read = saveCompany(session::loginState().Veskconn, company, rows_[shown_].read, details, inactive);
    } catch (const db::StaleRow& e) {
        platform::refuseStaleRow(this, e, platform::cancelReadsAgain(QStringLiteral("This company"), QStringLiteral("companies")));
        return;
    } catch (const db::DbError& e) {
        ui::showFailure(this, e, kCaption);
        return;
    }
    // The cached row takes over what was stored, above all the new read: a second Save of the same
    // company would otherwise be compared with values that the first one had already replaced.
    CompanyRow& r = rows_[shown_];
    r.read = read;
    r.details = details;
    if (inactive) r.inactive = *inactive;
    CoList->item(shown_)->setText(details.name());
}

// Drops unsaved typing by reading all companies again; the window stays open and goes back to the
// first row.
void Companies::onCancel() { reload(); }

}  // namespace admin
