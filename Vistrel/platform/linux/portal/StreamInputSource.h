#pragma once

// Input on a Wayland desktop, where no client sees another's input: the pointer's place and
// pictures come from the screen stream's cursor metadata (StreamPointer). Button and key presses
// come from the input devices themselves (LibinputReader) where the user may read them, placed
// at the stream's pointer, keys named as the session's keyboard layout types them; elsewhere the
// source reports that it hears none and says why: no devices at all, or how reading them would be
// allowed.

#include "Vistrel/platform/InputEventSource.h"
#include "Vistrel/platform/linux/portal/StreamPointer.h"

#include <QCoreApplication>

#include <memory>

namespace vistrel {

class InputPresses;
class LibinputReader;
class XkbKeyboardLayout;

class StreamInputSource final : public InputEventSource {
    Q_DECLARE_TR_FUNCTIONS(StreamInputSource)

public:
    // `deviceFolder` is where the input devices are looked for.
    explicit StreamInputSource(StreamPointer& pointer, QByteArray deviceFolder = QByteArrayLiteral("/dev/input"));
    ~StreamInputSource() override;

    Coverage start(Callbacks callbacks) override;
    void stop() override;
    std::optional<QPointF> pointer() override;
    QString missingPressesNotice() const override;

private:
    StreamPointer& pointer_;
    QByteArray deviceFolder_;
    // The session has no input device at all, readable or not (a remote or virtual one).
    bool noDevices_ = false;
    std::unique_ptr<XkbKeyboardLayout> layout_;
    std::unique_ptr<InputPresses> presses_;
    std::unique_ptr<LibinputReader> reader_;
};

} // namespace vistrel
