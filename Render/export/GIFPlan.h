#pragma once

#include "Render/export/ExportError.h"
#include "Render/export/ExportSettings.h"

#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

namespace vistrel {

class Project;

namespace Exporter {

// What a GIF export of a project will really write, with a plain note for each change made
// to the request, and the reason when the GIF cannot be made at all.
struct GIFPlan {
    QSizeF size;                      // whole, even pixels, the shape of the video frame
    int frameRate = 15;               // 1...50
    std::vector<QString> notes;       // in the order the changes were made
    std::optional<ExportError> error; // gifTooLong, when the edit is too long for a GIF

    bool operator==(const GIFPlan&) const = default;
};

// The GIF's size and frame rate for the settings: the frame rate kept within 1...50 and
// lowered to stay within the frame budget, the width kept within the video frame and lowered
// to keep the memory of all frames in check. The plan is complete also when `error` is set.
// `durationSeconds` is the length of the edit, finite and not negative; by default the
// project's output duration. Pure.
GIFPlan planGIF(const Project& project, const ExportSettings& settings,
                std::optional<double> durationSeconds = std::nullopt);

} // namespace Exporter
} // namespace vistrel
