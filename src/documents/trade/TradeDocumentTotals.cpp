// TradeDocument: the totals under the grid and the amount boxes beside them.
#include "documents/trade/TradeDocument.h"

#include "db/DbError.h"
#include "db/Format.h"
#include "documents/lists/AccountSource.h"
#include "documents/prints/AmountToWords.h"
#include "documents/trade/TradeDocumentParts.h"
#include "platform/MessageBox.h"
#include "session/LoginState.h"

#include <QLabel>
#include <QLineEdit>

namespace documents {

using tradeparts::amountOf;

namespace {

const db::Decimal kKeyFilterLimit = db::Decimal(9999999);

}  // namespace

void TradeDocument::RecalcTotals() {
    if (inTotals_ || !built_) return;
    inTotals_ = true;
    // A lone minus sign is a negative carriage being typed, not a wrong figure.
    for (QLineEdit* box : {AddTax, Discount, Carriage})
        if (!boxAmount(box->text()) &&
            !(config_.keepsLoneMinus && box == Carriage && box->text() == QStringLiteral("-")))
            box->setText(QStringLiteral("0.00"));
    AmountBoxes boxes;
    boxes.additionalTax = amountOf(AddTax);
    boxes.discount = amountOf(Discount);
    boxes.carriage = amountOf(Carriage);
    TradeHeader partyOnly;
    partyOnly.partyCode = typedCode(PartyCodeTxt->text());
    boxes.receivedIsNetTotal = receivedFollowsNetTotal(config_, partyOnly);
    if (!boxes.receivedIsNetTotal && !boxAmount(Received->text())) Received->setText(QStringLiteral("0.00"));
    boxes.received = amountOf(Received);
    try {
        totals_ = documents::RecalcTotals(lines(), boxes);
    } catch (const db::DbError&) {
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
    const db::Decimal shownNet =
        boxAmount((config_.wordsOfValueExclTax ? TExc : NetTotal)->text()).value_or(db::Decimal());
    AmtWords->setText(wordsWithCurrency(session::loginState().CurrencyName,
                                        shownNet < db::Decimal() ? db::Decimal() : shownNet));
    if (boxes.receivedIsNetTotal && Received->text() != NetTotal->text()) Received->setText(NetTotal->text());
    totals_.received = amountOf(Received);
    totals_.balance = totals_.netTotal - totals_.received;
    Balance->setText(boxText(totals_.balance));
    inTotals_ = false;
}

bool TradeDocument::amountKeyAccepted(QLineEdit* box, QChar ch) const {
    if (ch == QChar(0x08)) return true;
    const QString t = box->text();
    // Read from the start as a plain number.
    int end = 0;
    while (end < t.size() && (t[end].isDigit() || t[end] == QLatin1Char('.') || (end == 0 && t[end] == QLatin1Char('-'))))
        ++end;
    bool ok = false;
    const db::Decimal now = db::Decimal::fromString(t.left(end), &ok);
    if (ok && now >= kKeyFilterLimit) return false;
    if (ch.isDigit()) return true;
    if (ch == QLatin1Char('.')) return !t.contains(QLatin1Char('.')) || box->selectedText().contains(QLatin1Char('.'));
    if (ch == QLatin1Char('-')) return box == Carriage;
    return false;
}

void TradeDocument::amountBoxLeft(QLineEdit* box) {
    const std::optional<db::Decimal> v = boxAmount(box->text());
    if (box == Carriage) {
        if (v) {
            box->setText(db::formatNumber(*v, QStringLiteral("#0.00; (#0.00)")));
        } else {
            box->setText(QStringLiteral("0.00"));
            platform::inform(this, QStringLiteral("Carriage must be a numeric figure."),
                             QStringLiteral("Numeric Carriage"));
        }
        return;
    }
    box->setText(boxText(v.value_or(db::Decimal())));
}

}  // namespace documents
