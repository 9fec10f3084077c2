#include "Vistrel/design/windows/WindowRest.h"

#include <QCoreApplication>
#include <QEvent>

namespace vistrel {

namespace {

bool isInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::HoverMove:
    case QEvent::Enter:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::WindowActivate:
        return true;
    default:
        return false;
    }
}

} // namespace

WindowRest::WindowRest(QWidget* within, int restMs) : QObject(within), within_(within), restMs_(restMs) {
    // Input is only timestamped; one timer looks at the time since, so moving the pointer costs
    // no timer restarts.
    check_.setSingleShot(true);
    connect(&check_, &QTimer::timeout, this, &WindowRest::check);
    sinceInput_.start();
    check_.start(restMs_);
    QCoreApplication::instance()->installEventFilter(this);
}

bool WindowRest::eventFilter(QObject* watched, QEvent* event) {
    if (isInput(event->type()) && watched->isWidgetType() && within_ &&
        static_cast<QWidget*>(watched)->window() == within_->window())
        stir();
    return false;
}

void WindowRest::stir() {
    sinceInput_.restart();
    if (!check_.isActive()) check_.start(restMs_);
    if (!resting_) return;
    resting_ = false;
    emit restingChanged(false);
}

void WindowRest::check() {
    const qint64 left = restMs_ - sinceInput_.elapsed();
    if (left > 0) return check_.start(int(left));
    if (resting_) return;
    resting_ = true;
    emit restingChanged(true);
}

} // namespace vistrel
