#include "FrameTestSupport.h"

#include "VistrelCore/look/props/PropAnimation.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using namespace testing;
using Style = PrivacyMask::Style;

// 1000 x 500: the grid's cells are 125 x 62.5 pixels.
const QImage& recording() {
    static const QImage image = gridRecording({1000, 500});
    return image;
}

QImage masked(const std::vector<PrivacyMask>& masks, double t, std::vector<Annotation> props = {}) {
    Project project = fixtureProject();
    project.timeline.masks = masks;
    project.timeline.annotations = std::move(props);
    return FrameRenderer::applyPrivacyMasks(recording(), *sceneOf(project), t);
}

TEST(PrivacyMasks, ApplyFromTheirStartUntilJustBeforeTheirEnd) {
    const std::vector masks = {PrivacyMask({1, 2}, {0.4, 0.4, 0.2, 0.2}, Style::solid)};
    EXPECT_EQ(masked(masks, 0.99), recording());
    EXPECT_EQ(masked(masks, 2), recording());
    const QImage shown = masked(masks, 1);
    EXPECT_EQ(shown.pixel(500, 250), rgbOf(RGBAColor::ink()));
    EXPECT_EQ(shown.pixel(399, 250), recording().pixel(399, 250));
    EXPECT_EQ(shown.pixel(600, 250), recording().pixel(600, 250));
}

TEST(PrivacyMasks, ABackwardsRectangleHidesTheSameArea) {
    for (const Style style : PrivacyMask::kAllStyles) {
        const QImage forwards = masked({PrivacyMask({0, 5}, {0.25, 0.25, 0.25, 0.5}, style)}, 1);
        const QImage backwards = masked({PrivacyMask({0, 5}, {0.5, 0.75, -0.25, -0.5}, style)}, 1);
        EXPECT_NE(forwards, recording());
        EXPECT_EQ(backwards, forwards) << int(style);
    }
}

TEST(PrivacyMasks, OverlappingBlursAreCutFromTheUnmaskedPicture) {
    const PrivacyMask left({0, 5}, {0.2, 0.2, 0.4, 0.5}, Style::blur);
    const PrivacyMask right({0, 5}, {0.4, 0.3, 0.4, 0.5}, Style::blur);
    const QImage both = masked({left, right}, 1);
    const QImage alone = masked({right}, 1);
    for (const QPoint p : {QPoint(450, 200), QPoint(550, 300), QPoint(401, 151)})
        EXPECT_TRUE(near(both.pixel(p), alone.pixel(p), 1)) << p.x() << "," << p.y();
    EXPECT_NE(both.pixel(251, 150), recording().pixel(251, 150)); // only the left mask covers this
}

TEST(PrivacyMasks, PixelCellsHangFromTheMasksBottomLeftCorner) {
    // Cells of 0.018 x 1000 = 18 pixels; the mask's bottom-left corner is (100, 400).
    const QImage image = masked({PrivacyMask({0, 5}, {0.1, 0.2, 0.6, 0.6}, Style::pixelate)}, 1);
    EXPECT_EQ(image.pixel(100, 399), image.pixel(117, 382));
    EXPECT_NE(image.pixel(117, 399),
              image.pixel(118, 399)); // a cell boundary that crosses the grid's colours
    EXPECT_EQ(image.pixel(99, 399), recording().pixel(99, 399));
}

TEST(PrivacyMasks, PrivacyPropsFadeWithTheirProp) {
    Annotation prop(Annotation::Kind::prop, {1, 4}, {0.4, 0.4, 0.2, 0.2}, QString(), RGBAColor::white);
    prop.prop = PropStyle(QStringLiteral("redact"), 0, PropEnter::fade);
    EXPECT_EQ(masked({}, 1, {prop}), recording()); // alpha 0 at its first instant

    const double alpha = PropAnimation::frameState(*prop.prop, 0.15, 3).alpha;
    ASSERT_GT(alpha, 0.01);
    ASSERT_LT(alpha, 0.99);
    const QRgb original = recording().pixel(500, 250);
    const QRgb faded = masked({}, 1.15, {prop}).pixel(500, 250);
    const QRgb ink = rgbOf(RGBAColor::ink());
    EXPECT_NEAR(qBlue(faded), qBlue(original) + (qBlue(ink) - qBlue(original)) * alpha, 2);

    Annotation plain = prop;
    plain.prop = PropStyle(QStringLiteral("arrow"));
    EXPECT_EQ(masked({}, 2, {plain}), recording());
}

} // namespace
} // namespace vistrel
