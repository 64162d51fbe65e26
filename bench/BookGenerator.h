#pragma once
#include <QSqlDatabase>
#include <QString>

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

}  // namespace bench
