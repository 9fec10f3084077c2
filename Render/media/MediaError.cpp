#include "Render/media/MediaError.h"

#include "Render/media/detail/FFmpeg.h"
#include "VistrelCore/support/FileFailureText.h"


namespace vistrel {

MediaError MediaError::fromCode(const QString& action, const QString& filePath, int errorCode) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(errorCode, text, sizeof text);
    return MediaError(fileFailureText(action, filePath, QString::fromUtf8(text)));
}

} // namespace vistrel
