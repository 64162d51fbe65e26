/*
 * Runs the bill of materials window: a product, the materials it takes, and estimated labour and
 * overheads that add up to a total cost. A change in the grid or in either cost box leads to
 * RecalcBillCost, which shows the sums and the amount in words. For a save, ownChecks looks for a
 * reason to refuse and completeWrite puts the figures into the header and sets up the stamping of
 * the lines. Header columns are borrowed for other meanings, so completeWrite and fillOwnFields
 * have to agree on them. Code that fills several boxes blocks their signals, so that no sum is
 * taken halfway.
 */
#include "documents/production/BillofMaterial.h"
#include "platform/DateBox.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Format.h"
#include "db/Recordset.h"
#include "documents/prints/AmountToWords.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/lists/ItemPickList.h"
#include "documents/production/BillPickList.h"
#include "documents/production/ProductionRules.h"
#include "platform/AmountInput.h"
#include "platform/WindowRegistry.h"
#include "session/AppHooks.h"
#include "session/LoginState.h"
#include "session/RightsCheck.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace documents {

using namespace production;

// The result is an argument to the base class's constructor, so this runs before the window exists
// and may touch none of its widgets.
DocumentWindowParams BillofMaterial::windowParams() {
    DocumentWindowParams p;
    p.windowName = QStringLiteral("BillofMaterial");
    p.scope = {kBillType, true};
    p.lineTable = billLineTable();
    p.lineCapacity = kBillCapacity;
    p.browseRight = kBillRight;
    p.postRight = 0;
    p.caption = QStringLiteral("Bill of Materials");
    p.documentNoun = QStringLiteral("bill of materials");
    p.heading = QStringLiteral("BILL OF MATERIALS");
    p.findWindow = QStringLiteral("FindBillMaterial");
    p.descriptionCaption = QStringLiteral("Remarks");
    p.serialCaption = QStringLiteral("Combination No.");
    p.serialMaxDigits = 8;
    p.datedDocument = false;
    p.jobAndEmployee = false;
    p.printsAndPosts = false;
    p.memoDescription = true;  // the remarks take several lines
    p.postsToDashboard = true;
    return p;
}

// Builds the window's own boxes, grid and totals into the areas the base class supplies, wires
// them up, and loads the data as the last step.
BillofMaterial::BillofMaterial(QWidget* parent) : DocumentForm(windowParams(), parent) {
    auto label = [this](const QString& text) { return new QLabel(text, this); };
    auto box = [this](const char* name, bool readOnly) {
        auto* b = new QLineEdit(this);
        b->setObjectName(QString::fromLatin1(name));
        if (readOnly) {
            b->setReadOnly(true);
            b->setFocusPolicy(Qt::NoFocus);
        }
        return b;
    };
    ICode = box("ICode", false);
    ICode->setMaxLength(25);
    IName = box("IName", true);
    IName->setFocusPolicy(Qt::TabFocus);  // Enter in the code box moves here
    // The quantity cannot be typed: it is 1 after clearOwnFields, or what the saved bill holds.
    QtyBox = box("QtyBox", true);
    UnitBox = box("UnitBox", true);
    QGridLayout* h = headerArea();
    h->setColumnStretch(1, 1);
    h->setColumnStretch(3, 1);
    h->addWidget(label(QStringLiteral("Product")), 4, 0);
    auto* product = new QHBoxLayout();
    product->addWidget(ICode, 1);
    product->addWidget(IName, 3);
    h->addLayout(product, 4, 1, 1, 3);
    h->addWidget(label(QStringLiteral("Quantity ")), 5, 0);
    h->addWidget(QtyBox, 5, 1);
    h->addWidget(label(QStringLiteral("Unit ")), 5, 2);
    h->addWidget(UnitBox, 5, 3);

    bodyArea()->addWidget(label(QStringLiteral("Details of Process Inputs to produce given units of above product.")));
    ItemLineParams lp;
    // The materials are entered as stock going out, so a line's quantity lives in StockOut;
    // completeWrite fills in the same column when it is null.
    lp.quantityField = QStringLiteral("StockOut");
    lp.rateColumn = QStringLiteral("ValuationCost2");
    lp.computeLine = stockLine;
    lp.twoDecimalRates = true;  // priced, and so shown, at the rate rounded to two decimals
    lp.serialsButton = false;
    // A typed code takes the cost as it stands now: the window's own cost pass
    // has just refreshed it, so the figure read at login may be stale.
    lp.resolveCode = [](const QString& code) {
        return resolveTypedItemCodeNow(session::loginState().Veskconn, code, QStringLiteral("ValuationCost2"));
    };
    Grid = new ItemLineGrid(lp, this);
    Grid->setObjectName(QStringLiteral("Grid"));
    bodyArea()->addWidget(Grid, 1);
    // Picking a product from the list brings its unit through this callback; productCodeChanged
    // sets the name alone.
    ItemCodes = new BillPickList(this, [this](const QString& unit) { UnitBox->setText(unit); });
    ItemCodes->setObjectName(QStringLiteral("ItemCodes"));
    ItemCodes->attachGrid(Grid, 1000, 3200);
    ItemCodes->attachBox(PickBox{ICode, {}, {}, IName, [this] { productCodeChanged(); }});
    connect(Grid, &ItemLineGrid::totalsNeeded, this, [this] { RecalcBillCost(); });

    // Makes a cost box that the user can type in. Its key and focus events go through eventFilter,
    // and a change of its text runs RecalcBillCost. That method writes to TExc, TotalCost and
    // AmtWords, so no text may be put into a cost box before those three exist.
    auto amount = [this, &box](const char* name) {
        QLineEdit* b = box(name, false);
        b->setAlignment(Qt::AlignRight);
        b->setMaxLength(14);
        b->setMaximumWidth(160);
        b->installEventFilter(this);
        connect(b, &QLineEdit::textChanged, this, [this] { RecalcBillCost(); });
        return b;
    };
    TExc = box("TExc", true);
    Labour = amount("Labour");
    FOH = amount("FOH");
    TotalCost = box("TotalCost", true);
    for (QLineEdit* b : {TExc, TotalCost}) {
        b->setAlignment(Qt::AlignRight);
        b->setMaximumWidth(160);
    }
    auto* totals = new QGridLayout();
    totals->addWidget(label(QStringLiteral("Total Cost of Materials ")), 0, 2);
    totals->addWidget(TExc, 0, 3);
    totals->addWidget(label(QStringLiteral("Estimated Labour Cost ")), 1, 2);
    totals->addWidget(Labour, 1, 3);
    totals->addWidget(label(QStringLiteral("Estimated Factory Overheads")), 2, 2);
    totals->addWidget(FOH, 2, 3);
    totals->addWidget(label(QStringLiteral("Total Cost ")), 3, 2);
    totals->addWidget(TotalCost, 3, 3);
    totals->addWidget(label(QStringLiteral("Amount in Words:")), 4, 0);
    AmtWords = new QLabel(this);
    AmtWords->setObjectName(QStringLiteral("AmtWords"));
    AmtWords->setWordWrap(true);
    totals->addWidget(AmtWords, 4, 1, 1, 3);
    totals->setColumnStretch(1, 1);
    bodyArea()->addLayout(totals);

    CA->hide();
    PrintBill->hide();
    CI = new QPushButton(QStringLiteral("Items"), this);
    CI->setObjectName(QStringLiteral("CI"));
    CI->setAutoDefault(false);
    connect(CI, &QPushButton::clicked, this, &BillofMaterial::onItemEditor);
    platform::readsNoDates(CI);  // the item editor reads no date
    auto* extra = new QHBoxLayout();
    extra->addStretch();
    extra->addWidget(CI);
    bodyArea()->addLayout(extra);

    // The remarks hold at most 250 characters, however they come in.
    connect(DescMemo, &QTextEdit::textChanged, this, [this] {
        const QString t = DescMemo->toPlainText();
        if (t.size() <= 250) return;
        // Without the blocker, setPlainText would call this handler again. The cut is at the tail:
        // a character typed at the start of a full memo pushes out the last one. Replacing the
        // text resets the cursor, so it is moved to the end.
        const QSignalBlocker quiet(DescMemo);
        DescMemo->setPlainText(t.left(250));
        DescMemo->moveCursor(QTextCursor::End);
    });
    session::startCostTimer();
    resize(960, 720);
    // Loading has to come last, because filling, clearing and binding use the grid and the boxes
    // made above.
    loadWindow();
}

// The grid is a child widget and is deleted later, in the base class's destruction. Unbinding it
// here means it no longer refers to the line batch by then.
BillofMaterial::~BillofMaterial() { Grid->unbind(); }

// A null batch stands for no lines and releases the grid from the one it had.
void BillofMaterial::bindLines(LineBatch* batch) {
    if (batch) Grid->bind(batch);
    else Grid->unbind();
}

void BillofMaterial::commitLineEdits() { Grid->commitPendingEdit(); }

// Only the item editor button follows `on`. Print and post stay disabled whatever it says, as
// windowParams turns both off for this document.
void BillofMaterial::toolbarEnabledChanged(bool on) {
    CI->setEnabled(on);
    PrintBill->setEnabled(false);
    PostBttn->setEnabled(false);
}

// Looks the typed code up in the session's item list, as a whole and regardless of case: "b-10"
// finds "B-10", but "B-1" does not. An empty or unknown code blanks the name, and ownChecks then
// refuses the save. The search walks a clone, so the shared list keeps its place.
void BillofMaterial::productCodeChanged() {
    const session::RecordsetPtr& list = session::loginState().InvListRst;
    if (!list || list->recordCount() == 0) return;  // the name stays as it is
    const QString code = ICode->text();
    QString name;
    if (!code.isEmpty()) {
        db::Recordset rs = list->clone();
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            if (rs.text(QStringLiteral("ItemCode")).compare(code, Qt::CaseInsensitive) == 0) {
                name = rs.text(QStringLiteral("ItemName"));
                break;
            }
    }
    IName->setText(name);
}

// Sets the boxes for an empty bill. The signals of the code and cost boxes are blocked, so neither
// the name lookup nor the sums run from here; the name is cleared by hand instead.
void BillofMaterial::clearOwnFields() {
    {
        const QSignalBlocker quiet(ICode);
        ICode->clear();
    }
    IName->clear();
    UnitBox->clear();
    QtyBox->setText(QStringLiteral("1"));
    for (QLineEdit* b : {Labour, FOH}) {
        const QSignalBlocker quiet(b);
        b->setText(QStringLiteral("0.00"));
    }
}

// Reads back what completeWrite stored: Text1 is the product code, Text3 its unit, Tax1 labour,
// Tax2 overheads and AdditionalTax the quantity. The saved name in Text2 is not used, as the name
// is looked up afresh.
void BillofMaterial::fillOwnFields(const db::Recordset& header) {
    // productCodeChanged leaves the name alone when there is no item list, so without this the
    // name of the bill shown before would remain.
    IName->clear();
    {
        const QSignalBlocker quiet(ICode);
        ICode->setText(header.text(QStringLiteral("Text1")));
    }
    productCodeChanged();  // the name follows the item list
    UnitBox->setText(header.text(QStringLiteral("Text3")));
    for (const QPair<QLineEdit*, const char*>& b : {QPair<QLineEdit*, const char*>{Labour, "Tax1"},
                                                    QPair<QLineEdit*, const char*>{FOH, "Tax2"}}) {
        // With signals on, filling the labour box would run the sums while the overheads still
        // belong to the previous bill.
        const QSignalBlocker quiet(b.first);
        b.first->setText(storedCostText(header.value(QString::fromLatin1(b.second))));
    }
    QtyBox->setText(db::formatPlainQuantity(header.decimal(QStringLiteral("AdditionalTax"))));
}

// Adds up the bill and shows it. The flag turns away a call that arrives while one is running, for
// instance through a signal set off by the writes below.
void BillofMaterial::RecalcBillCost() {
    if (inTotals_) return;
    inTotals_ = true;
    // A box whose text is no number shows 0.00, but never while it is typed in: what is
    // typed stays (an empty box, a lone point or minus counts as 0), and so does an amount
    // the save refuses as given, counting as 0 until it is mended.
    for (QLineEdit* b : {Labour, FOH})
        if (boxRefilled(b->text()) && platform::moneyBoxRewritable(b)) {
            const QSignalBlocker quiet(b);
            b->setText(QStringLiteral("0.00"));
        }
    try {
        // The materials are rounded before the other costs are added, so the total agrees with the
        // figures shown: 100.005 becomes 100.01, and with labour 50.00 and overheads 25.50 the
        // total is 175.51. Both sums are taken before any box is written.
        const db::Decimal materials = grossTotal(lines()).roundHalfAwayFromZero(2);
        const db::Decimal total = materials + boxValue(Labour->text()) + boxValue(FOH->text());
        TExc->setText(costText(materials));
        TotalCost->setText(costText(total));
        AmtWords->setText(wordsWithCurrency(session::loginState().CurrencyName, total));
    } catch (const db::DbError&) {
        TExc->setText(QStringLiteral("#Error#"));
        TotalCost->setText(QStringLiteral("#Error#"));
        AmtWords->setText(QStringLiteral("#Error#"));
    }
    inTotals_ = false;
}

// Returns the first reason not to save, or nothing when the bill may be saved. The order decides
// which message the user sees when several apply.
std::optional<Refusal> BillofMaterial::ownChecks() {
    // An empty name means that the code was not found in the item list, so this covers an unknown
    // product as well as a missing one.
    if (IName->text().isEmpty()) return Refusal{production::text::kBillProduct};
    bool ok = false;
    const db::Decimal quantity = db::Decimal::fromString(QtyBox->text(), &ok);
    // Blank text, text that is no number, zero and negative quantities are refused; 0.5 passes.
    if (!ok || QtyBox->text().trimmed().isEmpty() || quantity <= db::Decimal()) return Refusal{production::text::kBillQuantity};
    // The sums are taken again so that the test below sees the present lines and boxes, not an
    // earlier result.
    RecalcBillCost();
    if (TotalCost->text() == QStringLiteral("#Error#"))
        return Refusal{QStringLiteral("The amounts of this bill are too large, so it cannot be saved.")};
    // RecalcBillCost counts an amount it cannot accept as 0, so a total without an error mark does
    // not prove the boxes good. They are checked here as typed.
    if (std::optional<Refusal> r =
            moneyBoxChecks({{Labour->objectName(), Labour->text(), QStringLiteral("estimated labour cost")},
                            {FOH->objectName(), FOH->text(), QStringLiteral("estimated factory overheads")}}))
        return r;
    return negativeBillRefusal(lines());
}

// Works the costs out again from the lines and boxes, by the same steps as RecalcBillCost, instead
// of reading the formatted totals. There is no catch here: a DbError from the sums goes to the
// caller, which is why ownChecks tries them beforehand.
void BillofMaterial::completeWrite(DocumentWrite& w) {
    const db::Decimal materials = grossTotal(lines()).roundHalfAwayFromZero(2);
    const db::Decimal labour = boxValue(Labour->text());
    const db::Decimal overhead = boxValue(FOH->text());
    const db::Decimal total = materials + labour + overhead;
    HeaderValues& hv = w.header;
    // The window has no date of its own, so the bill takes the day of the save.
    hv.set(QStringLiteral("TranDate"), QDate::currentDate().toString(Qt::ISODate));
    hv.set(QStringLiteral("EmpID"), 0);
    hv.set(QStringLiteral("JobIDFrom"), 0);
    hv.set(QStringLiteral("JobIDTo"), 0);
    hv.set(QStringLiteral("Text1"), ICode->text());
    hv.set(QStringLiteral("Text2"), IName->text());
    hv.set(QStringLiteral("Text3"), UnitBox->text());
    // From here the column names do not say what they hold: Discount is the cost of materials,
    // Tax1 labour, Tax2 overheads and AdditionalTax the quantity produced. Whatever reads these
    // bills must use the same meaning, fillOwnFields first of all.
    hv.set(QStringLiteral("Discount"), materials.toVariant());
    hv.set(QStringLiteral("Tax1"), labour.toVariant());
    hv.set(QStringLiteral("Tax2"), overhead.toVariant());
    hv.set(QStringLiteral("AdditionalTax"), db::Decimal::fromString(QtyBox->text()).toVariant());
    hv.set(QStringLiteral("TrAmount"), total.toVariant());
    hv.set(QStringLiteral("WordsAmt"), storedWords(total));
    hv.set(QStringLiteral("Posted"), 0);
    hv.set(QStringLiteral("Cancel"), 1);
    hv.set(QStringLiteral("InvLedger"), 1);
    // An edit keeps the bill in the company and year it was saved under.
    w.keptOnEdit << QStringLiteral("FYID") << QStringLiteral("CompanyID");
    // The location is read now and copied into the stamping function, so all lines of one save get
    // the same default.
    const int home = session::loginState().SLocation;
    // The counter is shared, not copied, so the numbering runs on from call to call even if the
    // function object is copied. It starts afresh with each write: three lines stamped get 1, 2
    // and 3, whatever serials they had.
    auto serial = std::make_shared<int>(0);
    w.stampLine = [home, serial](LineBatch& b, int row, qint64) {
        b.setValue(row, QStringLiteral("Serial"), ++*serial);
        // A location already on the line is kept; the login's location fills in where there is
        // none.
        if (b.value(row, QStringLiteral("LocationID")).isNull()) b.setValue(row, QStringLiteral("LocationID"), home);
        b.setValue(row, QStringLiteral("JobID"), QVariant());
        b.setValue(row, QStringLiteral("Packs"), 1);
        b.setValue(row, QStringLiteral("PackPcs"), 1);
        // A line without a quantity is stored with 0, not null.
        if (b.value(row, QStringLiteral("StockOut")).isNull())
            b.setValue(row, QStringLiteral("StockOut"), db::Decimal().toVariant());
    };
    w.mustBalance = false;  // a bill has no ledger lines
}

// The right is checked before anything opens, and the editor is modal to this window.
void BillofMaterial::onItemEditor() {
    if (!session::RightsCheck(kItemEditorRight, this)) return;
    platform::WindowRegistry::instance().open(QStringLiteral("ModifyInventory"), platform::WindowMode::Modal, this);
}

// Watches the two cost boxes: refuses keys that do not fit an amount, selects the content on entry
// and tidies it on leaving. Returning true swallows the key; everything else goes on to the base
// class.
bool BillofMaterial::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == Labour || watched == FOH) && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        const bool control = k->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
        // Shortcuts, keys without text such as the arrows, and the keys that move on or close must
        // get through. Pasted text therefore does not pass the key test, and the sums and
        // ownChecks have to cope with whatever stands in the box.
        if (!control && !k->text().isEmpty() && k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab &&
            k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter && k->key() != Qt::Key_Escape) {
            auto* box = static_cast<QLineEdit*>(watched);
            // Backspace is given as character 8 whatever text the event carries. The selection is
            // passed along because a typed character would replace it.
            const QChar ch = k->key() == Qt::Key_Backspace ? QChar(8) : k->text().at(0);
            if (!costKeyAccepted(box->text(), box->selectedText(), ch, true)) return true;
        }
    } else if ((watched == Labour || watched == FOH) && event->type() == QEvent::FocusIn) {
        auto* box = static_cast<QLineEdit*>(watched);
        // The selection waits for the event loop, since a mouse click that brings the focus would
        // otherwise undo it by placing the cursor. With the box as context, the call is dropped if
        // the box is deleted first.
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
    } else if ((watched == Labour || watched == FOH) && event->type() == QEvent::FocusOut) {
        // Left, the box keeps an amount as typed; one begun or none shows 0.00, as the costs
        // would have put it while nobody typed in it. Left for a message, it stays as it is.
        auto* box = static_cast<QLineEdit*>(watched);
        // No value back means the text stays as typed. Signals are not blocked here, so a replaced
        // text runs RecalcBillCost through textChanged.
        if (platform::moneyBoxRewritable(box))
            if (const std::optional<QString> left = leftCostText(box->text(), false)) box->setText(*left);
    }
    return DocumentForm::eventFilter(watched, event);
}

}  // namespace documents
