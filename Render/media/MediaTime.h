#pragma once

// Media time: whole ticks of 1/6000 s. Every time the composition and its media use is one of
// these; conversion to and from a stream's own time base happens only where packets are read
// or written (detail/StreamTime.h). 6000 is divisible by the common frame rates (24, 25, 30,
// 50, 60) and divides 48,000 Hz into exactly 8 samples a tick.

#include <compare>
#include <cstdint>
#include <optional>

namespace vistrel {

class MediaTime {
public:
    static constexpr std::int64_t kTicksPerSecond = 6000;
    // The longest time made from seconds; far beyond any recording, and far enough below the
    // int64 limit that sums and products of times cannot overflow.
    static constexpr double kMaxSeconds = 1e12;

    constexpr MediaTime() = default;
    static constexpr MediaTime fromTicks(std::int64_t ticks) { return MediaTime(ticks); }
    // Rounded to the nearest tick, halves away from zero; nothing for NaN, infinities and
    // magnitudes beyond kMaxSeconds.
    static std::optional<MediaTime> fromSeconds(double seconds);
    // The time `seconds` takes on a clock of `timescale` units a second (rounded there first,
    // halves away from zero), as ticks. Nothing as for fromSeconds or a timescale below 1.
    static std::optional<MediaTime> fromSeconds(double seconds, std::int64_t timescale);

    constexpr std::int64_t ticks() const { return ticks_; }
    constexpr double seconds() const { return double(ticks_) / double(kTicksPerSecond); }

    constexpr MediaTime operator+(MediaTime other) const { return MediaTime(ticks_ + other.ticks_); }
    constexpr MediaTime operator-(MediaTime other) const { return MediaTime(ticks_ - other.ticks_); }
    constexpr MediaTime& operator+=(MediaTime other) {
        ticks_ += other.ticks_;
        return *this;
    }
    constexpr MediaTime& operator-=(MediaTime other) {
        ticks_ -= other.ticks_;
        return *this;
    }
    constexpr auto operator<=>(const MediaTime&) const = default;

    // This time × numerator / denominator, rounded towards negative infinity (a position inside
    // a stretched range then never reaches the range's end). `denominator` must be positive.
    MediaTime scaledFloor(std::int64_t numerator, std::int64_t denominator) const;

private:
    constexpr explicit MediaTime(std::int64_t ticks) : ticks_(ticks) {}
    std::int64_t ticks_ = 0;
};

// A stretch of media time; a negative duration is never made by the composition.
struct MediaTimeRange {
    MediaTime start;
    MediaTime duration;

    constexpr MediaTime end() const { return start + duration; }
    constexpr bool isEmpty() const { return duration <= MediaTime(); }
    // Half-open: start <= t < end.
    constexpr bool contains(MediaTime t) const { return start <= t && t < end(); }
    // The common part; empty (at the later start) when the ranges do not meet.
    MediaTimeRange intersection(const MediaTimeRange& other) const;

    constexpr bool operator==(const MediaTimeRange&) const = default;
};

} // namespace vistrel
