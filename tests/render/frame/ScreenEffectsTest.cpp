#include "FrameTestSupport.h"

#include "VistrelCore/library/Wallpaper.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using namespace testing;

const QSize kCanvas(320, 180);
const RGBAColor kRed{1, 0, 0, 1};
const RGBAColor kBlue{0, 0, 1, 1};

Look lookWith(Background background) {
    Look look;
    look.background = std::move(background);
    return look;
}

TEST(ScreenEffects, GradientBackgroundsRunAlongTheirAngle) {
    const struct {
        double angle;
        QPoint redEnd; // image coordinates
        QPoint blueEnd;
    } cases[] = {{0, {160, 179}, {160, 0}},   // red at the bottom
                 {180, {160, 0}, {160, 179}}, // red at the top
                 {90, {0, 90}, {319, 90}},    // red at the left
                 {135, {0, 0}, {319, 179}}};  // red at the top left
    for (const auto& c : cases) {
        const QImage image =
            FrameRenderer::background(lookWith(Background::gradient(kRed, kBlue, c.angle)), {}, kCanvas);
        EXPECT_GT(qRed(image.pixel(c.redEnd)), 240) << c.angle;
        EXPECT_GT(qBlue(image.pixel(c.blueEnd)), 240) << c.angle;
    }
}

TEST(ScreenEffects, PictureBackgroundsFillTheCanvasWithoutBars) {
    // Twice as wide as the canvas's aspect: its left and right quarters are cut off.
    QImage picture(640, 180, QImage::Format_RGB32);
    picture.fill(Qt::green);
    QPainter(&picture).fillRect(QRect(0, 0, 160, 180), Qt::red);
    const QImage image = FrameRenderer::background(lookWith(Background::image("x.png")), picture, kCanvas);
    for (const QPoint p : {QPoint(0, 0), QPoint(0, 179), QPoint(319, 90)})
        EXPECT_EQ(image.pixel(p), qRgb(0, 255, 0));

    EXPECT_EQ(FrameRenderer::background(lookWith(Background::image("x.png")), {}, kCanvas).pixel(5, 5),
              qRgb(0, 0, 0));
    EXPECT_EQ(FrameRenderer::background(lookWith(Background::none()), {}, kCanvas).pixel(5, 5),
              qRgb(0, 0, 0));
    Look edge = lookWith(Background::solid(kRed));
    EXPECT_EQ(FrameRenderer::background(edge, {}, kCanvas).pixel(5, 5), qRgb(255, 0, 0));
    edge.edgeToEdge = true;
    EXPECT_EQ(FrameRenderer::background(edge, {}, kCanvas).pixel(5, 5), qRgb(0, 0, 0));
}

TEST(ScreenEffects, UnknownWallpapersDrawTheFirstOfTheCatalogue) {
    const QImage unknown =
        FrameRenderer::background(lookWith(Background::wallpaper("no-such-wallpaper")), {}, kCanvas);
    const QImage first =
        FrameRenderer::background(lookWith(Background::wallpaper(Wallpaper::all().front().id)), {}, kCanvas);
    EXPECT_EQ(unknown, first);
}

TEST(ScreenEffects, RoundedRectanglesCapTheirRadius) {
    // 100 x 40 at (10, 10), y up: a radius beyond 20 gives a capsule.
    const QImage capsule = roundedRectangleImage({10, 10, 100, 40}, 500, RGBAColor::white, kCanvas);
    const QImage square = roundedRectangleImage({10, 10, 100, 40}, 0, RGBAColor::white, kCanvas);
    const int top = kCanvas.height() - 50;
    EXPECT_EQ(qAlpha(capsule.pixel(11, top)), 0);        // the capsule's corner is cut away
    EXPECT_EQ(qAlpha(capsule.pixel(30, top + 20)), 255); // ...but its end is full height
    EXPECT_EQ(qAlpha(capsule.pixel(12, top + 20)), 255);
    EXPECT_EQ(qAlpha(square.pixel(10, top)), 255);
    EXPECT_EQ(qAlpha(square.pixel(9, top)), 0);
}

TEST(ScreenEffects, ShadowsFollowTheStyle) {
    Look look;
    look.shadowStyle = ShadowStyle::none;
    const QRectF card(60, 60, 200, 80);
    const QImage shape = roundedRectangleImage(card, 0, RGBAColor::white, {1920, 1080});
    EXPECT_TRUE(FrameRenderer::dropShadow(look, shape, 1, {1920, 1080}).isNull());
    EXPECT_TRUE(FrameRenderer::roundedRectShadow(look, card, 0, 1, {1920, 1080}).isNull());

    // Hard: opacity 1 x 1.25 stays fully opaque, moved max(2, 0.014 x 1080) = 15.12 right and down.
    look.shadowStyle = ShadowStyle::hard;
    look.shadowOpacity = 1;
    for (const QImage& shadow : {FrameRenderer::dropShadow(look, shape, 1, {1920, 1080}),
                                 FrameRenderer::roundedRectShadow(look, card, 0, 1, {1920, 1080})}) {
        ASSERT_EQ(shadow.size(), QSize(1920, 1080));
        const int top = 1080 - 140;
        EXPECT_EQ(shadow.pixel(150, top + 40), qRgba(0, 0, 0, 255));
        // Edges blurred by a sigma of 1.3 pixels: probes 5 pixels away from the moved edges.
        EXPECT_LE(qAlpha(shadow.pixel(60 + 10, top + 40)), 1);
        EXPECT_GE(qAlpha(shadow.pixel(60 + 20, top + 40)), 254);
        EXPECT_GE(qAlpha(shadow.pixel(260 + 10, top + 40)), 254);
        EXPECT_LE(qAlpha(shadow.pixel(260 + 20, top + 40)), 1);
        EXPECT_GE(qAlpha(shadow.pixel(150, top + 80 + 10)), 254);
        EXPECT_LE(qAlpha(shadow.pixel(150, top + 80 + 20)), 1);
    }

    // Soft: one layer pushed down by 0.35 of the blur size; the top edge is lighter than the bottom.
    look.shadowStyle = ShadowStyle::soft;
    const QImage soft = FrameRenderer::roundedRectShadow(look, card, 10, 1, {1920, 1080});
    EXPECT_GT(qAlpha(soft.pixel(160, 1080 - 60 + 10)), qAlpha(soft.pixel(160, 1080 - 140 - 10)));

    const QImage silhouette = FrameRenderer::shadowSilhouette(shape, 0.5);
    EXPECT_EQ(silhouette.pixel(150, 1080 - 100), qRgba(0, 0, 0, 128));
}

} // namespace
} // namespace vistrel
