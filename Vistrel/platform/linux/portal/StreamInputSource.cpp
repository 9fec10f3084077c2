#include "Vistrel/platform/linux/portal/StreamInputSource.h"

namespace vistrel {

StreamInputSource::StreamInputSource(StreamPointer& pointer) : pointer_(pointer) {}

StreamInputSource::~StreamInputSource() { stop(); }

InputEventSource::Coverage StreamInputSource::start(Callbacks callbacks) {
    pointer_.setPictureListener(std::move(callbacks.cursorChanged));
    return Coverage::unavailable;
}

void StreamInputSource::stop() { pointer_.setPictureListener({}); }

std::optional<QPointF> StreamInputSource::pointer() { return pointer_.position(); }

} // namespace vistrel
