#include "Render/web/engine/ViewFrames.h"

#include <QDeadlineTimer>
#include <QQuickWidget>
#include <QQuickWindow>

namespace vistrel {

ViewFrames::ViewFrames(QWidget* view, QObject* parent) : QObject(parent), view_(view) {}

bool ViewFrames::watch() {
    if (!view_) return false;
    // The engine draws a page into a Quick widget inside the view, on the main thread.
    QQuickWidget* surface = view_->findChild<QQuickWidget*>();
    if (surface != surface_) {
        disconnect(connection_);
        surface_ = surface;
        if (surface && surface->quickWindow())
            connection_ = connect(surface->quickWindow(), &QQuickWindow::afterRendering, this, [this] {
                ++count_;
                lastMs_ = QDeadlineTimer::current().deadline();
            }, Qt::DirectConnection);
    }
    return surface_ && connection_;
}

} // namespace vistrel
