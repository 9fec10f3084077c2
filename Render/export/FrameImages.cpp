#include "Render/export/FrameImages.h"

#include "Render/frame/RenderScene.h"
#include "Render/composition/CompositionBuilder.h"
#include "Render/composition/Compositor.h"
#include "Render/media/MediaError.h"
#include "Render/media/VideoDecoder.h"
#include "VistrelCore/support/PackageFileResolver.h"

#include <algorithm>
#include <cmath>

namespace vistrel::Exporter {

namespace {

constexpr int kFrameImageRate = 30;
// Frame times are taken on a clock of this many units a second.
constexpr std::int64_t kFrameTimescale = 600;
// How far before the end the last frame is taken.
constexpr double kEndMarginSeconds = 0.05;
// The largest side a scaled-down source frame is asked to fit.
constexpr double kMaxFittedSide = 1'000'000;

MediaTime frameTime(double seconds) {
    return MediaTime::fromSeconds(seconds, kFrameTimescale).value_or(MediaTime());
}

} // namespace

QImage frameImage(const Project& project, const ProjectPackage& package, int height, double outputSeconds,
                  const OutputFrameRendererFactory& frameRendererFactory) {
    const InputLog log = package.loadInputLog(project);
    const QSize canvas = RenderScene::canvasSize(project, height);
    const BuiltComposition built = CompositionBuilder::build(
        project, package, log, canvas.width(), canvas.height(), kFrameImageRate, frameRendererFactory);
    const double latest = std::max(built.duration - kEndMarginSeconds, 0.0);
    const double seconds = std::isnan(outputSeconds) ? 0 : std::clamp(outputSeconds, 0.0, latest);
    // The frame of the exported movie that shows this moment, so both draw the same picture.
    const VideoComposition& video = built.videoComposition;
    Compositor compositor(built.composition, video);
    return compositor.renderFrame(video.frameTime(video.frameIndex(built.total, seconds))).image;
}

QImage sourceFrameImage(const ProjectPackage& package, const Project& project, double sourceSeconds,
                        double maxSide) {
    const std::optional<QString> path = resolvePackageFile(package.url, project.media.screen);
    if (!path)
        throw MediaError(
            QStringLiteral("The screen recording (%1) can't be opened.").arg(project.media.screen));
    const double latest = std::max(project.sourceDuration - kEndMarginSeconds, 0.0);
    const double seconds = std::isnan(sourceSeconds) ? 0 : std::min(latest, std::max(sourceSeconds, 0.0));

    VideoDecoder decoder(*path);
    const auto frame = decoder.frameAt(frameTime(seconds));
    if (!frame)
        throw MediaError(
            QStringLiteral("The screen recording (%1) has no frames.").arg(project.media.screen));
    QImage image = frame->image();
    if (image.isNull())
        throw MediaError(QStringLiteral("There is not enough memory for a frame of the recording."));
    if (maxSide > 0) {
        const int side = int(std::clamp(std::floor(maxSide), 1.0, kMaxFittedSide));
        if (image.width() > side || image.height() > side)
            image = image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return image;
}

} // namespace vistrel::Exporter
