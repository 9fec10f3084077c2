#pragma once

#include "Render/platform/FaceDetector.h"

namespace vistrel {

// Answers every picture with the scripted faces.
class FakeFaceDetector : public FaceDetector {
public:
    explicit FakeFaceDetector(std::vector<Face> faces = {}) : faces_(std::move(faces)) {}
    std::vector<Face> detect(const QImage&) override { return faces_; }

private:
    std::vector<Face> faces_;
};

} // namespace vistrel
