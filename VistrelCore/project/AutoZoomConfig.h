#pragma once

#include "VistrelCore/project/ZoomFollow.h"

#include <QHashFunctions>
#include <QJsonObject>
#include <QJsonValue>

#include <optional>

namespace vistrel {

// The settings from which automatic zooms are planned after a take.
struct AutoZoomConfig {
    bool enabled = true;
    int minClicks = 1;               // 1...100
    double clickWindow = 3.0;        // seconds, 0...60
    double scale = 2.0;              // magnification, 1...4
    double leadIn = 0.5;             // seconds, 0...30
    double hold = 1.6;               // seconds, 0...60
    double mergeGap = 1.2;           // seconds, 0...60
    bool zoomOnTyping = true;
    double typingMinDuration = 1.2;  // seconds, 0...60
    ZoomFollow follow = ZoomFollow::calm;

    bool operator==(const AutoZoomConfig&) const = default;

    // Any object reads; values fall back or clamp one by one. Fails only for a non-object.
    static std::optional<AutoZoomConfig> fromJson(const QJsonValue& value);
    // `follow` is written only when it is not calm.
    QJsonObject toJson() const;
};

inline size_t qHash(const AutoZoomConfig& c, size_t seed = 0) {
    return qHashMulti(seed, c.enabled, c.minClicks, c.clickWindow + 0.0, c.scale + 0.0, c.leadIn + 0.0, c.hold + 0.0,
                      c.mergeGap + 0.0, c.zoomOnTyping, c.typingMinDuration + 0.0, static_cast<int>(c.follow));
}

} // namespace vistrel
