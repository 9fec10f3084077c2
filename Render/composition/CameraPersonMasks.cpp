#include "Render/composition/CameraPersonMasks.h"

#include <algorithm>

namespace vistrel {

CameraPersonMasks::CameraPersonMasks(PersonMasker::Backends backends) : masker_(std::move(backends)) {}

QImage CameraPersonMasks::maskFor(const std::shared_ptr<const VideoFrame>& frame) {
    if (!frame) return {};
    if (frame == last_) return lastMask_;
    // The masker looks at the picture no larger than its face search does: the frame converts
    // reduced that far, never whole, on the reader's thread.
    const QSize size = frame->size();
    int reduction = 1;
    while (std::max(size.width(), size.height()) / (reduction * 2) >= PersonMasker::kDetectionSide) reduction *= 2;
    last_ = frame;
    lastMask_ = masker_.next(frame->image(reduction), frame->time().seconds());
    return lastMask_;
}

} // namespace vistrel
