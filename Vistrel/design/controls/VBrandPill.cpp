#include "Vistrel/design/controls/VBrandPill.h"

#include "Vistrel/design/theme/BrandColors.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace vistrel {
namespace {

QFont pillFont() {
    return ThemeFonts::font(ThemeFonts::Family::system, 9, QFont::Bold);
}

} // namespace

VBrandPill::VBrandPill(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {
    setObjectName(QStringLiteral("brand.pill"));
    setAccessibleName(text);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void VBrandPill::setText(const QString& text) {
    text_ = text;
    setAccessibleName(text);
    updateGeometry();
    update();
}

QSize VBrandPill::sizeHint() const {
    const QFontMetricsF metrics(pillFont());
    return {int(std::ceil(metrics.horizontalAdvance(text_) + 8)), int(std::ceil(metrics.height() + 2))};
}

bool VBrandPill::event(QEvent* event) {
    if (event->type() == ThemeContext::themeChangedEvent()) updateGeometry();
    return QWidget::event(event);
}

void VBrandPill::paintEvent(QPaintEvent*) {
    const ResolvedTheme& theme = ThemeContext::of(this);
    const ThemePalette& p = theme.palette;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = rect();
    const double radius = box.height() / 2;
    QBrush fill;
    QColor ink;
    std::optional<QColor> outline;
    switch (theme.theme()) {
    case AppTheme::midnight:
        fill = BrandColors::gradient(box);
        ink = Qt::white;
        break;
    case AppTheme::retro:
        fill = BrandColors::yellow;
        ink = hexColor(p.text);
        outline = hexColor(p.lineBase);
        break;
    case AppTheme::mono:
    case AppTheme::glass:
        fill = hexColor(p.gold);
        ink = hexColor(p.onGold);
        break;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(ThemePainting::rounded(box, radius));
    if (outline) ThemePainting::strokeInside(painter, box, radius, QPen(*outline, 1));
    painter.setFont(pillFont());
    painter.setPen(ink);
    painter.drawText(box, Qt::AlignCenter, text_);
}

} // namespace vistrel
