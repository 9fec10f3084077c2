#include "Vistrel/shell/ScreenAreaSelector.h"

#include "Vistrel/shell/ScreenAreaOverlay.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

namespace vistrel {

ScreenAreaSelector::~ScreenAreaSelector() { delete overlay_.data(); }

void ScreenAreaSelector::pickArea(std::function<void(Outcome)> done) {
    if (overlay_) return done({Outcome::Kind::cancelled, {}, {}});
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) screen = QGuiApplication::primaryScreen();
    const QImage frozen = screen ? screen->grabWindow(0).toImage() : QImage();
    if (frozen.isNull())
        return done({Outcome::Kind::failed, {}, QObject::tr("The screen could not be captured.")});
    overlay_ = new ScreenAreaOverlay(frozen, screen->geometry(), [done](QImage picked) {
        if (picked.isNull()) done({Outcome::Kind::cancelled, {}, {}});
        else done({Outcome::Kind::picked, std::move(picked), {}});
    });
    overlay_->show();
    overlay_->raise();
    overlay_->activateWindow();
}

} // namespace vistrel
