#include "VistrelCore/look/DeviceFrame.h"

namespace vistrel {

QString DeviceFrames::displayName(DeviceFrame frame) {
    switch (frame) {
    case DeviceFrame::none:
        return QStringLiteral("None");
    case DeviceFrame::macBook:
        return QStringLiteral("MacBook");
    case DeviceFrame::browser:
        return QStringLiteral("Browser");
    }
    return {};
}

} // namespace vistrel
