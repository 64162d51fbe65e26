// TradeDocument: the totals under the grid and the amount boxes beside them.
#include "documents/trade/TradeDocument.h"

#include "db/DbError.h"
#include "db/Format.h"
#include "documents/lists/AccountSource.h"
#include "documents/prints/AmountToWords.h"
#include "documents/trade/TradeDocumentParts.h"
#include "platform/AmountInput.h"
#include "platform/MessageBox.h"
#include "session/LoginState.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace documents {

using tradeparts::amountOf;
using tradeparts::totalOf;
using tradeparts::label;
using tradeparts::textBox;

namespace {

// Builds the totals row and the amount boxes, keeps them in agreement, and controls what can be
// typed in them. A change in an amount box leads to RecalcTotals, which reads the boxes and the
// lines, writes every total and copies the net total into Received for parties that pay in full. A
// flag stops its own writes from starting it again. Keys are judged before they reach a box, and a
// box is tidied when it is left.
const db::Decimal kKeyFilterLimit = db::Decimal(9999999);

// Read-only to the user, with no length limit, so a long total is never cut.
QLineEdit* totalBox(QWidget* parent, const char* name) {
    QLineEdit* b = textBox(parent, name, 0);
    b->setReadOnly(true);
    b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    b->setText(QStringLiteral("0.00"));
    return b;
}

// Takes at most 14 characters. The starting 0.00 is set before buildTotalsPanel connects the box,
// so it starts no recalculation.
QLineEdit* amountBox(QWidget* parent, const char* name) {
    QLineEdit* b = textBox(parent, name, 14);
    b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    b->setText(QStringLiteral("0.00"));
    return b;
}

}  // namespace

// The totals row under the grid, then the amount in words and the amount
// boxes; the boxes a user types in take the window's key filter.
void TradeDocument::buildTotalsPanel() {
    auto* totalsRow = new QHBoxLayout();
    totalsRow->addWidget(label(this, QStringLiteral("Totals ")));
    totalsRow->addStretch();
    // All six boxes are made whatever the layout, since RecalcTotals writes each of them without a
    // test; the layout only decides which are shown.
    TExc = totalBox(this, "TExc");
    GST = totalBox(this, "GST");
    TInc = totalBox(this, "TInc");
    GrTot = totalBox(this, "GrTot");
    Disc = totalBox(this, "Disc");
    SED = totalBox(this, "SED");
    if (config_.taxColumns) {
        for (QLineEdit* b : {TExc, GST, TInc}) totalsRow->addWidget(b);
        for (QLineEdit* b : {GrTot, Disc, SED}) b->hide();
        if (!config_.taxTotalsShown)
            for (QLineEdit* b : {GST, TInc}) b->hide();
    } else {
        for (QLineEdit* b : {GrTot, Disc, TExc}) totalsRow->addWidget(b);
        for (QLineEdit* b : {GST, SED, TInc}) b->hide();
    }
    bodyArea()->addLayout(totalsRow);
    if (!config_.totalsShown) {
        for (QLineEdit* b : {TExc, GST, TInc}) b->hide();
        // The caption is found by position, so it must stay the first item added to the row.
        if (QLayoutItem* caption = totalsRow->itemAt(0))
            if (caption->widget()) caption->widget()->hide();
    }

    auto* amounts = new QGridLayout();
    Carriage = amountBox(this, "Carriage");
    Received = amountBox(this, "Received");
    AddTax = amountBox(this, "AddTax");
    Discount = amountBox(this, "Discount");
    NetTotal = totalBox(this, "NetTotal");
    Balance = totalBox(this, "Balance");
    GTotal = totalBox(this, "GTotal");
    // All three start hidden; only a document with amount boxes and no tax columns shows Discount
    // and GTotal again below. They stay usable while hidden, and AddTax still counts in the
    // totals.
    for (QLineEdit* b : {AddTax, Discount, GTotal}) b->hide();
    const bool amountsShown = config_.amountBoxes;
    AmtWords = label(this, QString());
    AmtWords->setObjectName(QStringLiteral("AmtWords"));
    AmtWords->setWordWrap(true);
    if (config_.totalsShown) {
        amounts->addWidget(label(this, QStringLiteral("Amount in Words:")), 0, 0);
        // Spans three rows of the first column, so long words can wrap beside the amount boxes.
        amounts->addWidget(AmtWords, 1, 0, 3, 1);
    } else {
        AmtWords->hide();
    }
    if (amountsShown) {
        // Counts the grid rows, since the first two are optional. Without tax columns Carriage
        // lands in row 2 and Balance in row 5; with them Carriage is in row 0 and Balance in row
        // 3.
        int r = 0;
        if (!config_.taxColumns) {
            // The additional discount and the gross total after it.
            Discount->show();
            GTotal->show();
            amounts->addWidget(label(this, QStringLiteral("Additonal Discount ")), r, 1);
            amounts->addWidget(Discount, r++, 2);
            amounts->addWidget(label(this, QStringLiteral("Gross Total ")), r, 1);
            amounts->addWidget(GTotal, r++, 2);
        }
        amounts->addWidget(label(this, QStringLiteral("Carriage and Freight ")), r, 1);
        amounts->addWidget(Carriage, r++, 2);
        amounts->addWidget(label(this, QStringLiteral("Net Total ")), r, 1);
        amounts->addWidget(NetTotal, r++, 2);
        amounts->addWidget(label(this, config_.receivedCaption), r, 1);
        amounts->addWidget(Received, r++, 2);
        amounts->addWidget(label(this, QStringLiteral("Balance ")), r, 1);
        amounts->addWidget(Balance, r, 2);
    } else {
        for (QLineEdit* b : {Carriage, NetTotal, Received, Balance}) b->hide();
    }
    amounts->setColumnStretch(0, 1);
    bodyArea()->addLayout(amounts);
    // Connected last, when every box RecalcTotals touches has been made.
    for (QLineEdit* b : {Carriage, Received, AddTax, Discount}) {
        b->installEventFilter(this);
        connect(b, &QLineEdit::textChanged, this, [this] { RecalcTotals(); });
    }
}

void TradeDocument::RecalcTotals() {
    // The writes below fire textChanged, which calls this method again; inTotals_ ends that inner
    // call at once. Until built_ is set, the form is not ready to be totalled.
    if (inTotals_ || !built_) return;
    inTotals_ = true;
    // A box whose text is no amount shows 0.00, but never while it is typed in: what is
    // typed stays (an empty box, a lone point or minus counts as 0), and so does an amount
    // the save refuses as given, counting as 0 until it is mended. A lone minus sign is a
    // negative carriage being typed, not a wrong figure.
    for (QLineEdit* box : {AddTax, Discount, Carriage})
        if (refilled(box) && !(config_.keepsLoneMinus && box == Carriage && box->text() == QStringLiteral("-")))
            box->setText(QStringLiteral("0.00"));
    AmountBoxes boxes;
    boxes.additionalTax = amountOf(AddTax);
    boxes.discount = amountOf(Discount);
    boxes.carriage = amountOf(Carriage);
    // The question is asked with a header that holds only the party code, which avoids collecting
    // the whole form with currentValue on every keystroke.
    TradeHeader partyOnly;
    partyOnly.partyCode = typedCode(PartyCodeTxt->text());
    boxes.receivedIsNetTotal = receivedFollowsNetTotal(config_, partyOnly);
    // A Received box that follows the net total is not reset here, as it is overwritten further
    // down.
    if (!boxes.receivedIsNetTotal && refilled(Received)) Received->setText(QStringLiteral("0.00"));
    boxes.received = amountOf(Received);
    try {
        // The qualifier is needed: inside the class the plain name would find this method, not the
        // free function that does the sums.
        totals_ = documents::RecalcTotals(lines(), boxes);
    } catch (const db::DbError&) {
        // If the sums fail, all totals fall back to their initial state, so no figures from an
        // earlier calculation stay on screen.
        totals_ = TradeTotals();
    }
    GrTot->setText(boxText(totals_.gross));
    Disc->setText(boxText(totals_.lineDiscount));
    TExc->setText(boxText(config_.exclusiveTotalIsGross ? totals_.gross : totals_.valueExclTax));
    GST->setText(boxText(totals_.salesTax));
    SED->setText(boxText(totals_.exciseDuty));
    TInc->setText(boxText(totals_.valueInclTax));
    GTotal->setText(boxText(totals_.grandTotal));
    NetTotal->setText(boxText(totals_.netTotal));
    // The words are made from the text in the box, so they agree with the figure shown even if
    // formatting rounded it. A negative total is worded as zero.
    const db::Decimal shownNet = totalOf(config_.wordsOfValueExclTax ? TExc : NetTotal);
    AmtWords->setText(wordsWithCurrency(session::loginState().CurrencyName,
                                        shownNet < db::Decimal() ? db::Decimal() : shownNet));
    // Must follow the writing of NetTotal, whose text it copies.
    if (boxes.receivedIsNetTotal && Received->text() != NetTotal->text()) Received->setText(NetTotal->text());
    totals_.received = boxes.receivedIsNetTotal ? totalOf(Received) : amountOf(Received);
    // The balance is worked out from the received amount as finally settled: a net total of
    // 1500.00 with 500.00 received leaves 1000.00.
    totals_.balance = totals_.netTotal - totals_.received;
    Balance->setText(boxText(totals_.balance));
    // Every path past the guard must reach this line; a return that skipped it would leave the
    // flag set and stop all later recalculation.
    inTotals_ = false;
}

// Judges a key by the text before the key is applied. Backspace comes first, so a box at the limit
// can still be corrected.
bool TradeDocument::amountKeyAccepted(QLineEdit* box, QChar ch) const {
    if (ch == QChar(0x08)) return true;
    const QString t = box->text();
    // Read from the start as a plain number.
    int end = 0;
    // Takes the longest numeric start of the text, with a minus only in first place: "12.5x" gives
    // "12.5", and "1,250" gives "1".
    while (end < t.size() && (t[end].isDigit() || t[end] == QLatin1Char('.') || (end == 0 && t[end] == QLatin1Char('-'))))
        ++end;
    bool ok = false;
    const db::Decimal now = db::Decimal::fromString(t.left(end), &ok);
    // The limit is tested on the value so far: at 9999998 one more digit is still taken, making
    // 99999980, and after that further keys are refused.
    if (ok && now >= kKeyFilterLimit) return false;
    if (ch.isDigit()) return true;
    // A second point is taken only when the first lies in the selected text, which the key will
    // replace.
    if (ch == QLatin1Char('.')) return !t.contains(QLatin1Char('.')) || box->selectedText().contains(QLatin1Char('.'));
    // A minus is let through by the box's sign rule alone, wherever the cursor stands;
    // moneyReading judges the whole text later.
    if (ch == QLatin1Char('-')) return amountBoxSign(box->objectName()) == platform::AmountSign::Signed;
    return false;
}

// Tidies a box once the user leaves it: a readable amount is rewritten in standard form, and what
// is no amount becomes 0.00. The rewriting fires textChanged, so the totals follow.
void TradeDocument::amountBoxLeft(QLineEdit* box) {
    // Left for a message (a refusal of it among them), the box stays as it is.
    if (!platform::moneyBoxRewritable(box)) return;
    const QString text = box->text();
    switch (platform::moneyReading(text, amountBoxSign(box->objectName()))) {
        case platform::MoneyReading::RefusedAsGiven:
            return;  // it stays as it was given, for the save to name
        case platform::MoneyReading::Amount:
        case platform::MoneyReading::Begun: {
            // Text only begun may have no value yet and then counts as zero.
            const db::Decimal v = platform::moneyValue(text).value_or(db::Decimal());
            box->setText(box == Carriage ? db::formatNumber(v, QStringLiteral("#0.00; (#0.00)")) : boxText(v));
            return;
        }
        case platform::MoneyReading::NoAmount:
            box->setText(QStringLiteral("0.00"));
            // Said while the box still shows the 0.00 it was given for what was no figure.
            if (box == Carriage)
                leftWarning_.sayWhenFree(QStringLiteral("Numeric Carriage"), [this]() -> std::optional<QString> {
                    if (Carriage->text() != QStringLiteral("0.00")) return std::nullopt;
                    return QStringLiteral("Carriage must be a numeric figure.");
                });
            return;
    }
}

// Tells RecalcTotals which boxes to reset to 0.00. An amount refused as given is not among them,
// so it stays visible for the user to correct.
bool TradeDocument::refilled(const QLineEdit* box) const {
    if (!platform::moneyBoxRewritable(box)) return false;
    const platform::MoneyReading r = platform::moneyReading(box->text(), amountBoxSign(box->objectName()));
    return r == platform::MoneyReading::Begun || r == platform::MoneyReading::NoAmount;
}

}  // namespace documents
