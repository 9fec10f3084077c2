#include "Vistrel/design/art/ReactorCore.h"

#include "Vistrel/design/theme/ThemeContext.h"

#include <QPainter>

namespace vistrel {

ReactorCore::ReactorCore(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("reactor.core"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ReactorCore::setPhase(ReactorPhase phase) {
    phase_ = phase;
    update();
}

void ReactorCore::setCountdown(std::optional<int> countdown) {
    countdown_ = countdown;
    update();
}

void ReactorCore::setHover(bool hover) {
    hover_ = hover;
    update();
}

void ReactorCore::setLabel(std::optional<QString> label) {
    label_ = std::move(label);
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
    ReactorArt::paintCore(painter, frame, phase_, countdown_, hover_, label_, ThemeContext::of(this));
}

} // namespace vistrel
