#include "Render/props/PropArtColors.h"

#include "Render/frame/ArtColor.h"

namespace vistrel::PropArt {

QColor color(const QString& hex, double alpha) {
    return color(RGBAColor::parse(hex), alpha);
}

QColor color(const RGBAColor& rgba, double alpha) {
    return toQColor(rgba, rgba.a * alpha);
}

std::vector<QColor> colors(const std::vector<RGBAColor>& rgba) {
    std::vector<QColor> result;
    result.reserve(rgba.size());
    for (const RGBAColor& each : rgba)
        result.push_back(color(each));
    return result;
}

QColor textColor(double red, double green, double blue) {
    const double luminance = 0.2126 * red + 0.7152 * green + 0.0722 * blue;
    return color(luminance > 0.55 ? QStringLiteral("#1A1206") : QStringLiteral("#FFFFFF"));
}

} // namespace vistrel::PropArt
