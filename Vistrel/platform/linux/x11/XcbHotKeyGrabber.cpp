#include "Vistrel/platform/linux/x11/XcbHotKeyGrabber.h"

#include "Vistrel/platform/linux/xkb/XkbKeyboardLayout.h"

#include <QLoggingCategory>
#include <QMetaObject>
#include <QSocketNotifier>

#include <xcb/xcb.h>
// The XKB protocol header names a member "explicit", a C++ keyword.
#define explicit xkb_explicit
#include <xcb/xkb.h>
#undef explicit

#include <array>
#include <cstdlib>

namespace vistrel {

namespace {

Q_LOGGING_CATEGORY(hotKeyLog, "vistrel.shortcuts", QtWarningMsg)

// Caps Lock is Lock; Num Lock is Mod2 on every common layout.
constexpr std::array<std::uint16_t, 4> kLockCombinations = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2,
                                                            XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};
// Keysyms whose action the X server performs itself and never passes on: switching to a console
// (Ctrl+Alt+F1…F12) and stopping the server (Ctrl+Alt+BackSpace).
constexpr std::uint32_t kSwitchToConsole1 = 0x1008fe01, kSwitchToConsole12 = 0x1008fe0c, kTerminateServer = 0xfed5;

bool isServerChord(std::uint32_t keysym) {
    return (keysym >= kSwitchToConsole1 && keysym <= kSwitchToConsole12) || keysym == kTerminateServer;
}

constexpr std::uint16_t kChordMask = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_4;

std::uint16_t coreModifiers(KeyNames::Modifiers modifiers) {
    std::uint16_t mask = 0;
    if (modifiers.control) mask |= XCB_MOD_MASK_CONTROL;
    if (modifiers.alt) mask |= XCB_MOD_MASK_1;
    if (modifiers.shift) mask |= XCB_MOD_MASK_SHIFT;
    if (modifiers.super) mask |= XCB_MOD_MASK_4;
    return mask;
}

} // namespace

XcbHotKeyGrabber::XcbHotKeyGrabber(const QString& display, QObject* parent) : HotKeyGrabber(parent) {
    const QByteArray name = display.isEmpty() ? qgetenv("DISPLAY") : display.toLocal8Bit();
    xcb_connection_t* connection = name.isEmpty() ? nullptr : xcb_connect(name.constData(), nullptr);
    if (connection && !xcb_connection_has_error(connection)) {
        connection_ = connection;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        layout_ = XkbKeyboardLayout::fromConnection(connection);
        if (layout_) {
            // Held keys then repeat as presses only, without releases in between, so a held chord
            // is recognised and fires once.
            const std::uint32_t flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
            std::free(xcb_xkb_per_client_flags_reply(
                connection, xcb_xkb_per_client_flags(connection, XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0),
                nullptr));
        }
        notifier_ = new QSocketNotifier(xcb_get_file_descriptor(connection), QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &XcbHotKeyGrabber::readEvents);
    } else if (connection) {
        xcb_disconnect(connection);
    }
    if (!layout_) layout_ = XkbKeyboardLayout::usLayout();
}

XcbHotKeyGrabber::~XcbHotKeyGrabber() {
    if (!connection_) return;
    delete notifier_;
    for (const auto& [id, grab] : grabs_) ungrab(grab);
    xcb_flush(connection_);
    xcb_disconnect(connection_);
}

bool XcbHotKeyGrabber::grab(std::uint32_t id, std::uint32_t keyCode, KeyNames::Modifiers modifiers) {
    release(id);
    if (!connection_ || !layout_) return false;
    const std::uint32_t xKeycode = layout_->xKeycode(keyCode);
    if (xKeycode == 0 || xKeycode > 255) return false;
    // Such a grab would succeed and never fire.
    if (isServerChord(layout_->keysym(keyCode, modifiers))) return false;
    const Grab wanted{static_cast<std::uint8_t>(xKeycode), coreModifiers(modifiers)};
    for (const auto& [otherID, other] : grabs_)
        if (other.xKeycode == wanted.xKeycode && other.modifiers == wanted.modifiers) return false;

    std::array<xcb_void_cookie_t, kLockCombinations.size()> cookies{};
    for (std::size_t i = 0; i < kLockCombinations.size(); ++i)
        cookies[i] = xcb_grab_key_checked(connection_, 1, root_, wanted.modifiers | kLockCombinations[i],
                                          wanted.xKeycode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    // BadAccess (another client holds the chord) is the usual refusal; any error refuses it.
    bool refused = false;
    for (const xcb_void_cookie_t cookie : cookies) {
        xcb_generic_error_t* error = xcb_request_check(connection_, cookie);
        refused = refused || error != nullptr;
        std::free(error);
    }
    // Waiting for the answers may have queued key events the socket will not announce again.
    QMetaObject::invokeMethod(this, &XcbHotKeyGrabber::readEvents, Qt::QueuedConnection);
    if (refused) {
        qCDebug(hotKeyLog) << "the display refused a grab of key" << int(wanted.xKeycode) << "with modifiers"
                           << wanted.modifiers;
        // Half a grab would work only with some lock keys on: give all four back.
        ungrab(wanted);
        xcb_flush(connection_);
        return false;
    }
    grabs_[id] = wanted;
    return true;
}

void XcbHotKeyGrabber::release(std::uint32_t id) {
    const auto found = grabs_.find(id);
    if (found == grabs_.end()) return;
    ungrab(found->second);
    grabs_.erase(found);
    xcb_flush(connection_);
}

void XcbHotKeyGrabber::ungrab(const Grab& grab) {
    for (const std::uint16_t locks : kLockCombinations)
        xcb_ungrab_key(connection_, grab.xKeycode, root_, grab.modifiers | locks);
}

std::uint32_t XcbHotKeyGrabber::keysym(std::uint32_t keyCode) const {
    return layout_ ? layout_->keysym(keyCode) : 0;
}

std::optional<std::uint32_t> XcbHotKeyGrabber::keyCodeForScanCode(std::uint32_t scanCode) const {
    // Qt's native scan code on X11 is the X key code.
    return layout_ ? layout_->keyCode(scanCode) : std::nullopt;
}

void XcbHotKeyGrabber::readEvents() {
    if (!connection_) return;
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        const std::uint8_t type = event->response_type & 0x7f;
        if (type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE) {
            const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
            const std::uint16_t chord = key->state & kChordMask;
            std::optional<std::uint32_t> fired;
            for (auto& [id, grab] : grabs_) {
                if (grab.xKeycode != key->detail) continue;
                if (type == XCB_KEY_RELEASE) {
                    grab.down = false;
                } else if (grab.modifiers == chord && !grab.down) {
                    grab.down = true;
                    fired = id;
                }
            }
            // Where a press that reached us went, for a hot key that seems to do nothing.
            if (type == XCB_KEY_PRESS && fired)
                qCDebug(hotKeyLog) << "key" << int(key->detail) << "with modifiers" << key->state << "fires hot key"
                                   << *fired;
            else if (type == XCB_KEY_PRESS)
                qCDebug(hotKeyLog) << "key" << int(key->detail) << "with modifiers" << key->state
                                   << "fires nothing: other modifiers, or the key is still down";
            if (fired) emit pressed(*fired);
        }
        std::free(event);
    }
}

} // namespace vistrel
