// `make run` starts the application on a desktop and the headless demo elsewhere: on a Wayland
// session without X (the rig's headless sway) it is a desktop, and the application is told to
// use it. The build's programs are stand-ins that say which of them ran and on what platform.

#include "tests/support/QStringPrinter.h"
#include "tests/support/TestPaths.h"
#include "tests/support/WaylandRig.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

void writeStandIn(const QString& path, const QByteArray& says) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\necho \"" + says + "\"\n");
    file.close();
    ASSERT_TRUE(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
}

TEST(MakeRunDisplayRigTest, AWaylandDisplayIsADesktop) {
    const WaylandRig rig;
    QTemporaryDir build;
    ASSERT_TRUE(build.isValid());
    writeStandIn(build.filePath(QStringLiteral("Vistrel/vistrel-app")), "app on ${QT_QPA_PLATFORM:-the default platform}");
    writeStandIn(build.filePath(QStringLiteral("tools/vistrel-cli/vistrel")), "demo");

    const struct {
        const char* name;
        std::vector<std::pair<QString, QString>> variables; // an empty value removes one
        QString ran;
    } cases[] = {
        {"a Wayland session without X", {}, QStringLiteral("app on wayland")},
        {"the platform the user chose", {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland-egl")}},
         QStringLiteral("app on wayland-egl")},
        {"a Wayland display by its full path",
         {{QStringLiteral("WAYLAND_DISPLAY"), rig.runtimeDir() + u'/' + rig.environment().value(QStringLiteral("WAYLAND_DISPLAY"))},
          {QStringLiteral("XDG_RUNTIME_DIR"), {}}},
         QStringLiteral("app on wayland")},
        {"a Wayland display whose compositor is gone", {{QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-gone")}},
         QStringLiteral("demo")},
        {"no display at all", {{QStringLiteral("WAYLAND_DISPLAY"), {}}}, QStringLiteral("demo")},
        {"an X display that doesn't answer", {{QStringLiteral("WAYLAND_DISPLAY"), {}}, {QStringLiteral("DISPLAY"), QStringLiteral(":97")}},
         QStringLiteral("demo")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment environment = rig.environment();
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        for (const auto& [name, value] : c.variables) {
            if (value.isEmpty()) environment.remove(name);
            else environment.insert(name, value);
        }
        QProcess run;
        run.setProcessEnvironment(environment);
        run.start(QStringLiteral("sh"), {testpaths::fixtures(u"/../../scripts/run-app.sh"), build.path(),
                                          build.filePath(QStringLiteral("vistrel-demo"))});
        ASSERT_TRUE(run.waitForFinished(30000));
        const QString said = QString::fromUtf8(run.readAllStandardOutput());
        EXPECT_EQ(said.section(u'\n', 0, 0), c.ran) << said.toStdString() << run.readAllStandardError().toStdString();
    }
}

} // namespace
} // namespace vistrel
