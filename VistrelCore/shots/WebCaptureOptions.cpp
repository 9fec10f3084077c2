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
    // A phone's, a tablet's or a desktop's proportions by width, in whole numbers so that no
    // width lands a pixel short through rounding (×2.16, ×1.44, ×0.625, the fraction dropped).
    const int width = customWidth;
    if (width <= kMinCustom) return 691;
    if (width > kMaxCustom) return 2400;
    if (width <= 599) return width * 216 / 100;
    if (width <= 999) return width * 144 / 100;
    return width * 625 / 1000;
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
