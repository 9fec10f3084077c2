#include "VistrelCore/shots/WebCaptureOptions.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace vistrel {

WebCaptureWidth WebCaptureWidth::custom(int width) {
    return {Preset::custom, std::clamp(width, kMinCustom, kMaxCustom)};
}

int WebCaptureWidth::cssWidth() const {
    switch (preset) {
    case Preset::mobile: return 390;
    case Preset::tablet: return 820;
    case Preset::desktop: return 1440;
    case Preset::custom: return std::clamp(customWidth, kMinCustom, kMaxCustom);
    }
    return 1440;
}

int WebCaptureWidth::viewportHeight() const {
    switch (preset) {
    case Preset::mobile: return 844;
    case Preset::tablet: return 1180;
    case Preset::desktop: return 900;
    case Preset::custom: break;
    }
    const std::array presets = {mobile(), tablet(), desktop()};
    const int width = cssWidth();
    const auto nearest = std::min_element(presets.begin(), presets.end(), [width](const auto& a, const auto& b) {
        return std::abs(a.cssWidth() - width) < std::abs(b.cssWidth() - width);
    });
    return nearest->viewportHeight();
}

QJsonValue WebCaptureWidth::toJson() const {
    switch (preset) {
    case Preset::mobile: return QStringLiteral("mobile");
    case Preset::tablet: return QStringLiteral("tablet");
    case Preset::desktop: return QStringLiteral("desktop");
    case Preset::custom: return cssWidth();
    }
    return {};
}

std::optional<WebCaptureWidth> WebCaptureWidth::fromJson(const QJsonValue& value) {
    if (value.isDouble()) {
        const double width = value.toDouble();
        if (!std::isfinite(width)) return std::nullopt;
        return custom(int(std::clamp(width, double(kMinCustom), double(kMaxCustom))));
    }
    const QString text = value.toString();
    if (text == u"mobile") return mobile();
    if (text == u"tablet") return tablet();
    if (text == u"desktop") return desktop();
    return std::nullopt;
}

} // namespace vistrel
