#include "Vistrel/shots/ShotCapsulePanel.h"

#include "Vistrel/design/theme/AccessibilityFlags.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeScope.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QScreen>

namespace vistrel {

ShotCapsulePanel::ShotCapsulePanel(ShotCapsuleController& controller, ShotCapsuleView::Actions actions)
    : FloatingPanel(Level::status), controller_(controller) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAccessibleName(tr("Shot taken"));
    setWindowTitle(tr("Shot taken"));
    setObjectName(QStringLiteral("shot.capsule.panel"));
    ThemeContext::follow(this, ThemeScope::matched);
    // Shown without taking the keyboard, but the Ask Nilo field can be clicked into.
    if (actions.ask) setWindowFlag(Qt::WindowDoesNotAcceptFocus, false);
    view_ = new ShotCapsuleView(controller, std::move(actions), this);
    resize(ShotCapsuleView::kPanelSize);
    ticker_.setInterval(qRound(ShotCapsuleController::kTickSeconds * 1000));
    connect(&ticker_, &QTimer::timeout, this, &ShotCapsulePanel::step);
    connect(&controller_, &ShotCapsuleController::shown, this, &ShotCapsulePanel::present);
    connect(&controller_, &ShotCapsuleController::changed, this, [this] { setMask(view_->occupied()); });
    connect(&controller_, &ShotCapsuleController::emptied, this, [this] {
        ticker_.stop();
        hide();
    });
}

QRect ShotCapsulePanel::placement(const QRect& available) {
    const QSize size = ShotCapsuleView::kPanelSize;
    return {available.right() + 1 - kMargin - size.width(), available.bottom() + 1 - kMargin - size.height(),
            size.width(), size.height()};
}

void ShotCapsulePanel::present() {
    if (fade_) {
        // A shot taken while the capsule fades brings it back at once.
        fade_->stop();
        fade_->deleteLater();
    }
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1440, 900);
    setGeometry(placement(available));
    setWindowOpacity(1);
    setMask(view_->occupied());
    show();
    raise();
    if (!ticker_.isActive()) ticker_.start();
}

void ShotCapsulePanel::step() {
    if (!isVisible() || fade_) return;
    const QPoint pointer = mapFromGlobal(QCursor::pos());
    const bool hovering = view_->cardFrame().adjusted(8, 8, -8, -8).contains(pointer);
    if (controller_.tick(ShotCapsuleController::kTickSeconds, hovering) ==
        ShotCapsuleController::TickOutcome::fadeAll)
        fadeOut();
}

void ShotCapsulePanel::fadeOut() {
    ticker_.stop();
    if (AccessibilityFlags::shared().reduceMotion()) {
        controller_.clear();
        return;
    }
    fade_ = new QPropertyAnimation(this, "windowOpacity", this);
    fade_->setDuration(kFadeMs);
    fade_->setStartValue(1.0);
    fade_->setEndValue(0.0);
    connect(fade_, &QPropertyAnimation::finished, this, [this] {
        if (fade_) fade_->deleteLater();
        controller_.clear();
    });
    fade_->start();
}

} // namespace vistrel
