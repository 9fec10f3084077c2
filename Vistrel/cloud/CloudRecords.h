#pragma once

// The records the cloud service answers with, decoded from its JSON replies. Every record but
// Reactions decodes all or nothing: a required member missing or of the wrong JSON type fails
// it, and one bad element fails the array and so the whole reply. Reactions decode leniently
// and never fail. Dates stay the service's ISO 8601 text. The service's numbers are bounded
// here: sizes, views and counts are whole and not negative, times and lengths finite, not
// negative and at most longestVideoSeconds.

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QString>
#include <QUrl>

#include <optional>
#include <utility>

namespace vistrel::cloud {

struct Workspace {
    QString id;
    QString name;
    QString role; // the signed-in user's: "owner", "admin" or "member"; empty when not sent
    bool operator==(const Workspace&) const = default;
};

struct Me {
    QString id;
    QString email;
    QString name; // empty when the service sends none
    QList<Workspace> workspaces;
    bool operator==(const Me&) const = default;
};

struct Member {
    QString userId;
    QString email;
    QString name;
    QString role;
    bool operator==(const Member&) const = default;
};

struct Invite {
    QString email;
    QString role;
    QString expiresAt;
    bool operator==(const Invite&) const = default;
};

struct WorkspaceDetail {
    Workspace workspace;
    QList<Member> members;
    QList<Invite> invites;
    bool operator==(const WorkspaceDetail&) const = default;
};

struct Reactions {
    struct Moment {
        QString emoji; // the reaction key ("heart"), not the glyph
        double atSeconds = 0;
        qint64 count = 0;
        bool operator==(const Moment&) const = default;
    };

    QMap<QString, qint64> totals;
    QList<Moment> timestamped;
    bool operator==(const Reactions&) const = default;

    // The six kinds in their fixed order.
    static const QList<QString>& kinds();
    // The kinds with a positive total, in the fixed order.
    QList<std::pair<QString, qint64>> orderedCounts() const;
    // The moments of the six kinds with a positive count, by time, then by key.
    QList<Moment> orderedMoments() const;
    // The glyph of a kind; none for any other key (case matters).
    static std::optional<QString> emoji(const QString& key);
    // The name a screen reader says for a kind; any other key unchanged.
    static QString spokenName(const QString& key);

    // Never fails: what is not usable is dropped.
    static Reactions decode(const QJsonValue& value);
};

struct Video {
    QString id;
    QUrl url; // http or https only: a link of any other scheme fails the record
    QString title;
    QString status; // "ready" once the upload was completed
    QString workspaceId;
    QString visibility; // "link" or "workspace"
    bool hasPassword = false;
    QString expiresAt;
    bool allowComments = false;
    bool allowDownload = false;
    qint64 bytes = 0;
    double duration = 0;
    qint64 views = 0;
    QString createdAt;
    QString ownerEmail;
    Reactions reactions;
    bool operator==(const Video&) const = default;
};

// Decoders of the records, and of the reply shapes that carry them; none when the value does not
// hold a valid record.
std::optional<Workspace> decodeWorkspace(const QJsonValue& value);
std::optional<Me> decodeMe(const QJsonValue& value);
std::optional<Member> decodeMember(const QJsonValue& value);
std::optional<Invite> decodeInvite(const QJsonValue& value);
std::optional<WorkspaceDetail> decodeWorkspaceDetail(const QJsonValue& value);
std::optional<Video> decodeVideo(const QJsonValue& value);
std::optional<QList<Video>> decodeVideos(const QJsonValue& value);

// No recording is longer: a time beyond it in a reply is refused.
inline constexpr double longestVideoSeconds = 7 * 24 * 3600.0;

// A JSON number that is a whole one within what a double holds exactly (±9e15); none otherwise.
std::optional<qint64> wholeNumber(const QJsonValue& value);

// Whether a link from the service may be shown and opened: http or https with a host.
bool isWebLink(const QUrl& url);

} // namespace vistrel::cloud
