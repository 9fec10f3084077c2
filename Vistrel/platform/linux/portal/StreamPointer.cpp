#include "Vistrel/platform/linux/portal/StreamPointer.h"

namespace vistrel {

void StreamPointer::setPosition(std::optional<QPointF> position, double) {
    const std::lock_guard lock(mutex_);
    position_ = position;
    if (position) seen_ = true;
}

void StreamPointer::setPicture(const QImage& image, QPoint hotspot) {
    std::function<void(const InputEventSource::CursorImage&)> listener;
    InputEventSource::CursorImage picture;
    {
        const std::lock_guard lock(mutex_);
        if (image == lastPicture_) return;
        lastPicture_ = image;
        picture = {image, hotspot, ++serial_};
        listener = listener_;
    }
    if (listener) listener(picture);
}

std::optional<QPointF> StreamPointer::position() const {
    const std::lock_guard lock(mutex_);
    return position_;
}

bool StreamPointer::hasSeenPointer() const {
    const std::lock_guard lock(mutex_);
    return seen_;
}

void StreamPointer::reset() {
    const std::lock_guard lock(mutex_);
    position_.reset();
    seen_ = false;
    lastPicture_ = {};
}

void StreamPointer::setPictureListener(std::function<void(const InputEventSource::CursorImage&)> listener) {
    const std::lock_guard lock(mutex_);
    listener_ = std::move(listener);
}

} // namespace vistrel
