#include "Vistrel/design/controls/VButton.h"

#include "Vistrel/design/theme/AccessibilityFlags.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace vistrel {

VButton::VButton(const QString& text, Kind kind, QWidget* parent) : QAbstractButton(parent), m_kind(kind) {
    setText(text);
    setObjectName(QStringLiteral("button"));
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void VButton::setKind(Kind kind) {
    m_kind = kind;
    update();
}

void VButton::setCompact(bool compact) {
    m_compact = compact;
    updateGeometry();
    update();
}

void VButton::setFullWidth(bool fullWidth) {
    m_fullWidth = fullWidth;
    setSizePolicy(fullWidth ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
    updateGeometry();
}

QSizeF VButton::padding(const ResolvedTheme& theme, bool compact) {
    const double factor = ThemeMetrics::densityFactor(theme);
    return {(compact ? 8 : 12) * factor, std::round((compact ? 6 : 7) * factor)};
}

VButton::Colors VButton::colors(Kind kind, bool compact, const ResolvedTheme& theme) {
    const ThemePalette& p = theme.palette;
    const bool thick = theme.style.outlineWidth > 1;
    switch (kind) {
    case Kind::primary:
        return {VColor::onGold.color(p), VColor::gold.color(p), (thick ? VColor::line : VColor::gold).color(p), true};
    case Kind::record:
        return {VColor::onCoral.color(p), VColor::coral.color(p), (thick ? VColor::line : VColor::coral).color(p), true};
    case Kind::ghost:
        return {VColor::text.color(p), (compact ? VColor::card2 : VColor::card).color(p), VColor::line.color(p), false};
    }
    return {};
}

QFont VButton::buttonFont() const {
    return ThemeFonts::font(ThemeFonts::Family::system, m_compact ? 12 : 13,
                            m_kind == Kind::ghost ? QFont::Medium : QFont::DemiBold);
}

QSize VButton::sizeHint() const {
    const ResolvedTheme& theme = ThemeContext::of(this);
    const QFontMetricsF metrics(buttonFont());
    const QSizeF pad = padding(theme, m_compact);
    return {int(std::ceil(metrics.horizontalAdvance(text()) + 2 * pad.width())) + 2 * kFocusGutter,
            int(std::ceil(metrics.height() + 2 * pad.height())) + 2 * kFocusGutter};
}

bool VButton::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::HoverEnter:
        m_hover = true;
        update();
        break;
    case QEvent::HoverLeave:
        m_hover = false;
        update();
        break;
    default:
        break;
    }
    return QAbstractButton::event(event);
}

void VButton::paintEvent(QPaintEvent*) {
    const ResolvedTheme& theme = ThemeContext::of(this);
    const Colors c = colors(m_kind, m_compact, theme);
    const QRectF box = QRectF(rect()).adjusted(kFocusGutter, kFocusGutter, -kFocusGutter, -kFocusGutter);
    const double radius = ThemeMetrics::radius(theme, m_compact ? 9 : 10);
    const QPainterPath shape = ThemePainting::rounded(box, radius);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) painter.setOpacity(0.45);
    if (isDown() && !AccessibilityFlags::shared().reduceMotion()) {
        painter.translate(box.center());
        painter.scale(0.97, 0.97);
        painter.translate(-box.center());
    }
    if (c.hardShadow) ThemePainting::hardShadow(painter, shape, theme);
    ThemePainting::materialBacking(painter, shape, theme, ThemeContext::reduceTransparency(this));
    painter.setPen(Qt::NoPen);
    painter.setBrush(c.background);
    painter.drawPath(shape);
    ThemePainting::strokeInside(painter, box, radius, QPen(c.border, theme.style.outlineWidth));
    if (m_hover && isEnabled()) {
        painter.setBrush(QColor(255, 255, 255, 15));
        painter.drawPath(shape);
    }
    painter.setFont(buttonFont());
    painter.setPen(c.foreground);
    painter.drawText(box, Qt::AlignCenter, text());
    if (hasFocus())
        ThemePainting::strokeInside(painter, box.adjusted(-3, -3, 3, 3), radius + 3,
                                    QPen(VColor::gold.color(theme.palette), 2));
}

} // namespace vistrel
