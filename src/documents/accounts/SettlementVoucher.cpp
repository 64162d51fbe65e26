/*
 * Drives one settlement window; its configuration decides the captions, the account classes, the
 * cheque boxes and the table of open items. Party mode edits rows_ through the settlement grid,
 * petty mode edits the form's line batch through the journal grid, and the radio buttons swap the
 * two frames. Choosing a party loads its open items into pending_ and numbers_, from which a typed
 * number or a list choice fills a row. A stored voucher is first read into loadedRows_ and
 * freshPetty_ and only then moved into the controls. For a save, input() gathers the controls into
 * one structure that both the checks and the writer work from.
 */
#include "documents/accounts/SettlementVoucher.h"

#include "db/DbError.h"
#include "db/Format.h"
#include "documents/accounts/PendingItemsList.h"
#include "documents/accounts/ReceiptPaymentNotes.h"
#include "documents/accounts/SettlementGrid.h"
#include "documents/form/AccountBalance.h"
#include "documents/lists/AccountPickList.h"
#include "documents/lists/AccountSource.h"
#include "documents/prints/AccountingVoucherPrint.h"
#include "documents/prints/AmountToWords.h"
#include "documents/grids/CloneTotals.h"
#include "documents/lists/FindForm.h"
#include "documents/lists/InvoiceChoice.h"
#include "documents/grids/JournalGrid.h"
#include "platform/AmountInput.h"
#include "platform/MessageBox.h"
#include "platform/WindowRegistry.h"
#include "session/LoginState.h"
#include "session/RightsCheck.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace documents {

namespace {

QSqlDatabase database() { return session::loginState().Veskconn; }

// A maxLength of 0 leaves the line edit at Qt's own limit; a positive one caps what can be typed.
QLineEdit* box(QWidget* parent, const char* name, bool readOnly = false, int maxLength = 0) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(readOnly);
    if (maxLength > 0) e->setMaxLength(maxLength);
    return e;
}

QLineEdit* totalBox(QWidget* parent, const char* name) {
    QLineEdit* e = box(parent, name, true);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setMaximumWidth(120);
    return e;
}

QLabel* label(QWidget* parent, const QString& text, const char* name = nullptr) {
    auto* l = new QLabel(text, parent);
    if (name) l->setObjectName(QString::fromLatin1(name));
    return l;
}

}  // namespace

// Runs before the base class is built, so it may read only its argument and no member of the
// window. The constructor moves the configuration into config_ after this call, so the values are
// still in place here.
DocumentWindowParams SettlementVoucher::windowParams(const SettlementVoucherConfig& c) {
    DocumentWindowParams p;
    p.windowName = c.windowName;
    p.scope = {c.tranType, false};
    // Petty lines keep their amount in pettyAmountColumn(); the column named here is the other
    // one, where the cash or bank counter-lines stand.
    p.lineTable.emptyColumn = c.counterColumn();
    p.lineCapacity = kPettyRows;
    p.browseRight = c.browseRight;
    p.postRight = c.postRight;
    p.accountEditorRight = 12;
    p.caption = c.caption;
    p.documentNoun = c.documentNoun;
    p.heading = c.heading;
    p.printCaption = QStringLiteral("Print");
    // afterSave() hands this number to the base form for either of the two printouts; printKind_
    // remembers which one was asked for.
    p.printAction = 1;
    p.serialMaxDigits = 8;
    p.findWindow = c.findWindow;
    p.voucherLayout = VoucherLayout::Voucher1;
    return p;
}

// The order matters: rows_ has its 50 rows before anything totals them, the controls exist before
// the mode is set, and loadWindow() comes last because it works on all of them. It is called here,
// not left to the base constructor, since overrides of this class are not reached while the base
// is being built.
SettlementVoucher::SettlementVoucher(SettlementVoucherConfig config, QWidget* parent)
    : DocumentForm(windowParams(config), parent), config_(std::move(config)) {
    rows_.resize(kSettlementRows);
    buildControls();
    // The cash or bank balance is hidden from an operator refused right 242.
    const session::LoginState& s = session::loginState();
    // Users numbered 1 or lower keep the balance whatever the right says. ShowBankBalance() still
    // fills the hidden box.
    if (s.VeskUser > 1 && session::RightWithheld(242)) {
        BalLbl_1->hide();
        CBBalance->hide();
    }
    RecOpt_0->setChecked(true);
    modeChanged();
    resize(1100, 720);
    loadWindow();
}

// The grids are child widgets, destroyed by the QWidget base after rows_ and numbers_ are gone.
// Unbinding first keeps them from holding pointers to destroyed data in between.
SettlementVoucher::~SettlementVoucher() {
    Grid->unbind();
    AgingGrid->unbind();
}

// Creates the controls for both modes at once, so a change of mode only shows and hides frames.
// Cheque boxes are the exception: they exist only where the configuration has them.
void SettlementVoucher::buildControls() {
    const SettlementVoucherConfig& c = config_;
    CA->setText(QStringLiteral("Account"));
    PrintBill->setObjectName(QStringLiteral("PrintBill_0"));
    PrintBill_1 = new QPushButton(QStringLiteral("Voucher"), this);
    PrintBill_1->setObjectName(QStringLiteral("PrintBill_1"));
    PrintBill_1->setAutoDefault(false);
    connect(PrintBill_1, &QPushButton::clicked, this, [this] { saveWith(2); });
    // The base form's label is found by its exact text, so this depends on the caption staying
    // "Description" there. It runs before this window adds labels of its own.
    for (QLabel* l : findChildren<QLabel*>())
        if (l->text() == QLatin1String("Description")) l->setText(QStringLiteral("Remarks"));
    DocNo->setMaxLength(kSerialMaxDigits);  // a proposed serial shows whole
    Desc->setMaxLength(250);

    // Mode.
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    auto* modes = new QHBoxLayout(Picture1);
    modes->setContentsMargins(0, 0, 0, 0);
    RecOpt_0 = new QRadioButton(c.partyOption, Picture1);
    RecOpt_0->setObjectName(QStringLiteral("RecOpt_0"));
    RecOpt_1 = new QRadioButton(c.pettyOption, Picture1);
    RecOpt_1->setObjectName(QStringLiteral("RecOpt_1"));
    modes->addWidget(RecOpt_0);
    modes->addWidget(RecOpt_1);
    modes->addWidget(PrintBill_1);
    modes->addStretch();
    headerArea()->addWidget(Picture1, 4, 0, 1, 4);
    // Switching makes both buttons emit toggled, one with false and one with true. Acting on true
    // alone runs modeChanged() once per switch.
    connect(RecOpt_0, &QRadioButton::toggled, this, [this](bool on) {
        if (on) modeChanged();
    });
    connect(RecOpt_1, &QRadioButton::toggled, this, [this](bool on) {
        if (on) modeChanged();
    });

    // Cash or bank account.
    BankFrame = new QGroupBox(this);
    BankFrame->setObjectName(QStringLiteral("BankFrame"));
    auto* bf = new QGridLayout(BankFrame);
    BankCode = box(BankFrame, "BankCode", false, 8);
    BankAcc = box(BankFrame, "BankAcc", true);
    CBBalance = box(BankFrame, "CBBalance", true);
    BalLbl_1 = label(BankFrame, QStringLiteral("Balance "), "BalLbl_1");
    bf->addWidget(label(BankFrame, c.moneyLabel, "TrLbl_5"), 0, 0);
    bf->addWidget(BankCode, 0, 1);
    bf->addWidget(BankAcc, 0, 2);
    bf->addWidget(BalLbl_1, 0, 3);
    bf->addWidget(CBBalance, 0, 4);
    // For cash the three cheque pointers stay null, and for bank payments ChqBank alone does. Code
    // that uses them has to test ChqNo and ChqBank separately.
    if (c.hasCheque()) {
        ChqNo = box(BankFrame, "ChqNo", false, 20);
        ChqDt = box(BankFrame, "ChqDt", false, 20);
        bf->addWidget(label(BankFrame, QStringLiteral("Cheque No. "), "TrLbl_8"), 1, 0);
        bf->addWidget(ChqNo, 1, 1);
        bf->addWidget(label(BankFrame, QStringLiteral("Cheque Date "), "TrLbl_10"), 1, 3);
        bf->addWidget(ChqDt, 1, 4);
        if (c.drawnOnBank) {
            ChqBank = box(BankFrame, "ChqBank", false, 100);
            bf->addWidget(label(BankFrame, QStringLiteral("Drawn On Bank "), "TrLbl_7"), 2, 0);
            bf->addWidget(ChqBank, 2, 1, 1, 4);
        }
    }
    bodyArea()->addWidget(BankFrame);

    // Party mode.
    PartyFrame = new QGroupBox(this);
    PartyFrame->setObjectName(QStringLiteral("PartyFrame"));
    auto* pf = new QVBoxLayout(PartyFrame);
    auto* partyRow = new QHBoxLayout();
    PartyCode = box(PartyFrame, "PartyCode", false, 8);
    PartyAcc = box(PartyFrame, "PartyAcc", true);
    PartyBal = box(PartyFrame, "PartyBal", true);
    partyRow->addWidget(label(PartyFrame, c.partyLabel, "Label3"));
    partyRow->addWidget(PartyCode);
    partyRow->addWidget(PartyAcc, 1);
    partyRow->addWidget(label(PartyFrame, QStringLiteral("Balance "), "BalLbl_0"));
    partyRow->addWidget(PartyBal);
    pf->addLayout(partyRow);
    pf->addWidget(label(PartyFrame, c.gridHeading, "TrLbl_2"));
    AgingGrid = new SettlementGrid(config_, PartyFrame);
    AgingGrid->setObjectName(QStringLiteral("AgingGrid"));
    pf->addWidget(AgingGrid, 1);
    F4Lbl = label(PartyFrame, QStringLiteral("Press F4 to view pending invoices."), "F4Lbl");
    F4Lbl->hide();
    pf->addWidget(F4Lbl);
    auto* tf = new QGridLayout();
    AdvTxt = box(PartyFrame, "AdvTxt", false, 14);
    AdvTxt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    AdvTxt->setMaximumWidth(120);
    AdvTtl = totalBox(PartyFrame, "AdvTtl");
    Amt = totalBox(PartyFrame, "Amt");
    WHTax = totalBox(PartyFrame, "WHTax");
    FloodTax = totalBox(PartyFrame, "FloodTax");
    // Hidden, yet still filled by TotalValue2(), because the flood tax is part of the settlement
    // totals.
    FloodTax->hide();
    GSTax = totalBox(PartyFrame, "GSTax");
    AdvAdj = totalBox(PartyFrame, "AdvAdj");
    Disc = totalBox(PartyFrame, "Disc");
    Amt2Party = totalBox(PartyFrame, "Amt2Party");
    tf->addWidget(label(PartyFrame, QStringLiteral("Prepayment / Advance "), "TLbl_1"), 0, 0);
    tf->addWidget(AdvTxt, 0, 1);
    tf->addWidget(AdvTtl, 0, 7);
    tf->addWidget(label(PartyFrame, QStringLiteral("Totals "), "TLbl_6"), 1, 0);
    int col = 1;
    // These five take columns 1 to 5, FloodTax has 6 and Amt2Party 7, which puts the total
    // credited right under AdvTtl in the row above.
    for (QLineEdit* e : {Amt, WHTax, GSTax, AdvAdj, Disc}) tf->addWidget(e, 1, col++);
    tf->addWidget(FloodTax, 1, 6);
    tf->addWidget(Amt2Party, 1, 7);
    pf->addLayout(tf);
    bodyArea()->addWidget(PartyFrame, 1);
    SettlementModel* m = AgingGrid->rowsModel();
    // Typed invoice numbers are looked up here and not in the model, since the window holds the
    // party's pending list and may have to ask the user which invoice is meant.
    m->setResolver([this](int row, const QString& text) { return resolveNumber(row, text); });
    numbers_ = OpenItemNumbers(c.openItems);
    // The model gets the address of the member, so numbers_ can be assigned anew for another party
    // while the pointer stays valid for the life of the window.
    m->setNumbers(&numbers_);
    connect(m, &SettlementModel::rowAccepted, this, [this] { TotalValue2(); });
    connect(AgingGrid, &SettlementGrid::totalsNeeded, this, [this] { TotalValue2(); });
    connect(AgingGrid, &SettlementGrid::pendingListWanted, this, &SettlementVoucher::showPendingList);
    connect(AgingGrid, &SettlementGrid::focusMoved, F4Lbl, &QWidget::setVisible);
    // TotalValue2() may itself write to AdvTxt, which emits textChanged again. The flag stops that
    // inner call from starting a second round.
    connect(AdvTxt, &QLineEdit::textChanged, this, [this] {
        if (!showingTotals_) TotalValue2();
    });

    // Petty mode.
    PettyFrame = new QGroupBox(this);
    PettyFrame->setObjectName(QStringLiteral("PettyFrame"));
    auto* yf = new QVBoxLayout(PettyFrame);
    JournalGridParams gp = pettyColumns(c.pettyAmountColumn());
    // Column 3 is the amount in either direction; the ledger column behind it is Debit or Credit
    // by configuration, but the user sees the same word.
    gp.columns[3].caption = QString(12, u' ') + QStringLiteral("Amount");
    Grid = new JournalGrid(gp, PettyFrame);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->horizontalHeader()->resizeSection(0, 110);
    Grid->horizontalHeader()->resizeSection(1, 260);
    Grid->horizontalHeader()->resizeSection(2, 360);
    Grid->horizontalHeader()->resizeSection(3, 130);
    yf->addWidget(Grid, 1);
    auto* tfr = new QHBoxLayout();
    tfr->addStretch();
    tfr->addWidget(label(PettyFrame, QStringLiteral("Totals"), "TLbl_0"));
    TAmt = totalBox(PettyFrame, "TAmt");
    tfr->addWidget(TAmt);
    yf->addLayout(tfr);
    bodyArea()->addWidget(PettyFrame, 1);
    connect(Grid, &JournalGrid::totalsNeeded, this, [this] { PettyTotals(); });

    auto* words = new QHBoxLayout();
    words->addWidget(label(this, QStringLiteral("Amount in Words:"), "TrLbl_6"));
    AmtWords = label(this, QString(), "AmtWords");
    AmtWords->setWordWrap(true);
    words->addWidget(AmtWords, 1);
    bodyArea()->addLayout(words);

    // One pick list serves the petty grid (every account) and the two code
    // boxes (each its own class).
    AccCodes = new AccountPickList(this, PickListParams{0, 500, 5},
                                   PickListNames{QStringLiteral("AccCodeList"), QStringLiteral("AccCodeTxt"),
                                                 QStringLiteral("IListTimer")});
    AccCodes->setObjectName(QStringLiteral("AccCodes"));
    AccCodes->attachGrid(Grid);
    // partyChanged() reads both the account name and partyEmpId_, so the two fills belong
    // together: without the EmpID one a receipt would propose the employee of an earlier party.
    PickBox party;
    party.box = PartyCode;
    party.fills = {{QStringLiteral("AccName"), [this](const QString& v) { PartyAcc->setText(v); }},
                   {QStringLiteral("EmpID"), [this](const QString& v) { partyEmpId_ = v; }}};
    party.next = PartyAcc;
    party.afterChange = [this] { partyChanged(); };
    // The class limits what this box is offered, while the grid attached above takes accounts of
    // any class.
    AccCodes->attachBox(party, c.partyClass);
    PickBox money;
    money.box = BankCode;
    money.fills = {{QStringLiteral("AccName"), [this](const QString& v) { BankAcc->setText(v); }}};
    money.next = BankAcc;
    money.afterChange = [this] { ShowBankBalance(); };
    AccCodes->attachBox(money, c.moneyClass);
}

bool SettlementVoucher::pettyMode() const { return RecOpt_1->isChecked(); }

// Recomputes the totals of the mode now shown, because AmtWords is one label shared by both modes
// and would otherwise keep the words of the mode just left.
void SettlementVoucher::modeChanged() {
    const bool petty = pettyMode();
    PartyFrame->setVisible(!petty);
    PettyFrame->setVisible(petty);
    if (petty) PettyTotals();
    else TotalValue2();
}

// ---- party and account

void SettlementVoucher::partyChanged() {
    // Both a filled name and a code that parses are required; the code is dereferenced further
    // down on the strength of this test.
    const bool found = !PartyAcc->text().isEmpty() && typedCode(PartyCode->text()).has_value();
    // A receipt takes the customer's own employee; a payment leaves the box as it is.
    const bool setsEmployee = config_.direction == SettlementDirection::Receipt;
    // Keeps the employee box from emitting its change signals while the party sets it.
    const QSignalBlocker quiet(EmpList);
    if (found) {
        if (setsEmployee) {
            const int emp = partyEmpId_.toInt();
            // A missing or non-numeric EmpID reads as 0 and means no employee. An id that is not
            // in the list also ends as -1, through findData().
            const int i = emp == 0 ? -1 : EmpList->findData(emp);
            EmpList->setCurrentIndex(i);
            // When the index is already -1, setting it to -1 again changes nothing and text typed
            // earlier would stay, so the text is cleared explicitly.
            if (i < 0) EmpList->setEditText(QString());
        }
        try {
            const session::LoginState& s = session::loginState();
            const qint64 party = *typedCode(PartyCode->text());
            // This list is what resolveNumber() searches, so a typed number can name only items
            // open for this party in the session's year and company.
            pending_ = pendingInvoices(database(), config_.openItems, party, s.FYID, s.CompanyID);
            numbers_ = openItemNumbers(database(), config_.openItems, s.FYID, s.CompanyID, party);
            AgingGrid->rowsModel()->setNumbers(&numbers_);
        } catch (const db::DbError&) {
            // The previous party's list stays, as when the code names no party.
        }
    } else if (setsEmployee) {
        EmpList->setCurrentIndex(-1);
        EmpList->setEditText(QString());
    }
    ShowPartyBalance();
}

// Shows 0.00 when no party is named or the balance cannot be read, and an empty box when the
// balance is withheld, so a withheld figure is not mistaken for zero.
void SettlementVoucher::ShowPartyBalance() {
    const session::LoginState& s = session::loginState();
    QString text = QStringLiteral("0.00");
    if (!PartyAcc->text().isEmpty()) {
        try {
            const qint64 code = PartyCode->text().toLongLong();
            // A cash or bank code typed here shows no more than the cash box would.
            text = cashBalanceWithheld(database(), code)
                       ? QString()
                       : AccountBalance(database(), code, s.FYID, s.CompanyID, false);
        } catch (const db::DbError&) {
        }
    }
    PartyBal->setText(text);
}

// Makes no check of its own for a withheld balance: the constructor has hidden the box and its
// label from such an operator. No account, or a failed read, shows 0.00.
void SettlementVoucher::ShowBankBalance() {
    const session::LoginState& s = session::loginState();
    QString text = QStringLiteral("0.00");
    if (!BankAcc->text().isEmpty()) {
        try {
            text = AccountBalance(database(), BankCode->text().toLongLong(), s.FYID, s.CompanyID, false);
        } catch (const db::DbError&) {
        }
    }
    CBBalance->setText(text);
}

// ---- settlement grid

bool SettlementVoucher::standsElsewhere(int row, const OpenInvoice& invoice) {
    // A throwaway row is filled from the invoice so that the comparison follows settlesSameAs(),
    // the same rule as between two grid rows, and not the number alone.
    SettlementRow chosen;
    fillWithInvoice(chosen, config_.openItems, invoice);
    for (int i = 0; i < rows_.size(); ++i) {
        // The row being filled is skipped, so choosing again the invoice it already holds is no
        // duplicate.
        if (i == row || rows_[i].isBlank()) continue;
        if (rows_[i].settlesSameAs(chosen)) {
            platform::inform(this,
                             config_.invoiceWord + chosen.number +
                                 QStringLiteral(" already stands in another row of this voucher."),
                             QStringLiteral("Select Invoice"));
            return true;
        }
    }
    return false;
}

bool SettlementVoucher::resolveNumber(int row, const QString& text) {
    // Returning false at any point leaves rows_[row] untouched, because the row is filled only in
    // the last step, after the choice and the duplicate test.
    const QVector<int> named = pendingNumbered(config_.openItems, pending_, text, numbers_);
    if (named.isEmpty()) return false;
    // The earliest; of open invoices of both kinds with that number, the one the user chooses.
    int pick = named.first();
    // Built in the order of named, so an index into one is an index into the other. With named {3,
    // 9} the pick starts as pending_[3]; if the kinds differ and the user takes the second entry,
    // chosen is 1 and pick becomes 9.
    QVector<InvoiceMatch> matches;
    for (int i : named)
        matches.append({pending_[i].invType, invoiceNumber(config_.openItems, pending_[i]), pending_[i].tranDate,
                        pending_[i].balAmt});
    // Several matches of one kind raise no question, and the earliest is taken.
    if (matchesOfSeveralKinds(matches)) {
        const bool receipt = config_.isReceipt();
        const QString word = receipt ? QStringLiteral("sale invoice") : QStringLiteral("purchase invoice");
        platform::ChoiceRequest choice;
        choice.text = QStringLiteral("The %1 %2 of this %3 is open both with and without sales tax. Choose the one "
                                     "this %4 settles.")
                          .arg(word, matches.first().number, receipt ? QStringLiteral("customer") : QStringLiteral("vendor"),
                               receipt ? QStringLiteral("receipt") : QStringLiteral("payment"));
        choice.title = QStringLiteral("Choose the %1").arg(word);
        const int chosen = chooseInvoice(this, choice, word, matches);
        // A negative answer means nothing was chosen, and the typed number is then refused instead
        // of falling back to the earliest invoice.
        if (chosen < 0 || chosen >= named.size()) return false;
        pick = named[chosen];
    }
    const OpenInvoice& found = pending_[pick];
    if (standsElsewhere(row, found)) return false;
    // No totals are computed here: the model emits rowAccepted, which is connected to
    // TotalValue2().
    fillWithInvoice(rows_[row], config_.openItems, found);
    return true;
}

// Falls back to the first row when the grid has no current cell.
int SettlementVoucher::currentSettlementRow() const {
    const QModelIndex i = AgingGrid->currentIndex();
    return i.isValid() ? i.row() : 0;
}

// Puts an invoice into the current row, replacing what stood there. Returns false with the row
// unchanged when there is no such row or the invoice already stands in another.
bool SettlementVoucher::choosePending(const OpenInvoice& invoice) {
    const int row = currentSettlementRow();
    if (row < 0 || row >= rows_.size()) return false;
    if (standsElsewhere(row, invoice)) return false;
    fillWithInvoice(rows_[row], config_.openItems, invoice);
    // rows_ was written directly, past the model, so the model has to be told and the totals run
    // by hand, unlike with a typed number.
    AgingGrid->rowsModel()->rowChanged(row);
    TotalValue2();
    return true;
}

void SettlementVoucher::showPendingList() {
    if (PartyAcc->text().isEmpty()) {
        platform::inform(this, config_.noPartyForList, config_.noPartyTitle);
        return;
    }
    // The list window is created with nothing but a parent, so the voucher type is put into the
    // shared login state before it opens. The cast is to eight bits, which holds 28, 29, 38 and
    // 39; a type above 255 would be cut.
    session::loginState().DocType = quint8(config_.tranType);
    platform::WindowRegistry::instance().open(config_.pendingWindow, platform::WindowMode::Modal, this);
    AgingGrid->setFocus();
}

// ---- totals

void SettlementVoucher::TotalValue2() {
    const QString typed = AdvTxt->text();
    // The advance counts as the save reads it: an amount being begun (an empty box, a lone
    // point) and one the save refuses count as 0, until it is mended.
    const platform::MoneyReading reading = platform::moneyReading(typed, platform::AmountSign::Unsigned);
    const db::Decimal advance = platform::moneyCounted(typed, platform::AmountSign::Unsigned);
    showingTotals_ = true;
    // No amount shows 0.00, unless it is being typed.
    if (reading == platform::MoneyReading::NoAmount && platform::moneyBoxRewritable(AdvTxt))
        AdvTxt->setText(QStringLiteral("0.00"));
    // A text that is refused stays visible in AdvTxt while the strip shows 0.00, matching the 0 it
    // counts for in the sums.
    AdvTtl->setText(reading == platform::MoneyReading::Amount ? typed : QStringLiteral("0.00"));
    showingTotals_ = false;
    SettlementTotals t;
    try {
        t = settlementTotals(rows_, advance);
    } catch (const db::DbError&) {
        // All boxes are marked, so no sum from before the failure stays beside the changed rows.
        for (QLineEdit* e : {Amt, WHTax, FloodTax, GSTax, AdvAdj, Disc, Amt2Party}) e->setText(QStringLiteral("#Error#"));
        AmtWords->clear();
        return;
    }
    // With one row of total 1000, WHTax 45 and discount 5 the payment is 950. An advance of 200
    // makes Amt 1150 and Amt2Party 1200.
    Amt->setText(settlementTotalText(t.amt()));
    WHTax->setText(settlementTotalText(t.whTax));
    FloodTax->setText(settlementTotalText(t.floodTax));
    GSTax->setText(settlementTotalText(t.sTax));
    AdvAdj->setText(settlementTotalText(t.advAdj));
    Disc->setText(settlementTotalText(t.discount));
    Amt2Party->setText(settlementTotalText(t.toParty()));
    // The words follow Amt2Party and not Amt: 1200 in the example above.
    AmtWords->setText(wordsWithCurrency(session::loginState().CurrencyName, shownTotal(t.toParty())));
}

void SettlementVoucher::PettyTotals() {
    db::Decimal total;
    try {
        // Without an open batch the total keeps its default value, so this can be called before
        // any voucher is loaded.
        if (lines().isOpen()) total = pettyTotal(lines(), config_.pettyAmountColumn());
    } catch (const db::DbError&) {
        TAmt->setText(QStringLiteral("#Error#"));
        AmtWords->clear();
        return;
    }
    TAmt->setText(totalText(total));
    AmtWords->setText(wordsWithCurrency(session::loginState().CurrencyName, total));
}

void SettlementVoucher::recomputeTotals() {
    // Both, the mode shown last, so the words are those of the mode shown.
    if (pettyMode()) {
        TotalValue2();
        PettyTotals();
    } else {
        PettyTotals();
        TotalValue2();
    }
}

// ---- DocumentForm parts

void SettlementVoucher::bindLines(LineBatch* batch) {
    // The petty grid works on the batch given; the settlement grid works on rows_ by address, so
    // giving rows_ new contents does not break the link. A null batch detaches both.
    if (batch) {
        Grid->bind(batch);
        AgingGrid->rowsModel()->setRows(&rows_);
    } else {
        Grid->unbind();
        AgingGrid->unbind();
    }
}

// A value still in an open cell editor has not reached the batch or rows_, which input() reads.
// Both grids are committed, whichever mode is shown.
void SettlementVoucher::commitLineEdits() {
    Grid->commitPendingEdit();
    AgingGrid->commitPendingEdit();
}

void SettlementVoucher::clearOwnFields() {
    // A fresh vector of full length, not an empty one: row numbers from the grid are used as
    // indexes into rows_.
    rows_ = QVector<SettlementRow>(kSettlementRows);
    PartyCode->clear();
    PartyAcc->clear();
    BankCode->clear();
    BankAcc->clear();
    for (QLineEdit* e : {ChqNo, ChqDt, ChqBank})
        if (e) e->clear();
    for (QComboBox* c : {JobList, EmpList}) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    showingTotals_ = true;
    // Written under the flag, so clearing the advance does not set off a computation of the
    // totals.
    AdvTxt->setText(QStringLiteral("0.00"));
    showingTotals_ = false;
}

// Reads into loadedRows_ and freshPetty_ without touching what the window shows, so a database
// error here leaves the voucher on screen whole. fillOwnFields() takes both over afterwards.
void SettlementVoucher::readOwnData(const db::Recordset& header) {
    const qint64 tranNo = header.integer(QStringLiteral("TranNo"));
    loadedRows_ = loadSettlementRows(database(), config_.openItems, tranNo);
    // Drops a batch left by an earlier read, so a petty voucher does not have its lines replaced
    // by it.
    freshPetty_.reset();
    // A party voucher's own ledger lines are not petty lines.
    if (header.text(QStringLiteral("Nature")) != config_.pettyNature)
        freshPetty_ = LineBatch::open(database(), params().lineTable, 0, kPettyRows);
}

void SettlementVoucher::fillOwnFields(const db::Recordset& h) {
    const bool petty = h.text(QStringLiteral("Nature")) == config_.pettyNature;
    // Set only for a party voucher. For a petty one the lines already in lines() are the voucher's
    // own and stay.
    if (freshPetty_) {
        lines() = std::move(*freshPetty_);
        freshPetty_.reset();
    }
    rows_ = loadedRows_;
    loadedRows_.clear();
    // Checking a button would otherwise run modeChanged() and compute totals from a half-filled
    // form. That is why the frames are shown and hidden by hand below.
    const QSignalBlocker quiet0(RecOpt_0);
    const QSignalBlocker quiet1(RecOpt_1);
    (petty ? RecOpt_1 : RecOpt_0)->setChecked(true);
    PartyFrame->setVisible(!petty);
    PettyFrame->setVisible(petty);
    // The party proposes its own employee; the stored one is shown.
    const int empIndex = EmpList->currentIndex();
    const QString empText = EmpList->currentText();
    PartyCode->setText(petty ? QString() : QString::number(h.integer(QStringLiteral("PartyCode"))));
    // A null account shows as an empty box and not as code 0.
    BankCode->setText(h.isNull(QStringLiteral("PartyCode2")) ? QString()
                                                            : QString::number(h.integer(QStringLiteral("PartyCode2"))));
    if (ChqNo) {
        ChqNo->setText(h.text(QStringLiteral("D1")));
        ChqDt->setText(h.text(QStringLiteral("D1Date")));
    }
    if (ChqBank) ChqBank->setText(h.text(QStringLiteral("Text4")));
    {
        const QSignalBlocker quiet(EmpList);
        // Has to come after PartyCode is set, because that may replace the employee. One stored
        // outside the list has index -1 and survives as text only.
        EmpList->setCurrentIndex(empIndex);
        if (empIndex < 0) EmpList->setEditText(empText);
    }
    showingTotals_ = true;
    // The advance is kept in the header's Balance column; 1500 comes back as 1500.00, without a
    // thousands separator.
    AdvTxt->setText(db::formatNumber(h.decimal(QStringLiteral("Balance")), QStringLiteral("#0.00; (#0.00)")));
    showingTotals_ = false;
    ShowBankBalance();
    ShowPartyBalance();
}

// The rows are a copy, but pettyLines points at the live batch, so the result is for immediate use
// and must not be kept past a reload of the lines.
SettlementVoucherInput SettlementVoucher::input() {
    SettlementVoucherInput in;
    in.adding = RecordMode == -1;
    in.petty = pettyMode();
    in.partyText = PartyCode->text();
    // A code that does not parse becomes 0; partyText keeps what was typed, so the checks can
    // still tell an empty box from a wrong entry.
    in.partyCode = typedCode(PartyCode->text()).value_or(0);
    in.partyName = PartyAcc->text();
    in.moneyCode = typedCode(BankCode->text()).value_or(0);
    in.moneyName = BankAcc->text();
    in.remarks = Desc->text();
    if (ChqNo) {
        in.chequeNo = ChqNo->text();
        in.chequeDate = ChqDt->text();
    }
    if (ChqBank) in.chequeBank = ChqBank->text();
    in.advance = platform::moneyCounted(AdvTxt->text(), platform::AmountSign::Unsigned);
    // A refused advance counts as 0 in the line above. Without the text the checks would see a
    // valid zero and the typed amount would be lost.
    in.advanceText = AdvTxt->text();
    in.rows = rows_;
    in.pettyLines = &lines();
    in.jobListed = listHoldsText(JobList);
    in.empListed = listHoldsText(EmpList);
    return in;
}

// Runs the checks on freshly computed totals. The row number stays -1 unless a check points at a
// grid row, which is then made current. A database error is turned into a refusal, so a check that
// could not be made stops the save.
std::optional<Refusal> SettlementVoucher::ownChecks() {
    recomputeTotals();
    int row = -1;
    try {
        std::optional<Refusal> r = settlementChecks(database(), config_, input(), &row);
        if (r && row >= 0) AgingGrid->setCurrentIndex(AgingGrid->model()->index(row, 0));
        return r;
    } catch (const db::DbError& e) {
        return Refusal{e.message()};
    }
}

void SettlementVoucher::completeWrite(DocumentWrite& write) {
    const session::LoginState& s = session::loginState();
    const SettlementVoucherInput in = input();
    // The batch is handed over only in petty mode; a party voucher passes null. Errors are not
    // caught here and reach the caller.
    completeSettlementWrite(database(), config_, in, write, in.petty ? &lines() : nullptr, s.FYID, s.CompanyID);
}

// The base form knows a single print action, so both kinds are mapped to it. The Voucher button
// saves with 2: printKind_ becomes 2, the base gets printAction 1, and printSaved() then prints
// the accounting voucher. printKind_ must be set before the base call.
void SettlementVoucher::afterSave(quint8 action) {
    if (action == 0) {
        DocumentForm::afterSave(0);
        return;
    }
    printKind_ = action;
    DocumentForm::afterSave(params().printAction);
}

// Works from the number of the saved voucher and not from the controls. For the note the header is
// read again, so the stored Nature decides between party and petty, whatever the radio buttons
// show by now.
void SettlementVoucher::printSaved() {
    const qint64 tranNo = savedTranNo();
    if (printKind_ == 2) {
        documents::AccountingVoucherPrint(database(), config_.tranType, tranNo, VoucherLayout::Voucher1, this);
        return;
    }
    // The note of the voucher as it was saved.
    const std::optional<db::Recordset> h =
        findHeader(database(), params().scope, session::loginState().FYID, session::loginState().CompanyID, tranNo);
    if (!h) throw db::DbError(QStringLiteral("The saved voucher was not found."));
    printReceiptNote(this, tranNo, config_.tranType, h->text(QStringLiteral("Nature")) == config_.pettyNature);
}

bool SettlementVoucher::eventFilter(QObject* watched, QEvent* event) {
    // The second print button has no rules of its own and follows the enabled state the base form
    // gives the first.
    if (watched == PrintBill && event->type() == QEvent::EnabledChange) PrintBill_1->setEnabled(PrintBill->isEnabled());
    if (watched == AdvTxt) {
        if (event->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(event);
            const bool ctrl = k->modifiers() & Qt::ControlModifier;
            // Ctrl combinations, keys without text such as the arrows, and the keys that leave the
            // box pass unfiltered. Pasted text therefore skips the key filter and is judged by
            // moneyReading().
            if (!ctrl && !k->text().isEmpty() && k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab &&
                k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter && k->key() != Qt::Key_Escape) {
                // With everything selected, a key replaces the old text, so the filter must know
                // that the old value no longer counts. The first test is needed because in an
                // empty box the empty selection would equal the text.
                const bool whole = AdvTxt->hasSelectedText() && AdvTxt->selectedText() == AdvTxt->text();
                // At 9999998 another digit is still taken; at 9999999 only Backspace is. Returning
                // true swallows the key.
                if (!advanceKeyAccepted(AdvTxt->text(), whole, k->text().at(0), k->key() == Qt::Key_Backspace))
                    return true;
            }
        } else if (event->type() == QEvent::FocusOut && platform::moneyBoxRewritable(AdvTxt)) {
            // An amount the save refuses stays as it was given, for the save to name; any
            // other amount shows as the totals do, and a text that is no amount as 0.00.
            const QString t = AdvTxt->text();
            if (platform::moneyReading(t, platform::AmountSign::Unsigned) != platform::MoneyReading::RefusedAsGiven)
                AdvTxt->setText(settlementTotalText(platform::moneyCounted(t, platform::AmountSign::Unsigned)).trimmed());
        } else if (event->type() == QEvent::FocusIn) {
            // Deferred until the current event is done: a mouse click that gives the focus places
            // the cursor afterwards and would undo a selection made here. With AdvTxt as context,
            // the timer dies with the box.
            QTimer::singleShot(0, AdvTxt, [this] { AdvTxt->selectAll(); });
        }
    }
    // Boxes this voucher lacks are null and cannot equal a watched object, so no separate test is
    // needed.
    if (event->type() == QEvent::FocusIn && (watched == ChqNo || watched == ChqDt || watched == ChqBank) ) {
        auto* e = static_cast<QLineEdit*>(watched);
        QTimer::singleShot(0, e, [e] { e->selectAll(); });
    }
    return DocumentForm::eventFilter(watched, event);
}

// The functions are called here for the window names and again in each factory, so a window gets a
// configuration built at the time it opens and shares none with another.
void registerSettlementWindows(SettlementVoucherConfig (*cash)(), SettlementVoucherConfig (*bank)(),
                               FindListParams (*findCash)(), FindListParams (*findBank)()) {
    platform::WindowRegistry& r = platform::WindowRegistry::instance();
    const SettlementVoucherConfig cashConfig = cash();
    const SettlementVoucherConfig bankConfig = bank();
    r.registerWindow(cashConfig.windowName, [cash](QWidget* p) { return new SettlementVoucher(cash(), p); });
    r.registerWindow(bankConfig.windowName, [bank](QWidget* p) { return new SettlementVoucher(bank(), p); });
    r.registerWindow(cashConfig.findWindow, [findCash](QWidget* p) { return new FindForm(findCash(), p); });
    r.registerWindow(bankConfig.findWindow, [findBank](QWidget* p) { return new FindForm(findBank(), p); });
    // Registered once, under the cash configuration's name. The bank configuration has to carry
    // the same pendingWindow for its F4 list to be found.
    r.registerWindow(cashConfig.pendingWindow, [](QWidget* p) { return new PendingItemsList(p); });
}

}  // namespace documents
