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
#include <utility>
#include <vector>

namespace vistrel {

class StreamPointer {
public:
    // Seen at `host` (CLOCK_MONOTONIC seconds); none while the pointer is off the stream.
    void setPosition(std::optional<QPointF> position, double host);
    // A new picture; same pictures are told once, and a picture shown again keeps its serial.
    void setPicture(const QImage& image, QPoint hotspot);
    std::optional<QPointF> position() const;
    // Forgets the position and the last picture, for the next grab.
    void reset();

    // Told every new picture, on the stream's thread; empty to stop, and returns when no call to
    // the old listener runs any more.
    void setPictureListener(std::function<void(const InputEventSource::CursorImage&)> listener);

private:
    // Pictures seen, with their serials; a pointer has few.
    static constexpr std::size_t kRememberedPictures = 64;

    mutable std::mutex mutex_;
    std::optional<QPointF> position_;
    QImage lastPicture_;
    std::vector<std::pair<QImage, std::uint32_t>> pictures_;
    std::uint32_t nextSerial_ = 1;
    // Held while the listener runs, so that replacing it waits for a call in progress.
    std::mutex listenerMutex_;
    std::function<void(const InputEventSource::CursorImage&)> listener_;
};

} // namespace vistrel
