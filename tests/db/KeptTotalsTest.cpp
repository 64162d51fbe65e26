/*
 * Proves that the totals kept by triggers stay equal to the sums of the lines they stand for. One
 * test runs a long chain of writes and compares after each; others damage the totals and let the
 * startup upkeep mend them, or turn a new database into one of an earlier format and open it
 * again. The last test compares the trial balance and the closing stock with sums taken straight
 * from the lines. Most comparisons go through keptTotalsDisagreements, where an empty list means
 * agreement.
 */
#include "reports/LedgerFixture.h"

#include "db/KeptTotals.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/FreshDatabase.h"
#include "db/RowVersion.h"
#include "db/Upkeep.h"
#include "db/YearDocuments.h"
#include "documents/accounts/OpeningImport.h"
#include "documents/form/DocumentStore.h"
#include "reports/ClosingStock.h"
#include "reports/TrialBalance.h"

#include <QSqlQuery>

#include <functional>

namespace {

// The kept ledger totals follow every writer of headers and lines: the save
// path, deletes, posting, cancelling, re-dating, the year documents, the
// import, the clearing, the closing stock, and plain SQL of any kind.
class KeptTotals : public LedgerFixture {
protected:
    // A journal-like document written through the save path with computed
    // ledger lines; an edit (tranNo given) rewrites its header and lines.
    qint64 save(qint64 tranNo, int serial, const QDate& date, bool posted, bool cancelled,
                const QVector<documents::LedgerLine>& lines, int companyId = 1) {
        // A tranNo of 0 makes a new document. For an edit the row version is read just before the
        // write, so the save is given the current one.
        documents::DocumentWrite w;
        w.tranNo = tranNo;
        if (tranNo != 0) w.readVersion = db::rowVersion(conn, "Transactions", "TranNo", tranNo);
        documents::CommonHeader c;
        c.serial = serial;
        c.date = date;
        c.tranType = 41;
        c.posted = posted;
        c.cancelled = cancelled;
        c.fyid = fy;
        c.companyId = companyId;
        c.userId = 1;
        // The time of the save is derived from the document's date, not the clock, so that runs
        // repeat exactly.
        c.now = QDateTime(date, QTime(9, 0));
        documents::setCommonColumns(w.header, c);
        w.ledgerLines = lines;
        return documents::SaveDocument(conn, w);
    }
    // Sets the debit only and leaves the credit at its default; the amount comes as text so that
    // 100.25 does not pass through a double.
    static documents::LedgerLine debit(qint64 account, const char* amount) {
        documents::LedgerLine l;
        l.accCode = account;
        l.debit = db::Decimal::fromString(QString::fromLatin1(amount));
        return l;
    }
    static documents::LedgerLine credit(qint64 account, const char* amount) {
        documents::LedgerLine l;
        l.accCode = account;
        l.credit = db::Decimal::fromString(QString::fromLatin1(amount));
        return l;
    }
};

// The steps share one database and run in order, each starting from what the one before left, so
// moving or removing a step changes what the later ones meet.
TEST_F(KeptTotals, AgreeWithTheLinesAfterEveryKindOfWrite) {
    // Filled by the first three steps and captured by reference, so the later lambdas see the
    // document numbers saved by then.
    qint64 a = 0, b = 0, c = 0;
    const int earlier = firstYear();
    struct Step {
        const char* name;
        std::function<void()> run;
    };
    // An edit has to leave the old group as well as enter the new one: moving the first document
    // from 2030-08 to 2030-11 must take its 1002500 units off the August row. A line without an
    // account counts under account 0. The stock lines RAW0001 and raw0001 of one document share a
    // single row, with 40000 in, 15000 out and 2 lines.
    const Step steps[] = {
        {"a new posted document", [&] { a = save(0, 1, {2030, 8, 3}, true, false, {debit(10001001, "100.25"), credit(40001001, "100.25")}); }},
        {"a new unposted one", [&] { b = save(0, 2, {2030, 8, 20}, false, false, {debit(60001001, "7.5"), credit(10001001, "7.5")}); }},
        {"one of another company", [&] { c = save(0, 3, {2030, 9, 1}, true, false, {debit(10001001, "3"), credit(40001001, "3")}, 2); }},
        {"an edit: other amounts, another month", [&] { save(a, 1, {2030, 11, 30}, true, false, {debit(10001001, "55"), debit(60001001, "5"), credit(40001001, "60")}); }},
        {"posting", [&] { save(b, 2, {2030, 8, 20}, true, false, {debit(60001001, "7.5"), credit(10001001, "7.5")}); }},
        {"un-posting", [&] { setPosted(b, false); }},
        {"cancelling", [&] { save(a, 1, {2030, 11, 30}, true, true, {debit(10001001, "55"), debit(60001001, "5"), credit(40001001, "60")}); }},
        {"un-cancelling", [&] { setCancelled(a, false); }},
        {"a date within its month", [&] { db::exec(conn, "UPDATE Transactions SET TranDate = '2030-11-02' WHERE TranNo = ?", {a}); }},
        {"a line moved to another account and header", [&] {
             // Both keys change in one statement. The 5 leaves account 60001001 in the posted
             // group of 2030-11 and arrives at 12001001 in the group of the other header, which is
             // unposted and dated 2030-08.
             db::exec(conn, "UPDATE SubTransactions SET AccCode = 12001001, TranNo = ? WHERE TranNo = ? AND AccCode = 60001001", {b, a});
         }},
        {"a header moved to another company and year", [&] { db::exec(conn, "UPDATE Transactions SET CompanyID = 1, FYID = ? WHERE TranNo = ?", {earlier, c}); }},
        {"a line with no account nor amounts", [&] { addLine(b, 0, "", QVariant(), QVariant()); db::exec(conn, "UPDATE SubTransactions SET AccCode = NULL WHERE AccCode = 0"); }},
        {"lines deleted by hand", [&] { db::exec(conn, "DELETE FROM SubTransactions WHERE TranNo = ? AND Credit IS NOT NULL", {b}); }},
        {"stock lines", [&] { addItem("RAW0001", "RAW", 2.5); addStock(a, "RAW0001", 4.0, QVariant()); addStock(a, "raw0001", QVariant(), 1.5); addStock(b, "", 2.0, QVariant()); }},
        {"a stock line changed and moved", [&] { db::exec(conn, "UPDATE StockFlow SET StockIn = 7, TranNo = ? WHERE StockIn = 2", {a}); }},
        {"the stock mark of a header", [&] { db::exec(conn, "UPDATE Transactions SET InvLedger = 1 WHERE TranNo = ?", {a}); }},
        {"the closing stock", [&] { reports::RefreshClosingStock(conn, fy, 1, {2030, 12, 31}); }},
        {"the year documents re-dated", [&] { db::RedateYearDocuments(conn, fy); }},
        {"an import of opening balances", [&] {
             // Gives the earlier year a balanced document, 40 on each side, so that the import has
             // balances to carry into the new year.
             const qint64 old = addDocument(41, 9, QDate(2024, 9, 1), earlier);
             addLine(old, 10001001, "Cash in Hand", 40.0, QVariant());
             addLine(old, 32001001, "Accumulated Profit & Loss", QVariant(), 40.0);
             documents::importOpeningBalances(conn, earlier, fy, 1, openingDocument(fy));
         }},
        {"a document deleted", [&] { documents::deleteDocument(conn, b, db::rowVersion(conn, "Transactions", "TranNo", b)); }},
        {"a write refused part way", [&] {
             // When the second insert throws, commit() is passed over. The exception is swallowed
             // here so that the loop still compares the totals after the broken-off write.
             try {
                 db::WriteGuard g(conn);
                 addLine(a, 10001001, "Cash in Hand", 1.0, QVariant());
                 db::exec(conn, "INSERT INTO SubTransactions (TranNo) VALUES (999999)");  // no such header
                 g.commit();
             } catch (const db::DbError&) {
             }
         }},
        {"the year cleared", [&] { db::ClearYearTransactions(conn, fy, 1, 1); }},
        {"every header deleted", [&] { db::exec(conn, "DELETE FROM Transactions"); }},
    };
    for (const Step& step : steps) {
        // Adds the step's name to a failure. The check below is an EXPECT, so the remaining steps
        // still run after one has failed.
        SCOPED_TRACE(step.name);
        step.run();
        EXPECT_EQ(keptTotalsDisagreements(conn), QStringList());
    }
    EXPECT_EQ(countRows(conn, "AccountTotals"), 0);  // no row is left once its lines are gone
    EXPECT_EQ(countRows(conn, "StockTotals"), 0);
}

// Takes the upkeep through three states: sound totals, totals with wrong numbers, and missing
// triggers.
TEST_F(KeptTotals, TheUpkeepSumsThemAnewAndPutsBackDroppedTriggers) {
    save(0, 1, {2030, 8, 3}, true, false, {debit(10001001, "100"), credit(40001001, "100")});
    // The dump covers every table, so the next check also shows that the upkeep changes no other
    // row when nothing is wrong.
    const QStringList sound = dumpAllRows(conn);
    db::runStartupUpkeep(conn);  // totals in no doubt are left as they are
    EXPECT_EQ(dumpAllRows(conn), sound);

    // Adds one unit, 0.0001 of an amount, to every ledger row behind the triggers' back.
    db::exec(conn, "UPDATE AccountTotals SET Debit = Debit + 1");
    // Makes sure the damage took effect; otherwise the check after the upkeep would pass without
    // proving anything.
    ASSERT_FALSE(keptTotalsDisagreements(conn).isEmpty());
    db::runStartupUpkeep(conn);
    EXPECT_EQ(keptTotalsDisagreements(conn), QStringList());

    db::exec(conn, "DROP TRIGGER AccountTotals_LineAdded");
    db::exec(conn, "DROP TRIGGER StockTotals_LineRemoved");
    // With StockTotals_LineRemoved dropped, deleting this line does not take it off StockTotals,
    // which gives the upkeep something to correct.
    addStock(openingDocument(fy), "RAW0009", 1.0, QVariant());
    db::exec(conn, "DELETE FROM StockFlow");
    db::runStartupUpkeep(conn);
    EXPECT_EQ(keptTotalsDisagreements(conn), QStringList());
    // No upkeep runs after these writes, so the totals can agree only if the triggers work again:
    // the save needs AccountTotals_LineAdded, the deletion StockTotals_LineRemoved.
    save(0, 2, {2030, 8, 4}, true, false, {debit(10001001, "1"), credit(40001001, "1")});
    addStock(openingDocument(fy), "RAW0009", 1.0, QVariant());
    db::exec(conn, "DELETE FROM StockFlow");
    EXPECT_EQ(keptTotalsDisagreements(conn), QStringList());
}

// A file of format 1 lacks both kept totals, one of format 2 the stock's.
class KeptTotalsUpgrade : public ::testing::TestWithParam<int> {};

// Starts from a database of the present format, takes away what the earlier one lacked, and lets
// openDatabase bring it forward again.
TEST_P(KeptTotalsUpgrade, AFileOfAFormatBeforeGetsThemFilledFromItsLines) {
    const int format = GetParam();
    FreshDatabase fresh("totals-upgrade");
    const QString path = fresh.path();
    {
        // The inner block ends the life of this handle before closeConnection; Qt wants no copies
        // of a connection left when it is removed.
        QSqlDatabase c = fresh.db();
        db::exec(c, "INSERT INTO Transactions (TranDate, TranType, FYID, CompanyID, Posted) VALUES ('2024-09-02', 41, 1, 1, 1)");
        db::exec(c, "INSERT INTO SubTransactions (TranNo, AccCode, Debit) VALUES (last_insert_rowid(), 10001001, 12.5)");
        // Here last_insert_rowid() would give the ledger line just inserted, so the header is
        // found by its highest number.
        db::exec(c, "INSERT INTO StockFlow (TranNo, ItemCode, StockIn) VALUES ((SELECT MAX(TranNo) FROM Transactions), 'A1', 3)");
        const QStringList tables = format == 1 ? QStringList{"AccountTotals", "StockTotals"} : QStringList{"StockTotals"};
        for (const QString& table : tables) {
            // In SQLite a DROP TABLE takes along only the triggers attached to that table. Those
            // attached to other tables would stay behind, so all five are dropped by name.
            for (const char* name : {"LineAdded", "LineRemoved", "LineChanged", "HeaderChanged", "HeaderRemoved"})
                db::exec(c, QStringLiteral("DROP TRIGGER %1_%2").arg(table, QLatin1String(name)));
            db::exec(c, "DROP TABLE " + table);
        }
        db::exec(c, QStringLiteral("PRAGMA user_version = %1").arg(format));
        // Shows that the file really is out of date before it is opened again.
        EXPECT_THROW(db::checkDatabase(c), db::DbError);
    }
    db::closeConnection("totals-upgrade");

    // fresh is still alive, so its file is still in place; a new connection name keeps this
    // opening apart from the first.
    const QSqlDatabase c = db::openDatabase(path, "totals-upgraded");
    EXPECT_EQ(db::scalar(c, "PRAGMA user_version").toInt(), db::kSchemaVersion);
    EXPECT_NO_THROW(db::checkDatabase(c));
    EXPECT_EQ(keptTotalsDisagreements(c), QStringList());
    // The totals are held in ten-thousandths: 12.5 gives 125000 here, and the 3 in stock gives
    // 30000 below.
    EXPECT_EQ(db::scalar(c, "SELECT Debit FROM AccountTotals WHERE AccCode = 10001001 AND Period = '2024-09'").toLongLong(),
              125000);
    EXPECT_EQ(db::scalar(c, "SELECT StockIn FROM StockTotals WHERE ItemCode = 'A1'").toLongLong(), 30000);
    db::exec(c, "DELETE FROM Transactions WHERE TranType = 41");  // the triggers keep them from now on
    EXPECT_EQ(keptTotalsDisagreements(c), QStringList());
    db::closeConnection("totals-upgraded");
}

INSTANTIATE_TEST_SUITE_P(Formats, KeptTotalsUpgrade, ::testing::Values(1, 2));

// Format 1 explains the two missing totals tables but not a missing HelpIndex, so the file must be
// refused, and refused before anything in it is changed.
TEST(KeptTotalsUpgradeRefusal, AnIncompleteFileOfAFormatBeforeIsRefusedUntouched) {
    FreshDatabase fresh("totals-incomplete");
    const QString path = fresh.path();
    {
        QSqlDatabase c = fresh.db();
        db::exec(c, "DROP TABLE AccountTotals");
        db::exec(c, "DROP TABLE StockTotals");
        db::exec(c, "DROP TABLE HelpIndex");
        db::exec(c, "PRAGMA user_version = 1");
    }
    db::closeConnection("totals-incomplete");
    try {
        db::openDatabase(path, "totals-incomplete-open");
        FAIL() << "the incomplete file was accepted";
    } catch (const db::DbError& e) {
        // The message is checked as well, so that an error for some other reason does not pass for
        // the expected refusal.
        EXPECT_TRUE(e.message().contains("the table HelpIndex is missing")) << e.what();
    }
    // Looks through openConnection, since openDatabase has just refused this file. Version 1 and
    // no AccountTotals show that no part of an upgrade was left behind.
    const QSqlDatabase c = db::openConnection(path, "totals-incomplete-look");
    EXPECT_EQ(db::scalar(c, "PRAGMA user_version").toInt(), 1);
    EXPECT_EQ(db::scalar(c, "SELECT COUNT(*) FROM sqlite_master WHERE name = 'AccountTotals'").toInt(), 0);
    db::closeConnection("totals-incomplete-look");
}

// The trial balance and the closing stock read from the kept totals and the
// edges of months equal the sums of the lines themselves, for any days.
TEST_F(KeptTotals, TheTrialBalanceAndTheClosingStockEqualTheLinesOnAnyDays) {
    // First, last and middle days of months. With the shifts of -1, 0 and 1 they give 21 documents
    // on both sides of the edges: 1 August also yields 31 July, and 31 December yields 1 January
    // 2031.
    const int days[][2] = {{7, 15}, {8, 1}, {8, 31}, {9, 2}, {9, 29}, {10, 16}, {12, 31}};
    int serial = 1;
    for (const auto& d : days)
        for (const int shift : {-1, 0, 1}) {
            const int n = serial++;
            // Serials 5, 10, 15 and 20 are unposted and 7, 14 and 21 cancelled, which leaves 14
            // documents that count.
            save(0, n, QDate(2030, d[0], d[1]).addDays(shift), n % 5 != 0, n % 7 == 0,
                 {debit(10001001, "10.01"), debit(60001001, "0.02"), credit(40001001, "10.03")});
        }
    // Sums each account up to but not including the given day. TOTAL yields 0 where SUM would
    // yield null, so an account with debits only still gets a difference.
    const auto fromLines = [&](const QDate& before) {
        QMap<qint64, QString> out;
        QSqlQuery q = db::exec(conn, "SELECT s.AccCode, TOTAL(s.Debit) - TOTAL(s.Credit) FROM SubTransactions s JOIN "
                                     "Transactions t ON t.TranNo = s.TranNo WHERE t.FYID = ? AND t.CompanyID = 1 "
                                     "AND t.Posted <> 0 AND t.Cancel = 0 AND t.TranDate < ? GROUP BY s.AccCode",
                               {fy, before.toString(Qt::ISODate)});
        while (q.next()) out[q.value(0).toLongLong()] = db::Decimal::fromVariant(q.value(1)).toString(2);
        return out;
    };
    addItem("RAW0001", "RAW", 2.5);
    addItem("SRV0001", "Service", 9);
    int n = 0;
    for (const auto& d : days) {
        // The two flags take their other value at n = 3 and n = 5, so the stock has documents that
        // must not count as well.
        const qint64 doc = addDocument(21, 100 + n, QDate(2030, d[0], d[1]), fy, n % 4 != 3, n % 6 == 5);
        addStock(doc, n % 2 ? "RAW0001" : "raw0001", 3.0 + n, n % 3 == 0 ? QVariant(1.0) : QVariant());
        addStock(doc, "SRV0001", 1.0, QVariant());
        ++n;
    }
    // Unlike fromLines, this includes the given day. The service item has stock lines too but is
    // left out of the expected value.
    const auto stockFromLines = [&](const QDate& upTo) {
        const double quantity =
            db::scalar(conn, "SELECT TOTAL(f.StockIn) - TOTAL(f.StockOut) FROM StockFlow f JOIN Transactions t ON "
                             "t.TranNo = f.TranNo WHERE f.ItemCode = 'RAW0001' AND t.FYID = ? AND t.CompanyID = 1 "
                             "AND t.Posted <> 0 AND t.Cancel = 0 AND t.TranDate <= ?",
                       {fy, upTo.toString(Qt::ISODate)})
                .toDouble();
        // 2.5 is the figure given to RAW0001 in addItem above and has to change with it; a
        // quantity of 2 is worth 5.
        return (db::Decimal::fromDouble(quantity) * db::Decimal::fromString("2.5")).toString(4);
    };
    for (const auto& f : days)
        for (const auto& t : days) {
            const QDate from(2030, f[0], f[1]), to(2030, t[0], t[1]);
            // Of the 49 pairs, the 28 whose end is not before their start are run.
            if (to < from) continue;
            SCOPED_TRACE(QStringLiteral("%1 to %2").arg(from.toString(Qt::ISODate), to.toString(Qt::ISODate)).toStdString());
            const auto r = reports::computeTrialBalance(conn, fy, 1, {}, from, to);
            EXPECT_EQ(reports::closingStockValue(conn, fy, 1, to).toString(4), stockFromLines(to));
            // fromLines leaves out its own day, so the opening takes `from` as it is, while the
            // closing needs the day after `to` to include the last day.
            const auto opening = fromLines(from), closing = fromLines(to.addDays(1));
            for (int i = 0; i < r.six.rowCount(); ++i) {
                const qint64 code = r.six.value(i, "AccCode").toLongLong();
                EXPECT_EQ(db::Decimal::fromVariant(r.six.value(i, "ODiff")).toString(2), opening.value(code, "0")) << code;
                EXPECT_EQ(db::Decimal::fromVariant(r.six.value(i, "CDiff")).toString(2), closing.value(code, "0")) << code;
            }
        }
}

}  // namespace
