#include "PointerTestSupport.h"

#include "Render/frame/ClickMarks.h"
#include "Render/frame/CursorPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vistrel {
namespace {

using namespace testing;
using Effect = CursorStyle::ClickEffect;

const RGBAColor kGold = RGBAColor::parse(QStringLiteral("#FFC24B"));
const RGBAColor kTeal{0, 0.5, 0.5, 1};
const RGBAColor kPink{1, 0.4, 0.7, 1};

TEST(ClickMarks, DiscsFollowTheirCurves) {
    const BrandKit brand;
    const struct {
        Effect effect;
        double progress;
        double unit;
        std::vector<ClickMarks::Disc> discs;
    } cases[] = {
        // The ripple's white ring lies over a dark edge just outside it.
        {Effect::ripple, 0, 1, {{false, 18 * 1.16, RGBAColor::ink(), 0.7}, {false, 18, RGBAColor::white, 0.9}}},
        {Effect::ripple, 0.9999, 2,
         {{false, 104 * 1.16, RGBAColor::ink(), 0.00007}, {false, 104, RGBAColor::white, 0.00009}}},
        {Effect::highlight, 0.5, 1, {{true, 30, RGBAColor::coral(), 0.225}}},
        {Effect::pulse, 0, 1, {{true, 20, RGBAColor::violet(), 0.4}, {true, 6.4, RGBAColor::white, 0.85}}},
        // The ring starts invisible, peaks at a fifth of the way and shrinks all along.
        {Effect::ring, 0, 1, {{false, 56, RGBAColor::violet(), 0}}},
        {Effect::ring, 0.2, 1, {{false, 56 - 34 * 0.488, RGBAColor::violet(), 0.8}}},
        {Effect::spark, 0.5, 1, {}},
        {Effect::none, 0.5, 1, {}},
        {Effect::press, 0.5, 1, {}},
    };
    for (const auto& c : cases) {
        const auto discs = ClickMarks::discs(c.effect, c.progress, c.unit, brand);
        const std::string label = enumText(c.effect).toStdString() + " at " + std::to_string(c.progress);
        ASSERT_EQ(discs.size(), c.discs.size()) << label;
        for (std::size_t i = 0; i < discs.size(); ++i) {
            EXPECT_EQ(discs[i].filled, c.discs[i].filled) << label;
            EXPECT_NEAR(discs[i].diameter, c.discs[i].diameter, 0.01) << label;
            EXPECT_EQ(discs[i].color, c.discs[i].color) << label;
            EXPECT_NEAR(discs[i].alpha, c.discs[i].alpha, 1e-4) << label;
        }
    }
}

TEST(ClickMarks, DurationsAndBrandColours) {
    for (const auto& [effect, seconds] : {std::pair{Effect::ripple, 0.5},
                                          {Effect::highlight, 0.5},
                                          {Effect::pulse, 0.5},
                                          {Effect::ring, 0.5},
                                          {Effect::spark, 0.6},
                                          {Effect::none, 0.0},
                                          {Effect::press, 0.0}})
        EXPECT_EQ(ClickMarks::duration(effect), seconds) << enumText(effect).toStdString();

    BrandKit brand;
    EXPECT_EQ(ClickMarks::sparkColors(brand), std::pair(kGold, RGBAColor::violet()));
    brand.colors = {kTeal};
    EXPECT_EQ(ClickMarks::sparkColors(brand), std::pair(kTeal, kGold));
    EXPECT_EQ(ClickMarks::discs(Effect::pulse, 0.1, 1, brand).front().color, kTeal);
    EXPECT_EQ(ClickMarks::discs(Effect::ring, 0.1, 1, brand).front().color, kTeal);
    brand.colors = {kTeal, kPink};
    EXPECT_EQ(ClickMarks::sparkColors(brand), std::pair(kTeal, kPink));
}

TEST(CursorPicture, PressDip) {
    const struct {
        Effect effect;
        std::optional<double> elapsed;
        double scale;
    } cases[] = {
        {Effect::press, 0.15, 0.7},   {Effect::press, 0.3, 1},
        {Effect::press, 0, 1},        {Effect::press, 0.075, 1 - 0.3 * std::sin(std::numbers::pi / 4)},
        {Effect::ripple, 0.09, 0.88}, {Effect::ripple, 0.18, 1},
        {Effect::none, 0.09, 0.88},   {Effect::ripple, std::nullopt, 1},
        {Effect::press, -0.1, 1},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(CursorPicture::pressScale(c.effect, c.elapsed), c.scale, 1e-12)
            << enumText(c.effect).toStdString() << " " << c.elapsed.value_or(-1);
}

QImage solid(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

TEST(CursorPicture, ThemeRecordedOrDefault) {
    Artwork art;
    // Hot spots of recorded shapes are measured from the bottom left.
    const RenderScene::CursorImage arrow{solid({32, 32}), {4, 28}, {16, 16}};
    const RenderScene::CursorImage beam{solid({32, 32}), {16, 16}, {16, 16}};
    const struct {
        const char* label;
        CursorTheme theme;
        double size;
        const RenderScene::CursorImage* recorded;
        double pointScale;
        QSize image;
        QPointF hotspot;
        double scale;
    } cases[] = {
        // The default arrow at quarter steps of 1.6 points, never below one pixel per unit.
        {"default", CursorTheme::system, 1.6, nullptr, 1, {30, 42}, {3, 3}, 1},
        {"tiny default", CursorTheme::system, 1.6, nullptr, 0.25, {20, 28}, {2, 2}, 1},
        {"theme", CursorTheme::classic, 2, nullptr, 1, {52, 64}, {6, 6}, 1},
        {"tiny theme", CursorTheme::classic, 1, nullptr, 0.05, {7, 8}, {0.75, 0.75}, 1},
        {"theme over arrow", CursorTheme::dot, 2, &arrow, 1, {52, 64}, {26, 26}, 1},
        {"beam kept", CursorTheme::classic, 1, &beam, 2, {32, 32}, {16, 16}, 1},
        {"recorded arrow", CursorTheme::system, 1.5, &arrow, 2, {32, 32}, {4, 4}, 1.5},
        // Past 32 pixels per unit the theme is drawn at 32 and scaled up, keeping the theme.
        {"oversized theme", CursorTheme::classic, 1.6, &arrow, 40, {832, 1024}, {96, 96}, 2},
        {"huge theme", CursorTheme::classic, 2, nullptr, 50, {832, 1024}, {96, 96}, 3.125},
    };
    for (const auto& c : cases) {
        CursorStyle style;
        style.theme = c.theme;
        style.size = c.size;
        const auto picture = CursorPicture::choose(style, c.recorded, c.pointScale, 1, art);
        ASSERT_TRUE(picture) << c.label;
        EXPECT_EQ(picture->image.size(), c.image) << c.label;
        EXPECT_EQ(picture->hotspot, c.hotspot) << c.label;
        EXPECT_DOUBLE_EQ(picture->scale, c.scale) << c.label;
    }
    EXPECT_TRUE(CursorPicture::isArrowLike(arrow));
    EXPECT_FALSE(CursorPicture::isArrowLike(beam));
}

constexpr NPoint kPointer{0.45, 0.42};

Project pointerProject(const std::function<void(CursorStyle&)>& edit) {
    return edgeToEdgeProject([&](Look& look) {
        look.cursor.hideWhenIdle = false;
        look.cursor.clickEffect = Effect::none;
        edit(look.cursor);
    });
}

Project withoutPointer(Project project) {
    project.updateLook([](Look& look) { look.cursor.visible = false; });
    return project;
}

TEST(CursorPass, DefaultPointerTipSitsOnThePointer) {
    const QRgb white = qRgb(255, 255, 255);
    const QRgb black = qRgb(0, 0, 0);
    for (const double zoom : {1.0, 2.0}) {
        Project project = pointerProject([](CursorStyle&) {});
        if (zoom > 1)
            project.timeline.zooms.push_back(ZoomSegment({0, 10}, zoom, ZoomSegment::Focus::fixed({0.4, 0.4}),
                                                         ZoomSegment::Source::manual));
        const InputLog log = restingAt(kPointer);
        const FrameRenderer renderer(RenderScene::make(project, QString(), log), kCanvas);
        ASSERT_NEAR(zoomedScreen(renderer, 5).width(), 1920 * zoom, 0.5);
        const QImage frame = renderer.renderFrame(gridRecording(), std::nullopt, 5);
        const QImage plain = renderAt(withoutPointer(project), log, 5);

        // The design's tip is at (2, 2); its white rim and black body lie below and right.
        const double scale = std::round(1.6 * zoom * 4) / 4;
        const QPointF tip = imagePoint(renderer, kPointer, 5);
        const auto design = [&](double x, double y) { return tip + QPointF(x - 2, y - 2) * scale; };
        EXPECT_TRUE(near(pixelAt(frame, design(2.8, 6)), white, 40)) << zoom;
        EXPECT_TRUE(near(pixelAt(frame, design(4.5, 9)), black, 40)) << zoom;
        EXPECT_EQ(pixelAt(frame, design(-1, -1)), pixelAt(plain, design(-1, -1))) << zoom;
        EXPECT_EQ(pixelAt(frame, design(10, 4)), pixelAt(plain, design(10, 4))) << zoom;
    }
}

TEST(CursorPass, ThemeHotspotAndSize) {
    // The dot theme's hot spot is its centre: an ink disc 6 units across, a white ring out to 8.
    const QRgb ink = rgbOf(RGBAColor::ink());
    for (const double size : {1.6, 3.0}) {
        const Project project = pointerProject([&](CursorStyle& style) {
            style.theme = CursorTheme::dot;
            style.size = size;
        });
        const QImage frame = renderAt(project, restingAt(kPointer), 1);
        const QImage plain = renderAt(withoutPointer(project), restingAt(kPointer), 1);
        const double units = std::round(size * 4) / 4;
        const QPointF centre(0.45 * 1920, 0.42 * 1080);
        EXPECT_TRUE(near(pixelAt(frame, centre), ink, 3)) << size;
        EXPECT_TRUE(near(pixelAt(frame, centre + QPointF(5 * units, 0)), ink, 3)) << size;
        EXPECT_TRUE(near(pixelAt(frame, centre + QPointF(0, 7 * units)), qRgb(255, 255, 255), 30)) << size;
        EXPECT_EQ(pixelAt(frame, centre + QPointF(-12 * units, 0)),
                  pixelAt(plain, centre + QPointF(-12 * units, 0)))
            << size;
    }
}

TEST(CursorPass, IdlePointerFadesThenHides) {
    const Project project = pointerProject([](CursorStyle& style) {
        style.theme = CursorTheme::dot;
        style.hideWhenIdle = true;
        style.idleDelay = 1;
    });
    const QPointF centre(0.45 * 1920, 0.42 * 1080);
    const QRgb ink = rgbOf(RGBAColor::ink());
    const QRgb under = pixelAt(renderAt(withoutPointer(project), restingAt(kPointer), 0.5), centre);
    // Still for 1 s, then fading out over 0.4 s.
    for (const auto& [seconds, opacity] :
         {std::pair{0.5, 1.0}, {1.2, 0.5}, {1.39, 0.025}, {1.4, 0.0}, {3.0, 0.0}}) {
        const QImage frame = renderAt(project, restingAt(kPointer), seconds);
        EXPECT_TRUE(near(pixelAt(frame, centre), mixed(ink, opacity, under), 3)) << seconds;
    }
    // A click counts as movement.
    const QImage clicked = renderAt(project, restingAt(kPointer, {leftClick(2.5, kPointer)}), 3);
    EXPECT_TRUE(near(pixelAt(clicked, centre), ink, 3));
}

constexpr NPoint kClickPoint{0.5, 0.5};

// The pointer hidden, so only the click effect shows; a size of 5 makes the size unit 3 pixels.
Project effectProject(Effect effect) {
    return edgeToEdgeProject([&](Look& look) {
        look.cursor.visible = false;
        look.cursor.size = 5;
        look.cursor.clickEffect = effect;
    });
}

TEST(ClickEffectPass, RippleRingGrowsAndFades) {
    const Project project = effectProject(Effect::ripple);
    const InputLog log = restingAt({0.1, 0.1}, {leftClick(1, kClickPoint)});
    const QImage plain = renderAt(effectProject(Effect::none), log, 1);
    const QPointF centre(960, 540);
    // The ring's stroke lies between 0.38 and 0.46 of its diameter from the centre.
    const struct {
        double seconds;
        double diameter;
        double alpha;
    } cases[] = {{1, 54, 0.9}, {1.25, (18 + 34 * 0.875) * 3, 0.45}};
    for (const auto& c : cases) {
        const QImage frame = renderAt(project, log, c.seconds);
        for (const QPointF direction : {QPointF(1, 0), QPointF(0, -1), QPointF(-0.6, 0.8)}) {
            const QPointF onRing = centre + direction * 0.42 * c.diameter;
            EXPECT_TRUE(
                near(pixelAt(frame, onRing), mixed(qRgb(255, 255, 255), c.alpha, pixelAt(plain, onRing)), 8))
                << c.seconds;
        }
        EXPECT_EQ(pixelAt(frame, centre), pixelAt(plain, centre)) << c.seconds;
        // The dark edge's stroke ends 0.53 of the white ring's diameter out.
        const QPointF outside = centre + QPointF(0.6 * c.diameter, 0);
        EXPECT_EQ(pixelAt(frame, outside), pixelAt(plain, outside)) << c.seconds;
    }
    EXPECT_EQ(renderAt(project, log, 1.5), renderAt(effectProject(Effect::none), log, 1.5)); // over
}

// WCAG's contrast ratio of two opaque colours.
double contrast(QRgb a, QRgb b) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const auto luminance = [&](QRgb c) {
        return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(ClickEffectPass, RippleStandsOutOnAWhitePage) {
    QImage white(kCanvas, QImage::Format_ARGB32_Premultiplied);
    white.fill(Qt::white);
    const InputLog log = restingAt({0.1, 0.1}, {leftClick(1, kClickPoint)});
    const FrameRenderer renderer(RenderScene::make(effectProject(Effect::ripple), QString(), log), kCanvas);
    const QPointF centre(960, 540);
    // For its first third the ripple reads as a mark on the page (3:1, as for graphics).
    for (const double seconds : {1.0, 1.15}) {
        const QImage frame = renderer.renderFrame(white, std::nullopt, seconds);
        double best = 1;
        for (int dx = 0; dx < 200; ++dx)
            best = std::max(best, contrast(pixelAt(frame, centre + QPointF(dx, 0)), qRgb(255, 255, 255)));
        EXPECT_GE(best, 3.0) << seconds;
    }
}

TEST(ClickEffectPass, WhichEffectsDrawAtTheClick) {
    const InputLog log = restingAt({0.1, 0.1}, {leftClick(1, kClickPoint)});
    const QImage plain = renderAt(effectProject(Effect::none), log, 1.05);
    const struct {
        Effect effect;
        double seconds;
        bool draws;
    } cases[] = {
        {Effect::ripple, 1.05, true}, {Effect::highlight, 1.05, true}, {Effect::pulse, 1.05, true},
        {Effect::spark, 1.05, true},  {Effect::ring, 1.05, true},      {Effect::press, 1.05, false},
        {Effect::ring, 1, false}, // it fades in from nothing
    };
    for (const auto& c : cases) {
        const QImage frame = renderAt(effectProject(c.effect), log, c.seconds);
        const QImage reference =
            c.seconds == 1.05 ? plain : renderAt(effectProject(Effect::none), log, c.seconds);
        EXPECT_EQ(frame != reference, c.draws) << enumText(c.effect).toStdString() << " " << c.seconds;
    }
}

TEST(ClickEffectPass, HighlightDiscInCoral) {
    const InputLog log = restingAt({0.1, 0.1}, {leftClick(1, kClickPoint)});
    const QPointF centre(960, 540);
    const QImage frame = renderAt(effectProject(Effect::highlight), log, 1.25);
    const QImage plain = renderAt(effectProject(Effect::none), log, 1.25);
    EXPECT_TRUE(near(pixelAt(frame, centre),
                     mixed(rgbOf(RGBAColor::coral()), 0.45 * 0.5, pixelAt(plain, centre)), 3));
    // 30 units of 3 pixels across, less the drawing's 8 % inset on each side.
    EXPECT_NE(pixelAt(frame, centre + QPointF(0.4 * 90, 0)), pixelAt(plain, centre + QPointF(0.4 * 90, 0)));
    EXPECT_EQ(pixelAt(frame, centre + QPointF(0.5 * 90 + 1, 0)),
              pixelAt(plain, centre + QPointF(0.5 * 90 + 1, 0)));
}

// A pointer resting until 0.8 s, then sweeping from left to right at `pixelsPerSecond`.
InputLog sweeping(double pixelsPerSecond) {
    InputLog log;
    log.cursor.push_back({0.8, 0.3, 0.5, 0});
    log.cursor.push_back({1.2, 0.3 + 0.4 * pixelsPerSecond / 1920, 0.5, 0});
    return log;
}

// Columns of the frame that differ from `plain` on the pointer's row band.
int changedColumns(const QImage& frame, const QImage& plain) {
    int columns = 0;
    for (int x = 0; x < frame.width(); ++x) {
        for (int y = 520; y < 600; ++y) {
            if (frame.pixel(x, y) != plain.pixel(x, y)) {
                ++columns;
                break;
            }
        }
    }
    return columns;
}

TEST(CursorPass, FastPointerIsSmearedAlongItsPath) {
    const auto frameWith = [](std::optional<bool> blur, const InputLog& log, bool visible = true) {
        return renderAt(pointerProject([&](CursorStyle& style) {
                            style.motionBlur = blur;
                            style.visible = visible;
                            style.smoothing = 0; // the smoothed path keeps up with the pointer
                        }),
                        log, 1);
    };
    // 2 pixels per 1/60 s stays sharp; 60 pixels per 1/60 s smears by the capped radius of 14.
    const InputLog slow = sweeping(120);
    EXPECT_EQ(frameWith(true, slow), frameWith(false, slow));
    const InputLog fast = sweeping(3600);
    const QImage plain = frameWith(false, fast, false);
    const int sharp = changedColumns(frameWith(false, fast), plain);
    const int smeared = changedColumns(frameWith(true, fast), plain);
    EXPECT_GE(smeared, sharp + 22);
    EXPECT_LE(smeared, sharp + 30);
}

} // namespace
} // namespace vistrel
