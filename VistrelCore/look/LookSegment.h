#pragma once

#include "VistrelCore/look/Background.h"
#include "VistrelCore/look/CameraStyle.h"
#include "VistrelCore/look/DeviceFrame.h"
#include "VistrelCore/project/TimeRange.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QHashFunctions>
#include <QJsonObject>
#include <QJsonValue>
#include <QUuid>

#include <optional>
#include <vector>

namespace vistrel {

struct Look;

// One stretch of the video with its own look: each override that is set replaces that part of
// the project's look while the segment is in force (start inclusive, end exclusive).
struct LookSegment {
    static constexpr double kMaxPadding = 0.45;
    // The renderer cross-fades for this long after a boundary where the look changes.
    static constexpr double kCrossfadeDuration = 0.35;
    // Pieces no longer than this are not kept when segments are placed.
    static constexpr double kMinimumLength = 0.05;

    QUuid id = newId();
    TimeRange range;
    std::optional<Background> background;
    std::optional<double> padding; // 0...kMaxPadding
    std::optional<DeviceFrame> deviceFrame;
    std::optional<CameraStyle::Shape> cameraShape;

    LookSegment() = default;
    // A fresh id; a given padding is clamped to 0...kMaxPadding.
    LookSegment(TimeRange range, std::optional<Background> background = std::nullopt,
                std::optional<double> padding = std::nullopt,
                std::optional<DeviceFrame> deviceFrame = std::nullopt,
                std::optional<CameraStyle::Shape> cameraShape = std::nullopt);

    bool isEmpty() const { return !background && !padding && !deviceFrame && !cameraShape; }

    // `look` with the overrides put in; every other field, the camera's included, is kept.
    Look applied(const Look& look) const;

    // The segment in force at `t` in a timeline's list: the last one whose range holds it.
    static std::optional<LookSegment> segmentAt(const std::vector<LookSegment>& looks, double t);

    // Places `segment` in a timeline's list: an older copy with its id goes, its range is cut
    // out of the others (pieces of kMinimumLength or less vanish; a piece after it takes a new
    // id), and it is added unless it is empty or too short. The list stays sorted by start.
    static void place(std::vector<LookSegment>& looks, const LookSegment& segment);

    bool operator==(const LookSegment&) const = default;

    // Fails when the value is not an object or holds no readable "range".
    static std::optional<LookSegment> fromJson(const QJsonValue& value);
    // "id" and "range" always; each override only when set.
    QJsonObject toJson() const;
};

size_t qHash(const LookSegment& segment, size_t seed = 0);

} // namespace vistrel
