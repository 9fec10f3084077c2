#pragma once

#include "Render/platform/ObjectTracker.h"

#include <opencv2/core.hpp>

namespace vistrel {

// Finds the first frame's patch again in each later frame by normalised cross-correlation in a
// window around the last position; the correlation is the confidence.
class TemplateObjectTracker : public ObjectTracker {
public:
    bool start(const QImage& frame, const QRectF& box) override;
    std::optional<Observation> update(const QImage& frame) override;

private:
    cv::Mat template_;
    cv::Rect last_; // pixels of the working frame
    double scale_ = 1; // working pixels per frame pixel
};

} // namespace vistrel
