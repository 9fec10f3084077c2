#include "Vistrel/platform/linux/pipewire/PipeWireFrames.h"
#include "Vistrel/platform/linux/portal/PortalGrabStream.h"

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <vector>

namespace vistrel {
namespace {

// A frame of 4 × 2 pixels as a stream sends it: rows padded to `stride` bytes, each pixel the
// bytes `pixel` in memory order.
std::vector<std::uint8_t> frameOf(const std::uint8_t (&pixel)[4], int stride) {
    std::vector<std::uint8_t> bytes(std::size_t(stride) * 2, 0xee);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            for (int b = 0; b < 4; ++b) bytes[std::size_t(y * stride + x * 4 + b)] = pixel[b];
    return bytes;
}

TEST(PipeWireFrames, ReadsEveryPackedLayoutAsTheSameColour) {
    // The colour 0x102030 (red 0x10, green 0x20, blue 0x30) with padding 0x99 or alpha 0xff.
    struct Case {
        PipeWirePixels pixels;
        std::uint8_t bytes[4];
    } const cases[] = {
        {PipeWirePixels::bgrx, {0x30, 0x20, 0x10, 0x99}}, {PipeWirePixels::bgra, {0x30, 0x20, 0x10, 0xff}},
        {PipeWirePixels::rgbx, {0x10, 0x20, 0x30, 0x99}}, {PipeWirePixels::rgba, {0x10, 0x20, 0x30, 0xff}},
        {PipeWirePixels::xrgb, {0x99, 0x10, 0x20, 0x30}}, {PipeWirePixels::xbgr, {0x99, 0x30, 0x20, 0x10}},
    };
    for (const Case& c : cases) {
        const std::vector<std::uint8_t> bytes = frameOf(c.bytes, 20);
        const QImage image = PipeWireFrames::picture({bytes.data(), std::int64_t(bytes.size()), 20, QSize(4, 2), c.pixels});
        ASSERT_EQ(image.size(), QSize(4, 2)) << int(c.pixels);
        EXPECT_EQ(qRed(image.pixel(3, 1)), 0x10) << int(c.pixels);
        EXPECT_EQ(qGreen(image.pixel(3, 1)), 0x20) << int(c.pixels);
        EXPECT_EQ(qBlue(image.pixel(3, 1)), 0x30) << int(c.pixels);
    }
}

TEST(PipeWireFrames, CropsAndRefusesPlanesThatDoNotHoldTheirFrame) {
    std::vector<std::uint8_t> bytes(std::size_t(16) * 2, 0);
    // Pixel (2, 1) is white in BGRx.
    for (int b = 0; b < 4; ++b) bytes[std::size_t(16 + 8 + b)] = 0xff;
    const PipeWirePlane plane{bytes.data(), std::int64_t(bytes.size()), 16, QSize(4, 2), PipeWirePixels::bgrx};

    const QImage crop = PipeWireFrames::picture(plane, QRect(2, 1, 2, 1));
    ASSERT_EQ(crop.size(), QSize(2, 1));
    EXPECT_EQ(crop.pixel(0, 0), 0xffffffffu);
    EXPECT_EQ(crop.pixel(1, 0), 0xff000000u);

    PipeWirePlane tooShort = plane;
    tooShort.sizeBytes -= 1;
    PipeWirePlane narrowStride = plane;
    narrowStride.stride = 12;
    EXPECT_TRUE(PipeWireFrames::picture(tooShort).isNull());
    EXPECT_TRUE(PipeWireFrames::picture(narrowStride).isNull());
    EXPECT_TRUE(PipeWireFrames::picture(plane, QRect(3, 0, 2, 1)).isNull()); // leaves the frame
}

TEST(PipeWireFrames, CursorPicturesArePremultiplied) {
    const std::uint8_t halfRed[4] = {0x00, 0x00, 0xff, 0x80}; // BGRA, straight alpha
    const std::vector<std::uint8_t> bytes = frameOf(halfRed, 16);
    const QImage cursor = PipeWireFrames::cursorPicture(bytes.data(), std::int64_t(bytes.size()), QSize(4, 2), 16,
                                                        PipeWirePixels::bgra);
    ASSERT_EQ(cursor.format(), QImage::Format_ARGB32_Premultiplied);
    const QRgb pixel = reinterpret_cast<const QRgb*>(cursor.constScanLine(0))[0];
    EXPECT_EQ(qAlpha(pixel), 0x80);
    EXPECT_EQ(qRed(pixel), 0x80);
    EXPECT_TRUE(PipeWireFrames::cursorPicture(bytes.data(), 10, QSize(4, 2), 16, PipeWirePixels::bgra).isNull());
}

// A picture counts as drawn when its stamp says, unless the stamp cannot be on the host's clock.
TEST(PipeWireFrames, APictureIsDrawnWhenItsStampSaysOnlyWhenTheStampIsOnTheHostsClock) {
    const double arrived = 5000.0;
    const auto nanoseconds = [](double seconds) { return std::int64_t(seconds * 1e9); };
    const struct {
        const char* name;
        std::optional<std::int64_t> stamp;
        double drawn;
    } cases[] = {
        {"no stamp", std::nullopt, arrived},
        {"drawn a little before it came", nanoseconds(arrived - 0.25), arrived - 0.25},
        {"drawn as it came", nanoseconds(arrived), arrived},
        {"a stamp of 0: none given", 0, arrived},
        {"after it came: another clock", nanoseconds(arrived + 1), arrived},
        {"long before it came: another clock's start",
         nanoseconds(arrived - PipeWireFrames::kStampAgeSeconds - 1), arrived},
        {"the wall clock", nanoseconds(1.8e9), arrived},
    };
    for (const auto& c : cases) EXPECT_NEAR(PipeWireFrames::drawnAt(c.stamp, arrived), c.drawn, 1e-6) << c.name;
}

TEST(PortalGrabStream, AreasAreFractionsOfTheirDisplaysStream) {
    struct Case {
        QRect rect, display;
        QRectF expected;
    } const cases[] = {
        {QRect(0, 0, 1280, 720), QRect(0, 0, 1280, 720), QRectF()},
        {QRect(320, 180, 640, 360), QRect(0, 0, 1280, 720), QRectF(0.25, 0.25, 0.5, 0.5)},
        // A second display to the right: the area's place is within that display.
        {QRect(1920 + 480, 0, 960, 540), QRect(1920, 0, 1920, 1080), QRectF(0.25, 0, 0.5, 0.5)},
    };
    for (const Case& c : cases) EXPECT_EQ(PortalGrabStream::cropFraction(c.rect, c.display), c.expected) << c.rect.x();
}

} // namespace
} // namespace vistrel
