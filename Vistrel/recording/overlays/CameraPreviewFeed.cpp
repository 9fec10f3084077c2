#include "Vistrel/recording/overlays/CameraPreviewFeed.h"

#include <QMetaObject>

namespace vistrel {

void CameraPreviewFeed::push(const QImage& picture) {
    if (picture.isNull()) return;
    {
        std::lock_guard lock(mutex_);
        latest_ = picture;
    }
    if (pending_.exchange(true)) return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            pending_ = false;
            emit frameArrived();
        },
        Qt::QueuedConnection);
}

QImage CameraPreviewFeed::latest() const {
    std::lock_guard lock(mutex_);
    return latest_;
}

} // namespace vistrel
