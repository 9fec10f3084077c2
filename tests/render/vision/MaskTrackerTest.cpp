#include "Render/vision/MaskTracker.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace vistrel {
namespace {

// A 320 x 200 frame: a fixed pattern of stripes, and a textured badge whose left edge is at
// `x` pixels.
QImage frameWithBadgeAt(int x) {
    QImage image(320, 200, QImage::Format_RGB32);
    image.fill(QColor(0xF0, 0xF0, 0xF0));
    QPainter p(&image);
    for (int i = 0; i < 320; i += 40) p.fillRect(i, 0, 4, 200, QColor(0xD8, 0xD8, 0xD8));
    p.fillRect(x, 80, 40, 40, QColor(0x20, 0x40, 0xC0));
    p.fillRect(x + 8, 88, 10, 10, Qt::white);
    p.fillRect(x + 22, 100, 12, 8, QColor(0xF0, 0xA0, 0x20));
    return image;
}

PrivacyMask maskOverBadge() {
    return PrivacyMask(TimeRange(0, 1), NRect{20 / 320.0, 80 / 200.0, 40 / 320.0, 40 / 200.0}, PrivacyMask::Style::blur);
}

TEST(MaskTracker, KeyframesFollowTheContentAndKeepTheMaskSize) {
    const auto frames = [](double t) -> std::optional<MaskTracker::Frame> {
        return MaskTracker::Frame{t, frameWithBadgeAt(20 + int(std::lround(t * 200)))};
    };
    const auto tracker = ObjectTracker::make();
    double last = 0;
    const auto keyframes = MaskTracker::track(maskOverBadge(), 0, 1, frames, *tracker, 10, [&](double p) { last = p; });
    ASSERT_GE(keyframes.size(), 8u);
    EXPECT_EQ(keyframes.front().rect, maskOverBadge().rect);
    EXPECT_DOUBLE_EQ(last, 1);
    const MaskKeyframe& end = keyframes.back();
    EXPECT_NEAR(end.rect.x * 320, 20 + end.t * 200, 3);
    EXPECT_NEAR(end.rect.y, maskOverBadge().rect.y, 0.02);
    EXPECT_DOUBLE_EQ(end.rect.width, maskOverBadge().rect.width);
    for (std::size_t i = 1; i < keyframes.size(); ++i) EXPECT_GE(keyframes[i].t, keyframes[i - 1].t);
}

TEST(MaskTracker, LosingTheTargetAtOnceIsAnErrorAndShortRangesGiveNothing) {
    const auto vanishing = [](double t) -> std::optional<MaskTracker::Frame> {
        QImage image = frameWithBadgeAt(20);
        if (t > 0.05) // noise without the badge anywhere
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const int v = int((unsigned(x) * 2654435761u ^ unsigned(y) * 40503u) >> 7) & 255;
                    image.setPixel(x, y, qRgb(v, v, v));
                }
        return MaskTracker::Frame{t, image};
    };
    const auto tracker = ObjectTracker::make();
    EXPECT_THROW(MaskTracker::track(maskOverBadge(), 0, 1, vanishing, *tracker, 10), MaskTracker::Failure);
    EXPECT_TRUE(MaskTracker::track(maskOverBadge(), 0, 0.05, vanishing, *tracker, 10).empty());
}

} // namespace
} // namespace vistrel
