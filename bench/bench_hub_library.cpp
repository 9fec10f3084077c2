// The Hub's project library at scale: 2,000 packages listed from a cold cache (every
// "project.json" decoded) and from a warm one (nothing changed since), the memory the listing
// holds, and the filtering each keystroke of a search costs. The figures are printed before the
// benchmarks run; the goals are 5 s cold, 1 s warm, 300 MB and 16 ms a keystroke.

#include "Vistrel/hub/LibraryListing.h"
#include "VistrelCore/project/ProjectPackage.h"
#include "VistrelCore/project/ProjectStore.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace vistrel;

namespace {

constexpr int kProjects = 2000;

const QStringList kWords{"Onboarding", "Billing", "Export", "Invite", "Dashboard", "Password", "Report", "Settings",
                         "Checkout", "Release"};

// A library of kProjects packages with a few edits, tags and chapters each, made once.
const QString& libraryFolder() {
    static QTemporaryDir root;
    static const QString folder = [] {
        const QString projects = root.filePath(QStringLiteral("Projects"));
        for (int i = 0; i < kProjects; ++i) {
            const ProjectPackage package(ProjectStore::createPackage(QStringLiteral("Take %1").arg(i), projects));
            Project project(QStringLiteral("%1 walkthrough %2").arg(kWords[i % kWords.size()]).arg(i));
            project.sourceDuration = 30 + i % 600;
            project.tags = {kWords[(i * 7) % kWords.size()], QStringLiteral("batch-%1").arg(i % 20)};
            project.meta.title = QStringLiteral("How to %1 (part %2)").arg(kWords[(i * 3) % kWords.size()]).arg(i % 9);
            for (int c = 0; c < 12; ++c)
                project.timeline.cuts.push_back(Cut(TimeRange{c * 2.0 + 0.5, c * 2.0 + 1.0}, Cut::Reason::manual));
            package.save(project);
        }
        return projects;
    }();
    return folder;
}

// Resident and peak memory of this process, in megabytes.
std::pair<double, double> memoryMegabytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    double resident = 0;
    double peak = 0;
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n')) {
            const QList<QByteArray> parts = line.simplified().split(' ');
            if (parts.size() < 2) continue;
            if (parts[0] == "VmRSS:") resident = parts[1].toDouble() / 1024;
            if (parts[0] == "VmHWM:") peak = parts[1].toDouble() / 1024;
        }
    return {resident, peak};
}

double listingSeconds() {
    QElapsedTimer clock;
    clock.start();
    const LibraryListing listing = LibraryListing::list(libraryFolder());
    benchmark::DoNotOptimize(listing.items.size());
    return double(clock.nsecsElapsed()) / 1e9;
}

void printFigures() {
    libraryFolder();
    const double cold = listingSeconds();
    const double warm = listingSeconds();
    const LibraryListing listing = LibraryListing::list(libraryFolder());
    const QString typed = QStringLiteral("onboarding walk");
    double slowestKeystroke = 0;
    for (qsizetype length = 1; length <= typed.size(); ++length) {
        QElapsedTimer clock;
        clock.start();
        benchmark::DoNotOptimize(LibraryListing::filter(listing.items, typed.left(length), std::nullopt).size());
        slowestKeystroke = std::max(slowestKeystroke, double(clock.nsecsElapsed()) / 1e6);
    }
    const auto [resident, peak] = memoryMegabytes();
    std::printf("hub library of %d projects: cold listing %.3f s (goal < 5), warm listing %.3f s (goal < 1), "
                "memory %.0f MB resident, %.0f MB peak (goal < 300), slowest search keystroke %.2f ms (goal < 16)\n",
                int(listing.items.size()), cold, warm, resident, peak, slowestKeystroke);
}

void BM_WarmListing(benchmark::State& state) {
    libraryFolder();
    LibraryListing::list(libraryFolder());
    for (auto _ : state) benchmark::DoNotOptimize(LibraryListing::list(libraryFolder()).items.size());
}
BENCHMARK(BM_WarmListing)->Unit(benchmark::kMillisecond);

void BM_SearchKeystroke(benchmark::State& state) {
    const LibraryListing listing = LibraryListing::list(libraryFolder());
    const QStringList queries{QStringLiteral("o"), QStringLiteral("onb"), QStringLiteral("batch-1"),
                              QStringLiteral("part 7"), QStringLiteral("nothing matches this")};
    qsizetype next = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(LibraryListing::filter(listing.items, queries[next++ % queries.size()], std::nullopt).size());
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    printFigures();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
