#pragma once

#include "Render/export/GIFFrame.h"

#include <QImage>

#include <cstdint>
#include <vector>

namespace vistrel {

// Which pixels of each new picture a GIF draws again: those that differ by more than a few
// levels from the picture they were last drawn from. The faint noise of a decoded recording (a
// block of white a level darker in one frame) stays as it is shown, so a white area never gets a
// box of another colour table's white; a slow change is drawn once it adds up to more. Pictures
// are taken one after the other; not thread-safe.
class GIFChanges {
public:
    // The largest difference in any channel that still counts as unchanged.
    static constexpr int kTolerance = 3;

    struct Change {
        bool whole = false;                // the first picture, or one of another size
        QRect area;                        // the changed pixels' bounding rectangle; empty when none
        std::vector<std::uint8_t> changed; // one per pixel of `area`, row by row: 1 where drawn
    };

    // What to draw of `picture`, which from then on is what the drawn pixels were drawn from.
    Change next(const QImage& picture);

private:
    QImage drawnFrom_; // RGB32, its own copy
};

// The GIF frame that draws `change` of `picture` (alpha is ignored): the change's rectangle
// with a palette of the drawn pixels alone and the others transparent, so still parts of the
// picture cost a few bits and never change colour. A whole change gives the picture without
// transparency, no change one transparent pixel. Pure and thread-safe.
GIFFrame gifFrameOfChange(const QImage& picture, const GIFChanges::Change& change, int delayHundredths);

// The frame that turns `previous` into `picture` (both of one size; a null `previous` gives
// the whole picture): both steps above at once.
GIFFrame gifFrameOfChange(const QImage& previous, const QImage& picture, int delayHundredths);

} // namespace vistrel
