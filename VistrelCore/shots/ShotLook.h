#pragma once

#include "VistrelCore/look/Background.h"
#include "VistrelCore/look/Look.h"
#include "VistrelCore/look/ShadowStyle.h"
#include "VistrelCore/look/ShotTilt.h"
#include "VistrelCore/shots/ShotWatermark.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace vistrel {

// What a shot sits in: a window's title bar, a laptop, a browser, or nothing.
enum class ShotFrame { window, macBook, browser, none };

// The canvas shape of a finished shot; `automatic` follows the shot with its padding.
enum class ShotSize { automatic, r16x9, r1x1, r4x5, r9x16 };

// "Auto", "16:9", "1:1", "4:5", "9:16"; the same words in every language.
QString shotSizeTitle(ShotSize size);
// Width over height of a fixed size; nothing for `automatic`.
std::optional<double> shotSizeAspect(ShotSize size);

// The frame around a finished shot: background, padding, rounded corners, shadow, frame,
// canvas shape, tilt and watermark. Padding and corner radius are fractions of the shot's
// longer side.
struct ShotLook {
    Background background = Background::none();
    double padding = 0;      // 0...0.4
    double cornerRadius = 0; // 0...0.1
    double shadow = 0;       // opacity 0...1
    double shadowRadius = 0.03;
    ShadowStyle shadowStyle = ShadowStyle::soft;
    ShotFrame frame = ShotFrame::window;
    ShotSize size = ShotSize::automatic;
    std::optional<ShotTilt> tilt;
    std::optional<ShotWatermark> watermark;
    QJsonObject unknownKeys;

    ShotLook() = default;
    // A video look as a shot look (see the fields above); an image background with a relative
    // path and no folder to find it in becomes none.
    static ShotLook fromVideoLook(const Look& look, const std::optional<QString>& folder, ShotSize size);

    // Equal to the default look when a switched-off watermark is ignored.
    bool isPlain() const;

    bool operator==(const ShotLook&) const = default;

    static std::optional<ShotLook> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

template <>
inline constexpr std::array kEnumTexts<ShotFrame> = {
    EnumText<ShotFrame>{ShotFrame::window, "window"},
    EnumText<ShotFrame>{ShotFrame::macBook, "macBook"},
    EnumText<ShotFrame>{ShotFrame::browser, "browser"},
    EnumText<ShotFrame>{ShotFrame::none, "none"},
};

template <>
inline constexpr std::array kEnumTexts<ShotSize> = {
    EnumText<ShotSize>{ShotSize::automatic, "auto"},  EnumText<ShotSize>{ShotSize::r16x9, "16:9"},
    EnumText<ShotSize>{ShotSize::r1x1, "1:1"},        EnumText<ShotSize>{ShotSize::r4x5, "4:5"},
    EnumText<ShotSize>{ShotSize::r9x16, "9:16"},
};

} // namespace vistrel
