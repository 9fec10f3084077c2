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

QString StreamInputSource::missingPressesNotice() const {
    return QStringLiteral("Clicks and keys aren't recorded on this desktop: Wayland shows them only to the window in "
                          "front. Add your account to the “input” group (sudo usermod -aG input $USER, then log out "
                          "and back in) to allow it.");
}

} // namespace vistrel
