#pragma once

#include "Render/export/GIFFrame.h"

#include <QImage>

namespace vistrel {

// The GIF frame that turns `previous` into `picture` (both of one size; alpha is ignored): the
// smallest rectangle holding every changed pixel, with a palette of the changed pixels alone and
// the unchanged ones transparent, so still parts of the picture cost a few bits and never
// change colour. A null `previous` gives the whole picture without transparency; a picture equal
// to `previous` gives one transparent pixel. Decoded over `previous`, the frame shows `picture`
// reduced to 256 colours or fewer. Pure and thread-safe.
GIFFrame gifFrameOfChange(const QImage& previous, const QImage& picture, int delayHundredths);

} // namespace vistrel
