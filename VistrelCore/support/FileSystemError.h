#pragma once

#include "VistrelCore/support/UserFacingError.h"

namespace vistrel {

// A file that could not be read or written. The description names the file and the reason.
class FileSystemError : public UserFacingError {
public:
    using UserFacingError::UserFacingError;
};

} // namespace vistrel
