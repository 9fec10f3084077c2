#include "Vistrel/design/art/ArcReactor.h"

#include "Vistrel/design/theme/AccessibilityFlags.h"
#include "Vistrel/design/theme/AnimationClock.h"
#include "Vistrel/design/theme/ThemeContext.h"

#include <QPainter>

#include <cmath>

namespace vistrel {

ArcReactor::ArcReactor(double side, QWidget* parent)
    : QWidget(parent), side_(side), charge_([](double) { return 0.0; }), clock_(&AnimationClock::system()) {
    setObjectName(QStringLiteral("reactor.rings"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(&frames_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    connect(&AccessibilityFlags::shared(), &AccessibilityFlags::changed, this, &ArcReactor::schedule);
    schedule();
}

void ArcReactor::setPhase(ReactorPhase phase) {
    phase_ = phase;
    schedule();
    update();
}

void ArcReactor::setCharge(std::function<double(double)> charge) {
    charge_ = std::move(charge);
    update();
}

void ArcReactor::setHover(bool hover) {
    hover_ = hover;
    schedule();
    update();
}

void ArcReactor::setRunning(bool running) {
    running_ = running;
    schedule();
}

void ArcReactor::setBoot(double boot) {
    boot_ = boot;
    update();
}

void ArcReactor::setClock(AnimationClock* clock) {
    clock_ = clock;
    update();
}

double ArcReactor::artTime() const {
    return AccessibilityFlags::shared().reduceMotion() ? 0 : clock_->seconds();
}

std::optional<int> ArcReactor::frameInterval() const {
    if (!running_ || AccessibilityFlags::shared().reduceMotion()) return std::nullopt;
    return hover_ || phase_ != ReactorPhase::idle ? 16 : 50;
}

void ArcReactor::schedule() {
    if (const std::optional<int> interval = frameInterval()) frames_.start(*interval);
    else frames_.stop();
}

QSize ArcReactor::sizeHint() const {
    const int side = int(std::ceil(side_));
    return {side, side};
}

void ArcReactor::paintEvent(QPaintEvent*) {
    const double b = std::clamp(std::isnan(boot_) ? 0.0 : boot_, 0.0, 1.0);
    if (b <= 0) return;
    const double side = std::min({double(width()), double(height()), side_});
    const QRectF square(QPointF(width() / 2.0 - side / 2, height() / 2.0 - side / 2), QSizeF(side, side));
    QPainter painter(this);
    painter.setOpacity(b);
    const double scale = ReactorArt::bootScale(b);
    painter.translate(square.center());
    painter.scale(scale, scale);
    painter.translate(-square.center());
    const double t = artTime();
    const double charge = charge_ ? charge_(t) : 0; // asked once a frame, whatever the phase
    // Booted and idle, it redraws from its still parts (a welcome screen shows it so for as long
    // as it is open, hovered: every display frame).
    if (phase_ == ReactorPhase::idle && b >= 1)
        return idleRings_.paint(painter, size(), devicePixelRatioF(), square, t, hover_, ThemeContext::of(this));
    ReactorArt::paintRings(painter, square, phase_, t, charge, hover_, ThemeContext::of(this));
}

bool ArcReactor::event(QEvent* event) {
    if (event->type() == ThemeContext::themeChangedEvent()) idleRings_.clear();
    return QWidget::event(event);
}

} // namespace vistrel
