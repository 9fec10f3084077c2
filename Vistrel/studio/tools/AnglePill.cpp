#include "Vistrel/studio/tools/AnglePill.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"

#include <QFontMetricsF>
#include <QPainter>

namespace vistrel {

AnglePill::AnglePill(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("zoom.angle.name"));
}

QFont AnglePill::font() const {
    QFont label = ThemeFonts::labelFont(ThemeContext::of(this), 10, QFont::DemiBold);
    label.setLetterSpacing(QFont::AbsoluteSpacing, 1.4);
    return label;
}

void AnglePill::setText(const QString& text) {
    if (text_ == text) return;
    text_ = text;
    setAccessibleName(tr("Angle: %1").arg(text));
    updateGeometry();
    update();
}

QSize AnglePill::sizeHint() const {
    const QFontMetricsF metrics(font());
    return QSize(static_cast<int>(std::ceil(metrics.horizontalAdvance(text_.toUpper()) + 16)),
                 static_cast<int>(std::ceil(metrics.height() + 6)));
}

void AnglePill::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const ThemePalette& palette = ThemeContext::of(this).palette;
    const QRectF face(rect());
    painter.fillPath(ThemePainting::rounded(face, face.height() / 2), VColor::gold.opacity(0.14).color(palette));
    painter.setFont(font());
    painter.setPen(VColor::gold.color(palette));
    painter.drawText(face, Qt::AlignCenter, text_.toUpper());
}

} // namespace vistrel
