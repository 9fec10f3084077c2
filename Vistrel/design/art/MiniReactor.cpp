#include "Vistrel/design/art/MiniReactor.h"

#include "Vistrel/design/theme/AccessibilityFlags.h"
#include "Vistrel/design/theme/AnimationClock.h"
#include "Vistrel/design/art/ReactorArt.h"
#include "Vistrel/design/theme/ThemeContext.h"

#include <QPainter>

namespace vistrel {

MiniReactor::MiniReactor(QWidget* parent) : QWidget(parent), clock_(&AnimationClock::system()) {
    setObjectName(QStringLiteral("reactor.mini"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    frames_.setInterval(1000 / 30);
    connect(&frames_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    connect(&AccessibilityFlags::shared(), &AccessibilityFlags::changed, this, &MiniReactor::schedule);
    schedule();
}

void MiniReactor::setPaused(bool paused) {
    paused_ = paused;
    schedule();
    update();
}

void MiniReactor::setClock(AnimationClock* clock) {
    clock_ = clock;
    update();
}

double MiniReactor::breath() const {
    return ReactorArt::miniBreath(clock_->seconds(), paused_, AccessibilityFlags::shared().reduceMotion());
}

void MiniReactor::schedule() {
    if (paused_ || AccessibilityFlags::shared().reduceMotion()) frames_.stop();
    else frames_.start();
}

QSize MiniReactor::sizeHint() const {
    const int side = int(ReactorArt::kMiniSide) + 2 * kGlowMargin;
    return {side, side};
}

void MiniReactor::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const double side = ReactorArt::kMiniSide;
    const QRectF frame(QPointF(width() / 2.0 - side / 2, height() / 2.0 - side / 2), QSizeF(side, side));
    ReactorArt::paintMini(painter, frame, paused_, breath(), ThemeContext::of(this));
}

} // namespace vistrel
