#include "Vistrel/platform/linux/x11/XcbHotKeyGrabber.h"

#include "Vistrel/platform/linux/xkb/XkbKeyboardLayout.h"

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
        m_connection = connection;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        m_layout = XkbKeyboardLayout::fromConnection(connection);
        if (m_layout) {
            // Held keys then repeat as presses only, without releases in between, so a held chord
            // is recognised and fires once.
            const std::uint32_t flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
            std::free(xcb_xkb_per_client_flags_reply(
                connection, xcb_xkb_per_client_flags(connection, XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0),
                nullptr));
        }
        m_notifier = new QSocketNotifier(xcb_get_file_descriptor(connection), QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &XcbHotKeyGrabber::readEvents);
    } else if (connection) {
        xcb_disconnect(connection);
    }
    if (!m_layout) m_layout = XkbKeyboardLayout::usLayout();
}

XcbHotKeyGrabber::~XcbHotKeyGrabber() {
    if (!m_connection) return;
    delete m_notifier;
    for (const auto& [id, grab] : m_grabs) ungrab(grab);
    xcb_flush(m_connection);
    xcb_disconnect(m_connection);
}

bool XcbHotKeyGrabber::grab(std::uint32_t id, std::uint32_t keyCode, KeyNames::Modifiers modifiers) {
    release(id);
    if (!m_connection || !m_layout) return false;
    const std::uint32_t xKeycode = m_layout->xKeycode(keyCode);
    if (xKeycode == 0 || xKeycode > 255) return false;
    // Such a grab would succeed and never fire.
    if (isServerChord(m_layout->keysym(keyCode, modifiers))) return false;
    const Grab wanted{static_cast<std::uint8_t>(xKeycode), coreModifiers(modifiers)};
    for (const auto& [otherID, other] : m_grabs)
        if (other.xKeycode == wanted.xKeycode && other.modifiers == wanted.modifiers) return false;

    std::array<xcb_void_cookie_t, kLockCombinations.size()> cookies{};
    for (std::size_t i = 0; i < kLockCombinations.size(); ++i)
        cookies[i] = xcb_grab_key_checked(m_connection, 1, m_root, wanted.modifiers | kLockCombinations[i],
                                          wanted.xKeycode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    // BadAccess (another client holds the chord) is the usual refusal; any error refuses it.
    bool refused = false;
    for (const xcb_void_cookie_t cookie : cookies) {
        xcb_generic_error_t* error = xcb_request_check(m_connection, cookie);
        refused = refused || error != nullptr;
        std::free(error);
    }
    // Waiting for the answers may have queued key events the socket will not announce again.
    QMetaObject::invokeMethod(this, &XcbHotKeyGrabber::readEvents, Qt::QueuedConnection);
    if (refused) {
        // Half a grab would work only with some lock keys on: give all four back.
        ungrab(wanted);
        xcb_flush(m_connection);
        return false;
    }
    m_grabs[id] = wanted;
    return true;
}

void XcbHotKeyGrabber::release(std::uint32_t id) {
    const auto found = m_grabs.find(id);
    if (found == m_grabs.end()) return;
    ungrab(found->second);
    m_grabs.erase(found);
    xcb_flush(m_connection);
}

void XcbHotKeyGrabber::ungrab(const Grab& grab) {
    for (const std::uint16_t locks : kLockCombinations)
        xcb_ungrab_key(m_connection, grab.xKeycode, m_root, grab.modifiers | locks);
}

std::uint32_t XcbHotKeyGrabber::keysym(std::uint32_t keyCode) const {
    return m_layout ? m_layout->keysym(keyCode) : 0;
}

std::optional<std::uint32_t> XcbHotKeyGrabber::keyCodeForScanCode(std::uint32_t scanCode) const {
    // Qt's native scan code on X11 is the X key code.
    return m_layout ? m_layout->keyCode(scanCode) : std::nullopt;
}

void XcbHotKeyGrabber::readEvents() {
    if (!m_connection) return;
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
        const std::uint8_t type = event->response_type & 0x7f;
        if (type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE) {
            const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
            const std::uint16_t chord = key->state & kChordMask;
            std::optional<std::uint32_t> fired;
            for (auto& [id, grab] : m_grabs) {
                if (grab.xKeycode != key->detail) continue;
                if (type == XCB_KEY_RELEASE) {
                    grab.down = false;
                } else if (grab.modifiers == chord && !grab.down) {
                    grab.down = true;
                    fired = id;
                }
            }
            if (fired) emit pressed(*fired);
        }
        std::free(event);
    }
}

} // namespace vistrel
