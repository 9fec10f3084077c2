#include "Render/media/detail/RgbToYuv.h"
#include "Render/media/detail/YuvToRgb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

using namespace vistrel::media_detail;

namespace {

struct Yuv {
    double y, cb, cr;
};

// BT.709 in limited range, in floating point.
Yuv exact(double r, double g, double b) {
    const double luma = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    return {16 + 219 / 255.0 * luma, 128 + 224 / 255.0 * (b - luma) / 1.8556,
            128 + 224 / 255.0 * (r - luma) / 1.5748};
}

struct Planes {
    std::vector<uint8_t> y, cb, cr;
};

Planes convert(const std::vector<uint32_t>& pixels, int width, int height) {
    Planes planes{std::vector<uint8_t>(size_t(width * height)),
                  std::vector<uint8_t>(size_t(width * height / 4)),
                  std::vector<uint8_t>(size_t(width * height / 4))};
    uint8_t* const out[] = {planes.y.data(), planes.cb.data(), planes.cr.data()};
    const int strides[] = {width, width / 2, width / 2};
    rgb32ToYuv420(reinterpret_cast<const uchar*>(pixels.data()), width * 4, width, height, out, strides);
    return planes;
}

} // namespace

// Every level of every channel, and the primaries and greys in between: luma within one level
// of the exact value everywhere, chroma of a block of one colour too, and grey exactly neutral.
TEST(RgbToYuv, FollowsTheBt709MatrixInLimitedRange) {
    std::vector<std::array<int, 3>> colours;
    for (int v = 0; v < 256; ++v)
        colours.insert(colours.end(), {{v, 0, 0}, {0, v, 0}, {0, 0, v}, {v, v, v}, {v, 255 - v, v / 2}});
    for (const auto& [r, g, b] : colours) {
        // A 2 x 2 block of the colour; alpha and whatever premultiplication it had are ignored.
        const uint32_t pixel = 0x80000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
        const Planes planes = convert(std::vector<uint32_t>(4, pixel), 2, 2);
        const Yuv want = exact(r, g, b);
        SCOPED_TRACE(testing::Message() << r << "," << g << "," << b);
        EXPECT_LE(std::abs(planes.y[0] - want.y), 1.0);
        EXPECT_LE(std::abs(planes.cb[0] - want.cb), 1.0);
        EXPECT_LE(std::abs(planes.cr[0] - want.cr), 1.0);
        if (r == g && g == b) {
            EXPECT_EQ(planes.cb[0], 128);
            EXPECT_EQ(planes.cr[0], 128);
        }
    }
}

// Each chroma sample is the mean of its own two by two pixels, on rows with padding past their
// pixels.
TEST(RgbToYuv, ChromaIsTheMeanOfItsBlock) {
    const int width = 4, height = 2;
    // White and black in the first block, red and blue in the second.
    const std::vector<uint32_t> pixels = {0xffffffff, 0xff000000, 0xffff0000, 0xffff0000,
                                          0xff000000, 0xffffffff, 0xff0000ff, 0xff0000ff};
    const Planes planes = convert(pixels, width, height);
    EXPECT_EQ(planes.y[0], 235);
    EXPECT_EQ(planes.y[1], 16);
    EXPECT_EQ(planes.cb[0], 128);
    EXPECT_EQ(planes.cr[0], 128);
    const Yuv purple = exact(127.5, 0, 127.5);
    EXPECT_LE(std::abs(planes.cb[1] - purple.cb), 1.0);
    EXPECT_LE(std::abs(planes.cr[1] - purple.cr), 1.0);
}

// Back from 4:2:0: blocks of one colour come back within a level or two of what went in, for
// both ranges and odd sizes, and a chroma edge is spread bilinearly over the pixels beside it.
TEST(YuvToRgb, ReadsBackWhatWasWrittenAndSpreadsChromaBilinearly) {
    const auto toRgb = [](const Planes& planes, int width, int height, const YuvMatrix& matrix) {
        std::vector<uint32_t> pixels(size_t(width * height));
        const uint8_t* const in[] = {planes.y.data(), planes.cb.data(), planes.cr.data()};
        const int strides[] = {width, (width + 1) / 2, (width + 1) / 2};
        yuv420ToRgb32(in, strides, width, height, matrix, reinterpret_cast<uchar*>(pixels.data()), width * 4);
        return pixels;
    };
    for (const uint32_t colour :
         {0xff000000u, 0xffffffffu, 0xffff0000u, 0xff00ff00u, 0xff0000ffu, 0xff3a4a6bu, 0xffc06c84u}) {
        const Planes planes = convert(std::vector<uint32_t>(4, colour), 2, 2);
        const uint32_t back = toRgb(planes, 2, 2, *yuvMatrix(1, false))[3];
        SCOPED_TRACE(testing::Message() << std::hex << colour << " " << back);
        EXPECT_EQ(back >> 24, 0xffu);
        for (const int shift : {16, 8, 0})
            EXPECT_LE(std::abs(int((back >> shift) & 0xff) - int((colour >> shift) & 0xff)), 2);
    }
    // Full range: the planes' values are the levels themselves.
    const Planes grey{{200, 200, 200}, {128, 128}, {128, 128}};
    EXPECT_EQ(toRgb(grey, 3, 1, *yuvMatrix(1, true)), std::vector<uint32_t>(3, 0xffc8c8c8u));

    // Cr rising by 64 from one chroma column to the next: the pixels on either side of the edge
    // take a quarter of the other column's difference.
    const Planes edge{std::vector<uint8_t>(8, 126), {128, 192}, {128, 192}};
    const std::vector<uint32_t> row = toRgb(edge, 4, 2, *yuvMatrix(1, true));
    const auto red = [&](int x) { return int((row[size_t(x)] >> 16) & 0xff); };
    EXPECT_EQ(red(0), 126);
    EXPECT_NEAR(red(1) - 126, 0.25 * 64 * 1.5748, 1);
    EXPECT_NEAR(red(2) - 126, 0.75 * 64 * 1.5748, 1);
    EXPECT_NEAR(red(3) - 126, 64 * 1.5748, 1);
    EXPECT_EQ(yuvMatrix(8, false), std::nullopt); // YCgCo goes to the general scaler
}
