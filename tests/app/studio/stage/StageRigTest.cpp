// The stage in the running application on a private desktop, used with a real pointer and keys:
// a box dragged to a guide, resized, a prop turned, the camera bubble moved to another corner and
// the recording cropped on the video, each change autosaved and each taken back with Ctrl+Z.
// Overlays get colours of their own so the test finds them in pictures of the screen; from two
// of them it knows where the recording lies on the screen.

#include "tests/app/studio/StudioFixture.h"
#include "tests/support/DesktopRig.h"
#include "tests/support/LaunchedApp.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/SyntheticInput.h"
#include "tests/support/TestPaths.h"
#include "tests/support/X11Windows.h"

#include "Vistrel/platform/linux/atspi/AtspiElementLocator.h"

#include "Render/export/FrameImages.h"
#include "VistrelCore/look/props/PropLibrary.h"
#include "VistrelCore/project/ProjectPackage.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

constexpr std::uint32_t kControl = 0xffe3, kZ = 0x7a, kEscape = 0xff1b;

bool waitFor(const std::function<bool()>& done, int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QThread::msleep(100);
    }
    return true;
}

// The bounds of the pixels within `tolerance` of `colour` on each channel, inside `area`.
std::optional<QRect> find(const QImage& screen, QColor colour, QRect area, int tolerance = 40) {
    QRect found;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = line[x];
            if (std::abs(qRed(p) - colour.red()) <= tolerance && std::abs(qGreen(p) - colour.green()) <= tolerance &&
                std::abs(qBlue(p) - colour.blue()) <= tolerance)
                found |= QRect(x, y, 1, 1);
        }
    }
    if (found.width() < 4 || found.height() < 4) return std::nullopt;
    return found;
}

Annotation colouredAnnotation(Annotation::Kind kind, NRect rect, QColor colour, double duration) {
    Annotation annotation(kind, {}, rect, {}, RGBAColor{colour.redF(), colour.greenF(), colour.blueF(), 1});
    annotation.range = {0, duration};
    return annotation;
}

const QColor kGreen(0, 255, 0), kCyan(0, 255, 255), kMagenta(255, 0, 255), kBlue(0, 0, 255);
const NRect kFirstBox{0.1, 0.1, 0.1, 0.1};
const NRect kSecondBox{0.7, 0.15, 0.1, 0.1};
const NRect kProp{0.42, 0.45, 0.1, 0.1};

class StageRigTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        package = home.filePath(QStringLiteral("Sample.vistrel"));
        copySampleProject(package);
        Project project = ProjectPackage(package).load();
        // A solid blue camera, so its bubble can be told apart from the recording.
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"),
                     {"-v", "error", "-f", "lavfi", "-i", "color=c=0x0000ff:s=320x240:r=30:d=12", "-c:v", "libx264",
                      "-pix_fmt", "yuv420p", ProjectPackage(package).fileURL(QStringLiteral("camera.mov"))});
        ASSERT_TRUE(ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0) << ffmpeg.readAllStandardError().toStdString();
        project.media.camera = QStringLiteral("camera.mov");
        project.updateLook([](Look& look) {
            look.camera.visible = true;
            look.camera.anchor = CameraStyle::Anchor::bottomRight;
            look.camera.customCenter.reset();
            look.camera.defaultLayout = LayoutSegment::Layout::pictureInPicture;
        });
        project.timeline.layouts.clear();
        const double duration = project.sourceDuration;
        Annotation prop = colouredAnnotation(Annotation::Kind::prop, kProp, kMagenta, duration);
        prop.prop = PropStyle(PropLibrary::all().front().id);
        project.timeline.annotations = {colouredAnnotation(Annotation::Kind::box, kFirstBox, kGreen, duration),
                                        colouredAnnotation(Annotation::Kind::box, kSecondBox, kCyan, duration), prop};
        ProjectPackage(package).save(project);
        last = project;
    }

    void TearDown() override {
        if (app.state() == QProcess::NotRunning) return;
        app.terminate();
        if (!app.waitForFinished(10000)) app.kill();
    }

    // The autosaved project; the one before when the file is mid-write.
    Project saved() const {
        try {
            last = ProjectPackage(package).load();
        } catch (const std::exception&) {
        }
        return *last;
    }
    Annotation savedAnnotation(int index) const {
        const Project project = saved();
        return index < int(project.timeline.annotations.size()) ? project.timeline.annotations[index] : Annotation{};
    }

    // A press, a walk in steps and a release, as a hand would drag.
    void drag(QPointF from, QPointF to) {
        input->moveTo(from.toPoint());
        input->press();
        for (int step = 1; step <= 12; ++step) {
            input->moveTo((from + (to - from) * step / 12.0).toPoint());
            QThread::msleep(15);
        }
        QThread::msleep(100);
        input->release();
        QThread::msleep(300);
    }
    void undo() { input->keys({kControl, kZ}); }

    // A normalised point of the recording on the screen, from the two boxes' centres.
    QPointF onScreen(NPoint point) const { return recording.topLeft() + QPointF(point.x * recording.width(), point.y * recording.height()); }

    DesktopRig rig{DesktopRig::Options{.sound = false, .accessibility = true}};
    QTemporaryDir home;
    QString package;
    LaunchedApp launcher{rig, home.path(), {.variables = {{QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1")}}}};
    QProcess& app = launcher.process();
    std::optional<SyntheticInput> input;
    mutable std::optional<Project> last;
    QRectF recording; // where the recording's picture lies on the screen
};

TEST_F(StageRigTest, OverlaysTheCameraAndTheCropAreEditedOnTheVideoAndEachUndoes) {
    ASSERT_TRUE(launcher.start({package}));

    X11Windows screen(rig.display());
    const auto studio = screen.waitFor(QStringLiteral("Create a project in Parq"), 30000);
    ASSERT_TRUE(studio) << "the Studio never showed";
    input.emplace(rig.display());
    QThread::msleep(1500);
    // Near the end, where the sample shows its screen unzoomed: L twice is 10 s, then 30 frames.
    input->keys({'l'});
    input->keys({'l'});
    for (int frame = 0; frame < 30; ++frame)
        input->keys({0xff53});
    // The stage: below the top bar and the tool strip, left of the side panel.
    const QRect stageArea = studio->geometry.adjusted(0, 110, -340, -340) & QRect(0, 0, DesktopRig::kWidth, DesktopRig::kHeight);
    std::optional<QRect> first, second, prop, camera;
    ASSERT_TRUE(waitFor(
        [&] {
            const QImage shot = screen.grabScreen();
            first = find(shot, kGreen, stageArea);
            second = find(shot, kCyan, stageArea);
            prop = find(shot, kMagenta, stageArea);
            camera = find(shot, kBlue, stageArea, 30);
            return first && second && prop && camera;
        },
        30000))
        << "the overlays and the camera never showed on the stage: "
        << (screen.grabScreen().save(studioScreenshotFolder() + QStringLiteral("/rig-stage-missing.png")) ? "see" : "no")
        << " rig-stage-missing.png; found " << bool(first) << bool(second) << bool(prop) << bool(camera);
    QThread::msleep(500);
    {
        const QPointF a = QRectF(*first).center(), b = QRectF(*second).center();
        const NPoint na = kFirstBox.center(), nb = kSecondBox.center();
        const double width = (b.x() - a.x()) / (nb.x - na.x), height = (b.y() - a.y()) / (nb.y - na.y);
        recording = QRectF(a.x() - na.x * width, a.y() - na.y * height, width, height);
    }
    screen.grabScreen().save(studioScreenshotFolder() + QStringLiteral("/rig-stage.png"));

    // The first box's left edge dragged to 4 pixels right of the 5 % guide lands on it.
    const QPointF boxCentre = QRectF(*first).center();
    drag(boxCentre, boxCentre + QPointF((0.05 - kFirstBox.x) * recording.width() + 4, 0));
    ASSERT_TRUE(waitFor([&] { return std::abs(savedAnnotation(0).rect.x - 0.05) < 1e-9; }, 10000))
        << "stored at x " << savedAnnotation(0).rect.x;
    EXPECT_NEAR(savedAnnotation(0).rect.y, kFirstBox.y, 1e-9);
    undo();
    ASSERT_TRUE(waitFor([&] { return std::abs(savedAnnotation(0).rect.x - kFirstBox.x) < 1e-9; }, 10000));

    // Its bottom-right corner pulled out makes it larger; the top-left corner stays.
    const QPointF corner = onScreen({kFirstBox.maxX(), kFirstBox.maxY()});
    drag(corner, corner + QPointF(0.05 * recording.width(), 0.05 * recording.height()));
    ASSERT_TRUE(waitFor([&] { return savedAnnotation(0).rect.width > kFirstBox.width + 0.03; }, 10000));
    EXPECT_NEAR(savedAnnotation(0).rect.x, kFirstBox.x, 1e-9);
    undo();
    ASSERT_TRUE(waitFor([&] { return std::abs(savedAnnotation(0).rect.width - kFirstBox.width) < 1e-9; }, 10000));

    // The prop's turn knob, 22 points above it, dragged to its right turns it a quarter.
    const QPointF propCentre = QRectF(*prop).center();
    const QPointF knob(propCentre.x(), prop->top() - 22);
    input->moveTo(propCentre.toPoint()); // selects it first, so its knob is shown
    input->click();
    QThread::msleep(400);
    drag(knob, propCentre + QPointF(140, 0));
    ASSERT_TRUE(waitFor([&] { return savedAnnotation(2).prop && std::abs(savedAnnotation(2).prop->rotation - 90) < 3; }, 10000))
        << "turned " << (savedAnnotation(2).prop ? savedAnnotation(2).prop->rotation : -1);
    undo();
    ASSERT_TRUE(waitFor([&] { return savedAnnotation(2).prop && savedAnnotation(2).prop->rotation == 0; }, 10000));

    // The camera bubble dropped near the opposite corner snaps to the top-left anchor: the
    // corners' centres mirror each other through the middle of the picture.
    const QPointF bubble = QRectF(*camera).center();
    const QPointF mirrored = recording.center() * 2 - bubble;
    drag(bubble, mirrored + QPointF(4, 3));
    ASSERT_TRUE(waitFor([&] { return saved().look().camera.anchor == CameraStyle::Anchor::topLeft; }, 10000));
    EXPECT_FALSE(saved().look().camera.customCenter);
    undo();
    ASSERT_TRUE(waitFor([&] { return saved().look().camera.anchor == CameraStyle::Anchor::bottomRight; }, 10000));

    // Crop: the top bar's button found by name over the accessibility bus (the Hub's hidden
    // window answers for some points of the bar).
    ASSERT_TRUE(rig.switchAccessibilityOn());
    AtspiElementLocator locator;
    ASSERT_TRUE(waitFor([&] { return locator.isAvailable(); }, 5000));
    std::optional<QPointF> cropButton;
    const QRect bar = studio->geometry;
    for (int x = bar.right() - 100; x > bar.right() - 700 && !cropButton; x -= 4) {
        const std::optional<ElementLocator::Element> element = locator.elementAt(QPointF(x, bar.top() + 22 + 27));
        if (element && element->frame && element->label == QStringLiteral("Crop")) cropButton = element->frame->center();
    }
    ASSERT_TRUE(cropButton) << "no Crop button in the top bar";
    input->moveTo(cropButton->toPoint());
    input->click();
    QThread::msleep(600);
    const ProjectPackage files(package);
    const QImage whole = Exporter::frameImage(saved(), files, 360, 0);
    // The crop box covers the picture: its bottom-right corner pulled to the middle.
    drag(recording.bottomRight() - QPointF(1, 1), recording.center());
    ASSERT_TRUE(waitFor([&] { return saved().look().crop.width < 0.6; }, 10000)) << "no crop stored";
    EXPECT_NEAR(saved().look().crop.x, 0, 0.01);
    EXPECT_NEAR(saved().look().crop.width, 0.5, 0.02);
    EXPECT_NEAR(saved().look().crop.height, 0.5, 0.02);
    screen.grabScreen().save(studioScreenshotFolder() + QStringLiteral("/rig-stage-crop.png"));
    input->keys({kEscape}); // leaves the crop editor
    // An export frame shows the crop: the top-left quarter fills the picture.
    const QImage cropped = Exporter::frameImage(saved(), files, 360, 0);
    ASSERT_EQ(cropped.size(), whole.size());
    EXPECT_NE(cropped, whole);
    undo();
    ASSERT_TRUE(waitFor([&] { return saved().look().crop == NRect::unit; }, 10000)) << "the crop was not undone";

    app.terminate();
    ASSERT_TRUE(app.waitForFinished(15000));
    EXPECT_EQ(app.exitCode(), 0);
}

} // namespace
} // namespace vistrel
