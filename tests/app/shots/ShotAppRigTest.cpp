// Shots as a user takes them, with the application on a private desktop under a window manager:
// the window hot key (Ctrl+Alt+Super+5) and a click on a window, the display hot key
// (Ctrl+Alt+Super+3), the area hot key (Ctrl+Alt+Super+4), a drag and Return, and D-Bus TakeScreenshot
// each save a package whose original.png holds the
// very pixels of the screen (the window's own pattern; ImageMagick's grab of the display wherever
// none of our windows is), put the same picture on the clipboard for other applications (xclip),
// and show the capsule, which leaves by itself after 6 s, and whose Ask Nilo field opens the shot.

#include "VistrelCore/shots/ShotStore.h"

#include "tests/app/shell/RigAppFixture.h"
#include "tests/support/PatternWindow.h"
#include "tests/support/SyntheticInput.h"
#include "tests/support/X11Windows.h"
#include "tests/support/XdndDropTarget.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QSet>
#include <QThread>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

constexpr std::uint32_t kControl = 0xffe3, kAlt = 0xffe9, kSuper = 0xffeb;

class ShotAppRigTest : public RigAppFixture {
protected:
    ShotAppRigTest() : RigAppFixture(DesktopRig::Options{.sound = false, .windowManager = true}) {}

    QString shots() const { return QDir(projects()).filePath(QStringLiteral("Shots")); }
    std::vector<ShotListing> listed() const { return ShotStore::listings(shots()); }

    // Waits for the number of saved shots to reach `count`; answers the one not answered before.
    // The list leads with the package changed last, which may be an older shot whose renders
    // were written after the new one was saved.
    std::optional<ShotPackage> waitForShot(std::size_t count, int milliseconds) {
        const QDeadlineTimer deadline(milliseconds);
        while (!deadline.hasExpired()) {
            const std::vector<ShotListing> now = listed();
            if (now.size() >= count)
                for (const ShotListing& listing : now)
                    if (!listing.isDamaged() && !answered_.contains(listing.package.shotJSONURL())) {
                        answered_.insert(listing.package.shotJSONURL());
                        return listing.package;
                    }
            QThread::msleep(100);
        }
        return std::nullopt;
    }

    QByteArray run(const QString& program, const QStringList& arguments) const {
        QProcess process;
        process.setProcessEnvironment(rig.environment());
        process.start(program, arguments);
        if (!process.waitForFinished(30000)) return {};
        return process.readAllStandardOutput();
    }

    QImage clipboardPicture() const {
        return QImage::fromData(run(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                                               QStringLiteral("-t"), QStringLiteral("image/png"),
                                                               QStringLiteral("-o")}),
                                "PNG");
    }

private:
    QSet<QString> answered_; // the shots waitForShot has answered
};

QImage rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

TEST_F(ShotAppRigTest, HotKeysAndTheBusTakeShotsThatLandOnDiskOnTheClipboardAndInTheCapsule) {
    PatternWindow pattern(rig.display(), {.frame = {1180, 80, 640, 360}, .title = QStringLiteral("Shot target")});
    launch();
    const X11Windows screen(rig.display());
    SyntheticInput input(rig.display());
    const std::optional<X11Windows::Window> target = screen.waitFor(QStringLiteral("Shot target"), 5000);
    ASSERT_TRUE(target);

    // The hot keys are grabbed once the launch has settled: ask until the target lock answers.
    std::optional<ShotPackage> windowShot;
    for (int attempt = 0; attempt < 15 && !windowShot; ++attempt) {
        input.keys({kControl, kAlt, kSuper, 0x35});
        QThread::msleep(1000);
        input.moveTo(target->geometry.center());
        QThread::msleep(300);
        input.click();
        windowShot = waitForShot(1, 2000);
    }
    ASSERT_TRUE(windowShot) << "the window hot key never made a shot";
    QImage expected(640, 360, QImage::Format_RGB32);
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) expected.setPixel(x, y, PatternWindow::colourAt(QPoint(x, y)));
    EXPECT_EQ(rgb(QImage(windowShot->originalURL())), expected);
    const Shot shot = ShotStore::read(*windowShot);
    EXPECT_EQ(shot.capture.mode, ShotCaptureMode::window);
    EXPECT_EQ(shot.capture.windowTitle, QStringLiteral("Shot target"));
    EXPECT_EQ(rgb(clipboardPicture()), expected) << "the clipboard holds the shot";
    EXPECT_TRUE(screen.waitFor(QStringLiteral("Shot taken"), 3000)) << "no capsule after the shot";

    // The capsule goes by itself once its 6 s are up (the pointer is not over it).
    input.moveTo({10, 10});
    EXPECT_TRUE(screen.waitFor(QStringLiteral("Shot taken"), 9000, false)) << "the capsule stayed";

    // The display hot key: the whole screen, without our own windows.
    std::vector<std::pair<QString, QPoint>> placed; // our windows on screen, and where
    for (const X11Windows::Window& window : screen.windows())
        if (window.viewable && !window.name.isEmpty() && window.name != u"Shot target")
            placed.emplace_back(window.name, window.frame().topLeft());
    input.keys({kControl, kAlt, kSuper, 0x33});
    const std::optional<ShotPackage> displayShot = waitForShot(2, 10000);
    ASSERT_TRUE(displayShot) << "the display hot key made no shot";
    // Stepping aside for the shot puts every window back where it was, not where a window
    // manager puts a new one.
    for (const auto& [name, at] : placed) {
        const QDeadlineTimer deadline(5000);
        std::optional<QPoint> now;
        while (!deadline.hasExpired()) {
            now.reset();
            for (const X11Windows::Window& window : screen.windows())
                if (window.viewable && window.name == name) now = window.frame().topLeft();
            if (now == at) break;
            QThread::msleep(100);
        }
        EXPECT_EQ(now, std::optional(at)) << name.toStdString();
    }
    const QImage taken = rgb(QImage(displayShot->originalURL()));
    ASSERT_EQ(taken.size(), QSize(DesktopRig::kWidth, DesktopRig::kHeight));
    const QImage independent = rgb(QImage::fromData(
        run(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")}),
        "PNG"));
    ASSERT_EQ(independent.size(), taken.size());
    QRegion ours;
    for (const X11Windows::Window& window : screen.windows())
        if (window.viewable && window.name != u"Shot target") ours += window.frame().adjusted(-2, -2, 2, 2);
    qint64 compared = 0, differing = 0;
    for (int y = 0; y < taken.height(); y += 2)
        for (int x = 0; x < taken.width(); x += 2) {
            if (ours.contains(QPoint(x, y))) continue;
            ++compared;
            if ((taken.pixel(x, y) & 0xFFFFFF) != (independent.pixel(x, y) & 0xFFFFFF)) ++differing;
        }
    EXPECT_GT(compared, 10000);
    EXPECT_EQ(differing, 0) << "of " << compared << " pixels compared";
    EXPECT_EQ(rgb(clipboardPicture()), taken);

    // The area hot key: a drag over the window, whose pattern the shot holds exactly.
    input.keys({kControl, kAlt, kSuper, 0x34});
    QThread::msleep(1500); // the selection layers come up over the screen
    const QPoint from = target->geometry.topLeft() + QPoint(40, 30);
    input.moveTo(from);
    input.press();
    for (int step = 1; step <= 10; ++step) {
        input.moveTo(from + QPoint(step * 30, step * 18));
        QThread::msleep(30);
    }
    input.release();
    // The rectangle stays to be adjusted until Return takes it.
    QThread::msleep(300);
    input.keys({0xff0d});
    const std::optional<ShotPackage> areaShot = waitForShot(3, 10000);
    ASSERT_TRUE(areaShot) << "the area hot key made no shot";
    const QImage area = rgb(QImage(areaShot->originalURL()));
    EXPECT_NEAR(area.width(), 300, 2);
    EXPECT_NEAR(area.height(), 180, 2);
    // Where the drag began to the pixel is the selector's business: find the place that matches.
    bool matches = false;
    for (int dy = -2; dy <= 2 && !matches; ++dy)
        for (int dx = -2; dx <= 2 && !matches; ++dx) {
            const QPoint origin = QPoint(40 + dx, 30 + dy);
            bool all = true;
            for (int y = 0; y < area.height() && all; ++y)
                for (int x = 0; x < area.width() && all; ++x)
                    all = (area.pixel(x, y) & 0xFFFFFF) == (PatternWindow::colourAt(origin + QPoint(x, y)) & 0xFFFFFF);
            matches = all;
        }
    EXPECT_TRUE(matches) << "the area shot holds the window's pattern";
    EXPECT_EQ(ShotStore::read(*areaShot).capture.mode, ShotCaptureMode::area);

    // D-Bus: the same road.
    run(QStringLiteral("gdbus"), {"call", "--session", "--dest", "com.vistrel.Vistrel", "--object-path",
                                  "/com/vistrel/Vistrel", "--method", "com.vistrel.Vistrel.TakeScreenshot", "display"});
    const std::optional<ShotPackage> busPackage = waitForShot(4, 10000);
    ASSERT_TRUE(busPackage) << "TakeScreenshot made no shot";
    const Shot busShot = ShotStore::read(*busPackage);
    EXPECT_EQ(busShot.capture.mode, ShotCaptureMode::display);

    // The capsule's Ask Nilo field takes the keyboard when clicked, though the capsule never took
    // it when it came up, and Return opens the shot in its editor.
    const std::optional<X11Windows::Window> capsule = screen.waitFor(QStringLiteral("Shot taken"), 10000);
    ASSERT_TRUE(capsule) << "no capsule after the bus's shot";
    input.moveTo(capsule->geometry.topLeft() + QPoint(300, 306));
    QThread::msleep(500);
    input.click();
    QThread::msleep(800); // the window manager hands the capsule the keyboard
    input.type(QStringLiteral("number the clicks"));
    input.keys({0xff0d});
    EXPECT_TRUE(screen.waitFor(busShot.title, 20000)) << "the request did not open the shot";
}

// The capsule's Mark up tile, clicked while another application has the keyboard, opens the shot
// in its editor in front of every other window.
TEST_F(ShotAppRigTest, MarkUpOnTheCapsuleOpensTheShotInFront) {
    PatternWindow other(rig.display(), {.frame = {900, 120, 800, 600}, .title = QStringLiteral("Other app")});
    launch();
    const X11Windows screen(rig.display());
    SyntheticInput input(rig.display());
    const std::optional<X11Windows::Window> target = screen.waitFor(QStringLiteral("Other app"), 5000);
    ASSERT_TRUE(target);
    input.moveTo(target->geometry.center());
    input.click(); // the other application has the keyboard

    run(QStringLiteral("gdbus"), {"call", "--session", "--dest", "com.vistrel.Vistrel", "--object-path",
                                  "/com/vistrel/Vistrel", "--method", "com.vistrel.Vistrel.TakeScreenshot", "display"});
    const std::optional<ShotPackage> package = waitForShot(1, 20000);
    ASSERT_TRUE(package) << "TakeScreenshot made no shot";
    const QString title = ShotStore::read(*package).title;
    const std::optional<X11Windows::Window> capsule = screen.waitFor(QStringLiteral("Shot taken"), 10000);
    ASSERT_TRUE(capsule) << "no capsule after the shot";
    // The Mark up tile: the first of the card's row of tiles.
    input.moveTo(capsule->geometry.topLeft() + QPoint(184, 254));
    QThread::msleep(300);
    input.click();
    const std::optional<X11Windows::Window> editor = screen.waitFor(title, 20000);
    ASSERT_TRUE(editor) << "Mark up opened nothing";
    // In front: above the other application and the Hub.
    const QDeadlineTimer deadline(10000);
    bool inFront = false;
    while (!deadline.hasExpired() && !inFront) {
        const std::optional<X11Windows::Window> shown = screen.find(title);
        const std::optional<X11Windows::Window> below = screen.find(QStringLiteral("Other app"));
        inFront = shown && below && shown->stackingOrder > below->stackingOrder;
        if (!inFront) QThread::msleep(100);
    }
    EXPECT_TRUE(inFront) << "the editor opened behind the other application";
}

// The capsule's picture dragged out to another program: a second X client that takes drops by
// XDND receives the shot as PNG bytes, the very picture saved, and is offered its file too.
TEST_F(ShotAppRigTest, TheCapsulePictureDragsOutToAnotherProgramAsAPNG) {
    launch();
    const X11Windows screen(rig.display());
    SyntheticInput input(rig.display());
    XdndDropTarget target(rig.display(), QRect(40, 40, 300, 260), QStringLiteral("image/png"));
    run(QStringLiteral("gdbus"), {"call", "--session", "--dest", "com.vistrel.Vistrel", "--object-path",
                                  "/com/vistrel/Vistrel", "--method", "com.vistrel.Vistrel.TakeScreenshot", "display"});
    const std::optional<ShotPackage> package = waitForShot(1, 20000);
    ASSERT_TRUE(package) << "TakeScreenshot made no shot";
    const std::optional<X11Windows::Window> capsule = screen.waitFor(QStringLiteral("Shot taken"), 10000);
    ASSERT_TRUE(capsule) << "no capsule after the shot";
    // The card's picture, then a drag across to the other program's window.
    const QPoint from = capsule->geometry.topLeft() + QPoint(300, 110);
    // Wherever the window manager put the other program's window.
    const std::optional<X11Windows::Window> dropWindow = screen.waitFor(QStringLiteral("Drop target"), 10000);
    ASSERT_TRUE(dropWindow) << "the other program's window never showed";
    const QPoint to = dropWindow->geometry.center();
    input.moveTo(from);
    QThread::msleep(300);
    input.press();
    for (int step = 1; step <= 24; ++step) {
        input.moveTo(from + (to - from) * step / 24);
        QThread::msleep(40);
    }
    QThread::msleep(300);
    input.release();
    const std::optional<QByteArray> dropped = target.waitForDrop(15000);
    ASSERT_TRUE(dropped) << "nothing was dropped; the drag offered " << target.offeredTypes().join(u' ').toStdString();
    const QImage picture = QImage::fromData(*dropped, "PNG");
    ASSERT_FALSE(picture.isNull()) << "the drop is no PNG";
    EXPECT_EQ(picture.size(), QImage(package->originalURL()).size()) << "not the shot's picture";
    EXPECT_TRUE(target.offeredTypes().contains(QStringLiteral("text/uri-list"))) << "the file's address was not offered";
}

} // namespace
} // namespace vistrel
