// The editor model on a one-hour project (the sample recording repeated to an hour): the time
// per edit, undo and redo, the memory the undo history holds, and the derived values computed
// once per revision (which the editor logs when one takes over 2 ms).

#include "Vistrel/editor/EditorModel.h"
#include "support/RepeatedSample.h"

#include "VistrelCore/engine/PauseFinder.h"
#include "VistrelCore/engine/SlowEdges.h"
#include "VistrelCore/engine/ZoomEngine.h"
#include "VistrelCore/library/RecordingPreset.h"
#include "VistrelCore/recording/SampleProject.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace vistrel {
namespace {

constexpr double hourSeconds = 3600;
constexpr int editsPerRun = 1000;

struct HourPackage {
    HourPackage() {
        folder = temp.path() + QStringLiteral("/Hour.vistrel");
        QDir().mkpath(folder);
        const SampleProject::Contents contents = bench::repeatedSample(hourSeconds);
        const ProjectPackage package(folder);
        package.saveInputLog(contents.log, contents.project);
        package.save(contents.project);
    }
    QTemporaryDir temp;
    QString folder;
};

const HourPackage& hourPackage() {
    static const HourPackage package;
    return package;
}

// Bytes the allocator has handed out and not yet taken back.
double allocatedBytes() { return static_cast<double>(mallinfo2().uordblks); }

// One of four everyday edits, never merging, each a different change.
void everydayEdit(EditorModel& model, int i) {
    switch (i % 4) {
    case 0: model.edits().editLook(QStringLiteral("Change look"), [i](Look& look) { look.padding = 0.01 + (i % 40) * 0.001; }); break;
    case 1: model.edits().setTrimStart(0.5 + (i % 50) * 0.01); break;
    case 2:
        model.document().edit(QStringLiteral("Add annotation"), EditorDocument::noFlags, [i](Project& p) {
            Annotation annotation;
            annotation.range = TimeRange(i, i + 3.0);
            p.timeline.annotations.push_back(annotation);
        });
        break;
    default:
        model.document().edit(QStringLiteral("Delete range"), EditorDocument::retime, [i](Project& p) {
            p.timeline.cuts.emplace_back(TimeRange(i * 3.0, i * 3.0 + 0.5), Cut::Reason::manual);
        });
        break;
    }
}

void BM_EditOneHourProject(benchmark::State& state) {
    EditorModel model(hourPackage().folder);
    int i = 0;
    const double before = allocatedBytes();
    for (auto _ : state) everydayEdit(model, i++);
    state.counters["undoEntries"] = static_cast<double>(model.document().undoStack().size());
    state.counters["undoEstimateMiB"] = static_cast<double>(model.document().undoStackSize()) / (1024.0 * 1024.0);
    state.counters["heapGrowthMiB"] = (allocatedBytes() - before) / (1024.0 * 1024.0);
    state.counters["transcriptWords"] =
        model.document().project().transcript ? static_cast<double>(model.document().project().transcript->words.size()) : 0;
}
BENCHMARK(BM_EditOneHourProject)->Iterations(editsPerRun)->Unit(benchmark::kMicrosecond);

void BM_UndoRedoOneHourProject(benchmark::State& state) {
    EditorModel model(hourPackage().folder);
    for (int i = 0; i < editsPerRun; ++i) everydayEdit(model, i);
    bool undoing = true;
    for (auto _ : state) {
        if (undoing) model.document().undo();
        else model.document().redo();
        if (undoing ? !model.document().canUndo() : !model.document().canRedo()) undoing = !undoing;
    }
    state.counters["undoEntries"] = static_cast<double>(model.document().undoStack().size() + model.document().redoStack().size());
}
BENCHMARK(BM_UndoRedoOneHourProject)->Iterations(editsPerRun)->Unit(benchmark::kMicrosecond);

// Each derived value timed on its first read after a new revision.
template <typename Derive>
void deriveAfterEachEdit(benchmark::State& state, Derive derive) {
    EditorModel model(hourPackage().folder);
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        everydayEdit(model, i++);
        state.ResumeTiming();
        benchmark::DoNotOptimize(derive(model));
    }
}

void BM_DeriveTimeMap(benchmark::State& state) {
    deriveAfterEachEdit(state, [](EditorModel& m) { return m.document().timeMap().pieces().size(); });
}
BENCHMARK(BM_DeriveTimeMap)->Iterations(200)->Unit(benchmark::kMicrosecond);

void BM_DeriveClips(benchmark::State& state) {
    deriveAfterEachEdit(state, [](EditorModel& m) { return m.document().clips().size(); });
}
BENCHMARK(BM_DeriveClips)->Iterations(200)->Unit(benchmark::kMicrosecond);

void BM_DeriveCardSpans(benchmark::State& state) {
    deriveAfterEachEdit(state, [](EditorModel& m) {
        return m.document().derived<std::vector<CardSpan>>(QStringLiteral("cardSpans"), [&m] {
            return m.document().project().cardSpans(m.document().timeMap());
        }).size();
    });
}
BENCHMARK(BM_DeriveCardSpans)->Iterations(200)->Unit(benchmark::kMicrosecond);

void BM_DeriveSlowEdges(benchmark::State& state) {
    deriveAfterEachEdit(state, [](EditorModel& m) {
        return m.document().derived<std::optional<SlowEdges>>(QStringLiteral("slowEdges"), [&m] {
            return PauseFinder::slowEdges(m.document().project(), m.document().log());
        }).has_value();
    });
}
BENCHMARK(BM_DeriveSlowEdges)->Iterations(200)->Unit(benchmark::kMicrosecond);

void BM_DerivePauseProposalRanges(benchmark::State& state) {
    EditorModel model(hourPackage().folder);
    model.timeline().findPauses(PausePreset::tight);
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        everydayEdit(model, i++);
        state.ResumeTiming();
        benchmark::DoNotOptimize(model.timeline().pauseProposalOutputRanges().size());
    }
    state.counters["proposedPauses"] =
        model.session().pauseProposal() ? static_cast<double>(model.session().pauseProposal()->ranges.size()) : 0;
}
BENCHMARK(BM_DerivePauseProposalRanges)->Iterations(200)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vistrel

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv); // the model's timers and folder watch need one
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
