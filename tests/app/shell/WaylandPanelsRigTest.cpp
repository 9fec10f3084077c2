// Our panels and layers on a tiling Wayland compositor (the rig's sway), the application started
// as a user starts it there and driven as a user drives it: the desktop's shortcuts run
// `vistrel-app --shortcut …`, a virtual pointer drags and clicks. The HUD, the countdown and the
// shot capsule are floating windows of their own size, not tiles; the area selector is each
// output's full-screen window, and the shot is of the area dragged on it (the screen comes
// through a stand-in ScreenCast portal playing a known picture).

#include "VistrelCore/shots/ShotStore.h"

#include "Vistrel/recording/hud/HUDController.h"
#include "Vistrel/recording/overlays/PanelPlacement.h"
#include "Vistrel/shots/ShotCapsuleView.h"
#include "tests/support/PipeWireFrameSource.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/ScreenCastPortalStandIn.h"
#include "tests/support/TestPaths.h"
#include "tests/support/WaylandPointer.h"
#include "tests/support/WaylandRig.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>

namespace vistrel {
namespace {

const QRect kOutput(0, 0, WaylandRig::kWidth, WaylandRig::kHeight);
// The rig's desktop background.
const QRgb kBackground = qRgb(0x2a, 0x5d, 0x8f);
// The tour's "Skip for now", from its window's bottom left corner.
const QPoint kSkipFromBottomLeft(74, 33);

struct Placed {
    bool floating = false;
    bool fullScreen = false;
    QRect rect;
};

using TitleMatch = std::function<bool(const QString&)>;

TitleMatch titled(const QString& title) {
    return [title](const QString& name) { return name == title; };
}

// The window whose title matches in the compositor's tree, and how it is placed.
std::optional<Placed> find(const QJsonObject& node, const TitleMatch& title, bool floating) {
    if (node.contains(QStringLiteral("pid")) && title(node.value(QStringLiteral("name")).toString())) {
        const QJsonObject rect = node.value(QStringLiteral("rect")).toObject();
        return Placed{floating, node.value(QStringLiteral("fullscreen_mode")).toInt() != 0,
                      QRect(rect.value(QStringLiteral("x")).toInt(), rect.value(QStringLiteral("y")).toInt(),
                            rect.value(QStringLiteral("width")).toInt(), rect.value(QStringLiteral("height")).toInt())};
    }
    for (const QString& list : {QStringLiteral("nodes"), QStringLiteral("floating_nodes")})
        for (const QJsonValue child : node.value(list).toArray())
            if (auto found = find(child.toObject(), title, floating || list == QStringLiteral("floating_nodes")))
                return found;
    return std::nullopt;
}

// The rig's desktop with the application started on it as a user starts it; with `samples`, its
// interface-testing one, whose shots and takes are samples.
class WaylandAppRig {
public:
    enum class Content { samples, real };
    explicit WaylandAppRig(WaylandRig::Options options = {}, Content content = Content::real) : rig(options) {
        if (!home.isValid()) throw std::runtime_error("no home folder");
        environment = rig.environment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("VISTREL_PROJECTS"), projects());
        if (content == Content::samples) environment.insert(QStringLiteral("VISTREL_UI_TESTING"), QStringLiteral("1"));
        else environment.remove(QStringLiteral("VISTREL_UI_TESTING"));
        // A runtime folder of the app's own (the single instance trusts only one it owns, and
        // under root the rig's belongs to the compositor's user), the compositor's socket and
        // PipeWire's named by their paths.
        const QString runtime = home.filePath(QStringLiteral("runtime"));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), waylandSocket());
        environment.insert(QStringLiteral("PIPEWIRE_REMOTE"), rig.runtimeDir() + QStringLiteral("/pipewire-0"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    }

    ~WaylandAppRig() {
        if (app.state() == QProcess::NotRunning) return;
        app.terminate();
        if (!app.waitForFinished(10000)) app.kill();
        app.waitForFinished(5000);
    }

    QString projects() const { return home.filePath(QStringLiteral("Projects")); }
    QString waylandSocket() const {
        return rig.runtimeDir() + u'/' + rig.environment().value(QStringLiteral("WAYLAND_DISPLAY"));
    }

    // Starts the application and waits for its Hub.
    bool launch() {
        app.setProcessEnvironment(environment);
        app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        app.start(testpaths::app(), {});
        return app.waitForStarted(10000) && waitForWindow(titled(QStringLiteral("Vistrel")), 60000);
    }

    // What the desktop's shortcut for `name` runs.
    bool shortcut(const QString& name) const {
        QProcess command;
        command.setProcessEnvironment(environment);
        command.start(testpaths::app(), {QStringLiteral("--shortcut"), name});
        return command.waitForFinished(30000) && command.exitCode() == 0;
    }

    // The window once it shows; with `settled`, once it is placed so or when the time is up, as
    // it is placed then.
    std::optional<Placed> waitForWindow(const TitleMatch& title, int milliseconds,
                                        const std::function<bool(const Placed&)>& settled = {}) const {
        const QDeadlineTimer deadline(milliseconds);
        std::optional<Placed> last;
        while (!deadline.hasExpired()) {
            if (const std::optional<QByteArray> tree = rig.swaymsgReply({QStringLiteral("-t"), QStringLiteral("get_tree")}))
                if (auto found = find(QJsonDocument::fromJson(*tree).object(), title, false)) {
                    last = found;
                    if (!settled || settled(*found)) return found;
                }
            QThread::msleep(100);
        }
        return last;
    }

    bool waitUntilGone(const TitleMatch& title, int milliseconds) const {
        const QDeadlineTimer deadline(milliseconds);
        while (!deadline.hasExpired()) {
            if (const std::optional<QByteArray> tree = rig.swaymsgReply({QStringLiteral("-t"), QStringLiteral("get_tree")}))
                if (!find(QJsonDocument::fromJson(*tree).object(), title, false)) return true;
            QThread::msleep(100);
        }
        return false;
    }

    // Until the compositor shows something other than the desktop's background at `point`.
    bool waitUntilDrawn(QPoint point, int milliseconds) const {
        const QDeadlineTimer deadline(milliseconds);
        while (!deadline.hasExpired()) {
            const QImage shown = rig.screenshot();
            if (!shown.isNull() && shown.pixel(point) != kBackground) return true;
            QThread::msleep(100);
        }
        return false;
    }

    // The compositor's picture, kept with the test's screenshots.
    void keepScreenshot(const QString& name) const {
        const QString pictures = testpaths::build(u"/screenshots/wayland");
        QDir().mkpath(pictures);
        rig.screenshot().save(pictures + u'/' + name + QStringLiteral(".png"));
    }

    WaylandRig rig;
    QTemporaryDir home;
    QProcessEnvironment environment;
    QProcess app;
};

std::string describe(const Placed& placed) {
    return QStringLiteral("%1 at %2,%3 %4×%5")
        .arg(placed.fullScreen ? QStringLiteral("full screen") : placed.floating ? QStringLiteral("floating") : QStringLiteral("a tile"))
        .arg(placed.rect.x())
        .arg(placed.rect.y())
        .arg(placed.rect.width())
        .arg(placed.rect.height())
        .toStdString();
}

TEST(WaylandPanelsRigTest, TheHUDFloatsAtItsOwnSize) {
    WaylandAppRig desktop({}, WaylandAppRig::Content::samples);
    ASSERT_TRUE(desktop.launch()) << "the Hub";
    ASSERT_TRUE(desktop.shortcut(QStringLiteral("show-hud")));
    const std::optional<Placed> hud = desktop.waitForWindow(titled(QStringLiteral("Vistrel HUD")), 30000);
    ASSERT_TRUE(hud);
    desktop.keepScreenshot(QStringLiteral("hud"));
    EXPECT_TRUE(hud->floating) << describe(*hud);
    EXPECT_EQ(hud->rect.size(), HUDController::kSize);
}

// A picture whose every area is told from every other: a colour ramp over both axes, with a grid.
QImage ramp(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 255 / size.width(), y * 255 / size.height(), (x / 40 + y / 40) % 2 ? 200 : 60));
    return picture;
}

// The screen the portal shares is the ramp: the area shot must be the ramp's part under the
// rectangle dragged, to the pixel, whatever the compositor did with the selector's window.
TEST(WaylandPanelsRigTest, TheAreaSelectorCoversTheOutputAndTheShotIsOfTheAreaDragged) {
    WaylandAppRig desktop(WaylandRig::Options{.desktopPortal = false});
    const QImage screen = ramp(kOutput.size());
    PipeWireFrameSource source(kOutput.size(), 30);
    source.show(screen);
    const ScreenCastPortalStandIn portal(source.nodeID(), desktop.rig.runtimeDir() + QStringLiteral("/pipewire-0"));
    WaylandPointer pointer(desktop.waylandSocket(), kOutput.size());
    ASSERT_TRUE(desktop.launch()) << "the Hub";

    ASSERT_TRUE(desktop.shortcut(QStringLiteral("shot-area")));
    // As the compositor places it once it has settled (a new window may be drawn at another size first).
    const std::optional<Placed> selector = desktop.waitForWindow(
        titled(QStringLiteral("Select an area to take a shot of")), 30000,
        [](const Placed& placed) { return placed.fullScreen && placed.rect == kOutput; });
    ASSERT_TRUE(selector);
    EXPECT_TRUE(selector->fullScreen) << describe(*selector);
    EXPECT_EQ(selector->rect, kOutput) << describe(*selector);

    // Near the far corner, where a selector that is a tile would not reach.
    const QRect area(QPoint(900, 420), QPoint(1239, 679));
    pointer.drag(area.topLeft(), area.bottomRight() + QPoint(1, 1));
    QThread::msleep(300);
    desktop.keepScreenshot(QStringLiteral("area-selector"));
    pointer.doubleClick(area.center());

    const std::optional<Placed> capsule = desktop.waitForWindow(titled(QStringLiteral("Shot taken")), 30000);
    ASSERT_TRUE(capsule) << "no capsule after the shot";
    desktop.keepScreenshot(QStringLiteral("shot-capsule"));
    EXPECT_TRUE(capsule->floating) << describe(*capsule);
    EXPECT_EQ(capsule->rect.size(), ShotCapsuleView::kPanelSize) << describe(*capsule);

    std::vector<ShotListing> listed;
    const QDeadlineTimer deadline(10000);
    while (listed.empty() && !deadline.hasExpired()) {
        listed = ShotStore::listings(QDir(desktop.projects()).filePath(QStringLiteral("Shots")));
        QThread::msleep(100);
    }
    ASSERT_EQ(listed.size(), 1u);
    const QImage taken = QImage(listed.front().package.originalURL()).convertToFormat(QImage::Format_RGB32);
    taken.save(testpaths::build(u"/screenshots/wayland/area-shot.png"));
    EXPECT_EQ(taken.size(), area.size());
    EXPECT_EQ(taken, screen.copy(area)) << "the shot is of another area than the one dragged";
}

// The countdown before a take floats at its own size over the output it counts down on.
TEST(WaylandPanelsRigTest, TheCountdownFloatsAtItsOwnSize) {
    WaylandAppRig desktop(WaylandRig::Options{.desktopPortal = false, .soundServer = true});
    PipeWireFrameSource source(kOutput.size(), 30);
    source.show(ramp(kOutput.size()));
    const ScreenCastPortalStandIn portal(source.nodeID(), desktop.rig.runtimeDir() + QStringLiteral("/pipewire-0"));
    WaylandPointer pointer(desktop.waylandSocket(), kOutput.size());
    ASSERT_TRUE(desktop.launch()) << "the Hub";
    // A new user's first launch opens the tour, which holds the take until it is skipped.
    const std::optional<Placed> tour = desktop.waitForWindow(titled(QStringLiteral("Welcome to Vistrel")), 30000);
    ASSERT_TRUE(tour);
    const QPoint skip(tour->rect.left() + kSkipFromBottomLeft.x(), tour->rect.bottom() - kSkipFromBottomLeft.y());
    ASSERT_TRUE(desktop.waitUntilDrawn(skip, 30000)) << "the tour was never drawn";
    pointer.click(skip);
    ASSERT_TRUE(desktop.waitUntilGone(titled(QStringLiteral("Welcome to Vistrel")), 10000)) << "the tour stayed " << describe(*tour);

    ASSERT_TRUE(desktop.shortcut(QStringLiteral("toggle-recording")));
    const std::optional<Placed> countdown = desktop.waitForWindow(
        [](const QString& name) { return name.startsWith(u"Recording starts in"); }, 30000);
    ASSERT_TRUE(countdown);
    EXPECT_TRUE(desktop.waitUntilDrawn(countdown->rect.center(), 3000)) << "the countdown is not drawn";
    desktop.keepScreenshot(QStringLiteral("countdown"));
    EXPECT_TRUE(countdown->floating) << describe(*countdown);
    EXPECT_EQ(countdown->rect.size(), PanelPlacement::countdown(kOutput).size()) << describe(*countdown);
}

} // namespace
} // namespace vistrel
