#include "Vistrel/design/controls/VCardButton.h"

#include "Vistrel/design/theme/AccessibilityFlags.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/controls/VThemedPreview.h"

#include <QLayout>
#include <QPainter>

namespace vistrel {

VCardButton::VCardButton(QWidget* parent) : QAbstractButton(parent) {
    setObjectName(QStringLiteral("card.button"));
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void VCardButton::setSelected(bool selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    refresh();
}

void VCardButton::setRadius(double radius) {
    radius_ = radius;
    update();
}

void VCardButton::setDashed(bool dashed) {
    dashed_ = dashed;
    refresh();
}

bool VCardButton::isHighlighted() const {
    return hover_ || hasFocus() || selected_;
}

VCardLook VCardButton::currentLook() const {
    return {selected_ || hasFocus(), hover_ ? VColor::card2 : VColor::card, radius_, dashed_};
}

QSize VCardButton::sizeHint() const {
    if (layout()) return layout()->sizeHint();
    return {120, 64};
}

void VCardButton::refresh() {
    const int room = dashed_ ? 0 : VCard::shadowRoom(ThemeContext::of(this));
    setContentsMargins(0, 0, room, room);
    const bool highlighted = isHighlighted();
    for (VThemedPreview* preview : findChildren<VThemedPreview*>()) preview->setHighlighted(highlighted);
    update();
}

bool VCardButton::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::HoverEnter:
        hover_ = true;
        refresh();
        break;
    case QEvent::HoverLeave:
        hover_ = false;
        refresh();
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::ChildAdded:
    case QEvent::ParentChange:
        refresh();
        break;
    default:
        if (event->type() == ThemeContext::themeChangedEvent()) refresh();
        break;
    }
    return QAbstractButton::event(event);
}

void VCardButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (isDown() && !AccessibilityFlags::shared().reduceMotion()) {
        const QPointF centre = QRectF(rect()).center();
        painter.translate(centre);
        painter.scale(0.985, 0.985);
        painter.translate(-centre);
    }
    VCard::paint(painter, rect(), currentLook(), ThemeContext::of(this), ThemeContext::reduceTransparency(this));
}

} // namespace vistrel
