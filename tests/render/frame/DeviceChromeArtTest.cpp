#include "FrameTestSupport.h"

#include "Render/frame/DeviceChrome.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vistrel {
namespace {

using namespace testing;

QRgb hex(const char* text) {
    return rgbOf(RGBAColor::parse(QString::fromLatin1(text)));
}

TEST(DeviceChromeArt, BitmapSizesAndDrawingScales) {
    const struct {
        DeviceFrame style;
        QSizeF points;
        double scale;
        QSize bitmap;
        double resample;
    } cases[] = {
        {DeviceFrame::browser, {1920, 1080}, 1, {1936, 1200}, 1}, // 1935.36 x 1199.04, rounded up
        {DeviceFrame::macBook, {1000, 500}, 1, {1154, 588}, 1},
        {DeviceFrame::macBook, {1000, 500}, 1.0005, {1154, 588}, 1.0005}, // drawn at 1, resampled
        // 1.2 is drawn at the square root of 2 (1414 x 707 pixels of screen) and scaled down.
        {DeviceFrame::browser, {1000, 500}, 1.2, {1426, 795}, 1.2 / std::sqrt(2.0)},
        {DeviceFrame::browser, {1000, 500}, 2, {2016, 1124}, 1},
    };
    for (const auto& c : cases) {
        Artwork art;
        const auto frame = DeviceChrome::image(c.style, c.points, c.scale, art);
        ASSERT_TRUE(frame) << c.scale;
        EXPECT_EQ(frame->image.size(), c.bitmap) << c.scale;
        EXPECT_NEAR(frame->transform.m11(), c.resample, 1e-12) << c.scale;
        EXPECT_NEAR(frame->transform.m22(), c.resample, 1e-12) << c.scale;
        EXPECT_EQ(frame->transform.dx(), 0);
    }
}

TEST(DeviceChromeArt, NearbyScalesShareOneDrawing) {
    Artwork art;
    ASSERT_TRUE(DeviceChrome::image(DeviceFrame::browser, {1000, 500}, 1.2, art));
    ASSERT_TRUE(
        DeviceChrome::image(DeviceFrame::browser, {1000, 500}, 1.3, art)); // also the square root of 2
    EXPECT_EQ(art.cache().count(), 1);
    ASSERT_TRUE(DeviceChrome::image(DeviceFrame::browser, {1000, 500}, 2, art));
    ASSERT_TRUE(DeviceChrome::image(DeviceFrame::macBook, {1000, 500}, 2, art));
    EXPECT_EQ(art.cache().count(), 3);
}

TEST(DeviceChromeArt, RefusesWhatCannotBeFramed) {
    Artwork art;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        DeviceFrame style;
        QSizeF points;
        double scale;
    } refused[] = {
        {DeviceFrame::none, {1000, 500}, 1},      {DeviceFrame::macBook, {4, 4}, 1},
        {DeviceFrame::macBook, {100, 4}, 1},      {DeviceFrame::browser, {nan, 500}, 1},
        {DeviceFrame::browser, {1000, inf}, 1},   {DeviceFrame::browser, {1000, 500}, 0},
        {DeviceFrame::browser, {1000, 500}, -2},  {DeviceFrame::browser, {1000, 500}, nan},
        {DeviceFrame::macBook, {10000, 8000}, 1}, // 11,540 x 8,880 pixels: past 80 million
    };
    for (const auto& c : refused)
        EXPECT_FALSE(DeviceChrome::image(c.style, c.points, c.scale, art))
            << enumText(c.style).toStdString() << " " << c.points.width() << "x" << c.points.height() << " @"
            << c.scale;
    EXPECT_TRUE(DeviceChrome::image(DeviceFrame::macBook, {4.01, 4.01}, 1, art));
    EXPECT_EQ(art.cache().count(), 1);
}

struct Probe {
    const char* what;
    QPoint pixel; // image coordinates of the bitmap
    const char* color;
};

void expectColours(const QImage& image, std::initializer_list<Probe> probes) {
    for (const Probe& probe : probes)
        EXPECT_TRUE(near(image.pixel(probe.pixel), hex(probe.color), 3))
            << probe.what << ": " << std::hex << image.pixel(probe.pixel);
}

TEST(DeviceChromeArt, LaptopColours) {
    // A 2000 x 1000 screen: the bitmap is 2308 x 1176 and the screen's top edge lies 60 pixels down.
    Artwork art;
    const auto frame = DeviceChrome::image(DeviceFrame::macBook, {2000, 1000}, 1, art);
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->image.size(), QSize(2308, 1176));
    expectColours(frame->image, {
                                    {"lid beside the screen", {132, 600}, "#17181D"},
                                    {"lid behind the screen", {1154, 600}, "#17181D"},
                                    {"lid's edge", {111, 600}, "#474A55"},
                                    {"lens", {1153, 29}, "#3E5A8A"},
                                    {"camera", {1160, 29}, "#2C2E37"},
                                    {"thumb notch", {1154, 1125}, "#A3A6AF"},
                                    {"base, top", {300, 1120}, "#E6E8EE"},
                                    {"base, bottom", {300, 1175}, "#8F929B"},
                                });
    EXPECT_EQ(qAlpha(frame->image.pixel(50, 600)), 0); // beside the lid, above the base
    EXPECT_EQ(qAlpha(frame->image.pixel(0, 1175)), 0); // the base's rounded corner
}

TEST(DeviceChromeArt, BrowserColours) {
    // A 2000 x 1000 screen: the bitmap is 2016 x 1124; the toolbar's middle is 58 pixels down.
    Artwork art;
    const auto frame = DeviceChrome::image(DeviceFrame::browser, {2000, 1000}, 1, art);
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->image.size(), QSize(2016, 1124));
    expectColours(frame->image, {
                                    {"window", {400, 20}, "#F4F5F8"},
                                    {"red light", {60, 58}, "#FF6B6B"},
                                    {"yellow light", {104, 58}, "#FFC24B"},
                                    {"green light", {148, 58}, "#3ECF8E"},
                                    {"address field", {1300, 58}, "#FFFFFF"},
                                    {"lock", {630, 62}, "#9AA0AD"},
                                    {"address text", {800, 58}, "#C5C9D3"},
                                    {"separator", {1000, 114}, "#E1E3EA"},
                                    {"behind the screen", {1000, 600}, "#F4F5F8"},
                                    {"border", {1000, 1123}, "#D3D6DF"},
                                });
    EXPECT_EQ(qAlpha(frame->image.pixel(0, 0)), 0); // the window's rounded corner
}

TEST(DeviceChromeArt, FrameSitsAroundTheScreenInTheFrame) {
    Project project = fixtureProject();
    project.updateLook([](Look& look) { look.deviceFrame = DeviceFrame::macBook; });
    const FrameRenderer renderer(sceneOf(project), {1920, 1080});
    const QImage frame = renderer.renderFrame(gridRecording(), std::nullopt, 1);

    const auto geometry = renderer.geometry(LayoutSegment::Layout::screenOnly);
    const double pad = geometry.screenPadding;
    const QRectF screen = DeviceChrome::screenRect(geometry.screenRegion.adjusted(pad, pad, -pad, -pad),
                                                   DeviceFrame::macBook, 16.0 / 9);
    const QRectF outer = DeviceChrome::frameRect(screen, DeviceFrame::macBook);
    const double u = screen.width();
    const double middle = screen.y() + screen.height() / 2;
    EXPECT_TRUE(near(pixelUp(frame, screen.x() - 0.011 * u, middle), hex("#17181D"), 3));
    EXPECT_TRUE(
        near(pixelUp(frame, outer.x() + outer.width() / 4, outer.y() + 0.001 * u), hex("#8F929B"), 8));
    // The screen goes over the plate.
    EXPECT_TRUE(near(pixelUp(frame, screen.x() + screen.width() / 2 + 5, middle + 5), cellColor(4, 3), 3));
}

} // namespace
} // namespace vistrel
