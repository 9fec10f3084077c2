#include "render/support/LoudnessFixtures.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cmath>

namespace vistrel::testing {
namespace {

bool run(const QStringList& arguments, QString* log = nullptr) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")),
                  QStringList{"-hide_banner", "-nostdin", "-y"} + arguments);
    if (!process.waitForFinished(120'000)) return false;
    if (log) *log = QString::fromUtf8(process.readAll());
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

QString noisyNarration(const QDir& folder, double seconds, std::optional<double> clapAt) {
    const QString path = folder.filePath(clapAt ? "clap.wav" : "noisy.wav");
    const QString voice =
        QStringLiteral("aevalsrc='0.12*sin(2*PI*220*t)*(0.5+0.5*sin(2*PI*2*t))+0.05*sin(2*PI*50*t)"
                       "':s=48000:d=%1")
            .arg(seconds);
    QStringList arguments{
        "-f", "lavfi", "-i", voice,
        "-f", "lavfi", "-i", QStringLiteral("anoisesrc=a=0.01:c=pink:d=%1:r=48000:seed=7").arg(seconds)};
    QString mix = QStringLiteral("[0][1]amix=inputs=2:normalize=0");
    if (clapAt) {
        arguments << "-f"
                  << "lavfi"
                  << "-i"
                  << QStringLiteral("anoisesrc=a=1:c=white:d=0.03:r=48000:seed=3,volume=1.26,adelay=%1")
                         .arg(qRound(*clapAt * 1000));
        mix = QStringLiteral("[0][1][2]amix=inputs=3:normalize=0:duration=first");
    }
    return run(arguments + QStringList{"-filter_complex", mix, "-ac", "1", "-c:a", "pcm_f32le", path})
               ? path
               : QString();
}

std::optional<LoudnessReading> meteredLoudness(const QString& path) {
    QString log;
    if (!run({"-i", path, "-af", "ebur128=peak=true", "-f", "null", "-"}, &log)) return std::nullopt;
    // The summary comes after the running values: the last match is its.
    const auto last = [&log](const char* pattern) {
        double value = std::nan("");
        for (const QRegularExpressionMatch& match :
             QRegularExpression(QString::fromLatin1(pattern)).globalMatch(log))
            value = match.captured(1).toDouble();
        return value;
    };
    return LoudnessReading{last("Peak:\\s+(-?[0-9.]+) dBFS"), last("I:\\s+(-?[0-9.]+) LUFS")};
}

} // namespace vistrel::testing
