#pragma once

// The user-interface elements of running applications as the desktop's accessibility interface
// shows them, walked from an application downwards. Calls may block for the backend's time-out;
// they are made off the main thread, by one thread at a time.

#include <QRectF>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace vistrel {

class AccessibleTree {
public:
    class Node {
    public:
        virtual ~Node() = default;
        // The element's non-empty texts in the order a label is matched against them: its
        // title, description, placeholder and help, then its value when it is static text.
        virtual QStringList texts() = 0;
        // Global screen pixels; none when the element does not say.
        virtual std::optional<QRectF> frame() = 0;
        virtual std::vector<std::unique_ptr<Node>> children() = 0;
    };

    virtual ~AccessibleTree() = default;

    // Whether applications can be read at all (the desktop's accessibility is switched on).
    virtual bool isTrusted() = 0;
    // The application element of the process; none when it shows none.
    virtual std::unique_ptr<Node> application(qint64 processID) = 0;
};

} // namespace vistrel
