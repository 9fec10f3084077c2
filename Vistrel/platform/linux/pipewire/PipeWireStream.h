#pragma once

// One PipeWire video stream read on a thread loop of its own: negotiates packed 32-bit raw video
// in shared memory or in linear DMA-BUFs (mapped and synced around each read) with cursor metadata, follows the stream's own size changes, and hands on the
// newest picture (cropped to the part asked for) and the pointer the metadata carries.
//
// Threads: start() and stop() on any one thread; the callbacks run on the stream's loop thread,
// and stop() returns when none runs any more.

#include "Vistrel/platform/linux/pipewire/PipeWireFrames.h"

#include <QCoreApplication>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace vistrel {

class PipeWireStream {
    Q_DECLARE_TR_FUNCTIONS(PipeWireStream)

public:
    struct Callbacks {
        // A new picture of the stream (crop applied), its frame size, and the host time it was
        // drawn (PipeWireFrames::drawnAt: the buffer's stamp, else its arrival).
        std::function<void(const QImage&, QSize frameSize, double drawn)> picture;
        // The pointer as the latest buffer's cursor metadata has it (stream pixels of a frame of
        // that size).
        std::function<void(const StreamCursor&, QSize frameSize, double host)> cursor;
        // The stream ended for good; the sentence says why.
        std::function<void(const QString&)> failed;
    };

    // `remoteFD` is the PipeWire connection the desktop portal opened for the session (a copy is
    // taken); -1 connects to the user's own daemon. `crop` is the part of the frame to keep, in
    // fractions of its width and height, so it holds whatever size the stream takes; empty keeps
    // the whole frame.
    PipeWireStream(int remoteFD, std::uint32_t nodeID, int frameRate, QRectF crop = {});
    ~PipeWireStream();
    PipeWireStream(const PipeWireStream&) = delete;
    PipeWireStream& operator=(const PipeWireStream&) = delete;

    // Connects; throws UserFacingError when PipeWire cannot be reached.
    void start(Callbacks callbacks);
    void stop();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace vistrel
