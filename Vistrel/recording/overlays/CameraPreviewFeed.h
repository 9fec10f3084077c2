#pragma once

// The camera's newest picture for the on-screen preview while a take records it. The capture
// thread hands in every picture; only the newest is kept, and frameArrived() reaches main-thread
// receivers once per burst, so a slow preview never queues pictures.
//
// Thread-safe: push() from any thread; latest() and the signal on the main thread.

#include <QImage>
#include <QObject>

#include <atomic>
#include <mutex>

namespace vistrel {

class CameraPreviewFeed : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void push(const QImage& picture);
    // The newest picture; null before the first.
    QImage latest() const;

signals:
    void frameArrived();

private:
    mutable std::mutex mutex_;
    QImage latest_;
    std::atomic<bool> pending_ = false;
};

} // namespace vistrel
