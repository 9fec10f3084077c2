#include "Render/media/EncoderPicture.h"

#include "Render/media/detail/PictureConverter.h"
#include "Render/media/detail/YuvConversion.h"

#include <mutex>
#include <vector>

namespace vistrel {

using namespace media_detail;

QSize EncoderPicture::size() const {
    return frame_ ? QSize(frame_->width, frame_->height) : QSize();
}

struct EncoderPictureMaker::State {
    explicit State(QSize size) : size(size), buffers(size) {}

    QSize size;
    YuvFramePool buffers;
    int flags = 0;
    std::mutex mutex;
    std::vector<std::unique_ptr<YuvConversion>> idle; // guarded by mutex

    std::unique_ptr<YuvConversion> take() {
        const std::lock_guard lock(mutex);
        if (idle.empty()) return std::make_unique<YuvConversion>(flags);
        std::unique_ptr<YuvConversion> conversion = std::move(idle.back());
        idle.pop_back();
        return conversion;
    }
    void giveBack(std::unique_ptr<YuvConversion> conversion) {
        const std::lock_guard lock(mutex);
        idle.push_back(std::move(conversion));
    }
};

EncoderPictureMaker::EncoderPictureMaker(const MediaWriter::VideoSettings& settings)
    : state_(std::make_shared<State>(QSize(settings.width, settings.height))) {
    state_->flags = yuvScalerFlags(settings.conversion);
}

namespace {

const QString& noPath() {
    static const QString path = QStringLiteral("a picture");
    return path;
}

std::shared_ptr<const AVFrame> shared(FramePtr frame) {
    return std::shared_ptr<const AVFrame>(frame.release(), [](const AVFrame* done) {
        AVFrame* owned = const_cast<AVFrame*>(done);
        av_frame_free(&owned);
    });
}

} // namespace

EncoderPicture EncoderPictureMaker::make(const QImage& image) const {
    if (image.isNull()) return {};
    FramePtr frame = state_->buffers.take(noPath());
    std::unique_ptr<YuvConversion> conversion = state_->take();
    conversion->convert(image, *frame, noPath());
    state_->giveBack(std::move(conversion));
    return EncoderPicture(shared(std::move(frame)));
}

EncoderPicture EncoderPictureMaker::draw(const std::function<bool(const PlanarPicture&)>& draw) const {
    FramePtr frame = state_->buffers.take(noPath());
    if (!draw(media_detail::planesOfFrame<PlanarPicture>(*frame))) return {};
    return EncoderPicture(shared(std::move(frame)));
}

} // namespace vistrel
