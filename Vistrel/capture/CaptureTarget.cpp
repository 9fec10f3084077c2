#include "Vistrel/capture/CaptureTarget.h"

namespace vistrel {

bool CaptureTarget::operator==(const CaptureTarget& other) const {
    if (kind != other.kind) return false;
    switch (kind) {
    case Kind::display:
        return displayID == other.displayID;
    case Kind::window:
        return windowID == other.windowID;
    case Kind::area:
        return displayID == other.displayID && rect == other.rect;
    case Kind::device:
        return deviceID == other.deviceID;
    }
    return false;
}

} // namespace vistrel
