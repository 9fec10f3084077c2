#pragma once

#include "Render/export/ExportSettings.h"

#include <QSizeF>
#include <QString>

#include <vector>

namespace vistrel {

class Project;

namespace Exporter {

// What a video export of a project will really write, with a plain note for each change made
// to the request.
struct VideoPlan {
    QSizeF size; // whole, even pixels
    ExportSettings::Codec codec = ExportSettings::Codec::h264;
    std::vector<QString> notes; // in the order the changes were made
    bool upscaled = false;      // more than 5% larger than the recording's crop both ways

    bool operator==(const VideoPlan&) const = default;
};

// The frame size and codec for the settings' height and codec: the short side is kept within
// 144...2160, a frame too large for H.264 switches to HEVC, and one too large for the encoder
// is scaled down. Pure; the export sheet and the export make the same plan.
VideoPlan planVideo(const Project& project, const ExportSettings& settings);

// The frame rate a video is exported at: the settings' rate within 1...120.
int videoFrameRate(const ExportSettings& settings);

} // namespace Exporter
} // namespace vistrel
