#pragma once

// One per take: maps host-clock seconds (CLOCK_MONOTONIC, the clock every capture source stamps
// its samples with) to recording time, the seconds since the take's first screen frame with every
// paused span taken out. All files of a take share this time line.
//
// Thread-safe: every method takes the clock's one (non-recursive) mutex for a short computation.
// pause(), resume() and elapsed() are called on the main thread; startIfNeeded(), hasStarted()
// and retime() on the capture threads.

#include "Vistrel/capture/SampleTime.h"

#include <mutex>
#include <optional>
#include <vector>

namespace vistrel {

class RecordingClock {
public:
    struct Pause {
        double start = 0;
        std::optional<double> end; // absent while the pause goes on
        bool operator==(const Pause&) const = default;
    };

    // Seconds on CLOCK_MONOTONIC.
    static double hostTime();

    // Opens a pause at `host` unless one is open already.
    void pause(double host = hostTime());
    // Closes the open pause at `host`; does nothing when none is open.
    void resume(double host = hostTime());
    bool isPaused() const;

    // Called by a screen source with each video frame's host time: the first call fixes the
    // start; the answer says whether the clock has started (always true afterwards).
    void startIfNeeded(double host);
    bool hasStarted() const;
    std::optional<double> start() const;
    std::vector<Pause> pauses() const;

    // Recording time of a host time: none before the start or inside a pause.
    std::optional<double> recordingTime(double host) const;
    // Recording time now; what the elapsed-time display and the stop sequence read.
    std::optional<double> elapsed() const { return recordingTime(hostTime()); }

    // A sample stamp restamped onto recording time: it keeps its timescale when that is 601 or
    // more and gets 600 otherwise. None (drop the sample) for an invalid stamp, before the start
    // and inside a pause.
    std::optional<SampleTime> retime(SampleTime hostStamp) const;

    // The rule above, applied to a time already computed.
    static std::optional<double> recordingTime(double host, std::optional<double> start,
                                               const std::vector<Pause>& pauses);

private:
    mutable std::mutex mutex_;
    std::optional<double> start_;
    std::vector<Pause> pauses_;
};

} // namespace vistrel
