#pragma once

// FFmpeg's own log, which it writes to stderr unless told otherwise, goes through the
// "vistrel.media" logging category: its errors as warnings, its warnings as information (off by
// default: "Estimating duration from bitrate" is not for the user), and its information as
// debug messages; its more talkative levels are dropped. QT_LOGGING_RULES turns them on.

namespace vistrel::media_detail {

// Installs the route once; any thread, after FFmpeg's libraries are known to load.
void routeFFmpegLog();

} // namespace vistrel::media_detail
