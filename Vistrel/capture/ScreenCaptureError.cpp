#include "Vistrel/capture/ScreenCaptureError.h"

namespace vistrel {

ScreenCaptureError::ScreenCaptureError(Kind kind) : UserFacingError(descriptionOf(kind)), kind_(kind) {}

QString ScreenCaptureError::descriptionOf(Kind kind) {
    switch (kind) {
    case Kind::noDisplay:
        return QStringLiteral("No display is available to record.");
    case Kind::windowGone:
        return QStringLiteral("The window you picked has closed.");
    case Kind::displayGone:
        return QStringLiteral("The display you picked isn't connected any more. Pick a display in the record panel.");
    }
    return {};
}

} // namespace vistrel
