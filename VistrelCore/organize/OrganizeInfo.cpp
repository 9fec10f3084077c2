#include "VistrelCore/organize/OrganizeInfo.h"

#include "VistrelCore/shots/UnknownKeys.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QJsonArray>
#include <QSet>

namespace vistrel {
namespace {

QStringList strings(const QJsonObject& o, QStringView key) {
    QStringList list;
    for (const QJsonValue& v : o.value(key).toArray())
        if (v.isString()) list.append(v.toString());
    return list;
}

std::optional<QString> optionalString(const QJsonObject& o, QStringView key) {
    const QJsonValue v = o.value(key);
    return v.isString() ? std::optional(v.toString()) : std::nullopt;
}

} // namespace

bool OrganizeInfo::isCurrent(const QString& hash) const {
    return organizer > 0 && !hash.isEmpty() && hash == contentHash;
}

OrganizeInfo OrganizeInfo::merged(const OrganizeInfo& other) const {
    OrganizeInfo result = *this;
    for (const QString& tag : other.dismissedTags)
        if (!result.dismissedTags.contains(tag)) result.dismissedTags.append(tag);
    result.renamed = renamed || other.renamed;
    return result;
}

QStringList OrganizeInfo::visibleAutoTags(const QStringList& userTags) const {
    QSet<QString> hidden;
    for (const QString& tag : userTags + dismissedTags) hidden.insert(tag.toLower());
    QStringList visible;
    for (const QString& tag : autoTags)
        if (!hidden.contains(tag.toLower())) visible.append(tag);
    return visible;
}

std::optional<OrganizeInfo> OrganizeInfo::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject o = value.toObject();
    OrganizeInfo info;
    info.formatVersion = int(decodeTolerantInt(o, u"formatVersion", 1, IntRange{0, 1'000'000}));
    info.organizer = int(decodeTolerantInt(o, u"organizer", 0, IntRange{0, 1'000'000}));
    info.stamp = o.value(u"stamp").toString();
    info.contentHash = o.value(u"contentHash").toString();
    info.suggestedTitle = optionalString(o, u"suggestedTitle");
    info.autoTags = strings(o, u"autoTags");
    info.dismissedTags = strings(o, u"dismissedTags");
    info.summary = optionalString(o, u"summary");
    info.summaryEngine = optionalString(o, u"summaryEngine");
    info.text = optionalString(o, u"text");
    info.appNames = strings(o, u"appNames");
    info.labels = strings(o, u"labels");
    info.renamed = o.value(u"renamed").toBool(false);
    info.updated = decodeDate(o, u"updated").value_or(QDateTime::fromSecsSinceEpoch(0, Qt::UTC));
    info.unknownKeys = UnknownKeys::collect(o, {u"formatVersion", u"organizer", u"stamp", u"contentHash", u"suggestedTitle",
                                                u"autoTags", u"dismissedTags", u"summary", u"summaryEngine", u"text",
                                                u"appNames", u"labels", u"renamed", u"updated"});
    return info;
}

QJsonObject OrganizeInfo::toJson() const {
    QJsonObject o{{QStringLiteral("formatVersion"), formatVersion},
                  {QStringLiteral("organizer"), organizer},
                  {QStringLiteral("stamp"), stamp},
                  {QStringLiteral("contentHash"), contentHash},
                  {QStringLiteral("updated"), isoDateText(updated)}};
    const auto list = [&](const char* key, const QStringList& values) {
        if (!values.isEmpty()) o.insert(QLatin1String(key), QJsonArray::fromStringList(values));
    };
    const auto optional = [&](const char* key, const std::optional<QString>& value) {
        if (value) o.insert(QLatin1String(key), *value);
    };
    optional("suggestedTitle", suggestedTitle);
    list("autoTags", autoTags);
    list("dismissedTags", dismissedTags);
    optional("summary", summary);
    optional("summaryEngine", summaryEngine);
    optional("text", text);
    list("appNames", appNames);
    list("labels", labels);
    if (renamed) o.insert(QStringLiteral("renamed"), true);
    UnknownKeys::writeBack(o, unknownKeys);
    return o;
}

} // namespace vistrel
