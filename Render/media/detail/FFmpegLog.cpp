#include "Render/media/detail/FFmpegLog.h"

#include "Render/media/detail/FFmpeg.h"

#include <QByteArray>
#include <QLoggingCategory>

#include <cstdarg>
#include <mutex>
#include <optional>

namespace vistrel::media_detail {
namespace {

Q_LOGGING_CATEGORY(mediaLog, "vistrel.media", QtWarningMsg)

std::optional<QtMsgType> messageType(int level) {
    if (level <= AV_LOG_ERROR) return QtWarningMsg;
    if (level <= AV_LOG_WARNING) return QtInfoMsg;
    if (level <= AV_LOG_INFO) return QtDebugMsg;
    return std::nullopt;
}

void onFFmpegLog(void* context, int level, const char* format, std::va_list arguments) {
    const std::optional<QtMsgType> type = messageType(level);
    if (!type || !mediaLog().isEnabled(*type)) return;
    // FFmpeg may hand a line over in pieces; each thread gathers its own until the line ends.
    thread_local QByteArray line;
    thread_local int printPrefix = 1;
    char piece[1024];
    std::va_list copy;
    va_copy(copy, arguments);
    av_log_format_line2(context, level, format, copy, piece, int(sizeof piece), &printPrefix);
    va_end(copy);
    line += piece;
    if (!line.endsWith('\n') && line.size() < 4096) return;
    if (line.endsWith('\n')) line.chop(1);
    // As FFmpeg's own printer does: text from a file never steers the terminal.
    for (char& c : line)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f) c = '?';
    switch (*type) {
    case QtWarningMsg: qCWarning(mediaLog, "%s", line.constData()); break;
    case QtInfoMsg: qCInfo(mediaLog, "%s", line.constData()); break;
    default: qCDebug(mediaLog, "%s", line.constData()); break;
    }
    line.clear();
}

} // namespace

void routeFFmpegLog() {
    static std::once_flag routed;
    std::call_once(routed, [] { av_log_set_callback(onFFmpegLog); });
}

} // namespace vistrel::media_detail
