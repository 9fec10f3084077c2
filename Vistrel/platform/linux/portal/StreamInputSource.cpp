#include "Vistrel/platform/linux/portal/StreamInputSource.h"

#include "Vistrel/platform/linux/libinput/InputPresses.h"
#include "Vistrel/platform/linux/libinput/LibinputReader.h"
#include "Vistrel/platform/linux/xkb/XkbKeyboardLayout.h"

#include <QDir>
#include <QFile>

#include <utility>

namespace vistrel {

StreamInputSource::StreamInputSource(StreamPointer& pointer, QByteArray deviceFolder)
    : pointer_(pointer), deviceFolder_(std::move(deviceFolder)) {}

StreamInputSource::~StreamInputSource() { stop(); }

InputEventSource::Coverage StreamInputSource::start(Callbacks callbacks) {
    pointer_.setPictureListener(std::move(callbacks.cursorChanged));
    if (!LibinputReader::devicesReadable(deviceFolder_.constData())) {
        noDevices_ = QDir(QFile::decodeName(deviceFolder_)).entryList({QStringLiteral("event*")}, QDir::System | QDir::Files).isEmpty();
        return Coverage::unavailable;
    }
    // Keys are named as the user's layout types them, read again for each take.
    layout_ = XkbKeyboardLayout::sessionLayout();
    presses_ = std::make_unique<InputPresses>(
        [this](std::uint32_t code) -> std::uint32_t { return layout_ ? layout_->evdevKeysym(code) : 0; },
        [this] { return pointer_.position(); }, Callbacks{callbacks.buttonPressed, callbacks.keyPressed, {}, {}});
    reader_ = std::make_unique<LibinputReader>();
    const Coverage coverage =
        reader_->start({.button = [this](double host, std::uint32_t code, bool down) { presses_->button(host, code, down); },
                        .key = [this](double host, std::uint32_t code, bool down) { presses_->key(host, code, down); },
                        .scroll = [this, scrolled = std::move(callbacks.scrolled)](double host, double dx, double dy) {
                            if (scrolled) scrolled({host, pointer_.position().value_or(QPointF()), dx, dy});
                        }});
    if (coverage == Coverage::unavailable) reader_.reset();
    return coverage;
}

void StreamInputSource::stop() {
    // The reader first: its thread feeds the presses.
    reader_.reset();
    presses_.reset();
    pointer_.setPictureListener({});
}

std::optional<QPointF> StreamInputSource::pointer() { return pointer_.position(); }

QString StreamInputSource::missingPressesNotice() const {
    if (noDevices_)
        return tr("Clicks and keys aren't recorded in this session: Wayland shows them only to the window in front, "
                  "and this session has no input devices Vistrel could read instead, as in a remote or virtual "
                  "session.");
    return tr("Clicks and keys aren't recorded on this desktop: Wayland shows them only to the window in "
                          "front. Add your account to the “input” group (sudo usermod -aG input $USER, then log out "
                          "and back in) to allow it.");
}

} // namespace vistrel
