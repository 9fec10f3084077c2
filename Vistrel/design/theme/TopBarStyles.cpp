#include "Vistrel/design/theme/TopBarStyles.h"

#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vistrel::TopBarStyles {
namespace {

QColor token(const ResolvedTheme& theme, const VColor& color, double alpha = 1) {
    return color.opacity(alpha).color(theme.palette);
}

double stateOpacity(State state, double disabled) {
    if (!state.enabled) return disabled;
    return state.pressed ? 0.8 : 1.0;
}

} // namespace

bool monoLook(const ResolvedTheme& theme) {
    return theme.theme() == AppTheme::retro || theme.palette.monochrome;
}

double radius(const ResolvedTheme& theme, double base) {
    return ThemeMetrics::radius(theme, base);
}

double buttonSize(ButtonFlags flags) {
    return flags.grouped ? 30 : 32;
}

Look button(const ResolvedTheme& theme, ButtonFlags flags, State state) {
    Look look;
    const bool liveHover = state.hovered && state.enabled;
    if (flags.selected && flags.grouped && monoLook(theme)) {
        look.fill = token(theme, VColor::text);
        look.foreground = token(theme, VColor::window);
    } else if (flags.selected) {
        look.fill = token(theme, VColor::violet);
        look.foreground = token(theme, VColor::onViolet);
    } else if (flags.grouped) {
        look.fill = liveHover ? token(theme, VColor::card2) : QColor(Qt::transparent);
        look.foreground = token(theme, VColor::text);
    } else if (flags.ghost) {
        look.fill = liveHover ? token(theme, VColor::text, 0.06) : QColor(Qt::transparent);
        look.foreground = token(theme, liveHover ? VColor::text : VColor::muted);
    } else {
        look.fill = token(theme, state.hovered ? VColor::card2 : VColor::card);
        look.foreground = token(theme, VColor::text);
    }
    if (!flags.ghost && !flags.grouped && !flags.selected) look.border = token(theme, VColor::line);
    look.radius = radius(theme, flags.grouped ? 8 : 9);
    look.focusGrowth = 2;
    look.focusColor = token(theme, VColor::gold);
    look.opacity = stateOpacity(state, 0.4);
    return look;
}

Look versionTab(const ResolvedTheme& theme, bool on, State state) {
    Look look;
    const bool mono = monoLook(theme);
    if (on) {
        look.foreground = token(theme, mono ? VColor::window : VColor::onViolet);
        look.fill = token(theme, mono ? VColor::text : VColor::violet);
    } else {
        look.foreground = token(theme, state.hovered ? VColor::text : VColor::muted);
        look.fill = state.hovered ? token(theme, VColor::card2) : QColor(Qt::transparent);
    }
    look.radius = radius(theme, 8);
    look.focusGrowth = 1;
    look.focusColor = token(theme, VColor::gold);
    look.opacity = state.pressed ? 0.85 : 1;
    return look;
}

Look addVersion(const ResolvedTheme& theme, State state) {
    Look look;
    const bool liveHover = state.hovered && state.enabled;
    look.foreground = token(theme, liveHover ? VColor::text : VColor::muted);
    look.fill = liveHover ? token(theme, VColor::card2) : QColor(Qt::transparent);
    look.border = token(theme, VColor::lineStrong);
    look.borderWidth = theme.style.outlineWidth;
    look.dashedBorder = true;
    look.radius = radius(theme, 8);
    look.focusGrowth = 1;
    look.focusColor = token(theme, VColor::gold);
    look.opacity = stateOpacity(state, 0.4);
    return look;
}

Look chip(const ResolvedTheme& theme, State state) {
    Look look;
    const bool liveHover = state.hovered && state.enabled;
    look.radius = monoLook(theme) ? radius(theme, 9) : 13;
    look.foreground = token(theme, liveHover ? VColor::text : VColor::muted);
    look.fill = token(theme, liveHover ? VColor::card2 : VColor::card);
    look.border = token(theme, VColor::line);
    look.borderWidth = theme.style.outlineWidth;
    look.focusGrowth = 2;
    look.focusColor = token(theme, VColor::gold);
    look.opacity = stateOpacity(state, 0.45);
    return look;
}

void paintFrame(QPainter& painter, const QRectF& rect, const Look& look, bool focused) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(ThemePainting::rounded(rect, look.radius), look.fill);
    if (look.border && look.borderWidth > 0) {
        if (look.dashedBorder) {
            QPen pen(*look.border, look.borderWidth);
            pen.setDashPattern({4 / look.borderWidth, 3 / look.borderWidth});
            ThemePainting::strokeInside(painter, rect.adjusted(1, 1, -1, -1), std::max(0.0, look.radius - 1),
                                        pen);
        } else {
            ThemePainting::strokeInside(painter, rect, look.radius, QPen(*look.border, look.borderWidth));
        }
    }
    if (focused) {
        const double g = look.focusGrowth;
        ThemePainting::strokeInside(painter, rect.adjusted(-g, -g, g, g), look.radius + std::max(0.0, g),
                                    QPen(look.focusColor, 2));
    }
    painter.restore();
}

void paintGroup(QPainter& painter, const QRectF& rect, const ResolvedTheme& theme, bool reduceTransparency) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double r = radius(theme, 10);
    const QPainterPath shape = ThemePainting::rounded(rect, r);
    ThemePainting::hardShadow(painter, shape, theme);
    ThemePainting::materialBacking(painter, shape, theme, reduceTransparency);
    painter.fillPath(shape, token(theme, VColor::card));
    if (theme.style.outlineWidth > 0)
        ThemePainting::strokeInside(painter, rect, r,
                                    QPen(token(theme, VColor::line), theme.style.outlineWidth));
    painter.restore();
}

QSizeF formatGlyphSize(AspectRatio format, double recordingAspect) {
    switch (format) {
    case AspectRatio::r16x9:
        return {17, 10};
    case AspectRatio::r9x16:
        return {7.3125, 13};
    case AspectRatio::r1x1:
        return {10, 10};
    case AspectRatio::r4x5:
        return {10.4, 13};
    case AspectRatio::r4x3:
        return {40.0 / 3.0, 10};
    case AspectRatio::source:
        if (!std::isfinite(recordingAspect) || recordingAspect <= 0) recordingAspect = 1;
        if (recordingAspect >= 1) return {std::min(10 * recordingAspect, 17.0), 10};
        return {std::max(13 * recordingAspect, 6.0), 13};
    }
    return {10, 10};
}

double formatGlyphRadius(const ResolvedTheme& theme) {
    return std::min(radius(theme, 3), 3.0);
}

void paintFormatGlyph(QPainter& painter, const QRectF& frame, AspectRatio format, double recordingAspect,
                      const QColor& color, const ResolvedTheme& theme) {
    const QSizeF size = formatGlyphSize(format, recordingAspect);
    QRectF outline(QPointF(), size);
    outline.moveCenter(frame.center());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    ThemePainting::strokeInside(painter, outline, formatGlyphRadius(theme), QPen(color, 1.75));
    painter.restore();
}

} // namespace vistrel::TopBarStyles
