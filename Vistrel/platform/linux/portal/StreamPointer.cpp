#include "Vistrel/platform/linux/portal/StreamPointer.h"

#include <algorithm>

namespace vistrel {

void StreamPointer::setPosition(std::optional<QPointF> position, double) {
    const std::lock_guard lock(mutex_);
    position_ = position;
}

void StreamPointer::setPicture(const QImage& image, QPoint hotspot) {
    InputEventSource::CursorImage picture;
    {
        const std::lock_guard lock(mutex_);
        if (image == lastPicture_) return;
        lastPicture_ = image;
        const auto known = std::find_if(pictures_.begin(), pictures_.end(),
                                        [&](const auto& entry) { return entry.first == image; });
        if (known != pictures_.end()) {
            picture = {image, hotspot, known->second};
        } else {
            if (pictures_.size() == kRememberedPictures) pictures_.erase(pictures_.begin());
            pictures_.emplace_back(image, nextSerial_);
            picture = {image, hotspot, nextSerial_++};
        }
    }
    const std::lock_guard lock(listenerMutex_);
    if (listener_) listener_(picture);
}

std::optional<QPointF> StreamPointer::position() const {
    const std::lock_guard lock(mutex_);
    return position_;
}

void StreamPointer::reset() {
    const std::lock_guard lock(mutex_);
    position_.reset();
    lastPicture_ = {};
}

void StreamPointer::setPictureListener(std::function<void(const InputEventSource::CursorImage&)> listener) {
    const std::lock_guard lock(listenerMutex_);
    listener_ = std::move(listener);
}

} // namespace vistrel
