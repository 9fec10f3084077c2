#pragma once

#include "VistrelCore/look/CursorTheme.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QHashFunctions>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <array>
#include <optional>

namespace vistrel {

// How the recorded pointer is drawn in the video.
struct CursorStyle {
    enum class ClickEffect { none, ripple, highlight, pulse, ring, press, spark };
    // Smoothing presets of the cursor panel; derived from `smoothing`, never stored in a look.
    enum class Response { responsive, balanced, steady };

    static constexpr std::array kAllClickEffects = {
        ClickEffect::none, ClickEffect::ripple, ClickEffect::highlight, ClickEffect::pulse,
        ClickEffect::ring, ClickEffect::press,  ClickEffect::spark};
    static constexpr std::array kAllResponses = {Response::responsive, Response::balanced, Response::steady};

    static QString displayName(ClickEffect effect);
    static QString displayName(Response response);
    static double responseSmoothing(Response response);
    // The response whose smoothing is nearest; ties go to the more responsive one, NaN to `responsive`.
    static Response response(double smoothingValue);

    bool visible = true;
    double size = 1.6;      // scale of the pointer image, 0.1...10
    double smoothing = 0.6; // 0...1
    bool hideWhenIdle = true;
    double idleDelay = 2.5; // seconds of rest before hiding, 0...3600
    ClickEffect clickEffect = ClickEffect::ripple;
    bool clickSound = false;
    CursorTheme theme = CursorTheme::system;
    // When set, decides motion blur for the pointer alone; unset follows the look's.
    std::optional<bool> motionBlur;

    bool operator==(const CursorStyle&) const = default;

    // Fails only when the value is not an object.
    static std::optional<CursorStyle> fromJson(const QJsonValue& value);
    // "theme" only when not `system`, "motionBlur" only when set; every other key always.
    QJsonObject toJson() const;
};

template <>
inline constexpr std::array kEnumTexts<CursorStyle::ClickEffect> = {
    EnumText<CursorStyle::ClickEffect>{CursorStyle::ClickEffect::none, "none"},
    EnumText<CursorStyle::ClickEffect>{CursorStyle::ClickEffect::ripple, "ripple"},
    EnumText<CursorStyle::ClickEffect>{CursorStyle::ClickEffect::highlight, "highlight"},
    EnumText<CursorStyle::ClickEffect>{CursorStyle::ClickEffect::pulse, "pulse"},
    EnumText<CursorStyle::ClickEffect>{CursorStyle::ClickEffect::ring, "ring"},
    EnumText<CursorStyle::ClickEffect>{CursorStyle::ClickEffect::press, "press"},
    EnumText<CursorStyle::ClickEffect>{CursorStyle::ClickEffect::spark, "spark"},
};

template <>
inline constexpr std::array kEnumTexts<CursorStyle::Response> = {
    EnumText<CursorStyle::Response>{CursorStyle::Response::responsive, "responsive"},
    EnumText<CursorStyle::Response>{CursorStyle::Response::balanced, "balanced"},
    EnumText<CursorStyle::Response>{CursorStyle::Response::steady, "steady"},
};

size_t qHash(const CursorStyle& style, size_t seed = 0);

} // namespace vistrel
