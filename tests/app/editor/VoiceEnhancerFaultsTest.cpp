// The voice enhancer on a noisy narration: it comes out at the narration's loudness (3 dB under
// what a video playing it on both channels reads) with its true peak under -1 dBTP, measured by
// ffmpeg's own meters, and one loud clap in it changes neither; the gain rule; and a narration
// file cut short, which fails and leaves the earlier enhanced file as it was.

#include "Render/audio/VoiceEnhancer.h"
#include "Render/media/MediaError.h"

#include "render/support/LoudnessFixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>

namespace vistrel {
namespace {

using testing::LoudnessReading;
using testing::meteredLoudness;
using testing::noisyNarration;

QString ffmpeg() { return QStandardPaths::findExecutable(QStringLiteral("ffmpeg")); }

bool run(const QStringList& arguments) {
    QProcess process;
    process.start(ffmpeg(), QStringList{"-v", "error", "-nostdin", "-y"} + arguments);
    if (!process.waitForFinished(120'000)) return false;
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

TEST(VoiceEnhancerFaultsTest, TheGainBringsTheNarrationToItsLoudness) {
    // The file is aimed 3 dB under the target: a video plays it on both channels.
    const struct {
        double loudness, gain;
    } cases[] = {{-23.0103, std::pow(10.0, 6 / 20.0)},
                 {-11.0103, std::pow(10.0, -6 / 20.0)},
                 {-60, 16},
                 {-std::numeric_limits<double>::infinity(), 1}};
    for (const auto& c : cases)
        EXPECT_NEAR(VoiceEnhancer::levellingGain(c.loudness), c.gain, 1e-9) << c.loudness;
}

TEST(VoiceEnhancerFaultsTest, AClapIsLimitedAndTheNarrationKeepsItsLoudness) {
    if (ffmpeg().isEmpty()) GTEST_SKIP() << "ffmpeg is not installed";
    QTemporaryDir folder;
    const QString plain = noisyNarration(QDir(folder.path()), 12);
    const QString clapped = noisyNarration(QDir(folder.path()), 12, 5.2);
    ASSERT_FALSE(plain.isEmpty());
    ASSERT_FALSE(clapped.isEmpty());
    const std::optional<LoudnessReading> raw = meteredLoudness(clapped);
    ASSERT_TRUE(raw);
    EXPECT_GT(raw->truePeak, 1.0) << "the clap goes over full scale in the raw narration";

    std::map<QString, LoudnessReading> enhanced;
    for (const QString& input : {plain, clapped}) {
        const QString output = folder.filePath(QFileInfo(input).baseName() + "-enhanced.m4a");
        VoiceEnhancer::enhance(input, output, {});
        const std::optional<LoudnessReading> meters = meteredLoudness(output);
        ASSERT_TRUE(meters) << output.toStdString();
        std::printf("%s enhanced: true peak %.2f dBTP, integrated loudness %.2f LUFS\n",
                    qPrintable(QFileInfo(input).baseName()), meters->truePeak, meters->loudness);
        EXPECT_LE(meters->truePeak, VoiceEnhancer::truePeakCeiling) << input.toStdString();
        EXPECT_NEAR(meters->loudness, VoiceEnhancer::targetLoudness - VoiceEnhancer::onBothChannels, 1.0)
            << input.toStdString();
        enhanced[input] = *meters;
    }
    EXPECT_NEAR(enhanced[clapped].loudness, enhanced[plain].loudness, 1.0);
    // Nothing but the output was written: no temporary is left beside it.
    EXPECT_EQ(QDir(folder.path()).entryList({".*"}, QDir::Files | QDir::Hidden), QStringList());
}

TEST(VoiceEnhancerFaultsTest, ACutShortNarrationLeavesTheEarlierFile) {
    if (ffmpeg().isEmpty()) GTEST_SKIP() << "ffmpeg is not installed";
    QTemporaryDir folder;
    const QString wav = noisyNarration(QDir(folder.path()), 8);
    ASSERT_FALSE(wav.isEmpty());
    // Its index first, so the file still names its whole length once its end is gone.
    const QString whole = folder.filePath("mic.m4a");
    ASSERT_TRUE(run({"-i", wav, "-c:a", "aac", "-movflags", "+faststart", whole}));
    QFile file(whole);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(file.size() / 2));
    file.close();

    const QString output = folder.filePath("mic-enhanced.m4a");
    QFile earlier(output);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    earlier.close();
    EXPECT_THROW(VoiceEnhancer::enhance(whole, output, {}), MediaError);
    QFile kept(output);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("earlier"));
    EXPECT_EQ(QDir(folder.path()).entryList({".*"}, QDir::Files | QDir::Hidden), QStringList());
}

} // namespace
} // namespace vistrel
