// The GIF export of the sample project against ffmpeg's two-pass GIF of the same frames, in one
// run on one machine:
//   ours      Exporter::exportGIF of the sample at its default GIF settings (960 wide, 15 fps);
//   frames    the same frames drawn by the compositor and written raw (RGB24), which is what the
//             peer starts from, so "render + ffmpeg" is the time a user would spend with ffmpeg;
//   ffmpeg    palettegen=stats_mode=diff, then paletteuse=dither=sierra2_4a:diff_mode=rectangle,
//             over those raw frames.
// Each runs in a child process of its own, so its wall time, CPU time and peak resident memory
// are its own. Sizes and SSIM (ffmpeg's ssim filter, each GIF against the raw frames) are measured
// once; times over --rounds=N alternating rounds (3 by default), printed as medians of the ratios
// with the load average, since the machine is shared.
//
// Usage: bench_gif [--rounds=N] [--keep=DIR]

#include "Render/composition/CompositionBuilder.h"
#include "Render/composition/Compositor.h"
#include "Render/composition/FrameTimes.h"
#include "Render/export/GIFExporter.h"
#include "Render/export/GIFPlan.h"
#include "Render/sample/SampleVideo.h"
#include "VistrelCore/library/PresetStore.h"

#include "support/ChildProcess.h"
#include "support/RoundFigures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

using namespace vistrel;

namespace {

using bench::loadAverage;
using bench::median;

QString argument(const QStringList& arguments, const QString& name) {
    const QString prefix = QStringLiteral("--%1=").arg(name);
    for (const QString& a : arguments)
        if (a.startsWith(prefix)) return a.mid(prefix.size());
    return {};
}

ExportSettings gifSettings() {
    ExportSettings settings;
    settings.format = ExportSettings::Format::gif;
    return settings;
}

int exportOurs(const QString& packagePath, const QString& out) {
    const ProjectPackage package(packagePath);
    Exporter::exportGIF(package.load(), package, gifSettings(), out);
    return 0;
}

// The frames the export draws, as raw RGB24; prints their size and rate for the parent.
int writeFrames(const QString& packagePath, const QString& out) {
    const ProjectPackage package(packagePath);
    const Project project = package.load();
    const Exporter::GIFPlan plan = Exporter::planGIF(project, gifSettings());
    const BuiltComposition built =
        CompositionBuilder::build(project, package, package.loadInputLog(project), plan.size.width(),
                                  plan.size.height(), plan.frameRate);
    const std::int64_t frames = built.total.ticks() * plan.frameRate / MediaTime::kTicksPerSecond;
    QFile file(out);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    Compositor compositor(built.composition, built.videoComposition);
    compositor.start(FrameTimes::regular(0, frames, plan.frameRate));
    while (const auto frame = compositor.next()) {
        const QImage rgb = frame->image.convertToFormat(QImage::Format_RGB888);
        for (int y = 0; y < rgb.height(); ++y)
            file.write(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 3);
    }
    std::printf("%dx%d %d\n", int(plan.size.width()), int(plan.size.height()), plan.frameRate);
    return 0;
}

std::optional<bench::ChildRun> runChild(const QStringList& arguments, const QString& output = {}) {
    return bench::runChildProcess(QCoreApplication::applicationFilePath(), arguments, output);
}

struct RawFrames {
    QString path;
    QString size; // WxH
    QString rate;
};

QStringList rawInput(const RawFrames& raw) {
    return {"-f", "rawvideo", "-pix_fmt", "rgb24", "-s", raw.size, "-r", raw.rate, "-i", raw.path};
}

// Two passes, as the palette filters are meant to be run: the palette first, then the GIF, so
// no frame is held between them. Its time and CPU are the sum, its peak the larger.
std::optional<bench::ChildRun> runPeer(const RawFrames& raw, const QString& palette, const QString& out) {
    const QStringList quiet = {"-v", "error", "-nostdin", "-y"};
    const auto first =
        bench::runChildProcess(QStringLiteral("ffmpeg"),
                   quiet + rawInput(raw) + QStringList{"-vf", "palettegen=stats_mode=diff", palette});
    if (!first) return std::nullopt;
    const auto second =
        bench::runChildProcess(QStringLiteral("ffmpeg"),
                   quiet + rawInput(raw) +
                       QStringList{"-i", palette, "-lavfi",
                                   "[0:v][1:v]paletteuse=dither=sierra2_4a:diff_mode=rectangle", out});
    if (!second) return std::nullopt;
    return bench::ChildRun{first->seconds + second->seconds, first->cpuSeconds + second->cpuSeconds,
               std::max(first->peakMiB, second->peakMiB)};
}

// SSIM (all planes) of the GIF against the raw frames, frame by frame.
std::optional<double> ssim(const QString& gif, const RawFrames& raw) {
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 QStringList{"-nostdin", "-i", gif} + rawInput(raw) +
                     QStringList{"-lavfi",
                                 "[0:v]setpts=N/TB,format=gbrp[a];[1:v]setpts=N/TB,format=gbrp[b];[a][b]ssim",
                                 "-f", "null", "-"});
    if (!ffmpeg.waitForFinished(-1) || ffmpeg.exitCode() != 0) return std::nullopt;
    const auto match = QRegularExpression(QStringLiteral("All:([0-9.]+)"))
                           .match(QString::fromLocal8Bit(ffmpeg.readAllStandardError()));
    if (!match.hasMatch()) return std::nullopt;
    return match.captured(1).toDouble();
}

// The frames Qt's reader and ffprobe find in the GIF.
std::pair<int, int> framesRead(const QString& gif) {
    QImageReader reader(gif, "gif");
    int qt = 0;
    while (!reader.read().isNull())
        ++qt;
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"), {"-v", "error", "-count_frames", "-select_streams", "v:0",
                                            "-show_entries", "stream=nb_read_frames", "-of", "csv=p=0", gif});
    probe.waitForFinished(-1);
    return {qt, probe.readAllStandardOutput().trimmed().toInt()};
}

double mebibytes(const QString& path) {
    return double(QFileInfo(path).size()) / (1024.0 * 1024.0);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const QString run = argument(arguments, QStringLiteral("run"));
    const QString package = argument(arguments, QStringLiteral("package"));
    const QString out = argument(arguments, QStringLiteral("out"));
    if (run == QLatin1String("ours")) return exportOurs(package, out);
    if (run == QLatin1String("frames")) return writeFrames(package, out);
    if (run == QLatin1String("sample")) {
        std::printf("%s\n", qPrintable(createSampleProject(out, PresetStore().defaultPreset()).url));
        return 0;
    }

    QTemporaryDir temporary;
    const QString keep = argument(arguments, QStringLiteral("keep"));
    const QDir folder(keep.isEmpty() ? temporary.path() : keep);
    if (!keep.isEmpty()) QDir().mkpath(keep);
    // The sample is made by a child too: a child's peak memory starts from this process's own,
    // which encoding the sample would raise.
    const QString sampleInfo = folder.filePath("sample.txt");
    if (!runChild({QStringLiteral("--run=sample"), QStringLiteral("--out=") + folder.filePath("projects")}, sampleInfo))
        return 1;
    QFile sampleFile(sampleInfo);
    if (!sampleFile.open(QIODevice::ReadOnly)) return 1;
    const QString packagePath = QString::fromLocal8Bit(sampleFile.readAll()).trimmed();
    const QString ours = folder.filePath("ours.gif");
    const QString peer = folder.filePath("ffmpeg.gif");
    RawFrames raw{folder.filePath("frames.rgb"), {}, {}};
    const QString framesInfo = folder.filePath("frames.txt");
    const QStringList onPackage = {QStringLiteral("--package=") + packagePath};

    const int askedRounds = argument(arguments, QStringLiteral("rounds")).toInt();
    const int rounds = askedRounds > 0 ? askedRounds : 3;
    std::vector<double> wallRatios, cpuRatios;
    for (int round = 1; round <= rounds; ++round) {
        const double load = loadAverage();
        const auto a = runChild(onPackage + QStringList{"--run=ours", "--out=" + ours});
        const auto f = runChild(onPackage + QStringList{"--run=frames", "--out=" + raw.path}, framesInfo);
        if (!a || !f) {
            std::fprintf(stderr, "a child failed\n");
            return 1;
        }
        if (raw.size.isEmpty()) {
            QFile info(framesInfo);
            info.open(QIODevice::ReadOnly);
            const QStringList fields = QString::fromLocal8Bit(info.readAll()).simplified().split(' ');
            if (fields.size() != 2) return 1;
            raw.size = fields[0];
            raw.rate = fields[1];
        }
        const auto p = runPeer(raw, folder.filePath("palette.png"), peer);
        if (!p) {
            std::fprintf(stderr, "ffmpeg failed\n");
            return 1;
        }
        const double peerWall = f->seconds + p->seconds;
        const double peerCpu = f->cpuSeconds + p->cpuSeconds;
        std::printf(
            "round %d (load %.1f): ours %.2f s, %.2f s CPU, %.0f MiB peak | render %.2f s + ffmpeg %.2f s "
            "= %.2f s, %.2f s CPU, ffmpeg %.0f MiB peak (render %.0f MiB)\n",
            round, load, a->seconds, a->cpuSeconds, a->peakMiB, f->seconds, p->seconds, peerWall, peerCpu,
            p->peakMiB, f->peakMiB);
        wallRatios.push_back(a->seconds / peerWall);
        cpuRatios.push_back(a->cpuSeconds / peerCpu);
    }
    const auto ourSSIM = ssim(ours, raw);
    const auto peerSSIM = ssim(peer, raw);
    const auto [ourQt, ourProbe] = framesRead(ours);
    const auto [peerQt, peerProbe] = framesRead(peer);
    std::printf("size: ours %.2f MiB, ffmpeg %.2f MiB (%.2fx)\n", mebibytes(ours), mebibytes(peer),
                mebibytes(ours) / mebibytes(peer));
    std::printf("SSIM against the frames: ours %.5f, ffmpeg %.5f\n", ourSSIM.value_or(0),
                peerSSIM.value_or(0));
    std::printf("frames read by Qt / ffprobe: ours %d / %d, ffmpeg %d / %d\n", ourQt, ourProbe, peerQt,
                peerProbe);
    std::printf("time: median %.2fx render + ffmpeg (wall), %.2fx (CPU) over %d rounds, load now %.1f\n",
                median(wallRatios), median(cpuRatios), rounds, loadAverage());
    return 0;
}
