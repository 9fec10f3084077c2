#pragma once

// The screen of a take, whatever records it: ScreenCapture for displays, windows and areas,
// DeviceScreenCapture for attached device screens. The take drives either through this.
//
// Threads: configure(), start() and stop() on the main thread. Frames arrive on the source's own
// thread; error() is emitted there (main-thread receivers get it queued). The counters may be
// read from any thread.

#include "Vistrel/capture/CaptureAreas.h"
#include "Vistrel/capture/CaptureOptions.h"
#include "Vistrel/capture/SampleTime.h"
#include "VistrelCore/project/TimeRange.h"

#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace vistrel {

class RecordingClock;
class RecordingWriter;

class ScreenSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Prepares the capture of options.target; answers the pixel size of the frames for the
    // writer's video input (even sides). Throws UserFacingError (ScreenCaptureError when the
    // target cannot be found).
    virtual QSize configure(const CaptureOptions& options) = 0;
    // Starts delivering frames; the first complete frame starts the take's clock. Without a
    // successful configure() it does nothing. Throws UserFacingError when capture cannot start.
    virtual void start() = 0;
    // Stops delivering; returns when no frame is being handed on any more. Never throws; harmless
    // when repeated or without start().
    virtual void stop() = 0;

    // The captured area in global points (X11: root-window pixels) as configured.
    virtual QRect captureRect() const = 0;
    // Where the captured area lay over the take so far: it moves with a recorded window.
    virtual CaptureAreas captureAreas() const { return CaptureAreas(captureRect()); }
    // Pixels per point of the captured area.
    virtual double scale() const = 0;
    // For the take's log and the project, e.g. "Display 1920×1080".
    virtual QString targetDescription() const = 0;
    // The page or document of a recorded window, from its title; none for other targets.
    virtual std::optional<QString> documentTitle() const { return std::nullopt; }
    virtual std::int64_t framesReceived() const = 0;
    virtual std::int64_t audioBuffersReceived() const = 0;
    // The stretches of the take's time (recording seconds) that no picture was grabbed in: the
    // video holds the picture before them there, which may no longer be what the screen showed.
    // Asked once the capture has stopped.
    virtual std::vector<TimeRange> unseen() const { return {}; }

protected:
    // Hands the screen's sound to the writer on recording time; dropped before the clock starts
    // and inside a pause.
    static void appendSound(const RecordingClock& clock, RecordingWriter& writer, AudioSample sample);

signals:
    // Capture stopped on its own (window closed, display gone, server lost); the sentence says why.
    void error(const QString& description);
    // The screen's sound stopped (its sound server went away) while the picture goes on; the
    // sentence says why. Emitted once a take.
    void soundLost(const QString& sentence);
};

} // namespace vistrel
