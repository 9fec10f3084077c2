#include "Vistrel/platform/linux/x11/XcbConnection.h"

#include "VistrelCore/support/UserFacingError.h"

#include <cstring>

namespace vistrel {

XcbConnection::XcbConnection(const QString& display) {
    const QByteArray name = display.toLocal8Bit();
    int screenNumber = 0;
    connection_ = xcb_connect(name.isEmpty() ? nullptr : name.constData(), &screenNumber);
    if (!connection_ || xcb_connection_has_error(connection_)) {
        if (connection_) xcb_disconnect(connection_);
        throw UserFacingError(XcbConnection::tr("The display server can't be reached."));
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (int i = 0; i < screenNumber && screens.rem; ++i) xcb_screen_next(&screens);
    if (!screens.rem) {
        xcb_disconnect(connection_);
        throw UserFacingError(XcbConnection::tr("The display server has no screen."));
    }
    screen_ = screens.data;
}

XcbConnection::~XcbConnection() { xcb_disconnect(connection_); }

xcb_atom_t XcbConnection::atom(const char* name) {
    const QByteArray key(name);
    if (const auto found = atoms_.find(key); found != atoms_.end()) return found->second;
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection_, 0, uint16_t(std::strlen(name)), name);
    const XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection_, cookie, nullptr));
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    atoms_[key] = atom;
    return atom;
}

} // namespace vistrel
