#include "Vistrel/hub/VideoImport.h"

#include "Render/media/MediaError.h"
#include "Render/media/MediaInfo.h"
#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/project/PackageBuilder.h"
#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/FileSystemError.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace vistrel::VideoImport {

namespace {

constexpr int kFallbackFrameRate = 30;
constexpr int kHighestFrameRate = 1000;
// Larger than any real picture; a track claiming more is damaged.
constexpr int kLargestSide = 65536;

void describeMovie(Project& project, const MediaInfo& info) {
    double seconds = 0;
    for (const MediaInfo::Track& track : info.tracks)
        seconds = std::max(seconds, track.timeRange.duration.seconds());
    project.sourceDuration = seconds;

    const std::vector<MediaInfo::Track> video = info.tracksOf(MediaKind::video);
    if (video.empty()) return; // a sound-only movie keeps the defaults of a new recording
    const MediaInfo::Track& track = video.front();
    QSize size = track.naturalSize;
    if (size.width() <= 0 || size.height() <= 0 || size.width() > kLargestSide || size.height() > kLargestSide)
        throw MediaError(QCoreApplication::translate("VideoImport", "The video's picture size can't be read."));
    if (track.rotationDegrees == 90 || track.rotationDegrees == 270) size.transpose();
    project.capture.pixelWidth = size.width();
    project.capture.pixelHeight = size.height();
    project.capture.frameRate = frameRate(track.frameRate);
}

} // namespace

int frameRate(std::optional<double> declared) {
    if (!declared || !std::isfinite(*declared) || *declared < 1 || *declared > kHighestFrameRate)
        return kFallbackFrameRate;
    return int(*declared);
}

ProjectPackage importVideo(const QString& moviePath, const QString& projectsFolder) {
    const QFileInfo movie(moviePath);
    if (!movie.isFile()) throw FileSystemError::reading(moviePath);
    const QString name = movie.completeBaseName();
    const QString screen = QStringLiteral("screen.") + (movie.suffix().isEmpty() ? QStringLiteral("mov") : movie.suffix());
    // The user's own file is read before anything is made of it, so that what fails names the
    // file they chose, and a file that isn't a video leaves no project behind.
    const MediaInfo info = MediaInfo::probe(movie.absoluteFilePath());
    return ProjectStore::createPackageFrom(name, projectsFolder, [&](const ProjectPackage& package) {
        FileOperations::copyItem(movie.absoluteFilePath(), package.fileURL(screen));
        Project project(name);
        project.media.screen = screen;
        project.capture.targetDescription = QCoreApplication::translate("VideoImport", "Imported video");
        project.capture.scale = 1.0;
        Look look = project.look();
        look.cursor.visible = false;
        project.setLook(look);
        describeMovie(project, info);
        package.save(project);
        package.saveInputLog(InputLog::empty, project);
    });
}

} // namespace vistrel::VideoImport
