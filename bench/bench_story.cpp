// The Studio's Story tab on a take with a 10,000-word transcript in 25 scenes, drawn offscreen
// at the side panel's width: the cost of one playhead move as in playback (the move, then the
// events and the paint it causes), against the 2 ms goal, with the tab shown and hidden, and
// with no transcript for comparison. Prints the distribution of the moves, and apart from them
// how long the tab takes to open (goal 200 ms). The transcript speaks a vocabulary of 2,000
// distinct words, as a real talk of that length does, so the tab measures most words' widths
// afresh; the opening is timed on a 17-word one too, where every width after the first few is
// known already.
//
// Usage: bench_story

#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/story/StoryTab.h"

#include "VistrelCore/library/RecordingPreset.h"
#include "VistrelCore/recording/SampleProject.h"
#include "support/RoundFigures.h"

#include <QApplication>
#include <QProcess>
#include <QScrollArea>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <vector>

using namespace vistrel;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWords = 10'000;
constexpr int kScenes = 25;
constexpr double kWordSeconds = 0.36;
constexpr double kGoalMs = 2;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// `count` distinct made-up words of two to four syllables, the same ones every run.
QStringList madeUpWords(int count) {
    static const char* const syllables[] = {"ka", "re", "mi", "to", "lu", "sen", "dor", "pa", "vi", "el", "on",
                                            "ist", "gra", "bel", "mo", "tur", "ash", "quen", "fi", "zo"};
    constexpr int kSyllables = int(std::size(syllables));
    QStringList words;
    QSet<QString> seen;
    for (int i = 0; words.size() < count; ++i) {
        QString word;
        for (int n = i, parts = 2 + i % 3; parts > 0; --parts, n /= kSyllables)
            word += QLatin1String(syllables[n % kSyllables]);
        if (!seen.contains(word)) {
            seen.insert(word);
            words << word;
        }
    }
    return words;
}

// The sample with a long test picture, a transcript of kWords words from `vocabulary` (a pause
// every 40 words) and kScenes chapters over it.
QString longTalk(const QString& folder, const QStringList& vocabulary) {
    const double seconds = kWords * kWordSeconds * 1.1;
    const ProjectPackage package = SampleProject::create(folder, RecordingPreset(), [seconds](const QString& path) {
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"),
                     {"-v", "error", "-nostdin", "-y", "-f", "lavfi", "-i",
                      QStringLiteral("testsrc2=size=320x180:rate=5:duration=%1").arg(seconds), "-c:v", "libx264",
                      "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-f", "mov", path});
        ffmpeg.waitForFinished(-1);
    });
    Project project = package.load();
    project.sourceDuration = seconds;
    project.timeline = Timeline();
    Transcript transcript;
    double t = 0.5;
    for (int i = 0; i < kWords; ++i) {
        if (i > 0 && i % 40 == 0) t += 1.6;
        // Spread over the talk, as words recur in speech, not in a fixed cycle.
        transcript.words.emplace_back(vocabulary[int((std::int64_t(i) * 7919) % vocabulary.size())], t,
                                      t + kWordSeconds * 0.8);
        t += kWordSeconds;
    }
    project.transcript = transcript;
    project.meta.chapters.clear();
    for (int i = 0; i < kScenes; ++i)
        project.meta.chapters.emplace_back(i * t / kScenes, QStringLiteral("Scene %1").arg(i + 1));
    package.save(project);
    return package.url;
}

void report(const char* what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    const auto at = [&ms](double q) { return ms[std::min(ms.size() - 1, std::size_t(q * double(ms.size())))]; };
    double total = 0;
    for (double each : ms) total += each;
    std::printf("%-36s moves %4zu  mean %8.3f ms  median %8.3f  p90 %8.3f  p99 %8.3f  max %8.3f  (goal %.0f ms)\n", what,
                ms.size(), total / double(ms.size()), at(0.5), at(0.9), at(0.99), ms.back(), kGoalMs);
}

// Playback's road: the playhead moves 1/30 s at a time, and each move's events and paints run
// before the next.
std::vector<double> playheadMoves(EditorModel& model, int moves) {
    std::vector<double> ms;
    double t = 60;
    for (int i = 0; i < moves; ++i) {
        const auto start = Clock::now();
        model.playback().setPlayhead(t += 1.0 / 30);
        QCoreApplication::processEvents();
        ms.push_back(millisecondsSince(start));
    }
    return ms;
}

// Runs what showing or changing the tab left to do (its layout is posted, not done at once), so
// that the first move measured is a move; returns how long that took.
double settle() {
    const auto start = Clock::now();
    for (int turn = 0; turn < 25; ++turn)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return millisecondsSince(start);
}

// Opens the tab afresh five times: a new tab shown, the playhead put in the third scene as the
// scroll area shows it, until everything the showing posted has run. Prints how long that took and
// answers the last tab.
StoryTab* openFiveTimes(EditorModel& model, const char* words) {
    std::vector<double> openings;
    StoryTab* tab = nullptr;
    for (int round = 0; round < 5; ++round) {
        delete tab;
        tab = new StoryTab(model);
        tab->resize(380, 900);
        const auto opening = Clock::now();
        tab->show();
        model.playback().setPlayhead(kWords * kWordSeconds / kScenes * (2.5 + round * 0.01));
        settle();
        openings.push_back(millisecondsSince(opening));
    }
    std::sort(openings.begin(), openings.end());
    std::printf("opening the tab, 10,000 words of %s: laid out within median %.0f ms, max %.0f ms over %zu openings "
                "(goal 200 ms; load %.1f)\n",
                words, openings[openings.size() / 2], openings.back(), openings.size(), bench::loadAverage());
    return tab;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir folder;
    {
        // Few distinct words: their widths are measured once, and every later word finds its own.
        QTemporaryDir fewFolder;
        const QStringList few = {"so", "here", "we", "open", "the", "report", "and", "then", "click",
                                 "export", "to", "share", "it", "with", "your", "team", "um"};
        EditorModel fewModel(longTalk(fewFolder.path(), few));
        delete openFiveTimes(fewModel, "17 distinct");
    }
    const QString package = longTalk(folder.path(), madeUpWords(2000));
    EditorModel model(package);
    StoryTab* tab = openFiveTimes(model, "2,000 distinct");
    report("shown, 10,000 words", playheadMoves(model, 300));
    tab->hide();
    settle();
    report("hidden, 10,000 words", playheadMoves(model, 300));
    tab->show();
    QCoreApplication::processEvents();
    model.document().edit(QStringLiteral("No transcript"), [](Project& project) { project.transcript.reset(); });
    settle();
    report("shown, no transcript", playheadMoves(model, 300));
    delete tab;
    return 0;
}
