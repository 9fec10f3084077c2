#pragma once

#include "VistrelCore/look/AngleSettings.h"
#include "VistrelCore/look/AspectRatio.h"
#include "VistrelCore/look/Background.h"
#include "VistrelCore/look/BrandKit.h"
#include "VistrelCore/look/CameraStyle.h"
#include "VistrelCore/look/CursorStyle.h"
#include "VistrelCore/look/DeviceFrame.h"
#include "VistrelCore/look/KeyOverlayStyle.h"
#include "VistrelCore/look/ShadowStyle.h"
#include "VistrelCore/project/NRect.h"

#include <QHashFunctions>
#include <QJsonObject>
#include <QJsonValue>

#include <optional>

namespace vistrel {

struct OutputVersion;

// The visual style of one video. Lengths are fractions; the renderer decides of what.
struct Look {
    Background background;
    double padding = 0.07;       // 0...0.45
    double cornerRadius = 0.018; // 0...0.5
    double shadowOpacity = 0.45; // 0...1
    double shadowRadius = 0.03;  // 0...0.5
    NRect crop = NRect::unit;    // the part of the recording shown
    AspectRatio aspect = AspectRatio::r16x9;
    CursorStyle cursor;
    CameraStyle camera;
    bool showShortcuts = true; // the key overlay
    bool motionBlur = true;
    ShadowStyle shadowStyle = ShadowStyle::soft;
    DeviceFrame deviceFrame = DeviceFrame::none;
    bool edgeToEdge = false; // the screen reaches the frame's edges; `padding` keeps its value
    KeyOverlayStyle keys;
    BrandKit brand;
    AngleSettings angles;

    // The padding that applies: 0 edge to edge.
    double effectivePadding() const { return edgeToEdge ? 0 : padding; }

    // Writes a version's framing (aspect, crop, padding, edge to edge, camera placement).
    void apply(const OutputVersion& version);

    bool operator==(const Look&) const = default;

    // Fails only when the value is not an object; every key is read on its own, and one that is
    // missing or unreadable takes the default look's value.
    static std::optional<Look> fromJson(const QJsonValue& value);
    // Eleven keys always; "shadowStyle", "deviceFrame", "edgeToEdge", "keys", "brand" and
    // "angles" only when they differ from the default look.
    QJsonObject toJson() const;
};

size_t qHash(const Look& look, size_t seed = 0);

} // namespace vistrel
