#include "Render/vision/ScreenFrameReader.h"

#include "Render/media/MediaError.h"
#include "Render/media/VideoDecoder.h"

#include <algorithm>

namespace vistrel {

ScreenFrameReader::ScreenFrameReader(const QString& videoPath, int decoderThreads)
    : decoder_(std::make_shared<VideoDecoder>(videoPath, -1, decoderThreads)) {}
ScreenFrameReader::~ScreenFrameReader() = default;
ScreenFrameReader::ScreenFrameReader(ScreenFrameReader&&) noexcept = default;

std::optional<QImage> ScreenFrameReader::operator()(double seconds) {
    const std::optional<MediaTime> time = MediaTime::fromSeconds(seconds);
    if (!time) return std::nullopt;
    try {
        const auto frame = decoder_->frameAt(*time);
        if (!frame) return std::nullopt;
        QImage image = frame->image();
        if (std::max(image.width(), image.height()) > kMaxFrameSide)
            image = image.scaled(kMaxFrameSide, kMaxFrameSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return image;
    } catch (const MediaError&) {
        return std::nullopt;
    }
}

} // namespace vistrel
