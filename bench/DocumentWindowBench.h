#pragma once
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>
#include <QVariantList>

#include <functional>
#include <memory>

namespace documents {
class DocumentForm;
class FindForm;
class LineBatch;
}  // namespace documents

namespace bench {

// A private copy of a generated book, so the benchmarks can save into it,
// logged in as the administrator of company 1 in its first year.
struct LoggedInBook {
    struct Options {
        bool items = true;           // load the item list as well as the accounts
        bool answerMessages = false; // answer every message box Yes, printing its text
        int location = 0;            // the login's stock location, when not 0
    };
    LoggedInBook(const QString& cachedPath, const QString& connection, const Options& options);

    QTemporaryDir folder;
    QString path;
    QSqlDatabase conn;
    int fyid = 0;

    qint64 tranNoOfSerial(int tranType, qint64 serial) const;
    // Shows the stored document of that serial in the window, as the find list does.
    void openSerial(documents::DocumentForm& window, int tranType, qint64 serial) const;
    // Ends the login and closes the connection; the windows must be gone first.
    void logOut();

private:
    QString connection_;
    bool answerMessages_ = false;
};

// The one book of type B of a benchmark file, made on first use and taken
// down with the application object while its windows and connection can still
// close properly. B derives from LoggedInBook and has closeWindows().
template <class B>
B& sharedBook() {
    static std::unique_ptr<B> book;
    if (!book) {
        book = std::make_unique<B>();
        qAddPostRoutine([] {
            if (book) {
                book->closeWindows();
                book->logOut();
            }
            book.reset();
        });
    }
    return *book;
}

void settle();

// Fills rows 0 .. count-1 of `lines` with taxed lines (17% sales tax) of the
// hardware items, row r taking item r * 11 wrapped at `items`, its quantity in
// `quantityField` and, when given, its packing, each line computed as the
// window computes it.
void fillTaxedLines(documents::LineBatch& lines, int count, int items, const QString& quantityField,
                    const QString& packing = {});

// A logged-in book with one trade document window W shown over it.
template <class W>
struct WindowBook : LoggedInBook {
    std::unique_ptr<W> window;

    WindowBook(const QString& cachedPath, const QString& connection, const Options& options)
        : LoggedInBook(cachedPath, connection, options) {
        window = std::make_unique<W>();
        window->show();
        settle();
    }
    void closeWindows() { window.reset(); }

    // A new document, unless one is already being entered.
    void startNew() {
        if (window->RecordMode != -1) window->AddBttn->click();
    }
    // The party `party` and `count` taxed lines (see fillTaxedLines), totalled.
    void fillLines(const QString& party, int count, int items, const QString& quantityField,
                   const QString& packing = {}) {
        window->PartyCodeTxt->setText(party);
        fillTaxedLines(window->lines(), count, items, quantityField, packing);
        window->RecalcTotals();
    }
};

// The timings every document window shares, on a book whose documents of
// `tranType` run from serial 1 past serial 40,000.

// "New" pressed on a stored document.
void timeNew(benchmark::State& state, LoggedInBook& book, documents::DocumentForm& window, int tranType);
// "Save" pressed on a new document that `fill` (untimed) has filled in. When
// `refusal` gives a text, the run stops with it as the error.
void timeSave(benchmark::State& state, documents::DocumentForm& window, const std::function<void()>& fill,
              const std::function<QString()>& refusal = {});
// "<<" and ">>" pressed repeatedly, from the middle of the year's documents.
void timePrevious(benchmark::State& state, LoggedInBook& book, documents::DocumentForm& window, int tranType);
void timeNext(benchmark::State& state, LoggedInBook& book, documents::DocumentForm& window, int tranType);
// A document opened from a find list (made untimed by `makeList`), a different row each time.
void timeOpenFromFindList(benchmark::State& state, const std::function<documents::FindForm*()>& makeList);
// The find list made (and shown, when `show`), counting its rows.
void timeFindListOpens(benchmark::State& state, const std::function<documents::FindForm*()>& makeList, bool show);


// The stored document `tranNo` of `fromType` converted into `toType` over and
// over, under the login's own settings.
void timeConversion(benchmark::State& state, const QSqlDatabase& conn, int fromType, int toType, qint64 tranNo);


// The bare SQL beside the windows' timings.
// `sql` run over and over on `conn`, reading every row it gives.
void timeBareQuery(benchmark::State& state, const QSqlDatabase& conn, const QString& sql, const QVariantList& binds);
// The header and lines of the document `tranNo`, by its number alone.
void timeBareHeaderAndLines(benchmark::State& state, const QSqlDatabase& conn, qint64 tranNo);
// One stored stock document of `tranType` read whole: its header and its lines.
void timeBareStockDocument(benchmark::State& state, const LoggedInBook& book, int tranType, qint64 tranNo);

}  // namespace bench
