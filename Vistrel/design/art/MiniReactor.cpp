#include "Vistrel/design/art/MiniReactor.h"

#include "Vistrel/design/theme/AccessibilityFlags.h"
#include "Vistrel/design/theme/AnimationClock.h"
#include "Vistrel/design/art/ReactorArt.h"
#include "Vistrel/design/theme/ThemeContext.h"

#include <QPainter>

namespace vistrel {

MiniReactor::MiniReactor(QWidget* parent) : QWidget(parent), m_clock(&AnimationClock::system()) {
    setObjectName(QStringLiteral("reactor.mini"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_frames.setInterval(1000 / 30);
    connect(&m_frames, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    connect(&AccessibilityFlags::shared(), &AccessibilityFlags::changed, this, &MiniReactor::schedule);
    schedule();
}

void MiniReactor::setPaused(bool paused) {
    m_paused = paused;
    schedule();
    update();
}

void MiniReactor::setClock(AnimationClock* clock) {
    m_clock = clock;
    update();
}

double MiniReactor::breath() const {
    return ReactorArt::miniBreath(m_clock->seconds(), m_paused, AccessibilityFlags::shared().reduceMotion());
}

void MiniReactor::schedule() {
    if (m_paused || AccessibilityFlags::shared().reduceMotion()) m_frames.stop();
    else m_frames.start();
}

QSize MiniReactor::sizeHint() const {
    const int side = int(ReactorArt::kMiniSide) + 2 * kGlowMargin;
    return {side, side};
}

void MiniReactor::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const double side = ReactorArt::kMiniSide;
    const QRectF frame(QPointF(width() / 2.0 - side / 2, height() / 2.0 - side / 2), QSizeF(side, side));
    ReactorArt::paintMini(painter, frame, m_paused, breath(), ThemeContext::of(this));
}

} // namespace vistrel
