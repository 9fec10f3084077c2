#include "Vistrel/exporting/FinishChime.h"

#include "Render/playback/PacedAudioOutput.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

namespace vistrel {
namespace {

using namespace std::chrono_literals;

// Counts the streams opened and the loudest sample heard.
struct Heard {
    std::atomic<int> streams{0};
    std::atomic<std::int64_t> samples{0};
    std::atomic<float> peak{0};

    FinishChime::OutputFactory factory() {
        return [this] {
            ++streams;
            return std::make_shared<PacedAudioOutput>([this](std::span<const float> data, int) {
                samples += std::int64_t(data.size());
                for (float s : data)
                    if (std::abs(s) > peak) peak = std::abs(s);
            });
        };
    }
};

bool waitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 800 && !done(); ++i)
        std::this_thread::sleep_for(10ms);
    return done();
}

TEST(FinishChime, EachPlayIsHeardInTurnFromTheSoundTheme) {
    const QString sound = FinishChime::themeSound(QStringLiteral("complete"));
    if (sound.isEmpty()) GTEST_SKIP() << "the freedesktop sound theme is not installed";
    Heard heard;
    {
        FinishChime chime(sound, heard.factory());
        chime.play();
        chime.play();
        ASSERT_TRUE(waitFor([&] { return heard.streams == 2; }));
        // The second sound has played out once nothing more arrives.
        for (std::int64_t before = -1; before != heard.samples;) {
            before = heard.samples;
            std::this_thread::sleep_for(300ms);
        }
    }
    // Two whole sounds, each shorter than the cap, and not silence.
    EXPECT_GT(heard.samples.load(), 2 * 48'000 / 4);
    EXPECT_LE(heard.samples.load(), std::int64_t(2 * 2 * 48'000 * FinishChime::longestSeconds));
    EXPECT_GT(heard.peak.load(), 0.05f);
}

TEST(FinishChime, AMissingOrDamagedFileStaysSilentAndClosesPromptly) {
    QTemporaryDir folder;
    QFile damaged(folder.filePath(QStringLiteral("complete.oga")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("OggS not really");
    damaged.close();
    for (const QString& file : {QString(), folder.filePath(QStringLiteral("absent.oga")), damaged.fileName()}) {
        Heard heard;
        {
            FinishChime chime(file, heard.factory());
            chime.play();
            std::this_thread::sleep_for(50ms);
        }
        EXPECT_EQ(heard.samples.load(), 0) << file.toStdString();
    }
}

} // namespace
} // namespace vistrel
