// ReportWindow: its construction and layout. The other concerns stand in
// ReportWindow<Concern>.cpp beside it.

#include "reports/ReportWindow.h"

#include "reports/ReportWindowParts.h"

#include "documents/lists/AccountPickList.h"
#include "platform/WindowLayout.h"
#include "reports/ItemCodeBox.h"
#include "session/LoginState.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace reports {

namespace windowparts {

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

// Widths in twips; a hidden column stays in the grid, out of sight.
void sizeColumns(QTableView* grid, const QVector<ReportColumn>& columns, const QStringList& hidden) {
    int at = 0;
    for (const ReportColumn& c : columns) {
        if (c.caption.isEmpty()) continue;
        if (c.width > 0) grid->setColumnWidth(at, c.width / 15);
        grid->setColumnHidden(at, hidden.contains(c.field));
        ++at;
    }
}

}  // namespace windowparts

using windowparts::gridColumns;
using windowparts::namedBox;
using windowparts::sizeColumns;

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
    else delete std::exchange(subjectRow_, nullptr);
    if (subjectDetails) main->addLayout(subjectDetails);
    if (optionRow) main->addLayout(optionRow);
    if (scopeGrid) main->addLayout(scopeGrid);
    if (accountGrid) main->addLayout(accountGrid);
    if (!filterGrid_->isEmpty()) main->addLayout(filterGrid_);
    else delete std::exchange(filterGrid_, nullptr);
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

ReportWindow::~ReportWindow() {
    model_->detach();
    rows_.reset();
    for (ReportGridModel* m : std::as_const(layoutModels_)) m->detach();
    layoutRows_.clear();
    if (detailModel_) detailModel_->detach();
    detailRows_.reset();
}

}  // namespace reports
