#pragma once

// Writes one recording file of a take ("screen.mov", "mic.mov", "camera.mov"): samples already
// restamped onto the recording clock go through a bounded queue to the writer's own thread, which
// encodes them (H.264 or HEVC tagged 'hvc1', AAC) into a QuickTime file written in 2 s fragments
// behind an empty index, so a killed take keeps everything up to its last fragment. finish()
// completes the file where it is, at the take's common end time: the last fragment and the index
// of the fragments go after what was written, which is never copied or read again, so finishing
// costs the same at any length. Sound reaches the encoder half a second late, so what runs past
// the end time is left out at the finish.
//
// Threads: configure*, append* never block and may be called from any capture thread (in order
// from one thread per stream); finish(), isHealthy(), statusLine() and counts() may be called from
// any thread. onFailure is called once, on the writer's thread. Destroying the writer waits for
// its thread, also after a timed-out finish.

#include "Vistrel/capture/SampleTime.h"
#include "Vistrel/capture/WriterError.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace vistrel {

class RecordingWriter {
public:
    enum class VideoCodec { h264, hevc };
    // As the take's log shows it.
    enum class Status { unknown = 0, writing = 1, completed = 2, failed = 3, cancelled = 4 };

    struct Counts {
        int videoAppended = 0;
        int videoDropped = 0;
        int audioAppended = 0;
        int audioDropped = 0;
        bool operator==(const Counts&) const = default;
    };

    struct Options {
        // Samples waiting for the writer's thread; a sample that finds the queue full is dropped
        // and counted, so memory stays bounded when the encoder falls behind.
        int videoQueueCapacity = 8;
        int audioQueueCapacity = 256;
        // The x264/x265 speed preset for live capture.
        QString encoderPreset = QStringLiteral("ultrafast");
        // Run on the writer's thread as the file and its encoders begin to open, and as the
        // finishing step begins (tests stall them here).
        std::function<void()> beforeOpening;
        std::function<void()> beforeFinishing;
    };

    static constexpr double kFinishTimeoutSeconds = 30;
    static constexpr double kFragmentSeconds = 2;

    // Replaces any file at `path` with an empty one; throws MediaError when it cannot be made.
    explicit RecordingWriter(const QString& path, Options options);
    explicit RecordingWriter(const QString& path) : RecordingWriter(path, Options{}) {}
    ~RecordingWriter();
    RecordingWriter(const RecordingWriter&) = delete;
    RecordingWriter& operator=(const RecordingWriter&) = delete;

    // Bits a second: 8 Mbit/s at 1920 × 1080 scaled by pixel count, held to 4…25 Mbit/s, × 0.7
    // at 30 frames a second or fewer.
    static int videoBitRate(int width, int height, int frameRate);
    static int audioBitRate(int channels);

    // Once each, before the first sample of their stream.
    void configureVideo(int width, int height, VideoCodec codec, int frameRate);
    void configureAudio(int channels, double sampleRate);

    // Opens the file and its encoders now, after configure*, instead of with the first sample:
    // a take asks before its clock starts, so no frame waits while the encoder starts its threads.
    // Never blocks; awaitOpened() waits for it (false after `timeoutSeconds`, or without open()).
    // A take that then writes nothing still leaves no file.
    void open();
    bool awaitOpened(double timeoutSeconds);

    // `image` is shown from `time` (recording time) on; any QImage format, RGB32 without a copy.
    void appendVideo(const QImage& image, SampleTime time);
    void appendAudio(AudioSample sample);

    // Completes the file at `endAt` when that is later than the last video frame (sound past it
    // is cut); otherwise at the last sample. Returns when done or after
    // `timeoutSeconds`, whichever comes first; the outcome is in statusLine() and isHealthy().
    void finish(std::optional<SampleTime> endAt, double timeoutSeconds = kFinishTimeoutSeconds);

    void setOnFailure(std::function<void(const WriterError&)> onFailure);

    bool isHealthy() const;
    Status status() const;
    bool hasStarted() const;
    std::optional<WriterError> failure() const;
    Counts counts() const;
    // "screen.mov: status=2 started=true video=1800 videoDropped=0 audio=2812 audioDropped=0 error=none"
    QString statusLine() const;
    const QString& path() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace vistrel
