#include "Vistrel/cloud/CloudRecords.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace vistrel::cloud {

std::optional<qint64> wholeNumber(const QJsonValue& value) {
    if (!value.isDouble()) return std::nullopt;
    const double number = value.toDouble();
    if (!std::isfinite(number) || number != std::floor(number) || std::fabs(number) > 9.0e15) return std::nullopt;
    return qint64(number);
}

namespace {

// Readers of one member; none when it is missing or of another JSON type.
std::optional<QString> string(const QJsonObject& object, const char* key) {
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isString()) return std::nullopt;
    return value.toString();
}

// Optional members: empty when missing or null; none (a failed record) when of another type.
std::optional<QString> optionalString(const QJsonObject& object, const char* key) {
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull()) return QString();
    if (!value.isString()) return std::nullopt;
    return value.toString();
}

// Sizes, views and reaction counts: none below 0.
std::optional<qint64> count(const QJsonValue& value) {
    const std::optional<qint64> number = wholeNumber(value);
    if (!number || *number < 0) return std::nullopt;
    return number;
}

std::optional<qint64> count(const QJsonObject& object, const char* key) {
    return count(object.value(QLatin1String(key)));
}

// A time into a video, or its length: none when negative or beyond any video's.
std::optional<double> seconds(const QJsonObject& object, const char* key) {
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isDouble()) return std::nullopt;
    const double number = value.toDouble();
    if (!std::isfinite(number) || number < 0 || number > longestVideoSeconds) return std::nullopt;
    return number;
}

std::optional<bool> boolean(const QJsonObject& object, const char* key) {
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isBool()) return std::nullopt;
    return value.toBool();
}

template <typename Record, typename Decode>
std::optional<QList<Record>> list(const QJsonValue& value, Decode decode) {
    if (!value.isArray()) return std::nullopt;
    QList<Record> records;
    for (const QJsonValue& element : value.toArray()) {
        std::optional<Record> record = decode(element);
        if (!record) return std::nullopt;
        records.append(std::move(*record));
    }
    return records;
}

struct Kind {
    const char* key;
    const char* emoji;
    struct {
        const char* source;
        const char* comment;
    } spoken;
};

// The spoken names are translated through the "Reactions" context.
const Kind kKinds[] = {
    {"thumbs", "\U0001F44D", QT_TRANSLATE_NOOP3("Reactions", "thumbs up", "Reaction name for a screen reader (👍)")},
    {"heart", "\u2764\uFE0F", QT_TRANSLATE_NOOP3("Reactions", "heart", "Reaction name for a screen reader (❤️)")},
    {"laugh", "\U0001F602", QT_TRANSLATE_NOOP3("Reactions", "laugh", "Reaction name for a screen reader (😂)")},
    {"party", "\U0001F389", QT_TRANSLATE_NOOP3("Reactions", "party", "Reaction name for a screen reader (🎉)")},
    {"wow", "\U0001F62E", QT_TRANSLATE_NOOP3("Reactions", "wow", "Reaction name for a screen reader (😮)")},
    {"clap", "\U0001F44F", QT_TRANSLATE_NOOP3("Reactions", "clap", "Reaction name for a screen reader (👏)")},
};

const Kind* kindOf(const QString& key) {
    for (const Kind& kind : kKinds)
        if (key == QLatin1String(kind.key)) return &kind;
    return nullptr;
}

std::optional<Reactions::Moment> decodeMoment(const QJsonValue& value) {
    const QJsonObject object = value.toObject();
    const auto emoji = string(object, "emoji");
    const auto at = seconds(object, "atSeconds");
    const auto times = count(object, "count");
    if (!value.isObject() || !emoji || !at || !times) return std::nullopt;
    return Reactions::Moment{*emoji, *at, *times};
}

} // namespace

bool isWebLink(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("https") || scheme == QLatin1String("http")) &&
           !url.host().isEmpty();
}

const QList<QString>& Reactions::kinds() {
    static const QList<QString> keys = [] {
        QList<QString> all;
        for (const Kind& kind : kKinds)
            all.append(QString::fromLatin1(kind.key));
        return all;
    }();
    return keys;
}

QList<std::pair<QString, qint64>> Reactions::orderedCounts() const {
    QList<std::pair<QString, qint64>> counts;
    for (const QString& key : kinds()) {
        const auto found = totals.constFind(key);
        if (found != totals.constEnd() && *found > 0) counts.append({key, *found});
    }
    return counts;
}

QList<Reactions::Moment> Reactions::orderedMoments() const {
    QList<Moment> moments;
    for (const Moment& moment : timestamped)
        if (kindOf(moment.emoji) && moment.count > 0) moments.append(moment);
    std::stable_sort(moments.begin(), moments.end(), [](const Moment& a, const Moment& b) {
        if (a.atSeconds != b.atSeconds) return a.atSeconds < b.atSeconds;
        return a.emoji < b.emoji;
    });
    return moments;
}

std::optional<QString> Reactions::emoji(const QString& key) {
    const Kind* kind = kindOf(key);
    if (!kind) return std::nullopt;
    return QString::fromUtf8(kind->emoji);
}

QString Reactions::spokenName(const QString& key) {
    const Kind* kind = kindOf(key);
    if (!kind) return key;
    return QCoreApplication::translate("Reactions", kind->spoken.source, kind->spoken.comment);
}

Reactions Reactions::decode(const QJsonValue& value) {
    Reactions reactions;
    if (!value.isObject()) return reactions;
    const QJsonObject object = value.toObject();
    const QJsonValue totals = object.value(QLatin1String("totals"));
    if (totals.isObject()) {
        const QJsonObject map = totals.toObject();
        for (auto it = map.begin(); it != map.end(); ++it)
            if (const auto total = count(it.value())) reactions.totals.insert(it.key(), *total);
    }
    const QJsonValue timestamped = object.value(QLatin1String("timestamped"));
    if (timestamped.isArray())
        for (const QJsonValue& element : timestamped.toArray())
            if (auto moment = decodeMoment(element)) reactions.timestamped.append(*moment);
    return reactions;
}

std::optional<Workspace> decodeWorkspace(const QJsonValue& value) {
    const QJsonObject object = value.toObject();
    const auto id = string(object, "id");
    const auto name = string(object, "name");
    const auto role = optionalString(object, "role");
    if (!value.isObject() || !id || !name || !role) return std::nullopt;
    return Workspace{*id, *name, *role};
}

std::optional<Me> decodeMe(const QJsonValue& value) {
    const QJsonObject object = value.toObject();
    const auto id = string(object, "id");
    const auto email = string(object, "email");
    const auto name = optionalString(object, "name");
    const auto workspaces = list<Workspace>(object.value(QLatin1String("workspaces")), decodeWorkspace);
    if (!value.isObject() || !id || !email || !name || !workspaces) return std::nullopt;
    return Me{*id, *email, *name, *workspaces};
}

std::optional<Member> decodeMember(const QJsonValue& value) {
    const QJsonObject object = value.toObject();
    const auto userId = string(object, "userId");
    const auto email = string(object, "email");
    const auto name = optionalString(object, "name");
    const auto role = string(object, "role");
    if (!value.isObject() || !userId || !email || !name || !role) return std::nullopt;
    return Member{*userId, *email, *name, *role};
}

std::optional<Invite> decodeInvite(const QJsonValue& value) {
    const QJsonObject object = value.toObject();
    const auto email = string(object, "email");
    const auto role = string(object, "role");
    const auto expiresAt = string(object, "expiresAt");
    if (!value.isObject() || !email || !role || !expiresAt) return std::nullopt;
    return Invite{*email, *role, *expiresAt};
}

std::optional<WorkspaceDetail> decodeWorkspaceDetail(const QJsonValue& value) {
    const QJsonObject object = value.toObject();
    const auto workspace = decodeWorkspace(object.value(QLatin1String("workspace")));
    const auto members = list<Member>(object.value(QLatin1String("members")), decodeMember);
    const auto invites = list<Invite>(object.value(QLatin1String("invites")), decodeInvite);
    if (!value.isObject() || !workspace || !members || !invites) return std::nullopt;
    return WorkspaceDetail{*workspace, *members, *invites};
}

std::optional<Video> decodeVideo(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    const auto id = string(object, "id");
    const auto url = string(object, "url");
    const auto title = string(object, "title");
    const auto status = string(object, "status");
    const auto workspaceId = optionalString(object, "workspaceId");
    const auto visibility = string(object, "visibility");
    const auto hasPassword = boolean(object, "hasPassword");
    const auto expiresAt = optionalString(object, "expiresAt");
    const auto allowComments = boolean(object, "allowComments");
    const auto allowDownload = boolean(object, "allowDownload");
    const auto bytes = count(object, "bytes");
    const auto duration = seconds(object, "duration");
    const auto views = count(object, "views");
    const auto createdAt = string(object, "createdAt");
    const auto ownerEmail = optionalString(object, "ownerEmail");
    if (!id || !url || !title || !status || !workspaceId || !visibility || !hasPassword || !expiresAt ||
        !allowComments || !allowDownload || !bytes || !duration || !views || !createdAt || !ownerEmail)
        return std::nullopt;
    // A link of another scheme (file:, a custom one) would be handed to the desktop to open.
    const QUrl link(*url, QUrl::StrictMode);
    if (!isWebLink(link)) return std::nullopt;
    return Video{.id = *id,
                 .url = link,
                 .title = *title,
                 .status = *status,
                 .workspaceId = *workspaceId,
                 .visibility = *visibility,
                 .hasPassword = *hasPassword,
                 .expiresAt = *expiresAt,
                 .allowComments = *allowComments,
                 .allowDownload = *allowDownload,
                 .bytes = *bytes,
                 .duration = *duration,
                 .views = *views,
                 .createdAt = *createdAt,
                 .ownerEmail = *ownerEmail,
                 .reactions = Reactions::decode(object.value(QLatin1String("reactions")))};
}

std::optional<QList<Video>> decodeVideos(const QJsonValue& value) {
    return list<Video>(value, decodeVideo);
}

} // namespace vistrel::cloud
