/*
 * Lets the user add, rename and delete service categories, edit the services of the chosen one,
 * and print rate lists. Data flows one way: loadCategories fills cats_ and shows one category,
 * which reads its services into items_ and shows one of those in the boxes. cat_ and item_ are
 * positions in those two vectors, with -1 for no row, and the Adding flags tell a save whether to
 * insert or update. Adding locks the lists, and both save and cancel leave through an end method
 * that unlocks them and reads the rows again.
 */
#include "masters/ModifyServices.h"

#include "session/LoginState.h"
#include "session/SharedLists.h"
#include "masters/InventoryPrints.h"
#include "masters/InventoryUi.h"
#include "masters/ModifyInventory.h"
#include "platform/AmountInput.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace masters {

using namespace inv;

// The widgets must exist before loadCategories fills them, so build runs first. applyFrameRule
// comes after the read, so the services panel is also set when the read ended early and left cats_
// empty.
ModifyServices::ModifyServices(QWidget* parent) : EditorDialog(parent), db_(session::loginState().Veskconn) {
    setObjectName(QStringLiteral("ModifyServices"));
    setWindowTitle(QStringLiteral("Chart of Services"));
    build();
    guarded(this, windowTitle(), [&] { loadCategories({}); });
    applyFrameRule();
}

// done schedules the reload of the item list and sets closed_. This covers a window destroyed
// without passing through done, and the flag keeps the reload from being asked for twice.
ModifyServices::~ModifyServices() {
    if (!closed_) session::scheduleItemListReload();
}

void ModifyServices::build() {
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(headingLabel(QStringLiteral("CHART OF SERVICES"), this));
    PrintBttn.resize(6);

    L2Frame = new QGroupBox(QStringLiteral("Service Categories"), this);
    L2Frame->setObjectName(QStringLiteral("L2Frame"));
    L2List = list(QStringLiteral("L2List"), L2Frame);
    SubCatCode = box(QStringLiteral("SubCatCode"), L2Frame, 100, true);
    SubCatCodeTxt = box(QStringLiteral("SubCatCodeTxt"), L2Frame, 100);
    {
        const PanelButtons b = panelButtons(L2Frame, QStringLiteral("2"));
        AddBttn2 = b.add, SaveBttn2 = b.save, CancelBttn2 = b.cancel, DelBttn2 = b.del;
    }
    PrintBttn[3] = button(QStringLiteral("Rate List"), QStringLiteral("PrintBttn_3"), L2Frame);
    {
        auto* form = new QFormLayout;
        form->addRow(QStringLiteral("Category Code"), SubCatCode);
        form->addRow(QStringLiteral("Category Name"), SubCatCodeTxt);
        layOutPanel(L2Frame, L2List, form, {AddBttn2, SaveBttn2, CancelBttn2, DelBttn2, PrintBttn[3]});
    }
    outer->addWidget(L2Frame);

    L3Frame = new QGroupBox(QStringLiteral("List of Services"), this);
    L3Frame->setObjectName(QStringLiteral("L3Frame"));
    L3List = list(QStringLiteral("L3List"), L3Frame);
    // Slots 2 and 5 never get a box and stay null, so a loop over InvTxt must name the indexes it
    // wants, as saveService does with 3, 6 and 8.
    InvTxt.resize(9);
    // Each pair is a box number and its length limit, so {3, 14} gives the price 14 characters.
    // Only box 0, the service code, starts read-only: addService opens it and endServiceEdit
    // closes it again.
    const QVector<QPair<int, int>> boxes = {{0, 255}, {1, 255}, {3, 14}, {4, 5}, {6, 8}, {7, 32767}, {8, 8}};
    for (const auto& [i, len] : boxes) InvTxt[i] = box(QStringLiteral("InvTxt_%1").arg(i), L3Frame, len, i == 0);
    makeNumberBox(InvTxt[3], QStringLiteral("selling price"));
    makeNumberBox(InvTxt[6], QStringLiteral("excise duty rate"));
    makeNumberBox(InvTxt[8], QStringLiteral("sales tax rate"));
    // The excise rate is not offered for editing, but its box still carries the stored rate from
    // showService to saveService.
    InvTxt[6]->hide();
    Tax1Lbl = new QLabel(QStringLiteral("%"), L3Frame);
    Tax1Lbl->setObjectName(QStringLiteral("Tax1Lbl"));
    auto* t1 = optionPair(L3Frame, QStringLiteral("T1"), QStringLiteral("Percent"), QStringLiteral("Amount"), T1);
    t1->setObjectName(QStringLiteral("Tax1Frame"));
    StatusOpt = new QCheckBox(QStringLiteral("Inactive Service"), L3Frame);
    StatusOpt->setObjectName(QStringLiteral("StatusOpt"));
    {
        const PanelButtons b = panelButtons(L3Frame, QStringLiteral("3"));
        AddBttn3 = b.add, SaveBttn3 = b.save, CancelBttn3 = b.cancel, DelBttn3 = b.del;
    }
    PrintBttn[5] = button(QStringLiteral("Rate List"), QStringLiteral("PrintBttn_5"), L3Frame);
    SCFrame = keysHint(this);
    {
        auto* form = new QFormLayout;
        form->addRow(QStringLiteral("Service Code"), InvTxt[0]);
        form->addRow(QStringLiteral("Service Name"), InvTxt[1]);
        form->addRow(QStringLiteral("Service Description"), InvTxt[7]);
        form->addRow(QStringLiteral("Selling Price"), InvTxt[3]);
        form->addRow(QStringLiteral("Measurement Unit"), InvTxt[4]);
        auto* tax = new QHBoxLayout;
        tax->addWidget(InvTxt[8], 1);
        tax->addWidget(Tax1Lbl);
        tax->addWidget(t1);
        form->addRow(QStringLiteral("Sales Tax Rate"), tax);
        form->addRow(QString(), StatusOpt);
        layOutPanel(L3Frame, L3List, form, {AddBttn3, SaveBttn3, CancelBttn3, DelBttn3, PrintBttn[5]});
    }
    outer->addWidget(L3Frame);
    outer->addWidget(SCFrame);

    // An emptied list reports row -1, which the bounds test drops. Any other row is used directly
    // as an index, so the list must keep the order of cats_; the same holds for L3List and items_
    // below.
    connect(L2List, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row < cats_.size()) showCategory(row);
    });
    connect(L3List, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row < items_.size()) showService(row);
    });
    // textEdited fires for typing and not for setText, so this runs while a new code is being
    // entered, not when showCategory fills the box. The services listed follow the code typed so
    // far.
    connect(SubCatCode, &QLineEdit::textEdited, this, [this] {
        guarded(this, windowTitle(), [&] { loadServices({}); });
    });
    connect(T1[0], &QRadioButton::toggled, this, [this] { refreshTaxLabel(); });
    // textChanged also fires for setText, so the text beside the rate follows the unit both when
    // it is typed and when showService loads another row.
    connect(InvTxt[4], &QLineEdit::textChanged, this, [this] { refreshTaxLabel(); });
    connect(AddBttn2, &QPushButton::clicked, this, [this] { addCategory(); });
    connect(SaveBttn2, &QPushButton::clicked, this, [this] { saveCategory(); });
    connect(CancelBttn2, &QPushButton::clicked, this, [this] { cancelCategory(); });
    connect(DelBttn2, &QPushButton::clicked, this, [this] { deleteCategory(); });
    connect(AddBttn3, &QPushButton::clicked, this, [this] { addService(); });
    connect(SaveBttn3, &QPushButton::clicked, this, [this] { saveService(); });
    connect(CancelBttn3, &QPushButton::clicked, this, [this] { cancelService(); });
    connect(DelBttn3, &QPushButton::clicked, this, [this] { deleteService(); });
    connect(PrintBttn[3], &QPushButton::clicked, this, [this] { print(3); });
    connect(PrintBttn[5], &QPushButton::clicked, this, [this] { print(5); });

    bindAccountPanelKeys(this, L3Frame, AddBttn3, [this] { addService(); }, [this] { saveService(); },
                         [this] { cancelService(); });
}

// Database errors are not caught here: each caller wraps the call in guarded or writeRefusing.
// fillKeyedList returns the index to show, and showing it reads the services too, so one call
// refreshes both panels.
void ModifyServices::loadCategories(const QString& keep) {
    cats_ = serviceCategories(db_);
    showCategory(fillKeyedList(L2List, cats_, keep, [](const auto& r) { return r.subCatName; },
                     [](const auto& r) { return r.subCatId; }));
}

// An index of -1 blanks the category boxes. The code box must be set before loadServices runs,
// because that method takes its category from the box and not from cat_.
void ModifyServices::showCategory(int index) {
    cat_ = index;
    if (index >= 0) selectByKey(L2List, cats_[index].subCatId);
    SubCatCode->setText(index >= 0 ? cats_[index].subCatId : QString());
    SubCatCodeTxt->setText(index >= 0 ? cats_[index].subCatName : QString());
    guarded(this, windowTitle(), [&] { loadServices({}); });
    applyFrameRule();
}

void ModifyServices::loadServices(const QString& keep) {
    items_ = itemsOf(db_, SubCatCode->text());
    showService(fillKeyedList(L3List, items_, keep, [](const auto& r) { return r.itemName; },
                     [](const auto& r) { return r.itemCode; }));
}

// With -1 the boxes come from a default ItemRow, and the number boxes are left blank instead of
// showing its zeros. addService relies on this to start from an empty form.
void ModifyServices::showService(int index) {
    item_ = index;
    const bool any = index >= 0;
    const ItemRow r = any ? items_[index] : ItemRow{};
    if (any) selectByKey(L3List, r.itemCode);
    InvTxt[0]->setText(r.itemCode);
    InvTxt[1]->setText(r.itemName);
    InvTxt[7]->setText(r.description);
    InvTxt[3]->setText(any ? shown(r.sellingPrice) : QString());
    InvTxt[4]->setText(any ? r.unit : QString());
    InvTxt[6]->setText(any ? shownTaxRate(r.tax2Rate) : QString());
    InvTxt[8]->setText(any ? shownTaxRate(r.tax1Rate) : QString());
    T1[r.tax1Percent ? 0 : 1]->setChecked(true);
    StatusOpt->setChecked(r.inactive);
    refreshTaxLabel();
}

// While something is being added the panel stays as the add method left it. Otherwise it is
// enabled only when at least one category exists, since a service needs one. The keys hint follows
// the panel's state.
void ModifyServices::applyFrameRule() {
    if (!AddingCategory && !AddingService) L3Frame->setEnabled(!cats_.isEmpty());
    SCFrame->setVisible(L3Frame->isEnabled());
}

void ModifyServices::refreshTaxLabel() {
    Tax1Lbl->setText(rateUnitText(T1[1]->isChecked(), InvTxt[4]->text()));
}

// cat_ goes to -1, so deleteCategory and addService do nothing until the new category is saved or
// cancelled. The code box is cleared before loadServices, which would otherwise read the old
// category's services again.
void ModifyServices::addCategory() {
    AddingCategory = true;
    cat_ = -1;
    SubCatCode->clear();
    SubCatCodeTxt->clear();
    SubCatCode->setReadOnly(false);
    guarded(this, windowTitle(), [&] { loadServices({}); });
    L3Frame->setEnabled(false);
    SCFrame->hide();
    L2List->setEnabled(false);
    AddBttn2->setEnabled(false);
    DelBttn2->setEnabled(false);
    SubCatCode->setFocus();
}

// Only the name of a stored category can change: the rename goes by the code and the read kept in
// cats_, while an insert takes the code typed.
void ModifyServices::saveCategory() {
    if (cats_.isEmpty() && !AddingCategory) return refuse(this, kClickAdd, kCannotSave, SubCatCodeTxt);
    const QString code = SubCatCode->text().trimmed();
    const QString name = SubCatCodeTxt->text().trimmed();
    if (code.isEmpty())
        return refuse(this, QStringLiteral("Enter sub inventory category code to save."), kCannotSave, SubCatCode);
    if (name.isEmpty())
        return refuse(this, QStringLiteral("Enter sub inventory category name to save."), kCannotSave, SubCatCodeTxt);
    // Set only as the last step of the write. A duplicate code leaves the lambda by a plain
    // return, so this flag is what tells that refusal from a finished save and keeps the user in
    // the form.
    bool ok = false;
    const platform::StaleRowWords words =
        cancelReadsAgain(QStringLiteral("This service category"), QStringLiteral("service categories"));
    writeRefusing(this, words, nullptr, [&] {
        if (AddingCategory) {
            if (subCategoryExists(db_, code))
                return refuse(this,
                              QStringLiteral("A category is already present with the same code. Give a different code."),
                              kCannotSave, SubCatCode);
            addSubCategory(db_, {code, name, kServiceCategory});
        } else {
            renameSubCategory(db_, cats_[cat_].subCatId, name, cats_[cat_].read);
        }
        ok = true;
    });
    if (!ok) return;
    endCategoryEdit(code);
    L2List->setFocus();
}

// A category being added has no stored row to return to, so nothing is kept. Otherwise the code in
// the box brings the same category back with its stored name.
void ModifyServices::cancelCategory() {
    if (cats_.isEmpty() && !AddingCategory) return;
    const QString keep = AddingCategory ? QString() : SubCatCode->text();
    endCategoryEdit(keep);
    L2List->setFocus();
}

// The flag must drop before the rows are read, because showCategory calls applyFrameRule, which
// leaves the services panel alone while AddingCategory is set.
void ModifyServices::endCategoryEdit(const QString& keep) {
    AddingCategory = false;
    SubCatCode->setReadOnly(true);
    L2List->setEnabled(true);
    AddBttn2->setEnabled(true);
    DelBttn2->setEnabled(true);
    guarded(this, windowTitle(), [&] { loadCategories(keep); });
    applyFrameRule();
}

// One category must remain: with two, either may go, and the one left is then refused. The test
// for services comes before the question, so the user is not asked to confirm a delete that would
// be turned down.
void ModifyServices::deleteCategory() {
    if (cat_ < 0) return;
    if (cats_.size() == 1)
        return refuse(this, QStringLiteral("The only service category cannot be deleted."), kCannotDelete);
    const QString code = cats_[cat_].subCatId;
    const db::RowRead read = cats_[cat_].read;
    const platform::StaleRowWords words =
        cancelReadsAgain(QStringLiteral("This service category"), QStringLiteral("service categories"), true);
    writeRefusing(this, words, nullptr, [&] {
        if (subCategoryHasItems(db_, code))
            return refuse(this,
                          QStringLiteral("There have been service present in this category. Delete them before "
                                         "deleting it."),
                          kCannotDelete);
        if (!confirmDelete(this, QStringLiteral("Are you sure, you want to delete this selected category?"))) return;
        deleteSubCategory(db_, code, read);
        loadCategories({});
    });
    applyFrameRule();
}

// Nothing happens without a current category, or on a second call that would wipe a half-typed
// service. The category panel is locked because saveService takes the category from SubCatCode at
// the moment of saving.
void ModifyServices::addService() {
    if (cat_ < 0 || AddingService) return;
    showService(-1);
    AddingService = true;
    InvTxt[0]->setReadOnly(false);
    InvTxt[3]->setText(QStringLiteral("0.00"));
    // showService(-1) left this box blank, and being hidden it cannot be filled in by the user, so
    // the zero has to be put in here.
    InvTxt[6]->setText(QStringLiteral("0"));
    InvTxt[8]->setText(QStringLiteral("0"));
    L2Frame->setEnabled(false);
    L3List->setEnabled(false);
    AddBttn3->setEnabled(false);
    DelBttn3->setEnabled(false);
    InvTxt[0]->setFocus();
}

// The checks run in the order code, duplicate code, name, numbers, and each refusal returns before
// anything is written. A stored code is read-only, so the duplicate test matters only while
// adding.
void ModifyServices::saveService() {
    if (items_.isEmpty() && !AddingService) return refuse(this, kClickAdd, kCannotSave);
    const QString code = InvTxt[0]->text().trimmed();
    if (code.isEmpty()) return refuse(this, QStringLiteral("Enter service code to save."), kCannotSave, InvTxt[0]);
    bool taken = false;
    guarded(this, kCannotSave, [&] { taken = AddingService && itemExists(db_, code); });
    if (taken)
        return refuse(this,
                      QStringLiteral("A service is already present with the same service code. Give a different "
                                     "service code."),
                      kCannotSave, InvTxt[0]);
    const QString name = InvTxt[1]->text().trimmed();
    if (name.isEmpty()) return refuse(this, QStringLiteral("Enter service name to save."), kCannotSave, InvTxt[1]);
    // Stays empty for a new service. For an existing one it holds the row as loaded, which
    // supplies the values to keep and goes on to serviceRow.
    std::optional<ItemRow> stored;
    if (!AddingService && item_ >= 0) stored = items_[item_];
    // Each number box gives what it holds; one the user left as shown keeps the stored value.
    const ItemRow was = stored.value_or(ItemRow{});
    db::Decimal price, excise, rate;
    // A box holding more decimals than a value holds is refused for them first, naming it.
    for (int box : {3, 6, 8})
        if (!platform::numberBoxTaken(InvTxt[box])) return;
    if (!numericOrKept(InvTxt[3], shown(was.sellingPrice), was.sellingPrice, &price))
        return refuse(this, QStringLiteral("Enter a numeric selling price."), kCannotSave, InvTxt[3]);
    // The cursor goes to the visible sales tax box, as the excise box is hidden.
    if (!numericOrKept(InvTxt[6], shownTaxRate(was.tax2Rate), was.tax2Rate, &excise))
        return refuse(this, QStringLiteral("Enter a numeric excise duty rate."), kCannotSave, InvTxt[8]);
    if (!numericOrKept(InvTxt[8], shownTaxRate(was.tax1Rate), was.tax1Rate, &rate))
        return refuse(this, QStringLiteral("Enter a numeric sales tax rate."), kCannotSave, InvTxt[8]);
    ItemRow r = serviceRow(code, name, InvTxt[7]->text(), price, InvTxt[4]->text().trimmed(), T1[0]->isChecked(), rate,
                           StatusOpt->isChecked(), SubCatCode->text(), stored);
    const platform::StaleRowWords words = cancelReadsAgain(QStringLiteral("This service"), QStringLiteral("services"));
    // A write that fails returns before endServiceEdit, so AddingService and the locked panels
    // stay as they were and the save can be tried again.
    if (!writeRefusing(this, words, nullptr, [&] {
            if (AddingService) addItem(db_, r);
            else updateItem(db_, r);
        }))
        return;
    endServiceEdit(code);
    AddBttn3->setFocus();
}

void ModifyServices::cancelService() {
    if (items_.isEmpty() && !AddingService) return;
    const QString keep = AddingService ? QString() : InvTxt[0]->text();
    endServiceEdit(keep);
    L3List->setFocus();
}

// Unlocks what addService locked, then reads the services of the same category. The category list
// needs no new read, since saving a service does not change it.
void ModifyServices::endServiceEdit(const QString& keep) {
    AddingService = false;
    InvTxt[0]->setReadOnly(true);
    L3List->setEnabled(true);
    AddBttn3->setEnabled(true);
    DelBttn3->setEnabled(true);
    L2Frame->setEnabled(true);
    guarded(this, windowTitle(), [&] { loadServices(keep); });
}

// item_ is -1 while a service is being added, so a pending one cannot be deleted. items_ holds one
// category's services, so the rule of keeping the last applies per category, not to the whole
// chart.
void ModifyServices::deleteService() {
    if (item_ < 0) return;
    if (items_.size() == 1) return refuse(this, QStringLiteral("The only service cannot be deleted."), kCannotDelete);
    const ItemRow r = items_[item_];
    deleteItemOnConfirm(this, db_, r.itemCode, r.itemName, QStringLiteral("service"), [&] {
        deleteItem(db_, r.itemCode, r.read);
        loadServices({});
    });
}

// Index 5 stops on an empty code, because an empty code passed on is the request for all
// categories that index 3 makes.
void ModifyServices::print(int index) {
    if (index == 5 && SubCatCode->text().isEmpty()) return;
    InventoryPrints::printServiceRates(this, CSRst, db_, index == 5 ? SubCatCode->text() : QString());
}

// closed_ lets repeated calls schedule the reload once and tells the destructor that it has been
// done.
void ModifyServices::done(int result) {
    AddingCategory = AddingService = false;
    EditorDialog::done(result);
    if (!closed_) {
        closed_ = true;
        session::scheduleItemListReload();
    }
}

}  // namespace masters
