// TradeDocument: the party box, the details it fills and the party's balance.
#include "documents/trade/TradeDocument.h"

#include "db/DbError.h"
#include "documents/lists/AccountPickList.h"
#include "documents/lists/AccountSource.h"
#include "documents/trade/TradeDocumentParts.h"
#include "session/LoginState.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>

namespace documents {

using tradeparts::database;
using tradeparts::label;
using tradeparts::textBox;

// The party frame, at the header's row when the document has a party.
void TradeDocument::buildPartyFrame(QGridLayout* h, int& row) {
    auto* party = new QGroupBox(config_.partyFrame, this);
    party->setObjectName(QStringLiteral("PartyFrame"));
    auto* pg = new QGridLayout(party);
    // QLineEdit applies its length limit to text set by code as well, so a name longer than 100
    // characters from the account list is cut to 100.
    PartyCodeTxt = textBox(this, "PartyCodeTxt", 8);
    PartyNameTxt = textBox(this, "PartyNameTxt", 100);
    PartyAddress = textBox(this, "PartyAddress", 250);
    PartyTel = textBox(this, "PartyTel", 100);
    PartyGST = textBox(this, "PartyGST", 100);
    PartyNTN = textBox(this, "PartyNTN", 100);
    // Locked while the code box holds no party, as emptying the code locks it.
    PartyNameTxt->setReadOnly(true);
    PartyBal = textBox(this, "PartyBal", 0);
    PartyBal->setReadOnly(true);
    PartyBal->setText(QStringLiteral("0.00"));
    pg->addWidget(label(this, QStringLiteral("Code")), 0, 0);
    pg->addWidget(PartyCodeTxt, 0, 1);
    pg->addWidget(label(this, QStringLiteral("Balance")), 0, 2);
    pg->addWidget(PartyBal, 0, 3);
    pg->addWidget(label(this, QStringLiteral("Name")), 1, 0);
    pg->addWidget(PartyNameTxt, 1, 1, 1, 3);
    pg->addWidget(label(this, QStringLiteral("Address")), 2, 0);
    pg->addWidget(PartyAddress, 2, 1, 1, 3);
    pg->addWidget(label(this, QStringLiteral("Telephone")), 3, 0);
    pg->addWidget(PartyTel, 3, 1);
    // The two tax number boxes are made in either case, because loading, clearing and partyChanged
    // write to them without a test.
    if (config_.taxNumbersShown) {
        pg->addWidget(label(this, QStringLiteral("GST Reg. No.")), 4, 0);
        pg->addWidget(PartyGST, 4, 1);
        pg->addWidget(label(this, QStringLiteral("NTN")), 4, 2);
        pg->addWidget(PartyNTN, 4, 3);
    } else {
        // Boxes laid out in the frame become its children, but these two are not laid out and stay
        // children of the window, so they need hiding by themselves.
        PartyGST->hide();
        PartyNTN->hide();
    }
    // This box exists only for documents configured with it, which is why the other methods test
    // PartyContact before they use it.
    if (config_.contactBox) {
        PartyContact = textBox(this, "PartyContact", 100);
        pg->addWidget(label(this, QStringLiteral("Contact Person")), 5, 0);
        pg->addWidget(PartyContact, 5, 1, 1, 3);
    }
    // Without a party box the frame is hidden but its boxes live on, still read by currentValue.
    // The row moves on only when the frame took one, so the next header item leaves no gap.
    if (config_.partyBox) {
        h->addWidget(party, row, 0, 1, 4);
        ++row;
    } else {
        party->hide();
    }
}

// The party box and the second account box share one list, which shows the
// class of the box that last took the focus.
void TradeDocument::buildPartyList() {
    PartyList = new AccountPickList(this, PickListParams{config_.partyClass, 200, 6},
                                    PickListNames{QStringLiteral("PartyList"), QStringLiteral("AccCodeTxt"),
                                                  QStringLiteral("PListTimer")});
    // The party box names no columns to fill, since partyChanged fills the details itself; the
    // second box needs only the account's name. Both boxes and the fields they lead to must exist
    // before this runs.
    PickBox pb;
    pb.box = PartyCodeTxt;
    pb.next = PartyNameTxt;
    pb.afterChange = [this] { partyChanged(); };
    PartyList->attachBox(pb, config_.partyClass);
    PickBox ib;
    ib.box = IncomeCode;
    ib.next = IncomeAcc;
    ib.fills = {{QStringLiteral("AccName"), [this](const QString& name) { IncomeAcc->setText(name); }}};
    PartyList->attachBox(ib, config_.secondClass);
}

// Has three outcomes. No code, or a code the loaded list does not hold, blanks the details; a code
// found fills them; a code typed while the list is not loaded leaves them as they are. The balance
// and the totals are worked out again in each case.
void TradeDocument::partyChanged() {
    const std::optional<qint64> code = typedCode(PartyCodeTxt->text());
    const bool listed = accountListLoaded();
    std::optional<FoundAccount> found;
    if (code && listed) found = lookUpAccount(*code);
    if (!code || (listed && !found)) {
        for (QLineEdit* b : {PartyNameTxt, PartyAddress, PartyTel, PartyGST, PartyNTN, Terms}) b->clear();
        if (PartyContact) PartyContact->clear();
        // The limit goes with the details, so the previous party's credit limit is not held
        // against the next one.
        PartyCreditLimit = db::Decimal();
        if (config_.partyFillsEmployee) {
            EmpList->setCurrentIndex(-1);
            EmpList->setEditText(QString());
        }
        // Only an empty code locks the name here; after an unlisted code the lock stays as it was.
        if (!code) PartyNameTxt->setReadOnly(true);
    } else if (found) {
        // The details are read from the current row of the session's account list, so nothing may
        // move that recordset between the lookup and these reads.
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
            // An employee not in the list gives -1, which selects nothing, and the edit text is
            // blanked so that no earlier name stays.
            const int emp = EmpList->findData(int(a->integer(QStringLiteral("EmpID"))));
            EmpList->setCurrentIndex(emp);
            if (emp < 0) EmpList->setEditText(QString());
        }
        // The name can be typed if the document allows it for every party, or for the walk-in
        // party alone. With walkInNameTyped on and walkInParty 500, code 500 opens the box and
        // code 501 locks it.
        PartyNameTxt->setReadOnly(!config_.partyNameTyped &&
                                  (!config_.walkInNameTyped || *code != config_.walkInParty));
    }
    AccountBalance();
    // The totals depend on the party too: for some parties the received amount follows the net
    // total.
    RecalcTotals();
}

// Keeps the balance box and PartyBalanceValue in step: every path sets both. The balance is asked
// for the session's year and company, and no code gives zero without a query.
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
        // A DbError ends here, so choosing a party or loading a document goes on with a zero
        // balance.
        PartyBal->setText(QStringLiteral("0.00"));
        PartyBalanceValue = db::Decimal();
    }
}

}  // namespace documents
