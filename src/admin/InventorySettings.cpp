/*
 * Lets the user pick one inward and one outward kind of document, and stores the pair as a single
 * code. The constructor reads the stored value, splits it into two digits and checks the matching
 * buttons; onSave joins the checked digits again. Each button's id in its group is its digit,
 * which ties the buttons to the code. The session's copy is updated only after the database write
 * has succeeded.
 */
#include "admin/InventorySettings.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "admin/AdminUi.h"
#include "admin/SettingsRules.h"
#include "session/LoginState.h"
#include "db/RowVersion.h"

namespace admin {

namespace {
const QString kCaption = QStringLiteral("Inventory Movement Settings");
}

InventorySettings::InventorySettings(QWidget* parent) : QDialog(parent) {
    ui::prepareDialog(this, "InventorySettings", kCaption);
    auto* inBox = new QGroupBox(QStringLiteral("Inwards Inventory Movement Through"), this);
    auto* outBox = new QGroupBox(QStringLiteral("Outwards Inventory Movement Through"), this);
    inward_ = new QButtonGroup(this);
    outward_ = new QButtonGroup(this);
    auto* inLayout = new QVBoxLayout(inBox);
    auto* outLayout = new QVBoxLayout(outBox);
    // The blank first entry lets the captions be indexed by the same digits, from 1, as the
    // buttons.
    const QString inCaptions[] = {
        {}, QStringLiteral("Inwards Gate Passes"), QStringLiteral("Purchases")};
    const QString outCaptions[] = {{},
                                   QStringLiteral("Outwards Gate Passes"),
                                   QStringLiteral("Delivery Challans"),
                                   QStringLiteral("Sale Invoices")};
    for (int d = 1; d <= 2; ++d) {
        InvIn[d] = new QRadioButton(inCaptions[d], inBox);
        InvIn[d]->setObjectName(QStringLiteral("InvIn_%1").arg(d));
        // The explicit id is what checkedId returns in onSave, so it must stay equal to the digit
        // in the stored code.
        inward_->addButton(InvIn[d], d);
        inLayout->addWidget(InvIn[d]);
    }
    for (int d = 1; d <= 3; ++d) {
        InvOut[d] = new QRadioButton(outCaptions[d], outBox);
        InvOut[d]->setObjectName(QStringLiteral("InvOut_%1").arg(d));
        outward_->addButton(InvOut[d], d);
        outLayout->addWidget(InvOut[d]);
    }
    // Only purchases and sale invoices can be chosen; the others show a stored choice.
    InvIn[1]->setEnabled(false);
    InvOut[1]->setEnabled(false);
    InvOut[2]->setEnabled(false);
    SaveBttn = ui::button(this, "SaveBttn", QStringLiteral("Save"));
    CancelBttn = ui::button(this, "CancelBttn", QStringLiteral("Cancel"));
    auto* groups = new QHBoxLayout;
    groups->addWidget(inBox);
    groups->addWidget(outBox);
    auto* buttons = ui::buttonRow(SaveBttn, CancelBttn);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(ui::heading(this, QStringLiteral("INVENTORY MOVEMENT SETTINGS")));
    outer->addLayout(groups);
    outer->addLayout(buttons);
    connect(SaveBttn, &QPushButton::clicked, this, &InventorySettings::onSave);
    connect(CancelBttn, &QPushButton::clicked, this, &QDialog::reject);

    try {
        stored_ = readStockMovement(session::loginState().Veskconn, session::loginState().CompanyID, &read_);
    } catch (const db::DbError& e) {
        ui::showFailure(this, e, kCaption);
    }
    // A digit of 0 means no stored choice and leaves the group unchecked. Any other digit indexes
    // the array directly, so it must not exceed 2 here or 3 for the outward group.
    if (const int in = stockMovementInward(stored_)) InvIn[in]->setChecked(true);
    if (const int out = stockMovementOutward(stored_)) InvOut[out]->setChecked(true);
}

void InventorySettings::onSave() {
    // checkedId gives -1 for a group with nothing checked. With Purchases and Sale Invoices
    // checked, the digits passed are 2 and 3.
    const int code = stockMovementCode(inward_->checkedId(), outward_->checkedId());
    // Without a choice in both groups the stored value stays, and so do the flags.
    if (code != 0) {
        try {
            const session::LoginState& s = session::loginState();
            // The write goes out with the version read earlier, and the version it returns
            // replaces that one.
            read_ = saveStockMovement(s.Veskconn, s.CompanyID, read_, code);
        } catch (const db::StaleRow& e) {
            ui::refuseStale(this, e, QStringLiteral("This company"), ui::reopenToReadAgain());
            return;
        } catch (const db::DbError& e) {
            ui::showFailure(this, e, kCaption);
            return;
        }
        session::applyStockMovement(session::loginState(), code);
    }
    // This is also reached when no code was formed, so Save then closes the window without
    // writing.
    accept();
}

}  // namespace admin
