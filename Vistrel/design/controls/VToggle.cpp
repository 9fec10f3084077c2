#include "Vistrel/design/controls/VToggle.h"

#include "Vistrel/design/theme/AccessibilityFlags.h"
#include "Vistrel/design/theme/AnimationClock.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace vistrel {
namespace {

constexpr double kSpacing = 8;
constexpr double kKnob = 13;

QFont labelFont() {
    return ThemeFonts::font(ThemeFonts::Family::system, 13);
}

// Relative luminance, as contrast ratios measure it.
double luminance(const QColor& colour) {
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A translucent colour as it shows over `under`.
QColor over(const QColor& colour, const QColor& under) {
    const double a = colour.alphaF();
    return QColor::fromRgbF(float(colour.redF() * a + under.redF() * (1 - a)),
                            float(colour.greenF() * a + under.greenF() * (1 - a)),
                            float(colour.blueF() * a + under.blueF() * (1 - a)));
}

// The theme's knob colour where it stands out from the track (as the track shows over the
// window); else white or black, whichever stands out more: a palette whose text is as dark as
// its lines would hide the knob.
QColor knobOn(const QColor& preferred, QColor track, const QColor& window) {
    track = over(track, window);
    if (contrast(preferred, track) >= 3) return preferred;
    return contrast(Qt::white, track) >= contrast(Qt::black, track) ? QColor(Qt::white) : QColor(Qt::black);
}

class ToggleAccessible final : public QAccessibleWidget {
public:
    explicit ToggleAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::CheckBox) {
        addControllingSignal(QStringLiteral("toggled(bool)"));
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isChecked();
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return button()->accessibleName().isEmpty() ? button()->text() : button()->accessibleName();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString& name) override {
        if (name == toggleAction() || name == pressAction()) button()->click();
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

QAccessibleInterface* toggleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("vistrel::VToggle") && object && object->isWidgetType())
        return new ToggleAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

void installToggleAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(toggleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

VToggle::VToggle(const QString& title, QWidget* parent) : VToggle(title, Options{}, parent) {}

VToggle::VToggle(const QString& title, const Options& options, QWidget* parent)
    : QAbstractButton(parent), options_(options), clock_(&AnimationClock::system()) {
    installToggleAccessibility();
    setText(title);
    setAccessibleName(title);
    setToolTip(options.help.value_or(title));
    setCheckable(true);
    setObjectName(QStringLiteral("toggle"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(options.label == Label::row ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
    frames_.setInterval(16);
    connect(&frames_, &QTimer::timeout, this, [this] {
        if (knobPosition() == (isChecked() ? 1.0 : 0.0)) frames_.stop();
        update();
    });
}

void VToggle::setClock(AnimationClock* clock) {
    clock_ = clock;
}

double VToggle::knobPosition() const {
    const double target = isChecked() ? 1 : 0;
    if (slideStart_ < 0) return target;
    const double progress = std::clamp((clock_->seconds() - slideStart_) / kSlideSeconds, 0.0, 1.0);
    const double eased = 1 - (1 - progress) * (1 - progress);
    return isChecked() ? eased : 1 - eased;
}

void VToggle::nextCheckState() {
    QAbstractButton::nextCheckState();
    if (AccessibilityFlags::shared().reduceMotion()) {
        slideStart_ = -1;
        return;
    }
    slideStart_ = clock_->seconds();
    frames_.start();
}

QSize VToggle::sizeHint() const {
    double width = kTrackWidth;
    double height = kTrackHeight;
    if (options_.label != Label::hidden) {
        const QFontMetricsF metrics(labelFont());
        width += metrics.horizontalAdvance(text()) + kSpacing;
        height = std::max(height, metrics.height());
    }
    return {int(std::ceil(width)), int(std::ceil(height))};
}

QRectF VToggle::trackRect() const {
    const double x = options_.label == Label::hidden ? 0 : width() - kTrackWidth;
    return {x, (height() - kTrackHeight) / 2, kTrackWidth, kTrackHeight};
}

bool VToggle::hitButton(const QPoint& pos) const {
    // A row is clicked on its switch; the title beside it is text.
    if (options_.label == Label::row) return trackRect().contains(QPointF(pos) + QPointF(0.5, 0.5));
    return QAbstractButton::hitButton(pos);
}

void VToggle::paintEvent(QPaintEvent*) {
    const ThemePalette& p = ThemeContext::of(this).palette;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) painter.setOpacity(ThemeMetrics::kDisabledOpacity);
    if (options_.label != Label::hidden) {
        painter.setFont(labelFont());
        painter.setPen(VColor::text.color(p));
        const QRectF label(0, 0, width() - kTrackWidth - kSpacing, height());
        const QString shown = options_.label == Label::row
                                  ? QFontMetricsF(labelFont()).elidedText(text(), Qt::ElideRight, label.width())
                                  : text();
        painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, shown);
    }
    const QRectF track = trackRect();
    const double position = knobPosition();
    painter.setPen(Qt::NoPen);
    const QColor trackColour = position >= 0.5 ? VColor::gold.color(p) : VColor::lineStrong.color(p);
    painter.setBrush(trackColour);
    painter.drawPath(ThemePainting::rounded(track, kTrackHeight / 2));
    const double inset = 3;
    const double travel = kTrackWidth - kKnob - 2 * inset;
    painter.setBrush(knobOn(position >= 0.5 ? VColor::onGold.color(p) : VColor::text.color(p), trackColour,
                            ThemeContext::windowBackground(ThemeContext::of(this))));
    painter.drawEllipse(QRectF(track.left() + inset + travel * position, track.top() + inset, kKnob, kKnob));
    if (hasFocus())
        ThemePainting::strokeInside(painter, track.adjusted(-2, -2, 2, 2), kTrackHeight / 2 + 2,
                                    QPen(VColor::text.color(p), 1.5));
}

} // namespace vistrel
