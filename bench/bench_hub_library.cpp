// The Hub's project library at scale: 2,000 packages listed from a cold cache (every
// "project.json" decoded) and from a warm one (nothing changed since), the memory the listing
// holds, and the filtering each keystroke of a search costs. The same is measured as the user
// meets it: the Hub window opening on the Projects page until its cards show, listing again, and
// a keystroke in the search field until the grid is rebuilt. The figures are printed before the
// benchmarks run; the goals are 5 s cold, 1 s warm, 300 MB and 16 ms a keystroke.

#include "Vistrel/hub/LibraryListing.h"
#include "Vistrel/hub/window/HubView.h"
#include "Vistrel/hub/window/ProjectCard.h"
#include "Vistrel/hub/window/ProjectsPage.h"
#include "Vistrel/library/LibrarySearch.h"
#include "Vistrel/library/ProjectThumbnails.h"
#include "Vistrel/services/AppState.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "VistrelCore/project/ProjectPackage.h"
#include "VistrelCore/project/ProjectStore.h"
#include "VistrelCore/support/BackgroundWork.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace vistrel;

namespace {

constexpr int kProjects = 2000;

const QStringList kWords{"Onboarding", "Billing", "Export", "Invite", "Dashboard", "Password", "Report", "Settings",
                         "Checkout", "Release"};

// A library of kProjects packages with a few edits, tags and chapters each, in `root`; each has
// the thumbnail a take's package carries once its card has been shown.
QString makeLibrary(const QTemporaryDir& root) {
    const QString projects = root.filePath(QStringLiteral("Projects"));
    QImage picture(320, 180, QImage::Format_RGB32);
    picture.fill(QColor(0x2B, 0x58, 0x76));
    for (int i = 0; i < kProjects; ++i) {
        const ProjectPackage package(ProjectStore::createPackage(QStringLiteral("Take %1").arg(i), projects));
        Project project(QStringLiteral("%1 walkthrough %2").arg(kWords[i % kWords.size()]).arg(i));
        project.sourceDuration = 30 + i % 600;
        project.tags = {kWords[(i * 7) % kWords.size()], QStringLiteral("batch-%1").arg(i % 20)};
        project.meta.title = QStringLiteral("How to %1 (part %2)").arg(kWords[(i * 3) % kWords.size()]).arg(i % 9);
        for (int c = 0; c < 12; ++c)
            project.timeline.cuts.push_back(Cut(TimeRange{c * 2.0 + 0.5, c * 2.0 + 1.0}, Cut::Reason::manual));
        package.save(project);
        picture.save(package.fileURL(ProjectThumbnails::fileName), "JPEG", 80);
    }
    return projects;
}

// The library the listing is measured on, made once.
const QString& libraryFolder() {
    static QTemporaryDir root;
    static const QString folder = makeLibrary(root);
    return folder;
}

// A second library, so the window's first listing is a cold one too (the cache is per process).
const QString& windowLibraryFolder() {
    static QTemporaryDir root;
    static const QString folder = makeLibrary(root);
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

// Processes events until `done` holds; the seconds it took.
double secondsUntil(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return double(clock.nsecsElapsed()) / 1e9;
}

// Runs first, while no package has been decoded yet, so its first listing is the cold one.
void printWindowFigures() {
    const QString folder = windowLibraryFolder();
    AppState state(std::make_shared<InMemorySettingsSuite>(), true, nullptr);
    HubView hub(state, {.dialogs = {}, .shortcuts = {}, .folder = [folder] { return folder; }});
    hub.hub().setPage(HubModel::Page::projects);
    hub.resize(1240, 860);
    hub.setAttribute(Qt::WA_DontShowOnScreen);
    const auto cardsShown = [&hub] { return !hub.projectsPage()->cards().isEmpty(); };
    QElapsedTimer open;
    open.start();
    hub.show();
    secondsUntil(cardsShown);
    const double cold = double(open.nsecsElapsed()) / 1e9;

    bool listed = false;
    QObject::connect(&hub.hub().library(), &LibraryModel::listed, [&listed] { listed = true; });
    QElapsedTimer again;
    again.start();
    hub.hub().library().reload();
    secondsUntil([&listed] { return listed; });
    const double warm = double(again.nsecsElapsed()) / 1e9;

    // A keystroke is answered once the grid shows its first cards (the search, the rebuild and
    // the layout that follows); the rest of the grid fills in over the next turns of the event
    // loop, each of which must also stay within a frame.
    const QString typed = QStringLiteral("onboarding walk");
    double slowestKeystroke = 0;
    double longestTurn = 0;
    for (qsizetype length = 1; length <= typed.size(); ++length) {
        QElapsedTimer clock;
        clock.start();
        hub.hub().setSearch(typed.left(length));
        QCoreApplication::sendPostedEvents();
        slowestKeystroke = std::max(slowestKeystroke, double(clock.nsecsElapsed()) / 1e6);
        const size_t full = std::min<size_t>(hub.hub().visibleItems().size(), ProjectsPage::kCardBatch);
        while (size_t(hub.projectsPage()->cards().size()) < full) {
            QElapsedTimer turn;
            turn.start();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            longestTurn = std::max(longestTurn, double(turn.nsecsElapsed()) / 1e6);
        }
    }
    const auto [resident, peak] = memoryMegabytes();
    std::printf("hub window over %d projects: cold open to cards %.3f s (goal < 5), warm listing %.3f s (goal < 1), "
                "memory %.0f MB resident, %.0f MB peak (goal < 300), slowest search keystroke %.2f ms (goal < 16), "
                "longest turn filling the grid %.2f ms\n",
                int(hub.hub().library().items().size()), cold, warm, resident, peak, slowestKeystroke, longestTurn);
}

// The library's search with the listing indexed (what the packages hold; no screen text to read).
LibrarySearch& indexedSearch(const LibraryListing& listing) {
    static LibrarySearch search;
    search.setRecognizer({});
    const quint64 before = search.version();
    search.index(listing.items);
    secondsUntil([&] { return search.version() > before; });
    return search;
}

void printFigures() {
    libraryFolder();
    const double cold = listingSeconds();
    const double warm = listingSeconds();
    const LibraryListing listing = LibraryListing::list(libraryFolder());
    LibrarySearch& search = indexedSearch(listing);
    const QString typed = QStringLiteral("onboarding walk");
    double slowestKeystroke = 0;
    for (qsizetype length = 1; length <= typed.size(); ++length) {
        QElapsedTimer clock;
        clock.start();
        benchmark::DoNotOptimize(search.filter(listing.items, typed.left(length), std::nullopt).size());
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
    LibrarySearch& search = indexedSearch(listing);
    const QStringList queries{QStringLiteral("o"), QStringLiteral("onb"), QStringLiteral("batch-1"),
                              QStringLiteral("part 7"), QStringLiteral("nothing matches this")};
    qsizetype next = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(search.filter(listing.items, queries[next++ % queries.size()], std::nullopt).size());
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vistrel::BackgroundWork backgroundWork(app); // destroyed before the application: drains its pools
    windowLibraryFolder();
    printWindowFigures();
    printFigures();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
