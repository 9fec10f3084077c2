#include "VistrelCore/look/AspectRatio.h"

namespace vistrel {

std::optional<double> AspectRatios::ratio(AspectRatio aspect) {
    switch (aspect) {
    case AspectRatio::r16x9:
        return 16.0 / 9;
    case AspectRatio::r9x16:
        return 9.0 / 16;
    case AspectRatio::r1x1:
        return 1.0;
    case AspectRatio::r4x5:
        return 0.8;
    case AspectRatio::r4x3:
        return 4.0 / 3;
    case AspectRatio::source:
        return std::nullopt;
    }
    return std::nullopt;
}

bool AspectRatios::isPortrait(AspectRatio aspect) {
    return aspect == AspectRatio::r9x16 || aspect == AspectRatio::r4x5;
}

} // namespace vistrel
