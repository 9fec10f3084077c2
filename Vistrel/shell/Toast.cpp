#include "Vistrel/shell/Toast.h"

#include "Vistrel/design/theme/AccessibilityFlags.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QScreen>

namespace vistrel {

Toast::Toast(QObject* parent) : QObject(parent) {
    m_hideTimer.setSingleShot(true);
    connect(&m_hideTimer, &QTimer::timeout, this, &Toast::hide);
}

Toast::~Toast() { delete m_panel.data(); }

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

QWidget* Toast::panel() const { return m_panel; }

bool Toast::isShowing() const { return m_panel && m_panel->isVisible(); }

void Toast::show(const QString& message, Tone tone, const std::optional<QString>& symbol, double seconds) {
    if (!m_panel) {
        m_panel = new CapsuleNotice(look(), QStringLiteral("toast"), QStringLiteral("Vistrel Notice"));
        m_fade = new QPropertyAnimation(m_panel, "windowOpacity", m_panel);
        m_fade->setDuration(kFadeMs);
        m_fade->setEndValue(0.0);
        connect(m_fade, &QPropertyAnimation::finished, this, [this] {
            // A notice that arrived during the fade raised the panel again: keep it.
            if (m_panel && m_panel->windowOpacity() == 0.0) m_panel->hide();
        });
    }
    m_fade->stop();
    m_panel->setContent(message, symbol.value_or(defaultSymbol(tone)), tint(tone));

    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) screen = QGuiApplication::primaryScreen();
    const QRect visible = screen ? screen->availableGeometry() : QRect(0, 0, 1440, 900);
    m_panel->move(visible.center().x() + 1 - kSize.width() / 2, visible.top() + kTopGap);
    m_panel->setWindowOpacity(1.0);
    m_panel->show();
    m_panel->raise();

    m_hideTimer.start(int(std::clamp(seconds, 0.0, 3600.0) * 1000));
}

void Toast::hide() {
    if (!m_panel || !m_panel->isVisible()) return;
    m_hideTimer.stop();
    if (AccessibilityFlags::shared().reduceMotion()) {
        m_panel->hide();
        return;
    }
    m_fade->setStartValue(m_panel->windowOpacity());
    m_fade->start();
}

} // namespace vistrel
