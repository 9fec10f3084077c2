#pragma once

#include "VistrelCore/inputs/ClickEvent.h"
#include "VistrelCore/inputs/CursorSample.h"
#include "VistrelCore/inputs/CursorShape.h"
#include "VistrelCore/inputs/KeyEvent.h"
#include "VistrelCore/inputs/PictureChange.h"
#include "VistrelCore/inputs/ScrollEvent.h"
#include "VistrelCore/project/NPoint.h"

#include <QJsonObject>
#include <QJsonValue>

#include <optional>
#include <span>
#include <vector>

namespace vistrel {

// What the user did with the pointer and the keyboard during one take. Each of the event lists
// is in ascending time order; the look-ups rely on that and never sort.
struct InputLog {
    std::vector<CursorSample> cursor;
    std::vector<ClickEvent> clicks;
    std::vector<KeyEvent> keys;
    // Wheel and touchpad scrolling. Kept under a key of its own, which readers of logs written
    // before it was recorded, and older readers of newer logs, simply do not find.
    std::vector<ScrollEvent> scrolls;
    // Where the picture moved by itself while the user did nothing, kept under a key of its own
    // as the scrolls are.
    std::vector<PictureChange> pictureChanges;
    // The distinct cursor pictures seen during the take.
    std::vector<CursorShape> cursorShapes;
    // The desktop let no input device be read during the take: the clicks and keys are missing,
    // not absent. Written only when true.
    bool pressesUnreadable = false;

    // A take without recorded input: no monitoring, a missing or unreadable file, a new project.
    static const InputLog empty;

    // The cursor position at `t` seconds, interpolated linearly between the samples around it
    // and held at the first and last sample; absent only when there are no samples.
    std::optional<NPoint> cursorPosition(double t) const { return interpolatedCursor(cursor, t); }
    static std::optional<NPoint> interpolatedCursor(std::span<const CursorSample> samples, double t);

    // The shape of the sample in effect at `t` seconds (the first sample's before it), 0 when
    // there are no samples. Shapes switch exactly at a sample's time; there is no blending.
    int cursorShapeID(double t) const;

    // A log received from someone else may hold any finite number. Positions farther than this
    // many captured areas away, times beyond this many seconds and cursor sizes beyond this many
    // points are only damage, and drawing them overflows; the readers bring them within reach.
    static constexpr double kFarthestPosition = 1000;
    static constexpr double kLatestSeconds = 1e7;
    static constexpr double kLargestCursorPoints = 1e4;
    // Clamps every position, time and cursor size into those ranges; answers how many values it
    // changed. Every reader of a log file calls it.
    std::size_t keepInRange();

    // Adds `offsetSeconds` to every event time, then drops the events that fall before 0.
    // Cursor shapes are left alone.
    void shift(double offsetSeconds);

    bool operator==(const InputLog&) const = default;

    // Fails only when `value` is not an object. A list that is missing or not a list reads as
    // empty, and an element that cannot be read is skipped, so damage costs single records.
    static std::optional<InputLog> fromJson(const QJsonValue& value);
    // All four lists are always written, even when empty.
    QJsonObject toJson() const;
};

inline const InputLog InputLog::empty{};

} // namespace vistrel
