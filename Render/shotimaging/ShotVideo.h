#pragma once

#include "Render/export/ExportResult.h"
#include "Render/export/ExportSettings.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/project/ProjectPackage.h"
#include "VistrelCore/shots/Shot.h"
#include "VistrelCore/shots/ShotPackage.h"
#include "VistrelCore/shots/ShotVideoOptions.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QImage>
#include <QString>

#include <functional>
#include <optional>
#include <stop_token>

namespace vistrel {

// Why a shot video could not be made; the description is what the user is told.
class ShotVideoFailure : public UserFacingError {
public:
    // "Couldn't write the video: <reason>"
    static ShotVideoFailure writer(const QString& reason);
    // "Couldn't draw the shot."
    static ShotVideoFailure cantDraw();

private:
    using UserFacingError::UserFacingError;
};

// A shot turned into a short video: the drawn shot as a still screen recording, set in the shot's
// look, with the camera moves of ShotVideoPlan as the timeline's zooms. Both calls block and
// check `stop` while they write: run them off the user-interface thread. A stop throws
// CancellationError; every failure and every stop leaves no partial file or folder behind.
namespace ShotVideo {

using Progress = std::function<void(double fraction)>;

struct MadeProject {
    ProjectPackage package;
    Project project;
};

// The still video's frame rate; it shows one picture, so a few frames a second are enough.
inline constexpr int kStillFrameRate = 5;
// The drawn shot's limits: the encoder's largest picture, kept even on both sides.
inline constexpr int kLongestSide = 4096;
inline constexpr qint64 kLargestArea = 8'912'896;

// The shot drawn with its marks and crop, without its look, within the limits above.
QImage stillPicture(const Shot& shot, const QImage& original);

// The exporter's settings for the options: MP4 as H.264 1080 pixels high at 30 frames a second,
// GIF 800, 600 or 450 pixels wide (16:9, 1:1, 9:16) at 15 frames a second.
ExportSettings exportSettings(const ShotVideoOptions& options);

// A new project in `folder`, named after the shot's title ("Shot video" when that is empty),
// tagged "shot"; its screen recording is ⌈5 × length⌉ frames of the still picture. A background
// picture the look names inside the shot's package is copied into the project. Reports 0.3 when
// the shot is drawn, 0.9 when the still video is written and 1 when the package is in place.
MadeProject makeProject(const Shot& shot, const std::optional<ShotPackage>& package, const QImage& original,
                        const ShotVideoOptions& options, const QString& folder, const Progress& progress,
                        std::stop_token stop = {});

// The video exported at `destination` (an existing file is replaced), by way of a project built
// in a fresh folder under `workFolder` that is removed afterwards. Reports 0.06, 0.18 and 0.2
// while the project is built, then 0.2 + 0.8 × the exporter's progress, then 1.
ExportResult exportVideo(const Shot& shot, const std::optional<ShotPackage>& package, const QImage& original,
                         const ShotVideoOptions& options, const QString& destination, const QString& workFolder,
                         const Progress& progress, std::stop_token stop = {});

} // namespace ShotVideo

} // namespace vistrel
