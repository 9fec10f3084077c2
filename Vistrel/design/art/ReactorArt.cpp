#include "Vistrel/design/art/ReactorArt.h"

#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"
#include "VistrelCore/look/theme/WCAGContrast.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace vistrel::ReactorArt {
namespace {

constexpr double kPi = M_PI;

QColor withOpacity(QColor color, double opacity) {
    color.setAlphaF(float(std::clamp(color.alphaF() * opacity, 0.0, 1.0)));
    return color;
}

QPen ringPen(const QColor& color, double width) {
    QPen pen(color, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    return pen;
}

// Text on the live (recording red) disc: white, unless the theme's recording colour is itself
// so light that white would vanish (the black-and-white themes), then the disc's text colour.
QColor liveInk(const ResolvedTheme& theme) {
    const QString& live = theme.palette.hudRed;
    const double white = WCAGContrast::ratio(RGBAColor::white, RGBAColor::parse(live));
    const double core = WCAGContrast::ratio(RGBAColor::parse(theme.palette.coreText), RGBAColor::parse(live));
    return white >= core ? QColor(Qt::white) : hexColor(theme.palette.coreText);
}

QRectF circleRect(QPointF center, double radius) {
    return {center.x() - radius, center.y() - radius, 2 * radius, 2 * radius};
}

} // namespace

QPainterPath arc(QPointF center, double radius, double start, double span) {
    // Qt measures angles in degrees counter-clockwise; ours run clockwise on screen.
    const QRectF box = circleRect(center, radius);
    QPainterPath path;
    path.arcMoveTo(box, -start * 180 / kPi);
    path.arcTo(box, -start * 180 / kPi, -span * 180 / kPi);
    return path;
}

double bootScale(double boot) {
    const double b = std::clamp(std::isnan(boot) ? 0.0 : boot, 0.0, 1.0);
    return 0.4 + 0.6 * (1 - std::pow(1 - b, 3));
}

RingState ringState(ReactorPhase phase, double t, bool hover, const ResolvedTheme& theme) {
    const ThemePalette& p = theme.palette;
    const auto look = theme.style.reactor;
    RingState s;
    s.ringsLike = look == ThemeStyle::ReactorLook::rings || look == ThemeStyle::ReactorLook::rainbow;
    s.flicker = phase == ReactorPhase::live ? 0.5 * std::sin(5 * t) + 0.5 : 0;
    s.pulse = 0.55 + 0.25 * std::sin(1.6 * t);
    s.glow = hover ? s.pulse + 0.2 : s.pulse;
    s.base = look == ThemeStyle::ReactorLook::rainbow ? hexColor(p.lineBase) : VColor::gold.color(p);
    s.live = VColor::hudRed.color(p);
    s.ring = phase == ReactorPhase::live ? s.live : phase == ReactorPhase::paused ? withOpacity(s.base, 0.6) : s.base;
    return s;
}

QColor tickColor(int index, ReactorPhase phase, double charge, const RingState& s) {
    switch (phase) {
    case ReactorPhase::preparing:
    case ReactorPhase::countdown:
        return withOpacity(s.base, charge > double(index) / kTickCount ? 0.95 : (s.ringsLike ? 0.2 : 0.12));
    case ReactorPhase::live:
        return withOpacity(s.live, 0.7 + 0.25 * s.flicker);
    case ReactorPhase::idle:
    case ReactorPhase::paused:
        return withOpacity(s.ring, s.ringsLike ? 0.9 : std::min(1.0, s.glow));
    }
    return s.ring;
}

namespace {

// The rings' parts at the strengths given, each in its own band of the square, so they can be
// drawn in any order; `u` is the square's unit (its width over 250).
void paintHalo(QPainter& painter, QPointF c, double u, const QColor& color, double opacity) {
    QRadialGradient halo(c, 70 * u);
    const QColor inner = withOpacity(color, opacity);
    halo.setColorAt(0, inner);
    halo.setColorAt(20.0 / 70.0, inner);
    halo.setColorAt(1, withOpacity(color, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(halo);
    painter.drawEllipse(circleRect(c, 70 * u));
    painter.setBrush(Qt::NoBrush);
}

void paintOutline(QPainter& painter, QPointF c, double u, const RingState& s) {
    painter.setPen(ringPen(withOpacity(s.ring, s.ringsLike ? 0.5 : 0.18), (s.ringsLike ? 1.5 : 1) * u));
    painter.drawEllipse(circleRect(c, 116 * u));
}

void paintDashes(QPainter& painter, QPointF c, double u, double t, const RingState& s, const ThemePalette& p) {
    const double dashWidth = (s.ringsLike ? 1.5 : 0.75) * u;
    QPen dashes = ringPen(hexColor(p.reactorDash, s.ringsLike ? 0.9 : 0.45), dashWidth);
    // Dash lengths and the crawl are given in pen widths.
    dashes.setDashPattern({2 * u / dashWidth, 5 * u / dashWidth});
    dashes.setDashOffset(-15 * t * u / dashWidth);
    painter.setPen(dashes);
    painter.drawEllipse(circleRect(c, 107 * u));
}

template <typename Colour> void paintTicks(QPainter& painter, QPointF c, double u, Colour&& colour) {
    for (int i = 0; i < kTickCount; ++i) {
        painter.setPen(ringPen(colour(i), 8 * u));
        painter.drawPath(arc(c, 95 * u, i * kPi / 12 - kPi / 2 + 0.03, kPi / 12 - 0.06));
    }
}

void paintOrbits(QPainter& painter, QPointF c, double u, double t, bool live, const RingState& s,
                 const ThemePalette& p) {
    const double orbitOpacity = s.ringsLike ? 0.9 : std::min(1.0, s.glow) * 0.3 + 0.5;
    painter.setPen(ringPen(hexColor(p.reactorArc, orbitOpacity), 3 * u));
    const double rotation = t * (live ? 0.9 : 0.35);
    // One path: each stroke is handed to the painting engine's threads, the three at once cost one.
    QPainterPath arcs;
    for (int k = 1; k <= 3; ++k) arcs.addPath(arc(c, 75 * u, rotation + k * 2 * kPi / 3, 0.9));
    painter.drawPath(arcs);
}

bool hasHalo(const ResolvedTheme& theme) {
    return theme.style.reactor == ThemeStyle::ReactorLook::glow || theme.style.reactor == ThemeStyle::ReactorLook::frosted;
}

QColor haloColor(ReactorPhase phase, const RingState& s, const ResolvedTheme& theme) {
    return theme.style.reactor == ThemeStyle::ReactorLook::frosted && phase != ReactorPhase::live ? QColor(Qt::white)
                                                                                                  : s.ring;
}

double haloOpacity(ReactorPhase phase, const RingState& s) {
    return phase == ReactorPhase::live ? 0.3 * s.flicker + 0.35 : 0.35 * s.glow + 0.15;
}

// Begins drawing the rings in `square`: antialiased, unfilled; answers the unit.
double beginRings(QPainter& painter, const QRectF& square) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    return square.width() / 250;
}

} // namespace

void paintRings(QPainter& painter, const QRectF& square, ReactorPhase phase, double t, double charge, bool hover,
                const ResolvedTheme& theme) {
    const RingState s = ringState(phase, t, hover, theme);
    const double u = beginRings(painter, square);
    const QPointF c = square.center();
    if (hasHalo(theme)) paintHalo(painter, c, u, haloColor(phase, s, theme), haloOpacity(phase, s));
    paintOutline(painter, c, u, s);
    paintDashes(painter, c, u, t, s, theme.palette);
    paintTicks(painter, c, u, [&](int i) { return tickColor(i, phase, charge, s); });
    paintOrbits(painter, c, u, t, phase == ReactorPhase::live, s, theme.palette);
    painter.restore();
}

IdleRingStrengths idleRingStrengths(double t, bool hover, const ResolvedTheme& theme) {
    const RingState s = ringState(ReactorPhase::idle, t, hover, theme);
    return {.halo = haloOpacity(ReactorPhase::idle, s), .ticks = s.ringsLike ? 0.9 : std::min(1.0, s.glow)};
}

void paintIdleRingsStill(QPainter& painter, const QRectF& square, IdleRingPart part, const ResolvedTheme& theme) {
    // Hover and time change only the strengths of these parts.
    const RingState s = ringState(ReactorPhase::idle, 0, false, theme);
    const double u = beginRings(painter, square);
    const QPointF c = square.center();
    switch (part) {
    case IdleRingPart::halo:
        if (hasHalo(theme)) paintHalo(painter, c, u, haloColor(ReactorPhase::idle, s, theme), 1);
        break;
    case IdleRingPart::outline:
        paintOutline(painter, c, u, s);
        break;
    case IdleRingPart::ticks:
        paintTicks(painter, c, u, [&](int) { return s.ring; });
        break;
    }
    painter.restore();
}

void paintIdleRingsMoving(QPainter& painter, const QRectF& square, double t, bool hover, const ResolvedTheme& theme) {
    const RingState s = ringState(ReactorPhase::idle, t, hover, theme);
    const double u = beginRings(painter, square);
    const QPointF c = square.center();
    paintDashes(painter, c, u, t, s, theme.palette);
    paintOrbits(painter, c, u, t, false, s, theme.palette);
    painter.restore();
}

QString phaseWord(ReactorPhase phase) {
    switch (phase) {
    case ReactorPhase::idle:
        return QCoreApplication::translate("ReactorArt", "REC");
    case ReactorPhase::preparing:
        return QCoreApplication::translate("ReactorArt", "ARM");
    case ReactorPhase::countdown:
        return {};
    case ReactorPhase::live:
    case ReactorPhase::paused:
        return QCoreApplication::translate("ReactorArt", "STOP");
    }
    return {};
}

void paintCore(QPainter& painter, const QRectF& frame, ReactorPhase phase, std::optional<int> countdown, bool hover,
               const std::optional<QString>& label, const ResolvedTheme& theme) {
    const ThemePalette& p = theme.palette;
    const auto look = theme.style.reactor;
    const bool live = phase == ReactorPhase::live;
    const QColor liveColor = VColor::hudRed.color(p);
    const QPointF c = frame.center();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    switch (look) {
    case ThemeStyle::ReactorLook::glow: {
        QPainterPath disc;
        disc.addEllipse(frame);
        const QColor shadow = (live ? VColor::hudRed : VColor::coral).opacity(hover ? 0.9 : 0.55).color(p);
        ThemePainting::softDiscShadow(painter, frame, shadow, hover ? 18 : 10);
        QRadialGradient g(QPointF(frame.left() + 0.5 * frame.width(), frame.top() + 0.45 * frame.height()), 47);
        if (live) {
            g.setColorAt(0, Qt::white);
            g.setColorAt(0.25, QColor(255, 138, 160));
            g.setColorAt(0.55, liveColor);
            g.setColorAt(1, QColor(90, 15, 36));
        } else {
            g.setColorAt(0.1, QColor(255, 243, 230));
            g.setColorAt(0.22, QColor(255, 201, 160));
            g.setColorAt(0.46, QColor(255, 122, 142));
            g.setColorAt(0.7, QColor(122, 31, 58));
            g.setColorAt(1, QColor(42, 15, 30));
        }
        painter.setBrush(g);
        painter.drawPath(disc);
        break;
    }
    case ThemeStyle::ReactorLook::rings: {
        const double scale = hover ? 1.04 : 1;
        const QRectF disc = circleRect(c, frame.width() / 2 * scale);
        painter.setBrush(live ? liveColor : VColor::gold.color(p));
        painter.drawEllipse(disc);
        ThemePainting::strokeInside(painter, disc, disc.width() / 2, QPen(VColor::line.color(p), 1));
        break;
    }
    case ThemeStyle::ReactorLook::rainbow: {
        const QRectF square = frame.adjusted(8, 8, -8, -8);
        const QPainterPath shape = ThemePainting::rounded(square, 10);
        const double offset = hover ? 4 : 3;
        painter.setBrush(hexColor(p.lineBase));
        painter.drawPath(shape.translated(offset, offset));
        if (live) painter.setBrush(liveColor);
        else painter.setBrush(ThemePainting::rainbowGradient(square.center()));
        painter.drawPath(shape);
        ThemePainting::strokeInside(painter, square, 10, QPen(hexColor(p.lineBase), 2));
        break;
    }
    case ThemeStyle::ReactorLook::frosted: {
        QPainterPath disc;
        disc.addEllipse(frame);
        ThemePainting::softDiscShadow(painter, frame, QColor::fromRgbF(1, 1, 1, hover ? 0.7f : 0.45f), hover ? 20 : 12);
        painter.setBrush(QColor(255, 255, 255, 20));
        painter.drawPath(disc);
        if (live) {
            painter.setBrush(liveColor);
        } else {
            QRadialGradient g(QPointF(frame.left() + 0.35 * frame.width(), frame.top() + 0.3 * frame.height()), 50);
            g.setColorAt(0, Qt::white);
            g.setColorAt(0.5, QColor::fromRgbF(1, 1, 1, 0.55f));
            g.setColorAt(1, QColor::fromRgbF(1, 1, 1, 0.3f));
            painter.setBrush(g);
        }
        painter.drawPath(disc);
        ThemePainting::strokeInside(painter, frame, frame.width() / 2, QPen(QColor::fromRgbF(1, 1, 1, 0.7f), 1));
        break;
    }
    }

    const QFont labelFont = ThemeFonts::labelFont(theme, 12, QFont::DemiBold);
    const auto trackedLabelFont = [&] {
        QFont f = labelFont;
        f.setLetterSpacing(QFont::AbsoluteSpacing, 2.4);
        return f;
    };
    if (countdown) {
        const QString digits = QString::number(*countdown);
        // DejaVu digits share one width, so the number does not shift as it counts down.
        const QFont font = ThemeFonts::font(ThemeFonts::Family::condensed, 64, QFont::DemiBold);
        const bool glow = look == ThemeStyle::ReactorLook::glow;
        QPainterPath text;
        const QFontMetricsF metrics(font);
        const QRectF bounds = metrics.tightBoundingRect(digits);
        text.addText(c - bounds.center(), font, digits);
        if (glow) {
            ThemePainting::softShadow(painter, text, VColor::gold.opacity(0.7).color(p), 14);
            ThemePainting::softShadow(painter, text, QColor::fromRgbF(1, 1, 1, 0.8f), 2);
        }
        // The HUD's text colour can match the disc of the ring looks (black on black in mono),
        // so digits on a disc take the disc's own text colour.
        painter.setBrush(glow ? VColor::gold.color(p) : hexColor(p.coreText));
        painter.drawPath(text);
        if (glow) {
            painter.save();
            painter.setClipPath(text);
            painter.setCompositionMode(QPainter::CompositionMode_Multiply);
            painter.setOpacity(0.5);
            paintScanlines(painter, text.boundingRect(), 3, Qt::white);
            painter.restore();
        }
    } else if (label) {
        painter.setFont(trackedLabelFont());
        painter.setPen(live ? liveInk(theme) : hexColor(p.coreText));
        painter.drawText(frame, Qt::AlignCenter, *label);
    } else {
        const QColor ink = live && look != ThemeStyle::ReactorLook::glow ? liveInk(theme) : hexColor(p.coreText);
        const QFont wordFont = trackedLabelFont();
        QFont symbolFont = ThemeFonts::font(ThemeFonts::Family::mono, 10, QFont::Medium);
        const QFontMetricsF wordMetrics(wordFont);
        const QFontMetricsF symbolMetrics(symbolFont);
        const QString word = phaseWord(phase);
        const QString symbol = live || phase == ReactorPhase::paused ? QStringLiteral("\u25A0") : QStringLiteral("\u21B5");
        const double wordHeight = word.isEmpty() ? 0 : wordMetrics.height();
        const double total = wordHeight + (word.isEmpty() ? 0 : 2) + symbolMetrics.height();
        double y = c.y() - total / 2;
        painter.setPen(ink);
        if (!word.isEmpty()) {
            painter.setFont(wordFont);
            // Tracking adds space after the last letter too; centre the letters themselves.
            painter.drawText(QRectF(frame.left() + 1.2, y, frame.width(), wordHeight), Qt::AlignCenter, word);
            y += wordHeight + 2;
        }
        painter.setFont(symbolFont);
        painter.drawText(QRectF(frame.left(), y, frame.width(), symbolMetrics.height()), Qt::AlignCenter, symbol);
    }
    painter.restore();
}

double miniBreath(double t, bool paused, bool reduceMotion) {
    if (paused || reduceMotion) return 0.5;
    return 0.5 * std::sin(t * kPi / 0.6) + 0.5;
}

void paintMini(QPainter& painter, const QRectF& frame, bool paused, double breath, const ResolvedTheme& theme) {
    const ThemePalette& p = theme.palette;
    const VColor tone = paused ? VColor::gold : VColor::hudRed;
    const QColor c = tone.color(p);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = frame.center();
    painter.translate(centre);
    const double scale = 0.94 + 0.06 * breath;
    painter.scale(scale, scale);
    painter.translate(-centre);
    QPainterPath disc;
    disc.addEllipse(frame);
    ThemePainting::softShadow(painter, disc, tone.opacity(0.4 * breath + 0.4).color(p), 12 * breath + 6);
    QRadialGradient g(centre, 18);
    if (p.monochrome) {
        g.setColorAt(0, c);
        g.setColorAt(1, withOpacity(c, 0.55));
    } else {
        g.setColorAt(0, Qt::white);
        g.setColorAt(0.24, QColor(255, 138, 160));
        g.setColorAt(0.55, c);
        g.setColorAt(1, QColor(90, 15, 36));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(g);
    painter.drawPath(disc);
    painter.restore();
}

QColor levelColor(double level, const ResolvedTheme& theme) {
    return (level > 0.85 ? VColor::coral : VColor::gold).color(theme.palette);
}

void paintLevelArc(QPainter& painter, const QRectF& frame, double level, const ResolvedTheme& theme) {
    const QRectF circle = frame.adjusted(4, 4, -4, -4);
    const QPointF c = circle.center();
    const double radius = circle.width() / 2;
    constexpr double start = 3 * kPi / 4;
    constexpr double full = 2 * kPi * 0.75;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(VColor::lineWarm.color(theme.palette), 3.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(arc(c, radius, start, full));
    if (level > 0) {
        painter.setPen(QPen(levelColor(level, theme), 3.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(arc(c, radius, start, full * std::min(1.0, level)));
    }
    painter.restore();
}

void paintScanlines(QPainter& painter, const QRectF& rect, double spacing, const QColor& color) {
    if (rect.height() <= 0 || !(spacing > 0)) return;
    const QColor line = withOpacity(color, 0.08);
    for (double y = 0; y < rect.height(); y += spacing) painter.fillRect(QRectF(rect.left(), rect.top() + y, rect.width(), 1), line);
}

} // namespace vistrel::ReactorArt
