// On a desktop that draws our windows into the screen stream, a take's first picture is one the
// stream drew after the last of ours left (however late it sent it), once the compositor has had
// time to draw without it.

#include "Vistrel/platform/linux/portal/OwnWindowsGone.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

constexpr double kLag = OwnWindowsGone::kStreamLagSeconds;

TEST(OwnWindowsGoneTest, TheFirstPictureIsOneSentAfterOurWindowsLeft) {
    const struct {
        const char* name;
        OwnWindowsGone::Seen seen;
        bool ready;
    } cases[] = {
        {"no picture yet", {std::nullopt, false, std::nullopt}, false},
        {"none of ours ever left", {0.0, false, std::nullopt}, true},
        {"one of ours still shows", {0.0, true, 2.0}, false},
        {"ours left just now: the stream may still show it", {0.0, false, kLag / 3}, false},
        {"a picture since they left, the stream caught up", {kLag / 2, false, kLag * 2}, true},
        {"only pictures from before they left", {kLag * 3, false, kLag * 2}, false},
        {"a still screen: the one picture after they left stands", {kLag - 0.01, false, kLag}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OwnWindowsGone::ready(c.seen), c.ready);
    }
}

} // namespace
} // namespace vistrel
