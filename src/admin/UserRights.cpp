/*
 * Shows the rights as a grid and lets a double-click withhold or allow one for the chosen
 * operator. The grid holds a status column for each operator slot, and showChosenOperator() hides
 * all but the one belonging to the user picked in LoginList. Flips go into batch_, which is the
 * source for the cell texts, and reach the database on Save. Changes made for several operators
 * therefore collect in one batch and are saved together.
 */
#include "admin/UserRights.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "admin/AdminUi.h"
#include "admin/UserRules.h"
#include "session/LoginState.h"
#include "db/RowVersion.h"
#include "platform/StaleRowRefusal.h"

namespace admin {

namespace {
const QString kCaption = QStringLiteral("User Rights Settings");
// An empty cell means the right is allowed.
const QString kNotAllowed = QStringLiteral("Not Allowed");
}  // namespace

UserRights::UserRights(QWidget* parent) : QDialog(parent) {
    ui::prepareDialog(this, "UserRights", kCaption);
    LoginList = new QComboBox(this);
    LoginList->setObjectName(QStringLiteral("LoginList"));
    RightsGrid = new QTableWidget(0, 2 + kOperatorColumns, this);
    RightsGrid->setObjectName(QStringLiteral("RightsGrid"));
    RightsGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    RightsGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    RightsGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    RightsGrid->verticalHeader()->setVisible(false);
    QStringList headers = {QStringLiteral("RightID"), QStringLiteral(" Right Type")};
    for (int k = 1; k <= kOperatorColumns; ++k)
        headers << QStringLiteral("   Right Allowed Status");
    RightsGrid->setHorizontalHeaderLabels(headers);
    // Widths are converted at 15 twips to a pixel: 615 / 15 = 41 and 6090 / 15 = 406.
    RightsGrid->setColumnWidth(0, 41);   // 615 twips
    RightsGrid->setColumnWidth(1, 406);  // 6090 twips
    for (int k = 1; k <= kOperatorColumns; ++k) RightsGrid->setColumnWidth(statusColumn(k), 133);
    SaveBttn = ui::button(this, "SaveBttn", QStringLiteral("Save"));
    CancelBttn = ui::button(this, "CancelBttn", QStringLiteral("Cancel"));

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Select User"), this));
    top->addWidget(LoginList, 1);
    auto* buttons = ui::buttonRow(SaveBttn, CancelBttn);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(ui::heading(this, QStringLiteral("User Rights Settings")));
    outer->addLayout(top);
    outer->addWidget(new QLabel(
        QStringLiteral("Double-click on selected right type to change right status."), this));
    outer->addWidget(RightsGrid);
    outer->addLayout(buttons);
    resize(760, 520);

    try {
        // The user number travels as item data, and chosenColumn() turns it into the operator
        // column.
        for (const UserEntry& u : listOperators(session::loginState().Veskconn))
            LoginList->addItem(u.userName, u.userId);
    } catch (const db::DbError& e) {
        ui::showFailure(this, e, kCaption);
    }
    // Selected before the signal is connected, so the constructor fills the grid first and then
    // picks the visible column itself.
    LoginList->setCurrentIndex(LoginList->count() > 0 ? 0 : -1);
    reloadRights();
    showChosenOperator();

    connect(LoginList, &QComboBox::currentIndexChanged, this, [this] { showChosenOperator(); });
    connect(RightsGrid, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { onDoubleClick(row); });
    connect(SaveBttn, &QPushButton::clicked, this, &UserRights::onSave);
    connect(CancelBttn, &QPushButton::clicked, this, &UserRights::onCancel);
}

// Gives 0 when no user is chosen or the user has no operator column; callers take 0 as nothing to
// show or change.
int UserRights::chosenColumn() const {
    if (LoginList->currentIndex() < 0) return 0;
    return operatorColumnOf(LoginList->currentData().toInt());
}

// Discards pending flips when the read succeeds. When it fails, batch_ still holds its earlier
// rows with their flips, and the grid is drawn from those. Hidden columns stay hidden when rows
// are replaced, so the chosen operator's view survives.
void UserRights::reloadRights() {
    try {
        batch_.load(session::loginState().Veskconn);
    } catch (const db::DbError& e) {
        ui::showFailure(this, e, kCaption);
    }
    RightsGrid->setRowCount(batch_.size());
    for (int i = 0; i < batch_.size(); ++i) {
        const RightRow& r = batch_.row(i);
        // The table owns its items and deletes the one it replaces, so repeated reloads do not
        // pile up cells.
        RightsGrid->setItem(i, 0, new QTableWidgetItem(QString::number(r.rightId)));
        RightsGrid->setItem(i, 1, new QTableWidgetItem(r.rightType));
        for (int k = 1; k <= kOperatorColumns; ++k) {
            auto* cell = new QTableWidgetItem(r.withheld[k - 1] ? kNotAllowed : QString());
            cell->setTextAlignment(Qt::AlignCenter);
            RightsGrid->setItem(i, statusColumn(k), cell);
        }
    }
}

void UserRights::showChosenOperator() {
    const int chosen = chosenColumn();
    // With no operator, no status column is shown.
    for (int k = 1; k <= kOperatorColumns; ++k)
        RightsGrid->setColumnHidden(statusColumn(k), k != chosen);
}

// Which cell of the row was clicked does not matter: the flip applies to the chosen operator's
// column. The bounds test also guards the item() access below.
void UserRights::onDoubleClick(int row) {
    const int column = chosenColumn();
    if (column == 0 || row < 0 || row >= batch_.size()) return;
    RightsGrid->setCurrentCell(row, statusColumn(column));
    batch_.flip(row, column);
    // The text is taken from the batch after the flip, so the cell shows what a save would write.
    RightsGrid->item(row, statusColumn(column))
        ->setText(batch_.row(row).withheld[column - 1] ? kNotAllowed : QString());
}

// A successful save needs no reload, since the batch takes over the stored values and the grid
// already shows them; the window stays open. After a stale row the flips are still in the batch,
// but the old read keeps refusing them until Cancel loads the rights again.
void UserRights::onSave() {
    try {
        batch_.save(session::loginState().Veskconn);
    } catch (const db::StaleRow& e) {
        platform::StaleRowWords words;
        words.row = QStringLiteral("A right changed here");
        words.refused = QStringLiteral("nothing was saved");
        words.readAgain = QStringLiteral("Press Cancel to read the rights again, then make your changes.");
        platform::refuseStaleRow(this, e, words);
    } catch (const db::DbError& e) {
        // The changes stay pending, so "Save" can be tried again.
        ui::showFailure(this, e, kCaption);
    }
}

// Does not close the window: it reads the rights again and leaves the chosen user as it is.
void UserRights::onCancel() { reloadRights(); }

}  // namespace admin
