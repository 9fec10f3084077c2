#include "VistrelCore/look/TextPosition.h"

#include <algorithm>

namespace vistrel::TextPositions {
namespace {

constexpr double kMargin = 0.05;
constexpr double kFarMargin = 0.95; // 1 - kMargin

double floored(double value) {
    return std::max(0.0, value);
}

double centredX(double width) {
    return floored((1 - width) / 2);
}
double rightX(double width) {
    return floored(kFarMargin - width);
}
// Above the lower margin, centred on the line three quarters down when there is room.
double lowerThirdY(double height) {
    return floored(std::min(kFarMargin - height, 0.75 - height / 2));
}

} // namespace

QString name(TextPosition position) {
    switch (position) {
    case TextPosition::topLeft:
        return QStringLiteral("Top left");
    case TextPosition::top:
        return QStringLiteral("Top");
    case TextPosition::topRight:
        return QStringLiteral("Top right");
    case TextPosition::centre:
        return QStringLiteral("Centre");
    case TextPosition::lowerThirdLeft:
        return QStringLiteral("Lower third left");
    case TextPosition::lowerThirdCentre:
        return QStringLiteral("Lower third centre");
    case TextPosition::bottomRight:
        return QStringLiteral("Bottom right");
    }
    return {};
}

NPoint origin(TextPosition position, double width, double height) {
    switch (position) {
    case TextPosition::topLeft:
        return {kMargin, kMargin};
    case TextPosition::top:
        return {centredX(width), kMargin};
    case TextPosition::topRight:
        return {rightX(width), kMargin};
    case TextPosition::centre:
        return {centredX(width), floored((1 - height) / 2)};
    case TextPosition::lowerThirdLeft:
        return {kMargin, lowerThirdY(height)};
    case TextPosition::lowerThirdCentre:
        return {centredX(width), lowerThirdY(height)};
    case TextPosition::bottomRight:
        return {rightX(width), floored(kFarMargin - height)};
    }
    return {kMargin, kMargin};
}

double originX(TextPosition position, double width) {
    return origin(position, width, 0).x;
}

std::optional<Match> nearest(const NPoint& point, double width, double height, double within) {
    for (const TextPosition position : allCases) {
        const double distance = origin(position, width, height).distance(point);
        if (distance <= within) return Match{position, distance};
    }
    return std::nullopt;
}

} // namespace vistrel::TextPositions
