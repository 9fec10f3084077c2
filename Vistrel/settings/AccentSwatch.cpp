#include "Vistrel/settings/AccentSwatch.h"

#include "Vistrel/design/theme/AppThemeTexts.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/VColor.h"

#include <QPainter>

namespace vistrel {

AccentSwatch::AccentSwatch(ThemeAccent accent, bool glass, QWidget* parent)
    : QAbstractButton(parent), accent_(accent), glass_(glass) {
    setObjectName(QStringLiteral("settings.appearance.accent.") + enumText(accent));
    setToolTip(AppThemeTexts::title(accent));
    setText(AppThemeTexts::title(accent));
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
}

QColor AccentSwatch::color() const {
    return QColor(glass_ ? ThemeAccents::glassHex(accent_) : ThemeAccents::swatchHex(accent_));
}

void AccentSwatch::setSelected(bool selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    update();
}

bool AccentSwatch::hitButton(const QPoint& pos) const {
    const QPointF d = QPointF(pos) - QRectF(rect()).center();
    return d.x() * d.x() + d.y() * d.y() <= (width() / 2.0) * (width() / 2.0);
}

void AccentSwatch::paintEvent(QPaintEvent*) {
    const ResolvedTheme& theme = ThemeContext::of(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF center = QRectF(rect()).center();
    painter.setPen(Qt::NoPen);
    painter.setBrush(color());
    painter.drawEllipse(center, kDiameter / 2.0, kDiameter / 2.0);
    const double width = selected_ ? 2 : 1;
    const double ring = kDiameter / 2.0 + 3 - width / 2;
    painter.setPen(QPen(VColor::text.opacity(selected_ ? 0.9 : 0.15).color(theme.palette), width));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(center, ring, ring);
}

} // namespace vistrel
