#pragma once

#include <QString>

namespace vistrel {

// Our own words, in the interface's language, for one of FFmpeg's negative error codes, as the
// end of a sentence that names the file ("it isn't a format Vistrel can read"). FFmpeg's own
// text goes to the media log, never to the user.
QString ffmpegErrorText(int averror);

} // namespace vistrel
