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
    : QObject(parent), m_settings(std::move(settings)) {
    m_hideTimer.setSingleShot(true);
    m_hideTimer.setInterval(kShownMs);
    connect(&m_hideTimer, &QTimer::timeout, this, &RemoteCaptureNotice::hide);
}

RemoteCaptureNotice::~RemoteCaptureNotice() {
    if (m_panel) OwnWindows::shared().remove(m_panel->winId());
    delete m_panel.data();
}

RemoteCaptureNotice& RemoteCaptureNotice::shared() {
    static auto* notice = new RemoteCaptureNotice(standardSettingsSuite(), qApp);
    return *notice;
}

bool RemoteCaptureNotice::isEnabled() const {
    const std::optional<QString> value = m_settings ? m_settings->text(enabledKey) : std::nullopt;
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
    return m_panel && m_panel->isVisible();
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
    if (m_settings) m_settings->setText(lastNoticeKey, sentence);

    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;

    if (!m_panel) {
        m_panel = new CapsuleNotice(look(), QStringLiteral("remote.captureNotice"),
                                    QStringLiteral("Vistrel Capture Notice"));
        m_fade = new QPropertyAnimation(m_panel, "windowOpacity", m_panel);
        connect(m_fade, &QPropertyAnimation::finished, this, [this] {
            // A notice shown during the fade set the opacity back: it stays.
            if (m_panel && m_panel->windowOpacity() == 0.0) {
                OwnWindows::shared().remove(m_panel->winId());
                m_panel->hide();
            }
        });
    }
    m_fade->stop();
    m_panel->setContent(sentence, symbol(kind), tint(kind));
    const QRect visible = screen->availableGeometry();
    const QSize size = m_panel->size();
    m_panel->move(visible.x() + (visible.width() - size.width()) / 2, visible.top() + kTopGap);

    const bool still = AccessibilityFlags::shared().reduceMotion();
    OwnWindows::shared().add(m_panel->winId());
    m_panel->setWindowOpacity(still ? 1.0 : 0.0);
    m_panel->show();
    m_panel->raise();
    if (!still) {
        m_fade->setDuration(kFadeInMs);
        m_fade->setStartValue(0.0);
        m_fade->setEndValue(1.0);
        m_fade->start();
    }
    // Screen readers hear the sentence as the notice's new name.
    QAccessibleEvent announcement(m_panel.data(), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&announcement);
    m_hideTimer.start();
}

void RemoteCaptureNotice::hide() {
    if (!m_panel || !m_panel->isVisible()) return;
    if (AccessibilityFlags::shared().reduceMotion()) {
        OwnWindows::shared().remove(m_panel->winId());
        m_panel->hide();
        return;
    }
    m_fade->stop();
    m_fade->setDuration(kFadeOutMs);
    m_fade->setStartValue(m_panel->windowOpacity());
    m_fade->setEndValue(0.0);
    m_fade->start();
}

} // namespace vistrel
