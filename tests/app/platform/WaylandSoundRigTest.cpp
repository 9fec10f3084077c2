// A Wayland desktop's sound server is PipeWire's PulseAudio server: on the Wayland rig with it,
// the sound server check passes and its microphone is the one the recorder lists and records.

#include "Vistrel/platform/linux/LinuxPermissionProbes.h"
#include "Vistrel/platform/linux/pulse/PulseMicrophones.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/WaylandRig.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>
#include <atomic>

namespace vistrel {
namespace {

TEST(WaylandSoundRigTest, PipeWiresPulseServerGivesTheMicrophone) {
    const WaylandRig rig(WaylandRig::Options{.soundServer = true});
    LinuxPermissionProbes probes(QString(), SessionKind::wayland);
    EXPECT_TRUE(probes.passes(DesktopCheck::soundServer));
    EXPECT_TRUE(probes.isGranted(PermissionKind::microphone));
    const std::vector<CaptureDeviceInfo> microphones = PulseMicrophones::devices();
    const auto rigMicrophone = std::find_if(microphones.begin(), microphones.end(),
                                            [](const CaptureDeviceInfo& m) { return m.id == WaylandRig::microphoneName; });
    ASSERT_NE(rigMicrophone, microphones.end()) << microphones.size();
    const std::unique_ptr<CaptureStream> stream = PulseMicrophones::open(*rigMicrophone);
    ASSERT_TRUE(stream);
    std::atomic<int> samples = 0;
    stream->start({.audio = [&](AudioSample) { ++samples; }});
    const QDeadlineTimer deadline(10000);
    while (samples < 3 && !deadline.hasExpired()) QThread::msleep(50);
    stream->stop();
    EXPECT_GE(samples, 3) << "the microphone's stream delivers sound";
}

} // namespace
} // namespace vistrel
