#pragma once

#include "Vistrel/platform/CaptureDevices.h"
#include "VistrelCore/support/UserFacingError.h"

namespace vistrel {

// No camera or microphone to open, neither the chosen one nor a default.
class DeviceCaptureError : public UserFacingError {
public:
    explicit DeviceCaptureError(CaptureKind kind)
        : UserFacingError(kind == CaptureKind::camera ? QStringLiteral("No camera is available.")
                                                      : QStringLiteral("No microphone is available.")),
          kind_(kind) {}
    CaptureKind kind() const { return kind_; }

private:
    CaptureKind kind_;
};

} // namespace vistrel
