#pragma once

// The screen of a take as the recorder drives it: a screen grabber for displays, windows and
// areas, or an attached device's screen. The source stamps its frames on the take's clock,
// starts the clock with its first frame and appends to the take's screen writer.
//
// Threads: configureStream(), start() and stop() are called one at a time, from the main thread
// or the recorder's stop worker (never both at once); the read-outs may be called from any
// thread. onError is called from the source's own thread.

#include "Vistrel/recording/CaptureOptions.h"

#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

namespace vistrel {

class RecordingClock;
class RecordingWriter;

class ScreenSource {
public:
    virtual ~ScreenSource() = default;

    // Prepares the capture; the answer is the recording's pixel size (even sides). Throws
    // UserFacingError when the target cannot be recorded.
    virtual QSize configureStream(const CaptureOptions& options) = 0;
    // Starts delivering frames; throws UserFacingError when it cannot.
    virtual void start() = 0;
    // Stops delivering; errors are ignored. Repeated calls are harmless.
    virtual void stop() = 0;

    // The captured rectangle in global screen pixels.
    virtual QRectF captureRect() const = 0;
    virtual double scale() const = 0;
    // "Display 1920×1080", a window's or an area's description, for the log and the project.
    virtual QString targetDescription() const = 0;
    virtual int framesReceived() const = 0;
    virtual int audioBuffersReceived() const = 0;

    // Set before start(); called when capture stops with an error, with the error's sentence.
    std::function<void(const QString& description)> onError;
};

// Makes the take's screen source for its target, writing into `writer` on `clock`.
using ScreenSourceFactory =
    std::function<std::unique_ptr<ScreenSource>(const CaptureTarget& target, RecordingWriter& writer, RecordingClock& clock)>;

} // namespace vistrel
