// Colour, radius, density and label rules of the kit, the clock text and the small formatters.

#include "Vistrel/design/art/BackgroundSwatch.h"
#include "Vistrel/design/controls/ClockText.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemeStore.h"
#include "Vistrel/design/theme/VColor.h"
#include "VistrelCore/platform/SettingsSuite.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"

#include <QFontInfo>

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// The shared theme store saves into the standard settings: keep them in memory for every test.
class InMemoryStandardSettings : public ::testing::Environment {
public:
    void SetUp() override { installStandardSettingsSuite(std::make_shared<InMemorySettingsSuite>()); }
};
[[maybe_unused]] const auto* const kInMemoryStandardSettings =
    ::testing::AddGlobalTestEnvironment(new InMemoryStandardSettings);

ResolvedTheme themed(AppTheme theme, ThemeDensity density = ThemeDensity::comfortable) {
    ThemeOptions options;
    options.theme = theme;
    options.density = density;
    return ResolvedTheme(options, false);
}

void expectRGBA(const RGBAColor& actual, const RGBAColor& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-9);
    EXPECT_NEAR(actual.g, expected.g, 1e-9);
    EXPECT_NEAR(actual.b, expected.b, 1e-9);
    EXPECT_NEAR(actual.a, expected.a, 1e-9);
}

TEST(VColor, ResolvesAgainstAPalette) {
    ThemePalette palette = ThemePalette::midnight();
    palette.lineBase = QStringLiteral("#FFFFFF");
    palette.lineOpacity = 0.1;
    expectRGBA(VColor::line.rgba(palette), {1, 1, 1, 0.1});
    expectRGBA(VColor::line.opacity(0.5).rgba(palette), {1, 1, 1, 0.05});
    expectRGBA(VColor::text.rgba(palette), RGBAColor::parse(palette.text));
    expectRGBA(VColor::clear.rgba(palette), {0, 0, 0, 0});

    const RGBAColor dark = RGBAColor::parse(QStringLiteral("#FFB340"));
    const RGBAColor light = RGBAColor::parse(QStringLiteral("#9A5B00"));
    expectRGBA(VColor::warning.rgba(ThemePalette::midnight()), dark);
    expectRGBA(VColor::warning.rgba(ThemePalette::monoWhite()), RGBAColor::parse(ThemePalette::monoWhite().text));
    ThemePalette lightPalette = ThemePalette::retro();
    ASSERT_FALSE(lightPalette.isDark);
    ASSERT_FALSE(lightPalette.monochrome);
    expectRGBA(VColor::warning.rgba(lightPalette), light);

    const RGBAColor variant{0.5, 0.5, 0.5, 1};
    const VColor withMono{VColor::Status{dark, light, variant}, 0.5};
    expectRGBA(withMono.rgba(ThemePalette::monoBlack()), {0.5, 0.5, 0.5, 0.5});

    EXPECT_NE(VColor::gold, VColor::gold.opacity(0.5));
    EXPECT_EQ(VColor::gold.opacity(0.5), VColor::token(&ThemePalette::gold, 0.5));
    EXPECT_EQ(qHash(VColor::gold.opacity(0.5)), qHash(VColor::token(&ThemePalette::gold, 0.5)));
    EXPECT_NE(VColor::line, VColor::lineStrong);
    EXPECT_EQ((VColor{VColor::Fixed{{0, 0, 0, 1}}, -0.0}) == (VColor{VColor::Fixed{{0, 0, 0, 1}}, 0.0}), true);
    EXPECT_EQ(qHash(VColor{VColor::Fixed{{0, 0, 0, 1}}, -0.0}), qHash(VColor{VColor::Fixed{{0, 0, 0, 1}}, 0.0}));
}

TEST(ThemeMetrics, RadiusDensityAndLabelRules) {
    struct Case {
        AppTheme theme;
        double radius10, radius4, radius0;
        double label12;
    };
    const Case cases[] = {
        {AppTheme::midnight, 10, 4, 2, 12},
        {AppTheme::mono, 4, 2, 2, 10},
        {AppTheme::retro, 3, 2, 2, 10},
        {AppTheme::glass, 14, 6, 2, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(enumText(c.theme).toStdString());
        const ResolvedTheme theme = themed(c.theme);
        EXPECT_EQ(ThemeMetrics::radius(theme, 10), c.radius10);
        EXPECT_EQ(ThemeMetrics::radius(theme, 4), c.radius4);
        EXPECT_EQ(ThemeMetrics::radius(theme, 0), c.radius0);
        EXPECT_EQ(ThemeFonts::labelFont(theme, 12).pixelSize(), c.label12);
    }
    struct Density {
        double nominal, comfortable, compact;
    };
    for (const Density d : {Density{12, 12, 10}, Density{8, 8, 7}, Density{10, 10, 9}}) {
        EXPECT_EQ(ThemeMetrics::densityScaled(themed(AppTheme::midnight), d.nominal), d.comfortable);
        EXPECT_EQ(ThemeMetrics::densityScaled(themed(AppTheme::midnight, ThemeDensity::compact), d.nominal), d.compact);
    }
}

TEST(ThemeMetrics, StoreHelpersResolveOutsideTheMainWindow) {
    ThemeStore& store = ThemeStore::shared();
    const ThemeOptions before = store.options();
    ThemeOptions options;
    options.theme = AppTheme::mono;
    options.density = ThemeDensity::compact;
    options.matchAllWindows = true;
    store.setOptions(options);
    EXPECT_EQ(ThemeMetrics::themedRadius(10), 4);
    EXPECT_EQ(ThemeMetrics::densityScaled(12), 10);
    EXPECT_EQ(ThemeFonts::themeLabel(12).pixelSize(), 10);
    // With "match all windows" off the helpers see the defaults, even for the Hub.
    options.matchAllWindows = false;
    store.setOptions(options);
    EXPECT_EQ(ThemeMetrics::themedRadius(10), 10);
    EXPECT_EQ(ThemeMetrics::densityScaled(12), 12);
    EXPECT_EQ(VColor::text.color().rgb(), QColor(ThemePalette::midnight().text).rgb());
    store.setOptions(before);
}

TEST(ThemeFonts, FacesPerFamily) {
    const QFont condensed = ThemeFonts::font(ThemeFonts::Family::condensed, 12);
    EXPECT_EQ(condensed.families().value(0), QStringLiteral("DejaVu Sans Condensed"));
    EXPECT_EQ(condensed.pixelSize(), 12);
    // Without a bundled pixel face the pixel family is the monospaced face at medium weight.
    ASSERT_FALSE(ThemeFonts::pixelFontFamily());
    const QFont pixel = ThemeFonts::font(ThemeFonts::Family::pixel, 12);
    EXPECT_TRUE(QFontInfo(pixel).fixedPitch());
    EXPECT_EQ(pixel.weight(), QFont::Medium);
    EXPECT_EQ(ThemeFonts::font(ThemeFonts::Family::pixel, 12, QFont::Bold).weight(), QFont::Bold);
    EXPECT_NEAR(ThemeFonts::labelFont(themed(AppTheme::retro), 12).letterSpacing(),
                themed(AppTheme::retro).style.labelTracking, 0.01);
}

TEST(ClockText, MinutesSecondsAndTenths) {
    struct Case {
        double seconds;
        const char* plain;
        const char* tenths;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {0, "0:00", "0:00.0"},
        {5, "0:05", "0:05.0"},
        {59.99, "0:59", "0:59.9"},
        {61.9, "1:01", "1:01.9"},
        {61.97, "1:01", "1:01.9"},
        {3725, "62:05", "62:05.0"},
        {-3, "0:00", "0:00.0"},
        {std::nan(""), "0:00", "0:00.0"},
        {-inf, "0:00", "0:00.0"},
        // Held at the largest whole second below 2^63.
        {inf, "153722867280912913:04", "153722867280912913:04.0"},
        {1e300, "153722867280912913:04", "153722867280912913:04.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(clockText(c.seconds), QString::fromLatin1(c.plain));
        EXPECT_EQ(clockText(c.seconds, true), QString::fromLatin1(c.tenths));
    }
}

TEST(Formatters, ColourComponentsAndGradientDirections) {
    const RGBAColor black = srgbComponents(QColor());
    EXPECT_EQ(black, RGBAColor::black);
    const RGBAColor violet = srgbComponents(QColor::fromHsvF(0.7f, 0.5f, 0.5f, 0.25f));
    EXPECT_NEAR(violet.a, 0.25, 1e-4);

    struct Case {
        double angle;
        QPointF start, end;
    };
    const Case cases[] = {
        {0, {0.5, 1}, {0.5, 0}},  // bottom to top
        {90, {0, 0.5}, {1, 0.5}}, // left to right
        {180, {0.5, 0}, {0.5, 1}},
        {135, {0.5 - std::sin(3 * M_PI / 4) / 2, 0.5 + std::cos(3 * M_PI / 4) / 2},
         {0.5 + std::sin(3 * M_PI / 4) / 2, 0.5 - std::cos(3 * M_PI / 4) / 2}},
    };
    for (const Case& c : cases) {
        const auto [start, end] = BackgroundSwatch::gradientPoints(c.angle);
        EXPECT_NEAR(start.x(), c.start.x(), 1e-9) << c.angle;
        EXPECT_NEAR(start.y(), c.start.y(), 1e-9) << c.angle;
        EXPECT_NEAR(end.x(), c.end.x(), 1e-9) << c.angle;
        EXPECT_NEAR(end.y(), c.end.y(), 1e-9) << c.angle;
    }
}

} // namespace
} // namespace vistrel
