#pragma once

#include <QImage>
#include <QString>

#include <memory>
#include <optional>

namespace vistrel {

class VideoDecoder;

// Still frames of a project's screen video for the vision scans, at most 2560 pixels on a side.
class ScreenFrameReader {
public:
    static constexpr int kMaxFrameSide = 2560;

    // Opens the video, its decoder on `decoderThreads` threads (0 lets the codec choose); throws
    // MediaError when it can't be read.
    explicit ScreenFrameReader(const QString& videoPath, int decoderThreads = 0);
    ~ScreenFrameReader();
    ScreenFrameReader(ScreenFrameReader&&) noexcept;

    // The frame covering `seconds` of the video; nothing when it can't be produced.
    std::optional<QImage> operator()(double seconds);

private:
    std::shared_ptr<VideoDecoder> decoder_; // shared so copies of the reader in callbacks stay cheap
};

} // namespace vistrel
