#pragma once

#include "Render/platform/ImageRegistration.h"

namespace vistrel {

// Phase correlation of the two frames in grey, on a windowed copy at most 640 pixels wide.
class PhaseImageRegistration : public ImageRegistration {
public:
    std::optional<double> verticalShift(const QImage& reference, const QImage& moved) override;
};

} // namespace vistrel
