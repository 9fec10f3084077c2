#include "Render/media/detail/RgbToYuv.h"
#include "Render/media/detail/YuvToRgb.h"

#include <gtest/gtest.h>

extern "C" {
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <random>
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

namespace {

// Random bytes with plenty of the extremes among them, where the clamps and the ranges' ends are.
std::vector<uint8_t> randomBytes(size_t count, uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<uint8_t> bytes(count);
    for (auto& b : bytes) {
        const uint32_t pick = random();
        b = pick % 8 == 0 ? 0 : pick % 8 == 1 ? 255 : uint8_t(pick >> 8);
    }
    return bytes;
}

struct Size {
    int width, height;
    int padding; // Pixels past each row's end; none leaves the last row at the buffer's end.
};

// Rows shorter than the vector kernels' 32 pixels, rows with a tail after them, odd sizes, a
// full-HD row.
constexpr Size kSizes[] = {{2, 2, 0},  {6, 4, 3},  {30, 2, 0},  {33, 2, 1},
                           {34, 6, 0}, {66, 3, 5}, {1920, 4, 0}};

} // namespace

// Every pixel against the fixed-point formulas written out one pixel at a time.
TEST(RgbToYuv, MatchesTheFixedPointFormulasForEveryPixel) {
    for (const auto& [width, height, padding] : kSizes) {
        const int stride = width + padding;
        const std::vector<uint8_t> bytes = randomBytes(size_t(stride * height) * 4, uint32_t(width));
        std::vector<uint32_t> pixels(size_t(stride * height));
        std::memcpy(pixels.data(), bytes.data(), bytes.size());
        std::vector<uint8_t> y(size_t(width * height)), cb(size_t(width / 2 * (height / 2))), cr(cb.size());
        uint8_t* const planes[] = {y.data(), cb.data(), cr.data()};
        const int strides[] = {width, width / 2, width / 2};
        rgb32ToYuv420(reinterpret_cast<const uchar*>(pixels.data()), stride * 4, width, height, planes,
                      strides);

        const auto channel = [&](int x, int row, int shift) {
            return int((pixels[size_t(row * stride + x)] >> shift) & 0xff);
        };
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        for (int row = 0; row < height; ++row)
            for (int x = 0; x < width; ++x) {
                const int luma = (11966 * channel(x, row, 16) + 40254 * channel(x, row, 8) +
                                  4064 * channel(x, row, 0) + (16 << 16) + (1 << 15)) >>
                                 16;
                ASSERT_EQ(y[size_t(row * width + x)], luma) << x << ", " << row;
            }
        for (int row = 0; row < height / 2; ++row)
            for (int x = 0; x < width / 2; ++x) {
                const auto sum = [&](int shift) {
                    return channel(2 * x, 2 * row, shift) + channel(2 * x + 1, 2 * row, shift) +
                           channel(2 * x, 2 * row + 1, shift) + channel(2 * x + 1, 2 * row + 1, shift);
                };
                const int r = sum(16), g = sum(8), b = sum(0);
                const size_t at = size_t(row * (width / 2) + x);
                ASSERT_EQ(cb[at], (-6596 * r - 22189 * g + 28785 * b + (128 << 18) + (1 << 17)) >> 18) << x;
                ASSERT_EQ(cr[at], (28784 * r - 26145 * g - 2639 * b + (128 << 18) + (1 << 17)) >> 18) << x;
            }
    }
}

// Every pixel against the fixed-point formulas written out one pixel at a time, for odd heights
// and every matrix in both ranges.
TEST(YuvToRgb, MatchesTheFixedPointFormulasForEveryPixel) {
    for (const auto& [width, height, padding] : kSizes)
        for (const int space : {SWS_CS_ITU709, SWS_CS_FCC, SWS_CS_ITU601, SWS_CS_SMPTE240M, SWS_CS_BT2020})
            for (const bool fullRange : {false, true}) {
                const int oddHeight = height | 1, chromaWidth = (width + 1) / 2,
                          chromaHeight = (oddHeight + 1) / 2;
                const int strides[] = {width + padding, chromaWidth + padding, chromaWidth};
                const std::vector<uint8_t> y = randomBytes(size_t(strides[0] * oddHeight), uint32_t(width));
                const std::vector<uint8_t> cb =
                    randomBytes(size_t(strides[1] * chromaHeight), uint32_t(space));
                const std::vector<uint8_t> cr =
                    randomBytes(size_t(strides[2] * chromaHeight), uint32_t(height));
                const uint8_t* const planes[] = {y.data(), cb.data(), cr.data()};
                const YuvMatrix matrix = *yuvMatrix(space, fullRange);
                std::vector<uint32_t> pixels(size_t(width * oddHeight));
                yuv420ToRgb32(planes, strides, width, oddHeight, matrix,
                              reinterpret_cast<uchar*>(pixels.data()), width * 4);

                const double kg = 1 - matrix.kr - matrix.kb;
                const double cScale = (fullRange ? 1.0 : 255.0 / 224.0) / 16;
                const auto fixed = [](double v) { return int(std::lround(v * 65536)); };
                const int yOffset = fullRange ? 0 : 16, yScale = fixed(fullRange ? 1.0 : 255.0 / 219.0);
                const int crToR = fixed(2 * (1 - matrix.kr) * cScale);
                const int cbToG = fixed(-2 * matrix.kb * (1 - matrix.kb) / kg * cScale);
                const int crToG = fixed(-2 * matrix.kr * (1 - matrix.kr) / kg * cScale);
                const int cbToB = fixed(2 * (1 - matrix.kb) * cScale);
                SCOPED_TRACE(testing::Message() << width << " x " << oddHeight << ", colour space " << space
                                                << (fullRange ? ", full range" : ", limited range"));
                for (int row = 0; row < oddHeight; ++row)
                    for (int x = 0; x < width; ++x) {
                        // Chroma weighted 3 : 1 towards the nearest row and then the nearest column,
                        // the edge samples standing in for those past them, less 16 times grey.
                        const int j = row / 2, i = x / 2;
                        const int farRow = std::clamp(row % 2 ? j + 1 : j - 1, 0, chromaHeight - 1);
                        const int farColumn = std::clamp(x % 2 ? i + 1 : i - 1, 0, chromaWidth - 1);
                        const auto spread = [&](const std::vector<uint8_t>& plane, int stride) {
                            const auto mixed = [&](int column) {
                                return 3 * plane[size_t(j * stride + column)] +
                                       plane[size_t(farRow * stride + column)];
                            };
                            return 3 * mixed(i) + mixed(farColumn) - 128 * 16;
                        };
                        const int blue = spread(cb, strides[1]), red = spread(cr, strides[2]);
                        const int luma = (y[size_t(row * strides[0] + x)] - yOffset) * yScale + (1 << 15);
                        const uint32_t r = uint32_t(std::clamp((luma + crToR * red) >> 16, 0, 255));
                        const uint32_t g =
                            uint32_t(std::clamp((luma + cbToG * blue + crToG * red) >> 16, 0, 255));
                        const uint32_t b = uint32_t(std::clamp((luma + cbToB * blue) >> 16, 0, 255));
                        ASSERT_EQ(pixels[size_t(row * width + x)], 0xff000000u | r << 16 | g << 8 | b)
                            << x << ", " << row;
                    }
            }
}

// A picture converted smaller: each pixel is its block's mean luma and the mean of the chroma
// samples the block holds, converted with the matrix, within a level; blocks at odd edges end
// with the planes.
TEST(YuvToRgb, AReducedPictureConvertsTheMeansOfItsBlocks) {
    struct Case {
        int width, height, factor;
    };
    for (const Case& c : {Case{16, 8, 2}, Case{13, 7, 2}, Case{37, 21, 4}, Case{3, 1, 4}}) {
        // Plain copies: the lambdas below capture them.
        const int width = c.width, height = c.height, factor = c.factor;
        SCOPED_TRACE(testing::Message() << width << " x " << height << " by " << factor);
        const int chromaWidth = (width + 1) / 2, chromaHeight = (height + 1) / 2;
        const int strides[] = {width + 3, chromaWidth + 1, chromaWidth};
        const std::vector<uint8_t> y = randomBytes(size_t(strides[0] * height), 7);
        const std::vector<uint8_t> cb = randomBytes(size_t(strides[1] * chromaHeight), 8);
        const std::vector<uint8_t> cr = randomBytes(size_t(strides[2] * chromaHeight), 9);
        const uint8_t* const planes[] = {y.data(), cb.data(), cr.data()};
        const int outWidth = (width + factor - 1) / factor, outHeight = (height + factor - 1) / factor;
        std::vector<uint32_t> pixels(size_t(outWidth * outHeight));
        yuv420ToRgb32Reduced(planes, strides, width, height, factor, *yuvMatrix(SWS_CS_ITU709, false),
                             reinterpret_cast<uchar*>(pixels.data()), outWidth * 4);
        const auto mean = [](const std::vector<uint8_t>& plane, int stride, int x0, int y0, int size, int w,
                             int h) {
            double sum = 0;
            int count = 0;
            for (int j = y0; j < std::min(y0 + size, h); ++j)
                for (int i = x0; i < std::min(x0 + size, w); ++i, ++count)
                    sum += plane[size_t(j * stride + i)];
            return sum / count;
        };
        for (int row = 0; row < outHeight; ++row)
            for (int x = 0; x < outWidth; ++x) {
                const double luma =
                    (mean(y, strides[0], x * factor, row * factor, factor, width, height) - 16) * 255 / 219;
                const auto difference = [&](const std::vector<uint8_t>& plane, int stride) {
                    const int size = factor / 2;
                    return (mean(plane, stride, x * size, row * size, size, chromaWidth, chromaHeight) - 128) *
                           255 / 224;
                };
                const double blue = difference(cb, strides[1]), red = difference(cr, strides[2]);
                const auto level = [](double v) { return int(std::lround(std::clamp(v, 0.0, 255.0))); };
                const int r = level(luma + 1.5748 * red);
                const int g = level(luma - 0.1873 * blue - 0.4681 * red);
                const int b = level(luma + 1.8556 * blue);
                const uint32_t pixel = pixels[size_t(row * outWidth + x)];
                SCOPED_TRACE(testing::Message() << x << ", " << row);
                EXPECT_EQ(pixel >> 24, 0xffu);
                EXPECT_NEAR(int(pixel >> 16 & 0xff), r, 1);
                EXPECT_NEAR(int(pixel >> 8 & 0xff), g, 1);
                EXPECT_NEAR(int(pixel & 0xff), b, 1);
            }
    }
}
