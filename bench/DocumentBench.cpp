#include <benchmark/benchmark.h>

#include "BookGenerator.h"

#include "app/Login.h"
#include "session/LoginState.h"
#include "session/RightsCheck.h"
#include "session/SharedLists.h"
#include "db/Connection.h"
#include "documents/accounts/FindGJV.h"
#include "documents/accounts/GeneralJournal.h"
#include "documents/common/FindForm.h"
#include "documents/common/JournalGrid.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include <memory>

namespace {

// The generated book, copied so the benchmarks can save into it, logged in
// as the administrator of company 1 in the current year, with the journal
// window open.
struct Book {
    QTemporaryDir folder;
    QString path;
    QSqlDatabase conn;
    std::unique_ptr<documents::GeneralJournal> window;
    int fyid = 0;

    Book() {
        const QString cached = bench::cachedBook();
        path = folder.filePath(QStringLiteral("book.db"));
        QFile::copy(cached, path);
        QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        conn = db::openConnection(path, QStringLiteral("bench-book"));
        fyid = db::scalar(conn, QStringLiteral("SELECT MIN(FYID) FROM FinancialYear")).toInt();
        session::resetLoginState();
        app::fillLoginState(conn, session::loginState(), 1, QStringLiteral("Administrator"), fyid, 1);
        session::loginState().Veskconn = conn;
        session::RightsLookup::instance().bind(conn, 1);
        session::reloadAccountList();
        window = std::make_unique<documents::GeneralJournal>();
        window->show();
        QApplication::processEvents();
    }

    qint64 tranNoOfSerial(qint64 serial) const {
        return db::scalar(conn,
                          QStringLiteral("SELECT TranNo FROM Transactions WHERE TranType = 41 AND FYID = ? "
                                         "AND CompanyID = 1 AND DocNo = ?"),
                          {fyid, serial})
            .toLongLong();
    }
    void openSerial(qint64 serial) {
        session::loginState().LedgerRef = qint32(tranNoOfSerial(serial));
        window->EditingRecord();
    }
    void startNew() {
        if (window->RecordMode != -1) window->AddBttn->click();
    }
    // Lines as the grid commits typed cells.
    void fillLines(int count) {
        documents::LineBatchModel* m = window->Grid->lineModel();
        window->Desc->setText(QStringLiteral("Benchmark voucher"));
        for (int r = 0; r < count; ++r) {
            const bool credit = r == count - 1;
            m->setData(m->index(r, 0), credit ? QStringLiteral("40001001") : QStringLiteral("10001001"));
            if (credit)
                m->setData(m->index(r, 4), QString::number(12.5 * (count - 1), 'f', 2));
            else
                m->setData(m->index(r, 3), QStringLiteral("12.50"));
        }
    }
};

std::unique_ptr<Book>& bookSlot() {
    static std::unique_ptr<Book> b;
    return b;
}

// Made on first use and taken down with the application object, while the
// window and the connection can still close properly.
Book& book() {
    if (!bookSlot()) {
        bookSlot() = std::make_unique<Book>();
        qAddPostRoutine([] {
            if (Book* b = bookSlot().get()) {
                b->window.reset();
                session::RightsLookup::instance().release();
                session::resetLoginState();
                b->conn = QSqlDatabase();
                db::closeConnection(QStringLiteral("bench-book"));
            }
            bookSlot().reset();
        });
    }
    return *bookSlot();
}

void settle() { QApplication::processEvents(); }

void BM_DocumentNew(benchmark::State& state) {
    Book& b = book();
    for (auto _ : state) {
        state.PauseTiming();
        b.openSerial(25000);
        state.ResumeTiming();
        b.window->AddBttn->click();
        settle();
    }
}
BENCHMARK(BM_DocumentNew)->Unit(benchmark::kMillisecond);

void saveLines(benchmark::State& state) {
    Book& b = book();
    const int lines = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        b.startNew();
        b.fillLines(lines);
        state.ResumeTiming();
        b.window->SaveBttn->click();
        settle();
    }
}

void BM_DocumentSave(benchmark::State& state) { saveLines(state); }
BENCHMARK(BM_DocumentSave)->Arg(20)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_DocumentPrevious(benchmark::State& state) {
    Book& b = book();
    b.openSerial(40000);
    for (auto _ : state) {
        b.window->PrevBttn->click();
        settle();
    }
}
BENCHMARK(BM_DocumentPrevious)->Unit(benchmark::kMillisecond);

void BM_DocumentNext(benchmark::State& state) {
    Book& b = book();
    b.openSerial(10000);
    for (auto _ : state) {
        b.window->NextBttn->click();
        settle();
    }
}
BENCHMARK(BM_DocumentNext)->Unit(benchmark::kMillisecond);

void BM_FindListOpens(benchmark::State& state) {
    Book& b = book();
    int rows = 0;
    for (auto _ : state) {
        auto* f = new documents::FindForm(documents::FindGJV(), b.window.get());
        f->show();
        settle();
        rows = f->rowsModel()->rowCount();
        state.PauseTiming();
        delete f;
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_FindListOpens)->Unit(benchmark::kMillisecond);

void BM_OpenFromFindList(benchmark::State& state) {
    Book& b = book();
    auto* f = new documents::FindForm(documents::FindGJV(), b.window.get());
    int row = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!f) f = new documents::FindForm(documents::FindGJV(), b.window.get());
        row = (row + 7919) % f->rowsModel()->rowCount();
        f->TranGrid->setCurrentIndex(f->rowsModel()->index(row, 0));
        state.ResumeTiming();
        f->openCurrent();
        settle();
        state.PauseTiming();
        delete f;
        f = nullptr;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenFromFindList)->Unit(benchmark::kMillisecond);

}  // namespace
