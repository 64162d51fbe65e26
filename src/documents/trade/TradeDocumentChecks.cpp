// TradeDocument: the checks before a save and before a delete.
#include "documents/trade/TradeDocument.h"

#include "db/DbError.h"
#include "documents/trade/TradeDocumentParts.h"
#include "platform/MessageBox.h"
#include "session/LoginState.h"

namespace documents {

using tradeparts::database;

// The base class's check comes first and its no is final. A failed read in deleteRefusal() counts
// as a refusal too: the error's message becomes the reason shown, so nothing is deleted while the
// settlements are unknown.
bool TradeDocument::deleteAllowed() {
    if (!DocumentForm::deleteAllowed()) return false;
    // Deleting a settled document would leave its receipts, payments or returns
    // settling nothing: they go first.
    std::optional<QString> why;
    try {
        why = deleteRefusal();
    } catch (const db::DbError& e) {
        why = e.message();
    }
    if (!why) return true;
    platform::inform(this, *why, QStringLiteral("Cannot Delete"));
    return false;
}

// An empty result means no objection. The key asked about is the one stored at loading, not what
// the boxes now hold.
std::optional<QString> TradeDocument::deleteRefusal() {
    if (config_.openItem || !storedKey_) return std::nullopt;
    const session::LoginState& s = session::loginState();
    return settledDeleteRefusal(database(), SettledDocument{config_.openItemTable, *storedKey_, tranNoOnScreen(),
                                                            s.FYID, s.CompanyID, config_.documentWord});
}

// tradeChecks() may complete v, so its header texts and the return's open item are taken over even
// when a refusal comes back.
std::optional<Refusal> TradeDocument::ownChecks() {
    const session::LoginState& s = session::loginState();
    TradeValue v = currentValue();
    const std::optional<Refusal> r = tradeChecks(database(), config_, v, s.FYID, s.CompanyID);
    showReferences(v.header);
    returned_ = v.returned;
    return r;
}

// Passing the limit only asks; a Yes lets the save go on.
bool TradeDocument::confirmSave() {
    if (!creditLimitPassed(config_, currentValue(), PartyCreditLimit, PartyBalanceValue)) return true;
    return platform::askYesNo(
        this, QStringLiteral("This will increase the balance of party from assigned credit limit. Do you want to continue?"),
        QStringLiteral("Credit Limit Increase"), platform::Icon::None);
}

}  // namespace documents
