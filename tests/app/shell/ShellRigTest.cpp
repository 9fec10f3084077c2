// The application on a private desktop: it starts with its Hub, a second launch hands over its
// link and exits, the editor and toast windows appear where and as large as they should, and a
// picture of the running app with the tray panel and the Appearance settings is written for
// review (shell-screenshots/ in the build folder).

#include "tests/support/DesktopRig.h"
#include "tests/support/LaunchedApp.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/SyntheticInput.h"
#include "tests/support/TestPaths.h"
#include "tests/support/X11Windows.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

constexpr std::uint32_t kControl = 0xffe3, kAlt = 0xffe9, kReturn = 0xff0d, kComma = 0x2c, kL = 0x6c, kW = 0x77;

class ShellRigTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        QDir(home.path()).mkpath(QStringLiteral("Demo.vistrel"));
        QFile document(home.filePath(QStringLiteral("Demo.vistrel/project.json")));
        ASSERT_TRUE(document.open(QIODevice::WriteOnly));
        document.write("{}");
    }

    QProcessEnvironment environment() const { return launcher.environment(); }

    void TearDown() override {
        if (app.state() == QProcess::NotRunning) return;
        app.terminate();
        if (!app.waitForFinished(10000)) app.kill();
    }

    DesktopRig rig{DesktopRig::Options{.sound = false}};
    QTemporaryDir home;
    LaunchedApp launcher{rig, home.path()};
    QProcess& app = launcher.process();
};

TEST_F(ShellRigTest, ASecondLaunchHandsItsLinkToTheRunningAppAndQuitEndsItCleanly) {
    ASSERT_TRUE(launcher.start());
    X11Windows screen(rig.display());
    const auto hub = screen.waitFor(QStringLiteral("Vistrel"), 20000);
    ASSERT_TRUE(hub) << "the Hub never showed";
    EXPECT_EQ(hub->geometry.size(), QSize(1240, 860));
    EXPECT_EQ(hub->minimumSize, QSize(1100, 720));

    const QString link = QStringLiteral("vistrel://open?path=") + home.filePath(QStringLiteral("Demo.vistrel"));
    for (int launchCount = 0; launchCount < 2; ++launchCount) {
        LaunchedApp second(rig, home.path());
        ASSERT_TRUE(second.start({link}));
        ASSERT_TRUE(second.process().waitForFinished(10000));
        EXPECT_EQ(second.process().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second.process().exitCode(), 0);
    }
    const auto editor = screen.waitFor(QStringLiteral("Demo"), 10000);
    ASSERT_TRUE(editor) << "the forwarded link opened no editor";
    EXPECT_EQ(editor->geometry.size(), QSize(1440, 900));
    EXPECT_EQ(editor->minimumSize, QSize(1240, 820));
    QThread::msleep(300);
    int editors = 0;
    for (const auto& window : screen.windows()) editors += window.name == u"Demo" && window.viewable;
    EXPECT_EQ(editors, 1) << "the same package opened twice";

    // A desktop action on the session bus takes a shot of the display: the capsule shows it,
    // then goes of itself.
    QProcess bus;
    bus.setProcessEnvironment(environment());
    bus.start(QStringLiteral("gdbus"), {"call", "--session", "--dest", "com.vistrel.Vistrel", "--object-path",
                                        "/com/vistrel/Vistrel", "--method", "com.vistrel.Vistrel.TakeScreenshot",
                                        "display"});
    ASSERT_TRUE(bus.waitForFinished(10000));
    EXPECT_EQ(bus.exitCode(), 0) << bus.readAllStandardError().toStdString();
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Shot taken"), 10000)) << "no capsule appeared";
    EXPECT_TRUE(screen.waitFor(QStringLiteral("Shot taken"), 15000, false)) << "the capsule never went away";

    app.terminate(); // SIGTERM takes the ordinary quit path
    ASSERT_TRUE(app.waitForFinished(10000));
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0);
}

TEST_F(ShellRigTest, PictureOfTheAppWithTheTrayPanelAndAppearanceSettings) {
    ASSERT_TRUE(launcher.start());
    X11Windows screen(rig.display());
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Vistrel"), 20000));
    QThread::msleep(500);
    SyntheticInput input(rig.display());
    input.keys({kControl, kComma});
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Settings"), 5000)) << "Settings… did not open";
    input.keys({kControl, kL});
    QThread::msleep(500);
    input.keys({kAlt, kW});
    QThread::msleep(400);
    input.keys({kReturn});
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Vistrel Panel"), 5000)) << "the tray panel did not open";
    QThread::msleep(600);

    const QImage picture = screen.grabScreen();
    ASSERT_FALSE(picture.isNull());
    const QDir folder(vistrel::testpaths::build(u"/shell-screenshots"));
    QDir().mkpath(folder.path());
    EXPECT_TRUE(picture.save(folder.filePath(QStringLiteral("app-tray-panel-and-appearance.png"))));
}

} // namespace
} // namespace vistrel
