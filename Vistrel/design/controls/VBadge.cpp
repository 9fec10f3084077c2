#include "Vistrel/design/controls/VBadge.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace vistrel {
namespace {

QFont badgeFont() {
    return ThemeFonts::font(ThemeFonts::Family::system, 11, QFont::DemiBold);
}

} // namespace

VBadge::VBadge(const QString& text, Tone tone, QWidget* parent) : QWidget(parent), text_(text), tone_(tone) {
    setObjectName(QStringLiteral("badge"));
    setAccessibleName(text);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void VBadge::setPressable(bool on) {
    pressable_ = on;
    setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
    if (on) setCursor(Qt::PointingHandCursor);
    else unsetCursor();
    update();
}

void VBadge::mouseReleaseEvent(QMouseEvent* event) {
    if (!pressable_ || event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return QWidget::mouseReleaseEvent(event);
    event->accept();
    emit pressed();
}

void VBadge::mousePressEvent(QMouseEvent* event) {
    // A press on a pressable badge is its own, not its parent's (a card under it).
    if (pressable_) event->accept();
    else QWidget::mousePressEvent(event);
}

void VBadge::keyPressEvent(QKeyEvent* event) {
    if (pressable_ && (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        event->accept();
        emit pressed();
        return;
    }
    QWidget::keyPressEvent(event);
}

double VBadge::tintOpacity(Tone tone, const ResolvedTheme& theme) {
    return theme.palette.badgeTintOpacity + (tone == Tone::shared ? 0.04 : 0);
}

QSize VBadge::sizeHint() const {
    const QFontMetricsF metrics(badgeFont());
    return {int(std::ceil(metrics.horizontalAdvance(text_) + 14)), int(std::ceil(metrics.height() + 4))};
}

void VBadge::paintEvent(QPaintEvent*) {
    const ResolvedTheme& theme = ThemeContext::of(this);
    const ThemePalette& p = theme.palette;
    VColor foreground = VColor::green;
    VColor tint = VColor::green;
    if (tone_ == Tone::shared) {
        foreground = VColor::sharedText;
        tint = VColor::violet;
    } else if (tone_ == Tone::alert) {
        foreground = tint = VColor::coral;
    }
    const VColor backing = theme.style.usesMaterial ? VColor::token(&ThemePalette::hudInk) : VColor::ink;
    const QPainterPath shape = ThemePainting::rounded(rect(), ThemeMetrics::themedRadius(6));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(backing.opacity(p.badgeBackingOpacity).color(p));
    painter.drawPath(shape);
    painter.setBrush(tint.opacity(tintOpacity(tone_, theme)).color(p));
    painter.drawPath(shape);
    painter.setFont(badgeFont());
    painter.setPen(foreground.color(p));
    painter.drawText(rect(), Qt::AlignCenter, text_);
    if (pressable_ && hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(VColor::text.opacity(0.9).color(p), 1.5));
        painter.drawPath(ThemePainting::rounded(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), ThemeMetrics::themedRadius(6)));
    }
}

} // namespace vistrel
