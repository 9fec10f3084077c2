#include "FrameTestSupport.h"

#include "Render/frame/CanvasSpace.h"
#include "Render/frame/DeviceChrome.h"
#include "Render/frame/FontMap.h"
#include "Render/frame/ImageCache.h"
#include "Render/frame/StageGeometry.h"
#include "VistrelCore/library/Wallpaper.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <future>
#include <vector>

namespace vistrel {
namespace {

using namespace testing;

const QSize kCanvas(1920, 1080);

// The unzoomed screen of the fixture: the padded canvas (75.6 pixels of padding) fitted to 16:9.
const QRectF kScreen(134.4, 75.6, 1651.2, 928.8);

const QImage& recording() {
    static const QImage image = gridRecording();
    return image;
}

// The fixture with a zoom to 2x on (0.3, 0.3) from 2 s to 6 s and a solid mask over
// (0.6, 0.6, 0.2, 0.2) of the recording.
Project zoomedFixture() {
    Project project = fixtureProject();
    project.timeline.zooms.push_back(
        ZoomSegment({2, 6}, 2, ZoomSegment::Focus::fixed({0.3, 0.3}), ZoomSegment::Source::manual));
    project.timeline.masks.push_back(PrivacyMask({0, 10}, {0.6, 0.6, 0.2, 0.2}, PrivacyMask::Style::solid));
    return project;
}

Project withCameraFile(Project project) {
    project.media.camera = QStringLiteral("camera.mov");
    return project;
}

Project tilted(Project project) {
    project.updateLook([](Look& look) {
        look.angles.angle = ZoomAngle(AnglePosition::right, 1); // yaw -9.8 over the whole video
        look.angles.scope = AngleScope::wholeVideo;
    });
    return project;
}

QImage render(const Project& project, double seconds, const std::optional<QImage>& camera = std::nullopt) {
    return FrameRenderer(sceneOf(project), kCanvas).renderFrame(recording(), camera, seconds);
}

// A recording pixel of the unzoomed, untilted fixture in canvas image coordinates.
QPointF onScreen(double sourceX, double sourceY) {
    return {kScreen.x() + sourceX / 1920 * kScreen.width(),
            1080 - kScreen.y() - kScreen.height() + sourceY / 1080 * kScreen.height()};
}

QRgb at(const QImage& frame, QPointF imagePoint) {
    return frame.pixel(int(imagePoint.x()), int(imagePoint.y()));
}

TEST(FrameRenderer, FlatFrameProbes) {
    const QImage frame = render(withCameraFile(zoomedFixture()), 0.5, splitCameraPicture());
    frame.save(renderedFramesDir() + QStringLiteral("/flat-frame.png"));
    const QRgb backdrop = rgbOf(kBackdrop);

    // Padding: the backdrop, untouched by the shadow far from the screen.
    EXPECT_EQ(frame.pixel(20, 10), backdrop);
    EXPECT_TRUE(near(frame.pixel(40, 540), backdrop, 1));
    // The screen, scaled by 0.86, at the centre of cell (3, 4) and right inside its top edge.
    EXPECT_TRUE(near(at(frame, onScreen(840, 607.5)), cellColor(3, 4)));
    EXPECT_TRUE(near(frame.pixel(400, 76), cellColor(1, 0)));
    // Rounded corners of radius 0.018 x 1080 = 19.44: the corner pixel shows no screen.
    EXPECT_FALSE(near(frame.pixel(135, 76), cellColor(0, 0), 40));
    EXPECT_TRUE(near(frame.pixel(154, 77), cellColor(0, 0)));
    // The soft shadow is pushed down: darker below the screen than above it.
    EXPECT_LT(qBlue(frame.pixel(960, 1004 + 8)), qBlue(backdrop) - 20);
    EXPECT_GT(qBlue(frame.pixel(960, 75 - 8)), qBlue(frame.pixel(960, 1004 + 8)));
    // The privacy mask over the recording's (0.6...0.8, 0.6...0.8).
    EXPECT_EQ(at(frame, onScreen(1344, 756)), rgbOf(RGBAColor::ink()));
    EXPECT_TRUE(near(at(frame, onScreen(1100, 756)), cellColor(4, 5)));

    // The bubble: a 237.6 pixel circle 37.8 pixels from the bottom right, centred at (1763.4, 923.4),
    // mirrored (the picture's red left half shows on the right), with a 4.32 pixel white ring.
    EXPECT_EQ(frame.pixel(1763 - 60, 923), qRgb(0, 0, 255));
    EXPECT_EQ(frame.pixel(1763 + 60, 923), qRgb(255, 0, 0));
    EXPECT_EQ(frame.pixel(1763 + 121, 923), qRgb(255, 255, 255));
    EXPECT_NE(frame.pixel(1763, 923 - 126), qRgb(255, 255, 255));
}

TEST(FrameRenderer, ZoomedFrameShowsTheFocusAtTheCentre) {
    // At 4 s the camera has settled at 2x on (0.3, 0.3): the view is the region (149.76, 455.76,
    // 960, 540) of the unzoomed canvas, scaled by 2. The screen covers the canvas.
    const QImage frame = render(zoomedFixture(), 4);
    frame.save(renderedFramesDir() + QStringLiteral("/zoomed-frame.png"));
    EXPECT_TRUE(near(frame.pixel(960, 540), cellColor(2, 2)));
    EXPECT_TRUE(near(frame.pixel(100, 100), cellColor(0, 0)));
    // Recording x 720 (a cell edge) lands at (134.4 + 720 x 0.86 - 149.76) x 2 = 1207.68.
    EXPECT_TRUE(near(frame.pixel(1205, 540), cellColor(2, 2)));
    EXPECT_TRUE(near(frame.pixel(1210, 540), cellColor(3, 2)));
    EXPECT_TRUE(near(frame.pixel(1919, 1079), cellColor(4, 4)));
}

TEST(FrameRenderer, TiltedFrameFollowsThePerspective) {
    const QImage frame = render(tilted(fixtureProject()), 0.5);
    frame.save(renderedFramesDir() + QStringLiteral("/tilted-frame.png"));
    const Tilt tilt(0, -9.8);
    const QPointF centre(960, 540);
    const double distance = 1920 * 1.6;
    const auto projected = [&](double x, double yUp) {
        const QPointF p = Perspective::project(tilt, {x, yUp}, centre, distance);
        return QPointF(p.x(), 1080 - p.y());
    };
    // The middle of the screen's left and right edges, and of its top edge, as projected.
    const QPointF left = projected(kScreen.left(), 540);
    const QPointF right = projected(kScreen.right(), 540);
    const QPointF top = projected(960, kScreen.bottom());
    EXPECT_TRUE(near(at(frame, left + QPointF(6, 0)), cellColor(0, 4), 3));
    EXPECT_FALSE(near(at(frame, left - QPointF(6, 0)), cellColor(0, 4), 30));
    EXPECT_TRUE(near(at(frame, right - QPointF(6, 0)), cellColor(7, 4), 3));
    EXPECT_FALSE(near(at(frame, right + QPointF(6, 0)), cellColor(7, 4), 30));
    EXPECT_TRUE(near(at(frame, top + QPointF(0, 6)), cellColor(4, 0), 3));
    EXPECT_FALSE(near(at(frame, top - QPointF(0, 6)), cellColor(4, 0), 30));
    // The far (right) side is shorter than the near one.
    const double leftHeight =
        projected(kScreen.left(), kScreen.top()).y() - projected(kScreen.left(), kScreen.bottom()).y();
    const double rightHeight =
        projected(kScreen.right(), kScreen.top()).y() - projected(kScreen.right(), kScreen.bottom()).y();
    EXPECT_GT(leftHeight, rightHeight + 20);
}

// Whether a pixel shows one of the recording's cells (rather than the backdrop or a shadow).
bool showsTheScreen(QRgb pixel) {
    for (int cx = 0; cx < kCells; ++cx)
        for (int cy = 0; cy < kCells; ++cy)
            if (near(pixel, cellColor(cx, cy), 4)) return true;
    return false;
}

TEST(FrameRenderer, TiltedZoomShowsTheScreen) {
    struct Case {
        const char* name;
        AngleScope scope;
        DeviceFrame device;
        double zoom;
    };
    const Case cases[] = {
        {"all-zooms", AngleScope::allZooms, DeviceFrame::none, 2},
        {"whole-video", AngleScope::wholeVideo, DeviceFrame::none, 1.5},
        {"device-frame", AngleScope::allZooms, DeviceFrame::macBook, 2},
        {"browser", AngleScope::allZooms, DeviceFrame::browser, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Project project = fixtureProject();
        project.timeline.zooms.push_back(
            ZoomSegment({2, 6}, c.zoom, ZoomSegment::Focus::fixed({0.5, 0.5}), ZoomSegment::Source::manual));
        project.updateLook([&](Look& look) {
            look.angles.angle = ZoomAngle(AnglePosition::right, 1);
            look.angles.scope = c.scope;
            look.deviceFrame = c.device;
        });
        const QImage frame = render(project, 4); // settled at the zoom
        frame.save(renderedFramesDir() + QStringLiteral("/tilted-zoom-%1.png").arg(QLatin1String(c.name)));
        // Points around the middle of the canvas, away from the cells' edges, show the recording,
        // not the backdrop.
        for (const QPoint probe :
             {QPoint(850, 450), QPoint(700, 400), QPoint(1200, 400), QPoint(700, 700), QPoint(1200, 700)})
            EXPECT_TRUE(showsTheScreen(frame.pixel(probe))) << probe.x() << "," << probe.y();
    }
}

TEST(FrameRenderer, ManyThreadsRenderTheSameBytes) {
    const auto scene = sceneOf(tilted(withCameraFile(zoomedFixture())));
    const FrameRenderer renderer(scene, kCanvas);
    const QImage camera = splitCameraPicture();
    const double t = 2.3; // zooming in: the camera moves
    const QImage expected = renderer.renderFrame(recording(), camera, t);
    expected.save(renderedFramesDir() + QStringLiteral("/tilted-zooming-frame.png"));
    ASSERT_TRUE(showsTheScreen(expected.pixel(960, 540))); // the frames compared are not blank
    std::vector<std::future<QImage>> frames;
    for (int i = 0; i < 8; ++i)
        frames.push_back(
            std::async(std::launch::async, [&] { return renderer.renderFrame(recording(), camera, t); }));
    for (auto& frame : frames)
        EXPECT_EQ(frame.get(), expected);
}

TEST(FrameRenderer, AZoomMoveKeepsNoFrameOfItsOwnInTheCaches) {
    // Every frame of the move has a shadow of its own; none of them may pile up in memory.
    const FrameRenderer renderer(sceneOf(zoomedFixture()), kCanvas);
    renderer.renderFrame(recording(), std::nullopt, 1);
    const qint64 stored = ImageCache::frames().bytes();
    for (double t = 2.02; t < 2.6; t += 0.04)
        renderer.renderFrame(recording(), std::nullopt, t);
    EXPECT_EQ(ImageCache::frames().bytes(), stored);
    // Early in the move the shadow still shows around the growing screen.
    renderer.renderFrame(recording(), std::nullopt, 2.06)
        .save(renderedFramesDir() + QStringLiteral("/zoom-move-frame.png"));
}

TEST(FrameRenderer, AZoomMoveShowsTheBackgroundAsTheCameraScalesIt) {
    Project project = zoomedFixture();
    project.updateLook([](Look& look) {
        look.background = Background::wallpaper(Wallpaper::all().front().id); // fine grain shows misplacing
        look.shadowOpacity = 0;
    });
    const FrameRenderer renderer(sceneOf(project), kCanvas);
    const double t = 2.02; // early in the move: a wide band of background shows
    const QImage frame = renderer.renderFrame(recording(), std::nullopt, t);
    frame.save(renderedFramesDir() + QStringLiteral("/zoom-move-wallpaper.png"));

    const auto view = renderer.cameraState(renderer.geometry(LayoutSegment::Layout::screenOnly), t, kScreen);
    ASSERT_GT(view.zoom, 1.02);
    QImage expected(kCanvas, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setTransform(CanvasSpace{1080}.imageTransform(view.transform, 1080));
        painter.drawImage(QPointF(0, 0), FrameRenderer::background(project.look(), std::nullopt, kCanvas));
    }
    // Beyond the screen's corner rounding, the band is the background, scaled as the camera
    // scales the screen.
    const QRect screen = CanvasSpace{1080}.toImage(view.transform.mapRect(kScreen)).toAlignedRect();
    const QRegion band = QRegion(QRect(QPoint(0, 0), kCanvas)) - QRegion(screen.adjusted(-2, -2, 2, 2));
    int largest = 0;
    long compared = 0;
    for (const QRect& rect : band)
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x, ++compared) {
                const QRgb a = frame.pixel(x, y), b = expected.pixel(x, y);
                largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            }
    EXPECT_GT(compared, 100000);
    EXPECT_LE(largest, 2);
}

TEST(FrameRenderer, CardsAndJoinsDarkenTheFrame) {
    Project project = fixtureProject();
    project.cards = VideoCards{};
    project.cards->title.enabled = true; // covers the first 3 s of output
    project.timeline.joins.push_back(JoinPoint(5, JoinPoint::Transition::fade));
    const FrameRenderer renderer(sceneOf(project), kCanvas);
    // Under a full-screen card the look pass is skipped: the screen picture plays no part.
    QImage black(recording().size(), QImage::Format_RGB32);
    black.fill(Qt::black);
    EXPECT_EQ(renderer.renderFrame(recording(), std::nullopt, 1),
              renderer.renderFrame(black, std::nullopt, 1));
    EXPECT_EQ(renderer.renderFrame(recording(), std::nullopt, 3 + 5).pixel(960, 540), qRgb(0, 0, 0));
    EXPECT_TRUE(near(at(renderer.renderFrame(recording(), std::nullopt, 3 + 6), onScreen(840, 607.5)),
                     cellColor(3, 4)));
}

TEST(FrameRenderer, SideBySideClipsTheScreenToItsRegion) {
    Project project = withCameraFile(zoomedFixture());
    project.updateLook([](Look& look) { look.camera.defaultLayout = LayoutSegment::Layout::sideBySide; });
    const QImage frame = render(project, 4, splitCameraPicture());
    frame.save(renderedFramesDir() + QStringLiteral("/side-by-side-frame.png"));
    // The screen region is (0, 0, 1152, 1080); the camera column holds the camera inside a
    // 45.36 pixel gap, over the unzoomed backdrop.
    EXPECT_EQ(frame.pixel(1900, 540), rgbOf(kBackdrop));
    EXPECT_EQ(frame.pixel(1160, 10), rgbOf(kBackdrop));
    EXPECT_EQ(frame.pixel(1300, 540), qRgb(0, 0, 255));
    // Without a camera picture there is no camera.
    EXPECT_EQ(render(project, 4).pixel(1300, 540), rgbOf(kBackdrop));
}

TEST(FrameRenderer, EdgeToEdgeHasNoPaddingCornersOrShadow) {
    Project project = fixtureProject();
    project.updateLook([](Look& look) { look.edgeToEdge = true; });
    const QImage full = render(project, 0.5);
    EXPECT_TRUE(near(full.pixel(0, 0), cellColor(0, 0)));
    EXPECT_TRUE(near(full.pixel(1919, 1079), cellColor(7, 7)));

    // A 4:3 recording: black bars beside square corners.
    const QImage narrow = gridRecording({1440, 1080});
    project.capture.pixelWidth = 1440;
    const QImage barred = FrameRenderer(sceneOf(project), kCanvas).renderFrame(narrow, std::nullopt, 0.5);
    EXPECT_EQ(barred.pixel(100, 540), qRgb(0, 0, 0));
    EXPECT_EQ(barred.pixel(239, 1079), qRgb(0, 0, 0));
    EXPECT_TRUE(near(barred.pixel(240, 1079), cellColor(0, 7)));
    EXPECT_TRUE(near(barred.pixel(240, 0), cellColor(0, 0)));
}

TEST(FrameRenderer, DoubleSizeCaptureIsAveragedNotAliased) {
    // A 3840 x 2160 recording of one-pixel black and white stripes, shown 1651 pixels wide: every
    // screen pixel should be close to the stripes' average grey.
    QImage stripes(3840, 2160, QImage::Format_RGB32);
    for (int y = 0; y < stripes.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(stripes.scanLine(y));
        for (int x = 0; x < stripes.width(); ++x)
            line[x] = (x + y / 3) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    }
    Project project = fixtureProject();
    project.capture.pixelWidth = 3840;
    project.capture.pixelHeight = 2160;
    project.capture.scale = 2;
    const QImage frame = FrameRenderer(sceneOf(project), kCanvas).renderFrame(stripes, std::nullopt, 0.5);
    int worst = 0;
    for (int y = 200; y < 900; y += 7)
        for (int x = 300; x < 1600; x += 3)
            worst = std::max(worst, std::abs(qRed(frame.pixel(x, y)) - 128));
    EXPECT_LE(worst, 20);

    // For review: fine text recorded at twice the size, shown at 1080p.
    QImage text(3840, 2160, QImage::Format_RGB32);
    text.fill(Qt::white);
    {
        QPainter painter(&text);
        painter.setRenderHint(QPainter::TextAntialiasing);
        QFont font = FontMap::font(FontMap::Face::sans, 22);
        painter.setFont(font);
        painter.setPen(Qt::black);
        for (int row = 0; row < 60; ++row)
            painter.drawText(QPointF(80, 80 + row * 34),
                             QStringLiteral("%1  The quick brown fox jumps over the lazy dog — Settings › "
                                            "Export › Format: MP4 (H.264), 1920 × 1080, 60 fps")
                                 .arg(row + 1, 2));
    }
    FrameRenderer(sceneOf(project), kCanvas)
        .renderFrame(text, std::nullopt, 0.5)
        .save(renderedFramesDir() + QStringLiteral("/double-size-capture-text.png"));
}

TEST(FrameRenderer, AMissingScreenPictureLeavesTheStageEmpty) {
    const QImage frame =
        FrameRenderer(sceneOf(fixtureProject()), kCanvas).renderFrame(QImage(), std::nullopt, 0.5);
    EXPECT_EQ(frame.pixel(960, 540), rgbOf(kBackdrop));
}

TEST(FrameRenderer, CameraViewAndTiltRules) {
    const auto scene = sceneOf(tilted(zoomedFixture()));
    const FrameRenderer renderer(scene, kCanvas);
    const auto geometry = renderer.geometry(LayoutSegment::Layout::screenOnly);
    const auto still = renderer.cameraState(geometry, 0.5, kScreen);
    EXPECT_EQ(still.zoom, 1);
    EXPECT_TRUE(still.transform.isIdentity());
    EXPECT_NEAR(renderer.cameraState(geometry, 4, kScreen).zoom, 2, 1e-6);

    EXPECT_NEAR(renderer.screenTilt(1, geometry, 1)->yaw, -9.8, 1e-9);
    EXPECT_NEAR(renderer.screenTilt(1, geometry, 0.5)->yaw, -4.9, 1e-9);
    EXPECT_FALSE(renderer.screenTilt(1, geometry, 0.001));
    auto cameraOnly = geometry;
    cameraOnly.zoomWeight = 0;
    EXPECT_FALSE(renderer.screenTilt(1, cameraOnly, 1));

    // A bubble that appears grows from the centre of where it ends up.
    auto withBubble = geometry;
    withBubble.cameraRect = QRectF(100, 100, 200, 200);
    EXPECT_EQ(*FrameRenderer::morphGeometry(geometry, withBubble, 0).cameraRect, QRectF(200, 200, 0, 0));
    EXPECT_EQ(*FrameRenderer::morphGeometry(geometry, withBubble, 1).cameraRect, QRectF(100, 100, 200, 200));
    EXPECT_EQ(*FrameRenderer::morphGeometry(withBubble, geometry, 0.5).cameraRect,
              QRectF(150, 150, 100, 100));
    EXPECT_FALSE(FrameRenderer::morphGeometry(geometry, geometry, 0.5).cameraRect);
}

// A landscape recording in an upright frame: the window that follows the focus stays on the
// recording, even when the focus sits at its very edge, and never shows the wallpaper beside it.
TEST(FrameRenderer, AnUprightFrameFollowsTheFocusWithoutLeavingTheRecording) {
    for (const NPoint focus : {NPoint{0.02, 0.02}, NPoint{0.98, 0.98}, NPoint{0.5, 0.5}}) {
        Project project = fixtureProject();
        project.timeline.zooms.push_back(
            ZoomSegment({2, 6}, 2, ZoomSegment::Focus::fixed(focus), ZoomSegment::Source::manual));
        project.updateLook([](Look& look) { look.aspect = AspectRatio::r9x16; });
        const FrameRenderer renderer(sceneOf(project), QSize(1080, 1920));
        const auto geometry = renderer.geometry(LayoutSegment::Layout::screenOnly);
        const double pad = geometry.screenPadding;
        const QRectF content = DeviceChrome::screenRect(geometry.screenRegion.adjusted(pad, pad, -pad, -pad),
                                                        project.look().deviceFrame, 16.0 / 9.0);
        for (const double t : {0.5, 4.0}) {
            const auto view = renderer.cameraState(geometry, t, content);
            ASSERT_GT(view.zoom, 1) << t;
            // What of the unzoomed canvas the frame shows.
            const QRectF window = view.transform.inverted().mapRect(geometry.screenRegion);
            const double slack = 0.5;
            EXPECT_GE(window.left(), content.left() - slack) << focus.x << " at " << t;
            EXPECT_LE(window.right(), content.right() + slack) << focus.x << " at " << t;
            if (window.height() <= content.height()) {
                EXPECT_GE(window.top(), content.top() - slack) << focus.y << " at " << t;
                EXPECT_LE(window.bottom(), content.bottom() + slack) << focus.y << " at " << t;
            } else {
                EXPECT_NEAR(window.center().y(), content.center().y(), slack) << focus.y << " at " << t;
            }
        }
    }
}

TEST(FrameRenderer, MotionBlurOnlyWhileTheCameraMoves) {
    Project blurred = zoomedFixture();
    blurred.updateLook([](Look& look) { look.motionBlur = true; });
    EXPECT_EQ(render(blurred, 0.5), render(zoomedFixture(), 0.5));
    EXPECT_EQ(render(blurred, 4.5), render(zoomedFixture(), 4.5));
    EXPECT_NE(render(blurred, 2.2), render(zoomedFixture(), 2.2));
}

TEST(FrameRenderer, AnOpaqueScreenHidesOnlyWhatItCovers) {
    // Beneath an opaque screen neither the background nor the shadow is drawn; the same
    // recording in a format with alpha has both drawn first and painted over.
    Project project = zoomedFixture();
    project.updateLook([](Look& look) { look.motionBlur = true; });
    const QImage withAlpha = recording().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (const double seconds : {0.5, 2.2, 2.6, 4.5, 6.3}) {
        const FrameRenderer renderer(sceneOf(project), kCanvas);
        EXPECT_TRUE(renderer.renderFrame(recording(), std::nullopt, seconds) ==
                    renderer.renderFrame(withAlpha, std::nullopt, seconds))
            << seconds;
    }
}

// A zoom moved by hand into any corner, in a wide frame or a portrait one cut from the wide
// recording, shows only the recording: the zoomed screen covers the whole screen region.
TEST(FrameRenderer, AZoomMovedIntoACornerShowsOnlyTheRecording) {
    const struct {
        AspectRatio aspect;
        QSize canvas;
    } frames[] = {{AspectRatio::r16x9, kCanvas}, {AspectRatio::r9x16, QSize(608, 1080)}};
    for (const auto& frame : frames) {
        for (const NPoint focus : {NPoint{0.99, 0.01}, NPoint{0.01, 0.99}, NPoint{1, 0.5}, NPoint{0.5, 0}}) {
            Project project = fixtureProject();
            project.updateLook([&](Look& look) { look.aspect = frame.aspect; });
            project.timeline.zooms.push_back(
                ZoomSegment({2, 6}, 2.3, ZoomSegment::Focus::fixed(focus), ZoomSegment::Source::manual));
            const auto scene = sceneOf(project);
            for (const double t : {2.3, 3.0, 5.0}) {
                const StageGeometry g = StageGeometry::make(*scene, t, frame.canvas, StageGeometry::TiltUse::ignore);
                const QRectF region = g.layout.screenRegion;
                EXPECT_TRUE(g.zoomed.adjusted(-0.5, -0.5, 0.5, 0.5).contains(region))
                    << frame.canvas.width() << " wide, focus " << focus.x << "," << focus.y << " at " << t
                    << ": zoomed " << g.zoomed.x() << "," << g.zoomed.y() << " " << g.zoomed.width() << "x"
                    << g.zoomed.height();
            }
            // The recording's own corner, once zoomed into, is square: the frame's corner pixels
            // are the recording's, not the backdrop's through a rounded corner.
            const QImage shown = FrameRenderer(scene, frame.canvas).renderFrame(recording(), std::nullopt, 5.0);
            const int right = shown.width() - 1;
            const int bottom = shown.height() - 1;
            for (const QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
                EXPECT_FALSE(near(shown.pixel(corner), rgbOf(kBackdrop), 24))
                    << frame.canvas.width() << " wide, focus " << focus.x << "," << focus.y << ": the backdrop at "
                    << corner.x() << "," << corner.y();
        }
    }
}


// A zoom toward an off-centre point moves toward it evenly: the view keeps the whole recording
// while it is wider than it (the padding), then turns toward the focus gradually, never back and
// never with a jump.
TEST(FrameRenderer, AZoomTowardAnOffCentrePointMovesEvenlyFromItsFirstFrame) {
    Project project = fixtureProject();
    project.timeline.zooms.push_back(
        ZoomSegment({2, 6}, 2, ZoomSegment::Focus::fixed({0.85, 0.2}), ZoomSegment::Source::manual));
    const auto scene = sceneOf(project);
    std::vector<double> lefts;
    for (int frame = 0; frame <= 18; ++frame) {
        const StageGeometry g =
            StageGeometry::make(*scene, 2.0 + frame / 30.0, kCanvas, StageGeometry::TiltUse::ignore);
        // The middle of the view, as a share of the recording's width.
        lefts.push_back((g.layout.screenRegion.center().x() - g.zoomed.left()) / g.zoomed.width());
    }
    std::vector<double> steps;
    for (std::size_t k = 1; k < lefts.size(); ++k) steps.push_back(lefts[k] - lefts[k - 1]);
    std::optional<double> firstMove;
    for (std::size_t k = 0; k < steps.size(); ++k) {
        EXPECT_GE(steps[k], -1e-9) << "frame " << k + 1 << " goes back";
        if (!firstMove && steps[k] > 1e-4) firstMove = steps[k];
    }
    ASSERT_TRUE(firstMove);
    EXPECT_LE(*firstMove, 0.5 * *std::max_element(steps.begin(), steps.end())) << "it sets off with a jump";
    EXPECT_GT(lefts.back(), 0.7) << "it gets there";
}

} // namespace
} // namespace vistrel
