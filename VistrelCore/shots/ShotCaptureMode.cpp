#include "VistrelCore/shots/ShotCaptureMode.h"

namespace vistrel {

QString localizedName(ShotCaptureMode mode) {
    switch (mode) {
    case ShotCaptureMode::area: return QStringLiteral("Area");
    case ShotCaptureMode::window: return QStringLiteral("Window");
    case ShotCaptureMode::display: return QStringLiteral("Display");
    case ShotCaptureMode::scrolling: return QStringLiteral("Scrolling");
    case ShotCaptureMode::fromVideo: return QStringLiteral("From video");
    case ShotCaptureMode::web: return QStringLiteral("Web page");
    }
    return {};
}

} // namespace vistrel
