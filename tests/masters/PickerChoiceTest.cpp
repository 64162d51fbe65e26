// A choice made in a picker's open list, by keys or by the pointer, is what
// the editor shows and what its save stores, though the picker reads its list
// again each time it takes the focus.
#include "MastersFixture.h"
#include "OpenListChoice.h"
#include "masters/Inventory.h"
#include "masters/LookupEditors.h"
#include "masters/ModifyInventory.h"
#include "masters/PartyEditor.h"
#include "masters/PartyLookups.h"

#include <gtest/gtest.h>

using namespace masters;

namespace {

// Declared ahead because PickerCase names the fixture in its open function, while the fixture
// needs the complete PickerCase as its parameter type.
class PickerChoiceTest;

// An editor opened on a record, ready for the choice, and its Save.
struct OpenEditor {
    QWidget* window = nullptr;
    QPushButton* save = nullptr;
};

struct PickerCase {
    const char* name;
    // Holds a pointer to a fixture method, called with the running test as its object. The methods
    // named in kCases must be public for that.
    std::function<OpenEditor(PickerChoiceTest&)> open;
    // Applied in order: a region has to come before its sub region, since a change of region
    // changes the second list.
    QVector<QPair<QString, QString>> choices;  // a picker's name and the entry chosen in its open list
    QString stored;                            // the names the save stored, in the choices' order
};

// GoogleTest finds this by its name and prints the case's name in its output instead of the raw
// bytes of the struct.
void PrintTo(const PickerCase& c, std::ostream* os) { *os << c.name; }

class PickerChoiceTest : public MastersFixture,
                         public ::testing::WithParamInterface<std::tuple<PickerCase, ListWay>> {
public:
    // The base SetUp runs first because it provides conn. The rows give each tested picker an
    // entry other than the one the editor starts with, so a stored match can come only from the
    // choice made in the list.
    void SetUp() override {
        MastersFixture::SetUp();
        const qlonglong north = saveRegion(conn, 0, "North", {});
        saveSubRegion(conn, 0, "Lahore", north, {});
        // A second sub region of North, so that choosing Multan is a choice between entries of the
        // same region.
        saveSubRegion(conn, 0, "Multan", north, {});
        saveSector(conn, 0, "Textile", {});
        EmployeeRow kamran;
        kamran.empName = "Kamran";
        kamran.department = "Sales";
        saveEmployee(conn, kamran);
        EmployeeRow zafar;
        zafar.empName = "Zafar";
        // Kamran starts in Sales; Stores, found through Zafar's row, is the department the last
        // case moves him to.
        zafar.department = "Stores";
        saveEmployee(conn, zafar);
        db::exec(conn, "INSERT INTO Brands (BrandName) VALUES ('Acme'), ('Zenith')");
        addCategory(conn, {"01", "Hardware"});
        addSubCategory(conn, {"0101", "Bolts", "01"});
        // The only item added here. itemShown picks none and relies on the window opening on this
        // one.
        ItemRow bolt;
        bolt.itemCode = "01010001";
        bolt.itemName = "Bolt";
        bolt.catId = "01";
        bolt.subCatId = "0101";
        addItem(conn, bolt);
    }

    // A new customer, named, every picker on a listed entry.
    OpenEditor newCustomer() {
        auto* w = show(new ModifyCustomers);
        click(w->AddBttn3);
        type(w->AccCodeTxt, "Ali & Sons");
        // General in all four pickers satisfies the save's checks, so a case need change only the
        // picker it is about. RegionList1 comes first because picking a region clears the sub
        // region.
        for (QComboBox* c : {w->RegionList1, w->RegionList2, w->SectorList, w->EmpList}) pick(c, "General");
        return {w, w->SaveBttn3};
    }
    OpenEditor itemShown() {
        auto* w = show(new ModifyInventory);
        return {w, w->SaveBttn3};
    }
    OpenEditor employeeShown() {
        auto* w = show(new Employees);
        pick(w->EmpList, "Kamran");
        return {w, w->SaveBttn};
    }
};

// The queries join the stored ids back to names, so they show which row was really linked. For two
// choices the names are joined by a slash, as in North/Multan, to match the text the test builds.
const PickerCase kCases[] = {
    {"CustomerRegionThenItsSubRegion", &PickerChoiceTest::newCustomer,
     {{"RegionList1", "North"}, {"RegionList2", "Multan"}},
     "SELECT r.Region1Name || '/' || s.Region2Name FROM AccLevel3 a JOIN Regions1 r ON r.Region1ID = a.Region1ID "
     "JOIN Regions2 s ON s.Region2ID = a.Region2ID WHERE a.AccCode = 12001002"},
    {"CustomerSector", &PickerChoiceTest::newCustomer, {{"SectorList", "Textile"}},
     "SELECT b.SectorName FROM AccLevel3 a JOIN BizSectors b ON b.SectorID = a.SectorID WHERE a.AccCode = 12001002"},
    {"CustomerAccountManager", &PickerChoiceTest::newCustomer, {{"EmpList", "Zafar"}},
     "SELECT e.EmpName FROM AccLevel3 a JOIN Employees e ON e.EmpID = a.EmpID WHERE a.AccCode = 12001002"},
    {"ItemBrand", &PickerChoiceTest::itemShown, {{"BrandList", "Zenith"}},
     "SELECT b.BrandName FROM StockLevel3 s JOIN Brands b ON b.BrandID = s.BrandID WHERE s.ItemCode = '01010001'"},
    {"EmployeeDepartment", &PickerChoiceTest::employeeShown, {{"EmpDeptt", "Stores"}},
     "SELECT Department FROM Employees WHERE EmpName = 'Kamran'"},
};

TEST_P(PickerChoiceTest, TheEntryChosenInTheOpenListIsShownAndSaved) {
    const auto& [c, way] = GetParam();
    platform::ScriptedMessages boxes;
    const OpenEditor editor = c.open(*this);
    QStringList chosen;
    for (const auto& [name, entry] : c.choices) {
        // Looks the picker up by its object name, so the names in kCases must equal those of the
        // widgets; an unknown name gives null and ends the test here.
        auto* picker = editor.window->findChild<QComboBox*>(name);
        ASSERT_TRUE(picker) << name.toStdString();
        ASSERT_TRUE(chooseInOpenList(picker, entry, way));
        // Checked before the next picker takes the focus, so a lost choice is reported against its
        // own picker.
        EXPECT_EQ(picker->currentText(), entry) << name.toStdString();
        chosen << entry;
    }
    click(editor.save);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // The shown text alone would not prove the save: the picker could display one entry and store
    // the id of another.
    EXPECT_EQ(db::scalar(conn, c.stored).toString(), chosen.join(u'/'));
}

// Five cases by two ways of choosing make ten tests.
INSTANTIATE_TEST_SUITE_P(Pickers, PickerChoiceTest,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(ListWay::Keys, ListWay::Pointer)),
                         [](const auto& i) {
                             // GoogleTest requires test names to be unique and without spaces or
                             // punctuation; adding the way's name keeps the two runs of a case
                             // apart.
                             return std::string(std::get<0>(i.param).name) + wayName(std::get<1>(i.param));
                         });

}  // namespace
