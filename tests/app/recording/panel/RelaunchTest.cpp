// Starting the application again runs the very same executable with the arguments given,
// whatever its path holds.

#include "Vistrel/recording/panel/Relaunch.h"

#include "tests/app/recording/panel/PanelFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(RelaunchTest, StartsTheSameExecutableWhenItsPathHasSpacesAndQuotes) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString folder = root.filePath(QStringLiteral("it's a \"test\" $(x) folder"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString marker = root.filePath(QStringLiteral("started"));
    const QString executable = folder + QStringLiteral("/run me");
    QFile script(executable);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\necho \"$0 $1 $2\" > '%1'\n").arg(marker).toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    bool quitAsked = false;
    Relaunch::relaunchApplication(executable, {QStringLiteral("--relaunched-from"), QStringLiteral("$(x) 42")},
                                  [&] { quitAsked = true; });
    EXPECT_TRUE(quitAsked);
    ASSERT_TRUE(
        paneltest::waitUntil([&] { return QFile::exists(marker) && QFileInfo(marker).size() > 0; }, 15000));
    QFile written(marker);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(written.readAll()).trimmed(), executable + QStringLiteral(" --relaunched-from $(x) 42"));
}

} // namespace
} // namespace vistrel
