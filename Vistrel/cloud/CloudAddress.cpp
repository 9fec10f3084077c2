#include "Vistrel/cloud/CloudAddress.h"


namespace vistrel::cloud {

namespace {

std::optional<QUrl> formedAddress(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty()) return std::nullopt;
    return url;
}

} // namespace

bool isSafeServiceAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    if (url.host().isEmpty()) return false;
    if (scheme == QLatin1String("https")) return true;
    if (scheme != QLatin1String("http")) return false;
    const QString host = url.host().toLower();
    if (host == QLatin1String("localhost")) return true;
    // QUrl gives addresses in their one normal form: "127.0.0.1", "::1".
    return host == QLatin1String("127.0.0.1") || host == QLatin1String("::1");
}

std::optional<QUrl> serviceAddress(const std::optional<QString>& setting, const QString& builtIn) {
    std::optional<QUrl> address = setting ? formedAddress(*setting) : std::nullopt;
    if (!address) address = formedAddress(builtIn);
    if (!address || !isSafeServiceAddress(*address)) return std::nullopt;
    return address;
}

std::optional<QUrl> requestAddress(const QUrl& base, const QString& path) {
    QString text = base.toString(QUrl::FullyEncoded);
    while (text.startsWith(QLatin1Char('/')))
        text.remove(0, 1);
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    const QUrl url(text + QLatin1Char('/') + path, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return std::nullopt;
    return url;
}

std::optional<QString> pathSegment(const QString& id) {
    if (id.isEmpty() || id == QLatin1String(".") || id == QLatin1String("..")) return std::nullopt;
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

QString queryValue(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

QString inviteToken(const QString& codeOrLink) {
    const QString trimmed = codeOrLink.trimmed();
    const QLatin1String marker("/invite/");
    const qsizetype at = trimmed.lastIndexOf(marker);
    return at < 0 ? trimmed : trimmed.mid(at + marker.size());
}

} // namespace vistrel::cloud
