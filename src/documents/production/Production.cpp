/*
 * Runs a window in which component lines leaving stock are costed into one finished product
 * entering it. The component grid edits the form's own line batch and the product grid edits
 * product_, a one-row batch kept here. Edits in either grid or in the three typed cost boxes lead
 * to RecalcProductionCost, which refills costs_ and the total boxes. A save runs ownChecks, which
 * refreshes costs_, before completeWrite turns those figures into header values, stock stamps and
 * ledger lines. Loading takes two steps, readOwnData and then fillOwnFields, and ImportComponents
 * fills the same batches from a bill of materials.
 */
#include "documents/production/Production.h"
#include "platform/DateBox.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Format.h"
#include "documents/prints/AmountToWords.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/lists/ItemPickList.h"
#include "documents/production/ProductionPrint.h"
#include "documents/stock/StockRules.h"
#include "platform/AmountInput.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
#include "platform/WindowRegistry.h"
#include "session/AppHooks.h"
#include "session/LoginState.h"
#include "session/RightsCheck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>
#include <QVBoxLayout>

namespace documents {

using namespace production;

namespace {

QSqlDatabase database() { return session::loginState().Veskconn; }

// A null id, or one the list does not hold, leaves no entry selected and the text blank, so
// namesEntry then reports that nothing is chosen.
void selectById(QComboBox* c, const QVariant& id) {
    const int at = id.isNull() ? -1 : c->findData(id);
    c->setCurrentIndex(at);
    if (at < 0) c->setEditText(QString());
}

// The id of the entry a list's text names; 0 when the text names none.
qint64 entryId(const QComboBox* c) {
    // Goes by the text and not by the current index, because the lists are editable and typed text
    // need not have moved the index. The match ignores case.
    const QString t = c->currentText();
    if (t.isEmpty()) return 0;
    const int i = c->findText(t, Qt::MatchFixedString);
    return i < 0 ? 0 : c->itemData(i).toLongLong();
}

// The test for empty text comes first so that a blank box cannot match an entry whose own name is
// blank.
bool namesEntry(const QComboBox* c) {
    return !c->currentText().isEmpty() && c->findText(c->currentText(), Qt::MatchFixedString) >= 0;
}

// Gives the list's own spelling of the entry and not what was typed: with an entry "Main Store",
// typing "main store" yields "Main Store". completeWrite stores this form in the header.
QString shownEntry(const QComboBox* c) {
    const int i = c->findText(c->currentText(), Qt::MatchFixedString);
    return i < 0 ? QString() : c->itemText(i);
}

// Sets up either grid from the field its quantity goes into: StockOut makes it the component grid,
// any other field the product grid. The choice decides how a line is computed, whether rates are
// cut to two decimals and how messages name the line.
ItemLineParams gridParams(const QString& quantityField) {
    ItemLineParams p;
    p.quantityField = quantityField;
    p.rateColumn = QStringLiteral("ValuationCost2");
    // A component is priced, and so shown, at its rate rounded to two decimals. The finished
    // product is not priced at a rate: its rate is its cost over its quantity, shown as held, and
    // its line is computed at that rate as held whenever it is computed again.
    const bool component = quantityField == QStringLiteral("StockOut");
    p.computeLine = component ? stockLine : productLine;
    p.twoDecimalRates = component;
    p.lineName = component ? QStringLiteral("component line %1") : QStringLiteral("the finished product");
    // A typed code takes the cost as it stands now: the window's own cost pass
    // has just refreshed it, so the figure read at login may be stale.
    p.resolveCode = [](const QString& code) {
        // The connection is fetched from the login state when a code is typed, not captured when
        // the grid is built.
        return resolveTypedItemCodeNow(session::loginState().Veskconn, code, QStringLiteral("ValuationCost2"));
    };
    return p;
}

}  // namespace

// Static, so the constructor can hand the result to the base class before this object's own part
// exists. The caption is also used as the title of database error messages here.
DocumentWindowParams Production::windowParams() {
    DocumentWindowParams p;
    p.windowName = QStringLiteral("Production");
    p.scope = {kProductionType, false};
    p.lineTable = componentLineTable();
    p.lineCapacity = kComponentCapacity;
    p.browseRight = kBrowseRight;
    p.postRight = kPostRight;
    p.caption = QStringLiteral("Production & Assembly");
    p.documentNoun = QStringLiteral("production");
    p.heading = QStringLiteral("PRODUCTION & ASSEMBLY");
    p.printCaption = QStringLiteral("Voucher");
    // The same number that afterSave passes to the base class for both kinds of print; the two
    // have to stay equal.
    p.printAction = 2;
    p.findWindow = QStringLiteral("FindProduction");
    p.voucherLayout = VoucherLayout::Voucher2;
    p.descriptionCaption = QStringLiteral("Remarks ");
    p.serialMaxDigits = 8;
    return p;
}

// NoInsert keeps typed text from becoming a new entry. The box can therefore hold text that names
// nothing, which is why ownChecks tests the lists with namesEntry before a save.
QComboBox* Production::makeList(const char* name) {
    auto* c = new QComboBox(this);
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

// Builds the widgets first, then connects them, fills the lists and calls loadWindow last. The
// overrides further down, such as clearOwnFields and bindLines, use these lists, boxes and grids
// without testing for null, so a new widget they touch must be created before that call.
Production::Production(QWidget* parent) : DocumentForm(windowParams(), parent) {
    auto label = [this](const QString& text) { return new QLabel(text, this); };
    QGridLayout* h = headerArea();
    h->setColumnStretch(1, 1);
    h->setColumnStretch(3, 1);
    Desc->setMaxLength(250);
    LocationList = makeList("LocationList");
    IHead_0 = makeList("IHead_0");
    IHead_1 = makeList("IHead_1");
    PartyList = makeList("PartyList");
    h->addWidget(label(QStringLiteral("Inventory Location")), 4, 0);
    h->addWidget(LocationList, 4, 1);
    h->addWidget(label(QStringLiteral("Production Outsource to Party")), 4, 2);
    h->addWidget(PartyList, 4, 3);
    h->addWidget(label(QStringLiteral("Input Account to be Credited")), 5, 0);
    h->addWidget(IHead_0, 5, 1);
    h->addWidget(label(QStringLiteral("Output Account to be Debited ")), 5, 2);
    h->addWidget(IHead_1, 5, 3);

    // Makes one amount box. A typed box takes at most 14 characters and has its keys and focus
    // changes watched by eventFilter; a computed one is read-only and is skipped by the Tab key
    // and the mouse focus.
    auto costBox = [this](const char* name, bool typed) {
        auto* b = new QLineEdit(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAlignment(Qt::AlignRight);
        b->setMaximumWidth(160);
        if (typed) {
            b->setMaxLength(14);
            b->installEventFilter(this);
        } else {
            b->setReadOnly(true);
            b->setFocusPolicy(Qt::NoFocus);
        }
        return b;
    };
    TotM = costBox("TotM", false);
    TotL = costBox("TotL", true);
    TotFOH = costBox("TotFOH", true);
    TotOS = costBox("TotOS", true);
    TotCOP = costBox("TotCOP", false);
    // Created with the other cost boxes but placed in the product frame below, beside the import
    // button.
    TotCGM = costBox("TotCGM", false);

    FrameIn = new QGroupBox(QStringLiteral("PROCESS COMPONENTS"), this);
    FrameIn->setObjectName(QStringLiteral("FrameIn"));
    auto* in = new QVBoxLayout(FrameIn);
    GridIn = new ItemLineGrid(gridParams(QStringLiteral("StockOut")), this);
    GridIn->setObjectName(QStringLiteral("GridIn"));
    GridIn->SerialTxt->setObjectName(QStringLiteral("SerialTxt1"));
    GridIn->SerialBox->setObjectName(QStringLiteral("SerialBox1"));
    in->addWidget(GridIn, 1);
    auto* costs = new QGridLayout();
    costs->addWidget(label(QStringLiteral("Material Cost ")), 0, 0);
    costs->addWidget(TotM, 0, 1);
    costs->addWidget(label(QStringLiteral("Labour Cost")), 0, 2);
    costs->addWidget(TotL, 0, 3);
    costs->addWidget(label(QStringLiteral("Factory Overhead")), 0, 4);
    costs->addWidget(TotFOH, 0, 5);
    costs->addWidget(label(QStringLiteral("Outsourcing Charges ")), 1, 0);
    costs->addWidget(TotOS, 1, 1);
    costs->addWidget(label(QStringLiteral("Total Cost of Production ")), 1, 4);
    costs->addWidget(TotCOP, 1, 5);
    in->addLayout(costs);
    bodyArea()->addWidget(FrameIn, 3);

    FrameOut = new QGroupBox(QStringLiteral("FINISHED PRODUCT"), this);
    FrameOut->setObjectName(QStringLiteral("FrameOut"));
    auto* out = new QVBoxLayout(FrameOut);
    GridOut = new ItemLineGrid(gridParams(QStringLiteral("StockIn")), this);
    GridOut->setObjectName(QStringLiteral("GridOut"));
    GridOut->SerialTxt->setObjectName(QStringLiteral("SerialTxt2"));
    GridOut->SerialBox->setObjectName(QStringLiteral("SerialBox2"));
    // Integer division gives 45, so the grid stays between 45 and 53 pixels high, room for its one
    // product row.
    GridOut->setMinimumHeight(675 / 15);
    GridOut->setMaximumHeight(675 / 15 + 8);
    out->addWidget(GridOut);
    auto* product = new QHBoxLayout();
    ImportBttn = new QPushButton(QStringLiteral("Import Components"), this);
    ImportBttn->setObjectName(QStringLiteral("ImportBttn"));
    ImportBttn->setAutoDefault(false);
    product->addWidget(ImportBttn);
    // These two boxes stay hidden. followProductLine copies the product's code and quantity into
    // them, and ImportComponents reads them from there.
    ProductTxt = new QLineEdit(this);
    ProductTxt->setObjectName(QStringLiteral("ProductTxt"));
    ProductQty = new QLineEdit(this);
    ProductQty->setObjectName(QStringLiteral("ProductQty"));
    for (QLineEdit* b : {ProductTxt, ProductQty}) {
        b->setReadOnly(true);
        b->hide();
    }
    connect(GridOut->lineModel(), &ItemLineModel::lineChanged, this, [this] { followProductLine(); });
    product->addStretch();
    product->addWidget(TotCGM);
    out->addLayout(product);
    bodyArea()->addWidget(FrameOut);

    auto* words = new QHBoxLayout();
    words->addWidget(label(QStringLiteral("Amount in Words:")));
    AmtWords = new QLabel(this);
    AmtWords->setObjectName(QStringLiteral("AmtWords"));
    AmtWords->setWordWrap(true);
    words->addWidget(AmtWords, 1);
    bodyArea()->addLayout(words);

    ItemCodes = new ItemPickList(this, QStringLiteral("ValuationCost2"));
    ItemCodes->setObjectName(QStringLiteral("ItemCodes"));
    // Over the component rows the list stands above the row, under the product row below it.
    ItemCodes->attachGrid(GridIn, 0, 3200);
    ItemCodes->attachGrid(GridOut, 1000, 3200);
    for (ItemLineGrid* g : {GridIn, GridOut})
        connect(g, &ItemLineGrid::totalsNeeded, this, [this] { RecalcProductionCost(); });
    // textChanged also fires when code sets the text, not just on typing. Code that fills these
    // boxes without wanting a recalculation has to block their signals, as clearOwnFields and
    // fillOwnFields do.
    for (QLineEdit* b : {TotL, TotFOH, TotOS})
        connect(b, &QLineEdit::textChanged, this, [this] { RecalcProductionCost(); });

    CA->hide();  // the item editor's button takes the accounts button's place
    CI = new QPushButton(QStringLiteral("Items"), this);
    CI->setObjectName(QStringLiteral("CI"));
    CI->setAutoDefault(false);
    connect(CI, &QPushButton::clicked, this, &Production::onItemEditor);
    platform::readsNoDates(CI);  // the item editor reads no date
    PrintBill->setObjectName(QStringLiteral("PrintBill_1"));
    PrintDoc = new QPushButton(QStringLiteral("Print"), this);
    PrintDoc->setObjectName(QStringLiteral("PrintBill_0"));
    PrintDoc->setAutoDefault(false);
    // Action 1 asks for the production note. afterSave remembers this in printNote_ and printSaved
    // then chooses the note over the voucher.
    connect(PrintDoc, &QPushButton::clicked, this, [this] { saveWith(1); });
    connect(ImportBttn, &QPushButton::clicked, this, &Production::ImportComponents);
    auto* extra = new QHBoxLayout();
    extra->addStretch();
    extra->addWidget(PrintDoc);
    extra->addWidget(CI);
    bodyArea()->addLayout(extra);

    fillAccountLists();
    session::startCostTimer();
    resize(1000, 760);
    loadWindow();
}

// The grids are child widgets, which Qt deletes in the base destructor, after product_ and the
// other members are gone. Unbinding here keeps them from holding a batch that no longer exists in
// between.
Production::~Production() {
    GridIn->unbind();
    GridOut->unbind();
}

// One try block covers the three queries, so an error in one also skips those after it. The
// message is shown and the window still opens, with whatever entries were added before the error.
void Production::fillAccountLists() {
    try {
        const QSqlDatabase db = database();
        for (const stock::Location& l : stock::stockLocations(db)) LocationList->addItem(l.name, l.id);
        QSqlQuery a = db::exec(db, QStringLiteral("SELECT AccCode, AccName FROM AccLevel3 WHERE AccCode IN (?, ?, ?) "
                                                  "ORDER BY AccCode"),
                               {kCostAccounts[0], kCostAccounts[1], kCostAccounts[2]});
        // Both account lists take the same three accounts, so input and output can be chosen from
        // the same set.
        while (a.next()) {
            IHead_0->addItem(a.value(1).toString(), a.value(0));
            IHead_1->addItem(a.value(1).toString(), a.value(0));
        }
        QSqlQuery v = db::exec(db, QStringLiteral("SELECT AccCode, AccName FROM AccLevel3 WHERE Level1ID = ? "
                                                  "ORDER BY AccCode"),
                               {210});
        while (v.next()) PartyList->addItem(v.value(1).toString(), v.value(0));
    } catch (const db::DbError& e) {
        platform::inform(this, e.message(), windowParams().caption);
    }
    // QComboBox selects the first item added to an empty list by itself. Clearing the selection
    // here keeps that first entry from passing for a choice the user made.
    for (QComboBox* c : {LocationList, IHead_0, IHead_1, PartyList}) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
}

// A null batch detaches both grids; any other batch attaches them. The argument serves the
// component grid alone, while the product grid is bound to the address of product_, whose contents
// clearOwnFields and fillOwnFields replace by assignment.
void Production::bindLines(LineBatch* batch) {
    if (batch) {
        GridIn->bind(batch);
        GridOut->bind(&product_);
        // Binding shows another product row without an edit having been made, so the hidden code
        // and quantity boxes are brought up to date by hand.
        followProductLine();
    } else {
        GridIn->unbind();
        GridOut->unbind();
    }
}

// Moves text still open in a cell editor into the batches. Work that reads the batches, such as an
// import, has to do this first or it misses the last cell typed.
void Production::commitLineEdits() {
    GridIn->commitPendingEdit();
    GridOut->commitPendingEdit();
}

void Production::toolbarEnabledChanged(bool on) {
    CI->setEnabled(on);
    PrintDoc->setEnabled(on);
    ImportBttn->setEnabled(on);
}

// Readies the window for a new document: a product batch opened for transaction 0, the login's
// location, the default accounts, no party and zero costs.
void Production::clearOwnFields() {
    try {
        product_ = LineBatch::open(database(), productLineTable(), 0, kProductCapacity);
    } catch (const db::DbError& e) {
        platform::inform(this, e.message(), windowParams().caption);
    }
    selectById(LocationList, session::loginState().SLocation);
    selectById(IHead_0, kInputDefault);
    selectById(IHead_1, kOutputDefault);
    selectById(PartyList, QVariant());
    for (QLineEdit* b : {TotL, TotFOH, TotOS}) {
        // Without the blocker each of the three texts could set off a recalculation while the
        // other boxes still hold the previous document's amounts.
        const QSignalBlocker quiet(b);
        b->setText(QStringLiteral("0.00"));
    }
    GridIn->SerialTxt->hide();
    GridOut->SerialTxt->hide();
    // A note asked for with an earlier document must not carry over to the next one printed.
    printNote_ = false;
}

// Reads the product row into loadedProduct_ and leaves product_ alone. If the database fails here,
// the exception passes to the caller and the product on screen is untouched; fillOwnFields makes
// the switch later.
void Production::readOwnData(const db::Recordset& header) {
    loadedProduct_ =
        LineBatch::open(database(), productLineTable(), header.integer(QStringLiteral("TranNo")), kProductCapacity);
}

void Production::fillOwnFields(const db::Recordset& header) {
    product_ = std::move(loadedProduct_);
    // Gives the moved-from batch a definite empty state, so nothing of this load lingers until the
    // next one.
    loadedProduct_ = LineBatch();
    selectById(LocationList, header.value(QStringLiteral("LocationTo")));
    selectById(IHead_0, header.value(QStringLiteral("PartyCode")));
    selectById(IHead_1, header.value(QStringLiteral("PartyCode2")));
    // The party code is kept as text, and completeWrite stores "0" when there is none. Both "0"
    // and text that is no number give 0 here, which leaves the party list blank.
    const qint64 party = header.text(QStringLiteral("Text3")).toLongLong();
    selectById(PartyList, party == 0 ? QVariant() : QVariant(party));
    // The header has no columns named for these costs: labour is in Carriage, overhead in Received
    // and outsourcing in Balance. completeWrite writes the same pairs, so a change to one must be
    // made in the other.
    const QPair<QLineEdit*, const char*> boxes[] = {{TotL, "Carriage"}, {TotFOH, "Received"}, {TotOS, "Balance"}};
    for (const auto& b : boxes) {
        const QSignalBlocker quiet(b.first);
        b.first->setText(storedCostText(header.value(QString::fromLatin1(b.second))));
    }
    GridIn->SerialTxt->hide();
    GridOut->SerialTxt->hide();
}

// Recomputes costs_ from both batches and the three typed boxes, then shows the results. costs_
// holds the figures that are saved; the total boxes just display them. The inTotals_ flag turns
// away a call that arrives while one is still running.
void Production::RecalcProductionCost() {
    if (inTotals_) return;
    inTotals_ = true;
    // A box whose text is no number shows 0.00 at once, but never while it is typed in:
    // what is typed stays (an empty box or a lone point counts as 0), and so does an
    // amount the save refuses as given, counting as 0 until it is mended.
    for (QLineEdit* b : {TotL, TotFOH, TotOS})
        if (boxRefilled(b->text()) && platform::moneyBoxRewritable(b)) {
            const QSignalBlocker quiet(b);
            b->setText(QStringLiteral("0.00"));
        }
    try {
        costs_ = productionCosts(lines(), product_, TotL->text(), TotFOH->text(), TotOS->text());
        TotM->setText(costText(costs_.material));
        TotCOP->setText(costText(costs_.production));
        TotCGM->setText(costText(costs_.manufactured));
        AmtWords->setText(wordsWithCurrency(session::loginState().CurrencyName, costs_.manufactured));
    } catch (const db::DbError&) {
        // Amounts that cannot be computed leave costs_ at zero, which by itself would look like a
        // production without cost. The #Error# text is what tells the two apart, and ownChecks
        // looks for it.
        costs_ = {};
        for (QLineEdit* b : {TotM, TotCOP, TotCGM}) b->setText(QStringLiteral("#Error#"));
        AmtWords->setText(QStringLiteral("#Error#"));
    }
    inTotals_ = false;
}

// Returns the first reason not to save, or nothing when the document passes. The lists and the
// presence of lines are tested before the costs are worked out, and the cost tests rely on the
// recalculation in the middle.
std::optional<Refusal> Production::ownChecks() {
    if (!namesEntry(LocationList)) return Refusal{production::text::kLocation};
    if (!listHoldsText(JobList)) return Refusal{production::text::kJob};
    if (!listHoldsText(EmpList)) return Refusal{production::text::kEmployee};
    if (!namesEntry(IHead_0)) return Refusal{production::text::kInput};
    if (!namesEntry(IHead_1)) return Refusal{production::text::kOutput};
    if (std::optional<Refusal> r = emptyRefusal(lines(), product_)) return r;
    // Brings costs_ up to date with the lines and boxes as they stand now. The tests below use
    // these figures and completeWrite stores them.
    RecalcProductionCost();
    if (TotCGM->text() == QStringLiteral("#Error#"))
        return Refusal{QStringLiteral("The amounts of this production are too large, so it cannot be saved.")};
    if (std::optional<Refusal> r = moneyBoxChecks({{TotL->objectName(), TotL->text(), QStringLiteral("labour cost")},
                                                   {TotFOH->objectName(), TotFOH->text(), QStringLiteral("factory overhead")},
                                                   {TotOS->objectName(), TotOS->text(), QStringLiteral("outsourcing charges")}}))
        return r;
    // A party is required just when there are outsourcing charges to owe; with 0.00 in that box
    // the list may stay blank.
    if (costs_.outsourcing > db::Decimal() && !namesEntry(PartyList)) return Refusal{production::text::kParty};
    // The comparison has no tolerance: a product worth 99.99 against a production cost of 100.00
    // is refused. ImportComponents prices the product from the cost, but a later change to a
    // component or a cost box can part the two again.
    if (costs_.manufactured != costs_.production) return Refusal{production::text::kCostUnequal};
    return negativeRefusal(lines(), product_, costs_);
}

// Fills in what this document adds to the write: header values, stock stamps for both batches and
// the ledger lines. It tests nothing itself and takes costs_ as ownChecks left it, so the checks
// must have run first.
void Production::completeWrite(DocumentWrite& w) {
    const qint64 location = entryId(LocationList);
    const qint64 job = listId(JobList);
    const qint64 party = costs_.outsourcing > db::Decimal() || namesEntry(PartyList) ? entryId(PartyList) : 0;
    ProductionAccounts a;
    a.input = entryId(IHead_0);
    a.inputName = shownEntry(IHead_0);
    a.output = entryId(IHead_1);
    a.outputName = shownEntry(IHead_1);
    a.party = party;
    a.partyName = party == 0 ? QString() : shownEntry(PartyList);
    HeaderValues& hv = w.header;
    hv.set(QStringLiteral("PartyCode"), a.input);
    hv.set(QStringLiteral("PartyCode2"), a.output);
    hv.set(QStringLiteral("Text1"), a.inputName);
    hv.set(QStringLiteral("Text2"), a.outputName);
    hv.set(QStringLiteral("Text3"), QString::number(party));
    hv.set(QStringLiteral("Text4"), a.partyName);
    hv.set(QStringLiteral("Discount"), costs_.material.toVariant());
    hv.set(QStringLiteral("Carriage"), costs_.labour.toVariant());
    hv.set(QStringLiteral("TrAmount"), costs_.manufactured.toVariant());
    hv.set(QStringLiteral("Received"), costs_.overhead.toVariant());
    hv.set(QStringLiteral("Balance"), costs_.outsourcing.toVariant());
    hv.set(QStringLiteral("WordsAmt"), storedWords(costs_.manufactured));
    // Components leave and the product enters at one location, so both fields get the same id.
    // fillOwnFields reads back LocationTo alone.
    hv.set(QStringLiteral("LocationFrom"), location);
    hv.set(QStringLiteral("LocationTo"), location);
    hv.set(QStringLiteral("InvLedger"), 0);
    // The form's own lines are the components and go out of stock. The product row is added as a
    // second batch that comes in, at the same location and job. It is passed as a pointer, so
    // product_ must stay in place until the write is done.
    w.stampLine = stock::stockLineStamp(location, job, QStringLiteral("StockOut"));
    w.moreLines.push_back({&product_, stock::stockLineStamp(location, job, QStringLiteral("StockIn"))});
    w.ledgerLines = productionLedgerLines(a, costs_, Desc->text());
}

// Keeps the saved transaction's number in PrintTranNo, since the form moves on to a new document
// after printing, and notes which print was asked for. Action 1 becomes 2 for the base class; any
// other action passes through unchanged.
void Production::afterSave(quint8 action) {
    PrintTranNo = savedTranNo();
    printNote_ = action == 1;
    // Both prints wait for the print timer, then start a new document.
    DocumentForm::afterSave(action == 1 ? quint8(2) : action);
}

// Picks the note or the base class's print by printNote_. The flag is cleared before the note is
// shown, so one request gives one note.
void Production::printSaved() {
    session::loginState().DocType = quint8(kProductionType);
    if (!printNote_) {
        DocumentForm::printSaved();
        return;
    }
    printNote_ = false;
    printNote();
}

// The heading comes from the boxes on screen, but the lines are read from the database by
// PrintTranNo. The form must therefore still show the saved document when this runs.
void Production::printNote() {
    const session::LoginState& s = session::loginState();
    ProductionNoteFields f;
    f.serial = DocNo->text();
    f.date = TrDate->date();
    f.location = LocationList->currentText();
    f.remarks = Desc->text();
    f.labour = TotL->text();
    f.overhead = TotFOH->text();
    f.outsourcing = TotOS->text();
    f.party = namesEntry(PartyList) ? shownEntry(PartyList) : QString();
    f.cancelled = CancelOption->isChecked();
    platform::showPreview(productionNoteLayout(f, s), productionNoteData(database(), PrintTranNo), this);
}

void Production::onItemEditor() {
    if (!session::RightsCheck(kItemEditorRight, this)) return;
    platform::WindowRegistry::instance().open(QStringLiteral("ModifyInventory"), platform::WindowMode::Modal, this);
}

// Mirrors the product row into the two hidden boxes. With no row both are emptied, and a null
// quantity gives empty text instead of 0, which ImportComponents then treats as no quantity
// entered.
void Production::followProductLine() {
    const bool line = product_.isOpen() && product_.rowCount() > 0;
    ProductTxt->setText(line ? product_.text(0, QStringLiteral("ItemCode")) : QString());
    const QVariant quantity = line ? product_.value(0, QStringLiteral("StockIn")) : QVariant();
    ProductQty->setText(quantity.isNull() ? QString() : db::formatPlainQuantity(db::Decimal::fromVariant(quantity)));
}

// Replaces typing the components by hand: finds the bills for the product, lets the user choose if
// there are several, scales the chosen one to the product quantity and prices the product from the
// result. Everything is read and checked before the first change, so leaving early up to that
// point alters nothing but the committed cell edits.
void Production::ImportComponents() {
    // A code or quantity still in a cell editor has to reach product_ first, as the hidden boxes
    // read below follow that batch.
    commitLineEdits();
    if (!product_.isOpen() || product_.rowCount() == 0) return;
    const QString code = ProductTxt->text();
    bool numeric = false;
    const db::Decimal quantity = db::Decimal::fromString(ProductQty->text(), &numeric);
    if (code.isEmpty() || !numeric || quantity <= db::Decimal()) {
        platform::inform(this, production::text::kNoProduct, production::text::kNoProductTitle);
        return;
    }
    const session::LoginState& s = session::loginState();
    QVector<BillHeader> bills;
    QVector<BillLine> billRows;
    // Stays 0 when there is a single bill, so that one is taken without asking.
    int chosen = 0;
    try {
        bills = billsForProduct(database(), s.CompanyID, code);
        if (bills.isEmpty()) return;
        if (bills.size() > 1) {
            platform::ChoiceRequest ask;
            ask.title = QStringLiteral("Select Bill of Materials");
            ask.text = QStringLiteral("There is more than one bill of materials for %1. Select the one to import.")
                           .arg(code);
            ask.headings = {QStringLiteral("Combination No."), QStringLiteral("Quantity"),
                            QStringLiteral("Total Cost")};
            for (const BillHeader& b : bills)
                ask.rows.push_back({QString::number(b.docNo), db::formatQuantity(b.quantity), costText(b.total)});
            chosen = platform::chooseRow(this, ask);
            // A result outside the list means no bill was picked, and the import ends without a
            // message.
            if (chosen < 0 || chosen >= bills.size()) return;
        }
        billRows = billLines(database(), bills[chosen].tranNo);
    } catch (const db::DbError& e) {
        platform::inform(this, QStringLiteral("The bill of materials could not be read. ") + e.message(),
                         QStringLiteral("Cannot Import"));
        return;
    }
    if (billRows.isEmpty()) return;
    const QModelIndex current = GridIn->currentIndex();
    // The import starts at the component grid's current row, or at the first row when none is
    // current. importRefusal gets this row, the rows already present and the number of bill lines,
    // so it can refuse before anything is written.
    const int startRow = current.isValid() ? current.row() : 0;
    if (std::optional<QString> refused = importRefusal(startRow, lines().rowCount(), int(billRows.size()))) {
        platform::inform(this, *refused, QStringLiteral("Cannot Import"));
        return;
    }
    const BillHeader& bill = bills[chosen];
    // The message box in the handler below runs its own event loop, during which this window could
    // be closed and deleted. The pointer turns null in that case, and the method must then leave
    // without touching a member.
    const QPointer<Production> alive(this);
    try {
        // The grids are detached while the batches are rewritten beneath them, and attached again
        // once the figures are settled.
        bindLines(nullptr);
        // A bill holds costs for one unit, so they are multiplied by the product quantity and
        // rounded to two decimals: 2.35 a unit for 12 units gives 28.20.
        const auto scaled = [&](const db::Decimal& perUnit) {
            const db::Decimal amount = db::Decimal::productRounded(quantity, perUnit, 2);
            return db::formatNumber(amount, QStringLiteral("#0.00; (#0.00)"));
        };
        // Setting this text and the next sets off a recalculation through textChanged while the
        // component lines are still the old ones. Those totals are passing ones, replaced by the
        // explicit call further down.
        TotL->setText(scaled(bill.labour));
        TotFOH->setText(scaled(bill.overhead));
        writeImportedLines(lines(), startRow, billRows, quantity);
        productLine(product_, 0, QStringLiteral("StockIn"));
        // The product's price depends on the production cost, so the order matters: the components
        // are written, this call totals them into costs_.production, and the product is then
        // priced from it. A cost of 500.00 for a quantity of 4 makes a rate of 125.
        RecalcProductionCost();
        priceProduct(product_, 0, costs_.production, quantity);
    } catch (const db::DbError& e) {
        platform::inform(this, QStringLiteral("The bill of materials could not be imported. ") + e.message(),
                         QStringLiteral("Cannot Import"));
        if (!alive) return;
    }
    // A second pass is needed because the product was priced after the first, so its value is not
    // yet in the totals. This and the rebinding also run after a failed import, so the grids do
    // not stay detached.
    RecalcProductionCost();
    bindLines(&lines());
    GridIn->setCurrentIndex(GridIn->model()->index(0, ItemColumn::ItemCode));
}

// Compares addresses, which also tells eventFilter that the watched object is a QLineEdit it may
// cast to.
bool Production::isCostBox(QObject* o) const { return o == TotL || o == TotFOH || o == TotOS; }

// For the cost boxes it screens typed keys, selects the text on entry and tidies it on leaving.
// For the product grid it swallows the Delete key. Returning true stops an event; the rest goes on
// to the base class.
bool Production::eventFilter(QObject* watched, QEvent* event) {
    if (isCostBox(watched)) {
        auto* box = static_cast<QLineEdit*>(watched);
        if (event->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(event);
            // Ctrl and Alt combinations, keys that carry no text such as the arrows, and the keys
            // that leave or confirm a box pass without screening, so shortcuts and movement keep
            // working.
            const bool control = k->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
            if (!control && !k->text().isEmpty() && k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab &&
                k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter && k->key() != Qt::Key_Escape) {
                // Backspace is handed on as character 8 whatever text the event carries, so
                // costKeyAccepted sees one fixed code for it.
                const QChar ch = k->key() == Qt::Key_Backspace ? QChar(8) : k->text().at(0);
                if (!costKeyAccepted(box->text(), box->selectedText(), ch, false)) return true;
            }
        } else if (event->type() == QEvent::FocusIn) {
            // The selection waits until the current event is finished, because the mouse press
            // that gave the box its focus would otherwise set the cursor and undo it. Naming the
            // box as the timer's context drops the call if the box is deleted first.
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
        } else if (event->type() == QEvent::FocusOut && platform::moneyBoxRewritable(box)) {
            // An amount the save refuses stays as it was given, for the save to name.
            if (const std::optional<QString> left = leftCostText(box->text(), true)) box->setText(*left);
        }
    }
    // The product grid holds its one row: it is never deleted.
    if (watched == GridOut && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete)
        return true;
    return DocumentForm::eventFilter(watched, event);
}

}  // namespace documents
