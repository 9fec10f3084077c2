#include "Vistrel/shell/Toast.h"

#include "Vistrel/design/theme/AccessibilityFlags.h"
#include "Vistrel/platform/DesktopCompositing.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QScreen>

namespace vistrel {

Toast::Toast(QObject* parent) : QObject(parent) {
    hideTimer_.setSingleShot(true);
    connect(&hideTimer_, &QTimer::timeout, this, &Toast::hide);
}

Toast::~Toast() { delete panel_.data(); }

Toast& Toast::shared() {
    static auto* toast = new Toast(qApp);
    return *toast;
}

QString Toast::defaultSymbol(Tone tone) {
    switch (tone) {
    case Tone::success:
        return QStringLiteral("checkmark.circle.fill");
    case Tone::problem:
        return QStringLiteral("exclamationmark.triangle.fill");
    case Tone::info:
        break;
    }
    return QStringLiteral("hourglass");
}

VColor Toast::tint(Tone tone) {
    switch (tone) {
    case Tone::success:
        return VColor::green;
    case Tone::problem:
        return VColor::coral;
    case Tone::info:
        break;
    }
    return VColor::gold;
}

CapsuleNotice::Look Toast::look() {
    CapsuleNotice::Look look;
    look.windowSize = kSize;
    return look;
}

QWidget* Toast::panel() const { return panel_; }

bool Toast::isShowing() const { return panel_ && panel_->isVisible(); }

void Toast::show(const QString& message, Tone tone, const std::optional<QString>& symbol, double seconds) {
    if (!panel_) {
        panel_ = new CapsuleNotice(look(), QStringLiteral("toast"), QStringLiteral("Vistrel Notice"));
        fade_ = new QPropertyAnimation(panel_, "windowOpacity", panel_);
        fade_->setDuration(kFadeMs);
        fade_->setEndValue(0.0);
        connect(fade_, &QPropertyAnimation::finished, this, [this] {
            // A notice that arrived during the fade raised the panel again: keep it.
            if (panel_ && panel_->windowOpacity() == 0.0) panel_->hide();
        });
    }
    fade_->stop();
    const bool translucent = !compositing_ || compositing_->isCompositing();
    panel_->setBacking(translucent ? CapsuleNotice::Backing::translucent : CapsuleNotice::Backing::opaque);
    panel_->setContent(message, symbol.value_or(defaultSymbol(tone)), tint(tone));

    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) screen = QGuiApplication::primaryScreen();
    const QRect visible = screen ? screen->availableGeometry() : QRect(0, 0, 1440, 900);
    panel_->move(visible.center().x() + 1 - kSize.width() / 2, visible.top() + kTopGap);
    panel_->setWindowOpacity(1.0);
    panel_->show();
    panel_->raise();

    hideTimer_.start(int(std::clamp(seconds, 0.0, 3600.0) * 1000));
}

void Toast::hide() {
    if (!panel_ || !panel_->isVisible()) return;
    hideTimer_.stop();
    if (AccessibilityFlags::shared().reduceMotion()) {
        panel_->hide();
        return;
    }
    fade_->setStartValue(panel_->windowOpacity());
    fade_->start();
}

} // namespace vistrel
