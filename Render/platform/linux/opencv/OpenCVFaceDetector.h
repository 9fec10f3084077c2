#pragma once

#include "Render/platform/FaceDetector.h"

#include <QString>

#include <memory>
#include <mutex>

namespace cv {
class CascadeClassifier;
}

namespace vistrel {

// OpenCV's Haar cascade for frontal faces. The cascade has no calibrated score, so the
// confidence is made from how many neighbouring detections agree (see detect).
class OpenCVFaceDetector : public FaceDetector {
public:
    static inline const QString kCascadePath =
        QStringLiteral("/usr/share/opencv4/haarcascades/haarcascade_frontalface_default.xml");

    // Nothing when the cascade file cannot be loaded.
    static std::shared_ptr<OpenCVFaceDetector> make(const QString& cascadePath = kCascadePath);
    ~OpenCVFaceDetector() override;

    std::vector<Face> detect(const QImage& image) override;

private:
    explicit OpenCVFaceDetector(std::unique_ptr<cv::CascadeClassifier> cascade);
    std::mutex mutex_;
    std::unique_ptr<cv::CascadeClassifier> cascade_;
};

} // namespace vistrel
