#include "Render/join/JoinedMedia.h"

#include "Render/frame/RenderScene.h"
#include "Render/join/SegmentAudio.h"
#include "Render/join/StreamCopyJoin.h"
#include "Render/media/MediaError.h"
#include "Render/media/MediaWriter.h"
#include "Render/media/VideoDecoder.h"
#include "VistrelCore/support/CancellationError.h"
#include "VistrelCore/support/VistrelError.h"

#include <QFileInfo>
#include <QPainter>

#include <algorithm>

namespace vistrel::MediaJoiner {

namespace {

using detail::SegmentSource;

// Above this side the movie is written as HEVC, which H.264 levels do not reach.
constexpr int kLargestH264Side = 4096;

QSize uprightSize(const MediaInfo::Track& video) {
    const QSize natural = video.naturalSize;
    return video.rotationDegrees % 180 == 0 ? natural : natural.transposed();
}

QSize renderSizeFor(const std::vector<SegmentSource>& sources, std::optional<QSize> size) {
    if (size) return *size;
    for (const SegmentSource& source : sources)
        if (source.video && !source.video->naturalSize.isEmpty()) return uprightSize(*source.video);
    return kDefaultJoinSize;
}

bool picturesFitAsTheyAre(const std::vector<SegmentSource>& sources, QSize size) {
    return std::all_of(sources.begin(), sources.end(), [&](const SegmentSource& source) {
        return !source.video || (source.video->rotationDegrees == 0 && source.video->naturalSize == size);
    });
}

std::unique_ptr<MediaWriter> openWriter(const QString& destination, const MediaWriter::Settings& settings) {
    try {
        return std::make_unique<MediaWriter>(destination, settings);
    } catch (const MediaError&) {
        throw VistrelError::exportFailed(QStringLiteral("Couldn't join the recordings."));
    }
}

void checkWritten(const QString& destination) {
    const QFileInfo file(destination);
    if (!file.isFile() || file.size() == 0)
        throw VistrelError::exportFailed(QStringLiteral("The joined recording wasn't written."));
}

// Draws `image` upright, as large as fits and centred on black.
QImage fitted(const QImage& image, int rotationDegrees, QSize canvasSize) {
    if (rotationDegrees == 0 && image.size() == canvasSize) return image;
    QImage canvas(canvasSize, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    const QSizeF upright = rotationDegrees % 180 == 0 ? QSizeF(image.size()) : QSizeF(image.size()).transposed();
    if (upright.isEmpty()) return canvas;
    const double scale = std::min(canvasSize.width() / upright.width(), canvasSize.height() / upright.height());
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(canvasSize.width() / 2.0, canvasSize.height() / 2.0);
    painter.rotate(rotationDegrees);
    painter.scale(scale, scale);
    painter.drawImage(QRectF(-image.width() / 2.0, -image.height() / 2.0, image.width(), image.height()), image);
    return canvas;
}

// Decodes the pictures of the segments in output order, one source at a time.
class SegmentPictures {
public:
    SegmentPictures(const std::vector<SegmentSource>& sources, QSize canvasSize)
        : sources_(sources), canvasSize_(canvasSize), black_(canvasSize, QImage::Format_RGB32) {
        black_.fill(Qt::black);
    }

    QImage frameAt(MediaTime time) {
        while (index_ < sources_.size() && sources_[index_].outputEnd() <= time) {
            ++index_;
            decoder_.reset();
        }
        if (index_ >= sources_.size()) return black_;
        const SegmentSource& source = sources_[index_];
        const MediaTime sourceTime = source.sourceTime(time);
        if (!source.video || !source.video->timeRange.contains(sourceTime)) return black_;
        if (!decoder_) decoder_ = std::make_unique<VideoDecoder>(*source.segment.url, source.video->streamIndex);
        const auto frame = decoder_->frameAt(sourceTime);
        if (!frame) return black_;
        return fitted(frame->image(), source.video->rotationDegrees, canvasSize_);
    }

private:
    const std::vector<SegmentSource>& sources_;
    QSize canvasSize_;
    QImage black_;
    size_t index_ = 0;
    std::unique_ptr<VideoDecoder> decoder_;
};

void reencodeVideo(const std::vector<SegmentSource>& sources, bool withAudio, QSize size, const QString& destination,
                   const Progress& progress, std::stop_token stop) {
    const QSize canvasSize(evenPixels(size.width()), evenPixels(size.height()));
    const bool sound = withAudio && detail::SegmentAudio::anySound(sources);
    MediaWriter::Settings settings;
    settings.container = MediaWriter::Container::quickTime;
    MediaWriter::VideoSettings video;
    video.width = canvasSize.width();
    video.height = canvasSize.height();
    video.frameRate = kJoinFrameRate;
    video.codec = std::max(canvasSize.width(), canvasSize.height()) > kLargestH264Side ? MediaWriter::VideoCodec::hevc
                                                                                      : MediaWriter::VideoCodec::h264;
    settings.video = video;
    const int channels = detail::SegmentAudio::channelsFor(sources);
    if (sound) settings.audio = MediaWriter::AudioSettings{channels, std::nullopt};

    auto writer = openWriter(destination, settings);
    SegmentPictures pictures(sources, canvasSize);
    detail::SegmentAudio audio(sources, channels);
    const MediaTime total = detail::totalLength(sources);
    const MediaTime frameDuration = MediaTime::fromTicks(MediaTime::kTicksPerSecond / kJoinFrameRate);
    for (MediaTime time; time < total; time += frameDuration) {
        if (stop.stop_requested()) throw CancellationError();
        writer->writeVideoFrame(pictures.frameAt(time), time);
        if (sound) writer->writeAudio(audio.readUntil(std::min(time + frameDuration, total)));
        if (progress) progress(time.seconds() / total.seconds());
    }
    writer->finish();
}

} // namespace

void joinVideo(const std::vector<Segment>& segments, bool withAudio, std::optional<QSize> size,
               const QString& destination, const Progress& progress, std::stop_token stop) {
    const std::vector<SegmentSource> sources = detail::probeSegments(segments);
    const QSize renderSize = renderSizeFor(sources, size);
    if (stop.stop_requested()) throw CancellationError();
    const bool copied = picturesFitAsTheyAre(sources, renderSize) &&
                        detail::copyStreams(sources, withAudio, renderSize, destination, progress, stop);
    if (!copied) reencodeVideo(sources, withAudio, renderSize, destination, progress, stop);
    checkWritten(destination);
}

void joinAudio(const std::vector<Segment>& segments, const QString& destination, std::stop_token stop) {
    const std::vector<SegmentSource> sources = detail::probeSegments(segments);
    const int channels = detail::SegmentAudio::channelsFor(sources);
    MediaWriter::Settings settings;
    settings.container = MediaWriter::Container::m4a;
    settings.audio = MediaWriter::AudioSettings{channels, std::nullopt};
    auto writer = openWriter(destination, settings);
    detail::SegmentAudio audio(sources, channels);
    const MediaTime total = detail::totalLength(sources);
    // A second of sound at a time keeps memory flat for any length.
    const MediaTime chunk = MediaTime::fromTicks(MediaTime::kTicksPerSecond);
    for (MediaTime time; time < total; time += chunk) {
        if (stop.stop_requested()) throw CancellationError();
        writer->writeAudio(audio.readUntil(std::min(time + chunk, total)));
    }
    writer->finish();
    checkWritten(destination);
}

std::optional<QString> joinTag(const Project& project) {
    const QString& name = project.media.inputLog;
    static const QString prefix = QStringLiteral("input-joined-");
    static const QString suffix = QStringLiteral(".json");
    if (!name.startsWith(prefix) || !name.endsWith(suffix) || name.size() < prefix.size() + suffix.size())
        return std::nullopt;
    return name.mid(6, name.size() - 6 - suffix.size());
}

} // namespace vistrel::MediaJoiner
