// The camera's background effects along the road an export takes: a camera clip in a project
// package, the composition built from it, and its frames drawn by the compositor.

#include "Render/composition/CompositionBuilder.h"
#include "Render/composition/Compositor.h"
#include "Render/frame/CameraLayout.h"
#include "Render/platform/FaceDetector.h"
#include "Render/platform/ForegroundSegmenter.h"
#include "render/support/MediaFixtures.h"
#include "render/support/PackageFixture.h"
#include "support/DrawnPerson.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace vistrel {
namespace {

using namespace vistrel::testing;
using Effect = CameraStyle::BackgroundEffect;

constexpr QSize kCamera{640, 360};
constexpr QSize kCanvas{1280, 720};
constexpr int kFps = 30;
constexpr double kFaceScale = 0.66;

QPointF faceAt(int frame) {
    return {330 + 25 * std::sin(frame * 0.15), 150};
}

// Two seconds of someone swaying a little at their desk, in H.264 as a webcam records it.
QString cameraClip() {
    const QString path = QDir(fixtureFolder()).filePath("camera-person-2s.mp4");
    if (QFile::exists(path)) return path;
    QTemporaryDir pictures;
    for (int i = 0; i < 2 * kFps; ++i)
        drawnPerson(kCamera, faceAt(i), kFaceScale, i + 1).save(pictures.filePath(QString("%1.png").arg(i, 3, 10, QChar('0'))));
    if (!runFfmpeg({"-framerate", QString::number(kFps), "-i", pictures.filePath("%03d.png"), "-c:v", "libx264",
                    "-crf", "18", "-pix_fmt", "yuv420p", path}))
        return {};
    return path;
}

class CameraBackgroundTest : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_FFMPEG();
        if (!FaceDetector::system() || !ForegroundSegmenter::system()) GTEST_SKIP() << "OpenCV is needed";
        ASSERT_TRUE(fixture.add(countingVideo("screen-2s.mov", 2), "screen.mov"));
        ASSERT_TRUE(fixture.add(cameraClip(), "camera.mp4"));
        fixture.project.sourceDuration = 2;
        fixture.project.media.camera = QStringLiteral("camera.mp4");
        fixture.project.updateLook([](Look& look) {
            look.camera.shape = CameraStyle::Shape::roundedRect;
            look.camera.mirror = false;
            look.camera.size = 0.6;
            look.camera.anchor = CameraStyle::Anchor::center;
            look.camera.backgroundColor = {0.16, 0.42, 0.78, 1};
        });
    }

    // The frame at `seconds` with the camera's background `effect` (or the camera hidden).
    QImage frame(Effect effect, double seconds, bool cameraShown = true) {
        fixture.project.updateLook([&](Look& look) {
            look.camera.backgroundEffect = effect;
            look.camera.visible = cameraShown;
        });
        const BuiltComposition built = CompositionBuilder::build(fixture.project, fixture.package, InputLog::empty,
                                                                 kCanvas.width(), kCanvas.height(), kFps);
        Compositor compositor(built.composition, built.videoComposition);
        // The frames before it, as an export draws them: the masks follow from picture to picture.
        compositor.start(FrameTimes::regular(0, std::lround(seconds * kFps) + 1, kFps));
        QImage last;
        while (auto drawn = compositor.next()) last = drawn->image;
        return last;
    }

    // Where a point of the camera picture lands on the canvas (image coordinates).
    QPoint onCanvas(QPointF cameraPoint) const {
        const QRectF bubble = CameraLayout::geometry(fixture.project.look(), QSizeF(kCanvas));
        const double scale = std::max(bubble.width() / kCamera.width(), bubble.height() / kCamera.height());
        const QPointF centre(bubble.center().x(), kCanvas.height() - bubble.center().y());
        return (centre + (cameraPoint - QPointF(kCamera.width(), kCamera.height()) / 2) * scale).toPoint();
    }

    static void save(const QImage& image, const QString& name) {
        QDir().mkpath(testpaths::build(u"/screenshots/camera-background"));
        image.save(testpaths::build(u"/screenshots/camera-background/") + name + ".png");
    }

    PackageFixture fixture;
};

int distance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

TEST_F(CameraBackgroundTest, BlurColourAndRemoveReplaceTheRoomAndKeepThePerson) {
    constexpr double kAt = 1.5;
    const int at = int(kAt * kFps);
    const QPointF face = faceAt(at);
    const QPoint cheek = onCanvas(face + QPointF(-40, 20) * kFaceScale);
    const QPoint jumper = onCanvas(face + QPointF(-120, 300) * kFaceScale);
    const QPoint sky = onCanvas({0.21 * kCamera.width(), 0.3 * kCamera.height()});
    const QPoint book = onCanvas({(0.69 + 0.031 * 2) * kCamera.width() + 8, 0.36 * kCamera.height() - 25});

    const QImage recorded = frame(Effect::none, kAt);
    const QImage hidden = frame(Effect::none, kAt, false);
    save(recorded, "none");
    for (const QPoint p : {cheek, jumper})
        EXPECT_GT(distance(recorded.pixel(p), hidden.pixel(p)), 40) << "the person is in the bubble";

    const QImage coloured = frame(Effect::color, kAt);
    save(coloured, "colour");
    const QRgb chosen = qRgb(41, 107, 199);
    EXPECT_LE(distance(coloured.pixel(sky), chosen), 3) << "the window";
    EXPECT_LE(distance(coloured.pixel(book), chosen), 3) << "the shelf";

    const QImage removed = frame(Effect::remove, kAt);
    save(removed, "remove");
    EXPECT_LE(distance(removed.pixel(sky), hidden.pixel(sky)), 3) << "the screen shows where the window was";
    EXPECT_LE(distance(removed.pixel(book), hidden.pixel(book)), 3) << "and where the shelf was";

    const QImage blurred = frame(Effect::blur, kAt);
    save(blurred, "blur");
    // The shelf's books, sharp side by side, run together.
    const auto spread = [&](const QImage& image) {
        int lowest = 255, highest = 0;
        for (int dx = -60; dx <= 60; dx += 4) {
            const int red = qRed(image.pixel(book + QPoint(dx, 0)));
            lowest = std::min(lowest, red);
            highest = std::max(highest, red);
        }
        return highest - lowest;
    };
    EXPECT_LT(spread(blurred), spread(recorded) / 2);

    for (const auto& [image, name] : {std::pair{coloured, "colour"}, {removed, "remove"}, {blurred, "blur"}})
        for (const QPoint p : {cheek, jumper})
            EXPECT_LE(distance(image.pixel(p), recorded.pixel(p)), 6) << name << ": the person stays as recorded";
}

} // namespace
} // namespace vistrel
