#include "VistrelCore/inputs/InputLog.h"

#include "VistrelCore/support/TolerantDecoding.h"

#include <QJsonArray>

#include <algorithm>

namespace vistrel {
namespace {

struct Bracket {
    std::size_t lo;
    std::size_t hi;
};

// Bisects until `hi` is at most one past `lo`, keeping sample lo at or before `t` and sample hi
// after it, provided t lies after the first sample and before the last one.
Bracket bracketTime(std::span<const CursorSample> samples, double t) {
    Bracket bracket{0, samples.size() - 1};
    while (bracket.hi - bracket.lo >= 2) {
        const std::size_t mid = bracket.lo + (bracket.hi - bracket.lo) / 2;
        if (t >= samples[mid].t)
            bracket.lo = mid;
        else
            bracket.hi = mid;
    }
    return bracket;
}

template <typename Event>
void shiftEvents(std::vector<Event>& events, double offsetSeconds) {
    for (Event& event : events) event.t += offsetSeconds;
    // Written as "not at or after 0" so that a NaN time is dropped as well.
    std::erase_if(events, [](const Event& event) { return !(event.t >= 0); });
}

// Clamps `value` into lo...hi, counting a change.
void keep(double& value, double lo, double hi, std::size_t& changed) {
    const double kept = clampFinite(value, lo, hi);
    if (kept != value) {
        value = kept;
        ++changed;
    }
}

void keepPosition(double& x, double& y, std::size_t& changed) {
    keep(x, -InputLog::kFarthestPosition, InputLog::kFarthestPosition, changed);
    keep(y, -InputLog::kFarthestPosition, InputLog::kFarthestPosition, changed);
}

void keepTime(double& t, std::size_t& changed) {
    keep(t, -InputLog::kLatestSeconds, InputLog::kLatestSeconds, changed);
}

} // namespace

std::size_t InputLog::keepInRange() {
    std::size_t changed = 0;
    for (CursorSample& sample : cursor) {
        keepTime(sample.t, changed);
        keepPosition(sample.x, sample.y, changed);
    }
    for (ClickEvent& click : clicks) {
        keepTime(click.t, changed);
        keepPosition(click.x, click.y, changed);
    }
    for (KeyEvent& key : keys) {
        keepTime(key.t, changed);
        if (key.textFocus) keepPosition(key.textFocus->x, key.textFocus->y, changed);
    }
    for (ScrollEvent& scroll : scrolls) {
        keepTime(scroll.t, changed);
        keepPosition(scroll.x, scroll.y, changed);
        keepPosition(scroll.dx, scroll.dy, changed);
    }
    for (PictureChange& change : pictureChanges) keepTime(change.t, changed);
    for (CursorShape& shape : cursorShapes) {
        keep(shape.hotspotX, -kLargestCursorPoints, kLargestCursorPoints, changed);
        keep(shape.hotspotY, -kLargestCursorPoints, kLargestCursorPoints, changed);
        keep(shape.width, 0, kLargestCursorPoints, changed);
        keep(shape.height, 0, kLargestCursorPoints, changed);
    }
    return changed;
}

std::optional<NPoint> InputLog::interpolatedCursor(std::span<const CursorSample> samples, double t) {
    if (samples.empty()) return std::nullopt;
    if (t <= samples.front().t) return samples.front().point();
    if (t >= samples.back().t) return samples.back().point();
    const Bracket bracket = bracketTime(samples, t);
    const CursorSample& before = samples[bracket.lo];
    const CursorSample& after = samples[bracket.hi];
    const double span = after.t - before.t;
    const double fraction = span > 0 ? (t - before.t) / span : 0;
    return NPoint{before.x + fraction * (after.x - before.x), before.y + fraction * (after.y - before.y)};
}

int InputLog::cursorShapeID(double t) const {
    if (cursor.empty()) return 0;
    if (t <= cursor.front().t) return cursor.front().shape;
    const Bracket bracket = bracketTime(cursor, t);
    return t >= cursor[bracket.hi].t ? cursor[bracket.hi].shape : cursor[bracket.lo].shape;
}

void InputLog::shift(double offsetSeconds) {
    shiftEvents(cursor, offsetSeconds);
    shiftEvents(clicks, offsetSeconds);
    shiftEvents(keys, offsetSeconds);
    shiftEvents(scrolls, offsetSeconds);
    shiftEvents(pictureChanges, offsetSeconds);
}

std::optional<InputLog> InputLog::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    InputLog log;
    log.cursor = decodeElements<CursorSample>(object, u"cursor");
    log.clicks = decodeElements<ClickEvent>(object, u"clicks");
    log.keys = decodeElements<KeyEvent>(object, u"keys");
    log.scrolls = decodeElements<ScrollEvent>(object, u"scrolls");
    log.pictureChanges = decodeElements<PictureChange>(object, u"pictureChanges");
    log.cursorShapes = decodeElements<CursorShape>(object, u"cursorShapes");
    log.pressesUnreadable = object.value(u"pressesUnreadable").toBool();
    log.keepInRange();
    return log;
}

QJsonObject InputLog::toJson() const {
    QJsonObject object{{QStringLiteral("clicks"), encodeElements(clicks)},
                       {QStringLiteral("cursor"), encodeElements(cursor)},
                       {QStringLiteral("cursorShapes"), encodeElements(cursorShapes)},
                       {QStringLiteral("keys"), encodeElements(keys)},
                       {QStringLiteral("pictureChanges"), encodeElements(pictureChanges)},
                       {QStringLiteral("scrolls"), encodeElements(scrolls)}};
    if (pressesUnreadable) object.insert(QStringLiteral("pressesUnreadable"), true);
    return object;
}

} // namespace vistrel
