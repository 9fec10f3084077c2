#include "Vistrel/timeline/AudioLevelsMemo.h"

#include "app/editor/EditorFixture.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>

using namespace vistrel;

namespace {

struct Memo {
    QThreadPool pool;
    std::shared_ptr<std::atomic<int>> runs = std::make_shared<std::atomic<int>>(0);
    AudioLevelsMemo memo{[runs = runs](const QString& path, int buckets, std::stop_token stop) -> std::optional<AudioLevelAnalysis> {
                             ++*runs;
                             if (stop.stop_requested() || path.endsWith(".mov")) return std::nullopt;
                             return AudioLevelAnalysis{std::vector<float>(std::size_t(buckets), 1.0f), {1.0f}, 3};
                         },
                         &pool};

    // The result of one request, waiting for it when it is not remembered.
    std::optional<AudioLevelsMemo::Levels> ask(const QString& path, bool* answeredAtOnce = nullptr) {
        bool answered = false;
        std::optional<AudioLevelsMemo::Levels> result;
        memo.levels(path, [&](std::optional<AudioLevelsMemo::Levels> levels) {
            answered = true;
            result = std::move(levels);
        });
        if (answeredAtOnce) *answeredAtOnce = answered;
        pumpUntil([&] { return answered; });
        return result;
    }
};

} // namespace

TEST(AudioLevelsMemo, TheKeyIsThePathWithItsModificationTime) {
    QTemporaryDir folder;
    const QString path = folder.filePath("mic.m4a");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.setFileTime(QDateTime::fromSecsSinceEpoch(1'700'000'000), QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(AudioLevelsMemo::key(path), path + "@1700000000.000");
    // A file whose time cannot be read is remembered under 0.
    EXPECT_EQ(AudioLevelsMemo::key(folder.filePath("gone.m4a")), folder.filePath("gone.m4a") + "@0.000");
}

TEST(AudioLevelsMemo, AFileIsAnalysedOnceAndAnAbsentResultIsRememberedToo) {
    Memo m;
    const std::optional<AudioLevelsMemo::Levels> first = m.ask("/nowhere/mic.m4a");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->levels.peaks.size(), std::size_t(AudioLevelsMemo::kBuckets));
    EXPECT_EQ(first->levels.duration, 3);
    EXPECT_FALSE(m.ask("/nowhere/screen.mov"));
    EXPECT_EQ(*m.runs, 2);

    bool atOnce = false;
    EXPECT_EQ(m.ask("/nowhere/mic.m4a", &atOnce), first);
    EXPECT_TRUE(atOnce);
    EXPECT_FALSE(m.ask("/nowhere/screen.mov", &atOnce));
    EXPECT_TRUE(atOnce);
    EXPECT_EQ(*m.runs, 2);
}

TEST(AudioLevelsMemo, AFullMemoIsEmptiedBeforeTheNextFile) {
    Memo m;
    for (int i = 0; i < 8; ++i) m.ask(QStringLiteral("/nowhere/%1.m4a").arg(i));
    EXPECT_EQ(m.memo.size(), 8u);
    m.ask("/nowhere/ninth.m4a");
    EXPECT_EQ(m.memo.size(), 1u);
}

TEST(AudioLevelsMemo, ACancelledRequestHearsBackButStoresNothing) {
    Memo m;
    std::stop_source stop;
    bool answered = false;
    m.memo.levels("/nowhere/mic.m4a", [&](std::optional<AudioLevelsMemo::Levels>) { answered = true; }, stop.get_token());
    stop.request_stop();
    ASSERT_TRUE(pumpUntil([&] { return answered; }));
    EXPECT_EQ(m.memo.size(), 0u);
}
