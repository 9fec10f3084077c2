#pragma once

#include "VistrelCore/support/UserFacingError.h"

namespace vistrel {

// A sound that could not be written to its file or converted to the 48 kHz format. The
// description says what failed and the reason FFmpeg gave.
class AudioError : public UserFacingError {
public:
    static AudioError writing(const QString& path, const QString& reason) {
        return AudioError(QStringLiteral("The audio file %1 could not be written: %2").arg(path, reason));
    }
    static AudioError converting(const QString& reason) {
        return AudioError(QStringLiteral("The audio could not be converted: %1").arg(reason));
    }

private:
    using UserFacingError::UserFacingError;
};

} // namespace vistrel
