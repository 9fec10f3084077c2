#include "tests/support/DesktopRig.h"

#include "tests/support/QStringPrinter.h"

#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>

#include <signal.h>

#include <xcb/xcb.h>

namespace vistrel {
namespace {

// Another test's server may take the display number as soon as ours is gone, so the check is
// that our server's process has ended, not that the number stays silent.
bool processRuns(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

TEST(DesktopRigTest, StartsPrivateServersAndStopsThemAfterwards) {
    const QByteArray displayBefore = qgetenv("DISPLAY");
    std::optional<pid_t> server;
    {
        DesktopRig rig;
        const QString display = rig.display();
        server = pid_t(rig.xServerProcessId());
        ASSERT_GT(*server, 0);
        EXPECT_EQ(qgetenv("DISPLAY"), display.toLocal8Bit());
        const QFileDevice::Permissions permissions = QFileInfo(rig.runtimeDir()).permissions();
        EXPECT_TRUE(permissions.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        EXPECT_FALSE(permissions & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                    QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther))
            << "the runtime folder is private (0700)";

        xcb_connection_t* connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
        ASSERT_FALSE(xcb_connection_has_error(connection));
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        EXPECT_EQ(screen->width_in_pixels, DesktopRig::kWidth);
        EXPECT_EQ(screen->height_in_pixels, DesktopRig::kHeight);
        EXPECT_EQ(screen->root_depth, 24);
        for (const char* extension : {"Composite", "RANDR", "XInputExtension", "XFIXES", "XTEST"}) {
            xcb_query_extension_reply_t* reply = xcb_query_extension_reply(
                connection, xcb_query_extension(connection, uint16_t(strlen(extension)), extension), nullptr);
            EXPECT_TRUE(reply && reply->present) << extension;
            free(reply);
        }
        xcb_disconnect(connection);

        QProcess pactl;
        pactl.setProcessEnvironment(rig.environment());
        pactl.start(QStringLiteral("pactl"), {QStringLiteral("get-default-source")});
        ASSERT_TRUE(pactl.waitForFinished(5000));
        EXPECT_EQ(QString::fromUtf8(pactl.readAllStandardOutput()).trimmed(), DesktopRig::sineSourceName);

        QProcess bus;
        bus.setProcessEnvironment(rig.environment());
        bus.start(QStringLiteral("dbus-send"), {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                                                QStringLiteral("--dest=org.freedesktop.DBus"), QStringLiteral("/"),
                                                QStringLiteral("org.freedesktop.DBus.GetId")});
        ASSERT_TRUE(bus.waitForFinished(5000));
        EXPECT_EQ(bus.exitCode(), 0) << bus.readAllStandardError().toStdString();
    }
    EXPECT_EQ(qgetenv("DISPLAY"), displayBefore);
    EXPECT_FALSE(processRuns(*server));
}

} // namespace
} // namespace vistrel
