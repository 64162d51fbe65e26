#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "db/Database.h"

namespace {

// Qt's database drivers are plugins found through the application object.
void ensureApplication() {
    static int argc = 1;
    static char name[] = "korvane_bench";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QCoreApplication> app;
    if (!QCoreApplication::instance()) app = std::make_unique<QCoreApplication>(argc, argv);
}

// A whole new database: schema, shipped rows (the administrator's password
// hash included) and the first year's documents, in one transaction.
void BM_CreateDatabase(benchmark::State& state) {
    ensureApplication();
    QTemporaryDir folder;
    int n = 0;
    for (auto _ : state) {
        db::createDatabase(
            QDir(folder.path()).filePath(QStringLiteral("Uninstall%1/Uninstall.db").arg(++n)));
    }
}
BENCHMARK(BM_CreateDatabase)->Unit(benchmark::kMillisecond);

}  // namespace
