#include "Render/media/MediaError.h"

#include "Render/audio/FFmpegErrorText.h"
#include "VistrelCore/support/FileFailureText.h"

namespace vistrel {

MediaError MediaError::fromCode(const QString& action, const QString& filePath, int errorCode) {
    return MediaError(fileFailureText(action, filePath, ffmpegErrorText(errorCode)));
}

} // namespace vistrel
