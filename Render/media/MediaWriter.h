#pragma once

// Encodes pictures and sound into an MP4 or QuickTime file: H.264 or HEVC video in 8-bit 4:2:0
// tagged BT.709 (limited range), AAC audio at 48 kHz, the title, description and our software
// name in the file's metadata.
//
// Calling order: construct (opens the file and writes its header), then writeVideoFrame and
// writeAudio in any mix, roughly in time order, then finish() once. One thread at a time: an
// instance is not thread-safe, and needs no more than being used from one thread after another.
// Every failure throws MediaError; after a failure the writer accepts nothing more. A writer
// destroyed before finish() closes its file as it stands (a fragmented file stays readable up to
// its last fragment; a file with its index at the front has none and is unreadable).

#include "Render/media/MediaTime.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace vistrel {

class EncoderPicture;

class MediaWriter {
public:
    // m4a: an MPEG-4 file branded as audio ("M4A "), for sound alone.
    enum class Container { mp4, quickTime, m4a };
    enum class VideoCodec { h264, hevc };

    static constexpr int kAudioSampleRate = 48000;
    // Written as the file's software name where the container has a place for it.
    static inline const QString softwareName = QStringLiteral("Vistrel");

    struct VideoSettings {
        int width = 1920; // both even: 4:2:0 halves them
        int height = 1080;
        VideoCodec codec = VideoCodec::h264;
        // The nominal rate, stored in the file; the frames' own times may vary.
        int frameRate = 30;
        // How frames are timed in the file: at their own times (a live take, whose frames arrive
        // when they arrive), or on the grid of the nominal rate, so that every frame lasts exactly
        // 1/frameRate s (an export: its frame times are that grid rounded to ticks, which a rate
        // such as 90 or 7 does not divide).
        enum class Timing { asStamped, constantRate };
        Timing timing = Timing::asStamped;
        // The encoder's speed preset and constant-quality factor (lower is better; none takes
        // the codec's default of 20 for H.264 and 23 for HEVC, about the same look).
        QString preset = QStringLiteral("veryfast");
        std::optional<int> quality;
        double keyFrameIntervalSeconds = 2;
        // B-frames compress better; a live recording turns them off so each frame leaves the
        // encoder as soon as it is coded.
        bool frameReordering = true;
        // How pictures of another size than the stream's are scaled into 4:2:0: accurate rounding
        // for exports; live capture takes swscale's fast (SIMD) path, a step of rounding apart, to
        // keep up in real time. Pictures of the stream's size are converted exactly either way.
        enum class Conversion { accurate, fast };
        Conversion conversion = Conversion::accurate;
        // Where the pictures are encoded: x264/x265 on the processor, or the machine's VA-API
        // encoder for the codec where it has one (x264/x265 when it cannot be opened). A
        // hardware encoder keeps up with live capture at a fraction of the processor's work.
        enum class Encoder { software, hardwareWhenAvailable };
        Encoder encoder = Encoder::software;

        bool operator==(const VideoSettings&) const = default;
    };

    struct AudioSettings {
        int channels = 2;
        // Bits a second; none takes 192,000 for two or more channels and 128,000 for one.
        std::optional<int> bitRate;

        bool operator==(const AudioSettings&) const = default;
    };

    struct Metadata {
        QString title;
        QString description;

        bool operator==(const Metadata&) const = default;
    };

    struct Settings {
        Container container = Container::mp4;
        std::optional<VideoSettings> video;
        std::optional<AudioSettings> audio;
        Metadata metadata;
        // None: one index at the front of the file, moved there when finishing. Set: the file is
        // written in fragments of about this length, each readable once written, so a file cut
        // off by a crash keeps everything up to its last fragment. Held to 1 tick...1 hour.
        std::optional<MediaTime> fragmentDuration;
        // Without fragments: false leaves the index at the end, where it is written, sparing the
        // second pass over the whole file (for files only this computer reads, whole).
        bool indexInFront = true;

        bool operator==(const Settings&) const = default;
    };

    // Creates (or replaces) the file at `path` and writes its header. `settings` needs a video
    // or an audio stream, or both.
    MediaWriter(const QString& path, const Settings& settings);
    ~MediaWriter();
    MediaWriter(const MediaWriter&) = delete;
    MediaWriter& operator=(const MediaWriter&) = delete;

    // Encodes one picture shown from `time` (ticks of the file's time line, 0 at its start) until
    // the next one. A frame not later than the one before, or before 0, is dropped and counted;
    // the answer says whether it was taken. Any image format is accepted (ARGB32, premultiplied
    // or not, and RGB32 without a copy; alpha is ignored, so a premultiplied picture shows as if
    // over black); a picture of another size than the stream's is scaled to it.
    bool writeVideoFrame(const QImage& image, MediaTime time);
    // The same for a picture made by an EncoderPictureMaker of this stream's settings, which only
    // needs encoding; a picture of another size throws MediaError.
    bool writeVideoFrame(const EncoderPicture& picture, MediaTime time);
    int droppedVideoFrames() const;
    // The encoder the video stream runs on ("libx264", "h264_vaapi", …); empty without video.
    QString videoEncoderName() const;
    // The frame threads x264 codes a live stream with (H.264 without frame reordering) at this size
    // and rate: what an encoder beside ours is given to do the same work.
    static int liveVideoThreads(int width, int height, int frameRate);

    // Appends interleaved float samples at 48 kHz (one value per channel per sample, nominally
    // within -1...1) to the audio, which runs without gaps from time 0. A length that is not a
    // whole number of sample frames is refused.
    void writeAudio(std::span<const float> interleavedSamples);

    // Drains the encoders and completes the file; with the index at the front this rewrites the
    // file once. Calling it again does nothing.
    void finish();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace vistrel
