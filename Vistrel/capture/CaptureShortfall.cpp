#include "Vistrel/capture/CaptureShortfall.h"

#include <QObject>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace vistrel {

CaptureShortfall CaptureShortfall::measure(double recordedSeconds, int frameRate,
                                           std::optional<std::int64_t> framesGrabbed,
                                           const RecordingWriter::Counts& screen,
                                           const std::optional<RecordingWriter::Counts>& microphone) {
    CaptureShortfall shortfall;
    if (!std::isfinite(recordedSeconds) || recordedSeconds < kJudgedAfterSeconds || frameRate <= 0) return shortfall;
    shortfall.framesExpected = std::int64_t(std::floor(recordedSeconds * frameRate));
    const std::int64_t neverGrabbed =
        framesGrabbed ? std::max<std::int64_t>(0, shortfall.framesExpected - *framesGrabbed) : 0;
    shortfall.framesDropped = std::min(shortfall.framesExpected, neverGrabbed + screen.videoDropped);
    shortfall.soundBuffersDropped = screen.audioDropped + (microphone ? microphone->audioDropped : 0);
    return shortfall;
}

int CaptureShortfall::droppedFramePercent() const {
    if (framesExpected <= 0) return 0;
    return int(std::lround(100.0 * double(framesDropped) / double(framesExpected)));
}

std::optional<QString> CaptureShortfall::sentence(int frameRate, RecordingWriter::VideoCodec codec) const {
    const int percent = droppedFramePercent();
    const bool framesShown = percent >= kShownFramePercent;
    if (!framesShown && soundBuffersDropped <= 0) return std::nullopt;

    QString lost;
    const QString sound = soundBuffersDropped == 1
                              ? QObject::tr("1 sound buffer")
                              : QObject::tr("%1 sound buffers").arg(soundBuffersDropped);
    if (framesShown && soundBuffersDropped > 0)
        lost = QObject::tr("%1% of frames and %2 were dropped.").arg(percent).arg(sound);
    else if (framesShown)
        lost = QObject::tr("%1% of frames were dropped.").arg(percent);
    else
        lost = QObject::tr("%1 %2 dropped.").arg(sound, soundBuffersDropped == 1 ? QObject::tr("was")
                                                                                  : QObject::tr("were"));

    QStringList tries;
    if (frameRate > 30) tries << QObject::tr("30 fps");
    if (codec == RecordingWriter::VideoCodec::hevc) tries << QObject::tr("H.264");
    const QString advice = tries.isEmpty() ? QObject::tr("Close busy programs, or record a smaller area.")
                                           : QObject::tr("Try %1.").arg(tries.join(QObject::tr(" or ")));
    return QObject::tr("Vistrel couldn't keep up: %1 %2").arg(lost, advice);
}

} // namespace vistrel
