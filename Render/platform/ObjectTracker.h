#pragma once

#include <QImage>
#include <QRectF>

#include <memory>
#include <optional>

namespace vistrel {

// Follows the content of a rectangle from frame to frame. Boxes are normalised over the frame
// (origin top left); the confidence is 0...1. One tracker follows one target on one thread.
class ObjectTracker {
public:
    struct Observation {
        QRectF box;
        double confidence = 0;
    };

    virtual ~ObjectTracker() = default;
    // Remembers what lies under `box` in `frame`; false when there is nothing to follow.
    virtual bool start(const QImage& frame, const QRectF& box) = 0;
    // Where the target is in the next frame; nothing when the tracker cannot say.
    virtual std::optional<Observation> update(const QImage& frame) = 0;

    // The system's tracker (normalised cross-correlation with OpenCV); nothing when OpenCV could
    // not be opened.
    static std::unique_ptr<ObjectTracker> make();
};

} // namespace vistrel
