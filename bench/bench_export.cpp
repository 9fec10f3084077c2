// Exporting a styled movie: 60 s of 1080p60 H.264 (the recording named on the command line, or
// one made with the ffmpeg command) exported at 1080p60 H.264 with the default look (padding,
// rounded corners, soft shadow over the background) and two 1.6x zooms. Prints the wall time
// and the peak resident memory; compare with the same styling done by the ffmpeg command.
//
// Usage: bench_export [RECORDING]

#include "Render/export/Exporter.h"
#include "Render/export/VideoExporter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>

using namespace vistrel;

namespace {

constexpr double kSeconds = 60;
constexpr int kRate = 60;

bool makeRecording(const QString& path) {
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-v", "error", "-nostdin", "-y", "-f", "lavfi", "-i",
                            QStringLiteral("testsrc2=size=1920x1080:rate=%1:duration=%2").arg(kRate).arg(kSeconds),
                            "-c:v", "libx264", "-preset", "veryfast", "-crf", "12", "-pix_fmt", "yuv420p", "-g",
                            "120", path});
    return ffmpeg.waitForFinished(-1) && ffmpeg.exitCode() == 0;
}

Project styledProject() {
    Project project(QStringLiteral("Bench"));
    project.sourceDuration = kSeconds;
    project.capture.pixelWidth = 1920;
    project.capture.pixelHeight = 1080;
    project.capture.frameRate = kRate;
    const auto focus = ZoomSegment::Focus::fixed({0.625, 0.37});
    project.timeline.zooms = {ZoomSegment({10, 21.5}, 1.6, focus, ZoomSegment::Source::manual),
                              ZoomSegment({35, 46.5}, 1.6, focus, ZoomSegment::Source::manual)};
    return project;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QTemporaryDir folder;
    const QString screen = QDir(folder.path()).filePath("screen.mov");
    const QStringList arguments = app.arguments();
    if (arguments.size() > 1 ? !QFile::link(QFileInfo(arguments[1]).absoluteFilePath(), screen)
                             : !makeRecording(screen)) {
        std::fprintf(stderr, "no recording to export\n");
        return 1;
    }

    const Project project = styledProject();
    const ProjectPackage package(folder.path());
    const ExportSettings settings(ExportSettings::Format::mp4, ExportSettings::Codec::h264, 1080, kRate);
    ExportProgress progress;

    const auto start = std::chrono::steady_clock::now();
    Exporter::exportProject(project, package, settings, QDir(folder.path()).filePath("styled.mp4"), progress);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("styled export of %.0f s at 1080p%d: %.1f s, peak memory %.0f MiB\n", kSeconds, kRate,
                elapsed.count(), double(usage.ru_maxrss) / 1024.0);
    return 0;
}
