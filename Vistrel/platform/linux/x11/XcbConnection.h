#pragma once

// One XCB connection with its default screen and a cache of interned atoms; replies are owned by
// XcbReply. Not thread-safe: each thread that talks to the server has its own connection.

#include <QCoreApplication>
#include <QByteArray>
#include <QString>

#include <xcb/xcb.h>

#include <cstdlib>
#include <map>
#include <memory>

namespace vistrel {

struct XcbFree {
    void operator()(void* pointer) const { std::free(pointer); }
};
template <class T>
using XcbReply = std::unique_ptr<T, XcbFree>;

class XcbConnection {
    Q_DECLARE_TR_FUNCTIONS(XcbConnection)

public:
    // `display` as in DISPLAY; empty takes DISPLAY. Throws UserFacingError when it cannot connect.
    explicit XcbConnection(const QString& display);
    ~XcbConnection();
    XcbConnection(const XcbConnection&) = delete;
    XcbConnection& operator=(const XcbConnection&) = delete;

    xcb_connection_t* get() const { return connection_; }
    const xcb_screen_t& screen() const { return *screen_; }
    xcb_window_t root() const { return screen_->root; }
    bool hasError() const { return xcb_connection_has_error(connection_) != 0; }
    // XCB_ATOM_NONE when the server cannot intern it.
    xcb_atom_t atom(const char* name);

private:
    xcb_connection_t* connection_ = nullptr;
    xcb_screen_t* screen_ = nullptr;
    std::map<QByteArray, xcb_atom_t> atoms_;
};

} // namespace vistrel
