#pragma once

#include "Render/platform/FaceDetector.h"

namespace vistrel {

// Answers every picture with the scripted faces, counting the pictures looked at.
class FakeFaceDetector : public FaceDetector {
public:
    explicit FakeFaceDetector(std::vector<Face> faces = {}) : faces_(std::move(faces)) {}
    std::vector<Face> detect(const QImage&) override {
        ++looks;
        return faces_;
    }
    void setFaces(std::vector<Face> faces) { faces_ = std::move(faces); }
    int looks = 0;

private:
    std::vector<Face> faces_;
};

} // namespace vistrel
