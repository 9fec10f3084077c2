#pragma once

#include "VistrelCore/support/UserFacingError.h"

namespace vistrel {

// A media file that could not be opened, read, decoded or written. The description is one
// sentence for the user, naming the file and the reason.
class MediaError : public UserFacingError {
public:
    using UserFacingError::UserFacingError;

    // "<action> “<file name>” failed: <our words for the error code>."
    static MediaError fromCode(const QString& action, const QString& filePath, int errorCode);
};

} // namespace vistrel
