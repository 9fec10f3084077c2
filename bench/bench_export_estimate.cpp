// The export sheet's size and time estimates against the exports themselves, for five
// destination presets and three kinds of take: the sample project (12 s), a still screen and a
// moving take (57 s each, 1920 × 1080 at 30 fps, with narration in a file of its own).
//
// For each take and preset it prints the table's upper bound, the measured estimate (a few
// spans of the take encoded by the exporters, as the sheet does off the main thread) with the
// time the measuring took, the real export's size and time (Exporter::exportProject, the call
// the export queue makes), and the measured estimate over the real figure for size and time.
//
// Usage: bench_export_estimate [--presets=N] [--takes=sample,still,moving]

#include "Render/export/ExportEstimate.h"
#include "Render/export/Exporter.h"
#include "Render/export/GIFPlan.h"
#include "Render/export/MeasuredEstimate.h"
#include "Render/export/VideoPlan.h"
#include "Render/media/MediaWriter.h"
#include "Render/sample/SampleVideo.h"
#include "VistrelCore/library/RecordingPreset.h"
#include "VistrelCore/project/ProjectStore.h"
#include "VistrelCore/recording/SampleProject.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>

#include <cmath>
#include <numbers>
#include <cstdio>
#include <vector>

using namespace vistrel;

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kFps = 30;
constexpr double kTakeSeconds = 57;

// A web page of headings, text lines and pictures, taller than the screen.
QImage page(int height) {
    QImage image(kWidth, height, QImage::Format_RGB32);
    image.fill(QColor(250, 250, 248));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    for (int y = 140, block = 0; y < height - 80; ++block) {
        if (block % 5 == 0) {
            font.setPixelSize(34);
            font.setBold(true);
            painter.setFont(font);
            painter.setPen(QColor(30, 30, 40));
            painter.drawText(QPoint(260, y), QStringLiteral("Section %1: getting started with the dashboard").arg(block / 5 + 1));
            y += 60;
        } else if (block % 7 == 3) {
            painter.fillRect(QRect(260, y, 760, 300), QColor::fromHsv((block * 37) % 360, 90, 220));
            painter.fillRect(QRect(320, y + 40, 300, 180), QColor::fromHsv((block * 71) % 360, 160, 180));
            y += 330;
        } else {
            font.setPixelSize(18);
            font.setBold(false);
            painter.setFont(font);
            painter.setPen(QColor(60, 60, 70));
            for (int line = 0; line < 4; ++line, y += 30)
                painter.drawText(QPoint(260, y),
                                 QStringLiteral("Line %1.%2 of the walkthrough text explains what the button does and "
                                                "where the settings live, then moves on to the next step.")
                                     .arg(block)
                                     .arg(line));
            y += 24;
        }
    }
    // The browser's own furniture, fixed at the top.
    painter.fillRect(QRect(0, 0, kWidth, 90), QColor(222, 225, 230));
    painter.fillRect(QRect(200, 28, 1200, 36), Qt::white);
    return image;
}

// Narration: a voice-like tone that rises and falls, with pauses.
std::vector<float> narration(double seconds) {
    const int rate = MediaWriter::kAudioSampleRate;
    std::vector<float> samples(std::size_t(seconds * rate) * 2);
    for (std::size_t i = 0; i < samples.size() / 2; ++i) {
        const double t = double(i) / rate;
        const double envelope = std::fmod(t, 4.0) < 3.0 ? 0.25 * (0.6 + 0.4 * std::sin(t * 7)) : 0;
        const float value = float(envelope * std::sin(2 * std::numbers::pi * (180 + 40 * std::sin(t * 1.3)) * t));
        samples[2 * i] = samples[2 * i + 1] = value;
    }
    return samples;
}

enum class Motion { still, moving };

// A 57 s take in a package of its own: the screen (still, or a page scrolled in bursts with the
// pointer moving), and narration.
ProjectPackage makeTake(const QString& folder, const QString& name, Motion motion) {
    const ProjectPackage package(ProjectStore::createPackage(name, folder));
    Project project(name);
    RecordingPreset().apply(project);
    project.sourceDuration = kTakeSeconds;
    project.capture.pixelWidth = kWidth;
    project.capture.pixelHeight = kHeight;
    project.capture.frameRate = kFps;
    project.capture.scale = 1;
    project.media.screen = QStringLiteral("screen.mp4");
    project.media.microphone = QStringLiteral("mic.m4a");

    MediaWriter::Settings settings;
    settings.video = MediaWriter::VideoSettings{.width = kWidth, .height = kHeight, .frameRate = kFps};
    MediaWriter screen(package.fileURL(project.media.screen), settings);
    const QImage tall = page(motion == Motion::still ? kHeight : kHeight * 6);
    const int frames = int(kTakeSeconds * kFps);
    double scroll = 0;
    for (int i = 0; i < frames; ++i) {
        const double t = double(i) / kFps;
        if (motion == Motion::moving && std::fmod(t, 6.0) < 1.5) scroll += 14;
        const int top = int(std::min(scroll, double(tall.height() - kHeight)));
        QImage frame = tall.copy(0, top, kWidth, kHeight);
        if (motion == Motion::moving) {
            QPainter painter(&frame);
            painter.setBrush(Qt::black);
            painter.drawEllipse(QPointF(900 + 500 * std::sin(t * 0.7), 500 + 300 * std::cos(t * 0.5)), 8, 8);
        }
        screen.writeVideoFrame(frame, *MediaTime::fromSeconds(t));
    }
    screen.finish();

    MediaWriter::Settings sound;
    sound.container = MediaWriter::Container::m4a;
    sound.audio = MediaWriter::AudioSettings{};
    MediaWriter mic(package.fileURL(*project.media.microphone), sound);
    mic.writeAudio(narration(kTakeSeconds));
    mic.finish();

    package.saveInputLog(InputLog{}, project);
    package.save(project);
    return package;
}

ExportEstimate tableEstimate(const Project& project, const ExportSettings& settings) {
    const double duration = project.timeMap().outputDuration();
    if (settings.format == ExportSettings::Format::gif) {
        const Exporter::GIFPlan plan = Exporter::planGIF(project, settings, duration);
        return ExportEstimate::estimate(settings.format, settings.codec, plan.frameRate, plan.size.width(),
                                        plan.size.height(), duration);
    }
    const Exporter::VideoPlan plan = Exporter::planVideo(project, settings);
    return ExportEstimate::estimate(settings.format, plan.codec, settings.frameRate, plan.size.width(),
                                    plan.size.height(), duration);
}

QString megabytes(double bytes) {
    return QString::number(bytes / 1e6, 'f', 2);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    int presetCount = 5;
    QStringList takes{QStringLiteral("sample"), QStringLiteral("still"), QStringLiteral("moving")};
    for (const QString& argument : app.arguments()) {
        if (argument.startsWith(QStringLiteral("--presets="))) presetCount = argument.mid(10).toInt();
        if (argument.startsWith(QStringLiteral("--takes="))) takes = argument.mid(8).split(u',');
    }
    const QStringList presetNames{QStringLiteral("YouTube 1080p60"), QStringLiteral("X / Twitter"),
                                  QStringLiteral("LinkedIn"), QStringLiteral("TikTok / Reels / Shorts"),
                                  QStringLiteral("Docs / README GIF")};

    QTemporaryDir folder;
    std::printf("%-7s %-16s %10s %10s %10s %6s | %8s %8s %8s %6s\n", "take", "preset", "table MB", "est. MB",
                "real MB", "ratio", "est. s", "real s", "meas. s", "ratio");
    for (const QString& take : takes) {
        ProjectPackage package = take == QStringLiteral("sample")
                                     ? SampleProject::create(folder.path(), RecordingPreset(),
                                                             [](const QString& path) { writeSampleVideo(path); })
                                     : makeTake(folder.path(), take, take == QStringLiteral("still") ? Motion::still
                                                                                                    : Motion::moving);
        const Project loaded = package.load();
        for (int i = 0; i < std::min<int>(presetCount, int(presetNames.size())); ++i) {
            const auto& presets = ExportSettings::presets();
            const auto preset = std::find_if(presets.begin(), presets.end(),
                                             [&](const ExportSettings::Preset& p) { return p.name == presetNames[i]; });
            Project project = loaded;
            if (preset->aspect) project.updateLook([&](Look& look) { look.aspect = *preset->aspect; });
            const ExportSettings& settings = preset->settings;
            const ExportEstimate table = tableEstimate(project, settings);

            QElapsedTimer measuring;
            measuring.start();
            const ExportEstimate measured = Exporter::measureEstimate(project, package, settings);
            const double measuringSeconds = measuring.nsecsElapsed() / 1e9;

            const QString path = QDir(folder.path()).filePath(QStringLiteral("%1-%2.%3").arg(take).arg(i).arg(fileExtension(settings.format)));
            ExportProgress progress;
            QElapsedTimer exporting;
            exporting.start();
            Exporter::exportProject(project, package, settings, path, progress);
            const double exportSeconds = exporting.nsecsElapsed() / 1e9;
            const double bytes = double(QFileInfo(path).size());
            QFile::remove(path);

            std::printf("%-7s %-16s %10s %10s %10s %6.2f | %8.1f %8.1f %8.1f %6.2f\n", qPrintable(take),
                        qPrintable(presetNames[i].left(16)), qPrintable(megabytes(double(table.bytes))),
                        qPrintable(megabytes(double(measured.bytes))), qPrintable(megabytes(bytes)),
                        double(measured.bytes) / bytes, measured.seconds, exportSeconds, measuringSeconds,
                        measured.seconds / exportSeconds);
            std::fflush(stdout);
        }
    }
    return 0;
}
