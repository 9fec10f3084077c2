// Transcript and guide jobs: transcription with deletions carried over, empty speech and other
// languages, fillers and silences as cuts, the labels of the clicks zooms follow, the guide, and
// a real recognition of spoken words timed against where they were placed.

#include "EditorFixture.h"
#include "JobMedia.h"

#include "Vistrel/editor/jobs/GuideJob.h"
#include "Vistrel/editor/jobs/TitleJob.h"
#include "Vistrel/editor/jobs/TranscriptionJob.h"

#include "Render/platform/testing/FakeTranscriber.h"
#include "VistrelCore/project/ProjectPackage.h"

#include <QDir>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using Word = Transcript::Word;

// A package whose narration is a short real sound file, so the recogniser is handed audio.
struct TranscriptFixture : EditorFixture {
    explicit TranscriptFixture(std::shared_ptr<Transcriber> recogniser = nullptr)
        : TranscriptFixture(std::vector<float>(JobMedia::kSampleRate, 0.0f), std::move(recogniser)) {}
    TranscriptFixture(const std::vector<float>& narration, std::shared_ptr<Transcriber> recogniser) {
        transcriber = recogniser;
        JobMedia::writeNarration(QDir(folder).filePath("narration.m4a"), narration);
        project.media.microphone = QStringLiteral("narration.m4a");
        project.audio.useEnhancedMic = false;
        project.sourceDuration = double(narration.size()) / JobMedia::kSampleRate;
        project.transcript.reset();
        project.timeline = Timeline();
        ProjectPackage(folder).save(project);
        log = InputLog::empty; // no clicks or keys to spare from cuts
        saveLog();
    }
    void saveLog() { ProjectPackage(folder).saveInputLog(log, project); }
};

bool jobEnded(const EditorModel& model) {
    return !model.jobs().busy().has_value();
}

TEST(EditorTranscriptJobs, TranscribingKeepsEarlierDeletionsAndReportsTheCount) {
    auto transcriber = std::make_shared<FakeTranscriber>(
        std::vector<Word>{Word("Open", 0.2, 0.5), Word("um", 0.6, 0.8), Word("settings", 0.9, 1.4)});
    TranscriptFixture fixture(transcriber);
    fixture.project.transcript = Transcript{"en-US", {Word("um", 0.58, 0.82)}, "Earlier"};
    fixture.project.transcript->words[0].deleted = true;
    ProjectPackage(fixture.folder).save(fixture.project);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const std::unique_ptr<EditorModel> model = fixture.open();

    bool completed = false;
    TranscriptionJob::start(*model, [&completed] { completed = true; });
    EXPECT_EQ(model->jobs().busy().value_or(""), "Transcribing on this computer\u2026");
    ASSERT_TRUE(pumpUntil([&] { return jobEnded(*model); }));
    ASSERT_TRUE(model->document().project().transcript.has_value());
    const std::vector<Word>& words = model->document().project().transcript->words;
    ASSERT_EQ(words.size(), 3u);
    EXPECT_FALSE(words[0].deleted);
    EXPECT_TRUE(words[1].deleted) << "the word where a deleted word was comes back deleted";
    EXPECT_TRUE(words[1].isFiller);
    EXPECT_EQ(model->document().project().timeline.cuts.size(), 1u) << "the deleted word stays cut";
    EXPECT_EQ(model->document().lastUndoName(), "Transcribe");
    EXPECT_EQ(model->session().message().value_or(""), "Transcribed 3 words with Test Speech.");
    EXPECT_TRUE(completed);
}

TEST(EditorTranscriptJobs, NoSpeechAnotherLanguageAndFailures) {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    {
        TranscriptFixture fixture(std::make_shared<FakeTranscriber>());
        const std::unique_ptr<EditorModel> model = fixture.open();
        bool completed = false;
        TranscriptionJob::start(*model, [&completed] { completed = true; });
        ASSERT_TRUE(pumpUntil([&] { return jobEnded(*model); }));
        EXPECT_EQ(model->session().message().value_or(""), "No speech was found. On-device transcription doesn't "
                                                 "support French (France) on this computer, so "
                                                 "English (United States) was used.");
        ASSERT_TRUE(model->document().project().transcript.has_value()) << "the empty transcript is stored";
        EXPECT_FALSE(completed);
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    {
        auto failing = std::make_shared<FakeTranscriber>();
        failing->failWith("The recogniser timed out.");
        TranscriptFixture fixture(failing);
        const std::unique_ptr<EditorModel> model = fixture.open();
        TranscriptionJob::start(*model);
        ASSERT_TRUE(pumpUntil([&] { return jobEnded(*model); }));
        EXPECT_EQ(model->session().message().value_or(""), "The recogniser timed out.");
        EXPECT_FALSE(model->document().project().transcript.has_value());
    }
    {
        TranscriptFixture fixture(std::make_shared<FakeTranscriber>());
        QFile::remove(QDir(fixture.folder).filePath("narration.m4a"));
        const std::unique_ptr<EditorModel> model = fixture.open();
        TranscriptionJob::start(*model);
        ASSERT_TRUE(pumpUntil([&] { return jobEnded(*model); }));
        EXPECT_EQ(model->session().message().value_or(""), "This recording has no narration to transcribe.");
    }
    QLocale::setDefault(QLocale::c());
}

TEST(EditorTranscriptJobs, FillersAreRemovedOnce) {
    TranscriptFixture fixture;
    fixture.project.transcript =
        Transcript{"en-US", {Word("So", 0, 0.3), Word("um,", 1, 1.3), Word("yes", 2, 2.4)}, "T"};
    ProjectPackage(fixture.folder).save(fixture.project);
    const std::unique_ptr<EditorModel> model = fixture.open();
    model->edits().removeFillers();
    EXPECT_EQ(model->session().message().value_or(""), "1 filler word removed");
    ASSERT_EQ(model->document().project().timeline.cuts.size(), 1u);
    EXPECT_EQ(model->document().project().timeline.cuts[0].reason, Cut::Reason::filler);
    const std::size_t steps = model->document().undoStack().size();
    model->edits().removeFillers();
    EXPECT_EQ(model->session().message().value_or(""), "No filler words found.");
    EXPECT_EQ(model->document().undoStack().size(), steps);
}

TEST(EditorTranscriptJobs, SilencesLongerThanTheMinimumBecomeCuts) {
    TranscriptFixture fixture(std::vector<float>(JobMedia::kSampleRate * 10, 0.0f), nullptr);
    fixture.project.transcript =
        Transcript{"en-US", {Word("one", 0.2, 1.0), Word("two", 3.0, 3.5), Word("three", 4.0, 9.9)}, "T"};
    ProjectPackage(fixture.folder).save(fixture.project);
    const std::unique_ptr<EditorModel> model = fixture.open();

    model->transcript().removeSilences(1.2);
    const std::vector<Cut>& cuts = model->document().project().timeline.cuts;
    ASSERT_EQ(cuts.size(), 1u);
    EXPECT_EQ(cuts[0].reason, Cut::Reason::silence);
    EXPECT_NEAR(cuts[0].range.start, 1.35, 1e-9);
    EXPECT_NEAR(cuts[0].range.end, 2.65, 1e-9);
    EXPECT_EQ(model->session().message().value_or(""), "1 pause shortened \u00B7 1.3 s saved");
    EXPECT_EQ(model->document().lastUndoName(), "Remove silences");

    model->transcript().removeSilences(3); // no pause that long: the earlier silence cut goes
    EXPECT_TRUE(model->document().project().timeline.cuts.empty());
    EXPECT_EQ(model->session().message().value_or(""), "0 pauses shortened \u00B7 0.0 s saved");

    model->document().edit("No transcript", [](Project& p) { p.transcript.reset(); });
    model->transcript().removeSilences(1.2);
    EXPECT_EQ(model->session().message().value_or(""), "Transcribe first to find silences.");
}

TEST(EditorTranscriptJobs, AZoomIsLabelledByTheNearestClickOnANamedElement) {
    TranscriptFixture fixture;
    const auto click = [](double t, std::optional<QString> label) {
        ClickEvent c;
        c.t = t;
        if (label) c.element = UIElementInfo{.label = label};
        return c;
    };
    fixture.log.clicks = {click(9.0, "Earlier"), click(10.0, " Save\n"), click(20.0, "Left"),
                          click(22.0, "Right"),  click(30.0, ""),        click(31.0, std::nullopt)};
    fixture.saveLog();
    const std::unique_ptr<EditorModel> model = fixture.open();
    const auto zoomAt = [](double s, double e) {
        return ZoomSegment(TimeRange(s, e), 2, ZoomSegment::Focus::followCursor(),
                           ZoomSegment::Source::manual);
    };
    struct Case {
        double start, end;
        std::optional<QString> label;
    };
    const std::vector<Case> cases = {
        {10.0, 12.0, "Save"},       // at the start beats 1 s before
        {21.0, 25.0, "Left"},       // equal distance: the earlier click
        {30.0, 40.0, std::nullopt}, // clicks on nothing named
        {40.0, 42.0, std::nullopt}, // nothing near
        {17.0, 21.0, "Left"},       // inside the zoom, more than 1.5 s after its start
    };
    for (const Case& c : cases)
        EXPECT_EQ(model->transcript().zoomTargetLabel(zoomAt(c.start, c.end)), c.label) << c.start;

    model->document().edit("Zooms", [&](Project& p) { p.timeline.zooms = {zoomAt(10, 12), zoomAt(40, 42)}; });
    const QHash<QUuid, QString> targets = model->transcript().zoomTargets();
    ASSERT_EQ(targets.size(), 1);
    EXPECT_EQ(targets.value(model->document().project().timeline.zooms[0].id), "Save");
}

TEST(EditorTranscriptJobs, BuildingAPolishedGuideSaysTheStepsKeptTheirWording) {
    TranscriptFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    model->session().setMessage(std::nullopt);
    GuideJob::start(*model, GuideJob::Wording::polished);
    EXPECT_EQ(model->jobs().busy().value_or(""), "Building the guide\u2026");
    ASSERT_TRUE(pumpUntil([&] { return jobEnded(*model); }));
    ASSERT_TRUE(model->document().project().guide.has_value());
    EXPECT_EQ(model->document().lastUndoName(), "Build guide");
    if (model->document().project().guide->steps.empty())
        EXPECT_FALSE(model->session().message().has_value());
    else
        EXPECT_EQ(model->session().message().value_or(""), "Built the guide; the steps kept their original wording.");

    model->session().setMessage(std::nullopt);
    TitleJob::start(*model);
    ASSERT_TRUE(pumpUntil([&] { return jobEnded(*model); }));
    EXPECT_EQ(model->document().lastUndoName(), "Generate title");
    EXPECT_FALSE(model->document().project().meta.title.isEmpty());
    EXPECT_FALSE(model->document().project().meta.chapters.empty());
    EXPECT_FALSE(model->session().message().has_value());
}

// Spoken words placed at known times, with one long pause, recognised on this computer.
TEST(EditorTranscriptJobs, SpokenWordsAreFoundAtTheirTimesAndTheLongPauseIsCut) {
    const std::shared_ptr<Transcriber> recogniser = Transcriber::system();
    if (!recogniser) GTEST_SKIP() << "no speech recognition model installed";
    struct Placed {
        QString text;
        double start = 0;
        double end = 0;
    };
    std::vector<Placed> placed = {{"hello", 0.5},    {"world", 0},  {"open", 0},
                                  {"settings", 5.5}, {"please", 0}, {"save", 0}};
    std::vector<float> narration;
    double at = 0;
    for (Placed& word : placed) {
        const std::vector<float> samples = JobMedia::spokenWord(word.text);
        ASSERT_FALSE(samples.empty()) << "espeak-ng spoke nothing";
        word.start = std::max(word.start, at + 0.35); // a short pause between words
        word.end = word.start + double(samples.size()) / JobMedia::kSampleRate;
        narration.resize(std::size_t(word.start * JobMedia::kSampleRate), 0.0f);
        narration.insert(narration.end(), samples.begin(), samples.end());
        at = word.end;
    }
    narration.resize(narration.size() + JobMedia::kSampleRate, 0.0f);
    TranscriptFixture fixture(narration, recogniser);
    const std::unique_ptr<EditorModel> model = fixture.open();

    TranscriptionJob::start(*model);
    ASSERT_TRUE(pumpUntil([&] { return jobEnded(*model); }, 60000));
    ASSERT_TRUE(model->document().project().transcript.has_value()) << model->session().message().value_or("").toStdString();
    const std::vector<Word>& heard = model->document().project().transcript->words;
    QString text;
    for (const Word& w : heard)
        text += QString(" %1@%2-%3").arg(w.text).arg(w.start).arg(w.end);
    // A synthetic voice's words are not always heard as said, but every word heard lies where a
    // word was spoken, and most spoken words start a heard word at their own time.
    for (const Word& w : heard) {
        EXPECT_TRUE(
            std::any_of(placed.begin(), placed.end(),
                        [&](const Placed& p) { return w.start > p.start - 0.3 && w.end < p.end + 0.3; }))
            << w.text.toStdString() << " at " << w.start << " lies where nothing was said;"
            << text.toStdString();
    }
    int timed = 0;
    int named = 0;
    for (const Placed& word : placed) {
        const auto match = std::find_if(heard.begin(), heard.end(),
                                        [&](const Word& w) { return std::abs(w.start - word.start) <= 0.3; });
        if (match == heard.end()) continue;
        ++timed;
        if (match->text.compare(word.text, Qt::CaseInsensitive) == 0) {
            ++named;
            EXPECT_NEAR(match->end, word.end, 0.3) << word.text.toStdString();
        }
    }
    EXPECT_GE(timed, 4) << "heard:" << text.toStdString();
    EXPECT_GE(named, 1) << "heard:" << text.toStdString();
    const Placed& beforePause = placed[2];
    const Placed& afterPause = placed[3];
    for (const Word& w : heard)
        EXPECT_FALSE(w.start > beforePause.end + 0.3 && w.end < afterPause.start - 0.3);

    model->transcript().removeSilences(1.2);
    const auto pauseCut =
        std::find_if(model->document().project().timeline.cuts.begin(), model->document().project().timeline.cuts.end(),
                     [&](const Cut& c) { return c.range.start > beforePause.start; });
    ASSERT_NE(pauseCut, model->document().project().timeline.cuts.end());
    EXPECT_NEAR(pauseCut->range.start, beforePause.end + 0.35, 0.3);
    // It ends 0.35 s before the first word heard after the pause, and cuts no heard word.
    const auto nextHeard = std::find_if(heard.begin(), heard.end(),
                                        [&](const Word& w) { return w.start > pauseCut->range.start; });
    ASSERT_NE(nextHeard, heard.end());
    EXPECT_NEAR(pauseCut->range.end, nextHeard->start - 0.35, 1e-6);
    EXPECT_GE(nextHeard->start, afterPause.start - 0.3);
}

} // namespace
} // namespace vistrel
