#include "Vistrel/design/art/ReactorCore.h"

#include "Vistrel/design/theme/ThemeContext.h"

#include <QPainter>

namespace vistrel {

ReactorCore::ReactorCore(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("reactor.core"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ReactorCore::setPhase(ReactorPhase phase) {
    m_phase = phase;
    update();
}

void ReactorCore::setCountdown(std::optional<int> countdown) {
    m_countdown = countdown;
    update();
}

void ReactorCore::setHover(bool hover) {
    m_hover = hover;
    update();
}

void ReactorCore::setLabel(std::optional<QString> label) {
    m_label = std::move(label);
    update();
}

QSize ReactorCore::sizeHint() const {
    const int side = int(ReactorArt::kCoreSide) + 2 * kGlowMargin;
    return {side, side};
}

void ReactorCore::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const double side = ReactorArt::kCoreSide;
    const QRectF frame(QPointF(width() / 2.0 - side / 2, height() / 2.0 - side / 2), QSizeF(side, side));
    ReactorArt::paintCore(painter, frame, m_phase, m_countdown, m_hover, m_label, ThemeContext::of(this));
}

} // namespace vistrel
