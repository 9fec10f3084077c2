#include "tests/support/WaylandApp.h"

#include "tests/support/TestPaths.h"
#include "tests/support/WaylandPointer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <stdexcept>

namespace vistrel {
namespace {

// The rig's desktop background.
const QRgb kBackground = qRgb(0x2a, 0x5d, 0x8f);

// The tour's "Skip for now", from its window's bottom left corner.
const QPoint kSkipFromBottomLeft(74, 33);

// The window whose title matches in the compositor's tree, and how it is placed.
std::optional<Placed> find(const QJsonObject& node, const TitleMatch& title, bool floating) {
    if (node.contains(QStringLiteral("pid")) && title(node.value(QStringLiteral("name")).toString())) {
        const QJsonObject rect = node.value(QStringLiteral("rect")).toObject();
        return Placed{floating, node.value(QStringLiteral("fullscreen_mode")).toInt() != 0,
                      node.value(QStringLiteral("focused")).toBool(),
                      QRect(rect.value(QStringLiteral("x")).toInt(), rect.value(QStringLiteral("y")).toInt(),
                            rect.value(QStringLiteral("width")).toInt(), rect.value(QStringLiteral("height")).toInt())};
    }
    for (const QString& list : {QStringLiteral("nodes"), QStringLiteral("floating_nodes")})
        for (const QJsonValue child : node.value(list).toArray())
            if (auto found = find(child.toObject(), title, floating || list == QStringLiteral("floating_nodes")))
                return found;
    return std::nullopt;
}

} // namespace

std::string describe(const Placed& placed) {
    return QStringLiteral("%1 at %2,%3 %4×%5%6")
        .arg(placed.fullScreen ? QStringLiteral("full screen") : placed.floating ? QStringLiteral("floating") : QStringLiteral("a tile"))
        .arg(placed.rect.x())
        .arg(placed.rect.y())
        .arg(placed.rect.width())
        .arg(placed.rect.height())
        .arg(placed.focused ? QStringLiteral(", in focus") : QString())
        .toStdString();
}

TitleMatch titled(const QString& title) {
    return [title](const QString& name) { return name == title; };
}

WaylandApp::WaylandApp(WaylandRig::Options options, Content content) : rig(options) {
    if (!home.isValid()) throw std::runtime_error("no home folder");
    environment = rig.environment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("VISTREL_PROJECTS"), projects());
    if (content == Content::samples) environment.insert(QStringLiteral("VISTREL_UI_TESTING"), QStringLiteral("1"));
    else environment.remove(QStringLiteral("VISTREL_UI_TESTING"));
    // A runtime folder of the app's own (the single instance trusts only one it owns, and under
    // root the rig's belongs to the compositor's user), the compositor's socket and PipeWire's
    // named by their paths.
    const QString runtime = home.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), waylandSocket());
    environment.insert(QStringLiteral("PIPEWIRE_REMOTE"), rig.runtimeDir() + QStringLiteral("/pipewire-0"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
}

WaylandApp::~WaylandApp() {
    if (app.state() == QProcess::NotRunning) return;
    app.terminate();
    if (!app.waitForFinished(10000)) app.kill();
    app.waitForFinished(5000);
}

QString WaylandApp::waylandSocket() const {
    return rig.runtimeDir() + u'/' + rig.environment().value(QStringLiteral("WAYLAND_DISPLAY"));
}

bool WaylandApp::launch(const QStringList& arguments, const QString& title) {
    app.setProcessEnvironment(environment);
    app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    app.start(testpaths::app(), arguments);
    return app.waitForStarted(10000) && waitForWindow(titled(title), 60000);
}

bool WaylandApp::skipTour(WaylandPointer& pointer) const {
    const TitleMatch title = titled(QStringLiteral("Welcome to Vistrel"));
    const std::optional<Placed> tour = waitForWindow(title, 30000);
    if (!tour) return false;
    const QPoint skip(tour->rect.left() + kSkipFromBottomLeft.x(), tour->rect.bottom() - kSkipFromBottomLeft.y());
    if (!waitUntilDrawn(skip, 30000)) return false;
    pointer.click(skip);
    return waitUntilGone(title, 10000);
}

bool WaylandApp::shortcut(const QString& name) const {
    QProcess command;
    command.setProcessEnvironment(environment);
    command.start(testpaths::app(), {QStringLiteral("--shortcut"), name});
    return command.waitForFinished(30000) && command.exitCode() == 0;
}

std::optional<Placed> WaylandApp::window(const TitleMatch& title) const {
    if (const std::optional<QByteArray> tree = rig.swaymsgReply({QStringLiteral("-t"), QStringLiteral("get_tree")}))
        return find(QJsonDocument::fromJson(*tree).object(), title, false);
    return std::nullopt;
}

std::optional<Placed> WaylandApp::waitForWindow(const TitleMatch& title, int milliseconds,
                                                const std::function<bool(const Placed&)>& settled) const {
    const QDeadlineTimer deadline(milliseconds);
    std::optional<Placed> last;
    while (!deadline.hasExpired()) {
        if (auto found = window(title)) {
            last = found;
            if (!settled || settled(*found)) return found;
        }
        QThread::msleep(100);
    }
    return last;
}

bool WaylandApp::waitUntilGone(const TitleMatch& title, int milliseconds) const {
    const QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) {
        if (const std::optional<QByteArray> tree = rig.swaymsgReply({QStringLiteral("-t"), QStringLiteral("get_tree")}))
            if (!find(QJsonDocument::fromJson(*tree).object(), title, false)) return true;
        QThread::msleep(100);
    }
    return false;
}

bool WaylandApp::waitUntilDrawn(QPoint point, int milliseconds) const {
    const QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) {
        const QImage shown = rig.screenshot();
        if (!shown.isNull() && shown.pixel(point) != kBackground) return true;
        QThread::msleep(100);
    }
    return false;
}

void WaylandApp::keepScreenshot(const QString& name) const {
    const QString pictures = testpaths::build(u"/screenshots/wayland");
    QDir().mkpath(pictures);
    rig.screenshot().save(pictures + u'/' + name + QStringLiteral(".png"));
}

} // namespace vistrel
