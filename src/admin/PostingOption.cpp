/*
 * Edits one yes-or-no setting of the logged-in company: whether saved vouchers are posted
 * automatically. The constructor reads it together with its row version into read_, and onSave
 * writes it back against that version and then updates the session.
 */
#include "admin/PostingOption.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "admin/AdminUi.h"
#include "admin/SettingsRules.h"
#include "session/LoginState.h"
#include "db/RowVersion.h"

namespace admin {

namespace {
const QString kCaption = QStringLiteral("Voucher Posting Preferences");
}

PostingOption::PostingOption(QWidget* parent) : QDialog(parent) {
    ui::prepareDialog(this, "PostingOption", kCaption);
    OptCheck = new QCheckBox(QStringLiteral("Automatically post vouchers, when saved."), this);
    OptCheck->setObjectName(QStringLiteral("OptCheck"));
    SaveBttn = ui::button(this, "SaveBttn", QStringLiteral("Save"));
    CancelBttn = ui::button(this, "CancelBttn", QStringLiteral("Cancel"));
    auto* buttons = ui::buttonRow(SaveBttn, CancelBttn);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(ui::heading(this, QStringLiteral("VOUCHER POSTING PREFS")));
    outer->addWidget(OptCheck);
    outer->addLayout(buttons);
    connect(SaveBttn, &QPushButton::clicked, this, &PostingOption::onSave);
    connect(CancelBttn, &QPushButton::clicked, this, &QDialog::reject);
    try {
        OptCheck->setChecked(
            readPostingPreference(session::loginState().Veskconn, session::loginState().CompanyID, &read_));
    } catch (const db::DbError& e) {
        // After a failed read the box keeps its initial unchecked state, which then does not
        // reflect the stored setting.
        ui::showFailure(this, e, kCaption);
    }
}

void PostingOption::onSave() {
    const bool autoPost = OptCheck->isChecked();
    try {
        // The returned version replaces the old one, so read_ matches the row just written.
        read_ = savePostingPreference(session::loginState().Veskconn, session::loginState().CompanyID, read_,
                                         autoPost);
    } catch (const db::StaleRow& e) {
        ui::refuseStale(this, e, QStringLiteral("This company"), ui::reopenToReadAgain());
        return;
    } catch (const db::DbError& e) {
        ui::showFailure(this, e, kCaption);
        return;
    }
    // The session's flag changes only after the write, so a refused or failed save leaves it as it
    // was.
    session::loginState().AutoPost = autoPost ? 1 : 0;
    accept();
}

}  // namespace admin
