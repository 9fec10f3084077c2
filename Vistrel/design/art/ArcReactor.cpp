#include "Vistrel/design/art/ArcReactor.h"

#include "Vistrel/design/theme/AccessibilityFlags.h"
#include "Vistrel/design/theme/AnimationClock.h"
#include "Vistrel/design/theme/ThemeContext.h"

#include <QPainter>

#include <cmath>

namespace vistrel {

ArcReactor::ArcReactor(double side, QWidget* parent)
    : QWidget(parent), m_side(side), m_charge([](double) { return 0.0; }), m_clock(&AnimationClock::system()) {
    setObjectName(QStringLiteral("reactor.rings"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(&m_frames, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    connect(&AccessibilityFlags::shared(), &AccessibilityFlags::changed, this, &ArcReactor::schedule);
    schedule();
}

void ArcReactor::setPhase(ReactorPhase phase) {
    m_phase = phase;
    schedule();
    update();
}

void ArcReactor::setCharge(std::function<double(double)> charge) {
    m_charge = std::move(charge);
    update();
}

void ArcReactor::setHover(bool hover) {
    m_hover = hover;
    schedule();
    update();
}

void ArcReactor::setRunning(bool running) {
    m_running = running;
    schedule();
}

void ArcReactor::setBoot(double boot) {
    m_boot = boot;
    update();
}

void ArcReactor::setClock(AnimationClock* clock) {
    m_clock = clock;
    update();
}

double ArcReactor::artTime() const {
    return AccessibilityFlags::shared().reduceMotion() ? 0 : m_clock->seconds();
}

std::optional<int> ArcReactor::frameInterval() const {
    if (!m_running || AccessibilityFlags::shared().reduceMotion()) return std::nullopt;
    return m_hover || m_phase != ReactorPhase::idle ? 16 : 50;
}

void ArcReactor::schedule() {
    if (const std::optional<int> interval = frameInterval()) m_frames.start(*interval);
    else m_frames.stop();
}

QSize ArcReactor::sizeHint() const {
    const int side = int(std::ceil(m_side));
    return {side, side};
}

void ArcReactor::paintEvent(QPaintEvent*) {
    const double b = std::clamp(std::isnan(m_boot) ? 0.0 : m_boot, 0.0, 1.0);
    if (b <= 0) return;
    const double side = std::min({double(width()), double(height()), m_side});
    const QRectF square(QPointF(width() / 2.0 - side / 2, height() / 2.0 - side / 2), QSizeF(side, side));
    QPainter painter(this);
    painter.setOpacity(b);
    const double scale = ReactorArt::bootScale(b);
    painter.translate(square.center());
    painter.scale(scale, scale);
    painter.translate(-square.center());
    const double t = artTime();
    ReactorArt::paintRings(painter, square, m_phase, t, m_charge ? m_charge(t) : 0, m_hover, ThemeContext::of(this));
}

} // namespace vistrel
