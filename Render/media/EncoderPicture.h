#pragma once

#include "Render/frame/PlanarPicture.h"
#include "Render/media/MediaWriter.h"

#include <QImage>
#include <QSize>

#include <functional>
#include <memory>

struct AVFrame;

namespace vistrel {

// A picture already in a video stream's own format (8-bit 4:2:0, BT.709 in limited range, the
// stream's size): 1.5 bytes a pixel where a drawing takes 4. Immutable and cheap to copy.
class EncoderPicture {
public:
    EncoderPicture() = default;

    bool isNull() const { return !frame_; }
    QSize size() const;
    // The picture's frame, for the media layer's encoder.
    const AVFrame* frame() const { return frame_.get(); }

private:
    friend class EncoderPictureMaker;
    explicit EncoderPicture(std::shared_ptr<const AVFrame> frame) : frame_(std::move(frame)) {}

    std::shared_ptr<const AVFrame> frame_;
};

// Makes a video stream's pictures from drawings exactly as MediaWriter::writeVideoFrame converts
// them, on any thread, so that the thread writing the file only encodes. Thread-safe: each call
// converts with a scaler of its own, taken from the few kept for reuse; copies share them.
class EncoderPictureMaker {
public:
    explicit EncoderPictureMaker(const MediaWriter::VideoSettings& settings);

    // Any image format (see MediaWriter::writeVideoFrame); scaled to the stream's size where it
    // differs. Throws MediaError.
    EncoderPicture make(const QImage& image) const;
    // A picture `draw` writes itself, every pixel of it; null where it draws nothing (false).
    EncoderPicture draw(const std::function<bool(const PlanarPicture&)>& draw) const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace vistrel
