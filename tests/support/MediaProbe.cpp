#include "tests/support/MediaProbe.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace vistrel {

std::optional<MediaProbe> MediaProbe::read(const QString& path) {
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"),
                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
                   QStringLiteral("-show_format"), QStringLiteral("-show_streams"), QStringLiteral("-of"),
                   QStringLiteral("json"), path});
    if (!ffprobe.waitForFinished(60000) || ffprobe.exitCode() != 0) return std::nullopt;
    const QJsonObject root = QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
    MediaProbe probe;
    probe.durationSeconds = root.value(QStringLiteral("format")).toObject().value(QStringLiteral("duration")).toString().toDouble();
    for (const QJsonValue& value : root.value(QStringLiteral("streams")).toArray()) {
        const QJsonObject s = value.toObject();
        Stream stream;
        stream.codecType = s.value(QStringLiteral("codec_type")).toString();
        stream.codecName = s.value(QStringLiteral("codec_name")).toString();
        stream.codecTag = s.value(QStringLiteral("codec_tag_string")).toString();
        stream.width = s.value(QStringLiteral("width")).toInt();
        stream.height = s.value(QStringLiteral("height")).toInt();
        stream.sampleRate = s.value(QStringLiteral("sample_rate")).toString().toInt();
        stream.channels = s.value(QStringLiteral("channels")).toInt();
        stream.durationSeconds = s.value(QStringLiteral("duration")).toString().toDouble();
        stream.frames = s.value(QStringLiteral("nb_read_frames")).toString().toInt();
        stream.frameRate = s.value(QStringLiteral("r_frame_rate")).toString();
        probe.streams.push_back(stream);
    }
    return probe;
}

const MediaProbe::Stream* MediaProbe::stream(const QString& codecType) const {
    for (const Stream& s : streams)
        if (s.codecType == codecType) return &s;
    return nullptr;
}

} // namespace vistrel
