#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace vistrel {

// What the background organiser found out about one project or shot ("organize.json" in its
// package), with the user's choices that must survive a later analysis.
struct OrganizeInfo {
    static constexpr int kCurrentFormatVersion = 1;
    static constexpr int kCurrentOrganizer = 1;

    int formatVersion = kCurrentFormatVersion;
    int organizer = kCurrentOrganizer; // 0: no analysis result
    QString stamp;
    QString contentHash;
    std::optional<QString> suggestedTitle;
    QStringList autoTags;
    QStringList dismissedTags;
    std::optional<QString> summary;
    std::optional<QString> summaryEngine; // "heuristic" or "model"
    std::optional<QString> text;          // on-screen text, personal data masked
    QStringList appNames;
    QStringList labels;
    bool renamed = false;
    QDateTime updated = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    QJsonObject unknownKeys;

    // Analysed, and of the same content.
    bool isCurrent(const QString& hash) const;
    // This record with the other's dismissals appended and either's applied name kept.
    OrganizeInfo merged(const OrganizeInfo& other) const;
    // The auto tags that are neither the item's own nor dismissed (compared in lower case).
    QStringList visibleAutoTags(const QStringList& userTags) const;

    bool operator==(const OrganizeInfo&) const = default;

    // Fails only when `value` is not an object.
    static std::optional<OrganizeInfo> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

} // namespace vistrel
