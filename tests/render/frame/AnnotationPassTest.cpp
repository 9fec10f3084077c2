#include "PointerTestSupport.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using namespace testing;

const RGBAColor kGreen{0, 1, 0, 1};
const RGBAColor kRed{1, 0, 0, 1};

Project annotated(std::vector<Annotation> annotations, std::optional<ZoomSegment> zoom = std::nullopt) {
    Project project = edgeToEdgeProject();
    project.timeline.annotations = std::move(annotations);
    if (zoom) project.timeline.zooms.push_back(*zoom);
    return project;
}

QImage frameAt(const Project& project, double seconds) {
    return renderAt(project, InputLog::empty, seconds);
}

TEST(AnnotationPass, NothingToDrawLeavesTheFrameAlone) {
    const Project project =
        annotated({Annotation(Annotation::Kind::box, {5, 6}, {0.3, 0.3, 0.2, 0.2}, {}, kRed)});
    EXPECT_EQ(frameAt(project, 2), frameAt(annotated({}), 2));
    EXPECT_EQ(frameAt(project, 6), frameAt(annotated({}), 6)); // the end is not included
}

TEST(AnnotationPass, TextPillHangsFromTheTopLeftCornerAndGrowsWithTheZoom) {
    // At 1920 x 1080 the font size is round(0.034 x 1080) = 37 at zoom 1 and 74 at zoom 2, and
    // the pill is 2.18 font sizes tall: one line of 1.28 plus 0.9 of padding.
    const Annotation text(Annotation::Kind::text, {0, 10}, {0.35, 0.35, 0.2, 0.1}, QStringLiteral("Hi"),
                          kGreen);
    for (const double zoom : {1.0, 2.0}) {
        std::optional<ZoomSegment> segment;
        if (zoom > 1)
            segment = ZoomSegment({0, 10}, zoom, ZoomSegment::Focus::fixed({0.4, 0.4}),
                                  ZoomSegment::Source::manual);
        const Project project = annotated({text}, segment);
        const FrameRenderer renderer(RenderScene::make(project, QString(), InputLog::empty), kCanvas);
        const QImage frame = renderer.renderFrame(gridRecording(), std::nullopt, 5);
        const QImage plain = frameAt(annotated({}, segment), 5);
        const QPointF corner = imagePoint(renderer, {0.35, 0.35}, 5);
        const double height = 2.18 * std::round(0.034 * 1080 * zoom);
        const QRgb green = rgbOf(kGreen);
        const auto at = [&](double x, double y) { return corner + QPointF(x, y); };

        EXPECT_TRUE(near(pixelAt(frame, at(4 * zoom, height / 2)), green)) << zoom;
        EXPECT_TRUE(near(pixelAt(frame, at(40 * zoom, height - 3)), green)) << zoom;
        for (const QPointF outside : {at(40 * zoom, height + 3), at(-3, height / 2), at(40 * zoom, -3)})
            EXPECT_EQ(pixelAt(frame, outside), pixelAt(plain, outside)) << zoom;
    }
}

TEST(AnnotationPass, FadesInAndOutOverAFifthOfASecond) {
    const auto probe = [](const Annotation& annotation, double seconds) {
        // Inside the pill's left padding, clear of the text.
        const QPointF inside(0.1 * 1920 + 4, 0.1 * 1080 + 40);
        return pixelAt(frameAt(annotated({annotation}), seconds), inside);
    };
    const QRgb under = pixelAt(frameAt(annotated({}), 1), {0.1 * 1920 + 4, 0.1 * 1080 + 40});
    const auto pill = [](TimeRange range) {
        return Annotation(Annotation::Kind::text, range, {0.1, 0.1, 0.2, 0.1}, QStringLiteral("Hi"), kGreen);
    };
    const struct {
        TimeRange range;
        double seconds;
        double alpha;
    } cases[] = {
        {{1, 3}, 1, 0},     {{1, 3}, 1.1, 0.5}, {{1, 3}, 1.2, 1},
        {{1, 3}, 2.9, 0.5}, {{1, 3}, 3, 0},     {{1, 1.3}, 1.15, 0.75}, // too short to reach full opacity
    };
    for (const auto& c : cases)
        EXPECT_TRUE(near(probe(pill(c.range), c.seconds), mixed(rgbOf(kGreen), c.alpha, under), 3))
            << c.seconds;
}

TEST(AnnotationPass, SpotlightDimsAllButARoundedHole) {
    // The rectangle covers (480, 270) to (1440, 810); the hole is 10.8 pixels larger all round.
    const Project project =
        annotated({Annotation(Annotation::Kind::spotlight, {1, 3}, {0.25, 0.25, 0.5, 0.5}, {}, kRed)});
    const QImage plain = frameAt(annotated({}), 2);
    const struct {
        double seconds;
        QPointF point;
        double dim;
    } cases[] = {
        {2, {100, 100}, 0.6},   {2, {1, 1}, 0.6},    {2, {1910, 1070}, 0.6}, {2, {960, 540}, 0},
        {2, {475, 540}, 0},     {2, {1445, 400}, 0}, {2, {460, 540}, 0.6},   {2, {960, 255}, 0.6},
        {2, {471, 261}, 0.6},   // the hole's corner is rounded off
        {1.1, {100, 100}, 0.3}, // fading in
    };
    for (const auto& c : cases) {
        const QImage frame = frameAt(project, c.seconds);
        EXPECT_TRUE(near(pixelAt(frame, c.point), mixed(qRgb(0, 0, 0), c.dim, pixelAt(plain, c.point)), 2))
            << c.point.x() << "," << c.point.y() << " at " << c.seconds;
    }
}

TEST(AnnotationPass, SpotlightOnATiltedScreenDimsOnlyTheLayer) {
    // A tilted screen layer ends a little beyond its frame: the canvas's corners lie outside it.
    Project project = fixtureProject();
    project.updateLook([](Look& look) {
        look.angles.angle = ZoomAngle(AnglePosition::right, 1);
        look.angles.scope = AngleScope::wholeVideo;
    });
    const QImage plain =
        FrameRenderer(sceneOf(project), kCanvas).renderFrame(gridRecording(), std::nullopt, 2);
    project.timeline.annotations = {
        Annotation(Annotation::Kind::spotlight, {1, 3}, {0.4, 0.4, 0.2, 0.2}, {}, kRed)};
    const QImage lit = FrameRenderer(sceneOf(project), kCanvas).renderFrame(gridRecording(), std::nullopt, 2);
    for (const QPoint corner : {QPoint(2, 2), QPoint(1917, 1077)})
        EXPECT_EQ(lit.pixel(corner), plain.pixel(corner)) << corner.x() << "," << corner.y();
    const QPoint onScreen(500, 300);
    EXPECT_TRUE(near(lit.pixel(onScreen), mixed(qRgb(0, 0, 0), 0.6, plain.pixel(onScreen)), 3));
    EXPECT_EQ(lit.pixel(960, 540), plain.pixel(960, 540)); // in the hole
}

TEST(AnnotationPass, BoxOutlinesItsRectangle) {
    // (576, 324) to (960, 540); the 5.4 pixel line is centred on the edge.
    const Annotation box(Annotation::Kind::box, {1, 3}, {0.3, 0.3, 0.2, 0.2}, {}, kRed);
    const QImage frame = frameAt(annotated({box}), 2);
    const QImage plain = frameAt(annotated({}), 2);
    for (const QPointF onEdge : {QPointF(576, 432), QPointF(960, 432), QPointF(768, 324), QPointF(768, 540)})
        EXPECT_TRUE(near(pixelAt(frame, onEdge), rgbOf(kRed), 3)) << onEdge.x() << "," << onEdge.y();
    for (const QPointF away : {QPointF(590, 432), QPointF(560, 432), QPointF(768, 432), QPointF(768, 310)})
        EXPECT_EQ(pixelAt(frame, away), pixelAt(plain, away)) << away.x() << "," << away.y();

    // A rectangle with a negative width or height outlines the same box.
    Annotation flipped = box;
    flipped.rect = {0.5, 0.5, -0.2, -0.2};
    EXPECT_EQ(frameAt(annotated({flipped}), 2), frame);
}

TEST(AnnotationPass, ArrowPointsAtTheFarCorner) {
    // From (384, 756) to (960, 432) on the canvas: the rectangle's height is negative.
    const Annotation arrow(Annotation::Kind::arrow, {1, 3}, {0.2, 0.7, 0.3, -0.3}, {}, kRed);
    const QImage frame = frameAt(annotated({arrow}), 2);
    const QImage plain = frameAt(annotated({}), 2);
    const QPointF tail(384, 756);
    const QPointF head(960, 432);
    const QPointF along = (head - tail) / std::hypot(576, 324);
    const QPointF across(-along.y(), along.x());
    for (const QPointF on : {(tail + head) / 2, head - 10 * along, tail + 2 * along})
        EXPECT_TRUE(near(pixelAt(frame, on), rgbOf(kRed), 3)) << on.x() << "," << on.y();
    for (const QPointF off : {head + 8 * along, tail - 8 * along, (tail + head) / 2 + 15 * across})
        EXPECT_EQ(pixelAt(frame, off), pixelAt(plain, off)) << off.x() << "," << off.y();

    // A rectangle of no size draws only a head, pointing right, at its corner.
    const Annotation dot(Annotation::Kind::arrow, {1, 3}, {0.5, 0.5, 0, 0}, {}, kRed);
    const QImage headOnly = frameAt(annotated({dot}), 2);
    EXPECT_TRUE(near(pixelAt(headOnly, {960 - 12, 540}), rgbOf(kRed), 3));
    EXPECT_EQ(pixelAt(headOnly, {960 + 6, 540}), pixelAt(plain, {960 + 6, 540}));
    EXPECT_EQ(pixelAt(headOnly, {960 - 40, 540}), pixelAt(plain, {960 - 40, 540}));
}

} // namespace
} // namespace vistrel
