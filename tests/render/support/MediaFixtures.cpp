#include "render/support/MediaFixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <mutex>
#include <vector>

namespace vistrel::testing {

bool hasFfmpegCommand() {
    return !QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty();
}

bool runFfmpeg(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("ffmpeg"), QStringList{"-v", "error", "-nostdin", "-y"} + arguments);
    return process.waitForFinished(120'000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

QString fixtureFolder() {
    static QTemporaryDir folder;
    return folder.path();
}

namespace {

std::mutex fixtureMutex;

QString made(const QString& name, const QStringList& arguments) {
    const std::lock_guard lock(fixtureMutex);
    const QString path = QDir(fixtureFolder()).filePath(name);
    if (!QFileInfo::exists(path) && !runFfmpeg(arguments + QStringList{path})) return {};
    return path;
}

} // namespace

QString countingVideo(const QString& name, double seconds, int fps, const QString& extraFilter,
                      const QStringList& extraOutputArguments) {
    const QString source =
        QStringLiteral("nullsrc=s=320x180:r=%1:d=%2,geq=r='20*floor(N/%1)':g='8*mod(N\\,%1)':b='0'")
            .arg(fps)
            .arg(seconds);
    const QString filter =
        source + extraFilter + QStringLiteral(",scale=out_color_matrix=bt709:out_range=tv,format=yuv420p");
    return made(name, QStringList{"-f", "lavfi", "-i", filter, "-c:v", "libx264", "-preset", "ultrafast",
                                  "-qp", "0", "-colorspace", "bt709", "-color_primaries", "bt709",
                                  "-color_trc", "bt709", "-color_range", "tv"} +
                          extraOutputArguments);
}

QString tone(const QString& name, double seconds, double offsetSeconds) {
    return made(name, QStringList{"-itsoffset", QString::number(offsetSeconds), "-f", "lavfi", "-i",
                                  QStringLiteral("sine=frequency=440:duration=%1").arg(seconds), "-c:a",
                                  "pcm_s16le"});
}

std::optional<FrameMark> frameMark(const QImage& image) {
    if (image.isNull()) return std::nullopt;
    const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
    const int second = int(std::lround(centre.red() / 20.0));
    const int frame = int(std::lround(centre.green() / 8.0));
    if (std::abs(centre.red() - second * 20) > 3 || std::abs(centre.green() - frame * 8) > 3 ||
        centre.blue() > 3)
        return std::nullopt;
    return FrameMark{second, frame};
}

FrameMark expectedMark(double seconds, int fps) {
    const auto index = std::int64_t(std::floor(seconds * fps + 1e-9));
    return {int(index / fps), int(index % fps)};
}

double rms(const std::vector<float>& samples) {
    if (samples.empty()) return 0;
    double sum = 0;
    for (const float sample : samples)
        sum += double(sample) * sample;
    return std::sqrt(sum / double(samples.size()));
}

} // namespace vistrel::testing
