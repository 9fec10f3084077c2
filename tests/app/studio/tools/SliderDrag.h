#pragma once

#include "Vistrel/design/controls/VSlider.h"

#include <QSlider>

#include <cmath>

namespace vistrel {

// Moves `slider` to `value` as a drag of its handle does.
inline void dragSlider(VSlider* slider, double value) {
    slider->slider()->setSliderDown(true);
    slider->slider()->setSliderPosition(static_cast<int>(
        std::lround((value - slider->minimum()) / (slider->maximum() - slider->minimum()) * VSlider::kSteps)));
    slider->slider()->setSliderDown(false);
}

} // namespace vistrel
