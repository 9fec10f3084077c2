#include "VistrelCore/look/OverlayPlacement.h"
#include "VistrelCore/look/TextPosition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vistrel;
namespace OP = OverlayPlacement;
using Kind = OP::Item::Kind;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

void expectNear(const NRect& actual, const NRect& expected, const char* label) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9) << label;
    EXPECT_NEAR(actual.y, expected.y, 1e-9) << label;
    EXPECT_NEAR(actual.width, expected.width, 1e-9) << label;
    EXPECT_NEAR(actual.height, expected.height, 1e-9) << label;
}

} // namespace

TEST(OverlayPlacement, DefaultRectangles) {
    const struct {
        OP::Item item;
        NRect rect;
    } cases[] = {
        {OP::Item::of(Kind::arrow), {0.3, 0.3, 0.12, 0.1}},
        {OP::Item::of(Kind::box), {0.35, 0.35, 0.3, 0.2}},
        {OP::Item::of(Kind::spotlight), {0.35, 0.35, 0.3, 0.2}},
        {OP::Item::of(Kind::blur), {0.6, 0.05, 0.3, 0.1}},
        {OP::Item::text(0.4, 0.1), {0.05, 0.7, 0.4, 0.1}},
        {OP::Item::text(0.4, 0.3), {0.05, 0.6, 0.4, 0.3}},
        {OP::Item::text(0.4, 1.2), {0.05, 0, 0.4, 1.2}},
    };
    for (const auto& c : cases)
        expectNear(OP::defaultRect(c.item), c.rect, "default");
}

TEST(OverlayPlacement, PlacingABoxWalksDiagonallyPastTheOnesShown) {
    const OP::Item box = OP::Item::of(Kind::box);
    const NRect first = OP::place(box, {});
    EXPECT_EQ(first, (NRect{0.35, 0.35, 0.3, 0.2}));

    const std::vector<NRect> candidates = OP::candidates(box);
    ASSERT_EQ(candidates.size(), 40u);
    expectNear(candidates[1], {0.39, 0.4, 0.3, 0.2}, "second candidate");
    EXPECT_NEAR(OP::overlap(candidates[1], {first}), 0.65, 1e-9);
    EXPECT_NEAR(OP::overlap(candidates[2], {first}), 0.22 * 0.1 / 0.06, 1e-9);
    expectNear(OP::place(box, {first}), {0.43, 0.45, 0.3, 0.2}, "second box");

    // Every candidate stays inside the margins, wrapping round when it reaches them.
    for (const NRect& c : candidates) {
        EXPECT_GE(c.x, 0.05 - 1e-9);
        EXPECT_LE(c.maxX(), 0.95 + 1e-9);
        EXPECT_GE(c.y, 0.05 - 1e-9);
        EXPECT_LE(c.maxY(), 0.95 + 1e-9);
    }

    // When everything is covered, the first candidate is the least-covering one.
    const NRect everything{0, 0, 1, 1};
    EXPECT_EQ(OP::place(box, {everything}), candidates.front());
    EXPECT_EQ(OP::place(OP::Item::text(0.3, 0.1), {everything}),
              OP::candidates(OP::Item::text(0.3, 0.1)).front());
    // Existing rectangles are standardized first: an arrow drawn right to left still counts.
    EXPECT_EQ(OP::place(box, {{0.65, 0.55, -0.3, -0.2}}), OP::place(box, {first}));
    EXPECT_EQ(OP::overlap(first, {}), 0);
}

TEST(OverlayPlacement, TextCandidatesStackUpwardsThenBelowInColumns) {
    const std::vector<NRect> candidates = OP::candidates(OP::Item::text(0.3001, 0.1));
    // Columns at x 0.05, 0.35 and 0.65 (the last fits only thanks to the rounding slack): six
    // rows stepping up from 0.7 by 0.12, then one below the default at 0.82.
    ASSERT_EQ(candidates.size(), 21u);
    const double ys[] = {0.7, 0.58, 0.46, 0.34, 0.22, 0.1, 0.82};
    const double xs[] = {0.05, 0.35, 0.65};
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 7; ++row)
            expectNear(candidates[std::size_t(column * 7 + row)], {xs[column], ys[row], 0.3001, 0.1}, "text");
    EXPECT_EQ(OP::candidates(OP::Item::text(0.3002, 0.1)).size(), 14u);

    // A box taller than the picture has no candidates and is placed at its default.
    EXPECT_TRUE(OP::candidates(OP::Item::text(0.4, 1.2)).empty());
    EXPECT_EQ(OP::place(OP::Item::text(0.4, 1.2), {{0, 0, 1, 1}}), (NRect{0.05, 0, 0.4, 1.2}));

    // Text avoids even slight overlaps: the box above the lower third is taken.
    const NRect lowerThird{0.05, 0.7, 0.3, 0.1};
    expectNear(OP::place(OP::Item::text(0.3, 0.1), {lowerThird}), {0.05, 0.58, 0.3, 0.1}, "text above");
}

TEST(OverlayPlacement, TextOfUnusableSizeIsPlacedAtTheSmallestSize) {
    // Such sizes used to make the upward walk step by zero or less and never end.
    const struct {
        double width, height;
    } cases[] = {{0.3, 0},    {0.3, -0.02}, {0.3, -1}, {0.3, kNaN}, {0.3, -kInf},
                 {0.3, kInf}, {0, 0.1},     {-2, 0.1}, {kNaN, 0.1}, {kNaN, kNaN}};
    for (const auto& c : cases) {
        const OP::Item item = OP::Item::text(c.width, c.height);
        const std::vector<NRect> candidates = OP::candidates(item);
        EXPECT_FALSE(candidates.empty()) << c.width << " x " << c.height;
        EXPECT_LE(candidates.size(), 4u * 25u);
        for (const NRect& rect : candidates) {
            EXPECT_TRUE(std::isfinite(rect.x) && std::isfinite(rect.y)) << c.width << " x " << c.height;
            EXPECT_GT(rect.width, 0);
            EXPECT_GT(rect.height, 0);
        }
        const NRect placed = OP::place(item, {{0.05, 0.7, 0.3, 0.1}});
        EXPECT_TRUE(std::isfinite(placed.width) && placed.width > 0 && std::isfinite(placed.height) &&
                    placed.height > 0)
            << c.width << " x " << c.height;
        EXPECT_GT(OP::defaultRect(item).height, 0);
    }
}

TEST(OverlayPlacement, MovingKeepsOverlaysInsideThePicture) {
    const struct {
        const char* label;
        NRect rect;
        OP::Shape shape;
        double dx, dy;
        NPoint origin;
    } cases[] = {
        {"anchor past the corner", {0.5, 0.1, 0.2, 0.1}, OP::Shape::anchor, 0.8, -0.3, {1, 0}},
        {"anchor inside", {0.5, 0.1, 0.2, 0.1}, OP::Shape::anchor, 0.1, 0.2, {0.6, 0.3}},
        {"area to the right edge", {0.5, 0.2, 0.4, 0.2}, OP::Shape::area, 0.3, 0, {0.6, 0.2}},
        {"area wider than the picture", {0.1, 0.2, 1.3, 0.2}, OP::Shape::area, 0.2, 0, {0, 0.2}},
        {"area past the top", {0.2, 0.2, 0.1, 0.1}, OP::Shape::area, 0, -0.5, {0.2, 0}},
        // An arrow drawn leftwards: its head at x 0.2 is the left-most point and stops at 0.
        {"arrow leftwards", {0.5, 0.5, -0.3, 0.2}, OP::Shape::line, -0.5, 0, {0.3, 0.5}},
        {"arrow upwards", {0.5, 0.5, 0.2, -0.4}, OP::Shape::line, 0, 0.6, {0.5, 1}},
    };
    for (const auto& c : cases) {
        const NPoint origin = OP::move(c.rect, c.shape, c.dx, c.dy);
        EXPECT_NEAR(origin.x, c.origin.x, 1e-9) << c.label;
        EXPECT_NEAR(origin.y, c.origin.y, 1e-9) << c.label;
    }
}

TEST(OverlayPlacement, ResizingByACorner) {
    const NRect square{0.2, 0.2, 0.3, 0.3};
    const struct {
        const char* label;
        NRect rect;
        OP::Corner corner;
        double dx, dy, minSize;
        NRect expected;
    } cases[] = {
        {"grow to the edge", square, OP::Corner::bottomRight, 0.7, 0.7, 0.02, {0.2, 0.2, 0.8, 0.8}},
        {"shrink to the minimum", square, OP::Corner::bottomRight, -0.5, -0.5, 0.02, {0.2, 0.2, 0.02, 0.02}},
        {"top left past the corner", square, OP::Corner::topLeft, -0.5, -0.1, 0.02, {0, 0.1, 0.5, 0.4}},
        {"top right", square, OP::Corner::topRight, 0.1, 0.25, 0.02, {0.2, 0.45, 0.4, 0.05}},
        {"bottom left over the right edge",
         square,
         OP::Corner::bottomLeft,
         0.6,
         0.1,
         0.05,
         {0.45, 0.2, 0.05, 0.4}},
        {"negative size is standardized",
         {0.5, 0.5, -0.3, -0.3},
         OP::Corner::bottomRight,
         0.1,
         0,
         0.02,
         {0.2, 0.2, 0.4, 0.3}},
        // A negative minimum never lets the edges cross.
        {"negative minimum", square, OP::Corner::topLeft, 0.6, 0.6, -0.1, {0.5, 0.5, 0, 0}},
    };
    for (const auto& c : cases) {
        const NRect resized = OP::resize(c.rect, c.corner, c.dx, c.dy, c.minSize);
        expectNear(resized, c.expected, c.label);
        EXPECT_GE(resized.width, 0) << c.label;
        EXPECT_GE(resized.height, 0) << c.label;
    }
}

TEST(OverlayPlacement, MovingAnArrowEnd) {
    const NRect arrow{0.2, 0.3, 0.4, 0.2}; // head at (0.6, 0.5)
    expectNear(OP::moveArrowEnd(OP::ArrowEnd::tail, arrow, {0.7, 0.1}), {0.7, 0.1, -0.1, 0.4}, "tail");
    expectNear(OP::moveArrowEnd(OP::ArrowEnd::head, arrow, {0.1, 0.9}), {0.2, 0.3, -0.1, 0.6}, "head");
    expectNear(OP::moveArrowEnd(OP::ArrowEnd::head, arrow, {1.4, -0.2}), {0.2, 0.3, 0.8, -0.3},
               "head outside");
    expectNear(OP::moveArrowEnd(OP::ArrowEnd::tail, arrow, {-1, 2}), {0, 1, 0.6, -0.5}, "tail outside");
}

TEST(OverlayPlacement, SnappingToGuides) {
    const struct {
        const char* label;
        NRect rect;
        double thresholdX, thresholdY;
        NRect snapped;
        std::vector<double> guidesX, guidesY;
    } cases[] = {
        // The left edge is 0.01 away, the centre 0.015: the nearer wins.
        {"left edge", {0.06, 0.3, 0.85, 0.1}, 0.02, 0, {0.05, 0.3, 0.85, 0.1}, {0.05}, {}},
        // The centre is nearer although the left edge is tried first.
        {"centre", {0.065, 0.3, 0.86, 0.1}, 0.02, 0, {0.07, 0.3, 0.86, 0.1}, {0.5}, {}},
        {"bottom edge", {0.3, 0.8, 0.1, 0.14}, 0, 0.02, {0.3, 0.81, 0.1, 0.14}, {}, {0.95}},
        {"both axes", {0.04, 0.45, 0.1, 0.1}, 0.02, 0.02, {0.05, 0.45, 0.1, 0.1}, {0.05}, {0.5}},
        {"out of reach", {0.2, 0.2, 0.1, 0.1}, 0.02, 0.02, {0.2, 0.2, 0.1, 0.1}, {}, {}},
        {"not a number", {kNaN, 0.2, 0.1, 0.1}, 1, 0, {kNaN, 0.2, 0.1, 0.1}, {}, {}},
    };
    for (const auto& c : cases) {
        const OP::Snapped<NRect> snapped = OP::snap(c.rect, c.thresholdX, c.thresholdY);
        if (std::isnan(c.rect.x))
            EXPECT_TRUE(std::isnan(snapped.value.x)) << c.label;
        else
            expectNear(snapped.value, c.snapped, c.label);
        EXPECT_EQ(snapped.guidesX, c.guidesX) << c.label;
        EXPECT_EQ(snapped.guidesY, c.guidesY) << c.label;
    }

    // An exact hit snaps even with no distance allowed; a value that is not a number never does.
    EXPECT_EQ(OP::snap(NPoint{0.5, 0.3}, 0, 0), (OP::Snapped<NPoint>{{0.5, 0.3}, {0.5}, {}}));
    EXPECT_EQ(OP::snap(NPoint{0.52, 0.96}, 0.03, 0.03), (OP::Snapped<NPoint>{{0.5, 0.95}, {0.5}, {0.95}}));
    EXPECT_FALSE(OP::nearestGuide(std::vector{kNaN, kInf}, 10));
    EXPECT_EQ(OP::nearestGuide(std::vector{0.3, 0.96}, 0.2), (OP::GuideHit{0.95, 0.95 - 0.96}));
}

TEST(OverlayPlacement, ConvertingToAndFromCropFractions) {
    const NRect crop{0.2, 0.1, 0.5, 0.8};
    const NRect picture{0.3, 0.5, 0.25, -0.4};
    const NRect content = OP::toContent(picture, crop);
    expectNear(content, {0.2, 0.5, 0.5, -0.5}, "to content");
    expectNear(OP::fromContent(content, crop), picture, "round trip");
    // A crop without size is treated as a sliver rather than divided by.
    const NRect flat = OP::toContent({0.2, 0.2, 0.1, 0.1}, {0.1, 0.1, 0, -1});
    EXPECT_TRUE(std::isfinite(flat.width) && std::isfinite(flat.height));
    EXPECT_EQ(OP::standardized({0.5, 0.6, -0.2, -0.1}), (NRect{0.3, 0.5, 0.2, 0.1}));
}

TEST(OverlayPlacement, TimelineRows) {
    const struct {
        const char* label;
        std::vector<TimeRange> ranges;
        std::vector<int> rows;
    } cases[] = {
        {"touching ranges share a row", {{0, 2}, {1, 3}, {2, 4}}, {0, 1, 0}},
        {"almost touching", {{0, 2}, {1.99995, 3}}, {0, 0}},
        {"given out of order", {{2, 4}, {0, 2}, {1, 3}}, {0, 0, 1}},
        {"equal starts keep their order", {{1, 2}, {1, 5}, {1, 3}, {2.5, 6}}, {0, 1, 2, 0}},
        {"first free row", {{0, 10}, {0, 1}, {2, 3}, {4, 5}}, {0, 1, 1, 1}},
        {"none", {}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OP::rows(c.ranges), c.rows) << c.label;
}

TEST(OverlayPlacement, ShapesAndItems) {
    EXPECT_EQ(OP::shape(Annotation::Kind::text), OP::Shape::anchor);
    EXPECT_EQ(OP::shape(Annotation::Kind::arrow), OP::Shape::line);
    for (const auto kind : {Annotation::Kind::box, Annotation::Kind::spotlight, Annotation::Kind::prop})
        EXPECT_EQ(OP::shape(kind), OP::Shape::area);

    EXPECT_EQ(OP::Item::text(0.3, 0.1), OP::Item::text(0.3, 0.1));
    EXPECT_NE(OP::Item::text(0.3, 0.1), OP::Item::text(0.3, 0.2));
    EXPECT_EQ((OP::Item{Kind::box, 0.3, 0.1}), OP::Item::of(Kind::box));
    EXPECT_NE(OP::Item::of(Kind::box), OP::Item::of(Kind::spotlight));
}

TEST(TextPosition, PresetsByTextNameAndOrigin) {
    const struct {
        TextPosition position;
        const char* text;
        const char* name;
        NPoint origin; // of a 0.4 by 0.1 box
    } cases[] = {
        {TextPosition::topLeft, "topLeft", "Top left", {0.05, 0.05}},
        {TextPosition::top, "top", "Top", {0.3, 0.05}},
        {TextPosition::topRight, "topRight", "Top right", {0.55, 0.05}},
        {TextPosition::centre, "centre", "Centre", {0.3, 0.45}},
        {TextPosition::lowerThirdLeft, "lowerThirdLeft", "Lower third left", {0.05, 0.7}},
        {TextPosition::lowerThirdCentre, "lowerThirdCentre", "Lower third centre", {0.3, 0.7}},
        {TextPosition::bottomRight, "bottomRight", "Bottom right", {0.55, 0.85}},
    };
    ASSERT_EQ(std::size(cases), TextPositions::allCases.size());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(TextPositions::allCases[i], c.position);
        EXPECT_EQ(enumFromText<TextPosition>(QString::fromLatin1(c.text)), c.position);
        EXPECT_EQ(TextPositions::name(c.position), c.name);
        const NPoint origin = TextPositions::origin(c.position, 0.4, 0.1);
        EXPECT_NEAR(origin.x, c.origin.x, 1e-9) << c.text;
        EXPECT_NEAR(origin.y, c.origin.y, 1e-9) << c.text;
        EXPECT_EQ(TextPositions::originX(c.position, 0.4), origin.x);
    }
    EXPECT_FALSE(enumFromText<TextPosition>(u"Centre"));
    EXPECT_FALSE(enumFromText<TextPosition>(u"center"));
}

TEST(TextPosition, NearestPresetTriesThemInOrder) {
    // A box wider than the picture puts top, top right and top left all near the left edge.
    EXPECT_EQ(TextPositions::originX(TextPosition::top, 1.2), 0);
    EXPECT_EQ(TextPositions::originX(TextPosition::topRight, 1.2), 0);
    EXPECT_EQ(TextPositions::nearest({0.05, 0.05}, 1.2, 0.1, 0.06),
              (TextPositions::Match{TextPosition::topLeft, 0}));
    EXPECT_EQ(TextPositions::nearest({0.01, 0.05}, 1.2, 0.1, 0.02)->position, TextPosition::top);

    const auto lowerThird = TextPositions::nearest({0.32, 0.7}, 0.4, 0.1, 0.03);
    ASSERT_TRUE(lowerThird);
    EXPECT_EQ(lowerThird->position, TextPosition::lowerThirdCentre);
    EXPECT_NEAR(lowerThird->distance, 0.02, 1e-9);
    EXPECT_FALSE(TextPositions::nearest({0.2, 0.2}, 0.4, 0.1, 0.05));
    // The distance is inclusive.
    EXPECT_TRUE(TextPositions::nearest({0.05, 0.1}, 0.4, 0.1, 0.05));
}
