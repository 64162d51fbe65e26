#include "masters/ModifyAccounts.h"

#include "session/LoginState.h"
#include "db/DbError.h"
#include "masters/AccList.h"
#include "masters/Chart.h"
#include "platform/MessageBox.h"
#include "platform/WindowRegistry.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace masters {

namespace {

const QString kCannotSave = QStringLiteral("Cannot Save");
const QString kClickAdd = QStringLiteral("Click on Add Button before adding record.");

// A number typed into a hidden box, or the fallback when it holds none.
qlonglong wholeOr(const QString& text, qlonglong fallback) {
    bool ok = false;
    const qlonglong v = text.trimmed().toLongLong(&ok);
    if (ok) return v;
    const double d = text.trimmed().toDouble(&ok);
    return ok ? qRound64(d) : fallback;
}

QLineEdit* box(const QString& name, QWidget* parent, bool readOnly, int maxLength = 255) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(readOnly);
    e->setMaxLength(maxLength);
    if (readOnly) e->setFocusPolicy(Qt::ClickFocus);
    else selectAllOnFocus(e);
    return e;
}

QListWidget* list(const QString& name, QWidget* parent) {
    auto* l = new QListWidget(parent);
    l->setObjectName(name);
    return l;
}

AccountPanels::Texts accountTexts() {
    return {{kClickAdd, levelFullMessage(ChartLevel::SubType)},
            {},
            {kClickAdd, levelFullMessage(ChartLevel::Account), QStringLiteral("Enter account name to save.")},
            QStringLiteral("account"),
            QStringLiteral("Account")};
}

// A panel: its list at the left, the boxes and below them the buttons at the right.
void layPanel(QWidget* frame, QListWidget* list, QFormLayout* form, QHBoxLayout* buttons) {
    auto* grid = new QGridLayout(frame);
    grid->addWidget(list, 0, 0, 2, 1);
    grid->addLayout(form, 0, 1);
    grid->addLayout(buttons, 1, 1);
}

}  // namespace

ModifyAccounts::ModifyAccounts(QWidget* parent) : AccountPanels(parent, accountTexts()) {
    setObjectName(QStringLiteral("ModifyAccounts"));
    setWindowTitle(QStringLiteral("Chart of Accounts"));
    build();

    reportDbErrors(this, windowTitle(), [&] {
        FSRst = db::Recordset::open(db_, QStringLiteral("SELECT * FROM FSNature ORDER BY NatureID"));
        {
            const QSignalBlocker block(FSList);
            for (FSRst.moveFirst(); !FSRst.eof(); FSRst.moveNext())
                FSList->addItem(FSRst.text(QStringLiteral("AccNatureTop")),
                                FSRst.integer(QStringLiteral("NatureID")));
            FSList->setCurrentIndex(-1);
        }
        loadMainTypes(std::nullopt);
    });
    refreshEnabling();
}

void ModifyAccounts::build() {
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(headingLabel(QStringLiteral("CHART OF ACCOUNTS"), this));

    // Main account types.
    L1Frame = new QGroupBox(QStringLiteral("Main Account Types"), this);
    L1Frame->setObjectName(QStringLiteral("L1Frame"));
    L1List = list(QStringLiteral("L1List"), L1Frame);
    MainCode = box(QStringLiteral("MainCode"), L1Frame, true);
    CatCodeTxt = box(QStringLiteral("CatCodeTxt"), L1Frame, false);
    FSList = new QComboBox(L1Frame);
    FSList->setObjectName(QStringLiteral("FSList"));
    FSList->setEditable(true);
    FSList->setInsertPolicy(QComboBox::NoInsert);
    QHBoxLayout* mainButtons = panelButtons(L1Frame, AddBttn, SaveBttn, CancelBttn, DelBttn);
    PrintBttn << panelButton(QStringLiteral("Chart"), QStringLiteral("PrintBttn_0"), L1Frame);
    mainButtons->addWidget(PrintBttn[0]);
    // A new main type is given its nature first (which proposes its code), then its name: the rows
    // stand in that order, and Tab follows them.
    auto* mainForm = new QFormLayout;
    mainForm->addRow(QStringLiteral("Main Type Code"), MainCode);
    mainForm->addRow(QStringLiteral("Financial Statements Component"), FSList);
    mainForm->addRow(QStringLiteral("Main Account Type"), CatCodeTxt);
    layPanel(L1Frame, L1List, mainForm, mainButtons);
    outer->addWidget(L1Frame);

    // Sub account types.
    L2Frame = new QGroupBox(QStringLiteral("Sub Account Types"), this);
    L2Frame->setObjectName(QStringLiteral("L2Frame"));
    L2List = list(QStringLiteral("L2List"), L2Frame);
    SubCode = box(QStringLiteral("SubCode"), L2Frame, true);
    SubCatCodeTxt = box(QStringLiteral("SubCatCodeTxt"), L2Frame, false);
    QHBoxLayout* subButtons =
        panelButtons(L2Frame, AddBttn2, SaveBttn2, CancelBttn2, DelBttn2, QStringLiteral("2"));
    PrintBttn << panelButton(QStringLiteral("Chart"), QStringLiteral("PrintBttn_1"), L2Frame);
    subButtons->addWidget(PrintBttn[1]);
    auto* subForm = new QFormLayout;
    subForm->addRow(QStringLiteral("Sub Account Code"), SubCode);
    subForm->addRow(QStringLiteral("Sub Account Type"), SubCatCodeTxt);
    layPanel(L2Frame, L2List, subForm, subButtons);
    outer->addWidget(L2Frame);

    // Accounts.
    L3Frame = new QGroupBox(QStringLiteral("List of Accounts"), this);
    L3Frame->setObjectName(QStringLiteral("L3Frame"));
    L3List = list(QStringLiteral("L3List"), L3Frame);
    AccCode = box(QStringLiteral("AccCode"), L3Frame, true);
    AccCodeTxt = box(QStringLiteral("AccCodeTxt"), L3Frame, false);
    for (int i = 0; i <= 18; ++i) {
        QLineEdit* e = box(QStringLiteral("AccBox_%1").arg(i), L3Frame, false, 32767);
        e->hide();
        AccBox << e;
    }
    AccDefault = new QCheckBox(L3Frame);
    AccDefault->setObjectName(QStringLiteral("AccDefault"));
    AccDefault->hide();
    QHBoxLayout* accountButtons =
        panelButtons(L3Frame, AddBttn3, SaveBttn3, CancelBttn3, DelBttn3, QStringLiteral("3"));
    FindBttn = panelButton(QStringLiteral("Find"), QStringLiteral("FindBttn"), L3Frame);
    PrintBttn << panelButton(QStringLiteral("Chart"), QStringLiteral("PrintBttn_2"), L3Frame);
    for (QPushButton* b : {FindBttn, PrintBttn[2]}) accountButtons->addWidget(b);
    DetailLbl = new ClickLabel(L3Frame);
    DetailLbl->setObjectName(QStringLiteral("DetailLbl"));
    DetailLbl->setCursor(Qt::PointingHandCursor);
    DetailLbl->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    SCFrame = new QLabel(
        QStringLiteral("Press:  Ctrl+N to add new account, Ctrl+S to save changes and ESC to cancel changes"),
        L3Frame);
    SCFrame->setObjectName(QStringLiteral("SCFrame"));
    {
        auto* grid = new QGridLayout(L3Frame);
        auto* form = new QFormLayout;
        form->addRow(QStringLiteral("Account Code"), AccCode);
        form->addRow(QStringLiteral("Account Name"), AccCodeTxt);
        grid->addWidget(L3List, 0, 0, 4, 1);
        grid->addLayout(form, 0, 1);
        grid->addWidget(DetailLbl, 1, 1);
        grid->addLayout(accountButtons, 2, 1);
        grid->addWidget(SCFrame, 3, 1);
    }
    outer->addWidget(L3Frame);

    connect(L1List, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0 || AddingMainType) return;
        MainTypeRst.moveTo(row + 1);
        reportDbErrors(this, windowTitle(), [&] { showMainType(); });
        refreshEnabling();
    });
    connect(FSList, &QComboBox::currentIndexChanged, this, [this] { proposeMainCode(); });
    connect(FSList, &QComboBox::editTextChanged, this, [this] { proposeMainCode(); });

    connect(AddBttn, &QPushButton::clicked, this, &ModifyAccounts::addMain);
    connect(SaveBttn, &QPushButton::clicked, this, &ModifyAccounts::saveMain);
    connect(CancelBttn, &QPushButton::clicked, this, &ModifyAccounts::cancelMain);
    connect(DelBttn, &QPushButton::clicked, this, &ModifyAccounts::deleteMain);
    connect(DetailLbl, &ClickLabel::clicked, this, &ModifyAccounts::openPartyEditor);
    connectPanels();
}

// ---- following the current rows

std::optional<qlonglong> ModifyAccounts::currentMainCode() const { return codeIn(MainCode); }

// While a main type is being added its sub types are none yet.
std::optional<qlonglong> ModifyAccounts::mainType() const {
    return AddingMainType ? std::nullopt : currentMainCode();
}

void ModifyAccounts::loadMainTypes(std::optional<qlonglong> keep) {
    MainTypeRst = db::Recordset::open(
        db_, QStringLiteral("SELECT TypeID, Type, NatureID FROM AccLevel1 ORDER BY TypeID"));
    showRecords(MainTypeRst, L1List, QStringLiteral("Type"), QStringLiteral("TypeID"), keep);
    showMainType();
}

void ModifyAccounts::showMainType() {
    const QSignalBlocker block(FSList);
    if (hasCurrentRow(MainTypeRst)) {
        const qlonglong code = MainTypeRst.integer(QStringLiteral("TypeID"));
        MainCode->setText(QString::number(code));
        CatCodeTxt->setText(MainTypeRst.text(QStringLiteral("Type")));
        FSList->setCurrentIndex(FSList->findData(MainTypeRst.integer(QStringLiteral("NatureID"))));
        if (FSList->currentIndex() < 0) FSList->setEditText(QString());
        switch (code) {
        case AccountClass::Bank:
            DetailLbl->setText(QStringLiteral("Click Here to Record Details of Bank Accounts ...."));
            break;
        case AccountClass::Customers:
            DetailLbl->setText(QStringLiteral("Click Here to Record Details of Customers ...."));
            break;
        case AccountClass::Vendors:
            DetailLbl->setText(QStringLiteral("Click Here to Record Details of Suppliers / Vendors ...."));
            break;
        default: DetailLbl->clear();
        }
    } else {
        MainCode->clear();
        CatCodeTxt->clear();
        FSList->setCurrentIndex(-1);
        FSList->setEditText(QString());
        DetailLbl->clear();
    }
    DetailLbl->setVisible(!DetailLbl->text().isEmpty());
    loadSubTypes(std::nullopt);
}

void ModifyAccounts::showAccount() {
    static const char* const columns[] = {"Contact", "Address", "Branch", "AccountTitle", "AccountNo",
                                          "Phone", "Mobile", "Fax", "EMail", "Website",
                                          "SalesTaxRegnNo", "NTN", "CreditLimit", "CreditTerms",
                                          "Remarks", "EmpID", "Region1ID", "Region2ID", "SectorID"};
    if (hasCurrentRow(AccRst)) {
        AccCode->setText(QString::number(AccRst.integer(QStringLiteral("AccCode"))));
        AccCodeTxt->setText(AccRst.text(QStringLiteral("AccName")));
        for (int i = 0; i < AccBox.size(); ++i) {
            const QString column = QString::fromLatin1(columns[i]);
            const QVariant v = AccRst.value(column);
            // Amounts show exactly as stored, never as a binary fraction.
            AccBox[i]->setText(v.isNull() ? QString()
                               : i == 12  ? db::Decimal::fromVariant(v).toString()
                                          : v.toString());
        }
        AccDefault->setChecked(AccRst.boolean(QStringLiteral("Default")));
    } else {
        AccCode->clear();
        AccCodeTxt->clear();
        for (QLineEdit* e : AccBox) e->clear();
        AccDefault->setChecked(false);
    }
}

void ModifyAccounts::refreshEnabling() {
    L1Frame->setEnabled(!AddingSubType && !AddingAccount);
    L1List->setEnabled(!AddingMainType);
    AddBttn->setEnabled(!AddingMainType);
    DelBttn->setEnabled(!AddingMainType);
    FSList->setEnabled(AddingMainType);
    enablePanels(mainPanelHasRows() && !AddingMainType, !AddingMainType);
    FindBttn->setEnabled(!AddingAccount);
}

void ModifyAccounts::positionOn(qlonglong typeId, qlonglong level2Id, qlonglong accCode) {
    reportDbErrors(this, windowTitle(), [&] {
        loadMainTypes(typeId);
        loadSubTypes(level2Id);
        loadAccounts(accCode);
    });
    refreshEnabling();
}

// ---- main account types

void ModifyAccounts::proposeMainCode() {
    if (!AddingMainType) return;
    const int i = FSList->findText(FSList->currentText(), Qt::MatchFixedString);
    if (i < 0 || FSList->currentText().isEmpty()) {
        MainCode->clear();
        return;
    }
    QVector<MainTypeNature> rows;
    db::Recordset all = MainTypeRst.clone();
    for (all.moveFirst(); !all.eof(); all.moveNext())
        rows.append({all.integer(QStringLiteral("TypeID")), int(all.integer(QStringLiteral("NatureID")))});
    const std::optional<qlonglong> code = nextMainTypeCode(FSList->itemData(i).toInt(), rows);
    MainCode->setText(code ? QString::number(*code) : QString());
}

void ModifyAccounts::addMain() {
    AddingMainType = true;
    {
        const QSignalBlocker block(FSList);
        MainCode->clear();
        CatCodeTxt->clear();
        FSList->setCurrentIndex(-1);
        FSList->setEditText(QString());
    }
    DetailLbl->clear();
    DetailLbl->hide();
    reportDbErrors(this, windowTitle(), [&] { loadSubTypes(std::nullopt); });
    refreshEnabling();
    FSList->setFocus();
}

void ModifyAccounts::saveMain() {
    if (!mainPanelHasRows() && !AddingMainType) return refuse(this, kClickAdd, kCannotSave, CatCodeTxt);
    const std::optional<qlonglong> code = currentMainCode();
    if (!code)
        return refuse(this, levelFullMessage(ChartLevel::MainType), kCannotSave, FSList);
    const QString name = CatCodeTxt->text();
    if (name.isEmpty()) return refuse(this, QStringLiteral("Enter main account type to save."), kCannotSave, CatCodeTxt);
    const platform::StaleRowWords words =
        cancelReadsAgain(QStringLiteral("This main account type"), QStringLiteral("main account types"));
    if (!writeRefusing(this, words, AddingMainType ? static_cast<QWidget*>(FSList) : CatCodeTxt, [&] {
            if (AddingMainType) {
                const int i = FSList->findText(FSList->currentText(), Qt::MatchFixedString);
                masters::addMainType(db_, {*code, name, FSList->itemData(i).toInt()});
            } else {
                masters::renameMainType(db_, *code, name, shownRead(MainTypeRst));
            }
        }))
        return;
    AddingMainType = false;
    reportDbErrors(this, windowTitle(), [&] { loadMainTypes(*code); });
    refreshEnabling();
    L1List->setFocus();
}

void ModifyAccounts::cancelMain() {
    if (!cancelPanelEdits(this, AddingMainType, mainPanelHasRows(), currentMainCode(),
                          [this](std::optional<qlonglong> keep) { loadMainTypes(keep); }))
        return;
    refreshEnabling();
    L1List->setFocus();
}

void ModifyAccounts::deleteMain() {
    if (!mainPanelHasRows() || !currentMainCode())
        return refuse(this, QStringLiteral("There is no main account type to be deleted."),
                      QStringLiteral("No Main Account Type"));
    const qlonglong code = *currentMainCode();
    deleteOnConfirm(
        this,
        [&]() -> std::optional<Refusal> {
            const DeleteBlock block = mainTypeDeleteBlock(db_, code);
            if (block == DeleteBlock::None) return std::nullopt;
            return accountEditorDeleteRefusal(block);
        },
        QStringLiteral("Are you sure, you want to delete this selected main account type?"),
        [&] {
            masters::deleteMainType(db_, code, shownRead(MainTypeRst));
            loadMainTypes(std::nullopt);
        },
        cancelReadsAgain(QStringLiteral("This main account type"), QStringLiteral("main account types"), true));
    refreshEnabling();
}

// ---- accounts

QWidget* ModifyAccounts::clearAccountDetails() {
    for (QLineEdit* e : AccBox) e->clear();
    return AccCodeTxt;
}

// The hidden boxes give a new account its party details (empty, the links their defaults); a
// stored account's are the party editors', which a save here neither writes nor compares.
bool ModifyAccounts::takeAccountDetails(AccountRow& row) {
    bool numeric = false;
    const db::Decimal limit = db::Decimal::fromString(AccBox[12]->text(), &numeric);
    row.creditLimit = numeric ? limit : db::Decimal();
    row.empId = wholeOr(AccBox[15]->text(), 0);
    row.region1Id = wholeOr(AccBox[16]->text(), 1);
    row.region2Id = wholeOr(AccBox[17]->text(), 1);
    row.sectorId = wholeOr(AccBox[18]->text(), 1);
    return true;
}

// ---- other buttons

void ModifyAccounts::openPartyEditor() {
    QString target;
    switch (currentMainCode().value_or(0)) {
    case AccountClass::Bank: target = QStringLiteral("ModifyBanks"); break;
    case AccountClass::Customers: target = QStringLiteral("ModifyCustomers"); break;
    case AccountClass::Vendors: target = QStringLiteral("ModifySuppliers"); break;
    default: return;
    }
    QWidget* owner = parentWidget();
    // This window closes first; the party editor takes its place.
    close();
    platform::WindowRegistry::instance().open(target, platform::WindowMode::Modal, owner);
}

void ModifyAccounts::find() {
    session::loginState().CAType = 1;
    platform::WindowRegistry::instance().open(QStringLiteral("ChartofAccounts"), platform::WindowMode::Modal, this);
}

void ModifyAccounts::print(int index) {
    AccList::Part part;
    if (index >= 1) {
        part.typeId = currentMainCode();
        if (!part.typeId) return;
    }
    if (index == 2) {
        part.level2Id = currentSubCode();
        if (!part.level2Id) return;
    }
    AccList::print(this, db_, part);
}

void ModifyAccounts::done(int result) {
    AddingMainType = false;
    AccountPanels::done(result);
}

}  // namespace masters
