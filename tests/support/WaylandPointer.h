#pragma once

// A pointer on the rig's Wayland compositor, as a mouse a user moves, which the compositor adds to
// its seat like any device, so clients get a pointer and its buttons from it: under sway a client
// of its virtual pointer protocol, under weston the X pointer of the screen its output is on.
// Positions are the output's pixels.
//
//     WaylandPointer pointer(rig);  // throws
//     pointer.drag({700, 380}, {1180, 660});
//     pointer.click({40, 30});

#include <QPoint>
#include <QSize>
#include <QString>

#include <memory>

namespace vistrel {

class WaylandRig;

class WaylandPointer {
public:
    explicit WaylandPointer(const WaylandRig& rig);
    ~WaylandPointer();
    WaylandPointer(const WaylandPointer&) = delete;
    WaylandPointer& operator=(const WaylandPointer&) = delete;

    void moveTo(QPoint point);
    void press();
    void release();
    void click(QPoint point);
    void doubleClick(QPoint point);
    // Pressed at `from`, moved in steps a hand's speed apart, released at `to`.
    void drag(QPoint from, QPoint to);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace vistrel
