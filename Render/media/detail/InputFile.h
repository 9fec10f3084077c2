#pragma once

#include "Render/media/detail/FFmpeg.h"

#include <QString>

namespace vistrel::media_detail {

// Opens a local media file for reading and reads its stream parameters. Only the file protocol
// is allowed, so a file that names other resources (a playlist, a concatenation list) cannot
// make the demuxer reach out to the network or to other protocols. Throws MediaError.
FormatContextPtr openInputFile(const QString& path);

} // namespace vistrel::media_detail
