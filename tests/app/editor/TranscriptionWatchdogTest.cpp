// The watchdog over a recognition: its time grows with the audio, a recogniser that stops
// answering is ended with a clear failure, and the user's own stop stays a cancellation; and a
// transcription ends with its progress full, silence too.

#include "Render/audio/NarrationTranscription.h"
#include "VistrelCore/support/CancellationError.h"
#include "tests/support/QStringPrinter.h"
#include "JobMedia.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace vistrel {
namespace {

// Never finishes on its own: it only gives up when asked to stop.
class HangingTranscriber final : public Transcriber {
public:
    QString engine() const override { return QStringLiteral("Hanging"); }
    QString language(const QLocale&) const override { return QStringLiteral("en-US"); }
    std::vector<Transcript::Word> recognize(std::span<const float>, const QString&, const Progress&,
                                            std::stop_token stop) override {
        while (!stop.stop_requested()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        throw CancellationError();
    }
};

// Hears nothing in silence and, like a recogniser that skips it, says nothing of its progress.
class DeafTranscriber final : public Transcriber {
public:
    QString engine() const override { return QStringLiteral("Deaf"); }
    QString language(const QLocale&) const override { return QStringLiteral("en-US"); }
    std::vector<Transcript::Word> recognize(std::span<const float>, const QString&, const Progress&,
                                            std::stop_token) override {
        return {};
    }
};

TEST(TranscriptionWatchdogTest, TranscribingSilenceEndsWithTheProgressFull) {
    QTemporaryDir folder;
    const QString narration = folder.filePath(QStringLiteral("mic.m4a"));
    JobMedia::writeNarration(narration, std::vector<float>(JobMedia::kSampleRate, 0.0f));
    DeafTranscriber deaf;
    std::vector<double> reported;
    const Transcript transcript = NarrationTranscription::transcribe(
        deaf, narration, QLocale(QLocale::English), [&reported](double fraction) { reported.push_back(fraction); });
    EXPECT_TRUE(transcript.words.empty());
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back(), 1.0);
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
}

TEST(TranscriptionWatchdogTest, TimeGrowsWithTheAudio) {
    const struct {
        double seconds, limit;
    } cases[] = {{20, 120}, {100, 260}, {0, 120}, {-5, 120}, {std::nan(""), 120}, {HUGE_VAL, 120}};
    for (const auto& c : cases) EXPECT_EQ(NarrationTranscription::watchdogSeconds(c.seconds), c.limit);
}

TEST(TranscriptionWatchdogTest, AHungRecognitionEndsWithAFailure) {
    HangingTranscriber hanging;
    const std::vector<float> samples(1600, 0.0f);
    const auto started = std::chrono::steady_clock::now();
    try {
        NarrationTranscription::recognizeWatched(hanging, samples, "en-US", {}, {}, 0.2);
        FAIL() << "a hung recognition returned";
    } catch (const Transcriber::Failure& failure) {
        EXPECT_EQ(failure.description(),
                  "Transcription stopped responding. Try again, or restart this computer if it keeps happening.");
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
}

TEST(TranscriptionWatchdogTest, TheCallersStopStaysACancellation) {
    HangingTranscriber hanging;
    const std::vector<float> samples(1600, 0.0f);
    std::stop_source stop;
    std::jthread stopper([&stop] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        stop.request_stop();
    });
    EXPECT_THROW(NarrationTranscription::recognizeWatched(hanging, samples, "en-US", {}, stop.get_token(), 60),
                 CancellationError);
}

} // namespace
} // namespace vistrel
