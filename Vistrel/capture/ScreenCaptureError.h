#pragma once

// Why the screen source cannot record the chosen target; raised before the take starts.

#include "VistrelCore/support/UserFacingError.h"

namespace vistrel {

class ScreenCaptureError : public UserFacingError {
public:
    enum class Kind { noDisplay, windowGone, displayGone };
    explicit ScreenCaptureError(Kind kind);
    Kind kind() const { return kind_; }
    static QString descriptionOf(Kind kind);

private:
    Kind kind_;
};

} // namespace vistrel
