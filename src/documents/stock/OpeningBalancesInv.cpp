/*
 * Keeps the opening stock of one inventory location at a time, stored as StockFlow lines under the
 * year's opening balance document. The free functions do the database, import and print work on
 * the ids and batch they are given; the window supplies these from tranNo_, looked up once when it
 * opens, and from the location box. SubTran is the batch the grid edits, and part_ is built from
 * it at each load, so that a save or delete can tell that the stored document has changed since.
 * The grid is unbound before the batch is replaced, written or filled in bulk, and bound again
 * afterwards. Printing saves first, because the report reads stored rows.
 */
#include "documents/stock/OpeningBalancesInv.h"
#include "platform/Fonts.h"

#include "session/AppHooks.h"
#include "session/RightsCheck.h"
#include "db/Connection.h"
#include "db/Format.h"
#include "db/Recordset.h"
#include "documents/lists/ItemPickList.h"
#include "documents/prints/PrintSupport.h"
#include "masters/Inventory.h"
#include "masters/InventoryPrints.h"
#include "masters/InventoryUi.h"
#include "masters/ReportHandOver.h"
#include "platform/WindowLayout.h"
#include "platform/WindowRegistry.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QShortcut>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace masters {

using namespace inv;

namespace {
const QString kNoLocation = QStringLiteral("Select a correct location of inventory.");
// The window's document in its messages.
const QString kNoun = QStringLiteral("location's opening stock");
const QString kNoDocument =
    QStringLiteral("This year has no opening balance document for the company, so its opening stock cannot be stored.");
}

// Should the year and company hold several documents of type 11, the one with the lowest DocNo is
// taken. With none the result is empty; the window keeps that as tranNo_ 0, which save() refuses.
std::optional<qint64> openingBalanceDocument(const QSqlDatabase& db, int fyid, int companyId) {
    const QVariant v = db::scalar(db,
                                  QStringLiteral("SELECT TranNo FROM Transactions WHERE TranType = 11 AND FYID = ? AND "
                                                 "CompanyID = ? ORDER BY DocNo LIMIT 1"),
                                  {fyid, companyId});
    // Without this test an invalid value would convert to 0 and pass for a document number.
    if (!v.isValid()) return std::nullopt;
    return v.toLongLong();
}

// One document holds the lines of all locations, so both conditions are needed: by TranNo alone
// the other locations would lose their stock too. The document's own row in Transactions stays.
// remove() calls this inside its own write guard, so that its claim and the delete succeed or fail
// together.
void deleteOpeningLines(const QSqlDatabase& db, qint64 tranNo, qint64 locationId) {
    db::WriteGuard g(db);
    db::exec(db, QStringLiteral("DELETE FROM StockFlow WHERE TranNo = ? AND LocationID = ?"), {tranNo, locationId});
    g.commit();
}

// Adds up the batch as it stands in memory, unsaved edits included. A row whose amount is null
// adds nothing, so amounts of 150, null and 50 give 200, and an empty batch gives zero.
db::Decimal openingTotal(const documents::LineBatch& batch) {
    db::Decimal sum;
    for (int r = 0; r < batch.rowCount(); ++r) {
        const QVariant v = batch.value(r, QStringLiteral("GrossAmt"));
        if (!v.isNull()) sum += db::Decimal::fromVariant(v);
    }
    return sum;
}

// Changes only the batch; nothing is stored until the window saves. An item that already has a
// line gets a second one. Example: with rows 0, 1 and 4 in use and three items to add, the new
// lines go to rows 5 to 7; then blank rows 2, 3 and those after 7 are removed, which leaves 6
// lines, and the padding brings the batch to 506 rows.
void importAllItems(const QSqlDatabase& db, documents::LineBatch& batch, qint64 tranNo, qint64 locationId) {
    // The service category is left out whatever the letter case of its code. An item whose CatID
    // is null is left out as well, since a comparison with null is never true in SQL.
    db::Recordset items = db::Recordset::open(
        db, QStringLiteral("SELECT * FROM StockLevel3 WHERE CatID <> ? COLLATE NOCASE ORDER BY ItemCode"),
        {kServiceCategory});
    // New lines go after the last line in use, so nothing typed below a blank row is overwritten.
    int used = batch.rowCount();
    while (used > 0 && !batch.inUse(used - 1)) --used;
    // Makes room for all the items in one step, before the loop sets values by row number.
    batch.padTo(used + items.recordCount());
    const QVariant zero = db::Decimal().toVariant();
    int row = used;
    for (items.moveFirst(); !items.eof(); items.moveNext(), ++row) {
        auto set = [&](const char* c, const QVariant& v) { batch.setValue(row, QString::fromLatin1(c), v); };
        set("ItemCode", items.text(QStringLiteral("ItemCode")));
        set("ItemName", items.text(QStringLiteral("ItemName")));
        set("Unit", items.text(QStringLiteral("Unit")));
        set("StockIn", zero);
        set("Rate", items.decimal(QStringLiteral("PurchasePrice")).toVariant());
        // With StockIn at zero each amount is zero whatever the rate, so the amounts are set
        // outright instead of being calculated. The tax rates start at zero too; only the two rate
        // types are taken from the item.
        for (const char* c : {"GrossAmt", "DiscRate", "DiscAmt", "ItemValue", "Tax1Rate", "Tax1Amt", "Tax2Rate",
                              "Tax2Amt", "TotalInclTax"})
            set(c, zero);
        set("Tax1RateType", items.boolean(QStringLiteral("Tax1RateType")) ? 1 : 0);
        set("Tax2RateType", items.boolean(QStringLiteral("Tax2RateType")) ? 1 : 0);
    }
    // Blank rows between the lines and the new ones go; lines are numbered in order.
    for (int r = batch.rowCount() - 1; r >= 0; --r)
        if (!batch.inUse(r)) batch.removeRow(r);
    // The same per-row preparation that save() hands to the batch's write, run here by hand. It
    // must follow the removal of blank rows, or the line numbers would have gaps.
    const auto stamp = documents::prepareLinesForSave(tranNo, locationId, 0);
    for (int r = 0; r < batch.rowCount(); ++r) stamp(batch, r);
    // Leaves blank rows to type in below the lines. importItems() takes the same 500 off again to
    // get the number of lines, so the two figures must change together.
    batch.padTo(batch.rowCount() + 500);
}

// Reads the stored lines and not the grid's batch. The inner joins drop a line whose item or
// category no longer exists. The order by CatID is needed by the layout's grouping, and the column
// names are those its fields and sums refer to.
void openOpeningPrint(session::RecordsetPtr& slot, const QSqlDatabase& db, qint64 tranNo, qint64 locationId) {
    ReportHandOver::open(slot, db,
                         QStringLiteral("SELECT l3.CatID, l1.CatName, f.ItemCode, f.ItemName, f.StockIn, f.Unit, "
                                        "f.Rate, f.ItemValue FROM StockFlow f "
                                        "JOIN StockLevel3 l3 ON l3.ItemCode = f.ItemCode COLLATE NOCASE "
                                        "JOIN StockLevel1 l1 ON l1.CatID = l3.CatID COLLATE NOCASE "
                                        "WHERE f.TranNo = ? AND f.LocationID = ? ORDER BY l3.CatID, f.ItemCode"),
                         {tranNo, locationId});
}

// Positions are set by hand, so a column's heading, detail field and totals have to be moved
// together. The amount column, for example, starts at 8640 and is 1440 wide, which ends it at the
// full width of 10080; the quantity field ends at 5472 + 1290 = 6762, just short of the unit at
// 6768.
platform::ReportLayout openingPrintLayout(const QString& locationName) {
    using C = platform::ReportControl;
    const session::LoginState& s = session::loginState();
    auto font = [](double pt, bool bold = false) {
        QFont f(platform::printFamily());
        f.setPointSizeF(pt);
        f.setBold(bold);
        return f;
    };
    // Negative amounts are printed in brackets: -1234.5 comes out as (1,234.50).
    auto number = [](const QVariant& v) {
        return db::formatNumber(db::Decimal::fromVariant(v), QStringLiteral("#,##0.00;(#,##0.00)"));
    };
    constexpr int width = 10080;
    platform::ReportLayout l;
    l.title = QStringLiteral("Inventory Opening Balances");
    // Offered under its location's name, one file a location.
    if (!locationName.trimmed().isEmpty()) l.fileName = l.title + QStringLiteral(" -- ") + locationName.simplified();
    l.reportHeader = platform::ReportBand(1005);
    l.reportHeader.add(C::label(QString(), 0, 0, width, 380).named(QStringLiteral("CoName")).withFont(font(14.25, true))
                           .aligned(Qt::AlignHCenter | Qt::AlignTop));
    l.reportHeader.add(C::label(QStringLiteral("Inventory Opening Balances"), 0, 432, width, 280)
                           .named(QStringLiteral("ReportLabel")).withFont(font(12, true))
                           .aligned(Qt::AlignHCenter | Qt::AlignTop));
    // Dated by the start of the financial year, whatever the day of printing.
    l.reportHeader.add(C::label(QStringLiteral("As On ") + db::formatDate(s.FYStart, QStringLiteral("mmm dd, yyyy")), 0,
                                720, 5040, 280)
                           .named(QStringLiteral("ReportDate")).withFont(font(12, true)));
    l.reportHeader.add(C::label(QStringLiteral("Inventory Location: ") + locationName, 5040, 720, 5040, 280)
                           .named(QStringLiteral("LocLbl")).withFont(font(12, true))
                           .aligned(Qt::AlignRight | Qt::AlignTop));
    // The column headings stand in the category header instead, so they are repeated for each
    // category.
    l.pageHeader.visible = false;

    // A new group starts when CatID changes from one row to the next, so the rows must arrive
    // sorted by it; unsorted rows would split a category into several groups.
    platform::ReportGroup cats = platform::ReportGroup::byColumn(QStringLiteral("CatID"));
    // Keeps a category's heading from standing alone at the foot of a page.
    cats.keepWithFirstDetail = true;
    cats.header = platform::ReportBand(861);
    cats.header.add(C::box(0, 144, width, 285).filled(QColor(224, 224, 224)));
    cats.header.add(C::field(QStringLiteral("CatName"), 144, 160, 9780, 260).withFont(font(11.25, true)));
    cats.header.add(C::box(0, 560, width, 280).filled(QColor(224, 224, 224)));
    auto heading = [&](const QString& t, int x, int w, Qt::Alignment a) {
        cats.header.add(C::label(t, x, 576, w, 240).withFont(font(8.25)).aligned(a | Qt::AlignTop));
    };
    heading(QStringLiteral("Item Code"), 0, 1440, Qt::AlignHCenter);
    heading(QStringLiteral("Item Name"), 1728, 3750, Qt::AlignLeft);
    heading(QStringLiteral("Quantity"), 5472, 1575, Qt::AlignRight);
    heading(QStringLiteral("Cost ") + s.CurrencySymbol, 7344, 1290, Qt::AlignRight);
    heading(QStringLiteral("Amount ") + s.CurrencySymbol, 8640, 1440, Qt::AlignRight);
    cats.footer = platform::ReportBand(400);
    cats.footer.add(C::label(QStringLiteral("Totals"), 3744, 60, 1440, 240).withFont(font(9, true))
                        .aligned(Qt::AlignRight | Qt::AlignTop));
    // The sums hand over their result as the raw integer units of a Decimal and not as a column
    // value, so they need this formatter beside the one above. The pattern is the same, so totals
    // look like the amounts they add up.
    auto twoPlaces = [](qint64 units) {
        return db::formatNumber(db::Decimal::fromRaw(units), QStringLiteral("#,##0.00;(#,##0.00)"));
    };
    // Group 0 is the category group, the only one in the layout. Quantities are totalled within a
    // category only; the report footer gives a value alone.
    cats.footer.add(C::sum(QStringLiteral("StockIn"), platform::SumScope::Group, 5328, 60, 1440, 240)
                        .overGroup(0).formattedUnits(documents::print::quantitySum).withFont(font(9, true))
                        .aligned(Qt::AlignRight | Qt::AlignTop));
    cats.footer.add(C::sum(QStringLiteral("ItemValue"), platform::SumScope::Group, 8640, 60, 1434, 240)
                        .overGroup(0).formattedUnits(twoPlaces).withFont(font(9, true))
                        .aligned(Qt::AlignRight | Qt::AlignTop));
    l.groups << cats;

    l.detail = platform::ReportBand(285);
    l.detail.add(C::field(QStringLiteral("ItemCode"), 0, 20, 1440, 240).withFont(font(9)).aligned(Qt::AlignHCenter | Qt::AlignTop));
    l.detail.add(C::field(QStringLiteral("ItemName"), 1440, 20, 4035, 240).withFont(font(9)));
    l.detail.add(C::field(QStringLiteral("StockIn"), 5472, 20, 1290, 240).formatted(documents::print::quantity).withFont(font(9))
                     .aligned(Qt::AlignRight | Qt::AlignTop));
    l.detail.add(C::field(QStringLiteral("Unit"), 6768, 20, 585, 240).withFont(font(9)).aligned(Qt::AlignHCenter | Qt::AlignTop));
    l.detail.add(C::field(QStringLiteral("Rate"), 7344, 20, 1290, 240).formatted(documents::print::heldRate).withFont(font(9))
                     .aligned(Qt::AlignRight | Qt::AlignTop));
    l.detail.add(C::field(QStringLiteral("ItemValue"), 8640, 20, 1440, 240).formatted(number).withFont(font(9, true))
                     .aligned(Qt::AlignRight | Qt::AlignTop));

    l.pageFooter = platform::ReportBand(389);
    l.pageFooter.add(C::line(0, 144, width, 0));
    l.pageFooter.add(C::pageText(QStringLiteral("Date %d"), 0, 170, 1725, 200).withFont(font(8.25)));
    l.pageFooter.add(C::pageText(QStringLiteral("Page  %p  of  %P"), 4032, 170, 2010, 200).withFont(font(8.25))
                         .aligned(Qt::AlignHCenter | Qt::AlignTop));
    l.pageFooter.add(C::label(QString(), 6192, 170, 3885, 200).named(QStringLiteral("PrintByLbl")).withFont(font(8.25))
                         .aligned(Qt::AlignRight | Qt::AlignTop));
    l.reportFooter = platform::ReportBand(429);
    l.reportFooter.add(C::box(0, 144, width, 285).filled(QColor(224, 224, 224)));
    l.reportFooter.add(C::label(QStringLiteral("Total Value of Opening Inventory  ") + s.CurrencySymbol, 3168, 160,
                                4608, 260)
                           .named(QStringLiteral("TtlLbl")).withFont(font(11.25, true))
                           .aligned(Qt::AlignRight | Qt::AlignTop));
    // Runs over the whole report, so it takes no group index, unlike the sums in the category
    // footer.
    l.reportFooter.add(C::sum(QStringLiteral("ItemValue"), platform::SumScope::Report, 7920, 160, 2160, 260)
                           .formattedUnits(twoPlaces).withFont(font(11.25, true)).aligned(Qt::AlignRight | Qt::AlignTop));
    return l;
}

// ---- The window.

OpeningBalancesInv::OpeningBalancesInv(QWidget* parent) : QWidget(parent), db_(session::loginState().Veskconn) {
    // The widgets are built first, then the signals are connected, and the data is loaded last,
    // because loading already uses the grid, the total label and the location box.
    setObjectName(QStringLiteral("OpeningBalancesInv"));
    setWindowTitle(QStringLiteral("Inventory Opening Balances"));
    auto* outer = new QVBoxLayout(this);
    auto* banner = new QLabel(QStringLiteral("INVENTORY OPENING BALANCES"), this);
    QFont bf = banner->font();
    bf.setBold(true);
    bf.setPointSize(bf.pointSize() + 4);
    banner->setFont(bf);
    outer->addWidget(banner);
    // Never shown: it carries the document number as text, while the code itself works from
    // tranNo_.
    TranNo = box(QStringLiteral("TranNo"), this, 20, true);
    TranNo->hide();
    LocationList = new QComboBox(this);
    LocationList->setObjectName(QStringLiteral("LocationList"));
    // The box can be typed in to find a location, but typed text is never added to the list.
    // chosenLocation() decides whether the text names one.
    LocationList->setEditable(true);
    LocationList->setInsertPolicy(QComboBox::NoInsert);
    SearchBox = box(QStringLiteral("SearchBox"), this, 250);
    FindBttn = button(QStringLiteral("Find Next"), QStringLiteral("FindBttn"), this);
    auto* top = new QFormLayout;
    top->addRow(QStringLiteral("Inventory Location"), LocationList);
    auto* find = new QHBoxLayout;
    find->addWidget(SearchBox);
    find->addWidget(FindBttn);
    top->addRow(QStringLiteral("Search Item"), find);
    outer->addLayout(top);

    documents::ItemLineParams params;
    params.resolveCode = [](const QString& code) { return documents::resolveTypedItemCode(code, "ValuationCost2"); };
    Grid = new documents::ItemLineGrid(params, this);
    PickList = new documents::ItemPickList(this);
    PickList->attachGrid(Grid);
    outer->addWidget(Grid, 1);
    auto* frame = new QGroupBox(QStringLiteral("Totals "), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    TInc = new QLabel(frame);
    TInc->setObjectName(QStringLiteral("TInc"));
    (new QHBoxLayout(frame))->addWidget(TInc);
    outer->addWidget(frame);

    auto* buttons = new QHBoxLayout;
    CI = button(QStringLiteral("Items"), QStringLiteral("CI"), this);
    SaveBttn = button(QStringLiteral("Save"), QStringLiteral("SaveBttn"), this);
    CancelBttn = button(QStringLiteral("Cancel"), QStringLiteral("CancelBttn"), this);
    DelBttn = button(QStringLiteral("Delete"), QStringLiteral("DelBttn"), this);
    PrintBill = button(QStringLiteral("Print"), QStringLiteral("PrintBill"), this);
    ImportBttn = button(QStringLiteral("Imp. Items"), QStringLiteral("ImportBttn"), this);
    ImportBal = button(QStringLiteral("Imp. Bals"), QStringLiteral("ImportBal"), this);
    for (QPushButton* b : {CI, SaveBttn, CancelBttn, DelBttn, PrintBill, ImportBttn, ImportBal}) buttons->addWidget(b);
    outer->addLayout(buttons);
    // The lines are those of a location: the window opens on its choice.
    platform::focusWhenShown(this, LocationList);

    connect(Grid, &documents::ItemLineGrid::totalsNeeded, this, [this] { TotalValue(); });
    // When the text names no listed location, the lines already loaded stay in the grid.
    connect(LocationList, &QComboBox::currentIndexChanged, this, [this] {
        if (chosenLocation()) reloadLines();
    });
    connect(SaveBttn, &QPushButton::clicked, this, [this] { save(); });
    connect(CancelBttn, &QPushButton::clicked, this, [this] { cancel(); });
    connect(DelBttn, &QPushButton::clicked, this, [this] { remove(); });
    connect(ImportBttn, &QPushButton::clicked, this, [this] { importItems(); });
    connect(PrintBill, &QPushButton::clicked, this, [this] { print(); });
    connect(ImportBal, &QPushButton::clicked, this, [this] {
        platform::WindowRegistry::instance().open(QStringLiteral("OpeningFYInv"), platform::WindowMode::Modal, this);
    });
    connect(CI, &QPushButton::clicked, this, [this] {
        if (session::RightsCheck(22, this))
            platform::WindowRegistry::instance().open(QStringLiteral("ModifyInventory"), platform::WindowMode::Modal, this);
    });
    connect(FindBttn, &QPushButton::clicked, this, [this] { search(true); });
    connect(SearchBox, &QLineEdit::textEdited, this, [this] { search(false); });
    auto* saveKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    // Limits the shortcut to this window and its children. The default context would let it fire
    // while the focus is elsewhere in the same top-level window. The print shortcut below is
    // limited in the same way.
    saveKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(saveKey, &QShortcut::activated, this, [this] { save(); });
    auto* printKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this);
    printKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(printKey, &QShortcut::activated, this, [this] { print(); });

    guarded(this, windowTitle(), [&] {
        const session::LoginState& s = session::loginState();
        tranNo_ = openingBalanceDocument(db_, s.FYID, s.CompanyID).value_or(0);
        TranNo->setText(tranNo_ ? QString::number(tranNo_) : QString());
        countItems();
        // Adding the first entry to an empty combo box makes it current, and the choice below
        // changes the index again. Unblocked, each would load the lines; instead they are loaded
        // once, at the end of the constructor.
        const QSignalBlocker quiet(LocationList);
        QSqlQuery q = db::exec(db_, QStringLiteral("SELECT LocationID, LocationName FROM StockLocation ORDER BY LocationName"));
        while (q.next()) LocationList->addItem(q.value(1).toString(), q.value(0));
        // A login location that is not in the list gives index -1, which leaves the box empty and
        // no location chosen.
        LocationList->setCurrentIndex(LocationList->findData(s.SLocation));
    });
    session::startCostTimer();
    reloadLines();
}

// SubTran is a member, so it is destroyed before the base class deletes the child widgets. The
// grid has to let go of the batch here, or it would outlive the data it points to.
OpeningBalancesInv::~OpeningBalancesInv() { Grid->unbind(); }

void OpeningBalancesInv::closeEvent(QCloseEvent* event) {
    // Asked for on every close, whether or not anything was saved.
    session::scheduleDashboardRefresh();
    QWidget::closeEvent(event);
}

// Goes by the text shown and not by the current index, because typed text need not have moved the
// index. The whole text must match, in any letter case: "main store" finds "Main Store", but
// "main" does not. Of two locations with the same name the first is taken.
std::optional<qint64> OpeningBalancesInv::chosenLocation() const {
    const int i = LocationList->findText(LocationList->currentText(), Qt::MatchFixedString);
    if (LocationList->currentText().isEmpty() || i < 0) return std::nullopt;
    return LocationList->itemData(i).toLongLong();
}

// Counts the items of every category, services included, so it can exceed the number
// importAllItems() adds.
void OpeningBalancesInv::countItems() {
    baseCount_ = db::scalar(db_, QStringLiteral("SELECT COUNT(ItemCode) AS NoofItem FROM StockLevel3")).toInt();
}

// Reads the stored lines again, so unsaved edits are lost. With pad false the batch is opened with
// no extra blank rows. With no location chosen it asks for the lines of location 0.
void OpeningBalancesInv::reloadLines(bool pad) {
    Grid->unbind();
    guarded(this, windowTitle(), [&] {
        const qint64 location = chosenLocation().value_or(0);
        SubTran = documents::LineBatch::open(db_, documents::itemLineTable(), tranNo_, pad ? capacity() : 0,
                                             QStringLiteral("LocationID"), location);
        // Must follow the load, as it is built from the batch just read. If the open above throws,
        // both members keep their former values and still belong together.
        part_ = documents::DocumentPart(tranNo_, SubTran);
    });
    Grid->bind(&SubTran);
    TotalValue();
}

void OpeningBalancesInv::TotalValue() {
    TInc->setText(db::formatNumber(openingTotal(SubTran), QStringLiteral("0.00; (0.00)")));
}

// Turned off while a save, an import or a print is at work, so that none of these buttons can
// start something else on the same batch. The caller has to turn them on again.
void OpeningBalancesInv::setButtons(bool on) {
    for (QPushButton* b : {CI, SaveBttn, CancelBttn, PrintBill, ImportBttn, ImportBal}) b->setEnabled(on);
}

// Returns true only once the write is committed, which print() relies on. The checks come before
// anything is touched, so a refusal leaves the grid and its edits as they were.
bool OpeningBalancesInv::save() {
    const std::optional<qint64> location = chosenLocation();
    if (!location) {
        refuse(this, kNoLocation, kCannotSave);
        return false;
    }
    if (tranNo_ == 0) {
        refuse(this, kNoDocument, kCannotSave);
        return false;
    }
    // A value still being typed in a cell is not in the batch yet, so it is taken over before the
    // grid is unbound. The check of the decimals comes after it, so that it covers this last value
    // too.
    if (!Grid->takePendingEdit()) return false;
    if (const std::optional<documents::Refusal> refused = Grid->decimalsRefusal()) {
        refuse(this, refused->text, refused->title, Grid);
        return false;
    }
    setButtons(false);
    Grid->unbind();
    bool ok = false;
    guarded(this, kCannotSave, [&] {
        // Opened before the claim, so that the check for a changed document and the write are one
        // unit with no other change in between. Any way out without commit, such as the stale
        // refusal, stores nothing.
        db::WriteGuard g(db_);
        try {
            part_.claim(db_);
        } catch (const db::StaleRow& e) {
            documents::refuseStaleDocument(this, e, kNoun, documents::StaleAction::Save);
            return;
        }
        try {
            SubTran.write(documents::prepareLinesForSave(tranNo_, *location, 0));
            g.commit();
        } catch (...) {
            // Giving up the guard undoes the stored rows but not the state of the batch in memory.
            // The batch is put back too, so that the next save writes the same changes again. This
            // also covers a failed commit, which is inside the try; the error then goes on to be
            // reported.
            SubTran.revertLastWrite();
            throw;
        }
        ok = true;
    });
    // The written batch is read back so that new lines carry their keys.
    if (ok) reloadLines();
    else Grid->bind(&SubTran);
    setButtons(true);
    return ok;
}

// Drops unsaved edits and imported lines by reading the stored ones again; the chosen location
// stays.
void OpeningBalancesInv::cancel() {
    reloadLines();
    // print() leaves the two import buttons off when it ends, so they are turned on again here.
    ImportBttn->setEnabled(true);
    ImportBal->setEnabled(true);
}

void OpeningBalancesInv::remove() {
    if (!confirmDelete(this, QStringLiteral("Are you sure, you want to delete opening balances?"))) return;
    const std::optional<qint64> location = chosenLocation();
    if (!location) return refuse(this, kNoLocation, kCannotDelete);
    // A return inside this block leaves only the block: the recount and reload below still run.
    // After a refusal the grid therefore shows what is stored now, with the changes that caused
    // it.
    guarded(this, kCannotDelete, [&] {
        db::WriteGuard g(db_);
        try {
            part_.claim(db_);
        } catch (const db::StaleRow& e) {
            // A document cleared elsewhere meanwhile has no lines left to delete.
            if (e.why() == db::StaleRow::Why::Gone) return;
            documents::refuseStaleDocument(this, e, kNoun, documents::StaleAction::Delete);
            return;
        }
        deleteOpeningLines(db_, tranNo_, *location);
        g.commit();
    });
    // An import may have set baseCount_ to its own number of lines, so it is counted afresh. It
    // has a guard of its own so that a failure here is reported apart from the delete.
    guarded(this, windowTitle(), [&] { countItems(); });
    reloadLines();
}

void OpeningBalancesInv::importItems() {
    if (!platform::askYesNo(
            this,
            QStringLiteral("This will import all items created in your chart of inventory in your list of opening "
                           "balances so that you don'd have to enter them manually. Are you sure, you want to import "
                           "all items from your chart of inventory? This will import all items irrespective of whether "
                           "their opening balance has already been entered or not. In any case you can cancel the "
                           "import if you do not require."),
            QStringLiteral("Import Confirmation")))
        return;
    // From here only the grid's batch changes. Save stores the imported lines, and Cancel drops
    // them.
    setButtons(false);
    Grid->unbind();
    guarded(this, windowTitle(), [&] {
        importAllItems(db_, SubTran, tranNo_, chosenLocation().value_or(0));
        // Takes off the blank rows that importAllItems() adds at the end: 506 rows less 500 are 6
        // lines. It is inside the guarded block so that a failed import leaves the former count.
        baseCount_ = SubTran.rowCount() - 500;
    });
    Grid->bind(&SubTran);
    TotalValue();
    setButtons(true);
}

// The report reads StockFlow, so the lines are saved first, and nothing is printed when the save
// is refused or fails. The buttons are turned off after the save, because save() ends by turning
// them on.
void OpeningBalancesInv::print() {
    const std::optional<qint64> location = chosenLocation();
    if (!location) return refuse(this, kNoLocation, kCannotSave);
    if (!save()) return;
    setButtons(false);
    guarded(this, windowTitle(), [&] {
        openOpeningPrint(IOB, db_, tranNo_, *location);
        ReportHandOver::preview(openingPrintLayout(LocationList->currentText()), IOB,
                                [](const db::Recordset& rows) { return platform::ReportData(ReportHandOver::rowsOf(rows)); },
                                this);
    });
    for (QPushButton* b : {CI, SaveBttn, CancelBttn, PrintBill}) b->setEnabled(true);
}

// Find Next passes true and goes on from the current row; typing in the box passes false and
// starts from the top each time. The text is looked for anywhere in the item name, in any letter
// case.
void OpeningBalancesInv::search(bool next) {
    if (SubTran.rowCount() == 0) return;
    const QString text = SearchBox->text();
    if (text.isEmpty()) {
        reloadLines(false);
        SearchBox->clear();
        return;
    }
    int from = 0;
    if (next) {
        // Without a current row in the grid the search goes on from the last hit. With 10 rows, a
        // current row 3 starts it at row 4, and row 9 starts it at row 0. A search that found
        // nothing leaves searchRow_ at 10, so the next one also starts at row 0.
        const int cur = Grid->currentIndex().isValid() ? Grid->currentIndex().row() : searchRow_;
        from = cur + 1 >= SubTran.rowCount() ? 0 : cur + 1;
    }
    for (int r = from; r < SubTran.rowCount(); ++r)
        if (SubTran.text(r, QStringLiteral("ItemName")).contains(text, Qt::CaseInsensitive)) {
            Grid->setCurrentIndex(Grid->model()->index(r, documents::ItemColumn::Description));
            searchRow_ = r;
            // Only the button moves the focus to the grid; during typing it stays in the search
            // box, so that the next letter still lands there.
            if (next) Grid->setFocus();
            return;
        }
    // Past the last row: the next search starts at the top again.
    Grid->setCurrentIndex({});
    searchRow_ = SubTran.rowCount();
}

}  // namespace masters
