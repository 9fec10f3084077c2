#pragma once

#include "Render/platform/FaceDetector.h"

namespace vistrel {

// Answers every picture with the scripted faces.
class FakeFaceDetector : public FaceDetector {
public:
    explicit FakeFaceDetector(std::vector<Face> faces = {}) : m_faces(std::move(faces)) {}
    std::vector<Face> detect(const QImage&) override { return m_faces; }

private:
    std::vector<Face> m_faces;
};

} // namespace vistrel
