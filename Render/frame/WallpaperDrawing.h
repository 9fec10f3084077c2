#pragma once

// Building blocks of the wallpaper recipes. Positions are given with y upwards from the bottom
// left of the picture, as the recipes are written; WallpaperArea converts them.

#include "VistrelCore/project/RGBAColor.h"

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QTransform>

#include <span>
#include <vector>

namespace vistrel::WallpaperRenderer {

// A wallpaper's colours, repeating: colour i is entry i mod n. A wallpaper without colours
// uses ink, violet and coral.
class WallpaperPalette {
public:
    explicit WallpaperPalette(const std::vector<RGBAColor>& colors);
    const RGBAColor& operator[](size_t index) const { return colors_[index % colors_.size()]; }
    size_t size() const { return colors_.size(); }
    std::span<const RGBAColor> colors() const { return colors_; }

private:
    std::vector<RGBAColor> colors_;
};

// The picture being drawn: its size, its longer side m, and the y-up mapping.
struct WallpaperArea {
    double w;
    double h;
    double m;

    explicit WallpaperArea(QSize size);
    QSize pixels() const { return QSize(int(w), int(h)); }
    // A point given with y upwards, in picture pixels.
    QPointF at(double x, double yUp) const { return QPointF(x, h - yUp); }
    // The painter transform under which y runs upwards.
    QTransform yUp() const { return QTransform(1, 0, 0, -1, 0, h); }
};

// A picture of one colour.
QImage solidImage(QSize size, const QColor& color);

// A radial gradient from the colour at alpha0 (up to radius0) to the colour at alpha1 (from
// radius1 on, to the edges), painted over the whole picture with `mode`.
struct RadialGlow {
    QPointF centre; // y upwards
    double radius1;
    RGBAColor color;
    double alpha0;
    double alpha1;
    double radius0 = 0;
};
void paintGlow(QImage& onto, const WallpaperArea& area, const RadialGlow& glow,
               QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver);

// A two-colour linear gradient over the whole picture, extended beyond both ends.
QImage linearGradientImage(const WallpaperArea& area, QPointF from, QPointF to, const QColor& start,
                           const QColor& end);

// A multi-stop gradient of `colors`, evenly spaced, extended beyond both ends; one colour
// gives a flat fill, none draws nothing. Points are in the painter's coordinates.
void drawGradient(QPainter& painter, std::span<const RGBAColor> colors, QPointF from, QPointF to);

// The swirl that finishes the soft styles: about (0.45 w, 0.55 h), radius 0.85 m.
QImage twirlWallpaper(const QImage& image, const WallpaperArea& area, double angleRadians);

// Film grain: the soft-light blend of grey noise mixed into the picture by `amount`.
QImage addGrain(const QImage& image, double amount);

// An opaque grey picture whose level is the input's red channel times `gain`.
QImage grayMask(const QImage& image, double gain);

// Paper: a flat base with soft blotches and fine fibres of the fibre colour, then grain.
QImage paperTexture(const RGBAColor& base, const RGBAColor& fiber, const WallpaperArea& area);

} // namespace vistrel::WallpaperRenderer
