#include "Render/recording/TakePictureChanges.h"

#include "Render/media/MediaError.h"
#include "Render/recording/RecordingFinalization.h"
#include "Render/vision/PictureChanges.h"
#include "Render/vision/ScreenFrameReader.h"
#include "VistrelCore/support/PackageFileResolver.h"

namespace vistrel::TakePictureChanges {

std::optional<InputLog> read(const ProjectPackage& package, const Project& project, const InputLog& log,
                             std::stop_token stop) {
    const std::optional<QString> screen = resolvePackageFile(package.url, project.media.screen);
    if (!screen || !(project.sourceDuration > 0)) return std::nullopt;
    InputLog read = readScreenChanges(*screen, log, stop);
    if (stop.stop_requested()) return std::nullopt;
    try {
        ScreenFrameReader frames(*screen);
        // Once stopping is asked for, no more frames are decoded: the looks left see no picture.
        PictureChanges::read(
            read,
            [&](double seconds) -> std::optional<QImage> {
                if (stop.stop_requested()) return std::nullopt;
                return frames(seconds);
            },
            project.sourceDuration);
    } catch (const MediaError&) {
        return std::nullopt;
    }
    if (stop.stop_requested()) return std::nullopt;
    return read;
}

} // namespace vistrel::TakePictureChanges
