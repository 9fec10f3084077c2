#include "Render/media/FilmstripThumbnails.h"

#include "Render/media/MediaInfo.h"
#include "Render/media/VideoDecoder.h"

#include <QTransform>

#include <exception>
#include <memory>

namespace vistrel {

namespace {

// The power of two by which a picture of `size` may be converted smaller and still fill the strip.
int reductionFor(QSize size) {
    int reduction = 1;
    while (size.width() >= 2 * reduction * FilmstripThumbnails::kMaxSize.width() &&
           size.height() >= 2 * reduction * FilmstripThumbnails::kMaxSize.height())
        reduction *= 2;
    return reduction;
}

// The earliest time the picture for `ascendingTimes[i]` may show: half-way back to the time
// before it, or as far back as half-way to the next one for the first.
double earliestFor(const std::vector<double>& ascendingTimes, std::size_t i) {
    const double time = ascendingTimes[i];
    if (i > 0) return (ascendingTimes[i - 1] + time) / 2;
    return i + 1 < ascendingTimes.size() ? time - (ascendingTimes[i + 1] - time) / 2 : time;
}

QImage fitted(QImage picture, int rotationDegrees) {
    picture.setDevicePixelRatio(1); // drawn at its own size
    QImage upright = rotationDegrees == 0 ? picture : picture.transformed(QTransform().rotate(rotationDegrees));
    if (upright.width() <= FilmstripThumbnails::kMaxSize.width() &&
        upright.height() <= FilmstripThumbnails::kMaxSize.height())
        return upright;
    return upright.scaled(FilmstripThumbnails::kMaxSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

std::vector<FilmstripThumbnails::Thumbnail> FilmstripThumbnails::make(const QString& path,
                                                                      const std::vector<double>& ascendingTimes,
                                                                      std::stop_token stop) {
    std::vector<Thumbnail> made;
    std::unique_ptr<VideoDecoder> decoder;
    int rotation = 0;
    try {
        const std::vector<MediaInfo::Track> videos = MediaInfo::probe(path).tracksOf(MediaKind::video);
        if (videos.empty()) return made;
        rotation = videos.front().rotationDegrees;
        decoder = std::make_unique<VideoDecoder>(path, videos.front().streamIndex, 1);
    } catch (const std::exception&) {
        return made;
    }
    for (std::size_t i = 0; i < ascendingTimes.size(); ++i) {
        if (stop.stop_requested()) break;
        const double time = ascendingTimes[i];
        const std::optional<MediaTime> at = MediaTime::fromSeconds(time);
        const std::optional<MediaTime> earliest = MediaTime::fromSeconds(earliestFor(ascendingTimes, i));
        if (!at || !earliest) continue;
        try {
            const std::shared_ptr<const VideoFrame> frame = decoder->keyFrameNear(*at, *earliest);
            if (!frame) continue;
            QImage picture = fitted(frame->image(reductionFor(frame->size())), rotation);
            if (!picture.isNull()) made.emplace_back(time, std::move(picture));
        } catch (const std::exception&) {
            // A frame that does not decode leaves a gap; the strip shows its neighbour there.
        }
    }
    return made;
}

} // namespace vistrel
