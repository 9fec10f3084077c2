#include "Vistrel/recording/scripts/RemoteCaptureNotice.h"

#include "Vistrel/design/theme/AccessibilityFlags.h"
#include "Vistrel/platform/OwnWindows.h"
#include "VistrelCore/inputs/RemoteControl.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QScreen>

namespace vistrel {

RemoteCaptureNotice::RemoteCaptureNotice(std::shared_ptr<SettingsSuite> settings, QObject* parent)
    : QObject(parent), settings_(std::move(settings)) {
    hideTimer_.setSingleShot(true);
    hideTimer_.setInterval(kShownMs);
    connect(&hideTimer_, &QTimer::timeout, this, &RemoteCaptureNotice::hide);
}

RemoteCaptureNotice::~RemoteCaptureNotice() {
    if (panel_) OwnWindows::shared().remove(panel_->winId());
    delete panel_.data();
}

RemoteCaptureNotice& RemoteCaptureNotice::shared() {
    static auto* notice = new RemoteCaptureNotice(standardSettingsSuite(), qApp);
    return *notice;
}

bool RemoteCaptureNotice::isEnabled() const {
    const std::optional<QString> value = settings_ ? settings_->text(enabledKey) : std::nullopt;
    if (!value) return true;
    const QString word = value->trimmed().toLower();
    return !(word == u"false" || word == u"no" || word == u"0");
}

QString RemoteCaptureNotice::text(Kind kind, const std::optional<QString>& caller) {
    // An empty name is still a caller; anything else is cleaned before it is shown.
    const std::optional<QString> who =
        caller ? std::optional<QString>(
                     RemoteControl::cleanedText(*caller, kCallerMaxLength).value_or(QString()))
               : std::nullopt;
    switch (kind) {
    case Kind::shot:
        return who ? tr("Screenshot taken by %1").arg(*who) : tr("Screenshot taken from the command line");
    case Kind::recording:
        return who ? tr("Recording started by %1").arg(*who) : tr("Recording started from the command line");
    case Kind::script:
        return who ? tr("Script started by %1").arg(*who) : tr("Script started from the command line");
    }
    return {};
}

bool RemoteCaptureNotice::isShowing() const {
    return panel_ && panel_->isVisible();
}

QString RemoteCaptureNotice::symbol(Kind kind) {
    switch (kind) {
    case Kind::shot:
        return QStringLiteral("camera.viewfinder");
    case Kind::recording:
        return QStringLiteral("record.circle");
    case Kind::script:
        break;
    }
    return QStringLiteral("terminal");
}

VColor RemoteCaptureNotice::tint(Kind kind) {
    return kind == Kind::shot ? VColor::gold : VColor::coral;
}

CapsuleNotice::Look RemoteCaptureNotice::look() {
    CapsuleNotice::Look look;
    look.symbolSize = 15;
    look.spacing = 8;
    look.insetX = 14;
    look.insetY = 8;
    look.textSize = 12;
    look.textWeight = QFont::DemiBold;
    look.maxLines = 1;
    look.maxTextWidth = 560;
    look.margin = 4;
    return look;
}

void RemoteCaptureNotice::show(Kind kind, const std::optional<QString>& caller) {
    if (!isEnabled()) return;
    const QString sentence = text(kind, caller);
    if (settings_) settings_->setText(lastNoticeKey, sentence);

    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;

    if (!panel_) {
        panel_ = new CapsuleNotice(look(), QStringLiteral("remote.captureNotice"),
                                    QStringLiteral("Vistrel Capture Notice"));
        fade_ = new QPropertyAnimation(panel_, "windowOpacity", panel_);
        connect(fade_, &QPropertyAnimation::finished, this, [this] {
            // A notice shown during the fade set the opacity back: it stays.
            if (panel_ && panel_->windowOpacity() == 0.0) {
                OwnWindows::shared().remove(panel_->winId());
                panel_->hide();
            }
        });
    }
    fade_->stop();
    panel_->setContent(sentence, symbol(kind), tint(kind));
    const QRect visible = screen->availableGeometry();
    const QSize size = panel_->size();
    panel_->move(visible.x() + (visible.width() - size.width()) / 2, visible.top() + kTopGap);

    const bool still = AccessibilityFlags::shared().reduceMotion();
    OwnWindows::shared().add(panel_->winId());
    panel_->setWindowOpacity(still ? 1.0 : 0.0);
    panel_->show();
    panel_->raise();
    if (!still) {
        fade_->setDuration(kFadeInMs);
        fade_->setStartValue(0.0);
        fade_->setEndValue(1.0);
        fade_->start();
    }
    // Screen readers hear the sentence as the notice's new name.
    QAccessibleEvent announcement(panel_.data(), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&announcement);
    hideTimer_.start();
}

void RemoteCaptureNotice::hide() {
    if (!panel_ || !panel_->isVisible()) return;
    if (AccessibilityFlags::shared().reduceMotion()) {
        OwnWindows::shared().remove(panel_->winId());
        panel_->hide();
        return;
    }
    fade_->stop();
    fade_->setDuration(kFadeOutMs);
    fade_->setStartValue(panel_->windowOpacity());
    fade_->setEndValue(0.0);
    fade_->start();
}

} // namespace vistrel
