/*
 * Builds and runs one editor window for three kinds of account: customers, suppliers and banks. A
 * PartyParams record chosen by kind gives the texts, the visible boxes and the focus rule, and the
 * code branches on the kind only where behaviour differs. Work shared by the kinds, such as
 * loading rows, comes from the AccountPanels base, while this class builds the widgets, shows the
 * current row, clears the boxes and turns them into an AccountRow. The detail boxes are numbered 0
 * to 14, and that number ties together the labels, the layout, the widgets in AccBox and the
 * database columns. The pickers exist for customers only, so code touching them must test the kind
 * first.
 */
#include "masters/PartyEditor.h"

#include "platform/AmountInput.h"

#include "session/LoginState.h"
#include "db/DbError.h"
#include "masters/AccList.h"
#include "masters/Chart.h"
#include "masters/PartyLookups.h"
#include "platform/MessageBox.h"
#include "platform/WindowRegistry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace masters {

namespace {

const QString kCannotSave = QStringLiteral("Cannot Save");
const QString kCannotDelete = QStringLiteral("Cannot Delete");

// Field ids of the account panel's layout: detail boxes 0..14 and these.
enum Field { Code = -1, Name = -2, Region = 100, SubRegion, Sector, Manager };

// The outer list holds grid rows, the inner ones the fields side by side. For customers {6, 7} is
// row 6, with mobile and fax next to each other. The ids listed must be those with a label in
// PartyParams: an unlabelled box is hidden, and listing it would leave a gap, while a labelled one
// left out would have no place in the grid.
QVector<QVector<int>> fieldRows(PartyKind kind) {
    switch (kind) {
    case PartyKind::Customers:
        return {{Code}, {Name}, {0}, {1}, {Region, SubRegion}, {5}, {6, 7}, {8, 9}, {10, 11},
                {Sector, Manager}, {12, 13}, {14}};
    case PartyKind::Suppliers:
        return {{Code}, {Name}, {0}, {1}, {5}, {6, 7}, {8}, {9}, {10, 11}, {13}, {14}};
    case PartyKind::Banks:
        return {{Code}, {Name}, {13}, {2}, {3}, {4}, {0}, {1}, {5}, {6, 7}, {8, 9}, {14}};
    }
    // Reached only for a value that is none of the three enumerators; no field would then be
    // placed.
    return {};
}

}  // namespace

// Takes the parameters as an argument because the constructor calls it to initialise the base
// class, before p_ exists. The wording is assembled from the singular and plural names, so for
// banks the last account text reads "Enter bank name to save."
AccountPanels::Texts partyTexts(const PartyParams& p) {
    return {{QStringLiteral("Click on Add Button before adding sub account types."),
             QStringLiteral("You have added maximum number of sub account types in ") + p.many + QStringLiteral(".")},
            QStringLiteral("There have been ") + p.many +
                QStringLiteral(" present in this sub account type. Delete them before deleting it."),
            {QStringLiteral("Click on Add Button before adding ") + p.one + QStringLiteral("."),
             QStringLiteral("You have added maximum number of ") + p.many +
                 QStringLiteral(" in the selected sub account type."),
             QStringLiteral("Enter ") + p.one + QStringLiteral(" name to save.")},
            p.one,
            p.titleWord};
}

// The records are function statics, built on the first call and kept until the program ends, so
// the returned reference stays valid. Labels are listed by box number, and an empty one hides its
// box. The closing number is the box that gets the focus after Add, with -1 for the account name.
const PartyParams& partyParams(PartyKind kind) {
    static const PartyParams customers{
        PartyKind::Customers,
        QStringLiteral("ModifyCustomers"),
        AccountClass::Customers,
        QStringLiteral("Customers"),
        QStringLiteral("CUSTOMERS"),
        QStringLiteral("Customer Type"),
        QStringLiteral("Customer Type"),
        QStringLiteral("List of Customers"),
        QStringLiteral("Add"),
        QStringLiteral("Press:  Ctrl+N to add new customer, Ctrl+S to save changes and ESC to cancel changes"),
        QStringLiteral("customer"),
        QStringLiteral("customers"),
        QStringLiteral("Customer"),
        {QStringLiteral("Contact Person"), QStringLiteral("Address"), {}, {}, {},
         QStringLiteral("Telephone"), QStringLiteral("Mobile"), QStringLiteral("Fax "),
         QStringLiteral("E-Mail"), QStringLiteral("Website"), QStringLiteral("S. T. Reg. No."),
         QStringLiteral("N.T.N. / C.N.I.C."), QStringLiteral("Credit Limit"),
         QStringLiteral("Credit Terms "), QStringLiteral("Remarks")},
        -1};
    // Label 12 is empty here, so suppliers have no visible credit limit; takeAccountDetails
    // handles the hidden box separately.
    static const PartyParams suppliers{
        PartyKind::Suppliers,
        QStringLiteral("ModifySuppliers"),
        AccountClass::Vendors,
        QStringLiteral("Vendors / Suppliers"),
        QStringLiteral("VENDORS / SUPPLIERS"),
        QStringLiteral("Vendor / Supplier Type"),
        QStringLiteral("Supplier Type"),
        QStringLiteral("List of Vendors / Suppliers"),
        QStringLiteral("Add"),
        QStringLiteral("Press:  Ctrl+N to add new supplier, Ctrl+S to save changes and ESC to cancel changes"),
        QStringLiteral("supplier"),
        QStringLiteral("suppliers"),
        QStringLiteral("Supplier"),
        {QStringLiteral("Contact Person"), QStringLiteral("Address"), {}, {}, {},
         QStringLiteral("Telephone"), QStringLiteral("Mobile"), QStringLiteral("Fax "),
         QStringLiteral("E-Mail"), QStringLiteral("Website"), QStringLiteral("S.T.R.N./ C.N.I.C."),
         QStringLiteral("N.T.N. "), {}, QStringLiteral("Credit Terms "), QStringLiteral("Remarks")},
        -1};
    // Box 13, the credit terms of the other kinds, is the bank name here. It also takes the focus
    // after Add, because the account name of a bank is read-only and made by nameBank.
    static const PartyParams banks{
        PartyKind::Banks,
        QStringLiteral("ModifyBanks"),
        AccountClass::Bank,
        QStringLiteral("Bank Accounts"),
        QStringLiteral("BANK ACCOUNTS"),
        QStringLiteral("Bank Account Type"),
        QStringLiteral("Account Type"),
        QStringLiteral("List of Bank Accounts"),
        QStringLiteral("New"),
        QStringLiteral("Press:  Ctrl+N to add new bank account, Ctrl+S to save changes and ESC to cancel changes"),
        QStringLiteral("bank"),
        QStringLiteral("banks"),
        QStringLiteral("Bank"),
        {QStringLiteral("Contact Person"), QStringLiteral("Address"), QStringLiteral("Branch"),
         QStringLiteral("Account Title"), QStringLiteral("Account No."), QStringLiteral("Telephone"),
         QStringLiteral("Mobile"), QStringLiteral("Fax "), QStringLiteral("E-Mail"),
         QStringLiteral("Website "), {}, {}, {}, QStringLiteral("Bank Name"), QStringLiteral("Remarks")},
        13};
    switch (kind) {
    case PartyKind::Customers: return customers;
    case PartyKind::Suppliers: return suppliers;
    case PartyKind::Banks: return banks;
    }
    // A value outside the enumerators is treated as customers, so p_.kind is one of the three
    // known kinds.
    return customers;
}

// The pickers are filled before the sub types are loaded, because showing an account selects its
// keys in them. The sub region picker is not filled here, as it depends on the region selected.
// refreshEnabling runs last, outside the error handling, so the buttons are also set after a
// failed load.
PartyEditor::PartyEditor(PartyKind kind, QWidget* parent)
    : AccountPanels(parent, partyTexts(partyParams(kind))), p_(partyParams(kind)) {
    setObjectName(p_.windowName);
    setWindowTitle(p_.caption);

    // The account editor gives way to a party editor.
    platform::WindowRegistry& registry = platform::WindowRegistry::instance();
    if (QWidget* accounts = registry.find(QStringLiteral("ModifyAccounts")))
        if (accounts != this && accounts->isVisible()) accounts->close();

    build();
    reportDbErrors(this, windowTitle(), [&] {
        if (p_.kind == PartyKind::Customers) {
            fillRegionPicker();
            fillSectorPicker();
            fillEmployeePicker();
        }
        loadSubTypes(std::nullopt);
    });
    refreshEnabling();
}

// The sub type panel has to be built first: PrintBttn is filled by appending, and
// buildAccountFields adds the button that must land at index 2. connectPanels comes last, when the
// widgets of both panels exist.
void PartyEditor::build() {
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(headingLabel(p_.heading, this));

    // Sub types.
    L2Frame = new QGroupBox(p_.subPanelCaption, this);
    L2Frame->setObjectName(QStringLiteral("L2Frame"));
    L2List = new QListWidget(L2Frame);
    L2List->setObjectName(QStringLiteral("L2List"));
    SubCode = new QLineEdit(L2Frame);
    SubCode->setObjectName(QStringLiteral("SubCode"));
    SubCode->setReadOnly(true);
    // A click still puts the cursor in the code, so it can be selected and copied, but Tab passes
    // over it.
    SubCode->setFocusPolicy(Qt::ClickFocus);
    SubCatCodeTxt = new QLineEdit(L2Frame);
    SubCatCodeTxt->setObjectName(QStringLiteral("SubCatCodeTxt"));
    SubCatCodeTxt->setMaxLength(255);
    selectAllOnFocus(SubCatCodeTxt);
    // The null entry keeps the button at index 1, the number that its object name carries.
    PrintBttn << nullptr << panelButton(QStringLiteral("Chart"), QStringLiteral("PrintBttn_1"), L2Frame);
    AddBttn2 = panelButton(p_.addCaption, QStringLiteral("AddBttn2"), L2Frame);
    SaveBttn2 = panelButton(QStringLiteral("Save"), QStringLiteral("SaveBttn2"), L2Frame);
    CancelBttn2 = panelButton(QStringLiteral("Cancel"), QStringLiteral("CancelBttn2"), L2Frame);
    DelBttn2 = panelButton(QStringLiteral("Delete"), QStringLiteral("DelBttn2"), L2Frame);
    {
        auto* grid = new QGridLayout(L2Frame);
        auto* fields = new QGridLayout;
        fields->addWidget(new QLabel(QStringLiteral("Sub Type Code"), L2Frame), 0, 0);
        fields->addWidget(SubCode, 0, 1);
        fields->addWidget(new QLabel(p_.subNameLabel, L2Frame), 1, 0);
        fields->addWidget(SubCatCodeTxt, 1, 1);
        auto* buttons = new QHBoxLayout;
        for (QPushButton* b : {PrintBttn[1], AddBttn2, SaveBttn2, CancelBttn2, DelBttn2}) buttons->addWidget(b);
        grid->addWidget(L2List, 0, 0, 2, 1);
        grid->addLayout(fields, 0, 1);
        grid->addLayout(buttons, 1, 1);
    }
    outer->addWidget(L2Frame);

    // Accounts.
    L3Frame = new QGroupBox(p_.accountPanelCaption, this);
    L3Frame->setObjectName(QStringLiteral("L3Frame"));
    L3List = new QListWidget(L3Frame);
    L3List->setObjectName(QStringLiteral("L3List"));
    buildAccountFields(L3Frame);
    outer->addWidget(L3Frame);

    connectPanels();
}

// All fifteen boxes are created for every kind, hidden or not, so a box number is also its index
// in AccBox. The layout is done at the end, because place looks up widgets that must exist by
// then.
void PartyEditor::buildAccountFields(QWidget* frame) {
    AccCode = new QLineEdit(frame);
    AccCode->setObjectName(QStringLiteral("AccCode"));
    AccCode->setReadOnly(true);
    AccCode->setFocusPolicy(Qt::NoFocus);
    AccCodeTxt = new QLineEdit(frame);
    AccCodeTxt->setObjectName(QStringLiteral("AccCodeTxt"));
    AccCodeTxt->setMaxLength(255);
    if (p_.kind == PartyKind::Banks) {
        // A bank account is named from its bank and number only.
        AccCodeTxt->setReadOnly(true);
        AccCodeTxt->setFocusPolicy(Qt::NoFocus);
    } else {
        selectAllOnFocus(AccCodeTxt);
    }
    for (int i = 0; i <= 14; ++i) {
        // A box is visible exactly when its kind gives it a label.
        const bool shown = !p_.boxLabels.value(i).isEmpty();
        QWidget* w;
        if (i == 1 || i == 14) {
            w = new MemoBox(255, frame);
        } else {
            auto* e = new QLineEdit(frame);
            // Hidden boxes carry the stored value whatever its length.
            const bool ownLimit = shown && !(p_.kind == PartyKind::Banks && i >= 2 && i <= 4);
            e->setMaxLength(i == 12 ? 14 : ownLimit ? 255 : 32767);
            w = e;
        }
        w->setObjectName(QStringLiteral("AccBox_%1").arg(i));
        selectAllOnFocus(w);
        if (!shown) w->hide();
        AccBox << w;
    }
    if (p_.kind == PartyKind::Customers) {
        // The cast is valid because only boxes 1 and 14 are made as MemoBox; the rest are line
        // edits.
        auto* limit = static_cast<QLineEdit*>(AccBox[12]);
        limit->setAlignment(Qt::AlignRight);
        // Digits and one decimal point; nothing else gets in.
        limit->setValidator(new platform::AmountValidator(platform::AmountSign::Unsigned, limit));
        auto picker = [frame](const char* name) {
            auto* c = new QComboBox(frame);
            c->setObjectName(QString::fromLatin1(name));
            c->setEditable(false);
            return c;
        };
        RegionList1 = picker("RegionList1");
        RegionList2 = picker("RegionList2");
        SectorList = picker("SectorList");
        EmpList = picker("EmpList");
        RegionBttn = panelButton(QStringLiteral(".."), QStringLiteral("RegionBttn"), frame);
        SectorBttn = panelButton(QStringLiteral(".."), QStringLiteral("SectorBttn"), frame);
        EmpBttn = panelButton(QStringLiteral(".."), QStringLiteral("EmpBttn"), frame);
        for (QPushButton* b : {RegionBttn, SectorBttn, EmpBttn}) b->setMaximumWidth(30);
        // A new region makes the listed sub regions wrong, so they are read again at each change
        // of the index, whether the user or showAccount caused it.
        connect(RegionList1, &QComboBox::currentIndexChanged, this, [this] {
            reportDbErrors(this, windowTitle(), [&] { fillSubRegionPicker(); });
        });
        // Each picker reads its list again when it gets the focus, keeping what it shows.
        auto refillOnFocus = [this](QComboBox* c, void (PartyEditor::*refill)()) {
            refreshOnFocus(c, [this, refill] { reportDbErrors(this, windowTitle(), [&] { (this->*refill)(); }); });
        };
        refillOnFocus(RegionList1, &PartyEditor::fillRegionPicker);
        refillOnFocus(RegionList2, &PartyEditor::fillSubRegionPicker);
        refillOnFocus(SectorList, &PartyEditor::fillSectorPicker);
        refillOnFocus(EmpList, &PartyEditor::fillEmployeePicker);
        connect(RegionBttn, &QPushButton::clicked, this,
                [this] { openLookup(QStringLiteral("Regions"), &PartyEditor::fillRegionPicker); });
        connect(SectorBttn, &QPushButton::clicked, this,
                [this] { openLookup(QStringLiteral("Sectors"), &PartyEditor::fillSectorPicker); });
        connect(EmpBttn, &QPushButton::clicked, this,
                [this] { openLookup(QStringLiteral("Employees"), &PartyEditor::fillEmployeePicker); });
    }
    if (p_.kind == PartyKind::Banks) {
        // textEdited fires for typing only. With textChanged, showAccount filling the boxes would
        // rebuild the account name and replace the stored one on screen.
        connect(static_cast<QLineEdit*>(AccBox[13]), &QLineEdit::textEdited, this, &PartyEditor::nameBank);
        connect(static_cast<QLineEdit*>(AccBox[4]), &QLineEdit::textEdited, this, &PartyEditor::nameBank);
    }
    // Never shown or placed in the layout, yet showAccount keeps it in step with the Default
    // column of the current row.
    AccDefault = new QCheckBox(frame);
    AccDefault->setObjectName(QStringLiteral("AccDefault"));
    AccDefault->hide();

    PrintBttn << panelButton(QStringLiteral("Chart"), QStringLiteral("PrintBttn_2"), frame);
    FindBttn = panelButton(QStringLiteral("Find"), QStringLiteral("FindBttn"), frame);
    AddBttn3 = panelButton(p_.addCaption, QStringLiteral("AddBttn3"), frame);
    SaveBttn3 = panelButton(QStringLiteral("Save"), QStringLiteral("SaveBttn3"), frame);
    CancelBttn3 = panelButton(QStringLiteral("Cancel"), QStringLiteral("CancelBttn3"), frame);
    DelBttn3 = panelButton(QStringLiteral("Delete"), QStringLiteral("DelBttn3"), frame);
    SCFrame = new QLabel(p_.hint, frame);
    SCFrame->setObjectName(QStringLiteral("SCFrame"));

    auto* grid = new QGridLayout(frame);
    auto* fields = new QGridLayout;
    // Tab follows the fields as they stand, row by row (the window's reading order).
    auto place = [&](int field, int row, int column) {
        QString label;
        QWidget* w = nullptr;
        QPushButton* more = nullptr;
        switch (field) {
        case Code: label = QStringLiteral("Account Code"); w = AccCode; break;
        case Name: label = QStringLiteral("Account Name"); w = AccCodeTxt; break;
        case Region: label = QStringLiteral("Region"); w = RegionList1; more = RegionBttn; break;
        case SubRegion: label = QStringLiteral("Sub-Region"); w = RegionList2; break;
        case Sector: label = QStringLiteral("Business Sector"); w = SectorList; more = SectorBttn; break;
        case Manager: label = QStringLiteral("Acc. Manager"); w = EmpList; more = EmpBttn; break;
        default: label = p_.boxLabels.value(field); w = AccBox[field]; break;
        }
        fields->addWidget(new QLabel(label, frame), row, column);
        if (more) {
            auto* pair = new QHBoxLayout;
            pair->addWidget(w, 1);
            pair->addWidget(more);
            fields->addLayout(pair, row, column + 1);
        } else {
            fields->addWidget(w, row, column + 1);
        }
    };
    const QVector<QVector<int>> rows = fieldRows(p_.kind);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c) place(rows[r][c], r, c * 2);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {PrintBttn[2], FindBttn, AddBttn3, SaveBttn3, CancelBttn3, DelBttn3}) buttons->addWidget(b);
    grid->addWidget(L3List, 0, 0, 3, 1);
    grid->addLayout(fields, 0, 1);
    grid->addLayout(buttons, 1, 1);
    grid->addWidget(SCFrame, 2, 1);
}

// AccBox mixes line edits and memo boxes, so the type is tested at run time. An index outside the
// list yields a null pointer, which fails both casts and gives an empty text instead of a crash.
QString PartyEditor::boxText(int index) const {
    QWidget* w = AccBox.value(index);
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* m = dynamic_cast<MemoBox*>(w)) return m->text();
    return {};
}

// Mirrors boxText: an index without a box is ignored. Line edits here emit textChanged but not
// textEdited, so nameBank is not triggered.
void PartyEditor::setBoxText(int index, const QString& text) {
    QWidget* w = AccBox.value(index);
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(text);
    else if (auto* m = dynamic_cast<MemoBox*>(w)) m->setText(text);
}

// ---- pickers

void PartyEditor::fillRegionPicker() {
    QVector<QPair<QString, QVariant>> entries;
    for (const RegionRow& r : loadRegions(db_, true)) entries.append({r.name, r.id});
    const QVariant keep = RegionList1->currentData();
    // Refilling would otherwise emit currentIndexChanged and read the sub regions each time the
    // picker gets the focus. As the signal is held back, openLookup and chosenLists call
    // fillSubRegionPicker themselves after this method.
    const QSignalBlocker block(RegionList1);
    fillPicker(RegionList1, entries, keep);
}

// The current choice is passed on to be kept. After a change of region it is not among the new
// entries, so it falls away and takeAccountDetails asks for a new one.
void PartyEditor::fillSubRegionPicker() {
    QVector<QPair<QString, QVariant>> entries;
    const QVariant region = RegionList1->currentData();
    // A picker showing no region offers no sub region.
    if (region.isValid())
        for (const RegionRow& r : loadSubRegions(db_, region.toLongLong())) entries.append({r.name, r.id});
    fillPicker(RegionList2, entries, RegionList2->currentData());
}

void PartyEditor::fillSectorPicker() {
    QVector<QPair<QString, QVariant>> entries;
    for (const SectorRow& r : loadSectors(db_)) entries.append({r.name, r.id});
    fillPicker(SectorList, entries, SectorList->currentData());
}

void PartyEditor::fillEmployeePicker() {
    QVector<QPair<QString, QVariant>> entries;
    for (const EmployeeRow& r : loadEmployees(db_)) entries.append({r.empName, r.empId});
    fillPicker(EmpList, entries, EmpList->currentData());
}

void PartyEditor::openLookup(const QString& window, void (PartyEditor::*refill)()) {
    // That window checks its own right when it opens.
    platform::WindowRegistry::instance().open(window, platform::WindowMode::Modal, this);
    // The list is read after the lookup window was opened modally, so rows added or renamed there
    // appear in the picker.
    reportDbErrors(this, windowTitle(), [&] { (this->*refill)(); });
    // fillRegionPicker blocks the signal that normally refreshes the sub regions, and those may
    // have been edited in the same window.
    if (refill == &PartyEditor::fillRegionPicker) reportDbErrors(this, windowTitle(), [&] { fillSubRegionPicker(); });
}

// Bank "First" with number "123" becomes "First (Acc No. 123)". With no number the name is just
// "First", without empty brackets.
void PartyEditor::nameBank() {
    const QString bank = boxText(13);
    const QString number = boxText(4);
    AccCodeTxt->setText(number.isEmpty() ? bank : bank + QStringLiteral(" (Acc No. ") + number + QStringLiteral(")"));
}

// ---- following the current rows

void PartyEditor::showAccount() {
    // Listed by box number, so the order must match the labels in PartyParams. Labels differ by
    // kind but columns do not: for a bank, box 13 is labelled as the bank name and is read from
    // CreditTerms.
    static const char* const columns[] = {"Contact", "Address", "Branch", "AccountTitle", "AccountNo",
                                          "Phone", "Mobile", "Fax", "EMail", "Website",
                                          "SalesTaxRegnNo", "NTN", "CreditLimit", "CreditTerms", "Remarks"};
    // Without a current row everything below is blanked, so no details of an earlier account
    // remain on screen.
    const bool row = hasCurrentRow(AccRst);
    AccCode->setText(row ? QString::number(AccRst.integer(QStringLiteral("AccCode"))) : QString());
    AccCodeTxt->setText(row ? AccRst.text(QStringLiteral("AccName")) : QString());
    for (int i = 0; i <= 14; ++i) {
        const QVariant v = row ? AccRst.value(QString::fromLatin1(columns[i])) : QVariant();
        // A null column becomes an empty box. The credit limit goes through Decimal, the type
        // takeAccountDetails reads it back with, instead of the plain text of the variant.
        setBoxText(i, v.isNull() ? QString() : i == 12 ? db::Decimal::fromVariant(v).toString() : v.toString());
    }
    AccDefault->setChecked(row && AccRst.boolean(QStringLiteral("Default")));
    if (p_.kind == PartyKind::Customers) {
        // Gives an invalid variant for a null column or when there is no row, so that no key is
        // asked for rather than key 0.
        auto key = [&](const char* column) -> QVariant {
            if (!row || AccRst.isNull(QString::fromLatin1(column))) return {};
            return AccRst.integer(QString::fromLatin1(column));
        };
        selectPickerKey(RegionList1, key("Region1ID"));  // re-reads the sub regions
        // Has to follow the region: the entries of this picker belong to the region selected, and
        // in the other order the key would be looked up among those of the previous account's
        // region.
        selectPickerKey(RegionList2, key("Region2ID"));
        selectPickerKey(SectorList, key("SectorID"));
        selectPickerKey(EmpList, key("EmpID"));
    }
}

void PartyEditor::positionOn(qlonglong level2Id, qlonglong accCode) {
    // The finder moves the panels away from a pending new account: it goes.
    AddingAccount = false;
    reportDbErrors(this, windowTitle(), [&] {
        // The sub type comes first, because the accounts loaded next are those of the sub type
        // then current.
        loadSubTypes(level2Id);
        loadAccounts(accCode);
    });
    refreshEnabling();
}

// ---- accounts

QWidget* PartyEditor::clearAccountDetails() {
    // The credit limit starts as "0" and not blank, so a customer saved without touching it passes
    // the numeric check.
    for (int i = 0; i <= 14; ++i) setBoxText(i, i == 12 ? QStringLiteral("0") : QString());
    // No entry is preselected. takeAccountDetails refuses an index below 0, so each of the four
    // has to be chosen before a new customer can be saved.
    if (p_.kind == PartyKind::Customers)
        for (QComboBox* c : {RegionList1, RegionList2, SectorList, EmpList}) c->setCurrentIndex(-1);
    // Returns the widget where typing should start: box 13 for banks, otherwise the account name.
    return p_.focusAfterAdd >= 0 ? AccBox[p_.focusAfterAdd] : static_cast<QWidget*>(AccCodeTxt);
}

// Copies the boxes and pickers into the row for a save. False means the user has already been told
// why and the row must not be written, as it may be only partly filled by then.
bool PartyEditor::takeAccountDetails(AccountRow& row) {
    if (p_.kind != PartyKind::Customers) {
        // The credit limit box is hidden here: what it holds never stops a save.
        bool numeric = false;
        const db::Decimal limit = db::Decimal::fromString(boxText(12), &numeric);
        // Text that is not a number gives a default Decimal instead of a refusal, since the user
        // could not see the box to correct it.
        row.creditLimit = numeric ? limit : db::Decimal();
        row.empId = 0;
        // These kinds have no pickers, so the fixed ids stand in for sector, region and sub
        // region. Nothing is added to row.chosen, as the user chose none of them.
        row.sectorId = kFixedSector;
        row.region1Id = kFixedRegion;
        row.region2Id = kFixedSubRegion;
        return true;
    }
    // Shows the message and yields false in one step, so each check below can return it directly.
    auto refused = [this](const QString& text, QWidget* focus) {
        refuse(this, text, kCannotSave, focus);
        return false;
    };
    if (RegionList1->currentIndex() < 0) return refused(QStringLiteral("Select correct region name."), RegionList1);
    if (RegionList2->currentIndex() < 0) return refused(QStringLiteral("Select correct sub region name."), RegionList2);
    if (SectorList->currentIndex() < 0) return refused(QStringLiteral("Select correct sector name."), SectorList);
    if (EmpList->currentIndex() < 0) return refused(QStringLiteral("Select correct account manager name."), EmpList);
    bool numeric = false;
    row.creditLimit = db::Decimal::fromString(boxText(12), &numeric);
    if (!numeric) return refused(QStringLiteral("Enter numeric credit limit."), AccBox[12]);
    row.region1Id = RegionList1->currentData().toLongLong();
    row.region2Id = RegionList2->currentData().toLongLong();
    row.sectorId = SectorList->currentData().toLongLong();
    row.empId = EmpList->currentData().toLongLong();
    // Names the table, key column and id of each row the customer refers to. chosenLists uses the
    // same four table names to give the words and the picker for each, so a table added here needs
    // an entry there.
    row.chosen << db::RowKey{QStringLiteral("Regions1"), QStringLiteral("Region1ID"), row.region1Id}
               << db::RowKey{QStringLiteral("Regions2"), QStringLiteral("Region2ID"), row.region2Id}
               << db::RowKey{QStringLiteral("BizSectors"), QStringLiteral("SectorID"), row.sectorId}
               << db::RowKey{QStringLiteral("Employees"), QStringLiteral("EmpID"), row.empId};
    return true;
}

// Extends the base class's lists, and leaves them as they are for suppliers and banks, which have
// no pickers. Each entry pairs a table with its messages, the picker to return to and a way to
// read it again. These refills do not report database errors themselves, unlike those run on
// focus.
QVector<ChosenList> PartyEditor::chosenLists() {
    QVector<ChosenList> lists = AccountPanels::chosenLists();
    if (p_.kind != PartyKind::Customers) return lists;
    // The picker read again shows no entry for the row gone, as it shows a key naming no row.
    auto readAgain = [this](void (PartyEditor::*refill)()) { return [this, refill] { (this->*refill)(); }; };
    lists << ChosenList{QStringLiteral("Regions1"), QStringLiteral("The region chosen"),
                        QStringLiteral("Select correct region name."), RegionList1,
                        [this] {
                            // Both lists are read, region first: the sub regions depend on the
                            // region still selected, and fillRegionPicker does not trigger their
                            // refresh.
                            fillRegionPicker();
                            fillSubRegionPicker();
                        }}
          << ChosenList{QStringLiteral("Regions2"), QStringLiteral("The sub region chosen"),
                        QStringLiteral("Select correct sub region name."), RegionList2,
                        readAgain(&PartyEditor::fillSubRegionPicker)}
          << ChosenList{QStringLiteral("BizSectors"), QStringLiteral("The business sector chosen"),
                        QStringLiteral("Select correct sector name."), SectorList,
                        readAgain(&PartyEditor::fillSectorPicker)}
          << ChosenList{QStringLiteral("Employees"), QStringLiteral("The account manager chosen"),
                        QStringLiteral("Select correct account manager name."), EmpList,
                        readAgain(&PartyEditor::fillEmployeePicker)};
    return lists;
}

void PartyEditor::find() {
    // The account class is left in the shared login state before the chart opens, because open is
    // given only the window's name, mode and parent.
    session::loginState().CAType = quint8(p_.mainType);
    platform::WindowRegistry::instance().open(QStringLiteral("ChartofAccounts"), platform::WindowMode::Modal, this);
}

// Index 2 prints the accounts of the current sub type and does nothing when there is none. Any
// other index leaves level2Id unset, so the chart is limited only by the main account type.
void PartyEditor::print(int index) {
    AccList::Part part;
    part.typeId = p_.mainType;
    if (index == 2) {
        part.level2Id = currentSubCode();
        if (!part.level2Id) return;
    }
    AccList::print(this, db_, part);
}

}  // namespace masters
