#pragma once

#include <QImage>

#include <memory>

namespace vistrel {

// Splits a small picture into foreground and background from a first guess of every pixel,
// learning the colours of each side from the guess and cutting along the edges between them.
// Implementations are thread-safe.
class ForegroundSegmenter {
public:
    // A pixel's guess, stored as its Grayscale8 level.
    enum class Guess : uchar { background = 0, foreground = 1, likelyBackground = 2, likelyForeground = 3 };

    virtual ~ForegroundSegmenter() = default;
    // `guess` is Grayscale8 of the picture's size, each level a Guess; the foreground and
    // background guesses are kept, the likely ones may change. The answer is Grayscale8, 255 on
    // the foreground and 0 elsewhere; null when the guess is unusable (no background or no
    // foreground at all) or the cut fails. More `rounds` follow the edges more closely.
    virtual QImage segment(const QImage& picture, const QImage& guess, int rounds) = 0;

    // The system's segmenter (OpenCV's GrabCut), or nullptr when OpenCV could not be opened.
    static std::shared_ptr<ForegroundSegmenter> system();
};

} // namespace vistrel
