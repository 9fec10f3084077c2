// Grabs of what our own windows covered a moment before, of another application's window that
// draws itself: area shots taken the moment our full-screen layer (the area selector) leaves,
// over a busy application that repaints what the layer uncovered only when its event loop comes
// round (fifty in a row, none one flat colour); and a window grab begun while our window (the
// console of a take) still covers a corner of that busy window, which shows the window's own
// pixels there.
// A window grab also holds the window's open list where the screen shows it over the window.

#include "Vistrel/AppBackends.h"
#include "Vistrel/platform/OwnWindows.h"
#include "Vistrel/shell/OwnWindowTracker.h"
#include "Vistrel/shots/ShotGrabber.h"

#include "tests/support/DesktopRig.h"
#include "tests/support/PatternWindow.h"
#include "tests/support/X11Windows.h"

#include <QApplication>
#include <QPainter>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>

namespace vistrel {
namespace {

const QRect kBusyWindow(200, 150, 800, 500);
// The size of one of the blank shots seen, inside the busy window.
const QRect kArea(380, 330, 448, 151);
constexpr int kShots = 50;

bool isOneColour(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const QRgb first = rgb.pixel(0, 0) & 0xFFFFFF;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            if ((rgb.pixel(x, y) & 0xFFFFFF) != first) return false;
    return true;
}

// The stripe colour at a window-local x.
QRgb stripeAt(int x) { return QColor::fromHsv((x / 40 * 37) % 360, 200, 230).rgb() & RGB_MASK; }

// Stripes of colour, 40 px wide, drawn by the client itself.
class StripedWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        for (int x = 0; x < width(); x += 40) painter.fillRect(QRect(x, 0, 40, height()), QColor(stripeAt(x)));
    }
};

// Run by the tests below in a child process, titled "Striped"; with BUSY set, its event loop is
// held up for 80 ms in every 100 ms, as a loaded browser's is, so what is uncovered stays
// unpainted for a while.
TEST(ShotUncoveredRigChild, DISABLED_ShowsAStripedWindow) {
    StripedWindow window;
    window.setWindowTitle(QStringLiteral("Striped"));
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.setGeometry(kBusyWindow);
    window.show();
    QTimer busy;
    QObject::connect(&busy, &QTimer::timeout, [] { QThread::msleep(80); });
    QTimer::singleShot(500, [&busy] {
        if (qEnvironmentVariableIsSet("BUSY")) busy.start(20);
        std::printf("shown\n");
        std::fflush(stdout);
    });
    QTimer::singleShot(120000, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
}

// Run by FiftyAreaShotsAsOurLayerLeavesAreNeverOneFlatColour: our own layer over the whole
// screen, shown and taken away before each grab as the area selector is; prints how many of the
// shots came out one colour.
TEST(ShotUncoveredRigChild, DISABLED_TakesAreaShotsAsOurLayerLeaves) {
    OwnWindows& ownWindows = OwnWindows::shared();
    OwnWindowTracker tracker(ownWindows);
    AppBackends backends(ownWindows, qEnvironmentVariable("DISPLAY"));
    ShotGrabber grabber(backends.grabber());
    QWidget layer;
    layer.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    layer.setGeometry(0, 0, 1920, 1080);
    layer.setStyleSheet(QStringLiteral("background: #40404a"));
    int flat = 0;
    for (int shot = 0; shot < kShots; ++shot) {
        layer.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&layer));
        QTest::qWait(100);
        layer.hide();
        const QImage image = grabber.grabArea(kArea, std::nullopt, {}).image;
        ASSERT_EQ(image.size(), kArea.size());
        if (isOneColour(image)) ++flat;
    }
    std::printf("flat %d\n", flat);
    std::fflush(stdout);
}

// Starts a child test of this binary on the rig's display and waits for its "shown" when asked to.
void startChild(const DesktopRig& rig, QProcess& child, const char* test, QProcessEnvironment environment = {}) {
    if (environment.isEmpty()) environment = rig.environment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=ShotUncoveredRigChild.") + QLatin1String(test),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
}

void waitUntilShown(QProcess& child) {
    QByteArray output;
    while (!(output += child.readAllStandardOutput()).contains("\nshown\n"))
        ASSERT_TRUE(child.waitForReadyRead(30000)) << "the window never showed: " << child.readAllStandardError().toStdString();
}

void stop(QProcess& child) {
    child.kill();
    child.waitForFinished();
}

TEST(ShotUncoveredRigTest, FiftyAreaShotsAsOurLayerLeavesAreNeverOneFlatColour) {
    DesktopRig rig(DesktopRig::Options{.sound = false});
    QProcessEnvironment busyEnvironment = rig.environment();
    busyEnvironment.insert(QStringLiteral("BUSY"), QStringLiteral("1"));
    QProcess busy;
    startChild(rig, busy, "DISABLED_ShowsAStripedWindow", busyEnvironment);
    ASSERT_NO_FATAL_FAILURE(waitUntilShown(busy));

    QProcess shots;
    startChild(rig, shots, "DISABLED_TakesAreaShotsAsOurLayerLeaves");
    ASSERT_TRUE(shots.waitForFinished(180000));
    const QByteArray said = shots.readAllStandardOutput();
    EXPECT_EQ(shots.exitCode(), 0) << said.toStdString() << shots.readAllStandardError().toStdString();
    EXPECT_TRUE(said.contains("\nflat 0\n")) << said.toStdString();
    stop(busy);
}

TEST(ShotUncoveredRigTest, AWindowGrabBegunUnderOurWindowShowsTheWindowsOwnPixelsThere) {
    DesktopRig rig(DesktopRig::Options{.sound = false});
    // Busy, so that it draws what the server asks for only when its event loop comes round.
    QProcessEnvironment busyEnvironment = rig.environment();
    busyEnvironment.insert(QStringLiteral("BUSY"), QStringLiteral("1"));
    QProcess striped;
    startChild(rig, striped, "DISABLED_ShowsAStripedWindow", busyEnvironment);
    ASSERT_NO_FATAL_FAILURE(waitUntilShown(striped));
    const std::optional<X11Windows::Window> window = X11Windows(rig.display()).waitFor(QStringLiteral("Striped"), 5000);
    ASSERT_TRUE(window);

    // Our console over the window's top left corner, grey as it is.
    OwnWindows ownWindows;
    const QRect console(kBusyWindow.topLeft() - QPoint(40, 40), QSize(300, 200));
    std::optional<PatternWindow> cover;
    cover.emplace(rig.display(), PatternWindow::Options{.frame = console, .title = QStringLiteral("Console"),
                                                        .plain = qRgb(0x5a, 0x5a, 0x60)});
    ownWindows.add(cover->id());
    AppBackends backends(ownWindows, rig.display());
    ShotGrabber grabber(backends.grabber());
    const QImage image = grabber.grabWindow(window->id).image.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(image.size(), kBusyWindow.size());
    const QRect covered = console.intersected(kBusyWindow).translated(-kBusyWindow.topLeft());
    int wrong = 0;
    for (int y = covered.top(); y <= covered.bottom(); y += 7)
        for (int x = covered.left(); x <= covered.right(); x += 7)
            if ((image.pixel(x, y) & RGB_MASK) != stripeAt(x)) ++wrong;
    EXPECT_EQ(wrong, 0) << "samples under our window that are not the window's stripes";
    stop(striped);
}

TEST(ShotUncoveredRigTest, AWindowGrabHoldsTheOpenListOfTheWindowsDropdown) {
    DesktopRig rig(DesktopRig::Options{.sound = false});
    QProcessEnvironment environment = rig.environment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("OPEN_LIST"), QStringLiteral("1"));
    QProcess form;
    form.setProcessEnvironment(environment);
    form.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=AtspiWindowChild.DISABLED_ShowsAFormWithADropdown"),
                                                         QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_NO_FATAL_FAILURE(waitUntilShown(form));
    const X11Windows windows(rig.display());
    const std::optional<X11Windows::Window> window = windows.waitFor(QStringLiteral("Form"), 5000);
    ASSERT_TRUE(window);
    const std::vector<QRect> popups = windows.popups();
    ASSERT_EQ(popups.size(), 1u) << "the list is not open";
    const QRect list = popups.front().intersected(window->geometry);
    ASSERT_FALSE(list.isEmpty());

    OwnWindows ownWindows;
    AppBackends backends(ownWindows, rig.display());
    ShotGrabber grabber(backends.grabber());
    const QImage image = grabber.grabWindow(window->id).image.convertToFormat(QImage::Format_RGB32);
    const QImage screen = windows.grabScreen().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(image.size(), window->geometry.size());
    int wrong = 0;
    for (int y = list.top(); y <= list.bottom(); ++y)
        for (int x = list.left(); x <= list.right(); ++x)
            if ((image.pixel(x - window->geometry.x(), y - window->geometry.y()) & RGB_MASK) != (screen.pixel(x, y) & RGB_MASK))
                ++wrong;
    EXPECT_EQ(wrong, 0) << "pixels of the open list that the window grab does not show";
    stop(form);
}

} // namespace
} // namespace vistrel
