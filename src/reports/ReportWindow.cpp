#include "reports/ReportWindow.h"

#include "db/DbError.h"
#include "db/Format.h"
#include "documents/lists/AccountPickList.h"
#include "platform/GridColumns.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
#include "platform/WindowLayout.h"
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
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace reports {

QVariant ReportQuery::chosen(FilterKind kind) const {
    const FilterCondition* c = condition(kind);
    return c ? c->value : QVariant();
}

const FilterCondition* ReportQuery::condition(FilterKind kind) const {
    for (const FilterCondition& c : conditions)
        if (c.kind == kind) return &c;
    return nullptr;
}

void ReportQuery::appendConditions(QString& sql, QVector<QVariant>& binds) const {
    for (const FilterCondition& c : conditions) {
        if (c.column.isEmpty()) continue;
        if (c.matchesNothing) {
            sql += QStringLiteral(" AND 1 = 0");
            continue;
        }
        if (c.column.contains(QLatin1Char('?')))
            sql += QStringLiteral(" AND ") + c.column;
        else if (c.kind == FilterKind::Department)
            sql += QStringLiteral(" AND LOWER(%1) = LOWER(?)").arg(c.column);
        else
            sql += QStringLiteral(" AND %1 = ?").arg(c.column);
        binds << c.value;
    }
    if (periodTicked && !periodColumn.isEmpty()) {
        // Whole days: the to bound is the start of the following day.
        sql += QStringLiteral(" AND %1 >= ? AND %1 < ?").arg(periodColumn);
        binds << from.toString(Qt::ISODate) << to.addDays(1).toString(Qt::ISODate);
    }
}

QVector<ListEntry> filterEntries(FilterKind kind, const QSqlDatabase& db, int partyType) {
    switch (kind) {
        case FilterKind::Category: return categoryEntries(db);
        case FilterKind::Brand: return brandEntries(db);
        case FilterKind::PartyType: return partyTypeEntries(db, partyType);
        case FilterKind::MainRegion: return mainRegionEntries(db);
        case FilterKind::Sector: return sectorEntries(db);
        case FilterKind::Department: return departmentEntries(db);
        case FilterKind::Employee: return employeeEntries(db);
        case FilterKind::Location: return locationEntries(db);
        case FilterKind::SubCategory:
        case FilterKind::SubRegion:
        case FilterKind::Party:
        case FilterKind::Order:
        case FilterKind::Item: return {};
    }
    return {};
}

namespace {

QLineEdit* namedBox(const QString& name, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    return e;
}

// The grid's columns of a column table: those with a caption.
QVector<GridColumn> gridColumns(const QVector<ReportColumn>& columns) {
    QVector<GridColumn> shown;
    for (const ReportColumn& c : columns)
        if (!c.caption.isEmpty()) shown.append({c.caption, c.field, c.format, c.alignment});
    return shown;
}

// The grid column a total stands under (-1: none).
int totalColumn(const QVector<ReportColumn>& columns, const ReportTotal& total) {
    const auto find = [&columns](const std::function<bool(const ReportColumn&)>& match) {
        int at = 0;
        for (const ReportColumn& c : columns) {
            if (c.caption.isEmpty()) continue;
            if (match(c)) return at;
            ++at;
        }
        return -1;
    };
    if (!total.under.isEmpty()) return find([&](const ReportColumn& c) { return c.field == total.under; });
    if (!total.field.isEmpty()) return find([&](const ReportColumn& c) { return c.field == total.field; });
    return find([&](const ReportColumn& c) { return c.sheetTotal == total.name; });
}

// Widths in twips; a hidden column stays in the grid, out of sight.
void sizeColumns(QTableView* grid, const QVector<ReportColumn>& columns, const QStringList& hidden = {}) {
    int at = 0;
    for (const ReportColumn& c : columns) {
        if (c.caption.isEmpty()) continue;
        if (c.width > 0) grid->setColumnWidth(at, c.width / 15);
        grid->setColumnHidden(at, hidden.contains(c.field));
        ++at;
    }
}

}  // namespace

ReportWindow::ReportWindow(ReportConfig config, QWidget* parent) : ReportForm(parent), config_(std::move(config)) {
    setObjectName(config_.name);
    setWindowTitle(config_.title);
    const session::LoginState& s = session::loginState();

    auto* heading = reportHeading(config_.heading, this);
    if (!config_.headingName.isEmpty()) heading->setObjectName(config_.headingName);

    // The subject.
    subjectRow_ = new QHBoxLayout;
    QLayout* subjectDetails = config_.subject.kind == SubjectKind::List ? buildSubjectList() : nullptr;
    if (config_.subject.kind == SubjectKind::Account || config_.subject.kind == SubjectKind::Item) {
        code_ = namedBox(config_.subject.codeName, this);
        if (config_.subject.codeLength > 0) code_->setMaxLength(config_.subject.codeLength);
        code_->setFixedWidth(config_.subject.codeWidth);
        name_ = namedBox(config_.subject.nameName, this);
        if (!config_.subject.selectCaption.isEmpty()) {
            // Every account, or the one in the boxes.
            auto* box = new QGroupBox(this);
            auto* row = new QHBoxLayout(box);
            const QString captions[2] = {config_.subject.allCaption, config_.subject.selectCaption};
            const char* names[2] = {"AllOpt", "SelectOpt"};
            for (int i = 0; i < 2; ++i) {
                subjectOptions_[i] = new QRadioButton(captions[i], box);
                subjectOptions_[i]->setObjectName(QString::fromLatin1(names[i]));
                row->addWidget(subjectOptions_[i]);
            }
            subjectOptions_[0]->setChecked(true);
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
        if (config_.subject.kind == SubjectKind::Item) {
            itemBox_ = new ItemCodeBox(code_, name_, s.Veskconn, this, config_.subject.services);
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
                    if (name_->text().isEmpty() && rows_) clearReport();
                };
            accountPicker_->attachBox(box);
        }
    }

    // The option buttons.
    QHBoxLayout* optionRow = nullptr;
    if (!config_.options.isEmpty()) {
        optionRow = new QHBoxLayout;
        optionGroup_ = new QButtonGroup(this);
        for (int i = 0; i < config_.options.size(); ++i) {
            auto* b = new QRadioButton(config_.options[i], this);
            b->setObjectName(QStringLiteral("%1_%2").arg(config_.optionName).arg(i));
            optionGroup_->addButton(b, i);
            optionRow->addWidget(b);
            options_ << b;
        }
        options_[0]->setChecked(true);
        optionRow->addStretch();
    }

    // The item scope.
    QLayout* scopeGrid = config_.items.shown ? buildItemScope() : nullptr;
    QLayout* accountGrid = config_.accounts.shown ? buildAccountScope() : nullptr;

    // The period and the buttons.
    periodRow_ = new QHBoxLayout;
    filterGrid_ = new QGridLayout;
    if (!config_.layoutChoice.captions.isEmpty()) {
        auto* box = new QGroupBox(this);
        auto* row = new QHBoxLayout(box);
        for (int i = 0; i < config_.layoutChoice.captions.size(); ++i) {
            auto* b = new QRadioButton(config_.layoutChoice.captions[i], box);
            b->setObjectName(QStringLiteral("%1_%2").arg(config_.layoutChoice.optionName).arg(i));
            row->addWidget(b);
            layoutOptions_ << b;
        }
        periodRow_->addWidget(box);
    }
    if (config_.period.shown) {
        for (int i = 0; i < 2; ++i)
            dates_[i] = reportDatePicker(i == 0 ? config_.period.fromName : config_.period.toName, this);
        const Period p = DefaultPeriod(config_.period.form, s.FYStart, s.FYEnd);
        dates_[0]->setDate(p.from);
        dates_[1]->setDate(p.to);
        auto* dates = config_.period.filterIndex >= 0 ? new QHBoxLayout : periodRow_;
        if (config_.period.optional) {
            periodBox_ = new QCheckBox(config_.period.caption, this);
            periodBox_->setObjectName(config_.period.filterIndex >= 0
                                          ? QStringLiteral("SelectionOpt_%1").arg(config_.period.filterIndex)
                                          : config_.period.boxName);
            if (config_.period.filterIndex >= 0) selection_.insert(config_.period.filterIndex, periodBox_);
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
            filterGrid_->addLayout(dates, at / config_.filterColumns, (at % config_.filterColumns) * 2, 1, 2);
        }
    }
    periodRow_->addStretch();
    QHBoxLayout* buttonRow = config_.buttonsBesideSubject ? subjectRow_ : periodRow_;
    if (config_.buttonsBesideSubject) subjectRow_->addStretch();
    const auto button = [this, buttonRow](const ReportButton& b) {
        QPushButton* p = reportButton(b.caption, b.name, this);
        if (!b.toolTip.isEmpty()) p->setToolTip(b.toolTip);
        buttonRow->addWidget(p);
        return p;
    };
    if (config_.hasViewButton) view_ = button(config_.viewButton);
    for (const ReportButton& b : config_.printButtons) prints_ << button(b);
    if (config_.excelButton) excel_ = button(*config_.excelButton);
    for (const ReportButton& b : config_.extraButtons) {
        QPushButton* p = button(b);
        if (b.option >= 0)
            connect(p, &QPushButton::clicked, this, [this, option = b.option] {
                buttonOption_ = option;
                display();
            });
    }

    auto* wait = new QLabel(config_.waitText, this);
    wait->setObjectName(QStringLiteral("WaitPic"));
    wait->setAutoFillBackground(true);
    wait->hide();
    wait_ = wait;

    // The notes above the grid.
    auto* noteRow = new QHBoxLayout;
    noteRow->addStretch();
    for (const ReportNote& n : config_.notes) {
        auto* l = new QLabel(this);
        l->setObjectName(n.name);
        l->setAlignment(n.alignment);
        notes_.insert(n.name, l);
        if (!n.inTotals) noteRow->addWidget(l);
    }

    // The grid.
    grid_ = new QTableView(this);
    grid_->setObjectName(config_.gridName);
    model_ = new ReportGridModel(gridColumns(config_.columns), this);
    bindGrid(grid_, model_, config_.drill);
    sizeColumns(grid_, config_.columns);
    if (config_.stretchLastColumn) grid_->horizontalHeader()->setStretchLastSection(true);
    if (config_.openLine) {
        // A double-click of the window's own in place of the document's.
        disconnect(grid_, &QAbstractItemView::doubleClicked, this, nullptr);
        connect(grid_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& at) {
            if (at.isValid()) setCurrentLine(at.row());
            config_.openLine(*this);
        });
    }

    for (const ReportLineBox& b : config_.lineBoxes) {
        QLineEdit* box = namedBox(b.name, this);
        box->setReadOnly(true);
        box->hide();
        lineBoxes_ << box;
    }

    // The totals strip.
    if (!config_.totals.isEmpty() || !config_.totalsCaption.isEmpty())
        totalsFrame_ = buildTotals(grid_, config_.columns, config_.totalsName, config_.totalsCaption,
                                   config_.totalsCaptionName, config_.totals, &totalsCaption_, true);

    // The filters.
    filters_ = new ReportFilters(this);
    buildFilters(this);

    auto* main = new QVBoxLayout(this);
    main->addWidget(heading, 0, Qt::AlignHCenter);
    if (!subjectRow_->isEmpty()) main->addLayout(subjectRow_);
    if (subjectDetails) main->addLayout(subjectDetails);
    if (optionRow) main->addLayout(optionRow);
    if (scopeGrid) main->addLayout(scopeGrid);
    if (accountGrid) main->addLayout(accountGrid);
    if (!filterGrid_->isEmpty()) main->addLayout(filterGrid_);
    main->addLayout(periodRow_);
    main->addWidget(wait_, 0, Qt::AlignHCenter);
    main->addLayout(noteRow);
    main->addWidget(grid_, 1);
    if (config_.detail) buildDetail(main);
    if (totalsFrame_) main->addWidget(totalsFrame_);
    buildLayouts(main);
    resize(config_.size);

    if (config_.deferral) {
        const auto oneShot = [this](const QString& name) {
            auto* t = new QTimer(this);
            t->setObjectName(name);
            t->setInterval(config_.deferral->interval);
            t->setSingleShot(true);
            return t;
        };
        runTimer_ = oneShot(config_.deferral->runTimer);
        connect(runTimer_, &QTimer::timeout, this, [this] { runNow(); });
        for (const QString& name : config_.deferral->printTimers) {
            QTimer* t = oneShot(name);
            connect(t, &QTimer::timeout, this, [this] { printNow(); });
            printTimers_ << t;
        }
    }

    if (view_) connect(view_, &QPushButton::clicked, this, [this] { display(); });
    for (int i = 0; i < prints_.size(); ++i) connect(prints_[i], &QPushButton::clicked, this, [this, i] { print(i); });
    if (excel_) connect(excel_, &QPushButton::clicked, this, [this] { exportToExcel(); });

    if (config_.loadAtOpen) run();
    if (config_.tall) platform::tallenWhenShown(this);
    if (config_.opened) config_.opened(*this);
}

QWidget* ReportWindow::openingFocus() {
    QWidget* first = platform::firstControl(this);
    if (!qobject_cast<QPushButton*>(first)) return first;
    if (view_ && view_->isEnabled()) return view_;
    for (const ReportButton& b : config_.extraButtons)
        if (auto* shows = control<QPushButton>(b.name); shows && b.option >= 0 && shows->isEnabled()) return shows;
    return first;
}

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

ReportWindow::~ReportWindow() {
    model_->detach();
    rows_.reset();
    for (ReportGridModel* m : std::as_const(layoutModels_)) m->detach();
    layoutRows_.clear();
    if (detailModel_) detailModel_->detach();
    detailRows_.reset();
}

QGroupBox* ReportWindow::buildTotals(QTableView* grid, const QVector<ReportColumn>& columns, const QString& name,
                                     const QString& caption, const QString& captionName,
                                     const QVector<ReportTotal>& totals, QLabel** captionLabel, bool holdsNotes) {
    auto* frame = new QGroupBox(this);
    frame->setObjectName(name);
    auto* place = new platform::ColumnBoxes(grid, frame);
    if (holdsNotes) {
        totalsPlace_ = place;
        // The report's own strip holds the notes placed in it, at its left.
        for (const ReportNote& n : config_.notes)
            if (n.inTotals) place->addNote(notes_.value(n.name));
    }
    if (!caption.isEmpty()) {
        auto* label = new QLabel(caption, frame);
        if (!captionName.isEmpty()) label->setObjectName(captionName);
        place->setCaption(label);
        if (captionLabel) *captionLabel = label;
    }
    for (const ReportTotal& t : totals) {
        auto* e = namedBox(t.name, frame);
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
        totalBoxes_.insert(t.name, e);
        place->addBox(e, totalColumn(columns, t), t.caption.isEmpty() ? nullptr : new QLabel(t.caption, frame));
    }
    return frame;
}

void ReportWindow::buildLayouts(QVBoxLayout* main) {
    if (config_.layouts.isEmpty() && layoutOptions_.isEmpty()) return;
    layoutRows_.resize(std::size_t(config_.layouts.size()));
    QVector<QGroupBox*> strips;
    for (int i = 0; i < config_.layouts.size(); ++i) {
        const ReportLayoutGrid& l = config_.layouts[i];
        auto* grid = new QTableView(this);
        grid->setObjectName(l.gridName);
        auto* model = new ReportGridModel(gridColumns(l.columns), this);
        styleReportGrid(grid, model);
        sizeColumns(grid, l.columns);
        QVector<QLineEdit*> boxes;
        for (const ReportLineBox& b : l.lineBoxes) {
            QLineEdit* box = namedBox(b.name, this);
            box->setReadOnly(true);
            box->hide();
            boxes << box;
        }
        layoutGrids_ << grid;
        layoutModels_ << model;
        layoutLineBoxes_ << boxes;
        connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this, i](const QModelIndex& now) {
            followLine(config_.layouts[i].lineBoxes, layoutLineBoxes_[i], layoutRows_[std::size_t(i)].get(),
                       now.isValid() ? now.row() : -1);
        });
        connect(grid, &QAbstractItemView::doubleClicked, this, [this, i](const QModelIndex& at) {
            if (at.isValid())
                followLine(config_.layouts[i].lineBoxes, layoutLineBoxes_[i], layoutRows_[std::size_t(i)].get(), at.row());
            if (config_.layouts[i].openLine) config_.layouts[i].openLine(*this);
        });
        main->addWidget(grid, 1);
        strips << (l.totals.isEmpty() && l.totalsCaption.isEmpty()
                       ? nullptr
                       : buildTotals(grid, l.columns, l.totalsName, l.totalsCaption, l.totalsCaptionName, l.totals,
                                     nullptr, false));
    }
    for (QGroupBox* strip : std::as_const(strips))
        if (strip) main->addWidget(strip);
    layoutTotals_ = strips;
    for (int i = 0; i < layoutOptions_.size(); ++i)
        connect(layoutOptions_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) showLayout(i);
        });
    const int chosen = std::clamp(config_.layoutChoice.chosen, 0, int(config_.layouts.size()));
    if (QRadioButton* b = layoutOptions_.value(chosen)) b->setChecked(true);
    showLayout(chosen);
}

void ReportWindow::showLayout(int chosen) {
    const int shown = chosen <= int(config_.layouts.size()) ? chosen : 0;
    grid_->setVisible(shown == 0);
    if (totalsFrame_) totalsFrame_->setVisible(shown == 0);
    for (int i = 0; i < layoutGrids_.size(); ++i) {
        layoutGrids_[i]->setVisible(shown == i + 1);
        if (layoutTotals_[i]) layoutTotals_[i]->setVisible(shown == i + 1);
    }
    // The report's own columns and boxes of some options only.
    int at = 0;
    for (const ReportColumn& c : config_.columns) {
        if (c.caption.isEmpty()) continue;
        if (!c.layouts.isEmpty()) grid_->setColumnHidden(at, !c.layouts.contains(chosen));
        ++at;
    }
    platform::refitColumns(grid_);
    for (const ReportTotal& t : config_.totals)
        if (!t.layouts.isEmpty()) totalsPlace_->setWanted(totalBoxes_.value(t.name), t.layouts.contains(chosen));
}

int ReportWindow::shownLayout() const {
    const int chosen = layoutChosen();
    return chosen <= int(config_.layouts.size()) ? chosen : 0;
}

int ReportWindow::layoutChosen() const {
    for (int i = 0; i < layoutOptions_.size(); ++i)
        if (layoutOptions_[i]->isChecked()) return i;
    return 0;
}

std::shared_ptr<platform::ReportRows> ReportWindow::layoutRows(int i) const {
    return i >= 0 && std::size_t(i) < layoutRows_.size() ? layoutRows_[std::size_t(i)] : nullptr;
}

QTimer* ReportWindow::timer(const QString& name) const {
    if (runTimer_ && runTimer_->objectName() == name) return runTimer_;
    for (QTimer* t : printTimers_)
        if (t->objectName() == name) return t;
    return nullptr;
}

void ReportWindow::followLine(const QVector<ReportLineBox>& specs, const QVector<QLineEdit*>& boxes,
                              const platform::ReportRows* rows, int row) {
    const bool on = rows && row >= 0 && row < rows->rowCount();
    for (int i = 0; i < specs.size(); ++i) boxes[i]->setText(on ? rows->value(row, specs[i].field).toString() : QString());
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

bool ReportWindow::validateAccountScope(FilterPath path) {
    return !accountScope_ || validateAccountChoice(*accountScope_, config_.accounts, path, this);
}

bool validateAccountChoice(const AccountSelector& b, const ReportAccountScope& scope, FilterPath path, QWidget* owner) {
    const int at = path == FilterPath::Print ? 1 : 0;
    const auto refuse = [owner](const FilterMessage& m, QWidget* focus) {
        platform::inform(owner, m.text, m.title);
        if (focus) focus->setFocus();
        return false;
    };
    switch (b.scope()) {
        case AccountScope::SubType:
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
        return;
    }
    detailRows_ = std::make_shared<const platform::ReportRows>(std::move(rows));
    detailKeys_ = keys;
    detailModel_->attach(detailRows_);
    setDetailLine(detailRows_->isEmpty() ? -1 : 0);
}

void ReportWindow::setDetailLine(int row) {
    if (!detailRows_ || row < 0 || row >= detailRows_->rowCount()) row = -1;
    detailLine_ = row;
    LTranNo->setText(row < 0 ? QString() : detailRows_->value(row, QStringLiteral("TranNo")).toString());
    LTranType->setText(row < 0 ? QString() : detailRows_->value(row, QStringLiteral("TranType")).toString());
    if (row >= 0 && detailGrid_->currentIndex().row() != row) detailGrid_->setCurrentIndex(detailModel_->index(row, 0));
}

documents::DrillDownOutcome ReportWindow::openDetailLine(int row) {
    setDetailLine(row);
    if (detailLine_ < 0) return documents::DrillDownOutcome::NoLine;
    return documents::DrillDownToVoucher(LTranNo->text(), LTranType->text(), this, config_.detail->drill);
}

void ReportWindow::buildFilters(QWidget* host) {
    const session::LoginState& s = session::loginState();
    QSqlDatabase db = s.Veskconn;
    int next = 0;
    for (const ReportFilterSpec& spec : config_.filters) {
        const int index = spec.index >= 0 ? spec.index : next;
        next = index + 1;
        auto* box = new QCheckBox(spec.caption, host);
        box->setObjectName(spec.boxName.isEmpty() ? QStringLiteral("SelectionOpt_%1").arg(index) : spec.boxName);
        if (spec.boxName.isEmpty()) selection_.insert(index, box);
        const FilterMessage view = spec.view.isEmpty() ? commonFilterMessage(spec.kind, spec.partyType) : spec.view;
        const FilterMessage print = !spec.print.isEmpty() ? spec.print : spec.printSaysPrint ? printWording(view) : view;
        QWidget* pickerWidget = nullptr;
        QLayout* pickerLayout = nullptr;
        ListFilter* f = nullptr;
        if (spec.kind == FilterKind::Item) {
            QLineEdit* code = namedBox(spec.pickerName, host);
            code->setMaxLength(spec.codeLength > 0 ? spec.codeLength : 25);
            code->setFixedWidth(120);
            QLineEdit* name = namedBox(spec.nameName, host);
            name->setReadOnly(true);
            f = filters_->addCoded(FilterKind::Item, box, code, name, view, print);
            itemFilters_ << new ItemCodeBox(code, name, db, this);
            auto* row = new QHBoxLayout;
            row->addWidget(code);
            row->addWidget(name, 1);
            pickerLayout = row;
        } else if (spec.kind == FilterKind::Party) {
            QLineEdit* code = namedBox(spec.pickerName, host);
            code->setMaxLength(spec.codeLength > 0 ? spec.codeLength : 8);
            code->setFixedWidth(100);
            QLineEdit* name = namedBox(spec.nameName, host);
            name->setReadOnly(true);
            f = filters_->addParty(box, code, name, view, print);
            // Every report names the party list's hide timer AListTimer.
            auto* picker = new documents::AccountPickList(
                this, documents::PickListParams{spec.partyType, 200},
                documents::PickListNames{QStringLiteral("AccCodeList"), QStringLiteral("AccCodeTxt"),
                                         QStringLiteral("AListTimer")});
            documents::PickBox pb;
            pb.box = code;
            pb.fills = {{QStringLiteral("AccName"), [name](const QString& n) { name->setText(n); }}};
            pb.next = name;
            picker->attachBox(pb);
            partyPickers_ << picker;
            if (!accountPicker_) accountPicker_ = picker;
            auto* row = new QHBoxLayout;
            row->addWidget(code);
            row->addWidget(name, 1);
            pickerLayout = row;
        } else {
            auto* picker = new QComboBox(host);
            picker->setObjectName(spec.pickerName);
            picker->setMinimumWidth(150);
            f = filters_->add(spec.kind, box, picker, view, print);
            try {
                f->setEntries(spec.entries ? spec.entries(db) : filterEntries(spec.kind, db, spec.partyType));
            } catch (const db::DbError& e) {
                platform::inform(this, e.message(), windowTitle());
            }
            pickerWidget = picker;
        }
        f->setProperty("column", spec.column);
        f->setCheck(spec.check);
        if (spec.inSubjectRow) {
            subjectRow_->addWidget(box);
            if (pickerWidget) subjectRow_->addWidget(pickerWidget);
            if (pickerLayout) subjectRow_->addLayout(pickerLayout);
        } else {
            const int row = index / config_.filterColumns;
            const int col = (index % config_.filterColumns) * 2;
            filterGrid_->addWidget(box, row, col);
            if (pickerWidget) filterGrid_->addWidget(pickerWidget, row, col + 1);
            if (pickerLayout) filterGrid_->addLayout(pickerLayout, row, col + 1);
        }
    }
    if (ListFilter* main = filters_->find(FilterKind::MainRegion))
        if (ListFilter* sub = filters_->find(FilterKind::SubRegion)) filters_->linkRegions(main, sub, db);
    if (ListFilter* cat = filters_->find(FilterKind::Category))
        if (ListFilter* sub = filters_->find(FilterKind::SubCategory)) linkSubCategories(cat->picker(), sub->picker(), db);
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

bool ReportWindow::validateItemScope(FilterPath path) {
    if (!config_.items.shown) return true;
    const ReportItemScope& scope = config_.items;
    const int at = path == FilterPath::Print ? 1 : 0;
    const auto refuse = [this](const FilterMessage& m, QWidget* focus) {
        platform::inform(this, m.text, m.title);
        focus->setFocus();
        return false;
    };
    if (scopeOptions_[1]->isChecked()) {
        const bool sub = subCategoryBox_ && subCategoryBox_->isChecked();
        if (sub && !pickerChosen(subCategory_)) return refuse(scope.noSubCategory[at], subCategory_);
        if (!sub && !pickerChosen(category_)) return refuse(scope.noCategory[at], category_);
    }
    if (scopeOptions_[2] && scopeOptions_[2]->isChecked()) {
        if (rangeNames_[0]->text().isEmpty()) return refuse(scope.noRangeStart, rangeCodes_[0]);
        if (rangeNames_[1]->text().isEmpty()) return refuse(scope.noRangeEnd, rangeCodes_[1]);
    }
    return true;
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

QLineEdit* ReportWindow::totalBox(const QString& name) const { return totalBoxes_.value(name); }
QLabel* ReportWindow::note(const QString& name) const { return notes_.value(name); }
QCheckBox* ReportWindow::selectionOpt(int index) const { return selection_.value(index); }

QString ReportWindow::text(const QString& name) const {
    if (QLineEdit* e = totalBoxes_.value(name)) return e->text();
    if (QLabel* l = notes_.value(name)) return l->text();
    if (totalsCaption_ && name == config_.totalsCaptionName) return totalsCaption_->text();
    return {};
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

bool ReportWindow::validate(FilterPath path) {
    const bool chosen = !subjectOptions_[1] || subjectOptions_[1]->isChecked();
    if ((name_ && name_->text().isEmpty() && chosen) || (list_ && subjectEntry() < 0)) {
        const FilterMessage& m = config_.subject.missing[path == FilterPath::Print ? 1 : 0];
        platform::inform(this, m.text, m.title);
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
    for (documents::AccountPickList* p : partyPickers_) p->hide();
    if (accountPicker_) accountPicker_->hide();
    return true;
}

void ReportWindow::clearTotals(const QVector<ReportTotal>& totals) {
    for (const ReportTotal& t : totals) {
        QLineEdit* e = totalBoxes_.value(t.name);
        if (t.format.isEmpty())
            e->clear();
        else
            e->setText(db::formatNumber({}, t.format));
    }
}

void ReportWindow::fillTotals(const QVector<ReportTotal>& totals, const platform::ReportRows& rows,
                              const ReportResult& r) {
    for (const ReportTotal& t : totals) {
        QLineEdit* e = totalBoxes_.value(t.name);
        if (!t.field.isEmpty())
            e->setText(db::formatNumber(sumColumn(rows, t.field), t.format));
        else if (r.texts.contains(t.name))
            e->setText(r.texts.value(t.name));
    }
}

void ReportWindow::clearReport() {
    detailKeys_.clear();
    detachResult();
    rows_.reset();
    compact_.reset();
    clearTotals(config_.totals);
    for (QLabel* l : std::as_const(notes_)) l->clear();
    for (int i = 0; i < layoutModels_.size(); ++i) {
        layoutModels_[i]->detach();
        layoutRows_[std::size_t(i)].reset();
        followLine(config_.layouts[i].lineBoxes, layoutLineBoxes_[i], nullptr, -1);
        clearTotals(config_.layouts[i].totals);
    }
}

bool ReportWindow::run() {
    ReportResult r;
    const ReportQuery q = query();
    today = q.today;
    try {
        r = config_.load(session::loginState().Veskconn, q);
    } catch (const db::DbError& e) {
        if (config_.clearOnFailure) clearReport();
        platform::inform(this, config_.failurePrefix + e.message(),
                         config_.failureTitle.isEmpty() ? windowTitle() : config_.failureTitle);
        return false;
    }
    clearReport();
    rows_ = r.rows ? r.rows : std::make_shared<platform::ReportRows>();
    compact_ = r.compact;
    fillTotals(config_.totals, *rows_, r);
    for (auto it = notes_.cbegin(); it != notes_.cend(); ++it)
        if (r.texts.contains(it.key())) it.value()->setText(r.texts.value(it.key()));
    if (compact_)
        attachResult(compact_);
    else
        attachResult(rows_);
    for (int i = 0; i < layoutModels_.size(); ++i) {
        std::shared_ptr<platform::ReportRows>& rows = layoutRows_[std::size_t(i)];
        rows = r.layoutRows.value(i);
        if (!rows) rows = std::make_shared<platform::ReportRows>();
        fillTotals(config_.layouts[i].totals, *rows, r);
        layoutModels_[i]->attach(std::shared_ptr<const platform::ReportRows>(rows));
        if (!rows->isEmpty()) layoutGrids_[i]->setCurrentIndex(layoutModels_[i]->index(0, 0));
        followLine(config_.layouts[i].lineBoxes, layoutLineBoxes_[i], rows.get(), rows->isEmpty() ? -1 : 0);
    }
    return true;
}

void ReportWindow::setButtonsEnabled(bool on) {
    if (view_) view_->setEnabled(on);
    for (QPushButton* p : std::as_const(prints_)) p->setEnabled(on);
    if (excel_) excel_->setEnabled(on);
}

void ReportWindow::defer(bool printRun, int printIndex) {
    const ReportDeferral& d = *config_.deferral;
    setButtonsEnabled(false);
    const ReportQuery q = query();
    if (d.prepare) {
        try {
            d.prepare(session::loginState().Veskconn, q);
        } catch (const db::DbError& e) {
            platform::inform(this, config_.failurePrefix + e.message(),
                             config_.failureTitle.isEmpty() ? windowTitle() : config_.failureTitle);
            setButtonsEnabled(true);
            exportPending_ = false;
            return;
        }
    }
    if (printRun && !printTimers_.isEmpty()) {
        pendingPrint_ = printIndex;
        const int at = d.printTimer ? d.printTimer(q) : 0;
        printTimers_.value(at, printTimers_.first())->start();
    }
    runTimer_->start();
}

bool ReportWindow::runNow() {
    if (runTimer_) runTimer_->stop();
    const bool ok = run();
    if (!ok) exportPending_ = false;
    setButtonsEnabled(true);
    if (exportPending_) writeSheet();
    return ok;
}

bool ReportWindow::printNow() {
    for (QTimer* t : std::as_const(printTimers_)) t->stop();
    // The totals a print copies belong to this run.
    if (runTimer_ && runTimer_->isActive() && !runNow()) return false;
    return printPrepared(pendingPrint_);
}

bool ReportWindow::display() {
    if (!validate(FilterPath::View)) return false;
    if (config_.deferral) {
        defer(false, 0);
        return true;
    }
    return run();
}

bool ReportWindow::print(int index) {
    if (!validate(FilterPath::Print)) return false;
    if (config_.deferral) {
        defer(true, index);
        return true;
    }
    if (!run()) return false;
    return printPrepared(index);
}

bool ReportWindow::printPrepared(int index) {
    if (!config_.print) return false;
    std::optional<ReportPrint> p;
    try {
        p = config_.print(*this, index);
    } catch (const db::DbError& e) {
        platform::inform(this, e.message(), config_.failureTitle.isEmpty() ? windowTitle() : config_.failureTitle);
        return false;
    }
    if (!p) return false;
    // A print without a title of its own is named after its window.
    if (p->layout.title.isEmpty()) p->layout.title = windowTitle();
    if (p->data) {
        // Held by the window while its layout is shown.
        printData_ = p->data;
        platform::showPreview(p->layout, *printData_, this);
        printData_.reset();
    } else {
        if (!rows_) return false;
        platform::showPreview(p->layout, platform::ReportData(*rows_), this);
    }
    return true;
}

QString ReportWindow::exportToExcel() {
    if (!validate(FilterPath::Sheet)) return {};
    if (config_.deferral) {
        exportPending_ = true;
        defer(false, 0);
        return {};
    }
    if (!run()) return {};
    return writeSheet();
}

QString ReportWindow::writeSheet() {
    if (runTimer_) runTimer_->stop();
    exportPending_ = false;
    if (!config_.sheet) return {};
    const int chosen = shownLayout();
    const std::shared_ptr<platform::ReportRows> rows = chosen == 0 ? rows_ : layoutRows_[std::size_t(chosen - 1)];
    if (!rows) return {};
    SheetLayout sheet = config_.sheet(*this);
    sheet.columns.clear();
    for (const ReportColumn& c : chosen == 0 ? config_.columns : config_.layouts[chosen - 1].columns) {
        if (c.sheetHeading.isEmpty()) continue;
        SheetColumn col;
        col.width = c.sheetWidth;
        col.heading = c.sheetHeading;
        col.field = c.field;
        col.total = c.sheetTotal.isEmpty() ? QString() : text(c.sheetTotal);
        col.lead = c.sheetLead.isEmpty() ? QString() : text(c.sheetLead);
        sheet.columns << col;
    }
    const QString path = ExcelExport(sheet, *rows, wait_);
    if (path.isEmpty()) platform::inform(this, config_.sheetFailure, QStringLiteral("Excel"));
    return path;
}

void ReportWindow::currentLineChanged(int row) {
    // The grid's rows, however the load kept them.
    const GridRows* rows = model_->source();
    const auto cell = [&](const QString& field) {
        return rows && row >= 0 ? rows->value(row, field).toString() : QString();
    };
    for (int i = 0; i < config_.lineBoxes.size(); ++i) lineBoxes_[i]->setText(cell(config_.lineBoxes[i].field));
    for (const ReportNote& n : config_.notes)
        if (!n.lineField.isEmpty()) notes_.value(n.name)->setText(cell(n.lineField));
    if (!config_.detail) return;
    const QVector<ReportLineBox>& keys = config_.detail->keys;
    for (int i = 0; i < keys.size(); ++i) keyBoxes_[i]->setText(cell(keys[i].field));
    loadDetail();
}

}  // namespace reports
