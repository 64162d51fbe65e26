// ReportWindow: its construction and layout. The other concerns stand in
// ReportWindow<Concern>.cpp beside it, each with the making of its controls,
// which the constructor calls in the window's order.

#include "reports/ReportWindow.h"

#include "reports/ReportWindowParts.h"

#include "platform/WindowLayout.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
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
    // sizeColumns skips the same columns without a caption, which keeps its indexes in step with
    // the grid's.
    QVector<GridColumn> shown;
    for (const ReportColumn& c : columns)
        if (!c.caption.isEmpty()) shown.append({c.caption, c.field, c.format, c.alignment, c.kind});
    return shown;
}

// Widths in twips; a hidden column stays in the grid, out of sight.
void sizeColumns(QTableView* grid, const QVector<ReportColumn>& columns, const QStringList& hidden) {
    // Counts only the columns with a caption: for the captions A, empty and B, the third entry is
    // grid column 1.
    int at = 0;
    for (const ReportColumn& c : columns) {
        if (c.caption.isEmpty()) continue;
        // Fifteen twips make one pixel at 96 dpi, so a width of 1500 gives 100 pixels; a width of
        // zero leaves the grid's own.
        if (c.width > 0) grid->setColumnWidth(at, c.width / 15);
        grid->setColumnHidden(at, hidden.contains(c.field));
        ++at;
    }
}

}  // namespace windowparts

using windowparts::gridColumns;
using windowparts::namedBox;
using windowparts::sizeColumns;

// Makes most controls first and places them in the main layout afterwards. Creation order also
// sets Qt's default tab order, so moving a builder changes how the Tab key travels. A part the
// configuration leaves out stays null, and the later steps test for that. The first load waits
// until the grids, totals and layouts exist.
ReportWindow::ReportWindow(ReportConfig config, QWidget* parent) : ReportForm(parent), config_(std::move(config)) {
    setObjectName(config_.name);
    setWindowTitle(config_.title);

    auto* heading = reportHeading(config_.heading, this);
    if (!config_.headingName.isEmpty()) heading->setObjectName(config_.headingName);

    // The subject.
    subjectRow_ = new QHBoxLayout;
    QLayout* subjectDetails = config_.subject.kind == SubjectKind::List ? buildSubjectList() : nullptr;
    if (config_.subject.kind == SubjectKind::Account || config_.subject.kind == SubjectKind::Item)
        buildSubjectBoxes();

    // The option buttons.
    QHBoxLayout* optionRow = config_.options.isEmpty() ? nullptr : buildOptions();

    // The item scope.
    QLayout* scopeGrid = config_.items.shown ? buildItemScope() : nullptr;
    QLayout* accountGrid = config_.accounts.shown ? buildAccountScope() : nullptr;

    // The period and the buttons.
    periodRow_ = new QHBoxLayout;
    filterGrid_ = new QGridLayout;
    if (!config_.layoutChoice.captions.isEmpty()) buildLayoutChoice();
    if (config_.period.shown) buildPeriod();
    periodRow_->addStretch();
    // The stretch stands before the buttons in whichever row takes them, which pushes them to the
    // right of the other controls.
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
        // A button with a negative option gets no handler here. The others store their option
        // before display() starts the run.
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
    QHBoxLayout* noteRow = buildNotes();

    // The grid.
    grid_ = new QTableView(this);
    grid_->setObjectName(config_.gridName);
    model_ = new ReportGridModel(gridColumns(config_.columns), this);
    bindGrid(grid_, model_, config_.drill);
    // Widths and hiding apply to columns that exist, so the model must be bound to the grid first.
    sizeColumns(grid_, config_.columns);
    if (config_.stretchLastColumn) grid_->horizontalHeader()->setStretchLastSection(true);
    // This must follow bindGrid: the disconnect drops the double-click connections already made
    // from the grid to this window, and one made later would survive it.
    if (config_.openLine) {
        // A double-click of the window's own in place of the document's.
        disconnect(grid_, &QAbstractItemView::doubleClicked, this, nullptr);
        // The clicked line becomes current before the hook runs, so the hook can work from the
        // current line. An invalid index skips that step but still calls the hook.
        connect(grid_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& at) {
            if (at.isValid()) setCurrentLine(at.row());
            config_.openLine(*this);
        });
    }

    for (const ReportLineBox& b : config_.lineBoxes) {
        QLineEdit* box = namedBox(b.name, this);
        box->setReadOnly(true);
        box->hide();
        // Appended in the order of config_.lineBoxes, so a box and its description share an index.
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
    // A row without entries is deleted and its member cleared in one step, so no dangling pointer
    // is left. With the buttons beside the subject, the stretch alone already makes the row count
    // as filled.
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
    // The stretch factor gives the grid the spare height when the window grows.
    main->addWidget(grid_, 1);
    if (config_.detail) buildDetail(main);
    if (totalsFrame_) main->addWidget(totalsFrame_);
    buildLayouts(main);
    resize(config_.size);

    if (config_.deferral) buildRunTimers();

    if (view_) connect(view_, &QPushButton::clicked, this, [this] { display(); });
    // The index is captured by value, so the second print button calls print(1), matching its
    // place in printButtons.
    for (int i = 0; i < prints_.size(); ++i) connect(prints_[i], &QPushButton::clicked, this, [this, i] { print(i); });
    if (excel_) connect(excel_, &QPushButton::clicked, this, [this] { exportToExcel(); });

    // This run does not pass through validate(), so the load must cope with the choices the
    // controls open with. The opened hook is called after it and can change what the run left in
    // the window.
    if (config_.loadAtOpen) run();
    if (config_.tall) platform::tallenWhenShown(this);
    if (config_.opened) config_.opened(*this);
}

// Keeps the first control unless it is a push button. In that case an enabled view button is
// preferred, then the first enabled extra button that carries an option. If neither is found, the
// first control is returned even though it is a button.
QWidget* ReportWindow::openingFocus() {
    QWidget* first = platform::firstControl(this);
    if (!qobject_cast<QPushButton*>(first)) return first;
    if (view_ && view_->isEnabled()) return view_;
    for (const ReportButton& b : config_.extraButtons)
        if (auto* shows = control<QPushButton>(b.name); shows && b.option >= 0 && shows->isEnabled()) return shows;
    return first;
}

// The models are children of this window, so Qt deletes them only after the window's own members
// are gone. Each is therefore detached while its rows still exist, and the rows are released
// afterwards. The detail model is null when no detail grid was built.
ReportWindow::~ReportWindow() {
    model_->detach();
    rows_.reset();
    for (ReportGridModel* m : std::as_const(layoutModels_)) m->detach();
    layoutRows_.clear();
    if (detailModel_) detailModel_->detach();
    detailRows_.reset();
}

}  // namespace reports
