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
    {"PurchasePrice", "InvPrices", "Grid", {}, 3, false, "purchase price"},
    {"SellingPrice", "InvPrices", "Grid", {}, 4, false, "selling price"},
    {"TaxRate", "InvTaxes", "Grid", {}, 2, false, "G.S.T. rate"},
};

class TableCells : public MenuWindowFixture {
public:
    void SetUp() override {
        MenuWindowFixture::SetUp();
        app::registerAllWindows();
        addBoltAndNut();
        addRafiqTraders();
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

class TableCellTyped : public TableCells, public ::testing::WithParamInterface<std::tuple<TableCell, Qt::Key>> {};

TEST_P(TableCellTyped, ATextTheCellDoesNotTakeStaysInItsEditSaidOnceAndTheSaveRefusesItNamingItsLine) {
    const auto& [c, leave] = GetParam();
    open(c.window);
    ASSERT_TRUE(window);
    auto* grid = child<platform::CellTable>(c.grid);
    ASSERT_TRUE(grid);
    ASSERT_GT(grid->model()->rowCount(), 0);
    {
        platform::ScriptedMessages quiet;
        for (int col = 0; col < c.line.size(); ++col)
            ASSERT_TRUE(windowtest::typeGridCell(grid, 0, col, c.line[col], windowtest::Clearing::TypeOver));
        ASSERT_EQ(quiet.count(), 0) << quiet.last().text.toStdString();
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

    // Where the window saves (the pending invoices save with their line of the opening balances).
    auto* save = window->findChild<QAbstractButton*>("SaveBttn");
    ASSERT_TRUE(save);
    if (save->isEnabled()) {
        QTest::mouseClick(save, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(boxes.count(), 2);
        EXPECT_EQ(boxes.last().text, refusal);
        EXPECT_EQ(boxes.last().title, "Cannot Save");
        EXPECT_EQ(db::scalar(conn, "SELECT total_changes()").toLongLong(), changes);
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
