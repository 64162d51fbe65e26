/*
 * Times three steps of starting up: filling the login window, filling the login state, and
 * checking one right for an operator. The benchmarks share one installation, built by the first
 * call to installation(), and make that call ahead of their loops so that creating the database is
 * not timed.
 */
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "app/Login.h"
#include "app/LoginForm.h"
#include "session/LoginState.h"
#include "session/RightsCheck.h"
#include "db/Connection.h"
#include "db/Database.h"
#include "db/Settings.h"

namespace {

// A shipped database in a temporary installation, made once.
struct Installation {
    // Members are destroyed in reverse order, so the folder outlives the connection object.
    QTemporaryDir folder;
    QSqlDatabase conn;
    Installation() {
        // Has to come before installSettings() is asked for databasePath, so the settings are read
        // with the temporary folder in force.
        db::setDataFolderOverride(folder.path());
        db::createDatabase(db::installSettings().databasePath);
        conn = db::openConnection(db::installSettings().databasePath, "bench");
        db::exec(conn, "INSERT INTO Users (UserID, UserName, Password, Notes) VALUES (2,'op','','')");
        db::exec(conn, "UPDATE userrights SET operator1 = 1 WHERE rightid = 36");
    }
};

Installation& installation() {
    static Installation inst;
    return inst;
}

// From nothing to a filled login window: its own connection, the lists and
// the start-up upkeep.
void BM_ReachLoginWindow(benchmark::State& state) {
    installation();
    for (auto _ : state) {
        app::LoginForm form;
        if (!form.load()) state.SkipWithError("login window did not load");
    }
}
BENCHMARK(BM_ReachLoginWindow)->Unit(benchmark::kMillisecond);

void BM_LoginStateFill(benchmark::State& state) {
    Installation& inst = installation();
    for (auto _ : state) {
        session::LoginState s;
        app::fillLoginState(inst.conn, s, 1, "Administrator", 1, 1);
        benchmark::DoNotOptimize(s.BizName);
    }
}
BENCHMARK(BM_LoginStateFill)->Unit(benchmark::kMicrosecond);

void BM_OperatorRightsCheck(benchmark::State& state) {
    Installation& inst = installation();
    // User 2 is the operator inserted by Installation. The lookup is one shared instance, hence
    // the release after the loop.
    session::RightsLookup::instance().bind(inst.conn, 2);
    for (auto _ : state) benchmark::DoNotOptimize(session::RightWithheld(36));
    session::RightsLookup::instance().release();
}
BENCHMARK(BM_OperatorRightsCheck)->Unit(benchmark::kMicrosecond);

}  // namespace
