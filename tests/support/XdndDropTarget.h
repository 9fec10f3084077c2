#pragma once

// A window of its own X client that takes drops by the XDND protocol, as a file manager or chat
// program does: it accepts a drag that offers `type`, asks the source for that type at the drop,
// and keeps the bytes it received. The protocol runs on a thread of its own, so the test can
// drive the pointer meanwhile.
//
//     XdndDropTarget target(rig.display(), {600, 100, 300, 300}, QStringLiteral("image/png"));
//     ... drag something onto it ...
//     std::optional<QByteArray> png = target.waitForDrop(10000);

#include <QByteArray>
#include <QRect>
#include <QString>

#include <memory>
#include <optional>

namespace vistrel {

class XdndDropTarget {
public:
    // Maps the window and waits until the server shows it; throws std::runtime_error.
    XdndDropTarget(const QString& display, const QRect& frame, const QString& type);
    ~XdndDropTarget();
    XdndDropTarget(const XdndDropTarget&) = delete;
    XdndDropTarget& operator=(const XdndDropTarget&) = delete;

    // The dropped bytes of the type asked for; none when nothing was dropped in time.
    std::optional<QByteArray> waitForDrop(int milliseconds);
    // The types the drag offered, as the source listed them.
    QStringList offeredTypes() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace vistrel
