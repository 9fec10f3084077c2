#pragma once

#include "Render/media/MediaTime.h"

#include <QSize>
#include <QString>

#include <optional>
#include <vector>

namespace vistrel {

enum class MediaKind { video, audio };

// What a media file holds, read once from its container: the video and audio tracks with
// their time ranges and picture or sound parameters. Other streams (subtitles, data) are left
// out. A value; the file is closed when probe() returns.
struct MediaInfo {
    struct Track {
        int streamIndex = -1; // the stream's index in its file
        MediaKind kind = MediaKind::video;
        // The presentation times the track covers, in the file's own time line.
        MediaTimeRange timeRange;
        // Video: the shortest frame interval the stream declares; absent when it declares none.
        std::optional<MediaTime> minFrameDuration;
        // Video: the frame rate the stream declares, exactly; absent when it declares none.
        std::optional<double> frameRate;
        // Video: the coded picture size, before any rotation.
        QSize naturalSize;
        // Video: the clockwise rotation the file asks for when showing the picture: 0, 90, 180
        // or 270 degrees.
        int rotationDegrees = 0;
        // Audio: the stream's own sample rate and channel count.
        int sampleRate = 0;
        int channels = 0;

        bool operator==(const Track&) const = default;
    };

    QString path;
    std::vector<Track> tracks; // in file order

    // The tracks of one kind, in file order.
    std::vector<Track> tracksOf(MediaKind kind) const;

    // Throws MediaError when the file cannot be opened or read.
    static MediaInfo probe(const QString& path);
};

} // namespace vistrel
