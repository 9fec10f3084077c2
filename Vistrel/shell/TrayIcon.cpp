#include "Vistrel/shell/TrayIcon.h"

#include "Vistrel/shell/ShellCommands.h"
#include "Vistrel/shell/ShellRecorder.h"
#include "Vistrel/shell/TrayPanel.h"

#include <QMenu>
#include <QPainter>
#include <QSystemTrayIcon>

namespace vistrel {

TrayIcon::TrayIcon(ShellRecorder& recorder, TrayPanel& panel, const ShellCommands& commands, QObject* parent)
    : QObject(parent), m_recorder(recorder), m_panel(panel), m_icon(new QSystemTrayIcon(this)), m_menu(new QMenu) {
    m_menu->addAction(commands.showTrayPanel);
    m_menu->addAction(commands.showHub);
    m_menu->addAction(commands.recordNow);
    m_menu->addSeparator();
    m_menu->addAction(commands.settings);
    m_menu->addAction(commands.quit);
    m_icon->setContextMenu(m_menu);
    m_icon->setToolTip(QStringLiteral("Vistrel"));
    connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) openPanel();
    });
    connect(&m_recorder, &ShellRecorder::stateChanged, this, &TrayIcon::refresh);
    refresh();
    m_icon->show();
}

TrayIcon::~TrayIcon() { delete m_menu; }

bool TrayIcon::isAvailable() { return QSystemTrayIcon::isSystemTrayAvailable(); }

QIcon TrayIcon::iconFor(int countdownSeconds) {
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink(QStringLiteral("#FFC24B"));
    if (countdownSeconds > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(QStringLiteral("#D2385F")));
        painter.drawEllipse(QRectF(4, 4, 56, 56));
        QFont font;
        font.setPixelSize(36);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRectF(0, 0, 64, 64), Qt::AlignCenter, QString::number(countdownSeconds));
    } else {
        painter.setPen(QPen(ink, 5, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRectF(8, 8, 48, 48));
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawEllipse(QRectF(24, 24, 16, 16));
    }
    return QIcon(pixmap);
}

void TrayIcon::refresh() {
    const bool counting = m_recorder.state() == ShellRecorder::State::countdown;
    m_icon->setIcon(iconFor(counting ? m_recorder.countdownSeconds() : 0));
}

void TrayIcon::openPanel() { m_panel.popUp(m_icon->isVisible() ? m_icon->geometry() : QRect()); }

} // namespace vistrel
