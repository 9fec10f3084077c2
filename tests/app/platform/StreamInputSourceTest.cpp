// A Wayland session's input source that can read no input device says why: a session without any
// (remote or virtual) is told so, not sent to the input group.

#include "Vistrel/platform/linux/portal/StreamInputSource.h"
#include "tests/support/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace vistrel {
namespace {

TEST(StreamInputSourceTest, WithoutReadableDevicesItSaysWhatIsMissing) {
    QTemporaryDir devices;
    ASSERT_TRUE(devices.isValid());
    StreamPointer pointer;
    {
        StreamInputSource source(pointer, QFile::encodeName(devices.filePath(QStringLiteral("input"))));
        EXPECT_EQ(source.start({}), InputEventSource::Coverage::unavailable);
        EXPECT_TRUE(source.missingPressesNotice().contains(QStringLiteral("no input devices"))) << source.missingPressesNotice().toStdString();
        EXPECT_FALSE(source.missingPressesNotice().contains(QStringLiteral("“input” group")));
    }
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every device: an unreadable one cannot be made";
    ASSERT_TRUE(QDir(devices.path()).mkdir(QStringLiteral("input")));
    QFile node(devices.filePath(QStringLiteral("input/event0")));
    ASSERT_TRUE(node.open(QIODevice::WriteOnly));
    node.close();
    ASSERT_TRUE(node.setPermissions({}));
    StreamInputSource source(pointer, QFile::encodeName(devices.filePath(QStringLiteral("input"))));
    EXPECT_EQ(source.start({}), InputEventSource::Coverage::unavailable);
    EXPECT_TRUE(source.missingPressesNotice().contains(QStringLiteral("“input” group"))) << source.missingPressesNotice().toStdString();
}

} // namespace
} // namespace vistrel
