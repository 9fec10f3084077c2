#pragma once

// Requests to the application by URLs of the scheme "vistrel". A request that carries the
// remote-control token (a random secret kept in the shared settings suite, readable by trusted
// clients such as the command-line tool) is acted on without asking the user.
//
// Never log the token or a URL that carries it.

#include <QString>
#include <QUrl>

#include <optional>
#include <vector>

namespace vistrel {

class RemoteControl {
public:
    RemoteControl() = delete;

    struct QueryItem {
        QString name;
        std::optional<QString> value; // absent: the item is written without "="
        bool operator==(const QueryItem&) const = default;
    };

    static constexpr qsizetype kTokenLength = 64;
    static constexpr qsizetype kCallerMaxLength = 40;
    // The longest requester text (window name, script name, step) shown in a message.
    static constexpr qsizetype kShownTextMaxLength = 80;

    // The stored token, or a new one (32 random bytes as 64 lower-case hexadecimal digits)
    // that replaces a stored value of any other length. Every call reads the suite afresh.
    static QString token();

    // True when the first "token" query item equals the stored token. Never creates a token.
    static bool isAuthorized(const QUrl& url);

    // The decoded value of the first query item named exactly `name`; absent without one or
    // when it has no "=".
    static std::optional<QString> queryValue(const QUrl& url, QStringView name);

    // The requester's cleaned display name from the first "caller" query item.
    static std::optional<QString> caller(const QUrl& url);

    // Collapses white space, drops invisible and control characters and caps the length
    // (in characters, "…" included). Absent when nothing is left, when `maxLength` is 1 or
    // less, or when the name would pose as the application itself.
    static std::optional<QString> sanitizedCaller(const QString& raw, qsizetype maxLength);
    // The same cleaning for any requester-supplied text shown to the user (window names, script
    // names and steps), without the check against posing as the application.
    static std::optional<QString> cleanedText(const QString& raw, qsizetype maxLength);

    // "vistrel://host/path?items&caller=…&token=…"; absent when that is not a valid URL.
    static std::optional<QUrl> url(const QString& host, const QString& path, const std::vector<QueryItem>& items = {});

    // The display name a client program gives itself; added to every URL it builds.
    static std::optional<QString> callerName();
    static void setCallerName(std::optional<QString> name);
};

} // namespace vistrel
