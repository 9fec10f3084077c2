#include "Vistrel/shell/TrayIcon.h"

#include "Vistrel/shell/ShellCommands.h"
#include "Vistrel/shell/ShellRecorder.h"
#include "Vistrel/shell/TrayPanel.h"

#include <QMenu>
#include <QPainter>
#include <QSystemTrayIcon>

namespace vistrel {

TrayIcon::TrayIcon(ShellRecorder& recorder, std::function<TrayPanel&()> panel, const ShellCommands& commands,
                   QObject* parent)
    : QObject(parent), recorder_(recorder), panel_(std::move(panel)), icon_(new QSystemTrayIcon(this)), menu_(new QMenu) {
    menu_->addAction(commands.showTrayPanel);
    menu_->addAction(commands.showHub);
    menu_->addAction(commands.recordNow);
    menu_->addSeparator();
    menu_->addAction(commands.settings);
    menu_->addAction(commands.quit);
    icon_->setContextMenu(menu_);
    icon_->setToolTip(QStringLiteral("Vistrel"));
    connect(icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) openPanel();
    });
    connect(&recorder_, &ShellRecorder::stateChanged, this, &TrayIcon::refresh);
    refresh();
    icon_->show();
}

TrayIcon::~TrayIcon() { delete menu_; }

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
    const bool counting = recorder_.state() == ShellRecorder::State::countdown;
    icon_->setIcon(iconFor(counting ? recorder_.countdownSeconds() : 0));
}

void TrayIcon::openPanel() { panel_().popUp(icon_->isVisible() ? icon_->geometry() : QRect()); }

} // namespace vistrel
