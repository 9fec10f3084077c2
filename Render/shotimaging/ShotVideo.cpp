#include "Render/shotimaging/ShotVideo.h"

#include "Render/export/Exporter.h"
#include "Render/media/MediaError.h"
#include "Render/media/MediaTime.h"
#include "Render/media/MediaWriter.h"
#include "Render/shotimaging/ShotImaging.h"
#include "Render/shotimaging/ShotRenderer.h"
#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/project/PackageBuilder.h"
#include "VistrelCore/shots/ShotVideoPlan.h"
#include "VistrelCore/support/CancellationError.h"
#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/FileSystemError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUuid>

#include <cmath>

namespace vistrel {

namespace {

const QString kScreenFile = QStringLiteral("screen.mov");

void checkStop(const std::stop_token& stop) {
    if (stop.stop_requested()) throw CancellationError();
}

// The package's name: the title trimmed, never empty and never a hidden name.
QString projectName(const QString& title) {
    const QString trimmed = title.trimmed();
    if (trimmed.isEmpty()) return QCoreApplication::translate("ShotVideo", "Shot video");
    if (trimmed.startsWith(u'.')) return QCoreApplication::translate("ShotVideo", "Shot video") + u' ' + trimmed;
    return trimmed;
}

// A background picture the look names by a relative path is looked up in the shot's package and
// copied into the project under its file name; without it the video takes the default background.
void bringBackground(Look& look, const std::optional<ShotPackage>& shotPackage, const ProjectPackage& project) {
    const auto* image = std::get_if<Background::Image>(&look.background.value);
    if (!image || QDir::isAbsolutePath(image->path)) return;
    const std::optional<QString> source = shotPackage ? ShotImaging::fileURL(image->path, shotPackage->url)
                                                      : std::optional<QString>();
    if (!source || !QFileInfo(*source).isFile()) {
        look.background = Look().background;
        return;
    }
    const QString name = QFileInfo(*source).fileName();
    FileOperations::copyItem(*source, project.fileURL(name));
    look.background = Background::image(name);
}

void writeStillVideo(const QImage& picture, double seconds, const QString& path, const std::stop_token& stop) {
    MediaWriter::VideoSettings video;
    video.width = picture.width();
    video.height = picture.height();
    video.frameRate = ShotVideo::kStillFrameRate;
    video.keyFrameIntervalSeconds = 1; // a key frame at least every five frames
    const int frames = int(std::ceil(seconds * ShotVideo::kStillFrameRate));
    try {
        MediaWriter writer(path, {.container = MediaWriter::Container::quickTime, .video = video});
        for (int frame = 0; frame < frames; ++frame) {
            checkStop(stop);
            const auto time = MediaTime::fromTicks(std::int64_t(frame) * MediaTime::kTicksPerSecond /
                                                   ShotVideo::kStillFrameRate);
            if (!writer.writeVideoFrame(picture, time))
                throw ShotVideoFailure::writer(QCoreApplication::translate("ShotVideo", "append failed"));
        }
        checkStop(stop);
        writer.finish();
    } catch (const MediaError& error) {
        throw ShotVideoFailure::writer(error.description());
    }
}

double clampedLength(double duration) {
    if (!std::isfinite(duration)) return 8;
    return std::clamp(duration, ShotVideoPlan::kShortestLength, ShotVideoPlan::kLongestLength);
}

// Reports through `progress` with each value mapped by `map`.
ShotVideo::Progress mapped(const ShotVideo::Progress& progress, std::function<double(double)> map) {
    return [progress, map = std::move(map)](double fraction) {
        if (progress) progress(map(fraction));
    };
}

} // namespace

ShotVideoFailure ShotVideoFailure::writer(const QString& reason) {
    return ShotVideoFailure(QCoreApplication::translate("ShotVideo", "Couldn't write the video: %1").arg(reason));
}

ShotVideoFailure ShotVideoFailure::cantDraw() {
    return ShotVideoFailure(QCoreApplication::translate("ShotVideo", "Couldn't draw the shot."));
}

namespace ShotVideo {

QImage stillPicture(const Shot& shot, const QImage& original) {
    ShotRenderer::Options options;
    options.appliesLook = false;
    options.includesSteps = true;
    options.maxPixel = kLongestSide;
    const std::optional<ShotRenderer::Result> drawn = ShotRenderer::draw(shot, original, options);
    if (!drawn || drawn->image.isNull()) throw ShotVideoFailure::cantDraw();
    QImage picture = drawn->image;
    const qint64 area = qint64(picture.width()) * picture.height();
    if (picture.width() > kLongestSide || picture.height() > kLongestSide || area > kLargestArea) {
        const double factor = std::min({double(kLongestSide) / picture.width(), double(kLongestSide) / picture.height(),
                                        std::sqrt(double(kLargestArea) / double(area))});
        picture = picture.scaled(std::max(2, int(picture.width() * factor)), std::max(2, int(picture.height() * factor)),
                                 Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    const int width = std::max(2, picture.width() & ~1);
    const int height = std::max(2, picture.height() & ~1);
    if (width != picture.width() || height != picture.height()) {
        picture = picture.width() >= 2 && picture.height() >= 2
                      ? picture.copy(0, 0, width, height)
                      : picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (picture.isNull()) throw ShotVideoFailure::cantDraw();
    return picture.convertToFormat(QImage::Format_RGB32);
}

ExportSettings exportSettings(const ShotVideoOptions& options) {
    if (options.format == ShotVideoFormat::gif) {
        const int width = options.aspect == ShotVideoAspect::r16x9 ? 800 : options.aspect == ShotVideoAspect::r1x1 ? 600 : 450;
        return ExportSettings(ExportSettings::Format::gif, ExportSettings::Codec::h264, 1080, 30, width, 15);
    }
    // The exporter takes the frame's short side; a portrait frame 1080 high is 608 wide.
    const int shortSide = options.aspect == ShotVideoAspect::r9x16 ? 608 : 1080;
    return ExportSettings(ExportSettings::Format::mp4, ExportSettings::Codec::h264, shortSide, 30);
}

MadeProject makeProject(const Shot& shot, const std::optional<ShotPackage>& package, const QImage& original,
                        const ShotVideoOptions& options, const QString& folder, const Progress& progress,
                        std::stop_token stop) {
    checkStop(stop);
    const double length = clampedLength(options.duration);
    std::optional<Project> made;
    const ProjectPackage built = ProjectStore::createPackageFrom(projectName(shot.title), folder, [&](const ProjectPackage& building) {
        const QImage picture = stillPicture(shot, original);
        if (progress) progress(0.3);
        Project project(projectName(shot.title));
        project.sourceDuration = length;
        project.capture.pixelWidth = picture.width();
        project.capture.pixelHeight = picture.height();
        project.capture.scale = 1;
        project.capture.frameRate = 30;
        project.capture.targetDescription = QCoreApplication::translate("ShotVideo", "Shot");
        project.media.screen = kScreenFile;
        Look look = ShotVideoPlan::look(shot, options.aspect);
        bringBackground(look, package, building);
        project.setLook(look);
        project.autoZoom.enabled = false;
        project.timeline.zooms = ShotVideoPlan::zoomSegments(shot, options.aspect, options.motion, length);
        project.meta.title = shot.title;
        project.tags = {QStringLiteral("shot")};
        writeStillVideo(picture, length, building.fileURL(kScreenFile), stop);
        if (progress) progress(0.9);
        building.save(project);
        building.saveInputLog(InputLog::empty, project);
        checkStop(stop);
        made = std::move(project);
    });
    if (progress) progress(1);
    return {built, *made};
}

ExportResult exportVideo(const Shot& shot, const std::optional<ShotPackage>& package, const QImage& original,
                         const ShotVideoOptions& options, const QString& destination, const QString& workFolder,
                         const Progress& progress, std::stop_token stop) {
    const QString work = QDir::cleanPath(workFolder) + QStringLiteral("/VistrelShotVideo-") +
                         QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    FileOperations::createFolders(QDir::cleanPath(workFolder));
    if (!FileOperations::createFolderIfFree(work)) throw FileSystemError::alreadyExists(work);
    struct Cleanup {
        QString path;
        ~Cleanup() { FileOperations::removeQuietly(path); }
    } cleanup{work};

    const MadeProject made = makeProject(shot, package, original, options, work,
                                         mapped(progress, [](double f) { return f * 0.2; }), stop);
    checkStop(stop);
    ExportProgress exportProgress(mapped(progress, [](double f) { return 0.2 + 0.8 * f; }));
    ExportResult result =
        Exporter::exportProject(made.project, made.package, exportSettings(options), destination, exportProgress, stop);
    if (stop.stop_requested()) {
        FileOperations::removeQuietly(destination);
        throw CancellationError();
    }
    if (progress) progress(1);
    return result;
}

} // namespace ShotVideo

} // namespace vistrel
