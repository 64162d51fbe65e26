/*
 * Tests the saving, loading, numbering and deleting of documents straight against the database,
 * without a window. A save is described by one DocumentWrite, holding the header columns, the
 * typed or computed lines, the open items and the conditions it must meet, and SaveDocument stores
 * it as a whole or throws. For a stored document the writer must also pass the count of saves it
 * read, and each save hands back the new count for the next one. The tests compare row counts and
 * stored values before and after to show that a refused save left nothing behind.
 */
#include "documents/DocumentFixture.h"

#include "session/LoginState.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/RowVersion.h"
#include "documents/grids/CloneTotals.h"
#include "documents/form/DocumentNumbering.h"
#include "documents/form/DocumentStore.h"
#include "documents/form/HeaderList.h"

#include <QSqlQuery>

#include <functional>

using namespace documents;

namespace {

class DocumentStoreTest : public DocumentFixture {
protected:
    // The login comes after the base set-up; fy() reads the year from the login state, so it is
    // usable only from then on.
    void SetUp() override {
        DocumentFixture::SetUp();
        login();
    }
    DocumentScope journal() const { return {41, false}; }
    int fy() const { return session::loginState().FYID; }
};

TEST_F(DocumentStoreTest, NextSerialAndDuplicatesCountOnlyTheTypeYearAndCompany) {
    EXPECT_EQ(nextSerial(conn, journal(), fy(), 1), 1);
    storeSimple(7, "10");
    Voucher other;
    other.serial = 50;
    other.companyId = 2;
    other.lines = {{10001001, "1", {}}, {40001001, {}, "1"}};
    storeVoucher(other);
    // Company 1 has 7 as its highest serial and gets 8, while company 2 has 50 and gets 51. Type
    // 39 has no documents and starts at 1.
    EXPECT_EQ(nextSerial(conn, journal(), fy(), 1), 8);
    EXPECT_EQ(nextSerial(conn, journal(), fy(), 2), 51);
    EXPECT_EQ(nextSerial(conn, {39, false}, fy(), 1), 1);
    EXPECT_TRUE(serialTaken(conn, journal(), fy(), 1, "7"));
    // Serials are compared as numbers, so "007" is the stored 7. Text that is not a number, or is
    // empty, matches no document.
    EXPECT_TRUE(serialTaken(conn, journal(), fy(), 1, "007"));
    EXPECT_FALSE(serialTaken(conn, journal(), fy(), 1, "50"));
    EXPECT_FALSE(serialTaken(conn, journal(), fy(), 1, "7' OR '1'='1"));
    EXPECT_FALSE(serialTaken(conn, journal(), fy(), 1, ""));
}

TEST_F(DocumentStoreTest, OfTwoProgramsSavingOneSerialTheSecondIsRefusedInsideItsTransaction) {
    storeSimple(7, "10");
    // This program's checks found serial 8 free...
    EXPECT_FALSE(serialTaken(conn, journal(), fy(), 1, "8"));
    // ...then another program on the same file stored it first.
    {
        // The handle lives in its own block because Qt expects a connection to be out of use
        // before it is removed by name.
        QSqlDatabase other = db::openConnection(conn.databaseName(), "otherprogram");
        db::exec(other, "INSERT INTO Transactions (DocNo, TranDate, TranType, FYID, CompanyID, Posted, Cancel) "
                        "VALUES (8, ?, 41, ?, 1, 1, 0)",
                 {inYear().toString(Qt::ISODate), fy()});
    }
    db::closeConnection("otherprogram");
    // Counted after the other program's insert, so its serial 8 is included and the refused save
    // must add nothing to it.
    const int before = rows("Transactions");
    const int linesBefore = rows("SubTransactions");
    DocumentWrite w;
    CommonHeader c;
    c.serial = 8;
    c.date = inYear();
    c.tranType = 41;
    c.fyid = fy();
    c.companyId = 1;
    c.userId = 1;
    setCommonColumns(w.header, c);
    w.ledgerLines = QVector<LedgerLine>{};
    // The earlier check is out of date by now. With uniqueSerial set, the save looks again inside
    // its own transaction, where no other writer can come between the check and the insert.
    w.uniqueSerial = UniqueSerial{journal(), fy(), 1, 8, "This Serial No. already exists. Saving this would create duplicate values."};
    try {
        SaveDocument(conn, w);
        ADD_FAILURE() << "the second save of serial 8 was stored";
    } catch (const DuplicateSerial& e) {
        EXPECT_EQ(e.message(), "This Serial No. already exists. Saving this would create duplicate values.");
    }
    EXPECT_EQ(rows("Transactions"), before);
    EXPECT_EQ(rows("SubTransactions"), linesBefore);
    // Saving the document that holds the serial is no duplicate of itself.
    const qint64 mine = value("SELECT TranNo FROM Transactions WHERE DocNo = 7 AND TranType = 41").toLongLong();
    // The same request now becomes an edit of document 7: a TranNo other than 0 means an existing
    // document, and the count of saves just read goes with it. The duplicate check has to leave
    // out the document being saved, or no document could be saved again under its own serial.
    w.tranNo = mine;
    w.readVersion = db::rowVersion(conn, "Transactions", "TranNo", mine);
    w.uniqueSerial->serial = 7;
    c.serial = 7;
    setCommonColumns(w.header, c);
    w.mustBalance = false;
    EXPECT_NO_THROW(SaveDocument(conn, w));
}

TEST(SerialRules, KeysAndNumericSerials) {
    EXPECT_TRUE(serialKeyAccepted("12", u'3'));
    EXPECT_FALSE(serialKeyAccepted("12", u'a'));
    EXPECT_FALSE(serialKeyAccepted("12", u'-'));
    // Nine digits are the limit, and a tenth is refused. Any number of nine digits fits a 32-bit
    // int, the largest being 999999999.
    EXPECT_FALSE(serialKeyAccepted("123456789", u'1'));
    // Character 8 is backspace, which must work even when the field is full.
    EXPECT_TRUE(serialKeyAccepted("123456789", QChar(8)));
    EXPECT_TRUE(isNumericSerial("123456789"));
    EXPECT_FALSE(isNumericSerial("1234567890"));
    EXPECT_FALSE(isNumericSerial(""));
    EXPECT_FALSE(isNumericSerial("12.5"));
}

TEST_F(DocumentStoreTest, AddThenEditWritesTheHeaderAndOnlyTheChangedLines) {
    Voucher v;
    v.serial = 3;
    v.date = inYear(5);
    v.desc = "Rent for March";
    v.lines = {{60001001, "1500.25", {}, "Office rent"}, {10001001, {}, "1500.25", {}}};
    const qint64 tranNo = storeVoucher(v);

    QSqlQuery h = db::exec(conn, "SELECT DocNo, DocNo2, TranDate, TranType, TrAmount, WordsAmt, Posted, Cancel, "
                                 "UserAdded, TimeAdded, FYID, CompanyID, Nature, Text12, PartyCode "
                                 "FROM Transactions WHERE TranNo = ?", {tranNo});
    ASSERT_TRUE(h.next());
    EXPECT_EQ(h.value(0).toInt(), 3);
    EXPECT_EQ(h.value(1).toInt(), 3);
    EXPECT_EQ(h.value(2).toString(), inYear(5).toString(Qt::ISODate));
    EXPECT_EQ(h.value(3).toInt(), 41);
    // The header amount is worked out from the lines: 1500.25 is the total of one side, not of
    // debit and credit together.
    EXPECT_EQ(db::Decimal::fromVariant(h.value(4)), db::Decimal::fromString("1500.25"));
    EXPECT_EQ(h.value(5).toString(), "one thousand, five hundred and 25/100 only.");
    EXPECT_EQ(h.value(6).toInt(), 1);
    EXPECT_EQ(h.value(7).toInt(), 0);
    EXPECT_EQ(h.value(8).toInt(), 1);
    EXPECT_EQ(h.value(10).toInt(), fy());
    EXPECT_EQ(h.value(11).toInt(), 1);
    EXPECT_EQ(h.value(12).toString(), "");
    EXPECT_EQ(h.value(13).toString(), "");
    EXPECT_EQ(h.value(14).toInt(), 0);
    const QString timeAdded = h.value(9).toString();

    // The second line took the voucher's description as its narration.
    EXPECT_EQ(value("SELECT \"Desc\" FROM SubTransactions WHERE TranNo = ? AND AccCode = 10001001", {tranNo})
                  .toString(),
              "Rent for March");
    // Kept to show later that an unchanged line keeps its row: had the edit deleted and inserted
    // it again, it could have come back under another Serial.
    const qint64 firstSerial =
        value("SELECT Serial FROM SubTransactions WHERE TranNo = ? AND AccCode = 60001001", {tranNo}).toLongLong();

    // An edit by another user: the first line is left alone, the second
    // changes, a third is added and an unused row is not written.
    addOperator(2);
    session::loginState().VeskUser = 2;
    // Two stored lines and three blank ones make up the capacity of five. Rows 3 and 4 stay blank
    // and must not reach the table.
    LineBatch lines = LineBatch::open(conn, LineTable{}, tranNo, 5);
    ASSERT_EQ(lines.rowCount(), 5);
    lines.setValue(1, "Credit", 1000.0);
    lines.setValue(2, "AccCode", 22001002);
    lines.setValue(2, "AccName", "Sales Tax Payable");
    // The credit is now split, 1000.00 + 500.25 = 1500.25, which still equals the untouched debit;
    // otherwise the save would be refused.
    lines.setValue(2, "Credit", 500.25);
    DocumentWrite w;
    w.tranNo = tranNo;
    w.readVersion = db::rowVersion(conn, "Transactions", "TranNo", tranNo);
    CommonHeader c;
    c.serial = 3;
    c.date = inYear(6);
    c.description = "Rent for March";
    c.tranType = 41;
    c.posted = true;
    c.fyid = fy();
    c.companyId = 1;
    c.userId = 2;
    // One hour ahead, so the edit time differs from the time added even when both saves happen
    // within the same second.
    c.now = QDateTime::currentDateTime().addSecs(3600);
    setCommonColumns(w.header, c);
    w.lines = &lines;
    EXPECT_EQ(SaveDocument(conn, w), tranNo);

    // An edit leaves the user and time of the first save alone and records its own in UserEdited
    // and TimeEdited, although the request carries only one user and one time.
    EXPECT_EQ(value("SELECT UserAdded FROM Transactions WHERE TranNo = ?", {tranNo}).toInt(), 1);
    EXPECT_EQ(value("SELECT TimeAdded FROM Transactions WHERE TranNo = ?", {tranNo}).toString(), timeAdded);
    EXPECT_EQ(value("SELECT UserEdited FROM Transactions WHERE TranNo = ?", {tranNo}).toInt(), 2);
    EXPECT_NE(value("SELECT TimeEdited FROM Transactions WHERE TranNo = ?", {tranNo}).toString(), timeAdded);
    EXPECT_EQ(rows("SubTransactions", "TranNo = ?", {tranNo}), 3);
    EXPECT_EQ(value("SELECT Serial FROM SubTransactions WHERE TranNo = ? AND AccCode = 60001001", {tranNo})
                  .toLongLong(),
              firstSerial);
    const LedgerSums sums = ledgerSums(conn, tranNo);
    EXPECT_EQ(sums.debit, db::Decimal::fromString("1500.25"));
    EXPECT_EQ(sums.credit, db::Decimal::fromString("1500.25"));
}

TEST_F(DocumentStoreTest, AFailureAnywhereLeavesNothingAndTheSaveCanBeRetried) {
    storeSimple(1, "10");
    const int headers = rows("Transactions"), lines = rows("SubTransactions");
    // The trigger refuses the second line of the batch, by which time the save is already under
    // way, so the test needs a real rollback and not just an early check. A TEMP trigger exists
    // for this connection only.
    db::exec(conn, "CREATE TEMP TRIGGER refuse_line BEFORE INSERT ON SubTransactions "
                   "WHEN NEW.AccCode = 40001001 BEGIN SELECT RAISE(ABORT, 'line refused'); END");
    LineBatch batch = LineBatch::open(conn, LineTable{}, 0, 4);
    batch.setValue(0, "AccCode", 10001001);
    batch.setValue(0, "Debit", 25.0);
    batch.setValue(1, "AccCode", 40001001);
    batch.setValue(1, "Credit", 25.0);
    DocumentWrite w;
    CommonHeader c;
    c.serial = 2;
    c.date = inYear();
    c.tranType = 41;
    c.fyid = fy();
    c.companyId = 1;
    c.userId = 1;
    setCommonColumns(w.header, c);
    w.lines = &batch;
    EXPECT_THROW(SaveDocument(conn, w), db::DbError);
    EXPECT_EQ(rows("Transactions"), headers);
    EXPECT_EQ(rows("SubTransactions"), lines);

    db::exec(conn, "DROP TRIGGER refuse_line");
    // The same batch and request are used again. This works only if the failed save did not leave
    // its lines marked as stored; otherwise they would be skipped or updated instead of inserted.
    const qint64 tranNo = SaveDocument(conn, w);
    EXPECT_EQ(rows("Transactions"), headers + 1);
    EXPECT_EQ(rows("SubTransactions", "TranNo = ?", {tranNo}), 2);
    EXPECT_EQ(rows("SubTransactions"), lines + 2);
}

TEST_F(DocumentStoreTest, LinesThatDoNotBalanceAreNeverStored) {
    const int headers = rows("Transactions");
    Voucher v;
    v.serial = 1;
    // A difference of 0.01 is enough for a refusal; there is no tolerance for rounding.
    v.lines = {{10001001, "100.00", {}}, {40001001, {}, "99.99"}};
    EXPECT_THROW(storeVoucher(v), db::DbError);
    EXPECT_EQ(rows("Transactions"), headers);
    // Counts lines of type 41 documents as well as lines whose header does not exist, so lines
    // left without a header would be found too.
    EXPECT_EQ(rows("SubTransactions", "TranNo NOT IN (SELECT TranNo FROM Transactions WHERE TranType <> 41)"), 0);
}

// The machinery later windows use: ledger lines and open items computed from
// the document are deleted and written again at every save, and go with it.
TEST_F(DocumentStoreTest, ComputedLedgerLinesAndOpenItemsAreRewrittenAtEverySave) {
    qint64 version = 0;  // the count of saves the last write left
    // Saves an invoice of the given amount, as new when tranNo is 0 and as an edit otherwise. The
    // lambda holds version by reference: it passes on the count left by the previous call and
    // stores the new one, so calls must follow one another in order.
    auto write = [&](qint64 tranNo, const QString& amount) {
        DocumentWrite w;
        w.tranNo = tranNo;
        if (tranNo != 0) w.readVersion = version;
        CommonHeader c;
        c.serial = 1;
        c.date = inYear();
        c.tranType = 31;
        c.fyid = fy();
        c.companyId = 1;
        c.userId = 1;
        setCommonColumns(w.header, c);
        w.header.set("PartyCode", 12001001);
        const db::Decimal a = db::Decimal::fromString(amount);
        w.ledgerLines = QVector<LedgerLine>{{12001001, "Walk-in", "Invoice", a, std::nullopt},
                                            {40001001, "Sales", "Invoice", std::nullopt, a}};
        w.openItemTable = "AgingDr";
        // Year and company are not given here, yet the stored row carries them; the save supplies
        // them, along with the document's TranNo.
        w.openItems = QVector<QVariantMap>{{{"DocNo", 1}, {"DocNo2", 1}, {"TranType", 31},
                                            {"TranDate", inYear().toString(Qt::ISODate)},
                                            {"PartyCode", 12001001}, {"TrAmount", a.toVariant()}}};
        const qint64 saved = SaveDocument(conn, w);
        version = w.savedVersion;
        return saved;
    };
    const qint64 tranNo = write(0, "300");
    EXPECT_EQ(rows("SubTransactions", "TranNo = ?", {tranNo}), 2);
    EXPECT_EQ(rows("AgingDr", "TranNo = ? AND FYID = ? AND CompanyID = 1", {tranNo, fy()}), 1);
    write(tranNo, "450");
    // Still two lines and one open item after the second save: the old ones were replaced, with
    // 450 in place of 300, and not added to.
    EXPECT_EQ(rows("SubTransactions", "TranNo = ?", {tranNo}), 2);
    EXPECT_EQ(ledgerSums(conn, tranNo).debit, db::Decimal(450));
    EXPECT_EQ(value("SELECT TrAmount FROM AgingDr WHERE TranNo = ?", {tranNo}).toDouble(), 450.0);
    EXPECT_EQ(rows("AgingDr", "TranNo = ?", {tranNo}), 1);

    deleteDocument(conn, tranNo, version);
    EXPECT_EQ(rows("SubTransactions", "TranNo = ?", {tranNo}), 0);
    EXPECT_EQ(rows("AgingDr", "TranNo = ?", {tranNo}), 0);
}

TEST_F(DocumentStoreTest, LoadingPadsToTheCapacityAndBrowsingFollowsSerials) {
    // The serials are stored in the order 2, 1, 3, so browsing by serial gives b, a, c. A list
    // that followed TranNo would give a, b, c and fail below.
    const qint64 a = storeSimple(2, "5");
    const qint64 b = storeSimple(1, "6");
    const qint64 c = storeSimple(3, "7");
    std::optional<LoadedDocument> doc = loadDocument(conn, journal(), fy(), 1, a, LineTable{}, 500);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->lines.rowCount(), 500);
    // The document has two lines, in rows 0 and 1; row 2 is the first of the blank rows that fill
    // it up to 500.
    EXPECT_TRUE(doc->lines.inUse(1));
    EXPECT_FALSE(doc->lines.inUse(2));
    EXPECT_EQ(LineBatch::open(conn, LineTable{}, a, 1).rowCount(), 2);  // more lines than rows: no padding
    // A TranNo alone does not open a document: with another type, or another company as below, the
    // result is empty.
    EXPECT_FALSE(loadDocument(conn, {39, false}, fy(), 1, a, LineTable{}, 500));
    EXPECT_FALSE(loadDocument(conn, journal(), fy(), 2, a, LineTable{}, 500));

    HeaderList list(conn, journal(), fy(), 1);
    EXPECT_EQ(list.first()->tranNo, b);
    EXPECT_EQ(list.last()->tranNo, c);
    EXPECT_EQ(list.previousOf({a, 2})->tranNo, b);
    EXPECT_EQ(list.previousOf({b, 1})->tranNo, b);  // stays on the first
    EXPECT_EQ(list.nextOf({a, 2})->tranNo, c);
    EXPECT_EQ(list.nextOf({c, 3})->tranNo, c);      // stays on the last
}

// The one save path takes a stored document's next save only while its
// header still holds the count of saves its writer read: each save raises it
// and gives the new count back; an edit or a delete from an older count is
// refused (changed, or gone once deleted) and writes nothing, and an edit
// naming no count is refused as well.
TEST_F(DocumentStoreTest, AnEditFromAnOlderCountOfSavesIsRefusedAndWritesNothing) {
    Voucher v;
    v.serial = 4;
    v.desc = "Rent";
    v.lines = {{60001001, "100.00", {}}, {10001001, {}, "100.00"}};
    const qint64 tranNo = storeVoucher(v);
    EXPECT_EQ(db::rowVersion(conn, "Transactions", "TranNo", tranNo), 1);
    // Saves the header alone, with no lines in the request, and returns the new count of saves.
    // The two stored lines stay as they are, which is checked further down.
    const auto edit = [&](std::optional<qint64> read, const QString& desc) {
        DocumentWrite w;
        w.tranNo = tranNo;
        w.readVersion = read;
        CommonHeader c;
        c.serial = 4;
        c.date = inYear();
        c.description = desc;
        c.tranType = 41;
        c.fyid = fy();
        c.companyId = 1;
        c.userId = 1;
        setCommonColumns(w.header, c);
        SaveDocument(conn, w);
        return w.savedVersion;
    };
    EXPECT_EQ(edit(1, "Rent for May"), 2);
    EXPECT_EQ(edit(2, "Rent for June"), 3);
    // Passes only when the write throws StaleRow with the expected reason. Another kind of
    // exception is not caught here and fails the test.
    const auto refused = [&](const std::function<void()>& write, db::StaleRow::Why why) {
        try {
            write();
            ADD_FAILURE() << "written over a newer save";
        } catch (const db::StaleRow& e) {
            EXPECT_EQ(e.why(), why);
        }
    };
    // The stored count is 3 after two edits, so a writer that read 2 has missed a save. Its edit
    // and its delete are both refused.
    refused([&] { edit(2, "Rent for July"); }, db::StaleRow::Why::Changed);
    refused([&] { deleteDocument(conn, tranNo, 2); }, db::StaleRow::Why::Changed);
    // A missing count is an error in the call, not a conflict with another save, so it is checked
    // apart from the StaleRow cases.
    EXPECT_THROW(edit(std::nullopt, "Rent for July"), db::DbError);
    EXPECT_EQ(text("Desc", tranNo), "Rent for June");
    EXPECT_EQ(db::rowVersion(conn, "Transactions", "TranNo", tranNo), 3);
    EXPECT_EQ(rows("SubTransactions", "TranNo = ?", {tranNo}), 2);

    deleteDocument(conn, tranNo, 3);
    // The count 3 was right until the delete; with the header gone the reason is Gone, and the
    // edit must not create the document again.
    refused([&] { edit(3, "Rent for July"); }, db::StaleRow::Why::Gone);
    EXPECT_EQ(rows("Transactions", "TranNo = ?", {tranNo}), 0);
    EXPECT_EQ(rows("SubTransactions", "TranNo = ?", {tranNo}), 0);
}

}  // namespace
