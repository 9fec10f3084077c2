#pragma once

// The input log of a take of a given length, as the input-log benchmarks use it: 120 cursor
// samples a second, a click every 1.2 s (half with an element), a key every 0.6 s, six shapes.

#include "VistrelCore/inputs/InputLog.h"

#include <cmath>
#include <random>

namespace vistrel::bench {

inline constexpr int kSamplesPerSecond = 120;

inline InputLog makeTakeInputLog(double takeSeconds) {
    std::mt19937 random(42);
    std::uniform_real_distribution<double> unit(0, 1);
    InputLog log;

    const auto sampleCount = static_cast<std::size_t>(takeSeconds * kSamplesPerSecond);
    log.cursor.reserve(sampleCount);
    for (std::size_t k = 0; k < sampleCount; ++k) {
        const double t = static_cast<double>(k) / kSamplesPerSecond;
        log.cursor.push_back({t, 0.5 + 0.4 * std::sin(t * 0.7), 0.5 + 0.4 * std::cos(t * 0.3),
                              static_cast<int>(k / 20'000 % 6)});
    }
    for (double t = 0.3; t < takeSeconds; t += 1.2) {
        ClickEvent click{t, unit(random), unit(random), MouseButton::left, 1, std::nullopt};
        if (log.clicks.size() % 2 == 0)
            click.element = UIElementInfo{QStringLiteral("AXButton"), std::nullopt, QStringLiteral("Save changes"),
                                          QStringLiteral("Editor"), NRect{click.x - 0.05, click.y - 0.02, 0.1, 0.04}};
        log.clicks.push_back(std::move(click));
    }
    for (double t = 0.1; t < takeSeconds; t += 0.6)
        log.keys.push_back(log.keys.size() % 10 == 0 ? KeyEvent{t, false, QStringLiteral("Ctrl+S")}
                                                     : KeyEvent{t, true, std::nullopt});
    for (int id = 0; id < 6; ++id)
        log.cursorShapes.push_back({id, QStringLiteral("cursor-%1.png").arg(id), 4, 4, 32, 32});
    return log;
}

} // namespace vistrel::bench
