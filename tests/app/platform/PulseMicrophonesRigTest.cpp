// The microphones a PulseAudio server offers: its sources that are no output's monitor, and, on a
// computer whose only sources are monitors, those, named as the sound this computer plays (the
// pickers would be empty and say nothing otherwise), never the default.

#include "Vistrel/platform/linux/pulse/PulseMicrophones.h"

#include "tests/support/DesktopRig.h"
#include "tests/support/LaunchedApp.h"
#include "tests/support/QStringPrinter.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

bool pactl(const DesktopRig& rig, const QStringList& arguments) {
    QProcess process;
    process.setProcessEnvironment(rig.environment());
    process.start(QStringLiteral("pactl"), arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

TEST(PulseMicrophonesRigTest, OnlyAnOutputsMonitorIsOfferedNamedAsWhatItRecords) {
    DesktopRig rig;
    const std::vector<CaptureDeviceInfo> withMicrophone = PulseMicrophones::devices();
    ASSERT_EQ(withMicrophone.size(), 1u);
    EXPECT_EQ(withMicrophone.front().id, DesktopRig::sineSourceName) << "the output's monitor is left out";
    EXPECT_EQ(PulseMicrophones::defaultDevice(), withMicrophone.front());

    ASSERT_TRUE(pactl(rig, {QStringLiteral("unload-module"), QStringLiteral("module-remap-source")}));
    std::vector<CaptureDeviceInfo> monitors;
    ASSERT_TRUE(pollUntil(
        [&] {
            monitors = PulseMicrophones::devices();
            return !monitors.empty() && monitors.front().id != DesktopRig::sineSourceName;
        },
        10000));
    ASSERT_EQ(monitors.size(), 1u);
    EXPECT_EQ(monitors.front().id, DesktopRig::sinkName + QStringLiteral(".monitor"));
    EXPECT_TRUE(monitors.front().name.startsWith(QStringLiteral("Monitor of ")))
        << monitors.front().name.toStdString();
    EXPECT_TRUE(monitors.front().name.endsWith(QStringLiteral(" (the sound this computer plays)")))
        << monitors.front().name.toStdString();
    // Offered, never chosen unasked: a take would record the computer's sound as its narration.
    EXPECT_FALSE(PulseMicrophones::defaultDevice());
}

} // namespace
} // namespace vistrel
