#pragma once

// Reading written media back with the ffprobe command, for tests that check files.

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <vector>

namespace vistrel::testing {

// Whether `ffprobe` can be run; tests that need it skip without.
bool hasFfprobeCommand();

// `ffprobe -show_format -show_streams` of the file as JSON; an empty object when it fails.
QJsonObject probe(const QString& path, const QStringList& moreArguments = {});
// The first stream of the kind ("video" or "audio"); empty when there is none.
QJsonObject streamOfType(const QJsonObject& probed, const QString& type);

// The names of the top-level boxes of an MP4 or QuickTime file, in file order.
std::vector<QByteArray> topLevelBoxes(const QString& path);

} // namespace vistrel::testing
