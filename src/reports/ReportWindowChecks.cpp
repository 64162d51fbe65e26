// ReportWindow: the checks Display, Print and Excel make before a run.

#include "reports/ReportWindow.h"

#include "documents/lists/AccountPickList.h"
#include "platform/DateBox.h"
#include "platform/MessageBox.h"
#include "reports/AccountSelector.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>

namespace reports {

// Checks run in a fixed order and the first refusal ends them, so at most one of them reports:
// dates, subject, item scope, account scope, filters, then the configuration's own check.
bool ReportWindow::validate(FilterPath path) {
    // A date box's text is what the run reads.
    if (!platform::typedDatesReadable(this)) return false;
    // Without a SelectOpt the subject is required; with one, an empty name is refused only while
    // that option is checked.
    const bool chosen = !subjectOptions_[1] || subjectOptions_[1]->isChecked();
    if ((name_ && name_->text().isEmpty() && chosen) || (list_ && subjectEntry() < 0)) {
        const FilterMessage& m = config_.subject.missing[path == FilterPath::Print ? 1 : 0];
        // The message box runs its own event loop, in which this window can be destroyed; no
        // member may be touched after it until the pointer is tested.
        const QPointer<ReportWindow> alive(this);
        platform::inform(this, m.text, m.title);
        if (!alive) return false;
        if (code_)
            code_->setFocus();
        else
            list_->setFocus();
        return false;
    }
    if (!validateItemScope(path)) return false;
    if (!validateAccountScope(path)) return false;
    if (!filters_->ValidateFilters(path, this)) return false;
    if (config_.validate && !config_.validate(*this, path)) return false;
    // Reached only when every check has passed, so a refused run leaves the pick lists as they
    // were.
    for (documents::AccountPickList* p : partyPickers_) p->hide();
    if (accountPicker_) accountPicker_->hide();
    return true;
}

bool ReportWindow::validateItemScope(FilterPath path) {
    if (!config_.items.shown) return true;
    const ReportItemScope& scope = config_.items;
    // The paired messages hold the print wording at 1 and the wording for the other paths at 0.
    const int at = path == FilterPath::Print ? 1 : 0;
    const auto refuse = [this](const FilterMessage& m, QWidget* focus) {
        const QPointer<QWidget> target(focus);  // gone when the window closed while the box was open
        platform::inform(this, m.text, m.title);
        if (target) target->setFocus();
        return false;
    };
    if (scopeOptions_[1]->isChecked()) {
        // A ticked sub category box moves the check to the sub category alone; the main category
        // is then not tested.
        const bool sub = subCategoryBox_ && subCategoryBox_->isChecked();
        if (sub && !pickerChosen(subCategory_)) return refuse(scope.noSubCategory[at], subCategory_);
        if (!sub && !pickerChosen(category_)) return refuse(scope.noCategory[at], category_);
    }
    if (scopeOptions_[2] && scopeOptions_[2]->isChecked()) {
        // The name box is tested but the code box takes the focus, since that is where the choice
        // is corrected. The start is checked before the end, so with both empty only the start is
        // reported.
        if (rangeNames_[0]->text().isEmpty()) return refuse(scope.noRangeStart, rangeCodes_[0]);
        if (rangeNames_[1]->text().isEmpty()) return refuse(scope.noRangeEnd, rangeCodes_[1]);
    }
    return true;
}

bool ReportWindow::validateAccountScope(FilterPath path) {
    // A window without the account block passes.
    return !accountScope_ || validateAccountChoice(*accountScope_, config_.accounts, path, this);
}

bool validateAccountChoice(const AccountSelector& b, const ReportAccountScope& scope, FilterPath path, QWidget* owner) {
    const int at = path == FilterPath::Print ? 1 : 0;
    const auto refuse = [owner](const FilterMessage& m, QWidget* focus) {
        const QPointer<QWidget> target(focus);  // gone when the window closed while the box was open
        platform::inform(owner, m.text, m.title);
        if (target) target->setFocus();
        return false;
    };
    switch (b.scope()) {
        case AccountScope::SubType:
            // With focusRefusedType off, the target is null: the message still appears and the run
            // is still refused, but the focus is not moved.
            if (!b.subTypeChosen()) return refuse(scope.noSubType[at], scope.focusRefusedType ? b.SubList : nullptr);
            break;
        case AccountScope::MainType:
            if (!b.mainTypeChosen()) return refuse(scope.noMainType[at], scope.focusRefusedType ? b.MainList : nullptr);
            break;
        case AccountScope::Range:
            if (b.AccFrom->text().isEmpty()) return refuse(scope.noRangeStart, b.CodeFrom);
            if (b.AccTo->text().isEmpty()) return refuse(scope.noRangeEnd, b.CodeTo);
            break;
        case AccountScope::All:
            break;
    }
    return true;
}

}  // namespace reports
