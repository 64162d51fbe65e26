/*
 * Builds the SQLite books the benchmarks run on and keeps them on disk for reuse. cachedBook turns
 * a size into a key and hands fillBook to cachedGeneratedBook, which returns an existing file or
 * builds one aside and renames it into place; cachedExtendedBook copies that book and adds rows.
 * fillBook adds accounts and years first, since the vouchers draw from both, and saves vouchers
 * through the application's own save path. The remaining helpers insert items, parties, stock
 * documents and open items for callers that fill a book themselves.
 */
#include "BookGenerator.h"
#include "FixtureSize.h"

#include "admin/YearDocuments.h"
#include "db/Connection.h"
#include "db/Database.h"
#include "db/Decimal.h"
#include "documents/accounts/JournalVoucher.h"
#include "documents/grids/CloneTotals.h"
#include "documents/form/DocumentStore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVector>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace bench {

namespace {

struct Account {
    qint64 code;
    QString name;
};

// Both draws from this list use bounded(15), so that number has to follow the count of entries
// here.
const char* const kNarrations[] = {
    "Office rent for the month",  "Salaries paid",         "Electricity bill",
    "Telephone and internet",     "Goods sold on credit",  "Cash deposited in bank",
    "Freight on goods received",  "Repairs to machinery",  "Advance to supplier",
    "Adjustment of old balance",  "Commission earned",     "Fuel for delivery vans",
    "Stationery and printing",    "Bank charges",          "Discount allowed to customer",
};

// Deals the new accounts out in turn over four kinds and returns the whole AccLevel3 chart, so
// vouchers also post to accounts that were there before.
QVector<Account> addAccounts(const QSqlDatabase& db, int count) {
    struct Kind {
        int level1, level2;
        const char* prefix;
    };
    const Kind kinds[] = {{110, 11001, "Bank Account"}, {120, 12001, "Customer"}, {210, 21001, "Vendor"},
                          {600, 60001, "Expense"}};
    for (int i = 0; i < count; ++i) {
        const Kind& k = kinds[i % 4];
        // Account i = 5 is a customer: 12001 * 1000 + 100 + 1 = 12001101, named "Customer 2". The
        // offset leaves room for 900 accounts of a kind before codes run into the next thousand;
        // the default 240 uses 60 of each.
        const qint64 code = qint64(k.level2) * 1000 + 100 + i / 4;
        db::exec(db,
                 "INSERT OR IGNORE INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID, Address, Phone) "
                 "VALUES (?, ?, ?, ?, ?, ?)",
                 {code, QStringLiteral("%1 %2").arg(QString::fromLatin1(k.prefix)).arg(i / 4 + 1), k.level1,
                  k.level2, QStringLiteral("Street %1").arg(i), QStringLiteral("042-%1").arg(1000000 + i)});
    }
    QVector<Account> all;
    // The order by code fixes each account's index, so the same random draws pick the same
    // accounts in a rebuilt book.
    QSqlQuery q = db::exec(db, "SELECT AccCode, AccName FROM AccLevel3 ORDER BY AccCode");
    while (q.next()) all.append({q.value(0).toLongLong(), q.value(1).toString()});
    return all;
}

struct Year {
    int fyid;
    QDate start, end;
};

// Returns the years already present, then the added ones, with the current year at index 0, as
// fillBook expects. The table must hold at least one year, because first() needs an element.
QVector<Year> addYears(const QSqlDatabase& db, int earlier) {
    QVector<Year> years;
    QSqlQuery q = db::exec(db, "SELECT FYID, FinancialYearStart, FinancialYearEnd FROM FinancialYear ORDER BY FYID");
    while (q.next())
        years.append({q.value(0).toInt(), QDate::fromString(q.value(1).toString(), Qt::ISODate),
                      QDate::fromString(q.value(2).toString(), Qt::ISODate)});
    const Year current = years.first();
    // Earlier years get higher ids. If the current year is FYID 1 and starts on 2024-07-01, the
    // year from 2023-07-01 becomes FYID 2. This keeps MIN(FYID) pointing at the current year,
    // which firstYear and cachedExtendedBook rely on.
    int nextId = db::scalar(db, "SELECT MAX(FYID) FROM FinancialYear").toInt() + 1;
    for (int i = 1; i <= earlier; ++i) {
        const Year y{nextId++, current.start.addYears(-i), current.end.addYears(-i)};
        // The abbreviation pairs the full first year with two digits of the last, as in 2023-24;
        // zero padding keeps 2009 as 09.
        db::exec(db, "INSERT INTO FinancialYear (FYID, Abbreviation, FinancialYearStart, FinancialYearEnd) "
                     "VALUES (?, ?, ?, ?)",
                 {y.fyid, QStringLiteral("%1-%2").arg(y.start.year()).arg(y.end.year() % 100, 2, 10, QLatin1Char('0')),
                  y.start.toString(Qt::ISODate), y.end.toString(Qt::ISODate)});
        admin::CreateYearDocuments(db, y.fyid, 1);
        years.append(y);
    }
    return years;
}

// One voucher of two to seven lines, balanced, through the save path.
void saveVoucher(const QSqlDatabase& db, QRandomGenerator& rnd, const QVector<Account>& accounts,
                 const Year& year, int companyId, qint64 serial) {
    // bounded(6) yields 0 to 5, hence two to seven lines. The order of the random calls in this
    // function is part of the book's content: an added or moved draw changes all that follow.
    const int lineCount = 2 + int(rnd.bounded(6));
    documents::LineBatch lines = documents::LineBatch::open(db, documents::LineTable{}, 0, lineCount);
    db::Decimal debits;
    for (int r = 0; r < lineCount; ++r) {
        const Account& a = accounts[int(rnd.bounded(accounts.size()))];
        lines.setValue(r, QStringLiteral("AccCode"), a.code);
        lines.setValue(r, QStringLiteral("AccName"), a.name);
        if (rnd.bounded(3) == 0)
            lines.setValue(r, QStringLiteral("Desc"), QString::fromLatin1(kNarrations[rnd.bounded(15)]));
        // All lines but the last are debits, and the last credits their sum: debits of 1,200 and
        // 300 are closed by a credit of 1,500. With at least two lines there is always a debit to
        // balance.
        if (r < lineCount - 1) {
            // The cast comes before the multiplication because the largest raw value, 24,999,999 *
            // 100 = 2,499,999,900, does not fit a 32-bit int.
            const db::Decimal amount = db::Decimal::fromRaw(qint64(rnd.bounded(100, 25000000)) * 100);
            lines.setValue(r, QStringLiteral("Debit"), amount.toVariant());
            debits += amount;
        } else {
            lines.setValue(r, QStringLiteral("Credit"), debits.toVariant());
        }
    }
    const int days = int(year.start.daysTo(year.end));
    documents::DocumentWrite w;
    documents::CommonHeader c;
    c.serial = serial;
    // The + 1 lets the last day be drawn too: a 365-day year has daysTo = 364, and bounded(365)
    // gives 0 to 364.
    c.date = year.start.addDays(int(rnd.bounded(days + 1)));
    c.description = QString::fromLatin1(kNarrations[rnd.bounded(15)]);
    c.tranType = documents::journal::kType;
    // About nine in ten vouchers are posted and one in fifty cancelled. The draws are independent,
    // so a voucher can be both unposted and cancelled.
    c.posted = rnd.bounded(10) != 0;
    c.cancelled = rnd.bounded(50) == 0;
    c.fyid = year.fyid;
    c.companyId = companyId;
    c.userId = 1;
    // The entry time is on the voucher's own date, from 9:00:00 to 16:59:59, and not from the
    // clock, so a rebuild does not depend on when it runs.
    c.now = QDateTime(c.date, QTime(9, 0).addSecs(int(rnd.bounded(8 * 3600))));
    documents::setCommonColumns(w.header, c);
    // The header amounts are totalled from the lines, so this has to come after the loop that
    // fills them.
    documents::journal::setAmountColumns(w.header, documents::CloneTotals(lines));
    // The write holds only a pointer to the local batch, which therefore has to live until
    // SaveDocument returns.
    w.lines = &lines;
    const QString desc = c.description;
    w.stampLine = [desc](documents::LineBatch& b, int row, qint64) { documents::journal::stampLine(b, row, desc); };
    documents::SaveDocument(db, w);
}

// Numbers the vouchers from 1 for each year and company. A count of 4,001 is committed in three
// units of 2,000, 2,000 and 1; a count of 0 opens none.
void saveVouchers(const QSqlDatabase& db, QRandomGenerator& rnd, const QVector<Account>& accounts,
                  const Year& year, int companyId, int count) {
    constexpr int kPerUnit = 2000;  // the saves join one outer unit at a time
    for (int from = 0; from < count; from += kPerUnit) {
        db::WriteGuard unit(db);
        for (int i = from; i < std::min(count, from + kPerUnit); ++i)
            saveVoucher(db, rnd, accounts, year, companyId, i + 1);
        unit.commit();
    }
}

// Where generated books are kept between runs; in the fixture check, a
// folder of this run's own, removed at its end, so every book is built anew
// on the file as it is now.
QDir bookFolder() {
    if (!smallestFixtures()) return QDir::temp();
    // Static, so all calls in one run share the folder: a book is built once per run and later
    // calls find it there.
    static QTemporaryDir run(QDir::temp().filePath(QStringLiteral("korvane-bench-check-XXXXXX")));
    return QDir(run.path());
}

// The generated book's size in the fixture check: its years, companies and
// accounts, with a few hundred vouchers.
BookSize smallestBook() {
    // Fields not set here keep their defaults: two other companies, two earlier years and 240
    // accounts. That makes 400 + 2 * 40 = 480 vouchers in the current year and 2 * (80 + 2 * 20) =
    // 240 before it, 720 in all.
    BookSize s;
    s.currentYearCompany1 = 400;
    s.currentYearOtherCompany = 40;
    s.earlierYearCompany1 = 80;
    s.earlierYearOtherCompany = 20;
    return s;
}

}  // namespace

void fillBook(const QSqlDatabase& db, const BookSize& size) {
    // The fixed seed repeats the same sequence of draws whenever the book is rebuilt.
    QRandomGenerator rnd(20240701u);
    // SQLite does not change this setting inside a transaction, so it is switched before the first
    // guard and restored after the last commit. Skipping the disk syncs is acceptable here because
    // an interrupted build is thrown away.
    db::exec(db, "PRAGMA synchronous=OFF");
    QVector<Account> accounts;
    QVector<Year> years;
    {
        db::WriteGuard unit(db);
        // With two other companies this updates ids 1 to 3, the same companies that receive
        // vouchers below.
        db::exec(db, "UPDATE Companies SET Active = 0 WHERE CompanyID <= ?", {1 + size.otherCompanies});
        accounts = addAccounts(db, size.partiesAndAccounts);
        years = addYears(db, size.earlierYears);
        unit.commit();
    }
    // The default size gives 50,000 + 2 * 4,000 = 58,000 vouchers in the current year and 8,000 +
    // 2 * 1,500 = 11,000 in each of two earlier years, 80,000 together when the database starts
    // with one year.
    for (int y = 0; y < years.size(); ++y) {
        const bool current = y == 0;
        saveVouchers(db, rnd, accounts, years[y], 1, current ? size.currentYearCompany1 : size.earlierYearCompany1);
        for (int c = 2; c <= 1 + size.otherCompanies; ++c)
            saveVouchers(db, rnd, accounts, years[y], c,
                         current ? size.currentYearOtherCompany : size.earlierYearOtherCompany);
    }
    db::exec(db, "PRAGMA synchronous=FULL");
}

QString cachedBook(const BookSize& wanted) {
    // In the fixture check the requested size is ignored, so callers asking for different sizes
    // get the same small book.
    const BookSize size = smallestFixtures() ? smallestBook() : wanted;
    // Holds the schema version and all seven fields of BookSize. A field added there must be added
    // here too, or two different sizes would share one file.
    const QByteArray key = QStringLiteral("%1/%2/%3/%4/%5/%6/%7/%8")
                               .arg(db::kSchemaVersion)
                               .arg(size.currentYearCompany1)
                               .arg(size.otherCompanies)
                               .arg(size.currentYearOtherCompany)
                               .arg(size.earlierYears)
                               .arg(size.earlierYearCompany1)
                               .arg(size.earlierYearOtherCompany)
                               .arg(size.partiesAndAccounts)
                               .toUtf8();
    return cachedGeneratedBook(QStringLiteral("book"), QString::fromUtf8(key),
                               [&size](const QSqlDatabase& db) { fillBook(db, size); });
}

QString cachedGeneratedBook(const QString& name, const QString& key,
                            const std::function<void(const QSqlDatabase&)>& fill) {
    // Twelve hex digits of the hash serve as a short folder name that is valid whatever characters
    // the key contains.
    const QString id =
        QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex().left(12));
    const QString folder = bookFolder().filePath(QStringLiteral("korvane-bench-%1-%2").arg(name, id));
    const QString path = QDir(folder).filePath(QStringLiteral("book.db"));
    // Existence is the only test of a finished book, which is why the rename further down must
    // come after the fill and the closing of the connection.
    if (QFile::exists(path)) return path;

    // Built aside and renamed into place once whole, so an interrupted run
    // leaves no book that looks finished.
    const QString building = QDir(folder).filePath(QStringLiteral("building/book.db"));
    // Clears what an interrupted build left behind, so creation starts from an empty place.
    QDir(QDir(folder).filePath(QStringLiteral("building"))).removeRecursively();
    std::fprintf(stderr, "Generating the %s benchmark book in %s (once) ...\n", qPrintable(name), qPrintable(folder));
    db::createDatabase(building);
    {
        // The inner block ends the life of this handle before the connection is closed; Qt expects
        // no QSqlDatabase copy to be in use when its connection is removed.
        const QSqlDatabase db = db::openConnection(building, QStringLiteral("book-generator"));
        fill(db);
    }
    db::closeConnection(QStringLiteral("book-generator"));
    // Both paths lie in the same folder tree, so the book appears under its final name in one
    // step. If the fill throws, this is not reached and the next call builds again.
    QFile::rename(building, path);
    QDir(QDir(folder).filePath(QStringLiteral("building"))).removeRecursively();
    return path;
}

QString cachedExtendedBook(const QString& name, const char* what,
                           const std::function<void(const QSqlDatabase&, int fyid, const QDate& start)>& add) {
    const QString source = cachedBook();
    // The folder lies inside the base book's own, so it is tied to that book's size. What `add`
    // inserts is not part of the path: after a change to it, a kept book is reused unless `name`
    // or the schema version changes.
    const QString folder = QFileInfo(source).dir().filePath(QStringLiteral("%1-%2").arg(name).arg(db::kSchemaVersion));
    const QString path = QDir(folder).filePath(QStringLiteral("book.db"));
    if (QFile::exists(path)) return path;
    QDir().mkpath(folder);
    // Built aside and renamed into place once whole, as cachedGeneratedBook.
    const QString building = path + QStringLiteral(".building");
    // QFile::copy refuses to overwrite, so a leftover from an interrupted run has to go first.
    QFile::remove(building);
    QFile::copy(source, building);
    // The copy takes over the source's permissions; this makes sure the owner can write to it.
    QFile(building).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    std::fprintf(stderr, "Adding %s to the benchmark book (once) ...\n", what);
    const QString connection = name + QStringLiteral("-generator");
    {
        const QSqlDatabase db = db::openConnection(building, connection);
        db::exec(db, "PRAGMA synchronous=OFF");
        db::WriteGuard unit(db);
        const int fyid = db::scalar(db, "SELECT MIN(FYID) FROM FinancialYear").toInt();
        const QDate start = QDate::fromString(
            db::scalar(db, "SELECT FinancialYearStart FROM FinancialYear WHERE FYID = ?", {fyid}).toString(), Qt::ISODate);
        add(db, fyid, start);
        unit.commit();
        // Comes after the commit because the setting cannot change while the transaction is open.
        db::exec(db, "PRAGMA synchronous=FULL");
    }
    db::closeConnection(connection);
    QFile::rename(building, path);
    return path;
}

// Item numbers start at 1 on each call, so a second call on the same book needs another subCatId
// to avoid repeating codes; the category rows tolerate repetition. Costs cycle through 1 to 50 and
// prices through 1 to 40: item 50 has cost 1 and price 11.
void addBenchItems(const QSqlDatabase& db, int count, const QString& catId, const QString& subCatId) {
    db::exec(db, "INSERT OR IGNORE INTO StockLevel1 (CatID, CatName) VALUES (?, 'Bench')", {catId});
    db::exec(db, "INSERT OR IGNORE INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES (?, 'Bench', ?)",
             {subCatId, catId});
    for (int i = 1; i <= count; ++i)
        db::exec(db, "INSERT INTO StockLevel3 (ItemCode, ItemName, Unit, ValuationCost2, PurchasePrice, "
                     "ValuationType, Status, CatID, SubCatID) VALUES (?, ?, 'Pcs', ?, ?, 1, 0, ?, ?)",
                 {subCatId + QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("Bench item %1").arg(i),
                  1 + i % 50, 1 + i % 40, catId, subCatId});
}

QString hardwareItemCode(int i) { return QStringLiteral("I%1").arg(i, 5, 10, QLatin1Char('0')); }

// The category rows are inserted without OR IGNORE, so this is meant for a book that does not have
// them yet. Selling prices run from 10 to 106 and stay 2 above the purchase price.
void addHardwareItems(const QSqlDatabase& db, int count, const std::function<QString(int)>& code) {
    db::exec(db, QStringLiteral("INSERT INTO StockLevel1 (CatID, CatName) VALUES ('A', 'Hardware')"));
    db::exec(db, QStringLiteral("INSERT INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES ('A01', 'Fittings', 'A')"));
    QSqlQuery item(db);
    item.prepare(QStringLiteral("INSERT INTO StockLevel3 (ItemCode, ItemName, Unit, SellingPrice, PurchasePrice, "
                                "Tax1RateType, Tax1Rate, Tax2RateType, Tax2Rate, Status, CatID, SubCatID) "
                                "VALUES (?, ?, 'Pcs', ?, ?, 1, 17, 1, 0, 0, 'A', 'A01')"));
    for (int i = 0; i < count; ++i) {
        item.addBindValue(code ? code(i) : hardwareItemCode(i));
        item.addBindValue(QStringLiteral("Item number %1").arg(i));
        item.addBindValue(10.0 + i % 97);
        item.addBindValue(8.0 + i % 97);
        item.exec();
    }
}

FirstYear firstYear(const QSqlDatabase& db) {
    FirstYear y;
    y.fyid = db::scalar(db, QStringLiteral("SELECT MIN(FYID) FROM FinancialYear")).toInt();
    y.start = db::scalar(db, QStringLiteral("SELECT FinancialYearStart FROM FinancialYear WHERE FYID = ?"), {y.fyid})
                  .toDate();
    return y;
}

// `column` is placed in the SQL text because a column name cannot be bound. It must name an
// AccLevel3 column that the statement does not already list.
void addPartyAccounts(const QSqlDatabase& db, int firstCode, int count, int level1, int level2,
                      const QString& nameFormat, const QString& column, const QVariant& value) {
    QSqlQuery acc(db);
    acc.prepare(QStringLiteral("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID, Address, %1) "
                               "VALUES (?, ?, ?, ?, 'Street', ?)")
                    .arg(column));
    for (int i = 0; i < count; ++i) {
        acc.addBindValue(firstCode + i);
        acc.addBindValue(nameFormat.arg(i));
        acc.addBindValue(level1);
        acc.addBindValue(level2);
        acc.addBindValue(value);
        if (!acc.exec()) throw std::runtime_error("party account");
    }
}

QString spreadItemCode(int n, int serial, int items) { return hardwareItemCode((n * 3 + serial) % items); }

// The fixed amounts belong together: 2 * 50 = 100, 17% of it is 17, and the total is 117. With
// only three placeholders, it is used with lineValues left unset.
QString taxedLineSql(const QString& quantityColumn, int locationId) {
    return QStringLiteral(
               "INSERT INTO StockFlow (TranNo, Serial, ItemCode, ItemName, %1, Unit, Rate, GrossAmt, "
               "ItemValue, Tax1RateType, Tax1Rate, Tax1Amt, Tax2RateType, Tax2Rate, Tax2Amt, TotalInclTax, "
               "LocationID, JobID, Packs, PackPcs) VALUES (?, ?, ?, 'Item', 2, 'Pcs', 50, 100, 100, 1, 17, 17, "
               "1, 0, 0, 117, %2, 0, 1, 1)")
        .arg(quantityColumn)
        .arg(locationId);
}

// Opens no transaction itself; without one from the caller, SQLite commits each insert separately,
// which is slow. headValues and itemOf must be set, as calling an empty std::function throws,
// while lineValues and after may be empty.
void addStockDocuments(const QSqlDatabase& db, const StockDocumentRows& rows) {
    QSqlQuery head(db), line(db);
    head.prepare(rows.headSql);
    line.prepare(rows.lineSql);
    // With count = 100 and bigLines = 500 the loop runs to 101, and only document 101 has 500
    // lines.
    const int last = rows.bigLines > 0 ? rows.count + 1 : rows.count;
    for (int n = 1; n <= last; ++n) {
        const int lines = n > rows.count ? rows.bigLines : rows.linesEach;
        // The line count is passed along so that the header's amounts can match the lines written
        // below. The values must come in the order of the placeholders in headSql.
        for (const QVariant& v : rows.headValues(n, lines)) head.addBindValue(v);
        if (!head.exec()) throw std::runtime_error(std::string(rows.what) + " header");
        const qint64 tranNo = head.lastInsertId().toLongLong();
        for (int l = 1; l <= lines; ++l) {
            line.addBindValue(tranNo);
            line.addBindValue(l);
            line.addBindValue(rows.itemOf(n, l));
            if (rows.lineValues)
                for (const QVariant& v : rows.lineValues(n, l)) line.addBindValue(v);
            if (!line.exec()) throw std::runtime_error(std::string(rows.what) + " line");
        }
        // Runs once the lines are in as well, so the callback can read the complete document.
        if (rows.after) rows.after(tranNo, n);
    }
}

// Writes the open item, then describes the same item as an OpenInvoice for later settlements. The
// invoice type and the amount before tax are taken from the written item, so the two agree.
documents::OpenInvoice addInvoiceItem(const QSqlDatabase& db, documents::AgingTable table, qint64 tranNo,
                                      int tranType, qint64 serial, const QDate& date, qint64 party,
                                      const db::Decimal& amount, const db::Decimal& salesTaxTotal, int fyid,
                                      const QString& vendorInvNo) {
    const documents::OpenItem item =
        documents::invoiceItem(tranType, serial, date, party, amount, salesTaxTotal, db::Decimal(), vendorInvNo);
    documents::writeDocumentItem(db, table, tranNo, fyid, 1, item);
    documents::OpenInvoice open;
    open.tranNo = tranNo;
    open.tranType = tranType;
    open.invType = item.invType;
    open.docNo = serial;
    open.vendorInvNo = vendorInvNo;
    open.tranDate = date;
    open.partyCode = party;
    // Nothing is settled yet, so the balance equals the full amount.
    open.trAmounts = open.balAmt = amount;
    open.trAmountsExTax = item.trAmountExTax;
    return open;
}

// The row is stored under the settling document's tranNo, while `settled` identifies the invoice.
// `settled` is not changed, so a caller that settles an invoice in parts has to keep its balAmt up
// to date itself.
void addSettlementItem(const QSqlDatabase& db, documents::AgingTable table, qint64 tranNo, int tranType,
                       qint64 serial, const QDate& date, const documents::OpenInvoice& settled,
                       const documents::SettlementAmounts& amounts, int fyid) {
    documents::addItems(db, table, tranNo, {documents::settlementItem(tranType, serial, date, settled, amounts)},
                        fyid, 1);
}

}  // namespace bench
