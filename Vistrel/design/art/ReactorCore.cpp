#include "Vistrel/design/art/ReactorCore.h"

#include "Vistrel/design/art/ArtLayers.h"
#include "Vistrel/design/theme/ThemeContext.h"

#include <QPainter>

namespace vistrel {

ReactorCore::ReactorCore(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("reactor.core"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ReactorCore::setPhase(ReactorPhase phase) {
    if (phase_ == phase) return;
    phase_ = phase;
    redraw();
}

void ReactorCore::setCountdown(std::optional<int> countdown) {
    if (countdown_ == countdown) return;
    countdown_ = countdown;
    redraw();
}

void ReactorCore::setHover(bool hover) {
    if (hover_ == hover) return;
    hover_ = hover;
    redraw();
}

void ReactorCore::setLabel(std::optional<QString> label) {
    if (label_ == label) return;
    label_ = std::move(label);
    redraw();
}

QSize ReactorCore::sizeHint() const {
    const int side = int(ReactorArt::kCoreSide) + 2 * kGlowMargin;
    return {side, side};
}

void ReactorCore::redraw() {
    drawn_ = QImage();
    update();
}

bool ReactorCore::event(QEvent* event) {
    if (event->type() == ThemeContext::themeChangedEvent()) drawn_ = QImage();
    return QWidget::event(event);
}

void ReactorCore::paintEvent(QPaintEvent*) {
    // Drawn once until what it shows changes: the rings under it redraw many times a second,
    // and it with them.
    if (!layerFits(drawn_, size(), devicePixelRatioF())) {
        const double side = ReactorArt::kCoreSide;
        const QRectF frame(QPointF(width() / 2.0 - side / 2, height() / 2.0 - side / 2), QSizeF(side, side));
        drawn_ = paintedLayer(size(), devicePixelRatioF(), [&](QPainter& painter) {
            ReactorArt::paintCore(painter, frame, phase_, countdown_, hover_, label_, ThemeContext::of(this));
        });
    }
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), drawn_);
}

} // namespace vistrel
