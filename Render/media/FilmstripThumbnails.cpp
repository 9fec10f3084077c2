#include "Render/media/FilmstripThumbnails.h"

#include "Render/media/MediaInfo.h"
#include "Render/media/VideoDecoder.h"

#include <QTransform>

#include <exception>
#include <memory>

namespace vistrel {

namespace {

QImage fitted(const QImage& picture, int rotationDegrees) {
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
    for (const double time : ascendingTimes) {
        if (stop.stop_requested()) break;
        const std::optional<MediaTime> at = MediaTime::fromSeconds(time);
        if (!at) continue;
        try {
            const std::shared_ptr<const VideoFrame> frame = decoder->frameAt(*at);
            if (!frame) continue;
            QImage picture = fitted(frame->image(), rotation);
            if (!picture.isNull()) made.emplace_back(time, std::move(picture));
        } catch (const std::exception&) {
            // A frame that does not decode leaves a gap; the strip shows its neighbour there.
        }
    }
    return made;
}

} // namespace vistrel
