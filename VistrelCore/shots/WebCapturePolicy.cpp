#include "VistrelCore/shots/WebCapturePolicy.h"

#include "VistrelCore/shots/ShotStore.h"
#include "VistrelCore/support/OutsideText.h"

#include <QDateTime>
#include <QRegularExpression>

#include <arpa/inet.h>

#include <array>
#include <cstring>
#include <optional>

namespace vistrel::WebCapturePolicy {
namespace {

// Four decimal parts of at most three digits, no leading zero, each at most 255.
std::optional<std::array<int, 4>> strictIPv4(const QString& text) {
    const QStringList parts = text.split(u'.');
    if (parts.size() != 4) return std::nullopt;
    std::array<int, 4> bytes{};
    for (int i = 0; i < 4; ++i) {
        const QString& part = parts[i];
        if (part.isEmpty() || part.size() > 3 || (part.size() > 1 && part.startsWith(u'0'))) return std::nullopt;
        for (const QChar c : part)
            if (c < u'0' || c > u'9') return std::nullopt;
        bytes[i] = part.toInt();
        if (bytes[i] > 255) return std::nullopt;
    }
    return bytes;
}

bool isLocalIPv4(const std::array<int, 4>& b) {
    return b[0] == 0 || b[0] == 10 || b[0] == 127 || (b[0] == 100 && (b[1] & 0xC0) == 64) ||
           (b[0] == 169 && b[1] == 254) || (b[0] == 172 && (b[1] & 0xF0) == 16) || (b[0] == 192 && b[1] == 168);
}

std::optional<bool> isLocalIPv6(const QString& text) {
    in6_addr address{};
    if (inet_pton(AF_INET6, text.toLatin1().constData(), &address) != 1) return std::nullopt;
    const unsigned char* b = address.s6_addr;
    static const unsigned char zeros[16] = {};
    if (std::memcmp(b, zeros, 16) == 0) return true;                          // ::
    if (std::memcmp(b, zeros, 15) == 0 && b[15] == 1) return true;            // ::1
    if ((b[0] & 0xFE) == 0xFC) return true;                                   // fc00::/7
    if (b[0] == 0xFE && (b[1] & 0xC0) == 0x80) return true;                   // fe80::/10
    if (b[0] == 0xFE && (b[1] & 0xC0) == 0xC0) return true;                   // fec0::/10, the old site-local
    const auto embedded = [&](int from) { return isLocalIPv4({b[from], b[from + 1], b[from + 2], b[from + 3]}); };
    const bool mapped = std::memcmp(b, zeros, 10) == 0 && b[10] == 0xFF && b[11] == 0xFF;
    const bool compatible = std::memcmp(b, zeros, 12) == 0;
    const bool nat64 = b[0] == 0x00 && b[1] == 0x64 && b[2] == 0xFF && b[3] == 0x9B && std::memcmp(b + 4, zeros, 8) == 0;
    if (mapped || compatible || nat64) return embedded(12);
    if (b[0] == 0x20 && b[1] == 0x02) return embedded(2); // 6to4 carries its IPv4 address in bytes 2 to 5
    return false;
}

QString normalizedHost(QString host) {
    host = host.toLower();
    if (host.startsWith(u'[') && host.endsWith(u']')) host = host.mid(1, host.size() - 2);
    const qsizetype percent = host.indexOf(u'%');
    if (percent >= 0) host.truncate(percent);
    while (host.endsWith(u'.')) host.chop(1);
    return host;
}

const QStringList& localSuffixes() {
    static const QStringList suffixes = {".localhost", ".local", ".internal", ".lan", ".home.arpa", ".intranet", ".corp"};
    return suffixes;
}

} // namespace

bool resolvesToLocal(const QString& address) {
    const QString host = normalizedHost(address);
    // A connection goes only to a public unicast address: multicast, the broadcast address and
    // the reserved 240.0.0.0/4 reach no web server and are refused with the local ranges.
    if (const auto v4 = strictIPv4(host)) return isLocalIPv4(*v4) || (*v4)[0] >= 224;
    in6_addr address6{};
    if (inet_pton(AF_INET6, host.toLatin1().constData(), &address6) == 1 && address6.s6_addr[0] == 0xFF) return true;
    return isLocalIPv6(host).value_or(true); // what cannot be parsed is not trusted
}

bool isLocal(const QString& rawHost) {
    const QString host = normalizedHost(rawHost);
    if (host.isEmpty() || host == u"localhost") return true;
    if (const auto v4 = strictIPv4(host)) return isLocalIPv4(*v4);
    if (host.contains(u':')) return isLocalIPv6(host).value_or(true);
    for (const QString& suffix : localSuffixes())
        if (host.endsWith(suffix)) return true;
    if (!host.contains(u'.')) return true;
    static const QRegularExpression digitsAndDots(QStringLiteral("^[0-9.]+$"));
    if (digitsAndDots.match(host).hasMatch()) return true; // numeric but no plain IPv4: 0177.1, 1.2.3
    return host.startsWith(QStringLiteral("0x")) || host.contains(QStringLiteral(".0x"));
}

const QStringList& blockRules() {
    static const QStringList rules = [] {
        QStringList list = {"localhost", "127.0.0.0/8", "10.0.0.0/8", "172.16.0.0/12", "192.168.0.0/16", "169.254.0.0/16",
                            "100.64.0.0/10", "0.0.0.0/8", "[::1]", "[fc00::]/7", "[fe80::]/10"};
        for (const QString& suffix : localSuffixes()) list << u'*' + suffix;
        return list;
    }();
    return rules;
}

WebCaptureCheck check(const QString& typed) {
    const auto refuse = [](WebCaptureRefusal::Kind kind, const QString& scheme = {}) {
        return WebCaptureCheck{WebCaptureCheck::Verdict::refused, {}, {kind, scheme}};
    };
    QString text = typed.trimmed();
    if (text.isEmpty()) return refuse(WebCaptureRefusal::Kind::empty);
    for (const QChar c : text)
        if (c.isSpace()) return refuse(WebCaptureRefusal::Kind::invalid);

    const QString lower = text.toLower();
    const qsizetype colon = lower.indexOf(u':');
    bool hasScheme = false;
    if (colon > 0) {
        static const QRegularExpression schemeForm(QStringLiteral("^[a-z][a-z0-9+.\\-]*$"));
        const QString scheme = lower.left(colon);
        const QString after = lower.mid(colon + 1);
        static const QRegularExpression portOnly(QStringLiteral("^[0-9]+([/?#]|$)"));
        if (schemeForm.match(scheme).hasMatch() && (after.startsWith(QStringLiteral("//")) || !portOnly.match(after).hasMatch())) {
            hasScheme = true;
            if (scheme != u"http" && scheme != u"https") return refuse(WebCaptureRefusal::Kind::unsupportedScheme, scheme);
        }
    }
    if (!hasScheme) {
        if (text.startsWith(QStringLiteral("//"))) text = text.mid(2);
        text = QStringLiteral("https://") + text;
    }
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty() || !url.userName().isEmpty() ||
        !url.password().isEmpty())
        return refuse(WebCaptureRefusal::Kind::invalid);
    static const QRegularExpression hostCharacters(QStringLiteral("^[a-z0-9.\\-_:%\\[\\]]+$"));
    if (!hostCharacters.match(url.host().toLower()).hasMatch()) return refuse(WebCaptureRefusal::Kind::invalid);
    const auto verdict = isLocal(url.host()) ? WebCaptureCheck::Verdict::needsConfirmation : WebCaptureCheck::Verdict::allowed;
    return {verdict, url, {}};
}

QString shotTitle(const QString& pageTitle, const QUrl& url, const QString& when) {
    const QString title = OutsideText::clean(pageTitle, {.maxCharacters = 120});
    if (!title.isEmpty()) return title;
    if (!url.host().isEmpty()) return url.host();
    return ShotStore::defaultTitle(when);
}

} // namespace vistrel::WebCapturePolicy
