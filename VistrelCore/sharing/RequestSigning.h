#pragma once

#include "VistrelCore/sharing/ShareFailure.h"
#include "VistrelCore/sharing/ShareSettings.h"

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <optional>
#include <utility>
#include <vector>

// Pre-signed requests to S3-compatible storage: AWS Signature Version 4 with the signature in
// the query string, for the service "s3", signing only the host and declaring the payload
// unsigned. Pure: it reads no settings and talks to no server. Any thread.
namespace vistrel::RequestSigning {

using QueryItems = std::vector<std::pair<QString, QString>>;

struct Request {
    QString method;          // "PUT", "POST", "GET", "DELETE"
    QString key;             // the object key, without a leading slash
    QueryItems query;        // the caller's own parameters, in their order
    qint64 expirySeconds = 3600;
    QDateTime signedAt;      // callers pass the current time
};

// The URL to send the request to, with the same method. Throws ShareFailure: badEndpoint when
// the endpoint has no scheme and host or the URL cannot be formed, insecureEndpoint when it is
// plain http to a host other than this computer (the key and the objects would travel in clear).
QUrl presign(const Request& request, const ShareSettings& settings, const QString& secret);

// Whether `url` uses https, or http to this computer (127.0.0.0/8, ::1, localhost).
bool isSafeEndpoint(const QUrl& url);

// Why requests cannot go to the endpoint `endpoint`: badEndpoint when it is not an http or https
// address with a host, insecureEndpoint when it is plain http to a host other than this
// computer; none when they can.
std::optional<ShareFailure::Kind> endpointFault(const QString& endpoint);

} // namespace vistrel::RequestSigning
