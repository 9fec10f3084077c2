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
#include <QRegularExpression>
#include <QThread>

#include <stdexcept>
#include <utility>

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

// The same in weston's scene graph, where every window floats: full screen in the shell's layer for
// full-screen windows, and in front when no window of the layers above and before it is.
std::optional<Placed> findInScene(const QByteArray& scene, const TitleMatch& title) {
    static const QRegularExpression layer(QStringLiteral(R"(^Layer \d+ \(pos (0x[0-9a-f]+)\):)"));
    static const QRegularExpression view(QStringLiteral(R"(^\tView \d+ \(role (\S+), .*)"));
    static const QRegularExpression toplevel(QStringLiteral(R"(top-level window '(.*)'(?: of .*)?, 0x[0-9a-f]+\):$)"));
    static const QRegularExpression position(
        QStringLiteral(R"(^\t\tposition: \((-?[\d.]+), (-?[\d.]+)\) -> \((-?[\d.]+), (-?[\d.]+)\))"));
    // An opaque window's content, without the frame Qt draws around it where the compositor draws none.
    static const QRegularExpression opaque(
        QStringLiteral(R"(^\t\t\[opaque: \((-?[\d.]+), (-?[\d.]+)\) -> \((-?[\d.]+), (-?[\d.]+)\)\])"));
    const auto box = [](const QRegularExpressionMatch& match) {
        const QPoint from(qRound(match.captured(1).toDouble()), qRound(match.captured(2).toDouble()));
        const QPoint to(qRound(match.captured(3).toDouble()), qRound(match.captured(4).toDouble()));
        return QRect(from, QSize(to.x() - from.x(), to.y() - from.y()));
    };
    // The desktop shell's layer of full-screen windows.
    const QString fullScreenLayer = QStringLiteral("0xb0000000");
    QString currentLayer;
    bool anyWindowBefore = false;
    std::optional<Placed> found;
    bool looking = false;
    for (const QString& line : QString::fromUtf8(scene).split(u'\n')) {
        // The window's lines end where the next view's or layer's begin.
        if (looking && !line.startsWith(u"\t\t")) return found;
        if (const QRegularExpressionMatch match = layer.match(line); match.hasMatch()) {
            currentLayer = match.captured(1);
            continue;
        }
        if (const QRegularExpressionMatch match = view.match(line); match.hasMatch()) {
            if (match.captured(1) != u"xdg_toplevel") continue;
            const QRegularExpressionMatch named = toplevel.match(line);
            if (named.hasMatch() && title(named.captured(1))) {
                looking = true;
                found = Placed{true, currentLayer == fullScreenLayer, !anyWindowBefore, {}};
            }
            anyWindowBefore = true;
            continue;
        }
        if (!looking) continue;
        if (const QRegularExpressionMatch match = position.match(line); match.hasMatch()) {
            found->rect = box(match);
        } else if (const QRegularExpressionMatch match = opaque.match(line); match.hasMatch()) {
            found->rect = box(match);
            return found;
        }
    }
    return looking ? found : std::nullopt;
}

// Where weston put each pop-up (a menu, a panel popped up from a window).
std::vector<QRect> popupsInScene(const QByteArray& scene) {
    static const QRegularExpression position(
        QStringLiteral(R"(^\t\tposition: \((-?[\d.]+), (-?[\d.]+)\) -> \((-?[\d.]+), (-?[\d.]+)\))"));
    std::vector<QRect> popups;
    bool popup = false;
    for (const QString& line : QString::fromUtf8(scene).split(u'\n')) {
        if (line.startsWith(u"\tView ")) popup = line.contains(u"(role xdg_popup,");
        const QRegularExpressionMatch match = position.match(line);
        if (!popup || !match.hasMatch()) continue;
        const QPoint from(qRound(match.captured(1).toDouble()), qRound(match.captured(2).toDouble()));
        const QPoint to(qRound(match.captured(3).toDouble()), qRound(match.captured(4).toDouble()));
        popups.emplace_back(from, QSize(to.x() - from.x(), to.y() - from.y()));
        popup = false;
    }
    return popups;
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
    // Where the compositor leaves it, placed the same twice in a row: a new window may be placed
    // once at another size or place first (sway: 25 pixels higher and taller), and a click there
    // could miss its button (and, on the intro, turn to the next page).
    std::optional<QRect> before;
    const std::optional<Placed> tour = waitForWindow(title, 30000, [&before](const Placed& placed) {
        return std::exchange(before, placed.rect) == placed.rect;
    });
    if (!tour) return false;
    const QPoint skip(tour->rect.left() + kSkipFromBottomLeft.x(), tour->rect.bottom() - kSkipFromBottomLeft.y());
    if (!waitUntilDrawn(skip, 30000)) return false;
    pointer.click(skip);
    if (waitUntilGone(title, 10000)) return true;
    keepScreenshot(QStringLiteral("tour-not-skipped"));
    return false;
}

bool WaylandApp::shortcut(const QString& name) const {
    QProcess command;
    command.setProcessEnvironment(environment);
    command.start(testpaths::app(), {QStringLiteral("--shortcut"), name});
    return command.waitForFinished(30000) && command.exitCode() == 0;
}

std::optional<Placed> WaylandApp::window(const TitleMatch& title) const {
    if (rig.compositor() == WaylandRig::Compositor::weston) {
        if (const std::optional<QByteArray> scene = rig.sceneGraph()) return findInScene(*scene, title);
        return std::nullopt;
    }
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

std::optional<std::vector<QRect>> WaylandApp::popups() const {
    if (rig.compositor() != WaylandRig::Compositor::weston) return std::nullopt;
    if (const std::optional<QByteArray> scene = rig.sceneGraph()) return popupsInScene(*scene);
    return std::nullopt;
}

bool WaylandApp::waitUntilGone(const TitleMatch& title, int milliseconds) const {
    const QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) {
        const bool answered = rig.compositor() == WaylandRig::Compositor::weston
                                  ? rig.sceneGraph().has_value()
                                  : rig.swaymsgReply({QStringLiteral("-t"), QStringLiteral("get_tree")}).has_value();
        if (answered && !window(title)) return true;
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

QString WaylandApp::screenshotPath(const QString& name) const {
    // Sway's where they always were, weston's beside them.
    const QString pictures = testpaths::build(u"/screenshots/wayland") +
                             (rig.compositor() == WaylandRig::Compositor::sway ? QString() : QStringLiteral("/weston"));
    QDir().mkpath(pictures);
    return pictures + u'/' + name + QStringLiteral(".png");
}

void WaylandApp::keepScreenshot(const QString& name) const {
    rig.screenshot().save(screenshotPath(name));
    // With where the compositor placed each window, which the picture alone does not tell.
    const bool weston = rig.compositor() == WaylandRig::Compositor::weston;
    const std::optional<QByteArray> placed =
        weston ? rig.sceneGraph() : rig.swaymsgReply({QStringLiteral("-t"), QStringLiteral("get_tree")});
    QFile file(screenshotPath(name).chopped(4) + (weston ? QStringLiteral(".scene.txt") : QStringLiteral(".tree.json")));
    if (placed && file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(*placed);
}

} // namespace vistrel
