/*
 * Builds the trade document window from a TradeDocumentConfig and handles its focus, key and
 * button events. The constructor hands adjusted parameters to DocumentForm, then
 * buildTradeControls makes the controls from top to bottom, passing one running row number through
 * the header builders, and loads the window last. Boxes a configuration does not use are mostly
 * made and hidden, while a few optional controls stay null and are tested before use. Conversion
 * buttons, their timers and their pending slots share one index. eventFilter filters amount keys,
 * selects text on focus, looks up the order date and shows the stock panel beside the item list.
 */
#include "documents/trade/TradeDocument.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Format.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/lists/AccountSource.h"
#include "documents/lists/ItemPickList.h"
#include "documents/trade/TradeDocumentParts.h"
#include "platform/DateBox.h"
#include "platform/AmountInput.h"
#include "platform/MessageBox.h"
#include "platform/WindowRegistry.h"
#include "session/DocumentTypes.h"
#include "session/LoginState.h"
#include "session/RightsCheck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>
#include <QVBoxLayout>

namespace documents {

using tradeparts::database;
using tradeparts::label;
using tradeparts::textBox;

namespace {

// A location without a name is listed with an empty one instead of null; the list shows the name
// and keeps LocationID as the item's data.
const QString kLocationsSql =
    QStringLiteral("SELECT LocationID, COALESCE(LocationName, '') FROM StockLocation ORDER BY LocationName");

// What every trade window shares: item lines, "Print" and "Voucher" (the print timer's action 2).
DocumentWindowParams tradeWindowParams(DocumentWindowParams p) {
    // p is a copy, so these settings reach the common form while config_.window keeps what the
    // caller gave.
    p.lineTable = itemLineTable();
    p.printCaption = QStringLiteral("Print");
    p.printAction = 2;
    // The serial box takes as many digits as the type's serials have.
    if (const session::DocumentType* type = session::documentType(p.scope.tranType))
        p.serialMaxDigits = type->serialWidth;
    return p;
}

}  // namespace

// The base is initialised before config_, so config.window is read while config is still whole;
// the move comes after.
TradeDocument::TradeDocument(TradeDocumentConfig config, QWidget* parent)
    : DocumentForm(tradeWindowParams(config.window), parent), config_(std::move(config)) {
    buildTradeControls();
}

TradeDocument::~TradeDocument() {
    // Conversions still waiting get a last chance here, while the window's child controls exist.
    // Nothing may escape, because an exception leaving a destructor ends the program. The grid is
    // unbound only afterwards.
    try {
        convertPendingNow(false);
    } catch (...) {
        // A window going away mid-shutdown leaves what it could not write.
    }
    Grid->unbind();
}

// The controls in the order they are made: the header boxes with the party
// frame among them, the line grid and the stock panel, the totals under the
// grid, the party list and the buttons.
void TradeDocument::buildTradeControls() {
    QGridLayout* h = headerArea();
    int row = 4;  // the header's next row, under the common form's four
    buildHeaderAboveParty(h, row);
    buildPartyFrame(h, row);
    buildHeaderBelowParty(h, row);
    buildLineGrid();
    buildStockPanel();
    buildTotalsPanel();
    // The header's boxes select their text as they take the focus (eventFilter).
    for (QLineEdit* b : {D1, D1Dt, D2, D2Dt, Terms, PartyNameTxt, PartyAddress, PartyTel, PartyGST, PartyNTN})
        b->installEventFilter(this);
    // The filter can be installed only once the builders above have made the boxes. PartyContact,
    // unlike the others, is tested for null first.
    for (QLineEdit* b : TextBoxes) b->installEventFilter(this);
    if (PartyContact) PartyContact->installEventFilter(this);
    buildPartyList();
    buildButtons();

    // The location list, then the common load.
    try {
        QSqlQuery q = db::exec(database(), kLocationsSql);
        while (q.next()) LocationList->addItem(q.value(1).toString(), q.value(0));
    } catch (const db::DbError& e) {
        // A failed read is told but does not stop the window: it opens with the locations it could
        // list, possibly none.
        platform::inform(this, e.message(), config_.window.caption);
    }
    resize(1000, 760);
    // Until this is set, eventFilter passes events straight to the base, because it compares
    // against boxes and the item list that may not be made yet. It is set before loadWindow so
    // that events during the load get the full handling.
    built_ = true;
    loadWindow();
}

// The header rows under the common ones: the invoice type, the two references
// with their dates, the note type and the second account.
void TradeDocument::buildHeaderAboveParty(QGridLayout* h, int& row) {
    // Eight digits typed; a proposed serial shows whole however long it grew.
    DocNo->setMaxLength(kSerialMaxDigits);
    PostOpt->hide();  // the posted state shows as the Post button's caption and the picture
    // InvTypeList exists only when the configuration has entries for it, as does NoteType further
    // down; code using either must allow for null.
    if (!config_.typeEntries.isEmpty()) {
        InvTypeList = new QComboBox(this);
        InvTypeList->setObjectName(QStringLiteral("InvTypeList"));
        InvTypeList->addItems(config_.typeEntries);
        h->addWidget(label(this, QStringLiteral("Invoice Type")), row, 0);
        h->addWidget(InvTypeList, row, 1);
        ++row;
    }
    D1 = textBox(this, "D1", config_.d1MaxLength);
    // The box is renamed from the configuration, so finding it by object name needs
    // config_.d1Name; the member stays D1.
    D1->setObjectName(config_.d1Name);
    D1Dt = textBox(this, "D1Dt", config_.d1DateMaxLength);
    D2 = textBox(this, "D2", 100);
    D2Dt = textBox(this, "D2Dt", 100);
    // A date picker over a date box's text: each follows the other, and the
    // text (in the one date form) is what is stored.
    auto picker = [this](QLineEdit* text) -> QDateEdit* {
        // The picker takes over the box's name before the box is renamed: for D1Dt the picker
        // becomes "D1Dt" and the hidden text box "D1DtText". Swapping these lines would give the
        // picker the wrong name.
        auto* p = new platform::DateBox(text->objectName(), this);
        text->setObjectName(text->objectName() + QStringLiteral("Text"));
        text->hide();
        connect(p, &QDateEdit::dateChanged, this, [text](const QDate& d) {
            // The comparisons in both handlers end the exchange. When the picker moves to 5 March
            // 2024 the text becomes 05-03-2024, which reads back as the date already held, so
            // nothing more is set.
            const QString shown = d.toString(QStringLiteral("dd-MM-yyyy"));
            if (text->text() != shown) text->setText(shown);
        });
        connect(text, &QLineEdit::textChanged, p, [p](const QString& t) {
            // When the typed form does not parse, the first ten characters are tried as an ISO
            // date, so a stored date with a time still reads. Text that is no date leaves the
            // picker where it was.
            const QDate d = platform::parseTypedDate(t).value_or(QDate::fromString(t.left(10), Qt::ISODate));
            if (d.isValid() && d != p->date()) p->setDate(d);
        });
        return p;
    };
    // At most one of the two date boxes gets a picker; with any value but 1 or 2 both stay plain
    // text boxes and the picker pointers are not set here.
    if (config_.datePickerBox == 1) D1DtPicker = picker(D1Dt);
    if (config_.datePickerBox == 2) D2DtPicker = picker(D2Dt);
    // The two pointer types differ, so the choice needs the common QWidget type; the layout then
    // takes whichever of the two is visible.
    QWidget* d1Date = D1DtPicker ? static_cast<QWidget*>(D1DtPicker) : D1Dt;
    if (config_.d1Shown) {
        h->addWidget(label(this, config_.d1Caption), row, 0);
        h->addWidget(D1, row, 1);
        h->addWidget(label(this, config_.d1DateCaption), row, 2);
        h->addWidget(d1Date, row, 3);
    } else {
        D1->hide();
        h->addWidget(label(this, config_.d1DateCaption), row, 0);
        h->addWidget(d1Date, row, 1, 1, 3);
    }
    ++row;
    // The boxes are hidden and not left out, so code such as the filter loop in buildTradeControls
    // can use D2 and D2Dt without a null test.
    if (config_.d2Caption.isEmpty()) {
        D2->hide();
        D2Dt->hide();
    } else {
        h->addWidget(label(this, config_.d2Caption), row, 0);
        h->addWidget(D2, row, 1);
        h->addWidget(label(this, QStringLiteral("Dated ")), row, 2);
        h->addWidget(D2DtPicker ? static_cast<QWidget*>(D2DtPicker) : D2Dt, row, 3);
        ++row;
    }
    if (!config_.noteTypeEntries.isEmpty()) {
        NoteType = new QComboBox(this);
        NoteType->setObjectName(QStringLiteral("NoteType"));
        NoteType->addItems(config_.noteTypeEntries);
        h->addWidget(label(this, config_.noteTypeCaption), row, 0);
        h->addWidget(NoteType, row, 1, 1, 3);
        ++row;
    }
    IncomeCode = textBox(this, "IncomeCode", 8);
    IncomeAcc = textBox(this, "IncomeAcc", 0);
    IncomeAcc->setReadOnly(true);
    if (config_.secondAccount) {
        h->addWidget(label(this, config_.secondCaption), row, 0);
        h->addWidget(IncomeCode, row, 1);
        h->addWidget(IncomeAcc, row, 2, 1, 2);
        ++row;
    } else {
        // Without a second account both boxes still exist but take no header row, so the next
        // block moves up.
        IncomeCode->hide();
        IncomeAcc->hide();
    }
}

// The header rows under the party frame: the terms, the configured text
// boxes, the location, the converted-to notes and the terms and conditions.
void TradeDocument::buildHeaderBelowParty(QGridLayout* h, int& row) {
    Terms = textBox(this, "Terms", 250);
    if (config_.termsShown) {
        h->addWidget(label(this, QStringLiteral("Terms of Payment")), row, 0);
        h->addWidget(Terms, row, 1, 1, 3);
        ++row;
    } else {
        Terms->hide();
    }
    for (const TradeTextBox& t : config_.texts) {
        // TextBoxes fills in the order of config_.texts, so the box at an index belongs to the
        // entry at the same index.
        QLineEdit* b = textBox(this, "", t.maxLength);
        b->setObjectName(t.name);
        h->addWidget(label(this, t.caption), row, 0);
        h->addWidget(b, row, 1, 1, 3);
        TextBoxes << b;
        ++row;
    }
    LocationList = new QComboBox(this);
    LocationList->setObjectName(QStringLiteral("LocationList"));
    // Editable lets the user type to find a location; NoInsert keeps Enter from adding the typed
    // text to the list as a new one.
    LocationList->setEditable(true);
    LocationList->setInsertPolicy(QComboBox::NoInsert);
    if (config_.locationBox) {
        h->addWidget(label(this, QStringLiteral("Inventory Location")), row, 0);
        h->addWidget(LocationList, row, 1);
    } else {
        LocationList->hide();
    }
    if (!config_.jobBox) {
        JobList->hide();
        // The job caption belongs to the common form and is found by its place, row 2, column 0.
        // If that form's header rows move, this position must follow, or another caption is
        // hidden.
        if (QLayoutItem* jobLabel = h->itemAtPosition(2, 0))
            if (jobLabel->widget()) jobLabel->widget()->hide();
    }
    ConvLbl = label(this, QStringLiteral("Converted To:"));
    ConvLbl->setObjectName(QStringLiteral("ConvLbl"));
    ConvLbl->hide();
    h->addWidget(ConvLbl, row, 2);
    auto* notes = new QVBoxLayout();
    // ConvLbl2 ends up as the label of that name, wherever it stands in the list, and otherwise as
    // the first label made.
    ConvLbl2 = nullptr;
    for (const auto& [name, column] : config_.noteLabels) {
        QLabel* l = label(this, QString());
        l->setObjectName(name);
        notes->addWidget(l);
        NoteLabels << l;
        if (name == QStringLiteral("ConvLbl2") || !ConvLbl2) ConvLbl2 = l;
    }
    // With no note labels configured, an empty label outside the layout stands in, so ConvLbl2 is
    // never null after this.
    if (!ConvLbl2) ConvLbl2 = label(this, QString());
    h->addLayout(notes, row, 3);
    if (config_.conditionsBox) {
        ++row;
        Conditions = new QPlainTextEdit(this);
        Conditions->setObjectName(QStringLiteral("Conditions"));
        // Tab moves on to the next control instead of typing a tab character into the conditions.
        Conditions->setTabChangesFocus(true);
        Conditions->setMaximumHeight(80);
        h->addWidget(label(this, QStringLiteral("Terms & Conditions")), row, 0);
        h->addWidget(Conditions, row, 1, 1, 3);
        ++row;
        // The doubled ampersand shows as a single one; a lone one would be taken as the marker of
        // a shortcut key.
        TermsDef = new QPushButton(QStringLiteral("Set as Default Terms && Conditions"), this);
        TermsDef->setObjectName(QStringLiteral("TermsDef"));
        // In a dialog an auto-default button can be pressed by Enter, which here would overwrite
        // the stored default terms. The buttons made in buildButtons are set the same way.
        TermsDef->setAutoDefault(false);
        connect(TermsDef, &QPushButton::clicked, this, &TradeDocument::onTermsDefault);
        platform::readsNoDates(TermsDef);
        h->addWidget(TermsDef, row, 1);
    }
    Desc->setMaxLength(250);
}

// The buttons beyond the common toolbar, each conversion's with its timer.
void TradeDocument::buildButtons() {
    CA->setText(config_.partyEditorCaption);
    if (!config_.partyBox) CA->hide();
    PrintBill->setObjectName(QStringLiteral("PrintBill_0"));
    PrintBill->setText(QStringLiteral("Print"));
    // "Print" prints the document, "Voucher" its accounting voucher.
    disconnect(PrintBill, &QPushButton::clicked, this, nullptr);
    // The common form's click handling is dropped just above; left in place, one click would start
    // both its own action and this one. This connect has to follow the disconnect, which removes
    // every connection from this click to the window.
    connect(PrintBill, &QPushButton::clicked, this, [this] { saveWith(1); });
    VoucherBttn = new QPushButton(QStringLiteral("Voucher"), this);
    VoucherBttn->setObjectName(QStringLiteral("PrintBill_1"));
    VoucherBttn->setAutoDefault(false);
    connect(VoucherBttn, &QPushButton::clicked, this, [this] { saveWith(2); });
    CI = new QPushButton(QStringLiteral("Items"), this);
    CI->setObjectName(QStringLiteral("CI"));
    CI->setAutoDefault(false);
    connect(CI, &QPushButton::clicked, this, &TradeDocument::onItemEditor);
    platform::readsNoDates(CI);
    // Stays null unless a settings window is configured, so setExtrasEnabled tests it. VoucherBttn
    // is made in any case and only hidden.
    SetBttn = nullptr;
    auto* extra = new QHBoxLayout();
    extra->addWidget(VoucherBttn);
    VoucherBttn->setVisible(config_.voucherButton);
    extra->addWidget(CI);
    if (!config_.settingsWindow.isEmpty()) {
        SetBttn = new QPushButton(QStringLiteral("Settings"), this);
        SetBttn->setObjectName(QStringLiteral("SetBttn"));
        SetBttn->setAutoDefault(false);
        connect(SetBttn, &QPushButton::clicked, this, &TradeDocument::onSettings);
        platform::readsNoDates(SetBttn);
        extra->addWidget(SetBttn);
    }
    // Position i links config_.conversions[i], its button, its timer and its slots in
    // pendingConversion_ and pendingVersion_, so these lists must keep one order and length. The
    // handlers capture i by value, since they run long after the loop has ended.
    for (int i = 0; i < config_.conversions.size(); ++i) {
        const TradeConversion& c = config_.conversions[i];
        auto* b = new QPushButton(c.caption, this);
        b->setObjectName(c.buttonName);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { convertPressed(i); });
        extra->addWidget(b);
        convertButtons << b;
        auto* t = new QTimer(this);
        t->setObjectName(c.timerName);
        t->setInterval(1000);
        // Once started, the timer calls convertTick a single time after a second; building the
        // window does not start it.
        t->setSingleShot(true);
        connect(t, &QTimer::timeout, this, [this, i] { convertTick(i); });
        convertTimers << t;
    }
    // Sizes both lists to the number of conversions with every slot at zero, so a handler can
    // index them by its button's position from the first click.
    pendingConversion_.fill(0, config_.conversions.size());
    pendingVersion_.fill(0, config_.conversions.size());
    extra->addStretch();
    bodyArea()->addLayout(extra);
}

void TradeDocument::setExtrasEnabled(bool on) {
    for (QPushButton* b : convertButtons) b->setEnabled(on);
    for (QPushButton* b : {VoucherBttn, CI, SetBttn})
        if (b) b->setEnabled(on);
}

// Returns true only for a refused key in an amount box, which then never reaches the box.
// Everything else goes on to the common form after the handling here.
bool TradeDocument::eventFilter(QObject* watched, QEvent* event) {
    if (!built_) return DocumentForm::eventFilter(watched, event);
    auto* box = qobject_cast<QLineEdit*>(watched);
    const bool amount = box && (box == Carriage || box == Received || box == AddTax || box == Discount);
    if (amount && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        const bool ctrl = k->modifiers() & Qt::ControlModifier;
        const bool navigation = k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab || k->key() == Qt::Key_Return ||
                                k->key() == Qt::Key_Enter || k->key() == Qt::Key_Escape || k->key() == Qt::Key_Left ||
                                k->key() == Qt::Key_Right || k->key() == Qt::Key_Home || k->key() == Qt::Key_End;
        // Ctrl combinations pass so that copy and paste work, and navigation keys pass so that the
        // focus and the cursor can move. Pasted text is therefore not checked key by key, and code
        // reading these boxes cannot take it for granted that they hold a number.
        if (!ctrl && !navigation) {
            // Backspace is handed on as character 8 whatever text the key event carries. A key
            // without text, such as Up, gives a null character and is swallowed.
            const QChar ch = k->key() == Qt::Key_Backspace ? QChar(0x08) : (k->text().isEmpty() ? QChar() : k->text()[0]);
            if (ch.isNull() || !amountKeyAccepted(box, ch)) return true;
        }
    }
    if (amount && event->type() == QEvent::FocusOut) amountBoxLeft(box);
    if (watched == D1 && event->type() == QEvent::FocusOut) orderDateLookup();
    // The window's own boxes select their text as they take the focus; a grid cell's editor
    // keeps the key it was opened with.
    if (box && event->type() == QEvent::FocusIn && isAncestorOf(box) && !platform::isCellEditor(box)) {
        // The carriage shows its plain figure; one the save refuses stays as it was given.
        if (box == Carriage && platform::moneyTaken(box->text(), amountBoxSign(box->objectName())))
            if (const std::optional<db::Decimal> v = platform::moneyValue(box->text()))
                box->setText(db::formatNumber(*v, QStringLiteral("#0.00")));
        // Selecting waits until the current event is done, because the mouse press that gave the
        // focus would otherwise set the cursor and clear the selection. Naming box as the context
        // drops the call if the box is destroyed first.
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
    }
    if (watched == ItemCodes->list()) {
        if (event->type() == QEvent::Show && config_.stockPanel) {
            // The list may open on the code it already held, which changes nothing.
            ShowItemStock();
            // right() is the last column inside the rectangle, hence the added 1: a list at x 100
            // and 200 wide has right() 299, and the panel starts at 300. The place is read at each
            // opening, so the panel follows the list.
            const QRect r = ItemCodes->list()->geometry();
            StockBox->move(r.right() + 1, r.top());
            StockBox->show();
            StockBox->raise();
        } else if (event->type() == QEvent::Hide) {
            // No test of stockPanel is needed, since hiding a panel that is not showing changes
            // nothing.
            StockBox->hide();
        }
    }
    return DocumentForm::eventFilter(watched, event);
}

// Runs when D1 loses the focus and fills D1Dt with the date of the posted, uncancelled document of
// the configured type that carries the same reference in this year and company. A match replaces
// the date already in the box; no match, or a database failure, leaves it alone without a message.
void TradeDocument::orderDateLookup() {
    if (D1->text().isEmpty() || config_.orderLookupType == 0) return;
    const session::LoginState& s = session::loginState();
    try {
        // The typed reference matches literally, letter case aside as in every other match.
        const QString sql =
            QStringLiteral("SELECT TranDate FROM Transactions WHERE TranType = ? AND FYID = ? AND CompanyID = ? "
                           "AND Posted = 1 AND Cancel = 0 AND %1 ORDER BY ")
                .arg(db::matchesText(QStringLiteral("D1")));
        // The party sorts matches but does not exclude any. If party 101 has the reference on 3
        // May and party 205 on 1 May, typing 101 gives 3 May; with no readable code, -1 is bound
        // and the earliest, 1 May, wins. The values follow the order of the placeholders: the
        // reference's comes before the party's, which stands in the ORDER BY.
        const QVariant date =
            config_.orderLookupPartyFirst
                ? db::scalar(database(),
                             sql + QStringLiteral("CASE WHEN PartyCode2 = ? THEN 0 ELSE 1 END, TranDate, DocNo LIMIT 1"),
                             {config_.orderLookupType, s.FYID, s.CompanyID, D1->text(),
                              QVariant(typedCode(PartyCodeTxt->text()).value_or(-1))})
                : db::scalar(database(), sql + QStringLiteral("TranNo LIMIT 1"),
                             {config_.orderLookupType, s.FYID, s.CompanyID, D1->text()});
        // An invalid or null value means there is no date to take. Setting the text also moves the
        // picker when D1Dt has one, through its textChanged handler.
        if (date.isValid() && !date.isNull())
            D1Dt->setText(QDate::fromString(date.toString().left(10), Qt::ISODate).toString(QStringLiteral("dd-MM-yyyy")));
    } catch (const db::DbError&) {
    }
}

// ---- buttons

void TradeDocument::onItemEditor() {
    // The right is checked before the window is opened, so a refused user never reaches the item
    // editor.
    if (!session::RightsCheck(config_.itemEditorRight, this)) return;
    platform::WindowRegistry::instance().open(QStringLiteral("ModifyInventory"), platform::WindowMode::Modal, this);
}

void TradeDocument::onSettings() {
    platform::WindowRegistry::instance().open(config_.settingsWindow, platform::WindowMode::Modal, this);
}

void TradeDocument::onTermsDefault() {
    const session::LoginState& s = session::loginState();
    try {
        // Stores what the box shows now as the company's default, in the column the configuration
        // names, whether or not the document itself has been saved. Without a conditions box an
        // empty text would be stored.
        setDefaultTerms(database(), s.CompanyID, config_.defaultTermsColumn,
                        Conditions ? Conditions->toPlainText() : QString());
    } catch (const db::DbError& e) {
        platform::inform(this, e.message(), config_.window.caption);
    }
}

}  // namespace documents
