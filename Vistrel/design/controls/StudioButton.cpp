#include "Vistrel/design/controls/StudioButton.h"

#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/StudioLook.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace vistrel {

StudioButton::StudioButton(const QString& text, bool prominent, bool fullWidth, QWidget* parent)
    : QAbstractButton(parent), m_prominent(prominent), m_fullWidth(fullWidth) {
    setText(text);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(fullWidth ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void StudioButton::setProminent(bool prominent) {
    m_prominent = prominent;
    update();
}

void StudioButton::setFullWidth(bool fullWidth) {
    m_fullWidth = fullWidth;
    setSizePolicy(fullWidth ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
    updateGeometry();
}

QFont StudioButton::labelFont() const {
    return ThemeFonts::font(ThemeFonts::Family::system, 12.5, QFont::Medium);
}

QSize StudioButton::sizeHint() const {
    const QFontMetricsF metrics(labelFont());
    return {int(std::ceil(metrics.horizontalAdvance(text()) + 2 * 10)) + 2 * kRingRoom,
            int(std::ceil(metrics.height() + 2 * 6)) + 2 * kRingRoom};
}

QRectF StudioButton::faceRect() const {
    return QRectF(rect()).adjusted(kRingRoom, kRingRoom, -kRingRoom, -kRingRoom);
}

double StudioButton::drawnOpacity() const {
    if (!isEnabled()) return 0.45;
    return isDown() ? 0.8 : 1;
}

bool StudioButton::event(QEvent* event) {
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave) {
        m_hover = event->type() == QEvent::HoverEnter;
        update();
    }
    return QAbstractButton::event(event);
}

bool StudioButton::hitButton(const QPoint& pos) const {
    return ThemePainting::rounded(faceRect(), StudioLook::radius(this, kRadius))
        .contains(QPointF(pos) + QPointF(0.5, 0.5));
}

void StudioButton::paintEvent(QPaintEvent*) {
    const QRectF face = faceRect();
    const double radius = StudioLook::radius(this, kRadius);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(drawnOpacity());
    const QColor fill = StudioLook::color(this, m_prominent ? VColor::violet
                                                : m_hover   ? VColor::card2
                                                            : VColor::card);
    const QColor border = StudioLook::color(this, m_prominent ? VColor::violet : VColor::line);
    StudioLook::face(painter, face, radius, fill, border, 1);
    painter.setFont(labelFont());
    painter.setPen(StudioLook::color(this, m_prominent ? VColor::onViolet : VColor::text));
    painter.drawText(face, Qt::AlignCenter, text());
    if (hasFocus())
        ThemePainting::strokeInside(painter, face.adjusted(-2, -2, 2, 2), radius + 2,
                                    QPen(StudioLook::color(this, VColor::gold), 2));
}

} // namespace vistrel
