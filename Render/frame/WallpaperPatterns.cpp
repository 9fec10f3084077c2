// The twelve geometric wallpaper patterns, painted with y upwards. Sizes are fractions of the
// longer side m; B, P and A are the background, line and accent colours of the palette.

#include "Render/frame/ArtColor.h"
#include "Render/frame/WallpaperRenderer.h"

#include <QPainterPath>
#include <QPolygonF>

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace vistrel::WallpaperRenderer {
namespace {

// A 64-bit linear congruential generator; each draw advances the state first, then yields the
// top 53 bits as a fraction in [0, 1).
class PatternRandom {
public:
    explicit PatternRandom(uint64_t seed) : state_(seed) {}
    double next() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return double(state_ >> 11) * 0x1.0p-53;
    }

private:
    uint64_t state_;
};

constexpr uint64_t kTrianglesSeed = 17415837551768649573ULL;
constexpr uint64_t kHexagonsSeed = 11670441125711596275ULL;
constexpr uint64_t kConfettiSeed = 3786787580108953835ULL;

// The values from + i x step (each computed directly) while below `through`, plus `through`
// itself when a value lands on it exactly; `body` gets each value and its index i.
template <class Body> void steps(double from, double through, double step, Body&& body) {
    if (!(step > 0) || !std::isfinite(from) || !std::isfinite(through)) return;
    for (qint64 i = 0;; ++i) {
        const double value = from + double(i) * step;
        if (value > through) break;
        body(value, i);
        if (value == through) break;
    }
}

struct Pattern {
    QPainter& painter;
    double w, h, m;
    std::span<const RGBAColor> palette;
    RGBAColor background, line, accent;

    Pattern(QPainter& painter, std::span<const RGBAColor> palette, double w, double h)
        : painter(painter), w(w), h(h), m(std::max(w, h)), palette(palette), background(palette[0]),
          line(palette[std::min<size_t>(1, palette.size() - 1)]),
          accent(palette[std::min<size_t>(2, palette.size() - 1)]) {}

    void stroke(const QPainterPath& path, const QColor& color, double width,
                Qt::PenCapStyle cap = Qt::FlatCap, Qt::PenJoinStyle join = Qt::MiterJoin) const {
        QPen pen(color, width, Qt::SolidLine, cap, join);
        pen.setMiterLimit(10);
        painter.strokePath(path, pen);
    }
    void strokeLine(QPointF a, QPointF b, const QColor& color, double width) const {
        QPainterPath path(a);
        path.lineTo(b);
        stroke(path, color, width);
    }
    void fill(const QPolygonF& polygon, const QColor& color) const {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawPolygon(polygon, Qt::WindingFill);
    }
    void fillRect(const QRectF& rect, const QColor& color) const { painter.fillRect(rect, color); }
};

QColor color(const RGBAColor& c) {
    return toQColor(c);
}
QColor color(const RGBAColor& c, double alpha) {
    return toQColor(c, alpha);
}

void stripes(const Pattern& p) {
    const double d = 0.022 * p.m, width = std::max(1.0, 0.0028 * p.m);
    steps(-p.h, p.w + p.h, d, [&](double x, qint64 i) {
        p.strokeLine({x, 0}, {x + p.h, p.h}, i % 5 == 0 ? color(p.accent, 0.7) : color(p.line), width);
    });
}

void dots(const Pattern& p) {
    const double s = 0.045 * p.m, r = 0.18 * s;
    p.painter.setPen(Qt::NoPen);
    steps(-s, p.h + s, 0.866 * s, [&](double y, qint64 k) {
        const double offset = k % 2 == 1 ? 0.5 * s : 0;
        steps(offset - s, p.w + s, s, [&](double x, qint64) {
            const bool accented = (qint64(x / s) + k) % 7 == 0;
            p.painter.setBrush(accented ? color(p.accent) : color(p.line));
            p.painter.drawEllipse(QRectF(x - r, y - r, 2 * r, 2 * r));
        });
    });
}

void checker(const Pattern& p) {
    const double c = 0.06 * p.m;
    steps(0, p.h, c, [&](double y, qint64 row) {
        steps(0, p.w, c, [&](double x, qint64 column) {
            if ((row + column) % 2 == 0) p.fillRect(QRectF(x, y, c, c), color(p.line));
        });
    });
}

void triangles(const Pattern& p) {
    const double s = 0.08 * p.m, t = 0.866 * s;
    PatternRandom random(kTrianglesSeed);
    // Mostly the line colour, now and then close to the accent, at varying strength.
    const auto shade = [&] {
        const double u1 = random.next(), u2 = random.next();
        const double mix = 0.8 * u1 * u1;
        return color(RGBAColor{p.line.r + mix * (p.accent.r - p.line.r),
                               p.line.g + mix * (p.accent.g - p.line.g),
                               p.line.b + mix * (p.accent.b - p.line.b), 0.35 + 0.55 * u2});
    };
    steps(-t, p.h + t, t, [&](double y, qint64 k) {
        const double offset = k % 2 == 1 ? 0.5 * s : 0;
        steps(offset - s, p.w + s, s, [&](double x, qint64) {
            p.fill(QPolygonF({{x, y}, {x + s, y}, {x + s / 2, y + t}}), shade());
            p.fill(QPolygonF({{x + s / 2, y + t}, {x + 1.5 * s, y + t}, {x + s, y}}), shade());
        });
    });
}

void waves(const Pattern& p) {
    const double d = 0.03 * p.m, width = std::max(1.0, 0.004 * p.m);
    const double amplitude = 0.012 * p.m, wavelength = 0.12 * p.m, dx = std::max(1.0, p.m / 400);
    steps(-d, p.h + d, d, [&](double y, qint64 i) {
        QPainterPath wave(QPointF(0, y));
        steps(0, p.w, dx, [&](double x, qint64) {
            wave.lineTo(x, y + amplitude * std::sin(2 * std::numbers::pi * x / wavelength + 0.6 * double(i)));
        });
        p.stroke(wave, i % 4 == 0 ? color(p.accent, 0.85) : color(p.line, 0.75), width, Qt::RoundCap);
    });
}

void grid(const Pattern& p) {
    const double c = 0.016 * p.m;
    const QColor minor = color(p.line, 0.45), major = color(p.accent, 0.55);
    const double minorWidth = std::max(0.5, 0.0007 * p.m), majorWidth = std::max(1.0, 0.0014 * p.m);
    const auto draw = [&](QPointF a, QPointF b, qint64 index) {
        const bool isMajor = index % 5 == 0;
        p.strokeLine(a, b, isMajor ? major : minor, isMajor ? majorWidth : minorWidth);
    };
    steps(0, p.w, c, [&](double x, qint64 j) { draw({x, 0}, {x, p.h}, j); });
    steps(0, p.h, c, [&](double y, qint64 l) { draw({0, y}, {p.w, y}, l); });
}

void rings(const Pattern& p) {
    const double d = 0.035 * p.m, width = std::max(1.0, 0.004 * p.m);
    const QPointF centre(0.72 * p.w, 0.3 * p.h);
    steps(d, 1.3 * p.m, d, [&](double r, qint64 i) {
        QPainterPath ring;
        ring.addEllipse(centre, r, r);
        const QColor ink = i < 3 ? color(p.accent, 0.9 - 0.2 * double(i))
                                 : color(p.line, std::max(0.25, 0.8 - 0.02 * double(i)));
        p.stroke(ring, ink, width);
    });
}

void chevrons(const Pattern& p) {
    const double s = 0.05 * p.m, width = std::max(1.0, 0.009 * p.m);
    steps(-s, p.h + s, 0.75 * s, [&](double y, qint64 k) {
        QPainterPath zigzag(QPointF(-s, y));
        steps(-s, p.w + s, 0.5 * s,
              [&](double x, qint64 j) { zigzag.lineTo(x, j % 2 == 1 ? y + 0.5 * s : y); });
        p.stroke(zigzag, k % 3 == 0 ? color(p.accent) : color(p.line), width);
    });
}

void hexagons(const Pattern& p) {
    const double r = 0.03 * p.m, width = std::max(1.0, 0.0025 * p.m), e = std::sqrt(3.0) * r;
    PatternRandom random(kHexagonsSeed);
    steps(-r, p.h + 2 * r, 1.5 * r, [&](double y, qint64 k) {
        const double offset = k % 2 == 1 ? 0.5 * e : 0;
        steps(offset - e, p.w + e, e, [&](double x, qint64) {
            QPolygonF hexagon;
            for (int corner = 0; corner < 6; ++corner) {
                const double phi = (30.0 + 60.0 * corner) * std::numbers::pi / 180;
                hexagon << QPointF(x + 0.92 * r * std::cos(phi), y + 0.92 * r * std::sin(phi));
            }
            if (random.next() < 0.12) p.fill(hexagon, color(p.accent, 0.85));
            QPainterPath outline;
            outline.addPolygon(hexagon);
            outline.closeSubpath();
            p.stroke(outline, color(p.line), width);
        });
    });
}

void diamonds(const Pattern& p) {
    const double c = 0.07 * p.m, tall = 1.4 * c;
    steps(-tall, p.h + tall, tall / 2, [&](double y, qint64 k) {
        const double offset = k % 2 == 1 ? 0.5 * c : 0;
        steps(offset - c, p.w + c, c, [&](double x, qint64) {
            p.fill(QPolygonF({{x, y + tall / 2}, {x + c / 2, y}, {x, y - tall / 2}, {x - c / 2, y}}),
                   color(p.line, 0.9));
        });
    });
    // Dashed lines along the diamonds' edges; the dash lengths are in pixels, Qt's in pen widths.
    const double width = std::max(1.0, 0.0015 * p.m);
    QPen dashed(color(p.accent, 0.6), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    dashed.setDashPattern({0.008 * p.m / width, 0.006 * p.m / width});
    dashed.setDashOffset(0);
    const double run = c * p.h / tall;
    steps(-2 * p.h, p.w + p.h, c, [&](double x, qint64) {
        for (const auto& [a, b] : {std::pair{QPointF(x, 0), QPointF(x + run, p.h)},
                                   std::pair{QPointF(x + run, 0), QPointF(x, p.h)}}) {
            QPainterPath path(a);
            path.lineTo(b);
            p.painter.strokePath(path, dashed);
        }
    });
}

void plus(const Pattern& p) {
    const double s = 0.05 * p.m, arm = 0.16 * s, bar = 0.06 * s;
    steps(0.5 * s, p.h + s, s, [&](double y, qint64 k) {
        steps(0.5 * s, p.w + s, s, [&](double x, qint64 q) {
            const QColor ink = (5 * k + 3 * q) % 11 == 0 ? color(p.accent) : color(p.line);
            p.fillRect(QRectF(x - arm, y - bar / 2, 2 * arm, bar), ink);
            p.fillRect(QRectF(x - bar / 2, y - arm, bar, 2 * arm), ink);
        });
    });
}

void confetti(const Pattern& p) {
    // Pieces take the colours after the background when there are any.
    const std::span<const RGBAColor> colors = p.palette.size() >= 2 ? p.palette.subspan(1) : p.palette;
    PatternRandom random(kConfettiSeed);
    p.painter.setPen(Qt::NoPen);
    for (int piece = 0; piece < 260; ++piece) {
        const double x = random.next() * p.w, y = random.next() * p.h;
        const double length = (0.006 + 0.014 * random.next()) * p.m;
        const double angle = random.next() * std::numbers::pi;
        const size_t pick = size_t(std::floor(random.next() * double(colors.size()))) % colors.size();
        const double alpha = 0.75 + 0.25 * random.next();
        p.painter.save();
        p.painter.translate(x, y);
        p.painter.rotate(angle * 180 / std::numbers::pi);
        p.painter.setBrush(color(colors[pick], alpha));
        p.painter.drawRoundedRect(QRectF(-length / 2, -0.2 * length, length, 0.4 * length), 0.2 * length,
                                  0.2 * length);
        p.painter.restore();
    }
}

// The painters in the order of Wallpaper::GeometricPattern.
constexpr std::array<void (*)(const Pattern&), 12> kPainters = {
    stripes, dots, checker, triangles, waves, grid, rings, chevrons, hexagons, diamonds, plus, confetti};

} // namespace

void paintPattern(Wallpaper::GeometricPattern pattern, std::span<const RGBAColor> palette, QPainter& painter,
                  double w, double h) {
    const size_t index = size_t(pattern);
    if (palette.empty() || index >= kPainters.size()) return;
    const Pattern context(painter, palette, w, h);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(QRectF(0, 0, w, h), color(context.background));
    kPainters[index](context);
    painter.restore();
}

} // namespace vistrel::WallpaperRenderer
