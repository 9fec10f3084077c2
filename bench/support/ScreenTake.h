#pragma once

// A take as the recorder makes one, for benchmarks: a grabber (our X11 one of a private display,
// or any other), the recording writer (H.264, the live preset) and the recording clock, with the
// encoder opened before the clock starts. While it records, the calling thread serves its Qt
// events, so work driven from that thread (the organiser's loop, say) goes on meanwhile. Also the
// display's moving picture that makes every grabbed frame differ, and the process's CPU time split
// by thread priority.

#include "Vistrel/platform/ScreenGrabber.h"
#include "tests/support/PatternWindow.h"

#include <QString>

#include <atomic>
#include <functional>
#include <thread>

namespace vistrel::bench {

// Scrolls a full-screen pattern by a few pixels 60 times a second.
class MovingPicture {
public:
    explicit MovingPicture(const QString& display);
    ~MovingPicture();
    MovingPicture(const MovingPicture&) = delete;
    MovingPicture& operator=(const MovingPicture&) = delete;

private:
    void run();
    PatternWindow window_;
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

struct ScreenTakeOutcome {
    double cpu = 0;  // this process's user + system seconds while it recorded
    double wall = 0; // seconds
    // Before the clock starts: configuring the grab (its pool of pictures) and opening the encoder.
    double preparationCpu = 0;
    double preparationWall = 0;
    double recorded = 0; // the take's own length on its clock, first frame to stop
    int framesReceived = 0;
    int videoDropped = 0; // by the writer, its queue full
    QString status;       // the writer's status line
    double fraction() const { return wall > 0 ? cpu / wall : 0; }
};

// Records the first display for `seconds` into `path`: of the X display named, or of `grabber`.
ScreenTakeOutcome recordScreenTake(const QString& display, const QString& path, double seconds,
                                   int frameRate);
// `started`, when given, runs on the calling thread once the take's first frame has come.
ScreenTakeOutcome recordScreenTake(ScreenGrabber& grabber, const QString& path, double seconds,
                                   int frameRate, const std::function<void()>& started = {});

// User + system seconds: RUSAGE_SELF, RUSAGE_CHILDREN.
double cpuSeconds(int who);
// User + system seconds of this process's live threads at nice 19, the lowest priority.
double lowestPriorityThreadSeconds();
// User + system seconds of this process's live threads of this name (as the system shortens it).
double threadSeconds(const QByteArray& name);
// The video frames in a file, counted by decoding; 0 when it cannot be read.
int framesIn(const QString& path);
// /proc/loadavg.
QByteArray loadAverage();

} // namespace vistrel::bench
