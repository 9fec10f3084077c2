#pragma once

// Input on a Wayland desktop, where no client sees another's input: the pointer's place and
// pictures come from the screen stream's cursor metadata (StreamPointer). Button and key presses
// are not seen, so the source reports that it hears none and says how reading the input devices
// themselves would be allowed.

#include "Vistrel/platform/InputEventSource.h"
#include "Vistrel/platform/linux/portal/StreamPointer.h"

namespace vistrel {

class StreamInputSource final : public InputEventSource {
public:
    explicit StreamInputSource(StreamPointer& pointer);
    ~StreamInputSource() override;

    Coverage start(Callbacks callbacks) override;
    void stop() override;
    std::optional<QPointF> pointer() override;
    QString missingPressesNotice() const override;

private:
    StreamPointer& pointer_;
};

} // namespace vistrel
