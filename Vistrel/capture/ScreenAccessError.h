#pragma once

// The desktop let no screen be recorded (its screen sharing failed, didn't answer or gave no
// stream): unlike a take's own choices, nothing in the take mends it, so the recorder's screen
// check shows it too.

#include "VistrelCore/support/UserFacingError.h"

namespace vistrel {

class ScreenAccessError : public UserFacingError {
public:
    using UserFacingError::UserFacingError;
};

} // namespace vistrel
