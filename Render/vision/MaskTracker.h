#pragma once

#include "Render/platform/ObjectTracker.h"
#include "VistrelCore/project/MaskKeyframe.h"
#include "VistrelCore/project/PrivacyMask.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QImage>

#include <functional>
#include <optional>
#include <vector>

// Makes a privacy mask follow the content under it: the screen video is sampled over the
// mask's range, the tracker follows the content, and each keyframe keeps the mask's size,
// centred on the tracked box.
namespace vistrel::MaskTracker {

class Failure : public UserFacingError {
public:
    // "Tracking lost the area almost immediately. …"
    static Failure lostTarget();
    using UserFacingError::UserFacingError;
};

// The frame shown at a time (recording seconds) and that frame's own time; nothing past the end.
struct Frame {
    double time = 0;
    QImage image;
};
using FrameReader = std::function<std::optional<Frame>(double seconds)>;
using Progress = std::function<void(double)>;
using Cancelled = std::function<bool()>;

// Below this confidence the target counts as lost.
inline constexpr double kMinConfidence = 0.3;

// The keyframes of `mask` over [start, end] (already limited to the recording), sampled `rate`
// times a second from `frames`. Throws Failure::lostTarget when the target is lost on the
// first or second tracked frame, and CancellationError when `cancelled` says so.
std::vector<MaskKeyframe> track(const PrivacyMask& mask, double start, double end, const FrameReader& frames,
                                ObjectTracker& tracker, double rate, const Progress& progress = {},
                                const Cancelled& cancelled = {});

// The same over the project's screen video. A missing or unreadable video is
// VistrelError::missingMedia("screen video").
std::vector<MaskKeyframe> track(const PrivacyMask& mask, const Project& project, const QString& packageFolder,
                                double rate, const Progress& progress = {}, const Cancelled& cancelled = {});

} // namespace vistrel::MaskTracker
