#pragma once

// The pointer as the screen stream's cursor metadata shows it, in global screen pixels: the
// screen grab writes it, the input source of a Wayland session reads it (the only way a client
// there learns where the pointer is). Thread-safe.

#include "Vistrel/platform/InputEventSource.h"

#include <QImage>
#include <QPointF>

#include <functional>
#include <mutex>
#include <optional>

namespace vistrel {

class StreamPointer {
public:
    // Seen at `host` (CLOCK_MONOTONIC seconds); none while the pointer is off the stream.
    void setPosition(std::optional<QPointF> position, double host);
    // A new picture; same pictures are told once.
    void setPicture(const QImage& image, QPoint hotspot);
    std::optional<QPointF> position() const;
    // Whether any position came since the last reset (the stream carries the pointer at all).
    bool hasSeenPointer() const;
    void reset();

    // Told every new picture, on the stream's thread; empty to stop.
    void setPictureListener(std::function<void(const InputEventSource::CursorImage&)> listener);

private:
    mutable std::mutex mutex_;
    std::optional<QPointF> position_;
    bool seen_ = false;
    QImage lastPicture_;
    std::uint32_t serial_ = 0;
    std::function<void(const InputEventSource::CursorImage&)> listener_;
};

} // namespace vistrel
