#include "Vistrel/capture/TakeFigures.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <sys/resource.h>

namespace vistrel {
namespace {

QString targetName(CaptureTarget::Kind kind) {
    switch (kind) {
    case CaptureTarget::Kind::display: return QStringLiteral("display");
    case CaptureTarget::Kind::window: return QStringLiteral("window");
    case CaptureTarget::Kind::area: return QStringLiteral("area");
    case CaptureTarget::Kind::device: return QStringLiteral("device");
    }
    return QStringLiteral("display");
}

QJsonObject countsObject(const RecordingWriter::Counts& counts) {
    return {{QStringLiteral("videoWritten"), counts.videoAppended},
            {QStringLiteral("videoDropped"), counts.videoDropped},
            {QStringLiteral("soundWritten"), counts.audioAppended},
            {QStringLiteral("soundDropped"), counts.audioDropped}};
}

double rounded(double value, double step) {
    return std::round(value / step) * step;
}

} // namespace

TakeFigures::Start TakeFigures::Start::now() {
    return {processorSecondsNow(), std::chrono::steady_clock::now()};
}

double TakeFigures::processorSecondsNow() {
    rusage usage{};
    if (::getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double TakeFigures::peakMemoryMegabytesNow() {
    rusage usage{};
    if (::getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    return double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

QByteArray TakeFigures::json() const {
    QJsonObject report{
        {QStringLiteral("kind"), QStringLiteral("take")},
        {QStringLiteral("target"), targetName(target)},
        {QStringLiteral("codec"), codec == RecordingWriter::VideoCodec::hevc ? QStringLiteral("hevc") : QStringLiteral("h264")},
        {QStringLiteral("frameRate"), frameRate},
        {QStringLiteral("recordedSeconds"), rounded(recordedSeconds, 0.001)},
        {QStringLiteral("wallSeconds"), rounded(wallSeconds, 0.001)},
        {QStringLiteral("stopSeconds"), rounded(stopSeconds, 0.001)},
        {QStringLiteral("framesExpected"), qint64(shortfall.framesExpected)},
        {QStringLiteral("framesDropped"), qint64(shortfall.framesDropped)},
        {QStringLiteral("droppedFramePercent"), shortfall.droppedFramePercent()},
        {QStringLiteral("soundBuffersDropped"), qint64(shortfall.soundBuffersDropped)},
        {QStringLiteral("screen"), countsObject(screen)},
        {QStringLiteral("processorSeconds"), rounded(processorSeconds, 0.001)},
        {QStringLiteral("processorLoad"), wallSeconds > 0 ? rounded(processorSeconds / wallSeconds, 0.01) : 0.0},
        {QStringLiteral("peakMemoryMegabytes"), rounded(peakMemoryMegabytes, 0.1)},
    };
    if (framesGrabbed) report.insert(QStringLiteral("framesGrabbed"), qint64(*framesGrabbed));
    if (microphone) report.insert(QStringLiteral("microphone"), countsObject(*microphone));
    if (camera) report.insert(QStringLiteral("camera"), countsObject(*camera));
    return QJsonDocument(report).toJson(QJsonDocument::Indented);
}

} // namespace vistrel
