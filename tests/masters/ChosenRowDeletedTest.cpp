// Two workstations on one file: an editor's save naming a row chosen from one of its lists (a
// customer's sub region, an item's sub-category) that the other workstation deleted after the
// list was read.
#include "MastersFixture.h"
#include "OpenListChoice.h"
#include "db/Connection.h"
#include "db/RowWriter.h"
#include "masters/Chart.h"
#include "masters/Inventory.h"
#include "masters/LookupEditors.h"
#include "masters/ModifyInventory.h"
#include "masters/PartyEditor.h"
#include "masters/PartyLookups.h"

#include <gtest/gtest.h>

#include <functional>

using namespace masters;

namespace {

// Name of the second connection. Opening and closing must use the same one, and it must differ
// from the name behind conn.
const QString kOther = QStringLiteral("other-workstation");

// Needed ahead of its definition: the cases take the fixture by reference, while the fixture is
// itself parameterized by the case type.
class ChosenRowDeleted;

// One editor and the row it is about to save: the window made ready (the row chosen), what the
// other workstation deletes, the save as the user makes it, and what the refusal says.
struct DeletedChoice {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    // Returns the window, which is then handed to save and searched for the picker. The fixture
    // comes in as an argument because the table exists before any fixture does.
    std::function<QWidget*(ChosenRowDeleted&)> choose;
    // Receives the second connection, so the editor's own connection takes no part in the delete.
    std::function<void(const QSqlDatabase&)> otherDeletes;
    std::function<void(QWidget*)> save;
    // Three parts separated by '|': what was chosen, the kind of record being saved, and the
    // advice that ends the message.
    const char* refusal;
    const char* written;  // a count of what the save would have written, 0 as it stands
    const char* picker;   // "list:entry": the list read again, showing no entry and without the row
                          // gone; none when the pending row went with it
};

// GoogleTest finds this by argument lookup and prints the case's name; otherwise it would dump the
// raw bytes of the struct.
void PrintTo(const DeletedChoice& c, std::ostream* os) { *os << c.name; }

// The helpers are made public because the lambdas in the case table are not members of the
// fixture.
class ChosenRowDeleted : public MastersFixture, public ::testing::WithParamInterface<DeletedChoice> {
public:
    // What the cases below use of the fixture.
    using MastersFixture::click;
    using MastersFixture::pick;
    using MastersFixture::show;
    using MastersFixture::type;

    void SetUp() override {
        MastersFixture::SetUp();
        // Opens the same database file a second time, which is what makes the two connections
        // behave as two workstations.
        other = db::openConnection(install->databasePath(), kOther);
        // An id of 0 stores a new row, and the id returned ties the sub regions to their region.
        const qlonglong north = saveRegion(conn, 0, "North", {});
        saveSubRegion(conn, 0, "Lahore", north, {});
        saveSubRegion(conn, 0, "Multan", north, {});
        const qlonglong south = saveRegion(conn, 0, "South", {});
        saveSubRegion(conn, 0, "Quetta", south, {});
        // West gets no sub region, so it can be deleted by itself and serves the case of a new sub
        // region's parent.
        saveRegion(conn, 0, "West", {});
        saveSector(conn, 0, "Textile", {});
        EmployeeRow zafar;
        zafar.empName = "Zafar";
        saveEmployee(conn, zafar);
        db::exec(conn, "INSERT INTO Brands (BrandName) VALUES ('Zenith')");
        addCategory(conn, {"01", "Hardware"});
        addSubCategory(conn, {"0101", "Bolts", "01"});
        // Spanners stays without items and can therefore be deleted, while Bolts holds the item
        // that the brand case edits.
        addSubCategory(conn, {"0102", "Spanners", "01"});
        addCategory(conn, {"02", "Paint"});
        ItemRow bolt;
        bolt.itemCode = "01010001";
        bolt.itemName = "Bolt";
        bolt.catId = "01";
        bolt.subCatId = "0101";
        addItem(conn, bolt);
        // A sub type without accounts, free to be deleted while a new supplier is pending under
        // it.
        addSubType(conn, {21002, "Importers", 210});
        // The stored customer starts with 1 in its manager, sector and region columns, so any
        // other value found later can only have come from a save.
        db::exec(conn, "INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID, \"Default\", EmpID, SectorID, "
                       "Region1ID, Region2ID, CreditLimit) VALUES (12001002, 'Ali & Sons', 120, 12001, 0, 1, 1, 1, 1, 0)");
    }
    void TearDown() override {
        // Qt expects no QSqlDatabase copy to be left when a connection is removed, so the member
        // is emptied before the connection is closed by name.
        other = QSqlDatabase();
        db::closeConnection(kOther);
        MastersFixture::TearDown();
    }

    // A new customer, named, every picker on "General" but those chosen after.
    ModifyCustomers* newCustomer() {
        auto* w = show(new ModifyCustomers);
        click(w->AddBttn3);
        type(w->AccCodeTxt, "Bhatti Traders");
        // With every picker on a row that stays stored, the row a case picks afterwards is the one
        // that makes the save fail. The main region comes before the sub region, as it does in the
        // cases.
        for (QComboBox* c : {w->RegionList1, w->RegionList2, w->SectorList, w->EmpList})
            EXPECT_TRUE(chooseInOpenList(c, "General", ListWay::Keys));
        return w;
    }
    ModifyCustomers* storedCustomer() {
        auto* w = show(new ModifyCustomers);
        pick(w->L3List, "Ali & Sons");
        return w;
    }
    // Makes the choices in the order given, which matters for regions: Multan lies under North, so
    // North has to be chosen first. A failed choice is reported but does not stop the helper, and
    // the window is returned in any case.
    static QWidget* choose(QWidget* w, const QVector<QPair<const char*, const char*>>& choices) {
        for (const auto& [picker, entry] : choices) {
            auto* c = w->findChild<QComboBox*>(picker);
            EXPECT_TRUE(c && chooseInOpenList(c, entry, ListWay::Keys)) << picker;
        }
        return w;
    }
    // Sends the shortcut to whatever holds the focus, as a keyboard user would, so the editor has
    // to catch it from inside a picker or a text field.
    static void ctrlS(QWidget*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier); }

    // The rows as another workstation's windows delete them, each on its own read.
    static void deleteSubRegionThere(const QSqlDatabase& db, const char* name) {
        // Rows are found by name among all those loaded, so the names in SetUp must differ. The
        // read taken here, on the other connection, is what the delete is checked against.
        for (const RegionRow& r : loadSubRegions(db, std::nullopt))
            if (r.name == name) deleteSubRegion(db, r.id, r.read);
    }
    static void deleteRegionThere(const QSqlDatabase& db, const char* name) {
        for (const RegionRow& r : loadRegions(db, false))
            if (r.name == name) deleteRegion(db, r.id, r.read);
    }
    static void deleteEmployeeThere(const QSqlDatabase& db, const char* name) {
        for (const EmployeeRow& r : loadEmployees(db))
            if (r.empName == name) deleteEmployee(db, r.empId, r.read);
    }
    static void deleteSectorThere(const QSqlDatabase& db, const char* name) {
        for (const SectorRow& r : loadSectors(db))
            if (r.name == name) deleteSector(db, r.id, r.read);
    }
    // Takes codes instead of names: the category whose list is loaded, then the sub category to
    // remove from it.
    static void deleteSubCategoryThere(const QSqlDatabase& db, const char* cat, const char* sub) {
        for (const SubCategoryRow& r : subCategoriesOf(db, cat))
            if (r.subCatId == sub) deleteSubCategory(db, r.subCatId, r.read);
    }

    QSqlDatabase other;
};

// Joins two parts of the message, hence the space at the front and the open "so " at the end.
const char kGone[] = " is no longer stored; it may have been deleted in another window or at another workstation, so ";

// Each case deletes a row that no stored record uses, so the delete itself goes through and the
// conflict appears only at the save. The lambdas capture nothing and work on what they are handed.
// Where the pending record has its parent in a list and not in a picker, the last field is null.
const DeletedChoice kCases[] = {
    {"ANewCustomersSubRegion",
     [](ChosenRowDeleted& t) -> QWidget* { return t.choose(t.newCustomer(), {{"RegionList1", "North"}, {"RegionList2", "Multan"}}); },
     [](const QSqlDatabase& db) { ChosenRowDeleted::deleteSubRegionThere(db, "Multan"); }, &ChosenRowDeleted::ctrlS,
     "The sub region chosen|customer|Select correct sub region name.",
     "SELECT COUNT(*) FROM AccLevel3 WHERE AccName = 'Bhatti Traders'", "RegionList2:Multan"},
    {"ANewCustomersRegion",
     [](ChosenRowDeleted& t) -> QWidget* { return t.choose(t.newCustomer(), {{"RegionList1", "South"}, {"RegionList2", "Quetta"}}); },
     [](const QSqlDatabase& db) {
         // Quetta goes first so that South is empty when its turn comes. Both rows chosen are then
         // gone, and the refusal must name the region, not the sub region.
         ChosenRowDeleted::deleteSubRegionThere(db, "Quetta");
         ChosenRowDeleted::deleteRegionThere(db, "South");
     },
     &ChosenRowDeleted::ctrlS, "The region chosen|customer|Select correct region name.",
     "SELECT COUNT(*) FROM AccLevel3 WHERE AccName = 'Bhatti Traders'", "RegionList1:South"},
    {"ANewCustomersAccountManager",
     [](ChosenRowDeleted& t) -> QWidget* { return t.choose(t.newCustomer(), {{"EmpList", "Zafar"}}); },
     [](const QSqlDatabase& db) { ChosenRowDeleted::deleteEmployeeThere(db, "Zafar"); }, &ChosenRowDeleted::ctrlS,
     "The account manager chosen|customer|Select correct account manager name.",
     "SELECT COUNT(*) FROM AccLevel3 WHERE AccName = 'Bhatti Traders'", "EmpList:Zafar"},
    {"ANewCustomersBusinessSector",
     [](ChosenRowDeleted& t) -> QWidget* { return t.choose(t.newCustomer(), {{"SectorList", "Textile"}}); },
     [](const QSqlDatabase& db) { ChosenRowDeleted::deleteSectorThere(db, "Textile"); },
     [](QWidget* w) { ChosenRowDeleted::click(static_cast<ModifyCustomers*>(w)->SaveBttn3); },
     "The business sector chosen|customer|Select correct sector name.",
     "SELECT COUNT(*) FROM AccLevel3 WHERE AccName = 'Bhatti Traders'", "SectorList:Textile"},
    {"AStoredCustomersSubRegion",
     [](ChosenRowDeleted& t) -> QWidget* {
         // The customer is stored with sub region 1 and Multan has another id, so the count of
         // rows with Region2ID other than 1 turns to one if the save gets through.
         return t.choose(t.storedCustomer(), {{"RegionList1", "North"}, {"RegionList2", "Multan"}});
     },
     [](const QSqlDatabase& db) { ChosenRowDeleted::deleteSubRegionThere(db, "Multan"); }, &ChosenRowDeleted::ctrlS,
     "The sub region chosen|customer|Select correct sub region name.",
     "SELECT COUNT(*) FROM AccLevel3 WHERE AccCode = 12001002 AND Region2ID <> 1", "RegionList2:Multan"},
    {"ANewVendorsSubAccountType",
     [](ChosenRowDeleted& t) -> QWidget* {
         // The sub type is picked before Add is clicked, because the new supplier belongs to the
         // sub type current at that moment.
         auto* w = t.show(new ModifySuppliers);
         ChosenRowDeleted::pick(w->L2List, "Importers");
         ChosenRowDeleted::click(w->AddBttn3);
         ChosenRowDeleted::type(w->AccCodeTxt, "Osaka Motors");
         return w;
     },
     [](const QSqlDatabase& db) {
         // The row is read on the other connection just before its delete, so that delete meets no
         // conflict of its own.
         deleteSubType(db, 21002, db::readRow(db, {"AccLevel2", "Level2ID", 21002}));
     },
     &ChosenRowDeleted::ctrlS,
     "The sub account type chosen|supplier|Choose another sub account type, then add the supplier there.",
     "SELECT COUNT(*) FROM AccLevel3 WHERE AccName = 'Osaka Motors'", nullptr},
    {"ANewItemsSubCategory",
     [](ChosenRowDeleted& t) -> QWidget* {
         // Each list depends on the one before it: Hardware brings up its sub categories, and
         // Spanners is the one the new item is added under.
         auto* w = t.show(new ModifyInventory);
         ChosenRowDeleted::pick(w->L1List, "Hardware");
         ChosenRowDeleted::pick(w->L2List, "Spanners");
         ChosenRowDeleted::click(w->AddBttn3);
         ChosenRowDeleted::type(w->InvTxt[1], "Spanner 10 mm");
         return w;
     },
     [](const QSqlDatabase& db) { ChosenRowDeleted::deleteSubCategoryThere(db, "01", "0102"); },
     [](QWidget* w) { ChosenRowDeleted::click(static_cast<ModifyInventory*>(w)->SaveBttn3); },
     "The sub inventory category chosen|item|Choose another sub inventory category, then add the item there.",
     "SELECT COUNT(*) FROM StockLevel3 WHERE ItemName = 'Spanner 10 mm'", nullptr},
    {"AStoredItemsBrand",
     [](ChosenRowDeleted& t) -> QWidget* {
         // No item is picked here; the case counts on the editor showing 01010001, the only item
         // stored under Bolts. Its brand is 1 until a save changes it.
         auto* w = t.show(new ModifyInventory);
         ChosenRowDeleted::pick(w->L1List, "Hardware");
         ChosenRowDeleted::pick(w->L2List, "Bolts");
         return t.choose(w, {{"BrandList", "Zenith"}});
     },
     // No window of the program deletes a brand; another program's statement does.
     [](const QSqlDatabase& db) { db::exec(db, "DELETE FROM Brands WHERE BrandName = 'Zenith'"); },
     [](QWidget* w) { ChosenRowDeleted::click(static_cast<ModifyInventory*>(w)->SaveBttn3); },
     "The brand chosen|item|Select correct brand name.",
     "SELECT COUNT(*) FROM StockLevel3 WHERE ItemCode = '01010001' AND BrandID <> 1", "BrandList:Zenith"},
    {"ANewSubCategorysCategory",
     [](ChosenRowDeleted& t) -> QWidget* {
         // Paint has no sub categories, so the other workstation can delete it while the first one
         // is still being typed.
         auto* w = t.show(new ModifyInventory);
         ChosenRowDeleted::pick(w->L1List, "Paint");
         ChosenRowDeleted::click(w->AddBttn2);
         ChosenRowDeleted::type(w->SubCatCodeTxt, "Enamel");
         return w;
     },
     [](const QSqlDatabase& db) {
         // The category is matched by its code, 02, which is the Paint picked in the editor.
         for (const CategoryRow& r : inventoryCategories(db))
             if (r.catId == "02") deleteCategory(db, r.catId, r.read);
     },
     [](QWidget* w) { ChosenRowDeleted::click(static_cast<ModifyInventory*>(w)->SaveBttn2); },
     "The inventory category chosen|sub category|Choose another inventory category, then add the sub category there.",
     "SELECT COUNT(*) FROM StockLevel2 WHERE SubCatName = 'Enamel'", nullptr},
    {"ANewSubRegionsMainRegion",
     [](ChosenRowDeleted& t) -> QWidget* {
         // The new sub region is pending under West; deleting West takes away the parent it would
         // have been stored with.
         auto* w = t.show(new Regions);
         ChosenRowDeleted::pick(w->L1List, "West");
         ChosenRowDeleted::click(w->AddBttn2);
         ChosenRowDeleted::type(w->SubCatCodeTxt, "Sukkur");
         return w;
     },
     [](const QSqlDatabase& db) { ChosenRowDeleted::deleteRegionThere(db, "West"); },
     [](QWidget* w) { ChosenRowDeleted::click(static_cast<Regions*>(w)->SaveBttn2); },
     "The main region chosen|sub region|Choose another main region, then add the sub region there.",
     "SELECT COUNT(*) FROM Regions2 WHERE Region2Name = 'Sukkur'", nullptr},
};

// The other workstation's delete stands; the save naming the row deleted is refused in the
// window's words, writes nothing, and the list read again no longer offers the row.
TEST_P(ChosenRowDeleted, ASaveNamingARowDeletedElsewhereIsRefused) {
    const DeletedChoice& c = GetParam();
    // Must come before the delete, since the editor can only offer the row while it is still
    // stored.
    QWidget* w = c.choose(*this);
    ASSERT_NE(w, nullptr);
    // Starts collecting after the window is ready, so a box shown during preparation is not
    // counted with the refusal.
    platform::ScriptedMessages boxes;
    c.otherDeletes(other);
    const QStringList words = QString(c.refusal).split('|');

    c.save(w);
    // Exactly one box, and a hard stop otherwise, because the checks on its text need a box to
    // read.
    ASSERT_EQ(boxes.count(), 1);
    // For the first case this gives "The sub region chosen is no longer stored; ... so this
    // customer was not saved. Select correct sub region name."
    EXPECT_EQ(boxes.last().text, QString("%1%2this %3 was not saved. %4").arg(words[0], kGone, words[1], words[2]));
    EXPECT_EQ(boxes.last().title, "Cannot Save");
    EXPECT_EQ(boxes.last().icon, platform::Icon::Warning);
    // The whole save is refused, not just the field at fault: a new record is absent and a stored
    // one keeps its old value.
    EXPECT_EQ(count(c.written), 0);
    if (c.picker) {
        const QStringList list = QString(c.picker).split(':');
        auto* picker = w->findChild<QComboBox*>(list[0]);
        ASSERT_NE(picker, nullptr);
        // No entry is selected, so the user has to choose again and a second save cannot silently
        // use a neighbouring row.
        EXPECT_EQ(picker->currentIndex(), -1);
        EXPECT_EQ(picker->findText(list[1]), -1);
        // The focus waits on the picker that needs a new choice.
        EXPECT_EQ(focused(), picker);
    }
}

INSTANTIATE_TEST_SUITE_P(Editors, ChosenRowDeleted, ::testing::ValuesIn(kCases),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
