#include "Render/web/engine/LoadFailureText.h"

#include <QCoreApplication>

namespace vistrel::LoadFailureText {
namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("vistrel::LoadFailureText", text);
}

// "host:port" when the address names a port, else the host.
QString server(const QUrl& address) {
    const QString host = address.host();
    return address.port() >= 0 ? host + u':' + QString::number(address.port()) : host;
}

// The engine's network error codes met here.
enum NetError {
    timedOut = -7,
    connectionClosed = -100,
    connectionReset = -101,
    connectionRefused = -102,
    connectionFailed = -104,
    nameNotResolved = -105,
    internetDisconnected = -106,
    addressUnreachable = -109,
    tunnelFailed = -111,
    connectionTimedOut = -118,
    proxyConnectionFailed = -130,
    nameResolutionFailed = -137,
    unsafePort = -312,
    emptyResponse = -324,
};

bool isCertificateCode(int code) {
    // The engine numbers its certificate errors from -200 to -299.
    return code <= -200 && code > -300;
}

} // namespace

QString notFound(const QString& host) {
    return tr("the name %1 wasn't found. Check the address.").arg(host);
}

QString reason(const Facts& facts) {
    using Trouble = FilteringProxy::Trouble;
    const QUrl& address = facts.address;
    if (facts.trouble) {
        switch (*facts.trouble) {
        case Trouble::notFound: return notFound(address.host());
        case Trouble::connectionRefused: return tr("the server at %1 refused the connection.").arg(server(address));
        case Trouble::timedOut: return tr("the server at %1 didn't answer in time.").arg(server(address));
        case Trouble::unreachable: return tr("couldn't connect to %1.").arg(server(address));
        case Trouble::local: break; // a refusal, named by the caller
        }
    }
    if (facts.domain == QWebEngineLoadingInfo::CertificateErrorDomain || isCertificateCode(facts.code))
        return tr("the security certificate of %1 isn't valid.").arg(address.host());
    switch (facts.code) {
    case nameNotResolved:
    case nameResolutionFailed: return notFound(address.host());
    case connectionRefused: return tr("the server at %1 refused the connection.").arg(server(address));
    case timedOut:
    case connectionTimedOut: return tr("the server at %1 didn't answer in time.").arg(server(address));
    case unsafePort:
        return tr("web pages can't be opened on port %1 (%2).")
            .arg(address.port())
            .arg(address.toString(QUrl::RemoveUserInfo));
    case connectionClosed:
    case connectionReset:
    case connectionFailed:
    case internetDisconnected:
    case addressUnreachable:
    case tunnelFailed:
    case proxyConnectionFailed:
    case emptyResponse: return tr("couldn't connect to %1.").arg(server(address));
    default: break;
    }
    const QString detail = facts.engineText.isEmpty() ? tr("error %1").arg(facts.code) : facts.engineText;
    return tr("%1 couldn't be opened (%2).").arg(address.toString(QUrl::RemoveUserInfo), detail);
}

} // namespace vistrel::LoadFailureText
