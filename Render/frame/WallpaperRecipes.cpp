// The recipe of each wallpaper style. Positions are written with y upwards from the bottom
// left; m is the picture's longer side.

#include "Render/frame/ArtColor.h"
#include "Render/frame/WallpaperDrawing.h"
#include "Render/frame/WallpaperRenderer.h"
#include "Render/imageops/Blend.h"
#include "Render/imageops/GaussianBlur.h"

#include <QLinearGradient>

#include <array>
#include <cmath>
#include <numbers>

namespace vistrel::WallpaperRenderer {
namespace {

using Recipe = QImage (*)(const Wallpaper&, const WallpaperPalette&, const WallpaperArea&);

QImage solidOf(const WallpaperPalette& palette, const WallpaperArea& area) {
    return solidImage(area.pixels(), toQColor(palette[0]));
}

// A transparent picture painted by `paint` with y upwards.
template <class Paint> QImage bitmap(const WallpaperArea& area, Paint&& paint) {
    QImage image(area.pixels(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return image;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setTransform(area.yUp());
    paint(painter);
    return image;
}

QImage aurora(const Wallpaper&, const WallpaperPalette& palette, const WallpaperArea& area) {
    struct Light {
        double x, y, radius; // fractions of w, h and m
    };
    static constexpr std::array<Light, 3> kLights = {
        {{0.15, 0.85, 0.75}, {0.88, 0.62, 0.6}, {0.5, 0.05, 0.55}}};
    QImage image = solidOf(palette, area);
    for (size_t k = 0; k < kLights.size(); ++k) {
        const Light& light = kLights[k];
        paintGlow(image, area,
                  RadialGlow{QPointF(light.x * area.w, light.y * area.h), light.radius * area.m,
                             palette[k + 1], 0.8, 0},
                  QPainter::CompositionMode_Screen);
    }
    return addGrain(twirlWallpaper(image, area, 0.9), 0.035);
}

QImage mesh(const Wallpaper&, const WallpaperPalette& palette, const WallpaperArea& area) {
    const double w = area.w, h = area.h;
    const QImage top = linearGradientImage(area, {0, h}, {w, h}, toQColor(palette[0]), toQColor(palette[1]));
    const QImage bottom =
        linearGradientImage(area, {0, 0}, {w, 0}, toQColor(palette[2]), toQColor(palette[3]));
    const QImage mask = linearGradientImage(area, {0, h}, {0, 0}, Qt::white, Qt::black);
    return addGrain(twirlWallpaper(imageops::blendWithMask(top, bottom, mask), area, 1.3), 0.02);
}

QImage grain(const Wallpaper&, const WallpaperPalette& palette, const WallpaperArea& area) {
    QImage image =
        linearGradientImage(area, {0, area.h}, {area.w, 0}, toQColor(palette[0]), toQColor(palette[1]));
    paintGlow(image, area,
              RadialGlow{QPointF(0.78 * area.w, 0.8 * area.h), 0.6 * area.m, palette[2], 0.45, 0});
    return addGrain(image, 0.06);
}

QImage glow(const Wallpaper&, const WallpaperPalette& palette, const WallpaperArea& area) {
    QImage image = solidOf(palette, area);
    paintGlow(image, area, RadialGlow{QPointF(0.5 * area.w, -0.2 * area.h), area.m, palette[1], 1, 0});
    paintGlow(image, area,
              RadialGlow{QPointF(0.86 * area.w, 1.08 * area.h), 0.5 * area.m, palette[2], 0.65, 0});
    return addGrain(image, 0.04);
}

QImage silk(const Wallpaper&, const WallpaperPalette& palette, const WallpaperArea& area) {
    QImage image = linearGradientImage(area, {0.2 * area.w, area.h}, {0.8 * area.w, 0}, toQColor(palette[0]),
                                       toQColor(palette[1]));
    // Soft stripes 0.16 m wide that ramp from the colour at 0.4 to nothing and back, turned
    // 30 degrees about the bottom-left corner, then blurred.
    const double stripe = 0.16 * area.m;
    const QImage stripes = bitmap(area, [&](QPainter& painter) {
        painter.rotate(30);
        QLinearGradient ramp(QPointF(0, 0), QPointF(2 * stripe, 0));
        ramp.setSpread(QGradient::RepeatSpread);
        ramp.setColorAt(0, toQColor(palette[2], 0.4));
        ramp.setColorAt(0.5, toQColor(palette[2], 0));
        ramp.setColorAt(1, toQColor(palette[2], 0.4));
        const QRectF device(0, 0, area.w, area.h);
        painter.fillRect(painter.transform().inverted().mapRect(device), ramp);
    });
    if (!image.isNull() && !stripes.isNull()) {
        QPainter painter(&image);
        painter.drawImage(0, 0, imageops::gaussianBlur(stripes, 0.03 * area.m));
    }
    return addGrain(twirlWallpaper(image, area, 1.6), 0.02);
}

QImage linear(const Wallpaper& wallpaper, const WallpaperPalette& palette, const WallpaperArea& area) {
    // Angle 0 runs from the bottom edge to the top, 90 from the left edge to the right.
    const double angle = wallpaper.variant * std::numbers::pi / 180;
    const double s = std::sin(angle), c = std::cos(angle);
    const double half = (std::abs(s * area.w) + std::abs(c * area.h)) / 2;
    const QPointF centre(area.w / 2, area.h / 2);
    const QImage image = bitmap(area, [&](QPainter& painter) {
        drawGradient(painter, palette.colors(), centre - half * QPointF(s, c), centre + half * QPointF(s, c));
    });
    return addGrain(image, 0.018);
}

QImage radial(const Wallpaper&, const WallpaperPalette& palette, const WallpaperArea& area) {
    QImage image = solidOf(palette, area);
    paintGlow(image, area, RadialGlow{QPointF(0.5 * area.w, 0.55 * area.h), 0.75 * area.m, palette[1], 1, 0});
    return addGrain(image, 0.02);
}

QImage solid(const Wallpaper&, const WallpaperPalette& palette, const WallpaperArea& area) {
    // A vignette that tints the edges towards colour 1 (invisible with one colour).
    QImage image = solidOf(palette, area);
    paintGlow(
        image, area,
        RadialGlow{QPointF(0.5 * area.w, 0.5 * area.h), 0.85 * area.m, palette[1], 0, 0.85, 0.3 * area.m});
    return addGrain(image, 0.015);
}

QImage paper(const Wallpaper&, const WallpaperPalette& palette, const WallpaperArea& area) {
    return paperTexture(palette[0], palette[1], area);
}

QImage geometric(const Wallpaper& wallpaper, const WallpaperPalette& palette, const WallpaperArea& area) {
    const bool known = wallpaper.variant >= 0 && wallpaper.variant <= 11;
    const auto pattern =
        known ? Wallpaper::GeometricPattern(wallpaper.variant) : Wallpaper::GeometricPattern::stripes;
    const QImage image = bitmap(
        area, [&](QPainter& painter) { paintPattern(pattern, palette.colors(), painter, area.w, area.h); });
    return addGrain(image, 0.012);
}

QImage sunset(const Wallpaper&, const WallpaperPalette& palette, const WallpaperArea& area) {
    QImage image = bitmap(area, [&](QPainter& painter) {
        drawGradient(painter, palette.colors(), QPointF(area.w / 2, area.h), QPointF(area.w / 2, 0));
    });
    const size_t n = palette.size();
    paintGlow(image, area,
              RadialGlow{QPointF(0.7 * area.w, 0.12 * area.h), 0.45 * area.m, palette[n - 1], 0.9, 0},
              QPainter::CompositionMode_Screen);
    paintGlow(
        image, area,
        RadialGlow{QPointF(0.7 * area.w, 0.1 * area.h), 0.12 * area.m, palette[n < 2 ? 0 : n - 2], 0.55, 0},
        QPainter::CompositionMode_Screen);
    return addGrain(image, 0.025);
}

// The recipes in the order of Wallpaper::Style.
constexpr std::array<Recipe, 11> kRecipes = {aurora, mesh,  grain, glow,      silk,  linear,
                                             radial, solid, paper, geometric, sunset};

} // namespace

QImage generate(const Wallpaper& wallpaper, QSize size) {
    if (size.isEmpty()) return {};
    const size_t style = size_t(wallpaper.style);
    if (style >= kRecipes.size()) return {};
    return kRecipes[style](wallpaper, WallpaperPalette(wallpaper.colors), WallpaperArea(size));
}

} // namespace vistrel::WallpaperRenderer
