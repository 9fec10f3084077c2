#include "Vistrel/studio/timeline/PlayheadLayer.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"

#include <QPainter>

#include <cmath>

namespace vistrel {
namespace {

constexpr double kKnobWidth = 12;
constexpr double kKnobHeight = 9;
constexpr double kLineWidth = 2;

} // namespace

PlayheadLayer::PlayheadLayer(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

QRect PlayheadLayer::strip(double x) const {
    const int left = static_cast<int>(std::floor(x - kKnobWidth / 2)) - 1;
    return {left, 0, static_cast<int>(kKnobWidth) + 3, height()};
}

void PlayheadLayer::setX(double x) {
    if (!std::isfinite(x) || x == x_) return;
    update(strip(x_));
    x_ = x;
    update(strip(x_));
}

void PlayheadLayer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ResolvedTheme& theme = ThemeContext::of(this);
    const QColor coral = VColor::coral.color(theme.palette);
    painter.fillRect(QRectF(x_ - kLineWidth / 2, 0, kLineWidth, height()), coral);
    painter.fillPath(ThemePainting::rounded(QRectF(x_ - kKnobWidth / 2, 0, kKnobWidth, kKnobHeight),
                                            ThemeMetrics::radius(theme, 3)),
                     coral);
}

} // namespace vistrel
