#include "Vistrel/timeline/TimelineMedia.h"

#include "app/editor/EditorFixture.h"
#include "app/editor/ManualEditorClock.h"

#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <map>
#include <memory>
#include <mutex>

using namespace vistrel;

namespace {

// A picture whose size tells the time it was made for.
QImage pictureFor(double time) { return QImage(1 + int(time * 2), 1, QImage::Format_ARGB32_Premultiplied); }
double timeOf(const QImage& picture) { return (picture.width() - 1) / 2.0; }

// Records every decode it is asked for and makes a picture for each time.
struct FakeThumbnails {
    std::mutex mutex;
    std::vector<std::pair<QString, std::vector<double>>> calls;

    TimelineMedia::ThumbnailMaker maker() {
        return [this](const QString& path, const std::vector<double>& times, std::stop_token) {
            const std::lock_guard lock(mutex);
            calls.emplace_back(path, times);
            std::vector<FilmstripThumbnails::Thumbnail> made;
            for (double time : times) made.emplace_back(time, pictureFor(time));
            return made;
        };
    }
    std::size_t callCount() {
        const std::lock_guard lock(mutex);
        return calls.size();
    }
};

// Levels per file name, counted.
struct FakeAnalyzer {
    std::map<QString, std::optional<AudioLevelAnalysis>> answers;
    std::shared_ptr<std::atomic<int>> runs = std::make_shared<std::atomic<int>>(0);

    AudioLevelsMemo::Analyzer analyzer() {
        return [answers = answers, runs = runs](const QString& path, int, std::stop_token) {
            ++*runs;
            const auto found = answers.find(path);
            return found == answers.end() ? std::nullopt : found->second;
        };
    }
};

TimeMap plainMap(double seconds) { return TimeMap(TimeMap::Edits{}, {}, seconds); }

TimeMap trimmedMap(double from, double to) {
    TimeMap::Edits edits;
    edits.trimStart = from;
    edits.trimEnd = to;
    return TimeMap(edits, {}, 10'000);
}

class TimelineMediaTest : public ::testing::Test {
protected:
    std::shared_ptr<ManualEditorClock> clock = std::make_shared<ManualEditorClock>();
    QThreadPool pool;
    FakeThumbnails thumbnails;
    FakeAnalyzer audio;
    std::unique_ptr<AudioLevelsMemo> memo;

    std::unique_ptr<TimelineMedia> makeMedia() {
        memo = std::make_unique<AudioLevelsMemo>(audio.analyzer(), &pool);
        return std::make_unique<TimelineMedia>(TimelineMedia::Services{clock, thumbnails.maker(), memo.get(), &pool});
    }
    // Lets the merge delay pass and waits for the decode to publish.
    void settle(TimelineMedia& media) {
        clock->advance(TimelineMedia::kMergeDelaySeconds);
        pool.waitForDone();
        pumpUntil([] { return false; }, 20);
        (void)media;
    }
};

} // namespace

TEST(TimelineMediaTimes, SamplesAtMost160OutputTimesSnappedToTheSourceGrid) {
    const std::set<double> tenSeconds = TimelineMedia::wantedTimes(plainMap(10));
    // 0.25, 0.75, … 9.75 s of output: 0.25 rounds up to 0.5, 0.75 to 1.0.
    ASSERT_EQ(tenSeconds.size(), 20u);
    EXPECT_EQ(*tenSeconds.begin(), 0.5);
    EXPECT_EQ(*tenSeconds.rbegin(), 10.0);

    // 200 s: 160 times 1.25 s apart from 0.625 s (which rounds to 0.5).
    const std::set<double> long_ = TimelineMedia::wantedTimes(plainMap(200));
    EXPECT_EQ(long_.size(), 160u);
    EXPECT_EQ(*long_.begin(), 0.5);

    // A trim moves the grid: output 0.25 shows source 1.2 (to 1.0), output 0.05 shows 1.25 (to 1.5).
    EXPECT_EQ(*TimelineMedia::wantedTimes(trimmedMap(0.95, 10.95)).begin(), 1.0);
    EXPECT_EQ(*TimelineMedia::wantedTimes(trimmedMap(1.0, 11.0)).begin(), 1.5);

    EXPECT_TRUE(TimelineMedia::wantedTimes(TimeMap()).empty());
}

TEST(TimelineMediaTimes, OutputTimesShowingOneSourceInstantShareOneThumbnail) {
    // A 10 s card hold over source 0 before 1 s of recording.
    const TimeMap held(TimeMap::Edits{}, {{TimeMap::Hold::Kind::title(), 0, 10}}, 1);
    ASSERT_NEAR(held.outputDuration(), 11, 1e-9);
    EXPECT_EQ(TimelineMedia::wantedTimes(held), (std::set<double>{0.0, 0.5, 1.0}));
}

TEST_F(TimelineMediaTest, ABurstOfEditsDecodesOnceForTheLatestRequest) {
    auto media = makeMedia();
    int changes = 0;
    QObject::connect(media.get(), &TimelineMedia::thumbTimesChanged, [&changes] { ++changes; });
    media->loadThumbnails("screen.mov", plainMap(10));
    clock->advance(0.2);
    media->loadThumbnails("screen.mov", plainMap(12));
    clock->advance(0.2);
    pool.waitForDone();
    EXPECT_EQ(thumbnails.callCount(), 0u); // the second request restarted the wait
    settle(*media);

    ASSERT_EQ(thumbnails.callCount(), 1u);
    EXPECT_EQ(thumbnails.calls[0].second.size(), 24u);
    EXPECT_EQ(media->thumbTimes().size(), 24u);
    EXPECT_TRUE(std::is_sorted(media->thumbTimes().begin(), media->thumbTimes().end()));

    // Only the grid times not yet cached are decoded after a further edit.
    media->loadThumbnails("screen.mov", plainMap(14));
    settle(*media);
    ASSERT_EQ(thumbnails.callCount(), 2u);
    EXPECT_EQ(thumbnails.calls[1].second, (std::vector<double>{12.5, 13.0, 13.5, 14.0}));
    // Nothing missing: no new request.
    media->loadThumbnails("screen.mov", plainMap(14));
    EXPECT_EQ(clock->pendingCount(), 0u);
    EXPECT_GT(changes, 0);
}

TEST(TimelineMediaTimes, TheShownTimesAreThoseOnScreenAndTheNearestBeyondEachEnd) {
    // An hour samples every 22.5 s from 11.25 s; 100–140 s shows 101.25 and 123.75, and its edge
    // tiles the neighbours at 78.75 and 146.25 (each rounded to the 0.5 s grid).
    EXPECT_EQ(TimelineMedia::shownTimes(plainMap(3600), TimeRange(100, 140)),
              (std::set<double>{79.0, 101.5, 124.0, 146.5}));
    // From the start there is nothing before.
    EXPECT_EQ(TimelineMedia::shownTimes(plainMap(3600), TimeRange(0, 40)), (std::set<double>{11.5, 34.0, 56.5}));
    // Past the end: only the last sample.
    EXPECT_EQ(TimelineMedia::shownTimes(plainMap(3600), TimeRange(4000, 4040)), (std::set<double>{3589.0}));
}

TEST_F(TimelineMediaTest, TheThumbnailsOnScreenArePublishedBeforeTheRest) {
    pool.setMaxThreadCount(1);
    auto media = makeMedia();
    std::vector<std::size_t> published;
    QObject::connect(media.get(), &TimelineMedia::thumbTimesChanged,
                     [&] { published.push_back(media->thumbTimes().size()); });
    media->loadThumbnails("screen.mov", plainMap(3600), TimeRange(0, 40));
    settle(*media);
    ASSERT_EQ(thumbnails.callCount(), 2u);
    EXPECT_EQ(thumbnails.calls[0].second, (std::vector<double>{11.5, 34.0, 56.5}));
    EXPECT_EQ(thumbnails.calls[1].second.size(), 157u);
    // Emptied for the new recording, then the three on screen, then all.
    EXPECT_EQ(published, (std::vector<std::size_t>{0, 3, 160}));

    // Once all are cached, another stretch on screen asks for nothing.
    media->loadThumbnails("screen.mov", plainMap(3600), TimeRange(600, 640));
    EXPECT_EQ(clock->pendingCount(), 0u);
}

TEST_F(TimelineMediaTest, AStretchScrolledIntoViewIsDecodedAheadOfTheRest) {
    pool.setMaxThreadCount(1);
    std::promise<void> gate;
    pool.start([opened = gate.get_future().share()] { opened.wait(); }); // holds the queue
    auto media = makeMedia();
    media->loadThumbnails("screen.mov", plainMap(3600), TimeRange(0, 40));
    clock->advance(TimelineMedia::kMergeDelaySeconds);
    const std::set<double> half = TimelineMedia::shownTimes(plainMap(3600), TimeRange(1800, 1840));
    media->showStretch(plainMap(3600), TimeRange(1800, 1840));
    media->showStretch(plainMap(3600), TimeRange(1800, 1840)); // asked once only
    gate.set_value();
    settle(*media);

    ASSERT_EQ(thumbnails.callCount(), 3u);
    EXPECT_EQ(thumbnails.calls[0].second.size(), 3u);
    EXPECT_EQ(thumbnails.calls[1].second, std::vector<double>(half.begin(), half.end()));
    EXPECT_EQ(thumbnails.calls[2].second.size(), 157u);
    EXPECT_EQ(media->thumbTimes().size(), 160u);
}

TEST_F(TimelineMediaTest, AResultForARecordingNoLongerShownIsDropped) {
    auto media = makeMedia();
    media->loadThumbnails("old.mov", plainMap(4));
    clock->advance(TimelineMedia::kMergeDelaySeconds);
    pool.waitForDone(); // decoded, not yet back on the main thread
    media->loadThumbnails("new.mov", TimeMap());
    pumpUntil([] { return false; }, 20);
    EXPECT_TRUE(media->thumbTimes().empty());
    EXPECT_TRUE(media->thumbnail(1).isNull());

    // And after the instance is gone.
    media->loadThumbnails("new.mov", plainMap(4));
    clock->advance(TimelineMedia::kMergeDelaySeconds);
    media.reset();
    pool.waitForDone();
    pumpUntil([] { return false; }, 20);
}

TEST_F(TimelineMediaTest, TheNearestThumbnailPrefersTheLaterOnATie) {
    auto media = makeMedia();
    EXPECT_TRUE(media->thumbnail(1).isNull());
    // Source times 0.5, 1.0, 1.5, 2.0.
    media->loadThumbnails("screen.mov", plainMap(2));
    settle(*media);
    ASSERT_EQ(media->thumbTimes(), (std::vector<double>{0.5, 1.0, 1.5, 2.0}));
    struct Case {
        double asked;
        double expected;
    };
    for (const Case& c : {Case{0.75, 1.0}, Case{0.74, 0.5}, Case{1.1, 1.0}, Case{-3, 0.5}, Case{99, 2.0}})
        EXPECT_EQ(timeOf(media->thumbnail(c.asked)), c.expected) << c.asked;
}

TEST_F(TimelineMediaTest, TheCacheIsPrunedToTheLatestRequestOnlyOnceOverItsLimit) {
    auto media = makeMedia();
    // Each 200 s stretch wants 160 thumbnails of its own.
    for (int stretch = 0; stretch < 3; ++stretch) {
        media->loadThumbnails("screen.mov", trimmedMap(stretch * 300, stretch * 300 + 200));
        settle(*media);
    }
    EXPECT_EQ(media->thumbTimes().size(), 480u);
    media->loadThumbnails("screen.mov", trimmedMap(900, 1100));
    settle(*media);
    EXPECT_EQ(media->thumbTimes().size(), 160u);
    EXPECT_GE(media->thumbTimes().front(), 900);
}

TEST_F(TimelineMediaTest, TheWaveformComesFromTheMemoAndMarksFilesWithoutAudio) {
    AudioLevelAnalysis tone;
    tone.peaks.assign(2000, 0.5f);
    tone.waveform = {0.1f, 0.2f, 0.3f, 0.4f};
    tone.duration = 8;
    audio.answers["mic.m4a"] = tone;
    auto media = makeMedia();

    media->loadPeaks("mic.m4a");
    ASSERT_TRUE(pumpUntil([&] { return !media->peaks().empty(); }));
    EXPECT_EQ(media->peakDuration(), 8);
    EXPECT_FALSE(media->hasNoAudio());
    struct Case {
        double time;
        float level;
    };
    for (const Case& c : {Case{-0.1, 0}, Case{0, 0.1f}, Case{2.5, 0.2f}, Case{7.99, 0.4f}, Case{8, 0}})
        EXPECT_EQ(media->level(c.time), c.level) << c.time;

    // The same file again keeps what is shown and asks nothing.
    media->loadPeaks("mic.m4a");
    EXPECT_EQ(media->peaks().size(), 4u);
    EXPECT_EQ(*audio.runs, 1);

    media->loadPeaks("silent.mov");
    EXPECT_TRUE(media->peaks().empty());
    EXPECT_EQ(media->peakDuration(), 0);
    ASSERT_TRUE(pumpUntil([&] { return media->hasNoAudio(); }));
    EXPECT_EQ(media->level(1), 0);
}
