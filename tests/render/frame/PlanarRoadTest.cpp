// Frames drawn straight into the encoder's 4:2:0 planes against the same frames drawn in RGB and
// converted: the same picture to within a few codes, nowhere a seam, and the RGB drawing kept
// for the frames that need it.

#include "FrameTestSupport.h"
#include "StageTestSupport.h"

#include "Render/frame/PlanarPicture.h"
#include "Render/media/detail/RgbToYuv.h"
#include "Render/media/detail/YuvToRgb.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace vistrel {
namespace {

using namespace testing;

const QSize kCanvas(1920, 1080);

// The grid recording in muted colours with fine detail over it (one-pixel lines and small text),
// as the screen's decoded planes, and the RGB picture an export reads from those planes. Muted,
// so that no colour the planes hold lies outside RGB: the RGB drawing clamps those (dark lines
// on a saturated colour come out up to some twenty codes of luma lighter), the planes keep them.
struct Screen {
    QImage planar;
    QImage rgb;
};

const Screen& screen() {
    static const Screen made = [] {
        QImage picture = gridRecording();
        for (int y = 0; y < picture.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
            const auto muted = [](int c) { return 60 + c * 135 / 255; };
            for (int x = 0; x < picture.width(); ++x)
                line[x] = qRgb(muted(qRed(line[x])), muted(qGreen(line[x])), muted(qBlue(line[x])));
        }
        {
            QPainter painter(&picture);
            painter.setPen(QColor(50, 50, 50));
            for (int x = 0; x < picture.width(); x += 9)
                painter.drawLine(x, 0, x, picture.height() / 3);
            QFont font;
            font.setPixelSize(13);
            painter.setFont(font);
            painter.setPen(QColor(205, 205, 205));
            for (int y = picture.height() / 3; y < picture.height(); y += 17)
                painter.drawText(4, y, QStringLiteral("File  Edit  View  Settings  the quick brown fox 0123456789 %1").arg(y));
        }
        Screen s;
        s.planar = planarImage(picture);
        const PlanarSource planes = planesOf(s.planar);
        s.rgb = QImage(picture.size(), QImage::Format_RGB32);
        media_detail::yuv420ToRgb32(planes.data, planes.stride, planes.width, planes.height,
                                    *media_detail::yuvMatrix(1, false), s.rgb.bits(), s.rgb.bytesPerLine());
        return s;
    }();
    return made;
}

// The planes of a planar image (as planesOf lays them out), to draw into.
PlanarPicture writablePlanesOf(QImage& image) {
    image.bits(); // its own pixels, before their addresses are taken
    const PlanarSource p = planesOf(image);
    PlanarPicture out;
    for (int k = 0; k < 3; ++k) {
        out.data[k] = const_cast<uint8_t*>(p.data[k]);
        out.stride[k] = p.stride[k];
    }
    out.width = p.width;
    out.height = p.height;
    return out;
}

// A canvas-sized planar picture filled with `value`, to see what a drawing leaves untouched.
struct Out {
    QImage image = QImage(kCanvas.width(), kCanvas.height() * 3 / 2, QImage::Format_Grayscale8);
    explicit Out(uint8_t value = 7) { image.fill(value); }
    PlanarPicture planes() { return writablePlanesOf(image); }
};

// The largest difference of luma and of chroma between two planar pictures.
struct Difference {
    int luma = 0;
    int chroma = 0;
};

Difference difference(const QImage& a, const QImage& b) {
    Difference d;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* p = a.constScanLine(y);
        const uchar* q = b.constScanLine(y);
        int& worst = y < kCanvas.height() ? d.luma : d.chroma;
        for (int x = 0; x < a.width(); ++x)
            worst = std::max(worst, std::abs(int(p[x]) - int(q[x])));
    }
    return d;
}

// Draws the frame at `seconds` both ways; false where the planes were not drawn.
bool drawBoth(const FrameRenderer& renderer, double seconds, QImage& planar, QImage& converted) {
    Out out;
    if (!renderer.renderPlanar(planesOf(screen().planar), seconds, out.planes())) {
        EXPECT_EQ(difference(out.image, Out().image).luma, 0) << "a refused frame leaves the picture as it was";
        return false;
    }
    planar = out.image;
    converted = planarImage(renderer.renderFrame(screen().rgb, std::nullopt, seconds));
    return true;
}

Project withMotionBlur(Project project) {
    project.updateLook([](Look& look) { look.motionBlur = true; });
    return project;
}

// A pointer crossing the screen with a press at 1.5 s.
InputLog movingPointer() {
    InputLog log;
    for (int i = 0; i <= 600; ++i)
        log.cursor.push_back({i / 60.0, 0.2 + 0.6 * i / 600.0, 0.3 + 0.4 * i / 600.0, 0});
    ClickEvent click;
    click.t = 1.5;
    click.x = 0.35;
    click.y = 0.4;
    log.clicks.push_back(click);
    return log;
}

TEST(PlanarRoad, DrawsTheRgbFrameToWithinAFewCodes) {
    // Two zooms on different points at the same scale: the camera pans from one to the other.
    Project zoomed = fixtureProject();
    zoomed.timeline.zooms = {ZoomSegment({2, 4}, 2, ZoomSegment::Focus::fixed({0.3, 0.3}), ZoomSegment::Source::manual),
                             ZoomSegment({4, 6}, 2, ZoomSegment::Focus::fixed({0.7, 0.6}), ZoomSegment::Source::manual)};
    Project zooming = fixtureProject();
    zooming.timeline.zooms = {ZoomSegment({2, 6}, 2, ZoomSegment::Focus::fixed({0.3, 0.3}), ZoomSegment::Source::manual)};
    Project overlaid = fixtureProject();
    addCaptions(overlaid, {QStringLiteral("open"), QStringLiteral("the"), QStringLiteral("settings")});
    struct Case {
        const char* name;
        Project project;
        InputLog log;
        double seconds;
    };
    const Case cases[] = {
        {"the padded screen on its shadowed stage", fixtureProject(), InputLog::empty, 0.5},
        {"a zoom that fills the canvas", zoomed, InputLog::empty, 3.5},
        {"a zoom showing the background it scales", zooming, InputLog::empty, 2.03},
        {"a zoom's blur", withMotionBlur(zooming), InputLog::empty, 2.2},
        {"the cursor, a click mark and a caption", overlaid, movingPointer(), 1.6},
        {"a panning camera's motion blur", withMotionBlur(zoomed), InputLog::empty, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FrameRenderer renderer(RenderScene::make(c.project, QString(), c.log, {}), kCanvas);
        double seconds = c.seconds;
        if (seconds == 0) {
            // The first frame of the pan that is blurred and drawn in the planes.
            const FrameRenderer sharp(sceneOf(zoomed), kCanvas);
            for (seconds = 3.9; seconds < 4.6; seconds += 1.0 / 60) {
                Out out;
                if (renderer.renderPlanar(planesOf(screen().planar), seconds, out.planes()) &&
                    renderer.renderFrame(screen().rgb, std::nullopt, seconds) !=
                        sharp.renderFrame(screen().rgb, std::nullopt, seconds))
                    break;
            }
            ASSERT_LT(seconds, 4.6) << "no blurred frame was drawn in the planes";
        }
        QImage planar, converted;
        ASSERT_TRUE(drawBoth(renderer, seconds, planar, converted));
        const Difference d = difference(planar, converted);
        // Luma is sampled as the RGB drawing samples it; chroma is sampled at its own half size,
        // where the RGB drawing samples it spread to every pixel and averages it back.
        EXPECT_LE(d.luma, 3);
        EXPECT_LE(d.chroma, 12);
    }
}

TEST(PlanarRoad, LeavesToTheRgbDrawingTheFramesThatNeedIt) {
    Project masked = fixtureProject();
    masked.timeline.masks.push_back(PrivacyMask({0, 10}, {0.6, 0.6, 0.2, 0.2}, PrivacyMask::Style::solid));
    struct Case {
        const char* name;
        Project project;
        double seconds;
    };
    const Case cases[] = {
        {"a tilted screen", tiltedProject(), 0.5},
        {"a privacy mask", masked, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage planar, converted;
        EXPECT_FALSE(drawBoth(FrameRenderer(sceneOf(c.project), kCanvas), c.seconds, planar, converted));
    }
}

TEST(PlanarRoad, BlendsALayerAsTheRgbFrameConvertedWouldShowIt) {
    // A half-transparent disc over a picture of stripes, drawn over RGB and converted, against
    // the layer blended over the planes.
    QImage base(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < base.height(); ++y)
        for (int x = 0; x < base.width(); ++x)
            base.setPixel(x, y, (x / 3 + y / 5) % 2 ? qRgb(230, 40, 20) : qRgb(10, 120, 250));
    QImage layer(32, 20, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter painter(&layer);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(255, 255, 200, 150));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QRectF(1.5, 1.5, 28, 17));
    }
    QImage drawn = base;
    QPainter(&drawn).drawImage(QPoint(10, 14), layer);
    const QImage expected = planarImage(drawn);

    QImage planes = planarImage(base);
    blendLayer(writablePlanesOf(planes), layer, QPoint(10, 14));
    int luma = 0, chroma = 0;
    for (int y = 0; y < planes.height(); ++y)
        for (int x = 0; x < planes.width(); ++x) {
            int& worst = y < base.height() ? luma : chroma;
            worst = std::max(worst, std::abs(int(planes.constScanLine(y)[x]) - int(expected.constScanLine(y)[x])));
        }
    EXPECT_LE(luma, 1);
    // Chroma blends the block's mean alpha over the block's one chroma: exact where the layer is
    // even over the block, off at its antialiased rim over stripes that change within the block.
    EXPECT_LE(chroma, 16);
}

} // namespace
} // namespace vistrel
