#pragma once

#include <QHashFunctions>
#include <QJsonObject>
#include <QJsonValue>

#include <optional>
#include <vector>

namespace vistrel {

// A span of seconds; `end` is never before `start`.
struct TimeRange {
    double start = 0;
    double end = 0;

    // Longest time any document may hold: ten million seconds.
    static constexpr double kMaxSeconds = 10'000'000;

    TimeRange() = default;
    // `end` below `start` (or NaN) becomes `start`.
    TimeRange(double start, double end) : start(start), end(start <= end ? end : start) {}

    double duration() const { return end - start; }
    // Half-open: start <= t < end.
    bool contains(double t) const { return start <= t && t < end; }
    // Ranges that only touch do not overlap.
    bool overlaps(const TimeRange& other) const { return other.start < end && start < other.end; }
    TimeRange intersection(const TimeRange& other) const;
    // The parts of this range not covered by `other`, in time order.
    std::vector<TimeRange> subtracting(const TimeRange& other) const;

    bool operator==(const TimeRange&) const = default;

    // Times clamp to 0...kMaxSeconds; a missing end takes the start.
    static std::optional<TimeRange> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

// Seconds limited to 0...TimeRange::kMaxSeconds; NaN gives 0.
double clampSeconds(double seconds);

inline size_t qHash(const TimeRange& r, size_t seed = 0) { return qHashMulti(seed, r.start + 0.0, r.end + 0.0); }

} // namespace vistrel
