#pragma once

#include "VistrelCore/support/UserFacingError.h"

namespace vistrel {

// A document that cannot be written: it holds a value JSON cannot express (an infinite or NaN
// number).
class EncodingError : public UserFacingError {
public:
    EncodingError()
        : UserFacingError(QStringLiteral("The data couldn’t be written because it isn’t in the correct format.")) {}
};

} // namespace vistrel
