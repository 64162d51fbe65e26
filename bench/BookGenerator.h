#pragma once
#include "db/Decimal.h"
#include "documents/settlement/SettlementLedger.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>

namespace bench {

// How large a book to generate. The current year is the first year of a new
// database (the one holding today); earlier years are added before it.
struct BookSize {
    int currentYearCompany1 = 50000;  // general journal vouchers of the year in company 1
    int otherCompanies = 2;           // companies 2, 3 ... made active, with vouchers of their own
    int currentYearOtherCompany = 4000;
    int earlierYears = 2;
    int earlierYearCompany1 = 8000;
    int earlierYearOtherCompany = 1500;
    int partiesAndAccounts = 240;     // accounts added to the shipped chart
};

// A book whose current year holds about a million ledger lines in company 1.
inline BookSize millionLineBook() {
    BookSize s;
    s.currentYearCompany1 = 222000;
    s.otherCompanies = 1;
    s.currentYearOtherCompany = 2000;
    s.earlierYears = 1;
    s.earlierYearCompany1 = 4000;
    s.earlierYearOtherCompany = 500;
    return s;
}

// Fills a shipped database with a realistic book through the documents' own
// save path: accounts, earlier years with their year documents, and journal
// vouchers of two to seven lines each, spread over every year's days.
void fillBook(const QSqlDatabase& db, const BookSize& size);

// The path of a generated book, built once and kept in the temporary folder
// for later runs (a file that is not complete is never used).
QString cachedBook(const BookSize& size = BookSize());

// The path of a book made by `fill` on a fresh shipped database, kept in the
// temporary folder under `name` and a hash of `key` (which should name the
// schema version and the sizes, so a changed book is built anew).
QString cachedGeneratedBook(const QString& name, const QString& key,
                            const std::function<void(const QSqlDatabase&)>& fill);

// The path of cachedBook() with rows added by `add`, built once in a folder
// beside it named `name` and the schema version. `add` runs in one
// transaction, given the current year of company 1 and its first day; `what`
// names the rows in the note printed while it runs.
QString cachedExtendedBook(const QString& name, const char* what,
                           const std::function<void(const QSqlDatabase&, int fyid, const QDate& start)>& add);

// Adds `count` stock items of one unit and valuation, coded `codePrefix`
// followed by their number 1 .. count in four digits (B010001 ...), under the
// category `catId` and sub-category `subCatId`, both named "Bench".
void addBenchItems(const QSqlDatabase& db, int count, const QString& catId = QStringLiteral("B"),
                   const QString& subCatId = QStringLiteral("B01"));

// The code of the hardware item numbered i: I00000, I00001 ...
QString hardwareItemCode(int i);

// Adds `count` taxed hardware items (category A, sub-category A01), numbered
// 0 .. count-1 and coded by `code` (hardwareItemCode when not given), with
// prices that vary by number.
void addHardwareItems(const QSqlDatabase& db, int count, const std::function<QString(int)>& code = {});

// The first (current) year of a book and its first day.
struct FirstYear {
    int fyid = 0;
    QDate start;
};
FirstYear firstYear(const QSqlDatabase& db);

// Adds `count` party accounts coded firstCode, firstCode + 1 ... under
// `level1`/`level2`, named by `nameFormat` with their number 0 .. count-1 for
// %1, each with the address "Street" and `column` (CreditLimit, CreditTerms
// ...) set to `value`.
void addPartyAccounts(const QSqlDatabase& db, int firstCode, int count, int level1, int level2,
                      const QString& nameFormat, const QString& column = QStringLiteral("CreditLimit"),
                      const QVariant& value = 0);

// Stock documents written straight into Transactions and StockFlow: documents
// numbered 1 .. count of `linesEach` lines, and when `bigLines` is not 0 one
// more (numbered count + 1) of that many lines.
struct StockDocumentRows {
    int count = 0;
    int linesEach = 3;
    int bigLines = 0;
    const char* what = "document";  // named in the error when a header is refused
    // The header's statement and the values of its placeholders for document
    // n of `lines` lines.
    QString headSql;
    std::function<QVariantList(int n, int lines)> headValues;
    // The line's statement: TranNo, Serial and ItemCode come first, then the
    // placeholders given by `lineValues` (none when it is not set).
    QString lineSql;
    std::function<QString(int n, int serial)> itemOf;
    std::function<QVariantList(int n, int serial)> lineValues;
    // Rows the document needs besides (ledger lines, open items), once its header is in.
    std::function<void(qint64 tranNo, int n)> after;
};
void addStockDocuments(const QSqlDatabase& db, const StockDocumentRows& rows);

// The item of line `serial` of document n in a book of `items` hardware items,
// as the generated books spread them.
QString spreadItemCode(int n, int serial, int items);

// The line insert of the generated trade books: two pieces at 50, 17% first
// tax, counted in `quantityColumn` (StockIn or StockOut) at `locationId`.
// Binds TranNo, Serial and ItemCode.
QString taxedLineSql(const QString& quantityColumn, int locationId);

// Open-item rows as the documents' saves write them, through the open-item
// ledger's writers. An invoice's or bill's row (type 31, 32, 21 or 22) on the
// document `tranNo`, of `amount` with `salesTaxTotal` its settlement base
// (on 31 and 21), returned as the open invoice the settlements name:
documents::OpenInvoice addInvoiceItem(const QSqlDatabase& db, documents::AgingTable table, qint64 tranNo,
                                      int tranType, qint64 serial, const QDate& date, qint64 party,
                                      const db::Decimal& amount, const db::Decimal& salesTaxTotal, int fyid,
                                      const QString& vendorInvNo = {});
// and a receipt's or payment's row (39, 29 ...) on `tranNo`, numbered
// `serial`, settling `amounts` of the invoice.
void addSettlementItem(const QSqlDatabase& db, documents::AgingTable table, qint64 tranNo, int tranType,
                       qint64 serial, const QDate& date, const documents::OpenInvoice& settled,
                       const documents::SettlementAmounts& amounts, int fyid);

}  // namespace bench
