#pragma once

#include "Render/platform/ForegroundSegmenter.h"

#include <functional>

namespace vistrel {

// Answers each cut with what `answer` draws for it (by default the guess's foreground sides),
// counting the cuts.
class FakeForegroundSegmenter : public ForegroundSegmenter {
public:
    using Answer = std::function<QImage(const QImage& picture, const QImage& guess)>;
    explicit FakeForegroundSegmenter(Answer answer = {}) : answer_(std::move(answer)) {}

    QImage segment(const QImage& picture, const QImage& guess, int) override {
        ++cuts;
        if (answer_) return answer_(picture, guess);
        QImage cut(guess.size(), QImage::Format_Grayscale8);
        for (int y = 0; y < guess.height(); ++y)
            for (int x = 0; x < guess.width(); ++x) {
                const auto g = Guess(guess.constScanLine(y)[x]);
                cut.scanLine(y)[x] = g == Guess::foreground || g == Guess::likelyForeground ? 255 : 0;
            }
        return cut;
    }
    int cuts = 0;

private:
    Answer answer_;
};

} // namespace vistrel
