// TradeDocument: the document on screen as a value, its write and what follows
// the save (the print, a conversion).
#include "documents/trade/TradeDocument.h"

#include "db/DbError.h"
#include "documents/lists/AccountSource.h"
#include "documents/trade/TradeDocumentParts.h"
#include "platform/MessageBox.h"
#include "session/LoginState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>

namespace documents {

using tradeparts::amountOf;
using tradeparts::totalOf;

// Turns the form into a TradeValue, adds the trade document's part to a write, and decides what
// happens once it is saved. currentValue only collects: it copies the boxes, the totals last
// worked out and the facts kept from loading, while the lines are passed by pointer to the form's
// own. completeWrite therefore recalculates first and then hands the value on. After the save,
// afterSave goes by the action code to printing, to a conversion started by timer, or to the base
// form.
TradeValue TradeDocument::currentValue() {
    TradeValue v;
    TradeHeader& h = v.header;
    h.tranNo = RecordMode == 0 ? tranNoOnScreen() : 0;
    h.serialText = DocNo->text();
    h.date = TrDate->date();
    h.description = descriptionText();
    h.posted = PostOpt->isChecked();
    h.cancelled = CancelOption->isChecked();
    // A list without text gives no id at all, which is distinct from id 0; completeWrite turns it
    // into 0 for the Header members.
    h.jobId = listHoldsText(JobList) ? std::optional<qint64>(listId(JobList)) : std::nullopt;
    h.empId = listHoldsText(EmpList) ? std::optional<qint64>(listId(EmpList)) : std::nullopt;
    // The type and note lists are optional: without them the value carries an empty text and -1,
    // which is no index of a list.
    h.typeText = InvTypeList ? InvTypeList->currentText() : QString();
    h.noteType = NoteType ? NoteType->currentIndex() : -1;
    h.d1 = D1->text();
    h.d1Date = D1Dt->text();
    h.d2 = D2->text();
    h.d2Date = D2Dt->text();
    h.terms = Terms->text();
    h.partyCode = typedCode(PartyCodeTxt->text());
    h.partyName = PartyNameTxt->text();
    h.partyAddress = PartyAddress->text();
    h.partyTel = PartyTel->text();
    h.partyGST = PartyGST->text();
    h.partyNTN = PartyNTN->text();
    if (PartyContact) h.contact = PartyContact->text();
    if (Conditions) h.conditions = Conditions->toPlainText();
    for (int i = 0; i < TextBoxes.size(); ++i) h.texts.insert(config_.texts[i].column, TextBoxes[i]->text());
    h.secondCode = typedCode(IncomeCode->text());
    h.secondName = IncomeAcc->text();
    // The location the box's text names (decision 48: the value shown is the value saved).
    const QString location = LocationList->currentText();
    // The match ignores case. An empty or unknown text gives -1 and leaves h.location at its
    // initial value.
    const int listed = location.isEmpty() ? -1 : LocationList->findText(location, Qt::MatchFixedString);
    if (listed >= 0) h.location = LocationList->itemData(listed).toInt();
    // These two come after the lists are read because they override them: a document without the
    // box takes the session's location, or job 0.
    if (!config_.locationBox) h.location = session::loginState().SLocation;
    if (!config_.jobBox) h.jobId = 0;
    h.additionalTax = amountOf(AddTax);
    h.discount = amountOf(Discount);
    h.carriage = amountOf(Carriage);
    // The walk-in party's amount received is the net total the window copied into it.
    h.received = receivedFollowsNetTotal(config_, h) ? totalOf(Received) : amountOf(Received);
    // amountOf counts a refused text as 0, so the raw texts go along under the box names;
    // otherwise such an entry would look like a real zero.
    for (const QLineEdit* box : {AddTax, Discount, Carriage, Received}) h.amountTexts.insert(box->objectName(), box->text());
    // This points at the form's own lines, so the value shows later edits to them and must not
    // outlive the form.
    v.lines = &lines();
    // The totals as worked out, with the received amount and the balance
    // the boxes hold now.
    v.totals = totals_;
    v.totals.received = h.received;
    v.totals.balance = totalOf(Balance);
    v.stored.key = storedKey_;
    v.stored.balance = storedBalance_;
    v.stored.counts = storedCounts_;
    v.stored.movesStock = storedMovesStock_;
    v.stored.party = storedParty_;
    return v;
}

// Writes only the boxes whose text differs, so an unchanged box keeps its cursor and undo history.
// Other fields of the header are ignored.
void TradeDocument::showReferences(const TradeHeader& h) {
    for (auto [box, text] : {std::pair{D1, h.d1}, std::pair{D1Dt, h.d1Date}, std::pair{D2, h.d2},
                             std::pair{D2Dt, h.d2Date}})
        if (box->text() != text) box->setText(text);
    if (Conditions && Conditions->toPlainText() != h.conditions) Conditions->setPlainText(h.conditions);
}

void TradeDocument::completeWrite(DocumentWrite& w) {
    // currentValue copies totals_ as it stands, so the totals must be brought up to date before it
    // is called.
    RecalcTotals();
    TradeValue v = currentValue();
    v.returned = returned_;
    HeaderCancel = v.header.cancelled ? 1 : 0;
    HeaderJobID = v.header.jobId.value_or(0);
    HeaderEmpID = v.header.empId.value_or(0);
    completeTradeWrite(config_, v, w);
    // Settled elsewhere since the checks: asked again inside the save.
    if (v.stored.key && !config_.openItem && config_.posts) {
        const session::LoginState& s = session::loginState();
        const SettledDocument doc = settledDocument(config_, v, s.FYID, s.CompanyID);
        const SettledDocumentSave change = settledSave(v);
        // The hook set so far is wrapped, not replaced, so this comes after completeTradeWrite.
        // The lambda holds copies because it may run after this method's locals are gone.
        auto before = w.afterLines;
        w.afterLines = [before, doc, change](const QSqlDatabase& conn, qint64 tranNo) {
            // The refusal is thrown before the earlier hook runs, so none of that hook's work is
            // done for a refused document.
            if (const std::optional<QString> why = settledSaveRefusal(conn, doc, change)) throw db::DbError(*why);
            if (before) before(conn, tranNo);
        };
    }
}

// Action 1 prints and then opens a new document, and a conversion's action queues that conversion;
// both return without the base class's afterSave. All other actions reach it.
void TradeDocument::afterSave(quint8 action) {
    VoucherTranNo = savedTranNo();
    // What the save moved shows at once in the stock panel.
    if (config_.stockPanel) ShowItemStock();
    if (action == 1) {
        const QPointer<TradeDocument> alive(this);
        try {
            DocumentPrint();
        } catch (const db::DbError& e) {
            // The save already stands when printing fails, so the user is only told. The message
            // needs this window as its parent, hence the test.
            if (alive)
                platform::inform(this, QStringLiteral("The document was saved but could not be printed. ") +
                                           e.message(),
                                 QStringLiteral("Cannot Print"));
        }
        // The window may have been closed while its preview was open.
        if (alive) NewDocument();
        return;
    }
    for (int i = 0; i < config_.conversions.size(); ++i) {
        if (config_.conversions[i].action != action) continue;
        // The extras stay disabled until clearOwnFields enables them for the next document.
        setExtrasEnabled(false);
        // The number and version are stored before the timer starts, so they are in place when it
        // fires. The conversion then runs from the event loop, after this save has returned.
        pendingConversion_[i] = savedTranNo();
        pendingVersion_[i] = savedVersion();
        convertTimers[i]->start();
        return;
    }
    if (action == 2) setExtrasEnabled(false);
    DocumentForm::afterSave(action);
}

// This body prints nothing, so with it action 1 goes straight on to NewDocument.
void TradeDocument::DocumentPrint() {}

}  // namespace documents
