#include "Render/export/VideoPlan.h"

#include "Render/frame/RenderScene.h"
#include "Render/export/ExportPlanText.h"
#include "Render/export/ExporterLimits.h"

#include <algorithm>
#include <cmath>

namespace vistrel::Exporter {
namespace {

constexpr double kH264MaxLongSide = 4096;
constexpr double kH264MaxArea = 4096.0 * 2176;
constexpr double kEncoderMaxLongSide = 8192;
constexpr double kEncoderMaxArea = 8192.0 * 4320;
constexpr double kUpscaleTolerance = 1.05;

double longSide(QSizeF size) {
    return std::max(size.width(), size.height());
}

} // namespace

VideoPlan planVideo(const Project& project, const ExportSettings& settings) {
    VideoPlan plan;
    QSizeF size = RenderScene::canvasSize(project, plannedShortSide(settings.height));
    const double area = size.width() * size.height();

    plan.codec = settings.codec;
    if (plan.codec == ExportSettings::Codec::h264 &&
        (longSide(size) > kH264MaxLongSide || area > kH264MaxArea)) {
        plan.codec = ExportSettings::Codec::hevc;
        plan.notes.push_back(sizeText(size) +
                             QStringLiteral(" is larger than H.264 allows, so HEVC is used."));
    }

    if (!(longSide(size) <= kEncoderMaxLongSide && area <= kEncoderMaxArea)) {
        const double scale =
            std::min(std::sqrt(kEncoderMaxArea / area), kEncoderMaxLongSide / longSide(size));
        // One pixel less before rounding keeps the rounded sides inside the limit.
        const QSizeF reduced(evenPixels(size.width() * scale - 1),
                             evenPixels(size.height() * scale - 1));
        plan.notes.push_back(sizeText(size) +
                             QStringLiteral(" is larger than the encoder allows, so the video is ") +
                             sizeText(reduced) + u'.');
        size = reduced;
    }
    plan.size = size;

    const QSizeF source = RenderScene::croppedSourceSize(project);
    plan.upscaled = source.width() > 0 && source.height() > 0 &&
                    size.width() > source.width() * kUpscaleTolerance &&
                    size.height() > source.height() * kUpscaleTolerance;
    return plan;
}

int videoFrameRate(const ExportSettings& settings) {
    return std::clamp(settings.frameRate, 1, maxVideoFrameRate);
}

} // namespace vistrel::Exporter
