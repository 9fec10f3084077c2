#pragma once

#include <QImage>
#include <QRectF>

#include <memory>
#include <vector>

namespace vistrel {

// Finds frontal faces in a picture. Boxes are normalised over the picture (origin top left);
// the confidence is 0...1. Implementations are thread-safe.
class FaceDetector {
public:
    struct Face {
        QRectF box;
        double confidence = 0;
        bool operator==(const Face&) const = default;
    };

    virtual ~FaceDetector() = default;
    virtual std::vector<Face> detect(const QImage& image) = 0;

    // The system's detector (OpenCV's frontal-face cascade), or nullptr when its data is missing.
    static std::shared_ptr<FaceDetector> system();
};

} // namespace vistrel
