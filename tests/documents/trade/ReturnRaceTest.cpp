#include "documents/trade/ReturnFixture.h"

#include "db/Connection.h"
#include "db/OtherProgram.h"
#include "db/RowVersion.h"
#include "documents/form/DocumentStore.h"
#include "documents/settlement/SettledDocument.h"
#include "session/LoginState.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

namespace {

// Two programs on one file: this one saves a credit note (or debit note)
// against sales tax invoice 7 (or purchase bill 7) while the other deletes
// that invoice. However the two meet, one of them is refused with its message
// and nothing of it is written, so no note is ever left pointing at an
// invoice that is gone.
class ReturnRace : public ReturnFixture {
protected:
    struct Side {
        const char* window;
        int noteType;
        qint64 returned;  // its TranNo
        documents::AgingTable table;
        documents::InvoiceKey key;
        const char* word;     // the returned document in the delete's refusal
        const char* noteName; // the note there
        const char* refused;  // the note's refusal
    };
    QVector<Side> sides() const {
        return {{"SaleReturns", 35, invoice, documents::AgingTable::AgingDr,
                 {7, QString(), inYear(5), kGamma, 31}, "invoice", "Sale Return",
                 "The document was not saved. No posted sale invoice 7 of this customer is stored in this year or "
                 "carried into it from a year before. A credit note must name a posted, uncancelled sale invoice of "
                 "its customer."},
                {"PurchaseReturns", 25, bill, documents::AgingTable::AgingCr,
                 {7, "V-9", inYear(6), kBeta, 21}, "bill", "Purchase Return",
                 "The document was not saved. No posted purchase bill 7 of this vendor is stored in this year or "
                 "carried into it from a year before. A debit note must name a posted, uncancelled purchase bill of "
                 "its vendor."}};
    }
    // The other program deletes the document as a delete does: the check of
    // what is settled on it, then the delete, in one transaction. Its refusal, if any.
    std::optional<QString> deleteElsewhere(OtherProgram& other, const Side& side) {
        const session::LoginState& s = session::loginState();
        db::WriteGuard guard(other.db());
        const documents::SettledDocument d{side.table, side.key, side.returned, s.FYID, s.CompanyID, side.word};
        if (const std::optional<QString> why = documents::settledDeleteRefusal(other.db(), d)) return why;
        documents::deleteDocument(other.db(), side.returned,
                                  db::rowVersion(other.db(), "Transactions", "TranNo", side.returned));
        guard.commit();
        return std::nullopt;
    }
    void openAndEnter(const Side& side) {
        ASSERT_TRUE(open(side.window));
        enter(Note{});
        if (!win->PostOpt->isChecked()) press(win->PostBttn);
    }
};

TEST_F(ReturnRace, TheDeleteJustBeforeTheNotesWriteRefusesTheNote) {
    for (const Side& side : sides()) {
        SCOPED_TRACE(side.window);
        openAndEnter(side);
        const QString table = documents::agingTableName(side.table);
        OtherProgram other(conn);
        std::optional<QString> deleteRefused = QString("not run");
        other.beforeNextWrite([&] { deleteRefused = deleteElsewhere(other, side); });
        platform::ScriptedMessages boxes;
        press(win->SaveBttn);
        EXPECT_TRUE(other.acted());
        EXPECT_EQ(deleteRefused, std::nullopt);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, side.refused);
        EXPECT_EQ(boxes.last().title, "Cannot Save");
        EXPECT_EQ(boxes.last().icon, platform::Icon::Information);
        EXPECT_EQ(rows("Transactions", "TranNo = ?", {side.returned}), 0);
        EXPECT_EQ(rows("Transactions", "TranType = ?", {side.noteType}), 0);
        EXPECT_EQ(rows(table, "TranType = ?", {side.noteType}), 0);
        EXPECT_EQ(rows("StockFlow", "TranNo NOT IN (SELECT TranNo FROM Transactions)"), 0);
        delete win.data();
    }
}

TEST_F(ReturnRace, TheNoteSavedFirstRefusesTheDelete) {
    for (const Side& side : sides()) {
        SCOPED_TRACE(side.window);
        openAndEnter(side);
        platform::ScriptedMessages boxes;
        press(win->SaveBttn);
        ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
        const qint64 note = lastOf(side.noteType);
        OtherProgram other(conn);
        // Only the note points at it, and the refusal names it.
        EXPECT_EQ(deleteElsewhere(other, side),
                  QString("Returns have been made against this %1, so it cannot be deleted. Delete them first. Set "
                          "against it: %2 No. 1.")
                      .arg(side.word, side.noteName));
        EXPECT_EQ(rows("Transactions", "TranNo = ?", {side.returned}), 1);
        EXPECT_EQ(rows(documents::agingTableName(side.table), "TranNo = ?", {note}), 1);
        delete win.data();
    }
}

}  // namespace
