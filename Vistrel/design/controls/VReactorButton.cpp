#include "Vistrel/design/controls/VReactorButton.h"

#include "Vistrel/design/theme/AccessibilityFlags.h"
#include "Vistrel/design/theme/AnimationClock.h"
#include "Vistrel/design/art/ReactorArt.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"

#include <QPainter>

#include <cmath>

namespace vistrel {

VReactorButton::VReactorButton(double side, const QString& label, QWidget* parent)
    : QAbstractButton(parent), side_(side), clock_(&AnimationClock::system()), stoppedAt_(clock_->seconds()) {
    setText(label);
    setAccessibleName(label);
    setObjectName(QStringLiteral("record.button"));
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(&frames_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    connect(&AccessibilityFlags::shared(), &AccessibilityFlags::changed, this, &VReactorButton::schedule);
    schedule();
}

void VReactorButton::setRunning(bool running) {
    running_ = running;
    schedule();
}

void VReactorButton::setClock(AnimationClock* clock) {
    clock_ = clock;
    shift_ = 0;
    stoppedAt_ = clock_->seconds();
    update();
}

double VReactorButton::seconds() const {
    if (AccessibilityFlags::shared().reduceMotion()) return 0;
    return (frames_.isActive() ? clock_->seconds() : stoppedAt_) - shift_;
}

void VReactorButton::schedule() {
    const bool moving = running_ && !AccessibilityFlags::shared().reduceMotion();
    // The rings go on from where they stood, not from where the clock has got to meanwhile.
    if (moving && !frames_.isActive()) shift_ += clock_->seconds() - stoppedAt_;
    if (!moving && frames_.isActive()) stoppedAt_ = clock_->seconds();
    if (moving) frames_.start(hover_ ? 16 : 50);
    else frames_.stop();
}

QSize VReactorButton::sizeHint() const {
    const int side = int(std::ceil(side_));
    return {side, side};
}

bool VReactorButton::event(QEvent* event) {
    if (event->type() == ThemeContext::themeChangedEvent()) {
        core_ = QImage();
        rings_.clear();
    }
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave) {
        hover_ = event->type() == QEvent::HoverEnter;
        schedule();
        update();
    }
    return QAbstractButton::event(event);
}

bool VReactorButton::hitButton(const QPoint& pos) const {
    const QPointF d = QPointF(pos) - QRectF(rect()).center();
    return std::hypot(d.x(), d.y()) <= std::min(width(), height()) / 2.0;
}

const QImage& VReactorButton::core(const QRectF& frame) {
    if (layerFits(core_, size(), devicePixelRatioF()) && coreHover_ == hover_ && coreLabel_ == text()) return core_;
    coreHover_ = hover_;
    coreLabel_ = text();
    const ResolvedTheme& theme = ThemeContext::of(this);
    core_ = paintedLayer(size(), devicePixelRatioF(), [&](QPainter& painter) {
        if (hover_) {
            QPainterPath disc;
            disc.addEllipse(frame);
            ThemePainting::softShadow(painter, disc, VColor::gold.opacity(0.6).color(theme.palette), 24);
        }
        ReactorArt::paintCore(painter, frame, ReactorPhase::idle, std::nullopt, hover_, text(), theme);
    });
    return core_;
}

void VReactorButton::paintEvent(QPaintEvent*) {
    const ResolvedTheme& theme = ThemeContext::of(this);
    const double side = std::min(width(), height());
    const QRectF square(QPointF(width() / 2.0 - side / 2, height() / 2.0 - side / 2), QSizeF(side, side));
    QPainter painter(this);
    rings_.paint(painter, size(), devicePixelRatioF(), square, seconds(), hover_, theme);
    const double core = ReactorArt::kCoreSide;
    const QRectF frame(square.center() - QPointF(core / 2, core / 2), QSizeF(core, core));
    painter.drawImage(QPointF(0, 0), this->core(frame));
    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(VColor::gold.color(theme.palette), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(frame.adjusted(-4, -4, 4, 4));
    }
}

} // namespace vistrel
