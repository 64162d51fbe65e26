// Every table of the program's windows that is typed into is the one grid, so no table keeps a cell
// rule of its own: a text that a quantity, rate, amount or date cell does not take stays in its open
// edit however the edit is left, the cell says why once, and a save refuses it naming its line; it is
// never dropped for the value the cell held before.
#include <QAbstractItemView>
#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <set>

#include "app/WindowCatalog.h"
#include "db/Connection.h"
#include "documents/MenuWindowFixture.h"
#include "platform/CellGrid.h"
#include "platform/CellTable.h"
#include "platform/MessageBox.h"
#include "platform/WindowRegistry.h"
#include "session/SharedLists.h"

namespace {

// A number cell or a date cell of a window's table, given a text it does not take.
struct TableCell {
    const char* name;
    const char* window;
    const char* grid;
    QStringList line;  // a sound line, typed into row 0 first (empty: the row as listed)
    int column;
    bool date;
    const char* cellName;  // as the refusal names the cell
    // A bulk button of the window that writes into the cells, and the box whose number it takes
    // (a sound one is typed into it first).
    const char* bulkBox = nullptr;
    const char* bulkButton = nullptr;
    const char* bulkValue = nullptr;
};
void PrintTo(const TableCell& c, std::ostream* os) { *os << c.name; }

// The plain tables of the catalogue's windows (the line grids of the documents are walked by the
// document tests), each number and date cell.
const TableCell kCells[] = {
    {"PendingInvoicesNumber", "OBInvoices", "InvoicesGrid", {}, 0, false, "invoice no."},
    {"PendingInvoicesDate", "OBInvoices", "InvoicesGrid", {"101", "15-05-2030", "250", "20"}, 1, true, "invoice date"},
    {"PendingInvoicesAmount", "OBInvoices", "InvoicesGrid", {"101", "15-05-2030", "250", "20"}, 2, false,
     "invoice amount (incl. tax)"},
    {"PendingInvoicesTax", "OBInvoices", "InvoicesGrid", {"101", "15-05-2030", "250", "20"}, 3, false,
     "GST amt (for ST invoices)"},
    {"PendingBillsDate", "OBBills", "InvoicesGrid", {"DM/1", "01-06-2030", "300", "250"}, 1, true, "invoice date"},
    {"PendingBillsAmount", "OBBills", "InvoicesGrid", {"DM/1", "01-06-2030", "300", "250"}, 2, false,
     "invoice amount (incl. tax)"},
    {"PendingBillsAmountExclTax", "OBBills", "InvoicesGrid", {"DM/1", "01-06-2030", "300", "250"}, 3, false,
     "invoice amount (excl. tax)"},
    {"ReorderLevel", "InvReorderSettings", "Grid", {}, 3, false, "re-order level quantity"},
    {"PurchasePrice", "InvPrices", "Grid", {}, 3, false, "purchase price", "ProfitTxt", "UpdateBttn", "10"},
    {"SellingPrice", "InvPrices", "Grid", {}, 4, false, "selling price", "ProfitTxt", "UpdateBttn", "10"},
    {"TaxRate", "InvTaxes", "Grid", {}, 2, false, "G.S.T. rate", "TaxTxt", "UpdateGST", "16"},
};

class TableCells : public MenuWindowFixture {
public:
    void SetUp() override {
        MenuWindowFixture::SetUp();
        app::registerAllWindows();
        addBoltAndNut();
        addRafiqTraders();
        db::exec(conn, "INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (21001002, 'Delta Mills', "
                       "210, 21001)");
        login();
        session::reloadAccountList();
        session::reloadItemList();
        // A window another opens by itself goes at once, so the walk goes on.
        platform::WindowRegistry::instance().setModalRunner([](QWidget* w) { w->deleteLater(); });
    }
    void TearDown() override {
        platform::WindowRegistry::instance().resetModalRunner();
        MenuWindowFixture::TearDown();
    }
};

// Whether a user can type into the view's cells.
bool typedInto(const QAbstractItemView* v) {
    if (qobject_cast<const QHeaderView*>(v)) return false;
    if (v->editTriggers() == QAbstractItemView::NoEditTriggers || !v->model()) return false;
    if (qobject_cast<const QTableWidget*>(v)) return true;  // its items take typing unless told otherwise
    const QAbstractItemModel* m = v->model();
    for (int r = 0; r < std::min(m->rowCount(), 50); ++r)
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->index(r, c).flags() & Qt::ItemIsEditable) return true;
    return false;
}

TEST_F(TableCells, EveryTableTypedIntoIsTheOneGridAndEveryPlainTableIsWalked) {
    std::set<std::string> walked;
    for (const TableCell& c : kCells) walked.insert(std::string(c.window) + " " + c.grid);
    std::set<std::string> plain;
    int grids = 0;
    // A dialog a window brings up modally of its own as it opens is shut, so the walk goes on.
    QPointer<QWidget> w;
    QTimer closer;
    closer.setInterval(50);
    QObject::connect(&closer, &QTimer::timeout, [&w] {
        if (QWidget* m = QApplication::activeModalWidget(); m && m != w) m->close();
    });
    closer.start();
    for (const QString& name : platform::WindowRegistry::instance().names()) {
        SCOPED_TRACE(name.toStdString());
        platform::ScriptedMessages boxes;
        w = platform::WindowRegistry::instance().open(name, platform::WindowMode::Child);
        if (!w) continue;
        w->show();
        QApplication::processEvents();
        if (!w) continue;
        for (QAbstractItemView* v : w->findChildren<QAbstractItemView*>()) {
            // A list's popup (a combo box's, a completer's) is no table of the window.
            if (v->window() != w->window() || !typedInto(v)) continue;
            ++grids;
            const std::string table = name.toStdString() + " " + v->objectName().toStdString();
            EXPECT_TRUE(qobject_cast<platform::CellGrid*>(v)) << table << " keeps a cell rule of its own";
            if (qobject_cast<platform::CellTable*>(v)) {
                plain.insert(table);
                EXPECT_TRUE(walked.count(table)) << table << " has no case below";
            }
        }
        delete w.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_GE(grids, 30);  // the documents' line grids, the pending invoices, the items' settings
    for (const std::string& t : walked) EXPECT_TRUE(plain.count(t)) << t << " is no plain table of the catalogue";
}

class TableCellTyped : public TableCells, public ::testing::WithParamInterface<std::tuple<TableCell, Qt::Key>> {
public:
    // The case's window as a user comes to it: the pending invoices and bills from the accounts'
    // opening balances, on the line of a customer or a vendor; the others from the menu.
    void openTable(const TableCell& c) {
        const bool invoices = qstrcmp(c.window, "OBInvoices") == 0;
        if (!invoices && qstrcmp(c.window, "OBBills") != 0) return open(c.window);
        open("OpeningBalancesAcc");
        auto* lines = child<platform::CellGrid>("Grid");
        ASSERT_TRUE(lines);
        {
            platform::ScriptedMessages quiet;
            ASSERT_TRUE(windowtest::typeGridCell(lines, 0, 0, invoices ? "12001002" : "21001002",
                                                 windowtest::Clearing::TypeOver));
            ASSERT_EQ(quiet.count(), 0) << quiet.last().text.toStdString();
        }
        lines->setCurrentIndex(lines->model()->index(0, 0));
        QPointer<QWidget> dialog;
        platform::WindowRegistry::instance().setModalRunner([&dialog](QWidget* w) {
            dialog = w;
            w->show();
        });
        auto* pending = child<QAbstractButton>(invoices ? "PInvoices" : "PBills");
        ASSERT_TRUE(pending);
        QTest::mouseClick(pending, Qt::LeftButton);
        ASSERT_TRUE(dialog) << c.window;
        ASSERT_EQ(dialog->objectName(), c.window);
        window = dialog;
        opened.append(window);
        windowtest::showActive(window);
    }
};

// What the table's cells show, row by row.
QStringList shownCells(const QAbstractItemModel* m) {
    QStringList out;
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList row;
        for (int col = 0; col < m->columnCount(); ++col) row << m->index(r, col).data().toString();
        out << row.join('|');
    }
    return out;
}

TEST_P(TableCellTyped, ATextTheCellDoesNotTakeStaysInItsEditSaidOnceAndTheSaveRefusesItNamingItsLine) {
    const auto& [c, leave] = GetParam();
    ASSERT_NO_FATAL_FAILURE(openTable(c));
    ASSERT_TRUE(window);
    auto* grid = child<platform::CellTable>(c.grid);
    ASSERT_TRUE(grid);
    ASSERT_GT(grid->model()->rowCount(), 0);
    {
        platform::ScriptedMessages quiet;
        for (int col = 0; col < c.line.size(); ++col)
            ASSERT_TRUE(windowtest::typeGridCell(grid, 0, col, c.line[col], windowtest::Clearing::TypeOver));
        ASSERT_EQ(quiet.count(), 0) << quiet.last().text.toStdString();
        if (c.bulkBox) {
            auto* box = child<QLineEdit>(c.bulkBox);
            ASSERT_TRUE(box);
            box->setFocus();
            QTest::keyClicks(box, c.bulkValue);
            ASSERT_EQ(box->text(), c.bulkValue);
        }
    }
    const QModelIndex at = grid->model()->index(0, c.column);
    const QString shown = at.data().toString();
    const QString typed = c.date ? "31-02-2030" : "1,5";
    const QString refusal =
        c.date ? QString("The %1 typed in line 1, \"%2\", is not a date. Please type the date as dd-mm-yyyy.")
                     .arg(c.cellName, typed)
               : QString("The %1 typed in line 1, \"%2\", is not one the line takes.").arg(c.cellName, typed);
    const qint64 changes = db::scalar(conn, "SELECT total_changes()").toLongLong();

    platform::ScriptedMessages boxes;
    windowtest::typeOntoCell(grid, 0, c.column, typed, leave);
    auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(at));
    ASSERT_TRUE(editor) << "the edit stays open";
    EXPECT_EQ(editor->text(), typed);
    EXPECT_EQ(QApplication::focusWidget(), editor);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, refusal);
    EXPECT_EQ(boxes.last().title, c.date ? "Invalid Date" : "Invalid Entry");
    EXPECT_EQ(boxes.last().icon, platform::Icon::Information);
    EXPECT_EQ(at.data().toString(), shown);
    QApplication::processEvents();
    EXPECT_EQ(boxes.count(), 1);

    // Every window saves (the pending invoices with their line of the opening balances).
    const QStringList cells = shownCells(grid->model());
    auto* save = window->findChild<QAbstractButton*>("SaveBttn");
    ASSERT_TRUE(save);
    ASSERT_TRUE(save->isEnabled());
    QTest::mouseClick(save, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.last().text, refusal);
    EXPECT_EQ(boxes.last().title, "Cannot Save");
    EXPECT_EQ(db::scalar(conn, "SELECT total_changes()").toLongLong(), changes);
    ASSERT_TRUE(window) << "the window stays";
    editor = qobject_cast<QLineEdit*>(grid->indexWidget(at));
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->text(), typed);
    // A bulk button writing into the cells refuses the text as the save does, and writes nothing.
    if (c.bulkButton) {
        auto* bulk = window->findChild<QAbstractButton*>(c.bulkButton);
        ASSERT_TRUE(bulk);
        QTest::mouseClick(bulk, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(boxes.count(), 3);
        EXPECT_EQ(boxes.last().text, refusal);
        EXPECT_EQ(boxes.last().title, "Cannot Update");
        EXPECT_EQ(boxes.last().icon, platform::Icon::Information);
        EXPECT_EQ(shownCells(grid->model()), cells);
        editor = qobject_cast<QLineEdit*>(grid->indexWidget(at));
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->text(), typed);
    }
    // Esc drops the text: the cell shows what it holds.
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_FALSE(grid->indexWidget(at));
    EXPECT_EQ(at.data().toString(), shown);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, TableCellTyped,
                         ::testing::Combine(::testing::ValuesIn(kCells), ::testing::Values(Qt::Key_Tab, Qt::Key_Return)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Qt::Key_Tab ? "_Tab" : "_Enter");
                         });

}  // namespace
