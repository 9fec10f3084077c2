#pragma once

#include "Render/frame/PlanarPicture.h"
#include "Render/media/MediaTime.h"

#include <QImage>

#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

struct AVFrame;

namespace vistrel {

// One decoded picture of a video stream, kept in the decoder's own pixel format until someone
// asks for its image. Shared between threads: image() may be called from several threads at
// once and converts only once.
class VideoFrame {
public:
    // Takes over `frame` (a reference to the decoder's buffers).
    VideoFrame(AVFrame* frame, MediaTime time);
    // A frame whose pixels are those of `same` (a screen that did not change): it answers the
    // very images `same` converts, so whatever is cached for them serves both.
    VideoFrame(AVFrame* frame, MediaTime time, const VideoFrame& same);
    ~VideoFrame();
    VideoFrame(const VideoFrame&) = delete;
    VideoFrame& operator=(const VideoFrame&) = delete;

    // Presentation time in the file's own time line.
    MediaTime time() const { return time_; }
    QSize size() const;

    // The picture as premultiplied ARGB32 in 8-bit sRGB, converted from YUV with the stream's
    // own matrix and range. A null image only when memory runs out. With a `reduction` (a power of
    // two) above 1 the picture is converted that many times smaller, areas averaged, and says so
    // by its device pixel ratio (1 / reduction): a preview drawn small never makes the whole one.
    // Each size is converted once.
    QImage image(int reduction = 1) const;
    // The decoded planes where they are already in the encoder's layout (8-bit 4:2:0, BT.709 in
    // limited range, as image() reads them); valid while the frame lives.
    std::optional<PlanarSource> encoderPlanes() const;
    // Whether the two answer the same images: `other` was made as having this frame's pixels,
    // or the other way round.
    bool sharesImagesWith(const VideoFrame& other) const { return images_ == other.images_; }
    // Whether `other` holds the same pixels in the same format.
    bool hasPixelsOf(const AVFrame& other) const;

private:
    // The images converted from one set of pixels, by reduction.
    struct Images {
        std::mutex mutex;
        std::vector<std::pair<int, QImage>> made;
    };

    AVFrame* frame_;
    MediaTime time_;
    std::shared_ptr<Images> images_;
};

} // namespace vistrel
