/*
 * Fills a test database with a small stock history whose totals are worked out in advance, so that
 * report tests can compare against known figures. SetUp works from the outside in: locations,
 * account, brand and categories, then items, then documents with their stock lines. doc() writes a
 * document's header and returns its TranNo, which line() takes to hang a movement on it. The
 * session's shared lists are reloaded last, once the rows they draw on are in place.
 */
#pragma once
#include "reports/LedgerFixture.h"
#include "reports/SheetCells.h"

#include "session/SharedLists.h"


// A small book of company 1 whose stock lines come from every document type
// that moves stock, with lines that must never count beside them.
//
// Steel Rod (010100001, cost 10, re-order 94): 175 in hand on 1 August, 25 in
// and 106 out during August (one line at a deleted location), 94 at the end.
// Copper Wire (010100002, brand Acme, cost 4): 20 at the shop from the
// opening; an invoice that does not move stock sold 4 of it.
// Widget (020100001, no brand, cost 25): 42 produced, 40 sold, 2 in hand.
class StockBookFixture : public LedgerFixture {
protected:
    void SetUp() override {
        // Must come first: the UPDATE below renames location 1, so that row has to exist already.
        LedgerFixture::SetUp();
        db::exec(conn, "UPDATE StockLocation SET LocationName = 'Main Store' WHERE LocationID = 1");
        // Frees number 2 for the Shop and leaves no row for location 9, which a line below relies
        // on.
        db::exec(conn, "DELETE FROM StockLocation WHERE LocationID > 1");
        db::exec(conn, "INSERT INTO StockLocation (LocationID, LocationName) VALUES (2, 'Shop')");
        addAccount(12001002, "Northern Traders");
        db::exec(conn, "INSERT INTO Brands (BrandID, BrandName) VALUES (2, 'Acme')");
        category("01", "Raw Material", {{"0101", "Metals"}});
        category("02", "Finished Goods", {{"0201", "Assemblies"}, {"0202", "Spares"}});
        category("03", "Empty Shelf", {});
        category("Service", "Service", {{"Service01", "Labour"}});
        // The re-order level equals the closing balance of 94, so a report's choice between
        // "below" and "at or below" shows here.
        item("010100001", "Steel Rod", "01", "0101", 1, 10.0, 94.0);
        item("010100002", "Copper Wire", "01", "0101", 2, 4.0, 0.0);
        // Inactive, with no stock against a level of 5: only its status can keep it off a re-order
        // list.
        item("010100003", "Old Stock", "01", "0101", 1, 1.0, 5.0, true);
        item("010100004", "Bolt", "01", "0101", 1, 1.0, 0.0);
        item("020100001", "Widget", "02", "0201", QVariant(), 25.0, 0.0);
        // Never moved, so its 0 in hand is under its level of 10.
        item("020100002", "Gadget", "02", "0201", 1, 3.0, 10.0);
        item("Service010001", "Fitting", "Service", "Service01", 1, 0.0, 0.0);

        const QString steel = "010100001";
        const qint64 opening = openingDocument(fy);
        line(opening, steel, 100, {}, 1);
        line(opening, "010100002", 20, {}, 2);
        line(doc(21, 1, {2030, 7, 5}), steel, 50, {}, 1, 10, 500);
        line(doc(22, 1, {2030, 7, 10}), steel, 20, {}, 2);
        line(doc(20, 1, {2030, 7, 12}), steel, 5, {}, 1);
        sale = doc(31, 1, {2030, 8, 1}, "Northern Traders", 12001002);
        line(sale, steel, {}, 30, 1, 20, 600);
        line(doc(32, 1, {2030, 8, 2}, "Walk In", 12001001), steel, {}, 10, 2, 22, 220);
        line(doc(35, 1, {2030, 8, 3}, "Northern Traders", 12001002), steel, 5, {}, 1, 20, 100);
        line(doc(25, 1, {2030, 8, 4}), steel, {}, 2, 1);
        line(doc(30, 1, {2030, 8, 5}), steel, {}, 3, 1);
        line(doc(94, 1, {2030, 8, 6}), steel, {}, 4, 1);
        // One document with two lines: 10 leave location 1 and 10 reach location 2. The total in
        // hand stays the same, yet both the 25 in and the 106 out include these 10.
        const qint64 transfer = doc(43, 1, {2030, 8, 7});
        line(transfer, steel, {}, 10, 1);
        line(transfer, steel, 10, {}, 2);
        line(doc(45, 1, {2030, 8, 8}), steel, 7, {}, 1);
        line(doc(47, 1, {2030, 8, 9}), steel, {}, 1, 1);
        // Two rates with unequal quantities: (10 x 5 + 30 x 7) / 40 = 6.5, where a plain average
        // of the rates would give 6.
        line(doc(98, 1, {2030, 8, 10}), steel, {}, 10, 1, 5, 50);
        line(doc(98, 2, {2030, 8, 11}), steel, {}, 30, 1, 7, 210);
        const qint64 assembly = doc(42, 1, {2030, 8, 12});
        line(assembly, steel, {}, 6, 1, 10, 60);
        line(assembly, "020100001", 2, {}, 1, 100, 200);
        line(doc(45, 2, {2030, 8, 13}), steel, 3, {}, 9);  // location 9 has been deleted
        line(doc(99, 1, {2030, 8, 14}), "020100001", 10, {}, 1, 5, 50);
        line(doc(99, 2, {2030, 8, 15}), "020100001", 30, {}, 1, 7, 210);
        // Dated after August, so 42 Widgets are in hand at the end of that month and 2 only from
        // this day.
        line(doc(31, 2, {2030, 9, 1}, "Northern Traders", 12001002), "020100001", {}, 40, 1, 30, 1200);
        // Counted nowhere in stock: unposted, cancelled, another company or
        // year; the invoice that does not move stock counts for profit only.
        line(addDocument(45, 3, QDate(2030, 8, 20), fy, false), steel, 1000, {}, 1);
        // A quantity of 1000 makes a wrongly counted line stand out against a balance of 94.
        line(addDocument(45, 4, QDate(2030, 8, 20), fy, true, true), steel, 1000, {}, 1);
        line(addDocument(45, 1, QDate(2030, 8, 20), fy, true, false, 2), steel, 1000, {}, 1);
        const qint64 noStock = doc(31, 3, {2030, 8, 21}, "Northern Traders", 12001002);
        db::exec(conn, "UPDATE Transactions SET InvLedger = 1 WHERE TranNo = ?", {noStock});
        // The line does carry a StockOut of 4, but Copper Wire must still show 20 at the Shop.
        line(noStock, "010100002", {}, 4, 2, 10, 40);
        session::reloadItemList();
        session::reloadAccountList();
    }

    void category(const QString& cat, const QString& name, const QVector<QPair<QString, QString>>& subs) {
        // A category that already exists keeps its stored name, as OR IGNORE skips the insert.
        db::exec(conn, "INSERT OR IGNORE INTO StockLevel1 (CatID, CatName) VALUES (?, ?)", {cat, name});
        for (const auto& s : subs)
            db::exec(conn, "INSERT OR IGNORE INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES (?, ?, ?)", {s.first, s.second, cat});
    }
    void item(const QString& code, const QString& name, const QString& cat, const QString& sub, const QVariant& brand,
              const QVariant& cost, const QVariant& reorder, bool inactive = false) {
        db::exec(conn,
                 "INSERT INTO StockLevel3 (ItemCode, ItemName, CatID, SubCatID, BrandID, Unit, ValuationCost2, "
                 "ReorderLevel, Status, ValuationType) VALUES (?, ?, ?, ?, ?, 'Pcs', ?, ?, ?, 0)",
                 {code, name, cat, sub, brand, cost, reorder, inactive ? 1 : 0});
    }
    qint64 doc(int type, int no, const QDate& date, const QString& party = {}, qint64 partyCode = 0) {
        const qint64 t = addDocument(type, no, date, fy);
        // Without a party name the header stays as addDocument wrote it, and partyCode is ignored.
        if (!party.isEmpty())
            db::exec(conn, "UPDATE Transactions SET Text1 = ?, PartyCode2 = ? WHERE TranNo = ?", {party, partyCode, t});
        return t;
    }
    // Pass {} for the side that does not move: it is stored as NULL, whereas a 0 would be stored
    // as 0. The value is not worked out from quantity and rate, so callers must keep them in step,
    // as in 50 x 10 = 500.
    void line(qint64 tranNo, const QString& code, const QVariant& in, const QVariant& out, int location,
              const QVariant& rate = {}, const QVariant& value = {}) {
        db::exec(conn,
                 "INSERT INTO StockFlow (TranNo, Serial, ItemCode, StockIn, StockOut, Unit, Rate, GrossAmt, ItemValue, "
                 "LocationID) VALUES (?, 1, ?, ?, ?, 'Pcs', ?, ?, ?, ?)",
                 {tranNo, code, in.isValid() ? QVariant(in.toDouble()) : QVariant(), out.isValid() ? QVariant(out.toDouble()) : QVariant(),
                  rate, value, value, location});
    }

    static QString unzipEntry(const QString& path, const QString& entry) { return sheetcells::unzipEntry(path, entry); }
    // Each filled cell of the first sheet as "A1=text", numbers as written.
    static QStringList cells(const QString& path) { return sheetcells::cells(path); }

    qint64 sale = 0;
};
