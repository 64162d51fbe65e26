// ReportWindow: what a report is about (a list subject, the item scope, the
// account choice) and the window's choices as the load takes them.

#include "reports/ReportWindow.h"

#include "reports/ReportWindowParts.h"

#include "db/DbError.h"
#include "platform/MessageBox.h"
#include "reports/AccountSelector.h"
#include "reports/ItemCodeBox.h"
#include "session/LoginState.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

namespace reports {

using windowparts::namedBox;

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
        grid->addWidget(new QLabel(subject.details[i].caption, this), i / 2, (i % 2) * 2);
        grid->addWidget(box, i / 2, (i % 2) * 2 + 1);
    }
    try {
        if (subject.entries) entries_ = subject.entries(session::loginState().Veskconn);
    } catch (const db::DbError& e) {
        platform::inform(this, e.message(), windowTitle());
    }
    {
        const QSignalBlocker quiet(list_);
        const int text = entries_.columnIndex(subject.textField);
        const int value = entries_.columnIndex(subject.valueField);
        for (int r = 0; r < entries_.rowCount(); ++r) list_->addItem(entries_.value(r, text).toString(), entries_.value(r, value));
        list_->setCurrentIndex(-1);
        list_->setEditText(QString());
    }
    // An entry picked in the list or typed whole into the box is the choice.
    connect(list_, &QComboBox::currentTextChanged, this, &ReportWindow::showSubjectDetails);
    return grid;
}

int ReportWindow::subjectEntry() const {
    if (!list_) return -1;
    const QString t = list_->currentText();
    return t.isEmpty() ? -1 : list_->findText(t, Qt::MatchFixedString);
}

void ReportWindow::showSubjectDetails() {
    const int at = subjectEntry();
    for (int i = 0; i < detailBoxes_.size(); ++i)
        detailBoxes_[i]->setText(at < 0 ? QString() : entries_.value(at, config_.subject.details[i].field).toString());
}

QLayout* ReportWindow::buildItemScope() {
    const ReportItemScope& scope = config_.items;
    QSqlDatabase db = session::loginState().Veskconn;
    const auto option = [this](const QString& caption, const char* name) {
        auto* b = new QRadioButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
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
        subCategoryBox_->setEnabled(false);
        subCategory_ = optionPicker(QStringLiteral("SubList"), this);
        linkSubCategories(category_, subCategory_, db);
        connect(subCategoryBox_, &QCheckBox::toggled, subCategory_, &QWidget::setEnabled);
        grid->addWidget(subCategoryBox_, 1, 2);
        grid->addWidget(subCategory_, 1, 3);
    }
    if (scope.range) {
        scopeOptions_[2] = option(QStringLiteral("Range"), "RangeOpt");
        for (int end = 0; end < 2; ++end) {
            rangeCodes_[end] = namedBox(end == 0 ? QStringLiteral("CodeFrom") : QStringLiteral("CodeTo"), this);
            rangeNames_[end] = namedBox(end == 0 ? QStringLiteral("AccFrom") : QStringLiteral("AccTo"), this);
            new ItemCodeBox(rangeCodes_[end], rangeNames_[end], db, this, false, QStringLiteral("InvCodeList"));
            rangeCodes_[end]->setEnabled(false);
            rangeNames_[end]->setEnabled(false);
            grid->addWidget(new QLabel(end == 0 ? QStringLiteral("From") : QStringLiteral("To"), this), 2 + end, 1);
            grid->addWidget(rangeCodes_[end], 2 + end, 2);
            grid->addWidget(rangeNames_[end], 2 + end, 3);
        }
        grid->addWidget(scopeOptions_[2], 2, 0);
    }
    return grid;
}

void ReportWindow::followItemScope() {
    const bool select = scopeOptions_[1]->isChecked();
    const bool range = scopeOptions_[2] && scopeOptions_[2]->isChecked();
    category_->setEnabled(select);
    if (subCategoryBox_ && select) {
        subCategoryBox_->setEnabled(true);
        subCategory_->setEnabled(subCategoryBox_->isChecked());
    } else if (subCategoryBox_ && !range) {
        subCategoryBox_->setChecked(false);
    }
    for (int end = 0; end < 2; ++end)
        if (rangeCodes_[end]) {
            rangeCodes_[end]->setEnabled(range);
            rangeNames_[end]->setEnabled(range);
        }
}

QRadioButton* ReportWindow::scopeOption(ItemScope scope) const {
    switch (scope) {
        case ItemScope::All: return scopeOptions_[0];
        case ItemScope::Category:
        case ItemScope::SubCategory: return scopeOptions_[1];
        case ItemScope::Range: return scopeOptions_[2];
    }
    return nullptr;
}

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
    grid->addLayout(range, 2, 1, 1, 3);
    return grid;
}

bool ReportWindow::periodTicked() const {
    if (!config_.period.shown) return false;
    return !periodBox_ || periodBox_->isChecked();
}

ReportQuery ReportWindow::query() const {
    const session::LoginState& s = session::loginState();
    ReportQuery q;
    q.fyId = s.FYID;
    q.companyId = s.CompanyID;
    q.today = clock ? clock() : QDate::currentDate();
    if (code_ && (!subjectOptions_[1] || subjectOptions_[1]->isChecked())) q.subjectCode = code_->text().trimmed();
    if (list_) {
        const int at = subjectEntry();
        if (at >= 0) q.subjectCode = list_->itemData(at).toString();
    }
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
    if (dates_[0]) {
        q.from = dates_[0]->date();
        q.to = dates_[1]->date();
    }
    q.periodColumn = config_.period.column;
    for (ListFilter* f : filters_->filters()) {
        if (!f->ticked()) continue;
        if (f->valid()) {
            QVariant v = f->value();
            if (f->kind() == FilterKind::Party) v = v.toString().toLongLong();  // codes are whole numbers
            q.conditions.append({f->kind(), f->property("column").toString(), v});
        } else if (f->check() != FilterCheck::Always) {
            // Applied as it stands: no entry chosen, no line matches.
            q.conditions.append({f->kind(), f->property("column").toString(), QVariant(), true});
        }
    }
    return q;
}

}  // namespace reports
