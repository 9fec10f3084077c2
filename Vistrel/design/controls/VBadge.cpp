#include "Vistrel/design/controls/VBadge.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"

#include <QFontMetricsF>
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
}

} // namespace vistrel
