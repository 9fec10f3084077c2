#include "Vistrel/recording/hud/HUDBootSweep.h"

#include "Vistrel/design/theme/AccessibilityFlags.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/VColor.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace vistrel {

HUDBootSweep::HUDBootSweep(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    frames_.setInterval(16);
    connect(&frames_, &QTimer::timeout, this,
            [this] { setProgress(double(clock_.elapsed()) / kBootMs); });
    hide();
}

void HUDBootSweep::start() {
    if (AccessibilityFlags::shared().reduceMotion()) return setProgress(1);
    clock_.start();
    setProgress(0);
    frames_.start();
}

void HUDBootSweep::setProgress(double progress) {
    progress_ = std::clamp(progress, 0.0, 1.0);
    const bool sweeping = progress_ < 1;
    if (!sweeping) frames_.stop();
    setVisible(sweeping);
    if (sweeping) raise();
    update();
    emit progressed(progress_);
}

void HUDBootSweep::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const ResolvedTheme& theme = ThemeContext::of(this);
    const QColor gold = VColor::gold.color(theme.palette);
    const double y = progress_ * height();
    const auto band = [&](double thickness, double opacity) {
        QLinearGradient gradient(0, 0, width(), 0);
        QColor clear = gold;
        clear.setAlphaF(0);
        QColor lit = gold;
        lit.setAlphaF(float(opacity));
        gradient.setColorAt(0, clear);
        gradient.setColorAt(0.5, lit);
        gradient.setColorAt(1, clear);
        painter.fillRect(QRectF(0, y - thickness / 2, width(), thickness), gradient);
    };
    // The glow under the line, then the line itself.
    band(16, 0.12);
    band(8, 0.2);
    band(2, 0.9);
}

} // namespace vistrel
