// Pixel probes of the record-button art, the level gauge, the brand mark and the logo.

#include "Vistrel/design/theme/BrandColors.h"
#include "Vistrel/design/art/ArtLayers.h"
#include "Vistrel/design/art/ReactorArt.h"
#include "Vistrel/design/art/ReactorCore.h"
#include "Vistrel/design/art/VBrandMark.h"
#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/design/art/VLogo.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

ResolvedTheme themed(AppTheme theme) {
    ThemeOptions options;
    options.theme = theme;
    return ResolvedTheme(options, false);
}

QImage canvas(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The point at `radius` from `center` at a clockwise angle from the right.
QPoint polar(QPointF center, double radius, double angle) {
    return (center + QPointF(radius * std::cos(angle), radius * std::sin(angle))).toPoint();
}

// Close in colour, ignoring small antialiasing differences.
bool near(QRgb actual, const QColor& expected, int tolerance = 24) {
    const QColor a = QColor::fromRgba(actual);
    return std::abs(a.red() - expected.red()) <= tolerance && std::abs(a.green() - expected.green()) <= tolerance &&
           std::abs(a.blue() - expected.blue()) <= tolerance;
}

// The middle of tick `i` on a 250-pixel reactor.
QPoint tickCentre(int i) {
    return polar({125, 125}, 95, i * M_PI / 12 - M_PI / 2 + M_PI / 24);
}

TEST(ReactorArt, TicksFollowThePhaseAndCharge) {
    const ResolvedTheme theme = themed(AppTheme::midnight);
    const QColor gold = VColor::gold.color(theme.palette);
    const QColor red = VColor::hudRed.color(theme.palette);
    struct Case {
        ReactorPhase phase;
        double charge;
        int tick;
        QColor colour;
        double opacity;
    };
    const ReactorArt::RingState preparing = ReactorArt::ringState(ReactorPhase::preparing, 0, false, theme);
    const Case cases[] = {
        {ReactorPhase::preparing, 0.5, 0, gold, 0.95},
        {ReactorPhase::preparing, 0.5, 11, gold, 0.95},
        {ReactorPhase::preparing, 0.5, 12, gold, 0.12}, // exactly half leaves tick 12 dim
        {ReactorPhase::countdown, 0.51, 12, gold, 0.95},
        {ReactorPhase::live, 0, 5, red, 0.7 + 0.25 * 0.5},
        {ReactorPhase::paused, 0, 5, gold, 0.6 * std::min(1.0, preparing.glow)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tick);
        const ReactorArt::RingState state = ReactorArt::ringState(c.phase, 0, false, theme);
        const QColor tick = ReactorArt::tickColor(c.tick, c.phase, c.charge, state);
        EXPECT_EQ(tick.rgb(), c.colour.rgb());
        EXPECT_NEAR(tick.alphaF(), c.opacity, 0.01);
    }

    // Drawn: the lit half is bright gold over the dark ground, the rest dim.
    QImage image = canvas(250, 250);
    image.fill(QColor(ThemePalette::midnight().window));
    {
        QPainter painter(&image);
        ReactorArt::paintRings(painter, QRectF(0, 0, 250, 250), ReactorPhase::preparing, 0, 0.5, false, theme);
    }
    EXPECT_TRUE(near(image.pixel(tickCentre(3)), gold));
    EXPECT_FALSE(near(image.pixel(tickCentre(15)), gold, 60));
    // Live ticks turn red.
    {
        QPainter painter(&image);
        ReactorArt::paintRings(painter, QRectF(0, 0, 250, 250), ReactorPhase::live, 0, 0, false, theme);
    }
    EXPECT_GT(qRed(image.pixel(tickCentre(15))), 150);
    EXPECT_LT(qGreen(image.pixel(tickCentre(15))), 110);
}

TEST(ReactorArt, BootScalesAndTheLooksDrawTheirCores) {
    EXPECT_DOUBLE_EQ(ReactorArt::bootScale(0), 0.4);
    EXPECT_DOUBLE_EQ(ReactorArt::bootScale(0.5), 0.925);
    EXPECT_DOUBLE_EQ(ReactorArt::bootScale(1), 1);
    EXPECT_DOUBLE_EQ(ReactorArt::bootScale(-2), 0.4);
    EXPECT_DOUBLE_EQ(ReactorArt::bootScale(std::nan("")), 0.4);

    // Retro: a square in rainbow sectors (red first, clockwise from the top), solid red live.
    const ResolvedTheme retro = themed(AppTheme::retro);
    QImage image = canvas(94, 94);
    {
        QPainter painter(&image);
        ReactorArt::paintCore(painter, QRectF(0, 0, 94, 94), ReactorPhase::idle, std::nullopt, false, QString(), retro);
    }
    EXPECT_TRUE(near(image.pixel(60, 20), QColor(0xE8, 0x48, 0x3B)));  // top right: first sector
    EXPECT_TRUE(near(image.pixel(20, 28), QColor(0x3C, 0x7F, 0xD1)));  // top left: last sector
    EXPECT_TRUE(near(image.pixel(88, 50), QColor(retro.palette.lineBase))); // hard shadow past the square
    image = canvas(94, 94);
    {
        QPainter painter(&image);
        ReactorArt::paintCore(painter, QRectF(0, 0, 94, 94), ReactorPhase::live, std::nullopt, false, QString(), retro);
    }
    EXPECT_TRUE(near(image.pixel(20, 20), VColor::hudRed.color(retro.palette)));

    // Frosted: the idle halo is white, the live one red.
    const ResolvedTheme glass = themed(AppTheme::glass);
    const auto haloAt = [&](ReactorPhase phase) {
        QImage rings = canvas(250, 250);
        rings.fill(Qt::black);
        QPainter painter(&rings);
        ReactorArt::paintRings(painter, QRectF(0, 0, 250, 250), phase, 0, 0, false, glass);
        painter.end();
        return QColor(rings.pixel(125 + 15, 125 + 15));
    };
    const QColor idle = haloAt(ReactorPhase::idle);
    const QColor live = haloAt(ReactorPhase::live);
    EXPECT_NEAR(idle.red(), idle.blue(), 6);
    EXPECT_GT(idle.red(), 40);
    EXPECT_GT(live.red(), live.blue() + 30);
}

// The idle rings laid down from their layers, the still parts drawn once at full strength, look as
// the rings drawn whole at that time, in every theme's look, hovered or not, at rest and mid-pulse.
TEST(ReactorArt, IdleRingsFromTheirPartsMatchTheWholeRings) {
    const QRectF square(0, 0, 250, 250);
    for (const AppTheme app : AppThemes::allCases)
        for (const bool hover : {false, true})
            for (const double t : {0.0, 0.7, 2.9}) {
                SCOPED_TRACE(enumText(app).toStdString() + (hover ? " hovered" : "") + " at " + std::to_string(t));
                const ResolvedTheme theme = themed(app);
                QImage whole = canvas(250, 250);
                {
                    QPainter painter(&whole);
                    ReactorArt::paintRings(painter, square, ReactorPhase::idle, t, 1, hover, theme);
                }
                QImage parts = canvas(250, 250);
                {
                    IdleRingLayers layers;
                    QPainter painter(&parts);
                    layers.paint(painter, parts.size(), 1, square, t, hover, theme);
                }
                int worst = 0;
                for (int y = 0; y < 250; ++y)
                    for (int x = 0; x < 250; ++x) {
                        const QRgb a = whole.pixel(x, y), b = parts.pixel(x, y);
                        worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                          std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
                    }
                EXPECT_LE(worst, 3);
            }
}

TEST(ReactorArt, CountdownWinsOverTheLabel) {
    const ResolvedTheme theme = themed(AppTheme::mono);
    const auto draw = [&](std::optional<int> countdown, std::optional<QString> label) {
        QImage image = canvas(94, 94);
        QPainter painter(&image);
        ReactorArt::paintCore(painter, QRectF(0, 0, 94, 94), ReactorPhase::countdown, countdown, false, label, theme);
        painter.end();
        return image;
    };
    EXPECT_EQ(draw(7, QStringLiteral("GO")), draw(7, std::nullopt));
    EXPECT_NE(draw(7, QStringLiteral("GO")), draw(std::nullopt, QStringLiteral("GO")));
}

TEST(ReactorArt, TheLiveWordStandsOutFromTheDiscInEveryTheme) {
    for (const ResolvedTheme& theme : ResolvedTheme::allVariants()) {
        SCOPED_TRACE(theme.variantID().toStdString());
        QImage image = canvas(94, 94);
        QPainter painter(&image);
        ReactorArt::paintCore(painter, QRectF(0, 0, 94, 94), ReactorPhase::live, std::nullopt, false, std::nullopt, theme);
        painter.end();
        // Across the word's band, some pixels are far from the disc colour around them.
        const QColor disc = image.pixelColor(47, 20);
        int strokes = 0;
        for (int y = 36; y < 52; ++y)
            for (int x = 25; x < 70; ++x) {
                const QColor c = image.pixelColor(x, y);
                strokes += std::abs(c.lightness() - disc.lightness()) > 90;
            }
        EXPECT_GT(strokes, 40);
    }
}

// The centre disc keeps its drawing between frames, and draws anew what it is given next: a
// label, a countdown, the hover.
TEST(ReactorArt, TheCoreWidgetDrawsWhatItIsGivenNext) {
    ReactorCore core;
    core.resize(core.sizeHint());
    const auto drawn = [&] { return core.grab().toImage(); };
    const QImage plain = drawn();
    EXPECT_EQ(drawn(), plain);
    core.setLabel(QStringLiteral("VISTREL"));
    const QImage labelled = drawn();
    EXPECT_NE(labelled, plain);
    core.setCountdown(3);
    const QImage counting = drawn();
    EXPECT_NE(counting, labelled);
    core.setHover(true);
    EXPECT_NE(drawn(), counting);
}

TEST(LevelArc, ColourAndExtent) {
    const ResolvedTheme theme = themed(AppTheme::midnight);
    const QColor gold = VColor::gold.color(theme.palette);
    const QColor coral = VColor::coral.color(theme.palette);
    struct Case {
        double level;
        QColor colour;
    };
    for (const Case c : {Case{0.85, gold}, Case{0.86, coral}, Case{1.2, coral}, Case{0.3, gold}})
        EXPECT_EQ(ReactorArt::levelColor(c.level, theme).rgb(), c.colour.rgb()) << c.level;

    // Radius 13 about the centre of a 34-point square; the gauge opens at the bottom.
    const auto draw = [&](double level) {
        QImage image = canvas(34, 34);
        QPainter painter(&image);
        ReactorArt::paintLevelArc(painter, QRectF(0, 0, 34, 34), level, theme);
        painter.end();
        return image;
    };
    const QPointF c(17, 17);
    const QImage full = draw(1.2);
    EXPECT_TRUE(near(full.pixel(polar(c, 13, 3 * M_PI / 4 + 0.2)), coral));
    EXPECT_TRUE(near(full.pixel(polar(c, 13, M_PI / 4 - 0.2)), coral)); // the far end, lower right
    EXPECT_EQ(qAlpha(full.pixel(polar(c, 13, M_PI / 2))), 0);          // the opening at the bottom
    const QImage half = draw(0.5);
    EXPECT_TRUE(near(half.pixel(polar(c, 13, 3 * M_PI / 4 + 0.2)), gold));
    EXPECT_FALSE(near(half.pixel(polar(c, 13, M_PI / 4 - 0.2)), gold, 40));
    const QImage none = draw(0);
    EXPECT_FALSE(near(none.pixel(polar(c, 13, 3 * M_PI / 4 + 0.2)), gold, 40));
}

TEST(BrandMark, DrawsAtTheTopLeftOfItsFrameInEachThemesColours) {
    for (const AppTheme t : AppThemes::allCases) {
        SCOPED_TRACE(enumText(t).toStdString());
        const ResolvedTheme theme = themed(t);
        QImage image = canvas(40, 20);
        QPainter painter(&image);
        VBrandMark::paint(painter, {0, 0}, std::min(image.width(), image.height()), theme);
        painter.end();
        bool right = false;
        for (int y = 0; y < 20; ++y)
            for (int x = 21; x < 40; ++x) right = right || qAlpha(image.pixel(x, y)) != 0;
        EXPECT_FALSE(right) << "a 40 by 20 frame draws a 20-point mark";
        EXPECT_GT(qAlpha(image.pixel(10, 6)), 0); // the top bar of the initial
    }
    // Retro: the brackets' centre lines sit one stroke width in, outlined in the line colour.
    const ResolvedTheme retro = themed(AppTheme::retro);
    QImage image = canvas(100, 100);
    QPainter painter(&image);
    VBrandMark::paint(painter, {0, 0}, 100, retro);
    painter.end();
    EXPECT_TRUE(near(image.pixel(7, 15), BrandColors::yellow));              // sw = 7
    EXPECT_TRUE(near(image.pixel(2, 15), QColor(retro.palette.lineBase)));   // outline reaches 7 ± 7.35
    EXPECT_EQ(qAlpha(image.pixel(15, 15)), 0);
}

TEST(Logo, WidthsAndTheRetroOutline) {
    EXPECT_DOUBLE_EQ(VLogo::width(true, 40), 166);
    EXPECT_DOUBLE_EQ(VLogo::width(false, 40), 40);
    EXPECT_EQ(VLogo(true, 40).sizeHint(), QSize(166, 40));

    const ResolvedTheme midnight = themed(AppTheme::midnight);
    QImage image = canvas(166, 40);
    QPainter painter(&image);
    VLogo::paint(painter, {0, 0}, true, 40, midnight);
    painter.end();
    // The mark fills the first 40 points; the wordmark starts after a gap.
    bool gap = true;
    for (int y = 0; y < 40; ++y)
        for (int x = 42; x < 49; ++x) gap = gap && qAlpha(image.pixel(x, y)) == 0;
    EXPECT_TRUE(gap);
    EXPECT_GT(qAlpha(image.pixel(20, 38)), 200);
    bool word = false;
    for (int y = 0; y < 40; ++y)
        for (int x = 52; x < 166; ++x) word = word || qAlpha(image.pixel(x, y)) != 0;
    EXPECT_TRUE(word);

    // Retro outlines the tile 2 points wide at any size.
    const ResolvedTheme retro = themed(AppTheme::retro);
    for (const int height : {24, 64, 128}) {
        QImage mark = canvas(height, height);
        QPainter p(&mark);
        VLogo::paint(p, {0, 0}, false, height, retro);
        p.end();
        EXPECT_TRUE(near(mark.pixel(0, height / 2), QColor(retro.palette.lineBase))) << height;
        EXPECT_TRUE(near(mark.pixel(1, height / 2), QColor(retro.palette.lineBase))) << height;
        EXPECT_TRUE(near(mark.pixel(3, height / 2), BrandColors::yellow)) << height;
    }
}

} // namespace
} // namespace vistrel
