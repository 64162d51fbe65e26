/*
 * Times the journal window: new, save, previous, next, and its find list. One Book, a private copy
 * of the cached book with the window open over it, is made on first use and shared by all of them.
 * The timing loops themselves are the common ones in bench, which are given the window, the
 * document type and functions that fill a voucher or make a list.
 */
#include <benchmark/benchmark.h>

#include "BookGenerator.h"
#include "DocumentWindowBench.h"

#include "documents/accounts/FindGJV.h"
#include "documents/accounts/GeneralJournal.h"
#include "documents/lists/FindForm.h"
#include "documents/grids/JournalGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace {

constexpr int kJournal = 41;

// The generated book with the journal window open.
struct Book : bench::LoggedInBook {
    std::unique_ptr<documents::GeneralJournal> window;

    // The item list is left unloaded because the journal's lines carry accounts and amounts, not
    // items.
    Book() : LoggedInBook(bench::cachedBook(), QStringLiteral("bench-book"), {.items = false}) {
        window = std::make_unique<documents::GeneralJournal>();
        window->show();
        QApplication::processEvents();
    }
    // Has to run before logOut, while the connection the window works on is still open.
    void closeWindows() { window.reset(); }

    void startNew() {
        if (window->RecordMode != -1) window->AddBttn->click();
    }
    // Lines as the grid commits typed cells.
    void fillLines(int count) {
        documents::LineBatchModel* m = window->Grid->lineModel();
        window->Desc->setText(QStringLiteral("Benchmark voucher"));
        for (int r = 0; r < count; ++r) {
            // The last line balances all the others: with 20 lines, 19 debits of 12.50 meet one
            // credit of 237.50. A count of 1 would give a single credit of 0.00.
            const bool credit = r == count - 1;
            m->setData(m->index(r, 0), credit ? QStringLiteral("40001001") : QStringLiteral("10001001"));
            if (credit)
                m->setData(m->index(r, 4), QString::number(12.5 * (count - 1), 'f', 2));
            else
                m->setData(m->index(r, 3), QStringLiteral("12.50"));
        }
    }
};

Book& book() { return bench::sharedBook<Book>(); }

// The caller deletes the list after each use. The window is its parent, so it must exist first.
documents::FindForm* findList() { return new documents::FindForm(documents::FindGJV(), book().window.get()); }

void BM_DocumentNew(benchmark::State& state) { bench::timeNew(state, book(), *book().window, kJournal); }
BENCHMARK(BM_DocumentNew)->Unit(benchmark::kMillisecond);

void saveLines(benchmark::State& state) {
    Book& b = book();
    const int lines = int(state.range(0));
    // The voucher is filled in again for each save, outside the timing, so the measured part is
    // the save alone.
    bench::timeSave(state, *b.window, [&] {
        b.startNew();
        b.fillLines(lines);
    });
}

void BM_DocumentSave(benchmark::State& state) { saveLines(state); }
BENCHMARK(BM_DocumentSave)->Arg(20)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_DocumentPrevious(benchmark::State& state) { bench::timePrevious(state, book(), *book().window, kJournal); }
BENCHMARK(BM_DocumentPrevious)->Unit(benchmark::kMillisecond);

void BM_DocumentNext(benchmark::State& state) { bench::timeNext(state, book(), *book().window, kJournal); }
BENCHMARK(BM_DocumentNext)->Unit(benchmark::kMillisecond);

// The list is also shown, so its first painting is part of the time.
void BM_FindListOpens(benchmark::State& state) { bench::timeFindListOpens(state, findList, true); }
BENCHMARK(BM_FindListOpens)->Unit(benchmark::kMillisecond);

void BM_OpenFromFindList(benchmark::State& state) { bench::timeOpenFromFindList(state, findList); }
BENCHMARK(BM_OpenFromFindList)->Unit(benchmark::kMillisecond);

}  // namespace
