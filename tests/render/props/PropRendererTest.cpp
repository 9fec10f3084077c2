#include "PropTestSupport.h"

#include "../frame/FrameTestSupport.h"
#include "Render/frame/Artwork.h"
#include "Render/props/PropArtColors.h"
#include "Render/props/PropRenderer.h"
#include "VistrelCore/look/props/PropAnimation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vistrel {
namespace {

using namespace testing;

constexpr QSize kCanvas(400, 300);

Annotation prop(const QString& id, const RGBAColor& color = RGBAColor{1, 0, 0, 1}, TimeRange range = {0, 10}) {
    Annotation annotation(Annotation::Kind::prop, range, NRect{0.4, 0.4, 0.2, 0.2}, QString(), color);
    annotation.prop = PropStyle(id);
    return annotation;
}

QImage filled(QColor color, QSize size = kCanvas) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

// Composites onto a copy of `frame`; `drew` says what composite answered.
QImage composited(const QImage& frame, const Annotation& annotation, const PropRenderer::Placement& placement,
                  bool* drew = nullptr) {
    QImage result = frame.copy();
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool answer = PropRenderer::composite(painter, annotation, placement);
    if (drew) *drew = answer;
    return result;
}

PropRenderer::Placement at(double seconds, QRectF rect, double zoom = 1) {
    return {seconds, rect, std::nullopt, zoom, kCanvas};
}

QPointF inkCentroid(const QImage& image) {
    double sx = 0, sy = 0, total = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const double a = qAlpha(image.pixel(x, y));
            sx += a * (x + 0.5);
            sy += a * (y + 0.5);
            total += a;
        }
    return {sx / total, sy / total};
}

TEST(PropRenderer, ArtScaleStepsBySquareRootsOfTwo) {
    const std::pair<double, double> cases[] = {{1, 1},           {1.001, 1},    {1.0011, std::sqrt(2.0)}, {1.2, std::sqrt(2.0)},
                                               {1.5, 2},         {2, 2},        {2.1, 2 * std::sqrt(2.0)}, {0.5, 1},
                                               {std::nan(""), 1}, {INFINITY, 1}};
    for (const auto& [zoom, scale] : cases) EXPECT_NEAR(PropRenderer::artScale(zoom), scale, 1e-12) << zoom;
}

TEST(PropRenderer, LeavesTheFrameAloneWhenThereIsNothingToDraw) {
    const QImage frame = filled(Qt::white);
    const QRectF rect(150, 100, 100, 100);
    Annotation noStyle = prop(QStringLiteral("dot"));
    noStyle.prop.reset();
    struct Case {
        const char* what;
        Annotation annotation;
        PropRenderer::Placement placement;
    };
    const Case cases[] = {
        {"no prop style", noStyle, at(5, rect)},
        {"unknown kind", prop(QStringLiteral("nope")), at(5, rect)},
        {"privacy kind", prop(QStringLiteral("blur")), at(5, rect)},
        {"not yet visible", prop(QStringLiteral("dot")), at(0, rect)},
        {"already gone", prop(QStringLiteral("dot")), at(10, rect)},
        {"too narrow", prop(QStringLiteral("dot")), at(5, QRectF(150, 100, 0.9, 100))},
        {"eight canvases wide", prop(QStringLiteral("dot")), at(5, QRectF(-100, 100, 8 * 400, 100))},
        {"not a number", prop(QStringLiteral("dot")), at(5, QRectF(std::nan(""), 100, 100, 100))},
    };
    for (const Case& c : cases) {
        bool drew = true;
        EXPECT_TRUE(samePixels(composited(frame, c.annotation, c.placement, &drew), frame)) << c.what;
        EXPECT_FALSE(drew) << c.what;
    }
    bool drew = false;
    composited(frame, prop(QStringLiteral("dot")), at(5, QRectF(150, 100, 1, 1)), &drew);
    EXPECT_TRUE(drew);
}

TEST(PropRenderer, SpotlightDarkensAroundARoundedHole) {
    const QImage frame = filled(Qt::white);
    const QRectF hole(100, 100, 200, 40); // y up: image rows 160...200
    const QImage whole = composited(frame, prop(QStringLiteral("spot")), at(5, hole));
    const QRgb dimmed = whole.pixel(20, 20);
    EXPECT_NEAR(qRed(dimmed), int(255 * 0.45 + 0.02 * 255 * 0.55), 2);
    EXPECT_EQ(whole.pixel(200, 180), qRgb(255, 255, 255));
    // The corner radius is min(3.5 × max(1, 0.0042 × 300), 0.2 × 40) = 4.41: near the corner, still clear.
    EXPECT_EQ(whole.pixel(103, 163), qRgb(255, 255, 255));

    PropRenderer::Placement clipped = at(5, hole);
    clipped.clip = QRectF(0, 0, 400, 150); // the lower half of the canvas
    const QImage inClip = composited(frame, prop(QStringLiteral("spot")), clipped);
    EXPECT_EQ(inClip.pixel(20, 20), qRgb(255, 255, 255));
    EXPECT_EQ(inClip.pixel(20, 280), dimmed);
}

TEST(PropRenderer, MagnifierEnlargesTheScreenInsideItsRim) {
    QImage frame(kCanvas, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) frame.setPixel(x, y, qRgb(x * 255 / 399, 0, 0));
    // A clear rim casts no shadow, so only the glass's sheen lies over the enlarged screen.
    const QImage lens = composited(frame, prop(QStringLiteral("lens"), RGBAColor{1, 1, 1, 0}), at(5, QRectF(100, 50, 200, 200)));
    // 64 pixels right of the centre, beyond the sheen: the screen 64 / 1.7 pixels right.
    EXPECT_NEAR(qRed(lens.pixel(264, 150)), (200 + 64 / 1.7) * 255 / 399, 2);
    EXPECT_EQ(lens.pixel(320, 150), frame.pixel(320, 150)); // outside the prop
    EXPECT_EQ(lens.pixel(200, 40), frame.pixel(200, 40));
}

TEST(PropRenderer, MarkerMultipliesLikeInk) {
    const RGBAColor yellow{1, 0.8, 0.2, 1};
    const QRectF rect(100, 100, 200, 50);
    const QImage onWhite = composited(filled(Qt::white), prop(QStringLiteral("marker"), yellow), at(5, rect));
    const QColor expected = QColor::fromRgbF(1, 0.8f * 0.45f + 0.55f, 0.2f * 0.45f + 0.55f);
    const QColor shown = onWhite.pixelColor(200, 175);
    EXPECT_NEAR(shown.red(), expected.red(), 2);
    EXPECT_NEAR(shown.green(), expected.green(), 2);
    EXPECT_NEAR(shown.blue(), expected.blue(), 2);
    const QImage black = filled(Qt::black);
    EXPECT_TRUE(samePixels(composited(black, prop(QStringLiteral("marker"), yellow), at(5, rect)), black));
}

TEST(PropRenderer, StyleRotationTurnsClockwiseOnScreen) {
    const QImage clear = filled(Qt::transparent);
    const QRectF rect(150, 100, 100, 100);
    Annotation triangle = prop(QStringLiteral("tri"));
    const QPointF upright = inkCentroid(composited(clear, triangle, at(5, rect)));
    triangle.prop = PropStyle(QStringLiteral("tri"), 90);
    const QPointF turned = inkCentroid(composited(clear, triangle, at(5, rect)));
    EXPECT_GT(upright.y(), 150 + 5); // the apex points up, the weight sits low
    EXPECT_NEAR(upright.x(), 200, 1);
    EXPECT_LT(turned.x(), 200 - 5); // a quarter turn clockwise: the apex points right
    EXPECT_NEAR(turned.y(), 150, 1);
}

// Entrances and exits show the prop at the opacity, size and offset of its frame state.
TEST(PropRenderer, EntranceAndExitFollowTheFrameState) {
    const QImage clear = filled(Qt::transparent);
    const QRectF rect(100, 100, 200, 60);
    const double fullAlpha = alphaSum(composited(clear, prop(QStringLiteral("rect")), at(5, rect)));
    for (double t : {0.1, 0.2, 0.3, 9.8, 9.9, 9.95}) { // a fade entrance and a fade exit
        const PropFrameState st = PropAnimation::frameState(PropStyle(QStringLiteral("rect")), t, 10);
        EXPECT_NEAR(alphaSum(composited(clear, prop(QStringLiteral("rect")), at(t, rect))) / fullAlpha, st.alpha, 0.02)
            << t;
    }
    const QRect settledPill = inkBounds(composited(clear, prop(QStringLiteral("pill")), at(5, rect)), 128);
    for (double t : {0.1, 0.2}) { // a pop entrance grows from the centre
        const PropFrameState st = PropAnimation::frameState(PropStyle(QStringLiteral("pill")), t, 10);
        EXPECT_NEAR(inkBounds(composited(clear, prop(QStringLiteral("pill")), at(t, rect)), 0).width(),
                    settledPill.width() * st.scale, 3)
            << t;
    }
    const QRect settledTip = inkBounds(composited(clear, prop(QStringLiteral("tip")), at(5, rect)), 0);
    const PropFrameState sliding = PropAnimation::frameState(PropStyle(QStringLiteral("tip")), 0.15, 10);
    ASSERT_GT(sliding.offsetY, 0.05);
    EXPECT_NEAR(inkBounds(composited(clear, prop(QStringLiteral("tip")), at(0.15, rect)), 0).top() - settledTip.top(),
                sliding.offsetY * 60, 1.5);
}

TEST(PropRenderer, GlowAddsAHaloOfThePropColour) {
    const QImage clear = filled(Qt::transparent);
    const QRectF rect(150, 100, 100, 100);
    Annotation glowing = prop(QStringLiteral("halo"));
    Annotation still = glowing;
    still.prop = PropStyle(QStringLiteral("halo"), 0, std::nullopt, PropExit::fade, PropEmphasis::none);
    const double t = 0.5 + 0.7; // half a glow period after the emphasis starts
    ASSERT_GT(PropAnimation::frameState(*glowing.prop, t, 10).glow, 0.5);
    const QImage halo = composited(clear, glowing, at(t, rect));
    const QImage plain = composited(clear, still, at(t, rect));
    EXPECT_EQ(qAlpha(plain.pixel(200, 40)), 0);
    EXPECT_GT(qAlpha(halo.pixel(200, 195)), qAlpha(plain.pixel(200, 195)));
    EXPECT_GT(qRed(halo.pixel(200, 195)), qGreen(halo.pixel(200, 195)) + 10);
}

TEST(PropRenderer, ZoomDrawsTheArtAtTheNextStepAndScalesItDown) {
    Artwork::shared().cache().clear();
    Annotation dot = prop(QStringLiteral("dot"));
    composited(filled(Qt::white), dot, at(5, QRectF(100, 100, 90, 60), 1.5));
    PropArt::Params expected;
    expected.id = QStringLiteral("dot");
    expected.width = 120; // e = 2, f = 4/3
    expected.height = 80;
    expected.color = dot.color;
    expected.elapsed = 5;
    expected.duration = 10;
    expected.line = std::max(1.0, 0.0042 * 300 * 1.5) * 4 / 3;
    EXPECT_TRUE(Artwork::shared().cache().find(expected.artKey()));
}

TEST(PropRenderer, DeepZoomDrawsCappedArtRatherThanNothing) {
    const QImage frame = filled(Qt::white);
    bool drew = false;
    // At zoom 16 this rectangle's art would take about 70 million pixels.
    const QImage zoomed = composited(frame, prop(QStringLiteral("rect")), at(5, QRectF(-3300, -2350, 7000, 5000), 16), &drew);
    EXPECT_TRUE(drew);
    EXPECT_NE(zoomed.pixel(200, 150), frame.pixel(200, 150));
}

TEST(PropRenderer, Thumbnails) {
    PropRenderer::Thumbnail pill;
    pill.id = QStringLiteral("pill"); // 14 × 6 percent: a box of 2.24 by 0.86
    pill.width = 60;
    pill.height = 60;
    const std::optional<QImage> tile = PropRenderer::thumbnail(pill);
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->size(), QSize(120, 120));
    const QRect ink = inkBounds(*tile, 128);
    EXPECT_NEAR(ink.width(), 88.8, 1.5);
    EXPECT_NEAR(ink.height(), 34.15, 1.5);
    EXPECT_NEAR(ink.center().x(), 60, 1);
    EXPECT_NEAR(ink.center().y(), 60, 1);

    PropRenderer::Thumbnail redact = pill;
    redact.id = QStringLiteral("redact"); // privacy props show their stand-in in the gallery
    EXPECT_FALSE(isBlank(*PropRenderer::thumbnail(redact)));

    PropRenderer::Thumbnail unknown = pill;
    unknown.id = QStringLiteral("nope");
    EXPECT_FALSE(PropRenderer::thumbnail(unknown));
    PropRenderer::Thumbnail tiny = pill;
    tiny.height = 1;
    EXPECT_FALSE(PropRenderer::thumbnail(tiny));
}

TEST(PropRenderer, FramesShowTheirProps) {
    Project project = fixtureProject();
    Annotation dot(Annotation::Kind::prop, {2, 6}, NRect{0.45, 0.45, 0.1, 0.1}, QString(), RGBAColor{1, 0, 0, 1});
    dot.prop = PropStyle(QStringLiteral("dot"));
    project.timeline.annotations.push_back(dot);
    const FrameRenderer renderer(sceneOf(project), {1920, 1080});
    const QImage screen = gridRecording();
    const QImage during = renderer.renderFrame(screen, std::nullopt, 4);
    during.save(propPicturesDir() + QStringLiteral("/frame-with-dot.png"));
    EXPECT_EQ(during.pixel(960, 540), qRgb(255, 0, 0));
    EXPECT_NE(renderer.renderFrame(screen, std::nullopt, 1).pixel(960, 540), qRgb(255, 0, 0));
}

} // namespace
} // namespace vistrel
