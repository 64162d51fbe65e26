/*
 * Provides the nine company detail boxes as shared helpers, and a dialog that uses them to edit
 * the logged-in company. The helpers build, fill and read the boxes by index, and the Companies
 * window uses them too. The dialog loads the row together with its read, passes that read back on
 * saving so that a change made elsewhere is noticed, and refreshes the login state only once the
 * save has succeeded.
 */
#include "admin/CompanyInfo.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "admin/AdminUi.h"
#include "session/LoginState.h"
#include "db/DbError.h"
#include "platform/WindowLayout.h"

namespace admin {

namespace {
const QString kCaption = QStringLiteral("Company Setup");
}

// The index i ties together caption, length limit, object name and grid row. With firstRow 0 the
// last box, Info_8, lands in row 8, which leaves row kCompanyDetailCount (9) free for a caller's
// own widget.
void buildDetailBoxes(QWidget* owner, QGridLayout* grid, int firstRow,
                      QLineEdit* boxes[kCompanyDetailCount], QLabel* labels[kCompanyDetailCount]) {
    for (int i = 0; i < kCompanyDetailCount; ++i) {
        labels[i] = new QLabel(companyDetailCaptions().at(i), owner);
        boxes[i] = ui::box(owner, QStringLiteral("Info_%1").arg(i), companyDetailLimit(i));
        ui::selectAllOnEntry(boxes[i]);
        labels[i]->setBuddy(boxes[i]);
        grid->addWidget(labels[i], firstRow + i, 0);
        grid->addWidget(boxes[i], firstRow + i, 1);
    }
    QFont bold = boxes[0]->font();
    bold.setBold(true);
    boxes[0]->setFont(bold);
}

QStringList detailTabOrder() {
    QStringList names;
    // Differs from the index order in two places: 5 (e-mail) comes before 4 (website), and 7
    // (registration) before 6 (N.T.N.). The names must match those given in buildDetailBoxes.
    for (const int i : {0, 1, 2, 3, 5, 4, 7, 6, 8}) names << QStringLiteral("Info_%1").arg(i);
    return names;
}

CompanyDetails detailsFrom(QLineEdit* const boxes[kCompanyDetailCount]) {
    CompanyDetails d;
    // The text is taken exactly as typed, with no trimming.
    for (int i = 0; i < kCompanyDetailCount; ++i) d.values[i] = boxes[i]->text();
    return d;
}

void showDetails(QLineEdit* boxes[kCompanyDetailCount], const CompanyDetails& details) {
    for (int i = 0; i < kCompanyDetailCount; ++i) boxes[i]->setText(details.values[i]);
}

CompanyInfo::CompanyInfo(QWidget* parent) : QDialog(parent) {
    ui::prepareDialog(this, "CompanyInfo", kCaption);
    auto* grid = new QGridLayout;
    buildDetailBoxes(this, grid, 0, Info, InfoLbl);
    SaveBttn = ui::button(this, "SaveBttn", QStringLiteral("Save"));
    CancelBttn = ui::button(this, "CancelBttn", QStringLiteral("Cancel"));
    auto* buttons = ui::buttonRow(SaveBttn, CancelBttn);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(ui::heading(this, QStringLiteral("MY COMPANY SETUP")));
    outer->addLayout(grid);
    outer->addLayout(buttons);

    platform::setTabOrder(this, detailTabOrder());

    connect(SaveBttn, &QPushButton::clicked, this, &CompanyInfo::onSave);
    connect(CancelBttn, &QPushButton::clicked, this, &CompanyInfo::onCancel);
    move(0, 0);
    load();
}

void CompanyInfo::load() {
    try {
        const CompanyRow row = readCompany(session::loginState().Veskconn, session::loginState().CompanyID);
        showDetails(Info, row.details);
        // Kept for the next save to compare against; when the read throws, the boxes and read_
        // stay as they were.
        read_ = row.read;
    } catch (const db::DbError& e) {
        ui::showFailure(this, e, kCaption);
    }
}

void CompanyInfo::onSave() {
    const CompanyDetails details = detailsFrom(Info);
    try {
        // No inactive flag is passed, so the stored one is left alone. When the call throws, read_
        // is not assigned and still describes the row as first read.
        read_ = saveCompany(session::loginState().Veskconn, session::loginState().CompanyID, read_, details);
    } catch (const db::StaleRow& e) {
        ui::refuseStale(this, e, QStringLiteral("This company"), ui::reopenToReadAgain());
        return;
    } catch (const db::DbError& e) {
        ui::showFailure(this, e, kCaption);
        return;
    }
    refreshCompanyDetails(details);
    accept();
}

void CompanyInfo::onCancel() {
    // Puts the stored values back in the boxes before closing, so the abandoned typing does not
    // stay in the dialog object.
    load();
    reject();
}

}  // namespace admin
