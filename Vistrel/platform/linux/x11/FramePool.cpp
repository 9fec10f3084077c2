#include "Vistrel/platform/linux/x11/FramePool.h"

#include <algorithm>
#include <atomic>

namespace vistrel {

FramePool::FramePool(Maker maker) : maker_(std::move(maker)) {}

void FramePool::prepare(const QSize& size) {
    const std::size_t bytes = std::size_t(std::max(1, size.width())) * std::size_t(std::max(1, size.height())) * 4;
    const std::size_t count = std::clamp<std::size_t>(kPreparedBytes / bytes, 2, kMaxPictures);
    while (pictures_.size() < count) {
        pictures_.push_back(maker_(size));
        pictures_.back().fill(Qt::black);
    }
}

QImage& FramePool::vacant(const QSize& size) {
    for (QImage& picture : pictures_) {
        if (picture.size() != size || !picture.isDetached()) continue;
        // isDetached() reads the share count relaxed; the last other holder let go with a
        // releasing decrement, so this fence orders its reads of the pixels before our writes.
        std::atomic_thread_fence(std::memory_order_acquire);
        return picture;
    }
    if (pictures_.size() < kMaxPictures) {
        pictures_.push_back(maker_(size));
        return pictures_.back();
    }
    // Every picture still queued somewhere: a fresh one, not kept.
    spare_ = plainPicture(size);
    return spare_;
}

} // namespace vistrel
