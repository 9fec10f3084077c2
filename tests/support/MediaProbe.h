#pragma once

// What ffprobe reads in a media file: its duration and each stream's codec, for tests that check
// written files with an independent reader.

#include <QString>

#include <optional>
#include <vector>

namespace vistrel {

struct MediaProbe {
    struct Stream {
        QString codecType; // "video", "audio"
        QString codecName; // "h264", "aac", …
        QString codecTag;  // "avc1", "hvc1", …
        int width = 0;
        int height = 0;
        int sampleRate = 0;
        int channels = 0;
        double durationSeconds = 0;
        int frames = 0; // counted by decoding, video only
        QString frameRate; // "30/1", video only
    };

    double durationSeconds = 0;
    std::vector<Stream> streams;

    // None when ffprobe cannot read the file.
    static std::optional<MediaProbe> read(const QString& path);
    const Stream* stream(const QString& codecType) const;
};

} // namespace vistrel
