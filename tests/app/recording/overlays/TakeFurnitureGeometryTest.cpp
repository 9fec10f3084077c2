// Where the take's panels go, and the rules of dragging out an area: the rectangle a drag spans,
// which drags answer (clipped to the screen), and the step from a layer's coordinates to the
// desktop's.

#include "Vistrel/recording/overlays/AreaSelection.h"
#include "Vistrel/recording/overlays/PanelPlacement.h"

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(PanelPlacementTest, PanelsSitWhereTheUserExpectsThemOnEveryScreen) {
    // A main screen with a 32-pixel top panel, and a second screen to its right and lower down.
    const QRect main(0, 0, 1920, 1080), mainVisible(0, 32, 1920, 1048);
    const QRect side(1920, 180, 1440, 900);

    EXPECT_EQ(PanelPlacement::countdown(main), QRect(850, 430, 220, 220));
    EXPECT_EQ(PanelPlacement::countdown(side), QRect(2530, 520, 220, 220));

    // Bottom right, 24 in from both edges of the visible frame.
    EXPECT_EQ(PanelPlacement::cameraBubble(mainVisible), QRect(1716, 876, 180, 180));
    EXPECT_EQ(PanelPlacement::cameraBubble(side), QRect(3156, 876, 180, 180));

    // Top centre, 12 below the top of the visible frame (below the panel, not under it).
    EXPECT_EQ(PanelPlacement::controlBar(mainVisible, QSize(300, 46)), QRect(810, 44, 300, 46));
    EXPECT_EQ(PanelPlacement::controlBar(side, QSize(300, 46)), QRect(2490, 192, 300, 46));
}

TEST(AreaSelectionTest, ADragSpansTheSameRectangleWhicheverWayItGoes) {
    const QRectF forward = AreaSelection::spanned({100, 50}, {400, 300});
    EXPECT_EQ(forward, QRectF(100, 50, 300, 250));
    EXPECT_EQ(AreaSelection::spanned({400, 300}, {100, 50}), forward);
    EXPECT_EQ(AreaSelection::spanned({400, 50}, {100, 300}), forward);
}

TEST(AreaSelectionTest, OnlyDragsLargerThanFortyPointsEachWayAnswerAndTheyAreClippedToTheScreen) {
    const QSizeF layer(1920, 1080);
    struct Case {
        QRectF drag;
        std::optional<QRectF> answer;
    };
    const Case cases[] = {
        {{100, 100, 40, 100}, std::nullopt},
        {{100, 100, 100, 40}, std::nullopt},
        {{100, 100, 41, 41}, QRectF(100, 100, 41, 41)},
        {{100, 100, 0, 0}, std::nullopt},
        // Past the right and bottom edges: clipped.
        {{1800, 1000, 400, 300}, QRectF(1800, 1000, 120, 80)},
        // Past the left and top edges (a drag onto another screen).
        {{-300, -50, 400, 200}, QRectF(0, 0, 100, 150)},
        // What is left on this screen is too small.
        {{1890, 500, 400, 300}, std::nullopt},
        {{-1000, -1000, 500, 500}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AreaSelection::accepted(c.drag, layer), c.answer) << c.drag.x() << "," << c.drag.y();
}

TEST(AreaSelectionTest, LayerRectanglesBecomeDesktopRectangles) {
    // A second display right of a 1080-high main one, bottoms aligned: its top is 180 down.
    EXPECT_EQ(AreaSelection::toDesktop({100, 50, 640, 480}, QRect(1920, 180, 1440, 900)),
              QRectF(2020, 230, 640, 480));
    // Displays left of or above the main one have negative coordinates.
    EXPECT_EQ(AreaSelection::toDesktop({10, 20, 300, 200}, QRect(-1280, -200, 1280, 1024)),
              QRectF(-1270, -180, 300, 200));
    EXPECT_EQ(AreaSelection::toDesktop({0, 0, 50, 50}, QRect(0, 0, 1920, 1080)), QRectF(0, 0, 50, 50));
}

TEST(AreaSelectionTest, TheSizeLabelReadsWholePointsAndStaysOnScreen) {
    EXPECT_EQ(AreaSelection::sizeText({10, 10, 640.9, 480.2}), QStringLiteral("640 × 480"));
    EXPECT_EQ(AreaSelection::labelOrigin({100, 200, 50, 50}), QPointF(100, 176));
    EXPECT_EQ(AreaSelection::labelOrigin({100, 10, 50, 50}), QPointF(100, 0));
}

} // namespace
} // namespace vistrel
