#include "VistrelCore/project/TimeRange.h"

#include "VistrelCore/support/TolerantDecoding.h"

#include <algorithm>

namespace vistrel {

double clampSeconds(double seconds) {
    if (!(seconds > 0)) return 0;
    return seconds > TimeRange::kMaxSeconds ? TimeRange::kMaxSeconds : seconds;
}

TimeRange TimeRange::intersection(const TimeRange& other) const {
    const double lo = std::max(start, other.start);
    const double hi = std::min(end, other.end);
    return {lo, hi < lo ? lo : hi};
}

std::vector<TimeRange> TimeRange::subtracting(const TimeRange& other) const {
    if (!overlaps(other)) return {*this};
    std::vector<TimeRange> pieces;
    if (start < other.start) pieces.emplace_back(start, other.start);
    if (other.end < end) pieces.emplace_back(other.end, end);
    return pieces;
}

std::optional<TimeRange> TimeRange::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    const double start = clampSeconds(decodeDouble(object, u"start", 0));
    const auto end = decodeFiniteIfPresent(object, u"end");
    return TimeRange(start, end ? clampSeconds(*end) : start);
}

QJsonObject TimeRange::toJson() const { return {{QStringLiteral("start"), start}, {QStringLiteral("end"), end}}; }

} // namespace vistrel
