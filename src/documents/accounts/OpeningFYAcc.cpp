/*
 * Lets the user pick another financial year and carries its closing balances into the opening
 * document held by the owner window. importBalances() checks the choice, puts the owner into its
 * importing state and has it save its typed lines with the import run inside the same transaction.
 * On success OBTimer leads to finish(), which ends that state and closes the dialog; on failure
 * the dialog stays open for another try.
 */
#include "documents/accounts/OpeningFYAcc.h"

#include "session/LoginState.h"
#include "db/DbError.h"
#include "documents/accounts/OpeningBalancesAcc.h"
#include "documents/accounts/OpeningImport.h"
#include "platform/MessageBox.h"
#include "platform/WindowRegistry.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace documents {

OpeningFYAcc::OpeningFYAcc(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("OpeningFYAcc"));
    setWindowTitle(QStringLiteral("Import Opening Balances"));
    setModal(true);
    // A parent that is not the balances window sends the search to the window registry. Neither
    // way is sure to find one, so owner_ may stay null and its users check it.
    owner_ = qobject_cast<OpeningBalancesAcc*>(parent);
    if (!owner_)
        owner_ = qobject_cast<OpeningBalancesAcc*>(
            platform::WindowRegistry::instance().find(QStringLiteral("OpeningBalancesAcc")));

    Label2 = new QLabel(QStringLiteral("Select Financial Year to Import Balances from"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    FinYearList = new QComboBox(this);
    FinYearList->setObjectName(QStringLiteral("FinYearList"));
    FinYearList->setEditable(true);
    FinYearList->setInsertPolicy(QComboBox::NoInsert);
    Label1 = new QLabel(QStringLiteral("NOTE: This will import all accounts balances from a previous year selected, "
                                       "irrespective of whether their opening balances have already been entered or "
                                       "not."),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    ImportBttn = new QPushButton(QStringLiteral("Import Balances"), this);
    ImportBttn->setObjectName(QStringLiteral("ImportBttn"));
    OBTimer = new QTimer(this);
    OBTimer->setObjectName(QStringLiteral("OBTimer"));
    OBTimer->setSingleShot(true);
    OBTimer->setInterval(1000);

    auto* main = new QVBoxLayout(this);
    main->addWidget(Label2);
    main->addWidget(FinYearList);
    main->addWidget(Label1);
    main->addWidget(ImportBttn, 0, Qt::AlignRight);

    const QSqlDatabase db = session::loginState().Veskconn;
    try {
        for (const YearChoice& y : financialYears(db)) FinYearList->addItem(y.abbreviation, y.fyid);
        // Filling an empty combo box selects its first entry, so the selection is cleared to make
        // the user name a year.
        FinYearList->setCurrentIndex(-1);
        FinYearList->setEditText(QString());
        ensureAccumulatedProfitAccount(db);
    } catch (const db::DbError& e) {
        platform::inform(this, e.message(), windowTitle());
    }
    connect(ImportBttn, &QPushButton::clicked, this, &OpeningFYAcc::importBalances);
    connect(OBTimer, &QTimer::timeout, this, &OpeningFYAcc::finish);
}

void OpeningFYAcc::importBalances() {
    const session::LoginState& s = session::loginState();
    // The box is editable, so the typed text is looked up in the list. The match ignores case but
    // must cover the whole text; -1 means there is no such year.
    const int at = FinYearList->findText(FinYearList->currentText(), Qt::MatchFixedString);
    if (FinYearList->currentText().isEmpty() || at < 0) {
        platform::inform(this, QStringLiteral("Select correct financial year."), QStringLiteral("Financial Year"));
        return;
    }
    const int fyid = FinYearList->itemData(at).toInt();
    if (fyid == s.FYID) {
        platform::inform(this, QStringLiteral("Opening balances cannot be imported to the same financial year."),
                         QStringLiteral("Financial Year"));
        return;
    }
    if (!owner_ || owner_->documentTranNo() == 0) return;
    if (!platform::askYesNo(this, QStringLiteral("Are you sure, you want to import accounts balances?"),
                            QStringLiteral("Import Confirmation"), platform::Icon::None))
        return;
    ImportBttn->setEnabled(false);
    // The lines typed and not yet saved go in with the import, in the same
    // transaction, rather than being dropped when the window re-reads them.
    const qint64 tranNo = owner_->documentTranNo();
    owner_->setImporting(true);
    // The import throws DbError for what it cannot do; saveBalancesWith then writes neither the
    // lines nor the import and shows the message over this dialog.
    const bool done = owner_->saveBalancesWith(
        [&] { importOpeningBalances(s.Veskconn, fyid, s.FYID, s.CompanyID, tranNo); }, this);
    if (!done) {
        owner_->setImporting(false);
        ImportBttn->setEnabled(true);
        return;
    }
    // Set again after the save, and left on until finish() runs one second later.
    owner_->setImporting(true);
    OBTimer->start();
}

void OpeningFYAcc::finish() {
    OBTimer->stop();
    if (owner_) {
        owner_->setImporting(false);
        owner_->TotalValue();
    }
    accept();
}

}  // namespace documents
