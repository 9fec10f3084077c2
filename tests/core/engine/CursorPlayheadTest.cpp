#include "VistrelCore/engine/CursorPlayhead.h"

#include "VistrelCore/inputs/InputLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace vistrel;

TEST(CursorPlayhead, ReadsWhatTheLogInterpolates) {
    std::mt19937 random(5);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<CursorSample> samples;
    double t = 0.5;
    for (int i = 0; i < 200; ++i) {
        // Every fifth sample repeats the time before it, as a burst of events can.
        if (i % 5 != 0) t += unit(random) * 0.05;
        samples.push_back({t, unit(random), unit(random), 0});
    }

    std::vector<double> times;
    for (double s = 0; s < t + 0.5; s += 1.0 / 120)
        times.push_back(s);
    for (const CursorSample& sample : samples)
        times.push_back(sample.t);
    std::sort(times.begin(), times.end());
    times.insert(times.begin() + 300, {1.0, 0.2, 3.0}); // a step back, then on again

    CursorPlayhead playhead(samples);
    for (const double s : times)
        EXPECT_EQ(playhead.position(s), InputLog::interpolatedCursor(samples, s)) << s;
    EXPECT_EQ(CursorPlayhead({}).position(1), std::nullopt);
}
