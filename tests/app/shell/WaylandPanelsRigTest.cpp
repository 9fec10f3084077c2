// Our panels on a tiling Wayland compositor (the rig's sway), the application started as a user
// starts it there: the HUD, opened as a user opens it (the desktop's shortcut running
// `vistrel-app --shortcut show-hud`), is a floating window of its own size, not a tile.

#include "Vistrel/recording/hud/HUDController.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestPaths.h"
#include "tests/support/WaylandRig.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QThread>

#include <gtest/gtest.h>

#include <optional>

namespace vistrel {
namespace {

struct Placed {
    bool floating = false;
    QRect rect;
};

// The window titled `title` in the compositor's tree, and whether it floats.
std::optional<Placed> find(const QJsonObject& node, const QString& title, bool floating) {
    if (node.value(QStringLiteral("name")).toString() == title && node.contains(QStringLiteral("pid"))) {
        const QJsonObject rect = node.value(QStringLiteral("rect")).toObject();
        return Placed{floating, QRect(rect.value(QStringLiteral("x")).toInt(), rect.value(QStringLiteral("y")).toInt(),
                                      rect.value(QStringLiteral("width")).toInt(), rect.value(QStringLiteral("height")).toInt())};
    }
    for (const QString& list : {QStringLiteral("nodes"), QStringLiteral("floating_nodes")})
        for (const QJsonValue child : node.value(list).toArray())
            if (auto found = find(child.toObject(), title, floating || list == QStringLiteral("floating_nodes")))
                return found;
    return std::nullopt;
}

std::optional<Placed> waitForWindow(const WaylandRig& rig, const QString& title, int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) {
        if (const std::optional<QByteArray> tree = rig.swaymsgReply({QStringLiteral("-t"), QStringLiteral("get_tree")}))
            if (auto found = find(QJsonDocument::fromJson(*tree).object(), title, false)) return found;
        QThread::msleep(200);
    }
    return std::nullopt;
}

TEST(WaylandPanelsRigTest, TheHUDFloatsAtItsOwnSize) {
    const WaylandRig rig;
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment environment = rig.environment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("VISTREL_PROJECTS"), home.filePath(QStringLiteral("Projects")));
    environment.insert(QStringLiteral("VISTREL_UI_TESTING"), QStringLiteral("1"));
    // A runtime folder of the app's own (the single instance trusts only one it owns, and under
    // root the rig's belongs to the compositor's user), the compositor's socket named by its path.
    const QString runtime = home.filePath(QStringLiteral("runtime"));
    ASSERT_TRUE(QDir().mkpath(runtime));
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"),
                       rig.runtimeDir() + u'/' + rig.environment().value(QStringLiteral("WAYLAND_DISPLAY")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    QProcess app;
    app.setProcessEnvironment(environment);
    app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    app.start(testpaths::app(), {});
    ASSERT_TRUE(app.waitForStarted(10000));
    const auto quit = qScopeGuard([&] {
        app.terminate();
        if (!app.waitForFinished(10000)) app.kill();
        app.waitForFinished(5000);
    });
    ASSERT_TRUE(waitForWindow(rig, QStringLiteral("Vistrel"), 60000)) << "the Hub";

    QProcess shortcut;
    shortcut.setProcessEnvironment(environment);
    shortcut.start(testpaths::app(), {QStringLiteral("--shortcut"), QStringLiteral("show-hud")});
    ASSERT_TRUE(shortcut.waitForFinished(30000));
    const std::optional<Placed> hud = waitForWindow(rig, QStringLiteral("Vistrel HUD"), 30000);
    ASSERT_TRUE(hud);
    const QImage shown = rig.screenshot();
    const QString pictures = testpaths::build(u"/screenshots/wayland");
    QDir().mkpath(pictures);
    shown.save(pictures + QStringLiteral("/hud.png"));
    EXPECT_TRUE(hud->floating) << "a tile at " << hud->rect.x() << "," << hud->rect.y() << " " << hud->rect.width()
                               << "×" << hud->rect.height();
    EXPECT_EQ(hud->rect.size(), HUDController::kSize);
}

} // namespace
} // namespace vistrel
