#include "Vistrel/recording/panel/ScreenPermissionNotice.h"

#include "Vistrel/services/Permissions.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/recording/panel/PanelText.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace vistrel {

namespace {

const QColor kOrange(0xF0, 0x8C, 0x1A);

} // namespace

ScreenPermissionNotice::ScreenPermissionNotice(std::function<void()> relaunch, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("recordPanel.screenPermissionNotice"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(8);
    const bool wayland = Permissions::session() == SessionKind::wayland;
    column->addWidget(new PanelText(wayland ? tr("Screen sharing needs the desktop portal") : tr("Screen capture needs X11"),
                                    14, VColor::text, this, QFont::DemiBold));
    auto* steps = new PanelText(
        wayland ? tr("1. Install <b>xdg-desktop-portal</b> with your desktop's portal (gnome, kde or wlr) and "
                     "<b>PipeWire</b>: Vistrel records Wayland sessions through them.<br>"
                     "2. Relaunch Vistrel — it asks the portal again when it starts.")
                : tr("1. Log in to an X11 (Xorg) session: <b>Vistrel</b> records the screen through X11.<br>"
                     "2. Relaunch Vistrel — it picks up the new session when it starts again."),
        13, VColor::text, this);
    steps->setTextFormat(Qt::RichText);
    column->addWidget(steps);
    auto* buttons = new QHBoxLayout;
    auto* again = new VButton(tr("Relaunch Vistrel"), VButton::Kind::primary, this);
    again->setCompact(true);
    connect(again, &QAbstractButton::clicked, this, [relaunch = std::move(relaunch)] {
        if (relaunch) relaunch();
    });
    relaunch_ = again;
    buttons->addWidget(again);
    buttons->addStretch();
    column->addLayout(buttons);
}

void ScreenPermissionNotice::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = kOrange;
    fill.setAlphaF(0.12);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(rect()), kRadius, kRadius);
}

} // namespace vistrel
