#include "Render/export/MovieFrames.h"

#include "Render/composition/CompositionBuilder.h"
#include "Render/composition/SceneFrameRenderer.h"
#include "Render/export/ExportError.h"

#include <QThread>

#include <algorithm>
#include <cmath>

namespace vistrel::Exporter {
namespace {

// Frames drawn at once. Each drawing holds about four pictures of the output's size (its decoded
// source converted, the frame, the screen picture scaled and the frame's working copies): 33 MB
// at 1080p, 133 MB at 2160p, and each drawing thread keeps the high-water mark of its own malloc
// arena. The encoder takes most of the processor, so past a few drawing threads more only wait
// for it, holding their pictures: two at 1080p and above keep it fed (three took as long or
// longer, 3-10 % more processor time beside other load and 30-50 MiB more at the peak). Two
// also on two cores: one there took longer and no less processor time.
constexpr double kDrawingBudgetBytes = 70.0 * 1024 * 1024;
constexpr double kPicturesPerDrawing = 4;
constexpr int kFewestDrawingThreads = 2;

int drawingThreads(QSize size) {
    const double perDrawing = kPicturesPerDrawing * 4 * double(size.width()) * double(size.height());
    const int withinBudget = int(kDrawingBudgetBytes / std::max(perDrawing, 1.0));
    return std::clamp(withinBudget, kFewestDrawingThreads,
                      std::max(kFewestDrawingThreads, QThread::idealThreadCount()));
}

// The frames to write, and where their sound ends: the whole edit, or the part of it `span`
// covers, whose sound ends where the frame after its last one would start.
struct FramesToWrite {
    FrameTimes times;
    MediaTime end;
};

FramesToWrite framesToWrite(MediaTime total, int fps, const std::optional<ExportSpan>& span) {
    const FrameTimes all = FrameTimes::before(total, fps);
    if (!span) return {all, total};
    const std::int64_t first = std::clamp<std::int64_t>(span->firstFrame, 0, all.size());
    const std::int64_t count = std::clamp<std::int64_t>(span->frameCount, 0, all.size() - first);
    return {FrameTimes::regular(first, count, fps),
            std::min(total, FrameTimes::regular(first + count, 1, fps).at(0))};
}

MediaWriter::VideoCodec writerCodec(ExportSettings::Codec codec) {
    return codec == ExportSettings::Codec::hevc ? MediaWriter::VideoCodec::hevc
                                                : MediaWriter::VideoCodec::h264;
}

MediaWriter::VideoSettings streamOf(const VideoPlan& plan, int fps) {
    MediaWriter::VideoSettings video;
    video.width = int(plan.size.width());
    video.height = int(plan.size.height());
    video.codec = writerCodec(plan.codec);
    video.frameRate = fps;
    video.timing = MediaWriter::VideoSettings::Timing::constantRate;
    return video;
}

BuiltComposition buildAt(const Project& project, const ProjectPackage& package, const VideoPlan& plan, int fps) {
    const double outputSeconds = project.timeMap().outputDuration();
    if (!std::isfinite(outputSeconds) || outputSeconds < 1.0 / fps) throw ExportError::emptyEdit();
    const InputLog log = package.loadInputLog(project);
    BuiltComposition built = CompositionBuilder::build(project, package, log, plan.size.width(), plan.size.height(), fps,
                                                       makeSceneFrameRenderer);
    if (built.duration < 1.0 / fps) throw ExportError::emptyEdit();
    return built;
}

} // namespace

MovieFrames::MovieFrames(const Project& project, const ProjectPackage& package, const ExportSettings& settings,
                           const std::optional<ExportSpan>& span)
    : plan_(planVideo(project, settings)), built_(buildAt(project, package, plan_, videoFrameRate(settings))),
      video_(streamOf(plan_, videoFrameRate(settings))), pictures_(video_) {
    auto [times, end] = framesToWrite(built_.total, video_.frameRate, span);
    if (times.empty()) throw ExportError::emptyEdit();
    times_ = std::move(times);
    end_ = end;
    drawing_.setMaxThreadCount(drawingThreads(plan_.size.toSize()));
}

void MovieFrames::startDrawing() {
    compositor_.emplace(built_.composition, built_.videoComposition, &drawing_);
    // Frames of the stage, the screen and small overlays are drawn straight into the encoder's
    // pictures; the others are drawn in RGB and converted. A frame waiting for the encoder keeps
    // only its picture, under half of its drawing.
    compositor_->start(
        times_,
        [this](ComposedFrame& frame) {
            if (frame.picture.isNull()) frame.picture = pictures_.make(frame.image);
            frame.image = QImage();
        },
        &pictures_);
}

std::optional<ComposedFrame> MovieFrames::next() {
    return compositor_ ? compositor_->next() : std::nullopt;
}

void MovieFrames::cancel() {
    if (compositor_) compositor_->cancelAll();
}

} // namespace vistrel::Exporter
