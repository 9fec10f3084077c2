#include "Render/export/GIFPlan.h"

#include "Render/frame/RenderScene.h"
#include "Render/export/ExportPlanText.h"
#include "Render/export/ExporterLimits.h"
#include "VistrelCore/project/Project.h"

#include <algorithm>
#include <cmath>

namespace vistrel::Exporter {
namespace {

constexpr double kMinRequestedWidth = 64;
constexpr double kMinReducedWidth = 160;
// Pixels of all frames together that a GIF may take while it is being made.
constexpr double kMemoryBudgetPixels = 400'000'000;

} // namespace

GIFPlan planGIF(const Project& project, const ExportSettings& settings,
                std::optional<double> durationSeconds) {
    const double duration = durationSeconds ? *durationSeconds : project.timeMap().outputDuration();
    const QSizeF canvas = RenderScene::canvasSize(project, plannedShortSide(settings.height));

    GIFPlan plan;
    plan.frameRate = std::clamp(settings.gifFrameRate, 1, maxGIFFrameRate);
    if (plan.frameRate * duration > maxGIFFrames) {
        // At most 1500 / 0.001 frames a second, so the value fits an int.
        plan.frameRate = std::max(1, static_cast<int>(std::floor(maxGIFFrames / std::max(0.001, duration))));
        plan.notes.push_back(
            QStringLiteral("The GIF frame rate was lowered to %1 fps to stay under %2 frames.")
                .arg(plan.frameRate)
                .arg(maxGIFFrames));
    }

    // Counted as doubles: an edit of any length cannot overflow them.
    double width = std::min(std::max(kMinRequestedWidth, double(settings.gifWidth)), canvas.width());
    const double frames = std::max(1.0, std::ceil(plan.frameRate * duration));
    const double memory = width * width * canvas.height() / canvas.width() * frames;
    if (memory > kMemoryBudgetPixels) {
        width = std::max(kMinReducedWidth, width * std::sqrt(kMemoryBudgetPixels / memory));
        plan.notes.push_back(
            QStringLiteral("The GIF was reduced to %1 px wide to keep its memory use in check.")
                .arg(QString::number(evenPixels(width))));
    }
    // Both sides from the unrounded width, so the GIF keeps the video frame's shape.
    plan.size = QSizeF(evenPixels(width),
                       evenPixels(canvas.height() * width / canvas.width()));

    if (duration > longestAcceptedGIFSeconds) plan.error = ExportError::gifTooLong(duration, maxGIFSeconds);
    return plan;
}

} // namespace vistrel::Exporter
