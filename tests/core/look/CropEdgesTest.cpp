// The crop's margins and the rule that moves one edge: the opposite edge stays, and the crop
// keeps a tenth of the picture.

#include "VistrelCore/look/CropEdges.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using CropEdges::Edge;

TEST(CropEdges, MarginsAreTheDistancesToThePicturesEdges) {
    const NRect crop{0.1, 0.2, 0.5, 0.6};
    EXPECT_DOUBLE_EQ(CropEdges::margin(crop, Edge::left), 0.1);
    EXPECT_DOUBLE_EQ(CropEdges::margin(crop, Edge::right), 0.4);
    EXPECT_DOUBLE_EQ(CropEdges::margin(crop, Edge::top), 0.2);
    EXPECT_NEAR(CropEdges::margin(crop, Edge::bottom), 0.2, 1e-12);
}

TEST(CropEdges, AnEdgeMovesAloneAndStopsATenthBeforeTheOtherOne) {
    const struct {
        const char* name;
        NRect from;
        Edge edge;
        double margin;
        NRect expected;
    } cases[] = {
        {"left from the whole picture", NRect::unit, Edge::left, 0.2, {0.2, 0, 0.8, 1}},
        {"left against a right edge at 0.5", {0, 0, 0.5, 1}, Edge::left, 0.45, {0.4, 0, 0.1, 1}},
        {"right past a left edge at 0.5", {0.5, 0, 0.5, 1}, Edge::right, 0.45, {0.5, 0, 0.1, 1}},
        {"right within reach", {0.1, 0, 0.9, 1}, Edge::right, 0.3, {0.1, 0, 0.6, 1}},
        {"top from the whole picture", NRect::unit, Edge::top, 0.25, {0, 0.25, 1, 0.75}},
        {"top against a bottom edge at 0.3", {0, 0, 1, 0.3}, Edge::top, 0.45, {0, 0.2, 1, 0.1}},
        {"bottom past a top edge at 0.6", {0, 0.6, 1, 0.4}, Edge::bottom, 0.45, {0, 0.6, 1, 0.1}},
    };
    for (const auto& c : cases) {
        const NRect moved = CropEdges::withMargin(c.from, c.edge, c.margin);
        EXPECT_NEAR(moved.x, c.expected.x, 1e-12) << c.name;
        EXPECT_NEAR(moved.y, c.expected.y, 1e-12) << c.name;
        EXPECT_NEAR(moved.width, c.expected.width, 1e-12) << c.name;
        EXPECT_NEAR(moved.height, c.expected.height, 1e-12) << c.name;
    }
}

} // namespace
} // namespace vistrel
