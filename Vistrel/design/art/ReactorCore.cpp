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
    phase_ = phase;
    drawn_ = QImage();
    update();
}

void ReactorCore::setCountdown(std::optional<int> countdown) {
    countdown_ = countdown;
    drawn_ = QImage();
    update();
}

void ReactorCore::setHover(bool hover) {
    hover_ = hover;
    drawn_ = QImage();
    update();
}

void ReactorCore::setLabel(std::optional<QString> label) {
    label_ = std::move(label);
    drawn_ = QImage();
    update();
}

QSize ReactorCore::sizeHint() const {
    const int side = int(ReactorArt::kCoreSide) + 2 * kGlowMargin;
    return {side, side};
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
