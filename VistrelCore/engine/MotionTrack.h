#pragma once

#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

namespace vistrel {

// Values sampled at a fixed rate: sample k belongs to time k / rate. Reading a time costs one
// index and one interpolation, so a renderer can read it for every frame.
template <typename T> struct MotionTrack {
    using Interpolate = T (*)(const T& from, const T& to, double fraction);

    double rate = 0; // samples per second
    std::vector<T> values;
    // Gives the value a fraction 0...1 of the way between two neighbouring samples; must be set
    // whenever there are values.
    Interpolate interpolate = nullptr;

    // The value at `seconds`: the first value before the track (and for NaN), the last one past
    // it; absent only for an empty track.
    std::optional<T> value(double seconds) const {
        if (values.empty()) return std::nullopt;
        double position = rate * seconds;
        if (!(position >= 0)) position = 0;
        // Compared before truncating, so that huge or infinite positions never become an index.
        const double lastIndex = static_cast<double>(values.size() - 1);
        if (!(position < lastIndex)) return values.back();
        const auto index = static_cast<std::size_t>(position);
        return interpolate(values[index], values[index + 1], position - static_cast<double>(index));
    }

    bool operator==(const MotionTrack&) const = default;
};

} // namespace vistrel
