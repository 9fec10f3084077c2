#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <variant>

namespace vistrel {

// Why an address typed for a web capture was refused.
struct WebCaptureRefusal {
    enum class Kind { unsupportedScheme, empty, invalid };
    Kind kind = Kind::invalid;
    QString scheme; // for unsupportedScheme, lower case
    bool operator==(const WebCaptureRefusal&) const = default;
};

// The verdict on a typed address: load it, ask first (it names this computer or the local
// network), or refuse it.
struct WebCaptureCheck {
    enum class Verdict { allowed, needsConfirmation, refused };
    Verdict verdict = Verdict::refused;
    QUrl url;
    WebCaptureRefusal refusal;
    bool operator==(const WebCaptureCheck&) const = default;
};

// The address rules of web captures. No network access takes place here; the page loader
// checks every connection's resolved address again with resolvesToLocal.
namespace WebCapturePolicy {

WebCaptureCheck check(const QString& typed);

// Whether a host names this computer or a private or local-network address: loopback, private,
// link-local, shared and unspecified IPv4 and IPv6 ranges (IPv4-mapped and -embedded forms
// included, parsed as numbers rather than matched as text), "localhost" and local-only name
// suffixes, names without a dot, and numeric or hexadecimal names that are no plain IPv4.
bool isLocal(const QString& host);

// Whether a resolved address (IPv4 or IPv6 text) must not be connected to: local by the rules
// above, or not unicast (multicast, broadcast, reserved). The page loader's proxy asks this of
// every address it is about to connect to.
bool resolvesToLocal(const QString& address);

// URL patterns the page loader blocks for sub-resources of a page: the local names above.
const QStringList& blockRules();

// The page title, trimmed, on one line and at most 120 characters; else the URL's host; else
// the default shot title for `when` (the moment as ShotStore::defaultTitle takes it).
QString shotTitle(const QString& pageTitle, const QUrl& url, const QString& when);

} // namespace WebCapturePolicy
} // namespace vistrel
