#include "Vistrel/cloud/CloudError.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

namespace vistrel::cloud {

namespace {

QString tr(const char* text) { return QCoreApplication::translate("vistrel::cloud::CloudError", text); }

} // namespace

CloudError CloudError::noServer() {
    return {0, QStringLiteral("no_server"), tr("Vistrel's sharing server isn't configured in this build.")};
}

CloudError CloudError::badResponse(qint64 status) {
    return {status, QStringLiteral("bad_response"), tr("Unexpected reply from the server. Update Vistrel and try again.")};
}

CloudError CloudError::timeout() {
    return {0, QStringLiteral("timeout"), tr("Vistrel's server took too long to answer. Try again in a moment.")};
}

CloudError CloudError::offline() {
    return {0, QStringLiteral("offline"), tr("Couldn't reach Vistrel. Check your internet connection and try again.")};
}

CloudError CloudError::cancellation() {
    CloudError error;
    error.cancelled = true;
    return error;
}

CloudError CloudError::fromReply(qint64 status, const QByteArray& body) {
    CloudError error{status, QStringLiteral("http_%1").arg(status),
                     QCoreApplication::translate("VistrelCloud", "The server returned an error (HTTP %1).")
                         .arg(status)};
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject()) return error;
    const QJsonObject object = document.object();
    if (const QJsonValue code = object.value(QLatin1String("error")); code.isString()) error.code = code.toString();
    if (const QJsonValue message = object.value(QLatin1String("message")); message.isString())
        error.message = message.toString();
    return error;
}

} // namespace vistrel::cloud
