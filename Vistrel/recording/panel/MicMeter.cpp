#include "Vistrel/recording/panel/MicMeter.h"

#include "Vistrel/design/theme/AccessibilityFlags.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/VColor.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

QFont captionFont(const QWidget*) {
    return ThemeFonts::font(ThemeFonts::Family::system, 11);
}

// A few bars of a waveform, struck through when no sound arrives.
void paintWaveform(QPainter& painter, const QRectF& rect, const QColor& color, bool slashed) {
    painter.save();
    painter.setPen(QPen(color, 1.6, Qt::SolidLine, Qt::RoundCap));
    const double heights[] = {0.35, 0.7, 1.0, 0.55, 0.8, 0.4};
    const double step = rect.width() / 6;
    for (int i = 0; i < 6; ++i) {
        const double x = rect.left() + step * (i + 0.5);
        const double half = rect.height() * heights[i] / 2;
        painter.drawLine(QPointF(x, rect.center().y() - half), QPointF(x, rect.center().y() + half));
    }
    if (slashed) painter.drawLine(rect.topLeft() + QPointF(1, 1), rect.bottomRight() - QPointF(1, 1));
    painter.restore();
}

} // namespace

MicMeter::Tone MicMeter::tone(double level) {
    if (level > kRedAbove) return Tone::red;
    if (level > kOrangeAbove) return Tone::orange;
    return Tone::green;
}

QColor MicMeter::color(Tone tone) {
    switch (tone) {
    case Tone::red:
        return QColor(0xE5, 0x48, 0x3E);
    case Tone::orange:
        return QColor(0xF0, 0x8C, 0x1A);
    case Tone::green:
        return QColor(0x34, 0xB8, 0x5A);
    }
    return {};
}

QString MicMeter::caption(double level) {
    return hearing(level) ? tr("Hearing you") : tr("Speak to test");
}

MicMeter::MicMeter(QWidget* parent) : QWidget(parent) {
    setToolTip(tr("Live microphone level"));
    setAccessibleName(tr("Live microphone level"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    slide_.setDuration(kAnimationMs);
    slide_.setEasingCurve(QEasingCurve::Linear);
    connect(&slide_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        shown_ = value.toDouble();
        update();
    });
}

void MicMeter::setLevel(double level) {
    level = std::isfinite(level) ? std::clamp(level, 0.0, 1.0) : 0.0;
    level_ = level;
    slide_.stop();
    if (AccessibilityFlags::shared().reduceMotion() || !isVisible()) {
        shown_ = level;
        update();
        return;
    }
    slide_.setStartValue(shown_);
    slide_.setEndValue(level);
    slide_.start();
}

QSize MicMeter::sizeHint() const {
    const QFontMetrics metrics(captionFont(this));
    return {220, std::max(18, metrics.height())};
}

void MicMeter::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ThemePalette& palette = ThemeContext::of(this).palette;
    const QColor secondary = VColor::muted.color(palette);
    const QRectF area = rect();

    paintWaveform(painter, QRectF(0, area.center().y() - 6, kIconWidth, 12), secondary, !hearing(level_));

    const double trackLeft = kIconWidth + kSpacing;
    const double trackWidth = std::max(0.0, area.width() - trackLeft - kSpacing - kCaptionWidth);
    const QRectF track(trackLeft, area.center().y() - kBarHeight / 2.0, trackWidth, kBarHeight);
    QColor quaternary = VColor::text.color(palette);
    quaternary.setAlphaF(0.12);
    painter.setPen(Qt::NoPen);
    painter.setBrush(quaternary);
    painter.drawRoundedRect(track, kBarHeight / 2.0, kBarHeight / 2.0);
    const double filled = trackWidth * std::clamp(shown_, 0.0, 1.0);
    if (filled > 0) {
        painter.setBrush(color(tone(level_)));
        // Narrower than the bar's height, the capsule becomes a dot that grows.
        const QRectF bar(track.left(), track.top(), filled, track.height());
        const double radius = std::min(filled, double(kBarHeight)) / 2;
        painter.drawRoundedRect(bar, radius, kBarHeight / 2.0);
    }

    painter.setFont(captionFont(this));
    painter.setPen(secondary);
    painter.drawText(QRectF(track.right() + kSpacing, 0, kCaptionWidth, area.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, caption(level_));
}

} // namespace vistrel
