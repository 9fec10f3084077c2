#pragma once

#include <QString>

namespace vistrel {

// FFmpeg's own sentence for one of its negative error codes.
QString ffmpegErrorText(int averror);

} // namespace vistrel
