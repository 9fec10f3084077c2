// The voice enhancer on a noisy narration: it comes out at the narration's loudness with its true
// peak under -1 dBTP, measured by ffmpeg's own meters, and one loud clap in it changes neither;
// the gain rule; and a narration file cut short, which fails and leaves the earlier enhanced file
// as it was.

#include "Render/audio/VoiceEnhancer.h"
#include "Render/media/MediaError.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>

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
// hiss has a fixed seed, so every run meters the same sound. With `clapAt`, a 30 ms burst of
// noise over full scale (kept as float samples) at that second, as a hand clap near the
// microphone.
QString noisyNarration(const QDir& folder, double seconds, std::optional<double> clapAt = std::nullopt) {
    const QString path = folder.filePath(clapAt ? "clap.wav" : "noisy.wav");
    const QString voice = QStringLiteral("aevalsrc='0.12*sin(2*PI*220*t)*(0.5+0.5*sin(2*PI*2*t))+0.05*sin(2*PI*50*t)"
                                         "':s=48000:d=%1")
                              .arg(seconds);
    QStringList arguments{"-f", "lavfi", "-i", voice, "-f", "lavfi", "-i",
                          QStringLiteral("anoisesrc=a=0.01:c=pink:d=%1:r=48000:seed=7").arg(seconds)};
    QString mix = QStringLiteral("[0][1]amix=inputs=2:normalize=0");
    if (clapAt) {
        arguments << "-f" << "lavfi" << "-i"
                  << QStringLiteral("anoisesrc=a=1:c=white:d=0.03:r=48000:seed=3,volume=1.26,adelay=%1")
                         .arg(qRound(*clapAt * 1000));
        mix = QStringLiteral("[0][1][2]amix=inputs=3:normalize=0:duration=first");
    }
    return run(arguments + QStringList{"-filter_complex", mix, "-ac", "1", "-c:a", "pcm_f32le", path}) ? path
                                                                                                          : QString();
}

struct Meters {
    double truePeak, loudness;
};

// ffmpeg's own loudness meter on a file: its true peak (dBTP) and integrated loudness (LUFS),
// from the summary after its running values.
std::optional<Meters> metered(const QString& path) {
    QString log;
    if (!run({"-i", path, "-af", "ebur128=peak=true", "-f", "null", "-"}, &log)) return std::nullopt;
    const auto last = [&log](const char* pattern) {
        double value = std::nan("");
        for (const QRegularExpressionMatch& match : QRegularExpression(QString::fromLatin1(pattern)).globalMatch(log))
            value = match.captured(1).toDouble();
        return value;
    };
    return Meters{last("Peak:\\s+(-?[0-9.]+) dBFS"), last("I:\\s+(-?[0-9.]+) LUFS")};
}

TEST(VoiceEnhancerFaultsTest, TheGainBringsTheNarrationToItsLoudness) {
    const struct {
        double loudness, gain;
    } cases[] = {{-20, std::pow(10.0, 6 / 20.0)},
                 {-8, std::pow(10.0, -6 / 20.0)},
                 {-60, 16},
                 {-std::numeric_limits<double>::infinity(), 1}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(VoiceEnhancer::levellingGain(c.loudness), c.gain) << c.loudness;
}

TEST(VoiceEnhancerFaultsTest, AClapIsLimitedAndTheNarrationKeepsItsLoudness) {
    if (ffmpeg().isEmpty()) GTEST_SKIP() << "ffmpeg is not installed";
    QTemporaryDir folder;
    const QString plain = noisyNarration(QDir(folder.path()), 12);
    const QString clapped = noisyNarration(QDir(folder.path()), 12, 5.2);
    ASSERT_FALSE(plain.isEmpty());
    ASSERT_FALSE(clapped.isEmpty());
    const std::optional<Meters> raw = metered(clapped);
    ASSERT_TRUE(raw);
    EXPECT_GT(raw->truePeak, 1.0) << "the clap goes over full scale in the raw narration";

    std::map<QString, Meters> enhanced;
    for (const QString& input : {plain, clapped}) {
        const QString output = folder.filePath(QFileInfo(input).baseName() + "-enhanced.m4a");
        VoiceEnhancer::enhance(input, output, {});
        const std::optional<Meters> meters = metered(output);
        ASSERT_TRUE(meters) << output.toStdString();
        std::printf("%s enhanced: true peak %.2f dBTP, integrated loudness %.2f LUFS\n",
                    qPrintable(QFileInfo(input).baseName()), meters->truePeak, meters->loudness);
        EXPECT_LE(meters->truePeak, VoiceEnhancer::truePeakCeiling) << input.toStdString();
        EXPECT_NEAR(meters->loudness, VoiceEnhancer::targetLoudness, 1.0) << input.toStdString();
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
