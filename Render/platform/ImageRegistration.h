#pragma once

#include <QImage>

#include <functional>
#include <memory>
#include <optional>

namespace vistrel {

// Estimates how far the content of one frame moved against another of the same size. Used as a
// hint only: callers confirm it themselves.
class ImageRegistration {
public:
    virtual ~ImageRegistration() = default;
    // The vertical translation of `moved` against `reference` in pixels (signed), or nothing
    // when it cannot be measured.
    virtual std::optional<double> verticalShift(const QImage& reference, const QImage& moved) = 0;

    // The system's registration (phase correlation with OpenCV); nothing when OpenCV could not
    // be opened.
    static std::unique_ptr<ImageRegistration> make();
};

} // namespace vistrel
