#pragma once

// Where the cloud service's requests go: the service's base address (the setting
// "cloud.baseURL", else the build's own), the address of one request, and the pieces callers put
// into paths. The bearer token and the sign-in codes ride on these requests, so an address is
// used only over https, or over http to this computer's loopback (a test server).

#include <QString>
#include <QUrl>

#include <optional>

namespace vistrel::cloud {

inline const QString baseURLKey = QStringLiteral("cloud.baseURL");
// The service's address when the setting holds none.
inline const QString builtInBaseURL = QStringLiteral("https://cloud.vistrel.app");

// Whether requests may carry the token to `url`: https, or http to 127.0.0.1, ::1 or localhost.
bool isSafeServiceAddress(const QUrl& url);

// The base address: the setting when it forms an address (a scheme and a host), else the
// built-in one; none when the chosen one is not safe.
std::optional<QUrl> serviceAddress(const std::optional<QString>& setting, const QString& builtIn = builtInBaseURL);

// The base without its leading and trailing slashes, one slash, then `path` unchanged (it may end
// in a query the caller escaped); none when that does not form an address.
std::optional<QUrl> requestAddress(const QUrl& base, const QString& path);

// A server id as one path segment: every character outside the unreserved set percent-encoded,
// so "/", "?" or "#" cannot retarget a request; none for an empty id, "." or "..".
std::optional<QString> pathSegment(const QString& id);

// An e-mail address for a query: UTF-8 bytes percent-encoded outside "A-Za-z0-9-._~".
QString queryValue(const QString& text);

// The invite token of a bare code or a whole invite link: trimmed, then what follows the last
// "/invite/" (everything, when there is none).
QString inviteToken(const QString& codeOrLink);

} // namespace vistrel::cloud
