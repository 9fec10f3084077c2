#include "Render/composition/CompositorError.h"

namespace vistrel {

CompositorError CompositorError::missingInstruction() {
    return {Kind::missingInstruction,
            QStringLiteral("The video composition has no Vistrel instruction for this frame.")};
}

CompositorError CompositorError::noPixelBuffer() {
    return {Kind::noPixelBuffer,
            QStringLiteral("Ran out of video frame buffers (the computer may be low on memory).")};
}

} // namespace vistrel
