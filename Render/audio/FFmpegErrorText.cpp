#include "Render/audio/FFmpegErrorText.h"

#include "VistrelCore/support/FileFailureText.h"

#include <QCoreApplication>
#include <QLoggingCategory>

extern "C" {
#include <libavutil/error.h>
}

namespace vistrel {
namespace {

Q_LOGGING_CATEGORY(mediaErrorLog, "vistrel.media", QtWarningMsg)

QString text(const char* english) { return QCoreApplication::translate("FFmpegErrorText", english); }

} // namespace

QString ffmpegErrorText(int averror) {
    char library[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(averror, library, sizeof library);
    qCInfo(mediaErrorLog) << "the media library reported:" << library;
    // The English words are FFmpeg's, as English readers always saw them.
    switch (averror) {
    case AVERROR_INVALIDDATA: return text(QT_TRANSLATE_NOOP("FFmpegErrorText", "Invalid data found when processing input"));
    case AVERROR_EOF: return text(QT_TRANSLATE_NOOP("FFmpegErrorText", "End of file"));
    case AVERROR_DECODER_NOT_FOUND:
    case AVERROR_DEMUXER_NOT_FOUND:
    case AVERROR_ENCODER_NOT_FOUND:
    case AVERROR_MUXER_NOT_FOUND:
    case AVERROR_PROTOCOL_NOT_FOUND:
    case AVERROR_FILTER_NOT_FOUND:
    case AVERROR_PATCHWELCOME: return text(QT_TRANSLATE_NOOP("FFmpegErrorText", "Not supported"));
    case AVERROR_STREAM_NOT_FOUND: return text(QT_TRANSLATE_NOOP("FFmpegErrorText", "Stream not found"));
    case AVERROR_BUG:
    case AVERROR_BUG2:
    case AVERROR_BUFFER_TOO_SMALL:
    case AVERROR_EXTERNAL:
    case AVERROR_UNKNOWN: return text(QT_TRANSLATE_NOOP("FFmpegErrorText", "Internal error in the media library"));
    default: break;
    }
    // The system's errors, wrapped by FFmpeg.
    if (averror < 0 && averror > -4096) return errorReason(AVUNERROR(averror));
    return text(QT_TRANSLATE_NOOP("FFmpegErrorText", "Internal error in the media library"));
}

} // namespace vistrel
