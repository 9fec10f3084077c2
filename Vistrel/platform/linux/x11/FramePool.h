#pragma once

// Pictures of one grab, reused once nobody else holds them: a new 8 MB picture per frame costs
// the grab thread more than the grab itself (fresh pages from the kernel every time).
//
// Threads: used by one grab thread; the pictures it hands out go to other threads (the writer),
// which only read them and let them go.

#include <QImage>

#include <functional>
#include <vector>

namespace vistrel {

class FramePool {
public:
    static constexpr std::size_t kMaxPictures = 16;
    // What prepare() fills in advance at most: while the encoder starts up, the writer holds ten
    // or so frames, and pictures whose pages the kernel must first supply made the first second
    // of a take lose most of its frames on a busy machine.
    static constexpr std::size_t kPreparedBytes = 96u << 20;

    // Makes a picture of a size (RGB32); the pool's own pictures come from it, the spare one
    // past kMaxPictures is always plain.
    using Maker = std::function<QImage(const QSize&)>;
    explicit FramePool(Maker maker = plainPicture);
    static QImage plainPicture(const QSize& size) { return QImage(size, QImage::Format_RGB32); }

    // Makes (and touches) pictures of `size` within kPreparedBytes, at least two.
    void prepare(const QSize& size);

    // A picture of `size` (RGB32) that only the pool holds, ready to be written through bits()
    // (no copy is made while only the pool holds it). Hand out a copy of it once it is written.
    // Its pixels are whatever they were.
    QImage& vacant(const QSize& size);

private:
    Maker maker_;
    std::vector<QImage> pictures_;
    QImage spare_;
};

} // namespace vistrel
