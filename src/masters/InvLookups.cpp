/*
 * Reads and writes the StockLocation and Brands tables and runs the two dialogs that edit them.
 * The free functions do the SQL, a shared base builds the widgets and holds the editing state, and
 * its subclasses supply the reads, the writes and the wording. A reload shows the first row;
 * typing or New then locks the list until Save or Cancel reloads. The hidden LID box carries the
 * id of the row shown, and write() leaves a new row's id there so that save() can find the row
 * again.
 */
#include "masters/InvLookups.h"

#include "db/Connection.h"
#include "db/RowWriter.h"
#include "masters/InventoryPrints.h"
#include "masters/InventoryUi.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace masters {

using namespace inv;

QVector<LookupRow> stockLocations(const QSqlDatabase& db) {
    QVector<LookupRow> out;
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT LocationID, LocationName, Description "
                                              "FROM StockLocation ORDER BY LocationName, LocationID"));
    while (q.next())
        out.push_back({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(),
                       db::RowRead::of(q, {QStringLiteral("LocationName"), QStringLiteral("Description")})});
    return out;
}

// With ids 1, 2 and 3 stored the count gives 4, which is free. With 1, 2 and 4 stored the count
// also gives 4, which is taken, so the highest id plus one gives 5. An empty table gives 1.
qlonglong nextLocationId(const QSqlDatabase& db) {
    const qlonglong n = db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM StockLocation")).toLongLong() + 1;
    if (!db::scalar(db, QStringLiteral("SELECT 1 FROM StockLocation WHERE LocationID = ?"), {n}).isValid()) return n;
    return db::scalar(db, QStringLiteral("SELECT MAX(LocationID) FROM StockLocation")).toLongLong() + 1;
}

qlonglong saveLocation(const QSqlDatabase& db, const LookupRow& row, bool isNew) {
    // Trimming is only for the test: the name is stored as typed, outer spaces included.
    if (row.name.trimmed().isEmpty()) throw db::DbError(QStringLiteral("A location needs a name."));
    db::WriteGuard g(db);
    qlonglong id = row.id;
    if (!isNew) {
        db::updateRow(db, {QStringLiteral("StockLocation"), QStringLiteral("LocationID"), id}, row.read,
                      {QStringLiteral("LocationName"), QStringLiteral("Description")}, {row.name, row.description});
    } else {
        // A new location never takes the place of one another window added under the same id.
        if (db::scalar(db, QStringLiteral("SELECT 1 FROM StockLocation WHERE LocationID = ?"), {id}).isValid())
            id = nextLocationId(db);
        db::exec(db, QStringLiteral("INSERT INTO StockLocation (LocationID, LocationName, Description) VALUES (?, ?, ?)"),
                 {id, row.name, row.description});
    }
    g.commit();
    // This can differ from row.id for a new location, so callers go on with the returned id.
    return id;
}

QVector<LookupRow> brandsBesidesDefault(const QSqlDatabase& db) {
    QVector<LookupRow> out;
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT BrandID, BrandName FROM Brands WHERE BrandID > 1 "
                                              "ORDER BY BrandName, BrandID"));
    // Only the name is kept as read, since it is the one column renameBrand() compares and writes.
    // The description stays empty for brands.
    while (q.next())
        out.push_back({q.value(0).toLongLong(), q.value(1).toString(), {}, db::RowRead::of(q, {QStringLiteral("BrandName")})});
    return out;
}

qlonglong addBrand(const QSqlDatabase& db, const QString& name) {
    if (name.trimmed().isEmpty()) throw db::DbError(QStringLiteral("A brand needs a name."));
    db::WriteGuard g(db);
    QSqlQuery q = db::exec(db, QStringLiteral("INSERT INTO Brands (BrandName) VALUES (?)"), {name});
    // The insert names no BrandID, so the database picks it and it is known only from here on.
    const qlonglong id = q.lastInsertId().toLongLong();
    g.commit();
    return id;
}

db::RowRead renameBrand(const QSqlDatabase& db, qlonglong brandId, const QString& name, const db::RowRead& read) {
    if (name.trimmed().isEmpty()) throw db::DbError(QStringLiteral("A brand needs a name."));
    // Matches the BrandID > 1 filter of brandsBesidesDefault(): what the list leaves out cannot be
    // renamed by id either.
    if (brandId <= 1) throw db::DbError(QStringLiteral("The default brand is not renamed here."));
    return db::updateRow(db, {QStringLiteral("Brands"), QStringLiteral("BrandID"), brandId}, read,
                         {QStringLiteral("BrandName")}, {name});
}

// ---- The editors.

InvLookupEditor::InvLookupEditor(QWidget* parent, bool locations)
    : EditorDialog(parent), db_(session::loginState().Veskconn) {
    // This constructor must not call reload(): readRows() is pure virtual here, and a virtual call
    // made now would not reach the subclass. Each subclass calls reload() at the end of its own
    // constructor instead.
    auto* outer = new QVBoxLayout(this);
    auto* heading =
        new QLabel(locations ? QStringLiteral("INVENTORY LOCATIONS") : QStringLiteral("INVENTORY BRANDS"), this);
    heading->setObjectName(QStringLiteral("Heading"));
    QFont hf = heading->font();
    hf.setBold(true);
    hf.setPointSize(hf.pointSize() + 4);
    heading->setFont(hf);
    heading->setAlignment(Qt::AlignHCenter);
    outer->addWidget(heading);
    LocList = list(QStringLiteral("LocList"), this);
    LocName = box(QStringLiteral("LocName"), this, 200);
    LID = box(QStringLiteral("LID"), this, 20, true);
    LID->hide();
    auto* form = new QFormLayout;
    form->addRow(locations ? QStringLiteral("Location") : QStringLiteral("Brand Name"), LocName);
    // LocDesc stays null for brands, which is why every later use tests it first.
    if (locations) {
        LocDesc = new MemoBox(200, this);
        LocDesc->setObjectName(QStringLiteral("LocDesc"));
        selectAllOnFocus(LocDesc);
        form->addRow(QStringLiteral("Description"), LocDesc);
    }
    AddBttn = button(QStringLiteral("New"), QStringLiteral("AddBttn"), this);
    SaveBttn = button(QStringLiteral("Save"), QStringLiteral("SaveBttn"), this);
    CancelBttn = button(QStringLiteral("Cancel"), QStringLiteral("CancelBttn"), this);
    auto* grid = new QGridLayout;
    grid->addWidget(LocList, 0, 0, 2, 1);
    grid->addLayout(form, 0, 1);
    auto* row = new QHBoxLayout;
    // InvBrands finds this layout by its object name to append its own button, so the two names
    // must stay the same.
    row->setObjectName(QStringLiteral("ButtonRow"));
    for (QPushButton* b : {AddBttn, SaveBttn, CancelBttn}) row->addWidget(b);
    grid->addLayout(row, 1, 1);
    outer->addLayout(grid);

    // The selection signal gives -1 when no row is current, and the range check keeps that from
    // clearing the boxes.
    connect(LocList, &QListWidget::currentRowChanged, this, [this](int r) {
        if (r >= 0 && r < rows_.size() && !loading_) showRow(r);
    });
    // textEdited comes only from the user's typing, not from setText(). The memo's textChanged
    // comes from both, so that handler has to test loading_ or showing a row would count as an
    // edit.
    connect(LocName, &QLineEdit::textEdited, this, [this] { startEditing(); });
    if (LocDesc)
        connect(LocDesc, &QPlainTextEdit::textChanged, this, [this] {
            if (!loading_) startEditing();
        });
    connect(AddBttn, &QPushButton::clicked, this, [this] { addNew(); });
    connect(SaveBttn, &QPushButton::clicked, this, [this] { save(); });
    connect(CancelBttn, &QPushButton::clicked, this, [this] { cancel(); });
}

// A row still being added has no id here, even when LID already shows a proposed number.
std::optional<qlonglong> InvLookupEditor::currentId() const {
    if (adding_ || current_ < 0) return std::nullopt;
    return rows_[current_].id;
}

void InvLookupEditor::reload() {
    // rows_ is replaced before the list is filled, because list positions are used as indexes into
    // it.
    guarded(this, windowTitle(), [&] { rows_ = readRows(); });
    QVector<QPair<QString, QVariant>> entries;
    for (const LookupRow& r : rows_) entries.push_back({r.name, r.id});
    fillList(LocList, entries);
    adding_ = false;
    // editing() is read off this enabled state, so enabling the list is what ends an edit.
    LocList->setEnabled(true);
    AddBttn->setEnabled(true);
    showRow(rows_.isEmpty() ? -1 : 0);
}

// An index of -1 empties the boxes. loading_ stays set while they are filled, so that filling them
// does not lock the list through startEditing().
void InvLookupEditor::showRow(int index) {
    loading_ = true;
    current_ = index;
    const LookupRow r = index >= 0 ? rows_[index] : LookupRow{};
    if (index >= 0) {
        // Selecting the row from code would announce a change of row; the block lasts only to the
        // end of this scope.
        const QSignalBlocker block(LocList);
        LocList->setCurrentRow(index);
    }
    LocName->setText(r.name);
    if (LocDesc) LocDesc->setText(r.description);
    LID->setText(index >= 0 ? QString::number(r.id) : QString());
    loading_ = false;
}

void InvLookupEditor::startEditing() {
    // Typing with no row shown and none being added locks nothing, as there would be nothing to
    // save.
    if (loading_ || (current_ < 0 && !adding_)) return;
    LocList->setEnabled(false);
    AddBttn->setEnabled(false);
}

void InvLookupEditor::addNew() {
    loading_ = true;
    adding_ = true;
    current_ = -1;
    LocList->setEnabled(false);
    AddBttn->setEnabled(false);
    LocName->clear();
    if (LocDesc) LocDesc->setText(QString());
    // LID is cleared before prepareNew(), which puts the proposed number in for a location. A new
    // brand keeps it empty until it is written.
    LID->clear();
    prepareNew();
    loading_ = false;
    LocName->setFocus();
}

void InvLookupEditor::save() {
    if (!adding_ && current_ < 0) return;  // nothing shown, nothing to write
    if (LocName->text().trimmed().isEmpty()) return refuse(this, emptyNameRefusal(), kCannotSave);
    LookupRow r;
    // An empty LID reads as 0. That is the case for a new brand, whose write() does not use the
    // id.
    r.id = LID->text().toLongLong();
    r.name = LocName->text();
    if (LocDesc) r.description = LocDesc->text();
    if (!adding_) r.read = rows_[current_].read;
    // When the write does not go through, returning before reload() keeps the typed text and
    // adding_ as they are, so the user can try again.
    if (!writeRefusing(this, cancelReadsAgain(QStringLiteral("This ") + rowWord(), rowWord() + QStringLiteral("s")),
                       nullptr, [&] { write(r, adding_); }))
        return;
    // Taken before reload(), which resets adding_ and overwrites LID. For a new row LID now holds
    // the id it was stored under.
    const qlonglong keep = adding_ ? LID->text().toLongLong() : r.id;
    reload();
    // reload() has shown the first row. The row is looked up by id because the list is sorted by
    // name: renaming the first of three rows from Annex to Yard can move it from index 0 to index
    // 2.
    for (int i = 0; i < rows_.size(); ++i)
        if (rows_[i].id == keep) showRow(i);
}

// Drops the typed text by reading the table again, which also shows other users' changes and goes
// back to the first row.
void InvLookupEditor::cancel() { reload(); }

void InvLookupEditor::done(int result) {
    adding_ = false;
    EditorDialog::done(result);
}

InvLocations::InvLocations(QWidget* parent) : InvLookupEditor(parent, true) {
    setObjectName(QStringLiteral("InvLocations"));
    setWindowTitle(QStringLiteral("Inventory Locations"));
    reload();
}

QVector<LookupRow> InvLocations::readRows() { return stockLocations(db_); }
void InvLocations::write(const LookupRow& row, bool isNew) {
    // Puts back the id really used: if 4 was proposed and taken meanwhile, this may show 5.
    LID->setText(QString::number(saveLocation(db_, row, isNew)));
}
QString InvLocations::emptyNameRefusal() const { return QStringLiteral("Give location name to save."); }
void InvLocations::prepareNew() {
    // Only a proposal, as nothing is reserved; saveLocation() tests the number again when it
    // writes.
    guarded(this, windowTitle(), [&] { LID->setText(QString::number(nextLocationId(db_))); });
}

InvBrands::InvBrands(QWidget* parent) : InvLookupEditor(parent, false) {
    setObjectName(QStringLiteral("InvBrands"));
    setWindowTitle(QStringLiteral("Inventory Brands"));
    // The null at index 0 makes the button's index agree with the number in its object name.
    PrintBttn << nullptr << button(QStringLiteral("Price Lists"), QStringLiteral("PrintBttn_1"), this);
    findChild<QHBoxLayout*>(QStringLiteral("ButtonRow"))->addWidget(PrintBttn[1]);
    connect(PrintBttn[1], &QPushButton::clicked, this, [this] {
        // A brand not saved yet has no items to list.
        if (const auto id = currentId()) InventoryPrints::printBrandPrices(this, IBRst, db_, *id);
    });
    reload();
}

QVector<LookupRow> InvBrands::readRows() { return brandsBesidesDefault(db_); }
void InvBrands::write(const LookupRow& row, bool isNew) {
    // The RowRead that renameBrand() returns is not kept, since save() reloads all rows right
    // after.
    if (isNew) LID->setText(QString::number(addBrand(db_, row.name)));
    else renameBrand(db_, row.id, row.name, row.read);
}
QString InvBrands::emptyNameRefusal() const { return QStringLiteral("Give brand name to save."); }

}  // namespace masters
