/*
 * Shows the stored financial years in a list beside boxes for the dates, abbreviation and number
 * of the highlighted one. reload reads the rows and hands one to showYear, which fills the boxes.
 * Changing a date or pressing New turns browsing off, so the list and New stay disabled until
 * reload turns it on again after a save or a cancel. currentFyid_ is the number onSave writes,
 * with 0 meaning that no year is shown, and loading_ marks date changes made by the code rather
 * than the user.
 */
#include "admin/FinancialYears.h"
#include "platform/DateBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "admin/AdminUi.h"
#include "session/LoginState.h"
#include "db/RowVersion.h"
#include "platform/MessageBox.h"

namespace admin {

namespace {
const QString kCaption = QStringLiteral("Financial Years");
}

FinancialYears::FinancialYears(QWidget* parent) : QDialog(parent) {
    ui::prepareDialog(this, "FinancialYears", kCaption);

    FYList = new QListWidget(this);
    FYList->setObjectName(QStringLiteral("FYList"));
    for (int i = 0; i < 2; ++i) {
        FYDate[i] = new platform::DateBox(this);
        FYDate[i]->setObjectName(QStringLiteral("FYDate_%1").arg(i));
        // The range is set before the signal is connected: narrowing it can move the box's date,
        // and dateChanged would then use AddBttn before it has been created.
        FYDate[i]->setDateRange(earliestYearDate(), latestYearDate());
        FYDate[i]->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
        FYDate[i]->setCalendarPopup(true);
        connect(FYDate[i], &QDateEdit::dateChanged, this, [this] { dateChanged(); });
    }
    FYAbbreviation = ui::box(this, QStringLiteral("FYAbbreviation"), 50);
    FID = ui::box(this, QStringLiteral("FID"), 10);
    FID->setReadOnly(true);
    FID->setFocusPolicy(Qt::NoFocus);
    AddBttn = ui::button(this, "AddBttn", QStringLiteral("New"),
                         QStringLiteral("Add New Financial Year"));
    SaveBttn = ui::button(this, "SaveBttn", QStringLiteral("Save"), QStringLiteral("Save"));
    CancelBttn = ui::button(this, "CancelBttn", QStringLiteral("Cancel"), QStringLiteral("Cancel"));

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Starting Date"), this), 0, 0);
    fields->addWidget(FYDate[0], 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Ending Date"), this), 1, 0);
    fields->addWidget(FYDate[1], 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("Abbreviation"), this), 2, 0);
    fields->addWidget(FYAbbreviation, 2, 1);
    fields->addWidget(FID, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(AddBttn);
    buttons->addWidget(SaveBttn);
    buttons->addWidget(CancelBttn);
    auto* body = new QHBoxLayout;
    body->addWidget(FYList);
    auto* right = new QVBoxLayout;
    right->addLayout(fields);
    right->addLayout(buttons);
    body->addLayout(right);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(ui::heading(this, QStringLiteral("FINANCIAL YEARS")));
    outer->addLayout(body);

    ui::showHighlightedRow(FYList, [this](int row) { showYear(row); });
    // A new year puts its own dates in the boxes; Cancel closes the window.
    platform::readsNoDates(AddBttn);
    platform::readsNoDates(CancelBttn);
    connect(AddBttn, &QPushButton::clicked, this, &FinancialYears::onAdd);
    connect(SaveBttn, &QPushButton::clicked, this, &FinancialYears::onSave);
    connect(CancelBttn, &QPushButton::clicked, this, &FinancialYears::onCancel);

    reload(0);
}

// Rereads the years and shows the one numbered currentFyid, or the first when none matches. With
// years numbered 4, 7 and 9, passing 7 shows row 1 and passing 0 shows row 0.
void FinancialYears::reload(int currentFyid) {
    try {
        years_ = listFinancialYears(session::loginState().Veskconn);
    } catch (const db::DbError& e) {
        // After a failed read the list is empty, so row becomes -1 and showYear clears the number.
        years_.clear();
        ui::showFailure(this, e, kCaption);
    }
    loading_ = true;
    FYList->clear();
    int row = years_.isEmpty() ? -1 : 0;
    for (int i = 0; i < years_.size(); ++i) {
        FYList->addItem(years_[i].abbreviation);
        if (years_[i].fyid == currentFyid) row = i;
    }
    loading_ = false;
    adding_ = false;
    setBrowsing(true);
    showYear(row);
}

void FinancialYears::showYear(int row) {
    // With the number at 0, onSave returns at once. The date boxes keep what they last held.
    if (row < 0 || row >= years_.size()) {
        currentFyid_ = 0;
        FID->clear();
        FYAbbreviation->clear();
        return;
    }
    const FinancialYearRow& y = years_[row];
    loading_ = true;
    currentFyid_ = y.fyid;
    ui::highlightRow(FYList, row);
    // A stored date outside the pickers' range is shown as it is, never silently moved.
    for (int i = 0; i < 2; ++i) {
        const QDate stored = i == 0 ? y.firstDay : y.lastDay;
        // The range is widened before the date is set, because the box keeps its date within its
        // range. It starts from the usual limits each time, so an odd date in one year does not
        // widen the range for the next year shown.
        if (stored.isValid())
            FYDate[i]->setDateRange(qMin(earliestYearDate(), stored),
                                    qMax(latestYearDate(), stored));
        FYDate[i]->setDate(stored);
    }
    FYAbbreviation->setText(y.abbreviation);
    FID->setText(QString::number(y.fyid));
    loading_ = false;
}

// Save and Cancel are left alone here, since they are the two ways out of a pending change.
void FinancialYears::setBrowsing(bool browsing) {
    FYList->setEnabled(browsing);
    AddBttn->setEnabled(browsing);
}

void FinancialYears::dateChanged() {
    // A changed year must be saved or cancelled before another is chosen.
    if (!loading_) setBrowsing(false);
}

void FinancialYears::onAdd() {
    const int next = nextFinancialYearId(session::loginState().Veskconn);
    if (next == 0) {
        platform::inform(this, noMoreYearsText(), QStringLiteral("Cannot Add"));
        return;
    }
    setBrowsing(false);
    adding_ = true;
    loading_ = true;
    currentFyid_ = next;
    // The year shown before may have widened the ranges, so a new year starts again from the usual
    // limits.
    for (QDateEdit* picker : FYDate) picker->setDateRange(earliestYearDate(), latestYearDate());
    FYDate[0]->setDate(QDate::currentDate());
    FYDate[1]->setDate(QDate::currentDate());
    FYAbbreviation->clear();
    FID->setText(QString::number(next));
    loading_ = false;
}

void FinancialYears::onSave() {
    if (currentFyid_ == 0) return;
    const QDate first = FYDate[0]->date();
    const QDate last = FYDate[1]->date();
    if (!yearDatesInOrder(first, last)) {
        platform::inform(
            this, QStringLiteral("The ending date should be greater than the beginning date."),
            QStringLiteral("Invalid Date"));
        return;
    }
    // An existing year is saved with the row version it was read with, which lets a change made
    // elsewhere be refused as stale. A new year has no stored row, so its read stays blank.
    db::RowRead read;
    for (const FinancialYearRow& y : years_)
        if (!adding_ && y.fyid == currentFyid_) read = y.read;
    try {
        const SavedFinancialYear saved =
            saveFinancialYear(session::loginState().Veskconn, currentFyid_, read, first, last, adding_,
                              session::loginState().VeskUser);
        // A new year may have taken another number than the one proposed; the window shows it.
        currentFyid_ = saved.fyid;
        FID->setText(QString::number(saved.fyid));
        FYAbbreviation->setText(saved.abbreviation);
    } catch (const db::StaleRow& e) {
        ui::refuseStale(this, e, QStringLiteral("This financial year"), ui::reopenToReadAgain());
        return;
    } catch (const db::DbError& e) {
        // Nothing was written; the window stays as it was so the save can be tried again.
        ui::showFailure(this, e, kCaption);
        return;
    }
    // Reloading by the saved number fetches the new row version, keeps the same year highlighted
    // and ends both adding and the lock on the list.
    reload(currentFyid_);
}

void FinancialYears::onCancel() {
    // Reloading first drops unsaved edits and turns browsing back on, in case the same window
    // object is shown again.
    reload(0);
    QDialog::reject();
}

// Escape and the title bar's close button arrive here, so they behave like Cancel. onCancel must
// name QDialog::reject, as a plain reject would call back into this one without end.
void FinancialYears::reject() { onCancel(); }

}  // namespace admin
