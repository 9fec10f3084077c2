#pragma once

// A video source on the PipeWire daemon of XDG_RUNTIME_DIR that plays the pictures a test gives
// it, as a desktop's screen-cast stream would: BGRx frames of one size in shared memory at a
// steady rate (it drives its own graph), with cursor metadata (position, hot spot and a bitmap
// whenever the test changes the pointer's picture) and each frame stamped with when its picture
// was drawn, on the monotonic clock as desktops stamp theirs. With `Memory::dmaBuf` it offers only
// buffers of type DMA-BUF in the linear layout, as portals on a GPU do; memfds stand in for the
// graphics memory, which this machine lacks, and they are not marked mappable, so the reader maps
// them.
//
//     PipeWireFrameSource source(QSize(1280, 720), 30);   // throws std::runtime_error
//     source.show(picture);
//     source.setCursor(QPoint(100, 80), arrow);
//     PortalGrabStream grab(request, display, -1, source.nodeID(), pointer);

#include <QImage>
#include <QPoint>
#include <QSize>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

namespace vistrel {

class PipeWireFrameSource {
public:
    enum class Memory { shared, dmaBuf };
    // The thread that sends the frames, so that a measurement can leave its time out.
    static constexpr char threadName[] = "rig-frames";

    PipeWireFrameSource(QSize size, int frameRate, Memory memory = Memory::shared);
    ~PipeWireFrameSource();
    PipeWireFrameSource(const PipeWireFrameSource&) = delete;
    PipeWireFrameSource& operator=(const PipeWireFrameSource&) = delete;

    std::uint32_t nodeID() const;
    // The frames from now on show `picture` (scaled to the size when it differs), stamped as
    // drawn at `drawn`: a picture relayed from elsewhere was drawn before it is shown. None
    // stamps each frame with when it is sent, as a desktop that draws every frame anew.
    void show(const QImage& picture, std::optional<std::chrono::steady_clock::time_point> drawn = std::nullopt);
    // The pointer from now on; none takes it off the stream. A picture different from the last
    // one is sent with the next frame.
    void setCursor(std::optional<QPoint> position, const QImage& picture = {}, QPoint hotspot = {});
    // Frames sent so far.
    int framesSent() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace vistrel
