/*
 * Shows the documents of one type in a modal list, narrows them by a condition and opens the
 * chosen one. The form loads rows through loadFindRows and hands them to the model, whose reset
 * puts the grid on its first row. Each move of the current row copies its number into the hidden
 * TranNo box and its audit details into the labels, and opening reads the number from that box.
 * Model and form share one params_, which the form owns, so the model must not outlive it.
 */
#include "documents/lists/FindForm.h"

#include "session/DocumentTypes.h"
#include "platform/DateBox.h"
#include "platform/GridColumns.h"

#include "session/LoginState.h"
#include "session/RightsCheck.h"
#include "db/DbError.h"
#include "documents/form/DocumentForm.h"
#include "documents/form/DocumentWindows.h"
#include "platform/MessageBox.h"
#include "platform/WindowLayout.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace documents {

// ---- model

FindModel::FindModel(const FindListParams& params, QObject* parent) : QAbstractTableModel(parent), params_(params) {}

// The place of each shown column in the loaded rows is worked out once per load, so painting a
// cell needs no search by name. If the list shows DocNo and TranDate and the rows start with
// TranNo, DocNo, TranDate, the map is 1, 2. A column the query did not return gets -1 and shows as
// a missing value.
void FindModel::setRows(FindRows rows) {
    beginResetModel();
    rows_ = std::move(rows);
    columnIndex_.clear();
    for (const FindColumn& c : params_.columns) columnIndex_ << rows_.column(c.column);
    endResetModel();
}

// Only the order of the rows changes, so columnIndex_ stays valid. The reset makes the form select
// the first row again rather than follow the document that was current.
void FindModel::sortBy(int column) {
    if (column < 0 || column >= params_.columns.size() || !params_.columns[column].sortable) return;
    beginResetModel();
    sortFindRows(rows_, params_.columns[column].column);
    endResetModel();
}

// Looks the column up among all loaded columns, not just the shown ones, which is how the form
// reaches TranNo and the audit details. An unknown column or a row out of range gives an invalid
// value, which reads as empty text.
QVariant FindModel::rowValue(int row, const QString& column) const {
    const int c = rows_.column(column);
    if (row < 0 || row >= rows_.rows.size() || c < 0) return {};
    return rows_.rows[row][c];
}

int FindModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.rows.size()); }

int FindModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(params_.columns.size());
}

QVariant FindModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const FindColumn& col = params_.columns[index.column()];
    if (role == Qt::TextAlignmentRole)
        return col.alignment == Qt::Alignment() ? QVariant() : QVariant::fromValue(col.alignment);
    if (role != Qt::DisplayRole) return {};
    const int c = columnIndex_.value(index.column(), -1);
    const QVariant v = c < 0 ? QVariant() : rows_.rows[index.row()][c];
    // A column's own format also receives null and missing values, so it has to cope with them;
    // without a format they show as empty text.
    if (col.format) return col.format(v);
    return v.isNull() ? QString() : v.toString();
}

QVariant FindModel::headerData(int section, Qt::Orientation o, int role) const {
    if (o == Qt::Horizontal && role == platform::ColumnKindRole && section >= 0 && section < params_.columns.size())
        return int(params_.columns[section].kind);
    if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < params_.columns.size())
        return params_.columns[section].caption;
    // Row headers and other roles keep Qt's defaults.
    return QAbstractTableModel::headerData(section, o, role);
}

// ---- window

// The model reads its columns from params_, which goes before the dialog's
// children do: the grid goes first, while a list closed as it stands (its
// window closing under it) can still read them.
FindForm::~FindForm() {
    delete TranGrid;
    delete model_;
}

FindForm::FindForm(FindListParams params, QWidget* parent) : QDialog(parent), params_(std::move(params)) {
    // A list that names no right or window takes its type's from the table of document types.
    if (const session::DocumentType* t = session::documentType(params_.scope.tranType)) {
        // Runs before any widget is built, because openCurrent later relies on both values being
        // filled in. A right of 0 or an empty window name counts as not given.
        if (params_.browseRight == 0) params_.browseRight = t->browseRight;
        if (params_.documentWindow.isEmpty()) params_.documentWindow = t->window;
    }
    setObjectName(params_.windowName);
    setWindowTitle(params_.caption);
    setModal(true);
    auto* outer = new QVBoxLayout(this);
    auto* heading = new QLabel(params_.heading, this);
    QFont hf = heading->font();
    hf.setBold(true);
    hf.setPointSize(hf.pointSize() + 3);
    heading->setFont(hf);
    heading->setAlignment(Qt::AlignCenter);
    outer->addWidget(heading);

    auto* search = new QHBoxLayout();
    ColList = new QComboBox(this);
    ColList->setObjectName(QStringLiteral("ColList"));
    for (const FindField& f : params_.fields) ColList->addItem(f.caption);
    ValueBox = new QLineEdit(this);
    ValueBox->setObjectName(QStringLiteral("ValueBox"));
    TrDate = new platform::DateBox(this);
    TrDate->setObjectName(QStringLiteral("TrDate"));
    TrDate->setCalendarPopup(true);
    TrDate->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    FindBttn = new QPushButton(QStringLiteral("FInd"), this);
    FindBttn->setObjectName(QStringLiteral("FindBttn"));
    // In a dialog Enter would otherwise press an auto-default button, even while the user is
    // typing in another box.
    FindBttn->setAutoDefault(false);
    RefBttn = new QPushButton(QStringLiteral("Refresh"), this);
    RefBttn->setObjectName(QStringLiteral("RefBttn"));
    RefBttn->setAutoDefault(false);
    auto* findLabel = new QLabel(QStringLiteral("Find"), this);
    auto* valueLabel = new QLabel(QStringLiteral("Value"), this);
    // Kept together so that replaceSearchFields can take the labels and inputs out of the row in
    // one go.
    fieldWidgets_ = {findLabel, ColList, valueLabel, ValueBox, TrDate};
    search_ = search;
    search->addWidget(findLabel);
    search->addWidget(ColList);
    search->addWidget(valueLabel);
    search->addWidget(ValueBox, 1);
    search->addWidget(TrDate, 1);
    search->addWidget(FindBttn);
    search->addWidget(RefBttn);
    outer->addLayout(search);

    // The model keeps a reference, so it must be given the member and not the constructor's
    // params, which has been moved from and ends with this call.
    model_ = new FindModel(params_, this);
    TranGrid = new QTableView(this);
    TranGrid->setObjectName(QStringLiteral("TranGrid"));
    TranGrid->setModel(model_);
    TranGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TranGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    TranGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    TranGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    TranGrid->verticalHeader()->setDefaultSectionSize(20);
    TranGrid->horizontalHeader()->setSectionsClickable(true);
    TranGrid->installEventFilter(this);
    outer->addWidget(TranGrid, 1);
    // Twips become pixels at 15 to the pixel: 1500 gives 100. A width of 0 leaves the grid's
    // default.
    for (int c = 0; c < params_.columns.size(); ++c)
        if (params_.columns[c].widthTwips > 0) TranGrid->setColumnWidth(c, params_.columns[c].widthTwips / 15);
    platform::fitGridWhenShown(TranGrid);
    TranNo = new QLineEdit(this);
    TranNo->setObjectName(QStringLiteral("TranNo"));
    TranNo->hide();

    auto* hint = new QLabel(params_.hint, this);
    outer->addWidget(hint);
    hint->setVisible(!params_.hint.isEmpty());
    auto* audit = new QGridLayout();
    AddedBy = new QLabel(this);
    AddedBy->setObjectName(QStringLiteral("AddedBy"));
    AddedOn = new QLabel(this);
    AddedOn->setObjectName(QStringLiteral("AddedOn"));
    EditedBy = new QLabel(this);
    EditedBy->setObjectName(QStringLiteral("EditedBy"));
    EditedOn = new QLabel(this);
    EditedOn->setObjectName(QStringLiteral("EditedOn"));
    audit->addWidget(new QLabel(QStringLiteral("Added By User"), this), 0, 0);
    audit->addWidget(AddedBy, 0, 1);
    audit->addWidget(new QLabel(QStringLiteral("On "), this), 0, 2);
    audit->addWidget(AddedOn, 0, 3);
    audit->addWidget(new QLabel(QStringLiteral("Edited By User"), this), 1, 0);
    audit->addWidget(EditedBy, 1, 1);
    audit->addWidget(new QLabel(QStringLiteral("On "), this), 1, 2);
    audit->addWidget(EditedOn, 1, 3);
    outer->addLayout(audit);
    resize(820, 560);

    // onFind is virtual, so a derived list's own version runs from this same connection.
    connect(FindBttn, &QPushButton::clicked, this, &FindForm::onFind);
    connect(RefBttn, &QPushButton::clicked, this, [this] { reload(std::nullopt); });
    platform::readsNoDates(RefBttn);  // every document again, whatever the find's boxes hold
    connect(ColList, &QComboBox::currentIndexChanged, this, &FindForm::onChooser);
    connect(TranGrid->horizontalHeader(), &QHeaderView::sectionClicked, this, &FindForm::onHeader);
    connect(TranGrid, &QTableView::doubleClicked, this, [this] { openCurrent(); });
    connect(TranGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &FindForm::currentMoved);
    // Connected after setModel, so the view has already dropped its old current row when this
    // runs. That drop sends no currentRowChanged, so currentMoved is called directly; for an empty
    // list this is what clears TranNo and the audit labels.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        if (model_->rowCount() > 0) TranGrid->setCurrentIndex(model_->index(0, 0));
        currentMoved();
    });

    // Opening: the whole list, the first field, and the date picker on today
    // inside the year and on its first day otherwise.
    const session::LoginState& s = session::loginState();
    const QDate today = QDate::currentDate();
    TrDate->setDate(s.FYStart <= today && s.FYEnd >= today ? today : s.FYStart);
    ColList->setCurrentIndex(0);
    // Called directly because the chooser already stands on its first entry after being filled,
    // and setting the same index again sends no signal. Without it the value box and the date
    // picker would both be visible.
    onChooser(0);
    // Comes last, when the reset connection is in place to select the first row.
    reload(std::nullopt);
}

void FindForm::reload(const std::optional<FindCondition>& condition) {
    QVector<FindCondition> conditions;
    if (condition) conditions << *condition;
    reloadWith(conditions);
}

void FindForm::reloadWith(const QVector<FindCondition>& conditions) {
    const session::LoginState& s = session::loginState();
    try {
        // The rows are read completely before the model is touched, so when the database reports
        // an error the message appears and the previous rows stay in the list.
        model_->setRows(loadFindRows(s.Veskconn, params_, s.FYID, s.CompanyID, conditions));
    } catch (const db::DbError& e) {
        platform::inform(this, e.message(), params_.caption);
    }
}

// The old fields are hidden and not deleted, so ColList, ValueBox and TrDate remain valid
// pointers. The base onFind still reads them, so a list with its own filters needs its own onFind.
void FindForm::replaceSearchFields(QWidget* filters) {
    for (QWidget* w : fieldWidgets_) {
        search_->removeWidget(w);
        w->hide();
    }
    search_->insertWidget(0, filters, 1);
}

// An index of -1, as from an empty chooser, changes nothing.
void FindForm::onChooser(int index) {
    if (index < 0 || index >= params_.fields.size()) return;
    const bool date = params_.fields[index].kind == FindKind::Date;
    TrDate->setVisible(date);
    ValueBox->setVisible(!date);
}

void FindForm::onFind() {
    const int index = ColList->currentIndex();
    if (index < 0 || index >= params_.fields.size()) return;
    const FindField& field = params_.fields[index];
    if (std::optional<QString> refused = findValueRefused(field, ValueBox->text())) {
        const QPointer<QWidget> target(ValueBox);  // gone when the window closed while the box was open
        platform::inform(this, *refused, QStringLiteral("Cannot Find"));
        if (target) target->setFocus();
        return;
    }
    // Carries both the text and the date; the field's kind decides which of them the query uses.
    // Each find starts from the whole list again and does not narrow the previous result.
    reload(FindCondition{field, ValueBox->text(), TrDate->date()});
}

void FindForm::onHeader(int section) {
    model_->sortBy(section);
}

// Keeps TranNo and the audit labels in step with the grid. With no current row all of them are
// emptied, so openCurrent cannot act on a document that is no longer listed.
void FindForm::currentMoved() {
    const int row = TranGrid->currentIndex().row();
    if (row < 0 || row >= model_->rowCount()) {
        TranNo->clear();
        for (QLabel* l : {AddedBy, AddedOn, EditedBy, EditedOn}) l->clear();
        return;
    }
    TranNo->setText(model_->rowValue(row, QStringLiteral("TranNo")).toString());
    AddedBy->setText(model_->rowValue(row, QStringLiteral("AddedBy")).toString());
    AddedOn->setText(model_->rowValue(row, QStringLiteral("TimeAdded")).toString());
    EditedBy->setText(model_->rowValue(row, QStringLiteral("EditedBy")).toString());
    EditedOn->setText(model_->rowValue(row, QStringLiteral("TimeEdited")).toString());
}

// Does nothing without a current row, and leaves the list open when the browse right is refused.
void FindForm::openCurrent() {
    if (TranNo->text().isEmpty()) return;
    if (!session::RightsCheck(params_.browseRight, this)) return;
    const qint64 tranNo = TranNo->text().toLongLong();
    auto* owner = qobject_cast<DocumentForm*>(parentWidget());
    // When the list was opened from a window of the same document type, that window shows the
    // document itself; otherwise, or without a parent, the document is opened by window name.
    if (owner && owner->objectName() == params_.documentWindow) {
        session::LoginState& s = session::loginState();
        // EditingRecord takes no number, so the document is named through the login state and both
        // values are set before the call.
        s.LedgerRef = tranNo;
        s.LOpen = -1;
        owner->EditingRecord();
    } else {
        openStoredDocument(params_.documentWindow, tranNo);
    }
    accept();
}

bool FindForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TranGrid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Both Enter keys open the current row, as a double click does. Returning true stops the
        // grid and the dialog from handling the key as well.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            openCurrent();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace documents
