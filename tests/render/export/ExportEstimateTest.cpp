#include "Render/export/ExportEstimate.h"

#include <gtest/gtest.h>

#include <limits>

using namespace vistrel;

namespace {

using F = ExportSettings::Format;
using C = ExportSettings::Codec;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

} // namespace

TEST(ExportEstimate, VideoBitrates) {
    const struct {
        C codec;
        int frameRate;
        double width, height, expected;
    } cases[] = {
        {C::h264, 30, 1920, 1080, 10.0},
        {C::h264, 30, 1080, 1920, 10.0},
        {C::hevc, 60, 3840, 2160, 17.0 * std::sqrt(2.0)},
        {C::h264, 30, 7680, 4320, 136.0}, // past the last row: the 2160 row scaled by pixels
        {C::h264, 30, 1281, 721, 5.0 * 1281 * 721 / (720.0 * 1280)},   // one pixel of tolerance
        {C::h264, 30, 1282, 722, 10.0 * 1282 * 722 / (1080.0 * 1920)}, // the next row, and a lower rate
        {C::h264, 0, 1920, 1080, 10.0 * std::sqrt(1.0 / 30)},
        {C::h264, 30, 0, 1080, 0},
        {C::h264, 30, -1920, -1080, 0},
        {C::h264, 30, std::nan(""), 1080, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ExportEstimate::videoMbps(c.codec, c.frameRate, c.width, c.height), c.expected, 1e-9)
            << c.width << "x" << c.height << " @" << c.frameRate;
    EXPECT_NEAR(ExportEstimate::videoMbps(C::h264, 30, 1281, 721), 5.01, 0.005);
    EXPECT_NEAR(ExportEstimate::videoMbps(C::h264, 30, 1282, 722), 4.46, 0.005);
}

TEST(ExportEstimate, SizeAndTime) {
    const struct {
        F format;
        C codec;
        int frameRate;
        double width, height, duration;
        ExportEstimate expected;
    } cases[] = {
        {F::mp4, C::h264, 30, 1920, 1080, 60, {76'200'000, 10.0}},
        {F::mp4, C::h264, 30, 1080, 1920, 60, {76'200'000, 10.0}},
        {F::mov, C::h264, 30, 1920, 1080, 60, {76'200'000, 10.0}},
        {F::mp4, C::hevc, 60, 3840, 2160, 60, {181'512'229, 73.0}},
        {F::mp4, C::h264, 30, 7680, 4320, 10, {170'200'000, 25.0}},
        {F::mp4, C::h264, 0, 1920, 1080, 60, {14'893'064, 2.0}}, // frame rate 0 counts as 1; 2 s floor
        {F::gif, C::h264, 15, 960, 540, 10, {9'331'200, 2.0}},
    };
    for (const auto& c : cases) {
        const ExportEstimate estimate =
            ExportEstimate::estimate(c.format, c.codec, c.frameRate, c.width, c.height, c.duration);
        EXPECT_EQ(estimate.bytes, c.expected.bytes) << c.width << "x" << c.height;
        EXPECT_NEAR(estimate.seconds, c.expected.seconds, 1e-9) << c.width << "x" << c.height;
    }
}

TEST(ExportEstimate, UnusableInputsGiveNothing) {
    const struct {
        double width, height, duration;
    } cases[] = {
        {1920, 1080, 0}, {1920, 1080, -5}, {1920, 1080, kInfinity}, {1920, 1080, std::nan("")},
        {0, 1080, 60},   {1920, 0, 60},    {kInfinity, 1080, 60},   {1920, std::nan(""), 60},
    };
    for (const auto& c : cases)
        for (const F format : {F::mp4, F::gif})
            EXPECT_EQ(ExportEstimate::estimate(format, C::h264, 30, c.width, c.height, c.duration),
                      ExportEstimate{})
                << c.width << "x" << c.height << " for " << c.duration;
}

TEST(ExportEstimate, HugeFinalSizeSaturatesInsteadOfOverflowing) {
    const ExportEstimate estimate = ExportEstimate::estimate(F::gif, C::h264, 50, 1e12, 1e12, 1e9);
    EXPECT_EQ(estimate.bytes, std::numeric_limits<std::int64_t>::max());
}
