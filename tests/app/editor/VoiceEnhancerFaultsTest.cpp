// The voice enhancer on a noisy narration: the loudest sample lands near -1 dBFS after the EQ and
// dynamics, measured by ffmpeg's own meters; the gain rule; and a narration file cut short,
// which fails and leaves the earlier enhanced file as it was.

#include "Render/audio/VoiceEnhancer.h"
#include "Render/media/MediaError.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

QString ffmpeg() { return QStandardPaths::findExecutable(QStringLiteral("ffmpeg")); }

bool run(const QStringList& arguments, QString* log = nullptr) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(ffmpeg(), QStringList{"-hide_banner", "-nostdin", "-y"} + arguments);
    if (!process.waitForFinished(120'000)) return false;
    if (log) *log = QString::fromUtf8(process.readAll());
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// A voice-like tone that comes and goes (two syllables a second) over hiss and a 50 Hz hum; the
// hiss has a fixed seed, so every run meters the same sound.
QString noisyNarration(const QDir& folder, double seconds) {
    const QString path = folder.filePath("noisy.wav");
    const QString voice = QStringLiteral("aevalsrc='0.12*sin(2*PI*220*t)*(0.5+0.5*sin(2*PI*2*t))+0.05*sin(2*PI*50*t)"
                                         "':s=48000:d=%1")
                              .arg(seconds);
    return run({"-f", "lavfi", "-i", voice, "-f", "lavfi", "-i",
                QStringLiteral("anoisesrc=a=0.01:c=pink:d=%1:r=48000:seed=7").arg(seconds), "-filter_complex", "amix=inputs=2:normalize=0",
                "-ac", "1", path})
               ? path
               : QString();
}

// The last value the pattern finds: the meters' summary comes after their running values.
double measured(const QString& log, const QString& pattern) {
    double value = std::nan("");
    for (const QRegularExpressionMatch& match : QRegularExpression(pattern).globalMatch(log))
        value = match.captured(1).toDouble();
    return value;
}

TEST(VoiceEnhancerFaultsTest, TheGainBringsThePeakToMinusOneDecibel) {
    const struct {
        double peak, gain;
    } cases[] = {{0.5, 0.89 / 0.5}, {0.01, 16}, {1.2, 0.89 / 1.2}, {0, 1}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(VoiceEnhancer::normalizingGain(c.peak), c.gain);
}

TEST(VoiceEnhancerFaultsTest, ANoisyNarrationComesOutAtItsPeakLevel) {
    if (ffmpeg().isEmpty()) GTEST_SKIP() << "ffmpeg is not installed";
    QTemporaryDir folder;
    const QString input = noisyNarration(QDir(folder.path()), 12);
    ASSERT_FALSE(input.isEmpty());
    const QString output = folder.filePath("mic-enhanced.m4a");
    VoiceEnhancer::enhance(input, output, {});
    QString log;
    ASSERT_TRUE(run({"-i", output, "-af", "astats=metadata=0,ebur128=peak=sample", "-f", "null", "-"}, &log));
    const double peak = measured(log, "Peak level dB: (-?[0-9.]+)");
    const double loudness = measured(log, "I:\\s+(-?[0-9.]+) LUFS");
    std::printf("enhanced narration: peak %.2f dBFS, integrated loudness %.1f LUFS\n", peak, loudness);
    EXPECT_NEAR(peak, -1.0, 0.8);
    EXPECT_GT(loudness, -30);
    QString bitrate;
    ASSERT_TRUE(run({"-i", output, "-f", "null", "-"}, &bitrate));
    EXPECT_TRUE(bitrate.contains("aac")) << bitrate.toStdString();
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
