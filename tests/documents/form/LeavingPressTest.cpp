// A refusal said as the focus leaves a date box or a line cell never takes the press that moved the
// focus. The pointer is held on a button while the events run, as a user holds it, and then let go:
// a button that lets the typed text go (New, Cancel, Last, a line's header for its deletion) does
// so at once and nothing is said; a guarded one (Save) refuses with one message. And no other
// check reads a cell's text before the cell has taken it: a quantity the cell refuses is not
// checked against the stock, so one leaving says one refusal. No message of any kind opens while
// the pointer is held: the stock's warning of a quantity the cell takes waits for the release and
// the click, which a Cancel lets go unsaid and a Save says first, once, before it saves; a button
// that leaves the quantity where it is (New refused, Post, Delete, Last) has it said after its
// click, once. Two messages one double click raises come one after the other, in their order.
#include "documents/form/DocumentWindowsFixture.h"

#include "documents/grids/ItemLineGrid.h"
#include "documents/trade/TradeDocument.h"
#include "platform/DateBox.h"
#include "platform/ModalChecks.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace {

namespace C = documents::ItemColumn;
constexpr qint64 kCustomer = DocumentWindowsFixture::kCustomer;

// The point at the middle of a line's header.
QPoint lineHeader(QTableView* grid, int row) {
    QHeaderView* h = grid->verticalHeader();
    return {h->viewport()->width() / 2, h->sectionViewportPosition(row) + h->sectionSize(row) / 2};
}

// The control left by the press, and what its leaving warns of.
enum class Left { QuantityCell, CarriageBox };

class LeavingPress : public DocumentWindowsFixture {
protected:
    void SetUp() override {
        DocumentWindowsFixture::SetUp();
        // Ten bolts in hand, bought earlier in the year.
        const qint64 t = db::addRow(conn, "Transactions",
                                    {"TranType", "DocNo", "TranDate", "FYID", "CompanyID", "Posted", "Cancel", "InvLedger"},
                                    {21, 1, inYear(1).toString(Qt::ISODate), session::loginState().FYID, 1, 1, 0, 0});
        db::addRow(conn, "StockFlow", {"TranNo", "ItemCode", "StockIn", "Serial"}, {t, "A010001", 10, 1});
    }
    documents::TradeDocument* trade() { return static_cast<documents::TradeDocument*>(win.data()); }
    // The window with a line of two bolts typed (what the typing says aside).
    documents::TradeDocument* openWithLine(const char* window) {
        if (!open(window)) return nullptr;
        platform::ScriptedMessages quiet;
        windowtest::typeOver(trade()->PartyCodeTxt, QString::number(kCustomer));
        windowtest::typeGridCell(trade()->Grid, 0, C::ItemCode, "A010001", windowtest::Clearing::DeleteFirst);
        windowtest::typeGridCell(trade()->Grid, 0, C::Quantity, "2", windowtest::Clearing::DeleteFirst);
        return trade();
    }
    QString storedQuantity() {
        return db::Decimal::fromVariant(value("SELECT StockOut FROM StockFlow WHERE TranNo = ?", {stored_})).toString(2);
    }
    QDate storedDate() { return value("SELECT TranDate FROM Transactions WHERE TranNo = ?", {stored_}).toDate(); }
    // The document saved by Ctrl+S (what the save says aside) and opened again for editing.
    void saveAndReopen(documents::TradeDocument* w) {
        platform::ScriptedMessages quiet;
        QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
        stored_ = w->LastTranNo;
        ASSERT_GT(stored_, 0);
        session::loginState().LedgerRef = stored_;
        w->EditingRecord();
        ASSERT_EQ(w->RecordMode, 0);
    }
    // A value the window warns of as it is taken: 99999 bolts typed onto the line's quantity (ten in
    // hand), its editor still open, or a carriage that is no figure, typed into its box.
    void typeWarnedValue(documents::TradeDocument* w, Left left) {
        if (left == Left::QuantityCell) {
            windowtest::typeOntoCell(w->Grid, 0, C::Quantity, "99999");
            ASSERT_TRUE(w->Grid->indexWidget(w->Grid->model()->index(0, C::Quantity)));
            return;
        }
        w->Carriage->setFocus();
        QApplication::processEvents();
        w->Carriage->selectAll();
        for (const char k : {'7', '8', '-', '5'}) {
            QTest::keyClick(w->Carriage, k);
            QApplication::processEvents();
        }
        ASSERT_EQ(w->Carriage->text(), "78-5");
    }
    qint64 stored_ = 0;
};

// ---- a press that leaves a pending refusal

// Where the text the window refuses is held.
enum class Held { DateBox, QuantityCell };

struct PressCase {
    const char* name;
    Held held;
    const char* control;  // the button pressed, or empty: the header of the text's own line
    const char* title;    // the one message said; empty: nothing is said
};
void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

const PressCase kPresses[] = {
    {"DateNew", Held::DateBox, "AddBttn", ""},
    {"DateCancel", Held::DateBox, "CancelBttn", ""},
    {"DateLast", Held::DateBox, "RetBttn", ""},
    {"DateSave", Held::DateBox, "SaveBttn", "Invalid Date"},
    {"CellNew", Held::QuantityCell, "AddBttn", ""},
    {"CellCancel", Held::QuantityCell, "CancelBttn", ""},
    {"CellLast", Held::QuantityCell, "RetBttn", ""},
    {"CellLineDeleted", Held::QuantityCell, "", ""},
    {"CellSave", Held::QuantityCell, "SaveBttn", "Cannot Save"},
};

class PressWhileRefusalPending : public LeavingPress, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PressWhileRefusalPending, TheButtonDoesWhatItDoesAndOnlyAGuardedOneSaysWhy) {
    const PressCase& c = GetParam();
    documents::TradeDocument* w = openWithLine("SaleInvoices");
    ASSERT_TRUE(w);
    ASSERT_NO_FATAL_FAILURE(saveAndReopen(w));
    const qint64 changes = value("SELECT total_changes()").toLongLong();
    const QModelIndex quantity = w->Grid->model()->index(0, C::Quantity);
    platform::ScriptedMessages boxes;
    QString refusal;
    if (c.held == Held::DateBox) {
        w->TrDate->setFocus(Qt::TabFocusReason);
        w->TrDate->selectAll();
        QTest::keyClicks(w->TrDate, "31-02-2027");
        refusal = "\"31-02-2027\" is not a date. Please type the date as dd-mm-yyyy.";
    } else {
        windowtest::typeOntoCell(w->Grid, 0, C::Quantity, "1,5");
        ASSERT_TRUE(w->Grid->indexWidget(quantity));
        refusal = "The quantity typed in line 1, \"1,5\", is not one the line takes.";
    }
    ASSERT_EQ(boxes.count(), 0);

    if (*c.control) {
        auto* button = w->findChild<QPushButton*>(QString::fromLatin1(c.control));
        ASSERT_TRUE(button);
        windowtest::pressAndRelease(button);
    } else {
        windowtest::pressAndRelease(w->Grid->verticalHeader()->viewport(), lineHeader(w->Grid, 0));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    }
    QTest::qWait(20);

    if (!*c.title) {
        EXPECT_EQ(boxes.count(), 0) << boxes.last().title.toStdString() << ": " << boxes.last().text.toStdString();
        // What was typed went with the press, which did its work.
        EXPECT_FALSE(static_cast<platform::DateBox*>(w->TrDate)->refusal());
        EXPECT_FALSE(w->Grid->indexWidget(quantity));
        if (QString(c.control) == "AddBttn") {
            EXPECT_EQ(w->RecordMode, -1);
            EXPECT_TRUE(w->Grid->lineModel()->cellText(0, C::ItemCode).isEmpty());
        } else if (*c.control) {
            EXPECT_EQ(w->RecordMode, 0);
            EXPECT_EQ(w->TrDate->date(), storedDate());
            EXPECT_EQ(w->Grid->lineModel()->cellText(0, C::Quantity), "2.00");
        } else {
            EXPECT_TRUE(w->Grid->lineModel()->cellText(0, C::ItemCode).isEmpty()) << "the line was deleted";
        }
    } else {
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().title, c.title);
        EXPECT_EQ(boxes.last().text, refusal);
        EXPECT_EQ(boxes.last().icon, platform::Icon::Information);
        // Refused: the text stays as typed.
        if (c.held == Held::DateBox) {
            EXPECT_EQ(w->TrDate->text(), "31-02-2027");
        } else {
            auto* editor = qobject_cast<QLineEdit*>(w->Grid->indexWidget(quantity));
            ASSERT_TRUE(editor);
            EXPECT_EQ(editor->text(), "1,5");
        }
    }
    EXPECT_EQ(value("SELECT total_changes()").toLongLong(), changes) << "nothing is written";
    EXPECT_EQ(storedQuantity(), "2.00");
}

INSTANTIATE_TEST_SUITE_P(SaleInvoice, PressWhileRefusalPending, ::testing::ValuesIn(kPresses), testnames::ByName());

// ---- the stock check reads what the cell took

struct StockCase {
    const char* name;
    const char* window;
};
void PrintTo(const StockCase& c, std::ostream* os) { *os << c.name; }

class StockCheckOnLeaving : public LeavingPress, public ::testing::WithParamInterface<StockCase> {};

// A quantity the cell does not take, left by a press on another line's header, is refused once by
// the cell; the stock is not checked for it. A quantity it takes is checked as the cell reads it.
TEST_P(StockCheckOnLeaving, ARefusedQuantityIsNotCheckedAgainstTheStock) {
    documents::TradeDocument* w = openWithLine(GetParam().window);
    ASSERT_TRUE(w);
    const QModelIndex quantity = w->Grid->model()->index(0, C::Quantity);
    platform::ScriptedMessages boxes;
    windowtest::typeOntoCell(w->Grid, 0, C::Quantity, "1,5766");
    windowtest::pressAndRelease(w->Grid->verticalHeader()->viewport(), lineHeader(w->Grid, 1));
    QTest::qWait(20);
    ASSERT_EQ(boxes.count(), 1) << boxes.shown().first().title.toStdString();
    EXPECT_EQ(boxes.last().title, "Invalid Entry");
    EXPECT_EQ(boxes.last().text, "The quantity typed in line 1, \"1,5766\", is not one the line takes.");
    EXPECT_EQ(boxes.last().icon, platform::Icon::Information);
    EXPECT_EQ(w->Grid->lineModel()->cellText(0, C::Quantity), "2.00");

    // Mended to what it read the comma away as, the cell takes it and the stock falls short.
    boxes.clear();
    QTest::keyClick(w->Grid, Qt::Key_Escape);
    windowtest::typeGridCell(w->Grid, 0, C::Quantity, "15766", windowtest::Clearing::DeleteFirst);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Short Item Balance");
    EXPECT_EQ(w->Grid->lineModel()->cellText(0, C::Quantity), "15766.00");
    // And 1.5766 of the ten in hand is no shortage.
    boxes.clear();
    windowtest::typeGridCell(w->Grid, 0, C::Quantity, "1.5766", windowtest::Clearing::DeleteFirst);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().title.toStdString();
    EXPECT_EQ(w->Grid->lineModel()->cellText(0, C::Quantity), "1.5766");
    EXPECT_FALSE(w->Grid->indexWidget(quantity));
}

INSTANTIATE_TEST_SUITE_P(TradeDocuments, StockCheckOnLeaving,
                         ::testing::Values(StockCase{"SaleInvoice", "SaleInvoices"},
                                           StockCase{"NonTaxInvoice", "SaleInvoicesSimple"},
                                           StockCase{"DeliveryChallan", "DeliveryChallans"}),
                         testnames::ByName());

// ---- a warning of a quantity the cell takes, as a press of the pointer leaves the cell

// Records every message with whether a button of the pointer was held as it opened; answers OK.
class HeldMessages {
public:
    struct Shown {
        platform::MessageRequest request;
        bool held;
    };
    HeldMessages() {
        platform::setMessageHandler([this](const platform::MessageRequest& r) {
            shown_.push_back({r, QGuiApplication::mouseButtons() != Qt::NoButton});
            return platform::Button::Ok;
        });
    }
    ~HeldMessages() { platform::clearMessageHandler(); }
    const QVector<Shown>& shown() const { return shown_; }
    int heldCount() const {
        return int(std::count_if(shown_.cbegin(), shown_.cend(), [](const Shown& s) { return s.held; }));
    }

private:
    QVector<Shown> shown_;
};

struct LeftPressCase {
    const char* name;
    const char* window;
    Left left;
    const char* button;  // "CancelBttn" or "SaveBttn"
};
void PrintTo(const LeftPressCase& c, std::ostream* os) { *os << c.name; }

const LeftPressCase kLeftPresses[] = {
    {"SaleInvoiceCancel", "SaleInvoices", Left::QuantityCell, "CancelBttn"},
    {"SaleInvoiceSave", "SaleInvoices", Left::QuantityCell, "SaveBttn"},
    {"NonTaxInvoiceCancel", "SaleInvoicesSimple", Left::QuantityCell, "CancelBttn"},
    {"NonTaxInvoiceSave", "SaleInvoicesSimple", Left::QuantityCell, "SaveBttn"},
    {"DeliveryChallanCancel", "DeliveryChallans", Left::QuantityCell, "CancelBttn"},
    {"DeliveryChallanSave", "DeliveryChallans", Left::QuantityCell, "SaveBttn"},
    {"SaleInvoiceCarriageCancel", "SaleInvoices", Left::CarriageBox, "CancelBttn"},
    {"SaleInvoiceCarriageSave", "SaleInvoices", Left::CarriageBox, "SaveBttn"},
};

class WarningOnPress : public LeavingPress, public ::testing::WithParamInterface<LeftPressCase> {};

// 99999 bolts typed in the line's quantity (ten in hand), the editor still open, or a carriage that
// is no figure typed, and the button pressed and let go: one click cancels without a word, or
// saves after the one warning (the 99,999 as typed, the carriage as 0.00); nothing opens while the
// pointer is held.
TEST_P(WarningOnPress, OneClickActsAndTheWarningNeverOpensWhileThePointerIsHeld) {
    const LeftPressCase& c = GetParam();
    documents::TradeDocument* w = openWithLine(c.window);
    ASSERT_TRUE(w);
    auto* button = w->findChild<QPushButton*>(QString::fromLatin1(c.button));
    ASSERT_TRUE(button);
    const qint64 documentsBefore = value("SELECT COUNT(*) FROM Transactions").toLongLong();
    const QModelIndex quantity = w->Grid->model()->index(0, C::Quantity);
    HeldMessages boxes;
    ASSERT_NO_FATAL_FAILURE(typeWarnedValue(w, c.left));
    ASSERT_TRUE(boxes.shown().isEmpty());

    // The press is seen as held while it is under way.
    bool heldInPress = false;
    const QMetaObject::Connection seen = QObject::connect(
        button, &QPushButton::pressed, [&] { heldInPress = QGuiApplication::mouseButtons() != Qt::NoButton; });
    windowtest::pressAndRelease(button);
    QTest::qWait(20);
    QObject::disconnect(seen);
    ASSERT_TRUE(heldInPress);

    EXPECT_EQ(boxes.heldCount(), 0) << "a message opened while the pointer was held";
    EXPECT_FALSE(button->isDown());
    EXPECT_FALSE(w->Grid->indexWidget(quantity));
    if (QString(c.button) == "CancelBttn") {
        EXPECT_TRUE(boxes.shown().isEmpty()) << boxes.shown().first().request.title.toStdString();
        EXPECT_EQ(w->RecordMode, -1);
        EXPECT_TRUE(w->Grid->lineModel()->cellText(0, C::ItemCode).isEmpty()) << "the document was cancelled";
        EXPECT_EQ(value("SELECT COUNT(*) FROM Transactions").toLongLong(), documentsBefore);
        return;
    }
    ASSERT_EQ(boxes.shown().size(), 1);
    const platform::MessageRequest& warning = boxes.shown().first().request;
    if (c.left == Left::QuantityCell) {
        EXPECT_EQ(warning.title, "Short Item Balance");
        EXPECT_EQ(warning.text, "You do not have required balance of this item in hand.");
    } else {
        EXPECT_EQ(warning.title, "Numeric Carriage");
        EXPECT_EQ(warning.text, "Carriage must be a numeric figure.");
    }
    EXPECT_EQ(warning.icon, platform::Icon::Information);
    EXPECT_EQ(value("SELECT COUNT(*) FROM Transactions").toLongLong(), documentsBefore + 1) << "saved";
    stored_ = w->LastTranNo;
    ASSERT_GT(stored_, 0);
    EXPECT_EQ(db::Decimal::fromVariant(
                  value("SELECT StockOut FROM StockFlow WHERE TranNo = ? AND ItemCode = 'A010001'", {stored_}))
                  .toString(2),
              c.left == Left::QuantityCell ? "99999.00" : "2.00");
}

INSTANTIATE_TEST_SUITE_P(TradeDocuments, WarningOnPress, ::testing::ValuesIn(kLeftPresses), testnames::ByName());

// ---- a press that leaves the warned value where it is

struct StandingCase {
    const char* name;
    const char* window;
    Left left;
    const char* button;
    bool stored;      // the window shows a stored document, which the press may read again
    const char* own;  // the title of the message the press gives of its own, or empty
    bool warned;      // the value stays, and is warned of; else the press took it away
};
void PrintTo(const StandingCase& c, std::ostream* os) { *os << c.name; }

const StandingCase kStanding[] = {
    {"SaleInvoiceNew", "SaleInvoices", Left::QuantityCell, "AddBttn", false, "Cannot Add", true},
    {"SaleInvoicePost", "SaleInvoices", Left::QuantityCell, "PostBttn", false, "", true},
    {"SaleInvoiceDelete", "SaleInvoices", Left::QuantityCell, "DelBttn", false, "No Record Found", true},
    {"SaleInvoiceLast", "SaleInvoices", Left::QuantityCell, "RetBttn", false, "", true},
    {"NonTaxInvoiceNew", "SaleInvoicesSimple", Left::QuantityCell, "AddBttn", false, "Cannot Add", true},
    {"NonTaxInvoicePost", "SaleInvoicesSimple", Left::QuantityCell, "PostBttn", false, "", true},
    {"NonTaxInvoiceDelete", "SaleInvoicesSimple", Left::QuantityCell, "DelBttn", false, "No Record Found", true},
    {"NonTaxInvoiceLast", "SaleInvoicesSimple", Left::QuantityCell, "RetBttn", false, "", true},
    {"DeliveryChallanNew", "DeliveryChallans", Left::QuantityCell, "AddBttn", false, "Cannot Add", true},
    {"DeliveryChallanDelete", "DeliveryChallans", Left::QuantityCell, "DelBttn", false, "No Record Found", true},
    {"DeliveryChallanLast", "DeliveryChallans", Left::QuantityCell, "RetBttn", false, "", true},
    {"SaleInvoiceCarriageNew", "SaleInvoices", Left::CarriageBox, "AddBttn", false, "Cannot Add", true},
    {"SaleInvoiceCarriageLast", "SaleInvoices", Left::CarriageBox, "RetBttn", false, "", true},
    // The stored document read again over what was typed: the warning goes with the value.
    {"StoredSaleInvoiceLast", "SaleInvoices", Left::QuantityCell, "RetBttn", true, "", false},
    {"StoredSaleInvoiceCancel", "SaleInvoices", Left::QuantityCell, "CancelBttn", true, "", false},
    {"StoredSaleInvoiceCarriageCancel", "SaleInvoices", Left::CarriageBox, "CancelBttn", true, "", false},
};

class WarningLeftStanding : public LeavingPress, public ::testing::WithParamInterface<StandingCase> {};

// 99999 bolts typed in the line's quantity (ten in hand), the editor still open, or a carriage that
// is no figure, and a button pressed and let go that leaves the value where it is: the warning is
// said once, after the press and after the message of the press's own, one box at a time; the
// save of the value then says it no more. A press that reads the stored document again takes the
// value, and the warning, with it.
TEST_P(WarningLeftStanding, TheWarningIsSaidOnceAfterThePressOrGoesWithItsValue) {
    const StandingCase& c = GetParam();
    documents::TradeDocument* w = openWithLine(c.window);
    ASSERT_TRUE(w);
    if (c.stored) ASSERT_NO_FATAL_FAILURE(saveAndReopen(w));
    auto* button = w->findChild<QPushButton*>(QString::fromLatin1(c.button));
    ASSERT_TRUE(button);
    const qint64 documentsBefore = value("SELECT COUNT(*) FROM Transactions").toLongLong();
    const QString title = c.left == Left::QuantityCell ? "Short Item Balance" : "Numeric Carriage";
    const QString text = c.left == Left::QuantityCell ? "You do not have required balance of this item in hand."
                                                       : "Carriage must be a numeric figure.";
    modalchecks::BoxesAnswered boxes;
    ASSERT_NO_FATAL_FAILURE(typeWarnedValue(w, c.left));
    ASSERT_TRUE(boxes.boxes().isEmpty());

    windowtest::pressAndRelease(button);
    QStringList expected;
    if (*c.own) expected << c.own;
    if (c.warned) expected << title;
    EXPECT_TRUE(boxes.waitFor(int(expected.size())));
    EXPECT_EQ(boxes.titles(), expected);
    EXPECT_LE(boxes.mostUp(), 1) << "two boxes were up at once";
    if (c.warned) {
        ASSERT_FALSE(boxes.boxes().isEmpty());
        EXPECT_EQ(boxes.boxes().last().text, text);
        EXPECT_EQ(boxes.boxes().last().icon, QMessageBox::Information);
        // The value stands as the press left it.
        if (c.left == Left::QuantityCell) EXPECT_EQ(w->Grid->lineModel()->cellText(0, C::Quantity), "99999.00");
        else EXPECT_EQ(w->Carriage->text(), "0.00");
    } else if (c.left == Left::QuantityCell) {
        EXPECT_EQ(w->Grid->lineModel()->cellText(0, C::Quantity), "2.00");
    }

    // The save of what the window shows says nothing more of it.
    const int before = int(boxes.boxes().size());
    windowtest::pressAndRelease(w->SaveBttn);
    boxes.waitFor(before);
    EXPECT_EQ(boxes.titles().count(title), c.warned ? 1 : 0) << boxes.titles().join(", ").toStdString();
    EXPECT_LE(boxes.mostUp(), 1) << "two boxes were up at once";
    if (!c.stored) {
        EXPECT_EQ(value("SELECT COUNT(*) FROM Transactions").toLongLong(), documentsBefore + 1) << "saved";
        stored_ = w->LastTranNo;
    }
    ASSERT_GT(stored_, 0);
    EXPECT_EQ(storedQuantity(), c.warned && c.left == Left::QuantityCell ? "99999.00" : "2.00");
}

INSTANTIATE_TEST_SUITE_P(TradeDocuments, WarningLeftStanding, ::testing::ValuesIn(kStanding), testnames::ByName());

}  // namespace

namespace {

// ---- an edit a double click begins and the line refuses

// A double click on the quantity of a line with no item: the refusal waits while the second press
// is held, and is said once it is let go; no edit opens.
TEST_F(LeavingPress, ARefusedEditOfADoubleClickIsSaidOnceTheButtonIsLetGo) {
    ASSERT_TRUE(open("SaleInvoices"));
    documents::TradeDocument* w = trade();
    HeldMessages boxes;
    const QModelIndex quantity = w->Grid->model()->index(0, C::Quantity);
    const QPoint at = w->Grid->visualRect(quantity).center();
    QTest::mouseClick(w->Grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(w->Grid->viewport(), Qt::LeftButton, {}, at);
    QTest::qWait(20);
    ASSERT_TRUE(QGuiApplication::mouseButtons() & Qt::LeftButton);
    EXPECT_TRUE(boxes.shown().isEmpty()) << "a message opened while the pointer was held";
    QTest::mouseRelease(w->Grid->viewport(), Qt::LeftButton, {}, at);
    QTest::qWait(20);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_FALSE(boxes.shown().first().held);
    EXPECT_EQ(boxes.shown().first().request.title, "Select Inventory Item");
    EXPECT_EQ(boxes.shown().first().request.text,
              "Select inventory item before entering quantity. If you want to enter a service, then give "
              "'Service' in Item Code Column.");
    EXPECT_FALSE(w->Grid->indexWidget(quantity));
}

// A double click on the discount of a line with no item and a discount rate in percent: both
// refusals, the item's and then the rate's, once the button is let go, each box once the one
// before is answered, never two up at once.
TEST_F(LeavingPress, BothRefusalsOfADoubleClickComeOneAfterTheOtherInTheirOrder) {
    ASSERT_TRUE(open("SaleInvoicesSimple"));
    documents::TradeDocument* w = trade();
    w->Grid->lineModel()->batch()->setValue(1, "DiscRate", 5);
    const QModelIndex discount = w->Grid->model()->index(1, C::Discount);
    w->Grid->scrollTo(discount);
    const QPoint at = w->Grid->visualRect(discount).center();
    ASSERT_EQ(w->Grid->indexAt(at), discount);
    modalchecks::BoxesAnswered boxes;
    QTest::mouseClick(w->Grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(w->Grid->viewport(), Qt::LeftButton, {}, at);
    QTest::qWait(20);
    EXPECT_TRUE(boxes.boxes().isEmpty()) << "a box came up while the button was held";
    QTest::mouseRelease(w->Grid->viewport(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(boxes.waitFor(2));
    ASSERT_EQ(boxes.boxes().size(), 2) << boxes.titles().join(", ").toStdString();
    EXPECT_EQ(boxes.titles(), (QStringList{"Select Inventory Item", "Discount Error"}));
    EXPECT_EQ(boxes.boxes()[0].text,
              "Select inventory item before entering discount amount. If you want to enter a service, then give "
              "'Service' in Item Code Column.");
    EXPECT_EQ(boxes.boxes()[1].text,
              "You cannot enter discount amount, if you have already given discount rate in percent. If you want to "
              "give discount amount manually then clear discount rate.");
    for (const auto& b : boxes.boxes()) EXPECT_EQ(b.icon, QMessageBox::Information);
    EXPECT_EQ(boxes.mostUp(), 1) << "two boxes were up at once";
    EXPECT_FALSE(w->Grid->indexWidget(discount));
}

}  // namespace
