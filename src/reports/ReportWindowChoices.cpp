// ReportWindow: what a report is about (a list subject or an account's or an
// item's boxes, the item scope, the account choice), the option buttons and
// the period, and the window's choices as the load takes them.

#include "reports/ReportWindow.h"

#include "reports/ReportWindowParts.h"

#include "db/DbError.h"
#include "documents/lists/AccountPickList.h"
#include "platform/MessageBox.h"
#include "reports/AccountSelector.h"
#include "reports/ItemCodeBox.h"
#include "session/LoginState.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

namespace reports {

using windowparts::namedBox;

// Builds the controls that say what a report covers and reads them back as one ReportQuery. The
// build methods create only the controls that config_ asks for, so the members of the parts left
// out stay null, and the later methods test those pointers to learn what the window offers. Signal
// handlers then keep the dependent boxes in step: subject details follow the list, and item boxes
// follow the scope buttons. At load time query() gathers everything from the controls themselves,
// so the build methods must have run before it.
QLayout* ReportWindow::buildSubjectList() {
    const ReportSubject& subject = config_.subject;
    list_ = new QComboBox(this);
    list_->setObjectName(subject.codeName);
    list_->setEditable(true);
    list_->setInsertPolicy(QComboBox::NoInsert);
    list_->setMinimumWidth(subject.listWidth);
    subjectRow_->addWidget(new QLabel(subject.caption, this));
    subjectRow_->addWidget(list_);
    auto* grid = new QGridLayout;
    for (int i = 0; i < subject.details.size(); ++i) {
        QLineEdit* box = namedBox(subject.details[i].name, this);
        box->setReadOnly(true);
        detailBoxes_ << box;
        // Two details stand side by side, each taking a caption column and a box column: detail 3
        // goes to row 1 with its caption in column 2 and its box in column 3.
        grid->addWidget(new QLabel(subject.details[i].caption, this), i / 2, (i % 2) * 2);
        grid->addWidget(box, i / 2, (i % 2) * 2 + 1);
    }
    // A failed read is reported and the window is still built, with whatever entries_ held before,
    // so the list may simply be empty.
    try {
        if (subject.entries) entries_ = subject.entries(session::loginState().Veskconn);
    } catch (const db::DbError& e) {
        platform::inform(this, e.message(), windowTitle());
    }
    {
        const QSignalBlocker quiet(list_);
        const int text = entries_.columnIndex(subject.textField);
        const int value = entries_.columnIndex(subject.valueField);
        // List item r is row r of entries_. subjectEntry() returns a list index that
        // showSubjectDetails() uses as a row number, so sorting the list or leaving out a row here
        // would show another entry's details.
        for (int r = 0; r < entries_.rowCount(); ++r) list_->addItem(entries_.value(r, text).toString(), entries_.value(r, value));
        // A combo box makes its first added item current by itself. Taking that off again leaves
        // the box blank, so that no subject counts as chosen until the user picks one.
        list_->setCurrentIndex(-1);
        list_->setEditText(QString());
    }
    // An entry picked in the list or typed whole into the box is the choice.
    connect(list_, &QComboBox::currentTextChanged, this, &ReportWindow::showSubjectDetails);
    return grid;
}

// An account's or an item's code and name boxes in the subject row, with the
// choice of every one or the one in the boxes where the subject offers it.
void ReportWindow::buildSubjectBoxes() {
    code_ = namedBox(config_.subject.codeName, this);
    if (config_.subject.codeLength > 0) code_->setMaxLength(config_.subject.codeLength);
    code_->setFixedWidth(config_.subject.codeWidth);
    name_ = namedBox(config_.subject.nameName, this);
    // Only a subject with a select caption gets the two buttons. Without them subjectOptions_
    // stays null, and query() then reads the code box in every case.
    if (!config_.subject.selectCaption.isEmpty()) {
        // Every account, or the one in the boxes.
        auto* box = new QGroupBox(this);
        auto* row = new QHBoxLayout(box);
        const QString captions[2] = {config_.subject.allCaption, config_.subject.selectCaption};
        const char* names[2] = {"AllOpt", "SelectOpt"};
        for (int i = 0; i < 2; ++i) {
            // The group box as parent keeps the pair exclusive among themselves, apart from the
            // window's other option buttons.
            subjectOptions_[i] = new QRadioButton(captions[i], box);
            subjectOptions_[i]->setObjectName(QString::fromLatin1(names[i]));
            row->addWidget(subjectOptions_[i]);
        }
        subjectOptions_[0]->setChecked(true);
        // The boxes are switched off by hand here because the second button starts unchecked, so
        // its toggled signal does not fire until the user chooses it.
        code_->setEnabled(false);
        name_->setEnabled(false);
        connect(subjectOptions_[1], &QRadioButton::toggled, this, [this](bool on) {
            code_->setEnabled(on);
            name_->setEnabled(on);
        });
        subjectRow_->addWidget(box);
    }
    if (!config_.subject.caption.isEmpty()) subjectRow_->addWidget(new QLabel(config_.subject.caption, this));
    subjectRow_->addWidget(code_);
    subjectRow_->addWidget(name_, 1);
    // An item's two boxes are handed to ItemCodeBox. For an account the name is read-only, since
    // the picker fills it from the entry's AccName.
    if (config_.subject.kind == SubjectKind::Item) {
        itemBox_ = new ItemCodeBox(code_, name_, session::loginState().Veskconn, this, config_.subject.services);
    } else {
        name_->setReadOnly(true);
        accountPicker_ = new documents::AccountPickList(this, documents::PickListParams{config_.subject.level1Id, 200},
                                                        config_.subject.pickerNames);
        documents::PickBox box;
        box.box = code_;
        box.fills = {{QStringLiteral("AccName"), [this](const QString& n) { name_->setText(n); }}};
        box.next = name_;
        if (config_.subject.clearWhenGone)
            box.afterChange = [this] {
                // The report is cleared only when the name has gone blank and there are rows
                // loaded, so lines of an account no longer in the boxes do not stay on show.
                if (name_->text().isEmpty() && rows_) clearReport();
            };
        accountPicker_->attachBox(box);
    }
}

// Gives the row of the chosen entry, or -1 when there is no list, the box is blank or the text
// matches no entry. MatchFixedString compares the whole text without regard to case, so "cash"
// finds "Cash" but "cas" finds nothing.
int ReportWindow::subjectEntry() const {
    if (!list_) return -1;
    const QString t = list_->currentText();
    return t.isEmpty() ? -1 : list_->findText(t, Qt::MatchFixedString);
}

// Runs at each change of the list's text, so the details go blank while a half-typed text matches
// nothing and fill once it is whole. detailBoxes_ was filled in the order of subject.details,
// which lets one index serve both.
void ReportWindow::showSubjectDetails() {
    const int at = subjectEntry();
    for (int i = 0; i < detailBoxes_.size(); ++i)
        detailBoxes_[i]->setText(at < 0 ? QString() : entries_.value(at, config_.subject.details[i].field).toString());
}

// Lays out the item choice: every item, one category with an optional sub category, or a range of
// codes. The sub category and range parts are made only when the scope asks for them, and
// followItemScope() switches them on and off afterwards.
QLayout* ReportWindow::buildItemScope() {
    const ReportItemScope& scope = config_.items;
    QSqlDatabase db = session::loginState().Veskconn;
    const auto option = [this](const QString& caption, const char* name) {
        auto* b = new QRadioButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        // clicked comes from the user's choice and not from setChecked(), so checking a button in
        // code does not run followItemScope().
        connect(b, &QRadioButton::clicked, this, &ReportWindow::followItemScope);
        return b;
    };
    scopeOptions_[0] = option(scope.allCaption, "AllOpt");
    scopeOptions_[0]->setChecked(true);
    scopeOptions_[1] = option(scope.selectCaption, "SelectOpt");
    category_ = optionPicker(QStringLiteral("Cat"), this);
    fillPickerBlank(category_, [&] { return categoryEntries(db); });
    auto* grid = new QGridLayout;
    grid->addWidget(scopeOptions_[0], 0, 0);
    grid->addWidget(scopeOptions_[1], 1, 0);
    grid->addWidget(category_, 1, 1);
    if (scope.subCategory) {
        subCategoryBox_ = new QCheckBox(QStringLiteral("Sub Category"), this);
        subCategoryBox_->setObjectName(QStringLiteral("SubTypeOpt"));
        // Stays off until followItemScope() sees the select button chosen; ticking it then opens
        // the sub category list through the connection below.
        subCategoryBox_->setEnabled(false);
        subCategory_ = optionPicker(QStringLiteral("SubList"), this);
        linkSubCategories(category_, subCategory_, db);
        connect(subCategoryBox_, &QCheckBox::toggled, subCategory_, &QWidget::setEnabled);
        grid->addWidget(subCategoryBox_, 1, 2);
        grid->addWidget(subCategory_, 1, 3);
    }
    if (scope.range) {
        // Slot 2 of scopeOptions_ stays null when no range is offered, which is why it is tested
        // before use elsewhere.
        scopeOptions_[2] = option(QStringLiteral("Range"), "RangeOpt");
        for (int end = 0; end < 2; ++end) {
            rangeCodes_[end] = namedBox(end == 0 ? QStringLiteral("CodeFrom") : QStringLiteral("CodeTo"), this);
            rangeNames_[end] = namedBox(end == 0 ? QStringLiteral("AccFrom") : QStringLiteral("AccTo"), this);
            new ItemCodeBox(rangeCodes_[end], rangeNames_[end], db, this, false, QStringLiteral("InvCodeList"));
            rangeCodes_[end]->setEnabled(false);
            rangeNames_[end]->setEnabled(false);
            // End 0 is the From line in grid row 2 and end 1 is the To line in row 3.
            grid->addWidget(new QLabel(end == 0 ? QStringLiteral("From") : QStringLiteral("To"), this), 2 + end, 1);
            grid->addWidget(rangeCodes_[end], 2 + end, 2);
            grid->addWidget(rangeNames_[end], 2 + end, 3);
        }
        grid->addWidget(scopeOptions_[2], 2, 0);
    }
    return grid;
}

// Brings the boxes in line with the scope button now checked; it reads the buttons afresh, so it
// can be run again at no cost.
void ReportWindow::followItemScope() {
    const bool select = scopeOptions_[1]->isChecked();
    const bool range = scopeOptions_[2] && scopeOptions_[2]->isChecked();
    category_->setEnabled(select);
    if (subCategoryBox_ && select) {
        subCategoryBox_->setEnabled(true);
        // The list opens only if its box is already ticked, so a tick made earlier takes effect
        // again.
        subCategory_->setEnabled(subCategoryBox_->isChecked());
    } else if (subCategoryBox_ && !range) {
        // Unticking also switches the sub category list off, through the toggled connection made
        // in buildItemScope().
        subCategoryBox_->setChecked(false);
    }
    for (int end = 0; end < 2; ++end)
        if (rangeCodes_[end]) {
            rangeCodes_[end]->setEnabled(range);
            rangeNames_[end]->setEnabled(range);
        }
}

// Category and sub category share one button, because the tick box beside it tells them apart. The
// result is null for Range where the window offers none, so callers must test it.
QRadioButton* ReportWindow::scopeOption(ItemScope scope) const {
    switch (scope) {
        case ItemScope::All: return scopeOptions_[0];
        case ItemScope::Category:
        case ItemScope::SubCategory: return scopeOptions_[1];
        case ItemScope::Range: return scopeOptions_[2];
    }
    return nullptr;
}

// AccountSelector owns the choice and its rules; this only places its controls. query() later
// takes the result from selection().
QLayout* ReportWindow::buildAccountScope() {
    accountScope_ = new AccountSelector(this, config_.accounts.optionNames, config_.accounts.mainListName);
    AccountSelector* b = accountScope_;
    auto* grid = new QGridLayout;
    grid->addWidget(b->AllOpt, 0, 0);
    grid->addWidget(b->SelectOpt, 1, 0);
    grid->addWidget(b->MainList, 1, 1);
    grid->addWidget(b->SubTypeOpt, 1, 2);
    grid->addWidget(b->SubList, 1, 3);
    grid->addWidget(b->RangeOpt, 2, 0);
    auto* range = new QHBoxLayout;
    range->addWidget(new QLabel(QStringLiteral("From"), this));
    range->addWidget(b->CodeFrom);
    range->addWidget(b->AccFrom, 1);
    range->addWidget(new QLabel(QStringLiteral("To"), this));
    range->addWidget(b->CodeTo);
    range->addWidget(b->AccTo, 1);
    // The two range ends share one cell spanning columns 1 to 3, so they do not have to fit the
    // column widths of the row above.
    grid->addLayout(range, 2, 1, 1, 3);
    return grid;
}

// The option buttons in a row of their own, the first chosen.
QHBoxLayout* ReportWindow::buildOptions() {
    auto* optionRow = new QHBoxLayout;
    // A group of its own keeps these buttons from unchecking other option buttons that have the
    // same parent.
    optionGroup_ = new QButtonGroup(this);
    for (int i = 0; i < config_.options.size(); ++i) {
        auto* b = new QRadioButton(config_.options[i], this);
        b->setObjectName(QStringLiteral("%1_%2").arg(config_.optionName).arg(i));
        // The button's id is its position in config_.options, and query() passes that id on as the
        // option.
        optionGroup_->addButton(b, i);
        optionRow->addWidget(b);
        options_ << b;
    }
    // Needs at least one entry in config_.options, as the first button is taken without a test.
    options_[0]->setChecked(true);
    optionRow->addStretch();
    return optionRow;
}

// The period's two dates in the period row, or at their place among the
// filters; with a box to tick where the period is optional.
void ReportWindow::buildPeriod() {
    const session::LoginState& s = session::loginState();
    for (int i = 0; i < 2; ++i)
        dates_[i] = reportDatePicker(i == 0 ? config_.period.fromName : config_.period.toName, this);
    const Period p = DefaultPeriod(config_.period.form, s.FYStart, s.FYEnd);
    dates_[0]->setDate(p.from);
    dates_[1]->setDate(p.to);
    // With a filter index the dates get a row of their own, placed in the filter grid at the end;
    // otherwise they go straight into the period row.
    auto* dates = config_.period.filterIndex >= 0 ? new QHBoxLayout : periodRow_;
    if (config_.period.optional) {
        periodBox_ = new QCheckBox(config_.period.caption, this);
        periodBox_->setObjectName(config_.period.filterIndex >= 0
                                      ? QStringLiteral("SelectionOpt_%1").arg(config_.period.filterIndex)
                                      : config_.period.boxName);
        // Registered with the filter boxes, so selectionOpt() finds the period's box under its
        // index too.
        if (config_.period.filterIndex >= 0) selection_.insert(config_.period.filterIndex, periodBox_);
        // The box starts unticked and has sent no signal yet, so the dates must be switched off
        // here.
        for (QDateEdit* d : dates_) d->setEnabled(false);
        connect(periodBox_, &QCheckBox::toggled, this, [this](bool on) {
            dates_[0]->setEnabled(on);
            dates_[1]->setEnabled(on);
        });
        dates->addWidget(periodBox_);
    } else {
        dates->addWidget(new QLabel(config_.period.caption, this));
    }
    dates->addWidget(dates_[0]);
    auto* to = new QLabel(QStringLiteral("To"), this);
    if (!config_.period.toLabelName.isEmpty()) to->setObjectName(config_.period.toLabelName);
    dates->addWidget(to);
    dates->addWidget(dates_[1]);
    if (dates != periodRow_) {
        const int at = config_.period.filterIndex;
        // Same placing as buildFilters() uses: with three filter columns, index 5 gives row 1 and
        // grid column 4, and the dates span both the box and the picker column.
        filterGrid_->addLayout(dates, at / config_.filterColumns, (at % config_.filterColumns) * 2, 1, 2);
    }
}

// A period without a tick box counts as ticked whenever it is shown; one that is not shown never
// does.
bool ReportWindow::periodTicked() const {
    if (!config_.period.shown) return false;
    return !periodBox_ || periodBox_->isChecked();
}

// Takes a fresh snapshot of the controls at each call and changes none of them. Parts the window
// does not have leave their fields in q as ReportQuery sets them up.
ReportQuery ReportWindow::query() const {
    const session::LoginState& s = session::loginState();
    ReportQuery q;
    q.fyId = s.FYID;
    q.companyId = s.CompanyID;
    q.today = clock ? clock() : QDate::currentDate();
    // The code counts unless the window offers the every-one choice and the second button is not
    // checked.
    if (code_ && (!subjectOptions_[1] || subjectOptions_[1]->isChecked())) q.subjectCode = code_->text().trimmed();
    if (list_) {
        const int at = subjectEntry();
        if (at >= 0) q.subjectCode = list_->itemData(at).toString();
    }
    // checkedId() is -1 when no button is checked, which max() turns into option 0. Without option
    // buttons the value comes from buttonOption_.
    q.option = optionGroup_ ? std::max(0, optionGroup_->checkedId()) : buttonOption_;
    if (config_.items.shown) {
        if (scopeOptions_[1]->isChecked()) {
            if (subCategoryBox_ && subCategoryBox_->isChecked()) {
                q.items.scope = ItemScope::SubCategory;
                q.items.subCatId = pickerValue(subCategory_);
            } else {
                q.items.scope = ItemScope::Category;
                q.items.catId = pickerValue(category_);
            }
        } else if (scopeOptions_[2] && scopeOptions_[2]->isChecked()) {
            q.items.scope = ItemScope::Range;
            q.items.codeFrom = rangeCodes_[0]->text().trimmed();
            q.items.codeTo = rangeCodes_[1]->text().trimmed();
        }
    }
    if (accountScope_) q.accounts = accountScope_->selection();
    q.periodTicked = periodTicked();
    // The dates are passed on even when the period is not ticked; periodTicked tells the load
    // whether they count.
    if (dates_[0]) {
        q.from = dates_[0]->date();
        q.to = dates_[1]->date();
    }
    q.periodColumn = config_.period.column;
    for (ListFilter* f : filters_->filters()) {
        if (!f->ticked()) continue;
        if (f->valid()) {
            QVariant v = f->value();
            // As a number, a code typed with leading zeros compares equal to the plain one:
            // "00123" becomes 123.
            if (f->kind() == FilterKind::Party) v = v.toString().toLongLong();  // codes are whole numbers
            // The column was stored on the filter as a property by buildFilters().
            q.conditions.append({f->kind(), f->property("column").toString(), v});
        } else if (f->check() != FilterCheck::Always) {
            // Applied as it stands: no entry chosen, no line matches.
            q.conditions.append({f->kind(), f->property("column").toString(), QVariant(), true});
        }
    }
    return q;
}

}  // namespace reports
