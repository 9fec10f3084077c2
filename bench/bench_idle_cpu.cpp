// The application's CPU while nothing happens, as a share of one core over 10 s: with only the
// Hub open after launch, then with a take's Studio open and untouched, on the test rig's private
// desktop (1920 × 1080, with sound, the real settings: meters and hot keys as the user has them).
// Idle should mean under 1 %: nothing repaints, polls or meters what no one sees. Beside them, a
// first launch left at its welcome tour, whose reactor art keeps moving: what that animation
// costs. Given a folder, each idle span is also recorded with perf there (perf-tour.data,
// perf-hub.data, perf-studio.data).
//
//     build/bench/bench_idle_cpu [rounds] [perf folder]

#include "bench/support/RigApp.h"
#include "bench/support/RoundFigures.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace vistrel;

namespace {

constexpr int kSettleMs = 8000;
constexpr int kIdleSeconds = 10;

// The share of one core the app spent over the idle span, in percent; the span recorded with
// perf into `profile` when one is given.
double idleShare(const bench::RigApp& app, const QString& profile) {
    QProcess perf;
    if (!profile.isEmpty()) {
        perf.start(QStringLiteral("perf"), {QStringLiteral("record"), QStringLiteral("--call-graph=dwarf,16384"), QStringLiteral("-F"),
                                            QStringLiteral("499"), QStringLiteral("-o"), profile,
                                            QStringLiteral("-p"), QString::number(app.pid()), QStringLiteral("--"),
                                            QStringLiteral("sleep"), QString::number(kIdleSeconds)});
        perf.waitForStarted(5000);
    }
    QElapsedTimer wall;
    wall.start();
    const double before = bench::processCpuSeconds(app.pid());
    QThread::sleep(kIdleSeconds);
    const double spent = bench::processCpuSeconds(app.pid()) - before;
    const double share = 100 * spent / (double(wall.nsecsElapsed()) / 1e9);
    if (!profile.isEmpty()) perf.waitForFinished(30000);
    return share;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const QString profiles = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    const auto profile = [&](const char* name, int round) {
        return profiles.isEmpty() || round > 0 ? QString() : profiles + QStringLiteral("/perf-%1.data").arg(name);
    };
    std::vector<double> tour;
    {
        bench::RigApp first(VISTREL_APP_EXECUTABLE, bench::RigApp::Launch::first);
        if (!first.waitForHub()) return 1;
        QThread::msleep(kSettleMs);
        for (int round = 0; round < rounds; ++round) tour.push_back(idleShare(first, profile("tour", round)));
    }
    bench::RigApp app(VISTREL_APP_EXECUTABLE);
    if (!app.waitForHub()) return 1;
    QThread::msleep(kSettleMs);
    std::vector<double> hub, studio;
    for (int round = 0; round < rounds; ++round) hub.push_back(idleShare(app, profile("hub", round)));
    const std::optional<ProjectPackage> take = app.take(5);
    if (!take) return 1;
    QThread::msleep(kSettleMs);
    for (int round = 0; round < rounds; ++round) studio.push_back(idleShare(app, profile("studio", round)));

    std::printf("idle CPU over %d s, %d rounds (load %.1f)\n", kIdleSeconds, rounds, bench::loadAverage());
    const auto report = [](const char* name, const std::vector<double>& shares) {
        std::printf("  %-22s median %5.2f %% of a core   max %5.2f %%   (goal: under 1 %%)\n", name,
                    bench::median(shares), *std::max_element(shares.begin(), shares.end()));
    };
    report("the Hub alone", hub);
    report("a Studio open", studio);
    std::printf("  %-22s median %5.2f %% of a core   max %5.2f %%   (its art moving, seen)\n", "the welcome tour open",
                bench::median(tour), *std::max_element(tour.begin(), tour.end()));
    return 0;
}
