#include "Vistrel/onboarding/OnboardingProgress.h"

#include "Vistrel/design/theme/ThemeContext.h"

#include <QPainter>

#include <algorithm>

namespace vistrel {

namespace {

constexpr double kHeight = 6;
constexpr double kDot = 6;
constexpr double kCurrent = 18;
constexpr double kGap = 6;

} // namespace

OnboardingProgress::OnboardingProgress(int count, QWidget* parent) : QWidget(parent), count_(std::max(count, 0)) {
    setObjectName(QStringLiteral("onboarding.progress"));
    setFixedSize(sizeHint());
    setCurrent(0);
}

void OnboardingProgress::setCurrent(int current) {
    current_ = current;
    setAccessibleName(tr("Step %1 of %2").arg(current_ + 1).arg(count_));
    update();
}

QSize OnboardingProgress::sizeHint() const {
    if (count_ == 0) return {0, int(kHeight)};
    return {int(kCurrent + (count_ - 1) * (kDot + kGap)), int(kHeight)};
}

void OnboardingProgress::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    double x = 0;
    for (int i = 0; i < count_; ++i) {
        const double width = i == current_ ? kCurrent : kDot;
        const VColor color = i == current_ ? VColor::gold : i < current_ ? VColor::gold.opacity(0.45) : VColor::line;
        painter.setBrush(ThemeContext::color(this, color));
        painter.drawRoundedRect(QRectF(x, 0, width, kHeight), kHeight / 2, kHeight / 2);
        x += width + kGap;
    }
}

} // namespace vistrel
