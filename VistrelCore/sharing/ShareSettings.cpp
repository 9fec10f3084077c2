#include "VistrelCore/sharing/ShareSettings.h"

#include "VistrelCore/platform/SettingsSuite.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace vistrel {

std::optional<ShareSettings> ShareSettings::fromJson(const QByteArray& json) {
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject()) return std::nullopt;
    const QJsonObject object = document.object();
    ShareSettings settings;
    const auto text = [&object](const char* name, QString& into) {
        const QJsonValue value = object.value(QLatin1String(name));
        if (!value.isString()) return false;
        into = value.toString();
        return true;
    };
    if (!text("endpoint", settings.endpoint) || !text("region", settings.region) ||
        !text("bucket", settings.bucket) || !text("accessKeyID", settings.accessKeyID) ||
        !text("publicBaseURL", settings.publicBaseURL))
        return std::nullopt;
    const QJsonValue pathStyle = object.value(QLatin1String("pathStyle"));
    if (!pathStyle.isBool()) return std::nullopt;
    settings.pathStyle = pathStyle.toBool();
    return settings;
}

QByteArray ShareSettings::toJson() const {
    QJsonObject object;
    object.insert(QStringLiteral("endpoint"), endpoint);
    object.insert(QStringLiteral("region"), region);
    object.insert(QStringLiteral("bucket"), bucket);
    object.insert(QStringLiteral("accessKeyID"), accessKeyID);
    object.insert(QStringLiteral("publicBaseURL"), publicBaseURL);
    object.insert(QStringLiteral("pathStyle"), pathStyle);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

ShareSettings ShareSettings::load(const SettingsSuite& suite) {
    if (const std::optional<QByteArray> stored = suite.data(key))
        if (std::optional<ShareSettings> settings = fromJson(*stored)) return *settings;
    return {};
}

void ShareSettings::save(SettingsSuite& suite) const {
    suite.setData(key, toJson());
}

bool ShareSettings::isConfigured(const std::function<std::optional<QString>()>& readSecret) const {
    if (endpoint.isEmpty() || bucket.isEmpty() || accessKeyID.isEmpty()) return false;
    return readSecret && readSecret().has_value();
}

} // namespace vistrel
