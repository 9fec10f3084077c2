#pragma once

namespace vistrel::Easing {

// 0 below 0, 1 from 1 on.
inline double easeInOutCubic(double x) {
    if (x <= 0) return 0;
    if (x < 0.5) return 4 * x * x * x;
    const double m = x > 1 ? 1 : x;
    const double base = 2 - 2 * m;
    return 1 + (-0.5) * base * base * base;
}

inline double easeOutCubic(double x) {
    const double m = x > 1 ? 1 : x;
    const double base = x <= 0 ? 1 : 1 - m;
    return 1 - base * base * base;
}

// Not clamped: t outside 0...1 extrapolates.
inline double lerp(double a, double b, double t) { return a + (b - a) * t; }

} // namespace vistrel::Easing
