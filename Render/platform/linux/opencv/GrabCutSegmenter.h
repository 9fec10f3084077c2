#pragma once

#include "Render/platform/ForegroundSegmenter.h"

namespace vistrel {

// OpenCV's GrabCut: colour models of both sides learnt from the guess, then a graph cut, as
// many times as there are rounds.
class GrabCutSegmenter : public ForegroundSegmenter {
public:
    QImage segment(const QImage& picture, const QImage& guess, int rounds) override;
};

} // namespace vistrel
