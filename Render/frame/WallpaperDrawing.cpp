#include "Render/frame/WallpaperDrawing.h"

#include "Render/frame/ArtColor.h"
#include "Render/imageops/Blend.h"
#include "Render/imageops/ColorMatrix.h"
#include "Render/imageops/DirectionalBlur.h"
#include "Render/imageops/GaussianBlur.h"
#include "Render/imageops/Noise.h"
#include "Render/imageops/Twirl.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace vistrel::WallpaperRenderer {
namespace {

// Fixed seeds: every wallpaper's grain and paper are the same on every run and machine.
constexpr uint64_t kGrainSeed = 0x5eed'67a1'2024'0001ULL;
constexpr uint64_t kPaperSeed = 0x5eed'9a9e'2024'0002ULL;

QImage transparentImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (!image.isNull()) image.fill(Qt::transparent);
    return image;
}

} // namespace

WallpaperPalette::WallpaperPalette(const std::vector<RGBAColor>& colors)
    : colors_(colors.empty()
                   ? std::vector<RGBAColor>{RGBAColor::ink(), RGBAColor::violet(), RGBAColor::coral()}
                   : colors) {}

WallpaperArea::WallpaperArea(QSize size) : w(size.width()), h(size.height()), m(std::max(w, h)) {}

QImage solidImage(QSize size, const QColor& color) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (!image.isNull()) image.fill(color);
    return image;
}

void paintGlow(QImage& onto, const WallpaperArea& area, const RadialGlow& glow,
               QPainter::CompositionMode mode) {
    if (onto.isNull() || !(glow.radius1 > 0)) return;
    QRadialGradient gradient(area.at(glow.centre.x(), glow.centre.y()), glow.radius1);
    const QColor inner = toQColor(glow.color, glow.alpha0);
    gradient.setColorAt(0, inner);
    if (glow.radius0 > 0) gradient.setColorAt(std::min(1.0, glow.radius0 / glow.radius1), inner);
    gradient.setColorAt(1, toQColor(glow.color, glow.alpha1));
    QPainter painter(&onto);
    painter.setCompositionMode(mode);
    painter.fillRect(QRectF(0, 0, area.w, area.h), gradient);
}

QImage linearGradientImage(const WallpaperArea& area, QPointF from, QPointF to, const QColor& start,
                           const QColor& end) {
    QImage image = transparentImage(area.pixels());
    if (image.isNull()) return image;
    QLinearGradient gradient(area.at(from.x(), from.y()), area.at(to.x(), to.y()));
    gradient.setColorAt(0, start);
    gradient.setColorAt(1, end);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(QRectF(0, 0, area.w, area.h), gradient);
    return image;
}

void drawGradient(QPainter& painter, std::span<const RGBAColor> colors, QPointF from, QPointF to) {
    if (colors.empty()) return;
    std::vector<RGBAColor> stops(colors.begin(), colors.end());
    if (stops.size() < 2) stops.insert(stops.end(), colors.begin(), colors.end());
    QLinearGradient gradient(from, to);
    for (size_t i = 0; i < stops.size(); ++i)
        gradient.setColorAt(double(i) / double(stops.size() - 1), toQColor(stops[i]));
    // Covers the whole device whatever the painter's transform.
    const QRectF device(QPointF(0, 0), QSizeF(painter.device()->width(), painter.device()->height()));
    painter.fillRect(painter.transform().inverted().mapRect(device), gradient);
}

QImage twirlWallpaper(const QImage& image, const WallpaperArea& area, double angleRadians) {
    return imageops::twirl(image, area.at(0.45 * area.w, 0.55 * area.h), 0.85 * area.m, angleRadians,
                           imageops::EdgeMode::Clamp);
}

QImage addGrain(const QImage& image, double amount) {
    const QImage noise = imageops::noiseImage(image.size(), kGrainSeed, imageops::NoiseKind::Grey);
    if (noise.isNull()) return image;
    QImage soft = image.copy();
    {
        QPainter painter(&soft);
        painter.setCompositionMode(QPainter::CompositionMode_SoftLight);
        painter.drawImage(0, 0, noise);
    }
    return imageops::dissolve(image, soft, amount);
}

QImage grayMask(const QImage& image, double gain) {
    imageops::ColorMatrix matrix;
    matrix.rows[0] = {gain, 0, 0, 0, 0};
    matrix.rows[1] = {gain, 0, 0, 0, 0};
    matrix.rows[2] = {gain, 0, 0, 0, 0};
    matrix.rows[3] = {0, 0, 0, 0, 1};
    return imageops::applyColorMatrix(image, matrix);
}

QImage paperTexture(const RGBAColor& base, const RGBAColor& fiber, const WallpaperArea& area) {
    const QSize size = area.pixels();
    const QImage ground = solidImage(size, toQColor(base));
    QImage noise = imageops::noiseImage(size, kPaperSeed);
    if (noise.isNull() || ground.isNull()) return ground;

    // Blotches: the noise enlarged to about forty cells across the longer side, then softened.
    const double enlarge = std::max(1.0, area.m / 40);
    const QSize cells(std::max(1, int(std::ceil(area.w / enlarge))),
                      std::max(1, int(std::ceil(area.h / enlarge))));
    const QImage coarse =
        noise.copy(QRect(QPoint(0, 0), cells)).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage blotches = grayMask(imageops::gaussianBlur(coarse, 0.02 * area.m), 0.55);
    // Fibres: the fine noise streaked along a shallow diagonal (0.35 radians, rising), in its
    // own pixels, as nothing reads the noise after this.
    imageops::motionBlurInPlace(noise, -0.35, 0.006 * area.m);
    const QImage fibres = grayMask(noise, 0.5);

    const QImage fiberColor = solidImage(size, toQColor(fiber));
    const QImage blotched =
        imageops::dissolve(imageops::blendWithMask(fiberColor, ground, blotches), ground, 0.55);
    const QImage streaked =
        imageops::dissolve(imageops::blendWithMask(fiberColor, blotched, fibres), blotched, 0.7);
    return addGrain(streaked, 0.04);
}

} // namespace vistrel::WallpaperRenderer
