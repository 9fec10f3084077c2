#include "Render/platform/testing/FakeFaceDetector.h"
#include "Render/platform/testing/FakeTextRecognizer.h"
#include "Render/vision/VideoPrivacyScan.h"
#include "VistrelCore/support/VistrelError.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using K = PIIDetector::Kind;

TEST(VideoPrivacyScan, JoinsSightingsIntoFindingsWithTracks) {
    FakeTextRecognizer text({FakeTextRecognizer::line("Mail ana@example.com", {0.1, 0.1, 0.4, 0.04})});
    FakeFaceDetector faces({{{0.6, 0.6, 0.1, 0.1}, 0.9}});
    int frames = 0;
    const auto reader = [&](double) -> std::optional<QImage> {
        ++frames;
        return QImage(64, 40, QImage::Format_RGB32);
    };
    const auto findings = VideoPrivacyScan::scan(0, 4, reader, PIIDetector::defaultKinds(), 1, &text, &faces);
    EXPECT_EQ(frames, 4);
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_EQ(findings[0].kind, K::email);
    EXPECT_EQ(findings[0].positions.size(), 4u);
    EXPECT_DOUBLE_EQ(findings[0].range.start, 0);
    EXPECT_DOUBLE_EQ(findings[0].range.end, 3.5);
    EXPECT_EQ(findings[1].kind, K::face);
    EXPECT_EQ(findings[1].positions.size(), 4u);
}

TEST(VideoPrivacyScan, AVideoWithoutASingleFrameIsAnErrorNotACleanResult) {
    FakeTextRecognizer text;
    const auto unreadable = [](double) -> std::optional<QImage> { return std::nullopt; };
    try {
        VideoPrivacyScan::scan(0, 3, unreadable, PIIDetector::defaultKinds(), 1, &text, nullptr);
        ADD_FAILURE();
    } catch (const VistrelError& error) {
        EXPECT_EQ(error.kind(), VistrelError::Kind::missingMedia);
    }
}

} // namespace
} // namespace vistrel
