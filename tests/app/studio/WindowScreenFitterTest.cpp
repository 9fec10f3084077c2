// Fitting a window into the usable area of its screen.

#include "Vistrel/design/windows/WindowScreenFitter.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(WindowScreenFitter, FitsOnlyWhatDoesNotFitAndKeepsMinimums) {
    const QRect visible(0, 30, 1920, 1050); // a 30-point panel at the top
    struct Case {
        const char* what;
        QRect frame;
        QSize minimum;
        std::optional<QRect> fitted;
    };
    const Case cases[] = {
        {"inside, off centre: left alone", {10, 40, 800, 600}, {400, 300}, std::nullopt},
        {"too big: shrunk to the area", {-50, 0, 2400, 1400}, {400, 300}, QRect(0, 30, 1920, 1050)},
        {"hanging off the right: moved in", {1500, 100, 800, 600}, {400, 300}, QRect(1120, 100, 800, 600)},
        {"under the panel: moved down", {100, 0, 800, 600}, {400, 300}, QRect(100, 30, 800, 600)},
        {"below the bottom: moved up", {100, 700, 800, 600}, {400, 300}, QRect(100, 480, 800, 600)},
        // Minimums wider and taller than the area: the right edges meet (overhang on the left),
        // the top edges meet (overhang at the bottom).
        {"minimum beyond the area", {0, 30, 2400, 1400}, {2000, 1100}, QRect(-80, 30, 2000, 1100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WindowScreenFitter::fittedFrame(c.frame, visible, c.minimum), c.fitted);
    }
}

TEST(WindowScreenFitter, CentresOverAWindowAndStaysInsideTheArea) {
    const QRect visible(0, 30, 1920, 1050);
    struct Case {
        const char* what;
        QSize size;
        QRect over;
        QRect placed;
    };
    const Case cases[] = {
        {"in the middle of the area", {1240, 886}, visible, QRect(340, 112, 1240, 886)},
        {"over a window", {700, 616}, QRect(340, 112, 1240, 886), QRect(610, 247, 700, 616)},
        {"over a window near the right edge: kept inside", {700, 616}, QRect(1500, 100, 400, 300),
         QRect(1220, 30, 700, 616)},
        {"over a window hanging below: kept inside", {700, 616}, QRect(100, 900, 400, 600), QRect(0, 464, 700, 616)},
        {"larger than the area: its top-left corner meets the area's", {2400, 1200}, visible,
         QRect(0, 30, 2400, 1200)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WindowScreenFitter::centredFrame(c.size, c.over, visible), c.placed);
    }
}

} // namespace
} // namespace vistrel
