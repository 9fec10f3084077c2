#include "Vistrel/studio/window/TimelineDivider.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/studio/window/TimelineHeight.h"

#include <QMouseEvent>
#include <QPainter>

namespace vistrel {

TimelineDivider::TimelineDivider(std::function<double()> displayed, std::function<double()> fitted,
                                 QWidget* parent)
    : QWidget(parent), displayed_(std::move(displayed)), fitted_(std::move(fitted)) {
    setObjectName(QStringLiteral("studio.timelineDivider"));
    setFixedHeight(gripHeight);
    setCursor(Qt::SizeVerCursor);
    setToolTip(tr("Drag to resize the timeline · double-click to fit its lanes"));
    setAttribute(Qt::WA_TranslucentBackground);
}

void TimelineDivider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const ResolvedTheme& theme = ThemeContext::of(this);
    painter.fillRect(QRectF(0, gripHeight / 2, width(), 1), VColor::line.color(theme.palette));
}

void TimelineDivider::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressY_ = event->globalPosition().y();
}

void TimelineDivider::mouseMoveEvent(QMouseEvent* event) {
    if (!pressY_) return;
    const double translation = event->globalPosition().y() - *pressY_;
    if (!dragBase_) {
        if (std::abs(translation) < 1) return;
        // A drag starts from the height shown, not from what an earlier drag stored.
        dragBase_ = displayed_();
    }
    emit heightChosen(TimelineHeight::afterDrag(*dragBase_, translation, fitted_()));
}

void TimelineDivider::mouseReleaseEvent(QMouseEvent*) {
    pressY_.reset();
    dragBase_.reset();
}

void TimelineDivider::mouseDoubleClickEvent(QMouseEvent*) {
    emit heightChosen(0);
}

} // namespace vistrel
