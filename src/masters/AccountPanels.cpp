/*
 * Runs two linked lists, the sub types of one main type and the accounts of the current sub type,
 * with add, save, cancel and delete for each. Data flows downwards: loadSubTypes fills SubTypeRst
 * and its list, showSubType puts the current row in the boxes, loadAccounts reads the accounts
 * under that code, and the editor's showAccount shows the current one. The code boxes are the link
 * between the steps, since the current codes are read back from their text. AddingSubType and
 * AddingAccount mark a new row that is not stored yet; they silence the row handlers, lock
 * controls and decide whether a save inserts, so they must be set or cleared before the reload
 * that follows.
 */
#include "masters/AccountPanels.h"

#include "session/LoginState.h"
#include "session/SharedLists.h"

namespace masters {

AccountPanels::AccountPanels(QWidget* parent, Texts texts)
    : EditorDialog(parent), db_(session::loginState().Veskconn), texts_(std::move(texts)) {}

AccountPanels::~AccountPanels() {
    // Covers a window destroyed without passing through done(); closed_ keeps a window that did
    // from asking for the reload twice.
    if (!closed_) session::scheduleAccountListReload();
}

void AccountPanels::done(int result) {
    // Unsaved work goes with the window; the shared account list reloads a second later.
    AddingSubType = AddingAccount = false;
    EditorDialog::done(result);
    if (!closed_) {
        closed_ = true;
        session::scheduleAccountListReload();
    }
}

void AccountPanels::connectPanels() {
    connect(L2List, &QListWidget::currentRowChanged, this, [this](int row) {
        // A list that is emptied reports row -1, and during an add the boxes hold the new row's
        // values, which showing a stored row would overwrite.
        if (row < 0 || AddingSubType) return;
        // List rows count from 0 and records from 1, so list row 0 is record 1.
        SubTypeRst.moveTo(row + 1);
        reportDbErrors(this, windowTitle(), [&] { showSubType(); });
        refreshEnabling();
    });
    connect(L3List, &QListWidget::currentRowChanged, this, [this](int row) {
        // The same two guards as for the sub types. No enabling follows here, because enablePanels
        // looks at the sub types and the adding flags, not at which account is current.
        if (row < 0 || AddingAccount) return;
        AccRst.moveTo(row + 1);
        reportDbErrors(this, windowTitle(), [&] { showAccount(); });
    });
    connect(AddBttn2, &QPushButton::clicked, this, &AccountPanels::addSub);
    connect(SaveBttn2, &QPushButton::clicked, this, &AccountPanels::saveSub);
    connect(CancelBttn2, &QPushButton::clicked, this, &AccountPanels::cancelSub);
    connect(DelBttn2, &QPushButton::clicked, this, &AccountPanels::deleteSub);
    connect(AddBttn3, &QPushButton::clicked, this, &AccountPanels::addAccount);
    connect(SaveBttn3, &QPushButton::clicked, this, &AccountPanels::saveAccount);
    connect(CancelBttn3, &QPushButton::clicked, this, &AccountPanels::cancelAccount);
    connect(DelBttn3, &QPushButton::clicked, this, &AccountPanels::deleteAccount);
    connect(FindBttn, &QPushButton::clicked, this, [this] { find(); });
    // The index goes along by value, so each button hands print() its own panel's number; empty
    // places in the vector are skipped but still count.
    for (int i = 0; i < PrintBttn.size(); ++i)
        if (PrintBttn[i]) connect(PrintBttn[i], &QPushButton::clicked, this, [this, i] { print(i); });

    // The account panel's keys, only while that panel is enabled.
    bindAccountPanelKeys(this, L3Frame, AddBttn3, [this] { addAccount(); }, [this] { saveAccount(); },
                         [this] { cancelAccount(); });
}

void AccountPanels::enablePanels(bool subTypes, bool accounts) {
    // An account being added takes its code from the current sub type, so the upper panel stays
    // locked until that add is saved or cancelled.
    L2Frame->setEnabled(subTypes && !AddingAccount);
    L2List->setEnabled(!AddingSubType);
    AddBttn2->setEnabled(!AddingSubType);
    DelBttn2->setEnabled(!AddingSubType);

    // Accounts need a stored sub type to belong to: with an empty sub type list, or while a new
    // sub type is still unsaved, the lower panel is closed whatever the editor allows.
    const bool open = accounts && SubTypeRst.recordCount() > 0 && !AddingSubType;
    L3Frame->setEnabled(open);
    SCFrame->setVisible(open);
    L3List->setEnabled(!AddingAccount);
    AddBttn3->setEnabled(!AddingAccount);
    DelBttn3->setEnabled(!AddingAccount);
}

// ---- following the current rows

std::optional<qlonglong> AccountPanels::currentSubCode() const { return codeIn(SubCode); }
std::optional<qlonglong> AccountPanels::currentAccountCode() const { return codeIn(AccCode); }

void AccountPanels::loadSubTypes(std::optional<qlonglong> keep) {
    const std::optional<qlonglong> main = mainType();
    // Without a main type the query still runs, with 0 bound as the type, so the recordset and
    // list are replaced rather than left showing the previous type's rows.
    SubTypeRst = db::Recordset::open(
        db_, QStringLiteral("SELECT * FROM AccLevel2 WHERE TypeID = ? ORDER BY Level2ID"),
        {main ? QVariant(*main) : QVariant(0)});
    showRecords(SubTypeRst, L2List, QStringLiteral("L2AccName"), QStringLiteral("Level2ID"), keep);
    // Called directly because the row handler ignores row -1: with no sub types left, this is what
    // clears the boxes and the account list.
    showSubType();
}

void AccountPanels::showSubType() {
    if (hasCurrentRow(SubTypeRst)) {
        SubCode->setText(QString::number(SubTypeRst.integer(QStringLiteral("Level2ID"))));
        SubCatCodeTxt->setText(SubTypeRst.text(QStringLiteral("L2AccName")));
    } else {
        SubCode->clear();
        SubCatCodeTxt->clear();
    }
    // Must come after SubCode is set or cleared, as loadAccounts takes the sub type from that box
    // and not from the recordset.
    loadAccounts(std::nullopt);
}

void AccountPanels::loadAccounts(std::optional<qlonglong> keep) {
    // During an add SubCode already holds the proposed code, which has no stored row yet, so it is
    // passed over and 0 is bound instead.
    const std::optional<qlonglong> sub = AddingSubType ? std::nullopt : currentSubCode();
    AccRst = db::Recordset::open(db_, QStringLiteral("SELECT * FROM AccLevel3 WHERE Level2ID = ? ORDER BY AccCode"),
                                 {sub ? QVariant(*sub) : QVariant(0)});
    showRecords(AccRst, L3List, QStringLiteral("AccName"), QStringLiteral("AccCode"), keep);
    showAccount();
}

// ---- sub types

void AccountPanels::addSub() {
    const std::optional<qlonglong> main = mainType();
    if (!main) return;
    // Worked out from the codes already loaded for this main type. When there is no code to
    // propose, the box is left blank.
    const std::optional<qlonglong> code = nextSubTypeCode(*main, codesIn(SubTypeRst, QStringLiteral("Level2ID")));
    // Set before loadAccounts, which would otherwise look up accounts under the code just
    // proposed.
    AddingSubType = true;
    SubCode->setText(code ? QString::number(*code) : QString());
    SubCatCodeTxt->clear();
    reportDbErrors(this, windowTitle(), [&] { loadAccounts(std::nullopt); });
    refreshEnabling();
    SubCatCodeTxt->setFocus();
}

void AccountPanels::saveSub() {
    const std::optional<qlonglong> code = currentSubCode();
    if (!saveSubTypeRow(this, db_, AddingSubType, !SubTypeRst.isEmpty(), code, shownRead(SubTypeRst),
                        SubCatCodeTxt, mainType().value_or(0), texts_.subTypeSave))
        return;
    // Cleared before the reload: while it is set, loadAccounts ignores the sub type and the saved
    // row would come up without its accounts. The reload also dereferences code, so a true result
    // from saveSubTypeRow has to mean that a code was present.
    AddingSubType = false;
    reportDbErrors(this, windowTitle(), [&] { loadSubTypes(*code); });
    refreshEnabling();
    L2List->setFocus();
}

void AccountPanels::cancelSub() {
    if (!cancelPanelEdits(this, AddingSubType, !SubTypeRst.isEmpty(), currentSubCode(),
                          [this](std::optional<qlonglong> keep) { loadSubTypes(keep); }))
        return;
    refreshEnabling();
    L2List->setFocus();
}

void AccountPanels::deleteSub() {
    if (!deleteSubTypeRow(this, db_, !SubTypeRst.isEmpty(), currentSubCode(), shownRead(SubTypeRst),
                          [this] { loadSubTypes(std::nullopt); }, texts_.subTypeHasAccounts))
        return;
    refreshEnabling();
}

// ---- accounts

void AccountPanels::addAccount() {
    const std::optional<qlonglong> sub = currentSubCode();
    if (!sub) return;
    // The proposal builds on the sub type's code and the codes in AccRst, so AccRst must still
    // hold that sub type's accounts at this point.
    const std::optional<qlonglong> code = nextAccountCode(*sub, codesIn(AccRst, QStringLiteral("AccCode")));
    AddingAccount = true;
    AccCode->setText(code ? QString::number(*code) : QString());
    AccCodeTxt->clear();
    // The editor clears its own boxes and names the control to start in; the focus is set last,
    // after the enabling, since a disabled control does not take it.
    QWidget* focus = clearAccountDetails();
    AccDefault->setChecked(false);
    refreshEnabling();
    focus->setFocus();
}

void AccountPanels::saveAccount() {
    const std::optional<qlonglong> code = currentAccountCode();
    if (!accountSaveAllowed(this, AddingAccount, !AccRst.isEmpty(), code, AccCodeTxt, AccDefault->isChecked(),
                            texts_.accountSave))
        return;

    AccountRow row;
    // Nothing has been written yet, so a refusal by the editor leaves the typed values and the
    // adding state as they are.
    if (!takeAccountDetails(row)) return;
    row.accCode = *code;
    // A new account has no earlier reading to compare with; a stored one carries the values it was
    // shown with.
    row.read = AddingAccount ? db::RowRead() : shownRead(AccRst);
    row.accName = AccCodeTxt->text();
    row.level1Id = mainType().value_or(0);
    row.level2Id = currentSubCode().value_or(0);
    // Put in front of whatever takeAccountDetails added, so the sub type is the first chosen row.
    row.chosen.prepend({QStringLiteral("AccLevel2"), QStringLiteral("Level2ID"), row.level2Id});
    takeAccountTexts(row, [this](int i) { return boxText(i); });
    row.creditTerms = boxText(13);
    row.remarks = boxText(14);
    if (!writeAccountRow(this, db_, AddingAccount, row, AccCodeTxt, texts_.word, chosenLists(),
                         writtenAccountColumns()))
        return;
    // Cleared before loadAccounts, so that the account list's row handler follows rows again and
    // the saved account is shown as a stored one.
    AddingAccount = false;
    reportDbErrors(this, windowTitle(), [&] { loadAccounts(*code); });
    refreshEnabling();
    AddBttn3->setFocus();
}

QVector<ChosenList> AccountPanels::chosenLists() {
    // An account's code begins with its sub type's: a new one whose sub type is gone goes with it,
    // and the panels show the sub types as stored.
    return {{QStringLiteral("AccLevel2"), QStringLiteral("The sub account type chosen"),
             QStringLiteral("Choose another sub account type, then add the %1 there.").arg(texts_.word), nullptr,
             [this] {
                 // The flag goes first: while it is set the account list's row handler does
                 // nothing and enablePanels keeps the upper panel locked, so no other sub type
                 // could be picked.
                 AddingAccount = false;
                 loadSubTypes(std::nullopt);
                 refreshEnabling();
             }}};
}

void AccountPanels::cancelAccount() {
    if (!cancelPanelEdits(this, AddingAccount, !AccRst.isEmpty(), currentAccountCode(),
                          [this](std::optional<qlonglong> keep) { loadAccounts(keep); }))
        return;
    refreshEnabling();
    L3List->setFocus();
}

void AccountPanels::deleteAccount() {
    if (!deleteAccountRow(this, db_, AccRst, texts_.word, texts_.titleWord, [this] { loadAccounts(std::nullopt); }))
        return;
    refreshEnabling();
}

}  // namespace masters
