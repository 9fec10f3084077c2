#pragma once

#include "Render/composition/OutputFrameRenderer.h"
#include "Render/media/MediaTime.h"

#include <QSize>

#include <memory>
#include <optional>
#include <vector>

namespace vistrel {

// The colour description written with output frames. Values are the ISO/IEC 23091-2 code
// points that FFmpeg and the encoders use.
struct VideoColorTags {
    int primaries = 1; // ITU-R BT.709
    int transfer = 1;  // ITU-R BT.709
    int matrix = 1;    // ITU-R BT.709
    bool operator==(const VideoColorTags&) const = default;
};

// How the frames of a composition are drawn: every output frame comes from the frame renderer,
// given the screen track's frame, the camera track's frame and the output time.
struct VideoComposition {
    // Screen and camera travel on these composition tracks.
    static constexpr int kScreenTrackID = 1;
    static constexpr int kCameraTrackID = 2;

    // One instruction covers the whole composition.
    struct Instruction {
        MediaTimeRange timeRange;
        std::vector<int> requiredSourceTrackIDs; // the screen, then the camera when there is one
        int screenTrackID = kScreenTrackID;
        std::optional<int> cameraTrackID;
        std::shared_ptr<const OutputFrameRenderer> renderer;
        // The picture drawn in place of a missing screen frame: black of the recorded screen's size.
        QSize blankScreenSize;
    };

    QSize renderSize;
    int framesPerSecond = 30;
    VideoColorTags colorTags;
    Instruction instruction;

    // The output time of frame `index`: index / framesPerSecond, to the nearest tick.
    MediaTime frameTime(std::int64_t index) const;
    // How many frames cover `duration`: every frame that starts before it.
    std::int64_t frameCount(MediaTime duration) const;
    // The index of the frame covering `seconds` (it starts at or before them) within
    // `duration`: the frame the exporter writes for that moment. Below 0, or not a number, gives
    // the first frame; past the end, the last.
    std::int64_t frameIndex(MediaTime duration, double seconds) const;
};

} // namespace vistrel
