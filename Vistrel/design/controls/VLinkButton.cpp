#include "Vistrel/design/controls/VLinkButton.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/VColor.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace vistrel {
namespace {

QFont linkFont() {
    return ThemeFonts::font(ThemeFonts::Family::system, 12, QFont::Medium);
}

} // namespace

VLinkButton::VLinkButton(const QString& text, QWidget* parent) : QAbstractButton(parent) {
    setText(text);
    setObjectName(QStringLiteral("link.button"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize VLinkButton::sizeHint() const {
    const QFontMetricsF metrics(linkFont());
    return {int(std::ceil(metrics.horizontalAdvance(text()))), int(std::ceil(metrics.height()))};
}

void VLinkButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(linkFont());
    painter.setPen(VColor::gold.opacity(isDown() ? 0.7 : 1).color(ThemeContext::of(this).palette));
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, text());
    if (hasFocus()) {
        painter.setPen(QPen(VColor::gold.color(ThemeContext::of(this).palette), 1));
        painter.drawLine(QPointF(0, height() - 0.5), QPointF(width(), height() - 0.5));
    }
}

} // namespace vistrel
