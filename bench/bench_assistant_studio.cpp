// The assistant in the Studio on a ten-minute project (the sample recording repeated): the time
// from Return to a shown proposal (the plan on a worker, the preview on a copy of the project,
// the proposal published to the editor), over the hand-written Studio requests of the planner's
// golden table. Step rows are shown at once, as with reduced motion; requests that need a long
// job first (transcription, a screen search) are left out, since their time is the job's.
// Each runs twice: without a language model, and with the local model server backend while no
// server runs (its probe is refused at once), which must cost nothing noticeable. Requests the
// built-in rules don't understand are timed on their own, since only they reach the model.

#include "Vistrel/design/theme/AccessibilityFlags.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/platform/linux/localmodel/LocalModelServer.h"
#include "Vistrel/studio/state/StudioState.h"
#include "support/RepeatedSample.h"
#include "VistrelCore/assistant/ModelServerAddress.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace vistrel {
namespace {

constexpr double takeSeconds = 600;

// The golden table's hand-written rows for the Studio planner (its first section).
QStringList studioRequests() {
    QFile file(QStringLiteral(VISTREL_FIXTURES_DIR "/assistant/planner-golden.tsv"));
    QStringList requests;
    if (!file.open(QIODevice::ReadOnly)) return requests;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines[i].startsWith('#')) break; // the generated rows follow
        const QStringList cells = QString::fromUtf8(lines[i]).split(u'\t');
        if (cells.size() >= 3 && !cells[1].startsWith(QStringLiteral("shot"))) requests << cells[2];
    }
    return requests;
}

struct TakePackage {
    TakePackage() {
        folder = temp.path() + QStringLiteral("/Take.vistrel");
        QDir().mkpath(folder);
        const SampleProject::Contents contents = bench::repeatedSample(takeSeconds);
        const ProjectPackage package(folder);
        package.saveInputLog(contents.log, contents.project);
        package.save(contents.project);
    }
    QTemporaryDir temp;
    QString folder;
};

// Milliseconds from send() until the request has its final state; nothing when it needed a job.
std::optional<double> timeRequest(const QString& request, EditorModel& model, StudioState& studio) {
    NiloAssistant& assistant = studio.assistant();
    QElapsedTimer timer;
    timer.start();
    assistant.send(request, model);
    while (assistant.working()) {
        if (model.jobs().busy()) {
            model.jobs().cancelJob();
            return std::nullopt;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    const double milliseconds = double(timer.nsecsElapsed()) / 1e6;
    if (assistant.pending()) assistant.cancel(assistant.pending()->entryID, model);
    return milliseconds;
}

// Requests the built-in rules don't understand.
QStringList misunderstoodRequests() {
    return {QStringLiteral("cut the pauses and dance"), QStringLiteral("make it sparkle like a disco"),
            QStringLiteral("write me a poem about the intro")};
}

// Range 0: no language model; 1: the local model server backend pointed at a port nobody serves.
void useModel(const benchmark::State& state, StudioState& studio) {
    if (state.range(0) == 0) return;
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        closedPort = probe.serverPort();
    }
    auto settings = std::make_shared<InMemorySettingsSuite>();
    settings->setText(ModelServerAddress::serverKey, QStringLiteral("http://127.0.0.1:%1").arg(closedPort));
    studio.assistant().setLanguageModel(std::make_shared<LocalModelServer>(settings));
}

void timeRequests(benchmark::State& state, const QStringList& requests) {
    AccessibilityFlags::shared().setReduceMotion(true);
    static const TakePackage package;
    EditorModel model(package.folder);
    StudioState studio;
    useModel(state, studio);
    if (requests.isEmpty()) {
        state.SkipWithError("golden table missing");
        return;
    }
    std::vector<double> times;
    int proposals = 0;
    for (auto _ : state) {
        for (const QString& request : requests) {
            if (const std::optional<double> milliseconds = timeRequest(request, model, studio)) {
                times.push_back(*milliseconds);
                if (studio.assistant().history().back().state == NiloEntry::State::cancelled) ++proposals;
            }
        }
    }
    std::sort(times.begin(), times.end());
    state.counters["requests"] = double(requests.size());
    state.counters["timed"] = double(times.size()) / double(state.iterations());
    state.counters["proposals"] = double(proposals) / double(state.iterations());
    state.counters["median_ms"] = times.empty() ? 0 : times[times.size() / 2];
    state.counters["p90_ms"] = times.empty() ? 0 : times[times.size() * 9 / 10];
    state.counters["worst_ms"] = times.empty() ? 0 : times.back();
}
void BM_ReturnToProposal(benchmark::State& state) { timeRequests(state, studioRequests()); }
void BM_NotUnderstoodToReply(benchmark::State& state) { timeRequests(state, misunderstoodRequests()); }
BENCHMARK(BM_ReturnToProposal)->ArgName("model")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_NotUnderstoodToReply)->ArgName("model")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace vistrel

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
