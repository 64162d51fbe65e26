// TradeDocument: the party box, the details it fills and the party's balance.
#include "documents/trade/TradeDocument.h"

#include "db/DbError.h"
#include "documents/lists/AccountSource.h"
#include "documents/trade/TradeDocumentParts.h"
#include "session/LoginState.h"

#include <QComboBox>
#include <QLineEdit>

namespace documents {

using tradeparts::database;

void TradeDocument::partyChanged() {
    const std::optional<qint64> code = typedCode(PartyCodeTxt->text());
    const bool listed = accountListLoaded();
    std::optional<FoundAccount> found;
    if (code && listed) found = lookUpAccount(*code);
    if (!code || (listed && !found)) {
        for (QLineEdit* b : {PartyNameTxt, PartyAddress, PartyTel, PartyGST, PartyNTN, Terms}) b->clear();
        if (PartyContact) PartyContact->clear();
        PartyCreditLimit = db::Decimal();
        if (config_.partyFillsEmployee) {
            EmpList->setCurrentIndex(-1);
            EmpList->setEditText(QString());
        }
        if (!code) PartyNameTxt->setReadOnly(true);
    } else if (found) {
        const db::Recordset* a = session::loginState().AccListRst.get();
        PartyNameTxt->setText(a->text(QStringLiteral("AccName")));
        PartyAddress->setText(a->text(QStringLiteral("Address")));
        PartyTel->setText(a->text(QStringLiteral("Phone")));
        PartyGST->setText(a->text(QStringLiteral("SalesTaxRegnNo")));
        PartyNTN->setText(a->text(QStringLiteral("NTN")));
        Terms->setText(a->text(QStringLiteral("CreditTerms")));
        if (PartyContact) PartyContact->setText(a->text(QStringLiteral("Contact")));
        PartyCreditLimit = a->decimal(QStringLiteral("CreditLimit"));
        if (config_.partyFillsEmployee) {
            const int emp = EmpList->findData(int(a->integer(QStringLiteral("EmpID"))));
            EmpList->setCurrentIndex(emp);
            if (emp < 0) EmpList->setEditText(QString());
        }
        PartyNameTxt->setReadOnly(!config_.walkInNameTyped || *code != config_.walkInParty);
    }
    AccountBalance();
    RecalcTotals();
}

void TradeDocument::AccountBalance() {
    const std::optional<qint64> code = typedCode(PartyCodeTxt->text());
    if (!code) {
        PartyBal->setText(QStringLiteral("0.00"));
        PartyBalanceValue = db::Decimal();
        return;
    }
    const session::LoginState& s = session::loginState();
    try {
        const std::optional<db::Decimal> b = accountBalance(database(), *code, s.FYID, s.CompanyID, true);
        PartyBal->setText(balanceText(b));
        PartyBalanceValue = b.value_or(db::Decimal());
    } catch (const db::DbError&) {
        PartyBal->setText(QStringLiteral("0.00"));
        PartyBalanceValue = db::Decimal();
    }
}

}  // namespace documents
