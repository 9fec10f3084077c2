#include "VistrelCore/shots/ShotSource.h"

#include "VistrelCore/shots/UnknownKeys.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace vistrel {

std::optional<QString> ShotSource::projectURL(const QString& projectsRoot) const {
    if (projectPath && QFileInfo(*projectPath).isDir()) return *projectPath;
    if (projectName && !projectName->isEmpty()) {
        const QString candidate = QDir(projectsRoot).filePath(QString(*projectName).replace(u'/', u'-') + QStringLiteral(".vistrel"));
        if (QFileInfo(candidate).isDir()) return candidate;
    }
    return std::nullopt;
}

QString ShotSource::timeText() const {
    const qint64 total = std::isfinite(time) && time > 0 ? qint64(std::floor(std::min(time, 1e9))) : 0;
    const qint64 hours = total / 3600, minutes = total / 60 % 60, seconds = total % 60;
    if (hours > 0)
        return QStringLiteral("%1:%2:%3").arg(hours).arg(minutes, 2, 10, QLatin1Char('0')).arg(seconds, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(minutes).arg(seconds, 2, 10, QLatin1Char('0'));
}

std::optional<ShotSource> ShotSource::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject o = value.toObject();
    const std::optional<QUuid> id = decodeOptionalId(o, u"projectID");
    if (!id) return std::nullopt;
    ShotSource s;
    s.projectID = *id;
    s.projectName = decodeOptionalString(o, u"projectName");
    s.projectPath = decodeOptionalString(o, u"projectPath");
    s.time = decodeDouble(o, u"time", 0);
    s.withLook = decodeBool(o, u"withLook", false);
    s.unknownKeys = UnknownKeys::collect(o, {QStringLiteral("projectID"), u"projectName", u"projectPath", u"time", u"withLook"});
    return s;
}

QJsonObject ShotSource::toJson() const {
    QJsonObject o{{QStringLiteral("projectID"), uuidText(projectID)}, {QStringLiteral("time"), time}, {QStringLiteral("withLook"), withLook}};
    if (projectName) o.insert(u"projectName", *projectName);
    if (projectPath) o.insert(u"projectPath", *projectPath);
    UnknownKeys::writeBack(o, unknownKeys);
    return o;
}

} // namespace vistrel
