// A pinned shot on a real desktop (Xvfb with openbox): it comes back at launch from the pins
// file, floats above other windows, translucent as stored, lets a click through to the window
// below while it is click-through, and is there again after a relaunch; a Ctrl-click on it then
// takes its clicks back (heard without grabbing the window below's input), and the pin keeps the
// place the window manager moves it to, through a relaunch. The web-shot sheet, asked for over a
// pin, stays above it.

#include "VistrelCore/project/ProjectStore.h"
#include "VistrelCore/shots/Shot.h"
#include "VistrelCore/shots/ShotStore.h"
#include "tests/support/DesktopRig.h"
#include "tests/support/LaunchedApp.h"
#include "tests/support/SyntheticInput.h"
#include "tests/support/TestPaths.h"
#include "tests/support/X11Windows.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace vistrel {
namespace {

// A plain X window of the test's own that notes the clicks it receives.
class ClickTarget {
public:
    ClickTarget(const QString& display, const QRect& frame) {
        connection_ = xcb_connect(display.toLocal8Bit().constData(), nullptr);
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        window_ = xcb_generate_id(connection_);
        const uint32_t values[] = {screen->white_pixel, XCB_EVENT_MASK_BUTTON_PRESS};
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, qint16(frame.x()), qint16(frame.y()),
                          quint16(frame.width()), quint16(frame.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
        const QByteArray name("click target");
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                            quint32(name.size()), name.constData());
        // Where it asks to be (USPosition | USSize | PPosition | PSize), so the window manager keeps it there.
        const quint32 hints[18] = {1 | 2 | 4 | 8, quint32(frame.x()), quint32(frame.y()), quint32(frame.width()),
                                   quint32(frame.height())};
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, XCB_ATOM_WM_NORMAL_HINTS,
                            XCB_ATOM_WM_SIZE_HINTS, 32, 18, hints);
        xcb_map_window(connection_, window_);
        xcb_flush(connection_);
    }
    ~ClickTarget() { xcb_disconnect(connection_); }

    // Asks for the window to be shown again: a request made while the window manager was still
    // starting may be lost.
    void map() {
        xcb_map_window(connection_, window_);
        xcb_flush(connection_);
    }

    // Clicks received since the last call.
    int takeClicks() {
        int clicks = 0;
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            if ((event->response_type & 0x7f) == XCB_BUTTON_PRESS) ++clicks;
            std::free(event);
        }
        return clicks;
    }

private:
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t window_ = 0;
};

constexpr std::uint32_t kControl = 0xffe3;

// The one pin the application wrote to `file`; empty while it cannot be read.
QJsonObject savedPin(const QString& file) {
    QFile saved(file);
    if (!saved.open(QIODevice::ReadOnly)) return {};
    const QJsonArray pins = QJsonDocument::fromJson(saved.readAll()).array();
    return pins.size() == 1 ? pins[0].toObject() : QJsonObject();
}

// The window's _NET_WM_WINDOW_OPACITY as a fraction; 1 without one.
double windowOpacity(const QString& display, quint32 window) {
    xcb_connection_t* connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    const QByteArray name("_NET_WM_WINDOW_OPACITY");
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, quint16(name.size()), name.constData()), nullptr);
    double opacity = 1;
    if (atom) {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, atom->atom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        if (reply && xcb_get_property_value_length(reply) == 4)
            opacity = *static_cast<const quint32*>(xcb_get_property_value(reply)) / double(0xffffffffu);
        std::free(reply);
        std::free(atom);
    }
    xcb_disconnect(connection);
    return opacity;
}

class ShotPinRigTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(home.isValid()); }
    void TearDown() override { quit(); }

    QString projects() const { return home.filePath(QStringLiteral("Projects")); }

    void launch() {
        ASSERT_TRUE(launcher.start());
    }
    void quit() {
        if (app.state() == QProcess::NotRunning) return;
        app.terminate();
        if (!app.waitForFinished(15000)) app.kill();
        app.waitForFinished(5000);
    }

    // A package in the Shots folder of one plain colour.
    ShotPackage makeShot(const QString& title, const QSize& size, Shot& shot) const {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(QColor(40, 120, 200));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        shot.title = title;
        shot.capture.pixelWidth = size.width();
        shot.capture.pixelHeight = size.height();
        return ShotStore::create(png, shot, projects() + QStringLiteral("/Shots"));
    }

    // Waits for the window of the test's own to show; a map asked for while the window
    // manager was still starting may be lost, so it is asked again.
    static bool shown(ClickTarget& target, X11Windows& windows) {
        for (int attempt = 0; attempt < 30; ++attempt) {
            if (windows.waitFor(QStringLiteral("click target"), 1000)) return true;
            target.map();
        }
        return false;
    }

    // Writes the pins file with one pin of `shot` at `frame`, as a pin left from an earlier run.
    void writePin(const Shot& shot, const ShotPackage& package, const QRect& frame, double opacity,
                  bool clickThrough) const {
        const QJsonObject record{{"shotID", shot.id.toString(QUuid::WithoutBraces).toUpper()},
                                 {"path", package.url},
                                 {"frame", QJsonArray{QJsonArray{frame.x(), frame.y()},
                                                      QJsonArray{frame.width(), frame.height()}}},
                                 {"opacity", opacity},
                                 {"clickThrough", clickThrough}};
        QFile file(projects() + QStringLiteral("/pins-uitest.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(QJsonArray{record}).toJson());
    }

    // Clicks at `point` and answers the clicks the target heard within 5 s.
    static int clicksThrough(const QString& display, ClickTarget& target, QPoint point) {
        target.takeClicks();
        SyntheticInput input(display);
        input.moveTo(point);
        QThread::msleep(200);
        input.click();
        const QDeadlineTimer deadline(5000);
        int clicks = 0;
        while (clicks == 0 && !deadline.hasExpired()) {
            clicks += target.takeClicks();
            QThread::msleep(50);
        }
        return clicks;
    }

    DesktopRig rig{DesktopRig::Options{.sound = false, .windowManager = true}};
    QTemporaryDir home;
    LaunchedApp launcher{rig, home.path(), {.projects = projects()}};
    QProcess& app = launcher.process();
};

TEST_F(ShotPinRigTest, APinFloatsLetsClicksThroughAndComesBack) {
    // One shot, pinned half see-through and click-through over a window of the test's own.
    Shot shot;
    const ShotPackage package = makeShot(QStringLiteral("Pinned checkout"), QSize(600, 400), shot);
    // At the right edge of the screen, beside the Hub, which opens in the middle of it.
    const QRect pinFrame(1650, 300, 240, 160);
    writePin(shot, package, pinFrame, 0.5, true);
    const QString pinsFile = projects() + QStringLiteral("/pins-uitest.json");
    ClickTarget below(rig.display(), QRect(1620, 100, 290, 900));
    X11Windows windows(rig.display());
    ASSERT_TRUE(shown(below, windows)) << "the click target never showed";

    for (int run = 0; run < 2; ++run) {
        launch();
        const std::optional<X11Windows::Window> pin = windows.waitFor(shot.title, 30000);
        ASSERT_TRUE(pin) << "the pin never showed, run " << run;
        // Placed where it was, its proportions those of the picture (450 wide: 300 high).
        EXPECT_LE(std::abs(pin->geometry.x() - pinFrame.x()), 2) << run;
        EXPECT_LE(std::abs(pin->geometry.width() - pinFrame.width()), 2) << run;
        EXPECT_NEAR(windowOpacity(rig.display(), pin->id), 0.5, 0.01) << run;
        const std::optional<X11Windows::Window> target = windows.find(QStringLiteral("click target"));
        ASSERT_TRUE(target);
        EXPECT_GT(pin->stackingOrder, target->stackingOrder) << "the pin floats above";

        // A click on the pin lands on the window below.
        if (const std::optional<X11Windows::Window> hub = windows.find(QStringLiteral("Vistrel"))) {
            ASSERT_FALSE(hub->frame().intersects(pin->geometry)) << "the Hub covers the place of the test";
        }
        EXPECT_EQ(clicksThrough(rig.display(), below, pin->geometry.center()), 1)
            << "the click went through the pin, run " << run;
        if (run == 1) break;
        quit();
    }
    // The file the application wrote keeps the pin as it was.
    EXPECT_EQ(savedPin(pinsFile)[QStringLiteral("path")].toString(), package.url);
    EXPECT_TRUE(savedPin(pinsFile)[QStringLiteral("clickThrough")].toBool());

    // A Ctrl-click on the pin takes its clicks back; the window below still hears the click (the
    // press was never grabbed from it), and from then on the pin takes clicks itself.
    const std::optional<X11Windows::Window> pin = windows.find(shot.title);
    ASSERT_TRUE(pin);
    SyntheticInput input(rig.display());
    below.takeClicks();
    input.moveTo(pin->geometry.center());
    QThread::msleep(200);
    input.holdKey(kControl);
    input.click();
    input.releaseKey(kControl);
    const QDeadlineTimer deadline(10000);
    while (savedPin(pinsFile)[QStringLiteral("clickThrough")].toBool() && !deadline.hasExpired()) QThread::msleep(100);
    EXPECT_FALSE(savedPin(pinsFile)[QStringLiteral("clickThrough")].toBool()) << "the Ctrl-click left the pin click-through";
    QThread::msleep(500); // the pin takes input again
    EXPECT_EQ(clicksThrough(rig.display(), below, pin->geometry.center()), 0) << "the pin lets clicks through still";

    // Moved by the window manager (asked as a pager or a keyboard move asks it), the pin keeps that
    // place. Taking the clicks back showed the pin's window anew: the move is asked once the window
    // manager has taken that window in, else it may not be heard.
    quint32 pinWindow = 0;
    const QDeadlineTimer takenIn(20000);
    while (!pinWindow) {
        if (const std::optional<X11Windows::Window> found = windows.find(shot.title); found && found->managed) {
            pinWindow = found->id;
        } else {
            ASSERT_FALSE(takenIn.hasExpired()) << "the window manager never took the pin in again";
            QThread::msleep(100);
        }
    }
    const QPoint movedTo(1500, 600);
    windows.move(pinWindow, movedTo);
    const QDeadlineTimer moved(20000);
    std::optional<X11Windows::Window> placed;
    while (!(placed = windows.find(shot.title)) || placed->geometry.topLeft() != movedTo) {
        ASSERT_FALSE(moved.hasExpired()) << "the window manager never moved the pin; it is at "
                                         << (placed ? placed->geometry.x() : -1) << ", "
                                         << (placed ? placed->geometry.y() : -1);
        QThread::msleep(100);
    }
    const auto savedPlace = [&] {
        const QJsonArray frame = savedPin(pinsFile)[QStringLiteral("frame")].toArray();
        return frame.isEmpty() ? QPoint(-1, -1) : QPoint(frame[0].toArray()[0].toInt(), frame[0].toArray()[1].toInt());
    };
    const QDeadlineTimer kept(20000);
    while ((savedPlace() - movedTo).manhattanLength() > 2 && !kept.hasExpired()) QThread::msleep(100);
    EXPECT_LE((savedPlace() - movedTo).manhattanLength(), 2) << "the pin forgot where the window manager moved it";
    quit();
    launch();
    const std::optional<X11Windows::Window> again = windows.waitFor(shot.title, 30000);
    ASSERT_TRUE(again) << "the pin never came back";
    EXPECT_LE((again->geometry.topLeft() - movedTo).manhattanLength(), 2) << "the pin came back elsewhere";
}

// A pin floats above every window, but the web-shot sheet asked for over it stays above the pin,
// whether it opens on the Hub or stands alone.
TEST_F(ShotPinRigTest, TheWebShotSheetStaysAboveAPin) {
    Shot shot;
    const ShotPackage package = makeShot(QStringLiteral("Pinned mock-up"), QSize(900, 600), shot);
    // In the middle of the screen, where the Hub opens and the sheet over it.
    const QRect pinFrame(660, 300, 600, 400);
    writePin(shot, package, pinFrame, 1, false);
    X11Windows windows(rig.display());
    launch();
    const std::optional<X11Windows::Window> pin = windows.waitFor(shot.title, 30000);
    ASSERT_TRUE(pin) << "the pin never showed";
    ASSERT_TRUE(windows.waitFor(QStringLiteral("Vistrel"), 30000)) << "the Hub never showed";

    const auto openSheet = [&] {
        QProcess bus;
        bus.setProcessEnvironment(rig.environment());
        bus.start(QStringLiteral("gdbus"), {"call", "--session", "--dest", "com.vistrel.Vistrel", "--object-path",
                                            "/com/vistrel/Vistrel", "--method", "com.vistrel.Vistrel.TakeScreenshot", "web"});
        bus.waitForFinished(60000);
        return windows.waitFor(QStringLiteral("Capture a web page"), 20000);
    };
    std::optional<X11Windows::Window> sheet;
    // The bus name is taken once the launch has settled.
    for (int attempt = 0; attempt < 10 && !sheet; ++attempt) sheet = openSheet();
    ASSERT_TRUE(sheet) << "the web-shot sheet never opened";
    ASSERT_TRUE(sheet->frame().intersects(pin->geometry)) << "the test's pin is not where the sheet opens";
    // The window manager stacks the sheet once it has taken it in.
    const QDeadlineTimer deadline(10000);
    std::optional<X11Windows::Window> pinNow;
    for (;;) {
        sheet = windows.find(QStringLiteral("Capture a web page"));
        pinNow = windows.find(shot.title);
        if (!sheet || !pinNow || deadline.hasExpired()) break;
        const int sheetOrder = sheet->stackingOrder, pinOrder = pinNow->stackingOrder;
        if (sheetOrder > pinOrder) break;
        QThread::msleep(100);
    }
    ASSERT_TRUE(sheet && pinNow);
    EXPECT_GT(sheet->stackingOrder, pinNow->stackingOrder) << "the pin is drawn over the web-shot sheet";
    const QString folder = testpaths::build(u"/screenshots/pins");
    QDir().mkpath(folder);
    windows.grabScreen().copy(sheet->frame().united(pinNow->geometry).adjusted(-20, -20, 20, 20))
        .save(folder + QStringLiteral("/web-sheet-over-pin.png"));
}

} // namespace
} // namespace vistrel
