#pragma once

#include "Render/imageops/PaletteQuantizer.h"

#include <QIODevice>

namespace vistrel {

// Writes an animated GIF89a that loops forever: full-size frames, each with its own colour
// table and its own delay. Nothing is buffered beyond one frame; the device is written as frames
// arrive. Not thread-safe.
class GIFWriter {
public:
    // Writes the header, the screen descriptor and the endless-loop block to `device`, which must
    // be open for writing and outlive the writer. `width` and `height` are 1...65535.
    GIFWriter(QIODevice& device, int width, int height);

    // Appends one frame shown for `delayHundredths` (clamped to 0...65535) hundredths of a
    // second. The image must have the writer's size and a non-empty palette. False when the
    // frame does not fit or a write failed.
    bool addFrame(const imageops::IndexedImage& image, int delayHundredths);

    // Writes the trailer. False when any write of the file failed.
    bool finish();

private:
    void writeByte(int value);
    void writeWord(int value);

    QIODevice& device_;
    int width_;
    int height_;
    bool ok_ = true;
};

} // namespace vistrel
