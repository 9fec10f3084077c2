#include "VistrelCore/project/Timeline.h"

#include "VistrelCore/support/NumericOrder.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QJsonArray>

#include <cmath>

namespace vistrel {
namespace {

// Pieces this short are rounding leftovers, not ranges anyone meant to keep.
constexpr double kShortestSpeedRange = 0.0005;
// Speeds this close to 1 count as normal speed.
constexpr double kNormalSpeedTolerance = 0.01;

// Split points: numbers only, and only those inside the recording's time span (dropped, not
// clamped, so a damaged value never turns into a split at 0 or at the end), in ascending order.
std::vector<double> decodeSplits(const QJsonValue& value) {
    std::vector<double> splits;
    if (!value.isArray()) return splits;
    for (const QJsonValue& element : value.toArray()) {
        if (!element.isDouble()) continue;
        const double t = element.toDouble();
        if (std::isfinite(t) && t >= 0 && t <= TimeRange::kMaxSeconds) splits.push_back(t);
    }
    std::sort(splits.begin(), splits.end());
    return splits;
}

QJsonArray encodeNumbers(const std::vector<double>& numbers) {
    QJsonArray array;
    for (double number : numbers)
        array.append(number);
    return array;
}

template <typename T> size_t hashList(const std::vector<T>& items, size_t seed) {
    seed = qHashMulti(seed, items.size());
    for (const T& item : items)
        seed = qHash(item, seed);
    return seed;
}

} // namespace

void Timeline::setSpeed(double speed, TimeRange range) {
    const double a = range.start;
    const double b = range.end;
    std::vector<SpeedRange> result;
    result.reserve(speeds.size() + 2);
    for (const SpeedRange& existing : speeds) {
        const double r0 = existing.range.start;
        const double r1 = existing.range.end;
        if (!(r0 < b && a < r1)) {
            result.push_back(existing);
            continue;
        }
        if (a > r0) {
            SpeedRange left = existing;
            left.range.end = a;
            result.push_back(left);
        }
        if (r1 > b) result.emplace_back(TimeRange(b, r1), existing.speed);
    }
    if (std::isfinite(speed) && std::fabs(speed - 1) > kNormalSpeedTolerance)
        result.emplace_back(range, speed);
    std::erase_if(result, [](const SpeedRange& r) { return !(r.range.duration() > kShortestSpeedRange); });
    stableSortBy(result, [](const SpeedRange& r) { return r.range.start; });
    speeds = std::move(result);
}

std::optional<Timeline> Timeline::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    Timeline timeline;
    timeline.trimStart = clampSeconds(decodeDouble(object, u"trimStart", 0));
    if (const auto end = decodeFiniteIfPresent(object, u"trimEnd")) timeline.trimEnd = clampSeconds(*end);
    timeline.cuts = decodeElements<Cut>(object, u"cuts");
    timeline.speeds = decodeElements<SpeedRange>(object, u"speeds");
    timeline.zooms = decodeElements<ZoomSegment>(object, u"zooms");
    timeline.masks = decodeElements<PrivacyMask>(object, u"masks");
    timeline.annotations = decodeElements<Annotation>(object, u"annotations");
    timeline.layouts = decodeElements<LayoutSegment>(object, u"layouts");
    timeline.splits = decodeSplits(object.value(u"splits"));
    timeline.joins = decodeElements<JoinPoint>(object, u"joins");
    stableSortBy(timeline.joins, [](const JoinPoint& j) { return j.time; });
    timeline.looks = decodeElements<LookSegment>(object, u"looks");
    std::erase_if(timeline.looks, [](const LookSegment& s) { return !(s.range.end > s.range.start); });
    stableSortBy(timeline.looks, [](const LookSegment& s) { return s.range.start; });
    return timeline;
}

QJsonObject Timeline::toJson() const {
    QJsonObject object{{QStringLiteral("trimStart"), trimStart},
                       {QStringLiteral("cuts"), encodeElements(cuts)},
                       {QStringLiteral("speeds"), encodeElements(speeds)},
                       {QStringLiteral("zooms"), encodeElements(zooms)},
                       {QStringLiteral("masks"), encodeElements(masks)},
                       {QStringLiteral("annotations"), encodeElements(annotations)},
                       {QStringLiteral("layouts"), encodeElements(layouts)}};
    if (trimEnd) object.insert(QStringLiteral("trimEnd"), *trimEnd);
    if (!splits.empty()) object.insert(QStringLiteral("splits"), encodeNumbers(splits));
    if (!joins.empty()) object.insert(QStringLiteral("joins"), encodeElements(joins));
    if (!looks.empty()) object.insert(QStringLiteral("looks"), encodeElements(looks));
    return object;
}

size_t qHash(const Timeline& timeline, size_t seed) {
    seed = qHashMulti(seed, timeline.trimStart + 0.0, timeline.trimEnd.has_value(),
                      timeline.trimEnd.value_or(0) + 0.0);
    seed = hashList(timeline.cuts, seed);
    seed = hashList(timeline.speeds, seed);
    seed = hashList(timeline.zooms, seed);
    seed = hashList(timeline.masks, seed);
    seed = hashList(timeline.annotations, seed);
    seed = hashList(timeline.layouts, seed);
    seed = qHashMulti(seed, timeline.splits.size());
    for (double split : timeline.splits)
        seed = qHashMulti(seed, split + 0.0);
    seed = hashList(timeline.joins, seed);
    return hashList(timeline.looks, seed);
}

} // namespace vistrel
