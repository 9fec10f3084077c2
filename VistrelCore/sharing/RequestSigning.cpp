#include "VistrelCore/sharing/RequestSigning.h"

#include "VistrelCore/sharing/ShareFailure.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QMessageAuthenticationCode>
#include <QTimeZone>

#include <algorithm>

namespace vistrel::RequestSigning {

namespace {

const QByteArray kUnreserved = QByteArrayLiteral("-._~");

QString encode(const QString& text) {
    return QString::fromLatin1(text.toUtf8().toPercentEncoding(kUnreserved));
}

QByteArray hmac(const QByteArray& key, const QString& message) {
    return QMessageAuthenticationCode::hash(message.toUtf8(), key, QCryptographicHash::Sha256);
}

QString hex(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toHex());
}

} // namespace

bool isSafeEndpoint(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https")) return true;
    if (scheme != QLatin1String("http")) return false;
    const QString host = url.host().toLower();
    if (host == QLatin1String("localhost") || host == QLatin1String("::1")) return true;
    static const QRegularExpression loopback(QStringLiteral("^127\\.\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}$"));
    return loopback.match(host).hasMatch();
}

std::optional<ShareFailure::Kind> endpointFault(const QString& endpoint) {
    // A blank copied along with the address is no part of it.
    const QUrl url(endpoint.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return ShareFailure::Kind::badEndpoint;
    if (!isSafeEndpoint(url)) return ShareFailure::Kind::insecureEndpoint;
    return std::nullopt;
}

QUrl presign(const Request& request, const ShareSettings& settings, const QString& secret) {
    // 1-2: only the endpoint's scheme, host and port count.
    if (const std::optional<ShareFailure::Kind> fault = endpointFault(settings.endpoint)) throw ShareFailure(*fault);
    const QUrl endpoint(settings.endpoint.trimmed(), QUrl::StrictMode);
    const QString bare = settings.pathStyle ? endpoint.host() : settings.bucket + QLatin1Char('.') + endpoint.host();
    // An IPv6 address goes in brackets, in the signed host as in the URL.
    const QString host = bare.contains(QLatin1Char(':')) ? QLatin1Char('[') + bare + QLatin1Char(']') : bare;
    const int port = endpoint.port();
    const QString hostValue = port >= 0 ? host + QLatin1Char(':') + QString::number(port) : host;

    // 3: each piece of the path encoded, empty pieces kept.
    const QString path = settings.pathStyle ? QLatin1Char('/') + settings.bucket + QLatin1Char('/') + request.key
                                            : QLatin1Char('/') + request.key;
    QStringList pieces = path.split(QLatin1Char('/'));
    for (QString& piece : pieces)
        piece = encode(piece);
    const QString canonicalURI = pieces.join(QLatin1Char('/'));

    // 4-5: the date in UTC whatever the local zone.
    const QString date = request.signedAt.toTimeZone(QTimeZone::utc()).toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    const QString stamp = date.left(8);
    const QString scope = stamp + QLatin1Char('/') + settings.region + QStringLiteral("/s3/aws4_request");

    // 6-7: ours first, then the caller's, sorted stably by name.
    QueryItems parameters = {
        {QStringLiteral("X-Amz-Algorithm"), QStringLiteral("AWS4-HMAC-SHA256")},
        {QStringLiteral("X-Amz-Credential"), settings.accessKeyID + QLatin1Char('/') + scope},
        {QStringLiteral("X-Amz-Date"), date},
        {QStringLiteral("X-Amz-Expires"), QString::number(request.expirySeconds)},
        {QStringLiteral("X-Amz-SignedHeaders"), QStringLiteral("host")},
    };
    parameters.insert(parameters.end(), request.query.begin(), request.query.end());
    std::stable_sort(parameters.begin(), parameters.end(), [](const auto& a, const auto& b) {
        return a.first.toStdU32String() < b.first.toStdU32String();
    });
    QStringList encoded;
    for (const auto& [name, value] : parameters)
        encoded << encode(name) + QLatin1Char('=') + encode(value);
    const QString canonicalQuery = encoded.join(QLatin1Char('&'));

    // 8-11.
    const QString canonicalRequest = QStringList{request.method, canonicalURI, canonicalQuery,
                                                 QStringLiteral("host:") + hostValue + QLatin1Char('\n'),
                                                 QStringLiteral("host"), QStringLiteral("UNSIGNED-PAYLOAD")}
                                         .join(QLatin1Char('\n'));
    const QString stringToSign =
        QStringList{QStringLiteral("AWS4-HMAC-SHA256"), date, scope,
                    hex(QCryptographicHash::hash(canonicalRequest.toUtf8(), QCryptographicHash::Sha256))}
            .join(QLatin1Char('\n'));
    QByteArray key = (QStringLiteral("AWS4") + secret).toUtf8();
    for (const QString& part : {stamp, settings.region, QStringLiteral("s3"), QStringLiteral("aws4_request")})
        key = hmac(key, part);
    const QString signature = hex(hmac(key, stringToSign));

    // 12: the path and query go in already encoded.
    const QString scheme = endpoint.scheme().toLower();
    const QString text = scheme + QStringLiteral("://") + hostValue + canonicalURI + QLatin1Char('?') + canonicalQuery + QStringLiteral("&X-Amz-Signature=") + signature;
    const QUrl url = QUrl::fromEncoded(text.toLatin1(), QUrl::StrictMode);
    if (!url.isValid()) throw ShareFailure(ShareFailure::Kind::badEndpoint);
    return url;
}

} // namespace vistrel::RequestSigning
