#include "PointerTestSupport.h"

#include "Render/sample/SampleFrame.h"
#include "VistrelCore/library/RecordingPreset.h"
#include "VistrelCore/recording/SampleProject.h"
#include "VistrelCore/recording/SampleRecording.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <string>

using namespace vistrel;
using namespace vistrel::testing;

namespace {

// A recording with detail at every scale: the grid's cells under fine diagonal stripes and a
// pattern that changes from pixel to pixel, so any change to how the screen is sampled shows.
QImage detailedRecording() {
    QImage image = gridRecording({1920, 1080});
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int stripe = ((x + y) / 3) % 2 ? 40 : 0;
            const int speck = int((uint32_t(x) * 2654435761u ^ uint32_t(y) * 40503u) >> 27);
            const QRgb cell = line[x];
            line[x] = qRgb(std::min(255, qRed(cell) + stripe + speck), std::min(255, qGreen(cell) + speck),
                           std::max(0, qBlue(cell) - stripe));
        }
    }
    return image;
}

std::string hashOf(const QImage& frame) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (int y = 0; y < frame.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(frame.constScanLine(y)), frame.width() * 4));
    return hash.result().toHex().toStdString();
}

} // namespace

// The frames of the looks exports draw most, by hash: work that makes drawing faster must leave
// every byte as it was. A change meant to alter the look updates the hashes with it.
TEST(FrameHash, StyledFramesAreDrawnByteForByteAsBefore) {
    Project project = fixtureProject();
    project.updateLook([](Look& look) { look.motionBlur = true; });
    project.timeline.zooms = {ZoomSegment({2, 5}, 2.0, ZoomSegment::Focus::fixed({0.3, 0.4}),
                                          ZoomSegment::Source::manual)};
    project.timeline.masks = {PrivacyMask({6, 7}, {0.6, 0.2, 0.2, 0.1}, PrivacyMask::Style::blur)};
    InputLog log;
    for (int i = 0; i <= 80; ++i)
        log.cursor.push_back({i * 0.1, 0.2 + 0.6 * (i % 20) / 20.0, 0.3 + 0.004 * i, 0});
    log.clicks = {leftClick(3.4, {0.5, 0.5}), leftClick(7.5, {0.4, 0.6})};
    Project device = project;
    device.updateLook([](Look& look) { look.deviceFrame = DeviceFrame::browser; });

    const QImage screen = detailedRecording();
    struct Case {
        const char* name;
        const Project* project;
        QSize canvas;
        double seconds;
        const char* hash;
    };
    const Case cases[] = {
        {"still, the default look", &project, {1920, 1080}, 0.5, "2a5765a5191327000a5ba7f567aff08866d577f4"},
        {"zooming in with motion blur", &project, {1920, 1080}, 2.3, "367feea7c889c6c9300beef179724d45198788f8"},
        {"zoomed, a click's ripple", &project, {1920, 1080}, 3.5, "3198cff43e97ac855d67452cf70ed64679806d7e"},
        {"a blurred mask", &project, {1280, 720}, 6.5, "cbbb00b12d47a9185718043b7ff2d40c3249fe52"},
        {"a fast pointer with a ripple", &project, {1280, 720}, 7.6, "ca2611c68b0f68f3c7f78eb342a5be6f3699ce84"},
        {"a browser frame, zooming out", &device, {1920, 1080}, 4.8, "e96a9120f1337b53798e00efcf68422763f902df"},
    };
    for (const Case& c : cases) {
        const FrameRenderer renderer(RenderScene::make(*c.project, QString(), log), c.canvas);
        // Drawn three times, as a screen that does not change is: sampled, then kept, then copied.
        for (int time = 0; time < 3; ++time)
            EXPECT_EQ(hashOf(renderer.renderFrame(screen, std::nullopt, c.seconds)), c.hash) << c.name << ", " << time;
    }
}

// The sample take as the still export draws it: a form being filled in under captions, the key
// overlay, clicks and the automatic zooms, at its own size.
TEST(FrameHash, TheSampleTakeIsDrawnByteForByteAsBefore) {
    const SampleProject::Contents take = SampleProject::build(RecordingPreset());
    const QSize canvas = RenderScene::canvasSize(take.project, SampleRecording::kPixelHeight);
    const FrameRenderer renderer(RenderScene::make(take.project, QString(), take.log), canvas);
    struct Case {
        const char* name;
        double seconds;
        const char* hash;
    };
    const Case cases[] = {
        {"the pointer on its way, a caption", 0.9, "b95d343e990854b1141bb2eb3cae0191c8235618"},
        {"the pointer held after a click", 2.1, "59bc637a5e6ec5fec93c1155db9e564d90914650"},
        {"typing into the field", 5.0, "aa69e5dcfd58f772c2c81c94d5c6670cd1ec4fd8"},
        {"the pointer drifting, zoomed", 6.9, "663f5339f1a433c86874171290bd34de5be182cd"},
        {"the save shortcut's pill", 10.6, "1da1a1e571a0671738f2c760399c11162137192c"},
    };
    QImage screen(SampleRecording::kPixelWidth, SampleRecording::kPixelHeight,
                  QImage::Format_ARGB32_Premultiplied);
    for (const Case& c : cases) {
        drawSampleFrame(c.seconds, screen);
        const QImage picture = screen.convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(hashOf(renderer.renderFrame(picture, std::nullopt, c.seconds)), c.hash) << c.name;
    }
}
