/*
 * Edits an inventory chart in three linked panels: categories, the sub-categories of the current
 * category and the items of the current sub-category. Data runs downward: showing a row puts its
 * code in that panel's code box, and the panel below is read from the database by that text, so
 * reloading the top panel refreshes all three. The vectors cats_, subs_ and items_ back the lists,
 * and cat_, sub_ and item_ index them, with -1 for no stored row. An add sets one of three Adding
 * flags and locks the other panels until the matching end...Edit method clears the flag, unlocks
 * them and reads that panel again.
 */
#include "masters/ModifyInventory.h"

#include "platform/AmountInput.h"

#include "masters/InventoryPrints.h"
#include "masters/InventoryUi.h"

#include "session/AppHooks.h"
#include "session/LoginState.h"
#include "session/SharedLists.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "platform/MessageBox.h"
#include "platform/WindowRegistry.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRegularExpressionValidator>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace masters {

using namespace inv;

// Gives a price, quantity or rate box its typing rules; the noun in what identifies the box in
// messages. saveItem later asks numberBoxTaken about the same boxes, so a numeric box added to the
// form belongs in both places.
void makeNumberBox(QLineEdit* box, const QString& what) {
    // A key that would make the text other than digits with one point is dropped; a decimal
    // beyond those a value holds is kept, and refused with a message.
    platform::makeBoundedNumberBox(box, platform::AmountSign::Unsigned, kBoxPlaces, what);
}

ModifyInventory::ModifyInventory(QWidget* parent) : EditorDialog(parent), db_(session::loginState().Veskconn) {
    setObjectName(QStringLiteral("ModifyInventory"));
    setWindowTitle(QStringLiteral("Chart of Inventory"));
    build();
    // Brands are loaded before categories because loadCategories runs on down to showItem, which
    // looks up the item's brand in BrandList. With the picker still empty, the first item would
    // come up with no brand selected.
    guarded(this, windowTitle(), [&] {
        loadBrands();
        loadCategories({});
    });
    // Called once more outside the guarded block, so the frames match whatever rows were loaded:
    // with no categories, the two lower frames are disabled.
    applyFrameRules();
}

// Covers a window destroyed without done() having run. Once done() has set closed_, the reload is
// already scheduled and is not asked for a second time here.
ModifyInventory::~ModifyInventory() {
    if (!closed_) session::scheduleItemListReload();
}

// Creates the widgets panel by panel, then makes the connections, and reads no data itself. The
// constructor loads rows only afterwards, so the widgets that the show methods write to already
// exist by then.
void ModifyInventory::build() {
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(headingLabel(QStringLiteral("CHART OF INVENTORY"), this));
    const auto framed = layOutPanel;

    L1Frame = new QGroupBox(QStringLiteral("Inventory Categories"), this);
    L1Frame->setObjectName(QStringLiteral("L1Frame"));
    L1List = list(QStringLiteral("L1List"), L1Frame);
    CatCode = box(QStringLiteral("CatCode"), L1Frame, 5, true);
    CatCodeTxt = box(QStringLiteral("CatCodeTxt"), L1Frame, 255);
    {
        const PanelButtons b = panelButtons(L1Frame, QString());
        AddBttn = b.add, SaveBttn = b.save, CancelBttn = b.cancel, DelBttn = b.del;
    }
    // The print buttons are appended in pairs, and their position in PrintBttn is the index handed
    // to print(): 0 and 1 here, 2 and 3 for sub-categories, 4 and 5 for items. Changing the order
    // of the appends changes what each button prints.
    PrintBttn << button(QStringLiteral("Chart"), QStringLiteral("PrintBttn_0"), L1Frame)
              << button(QStringLiteral("Price List"), QStringLiteral("PrintBttn_1"), L1Frame);
    {
        auto* form = new QFormLayout;
        form->addRow(QStringLiteral("Main Category Code"), CatCode);
        form->addRow(QStringLiteral("Main Category Name"), CatCodeTxt);
        framed(L1Frame, L1List, form, {AddBttn, SaveBttn, CancelBttn, DelBttn, PrintBttn[0], PrintBttn[1]});
    }
    outer->addWidget(L1Frame);

    L2Frame = new QGroupBox(QStringLiteral("Sub Inventory Categories"), this);
    L2Frame->setObjectName(QStringLiteral("L2Frame"));
    L2List = list(QStringLiteral("L2List"), L2Frame);
    SubCatCode = box(QStringLiteral("SubCatCode"), L2Frame, 7, true);
    SubCatCodeTxt = box(QStringLiteral("SubCatCodeTxt"), L2Frame, 100);
    {
        const PanelButtons b = panelButtons(L2Frame, QStringLiteral("2"));
        AddBttn2 = b.add, SaveBttn2 = b.save, CancelBttn2 = b.cancel, DelBttn2 = b.del;
    }
    PrintBttn << button(QStringLiteral("Chart"), QStringLiteral("PrintBttn_2"), L2Frame)
              << button(QStringLiteral("Price List"), QStringLiteral("PrintBttn_3"), L2Frame);
    {
        auto* form = new QFormLayout;
        form->addRow(QStringLiteral("Sub Category Code"), SubCatCode);
        form->addRow(QStringLiteral("Sub Category Name"), SubCatCodeTxt);
        framed(L2Frame, L2List, form, {AddBttn2, SaveBttn2, CancelBttn2, DelBttn2, PrintBttn[2], PrintBttn[3]});
    }
    outer->addWidget(L2Frame);

    L3Frame = new QGroupBox(QStringLiteral("List of Inventory Items"), this);
    L3Frame->setObjectName(QStringLiteral("L3Frame"));
    L3List = list(QStringLiteral("L3List"), L3Frame);
    // One length per InvTxt index, so the array must keep 11 entries for boxes 0 to 10. The form
    // below lays the boxes out in a different order, for example box 7, the description, right
    // after box 1, so an index says nothing about screen position.
    const int lengths[] = {11, 255, 14, 14, 5, 14, 8, 32767, 8, 14, 14};
    for (int i = 0; i <= 10; ++i) InvTxt << box(QStringLiteral("InvTxt_%1").arg(i), L3Frame, lengths[i], i == 0);
    makeNumberBox(InvTxt[2], QStringLiteral("purchase price"));
    makeNumberBox(InvTxt[3], QStringLiteral("selling price"));
    makeNumberBox(InvTxt[5], QStringLiteral("re-order quantity"));
    makeNumberBox(InvTxt[6], QStringLiteral("excise duty rate"));
    makeNumberBox(InvTxt[8], QStringLiteral("sales tax rate"));
    makeNumberBox(InvTxt[9], QStringLiteral("valuation cost"));
    BrandList = new QComboBox(L3Frame);
    BrandList->setObjectName(QStringLiteral("BrandList"));
    BrandList->setEditable(true);
    // Text typed into the editable picker must not become a new entry; saveItem accepts only text
    // that matches a brand already listed.
    BrandList->setInsertPolicy(QComboBox::NoInsert);
    BrandBttn = button(QStringLiteral(".."), QStringLiteral("BrandBttn"), L3Frame);
    Tax1Lbl = new QLabel(QStringLiteral("%"), L3Frame);
    Tax1Lbl->setObjectName(QStringLiteral("Tax1Lbl"));
    Tax2Lbl = new QLabel(QStringLiteral("%"), L3Frame);
    Tax2Lbl->setObjectName(QStringLiteral("Tax2Lbl"));
    auto* t1 = optionPair(L3Frame, QStringLiteral("T1"), QStringLiteral("Percent"), QStringLiteral("Amount"), T1);
    t1->setObjectName(QStringLiteral("Tax1Frame"));
    auto* t2 = optionPair(L3Frame, QStringLiteral("T2"), QStringLiteral("Percent"), QStringLiteral("Amount"), T2);
    auto* cost = optionPair(L3Frame, QStringLiteral("CostOpt"), QStringLiteral(" Weighted Average Price"),
                            QStringLiteral("Manual Valuation Cost"), CostOpt);
    t2->hide();
    StatusOpt = new QCheckBox(QStringLiteral("Inactive Item"), L3Frame);
    StatusOpt->setObjectName(QStringLiteral("StatusOpt"));
    Rt1Opt = new QCheckBox(L3Frame);
    Rt1Opt->setObjectName(QStringLiteral("Rt1Opt"));
    Rt2Opt = new QCheckBox(L3Frame);
    Rt2Opt->setObjectName(QStringLiteral("Rt2Opt"));
    VM = new QCheckBox(L3Frame);
    VM->setObjectName(QStringLiteral("VM"));
    // These widgets are hidden but still in use: showItem fills them and saveItem reads the excise
    // rate back from box 6, so a stored rate passes through an edit unchanged. Removing box 6
    // would also shift the indexes of the boxes after it.
    for (QWidget* w : {static_cast<QWidget*>(Rt1Opt), static_cast<QWidget*>(Rt2Opt), static_cast<QWidget*>(VM),
                       static_cast<QWidget*>(InvTxt[6]), static_cast<QWidget*>(Tax2Lbl)})
        w->hide();
    {
        const PanelButtons b = panelButtons(L3Frame, QStringLiteral("3"));
        AddBttn3 = b.add, SaveBttn3 = b.save, CancelBttn3 = b.cancel, DelBttn3 = b.del;
    }
    FindBttn = button(QStringLiteral("Find"), QStringLiteral("FindBttn"), L3Frame);
    PrintBttn << button(QStringLiteral("Chart"), QStringLiteral("PrintBttn_4"), L3Frame)
              << button(QStringLiteral("Price List"), QStringLiteral("PrintBttn_5"), L3Frame);
    SCFrame = keysHint(this);
    {
        auto* form = new QFormLayout;
        form->addRow(QStringLiteral("Item Code"), InvTxt[0]);
        form->addRow(QStringLiteral("Item Name"), InvTxt[1]);
        form->addRow(QStringLiteral("Item Description"), InvTxt[7]);
        auto* brand = new QHBoxLayout;
        brand->addWidget(BrandList, 1);
        brand->addWidget(BrandBttn);
        form->addRow(QStringLiteral("Brand Name"), brand);
        form->addRow(QStringLiteral("Rack No."), InvTxt[10]);
        form->addRow(QStringLiteral("Purchase Price"), InvTxt[2]);
        form->addRow(QStringLiteral("Selling Price"), InvTxt[3]);
        form->addRow(QStringLiteral("Measurement Unit"), InvTxt[4]);
        form->addRow(QStringLiteral("Re-Order Quantity"), InvTxt[5]);
        auto* tax = new QHBoxLayout;
        tax->addWidget(InvTxt[8], 1);
        tax->addWidget(Tax1Lbl);
        tax->addWidget(t1);
        form->addRow(QStringLiteral("Sales Tax Rate"), tax);
        form->addRow(QStringLiteral("Cost Valuation Method"), cost);
        form->addRow(QStringLiteral("Valuation Cost"), InvTxt[9]);
        form->addRow(QString(), StatusOpt);
        framed(L3Frame, L3List, form,
               {AddBttn3, SaveBttn3, CancelBttn3, DelBttn3, FindBttn, PrintBttn[4], PrintBttn[5]});
    }
    outer->addWidget(L3Frame);
    outer->addWidget(SCFrame);

    connect(L1List, &QListWidget::currentRowChanged, this, [this](int row) {
        // A list row is used directly as an index into cats_, so both must keep the same order.
        // The range check drops the -1 that Qt sends when a list loses its current row, as well as
        // a row the vector does not hold; an empty panel is shown by the loaders calling
        // showCategory(-1) themselves.
        if (row >= 0 && row < cats_.size()) showCategory(row);
    });
    connect(L2List, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row < subs_.size()) showSubCategory(row);
    });
    connect(L3List, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row < items_.size()) showItem(row);
    });
    // A code typed while adding a category has no sub-categories yet.
    connect(CatCode, &QLineEdit::textEdited, this, [this] {
        // The signal is textEdited, which Qt sends for typing but not for setText, so showCategory
        // filling the box does not start a second read.
        if (AddingCategory) guarded(this, windowTitle(), [&] { loadSubCategories({}); });
    });
    // Watching the first button is enough, since a switch between the two options changes its
    // state either way.
    connect(T1[0], &QRadioButton::toggled, this, [this] { refreshTaxLabel(true); });
    connect(T2[0], &QRadioButton::toggled, this, [this] { refreshTaxLabel(false); });
    // The unit is part of the label's input, so a change to the unit box must renew both tax
    // labels as well.
    connect(InvTxt[4], &QLineEdit::textChanged, this, [this] {
        refreshTaxLabel(true);
        refreshTaxLabel(false);
    });
    connect(CostOpt[0], &QRadioButton::toggled, this, [this] { refreshCostLock(); });

    connect(AddBttn, &QPushButton::clicked, this, [this] { addCategory(); });
    connect(SaveBttn, &QPushButton::clicked, this, [this] { saveCategory(); });
    connect(CancelBttn, &QPushButton::clicked, this, [this] { cancelCategory(); });
    connect(DelBttn, &QPushButton::clicked, this, [this] { deleteCategory(); });
    connect(AddBttn2, &QPushButton::clicked, this, [this] { addSubCategory(); });
    connect(SaveBttn2, &QPushButton::clicked, this, [this] { saveSubCategory(); });
    connect(CancelBttn2, &QPushButton::clicked, this, [this] { cancelSubCategory(); });
    connect(DelBttn2, &QPushButton::clicked, this, [this] { deleteSubCategory(); });
    connect(AddBttn3, &QPushButton::clicked, this, [this] { addItem(); });
    connect(SaveBttn3, &QPushButton::clicked, this, [this] { saveItem(); });
    connect(CancelBttn3, &QPushButton::clicked, this, [this] { cancelItem(); });
    connect(DelBttn3, &QPushButton::clicked, this, [this] { deleteItem(); });
    connect(BrandBttn, &QPushButton::clicked, this, [this] { openBrands(); });
    connect(FindBttn, &QPushButton::clicked, this, [this] { find(); });
    // The index is captured by value; a reference to i would be dangling by the time a button is
    // clicked.
    for (int i = 0; i < PrintBttn.size(); ++i)
        connect(PrintBttn[i], &QPushButton::clicked, this, [this, i] { print(i); });
    // Brands added meanwhile can be picked as soon as the box is entered again.
    refreshOnFocus(BrandList, [this] { guarded(this, windowTitle(), [&] { loadBrands(); }); });

    bindAccountPanelKeys(this, L3Frame, AddBttn3, [this] { addItem(); }, [this] { saveItem(); },
                         [this] { cancelItem(); });
}

// ---- Reading.

void ModifyInventory::loadBrands() {
    // Runs at start, whenever the picker gains focus and after a save finds the chosen brand gone,
    // so it has to leave the user's current choice standing.
    QVector<QPair<QString, QVariant>> entries;
    QSqlQuery q = db::exec(db_, QStringLiteral("SELECT BrandID, BrandName FROM Brands ORDER BY BrandName"));
    while (q.next()) entries.push_back({q.value(1).toString(), q.value(0).toLongLong()});
    // Both the key and the text are taken before fillPicker replaces the entries. An invalid
    // QVariant marks that no entry was current.
    const QVariant keep = BrandList->currentIndex() >= 0 ? BrandList->currentData() : QVariant();
    const QString typed = BrandList->currentText();
    fillPicker(BrandList, entries, keep);
    // With no current entry there is no key to select again, so half-typed text is put back by
    // hand; otherwise a refill on focus would lose it.
    if (!keep.isValid()) BrandList->setEditText(typed);
}

// Reads the categories again and shows the row that fillKeyedList returns, which cascades through
// all three panels. A caller passes in keep the code to stand on, or an empty string when it has
// no row to return to.
void ModifyInventory::loadCategories(const QString& keep) {
    cats_ = inventoryCategories(db_);
    showCategory(fillKeyedList(L1List, cats_, keep, [](const auto& r) { return r.catName; },
                     [](const auto& r) { return r.catId; }));
}

// Makes the given row current, or blanks the panel for a negative index. The code box must be
// filled before loadSubCategories runs, because that method reads its parent code from the box and
// not from cat_.
void ModifyInventory::showCategory(int index) {
    cat_ = index;
    if (index >= 0) selectByKey(L1List, cats_[index].catId);
    CatCode->setText(index >= 0 ? cats_[index].catId : QString());
    CatCodeTxt->setText(index >= 0 ? cats_[index].catName : QString());
    guarded(this, windowTitle(), [&] { loadSubCategories({}); });
    applyFrameRules();
}

// Takes the parent from the code box because during a category add cat_ is -1 and the typed text
// is the only code there is. The row shown then pulls in its own items through showSubCategory.
void ModifyInventory::loadSubCategories(const QString& keep) {
    subs_ = subCategoriesOf(db_, CatCode->text());
    showSubCategory(fillKeyedList(L2List, subs_, keep, [](const auto& r) { return r.subCatName; },
                     [](const auto& r) { return r.subCatId; }));
}

void ModifyInventory::showSubCategory(int index) {
    sub_ = index;
    if (index >= 0) selectByKey(L2List, subs_[index].subCatId);
    SubCatCode->setText(index >= 0 ? subs_[index].subCatId : QString());
    SubCatCodeTxt->setText(index >= 0 ? subs_[index].subCatName : QString());
    guarded(this, windowTitle(), [&] { loadItems({}); });
    applyFrameRules();
}

// Reads by the text of SubCatCode, so a caller that changes the sub-category must set that box
// first. It does not touch the frames, since their state does not depend on whether items exist.
void ModifyInventory::loadItems(const QString& keep) {
    items_ = itemsOf(db_, SubCatCode->text());
    showItem(fillKeyedList(L3List, items_, keep, [](const auto& r) { return r.itemName; },
                     [](const auto& r) { return r.itemCode; }));
}

// Fills the item form from a stored row, or empties it for a negative index. addItem uses the
// second case to get a clean form before it sets its defaults.
void ModifyInventory::showItem(int index) {
    item_ = index;
    const ItemRow r = index >= 0 ? items_[index] : ItemRow{};
    if (index >= 0) selectByKey(L3List, r.itemCode);
    const bool any = index >= 0;
    InvTxt[0]->setText(r.itemCode);
    InvTxt[1]->setText(r.itemName);
    InvTxt[7]->setText(r.description);
    InvTxt[10]->setText(r.rack);
    // Without a row the number boxes are left blank rather than showing the values of a default
    // ItemRow. The formatter chosen for each box matters later: saveItem formats the stored value
    // the same way to find out whether the user changed the text.
    InvTxt[2]->setText(any ? shown(r.purchasePrice) : QString());
    InvTxt[3]->setText(any ? shown(r.sellingPrice) : QString());
    InvTxt[4]->setText(any ? r.unit : QString());
    InvTxt[5]->setText(any ? shown(r.reorderLevel) : QString());
    InvTxt[6]->setText(any ? shownTaxRate(r.tax2Rate) : QString());
    InvTxt[8]->setText(any ? shownTaxRate(r.tax1Rate) : QString());
    InvTxt[9]->setText(any ? shown(r.valuationCost2) : QString());
    // A brand key that is not in the picker leaves nothing selected, so the previous item's brand
    // cannot stay on screen and be saved with this one.
    if (!any || !selectPickerKey(BrandList, r.brandId)) BrandList->setCurrentIndex(-1);
    Rt1Opt->setChecked(r.tax1Percent);
    Rt2Opt->setChecked(r.tax2Percent);
    VM->setChecked(r.weightedAverage);
    // The wanted button of the pair is switched on, never the other one off, because Qt does not
    // let the checked button of an exclusive group be unchecked directly.
    T1[r.tax1Percent ? 0 : 1]->setChecked(true);
    T2[r.tax2Percent ? 0 : 1]->setChecked(true);
    CostOpt[r.weightedAverage ? 0 : 1]->setChecked(true);
    StatusOpt->setChecked(r.inactive);
    // Called directly because the toggled and textChanged signals come only on a change: moving
    // between two items with the same options and unit would send none.
    refreshTaxLabel(true);
    refreshTaxLabel(false);
    refreshCostLock();
}

// Derives which frames are usable from the Adding flags and the loaded rows. A category add locks
// both lower frames and a sub-category add only the item frame. During an item add the frames stay
// as addItem set them, so that a call here cannot unlock the parent panels halfway.
void ModifyInventory::applyFrameRules() {
    if (AddingCategory) {
        L2Frame->setEnabled(false);
        L3Frame->setEnabled(false);
    } else if (AddingSubCategory) {
        L3Frame->setEnabled(false);
    } else if (!AddingItem) {
        // Each panel needs a parent to add under. With two categories and no sub-categories, for
        // instance, the sub-category frame is enabled and the item frame is not.
        L2Frame->setEnabled(!cats_.isEmpty());
        L3Frame->setEnabled(!cats_.isEmpty() && !subs_.isEmpty());
    }
    // The key hint follows the item frame, so this must come after the frames have been set.
    SCFrame->setVisible(L3Frame->isEnabled());
}

// Button 1 of the pair stands for an amount and button 0 for a percentage; the unit text is passed
// along for the label.
void ModifyInventory::refreshTaxLabel(bool sales) {
    QLabel* label = sales ? Tax1Lbl : Tax2Lbl;
    const QVector<QRadioButton*>& pair = sales ? T1 : T2;
    label->setText(rateUnitText(pair[1]->isChecked(), InvTxt[4]->text()));
}

// Under weighted average the manual cost cannot be typed, but its text stays in the box and is
// still saved.
void ModifyInventory::refreshCostLock() { InvTxt[9]->setReadOnly(CostOpt[0]->isChecked()); }

// ---- Categories.

void ModifyInventory::addCategory() {
    // The flag must be set before loadSubCategories below, which ends in applyFrameRules. With the
    // flag still false, that call would enable the sub-category frame again whenever cats_ has
    // rows.
    AddingCategory = true;
    cat_ = -1;
    CatCode->clear();
    CatCodeTxt->clear();
    CatCode->setReadOnly(false);
    L2Frame->setEnabled(false);
    L3Frame->setEnabled(false);
    SCFrame->hide();
    L1List->setEnabled(false);
    AddBttn->setEnabled(false);
    DelBttn->setEnabled(false);
    // Reads by the code box just cleared, so the lower panels stop showing what belongs to the
    // category that was current.
    guarded(this, windowTitle(), [&] { loadSubCategories({}); });
    CatCode->setFocus();
}

// Adds or renames, depending on AddingCategory. An unsuccessful save leaves the flag, the locks
// and the typed text as they are, so the user can correct the entry and save again.
void ModifyInventory::saveCategory() {
    if (cats_.isEmpty() && !AddingCategory) return refuse(this, kClickAdd, kCannotSave, CatCode);
    const QString code = CatCode->text().trimmed();
    const QString name = CatCodeTxt->text().trimmed();
    if (code.isEmpty()) return refuse(this, QStringLiteral("Enter category code to save."), kCannotSave, CatCode);
    if (name.isEmpty())
        return refuse(this, QStringLiteral("Enter inventory category name to save."), kCannotSave, CatCodeTxt);
    // A refusal inside the block below is an ordinary return from the lambda, so ok is what tells
    // it apart from a finished write.
    bool ok = false;
    const platform::StaleRowWords words =
        cancelReadsAgain(QStringLiteral("This category"), QStringLiteral("categories"));
    writeRefusing(this, words, nullptr, [&] {
        if (AddingCategory) {
            if (categoryExists(db_, code))
                return refuse(this, QStringLiteral("A category is already present with the same code. Give a different code."),
                              kCannotSave, CatCode);
            // The namespace is spelled out because the member function of the same name hides the
            // free one inside this class. The same holds for the other add and delete calls, while
            // renameCategory and updateItem have no such member.
            masters::addCategory(db_, {code, name});
        } else {
            // The key comes from the loaded row, not from the box, and the row's read value goes
            // with it, so the write refers to the row as it was when loaded.
            renameCategory(db_, cats_[cat_].catId, name, cats_[cat_].read);
        }
        ok = true;
    });
    if (!ok) return;
    endCategoryEdit(code);
    L1List->setFocus();
}

void ModifyInventory::cancelCategory() {
    if (cats_.isEmpty() && !AddingCategory) return;
    // The text must be taken before the reload overwrites the box. A code typed for a new category
    // is not stored, so there is no row to return to; for an existing one the same row is read
    // again and typed changes are dropped.
    const QString keep = AddingCategory ? QString() : CatCode->text();
    endCategoryEdit(keep);
    L1List->setFocus();
}

// Common end of a save and a cancel. The flag is cleared first because the reload ends in
// applyFrameRules, which would otherwise keep the lower frames locked.
void ModifyInventory::endCategoryEdit(const QString& keep) {
    AddingCategory = false;
    CatCode->setReadOnly(true);
    L1List->setEnabled(true);
    AddBttn->setEnabled(true);
    DelBttn->setEnabled(true);
    guarded(this, windowTitle(), [&] { loadCategories(keep); });
    applyFrameRules();
}

void ModifyInventory::deleteCategory() {
    if (cats_.isEmpty() || cat_ < 0)
        return refuse(this, QStringLiteral("There is no category to be deleted."), QStringLiteral("No Category"));
    const QString code = cats_[cat_].catId;
    const db::RowRead read = cats_[cat_].read;
    const platform::StaleRowWords words =
        cancelReadsAgain(QStringLiteral("This category"), QStringLiteral("categories"), true);
    writeRefusing(this, words, nullptr, [&] {
        // Children are checked before the question is asked, so the user does not confirm a
        // deletion that is then refused.
        if (categoryHasSubCategories(db_, code))
            return refuse(this,
                          QStringLiteral("There have been sub categories present in this category. Delete them before "
                                         "deleting it."),
                          kCannotDelete);
        if (!confirmDelete(this, QStringLiteral("Are you sure, you want to delete this selected category?"))) return;
        masters::deleteCategory(db_, code, read);
        // Reached only after the delete call has returned; a refusal or a declined question leaves
        // the lists and the selection alone.
        loadCategories({});
    });
    applyFrameRules();
}

// ---- Sub-categories.

void ModifyInventory::addSubCategory() {
    if (cat_ < 0) return;
    QStringList codes;
    for (const SubCategoryRow& s : subs_) codes << s.subCatId;
    AddingSubCategory = true;
    sub_ = -1;
    // The next code is worked out from the category's code and the codes now in subs_, and may
    // come back empty when none is left, which saveSubCategory reports. It must be in the box
    // before loadItems, which reads by that box.
    SubCatCode->setText(nextSubCategoryCode(cats_[cat_].catId, codes));
    SubCatCodeTxt->clear();
    guarded(this, windowTitle(), [&] { loadItems({}); });
    // The new code was built from the current category, so the category must not change until the
    // add ends.
    L1Frame->setEnabled(false);
    L3Frame->setEnabled(false);
    SCFrame->hide();
    L2List->setEnabled(false);
    AddBttn2->setEnabled(false);
    DelBttn2->setEnabled(false);
    SubCatCodeTxt->setFocus();
}

// Follows saveCategory, with one more outcome: the parent category may be gone by the time of the
// write, which the categoryGone entry handles by dropping the edit and reading the categories
// again.
void ModifyInventory::saveSubCategory() {
    if (subs_.isEmpty() && !AddingSubCategory) return refuse(this, kClickAdd, kCannotSave, SubCatCodeTxt);
    const QString code = SubCatCode->text().trimmed();
    const QString name = SubCatCodeTxt->text().trimmed();
    if (code.isEmpty())
        return refuse(this,
                      QStringLiteral("You have added maximum number of sub categories in the selected main category."),
                      kCannotSave, SubCatCode);
    if (name.isEmpty())
        return refuse(this, QStringLiteral("Enter sub inventory category name to save."), kCannotSave, SubCatCodeTxt);
    bool ok = false;
    const platform::StaleRowWords words =
        cancelReadsAgain(QStringLiteral("This sub category"), QStringLiteral("sub categories"));
    writeRefusing(this, words, nullptr, [&] {
        if (AddingSubCategory) {
            if (subCategoryExists(db_, code))
                return refuse(this,
                              QStringLiteral("A sub category is already present with the same code. Give a different code."),
                              kCannotSave, SubCatCode);
            masters::addSubCategory(db_, {code, name, CatCode->text()});
        } else {
            renameSubCategory(db_, subs_[sub_].subCatId, name, subs_[sub_].read);
        }
        ok = true;
    }, {categoryGone(QStringLiteral("sub category"), [this] { endSubCategoryEdit({}); })});
    if (!ok) return;
    endSubCategoryEdit(code);
    L2List->setFocus();
}

// Describes, for a write, the case where the chosen category no longer exists. The row argument
// completes the advice: "sub category" gives "Choose another inventory category, then add the sub
// category there." The closure copies dropPending, so it does not depend on the caller's reference
// staying alive.
ChosenList ModifyInventory::categoryGone(const QString& row, const std::function<void()>& dropPending) {
    return {QStringLiteral("StockLevel1"), QStringLiteral("The inventory category chosen"),
            QStringLiteral("Choose another inventory category, then add the %1 there.").arg(row), nullptr,
            [this, dropPending] {
                // The pending edit ends first, which clears its flag and unlocks the panels. That
                // step reloads only its own panel, under the category that is gone, so the
                // categories are then read again from the top.
                dropPending();
                guarded(this, windowTitle(), [&] { loadCategories({}); });
            }};
}

void ModifyInventory::cancelSubCategory() {
    if (subs_.isEmpty() && !AddingSubCategory) return;
    // As with a category, a pending code has no stored row to go back to.
    const QString keep = AddingSubCategory ? QString() : SubCatCode->text();
    endSubCategoryEdit(keep);
    L2List->setFocus();
}

// Unlocks the category panel again and reloads only the sub-categories. CatCode has not changed
// during the edit, so the list stays under the same category.
void ModifyInventory::endSubCategoryEdit(const QString& keep) {
    AddingSubCategory = false;
    L2List->setEnabled(true);
    AddBttn2->setEnabled(true);
    DelBttn2->setEnabled(true);
    L1Frame->setEnabled(true);
    guarded(this, windowTitle(), [&] { loadSubCategories(keep); });
    applyFrameRules();
}

void ModifyInventory::deleteSubCategory() {
    if (subs_.isEmpty() || sub_ < 0)
        return refuse(this, QStringLiteral("There is no sub categories to be deleted."), QStringLiteral("No Sub Category"));
    const QString code = subs_[sub_].subCatId;
    const db::RowRead read = subs_[sub_].read;
    const platform::StaleRowWords words =
        cancelReadsAgain(QStringLiteral("This sub category"), QStringLiteral("sub categories"), true);
    writeRefusing(this, words, nullptr, [&] {
        // A sub-category that still has items is refused before the question, as a category with
        // sub-categories is.
        if (subCategoryHasItems(db_, code))
            return refuse(this,
                          QStringLiteral("There have been items present in this sub category. Delete them before "
                                         "deleting it."),
                          kCannotDelete);
        if (!confirmDelete(this, QStringLiteral("Are you sure, you want to delete this selected sub category?")))
            return;
        masters::deleteSubCategory(db_, code, read);
        loadSubCategories({});
    });
    applyFrameRules();
}

// ---- Items.

void ModifyInventory::addItem() {
    // The key binding set up in build() also leads here, so a second call during an add is turned
    // away; it would wipe what has been typed so far.
    if (sub_ < 0 || AddingItem) return;
    QStringList codes;
    for (const ItemRow& r : items_) codes << r.itemCode;
    const QString code = nextItemCode(subs_[sub_].subCatId, codes);
    // Must come after the code is worked out and before the defaults are set, because it empties
    // every item box, the code included. It also sets item_ to -1, so the pending item is not tied
    // to a stored row.
    showItem(-1);
    AddingItem = true;
    InvTxt[0]->setText(code);
    for (int i : {2, 3, 5, 9}) InvTxt[i]->setText(QStringLiteral("0.00"));
    InvTxt[4]->setText(QStringLiteral("Pcs"));
    InvTxt[6]->setText(QStringLiteral("0"));
    InvTxt[8]->setText(QStringLiteral("0"));
    selectPickerKey(BrandList, qlonglong(1));
    // The new code begins with the current sub-category's code, so both parent panels are locked.
    // The item frame stays enabled, and only its list and the Add, Delete and Find buttons are
    // switched off.
    L1Frame->setEnabled(false);
    L2Frame->setEnabled(false);
    L3List->setEnabled(false);
    AddBttn3->setEnabled(false);
    DelBttn3->setEnabled(false);
    FindBttn->setEnabled(false);
    InvTxt[1]->setFocus();
}

void ModifyInventory::saveItem() {
    if (items_.isEmpty() && !AddingItem) return refuse(this, kClickAdd, kCannotSave);
    // For an update this is the row as loaded, for an add a blank one. Since r starts as a copy,
    // fields without a box, such as read, reach updateItem with their loaded values.
    const ItemRow stored = (!AddingItem && item_ >= 0) ? items_[item_] : ItemRow{};
    ItemRow r = stored;
    r.itemCode = InvTxt[0]->text().trimmed();
    if (r.itemCode.isEmpty()) return refuse(this, QStringLiteral("Enter item code to save."), kCannotSave, InvTxt[0]);
    bool taken = false;
    // The lookup runs only for an add; an existing item would find its own code and be refused.
    guarded(this, kCannotSave, [&] { taken = AddingItem && itemExists(db_, r.itemCode); });
    if (taken)
        return refuse(this,
                      QStringLiteral("An item is already present with the same item code. Give a different item code."),
                      kCannotSave, InvTxt[0]);
    r.itemName = InvTxt[1]->text().trimmed();
    if (r.itemName.isEmpty()) return refuse(this, QStringLiteral("Enter item name to save."), kCannotSave, InvTxt[1]);
    // The typed text is looked up rather than the current index, since typing in an editable
    // picker need not move the index. MatchFixedString ignores case, so "abc" finds a brand listed
    // as "ABC".
    const int brand = BrandList->findText(BrandList->currentText(), Qt::MatchFixedString);
    if (BrandList->currentText().isEmpty() || brand < 0)
        return refuse(this, QStringLiteral("Select correct brand name."), kCannotSave, BrandList);
    r.brandId = BrandList->itemData(brand).toLongLong();
    // A box holding more decimals than a value holds is refused for them first, naming it.
    for (int box : {2, 3, 5, 6, 8, 9})
        if (!platform::numberBoxTaken(InvTxt[box])) return;
    // Each number box gives what it holds; one the user left as shown keeps the stored value.
    const auto read = [&](int box, const db::Decimal& was, db::Decimal* out, bool taxRate = false) {
        // The comparison text must come from the same formatter that showItem used for the box.
        // With another one, an untouched box would look edited and its text would replace the
        // stored value.
        return numericOrKept(InvTxt[box], taxRate ? shownTaxRate(was) : shown(was), was, out);
    };
    if (!read(2, stored.purchasePrice, &r.purchasePrice))
        return refuse(this, QStringLiteral("Enter a numeric purchase price."), kCannotSave, InvTxt[2]);
    if (!read(3, stored.sellingPrice, &r.sellingPrice))
        return refuse(this, QStringLiteral("Enter a numeric selling price."), kCannotSave, InvTxt[3]);
    r.unit = InvTxt[4]->text().trimmed();
    if (r.unit.isEmpty()) return refuse(this, QStringLiteral("Enter measurement unit to save."), kCannotSave, InvTxt[4]);
    if (!read(5, stored.reorderLevel, &r.reorderLevel))
        return refuse(this, QStringLiteral("Enter a numeric re-order quantity."), kCannotSave, InvTxt[5]);
    // Box 6 is hidden, so the refusal passes the visible sales tax box beside it instead.
    if (!read(6, stored.tax2Rate, &r.tax2Rate, true))
        return refuse(this, QStringLiteral("Enter a numeric excise duty rate."), kCannotSave, InvTxt[8]);
    if (!read(8, stored.tax1Rate, &r.tax1Rate, true))
        return refuse(this, QStringLiteral("Enter a numeric sales tax rate."), kCannotSave, InvTxt[8]);
    if (!read(9, stored.valuationCost2, &r.valuationCost2))
        return refuse(this, QStringLiteral("Enter a numeric valuation cost."), kCannotSave, InvTxt[9]);
    r.weightedAverage = CostOpt[0]->isChecked();
    // Several stored fields have no box and are derived on every save, updates included. A selling
    // price of 50 is written as 50 to all three selling prices, both valuation costs take the
    // value of box 9, and packPcs is set to 1.
    r.valuationCost1 = r.valuationCost2;
    r.description = InvTxt[7]->text();
    r.rack = InvTxt[10]->text();
    r.sellingPrice2 = r.sellingPrice3 = r.sellingPrice;
    r.packPcs = 1;
    r.tax1Percent = T1[0]->isChecked();
    r.tax2Percent = T2[0]->isChecked();
    Rt1Opt->setChecked(r.tax1Percent);
    Rt2Opt->setChecked(r.tax2Percent);
    VM->setChecked(r.weightedAverage);
    r.inactive = StatusOpt->isChecked();
    r.catId = CatCode->text();
    r.subCatId = SubCatCode->text();
    // The keys of the rows this item depends on, in the same order as the lists below: category,
    // sub-category, brand.
    r.chosen = {categoryKey(r.catId), subCategoryKey(r.subCatId), brandKey(r.brandId)};
    const platform::StaleRowWords words = cancelReadsAgain(QStringLiteral("This item"), QStringLiteral("items"));
    // An item's code begins with its sub-category's: one whose category or sub-category is gone
    // goes with it, and the panels show the categories as stored.
    const auto dropItem = [this] { endItemEdit({}); };
    // The outcomes differ by what is gone. Without its category or sub-category the item's code
    // has no base, so the edit is dropped and the panels are read again from that level. A missing
    // brand only refreshes the picker, and the rest of the form stays for another choice.
    const QVector<ChosenList> lists{
        categoryGone(QStringLiteral("item"), dropItem),
        {QStringLiteral("StockLevel2"), QStringLiteral("The sub inventory category chosen"),
         QStringLiteral("Choose another sub inventory category, then add the item there."), nullptr,
         [this, dropItem] {
             dropItem();
             guarded(this, windowTitle(), [&] { loadSubCategories({}); });
         }},
        {QStringLiteral("Brands"), QStringLiteral("The brand chosen"), QStringLiteral("Select correct brand name."),
         BrandList, [this] { loadBrands(); }}};
    // No ok flag is needed here: the duplicate check was made earlier and the lambda has no
    // refusal of its own, so the returned value is enough. On false the form stays as it is,
    // unless one of the lists has already ended the edit.
    if (!writeRefusing(
            this, words, nullptr,
            [&] {
                if (AddingItem) masters::addItem(db_, r);
                else updateItem(db_, r);
            },
            lists))
        return;
    endItemEdit(r.itemCode);
    AddBttn3->setFocus();
}

void ModifyInventory::cancelItem() {
    if (items_.isEmpty() && !AddingItem) return;
    // A new item's code is not stored yet, so only an existing item is selected again after the
    // reload.
    const QString keep = AddingItem ? QString() : InvTxt[0]->text();
    endItemEdit(keep);
    L3List->setFocus();
}

// Enables both parent frames without consulting applyFrameRules: an item add can start only with a
// current sub-category, so rows exist at both levels above.
void ModifyInventory::endItemEdit(const QString& keep) {
    AddingItem = false;
    L3List->setEnabled(true);
    AddBttn3->setEnabled(true);
    DelBttn3->setEnabled(true);
    FindBttn->setEnabled(true);
    L1Frame->setEnabled(true);
    L2Frame->setEnabled(true);
    guarded(this, windowTitle(), [&] { loadItems(keep); });
}

void ModifyInventory::deleteItem() {
    if (items_.isEmpty() || item_ < 0)
        return refuse(this, QStringLiteral("There is no inventory item to be deleted."), QStringLiteral("No Item Found"));
    // A copy, because loadItems inside the callback replaces items_ and would invalidate a
    // reference into it.
    const ItemRow r = items_[item_];
    deleteItemOnConfirm(this, db_, r.itemCode, r.itemName, QStringLiteral("item"), [&] {
        masters::deleteItem(db_, r.itemCode, r.read);
        loadItems({});
    });
}

// Nothing is reloaded on return; a brand added there appears when the picker next gains focus.
void ModifyInventory::openBrands() {
    platform::WindowRegistry::instance().open(QStringLiteral("InvBrands"), platform::WindowMode::Modal, this);
}

void ModifyInventory::find() {
    platform::WindowRegistry::instance().open(QStringLiteral("ChartofInventory"), platform::WindowMode::Modal, this);
}

// Moves all three panels to one item; not to be confused with showItem, which takes a row index.
// The order is fixed, because each load reads by the code box that the load before it filled. Each
// step first cascades with no key to keep, and the next one reads its panel again to land on the
// wanted row.
void ModifyInventory::ShowItem(const QString& catId, const QString& subCatId, const QString& itemCode) {
    guarded(this, windowTitle(), [&] {
        loadCategories(catId);
        loadSubCategories(subCatId);
        loadItems(itemCode);
    });
    applyFrameRules();
}

// The index carries two choices: its size sets the scope and its parity the kind of list. Index 3,
// for example, passes the category but no sub-category and, being odd, prints the price list.
void ModifyInventory::print(int index) {
    const QString cat = index >= 2 ? CatCode->text() : QString();
    const QString sub = index >= 4 ? SubCatCode->text() : QString();
    // An empty code must stop here, since an empty category is how buttons 0 and 1 ask for the
    // whole inventory.
    if ((index >= 2 && cat.isEmpty()) || (index >= 4 && sub.isEmpty())) return;
    InventoryPrints::printItemList(this, CIRst, db_,
                                   index % 2 == 0 ? InventoryPrints::ItemList::Chart : InventoryPrints::ItemList::PriceList,
                                   cat, sub);
}

void ModifyInventory::done(int result) {
    // Unsaved work goes with the window; the shared item list reloads a second later.
    AddingCategory = AddingSubCategory = AddingItem = false;
    EditorDialog::done(result);
    // closed_ lets the two requests go out once, even if done() is called again, and tells the
    // destructor that they have been made.
    if (!closed_) {
        closed_ = true;
        session::scheduleDashboardRefresh();
        session::scheduleItemListReload();
    }
}

}  // namespace masters
