#pragma once

#include "VistrelCore/support/UserFacingError.h"

namespace vistrel {

// Why the brand store refused a change. The description is what the user is told. Failures of
// the file system itself come as FileSystemError, and kits that JSON cannot hold as EncodingError.
class BrandStoreError : public UserFacingError {
public:
    enum class Kind {
        unreadable,  // the brands file exists but cannot be read or decoded, so it was left alone
        notAPicture, // a logo to import is not a picture
    };

    explicit BrandStoreError(Kind kind);

    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

} // namespace vistrel
