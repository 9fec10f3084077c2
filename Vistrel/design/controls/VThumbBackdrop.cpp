#include "Vistrel/design/controls/VThumbBackdrop.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/VColor.h"

#include <QPainter>

namespace vistrel {

VThumbBackdrop::VThumbBackdrop(const QStringList& colors, double opacity, QWidget* parent)
    : QWidget(parent), colors_(colors), opacity_(opacity) {
    setObjectName(QStringLiteral("thumb.backdrop"));
}

VThumbBackdrop* VThumbBackdrop::brand(QWidget* parent) {
    return new VThumbBackdrop({QStringLiteral("#6C3BFF"), QStringLiteral("#FF5C7A")}, 0.6, parent);
}

void VThumbBackdrop::paint(QPainter& painter, const QRectF& rect, const QStringList& colors, double opacity,
                           const QWidget* themed) {
    const ResolvedTheme& theme = ThemeContext::of(themed);
    if (theme.theme() == AppTheme::mono || theme.theme() == AppTheme::retro) {
        painter.fillRect(rect, VColor::card2.color(theme.palette));
        return;
    }
    if (colors.isEmpty()) return;
    QLinearGradient gradient(rect.topLeft(), rect.bottomRight());
    for (qsizetype i = 0; i < colors.size(); ++i)
        gradient.setColorAt(colors.size() == 1 ? 0 : double(i) / double(colors.size() - 1), hexColor(colors[i]));
    painter.save();
    painter.setOpacity(painter.opacity() * opacity);
    painter.fillRect(rect, gradient);
    painter.restore();
}

void VThumbBackdrop::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint(painter, rect(), colors_, opacity_, this);
}

} // namespace vistrel
