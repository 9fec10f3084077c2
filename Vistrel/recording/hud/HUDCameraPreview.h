#pragma once

// The live picture in the HUD's camera lens: the chosen camera runs while the console shows it
// and stops when the console goes, steps aside or a take starts (the take opens the camera
// itself). A camera that cannot open shows nothing and says nothing: the pre-flight check
// reports it. Main thread only; pictures arrive through the preview feed.

#include "Vistrel/platform/CaptureDevices.h"
#include "Vistrel/recording/overlays/CameraPreviewFeed.h"

#include <memory>
#include <optional>

namespace vistrel {

class HUDCameraPreview : public QObject {
    Q_OBJECT
public:
    explicit HUDCameraPreview(CaptureDevices& devices, QObject* parent = nullptr);
    ~HUDCameraPreview() override;

    // Shows the camera of that id; none stops. The camera already shown keeps running.
    void start(const std::optional<QString>& id);
    void stop();

    bool isRunning() const { return stream_ != nullptr; }
    const std::optional<QString>& deviceID() const { return deviceID_; }
    // The newest picture; null before the first and once stopped.
    QImage picture() const;

signals:
    void pictureChanged();

private:
    CaptureDevices& devices_;
    CameraPreviewFeed* feed_ = nullptr;
    std::unique_ptr<CaptureStream> stream_;
    std::optional<QString> deviceID_;
};

} // namespace vistrel
