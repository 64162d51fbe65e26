#include "platform/ReportEngine.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using platform::ReportControl;

namespace {

// Fonts and PDF output need a GUI application; the benchmarks share one.
void ensureApplication() {
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "korvane_bench";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

QString money(const QVariant& v) { return platform::formatUnits(platform::toUnits(v), 2, true); }

// A ledger-like listing: a group per account, five fields a line, group and
// report totals and a page footer with the page count.
platform::ReportLayout ledgerLayout() {
    platform::ReportLayout l;
    l.title = QStringLiteral("Ledger");
    l.reportHeader = platform::ReportBand(600);
    l.reportHeader.add(ReportControl::label("Company", 0, 0, 9000, 300).withFont(QFont("Arial", 14, QFont::Bold)));
    l.pageHeader = platform::ReportBand(300);
    l.pageHeader.add(ReportControl::label("Date", 0, 0, 1200, 240))
        .add(ReportControl::label("Description", 1300, 0, 4000, 240))
        .add(ReportControl::label("Debit", 5400, 0, 1500, 240).aligned(Qt::AlignRight))
        .add(ReportControl::label("Credit", 7000, 0, 1500, 240).aligned(Qt::AlignRight))
        .add(ReportControl::line(0, 270, 9700, 0));
    platform::ReportGroup g = platform::ReportGroup::byColumn("Account");
    g.header = platform::ReportBand(300);
    g.header.add(ReportControl::field("Account", 0, 0, 6000, 260).withFont(QFont("Arial", 10, QFont::Bold)));
    g.keepWithFirstDetail = true;
    g.footer = platform::ReportBand(300);
    g.footer.add(ReportControl::label("Total", 1300, 0, 4000, 240).aligned(Qt::AlignRight))
        .add(ReportControl::sum("Debit", platform::SumScope::Group, 5400, 0, 1500, 240).aligned(Qt::AlignRight))
        .add(ReportControl::sum("Credit", platform::SumScope::Group, 7000, 0, 1500, 240).aligned(Qt::AlignRight));
    l.groups << g;
    l.detail = platform::ReportBand(240);
    l.detail.add(ReportControl::field("TranDate", 0, 0, 1200, 240))
        .add(ReportControl::field("Desc", 1300, 0, 4000, 240).growing())
        .add(ReportControl::field("Debit", 5400, 0, 1500, 240, money).aligned(Qt::AlignRight))
        .add(ReportControl::field("Credit", 7000, 0, 1500, 240, money).aligned(Qt::AlignRight))
        .add(ReportControl::field("DocNo", 8600, 0, 1100, 240).aligned(Qt::AlignRight));
    l.reportFooter = platform::ReportBand(300);
    l.reportFooter.add(ReportControl::sum("Debit", platform::SumScope::Report, 5400, 0, 1500, 240).aligned(Qt::AlignRight));
    l.pageFooter = platform::ReportBand(400);
    l.pageFooter.add(ReportControl::line(0, 0, 9700, 0))
        .add(ReportControl::pageText("Date %d", 0, 60, 3000, 240))
        .add(ReportControl::pageText("Page  %p  of  %P", 3500, 60, 3000, 240).aligned(Qt::AlignHCenter));
    return l;
}

platform::ReportData ledgerData(int lines) {
    platform::ReportRows rows({"Account", "TranDate", "Desc", "Debit", "Credit", "DocNo"});
    for (int i = 0; i < lines; ++i)
        rows.addRow({QStringLiteral("Account %1").arg(i / 50), QStringLiteral("05-03-2024"),
                     QStringLiteral("Sales of goods to customer %1").arg(i), 1234.5 + i * 0.01,
                     i % 3 == 0 ? QVariant(99.99) : QVariant(), i + 1});
    return platform::ReportData(rows);
}

void BM_LayoutReport(benchmark::State& state) {
    ensureApplication();
    const auto layout = ledgerLayout();
    const auto data = ledgerData(int(state.range(0)));
    int pages = 0;
    for (auto _ : state) pages = platform::layoutReport(layout, data).pageCount();
    state.counters["pages"] = pages;
}
BENCHMARK(BM_LayoutReport)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_ReportToPdf(benchmark::State& state) {
    ensureApplication();
    const auto layout = ledgerLayout();
    const auto data = ledgerData(int(state.range(0)));
    QTemporaryDir dir;
    const QString path = dir.filePath("ledger.pdf");
    for (auto _ : state) benchmark::DoNotOptimize(platform::renderToPdf(layout, data, path));
}
BENCHMARK(BM_ReportToPdf)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
