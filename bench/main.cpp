#include <benchmark/benchmark.h>

#include "FixtureSize.h"

#include <QApplication>

#include <cstdio>
#include <cstring>
#include <vector>

#include <unistd.h>

namespace {

// The console's report, noting a benchmark that ended in an error.
class CheckingReporter : public benchmark::ConsoleReporter {
public:
    // In colour on a terminal only, as the console's own report.
    CheckingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}
    bool failed = false;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.error_occurred) failed = true;
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

// One application object for every benchmark (database drivers, painting and
// widgets all need it); windows stay offscreen unless told otherwise.
//
// --smallest_fixtures builds every fixture at its smallest size and runs each
// benchmark for one iteration (a minimum time of 0 seconds), unless a
// benchmark asks for more: the check, run with the tests, that every fixture
// still writes a book the program takes. A benchmark that ends in an error,
// or a refusal a window shows, fails the check.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::vector<char*> args;
    bool minTimeGiven = false;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--smallest_fixtures") == 0) {
            bench::setSmallestFixtures(true);
            continue;
        }
        if (std::strncmp(argv[i], "--benchmark_min_time", 20) == 0) minTimeGiven = true;
        args.push_back(argv[i]);
    }
    static char oneIteration[] = "--benchmark_min_time=0";
    if (bench::smallestFixtures() && !minTimeGiven) args.push_back(oneIteration);
    bench::registerLater();
    int benchArgc = int(args.size());
    args.push_back(nullptr);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    benchmark::Initialize(&benchArgc, args.data());
    if (benchmark::ReportUnrecognizedArguments(benchArgc, args.data())) return 1;
    if (!bench::smallestFixtures()) {
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    }
    CheckingReporter reporter;
    const size_t ran = benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const int refusals = bench::refusalsNoted();
    std::fprintf(stderr, "%zu benchmarks ran on the smallest fixtures%s.\n", ran,
                 reporter.failed ? ", not every one to its end" : "");
    if (refusals > 0) std::fprintf(stderr, "The windows refused or failed %d times.\n", refusals);
    return reporter.failed || refusals > 0 || ran == 0 ? 1 : 0;
}
