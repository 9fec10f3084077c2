// The microphone meter's thresholds, and the bar that slides to a new level or jumps to it when
// motion is reduced.

#include "Vistrel/recording/panel/MicMeter.h"

#include "Vistrel/design/theme/AccessibilityFlags.h"
#include "tests/app/recording/panel/PanelFixture.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(MicMeterTest, ThresholdsAreStrictlyAbove) {
    struct Case {
        double level;
        bool hearing;
        MicMeter::Tone tone;
    };
    const Case cases[] = {
        {0, false, MicMeter::Tone::green},     {0.05, false, MicMeter::Tone::green},
        {0.0501, true, MicMeter::Tone::green}, {0.6, true, MicMeter::Tone::green},
        {0.61, true, MicMeter::Tone::orange},  {0.85, true, MicMeter::Tone::orange},
        {0.86, true, MicMeter::Tone::red},     {1, true, MicMeter::Tone::red},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MicMeter::hearing(c.level), c.hearing) << c.level;
        EXPECT_EQ(MicMeter::tone(c.level), c.tone) << c.level;
        EXPECT_EQ(MicMeter::caption(c.level),
                  c.hearing ? QStringLiteral("Hearing you") : QStringLiteral("Speak to test"));
    }
}

TEST(MicMeterTest, TheBarSlidesUnlessMotionIsReduced) {
    MicMeter meter;
    meter.resize(260, 20);
    meter.show();
    meter.setLevel(0.8);
    EXPECT_LT(meter.shownLevel(), 0.8);
    EXPECT_TRUE(paneltest::waitUntil([&] { return meter.shownLevel() == 0.8; }, 5000));

    AccessibilityFlags::shared().setReduceMotion(true);
    meter.setLevel(0.2);
    EXPECT_EQ(meter.shownLevel(), 0.2);
    AccessibilityFlags::shared().setReduceMotion(false);

    // Out-of-range levels are held to the track.
    AccessibilityFlags::shared().setReduceMotion(true);
    meter.setLevel(3);
    EXPECT_EQ(meter.shownLevel(), 1.0);
    meter.setLevel(std::nan(""));
    EXPECT_EQ(meter.shownLevel(), 0.0);
    AccessibilityFlags::shared().setReduceMotion(false);
}

} // namespace
} // namespace vistrel
