// TradeDocument: a new document's defaults and a stored document's loading.
#include "documents/trade/TradeDocument.h"

#include "db/Format.h"
#include "session/LoginState.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTime>
#include <QTimer>

namespace documents {

// Puts the form in one of two states: blank with a new document's defaults, or filled from a
// stored header row. Clearing also drops conversions still waiting and the stored facts about the
// earlier document. For a stored row, one method keeps the facts that currentValue later hands to
// the save's checks, and another writes the texts on screen. The party code goes in before the
// party's details, because its lookup fills the same boxes. Signals of the amount boxes are
// blocked meanwhile, so that half-filled figures are not totalled.
void TradeDocument::clearOwnFields() {
    const session::LoginState& s = session::loginState();
    // A conversion queued by afterSave belongs to the document being left, so its number is zeroed
    // and its timer stopped before it can go off against the cleared form.
    for (int i = 0; i < pendingConversion_.size(); ++i) {
        pendingConversion_[i] = 0;
        convertTimers[i]->stop();
    }
    if (InvTypeList) InvTypeList->setCurrentIndex(0);
    if (NoteType) NoteType->setCurrentIndex(0);
    for (QLineEdit* b : {D1, D1Dt, D2, D2Dt}) b->clear();
    IncomeCode->setText(QString::number(config_.secondDefault));
    PartyCodeTxt->clear();
    for (QLineEdit* b : {PartyNameTxt, PartyAddress, PartyTel, PartyGST, PartyNTN, Terms}) b->clear();
    if (PartyContact) PartyContact->clear();
    if (Conditions) Conditions->clear();
    // TextBoxes and config_.texts run in step: box i takes its rule here, and its column on load
    // and save, from entry i.
    for (int i = 0; i < TextBoxes.size(); ++i)
        TextBoxes[i]->setText(config_.texts[i].currentTime
                                  ? QTime::currentTime().toString(QLocale().timeFormat(QLocale::ShortFormat))
                                  : QString());
    const int loc = LocationList->findData(int(s.SLocation));
    LocationList->setCurrentIndex(loc);
    if (loc < 0) LocationList->setEditText(QString());
    ConvLbl->hide();
    for (QLabel* l : NoteLabels) l->clear();
    {
        // Each of these boxes runs RecalcTotals on textChanged; blocked, the four zeros go in
        // without four recalculations on a mix of old and new amounts.
        const QSignalBlocker a(Carriage), b(Received), c(AddTax), d(Discount);
        for (QLineEdit* box : {Carriage, Received, AddTax, Discount}) box->setText(QStringLiteral("0.00"));
    }
    storedBalance_ = db::Decimal();
    storedPosted_ = storedCounts_ = storedMovesStock_ = false;
    storedKey_.reset();
    storedParty_.reset();
    AvailableQty = db::Decimal();
    setExtrasEnabled(true);
    // The callback gets the header as the cleared form now reads, so this comes after all the
    // resets. Only the references and conditions it changes come back on screen, through
    // showReferences.
    if (config_.cleared) {
        TradeHeader h = currentValue().header;
        config_.cleared(h);
        showReferences(h);
    }
}

void TradeDocument::readOwnData(const db::Recordset& h) {
    storedBalance_ = h.decimal(QStringLiteral("Balance"));
    storedPosted_ = h.boolean(QStringLiteral("Posted"));
    // Each flag narrows the one before: a posted, uncancelled row with InvLedger set counts but
    // does not move stock, while a cancelled one does neither.
    storedCounts_ = storedPosted_ && !h.boolean(QStringLiteral("Cancel"));
    storedMovesStock_ = storedCounts_ && !h.boolean(QStringLiteral("InvLedger"));
    InvoiceKey k;
    k.docNo = h.integer(QStringLiteral("DocNo"));
    if (config_.openItemByVendorInvoice) k.vendorInvNo = h.text(QStringLiteral("D1"));
    // Only the first ten characters are parsed, so a time after the date does no harm:
    // "2024-03-05T00:00:00" is read as 2024-03-05.
    k.tranDate = QDate::fromString(h.text(QStringLiteral("TranDate")).left(10), Qt::ISODate);
    k.partyCode = h.integer(QStringLiteral("PartyCode2"));
    k.invType = config_.window.scope.tranType;
    if (!config_.openItem && config_.posts) storedKey_ = k;
    storedParty_.reset();
    // Stays empty for a null column, so a document without a party is told apart from one with any
    // code.
    if (!h.isNull(QStringLiteral("PartyCode2"))) storedParty_ = k.partyCode;
}

void TradeDocument::fillOwnFields(const db::Recordset& h) {
    auto amount = [&h](const char* column) {
        return db::formatNumber(h.decimal(QString::fromLatin1(column)), QStringLiteral("#0.00; (#0.00)"));
    };
    if (InvTypeList) {
        // The match ignores case, and a type no longer in the list falls back to the first entry.
        const int i = InvTypeList->findText(h.text(QStringLiteral("Text12")), Qt::MatchFixedString);
        InvTypeList->setCurrentIndex(i < 0 ? 0 : i);
    }
    if (NoteType) NoteType->setCurrentIndex(h.text(QStringLiteral("Text7")) == QStringLiteral("1") ? 1 : 0);
    D1->setText(h.text(QStringLiteral("D1")));
    D1Dt->setText(h.text(QStringLiteral("D1Date")));
    D2->setText(h.text(QStringLiteral("D2")));
    D2Dt->setText(h.text(QStringLiteral("D2Date")));
    IncomeCode->setText(h.isNull(QStringLiteral("PartyCode")) ? QString() : h.text(QStringLiteral("PartyCode")));
    // The code's lookup takes the party's current limit; the stored texts replace its details.
    const int empShown = EmpList->currentIndex();
    // partyChanged may put the party's own employee in EmpList. The employee already shown is kept
    // here and put back after the party texts, as typed text when it is no list entry.
    const QString empText = EmpList->currentText();
    PartyCodeTxt->setText(h.isNull(QStringLiteral("PartyCode2")) ? QString() : h.text(QStringLiteral("PartyCode2")));
    PartyNameTxt->setText(h.text(QStringLiteral("Text1")));
    PartyAddress->setText(h.text(QStringLiteral("Text2")));
    PartyTel->setText(h.text(QStringLiteral("Text3")));
    PartyGST->setText(h.text(QStringLiteral("Text4")));
    PartyNTN->setText(h.text(QStringLiteral("Text5")));
    Terms->setText(h.text(QStringLiteral("Nature")));
    EmpList->setCurrentIndex(empShown);
    if (empShown < 0) EmpList->setEditText(empText);
    const int loc = LocationList->findData(int(h.integer(QStringLiteral("LocationTo"))));
    LocationList->setCurrentIndex(loc);
    if (loc < 0) LocationList->setEditText(QString());
    // NoteLabels and config_.noteLabels run in step; ConvLbl shows only if at least one label got
    // text.
    bool anyNote = false;
    for (int i = 0; i < NoteLabels.size(); ++i) {
        NoteLabels[i]->setText(h.text(config_.noteLabels[i].second));
        anyNote = anyNote || !NoteLabels[i]->text().isEmpty();
    }
    ConvLbl->setVisible(anyNote);
    if (PartyContact) PartyContact->setText(h.text(QStringLiteral("Text6")));
    if (Conditions) Conditions->setPlainText(h.text(QStringLiteral("Text8")));
    for (int i = 0; i < TextBoxes.size(); ++i) TextBoxes[i]->setText(h.text(config_.texts[i].column));
    // The blockers last to the end of the method, so loading the amounts starts no recalculation
    // from here.
    const QSignalBlocker a(Carriage), b(Received), c(AddTax), d(Discount);
    Discount->setText(amount("Discount"));
    AddTax->setText(amount("AdditionalTax"));
    Carriage->setText(amount("Carriage"));
    Received->setText(amount("Received"));
    AccountBalance();
}

}  // namespace documents
