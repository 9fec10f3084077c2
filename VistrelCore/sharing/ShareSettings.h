#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace vistrel {

class SettingsSuite;

// Where shared videos go when the user publishes to an S3-compatible bucket of their own. The
// secret access key is not part of it: it lives in the desktop's secret service under
// `secretAccount`. Stored as one compact JSON object under "share.settings".
struct ShareSettings {
    static inline const QString key = QStringLiteral("share.settings");
    static inline const QString secretAccount = QStringLiteral("share.secret");

    QString endpoint;      // scheme, host and optional port; a path in it is ignored
    QString region = QStringLiteral("auto");
    QString bucket;
    QString accessKeyID;
    QString publicBaseURL; // where viewers reach the bucket's objects; empty: signed links
    bool pathStyle = true; // the bucket leads the path; off: it leads the host name

    bool operator==(const ShareSettings&) const = default;

    // Strict: all six keys with their JSON types, else nothing (unknown keys are ignored).
    static std::optional<ShareSettings> fromJson(const QByteArray& json);
    QByteArray toJson() const;

    // The stored record, or the defaults when it is missing or does not decode.
    static ShareSettings load(const SettingsSuite& suite);
    void save(SettingsSuite& suite) const;

    // Whether an upload can be tried: endpoint, bucket and access key filled (nothing is
    // trimmed) and a secret stored. `readSecret` is asked only once the form is filled.
    bool isConfigured(const std::function<std::optional<QString>()>& readSecret) const;
};

} // namespace vistrel
