#pragma once

#include "Render/media/VideoFrame.h"
#include "Render/vision/PersonMasker.h"

#include <QImage>

#include <memory>

namespace vistrel {

// The person masks of one camera track's frames, made as the compositor reads the frames, in
// order, so that each follows from the one before (PersonMasker). A frame shown again (a 30 fps
// camera in a 60 fps video) gets the mask it had. Not thread-safe: the compositor's reader lock
// guards it.
class CameraPersonMasks {
public:
    explicit CameraPersonMasks(PersonMasker::Backends backends = PersonMasker::systemBackends());

    // The mask of `frame`; a null image when no person is found in it.
    QImage maskFor(const std::shared_ptr<const VideoFrame>& frame);

private:
    PersonMasker masker_;
    std::shared_ptr<const VideoFrame> last_;
    QImage lastMask_;
};

} // namespace vistrel
