#include "Render/audio/FFmpegErrorText.h"

extern "C" {
#include <libavutil/error.h>
}

namespace vistrel {

QString ffmpegErrorText(int averror) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(averror, text, sizeof text);
    return QString::fromUtf8(text);
}

} // namespace vistrel
