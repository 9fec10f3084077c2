#pragma once

// The pointer as the screen shows it at this moment: its picture, its hot spot and where it is.
// Shots that ask for the pointer draw it in, since the grabs themselves never hold it.

#include <QImage>
#include <QPoint>

#include <optional>

namespace vistrel {

struct PointerPicture {
    QImage image;   // premultiplied ARGB
    QPoint hotSpot; // within image
    QPoint position; // of the hot spot, in global screen pixels
};

class PointerSnapshot {
public:
    virtual ~PointerSnapshot() = default;
    // None when the desktop cannot say (no pointer, or no way to read its picture).
    virtual std::optional<PointerPicture> current() = 0;
};

} // namespace vistrel
