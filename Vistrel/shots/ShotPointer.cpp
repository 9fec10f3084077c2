#include "Vistrel/shots/ShotPointer.h"

#include <QPainter>

namespace vistrel::ShotPointer {

void drawInto(ShotGrab& grab, const PointerPicture& pointer) {
    if (!grab.origin || grab.image.isNull() || pointer.image.isNull()) return;
    const QPoint topLeft = pointer.position - pointer.hotSpot - *grab.origin;
    if (!QRect(topLeft, pointer.image.size()).intersects(grab.image.rect())) return;
    // Grabs arrive without alpha (RGB32), which a painter draws on as it is.
    QPainter painter(&grab.image);
    painter.drawImage(topLeft, pointer.image);
}

} // namespace vistrel::ShotPointer
