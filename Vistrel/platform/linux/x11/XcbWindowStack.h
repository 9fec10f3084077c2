#pragma once

// The topmost window at a point on an X11 server: the root's children from the top of the
// stacking order (override-redirect menus and lists included), our own windows passed over, the
// client found below a window manager's frame; its process from _NET_WM_PID. One connection,
// opened at the first question and kept; questions from several threads take turns.

#include "Vistrel/platform/OwnWindows.h"
#include "Vistrel/platform/WindowStack.h"

#include <QString>

#include <memory>
#include <mutex>

namespace vistrel {

class XcbConnection;

class XcbWindowStack final : public WindowStack {
public:
    // `display` empty takes $DISPLAY.
    explicit XcbWindowStack(const OwnWindows& ownWindows, QString display = {});
    ~XcbWindowStack() override;

    std::optional<Window> topmostAt(QPoint globalPoint, Layer layer = Layer::any) override;
    std::vector<Window> bottomToTop() override;
    void placeBelow(std::uint64_t window, std::uint64_t sibling) override;

private:
    // The connection, opened again after a failure; none when the server can't be reached.
    XcbConnection* connection();

    const OwnWindows& ownWindows_;
    QString display_;
    std::mutex mutex_;
    std::unique_ptr<XcbConnection> connection_;
};

} // namespace vistrel
