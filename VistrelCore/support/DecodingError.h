#pragma once

#include "VistrelCore/support/UserFacingError.h"

namespace vistrel {

// A document that cannot be read at all: not JSON, the wrong kind of value, or not the kind of
// document asked for.
class DecodingError : public UserFacingError {
public:
    using UserFacingError::UserFacingError;
};

} // namespace vistrel
