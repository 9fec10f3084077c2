#include "VistrelCore/assistant/ModelServerAddress.h"

#include <QStringList>

namespace vistrel::ModelServerAddress {

QString defaultAddress() { return QStringLiteral("http://127.0.0.1:11434"); }

std::optional<QUrl> parse(const QString& text) {
    QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme != QStringLiteral("http") && scheme != QStringLiteral("https")) return std::nullopt;
    if (!url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment()) return std::nullopt;
    QString path = url.path();
    while (path.endsWith(u'/')) path.chop(1);
    url.setPath(path);
    return url;
}

bool isLoopback(const QUrl& url) {
    const QString host = url.host().toLower();
    if (host == QStringLiteral("localhost") || host == QStringLiteral("::1")) return true;
    const QStringList parts = host.split(u'.');
    if (parts.size() != 4) return false;
    for (const QString& part : parts) {
        bool number = false;
        const int value = part.toInt(&number);
        if (!number || part.isEmpty() || part.size() > 3 || value < 0 || value > 255 || !part.front().isDigit())
            return false;
    }
    return parts.front().toInt() == 127;
}

bool allowed(const QUrl& url, const QString& confirmedHost) {
    return isLoopback(url) || (!confirmedHost.isEmpty() && url.host().compare(confirmedHost, Qt::CaseInsensitive) == 0);
}

} // namespace vistrel::ModelServerAddress
