#include "Vistrel/design/controls/VSlider.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/controls/VLabel.h"

#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionSlider>
#include <QVBoxLayout>

#include <cmath>

namespace vistrel {

namespace {

// The small slider: a thin track, filled with the accent up to the knob, and a round knob.
class VSliderTrack : public QSlider {
public:
    explicit VSliderTrack(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_Hover);
        setCursor(Qt::PointingHandCursor);
    }

    QSize sizeHint() const override { return {120, 18}; }
    QSize minimumSizeHint() const override { return {40, 18}; }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        // A click on the track jumps there and keeps dragging from that point.
        setSliderDown(true);
        moveTo(event->position().x());
        event->accept();
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (isSliderDown()) moveTo(event->position().x());
    }
    void mouseReleaseEvent(QMouseEvent*) override { setSliderDown(false); }

    void paintEvent(QPaintEvent*) override {
        const double knob = 14;
        const QRectF area = QRectF(rect()).adjusted(knob / 2, 0, -knob / 2, 0);
        const double fraction =
            maximum() > minimum() ? double(sliderPosition() - minimum()) / (maximum() - minimum()) : 0;
        const double x = area.left() + fraction * area.width();
        const double cy = height() / 2.0;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (!isEnabled()) painter.setOpacity(ThemeMetrics::kDisabledOpacity);
        const QRectF track(area.left(), cy - 2, area.width(), 4);
        ThemePainting::face(painter, track, 2, ThemeContext::color(this, VColor::card2),
                         ThemeContext::color(this, VColor::line), 1);
        ThemePainting::face(painter, QRectF(track.left(), track.top(), x - track.left(), 4), 2,
                         ThemeContext::color(this, VColor::violet), Qt::transparent, 0);
        const QRectF knobRect(x - knob / 2, cy - knob / 2, knob, knob);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 50));
        painter.drawEllipse(knobRect.translated(0, 0.5));
        ThemePainting::face(painter, knobRect, knob / 2, QColor(Qt::white),
                         ThemeContext::color(this, VColor::violet), isSliderDown() || underMouse() ? 2 : 1);
        if (hasFocus())
            ThemePainting::face(painter, knobRect.adjusted(-2, -2, 2, 2), knob / 2 + 2, Qt::transparent,
                             ThemeContext::color(this, VColor::gold), 2);
    }

private:
    void moveTo(double x) {
        const double knob = 14;
        const double fraction = std::clamp((x - knob / 2) / std::max(1.0, width() - knob), 0.0, 1.0);
        const int position = minimum() + int(std::lround(fraction * (maximum() - minimum())));
        setSliderPosition(position);
    }
};

// Reads the slider by the owner's title with the owner's value text; a screen reader sets its
// position as a drag would.
class VSliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit VSliderAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Slider) {}

    QString text(QAccessible::Text kind) const override {
        const auto* owner = qobject_cast<VSlider*>(widget()->parentWidget());
        if (owner && kind == QAccessible::Value) return owner->valueText();
        return QAccessibleWidget::text(kind);
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return slider()->value(); }
    void setCurrentValue(const QVariant& value) override {
        slider()->setValue(value.toInt());
        // The owner hears of it as of a drag, since no handle moved.
        emit slider()->sliderMoved(slider()->value());
    }
    QVariant maximumValue() const override { return slider()->maximum(); }
    QVariant minimumValue() const override { return slider()->minimum(); }
    QVariant minimumStepSize() const override { return slider()->singleStep(); }

private:
    QSlider* slider() const { return static_cast<QSlider*>(widget()); }
};

QAccessibleInterface* sliderAccessibility(const QString& className, QObject* object) {
    if (className == QLatin1String("QSlider") && object->objectName() == QLatin1String("studio-slider"))
        return new VSliderAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

QString VSlider::percent(double value) {
    return QString::asprintf("%.0f%%", value * 100);
}

VSlider::VSlider(const QString& title, double value, double minimum, double maximum, Format format,
                           QWidget* parent)
    : QWidget(parent), value_(value), minimum_(std::min(minimum, maximum)),
      maximum_(std::max(minimum, maximum)), format_(format ? std::move(format) : Format(percent)),
      slider_(new VSliderTrack(this)),
      valueText_(new VLabel(QString(),
                             {.size = 11.5, .color = VColor::muted, .family = ThemeFonts::Family::mono}, this)) {
    static const bool installed = [] {
        QAccessible::installFactory(sliderAccessibility);
        return true;
    }();
    Q_UNUSED(installed);
    slider_->setObjectName(QStringLiteral("studio-slider"));
    valueText_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new VLabel(title, VLabel::Options{}, this), 1);
    row->addWidget(valueText_);
    column->addLayout(row);
    column->addWidget(slider_);

    slider_->setRange(0, kSteps);
    slider_->setSingleStep(kSteps / 100);
    slider_->setPageStep(kSteps / 10);
    slider_->setAccessibleName(title);
    setValue(value);
    connect(slider_, &QSlider::sliderMoved, this, &VSlider::sliderMoved);
    connect(slider_, &QSlider::actionTriggered, this, [this] {
        // Keys and page clicks move the slider without a drag.
        if (!slider_->isSliderDown()) sliderMoved(slider_->sliderPosition());
    });
}

int VSlider::positionOf(double value) const {
    if (!(maximum_ > minimum_) || !std::isfinite(value)) return 0;
    const double fraction = std::clamp((value - minimum_) / (maximum_ - minimum_), 0.0, 1.0);
    return int(std::lround(fraction * kSteps));
}

void VSlider::setValue(double value) {
    if (std::isfinite(value)) value_ = std::clamp(value, minimum_, maximum_);
    const QSignalBlocker blocker(slider_);
    slider_->setValue(positionOf(value_));
    valueText_->setText(valueText());
    valueText_->updateGeometry();
}

QString VSlider::valueText() const {
    return format_(value_);
}

void VSlider::sliderMoved(int position) {
    const double value = minimum_ + double(position) / kSteps * (maximum_ - minimum_);
    value_ = value;
    valueText_->setText(valueText());
    valueText_->updateGeometry();
    QAccessibleValueChangeEvent change(slider_, value);
    QAccessible::updateAccessibility(&change);
    emit valueEdited(value);
}

} // namespace vistrel
