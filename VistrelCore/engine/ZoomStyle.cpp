#include "VistrelCore/engine/ZoomStyle.h"

#include <cmath>

namespace vistrel::ZoomStyles {
namespace {

struct Preset {
    double scale;
    double leadIn;
    double hold;
    double mergeGap;
};

Preset preset(ZoomStyle style) {
    switch (style) {
    case ZoomStyle::roomy:
        return {1.5, 0.6, 2.4, 1.6};
    case ZoomStyle::balanced:
        return {1.8, 0.5, 1.6, 1.2};
    case ZoomStyle::tight:
        return {2.2, 0.35, 1.0, 0.8};
    }
    return {1.8, 0.5, 1.6, 1.2};
}

constexpr double kScaleTolerance = 0.001;

} // namespace

QString displayName(ZoomStyle style) {
    QString name = enumText(style);
    if (!name.isEmpty()) name[0] = name[0].toUpper();
    return name;
}

void apply(ZoomStyle style, AutoZoomConfig& config) {
    const Preset values = preset(style);
    config.scale = values.scale;
    config.leadIn = values.leadIn;
    config.hold = values.hold;
    config.mergeGap = values.mergeGap;
}

std::optional<ZoomStyle> matching(const AutoZoomConfig& config) {
    for (const ZoomStyle style : allCases)
        if (std::abs(config.scale - preset(style).scale) <= kScaleTolerance) return style;
    return std::nullopt;
}

} // namespace vistrel::ZoomStyles
