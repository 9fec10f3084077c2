#pragma once

// The performance figures of one take, kept as a "metrics" diagnostics report when the user opted
// in: how long it recorded, what its frame rate asked for and what reached the files, what was
// dropped, the processor time and the memory the process used meanwhile, and how long stopping
// took. Nothing in it names the project or its files. Value type, any thread.

#include "Vistrel/capture/CaptureShortfall.h"
#include "Vistrel/capture/CaptureTarget.h"
#include "Vistrel/capture/RecordingWriter.h"

#include <QByteArray>

#include <chrono>
#include <cstdint>
#include <optional>

namespace vistrel {

struct TakeFigures {
    // What the process had used when the take began recording.
    struct Start {
        double processorSeconds = 0;
        std::chrono::steady_clock::time_point at;
        static Start now();
    };

    double recordedSeconds = 0;
    // From the start of recording to the files finished, pauses included.
    double wallSeconds = 0;
    double stopSeconds = 0;
    int frameRate = 0;
    RecordingWriter::VideoCodec codec = RecordingWriter::VideoCodec::h264;
    CaptureTarget::Kind target = CaptureTarget::Kind::display;
    // As the screen source counts them; none for a window take.
    std::optional<std::int64_t> framesGrabbed;
    RecordingWriter::Counts screen;
    std::optional<RecordingWriter::Counts> microphone;
    std::optional<RecordingWriter::Counts> camera;
    CaptureShortfall shortfall;
    // User and system time of the whole process during the take.
    double processorSeconds = 0;
    // The most memory the process has held so far.
    double peakMemoryMegabytes = 0;

    // The user and system time this process has used so far, and its peak resident memory.
    static double processorSecondsNow();
    static double peakMemoryMegabytesNow();

    // The report: {"kind":"take", …}, with the processor load as a share of one core.
    QByteArray json() const;
};

} // namespace vistrel
