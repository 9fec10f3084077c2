#include "tests/render/media/FFprobe.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QtEndian>

#include <optional>

namespace vistrel::testing {

namespace {

std::optional<QByteArray> run(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("ffprobe"), arguments);
    if (!process.waitForFinished(120'000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

} // namespace

bool hasFfprobeCommand() {
    return !QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty();
}

QJsonObject probe(const QString& path, const QStringList& moreArguments) {
    const auto output = run(QStringList{"-v", "error", "-show_format", "-show_streams", "-of", "json"} +
                            moreArguments + QStringList{path});
    return output ? QJsonDocument::fromJson(*output).object() : QJsonObject();
}

QJsonObject streamOfType(const QJsonObject& probed, const QString& type) {
    for (const QJsonValue& stream : probed.value("streams").toArray())
        if (stream.toObject().value("codec_type").toString() == type) return stream.toObject();
    return {};
}

std::vector<QByteArray> topLevelBoxes(const QString& path) {
    QFile file(path);
    std::vector<QByteArray> names;
    if (!file.open(QIODevice::ReadOnly)) return names;
    qint64 offset = 0;
    while (offset + 8 <= file.size()) {
        file.seek(offset);
        const QByteArray header = file.read(16);
        if (header.size() < 8) break;
        quint64 size = qFromBigEndian<quint32>(header.constData());
        if (size == 1 && header.size() == 16)
            size = qFromBigEndian<quint64>(header.constData() + 8);
        else if (size == 0)
            size = quint64(file.size() - offset);
        names.push_back(header.mid(4, 4));
        if (size < 8) break;
        offset += qint64(size);
    }
    return names;
}

} // namespace vistrel::testing
