/*
 * Holds the logged-in book and the timing loops that the document window benchmarks share. A
 * LoggedInBook copies a cached book, opens it and fills the login state, which the windows then
 * work from. The loops press a window's real buttons and let pending events run, pausing the clock
 * around preparation and clean-up. The bare SQL loops at the end read comparable rows without a
 * window, as a measure to set the others against.
 */
#include "DocumentWindowBench.h"
#include "FixtureSize.h"
#include "BookGenerator.h"

#include "app/Login.h"
#include "db/Connection.h"
#include "db/Schema.h"
#include "documents/trade/DocumentConversion.h"
#include "documents/form/DocumentForm.h"
#include "documents/lists/FindForm.h"
#include "documents/trade/TradeLines.h"
#include "platform/MessageBox.h"
#include "session/LoginState.h"
#include "session/RightsCheck.h"
#include "session/SharedLists.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>

#include <cstdio>

namespace bench {

// The order matters: the login state is cleared, filled and given the connection before the lists
// are reloaded, because the reloads are passed nothing. The message handler goes in last, so it
// does not see messages raised during these steps.
LoggedInBook::LoggedInBook(const QString& cachedPath, const QString& connection, const Options& options)
    : connection_(connection), answerMessages_(options.answerMessages) {
    path = folder.filePath(QStringLiteral("book.db"));
    QFile::copy(cachedPath, path);
    // A copy takes over the permissions of its source, so a read-only cached book would give a
    // copy that cannot be saved into.
    QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    conn = db::openConnection(path, connection);
    // The indexes the start-up's upkeep adds to a book made before them.
    for (const QString& statement : db::schema::missingIndexStatements()) db::exec(conn, statement);
    fyid = db::scalar(conn, QStringLiteral("SELECT MIN(FYID) FROM FinancialYear")).toInt();
    session::resetLoginState();
    app::fillLoginState(conn, session::loginState(), 1, QStringLiteral("Administrator"), fyid, 1);
    session::loginState().Veskconn = conn;
    // With 0 the location stays as fillLoginState left it.
    if (options.location != 0) session::loginState().SLocation = options.location;
    session::RightsLookup::instance().bind(conn, 1);
    session::reloadAccountList();
    if (options.items) session::reloadItemList();
    if (answerMessages_)
        platform::setMessageHandler([](const platform::MessageRequest& r) {
            std::fprintf(stderr, "message: %s\n", qPrintable(r.text));
            // Every message is answered Yes, so a refused save would otherwise pass unnoticed.
            // Warnings and critical messages are recorded as refusals.
            if (r.icon == platform::Icon::Warning || r.icon == platform::Icon::Critical) bench::noteRefusal();
            return platform::Button::Yes;
        });
}

// Serials are looked up within one type, year and company, so all four conditions are needed to
// reach a single document.
qint64 LoggedInBook::tranNoOfSerial(int tranType, qint64 serial) const {
    return db::scalar(conn,
                      QStringLiteral("SELECT TranNo FROM Transactions WHERE TranType = ? AND FYID = ? "
                                     "AND CompanyID = 1 AND DocNo = ?"),
                      {tranType, fyid, serial})
        .toLongLong();
}

void LoggedInBook::openSerial(documents::DocumentForm& window, int tranType, qint64 serial) const {
    // EditingRecord takes no argument. The number travels through the shared login state and must
    // be set just before the call.
    session::loginState().LedgerRef = tranNoOfSerial(tranType, serial);
    window.EditingRecord();
}

// The rights lookup, the login state and this object each hold the connection. All let go before
// it is closed, because Qt complains when a connection is removed while copies of it are in use.
void LoggedInBook::logOut() {
    session::RightsLookup::instance().release();
    session::resetLoginState();
    if (answerMessages_) platform::clearMessageHandler();
    conn = QSqlDatabase();
    db::closeConnection(connection_);
}

// Runs the events a click has left pending, such as repaints, so that their cost falls inside the
// timing.
void settle() { QApplication::processEvents(); }

void fillTaxedLines(documents::LineBatch& b, int count, int items, const QString& quantityField,
                    const QString& packing) {
    documents::LineRules rules;
    rules.quantityField = quantityField;
    for (int r = 0; r < count; ++r) {
        // Row 7 takes item 77, when there are that many, with quantity 3 and rate 19.50, so 58.50
        // before tax. Unless items is a multiple of 11, no item repeats within the first `items`
        // rows. It must not be 0.
        b.setValue(r, QStringLiteral("ItemCode"), hardwareItemCode(r * 11 % items));
        b.setValue(r, QStringLiteral("ItemName"), QStringLiteral("Item"));
        b.setValue(r, QStringLiteral("Unit"), QStringLiteral("Pcs"));
        b.setValue(r, quantityField, 1 + r % 5);
        b.setValue(r, QStringLiteral("Rate"), 12.5 + r);
        b.setValue(r, QStringLiteral("Tax1RateType"), 1);
        b.setValue(r, QStringLiteral("Tax1Rate"), 17);
        b.setValue(r, QStringLiteral("Tax2RateType"), 1);
        b.setValue(r, QStringLiteral("Tax2Rate"), 0);
        if (!packing.isEmpty()) b.setValue(r, QStringLiteral("Packing"), packing);
        // Comes after the row's other values, since the line is computed from them.
        documents::RecalcLine(b, r, rules);
    }
}

void timeNew(benchmark::State& state, LoggedInBook& book, documents::DocumentForm& window, int tranType) {
    for (auto _ : state) {
        state.PauseTiming();
        // Goes back to a stored document each time. Otherwise every press after the first would
        // fall on a document that is already new.
        book.openSerial(window, tranType, bench::numberInBook(25000));
        state.ResumeTiming();
        window.AddBttn->click();
        settle();
    }
}

void timeSave(benchmark::State& state, documents::DocumentForm& window, const std::function<void()>& fill,
              const std::function<QString()>& refusal) {
    for (auto _ : state) {
        state.PauseTiming();
        // Must leave a complete new document in the window, since each pass saves again.
        fill();
        state.ResumeTiming();
        window.SaveBttn->click();
        settle();
        if (refusal) {
            const QString text = refusal();
            if (!text.isEmpty()) {
                // SkipWithError only marks the run as failed, so the loop has to be left
                // explicitly.
                state.SkipWithError(qPrintable(text));
                break;
            }
        }
    }
}

namespace {
void timeStepping(benchmark::State& state, LoggedInBook& book, documents::DocumentForm& window, int tranType,
                  qint64 from, QPushButton* button) {
    // Opened once: each press then moves on from where the last one ended, so successive passes
    // read different documents.
    book.openSerial(window, tranType, from);
    for (auto _ : state) {
        button->click();
        settle();
    }
}
}  // namespace

void timePrevious(benchmark::State& state, LoggedInBook& book, documents::DocumentForm& window, int tranType) {
    // Starts near the high end, since the steps go down and need enough documents below them. Next
    // starts low for the same reason.
    timeStepping(state, book, window, tranType, bench::numberInBook(40000), window.PrevBttn);
}

void timeNext(benchmark::State& state, LoggedInBook& book, documents::DocumentForm& window, int tranType) {
    timeStepping(state, book, window, tranType, bench::numberInBook(10000), window.NextBttn);
}

void timeOpenFromFindList(benchmark::State& state, const std::function<documents::FindForm*()>& makeList) {
    int row = 0;
    for (auto _ : state) {
        state.PauseTiming();
        documents::FindForm* f = makeList();
        // The stride scatters the choices: with 40,000 rows it picks 7919, 15838, 23757, 31676,
        // 39595, then 7514. As 7919 is prime, no row comes back before all have been used, unless
        // the row count is a multiple of it. The list must not be empty.
        row = (row + 7919) % f->rowsModel()->rowCount();
        f->TranGrid->setCurrentIndex(f->rowsModel()->index(row, 0));
        state.ResumeTiming();
        f->openCurrent();
        settle();
        // The list belongs to this loop, and deleting it is kept out of the time.
        state.PauseTiming();
        delete f;
        state.ResumeTiming();
    }
}

void timeFindListOpens(benchmark::State& state, const std::function<documents::FindForm*()>& makeList, bool show) {
    int rows = 0;
    for (auto _ : state) {
        documents::FindForm* f = makeList();
        if (show) {
            f->show();
            settle();
        }
        // Read while the clock still runs and before the list is deleted. The last pass's count is
        // the one reported.
        rows = f->rowsModel()->rowCount();
        state.PauseTiming();
        delete f;
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
}

void timeBareQuery(benchmark::State& state, const QSqlDatabase& conn, const QString& sql, const QVariantList& binds) {
    for (auto _ : state) {
        QSqlQuery q = db::exec(conn, sql, binds);
        int n = 0;
        while (q.next()) {
            // Reading one column is enough to make each row be fetched, and DoNotOptimize keeps
            // the compiler from dropping the read.
            benchmark::DoNotOptimize(q.value(0));
            ++n;
        }
        benchmark::DoNotOptimize(n);
    }
}

void timeConversion(benchmark::State& state, const QSqlDatabase& conn, int fromType, int toType, qint64 tranNo) {
    // The result is dereferenced at once, so the pair of types must be one that has a conversion.
    // Row and context are fetched once, outside the timing.
    const documents::ConversionRow& row = *documents::conversionRow(fromType, toType);
    const documents::ConversionContext c = documents::conversionContext(session::loginState());
    for (auto _ : state) benchmark::DoNotOptimize(documents::convertDocument(conn, row, tranNo, c));
}

void timeBareHeaderAndLines(benchmark::State& state, const QSqlDatabase& conn, qint64 tranNo) {
    for (auto _ : state) {
        // Both queries select whole rows though only the first value is read.
        QSqlQuery h = db::exec(conn, QStringLiteral("SELECT * FROM Transactions WHERE TranNo = ?"), {tranNo});
        while (h.next()) benchmark::DoNotOptimize(h.value(0));
        QSqlQuery l = db::exec(conn, QStringLiteral("SELECT * FROM StockFlow WHERE TranNo = ? ORDER BY Serial"), {tranNo});
        while (l.next()) benchmark::DoNotOptimize(l.value(0));
    }
}

void timeBareStockDocument(benchmark::State& state, const LoggedInBook& book, int tranType, qint64 tranNo) {
    for (auto _ : state) {
        // The header is also matched on type, year and company, unlike in timeBareHeaderAndLines,
        // while the lines still go by the number alone.
        QSqlQuery h = db::exec(book.conn, "SELECT * FROM Transactions WHERE TranNo = ? AND TranType = ? AND FYID = ? "
                                          "AND CompanyID = 1", {tranNo, tranType, book.fyid});
        while (h.next()) benchmark::DoNotOptimize(h.value(0));
        QSqlQuery l = db::exec(book.conn, "SELECT * FROM StockFlow WHERE TranNo = ? ORDER BY Serial", {tranNo});
        while (l.next()) benchmark::DoNotOptimize(l.value(0));
    }
}

}  // namespace bench
