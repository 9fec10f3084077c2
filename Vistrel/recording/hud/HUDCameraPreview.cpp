#include "Vistrel/recording/hud/HUDCameraPreview.h"

namespace vistrel {

HUDCameraPreview::HUDCameraPreview(CaptureDevices& devices, QObject* parent) : QObject(parent), devices_(devices) {}

HUDCameraPreview::~HUDCameraPreview() {
    if (stream_) stream_->stop();
}

void HUDCameraPreview::start(const std::optional<QString>& id) {
    if (!id) return stop();
    if (id == deviceID_ && stream_) return;
    stop();
    // A feed of its own, so no picture of the camera before shows.
    feed_ = new CameraPreviewFeed(this);
    connect(feed_, &CameraPreviewFeed::frameArrived, this, &HUDCameraPreview::pictureChanged);
    std::optional<CaptureDeviceInfo> camera;
    try {
        for (const CaptureDeviceInfo& device : devices_.devices(CaptureKind::camera))
            if (device.id == *id) camera = device;
        if (!camera) return;
        std::unique_ptr<CaptureStream> stream = devices_.open(CaptureKind::camera, *camera);
        if (!stream) return;
        CaptureStream::Callbacks callbacks;
        // The stream stops before the feed goes, and stop() waits for its callbacks.
        callbacks.video = [feed = feed_](const QImage& picture, SampleTime) { feed->push(picture); };
        stream->start(std::move(callbacks));
        stream_ = std::move(stream);
        deviceID_ = id;
    } catch (const std::exception&) {
        stream_.reset();
    }
}

void HUDCameraPreview::stop() {
    if (stream_) stream_->stop();
    stream_.reset();
    deviceID_.reset();
    delete feed_;
    feed_ = nullptr;
    emit pictureChanged();
}

QImage HUDCameraPreview::picture() const {
    return stream_ && feed_ ? feed_->latest() : QImage();
}

} // namespace vistrel
